// The checks of the timetable tables from the course-resource relations to the subject-MEF relations
// (`RelationCoursRessource`, `RelationCoursServiceGEP`, `RelationCoursSubstitut`,
// `RelationDisciplineStructurePRV`, `RelationDivisionMEFGEP`, `RelationFamille`, `RelationGroupeComposante`,
// `RelationGroupeDivisionGEP`, `RelationGroupeEleveGEP`, `RelationMatiereEleve`, `RelationMatiereEleveGEP`,
// `RelationMatiereMEF`): the declaration rows of each table's checks, in the order they run, the checks
// written by hand that the rows name (verifications_horaires.h says what they share) and the single checks
// of two tables.
//
// - Course-resource relations: their references (a resource of the genre table of its genre), then the
//   rules of the course's resources: no group sharing a pupil with another group of the course, every
//   component of a group in the course (a part's class standing for the part), no class part beside its
//   class, no weighting nor own alternation on a child's relation, weeks covering the calendar periods
//   they touch and within the course's potential weeks, no duplicate (a child's room of one occurrence
//   moved to its father when the father does not hold it, any other duplicate deleted), a father's or
//   child's relation on all the course's weeks (reported only). Every check but the periods, the
//   overflow and the duplicates skips the relations of a course that is not teaching
//   (`TRelationHorsEnseignement`: a council course, or a status beyond the known ones).
// - Substitute links: a placed normal course that is not a father holding the link's weeks, a substitute
//   of a substitute status.
// - Subject-MEF relations: a relation with daughters is its own mother, any other a mother or a daughter;
//   six durations of at least 0 and under 3 days; structure links exactly when the relation must carry
//   them; forecast services only when it may carry them. Their corrections go through the services, the
//   second pass deleting the relation.
// - The other tables: their references, by genre where the genre names the table (a value without a
//   table failing, `FamAucun` and the GEP genres beyond the two known ones passing).
//
// The checks read the tables of their verifier's base (the current base for every caller), put back the
// current article of every table they move and correct through the services of the current base.
// Ownership: a check is owned by its table verifier, the filter by the checks that hold it. Threads: the
// base's.
#pragma once

#include <cstdint>

#include "core/listes.h"
#include "kernel/verification.h"
#include "model/shared/table_drv_alternance.h"
#include "model/shared/table_drv_discipline.h"
#include "model/shared/table_drv_division_gep.h"
#include "model/shared/table_drv_groupe_gep.h"
#include "model/shared/table_drv_matiere.h"
#include "model/shared/table_drv_matiere_gep.h"
#include "model/shared/table_drv_nomenclatures_gep.h"
#include "model/shared/table_drv_professeur.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_eleve.h"
#include "model/timetable/table_zyv_eleve_gep.h"
#include "model/timetable/table_zyv_etiquettes_services_cours.h"
#include "model/timetable/table_zyv_famille.h"
#include "model/timetable/table_zyv_groupe.h"
#include "model/timetable/table_zyv_mef.h"
#include "model/timetable/table_zyv_ponderation.h"
#include "model/timetable/table_zyv_relation_cours.h"
#include "model/timetable/table_zyv_relation_cours_ressource.h"
#include "model/timetable/table_zyv_service_gep.h"
#include "model/timetable/table_zyv_structure_gep.h"
#include "model/timetable/table_zyv_structure_prv.h"
#include "verify/declaration_verifications.h"
#include "verify/verifications_horaires.h"

namespace nv {

// --- course-resource relations ---

// Skips the relations of an existing course whose status is neither normal teaching nor a substitute's
// (a council course, a status beyond the known ones); a relation of a missing course is not skipped.
class TRelationHorsEnseignement : public TIgnorerVerificationArticle {
  NV_CLASSE(TRelationHorsEnseignement, TIgnorerVerificationArticle)
 public:
  explicit TRelationHorsEnseignement(TBaseXi* ABase);
  bool EstAIgnorer(uint32_t ANumeroArticle, const void* AContenu) override;

