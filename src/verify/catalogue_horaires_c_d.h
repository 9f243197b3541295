// The checks of the timetable tables from the courses that hinder a council session to the parents' meetings
// availabilities (`CoursGenantSession` to `DisponibiliteRencontre`): the declaration rows of each table's checks, in
// the order they run, and the checks written by hand that the rows name (verifications_horaires.h says what they
// share).
//
// - Hindering courses: a course that can stand in a session's way (a teaching course, not a council, not a parent).
// - Forecast courses: tied to one forecast alignment or to one forecast service, never both (the one that matters kept:
//   the service when its alignment has fewer than two services, else the alignment) and never neither; an alignment
//   with a service, a service that is no parent, no course of a service alone beside the alignment's course;
//   compositions of whole places of the grid, at most 16, none of no course, a total duration; the level its service's
//   class or its alignment's classes give. A level that no readable forecast class gives (0xFFFFFFFF) is reported and
//   the course kept as it is.
// - Availabilities: places within the week and in order, a known genre of article and of availability, weeks of the
//   school's weekly domain and within weeks 1 to 52, no identical availability (the first walked kept), none given to a
//   child course.
// - Parents' meetings availabilities: a teacher, a guardian or a meeting that exists, a known genre.
//
// The checks read the tables of their verifier's base (the current base for every caller) and put back
// the current article of every table they move; their corrections go through the forecast courses' and
// availabilities' services of the current base. Ownership: a check is owned by its table verifier.
// Threads: the base's.
#pragma once

#include <cstdint>
#include <string>

#include "model/shared/table_drv_niveau.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/table_zyv_alignement_previsionnel.h"
#include "model/timetable/table_zyv_conseils.h"
#include "model/timetable/table_zyv_convocations_conseil.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_cours_previsionnel.h"
#include "model/timetable/table_zyv_disponibilite.h"
#include "model/timetable/table_zyv_rencontres.h"
#include "model/timetable/table_zyv_service_previsionnel.h"
#include "verify/declaration_verifications.h"
#include "verify/verifications_horaires.h"

namespace nv {

// The level that names none: no service of the alignment has a forecast class that can be read.
inline constexpr uint32_t NiveauIllisible = 0xFFFFFFFFu;
inline constexpr size_t NombreMaxCompositions = 16;

// --- hindering courses ---

NV_VH_SUPPRESSION(TVerificateurParenteCoursDeCoursGenantSession)

// --- forecast courses ---

#define NV_VH_CORRECTION_COURS_PREVISIONNEL(C) \
  NV_VH_CORRECTION_PROPRE(C, "Suppression du CoursPrevisionnel", "Suppression impossible pour le CoursPrevisionnel")

// Both an alignment and a service: the first correction keeps the one that matters (it reports nothing).
NV_VD_TEST_ET_CORRECTION(TVerificateurAlignementEtServicePrevisionnels1DeCoursPrevisionnel)
NV_VH_SUPPRESSION(TVerificateurAlignementEtServicePrevisionnels2DeCoursPrevisionnel)
// An alignment without a service: the alignment and the course deleted at once.
NV_VD_TEST_ET_CORRECTION(TVerificateurAlignementPrevisionnel2DeCoursPrevisionnel)
NV_VH_SUPPRESSION(TVerificateurServicePrevisionnel2DeCoursPrevisionnel)
NV_VH_CORRECTION_COURS_PREVISIONNEL(TVerificateurDoublonServicePrevisionnelDeCoursPrevisionnel)
NV_VH_CORRECTION_COURS_PREVISIONNEL(TVerificateurDureesCoursPrevisionnel)
NV_VH_SUPPRESSION(TVerificateurDureeTotalCoursPrevisionnel)

// The level computed by the test, kept for the correction; a level that names none is reported, the course left as it
// is and not tested again.
class TVerificateurCoherenceNiveauDeCoursPrevisionnel : public TVerificationCorrectionPropre {
  NV_CLASSE(TVerificateurCoherenceNiveauDeCoursPrevisionnel, TVerificationCorrectionPropre)
 public:
  using TVerificationCorrectionPropre::TVerificationCorrectionPropre;
  IPtr<IErreur> Tester(TOptionsVerificationArticle* AOptions) override;
  IPtr<IErreur> Corriger(TOptionsVerificationArticle* AOptions) override;

 protected:
  std::string TexteSuppression() const override { return "Suppression du CoursPrevisionnel"; }
  std::string TexteSuppressionImpossible() const override { return "Suppression impossible pour le CoursPrevisionnel"; }
  bool SupprimerViaService() override;
  std::string CorrigerArticleCourant(TOptionsVerificationArticle* AOptions) override;

