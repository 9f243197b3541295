// Tests of the calendar's rules: forbidden dates, the bounds, the months offered from DateMin, the
// change of month and year, the forbidden period and its duplicates, the grid's cells, and the typed
// dates accepted or refused while typing and once complete (the same under any locale).
#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>

#include "ui/controls/skinned/regles_calendrier.h"

using namespace nv;

namespace NV_FICHIER {

// Takes the day first, as the dates are written in the comments, and puts the parts back in
// EncoderDate's order.
TDateTime D(int j, int m, int a) { return EncoderDate(a, m, j); }

TEST(ReglesCalendrier, EstInterdite) {
  TReglesCalendrier r;
  // New rules have no bounds and no forbidden day, so nothing is refused.
  EXPECT_FALSE(r.EstInterdite(D(14, 3, 2024)));
  r.SetDateMin(D(15, 3, 2024));
  r.SetDateMax(D(30, 6, 2025));
  EXPECT_TRUE(r.EstInterdite(D(14, 3, 2024)));
  // 0.75 is six in the evening. The time is dropped before comparing, and the first allowed day is
  // itself accepted.
  EXPECT_FALSE(r.EstInterdite(D(15, 3, 2024) + 0.75)) << "whole days";
  EXPECT_TRUE(r.EstInterdite(D(1, 7, 2025)));
  r.SetJourInterdit(Dimanche, true);
  EXPECT_TRUE(r.EstInterdite(D(17, 3, 2024))) << "a Sunday";
  EXPECT_FALSE(r.EstInterdite(D(18, 3, 2024)));
  // Added at noon, the day is still forbidden as a whole.
  r.AjouterJourInterdit(D(18, 3, 2024) + 0.5);
  EXPECT_TRUE(r.EstInterdite(D(18, 3, 2024)));
}

TEST(ReglesCalendrier, BornesEtMois) {
  TReglesCalendrier r;
  r.SetDateMin(D(15, 3, 2024));
  // March is offered although only its second half is allowed.
  EXPECT_EQ(r.MoisOfferts(2024), (std::vector<int>{3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
  // No DateMax is set yet, so a later year offers all twelve months.
  EXPECT_EQ(r.MoisOfferts(2025).size(), 12u);
  EXPECT_EQ(r.Borner(D(1, 1, 2024)), D(15, 3, 2024));
  r.SetDateMax(D(10, 2, 2025));
  EXPECT_EQ(r.Borner(D(1, 1, 2026)), D(10, 2, 2025)) << "DateMax before the date moves it";
  EXPECT_EQ(r.MoisOfferts(2025), (std::vector<int>{1, 2}));
  // 10/05/2023 moved to 2024 keeps May.
  EXPECT_EQ(TReglesCalendrier::DateALAnnee(D(10, 5, 2023), 2024), D(10, 5, 2024));
}

TEST(ReglesCalendrier, ChangementsDeMoisEtDAnnee) {
  // A day missing from the target month becomes its last day: 31 January gives 29 February in 2024
  // and 28 in 2023.
  EXPECT_EQ(TReglesCalendrier::DateAuMois(D(31, 1, 2024), 2), D(29, 2, 2024));
  EXPECT_EQ(TReglesCalendrier::DateAuMois(D(31, 1, 2023), 2), D(28, 2, 2023));
  EXPECT_EQ(TReglesCalendrier::DateALAnnee(D(29, 2, 2024), 2023), D(28, 2, 2023));
  // Years outside 1761 to 9999 give no date rather than a date moved to the nearest bound.
  EXPECT_FALSE(TReglesCalendrier::DateALAnnee(D(1, 1, 2024), 1760).has_value());
  EXPECT_FALSE(TReglesCalendrier::DateALAnnee(D(1, 1, 2024), 10000).has_value());
  EXPECT_TRUE(TReglesCalendrier::DateALAnnee(D(1, 1, 2024), 1761).has_value());
  EXPECT_TRUE(TReglesCalendrier::DateALAnnee(D(1, 1, 2024), 9999).has_value());
}

TEST(ReglesCalendrier, PeriodeInterdite) {
  TReglesCalendrier r;
  r.AjouterPeriodeInterdite(D(20, 12, 2024), D(2, 1, 2025));
  // The list is optional and is dereferenced below, so the test must stop here if it is absent.
  ASSERT_TRUE(r.DateInterdites());
  // Both ends count: 12 days from 20 to 31 December and 2 in January.
  EXPECT_EQ(r.DateInterdites()->size(), 14u);
  r.AjouterJourInterdit(D(25, 12, 2024));
  EXPECT_EQ(r.DateInterdites()->size(), 14u) << "no duplicate";
  EXPECT_TRUE(std::is_sorted(r.DateInterdites()->begin(), r.DateInterdites()->end()));
  r.AjouterPeriodeInterdite(D(5, 1, 2025), D(4, 1, 2025));
  EXPECT_EQ(r.DateInterdites()->size(), 14u) << "an end before the start adds nothing";
  // The same day twice in one call is stored once, hence 15.
  r.AjouterJoursInterdits({D(1, 3, 2025), D(1, 3, 2025)});
  EXPECT_EQ(r.DateInterdites()->size(), 15u);
}

TEST(ReglesCalendrier, CellulesDeLaGrille) {
  // March 2024 starts on a Friday: column 4 of a week from Monday.
  EXPECT_EQ(TReglesCalendrier::JourDeCellule(2024, 3, Lundi, 0, 3), 0);
  EXPECT_EQ(TReglesCalendrier::JourDeCellule(2024, 3, Lundi, 0, 4), 1);
  // Cell 4 x 7 + 6 = 34, less the 4 empty ones at the start, plus 1, is 31. The next cell would be
  // 32 and gives 0.
  EXPECT_EQ(TReglesCalendrier::JourDeCellule(2024, 3, Lundi, 4, 6), 31);
  EXPECT_EQ(TReglesCalendrier::JourDeCellule(2024, 3, Lundi, 5, 0), 0);
  // September 2024 starts on a Sunday: the last column from Monday.
  EXPECT_EQ(TReglesCalendrier::JourDeCellule(2024, 9, Lundi, 0, 6), 1);
  EXPECT_EQ(TReglesCalendrier::JourDeCellule(2024, 9, Dimanche, 0, 0), 1);
}

TEST(ReglesCalendrier, SaisieTapee) {
  for (const char* locale : {"C", ""}) {
    ::setenv("LANG", locale, 1);
    std::setlocale(LC_ALL, locale);
    TReglesCalendrier r;
    r.SetJourInterdit(Dimanche, true);
    // Blanks are places not typed yet. A 3 can still become 30 or 31, whereas no day starts with 4
    // when a blank follows.
    EXPECT_TRUE(r.SaisieAcceptee("3 /  /    ")) << locale;
    EXPECT_FALSE(r.SaisieAcceptee("4 /  /    ")) << locale;
    EXPECT_TRUE(r.SaisieAcceptee("  /  /    ")) << locale;
    // 31/1 may still become January, October or December, each of which has 31 days.
    EXPECT_TRUE(r.SaisieAcceptee("31/1 /    ")) << locale;
    EXPECT_FALSE(r.SaisieAcceptee("31/13/2024")) << locale;
    EXPECT_TRUE(r.SaisieAcceptee("18/03/2024")) << locale;
    // A Sunday, forbidden above. The day before in the list, a Monday, is accepted in the same
    // form.
    EXPECT_FALSE(r.SaisieAcceptee("17/03/2024")) << "a complete forbidden date";
    EXPECT_FALSE(r.SaisieAcceptee("30/02/2024")) << "no such day";
    EXPECT_FALSE(r.SaisieAcceptee("1a/03/2024"));
  }
  ::unsetenv("LANG");
  // The locale belongs to the whole process, so it is put back for the tests that run afterwards.
  std::setlocale(LC_ALL, "C");
}

}  // namespace NV_FICHIER
