// The services of the mail the school sends (model/shared/service_drv_messages.h): letter templates and
// sent letters, each with its document kept by the external-file service (net/services/
// service_fichier_externe.h; kind 2 for templates, 3 for sent letters), SMS templates and sent SMS.
//
// Each has a common class, over tables it is given, and a school-base class (`...DRV` / `...Drv`, the one
// the shared base's manifest builds) that finds its tables in the shared base and adds the creation with
// the school's enumerations, the checks of the addressees by kind and the cascades to the other mail
// table. They derive from `TServicesBaseTransactionnel`, not from the table-service pattern, and differ
// from it in three ways:
// - every method answers an `IResultat`, nil on success; a refusal is an exception;
// - their array operations turn only `EResultat` into an element's failure: any other exception ends the
//   whole call, the elements already treated staying done (`TypeExceptionsElement::ResultatsSeulement`);
// - a call that lacks what it needs (no file name, no stream, no phone number) or names a document
//   that could leave its folder (a path separator, "..", a drive, a NUL) is refused with
//   `TResultatBaseContexteIncorrect` before anything changes.
//
// Invariants:
// 1. A sent letter or a template is created in one transaction with its external file; when the
//    creation fails after the document was written, the document is deleted from the disk before the
//    transaction is rolled back, so a refused creation leaves neither a record nor a file.
// 2. The enumerations are converted before anything changes: a value outside its enumeration raises
//    ERangeError "Valeur hors limites" (model/shared/messages_cp.h); a letter template's origin is an
//    Integer from `OCLT_Utilisateur` to `OCLT_Pre_PersonnelConvocationConseils`.
// 3. `_OptionsVisibilite` stores the sum over the options present of (ordinal + 1)² (the storage's
//    `EntierDeOptionsVisibilite`: 1 for OVM_Administrateur alone, 91 for all six). The sum is
//    ambiguous: {OVM_Stages} and {OVM_Eleves, OVM_HTTP} both give 25. Peers and older files read that
//    value, so it is kept as it is and never decoded here.
// 4. The addressee and the target of a sent letter or SMS are numbers of the table of their kind
//    (`TablesGenreIndividuMessage`): teachers, responsibles, pupils, council presidents, other council
//    participants, inspectors; a training-period master has no table and is not checked. Pupils and
//    council members are product tables: a base that has none (a shared base alone) refuses a number of
//    those kinds, and its proxies let such numbers travel untranslated.
// 5. A letter template's `IdentLettreTypeSuivante` holds the next template's ident (the table declares
//    it a reference by internal ident): the creation checks it as an ident, and a template's deletion
//    clears it in the templates that name the deleted one's ident.
//
// Rights: letter templates `DQ_CourrierType`, sent letters `DQ_CourrierEnvoye`, SMS templates
// `DQ_SMSType`, sent SMS `DQ_SMSEnvoye` (their manifest rows); `ChangeModeSuppressionFichierExterne`
// modifies, `RecupererStreamFichier` sees. The two `...Serveur` interfaces' method has the special
// authorisations 12 (temporary consultation and exclusive mode).
//
// Ownership: counted (kept alive by their proxies); the tables and the bases are borrowed and outlive
// them. A stream given back by `RecupererStreamFichier` becomes the caller's. Threads: the main thread.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "model/shared/messages_cp.h"
#include "model/shared/service_drv_messages.h"
#include "model/shared/table_cp_lettres.h"
#include "model/shared/table_cp_sms.h"
#include "services/shared/service_table.h"

