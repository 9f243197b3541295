// The teacher service (model/params/service_drv_personnes_salles.h), on the table-service pattern
// (service_table.h): the only writer of teacher records for clients, its 149 methods in four files by
// their seams: creation, deletion and whole-record changes (service_professeur.cpp), identity, contact and
// administrative fields (service_professeur_identite.cpp), constraints and half-board days
// (service_professeur_contraintes.cpp), logins, passwords and connection tracking
// (service_professeur_logins.cpp).
//
// - A stored teacher always owns one constraints record and its school-base, ENT and marks-tool logins
//   (both creations make them, in the creation's transaction); its contact-details record comes with the
//   first contact change, its CAS login on demand. All of them are destroyed with it, after the cascade.
// - The reserved empty teacher and the not-designated teacher are default records: neither modified nor
//   deleted, refused before any transaction.
// - Deleting a teacher runs the 29 steps of `Cascades` in order, every step even when it finds no
//   dependent record, each through the dependent table's service (reached by the proxy list) with
//   OOT_AnnulerSiErreur; any refusal undoes the whole deletion.
// - Logins and passwords stay enciphered and reversible; clear passwords reach no log and no trace.
//
// Rights: creation, deletion and whole-record changes `DQ_Professeur`; identity and contact
// `DQ_Professeurs_Identite`; administrative fields `DQ_Professeurs_InfoProfessionnel`; discipline,
// preferred subject and potential replacement `DQ_Professeurs_Caracteristique`; constraints and
// half-board days `DQ_Professeurs_Contrainte`; logins and connection tracking `DQ_Login`, passwords
// `DQ_MDP`; the authorisation profile `DQ_AffectionProfilProfesseur`. Each teacher number (each element
// of a teacher array) is asked of the rights for that teacher.
//
// Ownership: counted (kept alive by its proxies); the bases are borrowed. Threads: the main thread, one
// call at a time.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "model/params/service_drv_personnes_salles.h"
#include "model/shared/table_drv_authentifiant.h"
#include "model/shared/table_drv_contraintes.h"
#include "model/shared/table_drv_professeur.h"
#include "services/shared/service_table.h"

namespace nv {

// One step of a teacher's deletion: the numbers of the dependent records of the teacher ANumero, and
// what is done to them. Unlike the common cascades a step runs even when it finds none, and it knows the
// teacher and the reserved empty teacher that replaces it where a table must keep one.
struct TCascadeProfesseur {
  const char* Description;
  TCardinalDynArray (*Dependants)(TBaseXiDrv& ABase, uint32_t ANumero);
  void (*Appliquer)(TListeProxiesServicesInvocables* AListe, const TCardinalDynArray& ANumeros, uint32_t AProfesseur,
                    uint32_t AProfesseurVide);
};

class TServiceProfesseur : public TServiceTable<TServiceProfesseur, IServiceProfesseur, TypeProfesseur> {
  NV_CLASSE(TServiceProfesseur, TServiceDravon)
 public:
  using TServiceTable::TServiceTable;
  static constexpr const char* Classe = "TServiceProfesseur";
  static constexpr uint32_t Visibilite = VisibiliteCommune;
  static constexpr bool ArticlesParDefaut = true;
  static const TActionDeclaree Actions[8];
  static const TSujetDeclare Sujets[141];
  static const TCascadeProfesseur Cascades[29];
  static TXiClientServeur<TypeProfesseur>* TableDe(TBaseXiDrv& ABase) { return ABase.FProfesseur; }

