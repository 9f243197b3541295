// The places queries of a timetable base: the encodings of a place on grids with and without a day off
// mid-week and starting on Sunday, the test of a place (year bounds, weekend, holidays, free
// half-days), the searches and their guards, intervals over a weekend, the weeks of a place on a
// holiday, and a round trip of every timetable place of a year through annual places and dates.
#include "model/params/requetes_places.h"

#include <gtest/gtest.h>

#include <string>

#include "core/date_heure.h"
#include "model/params/support/base_zyv_essai.h"
#include "model/shared/genres_semaines.h"
#include "model/timetable/table_zyv_disponibilite.h"

namespace nv::test {
namespace NV_FICHIER {

TDateTime Jour(int AAnnee, int AMois, int AJour) { return JourEssai(AAnnee, AMois, AJour); }

const TGrilleEssai& LundiVendredi = GrilleLundiVendredi;
// The flags run from the grid's own first day: here the third is Wednesday, while in the grid that
// starts on Sunday the first is Sunday. The last number is the count of places per day.
const TGrilleEssai SansMercredi{
    "Monday to Saturday but Wednesday", Lundi, {true, true, false, true, true, true, false}, 10};
const TGrilleEssai LundiSamedi{"Monday to Saturday", Lundi, {true, true, true, true, true, true, false}, 8};
const TGrilleEssai DimancheDabord{
    "week from Sunday, Monday to Friday", Dimanche, {false, true, true, true, true, true, false}, 6};

// 2 September 2024 is a Monday; the year runs to Friday 4 July 2025.
const TDateTime PremierJour = TBaseZyvEssai::PremierJour, DernierJour = TBaseZyvEssai::DernierJour;

// The grid, the year and the queries all belong to B, which is declared first because the
// constructor reads it. The queries hold the same grid and year objects that the helpers alter, so
// a test can change either one midway and go on using FPlaces.
class RequetesPlaces : public ::testing::Test {
 protected:
  RequetesPlaces() : FGrille(B.Grille), FAnnee(B.Annee), FPlaces(B->FRequetesPlaces) {}

  void Grille(const TGrilleEssai& AGrille) { B.DefinirGrille(AGrille); }
  void Annee(TDateTime APremiere, TDateTime ADerniere) { B.DefinirAnnee(APremiere, ADerniere); }
  // A failed ASSERT leaves only this helper and not the test that called it, so the test goes on
  // after a holiday that could not be added.
  void Ferie(TDateTime ADebut, TDateTime AFin) { ASSERT_NE(B.Ferie(ADebut, AFin), 0u); }
  // The annual place of a position in the day of a date.
  int64_t Place(TDateTime ADate, int64_t APosition) const { return FPlaces->DateEnPlaceAnnuelle(ADate) + APosition; }