 private:
  TBaseXiZYV* FBase;  // the verifier's, borrowed (nil for a base of another class: nothing is skipped)
};

NV_VH_REFERENCE_DU_GENRE(TVerificateurRessourceDeRelationCoursRessource)
NV_VH_SUPPRESSION(TVerificateurPresenceGroupeAyantUnEleveEnCommunAvecGroupeDeRelation)
NV_VH_SUPPRESSION(TVerificateurComposantesGroupeDeRelation)
NV_VH_SUPPRESSION(TVerificateurClasseDePartieDeRelation)
NV_VH_MODIFICATION(TVerificateurCoursFilsDeRelation)
NV_VH_MODIFICATION(TVerificateurPeriodeDomaineDeRelation)
NV_VH_MODIFICATION(TVerificateurDebordementDomaineDeRelation)
// The first correction of a child's room moves it to the father that does not hold it (not tested
// again); any other, and any later one, deletes the article.
NV_VD_TEST_ET_CORRECTION(TVerificateurDoublonDeRelation)
// Reported only.
class TVerificateurDomainePartielDeRelationCoursRessource : public TVerificationArticle {
  NV_CLASSE(TVerificateurDomainePartielDeRelationCoursRessource, TVerificationArticle)
 public:
  using TVerificationArticle::TVerificationArticle;
  IPtr<IErreur> Tester(TOptionsVerificationArticle* AOptions) override;
};

// --- course links to national services, substitute links ---

NV_VH_SUPPRESSION(TVerificateurCoursZyvDeRelationCoursServiceGEP)
NV_VH_SUPPRESSION(TVerificateurAnnulationCoursNormalDeRelationCoursSubstitut)
NV_VH_SUPPRESSION(TVerificateurStatutCoursSubstitutDeRelationCoursSubstitut)

// --- families, group components, national group links ---

NV_VH_REFERENCE_DU_GENRE(TVerificateurElementDeRelationFamille)
NV_VH_REFERENCE_DU_GENRE(TVerificateurComposanteDeRelationGroupeComposante)
NV_VH_SUPPRESSION(TVerificateurGenreComposanteDeRelationGroupeComposante)
NV_VH_SUPPRESSION(TVerificateurGroupeGEPDeRelationGroupeDivisionGEP)

// --- subject-MEF relations ---

// The own-correction frame of the subject-MEF relations: the second pass deletes the relation through its
// service.
class TVerificationRelationMatiereMEF : public TVerificationCorrectionPropre {
  NV_CLASSE(TVerificationRelationMatiereMEF, TVerificationCorrectionPropre)
 public:
  using TVerificationCorrectionPropre::TVerificationCorrectionPropre;

 protected:
  std::string TexteSuppression() const override { return "Suppression de la RelationMatiereMEF"; }
  std::string TexteSuppressionImpossible() const override {
    return "Suppression impossible pour la RelationMatiereMEF";
  }
  bool SupprimerViaService() override;
};

#define NV_VH_CHECK_MATIERE_MEF(C, ...)                                                 \
  class C : public TVerificationRelationMatiereMEF {                                    \
    NV_CLASSE(C, TVerificationRelationMatiereMEF)                                       \
   public:                                                                              \
    using TVerificationRelationMatiereMEF::TVerificationRelationMatiereMEF;             \
    IPtr<IErreur> Tester(TOptionsVerificationArticle* AOptions) override;               \
    __VA_ARGS__                                                                         \
                                                                                        \
   protected:                                                                           \
    std::string CorrigerArticleCourant(TOptionsVerificationArticle* AOptions) override; \
  };
NV_VH_CHECK_MATIERE_MEF(TVerificateurParenteRelationMatiereMEF)
NV_VH_CHECK_MATIERE_MEF(TVerificateurDureesRelationMatiereMEF)
// The relation's structure links and whether it must carry some, taken again by the correction: when
// neither case holds any more it reports nothing and tests the article again.
NV_VH_CHECK_MATIERE_MEF(TVerificateurCoherenceRelationStructureMatiereMEF,
                        IPtr<IErreur> Corriger(TOptionsVerificationArticle* AOptions) override;)

// The forecast services of the relation, kept from the test for the correction.
class TVerificateurCoherenceRelationServicePrevisionnelMatiereMEF : public TVerificationRelationMatiereMEF {
  NV_CLASSE(TVerificateurCoherenceRelationServicePrevisionnelMatiereMEF, TVerificationRelationMatiereMEF)
 public:
  using TVerificationRelationMatiereMEF::TVerificationRelationMatiereMEF;
  IPtr<IErreur> Tester(TOptionsVerificationArticle* AOptions) override;