namespace nv {

class TNetBase;

// The table of each `TypeGenreIndividuMessage` value in the shared or product base, by the mark of its
// records' type (nil: no table), in the order of the genre rows of the interfaces.
extern const TTableDeType TablesGenreIndividuMessage[7];

// The table of a kind of person in the base; nil for a kind without table or a table the base lacks.
TXiClientServeur_* TableDeGenreIndividuMessage(TBaseXiDrv& ABase, TypeGenreIndividuMessage AGenre);

// True when the document name may be used as a relative path in its kind's folder: not empty, one
// name (no separator), no "..", no drive, no NUL.
bool NomFichierCourrierAdmis(const std::string& ANomFichier);

// --- sent letters -------------------------------------------------------------------------------------

class TServiceLettreEnvoyee : public TServicesBaseTransactionnel,
                              public virtual IServiceLettreEnvoyee,
                              public virtual IServiceLettreEnvoyeeServeur {
  NV_CLASSE(TServiceLettreEnvoyee, TServicesBaseTransactionnel)
 public:
  TServiceLettreEnvoyee(TListeProxiesServicesInvocables* AListeProxies, bool AModeSuppressionFichierExterne,
                        TXiLettreType* ATableLettreType, TXiFichierExterne* ATableFichierExterne,
                        TXiLettreEnvoyee* ATableLettreEnvoyee, TBaseXi* ABaseXi);

  IPtr<IResultat> ModifierLettreType(uint32_t ANumeroLettreEnvoyee, uint32_t ANumeroLettreType) override;
  IPtr<IResultat> ModifierLettreTypeTableau(const TCardinalDynArray& ATableauLettresEnvoyees,
                                            uint32_t ANumeroLettreType, TypeOptionOperationTableau AOption) override;
  IPtr<IResultat> ModifierDateEnvoi(uint32_t ANumeroLettreEnvoyee, TDateTime ADateEnvoi) override;
  IPtr<IResultat> Supprimer(uint32_t ANumeroLettreEnvoyee) override;
  IPtr<IResultat> SupprimerTableau(const TCardinalDynArray& ATableauLettresEnvoyees,
                                   TypeOptionOperationTableau AOption) override;
  IPtr<IResultat> SupprimerToutes(TypeOptionOperationTableau AOption) override;
  IPtr<IResultat> SupprimerToutesAvant(TDateTime ADateLimite, TypeOptionOperationTableau AOption) override;
  IPtr<IResultat> ChangeModeSuppressionFichierExterne(bool AOn, bool& AOnPrecedent) override;
  IPtr<IResultat> RecupererStreamFichier(uint32_t ANumeroLettreEnvoyee, TFluxSerialisable*& AStreamFichier) override;

  static const TActionDeclaree Actions[2];

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override;
  void DefinirProxies() override;
  // Inside Supprimer, before the record goes (nothing here).
  virtual void AvantSuppression(uint32_t ANumero);
  // Before a creation: the external file and the template (0 refused) must be live records.
  virtual void VerifierClesEtrangeres(const TypeLettreEnvoyee& AArticle);

  TXiLettreEnvoyee* FTableLettreEnvoyee;    // not owned
  TXiFichierExterne* FTableFichierExterne;  // not owned
  TXiLettreType* FTableLettreType;          // not owned
  bool FModeSuppressionFichierExterne;
};

class TServiceLettreEnvoyeeDRV : public TServiceLettreEnvoyee, public virtual IServiceLettreEnvoyeeDRV {
  NV_CLASSE(TServiceLettreEnvoyeeDRV, TServiceLettreEnvoyee)
 public:
  // The shared base's tables; EInvalidCast when ABaseXi is not a shared base.
  TServiceLettreEnvoyeeDRV(TListeProxiesServicesInvocables* AListeProxies, TNetBase* ANetBase, TBaseXi* ABaseXi);

  static constexpr const char* Classe = "TServiceLettreEnvoyeeDRV";
  static constexpr uint32_t Visibilite = VisibiliteCommune;

  IPtr<IResultat> Creer(std::string ANomFichier, TFluxSerialisable* AStreamFichier,
                        TypeGenreIndividuMessage AGenreDestinataire, std::string ANomDestinataire,
                        uint32_t ANumeroDestinataire, TypeGenreIndividuMessage AGenreCible, std::string ANomCible,
                        std::string ANomClasseCible, uint32_t ANumeroCible, TypeCategorieMessage ACategorie,
                        TDateTime ADateEnvoi, std::string ALibelleLettreType, uint32_t ANumeroLettreType,
                        TypeProduitMessage AProduitEnvoyeur, uint32_t& ANumeroCree) override;

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override;
  void DefinirProxies() override;
  // The common checks, then the addressee and the target by their kind.
  void VerifierClesEtrangeres(const TypeLettreEnvoyee& AArticle) override;