  TBaseZyvEssai B;
  TParametresGrille* FGrille;
  TParametresAnnee* FAnnee;
  TRequetesPlaces* FPlaces;
};

TEST_F(RequetesPlaces, TheBaseMakesThemFromItsHolidaysGridAndYear) {
  ASSERT_NE(FPlaces, nullptr);
  // The pointers themselves are compared: the queries must share the base's objects, since a copy
  // would miss later changes to the grid, the year or the holidays.
  EXPECT_EQ(FPlaces->XiJourFerie(), B->FJourFerie);
  EXPECT_EQ(FPlaces->ParametresGrille(), FGrille);
  EXPECT_EQ(FPlaces->ParametresAnnee(), FAnnee);
  EXPECT_EQ(B->RequeteDIndice(6), B->FRequetesPlaces);  // first of the product's queries
}

// Three ways to number a place: the timetable place counts open days only, the weekly place counts
// all seven days, and the annual place adds the full weeks that came before.
TEST_F(RequetesPlaces, EncodingsOfATimetablePlace) {
  struct TCas {
    const TGrilleEssai* Grille;
    uint32_t PlaceZyv, Semaine;
    uint32_t Hebdo, Annuelle, JourHebdo;
  };
  // On the Monday to Friday grid, place 23 is day 2, position 3, and week 2 adds 70, giving 93.
  // Without Wednesday, place 20 opens the third working day, which is weekday 3, so 30. From
  // Sunday with 6 places a day, place 29 is the fifth working day, position 5: 5 * 6 + 5 = 35,
  // plus 42 for week 2.
  const TCas cas[] = {
      {&LundiVendredi, 23, 2, 23, 93, 2},  // Wednesday, position 3
      {&LundiVendredi, 0, 1, 0, 0, 0},
      {&LundiVendredi, 49, 52, 49, 51 * 70 + 49, 4},
      {&SansMercredi, 20, 1, 30, 30, 3},  // the third working day is Thursday
      {&SansMercredi, 19, 3, 19, 2 * 70 + 19, 1},
      {&SansMercredi, 45, 1, 55, 55, 5},
      {&DimancheDabord, 0, 1, 6, 6, 1},  // Monday is weekday 1
      {&DimancheDabord, 29, 2, 35, 42 + 35, 5},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(std::string(c.Grille->Nom) + " place " + std::to_string(c.PlaceZyv));
    Grille(*c.Grille);
    EXPECT_EQ(FPlaces->PlaceZyVEnPlaceHebdo(c.PlaceZyv), c.Hebdo);
    EXPECT_EQ(FPlaces->PlaceZyVEnPlaceAnnuelle(c.PlaceZyv, c.Semaine), c.Annuelle);
    EXPECT_EQ(FPlaces->PlaceZYVEnJourHebdo(c.PlaceZyv), c.JourHebdo);
  }
}

TEST_F(RequetesPlaces, WeeklyAndAnnualPlacesBackToTimetablePlaces) {
  struct TCas {
    const TGrilleEssai* Grille;
    uint32_t Annuelle;
    uint32_t PlaceZyv, Semaine;
    bool Trouve;
  };
  // A closed day gives the number of timetable places in the week, one past the last: 50 for five
  // days of 10 places, 30 for five days of 6. Without Wednesday, 35 is Thursday, position 5, hence
  // 2 * 10 + 5 = 25.
  const TCas cas[] = {
      {&LundiVendredi, 70, 0, 2, true},                                        // a full week of places gives week 2
      {&LundiVendredi, 93, 23, 2, true},  {&LundiVendredi, 50, 50, 1, false},  // Saturday: the week's places, not found
      {&LundiVendredi, 69, 50, 1, false}, {&SansMercredi, 25, 50, 1, false},   // Wednesday
      {&SansMercredi, 35, 25, 1, true},   {&SansMercredi, 70 * 4 + 59, 49, 5, true},
      {&DimancheDabord, 5, 30, 1, false},  // Sunday
      {&DimancheDabord, 6, 0, 1, true},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(std::string(c.Grille->Nom) + " annual place " + std::to_string(c.Annuelle));
    Grille(*c.Grille);
    uint32_t semaine = 0;
    // Starts as the opposite of the expected value, so a call that left it untouched would fail.
    bool trouve = !c.Trouve;
    EXPECT_EQ(FPlaces->PlaceAnnuelleEnPlaceZyV(c.Annuelle, semaine, trouve), c.PlaceZyv);
    EXPECT_EQ(semaine, c.Semaine);
    EXPECT_EQ(trouve, c.Trouve);
  }
  Grille(SansMercredi);
  EXPECT_EQ(FPlaces->PlaceZYVEnJourHebdo(50), 5u) << "beyond the working days: the number of working days";
  bool trouve = true;
  // A full week has 70 weekly places here, so 75 lies past its end and is answered like a closed
  // day.
  EXPECT_EQ(FPlaces->PlaceHebdoEnPlaceZyV(75, trouve), 50u) << "beyond the week";
  EXPECT_FALSE(trouve);
}

TEST_F(RequetesPlaces, DatesOfPlaces) {
  EXPECT_EQ(FPlaces->DateEnPlaceAnnuelle(PremierJour), 0);
  // Days before week 1 give negative places, so the result must stay signed.
  EXPECT_EQ(FPlaces->DateEnPlaceAnnuelle(PremierJour - 1), -10);
  EXPECT_EQ(FPlaces->DateEnPlaceAnnuelle(PremierJour + 7 + 0.75), 70) << "the time of day does not count";
  // The division has to round down: -1 / 10 in C++ gives 0, which would wrongly name the first day
  // instead of the day before.
  EXPECT_EQ(FPlaces->PlaceAnnuelleEnDate(-1), PremierJour - 1);
  EXPECT_EQ(FPlaces->PlaceAnnuelleEnDate(93), PremierJour + 9);
  EXPECT_EQ(FPlaces->PlaceAnnuelleEnJourHebdo(93), 2u);
  EXPECT_EQ(FPlaces->PlaceZyvEnDate(23, 2), Jour(2024, 9, 11));
  EXPECT_EQ(FPlaces->JourZyvEnDate(4, 3), Jour(2024, 9, 20));
  EXPECT_EQ(FPlaces->DateEnIJoursOuvres(Jour(2024, 9, 8)), 6u);  // a Sunday
  uint16_t annee = 0, mois = 0, jour = 0;
  // Week 18 starts 17 * 7 = 119 days after 2 September, and place 49 is four days further, on
  // Friday 3 January.
  FPlaces->PlaceZyvEnDate(49, 18, annee, mois, jour);
  EXPECT_EQ((std::array<uint16_t, 3>{annee, mois, jour}), (std::array<uint16_t, 3>{2025, 1, 3}));
  // With 10 places a day, positions 0 to 4 are the morning: 74 is position 4, 75 is position 5.
  EXPECT_EQ(FPlaces->PlaceAnnuelleEnDemiJournee(74), TypeDemiJournee::Matin);
  EXPECT_EQ(FPlaces->PlaceAnnuelleEnDemiJournee(75), TypeDemiJournee::ApresMidi);

  Grille(DimancheDabord);  // week 1 now starts on Sunday 1 September
  // Place 0 is still Monday, the first open day, but its annual place is now 6 because the closed
  // Sunday takes the first six.
  EXPECT_EQ(FPlaces->PlaceZyvEnDate(0, 1), PremierJour);
  EXPECT_EQ(FPlaces->DateEnPlaceAnnuelle(PremierJour), 6);
}

TEST_F(RequetesPlaces, APlaceIsPossibleOnAnOpenDayAndOutsideFreeHalfDays) {
  Ferie(Jour(2024, 11, 11), Jour(2024, 11, 11));
  TypeDemiJoursLibres libres{};
  // Indexed by half-day first, then by weekday from the grid's first day, so 2 is Wednesday on
  // this grid.
  libres[static_cast<size_t>(TypeDemiJournee::ApresMidi)][2] = true;  // Wednesday afternoon
  FGrille->InitialiserJoursLibres(libres);
  struct TCas {
    const char* Nom;
    TDateTime Date;
    int64_t Position;
    bool Possible, PossibleAvecLibres, SurLibres;
  };
  // 7 July 2025 is a Monday, so the end of the year alone rules it out and not a weekend.
  // Wednesday's positions 4 and 5 lie on each side of noon: only 5 is in the free half-day, and it
  // is refused only when free half-days are counted.
  const TCas cas[] = {
      {"a Tuesday", Jour(2024, 9, 10), 7, true, true, false},
      {"the day before the year", Jour(2024, 9, 1), 0, false, false, false},
      {"the day after the year", Jour(2025, 7, 7), 0, false, false, false},
      {"a Saturday", Jour(2024, 9, 7), 2, false, false, false},
      {"a holiday", Jour(2024, 11, 11), 2, false, false, false},
      {"a Wednesday morning", Jour(2024, 9, 11), 4, true, true, false},
      {"a Wednesday afternoon", Jour(2024, 9, 11), 5, true, false, true},
      {"the last place of the year", DernierJour, 9, true, true, false},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Nom);
    const int64_t place = Place(c.Date, c.Position);
    EXPECT_EQ(FPlaces->EstUnePlaceAnnuellePossible(place, false), c.Possible);
    EXPECT_EQ(FPlaces->EstUnePlaceAnnuellePossible(place, true), c.PossibleAvecLibres);
    EXPECT_EQ(FPlaces->PlaceAnnuelleSurJoursLibres(place), c.SurLibres);
  }
  EXPECT_FALSE(FPlaces->EstUnePlaceZyvPossible(0, 11, false)) << "Monday of week 11 is the holiday";
  // Place 10 is the Tuesday of the same week, so the holiday closes its own day and not the whole
  // week.
  EXPECT_TRUE(FPlaces->EstUnePlaceZyvPossible(10, 11, false));
  EXPECT_FALSE(FPlaces->EstUnePlaceZyvPossible(25, 2, true));
}

TEST_F(RequetesPlaces, SearchesCrossWeekendsHolidaysAndFreeHalfDaysAndStopAtTheGuards) {
  Ferie(Jour(2024, 11, 11), Jour(2024, 11, 11));
  TypeDemiJoursLibres libres{};
  libres[static_cast<size_t>(TypeDemiJournee::ApresMidi)][2] = true;
  FGrille->InitialiserJoursLibres(libres);
  struct TCas {
    const char* Nom;
    bool EnAvant, AvecLibres;
    TDateTime Date;
    int64_t Position;
    TDateTime DateAttendue;
    int64_t PositionAttendue;
  };
  // A forward search lands on the first place of the next open stretch, a backward one on the
  // last. From Saturday 9 November it passes the weekend and the holiday to Tuesday 12, position
  // 0; from Wednesday position 7 back, the free afternoon leads to position 4 of the same day.
  const TCas cas[] = {
      {"a possible place is itself", true, true, Jour(2024, 9, 10), 3, Jour(2024, 9, 10), 3},
      {"Saturday forward to Monday", true, false, Jour(2024, 9, 7), 0, Jour(2024, 9, 9), 0},
      {"Sunday back to Friday", false, false, Jour(2024, 9, 8), 0, Jour(2024, 9, 6), 9},
      {"over the weekend and the holiday", true, false, Jour(2024, 11, 9), 4, Jour(2024, 11, 12), 0},
      {"back over the holiday and the weekend", false, false, Jour(2024, 11, 11), 4, Jour(2024, 11, 8), 9},
      {"a free afternoon, forward", true, true, Jour(2024, 9, 11), 5, Jour(2024, 9, 12), 0},
      {"a free afternoon, backward", false, true, Jour(2024, 9, 11), 7, Jour(2024, 9, 11), 4},
      {"a free afternoon not counted", true, false, Jour(2024, 9, 11), 5, Jour(2024, 9, 11), 5},
      // Past the last day: the search stops at the guard on a place that is not possible.
      {"after the year", true, false, Jour(2025, 7, 5), 0, Jour(2025, 7, 6), 0},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Nom);
    // The searches start from an unsigned place. The cast is sound because no case starts before
    // week 1, where places are negative.
    const auto place = static_cast<uint32_t>(Place(c.Date, c.Position));
    const int64_t attendue = Place(c.DateAttendue, c.PositionAttendue);
    if (c.EnAvant)
      EXPECT_EQ(FPlaces->PremierePlacePossible(place, c.AvecLibres), attendue);
    else
      EXPECT_EQ(FPlaces->DernierePlacePossible(place, c.AvecLibres), attendue);
  }
}