 protected:
  std::string CorrigerArticleCourant(TOptionsVerificationArticle* AOptions) override;

 private:
  TCardinalDynArray FServicesPrev;
};
#undef NV_VH_CHECK_MATIERE_MEF

// --- the rows ---

#define NV_VERIFICATIONS_RelationCoursRessource(E)                                       \
  E(Filtre, TRelationHorsEnseignement)                                                   \
  E(Reference, NumeroCours, Existe, TXiCours, Suppression)                               \
  E(ReferenceParClasse, NumeroRessource, TVerificateurRessourceDeRelationCoursRessource) \
  E(ReferenceVers, NumeroAlternance, Existe, TXiAlternance, y.NumeroArticleVide())       \
  E(Reference, NumeroPonderation, ZeroOuExiste, TXiPonderation, Modification)            \
  E(ReferenceVers, NumeroMatiere, Existe, TXiMatiere, y.FNumeroArticleVide)              \
  E(Reference, NumeroProfesseurProprietaire, ZeroOuExiste, TXiProfesseur, Modification)  \
  E(Verification, TVerificateurPresenceGroupeAyantUnEleveEnCommunAvecGroupeDeRelation)   \
  E(Verification, TVerificateurComposantesGroupeDeRelation)                              \
  E(Verification, TVerificateurClasseDePartieDeRelation)                                 \
  E(Verification, TVerificateurCoursFilsDeRelation)                                      \
  E(VerificationSansFiltre, TVerificateurPeriodeDomaineDeRelation)                       \
  E(VerificationSansFiltre, TVerificateurDebordementDomaineDeRelation)                   \
  E(VerificationSansFiltre, TVerificateurDoublonDeRelation)                              \
  E(Verification, TVerificateurDomainePartielDeRelationCoursRessource)
NV_VERIFICATIONS(TXiRelationCoursRessource, NV_VERIFICATIONS_RelationCoursRessource)

// The course's field is named after the product's courses in the message.
#define NV_VERIFICATIONS_RelationCoursServiceGEP(E)                                     \
  E(ReferenceParClasse, NumeroCoursEdt, TVerificateurCoursZyvDeRelationCoursServiceGEP) \
  E(Reference, NumeroServiceGEP, Existe, TXiServiceGEP, Suppression)
NV_VERIFICATIONS(TXiRelationCoursServiceGEP, NV_VERIFICATIONS_RelationCoursServiceGEP)

#define NV_VERIFICATIONS_RelationCoursSubstitut(E)                            \
  E(Reference, NumeroCoursNormal, Existe, TXiCours, Suppression)              \
  E(Reference, NumeroCoursSubstitut, Existe, TXiCours, Suppression)           \
  E(Verification, TVerificateurAnnulationCoursNormalDeRelationCoursSubstitut) \
  E(Verification, TVerificateurStatutCoursSubstitutDeRelationCoursSubstitut)
NV_VERIFICATIONS(TXiRelationCoursSubstitut, NV_VERIFICATIONS_RelationCoursSubstitut)

#define NV_VERIFICATIONS_RelationDisciplineStructurePRV(E)            \
  E(Reference, NumeroStructure, Existe, TXiStructurePRV, Suppression) \
  E(Reference, NumeroDiscipline, ZeroOuExiste, TXiDiscipline, Modification)
NV_VERIFICATIONS(TXiRelationDisciplineStructurePRV, NV_VERIFICATIONS_RelationDisciplineStructurePRV)

#define NV_VERIFICATIONS_RelationDivisionMEFGEP(E)                  \
  E(Reference, NumeroDivision, Existe, TXiDivisionGEP, Suppression) \
  E(Reference, NumeroMEF, Existe, TXiMEFGEP, Suppression)
NV_VERIFICATIONS(TXiRelationDivisionMEFGEP, NV_VERIFICATIONS_RelationDivisionMEFGEP)

#define NV_VERIFICATIONS_RelationFamille(E)                                   \
  E(ReferenceParClasse, NumeroElement, TVerificateurElementDeRelationFamille) \
  E(Reference, NumeroFamille, Existe, TXiFamille, Suppression)                \
  E(Reference, NumeroSousFamille, Existe, TXiSousFamille, Suppression)
NV_VERIFICATIONS(TXiRelationFamille, NV_VERIFICATIONS_RelationFamille)

#define NV_VERIFICATIONS_RelationGroupeComposante(E)                                         \
  E(Reference, NumeroGroupe, ExisteNonVide, TXiGroupe, Suppression)                          \
  E(ReferenceParClasse, NumeroComposante, TVerificateurComposanteDeRelationGroupeComposante) \
  E(Verification, TVerificateurGenreComposanteDeRelationGroupeComposante)
NV_VERIFICATIONS(TXiRelationGroupeComposante, NV_VERIFICATIONS_RelationGroupeComposante)

// The group's reference by the genre gives way to the check by the two national genres.
#define NV_VERIFICATIONS_RelationGroupeDivisionGEP(E)               \
  E(Reference, NumeroDivision, Existe, TXiDivisionGEP, Suppression) \
  E(ReferenceParClasse, NumeroGroupe, TVerificateurGroupeGEPDeRelationGroupeDivisionGEP)
NV_VERIFICATIONS(TXiRelationGroupeDivisionGEP, NV_VERIFICATIONS_RelationGroupeDivisionGEP)

#define NV_VERIFICATIONS_RelationGroupeEleveGEP(E)               \
  E(Reference, NumeroEleveGEP, Existe, TXiEleveGEP, Suppression) \
  E(Reference, NumeroGroupeGEP, Existe, TXiGroupeGEP, Suppression)
NV_VERIFICATIONS(TXiRelationGroupeEleveGEP, NV_VERIFICATIONS_RelationGroupeEleveGEP)

#define NV_VERIFICATIONS_RelationMatiereEleve(E)                      \
  E(Reference, NumeroMatiere, ExisteNonVide, TXiMatiere, Suppression) \
  E(Reference, NumeroEleve, Existe, TXiEleve, Suppression)
NV_VERIFICATIONS(TXiRelationMatiereEleve, NV_VERIFICATIONS_RelationMatiereEleve)

#define NV_VERIFICATIONS_RelationMatiereEleveGEP(E)              \
  E(Reference, NumeroEleveGEP, Existe, TXiEleveGEP, Suppression) \
  E(Reference, NumeroMatiereGEP, Existe, TXiMatiereGEP, Suppression)
NV_VERIFICATIONS(TXiRelationMatiereEleveGEP, NV_VERIFICATIONS_RelationMatiereEleveGEP)

#define NV_VERIFICATIONS_RelationMatiereMEF(E)                                             \
  E(Reference, NumeroRelationMere, ZeroOuExiste, TXiRelationMatiereMEF, Suppression)       \
  E(Reference, NumeroMatiere, ExisteNonVide, TXiMatiere, Suppression)                      \
  E(Reference, NumeroMEF, Existe, TXiMEF, Suppression)                                     \
  E(ReferenceVers, NumeroPonderation, Existe, TXiPonderation, y.NumeroPonderationNeutre()) \
  E(Reference, NumeroDiscipline, ZeroOuExiste, TXiDiscipline, Modification)                \
  E(Verification, TVerificateurParenteRelationMatiereMEF)                                  \
  E(Verification, TVerificateurDureesRelationMatiereMEF)                                   \
  E(Verification, TVerificateurCoherenceRelationStructureMatiereMEF)                       \
  E(Verification, TVerificateurCoherenceRelationServicePrevisionnelMatiereMEF)
NV_VERIFICATIONS(TXiRelationMatiereMEF, NV_VERIFICATIONS_RelationMatiereMEF)

// The single checks of these tables: whether the run found nothing. The duplicates of the course-resource
// relations; the forecast services of subject-MEF relations that may carry none.
bool VerifierDoublonsRelationsCoursRessource(TBaseXiZYV& ABase, TOptionsVerification* AOptions);
bool VerifierCoherenceRelationServicePrevisionnelMatiereMEFAvant15013(TBaseXiZYV& ABase,
                                                                      TOptionsVerification* AOptions);
// The load's check of the course-resource relations of a 14 or 15 base: every check of the table on
// every relation, then the duplicates once more, then the resources of every child of normal teaching;
// whether all of them found nothing.
bool VerifierRelationsCoursRessourceApresChargement(TBaseXiZYV& ABase, TOptionsVerification* AOptions);

}  // namespace nv
