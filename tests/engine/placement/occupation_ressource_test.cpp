// The engine's occupation of a resource, on a day of 8 places (2 a sequence) whose half-board window is
// places 3 and 4: the zones a course touches (a table over its first and last places), the isolated
// short course and the second one that ends it, the lunch taken on a worked half-board day even when it
// was wished, the totals and their preference score, additions outside the evaluated weeks ignored, the
// weekly and yearly zone days, the day record's reads and the sets of places.
#include "engine/placement/occupation_ressource.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>

namespace nv {
namespace {

using Z = TypeZoneJournee;

TypeDomaine Semaines(std::initializer_list<int> ASemaines) {
  TypeDomaine d;
  for (int s : ASemaines) d.Inclure(s);
  return d;
}

TypeGrilleOccupation Grille(bool ADemiPension = true) {
  TypeGrilleOccupation g;
  g.PlacesParJour = 8;
  g.PlacesParSequence = 2;
  g.DemiPensionActive = ADemiPension;
  g.DebutDemiPension = 3;
  g.FinDemiPension = 5;
  g.JoursDemiPension.fill(true);
  g.JoursDemiPension[2] = false;
  return g;
}

std::unique_ptr<TOccupationRessource> Occupation(const TypeDomaine& ASemaines = Semaines({1, 2, 3})) {
  auto o = std::make_unique<TOccupationRessource>(Grille(), 40, ASemaines, TypeGenreRessource::Professeur, 7);
  o->Initialiser(TypeGenreRessource::Professeur, 7);
  return o;
}

EnsemblePlacesJour Places(std::initializer_list<uint32_t> APlaces) {
  EnsemblePlacesJour e;
  for (uint32_t p : APlaces) e.Inclure(p);
  return e;
}

TEST(OccupationRessource, TheZonesOfTheDay) {
  const TypePlacesZone z = TypePlacesZone::DeGrille(Grille());
  EXPECT_EQ(z.Debut, (std::array<uint32_t, 3>{0, 3, 5}));
  EXPECT_EQ(z.Fin, (std::array<uint32_t, 3>{2, 4, 8})) << "the afternoon ends one past the day's last place";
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
  for (const Cas& c : {Cas{0, 1, {1, 0, 0}}, Cas{3, 4, {0, 1, 0}}, Cas{4, 4, {0, 1, 0}}, Cas{2, 3, {1, 1, 0}},
                       Cas{4, 5, {0, 1, 1}}, Cas{5, 7, {0, 0, 1}}, Cas{1, 6, {1, 1, 1}}, Cas{8 + 3, 8 + 4, {0, 1, 0}}}) {
    SCOPED_TRACE(testing::Message() << "places " << c.debut << " to " << c.fin);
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
  o.AjouterOccupation(24 + 4, 24 + 7, Semaines({1}));
  EXPECT_FALSE(o.GetOccupationJour(1, 3).CoursIsole[2]) << "4 places are not short";
}

TEST(OccupationRessource, TheLunchOfAWorkedHalfBoardDayIsTakenEvenWhenWished) {
  const auto possedee = Occupation();
  auto& o = *possedee;
  o.AjouterVoeu(3, 4, Semaines({1, 2}));
  o.AjouterOccupation(0, 1, Semaines({1, 2}));
  EXPECT_TRUE(o.GetOccupationJour(1, 0).Indisponible.EstVide()) << "the morning alone";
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

TEST(OccupationRessource, TotalsScoreThePlacesAsTheyWereAndIgnoreOtherWeeks) {
  const auto possedee = Occupation(Semaines({1, 2}));
  auto& o = *possedee;
  o.AjouterIndisponibiliteSouple(0, 0, Semaines({1}));
  o.AjouterVoeu(1, 1, Semaines({1, 2}));
  o.AjouterOccupation(0, 2, Semaines({1, 2, 9}));
  EXPECT_EQ(o.DureeCoursRecenses(), 2u * 3u) << "two evaluated weeks of three places";
  EXPECT_EQ(o.ScorePlacesCours(), (4u + 1u + 2u) + (2u + 1u + 2u));
  o.AjouterOccupation(0, 2, Semaines({9}));
  o.AjouterVoeu(5, 5, Semaines({9}));
  EXPECT_EQ(o.DureeCoursRecenses(), 6u);
  EXPECT_EQ(o.GetOccupationJour(9, 0), TypeOccupationParJour{});
  o.AjouterVoeu(5, 4, Semaines({1}));
  EXPECT_FALSE(o.GetOccupationJour(1, 0).Voeu.Contient(5)) << "last before first adds nothing";
}

TEST(OccupationRessource, WeeklyAndYearlyDaysOfEachZone) {
  const auto possedee = Occupation();
  auto& o = *possedee;
  o.AjouterOccupation(0, 0, Semaines({1}));
  o.AjouterOccupation(8 * 3 + 6, 8 * 3 + 6, Semaines({2}));
  o.AjouterOccupation(8 * 4 + 3, 8 * 4 + 3, Semaines({2, 3}));
  EXPECT_EQ(o.OccupationHebdomadaireParZone(1), (TypeJoursParZone{0b1, 0, 0}));
  EXPECT_EQ(o.OccupationHebdomadaireParZone(Semaines({1, 2})), (TypeJoursParZone{0b1, 0b10000, 0b1000}));
  const auto annee = o.OccupationAnnuelleParZone(Semaines({2, 3}));
  EXPECT_EQ(annee[0], (TypeJoursParZone{}));
  EXPECT_EQ(annee[2], (TypeJoursParZone{0, 0b10000, 0}));
  EXPECT_EQ(o.OccupationAnnuelleParZone()[0], (TypeJoursParZone{0b1, 0, 0}));
}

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
  EXPECT_EQ(NombreDemiJourneesLibres(j, false, true), 0);
  // Morning and lunch worked: 5 places, less 1 and 2 taken there; 6 is in the empty afternoon.
  EXPECT_EQ(PlacesLibresDansZonesTravaillees(g, j), 3);
  EXPECT_EQ(PlacesPrises(j), Places({1, 2, 6}));
}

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

}  // namespace
}  // namespace nv