 private:
  uint32_t FNumeroNiveau = 0;
};
NV_VH_SUPPRESSION(TVerificateurCoursPrevisionnelPourServicePrevisionnel)
NV_VH_CORRECTION_COURS_PREVISIONNEL(TVerificateurCompositionCoursPrevisionnel)
#undef NV_VH_CORRECTION_COURS_PREVISIONNEL

// The level a forecast course should have (current base): its service's class's, else the one its alignment's classes
// share (0 when they differ or it has no service, `NiveauIllisible` when none can be read).
uint32_t NiveauCalculeDeCoursPrevisionnel(TBaseXiZYV& ABase, const TypeCoursPrevisionnel& ACours);

// --- availabilities ---

NV_VH_SUPPRESSION(TVerificateurGenreArticleDeDisponibilite)
NV_VH_SUPPRESSION(TVerificateurGenreDisponibiliteDeDisponibilite)
NV_VH_SUPPRESSION(TVerificateurPlaceDebutDeDisponibilite)
NV_VH_SUPPRESSION(TVerificateurPlaceFinDeDisponibilite)
NV_VH_SUPPRESSION(TVerificateurPlacesDebutEtFinDeDisponibilite)
NV_VH_CORRECTION_PROPRE(TVerificateurDomaineInf52Disponibilite, "Suppression du Disponibilite",
                        "Suppression impossible pour le Disponibilite")
NV_VH_SUPPRESSION(TVerificateurDomaineDisponibilite)

// The availabilities identical to the tested one, kept from the test for the correction.
class TVerificateurDoublonDisponibilite : public TVerificationCorrectionPropre {
  NV_CLASSE(TVerificateurDoublonDisponibilite, TVerificationCorrectionPropre)
 public:
  using TVerificationCorrectionPropre::TVerificationCorrectionPropre;
  IPtr<IErreur> Tester(TOptionsVerificationArticle* AOptions) override;

 protected:
  std::string TexteSuppression() const override { return "Suppression du Disponibilite"; }
  std::string TexteSuppressionImpossible() const override { return "Suppression impossible pour le Disponibilite"; }
  bool SupprimerViaService() override;
  std::string CorrigerArticleCourant(TOptionsVerificationArticle* AOptions) override;

 private:
  TCardinalDynArray FTableauDoublons;
};
NV_VH_SUPPRESSION(TVerificateurDisponibiliteCoursFils)

// --- parents' meetings availabilities ---

NV_VH_REFERENCE_DU_GENRE(TVerificateurElementDeDisponibiliteRencontre)
NV_VH_SUPPRESSION(TVerificateurGenreElementDeDisponibiliteRencontre)

// --- the rows ---

#define NV_VERIFICATIONS_CoursGenantSession(E)                        \
  E(Reference, NumeroSession, Existe, TXiSessionConseil, Suppression) \
  E(Reference, NumeroCours, Existe, TXiCours, Suppression)            \
  E(Verification, TVerificateurParenteCoursDeCoursGenantSession)
NV_VERIFICATIONS(TXiCoursGenantSession, NV_VERIFICATIONS_CoursGenantSession)

#define NV_VERIFICATIONS_CoursPrevisionnel(E)                                              \
  E(Reference, NumeroNiveau, ZeroOuExiste, TXiNiveau, Modification)                        \
  E(Reference, NumeroServicePrev, ZeroOuExiste, TXiServicePrevisionnel, Suppression)       \
  E(Reference, NumeroAlignementPrev, ZeroOuExiste, TXiAlignementPrevisionnel, Suppression) \
  E(Verification, TVerificateurAlignementEtServicePrevisionnels1DeCoursPrevisionnel)       \
  E(Verification, TVerificateurAlignementEtServicePrevisionnels2DeCoursPrevisionnel)       \
  E(Verification, TVerificateurAlignementPrevisionnel2DeCoursPrevisionnel)                 \
  E(Verification, TVerificateurServicePrevisionnel2DeCoursPrevisionnel)                    \
  E(Verification, TVerificateurDoublonServicePrevisionnelDeCoursPrevisionnel)              \
  E(Verification, TVerificateurDureesCoursPrevisionnel)                                    \
  E(Verification, TVerificateurDureeTotalCoursPrevisionnel)                                \
  E(Verification, TVerificateurCoherenceNiveauDeCoursPrevisionnel)                         \
  E(Verification, TVerificateurCoursPrevisionnelPourServicePrevisionnel)                   \
  E(Verification, TVerificateurCompositionCoursPrevisionnel)
NV_VERIFICATIONS(TXiCoursPrevisionnel, NV_VERIFICATIONS_CoursPrevisionnel)

#define NV_VERIFICATIONS_Disponibilite(E)                         \
  E(Verification, TVerificateurGenreArticleDeDisponibilite)       \
  E(Verification, TVerificateurGenreDisponibiliteDeDisponibilite) \
  E(Verification, TVerificateurPlaceDebutDeDisponibilite)         \
  E(Verification, TVerificateurPlaceFinDeDisponibilite)           \
  E(Verification, TVerificateurPlacesDebutEtFinDeDisponibilite)   \
  E(Verification, TVerificateurDomaineInf52Disponibilite)         \
  E(Verification, TVerificateurDomaineDisponibilite)              \
  E(Verification, TVerificateurDoublonDisponibilite)              \
  E(Verification, TVerificateurDisponibiliteCoursFils)
NV_VERIFICATIONS(TXiDisponibilite, NV_VERIFICATIONS_Disponibilite)

#define NV_VERIFICATIONS_DisponibiliteRencontre(E)                               \
  E(Reference, NumeroSessionRencontre, Existe, TXiSessionRencontre, Suppression) \
  E(RetraitReference, NumeroElement)                                             \
  E(Verification, TVerificateurElementDeDisponibiliteRencontre)                  \
  E(Verification, TVerificateurGenreElementDeDisponibiliteRencontre)
NV_VERIFICATIONS(TXiDisponibiliteRencontre, NV_VERIFICATIONS_DisponibiliteRencontre)

}  // namespace nv
