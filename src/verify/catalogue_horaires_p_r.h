// The checks of the timetable tables from the forecast teachers to the labels of courses
// (`ProfesseurPrevisionnel`, `Publication`, `RelationAbsenceProf`, `RelationAssouplissementMatiereRessource`,
// `RelationClasseMatiere`, `RelationClasseMEF`, `RelationClassePrevMef`, `RelationClasseSessionRencontre`,
// `RelationCours`, `RelationCoursEtiquette`): the declaration rows of each table's checks, in the order they
// run, and the checks written by hand that the rows name (verifications_horaires.h says what they share).
//
// - References: fixes by deletion, but for a forecast teacher's wished and proposed teachers and
//   discipline (put to 0); a publication's resource is tested for every genre of resource (pupils and
//   guardians among them), a genre beyond its enumeration, which names no table, failing; a relaxation's
//   resource only for a class.
// - Forecast teachers: a grouping father (no subject alignment) has a son, reported by two checks that share
//   the rule (the first deletes it, so the second does not run); an attached teacher lasts as long as its
//   forecast course (annualised, weighted; the zero duration without one), a father as long as its sons
//   together, both initialised through the service, the second pass deleting the teacher through it; two
//   teachers of one subject alignment never wish the same teacher (0 standing for none), the first one
//   verified being deleted.
// - Relaxations: only the table's own empty article names the empty resource of its genre or the empty
//   subject.
// - Forecast classes' MEFs: every active leaf subject relation of the MEF is carried by a forecast service
//   of the class, one line (after a line break) per relation that is not; the correction creates the
//   missing services through the forecast-service service, a later one gives up without deleting the
//   relation.
// - Labels of courses: a substitute course's label is on one of its weeks (an exceptional course's
//   anywhere), a normal course's on a week on which it is replaced or cancelled directly (any cause); a
//   council course's anywhere; a week outside 1 to 52 belongs to no week set.
//
// The checks read the tables of their verifier's base (the current base for every caller) and put back the
// current article of every table they move; their corrections go through the services of the current base.
// Ownership: a check is owned by its table verifier. Threads: the base's.
#pragma once

#include <set>

#include "core/duree.h"
#include "model/shared/table_drv_calendrier.h"
#include "model/shared/table_drv_discipline.h"
#include "model/shared/table_drv_etiquette_cours.h"
#include "model/shared/table_drv_matiere.h"
#include "model/shared/table_drv_niveau.h"
#include "model/shared/table_drv_professeur.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/table_zyv_absences.h"
#include "model/timetable/table_zyv_alignement_previsionnel.h"
#include "model/timetable/table_zyv_classe.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_etiquettes_services_cours.h"
#include "model/timetable/table_zyv_mef.h"
#include "model/timetable/table_zyv_modifications_publications.h"
#include "model/timetable/table_zyv_preferences_placement.h"
#include "model/timetable/table_zyv_professeur_previsionnel.h"
#include "model/timetable/table_zyv_relation_classe_matiere.h"
#include "model/timetable/table_zyv_relation_classe_mef.h"
#include "model/timetable/table_zyv_relation_classe_prev_mef.h"
#include "model/timetable/table_zyv_relation_cours.h"
#include "model/timetable/table_zyv_relations_rencontre.h"
#include "model/timetable/table_zyv_rencontres.h"
#include "verify/declaration_verifications.h"
#include "verify/verifications_horaires.h"

namespace nv {

NV_VH_REFERENCE_DU_GENRE(TVerificateurRessourceDePublication)

// --- forecast teachers ---

NV_VH_SUPPRESSION(TVerificateurRegroupementDeProfesseurPrevisionnel)
NV_VH_SUPPRESSION(TVerificateurRelationDeProfesseurPrevisionnelPere)
NV_VH_SUPPRESSION(TVerificateurDoublonDeProfesseurPrevisionnel)

// The frame of the forecast teachers' durations: the duration the test found, initialised through the
// service by the first correction.
class TVerificationDureeProfesseurPrevisionnel : public TVerificationCorrectionPropre {
  NV_CLASSE(TVerificationDureeProfesseurPrevisionnel, TVerificationCorrectionPropre)
 public:
  using TVerificationCorrectionPropre::TVerificationCorrectionPropre;

