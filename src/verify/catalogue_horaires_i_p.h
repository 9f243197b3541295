// The checks of the timetable tables from the council participants' unavailabilities to the priorities of
// resources in room groups (`IndisponibiliteParticipantConseil` to `PrioriteRessourceGroupeDeSalles`): the
// declaration rows of each table's checks, in the order they run, the checks written by hand that the rows
// name (verifications_horaires.h says what they share), the single checks of three tables and the load's step
// of the class parts sharing pupils.
//
// - Participants' unavailabilities: a participant of a known genre, places within the session (the end cut
//   to the session's last place, one starting beyond it deleted at once, a start after the end left for
//   the second pass to delete), and the merging of the unavailabilities of one participant in one session
//   that overlap (bounds taken in, so two that share a place overlap): the tested one widened to the merged
//   interval, the others deleted.
// - Holidays: both dates within the 365 days from the school year's first date, the start not after the
//   end, no cancellation made by hand under the holiday (lifted on those weeks through the substitute
//   service).
// - Absence reasons: a class status given to the groups and the class parts too; the check never deletes a
//   reason.
// - Class parts: the class of their partition, a generation rule its value fits (the default generation
//   put through the service), obligatory links both ways between sister parts that share a pupil (with
//   management by pupils), the subject of a generation by subject (else no generation at all).
// - Partitions, disciplinary poles, placement preferences, council chairs, modalities, MEFs, resource
//   changes: their references; room group priorities: a room group of several occurrences.
// The tables of course labels, marking periods and weightings have no check.
//
// The checks read the tables of their verifier's base (the current base for every caller) and put back the
// current article of every table they move; their corrections go through the services of the current base.
// Ownership: a check is owned by its table verifier. Threads: the base's.
#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "core/associations.h"
#include "core/listes.h"
#include "model/shared/table_drv_civilite.h"
#include "model/shared/table_drv_coordonnees.h"
#include "model/shared/table_drv_division_gep.h"
#include "model/shared/table_drv_niveau.h"
#include "model/shared/table_drv_nomenclatures_gep.h"
#include "model/shared/table_drv_professeur.h"
#include "model/shared/table_drv_salle.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/table_zyv_absences.h"
#include "model/timetable/table_zyv_classe.h"
#include "model/timetable/table_zyv_conseils.h"
#include "model/timetable/table_zyv_convocations_conseil.h"
#include "model/timetable/table_zyv_disponibilite.h"
#include "model/timetable/table_zyv_mef.h"
#include "model/timetable/table_zyv_modalite.h"
#include "model/timetable/table_zyv_modifications_publications.h"
#include "model/timetable/table_zyv_participants_conseil.h"
#include "model/timetable/table_zyv_partie_de_classe.h"
#include "model/timetable/table_zyv_pole_disciplinaire.h"
#include "model/timetable/table_zyv_preferences_placement.h"
#include "verify/declaration_verifications.h"
#include "verify/verifications_horaires.h"

namespace nv {

// The references by genre tested for every genre, so that a genre beyond its enumeration, which names no
// table, fails (the reference the table declares lets it pass).
NV_VH_REFERENCE_DU_GENRE(TVerificateurParticipantDIndisponibiliteParticipantConseil)
NV_VH_REFERENCE_DU_GENRE(TVerificateurRessourceDeModificationRessource)
NV_VH_REFERENCE_DU_GENRE(TVerificateurRessourceDePrioriteRessourceGroupeDeSalles)

// --- participants' unavailabilities ---

NV_VH_SUPPRESSION(TVerificateurGenreParticipantDeIndisponibiliteParticipantConseil)

// The session's places, kept from the test for the correction.
class TVerificateurPlacesDeIndisponibiliteParticipantConseil : public TVerificationArticle {
  NV_CLASSE(TVerificateurPlacesDeIndisponibiliteParticipantConseil, TVerificationArticle)
 public:
  using TVerificationArticle::TVerificationArticle;
  IPtr<IErreur> Tester(TOptionsVerificationArticle* AOptions) override;
  IPtr<IErreur> Corriger(TOptionsVerificationArticle* AOptions) override;

 private:
  uint32_t FNbPlacesSession = 0;
};

// The merged interval and the overlapping unavailabilities found by the test.
class TVerificateurDoublonIndisponibiliteParticipantConseil : public TVerificationArticle {
  NV_CLASSE(TVerificateurDoublonIndisponibiliteParticipantConseil, TVerificationArticle)
 public:
  using TVerificationArticle::TVerificationArticle;
  IPtr<IErreur> Tester(TOptionsVerificationArticle* AOptions) override;
  IPtr<IErreur> Corriger(TOptionsVerificationArticle* AOptions) override;

