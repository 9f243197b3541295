// The three establishment services (model/params/service_drv_etablissement.h,
// model/shared/service_drv_genre_etablissement.h) on the table-service pattern (service_table.h).
//
// - `TServiceEtablissement`: an establishment's address, telephones, web site and e-mail live in its
//   contact-details record, written only through the contact-details service: the first change of one
//   of them creates the record from the table's initial record with that one field and links it (in the
//   change's transaction), later ones change that record. `ModifierCoordonnees` replaces the record
//   whole, the fields the establishment's form does not carry going back to their initial values.
//   `ModifierEmail` corrects the e-mail authorisation on an existing record always, on a record it
//   creates as the caller asks. A new establishment never shares another's contact details; a deleted
//   one takes its contact details with it, in one transaction. It also answers the server's own
//   `IServiceEtablissementInterne` (a local-only proxy), and registers `IServiceEtablissement` only when
//   the list holds no proxy for it yet.
// - `TServiceEtablissementBase`: a base establishment's creation takes the establishment of its national
//   number, or creates one of that name and number, in one transaction. The two export folders are
//   refused (`EArgumentInvalide`, nothing changed) unless empty or a relative path that cannot leave the
//   folder it is resolved in: no leading separator, no drive, no ".." part, no NUL (the rule of the
//   external files, `TXiFichierExterne::EstCheminRelatifSur`). Whoever writes an export there resolves it
//   below its own export folder.
// - `TServiceGenreEtablissement`: a kind's deletion moves its establishments to the reserved empty kind
//   through the establishments' service, then deletes the kind, all in one transaction, so that a refusal
//   anywhere leaves every establishment on its kind.
//
// Rights: establishments and their kinds `DQ_Parametre_Identite`, base establishments
// `DQ_Parametre_Site` (their rows in the shared base's manifest).
//
// Ownership: counted (kept alive by their proxies); the bases are borrowed. Threads: the main thread.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "model/params/service_drv_etablissement.h"
#include "model/shared/service_drv_genre_etablissement.h"
#include "model/shared/table_drv_coordonnees.h"
#include "model/shared/table_drv_etablissement.h"
#include "model/shared/table_drv_etablissement_base.h"
#include "model/shared/table_drv_genre_etablissement.h"
#include "services/shared/service_table.h"

