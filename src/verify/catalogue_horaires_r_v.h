// The checks of the timetable relation tables from the subject-MEF relations of the national files to the
// links between violations and courses (`RelationMatiereMEFGEP` to `RelationViolationCours`): the
// declaration rows of each table's checks, in the order they run, and the checks written by hand that the
// rows name (verifications_horaires.h says what they share). None of these tables has a single check.
//
// - Class-part links: both parts live and not the empty part, of one class, and the link stored both ways
//   with the same flags: a missing reverse is created through the service (parts swapped, the same two
//   flags, an ident of its own), a reverse that disagrees gets the tested link's flags (the tested link is
//   never changed); a second pass deletes the link.
// - Teacher / national-teacher links: no other link names the same national teacher; of the links that do,
//   those whose individual number differs from their national teacher's (ignoring case by the locale
//   comparison) are deleted through the service, the others stay, and the article is not retested.
// - Mother-daughter links of subject-MEF relations: the mother exists and is the daughter's own mother
//   (a missing mother is rebuilt from the daughter's mother, another one deletes the link), and a relation
//   is not its own mother.
// - Pupils' resources: a class or a class part only, a part of the pupil's class.
// - Forecast services' subject-MEF relations: a service that must have such relations, a relation that is
//   not deactivated, whose MEF is one of the service's forecast class.
// - Structures' subject-MEF relations: an active relation; forecast class structures' services: a service
//   that must have a class structure.
// - Violations' courses: the course's father, and the father of the accomplice (none without an
//   accomplice, the accomplice's own father otherwise).
// - The other tables check their references.
//
// The checks read the tables of their verifier's base (the current base for every caller) and put back the
// current article of every table they move; their corrections go through the services of the current base.
// Ownership: a check is owned by its table verifier. Threads: the base's.
#pragma once

#include <cstdint>
#include <string>

#include "core/listes.h"
#include "model/shared/table_drv_division_gep.h"
#include "model/shared/table_drv_matiere.h"
#include "model/shared/table_drv_matiere_gep.h"
#include "model/shared/table_drv_niveau.h"
#include "model/shared/table_drv_nomenclatures_gep.h"
#include "model/shared/table_drv_professeur.h"
#include "model/shared/table_drv_professeur_gep.h"
#include "model/shared/table_drv_responsable.h"
#include "model/shared/table_drv_salle.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_eleve.h"
#include "model/timetable/table_zyv_mef.h"
#include "model/timetable/table_zyv_partie_de_classe.h"
#include "model/timetable/table_zyv_pole_disciplinaire.h"
#include "model/timetable/table_zyv_professeur_previsionnel.h"
#include "model/timetable/table_zyv_relation_classe_prev_mef.h"
#include "model/timetable/table_zyv_relation_ressource_eleve.h"
#include "model/timetable/table_zyv_relations_professeur.h"
#include "model/timetable/table_zyv_relations_rencontre.h"
#include "model/timetable/table_zyv_rencontres.h"
#include "model/timetable/table_zyv_service_gep.h"
#include "model/timetable/table_zyv_service_previsionnel.h"
#include "model/timetable/table_zyv_structure_prv.h"
#include "model/timetable/table_zyv_violation.h"
#include "verify/declaration_verifications.h"
#include "verify/verifications_horaires.h"

namespace nv {

// --- class-part links ---

NV_VH_SUPPRESSION(TVerificateurClasseDesPartiesDeRelationPartiesDeClasse)

// The reverse link found by the test (0 when none) and the flags on which it disagrees, kept for the
// correction.
class TVerificateurReciproqueDeRelationPartiesDeClasse : public TVerificationCorrectionPropre {
  NV_CLASSE(TVerificateurReciproqueDeRelationPartiesDeClasse, TVerificationCorrectionPropre)
 public:
  using TVerificationCorrectionPropre::TVerificationCorrectionPropre;
  IPtr<IErreur> Tester(TOptionsVerificationArticle* AOptions) override;

  // The flags of a disagreeing reverse.
  static constexpr uint8_t ObligatoireDiffere = 1;
  static constexpr uint8_t CreationManuelleDiffere = 2;

 protected:
  std::string TexteSuppression() const override { return "Suppression du RelationPartiesDeClasse"; }
  std::string TexteSuppressionImpossible() const override {
    return "Suppression impossible pour le RelationPartiesDeClasse";
  }
  bool SupprimerViaService() override;
  std::string CorrigerArticleCourant(TOptionsVerificationArticle* AOptions) override;

