// The responsibles' service (model/params/service_drv_personnes_salles.h), on the table-service pattern
// (service_table.h): the only writer of the pupils' responsibles for clients.
//
// - A responsible owns at most one contact-details record and up to three login records (school base,
//   ENT portal, CAS). They are never written here: every change goes through the contact-details service
//   and the login service, reached by the proxy list, so that their own checks and cascades apply.
// - Every creation makes the responsible's contact-details record and the school-base and ENT logins it
//   lacks (the school-base one with a random password, the ENT one with the empty password); the CAS slot
//   stays 0. A creation, and a change of the first address line, is refused
//   (TResultatBaseModificationImpossible) when another responsible has the same name, first names,
//   civility and first address line; a change of the name alone is not checked.
// - A field of the contact details goes to the responsible's live record; without one, a record of the
//   contact table's defaults holding that field is made and the responsible points to it.
// - Logins and passwords arrive enciphered, as hexadecimal text; they are never written in clear, and no
//   message, log or trace carries them. A login or password change of a responsible without the login is
//   refused (TResultatBaseModificationImpossible) with nothing changed; only the CAS login change is a
//   no-op then (that account is optional).
// - A whole-record change keeps the stored ident; a login slot that designates no live login keeps the
//   stored login; the old logins it replaces are deleted once the responsible no longer points to them.
// - Deleting a responsible runs its twelve steps in order, in one transaction (`Supprimer`): each array
//   call with OOT_AnnulerSiErreur, so that any refusal undoes the whole deletion.
// - Losing the delegate status removes the responsible's council convocations (all of them, or those of
//   councils to come only) and its council unavailabilities; when the responsibles are not managed
//   through their pupils and every responsible of the base is a delegate, the responsible is deleted.
//
// Rights: creation, deletion, whole records, delegates, mailings, children counts and national
// identifiers `DQ_Responsable`; identity and contact fields (names, civility, profession, employment
// situation, address, telephones, e-mail, contact authorisations, the contact-details record)
// `DQ_Responsable_Identite`; logins `DQ_Login`; passwords `DQ_MDP`.
//
// Ownership: counted (kept alive by its proxy); the bases are borrowed. Threads: the main thread, one call
// at a time.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "model/params/service_drv_personnes_salles.h"
#include "model/shared/table_drv_authentifiant.h"
#include "model/shared/table_drv_responsable.h"
#include "services/shared/service_table.h"

namespace nv {

class TServiceResponsable : public TServiceTable<TServiceResponsable, IServiceResponsable, TypeResponsable> {
  NV_CLASSE(TServiceResponsable, TServiceDravon)
 public:
  using TServiceTable::TServiceTable;
  static constexpr const char* Classe = "TServiceResponsable";
  static constexpr uint32_t Visibilite = VisibiliteCommune;
  static constexpr bool ArticlesParDefaut = false;
  static const TActionDeclaree Actions[8];
  static const TSujetDeclare Sujets[45];
  static constexpr std::span<const TCascadeDeclaree> Cascades{};
  static TXiClientServeur<TypeResponsable>* TableDe(TBaseXiDrv& ABase) { return ABase.FResponsable; }

