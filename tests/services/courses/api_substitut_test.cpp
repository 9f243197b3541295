// The substitute interface and the direct substitute service on a product base with their real
// neighbours (the course interface, the course and cancellation writers, the substitute relations): room
// made over a normal course cancels it for making room on the substitute's weeks and losing those weeks
// shrinks, then deletes, that cancellation; a refusal leaves nothing written and raises the blocking
// courses; the day's end allows one place past the last one; the creation's argument checks; a
// substitute left without resource; nested locks update once at the last unlock; a zone cut out of a
// substitute; councils left alone by a list cancellation, a course's public-holiday weeks left out of it;
// an absence of some hours; a group's room made for its components; the notices heard on a published base
// and none in a simulation. After every call, raising or not, no course or relation with a negative
// identifier is left and the lock is at rest.
#include "services/courses/api_substitut.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <span>
#include <string>
#include <vector>

#include "core/support/octets.h"
#include "engine/domain/erreurs_pose_substitut.h"
#include "model/shared/genres_semaines.h"
#include "model/shared/table_drv_matiere.h"
#include "model/shared/table_drv_professeur.h"
#include "model/shared/table_drv_salle.h"
#include "model/timetable/place_et_duree.h"
#include "model/timetable/table_zyv_absences.h"
#include "model/timetable/table_zyv_annulation_cours.h"
#include "model/timetable/table_zyv_classe.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_groupe.h"
#include "model/timetable/table_zyv_partie_de_classe.h"
#include "model/timetable/table_zyv_ponderation.h"
#include "model/timetable/table_zyv_relation_cours.h"
#include "model/timetable/table_zyv_relation_cours_ressource.h"
#include "model/timetable/types_cours.h"
#include "net/services/droits_services.h"
#include "net/services/exceptions_services.h"
#include "net/services/interfaces_declarees.h"
#include "services/courses/support/substituts_essai.h"
#include "services/timetable/support/declarations_essai.h"

namespace nv::test {
namespace NV_FICHIER {

using C = TypeGenreCauseAnnulation;
using G = TypeGenreRessource;

// Both ends are included: Semaines(3, 5) is weeks 3, 4 and 5, and Semaines(5, 5) is week 5 alone.
TypeDomaine Semaines(int ADebut, int AFin) { return SemainesEssai(ADebut, AFin); }

// The starting point of the tests below: two normal courses of the same class on different days
// with different teachers. Because the class is common to both, a substitute of B set down at A's
// place collides with A even though their teachers differ; the tests on making room rest on that
// collision.
class Substituts : public ::testing::Test {
 protected:
  // The framework builds a new fixture and runs this for each test, so a course cancelled, or
  // turned into a father, in one test is whole again in the next.
  void SetUp() override {
    // Place takes a day and a slot and counts 8 places to the day: Place(0, 0) is 0, Place(1, 0)
    // is 8 and Place(3, 5) is 29. The place texts and raw places expected further down are in that
    // numbering.
    A = E.Cours(TAbsencesCoursEssai::Place(0, 0), 2, Semaines(1, 20), E.Prof1);
    B = E.Cours(TAbsencesCoursEssai::Place(1, 0), 2, Semaines(1, 20), E.Prof2);
  }
  // A substitute of B at A's place on the weeks, cancelled and substituted there.
  uint32_t SubstitutSurA(const TypeDomaine& ASemaines, bool AForcer, bool AEnlever = false) {
    // Stays 0 when no substitute is made, which is why callers test the result against 0 before
    // using it.
    uint32_t cree = 0;
    // The weeks go in twice: first those taken from B, then those on which the substitute is
    // placed. Here they are equal, so B is replaced week for week.
    E.Direct()->CreerSubstitutPlace(B, ASemaines, ASemaines, TAbsencesCoursEssai::Place(0, 0), 2, AForcer, cree, false,
                                    AEnlever);
    return cree;
  }
  // Builds the line expected from TexteAnnulations: course, cause as a number, a 0, then the
  // bracketed weeks. The third field is fixed, so a cancellation carrying another value there
  // cannot be matched with this helper.
  std::string Annulation(uint32_t ACours, C ACause, const std::string& ASemaines) {
    return std::to_string(ACours) + " " + std::to_string(static_cast<int>(ACause)) + " 0 " + ASemaines;
  }