  TBaseXiDrv* FBaseXiDRV;  // not owned
};

// --- letter templates ---------------------------------------------------------------------------------

// The templates' common interface and the school base's are one (one GUID): the common class leaves
// `Creer` and `ModifierCategorie` to the school base's.
class TServiceLettreType : public TServicesBaseTransactionnel,
                           public virtual IServiceLettreTypeDrv,
                           public virtual IServiceLettreTypeServeur {
  NV_CLASSE(TServiceLettreType, TServicesBaseTransactionnel)
 public:
  TServiceLettreType(TListeProxiesServicesInvocables* AListeProxies, TXiFichierExterne* ATableFichierExterne,
                     TXiLettreType* ATableLettreType, TBaseXi* ABaseXi);

  IPtr<IResultat> ModifierNomFichier(uint32_t ANumeroLettreType, const std::string& ANomFichier) override;
  IPtr<IResultat> ModifierStreamFichier(uint32_t ANumeroLettreType, TFluxSerialisable* AStreamFichier,
                                        bool AFichierPhysiqueSeulement) override;
  IPtr<IResultat> ModifierEnregistrementStreamFichier(uint32_t ANumeroLettreType,
                                                      TFluxSerialisable* AStreamFichier) override;
  IPtr<IResultat> ModifierLibelle(uint32_t ANumeroLettreType, const std::string& ALibelle) override;
  IPtr<IResultat> ModifierIdentSuivanteLettreType(uint32_t ANumeroLettreType,
                                                  uint32_t AIdentLettreTypeSuivante) override;
  IPtr<IResultat> ModifierDelaiSuivanteLettreType(uint32_t ANumeroLettreType,
                                                  uint32_t ADelaiLettreTypeSuivante) override;
  IPtr<IResultat> ModifierProposeeParDefaut(uint32_t ANumeroLettreType, bool AProposeeParDefaut) override;
  IPtr<IResultat> ModifierProposeeParDefautTableau(const TCardinalDynArray& ATableauLettresTypes,
                                                   bool AProposeeParDefaut,
                                                   TypeOptionOperationTableau AOption) override;
  // The Boolean given is the presence of the document.
  IPtr<IResultat> ModifierFichierPresent(uint32_t ANumeroLettreType, bool AProposeeParDefaut) override;
  IPtr<IResultat> Supprimer(uint32_t ANumeroLettreType) override;
  IPtr<IResultat> SupprimerTableau(const TCardinalDynArray& ATableauLettresTypes,
                                   TypeOptionOperationTableau AOption) override;
  IPtr<IResultat> SupprimerToutes(TypeOptionOperationTableau AOption) override;
  IPtr<IResultat> RecupererStreamFichier(uint32_t ANumeroLettreType, TFluxSerialisable*& AStreamFichier) override;

  static const TActionDeclaree Actions[1];

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override;
  void DefinirProxies() override;
  // Inside Supprimer: the templates that follow the deleted one follow none.
  virtual void AvantSuppression(uint32_t ANumero);
  // Before a creation: the next template 0 or a live template's ident, the external file live.
  virtual void VerifierClesEtrangeres(const TypeLettreType& AArticle);

  TXiLettreType* FTableLettreType;          // not owned
  TXiFichierExterne* FTableFichierExterne;  // not owned
};

class TServiceLettreTypeDrv : public TServiceLettreType {
  NV_CLASSE(TServiceLettreTypeDrv, TServiceLettreType)
 public:
  // The shared base's tables; EInvalidCast when ABaseXi is not a shared base.
  TServiceLettreTypeDrv(TListeProxiesServicesInvocables* AListeProxies, TNetBase* ANetBase, TBaseXi* ABaseXi);