  IPtr<IResultat> Creer(const std::string& ANom, const std::string& APrenoms, const std::string& AAdresse1,
                        uint32_t ANumeroCivilite, uint32_t& ANumeroCree) override;
  IPtr<IResultat> CreerAvecInfosComplet(const std::string& ANom, const std::string& APrenoms, uint32_t ANumeroSituation,
                                        uint32_t ANumeroCivilite, bool AEstExtrait, uint32_t ANumeroProfession,
                                        uint32_t AIdentSconet, bool AEstDelegue, bool ADestinataireInfosGenerales,
                                        uint32_t ANbEnfantsACharge, uint32_t ANbEnfantsSecondDegre,
                                        uint32_t ANbEnfantsEtablissement, TypeCoordonnees& ACoordonnees,
                                        TypeAuthentifiant& AAuthentifiant, TypeAuthentifiant& AAuthentifiantENT,
                                        uint32_t& ANumeroCree) override;
  IPtr<IResultat> CreerAvecInfosCompletAuthDefaut(const std::string& ANom, const std::string& APrenoms,
                                                  uint32_t ANumeroSituation, uint32_t ANumeroCivilite, bool AEstExtrait,
                                                  uint32_t ANumeroProfession, uint32_t AIdentSconet, bool AEstDelegue,
                                                  bool ADestinataireInfosGenerales, uint32_t ANbEnfantsACharge,
                                                  uint32_t ANbEnfantsSecondDegre, uint32_t ANbEnfantsEtablissement,
                                                  TypeCoordonnees& ACoordonnees, uint32_t& ANumeroCree) override;
  IPtr<IResultat> ModifierSurModele(uint32_t ANumeroResponsable, TypeResponsable& AResponsable) override;
  IPtr<IResultat> ModifierSurModeleAvecCoordonnees(uint32_t ANumeroResponsable, TypeResponsable& AResponsable,
                                                   TypeCoordonnees& ACoordonnees) override;
  IPtr<IResultat> ModifierNom(uint32_t ANumeroResponsable, const std::string& ANom) override;
  IPtr<IResultat> ModifierPrenoms(uint32_t ANumeroResponsable, const std::string& APrenoms) override;
  IPtr<IResultat> ModifierCivilite(uint32_t ANumeroResponsable, uint32_t ANumeroCivilite) override;
  IPtr<IResultat> ModifierAdresse1(uint32_t ANumeroResponsable, const std::string& AAdresse1) override;
  IPtr<IResultat> ModifierAdresse2(uint32_t ANumeroResponsable, const std::string& AAdresse2) override;
  IPtr<IResultat> ModifierAdresse3(uint32_t ANumeroResponsable, const std::string& AAdresse3) override;
  IPtr<IResultat> ModifierAdresse4(uint32_t ANumeroResponsable, const std::string& AAdresse4) override;
  IPtr<IResultat> ModifierCodePostal(uint32_t ANumeroResponsable, const std::string& ACodePostal) override;
  IPtr<IResultat> ModifierVille(uint32_t ANumeroResponsable, uint32_t ANumeroVille) override;
  IPtr<IResultat> ModifierPays(uint32_t ANumeroResponsable, uint32_t ANumeroPays) override;
  IPtr<IResultat> ModifierEmail(uint32_t ANumeroResponsable, const std::string& AEmail,
                                bool ACorrDefautEmailAutorise) override;
  IPtr<IResultat> ModifierTelephoneFixe(uint32_t ANumeroResponsable, const std::string& ATelephoneFixe) override;
  IPtr<IResultat> ModifierTelephonePortable(uint32_t ANumeroResponsable,
                                            const std::string& ATelephonePortable) override;
  IPtr<IResultat> ModifierIndicatif(uint32_t ANumeroResponsable, const std::string& AAIndicatif) override;
  IPtr<IResultat> ModifierTelephoneBureau(uint32_t ANumeroResponsable, const std::string& ATelephoneBureau) override;
  IPtr<IResultat> ModifierLogin(uint32_t ANumeroResponsable, const std::string& ALogin) override;
  IPtr<IResultat> ModifierLoginSelonModeTableau(const TCardinalDynArray& ATableauResponsables,
                                                TypeModeCalculLogin AMode, TypeOptionOperationTableau AOption) override;
  IPtr<IResultat> ModifierMotDePasse(uint32_t ANumeroResponsable, const std::string& AMotDePasse,
                                     bool AMasquerMotDePasse) override;
  IPtr<IResultat> ModifierMotDePasseAleatoireTableau(const TCardinalDynArray& ATableauResponsables,
                                                     TypeOptionOperationTableau AOption) override;
  IPtr<IResultat> ModifierLoginENT(uint32_t ANumeroResponsable, const std::string& ALoginENT) override;
  IPtr<IResultat> ModifierLoginCAS(uint32_t ANumeroResponsable, const std::string& ALoginCAS) override;
  IPtr<IResultat> ModifierLoginENTTableau(const TCardinalDynArray& ATableauResponsables,
                                          TypeOptionOperationTableau AOption) override;
  IPtr<IResultat> ModifierSituation(uint32_t ANumeroResponsable, uint32_t ANumeroSituation) override;
  IPtr<IResultat> ModifierProfession(uint32_t ANumeroResponsable, uint32_t ANumeroProfession) override;
  IPtr<IResultat> ModifierAutorisationEmail(uint32_t ANumeroResponsable, bool AAutorisationEmail) override;
  IPtr<IResultat> ModifierAutorisationCourrierPapier(uint32_t ANumeroResponsable,
                                                     bool AAutorisationCourrierPapier) override;
  IPtr<IResultat> ModifierAutorisationSMS(uint32_t ANumeroResponsable, bool AAutorisationSMS) override;
  IPtr<IResultat> ModifierIdentSconet(uint32_t ANumeroResponsable, uint32_t AIdentSconet) override;
  IPtr<IResultat> ModifierAdressePrivee(uint32_t ANumeroResponsable, bool AAdressePrivee) override;
  IPtr<IResultat> ModifierNbEnfantsACharge(uint32_t ANumeroResponsable, uint32_t ANbEnfantsACharge) override;
  IPtr<IResultat> ModifierNbEnfantsSecondDegre(uint32_t ANumeroResponsable, uint32_t ANbEnfantsSecondDegre) override;
  IPtr<IResultat> ModifierNbEnfantsEtablissement(uint32_t ANumeroResponsable,
                                                 uint32_t ANbEnfantsEtablissement) override;
  IPtr<IResultat> ReinitialiserDestinatairesSMS() override;
  IPtr<IResultat> Supprimer(uint32_t ANumeroResponsable) override;
  IPtr<IResultat> SupprimerLesResponsablesNonDeleguesSansEleves(TypeOptionOperationTableau AOption) override;
  IPtr<IResultat> AffecterAuthentifiantParDefaut(uint32_t ANumeroResponsable) override;
  IPtr<IResultat> AffecterAuthentifiantENTParDefaut(uint32_t ANumeroResponsable) override;
  IPtr<IResultat> AffecterAuthentifiantCASParDefaut(uint32_t ANumeroResponsable) override;
  IPtr<IResultat> ModifierAuthentifiant(uint32_t ANumeroResponsable, TypeAuthentifiant& AAuthentifiant,
                                        bool AActualiserDate) override;
  IPtr<IResultat> ModifierAuthentifiantENT(uint32_t ANumeroResponsable, TypeAuthentifiant& AAuthentifiantENT,
                                           bool AActualiserDate) override;
  IPtr<IResultat> ModifierAuthentifiantCAS(uint32_t ANumeroResponsable, TypeAuthentifiant& AAuthentifiantCAS,
                                           bool AActualiserDate) override;
  IPtr<IResultat> ModifierCoordonnees(uint32_t ANumeroResponsable, uint32_t ANumeroCoordonnees,
                                      bool AAvecSuppression) override;
  IPtr<IResultat> ModifierDestinataireInfosGenerales(uint32_t ANumeroResponsable,
                                                     bool ADestinataireInfosGenerales) override;
  IPtr<IResultat> ModifierDestinataireInfosGeneralesTableau(const TCardinalDynArray& ATableauResponsables,
                                                            bool ADestinataireInfosGenerales,
                                                            TypeOptionOperationTableau AOption) override;
  IPtr<IResultat> ModifierEstDelegue(uint32_t ANumeroResponsable, bool AEstDelegue) override;
  IPtr<IResultat> ModifierEstDelegueTableau(const TCardinalDynArray& ATableauResponsables, bool AEstDelegue,
                                            TypeOptionOperationTableau AOption) override;
  IPtr<IResultat> EnleverContraintesDeDelegue(uint32_t ANumeroResponsable, bool ALaisserDansAnciensConseils) override;
  IPtr<IResultat> ChangerStatutDelegue(uint32_t ANumeroResponsable, bool AEstDelegue, bool AGestionParEleve,
                                       bool ALaisserDansAnciensConseils) override;
  IPtr<IResultat> ChangerStatutDelegueTableau(const TCardinalDynArray& ATableauResponsables, bool AEstDelegue,
                                              bool AGestionParEleve, bool ALaisserDansAnciensConseils,
                                              TypeOptionOperationTableau AOption) override;
  void ReserverIdentSconetSiNonAttribue(uint32_t ANumeroResponsable, uint32_t& AIdentSconetTrouve) override;

