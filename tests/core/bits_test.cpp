// Bit sets: the one-word sets and their operators, and the routines over long sets (whole words from n,
// bits kept inside the spans, operands that are also the result), scans, counts and the run text.
#include "core/bits.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <initializer_list>
#include <vector>

namespace nv {
namespace NV_FICHIER {

using Mots = std::vector<BitSet>;

// A long set of `mots` words holding the given bits.
Mots Long(size_t mots, std::initializer_list<int> bits) {
  Mots m(mots);
  // A bit past the last word is ignored by IncludeBit, so a number of 32 * mots or more would be
  // missing from the set without any error.
  for (int b : bits) TMethodesBitSet::IncludeBit(static_cast<TypeNumeroBit>(b), m);
  return m;
}

// Reads the set back bit by bit through BitIsIncluded, in ascending order, so the lists it is
// compared with must be written sorted. A set of no words gives an empty list.
std::vector<int> BitsDe(const Mots& m) {
  std::vector<int> bits;
  for (size_t b = 0; b < m.size() * 32; ++b)
    if (TMethodesBitSet::BitIsIncluded(static_cast<TypeNumeroBit>(b), m)) bits.push_back(static_cast<int>(b));
  return bits;
}

TEST(BitSetMot, MembersOperatorsAndConversions) {
  constexpr BitSet a{0, 31};
  // Evaluated at compile time, where a shift by the full width of the word is rejected, so
  // Contient(32) must test the range first and answer false.
  static_assert(a.Contient(0) && a.Contient(31) && !a.Contient(1) && !a.Contient(32));
  // Bit 0 is the lowest bit of the number: 2^0 + 2^31 = 2147483649.
  EXPECT_EQ(TMethodesBitSet::BitSetEnCardinal(a), 2147483649u);
  EXPECT_EQ(TMethodesBitSet::CardinalEnBitSet(2147483649u), a);
  EXPECT_EQ(TMethodesBitSet::CardinalEnBitSet(0), BitSet());

  const BitSet b{1, 2, 31};
  // The sets share bit 31 and differ elsewhere, so union, intersection and difference each give a
  // different result.
  EXPECT_EQ(a + b, (BitSet{0, 1, 2, 31}));
  EXPECT_EQ(a * b, (BitSet{31}));
  EXPECT_EQ(a - b, (BitSet{0}));
  // This operator is inclusion, not an order: {0, 31} is not within b because bit 0 is missing
  // there, whatever the numeric values of the words.
  EXPECT_TRUE((BitSet{1, 2}) <= b);
  EXPECT_FALSE(a <= b);
  EXPECT_EQ(b.Nombre(), 3);

  TypeSmallSet s{0, 7};
  s.Inclure(8);  // outside 0..7: ignored
  s.Exclure(0);
  // The set starts as 0x81, bits 0 and 7. Removing 0 leaves 0x80, which also shows that including
  // 8 did not wrap round onto bit 0.
  EXPECT_EQ(s.Bits, 0x80);
  EXPECT_TRUE(TypeSmallSet().EstVide());
}

// Two neighbouring bits already form a run, hence "0..1". A run that reaches bit 31 has no clear
// bit after it, so the end of the word must close it, as the last row with the full word checks.
TEST(BitSetTexte, RunsOfConsecutiveBits) {
  struct Cas {
    BitSet bits;
    const char* texte;
  };
  for (const Cas& c : std::vector<Cas>{{{}, "[]"},
                                       {{1, 2, 3, 7}, "[1..3,7]"},
                                       {{0}, "[0]"},
                                       {{31}, "[31]"},
                                       {{0, 1, 30, 31}, "[0..1,30..31]"},
                                       {{0, 2, 4}, "[0,2,4]"},
                                       {BitSet::DeMot(0xFFFFFFFFu), "[0..31]"}}) {
    EXPECT_EQ(TMethodesBitSet::TraceDebug(c.bits), c.texte);
  }
}

TEST(BitSetLong, FillSetsAnInclusiveRangeAfterClearing) {
  struct Cas {
    int premier, dernier, n;
    size_t mots;
    std::vector<int> attendu;
  };
  std::vector<int> zeroA40;
  for (int b = 0; b <= 40; ++b) zeroA40.push_back(b);
  // A reversed range sets nothing but still clears the destination. 31..32 crosses the word
  // boundary, and 64..65 lies wholly outside the two words, which leaves an empty set as well.
  const std::vector<Cas> cas = {
      {3, 2, 64, 2, {}},
      {0, 40, 64, 2, zeroA40},
      {5, 5, 64, 2, {5}},
      {31, 32, 64, 2, {31, 32}},
      {30, 70, 64, 2, {30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46,
                       47, 48, 49, 50, 51, 52, 53, 54, 55, 56, 57, 58, 59, 60, 61, 62, 63}},  // kept in the span
      {64, 65, 64, 2, {}},
  };
  for (const Cas& c : cas) {
    // The destination starts with bits 1, 33 and 50, which most rows do not expect back, so a Fill
    // that forgot to clear would show.
    Mots m = Long(c.mots, {1, 33, 50});
    TMethodesBitSet::Fill(static_cast<TypeNumeroBit>(c.premier), static_cast<TypeNumeroBit>(c.dernier), m, c.n);
    EXPECT_EQ(BitsDe(m), c.attendu) << c.premier << ".." << c.dernier;
  }
}

// The routines take n as a number of bits and round it up to whole words. Bit 40 is in the second
// word, so n = 32 stops before it while n = 33 already sees it, although 40 is not below 33.
TEST(BitSetLong, WholeWordsFromTheNumberOfBits) {
  const Mots bit40 = Long(3, {40});
  struct Cas {
    int n;
    bool vide;
  };
  // Zero or a negative n covers no word, so the set counts as empty. 1000 bits would need 32 words
  // and is held to the three that exist.
  for (const Cas& c :
       std::vector<Cas>{{1, true}, {32, true}, {33, false}, {41, false}, {0, true}, {-5, true}, {1000, false}}) {
    EXPECT_EQ(TMethodesBitSet::IsEmpty(bit40, c.n), c.vide) << c.n;
  }
  // 33 bits mean two words: bits 0, 31 and 32 are counted and 70, in the third word, is not. With
  // 96 bits the third word counts too.
  EXPECT_EQ(TMethodesBitSet::BitCount(Long(3, {0, 31, 32, 70}), 33), 3);
  EXPECT_EQ(TMethodesBitSet::BitCount(Long(3, {0, 31, 32, 70}), 96), 4);

  Mots m = Long(3, {3, 40, 90});
  // The first two words are cleared whole, bit 40 included, although n is 33. Bit 90 is in the
  // third word and stays.
  TMethodesBitSet::Clear(m, 33);
  EXPECT_EQ(BitsDe(m), std::vector<int>{90});
}

TEST(BitSetLong, IncludeExcludeAndTestStayInsideTheSet) {
  Mots m(2);
  TMethodesBitSet::IncludeBit(63, m);
  TMethodesBitSet::IncludeBit(64, m);  // beyond the two words
  TMethodesBitSet::IncludeOrExcludeBit(true, 0, m);
  EXPECT_EQ(BitsDe(m), (std::vector<int>{0, 63}));
  TMethodesBitSet::IncludeOrExcludeBit(false, 63, m);
  // Far past the end, excluding a bit must change nothing and testing it must answer false.
  TMethodesBitSet::ExcludeBit(65535, m);
  EXPECT_EQ(BitsDe(m), std::vector<int>{0});
  EXPECT_FALSE(TMethodesBitSet::BitIsIncluded(65535, m));
  BitSet seul;
  // A lone BitSet goes through the same routines as a span of one word.
  TMethodesBitSet::IncludeBit(5, std::span(&seul, 1));
  EXPECT_EQ(seul, BitSet{5});
}

// Each operation runs into a fresh result, over its own first operand, and with a small n over a
// result that already holds a bit.
TEST(BitSetLong, WordByWordOperationsIntoAnyResult) {
  using Operation = std::function<void(const Mots&, const Mots&, Mots&, int)>;
  struct Cas {
    const char* nom;
    Operation operation;
    std::vector<int> attendu;
  };
  const std::vector<Cas> cas = {
      {"union",
       [](const Mots& a, const Mots& b, Mots& r, int n) { TMethodesBitSet::DoUnionWith(a, b, r, n); },
       {1, 2, 33, 34, 35}},
      {"difference",
       [](const Mots& a, const Mots& b, Mots& r, int n) { TMethodesBitSet::SubstractWith(a, b, r, n); },
       {1, 33}},
      {"intersection",
       [](const Mots& a, const Mots& b, Mots& r, int n) { TMethodesBitSet::DoIntersectionWith(a, b, r, n); },
       {2, 34}},
      {"xor",
       [](const Mots& a, const Mots& b, Mots& r, int n) { TMethodesBitSet::DoXORWith(a, b, r, n); },
       {1, 33, 35}},
  };
  const Mots a = Long(2, {1, 2, 33, 34});
  const Mots b = Long(2, {2, 34, 35});
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    Mots r(2);
    c.operation(a, b, r, 64);
    EXPECT_EQ(BitsDe(r), c.attendu);
    Mots surA = a;  // the result is the first operand
    // A word of the result may be written only once the same word of both operands has been read,
    // since writing it overwrites the first operand.
    c.operation(surA, b, surA, 64);
    EXPECT_EQ(BitsDe(surA), c.attendu);
    Mots premierMot = Long(2, {63});
    // n = 20 rounds up to one word. Bit 63 is in the second word of the result and has to survive,
    // so the expected list is the bits below 32 followed by 63.
    c.operation(a, b, premierMot, 20);  // only the first word is written
    std::vector<int> attendu;
    for (int bit : c.attendu)
      if (bit < 32) attendu.push_back(bit);
    attendu.push_back(63);
    EXPECT_EQ(BitsDe(premierMot), attendu);
  }
}

TEST(BitSetLong, ComparisonsOverTheWords) {
  struct Cas {
    Mots a, b;
    int n;
    bool intersection, egaux, inclus;
  };
  // Two empty sets are equal and included in each other yet do not intersect. Bits 40 and 41 share
  // a word but not a bit, so comparing words for non-zero would not be enough. In the last row n =
  // 33 brings in the whole second word.
  const std::vector<Cas> cas = {
      {Long(2, {}), Long(2, {}), 64, false, true, true},
      {Long(2, {1}), Long(2, {1, 40}), 64, true, false, true},
      {Long(2, {1, 40}), Long(2, {1}), 64, true, false, false},
      {Long(2, {1, 40}), Long(2, {1}), 32, true, true, true},  // bit 40 lies past the words of n
      {Long(2, {40}), Long(2, {41}), 64, false, false, false},
      {Long(2, {40}), Long(2, {40}), 33, true, true, true},
  };
  for (size_t i = 0; i < cas.size(); ++i) {
    const Cas& c = cas[i];
    EXPECT_EQ(TMethodesBitSet::IntersectWith(c.a, c.b, c.n), c.intersection) << i;
    EXPECT_EQ(TMethodesBitSet::IsEqualTo(c.a, c.b, c.n), c.egaux) << i;
    EXPECT_EQ(TMethodesBitSet::IsSubsetOf(c.a, c.b, c.n), c.inclus) << i;
  }
}

// Zero is the answer for a set without bits, for a set holding just bit 0 and for a span of no
// words, so a caller must use IsEmpty to tell them apart. The 2048 words hold 65536 bits, which
// makes 65535 the last one.
TEST(BitSetLong, FirstAndLastBitOverTheWholeSet) {
  struct Cas {
    Mots m;
    TypeNumeroBit premier, dernier;
  };
  for (const Cas& c : std::vector<Cas>{{Long(3, {}), 0, 0},
                                       {Long(3, {0}), 0, 0},
                                       {Long(3, {5}), 5, 5},
                                       {Long(3, {33, 95}), 33, 95},
                                       {Long(3, {31, 32}), 31, 32},
                                       {Long(2048, {65535, 7}), 7, 65535},
                                       {Mots(), 0, 0}}) {
    EXPECT_EQ(TMethodesBitSet::FirstBit(c.m), c.premier);
    EXPECT_EQ(TMethodesBitSet::LastBit(c.m), c.dernier);
  }
}

}  // namespace NV_FICHIER
}  // namespace nv
