// The engine's occupation of a resource, on a day of 8 places (2 a sequence) whose half-board window is
// places 3 and 4: the zones a course touches (a table over its first and last places), the isolated
// short course and the second one that ends it, the lunch taken on a worked half-board day even when it
// was wished, the totals and their preference score, additions outside the evaluated weeks ignored, the
// weekly and yearly zone days, the day record's reads and the sets of places; random additions against a
// plain table of every week's days. Built from a base: the same picture as the one made by hand from the
// resource's availabilities and its placed normal courses (a course of two relations of a two-occurrence
// teacher once, with both relations' weeks; fathers, courses to place and substitutes left out), a class
// part taken as its class, the current article for resource 0, the courses of a list of relations and
// those of the cousins (a part's and its class's); a picture taken up again for another resource reads it
// as a new picture does.
#include "engine/placement/occupation_ressource.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <initializer_list>
#include <memory>
#include <random>
#include <vector>

#include "model/params/support/base_zyv_essai.h"
#include "model/shared/table_drv_professeur.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_disponibilite.h"
#include "model/timetable/types_cours.h"

namespace nv {
namespace NV_FICHIER {

using Z = TypeZoneJournee;

// Weeks are numbered from 1 to 52, as in the loops below. The list is a set, so order does not
// matter, and a repeated week such as Semaines({7, 7}) stands once.
TypeDomaine Semaines(std::initializer_list<int> ASemaines) {
  TypeDomaine d;
  for (int s : ASemaines) d.Inclure(s);
  return d;
}

// The window is half open: DebutDemiPension is its first place and FinDemiPension the first place
// after it. With 3 and 5, the morning is places 0 to 2, lunch 3 and 4, the afternoon 5 to 7. The
// literal places in the tests below are chosen around these bounds, so a change here changes what
// they expect.
TypeGrilleOccupation Grille(bool ADemiPension = true) {
  TypeGrilleOccupation g;
  g.PlacesParJour = 8;
  g.PlacesParSequence = 2;
  g.DemiPensionActive = ADemiPension;
  g.DebutDemiPension = 3;
  g.FinDemiPension = 5;
  g.JoursDemiPension.fill(true);
  // Day 2, places 16 to 23, has no half-board, which gives the lunch test a day worked in the
  // morning and the afternoon whose window stays open.
  g.JoursDemiPension[2] = false;
  return g;
}

// The picture covers 40 places, five days of 8. Places are counted through the week, so day d
// starts at place 8 * d, which is why the tests write 8 * 3 + 6 for place 6 of day 3.
std::unique_ptr<TOccupationRessource> Occupation(const TypeDomaine& ASemaines = Semaines({1, 2, 3})) {
  auto o = std::make_unique<TOccupationRessource>(Grille(), 40, ASemaines, TypeGenreRessource::Professeur, 7);
  o->Initialiser(TypeGenreRessource::Professeur, 7);
  return o;
}

// The places are those inside a day, from 0, as the day records hold them, and not the week-wide
// places given to the additions.
EnsemblePlacesJour Places(std::initializer_list<uint32_t> APlaces) {
  EnsemblePlacesJour e;
  for (uint32_t p : APlaces) e.Inclure(p);
  return e;
}

TEST(OccupationRessource, TheZonesOfTheDay) {
  const TypePlacesZone z = TypePlacesZone::DeGrille(Grille());
  EXPECT_EQ(z.Debut, (std::array<uint32_t, 3>{0, 3, 5}));
  EXPECT_EQ(z.Fin, (std::array<uint32_t, 3>{2, 4, 8})) << "the afternoon ends one past the day's last place";
  // With the window starting at 0, taking one from an unsigned bound would wrap round to a huge
  // value. The ends of the morning and of lunch are expected to stop at 0 instead.
  TypeGrilleOccupation sansFenetre = Grille();
  sansFenetre.DebutDemiPension = 0;
  sansFenetre.FinDemiPension = 0;
  const TypePlacesZone v = TypePlacesZone::DeGrille(sansFenetre);
  EXPECT_EQ(v.Fin[0], 0u);
  EXPECT_EQ(v.Fin[1], 0u);
}

TEST(OccupationRessource, TheZonesACourseTouches) {
  struct Cas {
    uint32_t debut, fin;
    std::array<int32_t, 3> nbCours;
  };
  // A course is in the morning when it starts before place 3, in the afternoon when it ends at
  // place 5 or later, and at lunch when it meets the window. Places 4 to 5 start too late for the
  // morning, end in the afternoon and hold place 4, hence {0, 1, 1}. The last case repeats 3 to 4
  // on day 1, to check that the day's offset is taken off.
  for (const Cas& c :
       {Cas{0, 1, {1, 0, 0}}, Cas{3, 4, {0, 1, 0}}, Cas{4, 4, {0, 1, 0}}, Cas{2, 3, {1, 1, 0}}, Cas{4, 5, {0, 1, 1}},
        Cas{5, 7, {0, 0, 1}}, Cas{1, 6, {1, 1, 1}}, Cas{8 + 3, 8 + 4, {0, 1, 0}}}) {
    SCOPED_TRACE(testing::Message() << "places " << c.debut << " to " << c.fin);
    // A new picture for each case, since the zone counts add up from one course to the next.
    const auto possedee = Occupation();
    auto& o = *possedee;
    o.AjouterOccupation(c.debut, c.fin, Semaines({2}));
    const TypeOccupationParJour j = o.GetOccupationJour(2, c.debut / 8);
    EXPECT_EQ(j.NBCours, c.nbCours);
    EXPECT_EQ(j.PlacesOccupees.Premiere(), static_cast<int32_t>(c.debut % 8));
    EXPECT_EQ(j.PlacesOccupees.Derniere(), static_cast<int32_t>(c.fin % 8));
    EXPECT_EQ(o.GetOccupationJour(1, c.debut / 8), TypeOccupationParJour{}) << "another week untouched";
  }
}

// The flag needs three things at once: one course in the zone, none at lunch that day, and fewer
// than two sequences of places, here fewer than 4. The steps below break these conditions in turn.
TEST(OccupationRessource, AnIsolatedShortCourseAndTheSecondOneThatEndsIt) {
  const auto possedee = Occupation();
  auto& o = *possedee;
  o.AjouterOccupation(0, 0, Semaines({1}));
  EXPECT_TRUE(o.GetOccupationJour(1, 0).CoursIsole[0]) << "one short course, nothing at lunch";
  o.AjouterOccupation(1, 1, Semaines({1}));
  EXPECT_FALSE(o.GetOccupationJour(1, 0).CoursIsole[0]) << "two courses in the morning";

  o.AjouterOccupation(8 + 0, 8 + 3, Semaines({1}));
  EXPECT_FALSE(o.GetOccupationJour(1, 1).CoursIsole[0]) << "reaching the lunch window";
  o.AjouterOccupation(16 + 5, 16 + 7, Semaines({1}));
  EXPECT_TRUE(o.GetOccupationJour(1, 2).CoursIsole[2]) << "3 places are short with 2 a sequence";
  // This course starts on place 4, inside the window, so it counts at lunch as well as being four
  // places long. Either is enough to keep the flag off.
  o.AjouterOccupation(24 + 4, 24 + 7, Semaines({1}));
  EXPECT_FALSE(o.GetOccupationJour(1, 3).CoursIsole[2]) << "4 places are not short";
}

TEST(OccupationRessource, TheLunchOfAWorkedHalfBoardDayIsTakenEvenWhenWished) {
  const auto possedee = Occupation();
  auto& o = *possedee;
  // The wish comes before the courses, so that closing the window has something to withdraw.
  // Closing happens when a course is added, once the day has courses both in the morning and in
  // the afternoon.
  o.AjouterVoeu(3, 4, Semaines({1, 2}));
  o.AjouterOccupation(0, 1, Semaines({1, 2}));
  EXPECT_TRUE(o.GetOccupationJour(1, 0).Indisponible.EstVide()) << "the morning alone";
  // Week 1 alone gets an afternoon course, so weeks 1 and 2, alike on this day until now, must
  // part: closing lunch in week 1 must not touch the wish of week 2.
  o.AjouterOccupation(6, 7, Semaines({1}));
  EXPECT_EQ(o.GetOccupationJour(1, 0).Indisponible, Places({3, 4}));
  EXPECT_TRUE(o.GetOccupationJour(1, 0).Voeu.EstVide());
  EXPECT_EQ(o.GetOccupationJour(2, 0).Voeu, Places({3, 4})) << "week 2 is worked in the morning only";

  o.AjouterOccupation(16 + 0, 16 + 0, Semaines({1}));
  o.AjouterOccupation(16 + 7, 16 + 7, Semaines({1}));
  EXPECT_TRUE(o.GetOccupationJour(1, 2).Indisponible.EstVide()) << "day 2 is no half-board day";

  TOccupationRessource sans(Grille(false), 40, Semaines({1}), TypeGenreRessource::Salle, 1);
  sans.AjouterOccupation(0, 0, Semaines({1}));
  sans.AjouterOccupation(7, 7, Semaines({1}));
  EXPECT_TRUE(sans.GetOccupationJour(1, 0).Indisponible.EstVide()) << "half-board switched off";
}

// A course scores 4 for each softly unavailable place, 1 for each wished one and 2 for any other,
// in each evaluated week. Week 1 gives 4 + 1 + 2 = 7 and week 2, without the soft place, 2 + 1 + 2
// = 5. The availabilities must therefore be in the picture before the course is added.
TEST(OccupationRessource, TotalsScoreThePlacesAsTheyWereAndIgnoreOtherWeeks) {
  const auto possedee = Occupation(Semaines({1, 2}));
  auto& o = *possedee;
  o.AjouterIndisponibiliteSouple(0, 0, Semaines({1}));
  o.AjouterVoeu(1, 1, Semaines({1, 2}));
  o.AjouterOccupation(0, 2, Semaines({1, 2, 9}));
  EXPECT_EQ(o.DureeCoursRecenses(), 2u * 3u) << "two evaluated weeks of three places";
  EXPECT_EQ(o.ScorePlacesCours(), (4u + 1u + 2u) + (2u + 1u + 2u));
  // Week 9 is not evaluated, so neither addition may change the totals or leave anything to read
  // in that week.
  o.AjouterOccupation(0, 2, Semaines({9}));
  o.AjouterVoeu(5, 5, Semaines({9}));
  EXPECT_EQ(o.DureeCoursRecenses(), 6u);
  EXPECT_EQ(o.GetOccupationJour(9, 0), TypeOccupationParJour{});
  o.AjouterVoeu(5, 4, Semaines({1}));
  EXPECT_FALSE(o.GetOccupationJour(1, 0).Voeu.Contient(5)) << "last before first adds nothing";
}

// Each zone holds a set of bits, bit d for day d. Place 8 * 3 + 6 is in the afternoon of day 3 and
// gives 0b1000; place 8 * 4 + 3 is at lunch on day 4 and gives 0b10000.
TEST(OccupationRessource, WeeklyAndYearlyDaysOfEachZone) {
  const auto possedee = Occupation();
  auto& o = *possedee;
  o.AjouterOccupation(0, 0, Semaines({1}));
  o.AjouterOccupation(8 * 3 + 6, 8 * 3 + 6, Semaines({2}));
  o.AjouterOccupation(8 * 4 + 3, 8 * 4 + 3, Semaines({2, 3}));
  EXPECT_EQ(o.OccupationHebdomadaireParZone(1), (TypeJoursParZone{0b1, 0, 0}));
  // Over several weeks the days are joined: the morning comes from week 1, lunch and the afternoon
  // from week 2.
  EXPECT_EQ(o.OccupationHebdomadaireParZone(Semaines({1, 2})), (TypeJoursParZone{0b1, 0b10000, 0b1000}));
  // The yearly answer is indexed by week minus one. Week 1 was not asked for, so entry 0 stays
  // empty although that week has a morning course; entry 2 is week 3. Without an argument, entry 0
  // does show that course.
  const auto annee = o.OccupationAnnuelleParZone(Semaines({2, 3}));
  EXPECT_EQ(annee[0], (TypeJoursParZone{}));
  EXPECT_EQ(annee[2], (TypeJoursParZone{0, 0b10000, 0}));
  EXPECT_EQ(o.OccupationAnnuelleParZone()[0], (TypeJoursParZone{0b1, 0, 0}));
}

TEST(OccupationRessource, EachWeekReadsWhatAPictureOfThatWeekAloneHolds) {
  // Courses and unavailabilities on random weeks among 1..6, read week by week between the additions and
  // after the picture is started again: each week's day equals the one of a picture of that week alone.
  std::mt19937 alea(96);
  const TypeDomaine toutes = Semaines({1, 2, 3, 4, 5, 6});
  const auto possedee = Occupation(toutes);
  auto& o = *possedee;
  std::vector<std::unique_ptr<TOccupationRessource>> seules;
  // One reference picture for each week. It evaluates that week alone, so its days have no other
  // week to be shared with.
  for (int w = 1; w <= 6; ++w) seules.push_back(Occupation(Semaines({w})));
  for (int tour = 0; tour < 3; ++tour) {
    for (int n = 0; n < 40; ++n) {
      TypeDomaine semaines;
      for (int w = 1; w <= 6; ++w)
        if (alea() % 2 == 0) semaines.Inclure(w);
      const uint32_t jour = alea() % 5, debut = jour * 8 + alea() % 8;
      // The last place is held to the end of the day, as a course belongs to one day: from place 7
      // a length of three is cut back to place 7.
      const uint32_t fin = std::min(jour * 8 + 7, debut + static_cast<uint32_t>(alea() % 3));
      const bool cours = alea() % 4 != 0;
      // All seven pictures get the same call with the full set of weeks. A reference picture must
      // drop the weeks it does not evaluate by itself, so that rule is tested here too.
      for (auto* p :
           {&o, seules[0].get(), seules[1].get(), seules[2].get(), seules[3].get(), seules[4].get(), seules[5].get()}) {
        if (cours)
          p->AjouterOccupation(debut, fin, semaines);
        else
          p->AjouterIndisponibilite(debut, fin, semaines);
      }
      // Reading between two additions, on the day just changed, shows at once an addition that
      // reached a wrong week, before later ones can cover it.
      const int w = static_cast<int>(alea() % 6) + 1;
      ASSERT_EQ(o.GetOccupationJour(w, jour), seules[w - 1]->GetOccupationJour(w, jour))
          << "turn " << tour << ", addition " << n << ", week " << w;
    }
    for (int w = 1; w <= 6; ++w)
      for (uint32_t d = 0; d < 5; ++d) {
        ASSERT_EQ(o.GetOccupationJour(w, d), seules[w - 1]->GetOccupationJour(w, d)) << "week " << w << ", day " << d;
        // SemainesVariante gives a mask with bit w for week w, not w - 1. The record that
        // VarianteJour names for a week must list that week. The shift is made on 64 bits because
        // weeks go up to 52.
        EXPECT_NE(o.SemainesVariante(d, o.VarianteJour(w, d)) & (uint64_t{1} << w), 0u) << "week " << w;
      }
    // The same objects go on to the next round, so anything left from this one would show as a
    // difference there as well.
    o.Initialiser(TypeGenreRessource::Professeur, 7);
    for (auto& p : seules) p->Initialiser(TypeGenreRessource::Professeur, 7);
    for (int w = 1; w <= 6; ++w) ASSERT_EQ(o.GetOccupationJour(w, 0), TypeOccupationParJour{}) << w;
  }
}

// The second resource uses the same day as the first, day 1, with a course on place 4, which the
// former one also took. Anything left over would then show as a lunch count of 2, a place 5 or an
// unavailability.
TEST(OccupationRessource, APictureStartedAgainHoldsNothingOfTheFormerOne) {
  const auto possedee = Occupation();
  auto& o = *possedee;
  o.AjouterIndisponibilite(8 + 1, 8 + 2, Semaines({1, 2}));
  o.AjouterOccupation(8 + 4, 8 + 5, Semaines({1, 2, 3}));
  ASSERT_EQ(o.GetOccupationJour(2, 1).NBCours, (std::array<int32_t, 3>{0, 1, 1}));
  o.Initialiser(TypeGenreRessource::Classe, 3);
  for (int w : {1, 2, 3}) EXPECT_EQ(o.GetOccupationJour(w, 1), TypeOccupationParJour{}) << w;
  EXPECT_EQ(o.OccupationHebdomadaireParZone(2), TypeJoursParZone{});
  o.AjouterOccupation(8 + 4, 8 + 4, Semaines({2}));
  const TypeOccupationParJour j = o.GetOccupationJour(2, 1);
  EXPECT_EQ(j.NBCours, (std::array<int32_t, 3>{0, 1, 0}));
  EXPECT_EQ(j.PlacesOccupees, Places({4}));
  EXPECT_TRUE(j.Indisponible.EstVide()) << "the former unavailability is gone";
  EXPECT_EQ(o.GetOccupationJour(1, 1), TypeOccupationParJour{});
}

TEST(OccupationRessource, ADayEveryWeekOfWhichTakesACourseIsClearedByANewPicture) {
  // Every week evaluated: the day's one record takes the course for all of them.
  const auto possedee = Occupation(TypeDomaine::DomainePlein());
  auto& o = *possedee;
  // Every evaluated week is concerned, so the day's shared record changes in place and no split
  // takes place. Clearing must therefore empty that record itself and not just drop the split
  // ones.
  o.AjouterOccupation(8 + 4, 8 + 5, TypeDomaine::DomainePlein());
  for (int w : {1, 30, 52}) EXPECT_EQ(o.GetOccupationJour(w, 1).PlacesOccupees, Places({4, 5})) << w;
  o.Initialiser(TypeGenreRessource::Classe, 3);
  for (int w : {1, 30, 52}) EXPECT_EQ(o.GetOccupationJour(w, 1), TypeOccupationParJour{}) << w;
  // After clearing, one week out of 52 gets a course. Week 5 must part from the shared record, and
  // week 6, still on it, must read as empty.
  o.AjouterOccupation(8 + 1, 8 + 1, Semaines({5}));
  EXPECT_EQ(o.GetOccupationJour(5, 1).PlacesOccupees, Places({1}));
  EXPECT_EQ(o.GetOccupationJour(6, 1), TypeOccupationParJour{});
}

// Switching the count off leaves out the duration and the score. The places, the zone counts and
// the lunch closed by the courses must come out the same, so the additions cover a wish, a soft
// place and a day worked on both sides of lunch.
TEST(OccupationRessource, WithoutCountsTheCoursesChangeWhatTheEvaluationReadsAlike) {
  const auto avec = Occupation(), sans = Occupation();
  sans->SetDecompterCours(false);
  for (TOccupationRessource* o : {avec.get(), sans.get()}) {
    o->AjouterVoeu(3, 4, Semaines({1, 2}));
    o->AjouterIndisponibiliteSouple(0, 0, Semaines({1}));
    o->AjouterOccupation(0, 1, Semaines({1, 2}));
    o->AjouterOccupation(6, 7, Semaines({1}));
    o->AjouterOccupation(8 + 2, 8 + 2, Semaines({2, 3}));
  }
  for (int w : {1, 2, 3})
    for (uint32_t d : {0u, 1u}) {
      SCOPED_TRACE(std::to_string(w) + " " + std::to_string(d));
      const TypeOccupationParJour a = avec->GetOccupationJour(w, d), s = sans->GetOccupationJour(w, d);
      EXPECT_EQ(s.PlacesOccupees, a.PlacesOccupees);
      EXPECT_EQ(s.Indisponible, a.Indisponible);
      EXPECT_EQ(s.Voeu, a.Voeu);
      EXPECT_EQ(s.NBCours, a.NBCours);
    }
  // Two pictures that both failed to close lunch would agree in the loop above, so the closing is
  // checked on its own.
  EXPECT_EQ(avec->GetOccupationJour(1, 0).Indisponible, Places({3, 4})) << "the meal window closed";
  EXPECT_GT(avec->DureeCoursRecenses(), 0u);
  EXPECT_EQ(sans->DureeCoursRecenses(), 0u);
  EXPECT_EQ(sans->ScorePlacesCours(), 0u);
}

// The record is filled by hand, without a picture, so its fields may hold combinations that
// additions would not give, such as a morning count of 1 with place 1 alone occupied.
TEST(OccupationRessource, TheDayRecordsReads) {
  const TypeGrilleOccupation g = Grille();
  TypeOccupationParJour j;
  EXPECT_FALSE(JourneeOccupee(j));
  EXPECT_EQ(NombreDemiJourneesLibres(j, false, false), 2);
  EXPECT_EQ(PlacesLibresDansZonesTravaillees(g, j), 0) << "no zone worked";
  j.NBCours[1] = 1;
  EXPECT_EQ(NombreDemiJourneesLibres(j, false, false), 1) << "a course at lunch joins the two halves";
  EXPECT_EQ(NombreDemiJourneesLibres(j, true, false), 1);
  j.NBCours[0] = 1;
  j.PlacesOccupees = Places({1});
  j.Indisponible = Places({2, 6});
  EXPECT_TRUE(ZoneOccupee(j, Z::ZMatin));
  EXPECT_FALSE(ZoneOccupee(j, Z::ZApresMidi));
  EXPECT_EQ(NombreDemiJourneesLibres(j, false, false), 1);
  // With the last argument true, the empty afternoon is no longer counted among the free
  // half-days, and as the morning has a course nothing is left.
  EXPECT_EQ(NombreDemiJourneesLibres(j, false, true), 0);
  // Morning and lunch worked: 5 places, less 1 and 2 taken there; 6 is in the empty afternoon.
  EXPECT_EQ(PlacesLibresDansZonesTravaillees(g, j), 3);
  EXPECT_EQ(PlacesPrises(j), Places({1, 2, 6}));
}

// A set holds places 0 to 255, and -1 stands for the first or last place of an empty one. Place
// 255 is kept and 256 dropped, which pins the upper bound from both sides; 7, 8, 9 and 255 then
// make four.
TEST(OccupationRessource, SetsOfPlaces) {
  EnsemblePlacesJour e;
  EXPECT_EQ(e.Premiere(), -1);
  EXPECT_EQ(e.Derniere(), -1);
  e.Inclure(256);
  EXPECT_TRUE(e.EstVide()) << "past 255 ignored";
  e.InclureIntervalle(7, 9);
  e.Inclure(255);
  EXPECT_EQ(e.Nombre(), 4);
  EXPECT_EQ(e.Premiere(), 7);
  EXPECT_EQ(e.Derniere(), 255);
  e.Retirer(Places({8, 255}));
  EXPECT_EQ(e, Places({7, 9}));
  e.Unir(Places({0}));
  EXPECT_EQ(e.Premiere(), 0);
}

// The resource and the totals are compared as well as the days. Weeks outside the evaluated ones
// and days past the picture's last place are read too, so an addition that strayed there would be
// seen.
void ExpectMemeOccupation(const TOccupationRessource& AObtenue, const TOccupationRessource& AAttendue) {
  EXPECT_EQ(AObtenue.GenreRessource(), AAttendue.GenreRessource());
  EXPECT_EQ(AObtenue.NumeroRessource(), AAttendue.NumeroRessource());
  EXPECT_EQ(AObtenue.DureeCoursRecenses(), AAttendue.DureeCoursRecenses());
  EXPECT_EQ(AObtenue.ScorePlacesCours(), AAttendue.ScorePlacesCours());
  for (int w = 1; w <= 52; ++w)
    for (uint32_t d = 0; d < 7; ++d)
      EXPECT_EQ(AObtenue.GetOccupationJour(w, d), AAttendue.GetOccupationJour(w, d)) << "week " << w << " day " << d;
}

TEST(OccupationRessource, AdditionsOverManyWeeksGiveEachWeekWhatItGetsAlone) {
  // The weeks holding the same day share its record: an addition over weeks that share it with others
  // splits it. The same random additions made over their weeks at once and week by week give the same
  // picture, after a new picture too; on days of 8 places and of 100 (the meal window past place 63).
  std::mt19937 alea(165);
  // Both bounds are included. The seed is fixed, so a failing run can be repeated with the same
  // library; the standard leaves the way a distribution draws its numbers to each library.
  const auto entier = [&](int32_t ADebut, int32_t AFin) {
    return std::uniform_int_distribution<int32_t>(ADebut, AFin)(alea);
  };
  TypeGrilleOccupation longue = Grille();
  longue.PlacesParJour = 100;
  longue.DebutDemiPension = 60;
  longue.FinDemiPension = 70;
  // The weeks leave gaps and include the last one, 52, while the additions draw from the whole
  // year. Many of the weeks drawn must thus be ignored.
  const TypeDomaine evaluees = Semaines({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 20, 52});
  for (const TypeGrilleOccupation& grille : {Grille(), longue}) {
    const auto n = static_cast<int32_t>(grille.PlacesParJour);
    // This picture lives through the three rounds and is cleared at the start of each, while its
    // week-by-week counterpart is built new every time. The comparison therefore also covers
    // records reused after a clearing.
    TOccupationRessource ensemble(grille, 5 * grille.PlacesParJour, evaluees, TypeGenreRessource::Salle, 3);
    for (int tour = 0; tour < 3; ++tour) {
      TOccupationRessource parSemaine(grille, 5 * grille.PlacesParJour, evaluees, TypeGenreRessource::Salle, 3);
      ensemble.Initialiser(TypeGenreRessource::Salle, 3);
      parSemaine.Initialiser(TypeGenreRessource::Salle, 3);
      // A new picture keeps the totals running.
      const uint32_t duree = ensemble.DureeCoursRecenses(), score = ensemble.ScorePlacesCours();
      for (int i = 0; i < 300; ++i) {
        TypeDomaine semaines;
        for (int w = 1; w <= 52; ++w)
          if (entier(0, 3) == 0 || w == entier(1, 52)) semaines.Inclure(w);
        // Any place of the five days. The end goes up to a quarter of a day further but stops at
        // the day's last place: on 100 places, 190 plus 25 gives 199 and not 215.
        const auto debut = static_cast<uint32_t>(entier(0, 5 * n - 1));
        const uint32_t fin = std::min(debut + static_cast<uint32_t>(entier(0, n / 4)), (debut / n + 1) * n - 1);
        // Drawn once, outside the lambda, so that both pictures get the same kind of addition.
        // Three values out of six fall in the default case, which makes half of the additions
        // courses.
        const int genre = entier(0, 5);
        const auto ajouter = [&](TOccupationRessource& o, const TypeDomaine& ASemaines) {
          switch (genre) {
            case 0: o.AjouterVoeu(debut, fin, ASemaines); break;
            case 1: o.AjouterIndisponibilite(debut, fin, ASemaines); break;
            case 2: o.AjouterIndisponibiliteSouple(debut, fin, ASemaines); break;
            default: o.AjouterOccupation(debut, fin, ASemaines); break;
          }
        };
        ajouter(ensemble, semaines);
        // The split into single weeks is a fair reference because what a course does in a week,
        // its score included, depends on that week's day alone.
        for (int w = 1; w <= 52; ++w)
          if (semaines.Contient(w)) ajouter(parSemaine, Semaines({w}));
      }
      SCOPED_TRACE(testing::Message() << n << " places a day, round " << tour);
      // Its totals still hold those of the earlier rounds, so the growth since the start of this
      // round is compared with the totals of the new picture.
      EXPECT_EQ(ensemble.DureeCoursRecenses() - duree, parSemaine.DureeCoursRecenses());
      EXPECT_EQ(ensemble.ScorePlacesCours() - score, parSemaine.ScorePlacesCours());
      for (int w = 1; w <= 52; ++w)
        for (uint32_t d = 0; d < 7; ++d)
          ASSERT_EQ(ensemble.GetOccupationJour(w, d), parSemaine.GetOccupationJour(w, d))
              << "week " << w << " day " << d;
    }
  }
}

// The picture as a plain table of every week's days, each addition applied week by week and place by
// place as the picture's rules say.
struct TableSemaines {
  TypeGrilleOccupation Grille;
  TypeDomaine Evaluees;
  // Indexed by week minus one, then by day. No record is shared, so each week is simply written on
  // its own.
  std::array<std::array<TypeOccupationParJour, 7>, 52> Jours{};
  uint32_t Duree = 0, Score = 0;