  static constexpr const char* Classe = "TServiceLettreTypeDrv";
  static constexpr uint32_t Visibilite = VisibiliteCommune;

  IPtr<IResultat> Creer(const std::string& ANomFichier, TFluxSerialisable* AStreamFichier, int32_t AOrigineCreation,
                        const std::string& ALibelle, TypeCategorieMessage ACategorie, uint32_t AIdentLettreTypeSuivante,
                        uint32_t ADelaiLettreTypeSuivante, TDateTime ADateCreation,
                        TypeGenreIndividuMessage AGenreDestinataire, TypeGenreIndividuMessage AGenreCible,
                        bool AProposeeParDefaut, TypeProduitsMessage AProduitsUtilisateurs,
                        TypeOptionsVisibiliteMessage AOptionsVisibilite, uint32_t& ANumeroCree) override;
  IPtr<IResultat> ModifierCategorie(uint32_t ANumeroLettreType, TypeCategorieMessage ACategorie) override;

 protected:
  void DefinirProxies() override;
  // Then the sent letters made from it are detached (their template 0).
  void AvantSuppression(uint32_t ANumero) override;

  TBaseXiDrv* FBaseXiDRV;  // not owned
};

// --- sent SMS -----------------------------------------------------------------------------------------

class TServiceSMSEnvoye : public TServicesBaseTransactionnel, public virtual IServiceSMSEnvoye {
  NV_CLASSE(TServiceSMSEnvoye, TServicesBaseTransactionnel)
 public:
  TServiceSMSEnvoye(TListeProxiesServicesInvocables* AListeProxies, TXiSMSType* ATableSMSType,
                    TXiSMSEnvoye* ATableSMSEnvoye, TBaseXi* ABaseXi);

  IPtr<IResultat> ModifierSMSType(uint32_t ANumeroSMSEnvoye, uint32_t ANumeroSMSType) override;
  IPtr<IResultat> ModifierSMSTypeTableau(const TCardinalDynArray& ATableauSMSEnvoyes, uint32_t ANumeroSMSType,
                                         TypeOptionOperationTableau AOption) override;
  IPtr<IResultat> ModifierEtat(uint32_t ANumeroSMSEnvoye, int32_t ACodeStatut, std::string AErreur,
                               double ACout) override;
  IPtr<IResultat> Supprimer(uint32_t ANumeroSMSEnvoye) override;
  IPtr<IResultat> SupprimerTableau(const TCardinalDynArray& ATableauSMSEnvoyes,
                                   TypeOptionOperationTableau AOption) override;
  IPtr<IResultat> SupprimerTous(TypeOptionOperationTableau AOption) override;

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override;
  void DefinirProxies() override;
  virtual void AvantSuppression(uint32_t ANumero);
  // Before a creation: the template (0 refused) must be live.
  virtual void VerifierClesEtrangeres(const TypeSMSEnvoye& AArticle);

  TXiSMSEnvoye* FTableSMSEnvoye;  // not owned
  TXiSMSType* FTableSMSType;      // not owned
};

class TServiceSMSEnvoyeDRV : public TServiceSMSEnvoye, public virtual IServiceSMSEnvoyeDRV {
  NV_CLASSE(TServiceSMSEnvoyeDRV, TServiceSMSEnvoye)
 public:
  // The shared base's tables; EInvalidCast when ABaseXi is not a shared base.
  TServiceSMSEnvoyeDRV(TListeProxiesServicesInvocables* AListeProxies, TNetBase* ANetBase, TBaseXi* ABaseXi);

  static constexpr const char* Classe = "TServiceSMSEnvoyeDRV";
  static constexpr uint32_t Visibilite = VisibiliteCommune;