  TSubstitutsEssai E;
  // 0 stands for no course, as it does in the results of the services called below.
  uint32_t A = 0, B = 0;
};

// Follows the cancellation of A through the life of the substitute that caused it. It covers weeks
// 3 to 5 at first, weeks 3 and 4 once the substitute loses week 5, and disappears with the
// substitute. A's cancellation is thus derived from the substitutes that need the room and has to
// be recomputed whenever one of them loses weeks.
TEST_F(Substituts, ASubstituteOverANormalCourseCancelsItToMakeRoomAndLosingItsWeeksShrinksThenDeletesIt) {
  // Forced: without it the collision with A is a refusal, as the next test shows.
  const uint32_t s = SubstitutSurA(Semaines(3, 5), true);
  ASSERT_NE(s, 0u);
  // A's line is the only one: the weeks on which B is replaced do not appear as a cancellation in
  // this text.
  EXPECT_EQ(E.TexteAnnulations(), (std::vector<std::string>{Annulation(A, C::gcaPourFairePlace, "[3,4,5]")}));
  EXPECT_EQ(E.B().FRelationCoursSubstitut->NumeroCoursRemplace(s), B);
  EXPECT_TRUE(E.AucunLocal());

  // Goes through the interface service, while the substitute was made by the direct one: both act
  // on the same tables, and the update of A's cancellation is part of the removal.
  E.Substitut()->EnleverDomaineDeSubstitutNumero(s, Semaines(5, 5), 0);
  EXPECT_EQ(E.B().FCours->Get(s).DomaineCours, Semaines(3, 4));
  EXPECT_EQ(E.TexteAnnulations(), (std::vector<std::string>{Annulation(A, C::gcaPourFairePlace, "[3,4]")}));

  // The weeks asked for go far beyond the two that are left. Those the substitute does not have
  // are no error; having no week left, it is deleted rather than kept empty.
  E.Substitut()->EnleverDomaineDeSubstitutNumero(s, Semaines(1, 52), 0);
  EXPECT_FALSE(E.B().FCours->Existe(s));
  EXPECT_TRUE(E.TexteAnnulations().empty()) << "no substitute needs the room any more";
  EXPECT_TRUE(E.AucunLocal());
}

TEST_F(Substituts, ARefusalNamesTheBlockingCourseAndWritesNothing) {
  // Caught by hand instead of with EXPECT_THROW because the fields of the error are checked too: a
  // caller needs them to tell which courses are in the way, for what reason and on which weeks.
  try {
    SubstitutSurA(Semaines(3, 5), false);
    // Reached when nothing is raised; an error of another type leaves the test body and fails it
    // as well.
    FAIL() << "a blocking course refuses an unforced substitute";
  } catch (const EErreurPoseSubstitutFairePlace& e) {
    // A alone: B, the course being replaced, does not count among the obstacles to its own
    // substitute.
    EXPECT_EQ(e.CoursGenants, TCardinalDynArray{A});
    EXPECT_TRUE(e.ConditionsBloquantes.Contient(TypeObstacleSuperposition::rasGenantsSimples));
    EXPECT_EQ(e.Emplacement.Domaine, Semaines(3, 5));
  }
  EXPECT_TRUE(E.TexteSubstituts().empty());
  EXPECT_TRUE(E.TexteAnnulations().empty());
  EXPECT_TRUE(E.AucunLocal());
}

// With slots numbered 0 to 7, the start slot plus the duration may reach 9 and no more. So 7+2 and
// 6+3 (both 9) pass, while 7+3 and 5+5 (both 10) are refused.
TEST_F(Substituts, ASlotMayEndOnePlacePastTheDaysLastPlaceNotMore) {
  struct Cas {
    uint32_t Creneau, Duree;
    bool Accepte;
  };
  // The accepted and refused cases meet at the limit from two start slots, so a check on the
  // duration alone or on the start slot alone would fail one of them.
  for (const Cas& c : {Cas{7, 1, true}, Cas{7, 2, true}, Cas{7, 3, false}, Cas{6, 3, true}, Cas{5, 5, false}}) {
    const std::string message = MessageErreur([&] {
      // Day 2 holds neither A (day 0) nor B (day 1), so no course can be in the way and the length
      // of the slot is the one reason left for a refusal.
      E.Substitut()->FairePlaceRessource(G::Professeur, E.Prof1, Semaines(3, 3),
                                         TAbsencesCoursEssai::Place(2, c.Creneau), c.Duree, 0, false);
    });
    // An empty message means that nothing was raised, which lets accepted and refused cases share
    // one comparison.
    EXPECT_EQ(message, c.Accepte ? "" : MsgCoursDepasseGrille) << c.Creneau << "+" << c.Duree;
    EXPECT_TRUE(E.AucunLocal());
  }
}

// Each case spoils one argument and keeps the others valid. All four give the same message, so
// when one fails it is the case, not the text, that tells which check is concerned.
TEST_F(Substituts, ACreationIsRefusedForNoDurationAPlaceOffTheGridNoWeekOrAFather) {
  // This is a local copy: the change of kinship has no effect on the base until ModifierArticle
  // writes it back.
  TypeCours pere = E.B().FCours->Get(A);
  // A gets no children: being marked as a father is enough to be refused.
  pere.Parente = TypeParenteCours::CoursPere;
  E.B().FCours->ModifierArticle(A, pere);
  struct Cas {
    uint32_t Cours, Place, Duree;
    TypeDomaine Semaines;
  };
  const TypeDomaine s3 = Semaines(3, 3);
  // Place 8 is B's own, day 1 slot 0. Place 40 is 5 times 8, the first place after five days of 8.
  // The last case is valid but for its course, A, now a father.
  for (const Cas& c :
       {Cas{B, 8, 0, s3}, Cas{B, 40, 1, s3}, Cas{B, 8, 1, TypeDomaine::DomaineVide()}, Cas{A, 8, 1, s3}}) {
    // Starts at a value other than 0, so that the 0 expected below proves the call reset it before
    // refusing.
    uint32_t cree = 99;
    EXPECT_EQ(MessageErreur([&] {
                // Forced, so that a course in the way cannot be the cause of the refusal. The
                // weeks taken from B stay at week 3 even in the case without weeks: the weeks of
                // the substitute are the ones left empty there.
                E.Direct()->CreerSubstitutPlace(c.Cours, s3, c.Semaines, c.Place, c.Duree, true, cree, false, false);
              }),
              MsgCreationSubstitutImpossible);
    EXPECT_EQ(cree, 0u);
  }
  EXPECT_TRUE(E.TexteSubstituts().empty());
  EXPECT_TRUE(E.AucunLocal());
}

// The last argument given to SubstitutSurA asks for the blocking resources to be taken out of the
// substitute instead of cancelling the blocking course. With the class as the one common resource,
// the substitute would keep its teacher; once A also has the second teacher, nothing remains.
TEST_F(Substituts, TakingOutEveryBlockingResourceLeavesNoSubstitute) {
  // A holds both of B's resources: the substitute would have none left.
  E.F.B.Relation(A, G::Professeur, E.Prof2, Semaines(1, 20));
  E.Complet(A);
  // Called twice, first for the message and then for the type of the error. The second call meets
  // the same situation because the first one wrote nothing.
  EXPECT_EQ(MessageErreur([&] { SubstitutSurA(Semaines(3, 5), false, true); }), MsgSubstitutSansRessource);
  EXPECT_THROW(SubstitutSurA(Semaines(3, 5), false, true), EErreurPoseSubstitutSansRessource);
  EXPECT_TRUE(E.TexteSubstituts().empty());
  EXPECT_TRUE(E.TexteAnnulations().empty());
  EXPECT_TRUE(E.AucunLocal());
}

// The lock counts its holders. Updates asked for while it is held only add their weeks to a
// pending set, and the release that brings the count to 0 runs one update over that set.
TEST_F(Substituts, NestedLocksRunOneUpdateOverTheUnionAtTheLastUnlock) {
  // Written directly, with no substitute behind it: no week of this cancellation is needed, so any
  // week that is updated must go and any week that stays was not updated.
  const uint32_t annulation = E.F.Service<IServiceAnnulationCoursDirect>()->Creer(
      A, C::gcaPourFairePlace, 0, Semaines(3, 5).EnDomaineHebdomadaire());
  IPtr<IServiceSubstitut> s = E.Substitut();
  s->VerrouillerMajAnnulationsPourFairePlace();
  s->VerrouillerMajAnnulationsPourFairePlace();
  // Two separate weeks, so that the pending set can be told from a span: weeks 3 and 5 must not
  // become 3 to 5.
  s->MettreAJourAnnulationsPourFairePlace(Semaines(3, 3));
  s->MettreAJourAnnulationsPourFairePlace(Semaines(5, 5));
  // Brings the count from 2 to 1, which must run nothing.
  s->DeverrouillerMajAnnulationsPourFairePlace();
  EXPECT_EQ(E.B().FAnnulationCours->Get(annulation).DomaineAnnulation, Semaines(3, 5)) << "still locked";
  // The pending weeks can be read while the lock is held: they are the union of the two requests,
  // not the last one.
  EXPECT_EQ(E.Api->DomaineMajAnnulations(), Semaines(3, 3) + Semaines(5, 5));
  // The count reaches 0 and the update runs: weeks 3 to 5 less weeks 3 and 5 leaves week 4.
  s->DeverrouillerMajAnnulationsPourFairePlace();
  EXPECT_EQ(E.B().FAnnulationCours->Get(annulation).DomaineAnnulation, Semaines(4, 4))
      << "weeks 3 and 5 no longer need the room, week 4 was not asked about";
  EXPECT_TRUE(E.AucunLocal());
}

// Two moves that change nothing, one to the same place on the same weeks and one to another place
// on no week, end quietly in the direct service with 0 as result. The interface service raises an
// error for the first of them, so a caller cannot swap one service for the other without handling
// that difference.
TEST_F(Substituts, MovingASubstituteToWhereItStandsDoesNothing) {
  const uint32_t s = SubstitutSurA(Semaines(3, 5), true);
  // A value other than 0, to see that the call itself writes the 0.
  uint32_t resultat = 99;
  E.Direct()->PoserSubstitut(s, Semaines(3, 5), Semaines(3, 5), TAbsencesCoursEssai::Place(0, 0), 2, false, resultat);
  EXPECT_EQ(resultat, 0u);
  E.Direct()->PoserSubstitut(s, Semaines(3, 5), TypeDomaine::DomaineVide(), TAbsencesCoursEssai::Place(3, 0), 2, false,
                             resultat);
  EXPECT_EQ(resultat, 0u);
  // Each line ends with place+duration and the weeks: still place 0 for 2 places, not place 24,
  // which the second call named.
  EXPECT_EQ(E.TexteSubstituts(), (std::vector<std::string>{"2 0+2 [3,4,5]"}));
  // Same substitute, weeks, place and duration as the first direct call; only the service differs.
  EXPECT_EQ(MessageErreur([&] {
              E.Substitut()->PoserSubstitutNumero(s, Semaines(3, 5), Semaines(3, 5), TAbsencesCoursEssai::Place(0, 0),
                                                  2, false);
            }),
            MsgImpossiblePoserSubstitut);
  EXPECT_TRUE(E.AucunLocal());
}

TEST_F(Substituts, AnOffsetPastTheDaysEndOfOneCourseRefusesTheWholeJointMove) {
  // Two substitutes on Thursday, at places 0-1 and 5-6 of a day of 8; the first is moved before the second
  // is found to leave the day.
  const auto substitut = [&](uint32_t ACreneau) {
    uint32_t s = 0;
    // Both creations replace the same weeks of B, so one course can have several substitutes on
    // one week. Thursday is otherwise empty, so neither needs forcing.
    E.Direct()->CreerSubstitutPlace(B, Semaines(3, 5), Semaines(3, 5), TAbsencesCoursEssai::Place(3, ACreneau), 2,
                                    false, s, false, false);
    return s;
  };
  // The order matters: the substitute that can move comes first in the list given below, so its
  // move has to be undone when the second one is refused.
  const uint32_t premier = substitut(0), second = substitut(5);
  ASSERT_NE(premier, 0u);
  ASSERT_NE(second, 0u);
  // Taken before the refused move and compared whole afterwards, so that any trace of a half-done
  // move shows.
  const std::vector<std::string> substituts = E.TexteSubstituts(), annulations = E.TexteAnnulations();
  ASSERT_EQ(substituts, (std::vector<std::string>{"2 24+2 [3,4,5]", "2 29+2 [3,4,5]"}));
  // An offset of 2 takes the first from 24-25 to 26-27, still on Thursday, but the second from
  // 29-30 to 31-32, and 32 is Friday's first place. Unlike FairePlaceRessource, the joint move
  // grants no place past the day's end.
  EXPECT_EQ(MessageErreur([&] {
              E.Direct()->DeplacerCoursSolidairement({premier, second}, {}, Semaines(3, 5), Semaines(3, 5), 2, false);
            }),
            MsgDeltaPlaceNonApplicable);
  EXPECT_EQ(E.TexteSubstituts(), substituts) << "the first course's move is taken back with the refusal";
  EXPECT_EQ(E.TexteAnnulations(), annulations);
  EXPECT_TRUE(E.AucunLocal());

  // An offset of 1 takes the second to 30-31, and 31 is Thursday's last place.
  E.Direct()->DeplacerCoursSolidairement({premier, second}, {}, Semaines(3, 5), Semaines(3, 5), 1, false);
  std::vector<std::string> deplaces = E.TexteSubstituts();
  // Sorted so that the check rests on the places and not on the order in which the moved
  // substitutes are listed.
  std::sort(deplaces.begin(), deplaces.end());
  EXPECT_EQ(deplaces, (std::vector<std::string>{"2 25+2 [3,4,5]", "2 30+2 [3,4,5]"}))
      << "one place later both still fit in the day";
  EXPECT_TRUE(E.AucunLocal());
}

// The zone is cut in two dimensions, places and weeks. The substitute holds places 24 to 26 on
// weeks 3 to 5 and the zone takes place 25 on week 4. The original keeps its full length on weeks
// 3 and 5, and week 4 goes to two new substitutes of one place, at 24 and at 26.
TEST_F(Substituts, AZoneInTheMiddleOfASubstituteLeavesTwoNewOnesAndTakesItsWeeks) {
  uint32_t s = 0;
  E.Direct()->CreerSubstitutPlace(B, Semaines(3, 5), Semaines(3, 5), TAbsencesCoursEssai::Place(3, 0), 3, false, s,
                                  false, false);
  ASSERT_NE(s, 0u);
  // Covers the whole length of the substitute on week 4, so no piece would be left before or after
  // it; such a zone is not treated as a removal of the week.
  const TypePlaceEtDuree couvrante =
      TypePlaceEtDuree::Create(TAbsencesCoursEssai::Place(3, 0), 3, TypeGenrePeriode::SemaineAB, Semaines(4, 4));
  E.Direct()->TrouerSubstitut(s, couvrante);
  EXPECT_EQ(E.TexteSubstituts(), (std::vector<std::string>{"2 24+3 [3,4,5]"})) << "a zone covering it changes nothing";
  E.Direct()->TrouerSubstitut(
      s, TypePlaceEtDuree::Create(TAbsencesCoursEssai::Place(3, 1), 1, TypeGenrePeriode::SemaineAB, Semaines(4, 4)));
  EXPECT_EQ(E.TexteSubstituts(), (std::vector<std::string>{"2 24+3 [3,5]", "2 24+1 [4]", "2 26+1 [4]"}));
  EXPECT_TRUE(E.AucunLocal());
}

TEST_F(Substituts, AListCancellationLeavesACouncilAndUnCancellingGivesTheWeeksBack) {
  // The council has no teacher and stands on Friday, away from A and B.
  const uint32_t conseil =
      E.Complet(E.F.Cours(TAbsencesCoursEssai::Place(4, 0), 1, Semaines(1, 20), {}, TypeStatutCours::ConseilDeClasse));
  const IPtr<IResultat> r = E.Substitut()->AnnulerOuSupprimerLesCours(
      {conseil, A}, Semaines(3, 3), C::gcaManuelle, 0, TypeOptionOperationTableau::OOT_ContinuerSiErreur);
  // The result is empty although the council was passed over: leaving it out is not reported as an
  // error.
  EXPECT_FALSE(r);
  EXPECT_EQ(E.TexteAnnulations(), (std::vector<std::string>{Annulation(A, C::gcaManuelle, "[3]")}));
  // The weeks, the cause and the 0 repeat those of the cancellation. True means the weeks were
  // given back, unlike the absence case below, where the course stays cancelled.
  EXPECT_TRUE(E.Substitut()->DesannulerCours(A, Semaines(3, 3), C::gcaManuelle, 0, false));
  EXPECT_TRUE(E.TexteAnnulations().empty());
  EXPECT_TRUE(E.AucunLocal());
}

TEST_F(Substituts, AListCancellationLeavesOutTheWeeksACourseFallsOnAPublicHoliday) {
  // Monday 11 November 2024, of week 11, is a public holiday: A, on Mondays, keeps it; B, on Tuesdays, does
  // not; a substitute of B at A's place (on weeks 10 and 12: none stands on a holiday) loses the weeks
  // given.
  E.F.Ferie(TEcoleEssai::JourFerie, TEcoleEssai::JourFerie);
  // Forced, so A is also cancelled to make room on weeks 10 and 12; the manual cancellations must
  // be told apart from that one.
  const uint32_t s = SubstitutSurA(Semaines(10, 10) + Semaines(12, 12), true);
  ASSERT_NE(s, 0u);
  const IPtr<IResultat> r = E.Substitut()->AnnulerOuSupprimerLesCours(
      {A, B, s}, Semaines(10, 12), C::gcaManuelle, 0, TypeOptionOperationTableau::OOT_ContinuerSiErreur);
  EXPECT_FALSE(r);
  std::vector<std::string> manuelles;
  // Keeps the lines of the manual cause. The number is searched for between two spaces, so the
  // course number that opens a line cannot be taken for it.
  for (const std::string& ligne : E.TexteAnnulations())
    if (ligne.find(" " + std::to_string(static_cast<int>(C::gcaManuelle)) + " ") != std::string::npos)
      manuelles.push_back(ligne);
  // A loses week 11 from the three weeks asked for, and B keeps all three, since the holiday falls
  // on a Monday.
  EXPECT_EQ(manuelles, (std::vector<std::string>{Annulation(A, C::gcaManuelle, "[10,12]"),
                                                 Annulation(B, C::gcaManuelle, "[10,11,12]")}));
  // Its two weeks, 10 and 12, both lie within the weeks given. A substitute is not cancelled like
  // a normal course: it loses the weeks, and is deleted when none is left.
  EXPECT_FALSE(E.B().FCours->Existe(s)) << "the substitute lost all its weeks";
  EXPECT_TRUE(E.AucunLocal());
}

// The absence cuts the course's places 16 to 21 into three substitutes: 16-17 before it, 21 after
// it and 18-20 during it, that is 2 + 1 + 3 = 6 places.
TEST_F(Substituts, AnAbsenceOfSomeHoursLeavesSubstitutesOfTheRestAndUnCancellingTakesThemBack) {
  // A co-taught course of places 0 to 5 on Wednesday; its first teacher absent from place 2 to place 4 of
  // week 3: the parts 0-1 and 5 keep the whole course, the part 2-4 keeps the second teacher and the class.
  const uint32_t c = E.Cours(TAbsencesCoursEssai::Place(2, 0), 6, Semaines(1, 20), E.Prof1);
  E.F.B.Relation(c, G::Professeur, E.Prof2, Semaines(1, 20));
  E.Complet(c);
  // Marked as co-taught on a copy that is then written back; this has to be done before the
  // cancellation, which reads the course from the table.
  TypeCours coenseigne = E.B().FCours->Get(c);
  coenseigne.CoEnseignement = true;
  E.B().FCours->ModifierArticle(c, coenseigne);
  // Annuelle takes a week, a day and a slot, and both ends belong to the absence: slots 2 to 4 are
  // three places.
  const uint32_t absence = E.F.Absence(G::Professeur, E.Prof1, TAbsencesCoursEssai::Annuelle(3, 2, 2),
                                       TAbsencesCoursEssai::Annuelle(3, 2, 4), E.F.Motif("Maladie"));
  E.Substitut()->AnnulerCours(c, Semaines(3, 3), C::gcaAbsence, absence, true);
  // The parts outside the absence come first and the part during it comes last; the index 2 used
  // below relies on that order.
  EXPECT_EQ(E.TexteSubstituts(), (std::vector<std::string>{"2 16+2 [3]", "2 21+1 [3]", "2 18+3 [3]"}));
  const TCardinalDynArray substituts = E.B().FRelationCoursSubstitut->NumerosCoursSubstitutsDeCoursNormalNumero(c);
  // Stops the test here if a substitute is missing, since the next check reads the third one by
  // its index.
  ASSERT_EQ(substituts.size(), 3u);
  EXPECT_EQ(
      E.B().FRelationCoursRessource->NumerosRessourcesDuCoursDuGenre(substituts[2], G::Professeur, Semaines(3, 3)),
      TCardinalDynArray{E.Prof2})
      << "the absent teacher is not in the substitute of the overlap";
  EXPECT_TRUE(E.AucunLocal());

  // The absence still stands: the course cannot get its whole slot back, but its substitutes go.
  EXPECT_FALSE(E.Substitut()->DesannulerCours(c, Semaines(3, 3), C::gcaAbsence, absence, true));
  // The false result above does not mean that nothing was done: the substitutes are gone all the
  // same.
  EXPECT_TRUE(E.TexteSubstituts().empty());
  EXPECT_TRUE(E.AucunLocal());
}

// The group has no course of its own. A is found through the group's component, the class, and one
// place is enough: room is asked at place 0 alone, yet A, on places 0 and 1, is cancelled on both
// weeks.
TEST_F(Substituts, RoomForAGroupIsRoomForItsComponentsToo) {
  const uint32_t groupe = E.F.B.Groupe();
  E.F.B.Composante(groupe, G::Classe, E.Classe);
  E.Substitut()->FairePlaceRessource(G::Groupe, groupe, Semaines(3, 4), TAbsencesCoursEssai::Place(0, 0), 1, 0, true);
  EXPECT_EQ(E.TexteAnnulations(), (std::vector<std::string>{Annulation(A, C::gcaPourFairePlace, "[3,4]")}))
      << "A holds the group's class";
  EXPECT_TRUE(E.AucunLocal());
}

// The weekly timetable's notices heard on the base's publisher, as "<words>".
class EcouteHebdo {
 public:
  // The callback holds the address of this object, so the listener must stay where it is for as
  // long as it is subscribed.
  explicit EcouteHebdo(TBaseXiZYV& ABase) : FBase(ABase) {
    FBase.Publisher().Abonner({"HEBDO"}, TypeCallbackNotification::De(this, &EcouteHebdo::Entendre));
  }
  // Rebuilds the same object and method pair to name the subscription to end. Without this the
  // publisher would keep a callback to a destroyed object.
  ~EcouteHebdo() {
    FBase.Publisher().Desabonner({"HEBDO"}, TypeCallbackNotification::De(this, &EcouteHebdo::Entendre));
  }
  // Copies are forbidden: a copy would have another address, hence no subscription of its own to
  // receive with or to end.
  EcouteHebdo(const EcouteHebdo&) = delete;
  EcouteHebdo& operator=(const EcouteHebdo&) = delete;
  // Joins the words with single spaces, none at the start, so a notice and its arguments compare
  // as one text.
  void Entendre(TPublisher*, std::span<const std::string> AMots, void*) {
    std::string ligne;
    for (const std::string& m : AMots) ligne += (ligne.empty() ? "" : " ") + m;
    Lignes.push_back(ligne);
  }
  // In order of arrival, which the test checks along with the content.
  std::vector<std::string> Lignes;