 protected:
  std::string TexteSuppression() const override { return "Suppression du ProfesseurPrevisionnel"; }
  std::string TexteSuppressionImpossible() const override {
    return "Suppression impossible pour le ProfesseurPrevisionnel";
  }
  bool SupprimerViaService() override;
  std::string CorrigerArticleCourant(TOptionsVerificationArticle* AOptions) override;
  // The duration the article must have, kept from the test; the correction text.
  virtual TypeDuree DureeAttendue() const = 0;
  virtual std::string TexteCorrection() const = 0;
};

// An attached teacher's duration against its forecast course's (`FDureeCoursPrev`).
class TVerificateurDureeDeProfesseurPrevisionnel : public TVerificationDureeProfesseurPrevisionnel {
  NV_CLASSE(TVerificateurDureeDeProfesseurPrevisionnel, TVerificationDureeProfesseurPrevisionnel)
 public:
  using TVerificationDureeProfesseurPrevisionnel::TVerificationDureeProfesseurPrevisionnel;
  IPtr<IErreur> Tester(TOptionsVerificationArticle* AOptions) override;

 protected:
  TypeDuree DureeAttendue() const override { return FDureeCoursPrev; }
  std::string TexteCorrection() const override { return "Correction durée du ProfesseurPrevisionnel "; }

 private:
  TypeDuree FDureeCoursPrev;
};

// A father's duration against its sons' total (`FDureeTotalFils`).
class TVerificateurDureePereDeProfesseurPrevisionnel : public TVerificationDureeProfesseurPrevisionnel {
  NV_CLASSE(TVerificateurDureePereDeProfesseurPrevisionnel, TVerificationDureeProfesseurPrevisionnel)
 public:
  using TVerificationDureeProfesseurPrevisionnel::TVerificationDureeProfesseurPrevisionnel;
  IPtr<IErreur> Tester(TOptionsVerificationArticle* AOptions) override;

 protected:
  TypeDuree DureeAttendue() const override { return FDureeTotalFils; }
  std::string TexteCorrection() const override { return "Correction durée du ProfesseurPrevisionnel père "; }

 private:
  TypeDuree FDureeTotalFils;
};

// --- relaxations ---

NV_VH_REFERENCE_DU_GENRE(TVerificateurRessourceDeRelationAssouplissementMatiereRessource)
NV_VH_SUPPRESSION(TVerificateurRessourceVideDeRelationAssouplissementMatiereRessource)
NV_VH_SUPPRESSION(TVerificateurMatiereVideDeRelationAssouplissementMatiereRessource)

// --- forecast classes' MEFs ---

// The field is `NumeroMef`, the message names it "NumeroMEF".
NV_VH_SUPPRESSION(TVerificateurMEFDeRelationClassePrevMef)

// The subject-MEF relations of the MEF that no forecast service of the class carries, kept from the test
// for the correction.
class TVerificateurServicesPrevSelonMef : public TVerificationArticle {
  NV_CLASSE(TVerificateurServicesPrevSelonMef, TVerificationArticle)
 public:
  using TVerificationArticle::TVerificationArticle;
  IPtr<IErreur> Tester(TOptionsVerificationArticle* AOptions) override;
  IPtr<IErreur> Corriger(TOptionsVerificationArticle* AOptions) override;