 private:
  uint32_t FPlaceDebutMin = 0;
  uint32_t FPlaceFinMax = 0;
  uint32_t FNumeroDisponibilite = 0;
  std::set<uint32_t> FTableauDisponibilites;
};

// --- holidays ---

NV_VH_SUPPRESSION(TVerificateurDateDebutDeJourFerie)
NV_VH_SUPPRESSION(TVerificateurDateFinDeJourFerie)
NV_VH_SUPPRESSION(TVerificateurDateDebutEtFinDeJourFerie)

// The manual cancellations under the holiday with their weeks, kept from the test for the correction.
class TVerificateurPasDAmenagementsALaSemaineSousJourFerie : public TVerificationCorrectionPropre {
  NV_CLASSE(TVerificateurPasDAmenagementsALaSemaineSousJourFerie, TVerificationCorrectionPropre)
 public:
  using TVerificationCorrectionPropre::TVerificationCorrectionPropre;
  IPtr<IErreur> Tester(TOptionsVerificationArticle* AOptions) override;
  IPtr<IErreur> Corriger(TOptionsVerificationArticle* AOptions) override;

 protected:
  std::string TexteSuppression() const override { return "Suppression du JourFerie"; }
  std::string TexteSuppressionImpossible() const override { return "Suppression impossible pour le JourFerie"; }
  bool SupprimerViaService() override;
  std::string CorrigerArticleCourant(TOptionsVerificationArticle* AOptions) override;

 private:
  TAssociationCardinalDomaine FAnnulationsSousFerie;
};

// --- absence reasons ---

// A later correction stops the reason's checks without deleting it.
NV_VD_TEST_ET_CORRECTION(TVerificateurStatutMotifDeMotifAbsence)

// --- class parts ---

#define NV_VH_CORRECTION_PARTIE(C) \
  NV_VH_CORRECTION_PROPRE(C, "Suppression de la PartieDeClasse", "Suppression impossible pour la PartieDeClasse")

NV_VH_SUPPRESSION(TVerificateurClasseParDefautDePartieDeClasse)
NV_VH_CORRECTION_PARTIE(TVerificateurClasseDePartitionDePartieDeClasse)
NV_VH_CORRECTION_PARTIE(TVerificateurGenerationAutomatiqueDePartieDeClasse)
#undef NV_VH_CORRECTION_PARTIE
// With management by pupils, the sister parts sharing a pupil with the part and not linked to it by an
// obligatory link (looked for from the part to the sister), kept from the test for the correction, which
// links both ways through the service; each part reported is appended to `TableauPartiesConcernees` when
// it is set (borrowed).
class TVerificateurLiensSiEleveCommunDePartieDeClasse : public TVerificationArticle {
  NV_CLASSE(TVerificateurLiensSiEleveCommunDePartieDeClasse, TVerificationArticle)
 public:
  using TVerificationArticle::TVerificationArticle;
  IPtr<IErreur> Tester(TOptionsVerificationArticle* AOptions) override;
  IPtr<IErreur> Corriger(TOptionsVerificationArticle* AOptions) override;

  TCardinalDynArray* TableauPartiesConcernees = nullptr;