 private:
  // Not owned: the base has to outlive the listener, as the destructor still uses its publisher.
  TBaseXiZYV& FBase;
};

// The same steps run twice, in a simulation and outside one. The first case checks that the work
// is really done, substitute made and deleted, yet nothing is announced.
TEST(NoticesSubstituts, ACancellationToMakeRoomAndADeletionAreAnnouncedOutsideSimulationOnly) {
  for (const bool simulation : {false, true}) {
    SCOPED_TRACE(simulation ? "in a simulation" : "on the published base");
    // Each pass builds its own base, so the second cannot hear or see anything of the first.
    TSubstitutsEssai e(0);
    const uint32_t a = e.Cours(TAbsencesCoursEssai::Place(0, 0), 2, Semaines(1, 20), e.Prof1);
    const uint32_t b = e.Cours(TAbsencesCoursEssai::Place(1, 0), 2, Semaines(1, 20), e.Prof2);
    // Subscribed once the two courses exist, so their creation cannot add lines. Declared after
    // the base, it is destroyed before it.
    EcouteHebdo ecoute(e.B());
    IPtr<ITransactionBase> transaction = e.B().CreerTransaction(simulation);
    // Checks that opening the transaction really put the base in the wanted state; otherwise the
    // silence expected below would prove nothing.
    ASSERT_EQ(e.B().EnSimulation(), simulation);
    uint32_t s = 0;
    e.Direct()->CreerSubstitutPlace(b, Semaines(3, 3), Semaines(3, 3), TAbsencesCoursEssai::Place(0, 0), 2, true, s,
                                    false, false);
    ASSERT_NE(s, 0u);
    // Week 3 is the substitute's only week, so removing it deletes the substitute.
    e.Substitut()->EnleverDomaineDeSubstitutNumero(s, Semaines(3, 3), 0);
    EXPECT_FALSE(e.B().FCours->Existe(s));
    if (simulation) {
      // Ended before the lines are read, so that a notice sent by the rollback itself would be
      // caught too.
      transaction->Rollback();
      EXPECT_TRUE(ecoute.Lignes.empty());
      continue;
    }
    // Read after the commit, the list must be complete. A's cancellation is announced when it is
    // made, and its disappearance with the substitute adds no fourth line.
    transaction->Commit();
    // A cancelled to make room; the substitute's deletion, before (with the course that took its place:
    // none) and after.
    EXPECT_EQ(ecoute.Lignes,
              (std::vector<std::string>{"NotifAnnulation " + std::to_string(a),
                                        "NotifAvSupprSubst " + std::to_string(s) + " 0", "NotifApSupprSubst"}));
  }
}

// The order of the names is part of the contract: a remote call designates a method by its number.
// CreerSubstitutPlace has index 2 in the direct interface and is invoked as 5 in the last test, so
// numbering starts at 3. Inserting, removing or moving a method shifts the numbers of those after
// it.
TEST(InterfacesSubstituts, TheirGuidsAndTheirMethodsInSlotOrder) {
  EXPECT_EQ(IServiceSubstitut::IID, Guid("{08AD1C55-5D97-4757-8F5C-C6963A5D0C78}"));
  EXPECT_EQ(IServiceSubstitutDirect::IID, Guid("{489A7991-1228-4542-A0DE-0C84046A8E97}"));
  std::vector<std::string> noms;
  for (const TMethodeDeclaree& m : InterfaceDeclaree<IServiceSubstitut>().Methodes) noms.push_back(m.Nom);
  // EvaluerSubstitutDeCoursNumero appears twice on purpose: two methods bear that name and each
  // takes a slot.
  EXPECT_EQ(noms, (std::vector<std::string>{"TransfererAnnulations",
                                            "MettreAJourAnnulationsPourFairePlace",
                                            "FairePlaceATousSubstitutsSurDomaine",
                                            "VerrouillerMajAnnulationsPourFairePlace",
                                            "DeverrouillerMajAnnulationsPourFairePlace",
                                            "AnnulerCours",
                                            "DesannulerCours",
                                            "AnnulerOuSupprimerLesCours",
                                            "DesannulerLesCoursNormaux",
                                            "CreerSubstitutPlace",
                                            "CreerSubstitutTmp",
                                            "LibererSubstitutTmp",
                                            "ModifierPlaceEtDomaineDeCoursNumero",
                                            "ModifierRessourceCoursNumero",
                                            "ModifierMatiereCoursNumero",
                                            "FairePlaceRessource",
                                            "LeSubstitutTmpCourantEstPlacable",
                                            "CreerSubstitutComplementaire",
                                            "TrouerSubstitut",
                                            "PoserSubstitutNumero",
                                            "TraiterDeplacementCoursNumero",
                                            "PoserSubstitutTmpCourant",
                                            "EnleverDomaineDeSubstitutNumero",
                                            "EvaluerSubstitutDeCoursNumero",
                                            "EvaluerSubstitutDeCoursNumero",
                                            "TransfererAmenagementsCours",
                                            "CompacterTousSubstituts",
                                            "AjouterRemplacantsPourCours",
                                            "AjouterRemplacantsSurPlacePourCours",
                                            "GetMatierePourSubstitut",
                                            "MettreEnPermanence",
                                            "EnleverPermanence",
                                            "MettreSubstitutEnPermanence",
                                            "ModifierPonderationDeSusbstitutNumero",
                                            "SupprimerAmenagementsALaSemaineDeCoursNumero",
                                            "TransfererElevesVersCours",
                                            "GetRemplissageServices",
                                            "DeplacerCoursSolidairement",
                                            "DeplacerCoursSolidairementSurJour",
                                            "NotifierApresModificationCours"}));
  // The vector is used again; without this the second interface's names would follow the first's.
  noms.clear();
  for (const TMethodeDeclaree& m : InterfaceDeclaree<IServiceSubstitutDirect>().Methodes) noms.push_back(m.Nom);
  EXPECT_EQ(noms, (std::vector<std::string>{"PoserSubstitut", "TrouerSubstitut", "CreerSubstitutPlace",
                                            "ModifierMatiereSubstitut", "ModifierDomaineSubstitut",
                                            "PermanenceSubstitut", "ModifierPonderationSubstitut", "CompacterSubstitut",
                                            "DeplacerCoursSolidairement", "RemplacerRessource", "ForcerTransfertEleves",
                                            "ForcerRemplacementRessource"}));
  EXPECT_EQ(InfoType<TypeGenreAnnulationRemplacementProfesseur>()->NomsValeurs,
            (std::vector<std::string>{"GARPAucune", "GARPAnnulerCours", "GARPSubstitutAutomatique", "GARPPermanence"}));
  const TDroitsServiceDeclares* droits = TDroitsServices::Chercher(IServiceSubstitutDirect::IID);
  // Stops here when no rights are declared, as the next line reads through the pointer.
  ASSERT_NE(droits, nullptr);
  EXPECT_EQ(droits->Sujet, TypeDroitQuoi::DQ_Remplacement_Professeur);
}

// A number is valid only in the base that gave it, so each parameter that designates an article
// must be tied to its table to be converted on the way. A resource's table depends on its genre,
// so those parameters carry a list of candidate tables instead of one.
TEST_F(Substituts, TheDirectServicesNumbersTravelAsIdentsAResourceInTheTableItsGenreChooses) {
  TBaseXiZYV& b = E.B();
  // Each row gives the service, the method, the parameter and the table expected. APlace has no
  // table: it is a plain number and must travel unchanged.
  VerifierDeclarations(
      *E.F.Liste,
      {{IServiceSubstitutDirect::IID, "PoserSubstitut", "ANoSubstitut", b.FCours, false},
       {IServiceSubstitutDirect::IID, "PoserSubstitut", "ACoursResultat", b.FCours, false},
       {IServiceSubstitutDirect::IID, "CreerSubstitutPlace", "ANoCoursNormal", b.FCours, false},
       {IServiceSubstitutDirect::IID, "CreerSubstitutPlace", "ANoSubstitutCree", b.FCours, false},
       {IServiceSubstitutDirect::IID, "ModifierMatiereSubstitut", "AMatiere", b.FMatiere, false},
       {IServiceSubstitutDirect::IID, "ModifierMatiereSubstitut", "APourProf", b.FProfesseur, false},
       {IServiceSubstitutDirect::IID, "ModifierPonderationSubstitut", "APonderation", b.FPonderation, false},
       {IServiceSubstitutDirect::IID, "DeplacerCoursSolidairement", "ACoursAAnnuler.Elements", b.FCours, false},
       {IServiceSubstitutDirect::IID, "RemplacerRessource", "ANoAbsence", b.FAbsenceRessource, false},
       {IServiceSubstitutDirect::IID, "ForcerTransfertEleves", "ANoCoursFinal", b.FCours, false},
       {IServiceSubstitutDirect::IID, "PoserSubstitut", "APlace", nullptr, false}});
  TProxyGeneriqueServiceInvocable* proxy = ProxyGenerique(*E.F.Liste, IServiceSubstitutDirect::IID);
  ASSERT_NE(proxy, nullptr);
  // Two methods with two parameters each, four checks in all.
  for (const char* methode : {"RemplacerRessource", "ForcerRemplacementRessource"})
    for (const char* parametre : {"ANoRemplace", "ANoRemplacant"}) {
      SCOPED_TRACE(std::string(methode) + "." + parametre);
      // The conversion gives null for a serialiser of another kind, which the next assertion
      // reports before it is used.
      auto* genre = ConversionDynamique<TSerialisateurNumeroEtGenreArticle>(
          proxy->ChercherMethode(methode)->Parametres()->ChercherParNom(parametre)->Serialisateur());
      ASSERT_NE(genre, nullptr);
      // Compared in order as well as in content.
      EXPECT_EQ(genre->Tables(),
                (std::vector<TXiClientServeur_*>{b.FProfesseur, b.FGroupe, b.FClasse, b.FPartieDeClasse, b.FSalle}));
    }
  // The interface itself is the server's: no automatic proxy, a local one that refuses remote calls.
  EXPECT_EQ(ProxyGenerique(*E.F.Liste, IServiceSubstitut::IID), nullptr);
  // Being local is what makes the proxy refuse remote calls, so a client has to go through the
  // direct service.
  EXPECT_EQ(E.F.Liste->GetProxy(IServiceSubstitut::IID)->GetVisibilite(), VisibiliteLocale);
}

TEST_F(Substituts, ARefusalReadInBytesComesOutAsTheMakingRoomError) {
  // The course's ident, the weeks 3 to 5 twice (8 bytes), the place and duration, not forced, then the two
  // flags (no study period, no resource removal).
  const std::string requete = Entier(static_cast<int32_t>(E.B().FCours->Get(B).Ident)) + H("3800000000000000") +
                              H("3800000000000000") + Entier(0) + Entier(2) + H("00") + H("00") + H("00");
  // The bytes are read in the order of the parameters. The number of the substitute made is a
  // result, so the request has nothing for it between the forced flag and the last two.
  TStringStream flux(requete);
  // 5 is CreerSubstitutPlace. With B's weeks 3 to 5 at place 0 for 2 places, unforced, it is the
  // refusal by A seen earlier, and the error must keep its own type after passing through the
  // proxy.
  EXPECT_THROW(ProxyGenerique(*E.F.Liste, IServiceSubstitutDirect::IID)->InvoquerLocalement(5, nullptr, flux),
               EErreurPoseSubstitutFairePlace);
  EXPECT_TRUE(E.TexteSubstituts().empty());
  EXPECT_TRUE(E.AucunLocal());
}

}  // namespace NV_FICHIER
}  // namespace nv::test