  IPtr<IResultat> Creer(std::string ATBSMID, TDateTime ADateEnvoi, TypeGenreIndividuMessage AGenreCible,
                        std::string ANomCible, std::string ANomClasseCible, uint32_t ANumeroCible,
                        TypeGenreIndividuMessage AGenreDestinataire, std::string ANomDestinataire,
                        std::string ATelDestinataire, uint32_t ANumeroDestinataire, std::string ALibelleSMSType,
                        uint32_t ANumeroSMSType, std::string ATexte, TypeProduitMessage AProduitUtilisateur,
                        uint32_t& ANumeroCree) override;

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override;
  void DefinirProxies() override;
  // The addressee and the target by their kind, then the common checks.
  void VerifierClesEtrangeres(const TypeSMSEnvoye& AArticle) override;

  TBaseXiDrv* FBaseXiDRV;  // not owned
};

// --- SMS templates ------------------------------------------------------------------------------------

class TServiceSMSType : public TServicesBaseTransactionnel, public virtual IServiceSMSType {
  NV_CLASSE(TServiceSMSType, TServicesBaseTransactionnel)
 public:
  TServiceSMSType(TListeProxiesServicesInvocables* AListeProxies, TXiSMSType* ATableSMSType, TBaseXi* ABaseXi);

  IPtr<IResultat> ModifierLibelle(uint32_t ANumeroSMSType, const std::string& ALibelle) override;
  IPtr<IResultat> ModifierTexte(uint32_t ANumeroSMSType, const std::string& ATexte) override;
  IPtr<IResultat> ModifierProposeParDefaut(uint32_t ANumeroSMSType, bool AProposeParDefaut) override;
  IPtr<IResultat> ModifierProposeParDefautTableau(const TCardinalDynArray& ATableauSMSTypes, bool AProposeParDefaut,
                                                  TypeOptionOperationTableau AOption) override;
  IPtr<IResultat> Supprimer(uint32_t ANumeroSMSType) override;

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override;
  void DefinirProxies() override;
  virtual void AvantSuppression(uint32_t ANumero);
  // Nothing to check for a template.
  virtual void VerifierClesEtrangeres(const TypeSMSType& AArticle);

  TXiSMSType* FTableSMSType;  // not owned
};

class TServiceSMSTypeDrv : public TServiceSMSType, public virtual IServiceSMSTypeDRV {
  NV_CLASSE(TServiceSMSTypeDrv, TServiceSMSType)
 public:
  // The shared base's tables; EInvalidCast when ABaseXi is not a shared base.
  TServiceSMSTypeDrv(TListeProxiesServicesInvocables* AListeProxies, TNetBase* ANetBase, TBaseXi* ABaseXi);

  static constexpr const char* Classe = "TServiceSMSTypeDrv";
  static constexpr uint32_t Visibilite = VisibiliteCommune;

  IPtr<IResultat> Creer(TypeOrigineCreationSMSType AOrigineCreation, TypeGenreIndividuMessage AGenreDestinataire,
                        TypeCategorieMessage ACategorie, const std::string& ALibelle, const std::string& ATexte,
                        TypeProduitsMessage AProduitsUtilisateurs, TypeOptionsVisibiliteMessage AOptionsVisibilite,
                        uint32_t& ANumeroCree) override;
  IPtr<IResultat> Modifier(uint32_t ANumeroSMSType, TypeOrigineCreationSMSType AOrigineCreation,
                           TypeGenreIndividuMessage AGenreDestinataire, TypeCategorieMessage ACategorie,
                           const std::string& ALibelle, const std::string& ATexte, bool AProposeParDefaut,
                           TypeOptionsVisibiliteMessage AOptionsVisibilite) override;
  IPtr<IResultat> ModifierGenreDestinataire(uint32_t ANumeroSMSType,
                                            TypeGenreIndividuMessage AGenreDestinataire) override;
  IPtr<IResultat> ModifierCategorie(uint32_t ANumeroSMSType, TypeCategorieMessage ACategorie) override;

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override;
  void DefinirProxies() override;
  // Then the sent SMS made from it are detached (their template 0).
  void AvantSuppression(uint32_t ANumero) override;

  TBaseXiDrv* FBaseXiDRV;  // not owned
};

}  // namespace nv