 private:
  std::set<uint32_t> FPartiesMalLiees;
};
// The subject of a generation by subject; the correction also takes the generation away.
NV_VH_MODIFICATION(TVerificateurValeurGenerationDePartieDeClasse_Specifique)

// --- placement preferences, room group priorities ---

NV_VH_REFERENCE_DU_GENRE(TVerificateurRessourceDePrefsOptim)
NV_VH_SUPPRESSION(TVerificateurValiditeGroupeDeSallesDePrioriteRessourceGroupeDeSalles)

// --- the rows ---

#define NV_VERIFICATIONS_IndisponibiliteParticipantConseil(E)                       \
  E(Reference, NumeroSession, Existe, TXiSessionConseil, Suppression)               \
  E(RetraitReference, NumeroParticipant)                                            \
  E(Verification, TVerificateurParticipantDIndisponibiliteParticipantConseil)       \
  E(Verification, TVerificateurGenreParticipantDeIndisponibiliteParticipantConseil) \
  E(Verification, TVerificateurPlacesDeIndisponibiliteParticipantConseil)           \
  E(Verification, TVerificateurDoublonIndisponibiliteParticipantConseil)
NV_VERIFICATIONS(TXiIndisponibiliteParticipantConseil, NV_VERIFICATIONS_IndisponibiliteParticipantConseil)

#define NV_VERIFICATIONS_JourFerie(E)                     \
  E(Verification, TVerificateurDateDebutDeJourFerie)      \
  E(Verification, TVerificateurDateFinDeJourFerie)        \
  E(Verification, TVerificateurDateDebutEtFinDeJourFerie) \
  E(Verification, TVerificateurPasDAmenagementsALaSemaineSousJourFerie)
NV_VERIFICATIONS(TXiJourFerie, NV_VERIFICATIONS_JourFerie)

#define NV_VERIFICATIONS_MEF(E)                                     \
  E(Reference, NumeroNiveau, ZeroOuExiste, TXiNiveau, Modification) \
  E(Reference, NumeroMEFGEP, ZeroOuExiste, TXiMEFGEP, Modification)
NV_VERIFICATIONS(TXiMEF, NV_VERIFICATIONS_MEF)

#define NV_VERIFICATIONS_Modalite(E) E(Reference, NumeroModaliteGEP, ZeroOuExiste, TXiModaliteGEP, Modification)
NV_VERIFICATIONS(TXiModalite, NV_VERIFICATIONS_Modalite)

#define NV_VERIFICATIONS_ModificationRessource(E) \
  E(RetraitReference, NumeroRessource)            \
  E(Verification, TVerificateurRessourceDeModificationRessource)
NV_VERIFICATIONS(TXiModificationRessource, NV_VERIFICATIONS_ModificationRessource)

#define NV_VERIFICATIONS_MotifAbsenceRessource(E) E(Verification, TVerificateurStatutMotifDeMotifAbsence)
NV_VERIFICATIONS(TXiMotifAbsenceRessource, NV_VERIFICATIONS_MotifAbsenceRessource)

#define NV_VERIFICATIONS_PartieDeClasse(E)                                    \
  E(Reference, NumeroClasse, Existe, TXiClasse, Suppression)                  \
  E(Reference, NumeroPartition, ZeroOuExiste, TXiPartition, Suppression)      \
  E(Reference, NumeroDivisionGEP, ZeroOuExiste, TXiDivisionGEP, Modification) \
  E(RetraitReference, ValeurGeneration)                                       \
  E(Verification, TVerificateurClasseParDefautDePartieDeClasse)               \
  E(Verification, TVerificateurClasseDePartitionDePartieDeClasse)             \
  E(Verification, TVerificateurGenerationAutomatiqueDePartieDeClasse)         \
  E(Verification, TVerificateurLiensSiEleveCommunDePartieDeClasse)            \
  E(Verification, TVerificateurValeurGenerationDePartieDeClasse_Specifique)
NV_VERIFICATIONS(TXiPartieDeClasse, NV_VERIFICATIONS_PartieDeClasse)

#define NV_VERIFICATIONS_Partition(E) E(Reference, NumeroClasse, ExisteNonVide, TXiClasse, Suppression)
NV_VERIFICATIONS(TXiPartition, NV_VERIFICATIONS_Partition)

#define NV_VERIFICATIONS_PoleDisciplinaire(E) \
  E(Reference, NumeroCoordinateur, ZeroOuExiste, TXiProfesseur, Modification)
NV_VERIFICATIONS(TXiPoleDisciplinaire, NV_VERIFICATIONS_PoleDisciplinaire)

#define NV_VERIFICATIONS_PrefsOptim(E) \
  E(RetraitReference, NumeroRessource) \
  E(Verification, TVerificateurRessourceDePrefsOptim)
NV_VERIFICATIONS(TXiPrefsOptim, NV_VERIFICATIONS_PrefsOptim)

#define NV_VERIFICATIONS_PresidentConseil(E)                            \
  E(Reference, NumeroCivilite, ZeroOuExiste, TXiCivilite, Modification) \
  E(Reference, NumeroCoordonnees, ZeroOuExiste, TXiCoordonnees, Modification)
NV_VERIFICATIONS(TXiPresidentConseil, NV_VERIFICATIONS_PresidentConseil)

#define NV_VERIFICATIONS_PrioriteRessourceGroupeDeSalles(E)                \
  E(Reference, NumeroGroupeDeSalles, ExisteNonVide, TXiSalle, Suppression) \
  E(RetraitReference, NumeroRessource)                                     \
  E(Verification, TVerificateurRessourceDePrioriteRessourceGroupeDeSalles) \
  E(Verification, TVerificateurValiditeGroupeDeSallesDePrioriteRessourceGroupeDeSalles)
NV_VERIFICATIONS(TXiPrioriteRessourceGroupeDeSalles, NV_VERIFICATIONS_PrioriteRessourceGroupeDeSalles)

// The single checks of these tables: whether the run found nothing. The holidays' runs the start check
// first, the end check only when it found nothing.
bool VerifierJoursFeriesDansAnneeScolaire(TBaseXiZYV& ABase, TOptionsVerification* AOptions);
bool VerifierStatutMotifClasseDeMotifAbsence(TBaseXiZYV& ABase, TOptionsVerification* AOptions);
// The parts reported appended to APartiesConcernees when given.
bool VerifierLiensSiEleveCommunEntreParties(TBaseXiZYV& ABase, TOptionsVerification* AOptions,
                                            TCardinalDynArray* APartiesConcernees = nullptr);

// The class parts sharing pupils of a load: the obligatory links between them made, then each course of each
// part concerned taken off the grid when courses now block it at its place (`DepositionnerSiGenants`); when
// some were, the operator is asked whether to extract them, which a server without a window answers no, and
// the event journal ("Base", a warning) says that courses were taken off, its detail one line per course.
// Whether the links' check found nothing.
inline constexpr const char* QuestionExtraireCoursDepositionnes =
    "Des cours ont été dépositionnés.\r\nSouhaitez-vous les extraire ?";
inline constexpr const char* MsgCoursDepositionnesParties = "Des cours ont été dépositionnés.";
inline std::string TexteCoursDepositionne(uint32_t ACours) {
  return "Cours " + std::to_string(ACours) + " dépositionné";
}
bool CorrigerPartiesAvecElevesCommuns(TBaseXiZYV& ABase, TOptionsVerification* AOptions);

}  // namespace nv