TEST_F(RequetesPlaces, ABackwardSearchFromAClosedFirstDayStopsBeforeTheYear) {
  // The year starts on Wednesday 4 September, a holiday: week 1 still starts on Monday 2.
  Annee(Jour(2024, 9, 4), DernierJour);
  Ferie(Jour(2024, 9, 4), Jour(2024, 9, 4));
  // Place 23 is Wednesday, position 3. That day is closed, so the search steps back to Tuesday's
  // last place, 19, and stops there although it is outside the year. A caller has to test the
  // place it receives, as the next line does.
  EXPECT_EQ(FPlaces->DernierePlacePossible(23, false), 19) << "Tuesday's last place, before the year";
  EXPECT_FALSE(FPlaces->EstUnePlaceAnnuellePossible(19, false));
  // The first day of week 1: the search goes below 0 and stops there.
  Annee(PremierJour, DernierJour);
  Ferie(PremierJour, PremierJour);
  // Going back from Monday leads below 0, so the backward search must return a signed value.
  EXPECT_EQ(FPlaces->DernierePlacePossible(3, false), -1);
}

TEST_F(RequetesPlaces, IntervalsOfAnnualPlacesOnWorkingDays) {
  struct TCas {
    const char* Nom;
    int64_t Debut, Fin;
    bool Resultat;
    uint32_t DebutZyv, FinZyv, SemaineDebut, SemaineFin;
  };
  const TDateTime vendredi = Jour(2024, 9, 13), samedi = vendredi + 1, dimanche = vendredi + 2;
  // Each end that falls on closed days is moved inwards to the nearest working day: Sunday back to
  // Friday's last place, Saturday on to Monday's first. When no working day lies between them
  // there is no interval. In the second case the end, 3, is smaller than the start, 32, so places
  // only compare properly together with their weeks.
  const TCas cas[] = {
      {"Friday's last place to Sunday's", Place(vendredi, 9), Place(dimanche, 9), true, 49, 49, 2, 2},
      {"Thursday to Monday of week 3", Place(vendredi - 1, 2), Place(dimanche + 1, 3), true, 32, 3, 2, 3},
      {"Saturday to Monday", Place(samedi, 0), Place(dimanche + 1, 4), true, 0, 4, 3, 3},
      {"a weekend", Place(samedi, 0), Place(dimanche, 9), false, 0, 0, 0, 0},
      {"one Sunday place", Place(dimanche, 3), Place(dimanche, 3), false, 0, 0, 0, 0},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Nom);
    uint32_t debut = 0, fin = 0, semaineDebut = 0, semaineFin = 0;
    const bool resultat = FPlaces->IntervalleAnnuelEnIntervalleZyV(
        static_cast<uint32_t>(c.Debut), static_cast<uint32_t>(c.Fin), debut, fin, semaineDebut, semaineFin);
    EXPECT_EQ(resultat, c.Resultat);
    // When there is no interval the four outputs are not checked, so callers must not rely on
    // them.
    if (!c.Resultat) continue;
    EXPECT_EQ(debut, c.DebutZyv);
    EXPECT_EQ(fin, c.FinZyv);
    EXPECT_EQ(semaineDebut, c.SemaineDebut);
    EXPECT_EQ(semaineFin, c.SemaineFin);
  }
}