  // --- creation, deletion and whole-record changes (service_professeur.cpp) ---
  void CreerAvecInfosCompletAvecAuthEtContraintesDef(
      const std::string& ANom, const std::string& APrenom, const std::string& AAbreviationNom,
      const std::string& AInfos, uint32_t ANombreDoccurences, uint32_t ANumeroCivilite, uint32_t ANumeroDiscipline,
      const std::string& ANumeroIndividu, uint32_t ANumeroStatut, TypeDuree AQuotiteAnnuelle, TypeDuree AQuotiteService,
      TypeDuree AQuotiteServiceRendu, TypeDuree AMaxHeuresServices, TypeDuree AOccupationPonderee, TypeDuree AAHE,
      TypeDuree ADecharge, TypeDuree ADureeRestante, bool AEstExtrait, bool ARemplacantPotentiel,
      uint32_t ANombreHeuresP1, uint32_t ADemiJourneesAbsence, TDateTime ADateNaissance,
      const std::string& ALieuNaissance, const std::string& ADiplome, uint32_t ANumeroEtablissementVS,
      const std::string& ACommentaire, const std::string& ANumeroInsee, TDateTime ADateEntreeEchelon,
      double ANoteInspection, uint32_t ANumeroInspecteur, uint32_t ANumeroMatierePref, uint32_t ANumeroAutorisation,
      uint32_t ANumeroCoordonnees, const std::string& ANomJeuneFille, uint32_t ANumeroGrade, uint32_t AEchelonGrad,
      uint32_t ANumeroModaliteAffectation, uint32_t ANumeroModaliteService, uint32_t ANumeroFonctionProf,
      uint32_t ANumeroNatureSupport, uint32_t ANumeroDisciplineRecrut, TypeSupport ASupport, TDateTime ADateGrade,
      TDateTime ADateAffectation, TDateTime ADateInspection, uint32_t ANumeroGeneration, const std::string& ANUMEN,
      const std::string& AParametresInternet, bool AConsultationCDTAutorisee, const std::string& ACodeProfesseur,
      TDateTime ADateDerniereTentativeAuthentification,
      const TypeTableauTentativeConnexionCompte& ATentativeConnexionCompteAvecEchec, bool ADestinataireInfosGenerales,
      bool ADestinataireInfosParent, uint32_t& ANumeroCree) override;
  void Creer(const std::string& ANom, const std::string& APrenom, uint32_t& ANumeroCree) override;
  void Supprimer(uint32_t ANumeroProfesseur) override;
  IPtr<IResultat> SupprimerTous(TypeOptionOperationTableau AOption) override;
  void ModifierSurModele(uint32_t ANumeroProfesseur, TypeProfesseur& AProfesseur, bool ATenterDeRestaurer) override;
  void ModifierSurModeleAvecCoordonneesEtAuthentifiant(uint32_t ANumeroProfesseur, TypeProfesseur& AProfesseur,
                                                       TypeCoordonnees& ACoordonnees, TypeAuthentifiant& AAuthentifiant,
                                                       bool AActualiserDateAuthentifiant) override;
  void ModifierSurModeleAvecAuthentifiant(uint32_t ANumeroProfesseur, TypeProfesseur& AProfesseur,
                                          TypeAuthentifiant& AAuthentifiant,
                                          bool AActualiserDateAuthentifiant) override;

  // --- identity, contact and administrative fields (service_professeur_identite.cpp) ---
  void ModifierNom(uint32_t ANumeroProfesseur, const std::string& ANom) override;
  void ModifierPrenom(uint32_t ANumeroProfesseur, const std::string& APrenom) override;
  void ModifierAbreviationNom(uint32_t ANumeroProfesseur, const std::string& AAbreviationNom) override;
  void ModifierInfos(uint32_t ANumeroProfesseur, const std::string& AInfos) override;
  void ModifierNumeroCoordonnees(uint32_t ANumeroProfesseur, uint32_t ANumeroCoordonnees,
                                 bool AAvecSuppression) override;
  void ModifierCoordonnees(uint32_t ANumeroProfesseur, TypeCoordonnees& ACoordonnees) override;
  void ModifierAdresse1(uint32_t ANumeroProfesseur, const std::string& AAdresse) override;
  void ModifierAdresse2(uint32_t ANumeroProfesseur, const std::string& AAdresse) override;
  void ModifierAdresse3(uint32_t ANumeroProfesseur, const std::string& AAdresse) override;
  void ModifierAdresse4(uint32_t ANumeroProfesseur, const std::string& AAdresse) override;
  void ModifierCodePostal(uint32_t ANumeroProfesseur, const std::string& ACodePostal) override;
  void ModifierVille(uint32_t ANumeroProfesseur, uint32_t ANumeroVille) override;
  void ModifierPays(uint32_t ANumeroProfesseur, uint32_t ANumeroPays) override;
  void ModifierTelephoneFixe(uint32_t ANumeroProfesseur, const std::string& ATelephoneFixe) override;
  void ModifierTelephonePortable(uint32_t ANumeroProfesseur, const std::string& ATelephonePortable) override;
  void ModifierIndicatif(uint32_t ANumeroProfesseur, const std::string& AAIndicatif) override;
  void ModifierEmail(uint32_t ANumeroProfesseur, const std::string& AEmail, bool ACorrDefautEmailAutorise) override;
  IPtr<IResultat> ModifierEmailTableau(const TCardinalDynArray& ATableauProfesseurs, const std::string& AEmail,
                                       TypeOptionOperationTableau AOption, bool ACorrDefautEmailAutorise) override;
  void ModifierAccepteSMS(uint32_t ANumeroProfesseur, bool AAccepteSMS) override;
  void ModifierAccepteEMail(uint32_t ANumeroProfesseur, bool AAccepteEMail) override;
  void ModifierAccepteCourrier(uint32_t ANumeroProfesseur, bool AAccepteCourrier) override;
  void ModifierDestinataireInfosGenerales(uint32_t ANumeroProfesseur, bool ADestinataireInfosGenerales) override;
  void ModifierDestinataireInfosParent(uint32_t ANumeroProfesseur, bool ADestinataireInfosParent) override;
  void ModifierCivilite(uint32_t ANumeroProfesseur, uint32_t ANumeroCivilite) override;
  IPtr<IResultat> ModifierCiviliteTableau(const TCardinalDynArray& ATableauProfesseurs, uint32_t ANumeroCivilite,
                                          TypeOptionOperationTableau AOption) override;
  void ModifierDiscipline(uint32_t ANumeroProfesseur, uint32_t ANumeroDiscipline) override;