 private:
  uint32_t FNumeroReciproque = 0;
  uint8_t FErreursReciproque = 0;
};

// --- teacher / national-teacher links ---

// The links that name the tested link's national teacher, in the walk's order, kept for the correction
// (empty when fewer than two were found). Built without a filter, whatever its verifier is given.
class TVerificateurUniciteProfesseurGEPDeRelationProfesseurProfesseurGEP : public TVerificationArticle {
  NV_CLASSE(TVerificateurUniciteProfesseurGEPDeRelationProfesseurProfesseurGEP, TVerificationArticle)
 public:
  explicit TVerificateurUniciteProfesseurGEPDeRelationProfesseurProfesseurGEP(IIgnorerVerificationArticle* = nullptr)
      : TVerificationArticle(nullptr) {}
  IPtr<IErreur> Tester(TOptionsVerificationArticle* AOptions) override;
  IPtr<IErreur> Corriger(TOptionsVerificationArticle* AOptions) override;

 private:
  TCardinalDynArray FTableauRelation;
};

// --- mother-daughter links of subject-MEF relations ---

NV_VD_TEST_ET_CORRECTION(TVerificateurRelationMereDeRelationRelationsMatiereMEF_Specifique)
NV_VH_SUPPRESSION(TVerificateurRelationsMereEtFilleDeRelationRelationsMatiereMEF)

// --- pupils' resources ---

NV_VH_REFERENCE_DU_GENRE(TVerificateurRessourceDeRelationRessourceEleve)
NV_VH_SUPPRESSION(TVerificateurGenreRessourceDeRelationRessourceEleve)
NV_VH_SUPPRESSION(TVerificateurParenteRessourceDeRelationRessourceEleve)

// --- forecast services' and structures' relations ---

NV_VH_SUPPRESSION(TVerificateurExistanceServicePrevDeRelationServicePrevisionnelMatiereMEF)
NV_VH_SUPPRESSION(TVerificateurRelationDeRelationServicePrevisionnelMatiereMEF)
NV_VH_SUPPRESSION(TVerificateurRelationServicePrevisionnelMatiereMEFNonConforme)
NV_VH_SUPPRESSION(TVerificateurActivationRelationMatiereMEFDeRelationStructureMatiereMEF)
NV_VH_SUPPRESSION(TVerificateurServicePrevDeRelationStructureServiceClassePrev)

// --- violations' courses ---

NV_VH_SUPPRESSION(TVerificateurParenteCoursDeRelationViolationCours)
NV_VH_SUPPRESSION(TVerificateurParenteCompliceEsclaveDeRelationViolationCours)

// --- the rows ---

#define NV_VERIFICATIONS_RelationMatiereMEFGEP(E)                 \
  E(Reference, NumeroMatiere, Existe, TXiMatiereGEP, Suppression) \
  E(Reference, NumeroMEF, Existe, TXiMEFGEP, Suppression)
NV_VERIFICATIONS(TXiRelationMatiereMEFGEP, NV_VERIFICATIONS_RelationMatiereMEFGEP)

#define NV_VERIFICATIONS_RelationPartiesDeClasse(E)                          \
  E(Reference, NumeroPartie1, ExisteNonVide, TXiPartieDeClasse, Suppression) \
  E(Reference, NumeroPartie2, ExisteNonVide, TXiPartieDeClasse, Suppression) \
  E(Verification, TVerificateurClasseDesPartiesDeRelationPartiesDeClasse)    \
  E(Verification, TVerificateurReciproqueDeRelationPartiesDeClasse)
NV_VERIFICATIONS(TXiRelationPartiesDeClasse, NV_VERIFICATIONS_RelationPartiesDeClasse)

#define NV_VERIFICATIONS_RelationProfAHE(E)            \
  E(Reference, NumeroAHE, Existe, TXiAHE, Suppression) \
  E(Reference, NumeroProfesseur, ExisteNonVide, TXiProfesseur, Suppression)
NV_VERIFICATIONS(TXiRelationProfAHE, NV_VERIFICATIONS_RelationProfAHE)

#define NV_VERIFICATIONS_RelationProfesseurPrevisionnel(E)                 \
  E(Reference, NumeroPere, Existe, TXiProfesseurPrevisionnel, Suppression) \
  E(Reference, NumeroFils, Existe, TXiProfesseurPrevisionnel, Suppression)
NV_VERIFICATIONS(TXiRelationProfesseurPrevisionnel, NV_VERIFICATIONS_RelationProfesseurPrevisionnel)

#define NV_VERIFICATIONS_RelationProfesseurProfesseurGEP(E)                      \
  E(Reference, NumeroProfesseur, Existe, TXiProfesseur, Suppression)             \
  E(Reference, NumeroProfesseurGEP, ZeroOuExiste, TXiProfesseurGEP, Suppression) \
  E(VerificationSansFiltre, TVerificateurUniciteProfesseurGEPDeRelationProfesseurProfesseurGEP)
NV_VERIFICATIONS(TXiRelationProfesseurProfesseurGEP, NV_VERIFICATIONS_RelationProfesseurProfesseurGEP)

#define NV_VERIFICATIONS_RelationProfMatiere(E)                       \
  E(Reference, NumeroProf, ExisteNonVide, TXiProfesseur, Suppression) \
  E(Reference, NumeroMatiere, ExisteNonVide, TXiMatiere, Suppression)
NV_VERIFICATIONS(TXiRelationProfMatiere, NV_VERIFICATIONS_RelationProfMatiere)

#define NV_VERIFICATIONS_RelationProfNiveau(E)                        \
  E(Reference, NumeroProf, ExisteNonVide, TXiProfesseur, Suppression) \
  E(Reference, NumeroNiveau, Existe, TXiNiveau, Suppression)
NV_VERIFICATIONS(TXiRelationProfNiveau, NV_VERIFICATIONS_RelationProfNiveau)

#define NV_VERIFICATIONS_RelationProfPoleDisciplinaire(E)             \
  E(Reference, NumeroProf, ExisteNonVide, TXiProfesseur, Suppression) \
  E(Reference, NumeroPole, Existe, TXiPoleDisciplinaire, Suppression)
NV_VERIFICATIONS(TXiRelationProfPoleDisciplinaire, NV_VERIFICATIONS_RelationProfPoleDisciplinaire)

#define NV_VERIFICATIONS_RelationProfsIncompatibles(E)                 \
  E(Reference, NumeroProf1, ExisteNonVide, TXiProfesseur, Suppression) \
  E(Reference, NumeroProf2, ExisteNonVide, TXiProfesseur, Suppression)
NV_VERIFICATIONS(TXiRelationProfsIncompatibles, NV_VERIFICATIONS_RelationProfsIncompatibles)

// The mother's reference gives way to the check that also asks the daughter for its mother.
#define NV_VERIFICATIONS_RelationRelationsMatiereMEF(E)                              \
  E(Reference, NumeroRelationMere, Existe, TXiRelationMatiereMEF, Suppression)       \
  E(Reference, NumeroRelationFille, Existe, TXiRelationMatiereMEF, Suppression)      \
  E(RetraitReference, NumeroRelationMere)                                            \
  E(Verification, TVerificateurRelationMereDeRelationRelationsMatiereMEF_Specifique) \
  E(Verification, TVerificateurRelationsMereEtFilleDeRelationRelationsMatiereMEF)
NV_VERIFICATIONS(TXiRelationRelationsMatiereMEF, NV_VERIFICATIONS_RelationRelationsMatiereMEF)

#define NV_VERIFICATIONS_RelationRemplacantMatiere(E)                       \
  E(Reference, NumeroRemplacant, ExisteNonVide, TXiProfesseur, Suppression) \
  E(Reference, NumeroMatiere, ExisteNonVide, TXiMatiere, Suppression)
NV_VERIFICATIONS(TXiRelationRemplacantMatiere, NV_VERIFICATIONS_RelationRemplacantMatiere)

#define NV_VERIFICATIONS_RelationRencontreResponsable(E)           \
  E(Reference, NumeroRencontre, Existe, TXiRencontre, Suppression) \
  E(Reference, NumeroResponsable, Existe, TXiResponsable, Suppression)
NV_VERIFICATIONS(TXiRelationRencontreResponsable, NV_VERIFICATIONS_RelationRencontreResponsable)

// The resource by genre runs first: the pupil's reference, taken out and appended again, follows it.
#define NV_VERIFICATIONS_RelationRessourceEleve(E)                         \
  E(Reference, NumeroEleve, Existe, TXiEleve, Suppression)                 \
  E(RetraitReference, NumeroRessource)                                     \
  E(Verification, TVerificateurRessourceDeRelationRessourceEleve)          \
  E(RemplacementReference, NumeroEleve, TVerificationReferenceSuppression) \
  E(Verification, TVerificateurGenreRessourceDeRelationRessourceEleve)     \
  E(Verification, TVerificateurParenteRessourceDeRelationRessourceEleve)
NV_VERIFICATIONS(TXiRelationRessourceEleve, NV_VERIFICATIONS_RelationRessourceEleve)

#define NV_VERIFICATIONS_RelationServicePrevisionnelMatiereMEF(E)                           \
  E(Reference, NumeroServicePrev, Existe, TXiServicePrevisionnel, Suppression)              \
  E(Reference, NumeroRelationMatiereMEF, Existe, TXiRelationMatiereMEF, Suppression)        \
  E(Verification, TVerificateurExistanceServicePrevDeRelationServicePrevisionnelMatiereMEF) \
  E(Verification, TVerificateurRelationDeRelationServicePrevisionnelMatiereMEF)             \
  E(Verification, TVerificateurRelationServicePrevisionnelMatiereMEFNonConforme)
NV_VERIFICATIONS(TXiRelationServicePrevisionnelMatiereMEF, NV_VERIFICATIONS_RelationServicePrevisionnelMatiereMEF)

#define NV_VERIFICATIONS_RelationServicesPrevisionnels(E)                      \
  E(Reference, NumeroServicePere, Existe, TXiServicePrevisionnel, Suppression) \
  E(Reference, NumeroServiceFils, Existe, TXiServicePrevisionnel, Suppression)
NV_VERIFICATIONS(TXiRelationServicesPrevisionnels, NV_VERIFICATIONS_RelationServicesPrevisionnels)

#define NV_VERIFICATIONS_RelationSessionRencontreProfSalle(E)               \
  E(Reference, NumeroProfesseur, ExisteNonVide, TXiProfesseur, Suppression) \
  E(Reference, NumeroSalle, Existe, TXiSalle, Suppression)                  \
  E(Reference, NumeroSessionRencontre, Existe, TXiSessionRencontre, Suppression)
NV_VERIFICATIONS(TXiRelationSessionRencontreProfSalle, NV_VERIFICATIONS_RelationSessionRencontreProfSalle)

#define NV_VERIFICATIONS_RelationStructureMatiereMEF(E)                              \
  E(Reference, NumeroStructure, Existe, TXiStructurePRV, Suppression)                \
  E(Reference, NumeroRelationMatiereMEF, Existe, TXiRelationMatiereMEF, Suppression) \
  E(Verification, TVerificateurActivationRelationMatiereMEFDeRelationStructureMatiereMEF)
NV_VERIFICATIONS(TXiRelationStructureMatiereMEF, NV_VERIFICATIONS_RelationStructureMatiereMEF)

#define NV_VERIFICATIONS_RelationStructureServiceClassePrev(E)               \
  E(Reference, NumeroStructure, Existe, TXiStructureClassePrev, Suppression) \
  E(Reference, NumeroService, Existe, TXiServicePrevisionnel, Suppression)   \
  E(Verification, TVerificateurServicePrevDeRelationStructureServiceClassePrev)
NV_VERIFICATIONS(TXiRelationStructureServiceClassePrev, NV_VERIFICATIONS_RelationStructureServiceClassePrev)

#define NV_VERIFICATIONS_RelationViolationCours(E)                                                        \
  E(Reference, FNumeroCours, Existe, TXiCours, Suppression)                                               \
  E(Reference, FNumeroViolation, Existe, TXiViolation, Suppression)                                       \
  E(Reference, FNumeroCoursPere, Existe, TXiCours, Suppression)                                           \
  E(ReferenceImbriquee, FContribution, FNumeroCompliceEsclave, ZeroOuExiste, TXiCours, Suppression)       \
  E(ReferenceImbriquee, FContribution, FNumeroPereDeCompliceEsclave, ZeroOuExiste, TXiCours, Suppression) \
  E(Verification, TVerificateurParenteCoursDeRelationViolationCours)                                      \
  E(Verification, TVerificateurParenteCompliceEsclaveDeRelationViolationCours)
NV_VERIFICATIONS(TXiRelationViolationCours, NV_VERIFICATIONS_RelationViolationCours)

}  // namespace nv