TEST_F(RequetesPlaces, WeeksInWhichAPlaceFallsOnAHoliday) {
  Ferie(Jour(2024, 11, 11), Jour(2024, 11, 11));  // Monday of week 11
  Ferie(Jour(2024, 12, 23), Jour(2024, 12, 29));  // the whole of week 17
  TypeDomaine annee, semaines11a16, attenduLundi, attenduMardi;
  annee.InclureIntervalle(1, 52);
  semaines11a16.InclureIntervalle(11, 16);
  attenduLundi.Inclure(11);
  attenduLundi.Inclure(17);
  attenduMardi.Inclure(17);
  // Place 3 is on Monday and meets both holidays, in weeks 11 and 17. Place 13 is on Tuesday and
  // meets only the one that covers a whole week.
  EXPECT_EQ(FPlaces->DomaineOuPlaceZYVSurJourFerie(3, annee), attenduLundi);
  EXPECT_EQ(FPlaces->DomaineOuPlaceZYVSurJourFerie(13, annee), attenduMardi);
  // The answer stays within the weeks asked: the product is the intersection, so {11, 17} with 11
  // to 16 leaves only week 11.
  EXPECT_EQ(FPlaces->DomaineOuPlaceZYVSurJourFerie(3, semaines11a16), attenduLundi * semaines11a16);
  EXPECT_TRUE(FPlaces->DomaineOuPlaceZYVSurJourFerie(3, TypeDomaine::DomaineVide()).EstVide());
}