  // The member pointer picks the set to fill. Nothing else is adjusted: a wish put on a lunch
  // already closed stays there until the next course of that day and week withdraws it. A last
  // place before the first adds nothing, and days past the seventh are dropped.
  void Places(EnsemblePlacesJour TypeOccupationParJour::*AEnsemble, uint32_t APremiere, uint32_t ADerniere,
              const TypeDomaine& ASemaines) {
    for (int w = 1; w <= 52; ++w)
      if ((ASemaines * Evaluees).Contient(w))
        for (uint32_t p = APremiere; p <= ADerniere && p / Grille.PlacesParJour < 7; ++p)
          (Jours[w - 1][p / Grille.PlacesParJour].*AEnsemble).Inclure(p % Grille.PlacesParJour);
  }
  // The order of the steps matters: the score reads the sets before the course changes them, the
  // counts grow before the isolated flags use them, and the lunch is closed last, from the new
  // counts. The two places must be on the same day, as the day comes from the first one.
  void Cours(uint32_t APremiere, uint32_t ADerniere, const TypeDomaine& ASemaines) {
    const uint32_t ppj = Grille.PlacesParJour, d = APremiere / ppj, s = APremiere % ppj, e = ADerniere % ppj;
    const bool matin = Grille.DebutDemiPension > s, apresMidi = Grille.FinDemiPension <= e;
    // Lunch is touched in three ways: from a start before the window, from an end after it, or by
    // a course wholly inside. With the window 3 to 5, places 2 to 3 match the first, 4 to 5 the
    // second and 3 to 4 the third.
    const bool dp =
        (matin && Grille.DebutDemiPension <= e) || (apresMidi && Grille.FinDemiPension > s) || (!matin && !apresMidi);
    const bool courte = e - s + 1 < 2 * Grille.PlacesParSequence;
    for (int w = 1; w <= 52; ++w) {
      if (!(ASemaines * Evaluees).Contient(w)) continue;
      TypeOccupationParJour& j = Jours[w - 1][d];
      Duree += ADerniere - APremiere + 1;
      // A place both softly unavailable and wished scores 4, as the soft set is tested first.
      // Scoring after the closing of lunch would turn a wished place of 1 into a plain one of 2.
      for (uint32_t q = s; q <= s + (ADerniere - APremiere); ++q)
        Score += j.IndispoSouple.Contient(q) ? 4 : j.Voeu.Contient(q) ? 1 : 2;
      j.NBCours[0] += matin;
      j.NBCours[1] += dp;
      j.NBCours[2] += apresMidi;
      // Called once the counts include the new course, so 1 means that this course is alone in its
      // zone. The length tested is that of the course being added.
      const auto isole = [&](size_t z) { return j.NBCours[z] == 1 && j.NBCours[1] == 0 && courte; };
      if (matin) j.CoursIsole[0] = isole(0);
      // A course at lunch clears both flags, even that of a half-day it does not touch, since the
      // rule wants no course at lunch that day. A course touching both morning and afternoon
      // crosses the window and comes here too, so the other branch handles an afternoon course
      // alone.
      if (dp)
        j.CoursIsole[0] = j.CoursIsole[2] = false;
      else if (apresMidi)
        j.CoursIsole[2] = isole(2);
      j.PlacesOccupees.InclureIntervalle(s, e);
      // Tested after every course, not just the one that completes the day. A course added later
      // thus closes again a lunch on which a wish was put in the meantime.
      if (Grille.DemiPensionActive && Grille.JoursDemiPension[d] && Grille.FinDemiPension > 0 && j.NBCours[0] > 0 &&
          j.NBCours[2] > 0)
        for (uint32_t q = Grille.DebutDemiPension; q < Grille.FinDemiPension; ++q) {
          // The places of lunch become unavailable and lose their wish. A soft unavailability
          // stays as it is, and so do the places a course already occupies there.
          j.Indisponible.Inclure(q);
          j.Voeu.Exclure(q);
        }
    }
  }
};

TEST(OccupationRessource, EveryAdditionGivesWhatAPlainTableOfTheWeeksHolds) {
  // Random availabilities and courses, all of them on every week (each day one record changed in
  // place), then, on the same picture taken up again for a second resource, a third of them on some
  // weeks over days holding other courses already; courses and availabilities across the boundary of
  // places 63 and 64 on days of 100 places (the meal window before it, then across it), on days of
  // exactly 64.
  std::mt19937 alea(1650);
  const auto entier = [&](int32_t ADebut, int32_t AFin) {
    return std::uniform_int_distribution<int32_t>(ADebut, AFin)(alea);
  };
  TypeGrilleOccupation cent = Grille();
  cent.PlacesParJour = 100;
  cent.DebutDemiPension = 40;
  cent.FinDemiPension = 50;
  TypeGrilleOccupation centRepasLoin = cent;
  // The window, places 62 to 69, lies on both sides of the boundary between 63 and 64, so closing
  // it has to change places on each side in one go.
  centRepasLoin.DebutDemiPension = 62;
  centRepasLoin.FinDemiPension = 70;
  TypeGrilleOccupation soixanteQuatre = Grille();
  soixanteQuatre.PlacesParJour = 64;
  soixanteQuatre.DebutDemiPension = 30;
  soixanteQuatre.FinDemiPension = 34;
  for (const TypeDomaine& evaluees : {TypeDomaine::DomainePlein(), Semaines({1, 2, 3, 4, 5, 6, 7, 8, 30, 52})})
    for (const TypeGrilleOccupation& grille : {Grille(), cent, centRepasLoin, soixanteQuatre}) {
      const auto n = static_cast<int32_t>(grille.PlacesParJour);
      TOccupationRessource o(grille, 5 * grille.PlacesParJour, evaluees, TypeGenreRessource::Professeur, 1);
      // The first resource uses the picture as built and adds on every week; the second takes the
      // same object up again and brings the split days.
      for (uint32_t ressource = 1; ressource <= 2; ++ressource) {
        // Taken up again this way, the picture starts its totals from zero: they are compared
        // below with those of a new table, without the subtraction that clearing by Initialiser
        // needs in the test above.
        if (ressource == 2)
          o.Reprendre(grille, 5 * grille.PlacesParJour, evaluees, TypeGenreRessource::Professeur, ressource);
        o.Designer(TypeGenreRessource::Professeur, ressource);
        TableSemaines t{grille, evaluees};
        for (int i = 0; i < 200; ++i) {
          TypeDomaine semaines = TypeDomaine::DomainePlein();
          if (ressource == 2 && entier(0, 2) == 0) {
            // The set starts full, so it is emptied before about one week in four is drawn. It may
            // stay empty or fall outside the evaluated weeks, in which case the addition must
            // change nothing.
            semaines = {};
            for (int w = 1; w <= 52; ++w)
              if (entier(0, 3) == 0) semaines.Inclure(w);
          }
          const uint32_t jour = static_cast<uint32_t>(entier(0, 4)) * grille.PlacesParJour;
          // Near the places 63 and 64 one time in three.
          const int32_t premiere = entier(0, 2) == 0 ? std::min(n - 1, entier(56, 66)) : entier(0, n - 1);
          const uint32_t debut = jour + static_cast<uint32_t>(premiere);
          // Up to 13 places, cut at the end of the day: from place 95 of 100 at most four more can
          // follow. On days of 8 places, the draw near 63 comes down to the last place, 7.
          const uint32_t fin = debut + static_cast<uint32_t>(entier(0, std::min(12, n - 1 - premiere)));
          switch (entier(0, 5)) {
            case 0:
              o.AjouterVoeu(debut, fin, semaines);
              t.Places(&TypeOccupationParJour::Voeu, debut, fin, semaines);
              break;
            case 1:
              o.AjouterIndisponibilite(debut, fin, semaines);
              t.Places(&TypeOccupationParJour::Indisponible, debut, fin, semaines);
              break;
            case 2:
              o.AjouterIndisponibiliteSouple(debut, fin, semaines);
              t.Places(&TypeOccupationParJour::IndispoSouple, debut, fin, semaines);
              break;
            default:
              o.AjouterOccupation(debut, fin, semaines);
              t.Cours(debut, fin, semaines);
              break;
          }
        }
        SCOPED_TRACE(testing::Message() << n << " places a day, meal window " << grille.DebutDemiPension << " to "
                                        << grille.FinDemiPension << ", " << evaluees.ToString() << ", resource "
                                        << ressource);
        EXPECT_EQ(o.DureeCoursRecenses(), t.Duree);
        EXPECT_EQ(o.ScorePlacesCours(), t.Score);
        for (int w = 1; w <= 52; ++w)
          for (uint32_t d = 0; d < 7; ++d)
            ASSERT_EQ(o.GetOccupationJour(w, d), t.Jours[w - 1][d]) << "week " << w << " day " << d;
      }
    }
}

TEST(OccupationRessource, APictureKeptAndGivenBackHoldsItsSplitDaysAgain) {
  // Days split into records of their own on several days (the records of all the days in one list): the
  // picture kept, changed, then given back is what it was, day by day and record by record; another
  // picture given the same state holds the same.
  const TypeDomaine evaluees = Semaines({1, 2, 3, 4, 5, 6});
  const auto possedee = Occupation(evaluees);
  auto& o = *possedee;
  // Each call takes two weeks, w and 7 - w, so that they share a record. In round 0 on day 0,
  // weeks 1 and 6 start at place 1, weeks 2 and 5 at places 2 and 5, weeks 3 and 4 at place 4,
  // which makes three different records. Another round moves the first places and the weeks
  // skipped.
  const auto ajouter = [](TOccupationRessource& AO, int ATour) {
    for (uint32_t d = 0; d < 5; ++d)
      for (int w = 1; w <= 6; ++w)
        if ((w + static_cast<int>(d) + ATour) % 3 != 0)
          AO.AjouterOccupation(d * 8 + (static_cast<uint32_t>(w + ATour) % 7), d * 8 + 7, Semaines({w, 7 - w}));
  };
  const auto image = [](const TOccupationRessource& AO) {
    std::vector<TypeOccupationParJour> jours;
    for (int w = 1; w <= 6; ++w)
      for (uint32_t d = 0; d < 7; ++d) jours.push_back(AO.GetOccupationJour(w, d));
    return jours;
  };
  ajouter(o, 0);
  // The test says nothing about split days unless there are some, so two separate days are checked
  // to hold more than one record before going on.
  ASSERT_GT(o.NombreVariantesJour(0), 1u);
  ASSERT_GT(o.NombreVariantesJour(3), 1u);
  const std::vector<TypeOccupationParJour> avant = image(o);
  TOccupationRessource::TEtat etat;
  o.Garder(etat);
  ajouter(o, 1);
  // The second round must really have changed the picture, or giving the state back would prove
  // nothing.
  ASSERT_NE(image(o), avant);
  o.Rendre(etat);
  EXPECT_EQ(image(o), avant);
  // The state is used a second time, on a picture that had no additions. Giving it back must
  // therefore leave it whole, and must bring the split records along with the days.
  const auto autre = Occupation(evaluees);
  autre->Rendre(etat);
  EXPECT_EQ(image(*autre), avant);
  for (uint32_t d = 0; d < 7; ++d) {
    ASSERT_EQ(autre->NombreVariantesJour(d), o.NombreVariantesJour(d)) << d;
    // Equal days could still be cut differently into records. The number of records, their order
    // and the weeks of each are compared too.
    for (size_t v = 0; v < o.NombreVariantesJour(d); ++v) {
      EXPECT_EQ(autre->SemainesVariante(d, v), o.SemainesVariante(d, v)) << d << " " << v;
      EXPECT_EQ(autre->Variante(d, v), o.Variante(d, v)) << d << " " << v;
    }
  }
  // Cleared, the picture holds one empty record a day again.
  o.Initialiser(TypeGenreRessource::Professeur, 7);
  for (uint32_t d = 0; d < 7; ++d) EXPECT_EQ(o.NombreVariantesJour(d), 1u) << d;
  EXPECT_EQ(image(o), std::vector<TypeOccupationParJour>(6 * 7));
}

using test::SemainesEssai;
using test::TBaseZyvEssai;

// The teacher has four courses, of which two count: K1, through two relations, and K4. K2 is still
// to be placed and K3 is a substitute's. The class has K5 and its part K6, each on a place of its
// own, so a picture tells by its places which of the two it took.
class OccupationRessourceDeBase : public ::testing::Test {
 protected:
  using G = TypeGenreRessource;
  using GA = TypeGenreArticleDispo;
  using GD = TypeGenreDisponibilite;
  using S = TypeStatutCours;
  using E = TypeEtatCours;