  // --- constraints and half-board days (service_professeur_contraintes.cpp) ---
  void ModifierTravailEnDemiJournee(uint32_t ANumeroProfesseur, bool ATravailEnDemiJournee) override;

  // --- identity, contact and administrative fields (service_professeur_identite.cpp) ---
  void ModifierQuotiteAnnuelle(uint32_t ANumeroProfesseur, double AQuotiteAnnuelle) override;
  void ModifierQuotiteService(uint32_t ANumeroProfesseur, double AQuotiteService) override;
  void ModifierQuotiteServiceRendu(uint32_t ANumeroProfesseur, double AQuotiteServiceRendu) override;

  // --- constraints and half-board days (service_professeur_contraintes.cpp) ---
  void ModifierMaxHeuresParJour(uint32_t ANumeroProfesseur, uint32_t AMaxHeuresParJour) override;
  void ModifierMaxHeuresMatin(uint32_t ANumeroProfesseur, uint32_t AMaxHeuresMatin) override;
  void ModifierMaxHeuresApresMidi(uint32_t ANumeroProfesseur, uint32_t AMaxHeuresApresMidi) override;

  // --- identity, contact and administrative fields (service_professeur_identite.cpp) ---
  void ModifierMaxHeuresServices(uint32_t ANumeroProfesseur, double AMaxHeuresServices) override;

  // --- constraints and half-board days (service_professeur_contraintes.cpp) ---
  void ModifierMaxMatinsTravailles(uint32_t ANumeroProfesseur, uint32_t AMaxMatinsTravailles) override;
  void ModifierMaxApresMidisTravailles(uint32_t ANumeroProfesseur, uint32_t AMaxApresMidisTravailles) override;
  void ModifierJoursLibresGarantis(uint32_t ANumeroProfesseur, uint32_t AJoursLibresGarantis) override;
  void ModifierDemiJoursLibresGarantis(uint32_t ANumeroProfesseur, uint32_t ADemiJoursLibresGarantis) override;

  // --- identity, contact and administrative fields (service_professeur_identite.cpp) ---
  void ModifierStatut(uint32_t ANumeroProfesseur, uint32_t ANumeroStatut) override;
  void ModifierRemplacantPotentiel(uint32_t ANumeroProfesseur, bool ARemplacantPotentiel) override;
  void ModifierNombreHeuresP1(uint32_t ANumeroProfesseur, uint32_t ANombreHeuresP1) override;
  void ModifierDateNaissance(uint32_t ANumeroProfesseur, TDateTime ADateNaissance) override;
  void ModifierLieuNaissance(uint32_t ANumeroProfesseur, const std::string& ALieuNaissance) override;
  void ModifierDiplome(uint32_t ANumeroProfesseur, const std::string& ADiplome) override;
  void ModifierEtablissementVS(uint32_t ANumeroProfesseur, uint32_t ANumeroEtablissementVS) override;
  void ModifierCommentaire(uint32_t ANumeroProfesseur, const std::string& ACommentaire) override;
  void ModifierDateEntreeEchelon(uint32_t ANumeroProfesseur, TDateTime ADateEntreeEchelon) override;
  void ModifierNoteInspection(uint32_t ANumeroProfesseur, double ANoteInspection) override;
  void ModifierInspecteur(uint32_t ANumeroProfesseur, uint32_t ANumeroInspecteur) override;
  void ModifierNumeroInsee(uint32_t ANumeroProfesseur, const std::string& AInsee) override;
  void ModifierNUMEN(uint32_t ANumeroProfesseur, const std::string& ANUMEN) override;
  void ModifierMatierePref(uint32_t ANumeroProfesseur, uint32_t ANumeroMatiere) override;