// Every timetable place of every week goes to an annual place and a date, and back.
TEST_F(RequetesPlaces, EveryTimetablePlaceOfTheYearGoesToADateAndBack) {
  for (const TGrilleEssai* grille : {&LundiSamedi, &SansMercredi, &DimancheDabord}) {
    SCOPED_TRACE(grille->Nom);
    Grille(*grille);
    const uint32_t ppj = FGrille->PlacesParJour();
    ASSERT_EQ(ppj, grille->PlacesParJour);
    const TDateTime debutSemaine1 = FAnnee->DateDebutPremiereSemaine();
    // The year ends in week 44 but all 52 weeks are tried: these conversions depend on the grid
    // and the start of week 1, not on the last day or the holidays.
    for (uint32_t semaine = 1; semaine <= 52; ++semaine)
      for (uint32_t place = 0; place < FGrille->PlacesParSemaine(); ++place) {
        const uint32_t annuelle = FPlaces->PlaceZyVEnPlaceAnnuelle(place, semaine);
        uint32_t semaineRetour = 0;
        bool trouve = false;
        // ASSERT is used in these loops so that the first mismatch ends the test instead of
        // repeating for thousands of places.
        ASSERT_EQ(FPlaces->PlaceAnnuelleEnPlaceZyV(annuelle, semaineRetour, trouve), place) << semaine;
        ASSERT_TRUE(trouve);
        ASSERT_EQ(semaineRetour, semaine);
        const TDateTime date = FPlaces->PlaceZyvEnDate(place, semaine);
        ASSERT_EQ(FPlaces->PlaceAnnuelleEnDate(annuelle), date);
        ASSERT_EQ(FPlaces->JourZyvEnDate(place / ppj, semaine), date);
        // The date alone gives the first place of its day, so the position within the day is added
        // before comparing.
        ASSERT_EQ(FPlaces->DateEnPlaceAnnuelle(date) + static_cast<int32_t>(place % ppj),
                  static_cast<int32_t>(annuelle));
        ASSERT_TRUE(FGrille->EstUnJourOuvre(date)) << place << " " << semaine;
        // Whole days since the start of week 1, divided by 7, plus 1: day 0 and day 6 give week 1,
        // day 7 gives week 2.
        ASSERT_EQ(static_cast<uint32_t>(date - debutSemaine1) / 7 + 1, semaine);
        ASSERT_EQ(FPlaces->PlaceAnnuelleEnJourHebdo(annuelle), FPlaces->PlaceZYVEnJourHebdo(place));
      }
    // The weekly places of the days off have no timetable place.
    for (uint32_t hebdo = 0; hebdo < FGrille->PlacesParSemaineComplete(); ++hebdo) {
      bool trouve = false;
      const uint32_t place = FPlaces->PlaceHebdoEnPlaceZyV(hebdo, trouve);
      ASSERT_EQ(trouve, grille->Ouvres[hebdo / ppj]) << hebdo;
      if (trouve) {
        ASSERT_EQ(FPlaces->PlaceZyVEnPlaceHebdo(place), hebdo);
      }
    }
  }
}

