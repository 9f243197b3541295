// The counter ranges of a connection: overlaps (also across the 2^128 wrap and the merge of the
// recent ranges), ranges that touch merged at every level, the emission run, a long session's record,
// the bound per key and the two keys kept.
#include "net/transport/suivi_compteurs.h"

#include <gtest/gtest.h>

namespace nv::test {
namespace NV_FICHIER {

// The counter block of a 128-bit number given as its two halves.
TypeBlocCompteur Bloc(uint64_t AHaut, uint64_t ABas) {
  TypeBlocCompteur b{};
  for (int i = 0; i < 8; ++i) {
    b[7 - i] = static_cast<uint8_t>(AHaut >> (8 * i));
    b[15 - i] = static_cast<uint8_t>(ABas >> (8 * i));
  }
  return b;
}

const TypeCleAes Cle1{1}, Cle2{2}, Cle3{3};
constexpr uint64_t Max = ~uint64_t{0};

TEST(SuiviCompteurs, OverlapsAreFoundOnEitherSideAndTouchingRangesPass) {
  TSuiviCompteurs s;
  ASSERT_TRUE(s.Enregistrer(Cle1, Bloc(0, 100), 10));  // [100, 110)
  struct Cas {
    uint64_t Debut, Nombre;
    bool Chevauche;
  };
  const Cas cas[] = {
      {100, 10, true}, {95, 5, false}, {95, 6, true},  {109, 1, true},  {110, 5, false},
      {90, 30, true},  {105, 1, true}, {99, 1, false}, {0, 100, false}, {0, 101, true},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(s.Chevauche(Cle1, Bloc(0, c.Debut), c.Nombre), c.Chevauche) << c.Debut << "+" << c.Nombre;
  EXPECT_FALSE(s.Chevauche(Cle2, Bloc(0, 100), 10)) << "another key";
  EXPECT_FALSE(s.Enregistrer(Cle1, Bloc(0, 105), 1));
  EXPECT_TRUE(s.Enregistrer(Cle1, Bloc(0, 110), 1));
  EXPECT_EQ(s.NombreIntervalles(Cle1), 1u) << "[110, 111) extends [100, 110)";
  EXPECT_TRUE(s.Chevauche(Cle1, Bloc(0, 110), 1));
  EXPECT_FALSE(s.Chevauche(Cle1, Bloc(0, 111), 1));
}

// [100, 110) and [200, 210) recorded, then one more range: the counters 80..229 answer as the union
// of the three, and the record holds the ranges that do not touch.
TEST(SuiviCompteurs, ARangeTouchingARecordedOneExtendsIt) {
  struct Cas {
    const char* Quoi;
    uint64_t Debut, Nombre;
    size_t Intervalles;
  };
  const Cas cas[] = {
      {"after the first", 110, 5, 2},
      {"before the first", 95, 5, 2},
      {"after the second", 210, 20, 2},
      {"filling the gap", 110, 90, 2},
      {"apart", 111, 5, 3},
      {"one before, apart", 98, 1, 3},
      {"before the second", 150, 50, 2},
      {"at counter 0, apart", 0, 1, 3},
  };
  for (const Cas& c : cas) {
    TSuiviCompteurs s;
    ASSERT_TRUE(s.Enregistrer(Cle1, Bloc(0, 100), 10));
    ASSERT_TRUE(s.Enregistrer(Cle1, Bloc(0, 200), 10));
    ASSERT_TRUE(s.Enregistrer(Cle1, Bloc(0, c.Debut), c.Nombre)) << c.Quoi;
    EXPECT_EQ(s.NombreIntervalles(Cle1), c.Intervalles) << c.Quoi;
    for (uint64_t compteur = 80; compteur < 230; ++compteur) {
      const bool pris = (compteur >= 100 && compteur < 110) || (compteur >= 200 && compteur < 210) ||
                        (compteur >= c.Debut && compteur < c.Debut + c.Nombre);
      ASSERT_EQ(s.Chevauche(Cle1, Bloc(0, compteur), 1), pris) << c.Quoi << ": " << compteur;
    }
    EXPECT_FALSE(s.Enregistrer(Cle1, Bloc(0, c.Debut), c.Nombre)) << c.Quoi << ": recorded once";
  }
}

TEST(SuiviCompteurs, ARangeWrappingAt2Pow128IsCutInTwo) {
  TSuiviCompteurs s;
  ASSERT_TRUE(s.Enregistrer(Cle1, Bloc(Max, Max - 1), 4));  // 2^128-2, 2^128-1, 0, 1
  EXPECT_TRUE(s.Chevauche(Cle1, Bloc(0, 0), 1));
  EXPECT_TRUE(s.Chevauche(Cle1, Bloc(0, 1), 1));
  EXPECT_FALSE(s.Chevauche(Cle1, Bloc(0, 2), 1));
  EXPECT_TRUE(s.Chevauche(Cle1, Bloc(Max, Max), 1));
  EXPECT_FALSE(s.Chevauche(Cle1, Bloc(Max, Max - 3), 1));
  // A range across the 64-bit halves.
  ASSERT_TRUE(s.Enregistrer(Cle1, Bloc(5, Max), 2));  // (5, 2^64-1) and (6, 0)
  EXPECT_TRUE(s.Chevauche(Cle1, Bloc(6, 0), 1));
  EXPECT_FALSE(s.Chevauche(Cle1, Bloc(6, 1), 1));
}

TEST(SuiviCompteurs, RangesStaySeenAfterTheRecentOnesAreMerged) {
  TSuiviCompteurs s;
  for (uint64_t i = 0; i < 3000; ++i) ASSERT_TRUE(s.Enregistrer(Cle1, Bloc(i * 7919 % 3001, i), 1)) << i;
  EXPECT_EQ(s.NombreIntervalles(Cle1), 3000u);
  for (uint64_t i = 0; i < 3000; ++i) ASSERT_TRUE(s.Chevauche(Cle1, Bloc(i * 7919 % 3001, i), 1)) << i;
  EXPECT_FALSE(s.Chevauche(Cle1, Bloc(1, 3000), 1));
}

// 9001 ranges of 3 counters, 10 apart, recorded out of order: they go through every level of the
// record (recent, middle, large with its index), and every range is found by its neighbours' gaps.
TEST(SuiviCompteurs, RangesAreSeenExactlyThroughEveryLevel) {
  TSuiviCompteurs s;
  constexpr uint64_t N = 9001;
  auto debut = [](uint64_t i) { return 100 + 10 * i; };
  for (uint64_t j = 0; j < N; ++j) ASSERT_TRUE(s.Enregistrer(Cle1, Bloc(0, debut(j * 7919 % N)), 3)) << j;
  EXPECT_EQ(s.NombreIntervalles(Cle1), N);
  struct Cas {
    int64_t Decalage;
    uint64_t Nombre;
    bool Chevauche;
  };
  const Cas cas[] = {{0, 1, true},   {2, 1, true},  {3, 7, false}, {3, 8, true},
                     {-7, 7, false}, {-7, 8, true}, {-1, 20, true}};
  for (uint64_t i = 0; i < N; ++i)
    for (const Cas& c : cas) {
      // Past the last range nothing follows.
      const bool attendu = c.Chevauche && !(i + 1 == N && c.Decalage == 3);
      ASSERT_EQ(s.Chevauche(Cle1, Bloc(0, debut(i) + c.Decalage), c.Nombre), attendu)
          << i << " " << c.Decalage << "+" << c.Nombre;
    }
  EXPECT_FALSE(s.Enregistrer(Cle1, Bloc(0, debut(4500) + 2), 1));
  EXPECT_TRUE(s.Enregistrer(Cle1, Bloc(0, debut(4500) + 3), 7));
}

// Ranges spread over many sections of 2^64 counters, as random vectors are, some across the end of
// their section, recorded until the filter in front of the searches has grown several times: every
// counter of a range and of its neighbours is answered as the arrays answer.
TEST(SuiviCompteurs, RangesSpreadOverSectionsAreSeenThroughTheFilterAsItGrows) {
  TSuiviCompteurs s;
  constexpr uint64_t N = 5000;
  // Section 3i + 1 of range i, 1000 counters long; one in four ends 400 counters into the next section.
  auto haut = [](uint64_t i) { return 3 * i + 1; };
  auto bas = [](uint64_t i) { return i % 4 == 0 ? Max - 599 : i * 0x9E3779B97F4A7C15u % (Max - 2000); };
  for (uint64_t j = 0; j < N; ++j) {
    const uint64_t i = j * 7919 % N;
    ASSERT_TRUE(s.Enregistrer(Cle1, Bloc(haut(i), bas(i)), 1000)) << i;
  }
  for (uint64_t i = 0; i < N; ++i) {
    const uint64_t h = haut(i), b = bas(i);
    ASSERT_TRUE(s.Chevauche(Cle1, Bloc(h, b), 1)) << i;
    ASSERT_TRUE(s.Chevauche(Cle1, Bloc(h, b - 5), 6)) << i;
    ASSERT_FALSE(s.Chevauche(Cle1, Bloc(h, b - 5), 5)) << i;
    ASSERT_FALSE(s.Chevauche(Cle1, Bloc(h + 1, 1000), 10)) << i << ": the section after";
    if (i % 4 == 0) {
      ASSERT_TRUE(s.Chevauche(Cle1, Bloc(h + 1, 399), 1)) << i << ": the end in the next section";
      ASSERT_FALSE(s.Chevauche(Cle1, Bloc(h + 1, 400), 1)) << i;
    } else {
      ASSERT_TRUE(s.Chevauche(Cle1, Bloc(h, b + 999), 1)) << i;
      ASSERT_FALSE(s.Chevauche(Cle1, Bloc(h, b + 1000), 1)) << i;
    }
    ASSERT_FALSE(s.Chevauche(Cle1, Bloc(h + 2, b), 1000)) << i << ": an empty section";
  }
  EXPECT_FALSE(s.Enregistrer(Cle1, Bloc(haut(8) + 1, 0), 1000)) << "the start of a range's end";
}

// A range found free is recorded without a second search only while nothing else was recorded.
TEST(SuiviCompteurs, ARangeFoundFreeIsCheckedAgainOnceAnotherIsRecorded) {
  TSuiviCompteurs s;
  ASSERT_FALSE(s.Chevauche(Cle1, Bloc(0, 100), 10));
  ASSERT_TRUE(s.Enregistrer(Cle1, Bloc(0, 105), 10));
  EXPECT_FALSE(s.Enregistrer(Cle1, Bloc(0, 100), 10));
  ASSERT_FALSE(s.Chevauche(Cle1, Bloc(0, 200), 10));
  s.Vider();
  ASSERT_TRUE(s.Enregistrer(Cle1, Bloc(0, 205), 1));
  EXPECT_FALSE(s.Enregistrer(Cle1, Bloc(0, 200), 10));
  ASSERT_FALSE(s.Chevauche(Cle1, Bloc(0, 300), 10));
  EXPECT_TRUE(s.Enregistrer(Cle1, Bloc(0, 300), 10));
  EXPECT_FALSE(s.Enregistrer(Cle1, Bloc(0, 300), 10));
}

// The ranges of 9001 ranges of 3 counters, 10 apart, recorded out of order so that they lie in every
// level of the record, each then extended by 2 counters on both sides: the count stays, and every
// counter answers as the extended ranges say (a range that now starts earlier is found through the
// large level's index as well).
TEST(SuiviCompteurs, RangesAreExtendedOnEitherSideInEveryLevel) {
  TSuiviCompteurs s;
  constexpr uint64_t N = 9001;
  auto debut = [](uint64_t i) { return 100 + 10 * i; };
  for (uint64_t j = 0; j < N; ++j) ASSERT_TRUE(s.Enregistrer(Cle1, Bloc(0, debut(j * 7919 % N)), 3)) << j;
  for (uint64_t j = 0; j < N; ++j) {
    const uint64_t i = j * 104729 % N;
    ASSERT_TRUE(s.Enregistrer(Cle1, Bloc(0, debut(i) + 3), 2)) << i;
    ASSERT_TRUE(s.Enregistrer(Cle1, Bloc(0, debut(i) - 2), 2)) << i;
  }
  EXPECT_EQ(s.NombreIntervalles(Cle1), N);
  for (uint64_t i = 0; i < N; ++i)
    for (uint64_t compteur = debut(i) - 3; compteur < debut(i) + 7; ++compteur) {
      const bool pris = compteur >= debut(i) - 2 && compteur < debut(i) + 5;
      ASSERT_EQ(s.Chevauche(Cle1, Bloc(0, compteur), 1), pris) << i << " " << compteur;
    }
  EXPECT_TRUE(s.Enregistrer(Cle1, Bloc(0, debut(20) + 5), 3)) << "the gap between two, filled";
  EXPECT_TRUE(s.Chevauche(Cle1, Bloc(0, debut(20)), 10));
  EXPECT_EQ(s.NombreIntervalles(Cle1), N);
}

// The emission run goes on from the end of the last range emitted under a key, across the carry of
// the low 64 bits and the wrap at 2^128; ranges received under the key do not move it.
TEST(SuiviCompteurs, TheEmissionRunFollowsTheLastRangeEmitted) {
  TSuiviCompteurs s;
  TypeBlocCompteur suite{};
  EXPECT_FALSE(s.SuiteEmission(Cle1, suite));
  ASSERT_TRUE(s.EnregistrerEmission(Cle1, Bloc(7, Max - 1), 3));
  ASSERT_TRUE(s.SuiteEmission(Cle1, suite));
  EXPECT_EQ(suite, Bloc(8, 1));
  ASSERT_TRUE(s.Enregistrer(Cle1, Bloc(500, 0), 4));  // received
  ASSERT_TRUE(s.SuiteEmission(Cle1, suite));
  EXPECT_EQ(suite, Bloc(8, 1));
  EXPECT_FALSE(s.SuiteEmission(Cle2, suite)) << "another key has no run";
  ASSERT_TRUE(s.EnregistrerEmission(Cle1, Bloc(Max, Max - 1), 5));
  ASSERT_TRUE(s.SuiteEmission(Cle1, suite));
  EXPECT_EQ(suite, Bloc(0, 3));
  EXPECT_FALSE(s.EnregistrerEmission(Cle1, Bloc(500, 2), 1)) << "a range met: the run stays";
  ASSERT_TRUE(s.SuiteEmission(Cle1, suite));
  EXPECT_EQ(suite, Bloc(0, 3));
  s.Vider();
  EXPECT_FALSE(s.SuiteEmission(Cle1, suite));
}

// Both ends of a connection, each emitting on its run under one key and recording what it receives,
// for 3 million blocks of 1 to 64 counter blocks (beyond the default bound of ranges): nothing is ever
// refused, each record stays at two ranges (one run per direction), and a block already used, whole or
// shifted, is still refused.
TEST(SuiviCompteurs, ALongSessionKeepsEachRecordAtARangePerDirection) {
  TSuiviCompteurs serveur, client;
  ASSERT_TRUE(serveur.EnregistrerEmission(Cle1, Bloc(0x1234, 0x5678), 1));
  ASSERT_TRUE(client.Enregistrer(Cle1, Bloc(0x1234, 0x5678), 1));
  ASSERT_TRUE(client.EnregistrerEmission(Cle1, Bloc(0x9ABC, Max - 100), 1));  // its run crosses a carry
  ASSERT_TRUE(serveur.Enregistrer(Cle1, Bloc(0x9ABC, Max - 100), 1));
  constexpr uint64_t Blocs = 3'000'000;
  ASSERT_GT(Blocs, TSuiviCompteurs::LimiteIntervallesParDefaut);
  TypeBlocCompteur milieu{};
  for (uint64_t i = 0; i < Blocs; ++i) {
    TSuiviCompteurs& emetteur = i % 2 ? client : serveur;
    TSuiviCompteurs& recepteur = i % 2 ? serveur : client;
    const uint64_t longueur = 1 + i * 2654435761u % 64;
    TypeBlocCompteur vecteur{};
    ASSERT_TRUE(emetteur.SuiteEmission(Cle1, vecteur)) << i;
    ASSERT_FALSE(recepteur.Chevauche(Cle1, vecteur, longueur)) << i;
    ASSERT_TRUE(emetteur.EnregistrerEmission(Cle1, vecteur, longueur)) << i;
    ASSERT_TRUE(recepteur.Enregistrer(Cle1, vecteur, longueur)) << i;
    if (i == Blocs / 2) milieu = vecteur;
  }
  EXPECT_EQ(serveur.NombreIntervalles(Cle1), 2u);
  EXPECT_EQ(client.NombreIntervalles(Cle1), 2u);
  for (TSuiviCompteurs* s : {&serveur, &client}) {
    EXPECT_TRUE(s->Chevauche(Cle1, milieu, 1));
    EXPECT_FALSE(s->Enregistrer(Cle1, milieu, 3));
    EXPECT_FALSE(s->Enregistrer(Cle1, Bloc(0x1234, 0x5677), 2)) << "across the start of a run";
  }
}

TEST(SuiviCompteurs, AKeyAtItsBoundRefusesAndTwoKeysAreKept) {
  TSuiviCompteurs s(3);
  for (uint64_t i = 0; i < 3; ++i) ASSERT_TRUE(s.Enregistrer(Cle1, Bloc(0, 1 + i * 10), 1));  // 1, 11, 21
  EXPECT_TRUE(s.Plein(Cle1));
  EXPECT_FALSE(s.Enregistrer(Cle1, Bloc(0, 100), 1));
  EXPECT_TRUE(s.Enregistrer(Cle1, Bloc(0, 22), 4)) << "a range extending one is still recorded";
  EXPECT_TRUE(s.Enregistrer(Cle1, Bloc(0, 9), 2)) << "on either side";
  EXPECT_EQ(s.NombreIntervalles(Cle1), 3u);
  // Wrapping at 2^128: its end, [0, 1), would extend [1, 2), its start touches nothing: refused whole.
  EXPECT_FALSE(s.Enregistrer(Cle1, Bloc(Max, Max - 3), 5));
  EXPECT_FALSE(s.Chevauche(Cle1, Bloc(Max, Max - 3), 5));
  EXPECT_TRUE(s.Enregistrer(Cle2, Bloc(0, 100), 1));
  EXPECT_TRUE(s.Chevauche(Cle1, Bloc(0, 1), 1)) << "two keys are kept";
  EXPECT_TRUE(s.Enregistrer(Cle3, Bloc(0, 100), 1));
  EXPECT_EQ(s.NombreIntervalles(Cle1), 0u) << "the least recently used key is forgotten";
  EXPECT_EQ(s.NombreIntervalles(Cle2), 1u);
}

}  // namespace NV_FICHIER
}  // namespace nv::test