  // --- constraints and half-board days (service_professeur_contraintes.cpp) ---
  void ModifierJoursEcourtesMatin(uint32_t ANumeroProfesseur, uint32_t AJoursEcourtesMatin) override;
  void ModifierHeuresEcourteesMatin(uint32_t ANumeroProfesseur, uint32_t AHeuresEcourteesMatin) override;
  void ModifierJoursEcourtesApresMidi(uint32_t ANumeroProfesseur, uint32_t AJoursEcourtesApresMidi) override;
  void ModifierHeuresEcourteesApresMidi(uint32_t ANumeroProfesseur, uint32_t AHeuresEcourteesApresMidi) override;
  IPtr<IResultat> ReInitialiserContraintesTableau(const TCardinalDynArray& ATableauProfesseurs,
                                                  TypeOptionOperationTableau AOption) override;
  void ModifierJoursConcernesDemiPension(uint32_t ANumeroProfesseur,
                                         TypeJoursSemaine AJoursConcernesDemiPension) override;
  void AjouterOuRetirerJoursDansJoursConcernesDemiPension(uint32_t ANumeroProfesseur, TypeJoursSemaine AJours,
                                                          bool AAjout) override;
  void AffecterContraintesInitiales(uint32_t ANumeroProfesseur) override;

  // --- identity, contact and administrative fields (service_professeur_identite.cpp) ---
  void ModifierAutorisation(uint32_t ANumeroProfesseur, uint32_t ANumeroAutorisation) override;
  IPtr<IResultat> ModifierAutorisationTableau(const TCardinalDynArray& ATableauProfesseurs,
                                              uint32_t ANumeroAutorisationProfesseur,
                                              TypeOptionOperationTableau AOption) override;
  void ModifierNumeroGeneration(uint32_t ANumeroProfesseur, uint32_t ANumeroGeneration) override;

  // --- logins, passwords and connection tracking (service_professeur_logins.cpp) ---
  void ModifierLoginInternet(uint32_t ANumeroProfesseur, const std::string& ALogin) override;
  void ModifierLoginInternetSelonMode(uint32_t ANumeroProfesseur, TypeModeCalculLogin AModeLogin) override;
  void ModifierMotDePasseInternet(uint32_t ANumeroProfesseur, const std::string& AMotDePasseInternet,
                                  bool AMasquerLeMot) override;
  IPtr<IResultat> ModifierMotDePasseInternetTableau(const TCardinalDynArray& ATableauProfesseurs,
                                                    const std::string& AMotDePasseInternet, bool AMasquerLeMot,
                                                    TypeOptionOperationTableau AOption) override;
  void ModifierAleatoirementMotDePasseInternet(uint32_t ANumeroProfesseur, bool AMasquerLeMot,
                                               uint32_t ATailleMotDePasse) override;
  IPtr<IResultat> ModifierAleatoirementMotDePasseInternetTableau(const TCardinalDynArray& ATableauProfesseurs,
                                                                 bool AMasquerLeMot, uint32_t ATailleMotDePasse,
                                                                 TypeOptionOperationTableau AOption) override;
  void ModifierAuthentifiant(uint32_t ANumeroProfesseur, TypeAuthentifiant& AAuthentifiant,
                             bool AActualiserDate) override;
  void ModifierMotDePasseVestrel(uint32_t ANumeroProfesseur, const std::string& AMotDePasse,
                                 bool AMasquerLeMot) override;
  IPtr<IResultat> InitialiserMotDePasseVestrelTableau(const TCardinalDynArray& ATableauProfesseurs) override;
  IPtr<IResultat> ModifierMotDePasseVestrelTableau(const TCardinalDynArray& ATableauProfesseurs,
                                                   const std::string& AMotDePasse,
                                                   TypeOptionOperationTableau AOption) override;
  IPtr<IResultat> AffecterMotDePasseVestrelAleatoireTableau(const TCardinalDynArray& ATableauProfesseurs,
                                                            uint32_t ATailleMotDePasse,
                                                            TypeOptionOperationTableau AOption) override;
  void ModifierLoginENT(uint32_t ANumeroProfesseur, const std::string& ALogin) override;
  void ModifierLoginENTSelonMode(uint32_t ANumeroProfesseur, TypeModeCalculLogin AModeLogin) override;
  void ModifierLoginCAS(uint32_t ANumeroProfesseur, const std::string& ALoginCAS) override;
  void AffecterAuthentifiantInitialDeGenre(uint32_t ANumeroProfesseur,
                                           TypeGenreAuthentifiant AGenreAuthentifiant) override;