TEST_F(RequetesPlaces, AGridWithoutPlacesAnswersWithoutDividingByZero) {
  // A zero factor leaves a grid's derived figures as they were: a new grid given no sequence has none.
  TypeParametresGrilleNouvelleBase valeurs;
  // Starts from a complete set of default values so that the number of sequences is the only thing
  // at zero.
  TParametresGrille::InitialiserParametresGrilleNouvelleBase(valeurs);
  valeurs.SequencesParJour = 0;
  // The queries receive a bare pointer to this grid, so it is declared before them and destroyed
  // after them.
  UniqueObjet<TParametresGrille> vide(Creer<TParametresGrille>());
  vide->InitialiserParametresGrille(valeurs);
  ASSERT_EQ(vide->PlacesParJour(), 0u);
  TRequetesPlaces places(B->FJourFerie, vide.get(), FAnnee);
  bool trouve = true;
  uint32_t semaine = 0;
  EXPECT_EQ(places.PlaceHebdoEnPlaceZyV(12, trouve), 0u);
  EXPECT_FALSE(trouve);
  places.PlaceAnnuelleEnPlaceZyV(12, semaine, trouve);
  EXPECT_FALSE(trouve);
  EXPECT_FALSE(places.EstUnePlaceAnnuellePossible(12, false));
  // With no places in a day the searches cannot step from day to day, so they hand back the
  // starting place unchanged, even though the line above shows it is not possible.
  EXPECT_EQ(places.PremierePlacePossible(12, false), 12u);
  EXPECT_EQ(places.DernierePlacePossible(12, true), 12);
  EXPECT_EQ(places.PlaceZyVEnPlaceHebdo(12), 0u);
}

}  // namespace NV_FICHIER
}  // namespace nv::test