 private:
  std::set<uint32_t> FRelationsMatiereMef;
};

// --- labels of courses ---

NV_VH_SUPPRESSION(TVerificateurSemaineDeRelationCoursEtiquette)

// --- the rows ---

#define NV_VERIFICATIONS_ProfesseurPrevisionnel(E)                                                   \
  E(Reference, NumeroAlignementMatiere, ZeroOuExiste, TXiAlignementMatierePrevisionnel, Suppression) \
  E(Reference, NumeroProfSouhaite, ZeroOuExiste, TXiProfesseur, Modification)                        \
  E(Reference, NumeroProfPropose, ZeroOuExiste, TXiProfesseur, Modification)                         \
  E(Reference, NumeroDiscipline, ZeroOuExiste, TXiDiscipline, Modification)                          \
  E(Verification, TVerificateurRegroupementDeProfesseurPrevisionnel)                                 \
  E(Verification, TVerificateurDureeDeProfesseurPrevisionnel)                                        \
  E(Verification, TVerificateurRelationDeProfesseurPrevisionnelPere)                                 \
  E(Verification, TVerificateurDureePereDeProfesseurPrevisionnel)                                    \
  E(Verification, TVerificateurDoublonDeProfesseurPrevisionnel)
NV_VERIFICATIONS(TXiProfesseurPrevisionnel, NV_VERIFICATIONS_ProfesseurPrevisionnel)

// The calendar's reference, a row, runs before the resource's check.
#define NV_VERIFICATIONS_Publication(E)                                    \
  E(Reference, NumeroCalendrier, ZeroOuExiste, TXiCalendrier, Suppression) \
  E(RetraitReference, NumeroRessource)                                     \
  E(Verification, TVerificateurRessourceDePublication)
NV_VERIFICATIONS(TXiPublication, NV_VERIFICATIONS_Publication)

#define NV_VERIFICATIONS_RelationAbsenceProf(E)                         \
  E(Reference, NumeroAbsence, Existe, TXiAbsenceRessource, Suppression) \
  E(Reference, NumeroProf, Existe, TXiProfesseur, Suppression)
NV_VERIFICATIONS(TXiRelationAbsenceProf, NV_VERIFICATIONS_RelationAbsenceProf)

// The subject's reference runs after the resource's check: it is made again at the end.
#define NV_VERIFICATIONS_RelationAssouplissementMatiereRessource(E)                    \
  E(Reference, NumeroMatiere, Existe, TXiMatiere, Suppression)                         \
  E(RetraitReference, NumeroRessource)                                                 \
  E(Verification, TVerificateurRessourceDeRelationAssouplissementMatiereRessource)     \
  E(RemplacementReference, NumeroMatiere, TVerificationReferenceSuppression)           \
  E(Verification, TVerificateurRessourceVideDeRelationAssouplissementMatiereRessource) \
  E(Verification, TVerificateurMatiereVideDeRelationAssouplissementMatiereRessource)
NV_VERIFICATIONS(TXiRelationAssouplissementMatiereRessource, NV_VERIFICATIONS_RelationAssouplissementMatiereRessource)

#define NV_VERIFICATIONS_RelationClasseMatiere(E)                   \
  E(Reference, NumeroClasse, ExisteNonVide, TXiClasse, Suppression) \
  E(Reference, NumeroMatiere, ExisteNonVide, TXiMatiere, Suppression)
NV_VERIFICATIONS(TXiRelationClasseMatiere, NV_VERIFICATIONS_RelationClasseMatiere)

#define NV_VERIFICATIONS_RelationClasseMEF(E)                       \
  E(Reference, NumeroClasse, ExisteNonVide, TXiClasse, Suppression) \
  E(Reference, NumeroMEF, Existe, TXiMEF, Suppression)
NV_VERIFICATIONS(TXiRelationClasseMEF, NV_VERIFICATIONS_RelationClasseMEF)

#define NV_VERIFICATIONS_RelationClassePrevMef(E)                    \
  E(Reference, NumeroClassePrev, Existe, TXiClassePrev, Suppression) \
  E(RetraitReference, NumeroMef)                                     \
  E(Verification, TVerificateurMEFDeRelationClassePrevMef)           \
  E(Verification, TVerificateurServicesPrevSelonMef)
NV_VERIFICATIONS(TXiRelationClassePrevMef, NV_VERIFICATIONS_RelationClassePrevMef)

#define NV_VERIFICATIONS_RelationClasseSessionRencontre(E)   \
  E(Reference, NumeroClasse, Existe, TXiClasse, Suppression) \
  E(Reference, NumeroSession, Existe, TXiSessionRencontre, Suppression)
NV_VERIFICATIONS(TXiRelationClasseSessionRencontre, NV_VERIFICATIONS_RelationClasseSessionRencontre)

#define NV_VERIFICATIONS_RelationCours(E)                      \
  E(Reference, NumeroCoursPere, Existe, TXiCours, Suppression) \
  E(Reference, NumeroCoursFils, Existe, TXiCours, Suppression)
NV_VERIFICATIONS(TXiRelationCours, NV_VERIFICATIONS_RelationCours)

#define NV_VERIFICATIONS_RelationCoursEtiquette(E)                           \
  E(Reference, NumeroCours, Existe, TXiCours, Suppression)                   \
  E(Reference, NumeroEtiquetteCours, Existe, TXiEtiquetteCours, Suppression) \
  E(Verification, TVerificateurSemaineDeRelationCoursEtiquette)
NV_VERIFICATIONS(TXiRelationCoursEtiquette, NV_VERIFICATIONS_RelationCoursEtiquette)

}  // namespace nv
