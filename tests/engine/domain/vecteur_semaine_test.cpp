// Week vectors: each operation on and off its filter, unsigned wrap and its comparison, the homogeneous
// value (same, different, empty filter, weeks beyond 52 only), the signed instance's comparisons, weeks
// and positions outside the vector ignored, and the list operations.
#include "engine/domain/vecteur_semaine.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

namespace nv {
namespace NV_FICHIER {

using V = TVecteurSemaineCardinal;
using Op = TypeOperationVecteur;

// Includes the listed week numbers one by one, so an empty list gives an empty domain. Weeks count
// from 1, as in GetValeur.
TypeDomaine Semaines(std::initializer_list<int> ASemaines) {
  TypeDomaine d;
  for (int s : ASemaines) d.Inclure(s);
  return d;
}

// In 32 unsigned bits 3 - 5 is 2^32 - 2, or 4294967294. Week 7 is therefore above 0 and missing
// from the weeks below 1, while the untouched weeks still hold 0 and are among them.
TEST(VecteurSemaine, SubtractingMoreThanHeldWrapsAndIsThenGreaterThanZero) {
  V v;
  v.Incrementer(7, 3);
  v.Decrementer(7, 5);
  EXPECT_EQ(v.GetValeur(7), 4294967294u);
  EXPECT_EQ(v.OuEstPlusGrand(0u), Semaines({7}));
  EXPECT_EQ(v.OuEstPlusPetit(1u), TypeDomaine::DomainePlein() - Semaines({7}));
  // The signed instance compares signed: the same value is below zero there.
  TVecteurSemaine<int32_t> s;
  s.Decrementer(7, 2);
  EXPECT_EQ(s.GetValeur(7), -2);
  EXPECT_EQ(s.OuEstPlusPetit(0), Semaines({7}));
  s.Incrementer(8, INT32_MAX);
  s.Incrementer(8, 1);  // wraps, never undefined
  EXPECT_EQ(s.GetValeur(8), INT32_MIN);
}

TEST(VecteurSemaine, HomogeneousValue) {
  struct Cas {
    const char* nom;
    uint32_t s3, s4;
    TypeDomaine filtre;
    bool attendu;
    uint32_t valeur;
  };
  TypeDomaine seulement53;
  seulement53.Inclure(53);
  const Cas cas[] = {
      {"same", 2, 2, Semaines({3, 4}), true, 2},
      {"different: the first week's value", 2, 5, Semaines({3, 4}), false, 2},
      {"empty filter", 2, 5, TypeDomaine(), true, 0},
      {"weeks 53 to 55 alone are an empty filter", 2, 5, seulement53, true, 0},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    V v;
    v.Incrementer(3, c.s3);
    v.Incrementer(4, c.s4);
    // No case expects 99, so the check below proves that ValeurHomogene writes its output in all
    // four cases, even when it returns false or the filter selects nothing.
    uint32_t valeur = 99;
    EXPECT_EQ(v.ValeurHomogene(c.filtre, valeur), c.attendu);
    EXPECT_EQ(valeur, c.valeur);
  }
}

TEST(VecteurSemaine, KeepMinAndMaxWithValuesVectorsAndFilters) {
  V v;
  v.Incrementer(1, 4);
  v.Incrementer(2, 12);
  v.GarderMin(10u);
  EXPECT_EQ(v.GetValeur(1), 4u);
  EXPECT_EQ(v.GetValeur(2), 10u);
  EXPECT_EQ(v.GetValeur(3), 0u);

  V w;
  w.AffecterSurDomaine(TypeDomaine::DomainePlein(), 7);
  w.GarderMax(20u, Semaines({2, 5}));
  EXPECT_EQ(w.GetValeur(2), 20u);
  EXPECT_EQ(w.GetValeur(3), 7u);
  // w holds 20 in weeks 2 and 5 and 7 elsewhere. Week 1 becomes max(4, 7) = 7 and week 2 max(10,
  // 20) = 20, but week 5 keeps 0 because the filter excludes it.
  v.GarderMax(w, Semaines({1, 2}));
  EXPECT_EQ(v.GetValeur(1), 7u);
  EXPECT_EQ(v.GetValeur(2), 20u);
  EXPECT_EQ(v.GetValeur(5), 0u);  // outside the filter
  v.GarderMin(w);
  EXPECT_EQ(v.GetValeur(5), 0u);
  EXPECT_EQ(v.OuEstEgal(7u), Semaines({1}));
  // Weeks 1 and 2 are equal in both vectors (7 and 20), so the strict comparisons leave them out
  // in both directions. Elsewhere v holds 0 against 7 or 20.
  EXPECT_EQ(w.OuEstPlusGrand(v), TypeDomaine::DomainePlein() - Semaines({1, 2}));
  EXPECT_EQ(v.OuEstPlusPetit(w), TypeDomaine::DomainePlein() - Semaines({1, 2}));
}

TEST(VecteurSemaine, ArithmeticOnFilters) {
  V a, b;
  a.AffecterSurDomaine(Semaines({1, 2, 3}), 5);
  b.AffecterSurDomaine(Semaines({2, 3, 4}), 2);
  a.Ajouter(b, Semaines({3, 4}));
  // Valeurs() is indexed from 0 and GetValeur from 1: index 0 is week 1.
  EXPECT_EQ(a.Valeurs()[0], 5u);
  EXPECT_EQ(a.GetValeur(2), 5u);
  EXPECT_EQ(a.GetValeur(3), 7u);
  EXPECT_EQ(a.GetValeur(4), 2u);
  a.Soustraire(b);
  EXPECT_EQ(a.GetValeur(2), 3u);
  EXPECT_EQ(a.GetValeur(3), 5u);
  EXPECT_EQ(a.GetValeur(4), 0u);
  a.Multiplier(3);
  EXPECT_EQ(a.GetValeur(1), 15u);
  a.Incrementer(Semaines({1, 52}), 1);
  a.Decrementer(Semaines({1}), 2);
  EXPECT_EQ(a.GetValeur(1), 14u);
  EXPECT_EQ(a.GetValeur(52), 1u);
  a.Vider();
  EXPECT_EQ(a, V());
}

TEST(VecteurSemaine, WeeksOutsideTheVectorChangeNothing) {
  V v;
  TypeDomaine au53;
  au53.Inclure(53);
  au53.Inclure(0);
  v.Incrementer(au53, 5);
  v.AffecterSurDomaine(au53, 5);
  v.Incrementer(53, 5);
  v.Incrementer(0, 5);
  v.Decrementer(-1, 5);
  v.Decrementer(1000, 5);
  v.GarderMax(9u, au53);
  EXPECT_EQ(v, V());
  EXPECT_EQ(v.GetValeur(0), 0u);
  EXPECT_EQ(v.GetValeur(53), 0u);
  EXPECT_EQ(v.GetValeur(-4), 0u);

  // A source shorter than the count is never read beyond; weeks past 52 stop the walk.
  const std::array<uint32_t, 3> source{1, 2, 3};
  // Week 50 + i takes source[i], so weeks 50, 51 and 52 gain 1, 2 and 3 although the last argument
  // is 10.
  v.OpererVecteur(Op::opAjouter, source, 50, TypeDomaine::DomainePlein(), 10);
  EXPECT_EQ(v.GetValeur(50), 1u);
  EXPECT_EQ(v.GetValeur(52), 3u);
  // Index i of the source falls on week -1 + i, so source[2] = 3 lands on week 1. A last argument
  // of 2 thus still takes in index 2.
  v.OpererVecteur(Op::opAjouter, source, -1, TypeDomaine::DomainePlein(), 2);
  EXPECT_EQ(v.GetValeur(1), 3u);  // weeks -1 and 0 skipped
  v.OpererScalaire(Op::opMax, 8, -3, Semaines({1, 2}));
  EXPECT_EQ(v.GetValeur(2), 8u);
  v.OpererScalaire(static_cast<Op>(9), 100, 1, TypeDomaine::DomainePlein());  // unknown code
  EXPECT_EQ(v.GetValeur(2), 8u);
}

TEST(VecteursSemaine, ListOperations) {
  TVecteursSemaineCardinal liste(3);
  ASSERT_EQ(liste.NbVecteurs(), 3u);
  EXPECT_EQ(liste.GetVecteur(3), nullptr);
  liste.Incrementer(Semaines({1}), 4);
  V un;
  un.Incrementer(1, 1);
  liste.Soustraire(un);
  liste.Multiplier(2);
  for (size_t i = 0; i < 3; ++i) EXPECT_EQ(liste.GetVecteur(i)->GetValeur(1), 6u);

  TVecteursSemaineCardinal courte(2);
  courte.Ajouter(un);
  liste.Ajouter(courte);  // the third vector has no partner and stays
  EXPECT_EQ(liste.GetVecteur(0)->GetValeur(1), 7u);
  EXPECT_EQ(liste.GetVecteur(2)->GetValeur(1), 6u);
  liste.Soustraire(courte);
  liste.Decrementer(Semaines({1}), 6);
  EXPECT_EQ(liste.GetVecteur(0)->GetValeur(1), 0u);
  // Week 1 is back at 0 in the whole list by now, so without this increment the check after Vider
  // would prove nothing.
  liste.Incrementer(Semaines({2}), 1);
  liste.Vider();
  EXPECT_EQ(*liste.GetVecteur(1), V());
}

TEST(VecteurSemaineInteger, SignedValuesWrapCompareAndGiveTheirMaximum) {
  TVecteurSemaineInteger v;
  v.AffecterSurDomaine(TypeDomaine::DomainePlein(), -3);
  v.Incrementer(2, 5);
  v.Incrementer(7, 2147483647);  // -3 + 2147483647 does not overflow
  // Week 9 reaches 2147483644 here. Adding 10 passes the largest integer by 7 and lands on
  // -2147483642, so the week counts as below 0 and loses the maximum of weeks 1, 2 and 9 to the 2
  // of week 2.
  v.Incrementer(9, 2147483647);
  v.Incrementer(9, 10);  // wraps, no saturation
  EXPECT_EQ(v.GetValeur(7), 2147483644);
  EXPECT_LT(v.GetValeur(9), 0);
  EXPECT_EQ(v.OuEstPlusPetit(0), TypeDomaine::DomainePlein() - Semaines({2, 7}));
  EXPECT_EQ(v.ValeurMax(Semaines({1, 2, 9})), 2);
  EXPECT_EQ(v.ValeurMax(TypeDomaine::DomainePlein()), 2147483644);
  // With no week to compare, the result is the smallest 32-bit integer. It is written as a
  // subtraction because 2147483648 does not fit an int.
  EXPECT_EQ(v.ValeurMax(TypeDomaine()), -2147483647 - 1) << "no week";
  TypeDomaine horsAnnee;
  horsAnnee.Inclure(54);
  EXPECT_EQ(v.ValeurMax(horsAnnee), -2147483647 - 1) << "weeks past 52 are no week";

  TListeVecteursSemaineInteger liste(2);
  liste.Incrementer(Semaines({1}), 4);
  liste.Ajouter(v);
  EXPECT_EQ(liste.GetVecteur(1)->GetValeur(1), 1);
}

}  // namespace NV_FICHIER
}  // namespace nv
