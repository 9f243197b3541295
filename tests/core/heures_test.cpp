/*
 * Tables of inputs and expected texts or values drive the static conversions of TCustomTime
 * between texts, minutes, hundredths of an hour, seconds and day-based date-times. The separators
 * those conversions use are state shared by the whole process. Tests written against the Heures
 * fixture run with known separators and may change them freely. The groups declared with plain
 * TEST run with the separators they find, and the one that changes them puts the old value back
 * itself.
 */
#include "core/heures.h"

#include <gtest/gtest.h>

#include <climits>

namespace nv {
namespace NV_FICHIER {

// The product's usual settings ("h" and ","), restored after each test.
class Heures : public ::testing::Test {
 protected:
  // The getters must be read before the setters run; read afterwards, they would save the test's
  // own "h" and "," and TearDown would have nothing else to restore.
  void SetUp() override {
    FHeure = TCustomTime::SeparateurHeure();
    FCentiemes = TCustomTime::SeparateurCentiemes();
    TCustomTime::SetSeparateurHeure("h");
    TCustomTime::SetSeparateurCentiemes(",");
  }
  // A separator left behind by one test would change the texts the next one expects:
  // MinutesToText, for example, ends with "." still set.
  void TearDown() override {
    TCustomTime::SetSeparateurHeure(FHeure);
    TCustomTime::SetSeparateurCentiemes(FCentiemes);
  }