namespace nv {

inline constexpr const char* MsgCheminExportationRefuse =
    "Le dossier d'exportation \"%s\" doit être un chemin relatif qui ne sort pas de son dossier";

// Whether an export folder may be stored: empty, or relative without a leading separator, a drive, a
// ".." part or a NUL.
bool CheminExportationAccepte(const std::string& AChemin);

class TServiceEtablissement : public TServiceTable<TServiceEtablissement, IServiceEtablissement, TypeEtablissement>,
                              public virtual IServiceEtablissementInterne {
  NV_CLASSE(TServiceEtablissement, TServiceDravon)
 public:
  using TServiceTable::TServiceTable;
  static constexpr const char* Classe = "TServiceEtablissement";
  static constexpr uint32_t Visibilite = VisibiliteCommune;
  static constexpr bool ArticlesParDefaut = true;
  static constexpr std::span<const TActionDeclaree> Actions{};
  static constexpr std::span<const TCascadeDeclaree> Cascades{};
  static TXiClientServeur<TypeEtablissement>* TableDe(TBaseXiDrv& ABase) { return ABase.FEtablissement; }

  IPtr<IResultat> CreerSurModele(TypeEtablissement& AEtablissement, uint32_t& ANumeroCree) override;
  IPtr<IResultat> Creer(const std::string& ANom, const std::string& ANumeroRNE,
                        TypeUtilisationsEtablissement AUtilisation, uint32_t& ANumeroCree) override;
  IPtr<IResultat> Supprimer(uint32_t ANumeroEtablissement) override;
  IPtr<IResultat> ModifierSurModele(uint32_t ANumeroEtablissement, const TypeEtablissement& AEtablissement) override;
  IPtr<IResultat> ModifierNom(uint32_t ANumeroEtablissement, const std::string& ANom) override;
  IPtr<IResultat> ModifierAbreviation(uint32_t ANumeroEtablissement, const std::string& AAbreviation) override;
  IPtr<IResultat> ModifierSigle(uint32_t ANumeroEtablissement, const std::string& ASigle) override;
  IPtr<IResultat> ModifierGenreEtablissement(uint32_t ANumeroEtablissement,
                                             uint32_t ANumeroGenreEtablissement) override;
  IPtr<IResultat> ModifierAcademie(uint32_t ANumeroEtablissement, const std::string& AAcademie) override;
  IPtr<IResultat> ModifierZone(uint32_t ANumeroEtablissement, uint32_t ANumeroZone) override;
  IPtr<IResultat> ModifierStatut(uint32_t ANumeroEtablissement, TypeStatutEtablissement AStatut) override;
  IPtr<IResultat> ModifierUtilisation(uint32_t ANumeroEtablissement,
                                      TypeUtilisationsEtablissement AUtilisation) override;
  IPtr<IResultat> ModifierNumeroRNE(uint32_t ANumeroEtablissement, const std::string& ANumeroRNE) override;
  IPtr<IResultat> ModifierCoordonnees(uint32_t ANumeroEtablissement,
                                      const TypeCoordonneesEtablissement& ACoordonnees) override;
  IPtr<IResultat> ModifierAdresse1(uint32_t ANumeroEtablissement, const std::string& AAdresse1) override;
  IPtr<IResultat> ModifierAdresse2(uint32_t ANumeroEtablissement, const std::string& AAdresse2) override;
  IPtr<IResultat> ModifierAdresse3(uint32_t ANumeroEtablissement, const std::string& AAdresse3) override;
  IPtr<IResultat> ModifierAdresse4(uint32_t ANumeroEtablissement, const std::string& AAdresse4) override;
  IPtr<IResultat> ModifierCodePostal(uint32_t ANumeroEtablissement, const std::string& ACodePostal) override;
  IPtr<IResultat> ModifierVille(uint32_t ANumeroEtablissement, uint32_t ANumeroVille) override;
  IPtr<IResultat> ModifierDepartement(uint32_t ANumeroEtablissement, uint32_t ANumeroDepartement) override;
  IPtr<IResultat> ModifierPays(uint32_t ANumeroEtablissement, uint32_t ANumeroPays) override;
  IPtr<IResultat> ModifierTelSecretariat(uint32_t ANumeroEtablissement,
                                         const std::string& ATelephoneSecretariat) override;
  IPtr<IResultat> ModifierTelScolarite(uint32_t ANumeroEtablissement, const std::string& ATelephoneScolarite) override;
  IPtr<IResultat> ModifierFax(uint32_t ANumeroEtablissement, const std::string& AFax) override;
  IPtr<IResultat> ModifierEmail(uint32_t ANumeroEtablissement, const std::string& AEmail,
                                bool ACorrDefautEmailAutorise) override;
  IPtr<IResultat> ModifierSiteInternet(uint32_t ANumeroEtablissement, const std::string& ASiteInternet) override;

  // IServiceEtablissementInterne
  bool PeutEtreSupprime(uint32_t ANumeroEtablissement, bool& AAConfirmer) override;

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<IServiceEtablissementInterne>(this, iid, obj) || TServiceTable::ObtenirInterface(iid, obj);
  }
  void DefinirProxies() override;

 private:
  // One field of the contact details: AExistant(service, record) changes it on the establishment's
  // record; without one, AChamp sets it on a fresh record that is created and linked. In a transaction.
  template <class FExistant, class FChamp>
  void ModifierChampCoordonnees(uint32_t ANumeroEtablissement, FExistant AExistant, FChamp AChamp);
  // Links a new contact-details record made from ACoordonnees to the establishment.
  void CreerEtLierCoordonnees(uint32_t ANumeroEtablissement, TypeCoordonnees ACoordonnees);
};