  // --- identity, contact and administrative fields (service_professeur_identite.cpp) ---
  void ModifierNomJeuneFille(uint32_t ANumeroProfesseur, const std::string& ANomJeuneFille) override;
  void ModifierGrade(uint32_t ANumeroProfesseur, uint32_t ANumeroGrade) override;
  void ModifierEchelonGrade(uint32_t ANumeroProfesseur, uint32_t AEchelonGrade) override;
  void ModifierModaliteAffectation(uint32_t ANumeroProfesseur, uint32_t ANumeroModaliteAffectation) override;
  void ModifierModaliteService(uint32_t ANumeroProfesseur, uint32_t ANumeroModaliteService) override;
  void ModifierFonctionProf(uint32_t ANumeroProfesseur, uint32_t ANumeroFonctionProf) override;
  void ModifierNatureSupport(uint32_t ANumeroProfesseur, uint32_t ANumeroNatureSupport) override;
  void ModifierDisciplineRecrut(uint32_t ANumeroProfesseur, uint32_t ANumeroDisciplineRecrut) override;
  void ModifierSupport(uint32_t ANumeroProfesseur, TypeSupport ASupport) override;
  void ModifierDateGrade(uint32_t ANumeroProfesseur, TDateTime ADateGrade) override;
  void ModifierDateAffectation(uint32_t ANumeroProfesseur, TDateTime ADateAffectation) override;
  void ModifierDateInspection(uint32_t ANumeroProfesseur, TDateTime ADateInspection) override;
  IPtr<IResultat> RemplirTableauSansPhoto(TCardinalDynArray& ATableauProfesseurs) override;

  // --- logins, passwords and connection tracking (service_professeur_logins.cpp) ---
  void ModifierParametresInternet(uint32_t ANumeroProfesseur, const std::string& AParametresInternet) override;

  // --- identity, contact and administrative fields (service_professeur_identite.cpp) ---
  void ModifierAutorisationConsultationCDT(uint32_t ANumeroProfesseur, bool AAutoriser) override;

  // --- logins, passwords and connection tracking (service_professeur_logins.cpp) ---
  void ModifierDateDerniereModificationMotDePasseInternetProfesseur(
      uint32_t ANumeroProfesseur, TDateTime ADateDerniereModificationMotDePasse) override;
  void ModifierDateDerniereConnexionInternet(uint32_t ANumeroProfesseur, TDateTime ADate) override;
  void ModifierDateDerniereTentativeConnexionCompteAvecEchecProfesseur(uint32_t ANumeroProfesseur,
                                                                       TDateTime ADateDerniereTentative) override;

 private:
  // The removal of the historic teacher that carries this name and first name, accents ignored.
  void SupprimerProfesseurHistoriqueHomonyme(const std::string& ANom, const std::string& APrenom);
  // A new login of the genre for the teacher record being prepared, its number put into the record's field
  // of the genre (the teacher record itself is not written).
  void CreerAuthentifiantInitialDeGenre(TypeProfesseur& AProfesseur, TypeGenreAuthentifiant AGenre);
  // The school-base, ENT and marks-tool logins that the record does not hold live, created in that order.
  void CompleterAuthentifiantsInitiaux(TypeProfesseur& AProfesseur);
};

}  // namespace nv
