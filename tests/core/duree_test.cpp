// Durations: tolerance, saturated conversions, the hundredths grid, the integer helpers and every
// formatter (texts, parsers and their error messages).
#include "core/duree.h"

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cmath>
#include <limits>
#include <vector>

namespace nv {
namespace NV_FICHIER {

// Durations are stored in days, so one minute is 1/1440. The number passed to EnEntier and EnReel
// is likewise a count of units per day.
constexpr double Minute = 1.0 / 1440;
const double Nan = std::numeric_limits<double>::quiet_NaN();
const double Inf = std::numeric_limits<double>::infinity();

TypeDuree Minutes(double m) { return TypeDuree::CreerDepuisReel(m, TypeDuree::UnitesMinutes); }

TEST(DureeTolerance, SameValueIsRelativeWithAFloorOfOneE12) {
  struct Cas {
    double a, b;
    bool egal;
  };
  // At 1e6 the allowed gap is about 1e-6, so 5e-7 passes and 2e-6 does not. Near zero a relative
  // gap would shrink to nothing, hence the fixed floor: 9e-13 still equals 0. An infinity equals
  // only itself, and NaN equals nothing, itself included.
  const Cas cas[] = {{1.0, 1.0 + 5e-13, true}, {1.0, 1.0 + 2e-12, false}, {1e6, 1e6 + 5e-7, true},
                     {1e6, 1e6 + 2e-6, false}, {0.0, 9e-13, true},        {0.0, 2e-12, false},
                     {Inf, Inf, true},         {-Inf, -Inf, true},        {Inf, -Inf, false},
                     {Inf, 1e308, false},      {Nan, Nan, false},         {Nan, 0.0, false}};
  for (const Cas& c : cas) EXPECT_EQ(MemeValeurTolerante(c.a, c.b), c.egal) << c.a << " " << c.b;
}

TEST(DureeMethodesMathematique, PartieEntiereFloorsWithToleranceAndSaturates) {
  struct Cas {
    double x;
    int32_t attendu;
  };
  // The first value is the double just below 3 and must count as 3, and a tiny negative must give
  // 0, not -1. Outside the integer range the result is one of the two infinity values; NaN goes to
  // the positive one.
  const Cas cas[] = {{2.9999999999999996, 3},
                     {2.5, 2},
                     {-2.5, -3},
                     {-0.0000000000001, 0},
                     {3e9, EntierPlusInfini},
                     {-3e9, EntierMoinsInfini},
                     {Nan, EntierPlusInfini},
                     {Inf, EntierPlusInfini},
                     {-Inf, EntierMoinsInfini},
                     {2147483647.0, 2147483647}};
  for (const Cas& c : cas) EXPECT_EQ(TMethodesMathematique::PartieEntiere(c.x), c.attendu) << c.x;
  // Rounding to the nearest sends halves upwards, not away from zero: 2.5 gives 3 but -2.5 gives
  // -2.
  EXPECT_EQ(TMethodesMathematique::ReelEnEntier(2.5, TypeArrondi::ArrondiAuPlusProche), 3);
  EXPECT_EQ(TMethodesMathematique::ReelEnEntier(-2.5, TypeArrondi::ArrondiAuPlusProche), -2);
  EXPECT_EQ(TMethodesMathematique::ReelEnEntier(2.1, TypeArrondi::ArrondiParExces), 3);
  EXPECT_EQ(TMethodesMathematique::ReelEnEntier(-2.1, TypeArrondi::ArrondiParDefaut), -3);
  EXPECT_EQ(TMethodesMathematique::EntierEnReel(EntierMoinsInfini), -Inf);
  EXPECT_EQ(TMethodesMathematique::EntierEnReel(EntierPlusInfini), Inf);
  EXPECT_EQ(TMethodesMathematique::EntierEnReel(-5), -5.0);
}

TEST(DureeMethodesMathematique, SaturatingAdditions) {
  struct Cas {
    int16_t depart, increment, attendu;
    bool reponse;
  };
  // The values 32767 and -32767 act as infinities that a finite increment cannot move. A finite
  // sum that is too low stops at -32766, so it never turns into minus infinity, while one that is
  // too high becomes 32767. In these cases the answer is true when the result ends at the negative
  // bound, -32766 or -32767, and false otherwise.
  const Cas cas[] = {{32000, 1000, 32767, false}, {-32000, -1000, -32766, true}, {32767, -5, 32767, false},
                     {-32767, 5, -32767, true},   {5, -32767, -32767, true},     {5, 32767, 32767, false},
                     {10, -20, -10, false},       {-32766, -1, -32766, true}};
  for (const Cas& c : cas) {
    int16_t r = c.depart;
    EXPECT_EQ(TMethodesMathematique::IncrementerSansDebordement(r, c.increment), c.reponse) << c.depart;
    EXPECT_EQ(r, c.attendu) << c.depart << " + " << c.increment;
  }
  int32_t r32 = 2147483000;
  EXPECT_FALSE(TMethodesMathematique::IncrementerSansDebordement(r32, 1000));
  EXPECT_EQ(r32, 2147483647);
  r32 = -2147483000;
  EXPECT_TRUE(TMethodesMathematique::IncrementerSansDebordement(r32, -1000));
  // As with 16 bits, the negative overflow stops one above the value that means minus infinity.
  EXPECT_EQ(r32, -2147483646);

  // An infinite increment wins even over an infinite result.
  int16_t d = 32767;
  EXPECT_TRUE(TMethodesMathematique::DebordeSurAjout(d, -32767));
  EXPECT_EQ(d, -32767);
  // A finite increment leaves an infinite result as it is, and the answer still reports the
  // negative bound.
  d = -32767;
  EXPECT_TRUE(TMethodesMathematique::DebordeSurAjout(d, 3));
  EXPECT_EQ(d, -32767);
  d = -32000;
  EXPECT_TRUE(TMethodesMathematique::DebordeSurAjout(d, -1000));
  EXPECT_EQ(d, -32766);
}

TEST(DureeMethodesMathematique, IntegerHelpers) {
  EXPECT_EQ(TMethodesMathematique::ProduitSansDebordement(0, 2147483647), 0);
  EXPECT_EQ(TMethodesMathematique::ProduitSansDebordement(-3, 7), -21);
  // The product is 2^32, which would wrap to 0 in 32 bits, so it has to be computed wider or
  // checked first.
  EXPECT_EQ(TMethodesMathematique::ProduitSansDebordement(65536, 65536), EntierPlusInfini);
  EXPECT_EQ(TMethodesMathematique::ProduitSansDebordement(-65536, 65536), EntierMoinsInfini);
  // The lowest 32-bit integer times -1 is 2^31, one more than the highest. It is written as a
  // subtraction because 2147483648 by itself does not fit in an int.
  EXPECT_EQ(TMethodesMathematique::ProduitSansDebordement(-2147483647 - 1, -1), EntierPlusInfini);

  // 7 * 50 / 100 is 3.5, cut towards zero: 3, and -3 for the negative value.
  EXPECT_EQ(TMethodesMathematique::PourcentageValeur(7, 50, 100), 3);
  EXPECT_EQ(TMethodesMathematique::PourcentageValeur(-7, 50, 100), -3);
  // 2000000000 * 3 exceeds 32 bits before the division, and so does the quotient 3000000000, which
  // is held at the maximum.
  EXPECT_EQ(TMethodesMathematique::PourcentageValeur(2000000000, 3, 2), 2147483647);
  // A zero divisor gives plus infinity for a positive value, but 0 stays 0.
  EXPECT_EQ(TMethodesMathematique::PourcentageValeur(5, 1, 0), EntierPlusInfini);
  EXPECT_EQ(TMethodesMathematique::PourcentageValeur(0, 1, 0), 0);

  std::vector<uint32_t> premiers;
  for (uint32_t n = 0; n <= 30; ++n)
    if (TMethodesMathematique::EstNombrePremier(n)) premiers.push_back(n);
  // This function accepts 1 as prime, against the usual definition, and refuses 0.
  EXPECT_EQ(premiers, (std::vector<uint32_t>{1, 2, 3, 5, 7, 11, 13, 17, 19, 23, 29}));
  EXPECT_FALSE(TMethodesMathematique::EstNombrePremier(4294967295u));
  // The square of 65521 is just below 2^32, so its one divisor pair sits at the very end of a
  // search up to the root. For the prime 4294967291 below, that search must also stop without the
  // square of the divisor wrapping in 32 bits.
  EXPECT_FALSE(TMethodesMathematique::EstNombrePremier(65521u * 65521u));
  EXPECT_TRUE(TMethodesMathematique::EstNombrePremier(4294967291u));

  struct CasDiv {
    int32_t n, d, q, r;
  };
  // The quotient is rounded down and the remainder is not negative: -7 is 2 * -4 + 1. The built-in
  // operators would give -3 and -1.
  for (const CasDiv& c : {CasDiv{7, 2, 3, 1}, CasDiv{-7, 2, -4, 1}, CasDiv{-8, 2, -4, 0}, CasDiv{0, 5, 0, 0}}) {
    int32_t q = 0, r = 0;
    TMethodesMathematique::DivModExact(c.n, c.d, q, r);
    EXPECT_EQ(q, c.q) << c.n;
    EXPECT_EQ(r, c.r) << c.n;
    EXPECT_EQ(TMethodesMathematique::DivExact(c.n, c.d), c.q);
  }
  EXPECT_THROW(TMethodesMathematique::DivExact(1, 0), EMathError);

  uint32_t a = 1, b = 2;
  TMethodesMathematique::Permuter(a, b);
  EXPECT_EQ(a, 2u);
  const uint8_t ensemble[3] = {0xFF, 0x01, 0x80};
  // Counts the bits set over the whole array: 8 + 1 + 1.
  EXPECT_EQ(TMethodesMathematique::CompterElements(ensemble, 3), 10);

  // A limit of 0 means no limit. Otherwise the elapsed time, 100 - 40 = 60, may equal the limit
  // but not exceed it.
  EXPECT_TRUE(LimiteNonDepassee(100, 40, 0));
  EXPECT_TRUE(LimiteNonDepassee(100, 40, 60));
  EXPECT_FALSE(LimiteNonDepassee(100, 40, 59));
  // In unsigned 32-bit arithmetic 5 - 0xFFFFFFF0 is 21, so the elapsed time stays right across the
  // wrap as long as the subtraction is done before the comparison.
  EXPECT_TRUE(LimiteNonDepassee(5, 0xFFFFFFF0u, 21));  // the tick counter wrapped
}

TEST(DureeMethodesMathematique, Crc32HasZeroStartAndNoFinalXor) {
  EXPECT_EQ(TMethodesMathematique::Crc32(nullptr, 0), 0u);
  // These values differ from those of the common CRC-32, which starts from all ones and inverts
  // the result, so the two cannot be mixed. With a zero start, leading zero bytes leave the sum
  // unchanged.
  EXPECT_EQ(TMethodesMathematique::Crc32("123456789", 9), 0x2DFD2D88u);
  EXPECT_EQ(TMethodesMathematique::Crc32("a", 1), 0x3AB551CEu);
}

TEST(DureeMethodesMathematique, CheckedNarrowingsRaiseOnLoss) {
  // 1.5 and -0.25 are sums of powers of two and convert exactly; 0.1 is not and loses digits.
  EXPECT_EQ(ReelEnDouble(1.5L), 1.5);
  EXPECT_EQ(ReelEnSingle(-0.25L), -0.25f);
  // This check and the one on 0.1L for ReelEnDouble need a long double wider than double, since
  // otherwise there would be nothing to lose.
  EXPECT_THROW(ReelEnDouble(1e400L), EOverflow);
  EXPECT_THROW(ReelEnSingle(1e-50L), EUnderflow);
  EXPECT_THROW(ReelEnSingle(0.1L), EInexactResult);
  EXPECT_THROW(ReelEnDouble(0.1L), EInexactResult);
}

TEST(DureeValeur, NullInfinitiesAndConversions) {
  const TypeDuree nulle = TypeDuree::Nulle();
  EXPECT_TRUE(nulle.EstNulle());
  // Null is a NaN, which no == can recognise, so its exact bit pattern is compared instead.
  EXPECT_EQ(std::bit_cast<uint64_t>(nulle.FValeur), 0xFFF8000000000000u);
  // A default duration is zero, which is a real value and not null.
  EXPECT_FALSE(TypeDuree{}.EstNulle());
  EXPECT_TRUE(TypeDuree::PlusInfini().EstInfinie());
  EXPECT_TRUE(TypeDuree::MoinsInfini().EstInfinie());
  EXPECT_FALSE(nulle.EstInfinie());

  // A value a hair below 90 minutes must not drop to 89. Halves go upwards on both sides of zero:
  // 90.5 gives 91 and -90.5 gives -90.
  EXPECT_EQ(Minutes(89.9999999999).EnEntier(1440), 90);
  EXPECT_EQ(Minutes(90.5).EnEntier(1440), 91);
  EXPECT_EQ(Minutes(-90.5).EnEntier(1440), -90);
  // An integer has no null, so a null duration becomes the plus infinity value and can no longer
  // be told from one.
  EXPECT_EQ(nulle.EnEntier(1440), EntierPlusInfini);
  EXPECT_EQ(TypeDuree::MoinsInfini().EnEntier(1440), EntierMoinsInfini);
  // 36 units at 24 a day are 1.5 days, which is 2160 minutes.
  EXPECT_DOUBLE_EQ(TypeDuree::CreerDepuisEntier(36, 24).EnReel(1440), 2160.0);

  // Division by a zero duration gives the infinity value and does not raise.
  EXPECT_EQ(TypeDuree::IntDivide(Minutes(7), TypeDuree{}), EntierPlusInfini);
  EXPECT_EQ(TypeDuree::IntDivide(Minutes(7), Minutes(2)), 3);
  // The quotient of two fractions of a day may fall just short of 3; the tolerance keeps it from
  // being cut to 2.
  EXPECT_EQ(TypeDuree::IntDivide(Minutes(6), Minutes(2)), 3);
  EXPECT_DOUBLE_EQ(Minutes(90) / Minutes(60), 1.5);
  EXPECT_EQ((Minutes(90) / 2.0).EnEntier(1440), 45);
  EXPECT_EQ((2.0 * Minutes(45)).EnEntier(1440), 90);
  TypeDuree d = Minutes(10);
  d.Ajouter(Minutes(5));
  d.Retrancher(Minutes(1));
  EXPECT_EQ(d.EnEntier(1440), 14);
  // Null absorbs whatever is added to it.
  EXPECT_TRUE((nulle + Minutes(1)).EstNulle());
}

TEST(DureeValeur, HundredthsGridMapsWholeMinutesBothWays) {
  // A minute is 1.67 hundredths of an hour, rounded to the nearest: 1 minute gives 2, 2 give 3 and
  // 3 give exactly 5.
  const int attendus[] = {0, 2, 3, 5, 7, 8, 10};
  for (int m = 0; m < 7; ++m) EXPECT_EQ(Minutes(m).EnCentiemesDHeure(), attendus[m]) << m;
  EXPECT_EQ(Minutes(62).EnCentiemesDHeure(), 103);
  EXPECT_EQ(Minutes(-1).EnCentiemesDHeure(), -2);
  // m minutes are 5 (m div 3) + (0, 2, 3)[m mod 3] hundredths, symmetrically below zero.
  constexpr std::array<int, 3> reste{0, 2, 3};
  for (int m = -300; m <= 3000; ++m) {
    const int32_t c = Minutes(m).EnCentiemesDHeure();
    const int a = std::abs(m);
    // For 62 minutes, a / 3 is 20 and the remainder 2, hence 100 + 3 = 103. The steps 2, 1, 2 are
    // never 0, so no two minutes share a hundredth and the way back is exact.
    EXPECT_EQ(c, (m < 0 ? -1 : 1) * (5 * (a / 3) + reste[static_cast<size_t>(a % 3)])) << m;
    EXPECT_EQ(TypeDuree::CreerDepuisCentiemesDHeure(c).EnEntier(1440), m) << m;
  }
  EXPECT_TRUE(TypeDuree::MinutesEnCentiemes(TypeDuree::Nulle()).EstNulle());
  EXPECT_EQ(TypeDuree::MinutesEnCentiemes(TypeDuree::PlusInfini()).FValeur, Inf);
  const TypeDuree enorme{1e6};
  // 1e6 days are 2.4e9 hundredths of an hour, more than a 32-bit integer holds, and the duration
  // comes back unchanged.
  EXPECT_EQ(TypeDuree::CentiemesEnMinutes(enorme).FValeur, 1e6);
}

TEST(DureeValeur, RelationsAreTolerantAndNullIsOrdered) {
  const TypeDuree un = Minutes(1), presque_un{Minute * (1 + 1e-13)}, deux = Minutes(2);
  const TypeDuree nulle = TypeDuree::Nulle(), plus = TypeDuree::PlusInfini(), moins = TypeDuree::MoinsInfini();
  EXPECT_TRUE(un == presque_un);
  EXPECT_FALSE(un != presque_un);
  // Two values within the tolerance are equal, so neither is less than the other, even though the
  // stored numbers differ.
  EXPECT_FALSE(un < presque_un);
  EXPECT_TRUE(un <= presque_un);
  EXPECT_TRUE(un < deux && deux > un && un <= deux && deux >= un);
  // A plain number compared with a duration is taken in days, on either side of the operator.
  EXPECT_TRUE(un == Minute && Minute == un && un < 1.0 && 0.0 < un && un >= Minute && Minute <= un);
  EXPECT_TRUE(plus == plus && moins == moins && moins < plus && plus > deux);
  // The operators follow NaN: null is not equal even to itself, and the four order relations are
  // false.
  EXPECT_FALSE(nulle == nulle);
  EXPECT_TRUE(nulle != un);
  EXPECT_FALSE(nulle < un || nulle > un || nulle <= un || nulle >= un);

  struct Cas {
    TypeDuree a, b;
    int attendu;
  };
  // Unlike the operators, Comparer gives a complete order fit for sorting: null equals null and
  // comes before everything else, even minus infinity.
  const Cas cas[] = {{un, presque_un, 0}, {un, deux, -1},    {deux, un, 1},      {plus, plus, 0},
                     {moins, plus, -1},   {nulle, nulle, 0}, {nulle, moins, -1}, {moins, nulle, 1}};
  for (const Cas& c : cas) {
    EXPECT_EQ(TypeDuree::Comparer(c.a, c.b), c.attendu) << c.a.FValeur << " " << c.b.FValeur;
    EXPECT_EQ(ComparerDurees(&c.a, &c.b), c.attendu);
  }
  EXPECT_EQ(TypeDuree::ComparerReel(un, 2 * Minute), -1);
}

// ---- Formatters ------------------------------------------------------------------------------------

struct CasTexte {
  double minutes;
  const char* texte;
};

// The detail is the sentence that a failed reading adds to the standard message; left empty, the
// message must carry none.
struct CasLecture {
  const char* texte;
  double minutes;  // NaN when the text must fail
  const char* detail = "";
};

void VerifierLectures(const TCustomFormateurDuree& f, std::initializer_list<CasLecture> cas) {
  for (const CasLecture& c : cas) {
    // The odd starting value shows that a failed reading resets the duration to null instead of
    // leaving it alone.
    TypeDuree d{12345};
    const auto echec = f.AnalyserChaine(c.texte, d);
    if (std::isnan(c.minutes)) {
      // ASSERT leaves the helper here, because the lines below dereference the error; the
      // remaining texts of the list are then skipped.
      ASSERT_TRUE(echec.has_value()) << c.texte;
      EXPECT_TRUE(d.EstNulle()) << c.texte;
      EXPECT_EQ(echec->Message(), MessageErreurChaineEnDuree(c.texte, c.detail)) << c.texte;
      EXPECT_EQ(echec->Detail, c.detail) << c.texte;
    } else {
      EXPECT_FALSE(echec.has_value()) << c.texte << ": " << (echec ? echec->Message() : "");
      EXPECT_NEAR(d.EnReel(1440), c.minutes, 1e-6) << c.texte;
    }
  }
}

TEST(DureeFormateurHeuresMinutes, Texts) {
  const TFormateurDureeEnHeuresEtMinutes f("h", "", " ");
  // The duration is rounded to whole minutes before it is split: 59.6 minutes become 60 and print
  // as 1h00, not 0h60. The third constructor argument groups the hours by thousands, and a minus
  // sign is followed by a space.
  for (const CasTexte& c : {CasTexte{90, "1h30"},
                            {0, "0h00"},
                            {1500 * 60, "1 500h00"},
                            {-90, "- 1h30"},
                            {59.6, "1h00"},
                            {1234567.0 * 60 + 5, "1 234 567h05"},
                            {999 * 60, "999h00"}})
    EXPECT_EQ(f.DureeEnChaine(Minutes(c.minutes)), c.texte) << c.minutes;
  // Null and both infinities print as an empty text, so the text alone cannot tell them apart.
  EXPECT_EQ(f.DureeEnChaine(TypeDuree::Nulle()), "");
  EXPECT_EQ(f.DureeEnChaine(TypeDuree::PlusInfini()), "");
  EXPECT_EQ(f.DureeEnChaine(TypeDuree::MoinsInfini()), "");
  EXPECT_EQ(TFormateurDureeEnHeuresEtMinutes("h", "mn", "").DureeEnChaine(Minutes(5)), "0h05mn");
}

TEST(DureeFormateurHeuresMinutes, ParsesFreeFormsAndRefusesWithPreciseMessages) {
  const TFormateurDureeEnHeuresEtMinutes f("h", "", " ");
  // A number without a unit is read as minutes, two minus signs cancel out, and one pair of
  // parentheses may enclose the whole text. The thousands separator is accepted in the hours only,
  // so a bare "1 000" stops at the blank. After the hours, minutes must stay below 60. The details
  // quote the faulty part as it was typed.
  VerifierLectures(f, {{"1h30", 90},
                       {"1 h 30", 90},
                       {"(1h30)", 90},
                       {"-1h30", -90},
                       {"- 1h30", -90},
                       {"(-1h30)", -90},
                       {"+1h30", 90},
                       {"--1h", 60},
                       {"1h", 60},
                       {" 2H05", 125},
                       {"45", 45},
                       {"h30", 30},
                       {"1 000h", 60000},
                       {"99999999999h", 0},
                       {"1h30h", Nan},
                       {"1h30 15", Nan, "Caractère inattendu \" \" après \"1h30\"."},
                       {"", Nan},
                       {"-", Nan},
                       {"2h75", Nan, "Nombre de minutes incorrect \"75\"."},
                       {"1h60", Nan, "Nombre de minutes incorrect \"60\"."},
                       {"1 000", Nan, "Caractère inattendu \" \" après \"1\"."},
                       {"(1h)30", Nan, "Caractère inattendu \")\" après \"(1h\"."},
                       {"5hh", Nan, "Séparateur horaire inconnu \"hh\" au lieu de \"h\"."}});
  // Hours may not follow minutes (with a separator that is not a blank, "30 1" is two numbers).
  VerifierLectures(TFormateurDureeEnHeuresEtMinutes("h", "", "."), {{"30 1h", Nan}, {"1.000h", 60000}});
  // Units are read without regard to case. Once the minutes have a unit of their own, an unknown
  // one is answered with the list of those that exist.
  VerifierLectures(TFormateurDureeEnHeuresEtMinutes("h", "mn", " "),
                   {{"1h30mn", 90},
                    {"1H30MN", 90},
                    {"30mn", 30},
                    {"5m", Nan, "Unité inconnue \"m\", les unités connues sont \"h\" et \"mn\"."},
                    {"1x", Nan}});
  // Units and separators may be any characters.
  VerifierLectures(
      TFormateurDureeEnHeuresEtMinutes("é", "", "\u00A0"),
      {{"1É30", 90}, {"1\u00A0000é", 60000}, {"1\u00A0000", Nan, "Caractère inattendu \"\u00A0\" après \"1\"."}});
}

TEST(DureeFormateurHeuresMinutesSecondes, TextsAndParsing) {
  const TFormateurDureeEnHeuresEtMinutesEtSecondes f("h", "mn", "s", " ");
  // 3725 seconds are 3600 + 2 * 60 + 5, printed as 1h 02mn 05s.
  const TypeDuree d = TypeDuree::CreerDepuisEntier(3725, TypeDuree::UnitesSecondes);
  EXPECT_EQ(f.DureeEnChaine(d), "1h 02mn 05s");
  EXPECT_EQ(f.DureeEnChaine(TypeDuree::CreerDepuisEntier(-5, TypeDuree::UnitesSecondes)), "- 0h 00mn 05s");
  EXPECT_EQ(f.DureeEnChaine(TypeDuree::CreerDepuisEntier(3600 * 1200, TypeDuree::UnitesSecondes)), "1 200h 00mn 00s");
  EXPECT_EQ(f.DureeEnChaine(TypeDuree::Nulle()), "");
  const double s = 1.0 / 60;  // one second, in minutes
  // The number without a unit now means seconds, even after hours: "1h5" is one hour and five
  // seconds. Units must come in descending order and appear once, and grouping is again limited to
  // the hours.
  VerifierLectures(f, {{"1h 02mn 05s", 3725 * s},
                       {"45", 45 * s},
                       {"2mn", 2},
                       {"1h5", 60 + 5 * s},
                       {"-1h 1s", -(60 + s)},
                       {"1h75mn", Nan, "Nombre de minutes incorrect \"75\"."},
                       {"1h 5mn 60s", Nan, "Nombre de secondes incorrect \"60\"."},
                       {"5hm", Nan, "Unité inconnue \"hm\", les unités connues sont \"h\", \"mn\" et \"s\"."},
                       {"5s 3s", Nan},
                       {"1mn 2h", Nan},
                       {"1mn 1 000s", Nan, "Caractère inattendu \" \" après \"1mn 1\"."}});
}

TEST(DureeFormateurDecimal, FrenchCommaAndHundredthsGrid) {
  const TFormateurDureeEnNombreDecimalDHeures f;
  // 7.5 minutes are 0.125 hour, rounded up to 0,13. A small negative that rounds to zero loses its
  // sign, and large numbers are not grouped.
  for (const CasTexte& c :
       {CasTexte{90, "1,50"}, {0, "0,00"}, {-45, "-0,75"}, {7.5, "0,13"}, {-0.1, "0,00"}, {600000, "10000,00"}})
    EXPECT_EQ(f.DureeEnChaine(Minutes(c.minutes)), c.texte) << c.minutes;
  EXPECT_EQ(f.DureeEnChaine(TypeDuree::Nulle()), "");
  EXPECT_EQ(f.DureeEnChaine(TypeDuree::MoinsInfini()), "");
  // The comma is the only decimal mark accepted. Blanks around the number are ignored and an
  // exponent is allowed, so 1,5e1 is 15 hours or 900 minutes, but text after the number is
  // refused.
  VerifierLectures(f, {{"1,5", 90},
                       {" -0,75 ", -45},
                       {"2", 120},
                       {",5", 30},
                       {"1,5e1", 900},
                       {"1.5", Nan},
                       {"abc", Nan},
                       {"", Nan},
                       {"1,5,0", Nan},
                       {"1,5 h", Nan}});

  const TFormateurDureeEnHeuresEtCentiemes c;
  EXPECT_EQ(c.DureeEnChaine(Minutes(61)), "1,02");
  EXPECT_EQ(c.DureeEnChaine(Minutes(62)), "1,03");
  EXPECT_EQ(c.DureeEnChaine(Minutes(90)), "1,50");
  // Reading goes back to whole minutes: 1,02 hour would be 61.2 minutes, but the grid returns 61,
  // the minute that prints as 1,02.
  VerifierLectures(c, {{"1,02", 61}, {"1,03", 62}, {"1,50", 90}, {"x", Nan}});
}

TEST(DureeFormateurDebogage, TraceTextsAndTheirReading) {
  const TFormateurDureePourDebogage f;
  struct Cas {
    TypeDuree d;
    const char* texte;
  };
  // The stored number of days comes first, with a point and up to 15 significant digits, then its
  // breakdown. 1e-6 day is 0.0864 second, shown as 86 milliseconds. Below the tolerance, 1e-13
  // prints as a plain 0 with no breakdown.
  const Cas cas[] = {{TypeDuree{1.5}, "1.5 soit 1 jour 12 heures"},
                     {TypeDuree{-1.5}, "-1.5 soit - 1 jour 12 heures"},
                     {Minutes(1), "0.000694444444444444 soit 1 minute"},
                     {TypeDuree{2 + 1.0 / 86400}, "2.00001157407407 soit 2 jours 1 seconde"},
                     {TypeDuree{1e-6}, "1E-6 soit 86 milli-secondes"},
                     {TypeDuree::Nulle(), "NAN"},
                     {TypeDuree::PlusInfini(), "+ infini"},
                     {TypeDuree::MoinsInfini(), "- infini"},
                     {TypeDuree{0}, "0"},
                     {TypeDuree{1e-13}, "0"}};
  for (const Cas& c : cas) EXPECT_EQ(f.DureeEnChaine(c.d), c.texte) << c.d.FValeur;

  for (const char* texte : {"- infini", "+ infini", "1.5 soit 1 jour 12 heures", "1E-6 soit 86 milli-secondes"}) {
    // The duration read is printed again and must give the same text, which proves that the number
    // is used and the words after it are accepted.
    TypeDuree d;
    EXPECT_FALSE(f.AnalyserChaine(texte, d).has_value()) << texte;
    EXPECT_EQ(f.DureeEnChaine(d), texte);
  }
  TypeDuree d;
  EXPECT_FALSE(f.AnalyserChaine("NAN", d).has_value());
  // Null is checked with EstNulle, since comparing it with == would be false even after a correct
  // reading.
  EXPECT_TRUE(d.EstNulle());
  // This format expects a point, so the comma that the decimal formatter requires is refused here.
  VerifierLectures(f, {{"1,5", Nan}, {"x", Nan}, {"", Nan}});
}

TEST(DureeFormateurs, ChaineEnDureeRaisesAndChaineEnDureeDefFallsBack) {
  const TFormateurDureeEnHeuresEtMinutes f("h", "", " ");
  EXPECT_EQ(f.ChaineEnDuree("1h30").EnEntier(1440), 90);
  try {
    f.ChaineEnDuree("1h60");
    // Reached only if ChaineEnDuree returned instead of raising.
    FAIL() << "no exception";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), "Impossible de convertir en durée la chaîne \"1h60\". Nombre de minutes incorrect \"60\".");
  }
  EXPECT_EQ(f.ChaineEnDureeDef("?", Minutes(7)).EnEntier(1440), 7);
  // The fallback of 1 minute differs from the 7 that was written, which shows that a readable text
  // wins over the default.
  EXPECT_EQ(f.ChaineEnDureeDef("0h07", Minutes(1)).EnEntier(1440), 7);
  EXPECT_EQ(MessageErreurChaineEnDuree("x", ""), "Impossible de convertir en durée la chaîne \"x\".");
}

}  // namespace NV_FICHIER
}  // namespace nv
