// The council sessions' and their small services, on a product base with the product's local proxy list and
// the course writer: a start moved two working days later (a council keeps its date, the participants'
// unavailabilities shift, go or are cut), an end moved earlier (the councils left out unplaced, the
// unavailabilities beyond cut, the days and places recounted), the three cases of a new school year, the
// hindering courses of a session made twice, a marking period's deletion moving its sessions first, a
// session's deletion taking what hangs on it, the label kept to 20 characters.
#include "services/timetable/service_session_conseil.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/params/requetes_conseils.h"
#include "model/timetable/table_zyv_conseils.h"
#include "model/timetable/table_zyv_convocations_conseil.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/types_cours.h"
#include "services/timetable/support/conseils_essai.h"

namespace nv::test {
namespace NV_FICHIER {

using O = TypeOptionOperationTableau;
using E = TypeEtatCours;
using P = TypeGenreParticipantConseil;
using V = std::vector<std::string>;

// Monday, Wednesday and Friday of one week, so moving a bound between them crosses no weekend and
// each day skipped shifts the places by exactly one day's worth.
const TDateTime Lundi = JourEssai(2024, 9, 9), Mercredi = JourEssai(2024, 9, 11), Vendredi = JourEssai(2024, 9, 13);
// Places per council day in the sessions made without explicit hours. A place counts from 0 at the
// session's first day, so day d, offset o is d * D + o: Thursday's second place in a session
// starting on Monday is 3 * 8 + 1 = 25.
constexpr uint32_t D = 8;

class SessionsConseil : public ::testing::Test {
 protected:
  IPtr<IServiceSessionConseil> Sessions() { return F.Service<IServiceSessionConseil>(); }
  // Both bounds are places counted from the session's start, and the end is included: 2 to 5
  // covers four places. The number of the new record is dropped, as the tests read the ranges back
  // as text.
  void IndispoProf(uint32_t ASession, uint32_t ADebut, uint32_t AFin) {
    uint32_t n = 0;
    F.Service<IServiceIndisponibiliteParticipantConseil>()->Creer(ASession, ADebut, AFin, P::pcProfesseur, Prof, n);
  }
  void IndispoConseil(uint32_t AConseil, uint32_t ADebut, uint32_t AFin) {
    uint32_t n = 0;
    F.Service<IServiceIndisponibiliteConseil>()->Creer(AConseil, ADebut, AFin, n);
  }
  // The sort is on text, not on numbers, so "14-17" comes before "2-4". Expected lists must be
  // written in that order.
  V IndisposProf(uint32_t ASession) {
    V plages = F.IndisposParticipant(ASession, P::pcProfesseur, Prof);
    std::sort(plages.begin(), plages.end());
    return plages;
  }

