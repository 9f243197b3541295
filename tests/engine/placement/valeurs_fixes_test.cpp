// The week-by-week Integer arrays: saturation at the infinities, the extremes of an empty domain, each
// rule of `Enlever` (Integer, bits, two words) on a table of values, the wildcard of `Copier`, the
// clearing of `Initialiser`, the two words kept apart, and weeks outside 1 to 52 ignored.
#include "engine/placement/valeurs_fixes.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace nv {
namespace NV_FICHIER {

using T = TFixedArrayOfTypeValeur;

// Weeks past 52 may be put in the domain, which lets the tests hand the arrays weeks they must
// ignore.
TypeDomaine Semaines(std::initializer_list<int> ASemaines) {
  TypeDomaine d;
  for (int s : ASemaines) d.Inclure(s);
  return d;
}

TEST(ValeursFixes, AdditionsSaturateAtTheInfinities) {
  T t;
  t.ModifierValeur(1, 2147483647);
  t.Ajouter(1, 1);
  EXPECT_EQ(t.Valeur(1), 2147483647);
  t.ModifierValeur(2, 12);
  // The value comes first and the week second. Minus infinity absorbs the 12 already there instead
  // of being summed with it.
  t.Ajouter(-2147483647, 2);
  EXPECT_EQ(t.Valeur(2), -2147483647);
  // The plain sum would be 2147483700, 53 above what the Integer holds.
  t.ModifierValeur(3, 2147483600);
  t.Ajouter(100, 3);
  EXPECT_EQ(t.Valeur(3), 2147483647) << "an overflow stops at the infinity";
  T u;
  u.AffecterSurDomaine(Semaines({3, 4}), 5);
  // Week 3 is already at infinity and stays there, week 4 goes from 0 to 5, and week 60 has no
  // entry to change.
  t.Ajouter(u, Semaines({3, 4, 60}));
  EXPECT_EQ(t.Valeur(3), 2147483647);
  EXPECT_EQ(t.Valeur(4), 5);
}

TEST(ValeursFixes, ExtremesOverADomain) {
  T t;
  t.AffecterSurDomaine(Semaines({1, 2, 3}), 4);
  t.ModifierValeur(2, -9);
  // The last argument picks the extreme: 0 for the minimum, 1 for the maximum; the 2 tried below
  // gives 0.
  EXPECT_EQ(t.ValeurExtreme(Semaines({1, 2, 3}), 0), -9);
  EXPECT_EQ(t.ValeurExtreme(Semaines({1, 2, 3}), 1), 4);
  // An empty domain gives the value that any real one would replace: plus infinity for a minimum,
  // minus infinity for a maximum.
  EXPECT_EQ(t.ValeurExtreme(TypeDomaine(), 0), 2147483647);
  EXPECT_EQ(t.ValeurExtreme(TypeDomaine(), 1), -2147483647);
  EXPECT_EQ(t.ValeurExtreme(Semaines({1, 2}), 2), 0);
}

TEST(ValeursFixes, TakingAnIntegerAway) {
  struct Cas {
    int32_t valeur, enleve, apres;
    bool reponse;
  };
  // False means a positive value was used up, and it stops at 0 rather than going negative. Values
  // at 0 or below are left alone and answer true. Infinity is lowered like a plain number here,
  // unlike in an addition.
  for (const Cas& c : {Cas{3, 5, 0, false}, Cas{3, 3, 0, false}, Cas{8, 3, 5, true}, Cas{0, 5, 0, true},
                       Cas{-4, 5, -4, true}, Cas{2147483647, 1, 2147483646, true}}) {
    SCOPED_TRACE(testing::Message() << c.enleve << " from " << c.valeur);
    T t;
    t.ModifierValeur(7, c.valeur);
    EXPECT_EQ(t.Enlever(c.enleve, 7), c.reponse);
    EXPECT_EQ(t.Valeur(7), c.apres);
  }
  T t;
  t.AffecterSurDomaine(Semaines({1, 2, 3}), 4);
  t.ModifierValeur(2, 9);
  // Week 4 was at 0 beforehand, so it did not fall and is not reported.
  EXPECT_EQ(t.Enlever(4, Semaines({1, 2, 3, 4})), Semaines({1, 3})) << "the weeks that fell to 0";
  EXPECT_EQ(t.Valeur(2), 5);
}

TEST(ValeursFixes, TakingBitsAway) {
  T t;
  t.ModifierValeur(1, 0b1011);
  t.ModifierValeur(2, 0b0011);
  // 1011 without 0011 keeps 1000, hence true; week 2 loses its last bits and answers false.
  EXPECT_TRUE(t.Enlever(BitSet::DeMot(0b0011), 1));
  EXPECT_EQ(t.Valeur(1), 0b1000);
  EXPECT_FALSE(t.Enlever(BitSet::DeMot(0b0011), 2));
  EXPECT_EQ(t.Valeur(2), 0);
  EXPECT_TRUE(t.Enlever(BitSet::DeMot(0b0011), 3)) << "nothing was there";
  t.ModifierValeur(4, 0b0100);
  t.ModifierValeur(5, 0b0001);
  // The domain form reports the opposite of the single-week answer: the weeks emptied. Week 3 was
  // empty already and week 4 keeps its bit.
  EXPECT_EQ(t.Enlever(BitSet::DeMot(0b0001), Semaines({3, 4, 5})), Semaines({5})) << "weeks that became 0";
}

TEST(ValeursFixes, TheTwoWordsOfAnEntry) {
  T t;
  t.Initialiser(int16_t{3}, int16_t{-2}, Semaines({1, 2}));
  EXPECT_EQ(T::Mot1(t.Valeur(1)), 3);
  EXPECT_EQ(T::Mot2(t.Valeur(1)), -2);
  EXPECT_EQ(t.Valeur(3), 0);
  // Word 1 is capped at 32767 instead of reaching 32770, and word 2 goes from -2 to -1.
  t.Ajouter(int16_t{32767}, int16_t{1}, 1);
  EXPECT_EQ(T::Mot1(t.Valeur(1)), 32767) << "word 1 saturates without touching word 2";
  EXPECT_EQ(T::Mot2(t.Valeur(1)), -1);

  struct Cas {
    int16_t mot1, mot2, enleve1, enleve2, apres1, apres2;
    bool reponse;
  };
  // Word 1 is handled first, and if it falls to 0 word 2 is not lowered: 2,4 less 3,1 leaves 0,4.
  // A word 1 already at 0 does not stop word 2: 0,4 less 3,1 leaves 0,3.
  for (const Cas& c : {Cas{5, 4, 2, 1, 3, 3, true}, Cas{5, 4, 2, 4, 3, 0, false}, Cas{2, 4, 3, 1, 0, 4, false},
                       Cas{0, 4, 3, 1, 0, 3, true}}) {
    SCOPED_TRACE(testing::Message() << c.enleve1 << "," << c.enleve2 << " from " << c.mot1 << "," << c.mot2);
    T u;
    u.ModifierValeur(1, T::DeMots(c.mot1, c.mot2));
    EXPECT_EQ(u.Enlever(c.enleve1, c.enleve2, 1), c.reponse);
    EXPECT_EQ(T::Mot1(u.Valeur(1)), c.apres1);
    EXPECT_EQ(T::Mot2(u.Valeur(1)), c.apres2);
  }
  T v;
  v.Initialiser(int16_t{2}, int16_t{2}, Semaines({1, 2}));
  // Each week ends at 1,0: one word falling to 0 is enough to report it.
  EXPECT_EQ(v.Enlever(int16_t{1}, int16_t{2}, Semaines({1, 2})), Semaines({1, 2}));
}

TEST(ValeursFixes, CopyingWithAWildcardInitialisingAndReplacing) {
  T source;
  source.AffecterSurDomaine(Semaines({1, 2, 3}), 6);
  source.ModifierValeur(2, 8);
  T t;
  // The -1 marks entries that later copies leave untouched.
  t.AffecterSurDomaine(TypeDomaine::DomainePlein(), -1);
  // The last argument filters on the source's value: only week 2 holds 8, so weeks 1 and 3 keep
  // -1.
  t.Copier(source, Semaines({1, 2, 3}), 8);
  EXPECT_EQ(t.Valeur(1), -1);
  EXPECT_EQ(t.Valeur(2), 8);
  t.Copier(source, Semaines({1, 3}), T::Joker);
  EXPECT_EQ(t.Valeur(1), 6);
  EXPECT_EQ(t.Valeur(4), -1);
  // Only entries equal to -1 within weeks 4 and 5 change.
  t.RemplacerValeurEntiere(-1, 0, Semaines({4, 5}));
  EXPECT_EQ(t.Valeur(4), 0);
  EXPECT_EQ(t.Valeur(6), -1);
  t.Initialiser(9, Semaines({2}));
  EXPECT_EQ(t.Valeur(2), 9);
  EXPECT_EQ(t.Valeur(1), 0) << "outside the domain is cleared";
  T m;
  // The maximum is taken against the zeros of a new array, and week 3 is outside the domain; the
  // copy without a domain then brings it in.
  m.PrendreMaxValeurEntiere(source, Semaines({1, 2}));
  EXPECT_EQ(m.Valeur(1), 6);
  EXPECT_EQ(m.Valeur(3), 0);
  m.Copier(source);
  EXPECT_EQ(m.Valeur(3), 6);
}

TEST(ValeursFixes, WeeksOutsideTheYearAreIgnored) {
  T t;
  t.ModifierValeur(0, 5);
  t.ModifierValeur(53, 5);
  t.Ajouter(5, 60);
  // The domain itself accepts 53 and 55, so the array has to do the ignoring.
  TypeDomaine horsAnnee;
  horsAnnee.Inclure(53);
  horsAnnee.Inclure(55);
  t.AffecterSurDomaine(horsAnnee, 7);
  EXPECT_TRUE(t.Enlever(3, 53));
  EXPECT_EQ(t.Valeur(53), 0);
  // With no week of the year in it, the domain counts as empty.
  EXPECT_EQ(t.ValeurExtreme(horsAnnee, 0), 2147483647);
  // A maximum of 0 over the full domain shows that none of the writes landed on another week.
  EXPECT_EQ(t.ValeurExtreme(TypeDomaine::DomainePlein(), 1), 0);
}

}  // namespace NV_FICHIER
}  // namespace nv