 private:
  // The three login slots of a responsible.
  enum class TypeEmplacementLogin : uint8_t { Ecole, ENT, CAS };

  // Refused (TResultatBaseModificationImpossible) when another responsible than AExclu (0: none) has
  // those names and civility and that first address line.
  void VerifierDoublon(const TypeResponsable& AResponsable, const std::string& AAdresse1, uint32_t AExclu);
  // The default login record of the school base (random password) or of the ENT (empty password).
  TypeAuthentifiant AuthentifiantParDefaut(const TypeResponsable& AResponsable, TypeEmplacementLogin AEmplacement);
  // The school-base and ENT logins that the record does not hold live are created with their defaults;
  // a CAS slot that designates no live login becomes 0.
  void CompleterAuthentifiants(TypeResponsable& AResponsable);
  // The common end of the creations, once the duplicates are checked: missing logins, record created.
  uint32_t TerminerCreation(TypeResponsable& AResponsable);
  // The creation with every field; AAuthentifiant / AAuthentifiantENT nil: the default logins.
  uint32_t CreerComplet(TypeResponsable& AResponsable, TypeCoordonnees& ACoordonnees, TypeAuthentifiant* AAuthentifiant,
                        TypeAuthentifiant* AAuthentifiantENT);
  // One field of the contact details: AModifier(service, record) on the live record, else a new record
  // of the defaults that AInitialiser fills, which the responsible then points to. In its own transaction.
  template <class FModifier, class FInitialiser>
  void ChampCoordonnees(uint32_t ANumeroResponsable, FModifier AModifier, FInitialiser AInitialiser);
  // The mobile pair: AChanger sets its prefix or its number, the other half kept.
  template <class F>
  void ChampTelephonePortable(uint32_t ANumeroResponsable, F AChanger);
  // The login change of a slot: refused when the slot holds no live login (the CAS slot: nothing at all).
  void ChangerLogin(uint32_t ANumeroResponsable, TypeEmplacementLogin AEmplacement, const TypeLoginCrypte& ALogin);
  // The school-base password; refused when the responsible has no live school-base login.
  void ChangerMotDePasse(uint32_t ANumeroResponsable, const TypeMotDePasseCrypte& AMotDePasse, bool AMasquer);
  // The whole login record of a slot: changed when live, else created and pointed to.
  void ModifierAuthentifiantDe(uint32_t ANumeroResponsable, TypeEmplacementLogin AEmplacement,
                               TypeAuthentifiant& AAuthentifiant, bool AActualiserDate);
};

}  // namespace nv