class TServiceEtablissementBase
    : public TServiceTable<TServiceEtablissementBase, IServiceEtablissementBase, TypeEtablissementBase> {
  NV_CLASSE(TServiceEtablissementBase, TServiceDravon)
 public:
  using TServiceTable::TServiceTable;
  static constexpr const char* Classe = "TServiceEtablissementBase";
  static constexpr uint32_t Visibilite = VisibiliteCommune;
  static constexpr bool ArticlesParDefaut = true;
  static constexpr std::span<const TActionDeclaree> Actions{};
  static constexpr std::span<const TCascadeDeclaree> Cascades{};
  static TXiClientServeur<TypeEtablissementBase>* TableDe(TBaseXiDrv& ABase) { return ABase.FEtablissementBase; }

  IPtr<IResultat> Creer(TypeRangEtablissement ARang, const std::string& ANom, const std::string& ANumeroRNE,
                        uint32_t& ANumeroCree) override;
  IPtr<IResultat> Supprimer(uint32_t ANumeroEtablissementBase) override;
  IPtr<IResultat> ModifierRang(uint32_t ANumeroEtablissementBase, TypeRangEtablissement ARang) override;
  IPtr<IResultat> ModifierSensible(uint32_t ANumeroEtablissementBase, bool ASensible) override;
  IPtr<IResultat> ModifierNumeroRNESconet(uint32_t ANumeroEtablissementBase,
                                          const std::string& ANumeroRNESconet) override;
  IPtr<IResultat> ModifierDateFichiersSconet(uint32_t ANumeroEtablissementBase, TDateTime ADateFichiersSconet) override;
  IPtr<IResultat> ModifierAnneeScolaireSconetEtablissement(uint32_t ANumeroEtablissementBase,
                                                           int32_t AAnneeScolaireSconet) override;
  IPtr<IResultat> ModifierOrigineConstructionEtablissement(uint32_t ANumeroEtablissementBase,
                                                           TypeOrigineConstruction AOrigineConstruction) override;
  IPtr<IResultat> ModifierCheminExportTamBrixEtablissement(uint32_t ANumeroEtablissementBase,
                                                           const std::string& ACheminExportTamBrix) override;
  IPtr<IResultat> ModifierNumeroHebergementEtablissement(uint32_t ANumeroEtablissementBase,
                                                         const std::string& ANumeroHebergement) override;
  IPtr<IResultat> ModifierCheminExportSocleEntEtablissement(uint32_t ANumeroEtablissementBase,
                                                            const std::string& ACheminExportSocleEnt) override;
  IPtr<IResultat> ModifierEtablissement(uint32_t ANumeroEtablissementBase, uint32_t ANumeroEtablissement) override;
};

class TServiceGenreEtablissement
    : public TServiceTable<TServiceGenreEtablissement, IServiceGenreEtablissement, TypeGenreEtablissement> {
  NV_CLASSE(TServiceGenreEtablissement, TServiceDravon)
 public:
  using TServiceTable::TServiceTable;
  static constexpr const char* Classe = "TServiceGenreEtablissement";
  static constexpr uint32_t Visibilite = VisibiliteCommune;
  static constexpr bool ArticlesParDefaut = true;
  static constexpr std::span<const TActionDeclaree> Actions{};
  static constexpr std::span<const TCascadeDeclaree> Cascades{};
  static TXiClientServeur<TypeGenreEtablissement>* TableDe(TBaseXiDrv& ABase) { return ABase.FGenreEtablissement; }

  void CreerSurModele(TypeGenreEtablissement& AGenreEtablissement, uint32_t& ANumeroCree) override;
  void Creer(const std::string& ALibelle, uint32_t& ANumeroCree) override;
  void Supprimer(uint32_t ANumeroGenreEtablissement) override;
  void ModifierLibelle(uint32_t ANumeroGenreEtablissement, const std::string& ALibelle) override;
};

}  // namespace nv