  OccupationRessourceDeBase() {
    P = B.Professeur(2);
    C = B.Classe();
    C1 = B.Partie(C);
    K1 = B.CoursPlace(S::EnseignementNormal, E::Pose, 12, 2, SemainesEssai(1, 20));
    R1a = B.Relation(K1, G::Professeur, P, SemainesEssai(1, 5));
    // Weeks 6 and 7 are in neither relation, and 21 to 30 are outside the course. Cut to the
    // evaluated weeks 1 to 10, K1 is left with 1 to 5 and 8 to 10, eight weeks.
    R1b = B.Relation(K1, G::Professeur, P, SemainesEssai(8, 30));
    K2 = B.CoursPlace(S::EnseignementNormal, E::APoser, 20, 1, SemainesEssai(1, 52));
    R2 = B.Relation(K2, G::Professeur, P, SemainesEssai(1, 52));
    K3 = B.CoursPlace(S::EnseignementRemplacement, E::Pose, 30, 1, SemainesEssai(1, 52));
    R3 = B.Relation(K3, G::Professeur, P, SemainesEssai(1, 52));
    // Here the course is the narrower side: its relation covers the year but the course is held in
    // weeks 2 and 3, so a reading of the relation's weeks alone would give ten.
    K4 = B.CoursPlace(S::EnseignementNormal, E::Impose, 1, 1, SemainesEssai(2, 3));
    R4 = B.Relation(K4, G::Professeur, P, SemainesEssai(1, 52));
    K5 = B.CoursPlace(S::EnseignementNormal, E::Pose, 5, 1, SemainesEssai(1, 52));
    B.Relation(K5, G::Classe, C, SemainesEssai(1, 52));
    K6 = B.CoursPlace(S::EnseignementNormal, E::Pose, 7, 1, SemainesEssai(1, 52));
    B.Relation(K6, G::PartieDivision, C1, SemainesEssai(1, 52));
    B.Disponibilite(GA::GA_Professeur, P, GD::GD_Voeu, SemainesEssai(1, 3));
    // A kind that is neither a wish nor an unavailability. The expected pictures hold no trace of
    // it, although it covers the whole year.
    B.Disponibilite(GA::GA_Professeur, P, GD::GD_Priorite1, SemainesEssai(1, 52));
    B.Disponibilite(GA::GA_Classe, C, GD::GD_IndisponibiliteSouple, SemainesEssai(4, 4));
  }
  // Builds the expected picture without reading the base: it starts empty and the test adds by
  // hand what should be found. The grid comes from the base's own settings, so both pictures cut
  // the days alike.
  std::unique_ptr<TOccupationRessource> ParLaMain(TypeGenreRessource AGenre, uint32_t ANumero) {
    auto o = std::make_unique<TOccupationRessource>(TypeGrilleOccupation::DeParametres(*B->FParametresGrille), 50,
                                                    Evaluees, AGenre, ANumero);
    o->Initialiser(AGenre, ANumero);
    return o;
  }