 private:
  std::string FHeure, FCentiemes;
};

TEST(HeuresParametres, InitialValuesAndForeignSeparator) {
  EXPECT_EQ(TCustomTime::UniteMinutes(), "mn");
  EXPECT_EQ(TCustomTime::UniteSecondes(), "s");
  EXPECT_EQ(TCustomTime::SeparateurCentiemes().size(), 1u);
  // There is no fixture here, so the value is put back by hand at the end. The EXPECT macros do
  // not leave the function on a failure, so that last line is still reached.
  const std::string avant = TCustomTime::SeparateurHeure();
  TCustomTime::SetSeparateurHeure("h");
  EXPECT_EQ(TCustomTime::SeparateurHeureEtranger(), ".");
  TCustomTime::SetSeparateurHeure(".");
  EXPECT_EQ(TCustomTime::SeparateurHeureEtranger(), "h");
  TCustomTime::SetSeparateurHeure(avant);
}

// The sign is written ahead of the hours, so -5 minutes keeps it although the hour is zero.
// INT_MIN has no positive counterpart in int32_t, yet its magnitude must come out right:
// 2147483648 = 35791394 * 60 + 8.
TEST_F(Heures, MinutesToText) {
  const struct {
    int32_t minutes;
    const char* texte;
  } cas[] = {{90, "1h30"}, {-5, "-0h05"}, {0, "0h00"}, {1439, "23h59"}, {6000, "100h00"}, {INT_MIN, "-35791394h08"}};
  for (const auto& c : cas) EXPECT_EQ(TCustomTime::MinuteToString(c.minutes), c.texte) << c.minutes;
  TCustomTime::SetSeparateurHeure(".");
  EXPECT_EQ(TCustomTime::MinuteToString(90), "1.30");
}

// A text without separator is a count of minutes, and minutes above 59 are accepted: "2h75" is 120
// + 75 = 195. The sign covers the whole duration, so "-0h45" is -45. The largest accepted text is
// 35791394h07, which is INT_MAX; one minute more raises EConvertError.
TEST_F(Heures, TextToMinutes) {
  const struct {
    const char* texte;
    int32_t minutes;
  } cas[] = {{"1h30", 90}, {"1.30", 90},  {"-0h45", -45}, {"75", 75},      {"2h75", 195},
             {"h30", 30},  {" 1h30", 90}, {"0h00", 0},    {"x-1h30", -90}, {"35791394h07", INT_MAX}};
  for (const auto& c : cas) EXPECT_EQ(TCustomTime::StringToMinute(c.texte), c.minutes) << c.texte;
  for (const char* faux : {"", "1h", "abc", "1h3x", "1,30", "1h30h", "99999999999", "35791394h08"})
    EXPECT_THROW(TCustomTime::StringToMinute(faux), EConvertError) << faux;
}

TEST_F(Heures, TextToMinutesWithPointSeparatorAcceptsH) {
  TCustomTime::SetSeparateurHeure(".");
  EXPECT_EQ(TCustomTime::StringToMinute("1h30"), 90);
  // The digits after the point are minutes, not a decimal fraction: 60 + 5 = 65.
  EXPECT_EQ(TCustomTime::StringToMinute("1.05"), 65);
}

// With minimiser set, trailing zeros go, and the separator with them when nothing follows: 150
// gives "1,5" and 100 gives "1". The zero before the separator stays, as in "0,05".
TEST_F(Heures, CentihoursToText) {
  const struct {
    int32_t centiemes;
    bool minimiser;
    const char* texte;
  } cas[] = {{150, false, "1,50"}, {150, true, "1,5"},   {100, true, "1"},     {100, false, "1,00"},
             {5, true, "0,05"},    {0, true, "0"},       {0, false, "0,00"},   {-150, false, "-1,50"},
             {155, true, "1,55"},  {-250, true, "-2,5"}, {1234, true, "12,34"}};
  for (const auto& c : cas) EXPECT_EQ(TCustomTime::CentihourToString(c.centiemes, c.minimiser), c.texte) << c.centiemes;
}

// The digits after the separator are a count of hundredths, not a decimal fraction: "1,5" is 100 +
// 5 = 105 while "1,50" is 150. Without a separator the whole number is hundredths, so "3" is 3.
TEST_F(Heures, TextToCentihours) {
  const struct {
    const char* texte;
    int32_t centiemes;
  } cas[] = {{"1,5", 105}, {"1,50", 150}, {"-2,25", -225}, {"3", 3}, {",75", 75}};
  for (const auto& c : cas) EXPECT_EQ(TCustomTime::StringToCentihour(c.texte), c.centiemes) << c.texte;
  for (const char* faux : {"1.5", "1,", "a,5", ""})
    EXPECT_THROW(TCustomTime::StringToCentihour(faux), EConvertError) << faux;
}

TEST(HeuresConversions, MinutesAndCentihoursRoundToNearest) {
  const struct {
    int32_t minutes, centiemes;
  } versCentiemes[] = {{1, 2}, {2, 3}, {59, 98}, {-1, -2}, {60, 100}, {90, 150}, {0, 0}};
  for (const auto& c : versCentiemes) EXPECT_EQ(TCustomTime::MinuteToCentihour(c.minutes), c.centiemes) << c.minutes;
  const struct {
    int32_t centiemes, minutes;
  } versMinutes[] = {{2, 1}, {99, 59}, {-50, -30}, {150, 90}, {1, 1}, {0, 0}};
  // The trip from hundredths to minutes and back is not exact: 1 hundredth gives 1 minute, which
  // gives 2 hundredths.
  for (const auto& c : versMinutes) EXPECT_EQ(TCustomTime::CentihourToMinute(c.centiemes), c.minutes) << c.centiemes;
  // Minutes survive the trip through centihours.
  for (int32_t m = -1500; m <= 1500; ++m)
    ASSERT_EQ(TCustomTime::CentihourToMinute(TCustomTime::MinuteToCentihour(m)), m);
  EXPECT_DOUBLE_EQ(TCustomTime::MinuteToHour(90), 1.5);
  // A result beyond int32_t is held at the limit, and the lower limit is -INT_MAX, not INT_MIN.
  // The other direction shrinks the value and needs no limit: -2147483648 * 0.6 = -1288490188.8,
  // rounded to -1288490189.
  EXPECT_EQ(TCustomTime::MinuteToCentihour(INT_MAX), INT_MAX);
  EXPECT_EQ(TCustomTime::MinuteToCentihour(INT_MIN), -INT_MAX);
  EXPECT_EQ(TCustomTime::CentihourToMinute(INT_MIN), -1288490189);
}

// The value is in hundredths of an hour whichever form is asked for: 150 is one hour and a half,
// written "1h30" or "1,50". Without format the separator is dropped, giving "130" or "150".
// Minutes are rounded, so 1 hundredth (0.6 minute) shows as "0h01".
TEST_F(Heures, TimeInCentihoursAsText) {
  const struct {
    int32_t valeur;
    bool enCentiemes, format;
    const char* separateur;
    const char* texte;
  } cas[] = {{150, true, true, "", "1,50"},  {150, false, true, "", "1h30"}, {150, false, true, ":", "1:30"},
             {150, false, false, "", "130"}, {150, true, false, "", "150"},  {-25, false, true, "", "-0h15"},
             {99, false, true, "", "0h59"},  {1, false, true, "", "0h01"}};
  for (const auto& c : cas)
    EXPECT_EQ(TCustomTime::HeureEnChaine(c.valeur, c.enCentiemes, c.format, c.separateur), c.texte) << c.valeur;
  // The first flag says that the value is in hundredths rather than minutes, the second asks for
  // hundredths in the text.
  EXPECT_EQ(TCustomTime::DureeEnChaineSelonFormat(90, false, false), "1h30");
  EXPECT_EQ(TCustomTime::DureeEnChaineSelonFormat(90, false, true), "1,50");
  EXPECT_EQ(TCustomTime::DureeEnChaineSelonFormat(150, true, false), "1h30");
}

// The difference is in whole minutes, without sign and cut rather than rounded: one day and 3690
// seconds is 1440 + 61.5 minutes, giving 1501.
TEST(HeuresDates, DifferencesAndTimesOfDay) {
  EXPECT_EQ(TCustomTime::DifferenceDateTime(1.5, 1.0), 720);
  EXPECT_EQ(TCustomTime::DifferenceDateTime(1.0, 1.5), 720);
  EXPECT_EQ(TCustomTime::DifferenceDateTime(59.0 / 86400, 0), 0);
  EXPECT_EQ(TCustomTime::DifferenceDateTime(1 + (3600 + 90) / 86400.0, 0), 1501);
  EXPECT_EQ(TCustomTime::DifferenceDateTimeMS(1.0, 1.0 + 1.5 / 86400), 1500);

  EXPECT_DOUBLE_EQ(TCustomTime::EncoderHeures(24, 0), 1.0);
  EXPECT_DOUBLE_EQ(TCustomTime::EncoderHeures(8, 30), 510 / 1440.0);
  EXPECT_THROW(TCustomTime::EncoderHeures(8, 60), EConvertError);
  EXPECT_THROW(TCustomTime::EncoderHeures(-1, 0), EConvertError);
  EXPECT_DOUBLE_EQ(TCustomTime::MinutesEnDateTime(1440), 1.0);
  // Whole days are dropped, so 1440 minutes does not survive the round trip; the loop below stops
  // at 1439.
  EXPECT_EQ(TCustomTime::DateTimeEnMinutes(1.0), 0);
  for (int32_t m : {0, 1, 825, 1439}) EXPECT_EQ(TCustomTime::DateTimeEnMinutes(TCustomTime::MinutesEnDateTime(m)), m);
  EXPECT_EQ(TCustomTime::DateTimeEnMinutes(45000.75), 1080);
  EXPECT_EQ(TCustomTime::DateTimeEnMinutes(0.99999999999), 0);  // rounds to the next midnight
}

TEST_F(Heures, MaskedTimes) {
  std::string vide = "  h  ";
  EXPECT_TRUE(TCustomTime::EmptyTime(vide));
  EXPECT_EQ(vide, "");
  std::string plein = " 1h  ";
  EXPECT_FALSE(TCustomTime::EmptyTime(plein));
  EXPECT_EQ(plein, " 1h  ");

  // Blanks stand for digits not typed. A lone hour digit moves to the right, missing minutes
  // become "00", and a lone minute digit keeps its place as tens, so "1 h5 " becomes " 1h50". A
  // refused text is left as it was.
  const struct {
    const char* texte;
    const char* abreviation;
    bool valide;
    const char* resultat;
  } cas[] = {{"09h30", "h", true, "09h30"}, {"9 h30", "h", true, " 9h30"}, {"1 H  ", "h", true, " 1H00"},
             {"2 h  ", "h", true, " 2h00"}, {"1 h5 ", "h", true, " 1h50"}, {"23h59", "H", true, "23h59"},
             {"  h  ", "h", false, ""},     {"12:30", "h", false, ""},     {"24h00", "h", false, ""},
             {"23h60", "h", false, ""},     {"95h00", "h", false, ""},     {"1h30", "h", false, ""},
             {"ab:cd", ":", false, ""},     {"12:30", ":", true, "12:30"}, {"12h30", "", false, ""}};
  for (const auto& c : cas) {
    std::string texte = c.texte;
    EXPECT_EQ(TCustomTime::ValideTime(texte, c.abreviation), c.valide) << c.texte;
    EXPECT_EQ(texte, c.valide ? c.resultat : c.texte) << c.texte;
  }
  std::string court = "8 h15";
  EXPECT_TRUE(TCustomTime::ValideTime(court));
  EXPECT_EQ(court, " 8h15");
}

// A "0" pads with zeros, a "#" with blanks, and a "*" repeats the character before it, as in
// "xx5". A bracketed part appears when digits reach it: 1234 shows it, 123 does not. Digits beyond
// the mask are kept.
TEST(HeuresMasques, NumbersThroughMasks) {
  const struct {
    uint64_t nombre;
    const char* masque;
    const char* texte;
  } cas[] = {{5, "00", "05"},
             {123, "0", "123"},
             {5, "##", " 5"},
             {1234, "# ###", "1 234"},
             {12, "# ###", "   12"},
             {5, "x**", "xx5"},
             {5, "**", " 5"},
             {0, "0", "0"},
             {0, "#", " "},
             {123, "[# ]###", "123"},
             {1234, "[# ]###", "1 234"},
             {7, "0h", "7h"},
             {0, "", ""},
             {42, "", "42"}};
  for (const auto& c : cas) EXPECT_EQ(TCustomTime::FormaterNombreMasque(c.nombre, c.masque), c.texte) << c.masque;
}

TEST(HeuresMasques, FormattedSeconds) {
  EXPECT_EQ(TCustomTime::FormaterHeure(3725, FH_HeuresMinutesSecondes, ":"), "1:02:05");
  EXPECT_EQ(TCustomTime::FormaterHeure(3725, FH_HeuresMinutes, "h"), "1h02");
  EXPECT_EQ(TCustomTime::FormaterHeure(5400, FH_CentiemesHeures, ""), "1,50");
  // 5418 seconds are 150.5 hundredths of an hour, and the half does not show.
  EXPECT_EQ(TCustomTime::FormaterHeure(5418, FH_CentiemesHeures, "."), "1.50");
  EXPECT_EQ(TCustomTime::FormaterHeure(-60, FH_HeuresMinutes, ":"), "-0:01");
  EXPECT_EQ(TCustomTime::FormaterHeure(3600, FH_HeuresMinutes, ":", "00"), "01:00");
}

// The filler replaces a zero duration. Below one hour the text is in whole minutes, so 59 seconds
// gives "0mn".
TEST_F(Heures, SecondsAndPlacesAsText) {
  const struct {
    int64_t secondes;
    const char* remplissage;
    bool centiemes, milliers;
    const char* texte;
  } cas[] = {{0, "-", false, false, "-"},
             {0, "", false, false, "0mn"},
             {59, "", false, false, "0mn"},
             {2700, "", false, false, "45mn"},
             {5400, "", false, false, "1h30"},
             {5400, "", true, false, "1,50"},
             {-5400, "", false, false, "-1h30"},
             {3600 * 1234 + 300, "", false, true, "1 234h05"},
             {3600 * 1234 + 300, "", false, false, "1234h05"}};
  for (const auto& c : cas)
    EXPECT_EQ(TCustomTime::TempsEnChaine(c.secondes, c.remplissage, c.centiemes, c.milliers), c.texte) << c.secondes;
  // The duration is the product of the two numbers, 3 * 30 = 90 minutes.
  EXPECT_EQ(TCustomTime::DureePlaceEnChaine(3, 30), "1h30");
  EXPECT_EQ(TCustomTime::DureePlaceEnChaine(0, 30, "."), ".");
}

}  // namespace NV_FICHIER
}  // namespace nv