  // Must stay declared before Prof: members are initialised in declaration order, and Prof's
  // initialiser calls F.
  TConseilsEssai F;
  uint32_t Prof = F.Prof("PROF");
};

TEST_F(SessionsConseil, AStartTwoWorkingDaysLater) {
  const uint32_t session = F.Session(Lundi, Vendredi);
  const uint32_t jeudi = F.Conseil(session, E::Pose, 3 * D + 1);
  const uint32_t lundi = F.Conseil(session, E::Pose, 2);
  // With the start two days later, old place 16 becomes place 0. The three ranges lie before it,
  // across it and after it.
  IndispoProf(session, 2, 5);
  IndispoProf(session, 12, 20);
  IndispoProf(session, 30, 33);
  Sessions()->TraiterSessionSurModificationPlageDates(session, Mercredi, Vendredi, false);
  // Old place 25 less two days of 8 gives 9. The place number changes precisely because the date
  // does not.
  EXPECT_EQ(F.CoursDuConseil(jeudi).Place, D + 1) << "the council keeps its Thursday";
  EXPECT_EQ(F.CoursDuConseil(jeudi).Etat, E::Pose);
  EXPECT_EQ(F.CoursDuConseil(lundi).Etat, E::APoser) << "left out of the new range";
  EXPECT_EQ(F.CoursDuConseil(lundi).Place, 0xFFFFu);
  // 2-5 ends before place 16 and goes; 12-20 becomes -4 to 4 and is cut to 0-4; 30-33 becomes
  // 14-17. The parentheses around the list are needed, since the macro would otherwise split its
  // arguments at the comma inside the braces.
  EXPECT_EQ(IndisposProf(session), (V{"0-4", "14-17"}));
  const TypeSessionConseil s = F.B->FSessionConseil->Get(session);
  EXPECT_EQ(s.DateDebut, Mercredi);
  EXPECT_EQ(s.JoursDansSession, 3u);
  EXPECT_EQ(s.PlacesDansSession, 3 * D);
}

TEST_F(SessionsConseil, AnEndMovedEarlier) {
  const uint32_t session = F.Session(Lundi, Vendredi);
  const uint32_t mardi = F.Conseil(session, E::Pose, D + 2);
  const uint32_t vendredi = F.Conseil(session, E::Pose, 4 * D + 1);
  IndispoConseil(mardi, 2, 4);
  IndispoConseil(mardi, 20, 35);
  IndispoProf(session, 20, 30);
  IndispoProf(session, 28, 30);
  // The start stays, so no place is renumbered. Three days of 8 leave 23 as the last place:
  // Tuesday's council at 10 stays, Friday's at 33 falls outside.
  Sessions()->TraiterSessionSurModificationPlageDates(session, Lundi, Mercredi, false);
  EXPECT_EQ(F.CoursDuConseil(mardi).Place, D + 2);
  EXPECT_EQ(F.CoursDuConseil(vendredi).Etat, E::APoser);
  EXPECT_EQ(F.IndisposConseil(mardi), (V{"2-4", "20-23"}));
  // 20-30 is cut at 23, while 28-30 starts beyond it and disappears instead of leaving an empty
  // range.
  EXPECT_EQ(IndisposProf(session), V{"20-23"});
  const TypeSessionConseil s = F.B->FSessionConseil->Get(session);
  EXPECT_EQ(s.DateFin, Mercredi);
  EXPECT_EQ(s.JoursDansSession, 3u);
  EXPECT_EQ(s.PlacesDansSession, 3 * D);
}

// A council day of 4 places cut by one at its start (offset 1, 3 places left): a council at the day's first
// place is unplaced, the others move to the new numbering, a two-day unavailability becomes one a day.
TEST_F(SessionsConseil, ACouncilDayShortenedAtItsStart) {
  const uint32_t session = F.Session(Lundi, Vendredi, 2, 4);
  const uint32_t premier = F.Conseil(session, E::Pose, 0);
  const uint32_t mardi = F.Conseil(session, E::Pose, 4 + 1);
  // Place 1 for 3 places: this council fills exactly what is left of Monday once its first place
  // is cut, so it must move to 0 with its duration whole.
  const uint32_t long_ = F.Conseil(session, E::Pose, 1, 3);
  IndispoConseil(premier, 2, 5);
  const uint32_t debut = static_cast<uint32_t>(F.B->FRequetesSessionsConseil->PlaceSession(2, 1, 0)) + 1;
  Sessions()->TraiterSessionSurModificationPlageHoraire(session, debut, debut + 3, 1);
  EXPECT_EQ(F.CoursDuConseil(premier).Etat, E::APoser);
  EXPECT_EQ(F.CoursDuConseil(premier).Place, 0xFFFFu);
  // Tuesday's old place 5 is day 1, offset 1. With one place cut at the start and 3 places a day
  // it becomes 1 * 3 + 0 = 3.
  EXPECT_EQ(F.CoursDuConseil(mardi).Place, 3u);
  EXPECT_EQ(F.CoursDuConseil(long_).Place, 0u);
  EXPECT_EQ(F.CoursDuConseil(long_).Duree, 3u);
  // Old places 2 and 3 are Monday's offsets 2 and 3, now 1 and 2. Old place 4 was Tuesday's first
  // and is cut; old place 5 becomes 3. An unplaced council still has its unavailabilities
  // renumbered.
  EXPECT_EQ(F.IndisposConseil(premier), (V{"1-2", "3-3"}));
}

// The year's first date, 2 September 2024, one week after the old one.
TEST_F(SessionsConseil, ANewSchoolYear) {
  const TDateTime ancienne = JourEssai(2024, 8, 26);
  const uint32_t decalee = F.Session(Lundi, Vendredi);
  // Seven working days, five from 23 June and two from 30 June. A week later the start still falls
  // within the year but the end does not.
  const uint32_t coupee = F.Session(JourEssai(2025, 6, 23), JourEssai(2025, 7, 1));
  // A week later this one would start on 7 July, after the year's last date, so nothing of it can
  // be kept.
  const uint32_t sortie = F.Session(JourEssai(2025, 6, 30), JourEssai(2025, 7, 3));
  Sessions()->TraiterTableauSessionsSurChangementAnneeScolaire({decalee, coupee, sortie}, true, false, ancienne,
                                                               O::OOT_AnnulerSiErreur);
  const TypeSessionConseil d = F.B->FSessionConseil->Get(decalee);
  EXPECT_EQ(d.DateDebut, JourEssai(2024, 9, 16)) << "the same weekdays";
  EXPECT_EQ(d.DateFin, JourEssai(2024, 9, 20));
  const TypeSessionConseil c = F.B->FSessionConseil->Get(coupee);
  EXPECT_EQ(c.DateDebut, JourEssai(2025, 6, 30));
  EXPECT_EQ(c.DateFin, TEcoleEssai::DernierJour) << "cut at the year's last date";
  EXPECT_EQ(c.JoursDansSession, 7u) << "the working days of its old dates";
  EXPECT_EQ(c.PlacesDansSession, 7 * D);
  EXPECT_FALSE(F.B->FSessionConseil->Existe(sortie)) << "no day left";

  // The same dates as the first session, which was moved without loss: only the first false flag
  // can explain this deletion.
  const uint32_t supprimee = F.Session(Lundi, Vendredi);
  Sessions()->TraiterSessionSurChangementAnneeScolaire(supprimee, false, false, ancienne);
  EXPECT_FALSE(F.B->FSessionConseil->Existe(supprimee)) << "the councils not kept";
}

// A copy on the same weekday keeps the unavailabilities, one on another weekday none; the councils, their
// convocations and the hours come along; the copy's end is its working days after its new start.
TEST_F(SessionsConseil, ACopyKeepsTheUnavailabilitiesOnTheSameWeekdayOnly) {
  const uint32_t session = F.Session(Lundi, Vendredi);
  const uint32_t conseil = F.Conseil(session, E::Pose, 3);
  IndispoConseil(conseil, 0, 1);
  IndispoProf(session, 4, 5);
  uint32_t n = 0;
  F.Service<IServiceHoraireSession>()->Creer(session, 0, TypePositionPlage::H_Debut, 0.5, n);
  F.Service<IServiceConvocationConseil>()->Creer(conseil, P::pcProfesseur, Prof, n);
  // The same source session is copied twice, so the second pass also relies on the first copy
  // having left it intact.
  for (const bool memeJour : {true, false}) {
    const TDateTime debut = memeJour ? JourEssai(2024, 9, 16) : JourEssai(2024, 9, 17);
    uint32_t copie = 0;
    Sessions()->Dupliquer(session, memeJour ? "COPIE LUNDI" : "COPIE MARDI", debut, false, false, copie);
    SCOPED_TRACE(memeJour ? "the same weekday" : "another weekday");
    ASSERT_NE(copie, 0u);
    const TypeSessionConseil s = F.B->FSessionConseil->Get(copie);
    EXPECT_EQ(s.DateDebut, debut);
    // The source covers five working days, so the end is four after the start. From a Tuesday
    // those four cross a weekend, hence the call to the grid rather than adding days to the date.
    EXPECT_EQ(s.DateFin, F.B.Grille()->DatePlusXJoursOuvres(4, debut));
    const TCardinalDynArray conseils = F.B->FConseilDeClasse->NumerosArticlesDeSessionNumero(copie);
    ASSERT_EQ(conseils.size(), 1u);
    // Places count from the session's own start, so the copied council keeps place 3 even when its
    // weekday changes.
    EXPECT_EQ(F.CoursDuConseil(conseils[0]).Place, 3u);
    EXPECT_EQ(F.B->FConvocationConseil->NumerosArticlesDeConseilNumero(conseils[0]).size(), 1u);
    EXPECT_EQ(F.B->FHoraireSession->NumerosArticlesDeSessionNumero(copie).size(), 1u);
    EXPECT_EQ(F.IndisposConseil(conseils[0]), memeJour ? V{"0-1"} : V{});
    EXPECT_EQ(IndisposProf(copie), memeJour ? V{"4-5"} : V{});
  }
}

TEST_F(SessionsConseil, HinderingCoursesMadeTwiceAreMadeOnce) {
  const uint32_t session = F.Session(Lundi, Vendredi);
  const uint32_t normal = F.B.Cours();
  const uint32_t pere = F.B.Cours(TypeParenteCours::CoursPere);
  // This council brings a course of its own into the base, which must not be listed among the
  // session's hindering courses.
  F.Conseil(session, E::APoser, 0xFFFF);
  IPtr<IServiceCoursGenantSession> genants = F.Service<IServiceCoursGenantSession>();
  genants->CreerPourSession(session);
  genants->CreerPourSession(session);
  // Comparing the whole list checks three things at once: no duplicate from the second call, no
  // father course and no council course.
  EXPECT_EQ(F.B->FCoursGenantSession->NumerosCoursDeSessionNumero(session), TCardinalDynArray{normal});
  (void)pere;
  // The father course has no record in this session, so the change reports false instead of
  // creating one.
  EXPECT_FALSE(
      genants->ChangerPrioriteDuCoursNumeroDeSessionNumero(pere, session, TypePrioriteCoursGenant::pcgNonObligatoire));
  EXPECT_TRUE(genants->ChangerPrioriteDuCoursNumeroDeSessionNumero(normal, session,
                                                                   TypePrioriteCoursGenant::pcgNonObligatoire));
  const uint32_t g = F.B->FCoursGenantSession->NumeroArticleDeSessionEtCours(session, normal);
  EXPECT_EQ(F.B->FCoursGenantSession->Get(g).Priorite, TypePrioriteCoursGenant::pcgNonObligatoire);
}

TEST_F(SessionsConseil, AMarkingPeriodsSessionsMoveBeforeItGoes) {
  IPtr<IServicePeriodeNotation> periodes = F.Service<IServicePeriodeNotation>();
  const uint32_t continu = F.PeriodeContinue;
  uint32_t trimestre = 0;
  periodes->Creer(std::string(30, 'T'), trimestre);
  EXPECT_EQ(F.B->FPeriodeNotation->Get(trimestre).Libelle.VersChaine(), std::string(20, 'T'));
  const uint32_t session = F.Session(Lundi, Vendredi);
  // The session must refer to the period before the deletion; otherwise the check on its new
  // period would prove nothing about the move.
  Sessions()->ModifierPeriodeNotationSessionConseil(session, trimestre);
  periodes->Supprimer(trimestre);
  EXPECT_FALSE(F.B->FPeriodeNotation->Existe(trimestre));
  EXPECT_EQ(F.B->FSessionConseil->Get(session).NumeroPeriodeNotation, continu);
  EXPECT_ANY_THROW(periodes->Supprimer(continu)) << "a standard period";
  EXPECT_ANY_THROW(periodes->ModifierLibelle(continu, "AUTRE"));
}

TEST_F(SessionsConseil, ADeletionTakesWhatHangsOnTheSession) {
  const uint32_t session = F.Session(Lundi, Vendredi);
  const uint32_t autre = F.Session(Lundi, Vendredi);
  const uint32_t conseil = F.Conseil(session, E::Pose, 3);
  // The other session's council and unavailability are the control: a deletion that filtered on
  // the wrong session would take them too.
  const uint32_t garde = F.Conseil(autre, E::Pose, 3);
  IndispoConseil(conseil, 0, 1);
  IndispoProf(session, 0, 1);
  IndispoProf(autre, 0, 1);
  uint32_t n = 0;
  F.Service<IServiceHoraireSession>()->Creer(session, 0, TypePositionPlage::H_Debut, 0.5, n);
  F.Service<IServiceCoursGenantSession>()->Creer(session, F.B.Cours(), TypePrioriteCoursGenant::pcgObligatoire, n);
  // Read before the deletion, because the course is found through the council, which will no
  // longer exist afterwards.
  const uint32_t cours = F.CoursDe(conseil);
  Sessions()->Supprimer(session);
  EXPECT_FALSE(F.B->FSessionConseil->Existe(session));
  EXPECT_FALSE(F.B->FConseilDeClasse->Existe(conseil));
  EXPECT_FALSE(F.B->FCours->Existe(cours));
  // Counts over the whole table work here because only the deleted session was given records of
  // these three kinds. Adding one to the other session would break them.
  EXPECT_EQ(F.B->FIndisponibiliteConseil->NombreArticles(), 0u);
  EXPECT_EQ(F.B->FHoraireSession->NombreArticles(), 0u);
  EXPECT_EQ(F.B->FCoursGenantSession->NombreArticles(), 0u);
  EXPECT_EQ(IndisposProf(autre), V{"0-1"});
  EXPECT_TRUE(F.B->FConseilDeClasse->Existe(garde));
  Sessions()->ModifierLibelle(autre, std::string(25, 'L'));
  EXPECT_EQ(F.B->FSessionConseil->Get(autre).Libelle.VersChaine(), std::string(20, 'L'));
}

}  // namespace NV_FICHIER
}  // namespace nv::test