  TBaseZyvEssai B;
  const TypeDomaine Evaluees = SemainesEssai(1, 10);
  uint32_t P = 0, C = 0, C1 = 0, K1 = 0, K2 = 0, K3 = 0, K4 = 0, K5 = 0, K6 = 0;
  uint32_t R1a = 0, R1b = 0, R2 = 0, R3 = 0, R4 = 0;
};

TEST_F(OccupationRessourceDeBase, ATeachersPictureIsItsAvailabilitiesAndItsPlacedNormalCourses) {
  const TOccupationRessource obtenue(*B, 50, Evaluees, G::Professeur, P);
  const auto attendueP = ParLaMain(G::Professeur, P);
  TOccupationRessource& attendue = *attendueP;
  attendue.AjouterVoeu(0, 9, SemainesEssai(1, 3));
  attendue.AjouterOccupation(12, 13, SemainesEssai(1, 5) + SemainesEssai(8, 10));
  attendue.AjouterOccupation(1, 1, SemainesEssai(2, 3));
  ExpectMemeOccupation(obtenue, attendue);
  EXPECT_EQ(obtenue.GetOccupationJour(1, 1).NBCours, (std::array<int32_t, 3>{1, 0, 0}))
      << "two relations of one course count one course";
}

TEST_F(OccupationRessourceDeBase, EachKindOfAvailabilityFillsItsOwnSetWhateverTheOrderOfItsRows) {
  // Rows of the three kinds created out of their order, one of another kind and one off the evaluated
  // weeks; a course on the softly unavailable and wished places scores them.
  const uint32_t prof = B.Professeur(1);
  struct Ligne {
    GD Genre;
    TypeDomaine Semaines;
    uint32_t Debut, Fin;
  };
  const Ligne lignes[] = {
      {GD::GD_IndisponibiliteDure, SemainesEssai(1, 10), 20, 22},   {GD::GD_Voeu, SemainesEssai(1, 4), 30, 35},
      {GD::GD_IndisponibiliteSouple, SemainesEssai(5, 10), 31, 32}, {GD::GD_Priorite1, SemainesEssai(1, 52), 0, 49},
      {GD::GD_IndisponibiliteDure, SemainesEssai(20, 30), 40, 41},  {GD::GD_Voeu, SemainesEssai(2, 2), 40, 40},
      {GD::GD_IndisponibiliteSouple, SemainesEssai(1, 2), 10, 10}};
  for (const Ligne& l : lignes) B.DisponibiliteSurPlaces(GA::GA_Professeur, prof, l.Genre, l.Semaines, l.Debut, l.Fin);
  // On places 31 and 32, wished in weeks 1 to 4 and softly unavailable in weeks 5 to 10, the
  // course scores 4 * 2 + 6 * 8 = 56. That total comes out only if all the availabilities are read
  // before the courses, whatever the order of the rows.
  const uint32_t cours = B.CoursPlace(S::EnseignementNormal, E::Pose, 31, 2, SemainesEssai(1, 52));
  B.Relation(cours, G::Professeur, prof, SemainesEssai(1, 52));

  const TOccupationRessource obtenue(*B, 50, Evaluees, G::Professeur, prof);
  const auto attendueP = ParLaMain(G::Professeur, prof);
  TOccupationRessource& attendue = *attendueP;
  attendue.AjouterVoeu(30, 35, SemainesEssai(1, 4));
  attendue.AjouterVoeu(40, 40, SemainesEssai(2, 2));
  attendue.AjouterIndisponibiliteSouple(31, 32, SemainesEssai(5, 10));
  attendue.AjouterIndisponibiliteSouple(10, 10, SemainesEssai(1, 2));
  attendue.AjouterIndisponibilite(20, 22, SemainesEssai(1, 10));
  attendue.AjouterOccupation(31, 32, Evaluees);
  ExpectMemeOccupation(obtenue, attendue);
}

TEST_F(OccupationRessourceDeBase, TheRelationsOfOneCourseCreatedApartCountOneCourse) {
  // Another course's relation created between the two: the weeks of both relations are the course's.
  const uint32_t prof = B.Professeur(1);
  const uint32_t premier = B.CoursPlace(S::EnseignementNormal, E::Pose, 3, 1, SemainesEssai(1, 52));
  const uint32_t second = B.CoursPlace(S::EnseignementNormal, E::Pose, 14, 1, SemainesEssai(1, 52));
  B.Relation(premier, G::Professeur, prof, SemainesEssai(1, 3));
  B.Relation(second, G::Professeur, prof, SemainesEssai(1, 52));
  B.Relation(premier, G::Professeur, prof, SemainesEssai(2, 6));

  const TOccupationRessource obtenue(*B, 50, Evaluees, G::Professeur, prof);
  const auto attendueP = ParLaMain(G::Professeur, prof);
  TOccupationRessource& attendue = *attendueP;
  // Weeks 1 to 3 and 2 to 6 join into 1 to 6. Added relation by relation, the course would count
  // twice in weeks 2 and 3, and give a duration of 8 in place of 6.
  attendue.AjouterOccupation(3, 3, SemainesEssai(1, 6));
  attendue.AjouterOccupation(14, 14, Evaluees);
  ExpectMemeOccupation(obtenue, attendue);
}

TEST_F(OccupationRessourceDeBase, APictureTakenUpAgainReadsAResourceAsANewPictureDoes) {
  const TypeGrilleOccupation grille = TypeGrilleOccupation::DeParametres(*B->FParametresGrille);
  struct Cas {
    const char* Nom;
    G Avant, Genre;
    uint32_t NumeroAvant, Numero;
  };
  const Cas cas[] = {{"a class, then the teacher", G::Classe, G::Professeur, C, P},
                     {"the teacher, then a part", G::Professeur, G::PartieDivision, P, C1},
                     {"the teacher again", G::Professeur, G::Professeur, P, P}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    TOccupationRessource reprise(*B, 50, Evaluees, c.Avant, c.NumeroAvant);
    // The former resource must have left totals behind, or the test could not tell whether taking
    // the picture up again clears them.
    ASSERT_NE(reprise.DureeCoursRecenses(), 0u) << "the picture held courses before";
    // The two calls go together: the first empties the picture and sets its grid, places and
    // weeks, the second fills it from the base.
    reprise.Reprendre(grille, 50, Evaluees, c.Genre, c.Numero);
    reprise.LireRessource(*B, c.Genre, c.Numero);
    const TOccupationRessource neuve(*B, 50, Evaluees, c.Genre, c.Numero);
    ExpectMemeOccupation(reprise, neuve);
    // Not covered by the common comparison. The class has a soft unavailability in week 4 and the
    // teacher has none, so the first case shows a flag left over from the class.
    EXPECT_EQ(reprise.AvecIndispoSouples(), neuve.AvecIndispoSouples());
  }
}

TEST_F(OccupationRessourceDeBase, AClassPartIsTakenAsItsClassAndResourceZeroIsTheCurrentArticle) {
  const TOccupationRessource partie(*B, 50, Evaluees, G::PartieDivision, C1);
  // The expected picture is made for the class, and the comparison checks kind and number, so the
  // picture asked for a part must name the class as its resource. K6, tied to the part itself, is
  // not in it.
  const auto attendueP = ParLaMain(G::Classe, C);
  TOccupationRessource& attendue = *attendueP;
  attendue.AjouterIndisponibiliteSouple(0, 9, SemainesEssai(4, 4));
  attendue.AjouterOccupation(5, 5, Evaluees);
  ExpectMemeOccupation(partie, attendue);

  B->FProfesseur->AccederParNumero(P);
  // The course table is put on a course that the reading has to pass over, so that a cursor moved
  // and not put back would be noticed below.
  B->FCours->AccederParNumero(K3);
  const TOccupationRessource courante(*B, 50, Evaluees, G::Professeur, 0);
  EXPECT_EQ(courante.NumeroRessource(), P);
  // K1 takes 2 places in 8 weeks and K4 one place in 2 weeks, 18 in all.
  EXPECT_EQ(courante.DureeCoursRecenses(), 2u * 8u + 2u);
  EXPECT_EQ(B->FCours->NumArticleCourant(), K3) << "positions kept";
}

TEST_F(OccupationRessourceDeBase, TheCoursesOfTheCousins) {
  // Made by hand, the picture stays that of the part, unlike one read from the base. The cousins'
  // courses add K5 and K6 and no availability: the soft places of the class in week 4 are absent
  // from the expected picture.
  const auto obtenueP = ParLaMain(G::PartieDivision, C1);
  TOccupationRessource& obtenue = *obtenueP;
  obtenue.AjouterOccupationDesCoursCousins(*B);
  const auto attendueP = ParLaMain(G::PartieDivision, C1);
  TOccupationRessource& attendue = *attendueP;
  attendue.AjouterOccupation(5, 5, Evaluees);
  attendue.AjouterOccupation(7, 7, Evaluees);
  ExpectMemeOccupation(obtenue, attendue);
}

TEST_F(OccupationRessourceDeBase, TheCoursesOfAListOfRelations) {
  const auto obtenueP = ParLaMain(G::Professeur, P);
  TOccupationRessource& obtenue = *obtenueP;
  // The list mixes a course to place, a substitute's and the number 999, none of which may add
  // anything. R1a is left out on purpose: K1 then counts for the weeks of R1b alone, 8 to 10 once
  // cut to the evaluated ones, and not for all the teacher's weeks.
  const uint32_t relations[] = {R2, R1b, R3, R4, 999};
  obtenue.AjouterOccupationDesCoursDeRelation(*B, relations);
  const auto attendueP = ParLaMain(G::Professeur, P);
  TOccupationRessource& attendue = *attendueP;
  attendue.AjouterOccupation(12, 13, SemainesEssai(8, 10));
  attendue.AjouterOccupation(1, 1, SemainesEssai(2, 3));
  ExpectMemeOccupation(obtenue, attendue);
}

}  // namespace NV_FICHIER
}  // namespace nv
