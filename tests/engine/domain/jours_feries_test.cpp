// Public holidays: the whole-holiday weeks for a Monday-to-Friday grid (Saturday to the Sunday eight
// days later, Tuesday to the Friday of the following week, two adjacent periods of one week, a period
// that leaves a working day, the weeks after a last week 44), the value kept up to date after a holiday
// change, a date change and a rolled back level; the period holding a date; placements on holidays.
#include "engine/domain/jours_feries.h"

#include <gtest/gtest.h>

#include <vector>

#include "model/params/support/base_zyv_essai.h"
#include "model/shared/genres_semaines.h"
#include "model/timetable/place_et_duree.h"
#include "model/timetable/table_zyv_disponibilite.h"

namespace nv::test {
namespace NV_FICHIER {

TypeDomaine Semaines(std::initializer_list<int> AS) {
  TypeDomaine d;
  for (int s : AS) d.Inclure(s);
  return d;
}
// The year of the fixture ends in week 44: weeks 45 to 52 are always there.
const TypeDomaine ApresAnnee = SemainesEssai(45, 52);

TEST(JoursFeries, WholeHolidayWeeks) {
  struct Periode {
    TDateTime debut, fin;
  };
  struct Cas {
    const char* nom;
    std::vector<Periode> periodes;
    TypeDomaine attendu;
  };
  const Cas cas[] = {
      {"none", {}, TypeDomaine()},
      {"Saturday to the Sunday eight days later", {{JourEssai(2024, 10, 5), JourEssai(2024, 10, 13)}}, Semaines({6})},
      {"Tuesday to the Friday of the next week", {{JourEssai(2024, 11, 5), JourEssai(2024, 11, 15)}}, Semaines({11})},
      {"adjacent Monday-Wednesday and Thursday-Friday",
       {{JourEssai(2024, 12, 2), JourEssai(2024, 12, 4)}, {JourEssai(2024, 12, 5), JourEssai(2024, 12, 6)}},
       Semaines({14})},
      {"Monday to Thursday leaves the Friday", {{JourEssai(2024, 12, 2), JourEssai(2024, 12, 5)}}, TypeDomaine()},
      {"Monday to Friday", {{JourEssai(2024, 9, 2), JourEssai(2024, 9, 6)}}, Semaines({1})},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    TBaseZyvEssai base;
    for (const Periode& p : c.periodes) base.Ferie(p.debut, p.fin);
    MettreAJourSemainesCompletesFeriees(*base);
    EXPECT_EQ(base.Annee->SemainesCompletesFeriees().ToString(), (c.attendu + ApresAnnee).ToString());
  }
}

TEST(JoursFeries, TheYearsValueFollowsHolidaysDatesAndRollbacks) {
  TBaseZyvEssai base;
  InstallerSuiviSemainesFeriees(*base);
  InstallerSuiviSemainesFeriees(*base);  // once only
  EXPECT_EQ(base.Annee->SemainesCompletesFeriees(), ApresAnnee);

  const uint32_t toussaint = base.Ferie(JourEssai(2024, 10, 5), JourEssai(2024, 10, 13));
  EXPECT_EQ(base.Annee->SemainesCompletesFeriees(), Semaines({6}) + ApresAnnee);

  // A rolled back level takes the new period away again.
  base->FJourFerie->InitTransaction();
  base.Ferie(JourEssai(2024, 11, 5), JourEssai(2024, 11, 15));
  EXPECT_EQ(base.Annee->SemainesCompletesFeriees(), Semaines({6, 11}) + ApresAnnee);
  base->FJourFerie->Rollback();
  EXPECT_EQ(base.Annee->SemainesCompletesFeriees(), Semaines({6}) + ApresAnnee);

  // The year moved one week later: the holiday week is week 5 and the last week 43.
  base.DefinirAnnee(JourEssai(2024, 9, 9), JourEssai(2025, 7, 4));
  EXPECT_EQ(base.Annee->SemainesCompletesFeriees(), Semaines({5}) + SemainesEssai(44, 52));

  base->FJourFerie->DetruireArticle(toussaint);
  EXPECT_EQ(base.Annee->SemainesCompletesFeriees(), SemainesEssai(44, 52));
}

TEST(JoursFeries, PeriodOfADateAndPlacementsOnHolidays) {
  TBaseZyvEssai base;
  EXPECT_FALSE(PositionnerSurJourFerieDeLaDate(*base, JourEssai(2024, 10, 7)));
  const uint32_t autre = base.Ferie(JourEssai(2024, 12, 23), JourEssai(2025, 1, 3));
  const uint32_t toussaint = base.Ferie(JourEssai(2024, 10, 19), JourEssai(2024, 11, 3));
  EXPECT_EQ(NombreJoursFeries(*base), 2u);
  base->FJourFerie->AccederParNumero(autre);
  EXPECT_TRUE(PositionnerSurJourFerieDeLaDate(*base, JourEssai(2024, 11, 3)));  // the last day
  EXPECT_EQ(base->FJourFerie->NumArticleCourant(), toussaint);
  base->FJourFerie->AccederParNumero(autre);
  EXPECT_FALSE(PositionnerSurJourFerieDeLaDate(*base, JourEssai(2024, 11, 4)));  // the day after
  EXPECT_EQ(base->FJourFerie->NumArticleCourant(), autre);
  EXPECT_TRUE(EstUnJourFerie(*base, JourEssai(2024, 10, 21)));

  // Monday, place 3, in weeks 8 (21 October, a holiday) and 9 (28 October, a holiday) and 10 (4 November).
  const TypePlaceEtDuree lundi = TypePlaceEtDuree::Create(3, 1, TypeGenrePeriode::SemaineAB, SemainesEssai(8, 10));
  EXPECT_TRUE(PlaceEtDureeSurJourFerie(*base, lundi, nullptr, false));
  TAssociationCardinalDomaine rencontres;
  EXPECT_TRUE(PlaceEtDureeSurJourFerie(*base, lundi, &rencontres, false));
  EXPECT_EQ(rencontres.GetValeur(toussaint), SemainesEssai(8, 9));
  const TypePlaceEtDuree novembre = TypePlaceEtDuree::Create(3, 1, TypeGenrePeriode::SemaineAB, Semaines({10}));
  EXPECT_FALSE(PlaceEtDureeSurJourFerie(*base, novembre, nullptr, false));
  // After the year's last date (Friday 4 July, week 44): only with the flag.
  const TypePlaceEtDuree vendredi =
      TypePlaceEtDuree::Create(4 * 10 + 2, 1, TypeGenrePeriode::SemaineAB, Semaines({45}));
  EXPECT_FALSE(PlaceEtDureeSurJourFerie(*base, vendredi, nullptr, false));
  EXPECT_TRUE(PlaceEtDureeSurJourFerie(*base, vendredi, nullptr, true));
}

}  // namespace NV_FICHIER
}  // namespace nv::test
