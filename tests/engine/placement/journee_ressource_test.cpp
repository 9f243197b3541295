// A resource's day cut into its free regions against the full walk of the day, on random days: days of
// 1 to 256 places, courses, unavailable places, twin-week courses and wishes at random densities (wishes
// sometimes past the day's end), one to three places a sequence, any gap cap, grouping around a random
// meal window or not. The cut day's statistics are the walk's; with a course added at every start of
// the day (its places from a random mask: a block, a block with holes, spread places, over occupied
// places, past the day's end), the statistics are the walk's of the day with the course; without the
// regions, the wishes, twin-week gaps and free day still are. Then a few days worked out by hand, each
// region a course can fall in.
#include "engine/placement/journee_ressource.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <random>
#include <sstream>
#include <string>

namespace nv {
namespace NV_FICHIER {

TypeMotsPlaces Places(std::initializer_list<int32_t> APlaces) {
  TypeMotsPlaces m;
  for (int32_t p : APlaces) m.M[p >> 6] |= uint64_t{1} << (p & 63);
  return m;
}

std::string Texte(const TypeStatistiquesSurJournee& s) {
  std::ostringstream t;
  t << s.Regroupement << " " << s.DureeTrous << " " << s.NombreTrous << " " << s.JourneeLibre << " " << s.VoeuRessource
    << " " << s.CoursImpair << " " << s.TrousDemiH << " " << s.TrouQuinzaine;
  return t.str();
}

std::string Texte(const TypeMotsPlaces& m) {
  std::ostringstream t;
  for (int32_t p = 0; p < 256; ++p)
    if (m.Contient(p)) t << p << " ";
  return t.str();
}

struct TAlea {
  std::mt19937_64 G;
  explicit TAlea(uint64_t AGraine) : G(AGraine) {}
  int32_t Entier(int32_t ADebut, int32_t AFin) { return std::uniform_int_distribution<int32_t>(ADebut, AFin)(G); }
  bool Pile(double AProbabilite) { return std::bernoulli_distribution(AProbabilite)(G); }
  // Places of 0..ANombre - 1, each with the probability, in runs of one to four.
  TypeMotsPlaces Ensemble(int32_t ANombre, double AProbabilite) {
    TypeMotsPlaces m;
    for (int32_t p = 0; p < ANombre;) {
      const int32_t longueur = Entier(1, 4);
      if (Pile(AProbabilite))
        for (int32_t q = p; q < std::min(p + longueur, ANombre); ++q) m.M[q >> 6] |= uint64_t{1} << (q & 63);
      p += longueur;
    }
    return m;
  }
};

// A course's places from the start of the day.
TypeMotsPlaces MasqueAuHasard(TAlea& A) {
  TypeMotsPlaces m;
  const int32_t duree = A.Entier(1, 6);
  switch (A.Entier(0, 2)) {
    case 0: m = TypeMotsPlaces::Premieres(duree); break;  // a block
    case 1:                                               // a block with holes
      m = TypeMotsPlaces::Premieres(duree + 2);
      m.M[0] &= ~(uint64_t{1} << A.Entier(1, duree));
      break;
    default:  // spread places
      for (int k = 0; k < 3; ++k) m.M[0] |= uint64_t{1} << A.Entier(0, 40);
      break;
  }
  return m;
}

TEST(JourneeRessource, TheCutDayGivesTheFullWalksStatisticsWithACourseAnywhere) {
  TAlea A(20261217);
  const int32_t tailles[] = {0, 1, 2, 5, 8, 10, 13, 16, 24, 63, 64, 65, 100, 128, 200, 255, 256};
  int64_t comparaisons = 0;
  for (int tirage = 0; tirage < 3000; ++tirage) {
    const int32_t n = tailles[tirage % std::size(tailles)];
    TypeParametresJournee P;
    P.Places = n;
    P.PlacesParSequence = static_cast<uint32_t>(A.Entier(0, 3));
    P.MaxDureeLibre = A.Entier(0, n);
    P.Regrouper = A.Pile(0.6);
    P.DebutRepas = A.Entier(0, n);
    P.FinRepas = A.Entier(P.DebutRepas, std::min(n, P.DebutRepas + 4));
    P.LongueurService = A.Entier(0, 3);
    const double densite = A.Entier(0, 4) / 5.0;
    const TypeMotsPlaces O = A.Ensemble(n, densite);
    const TypeMotsPlaces U = A.Ensemble(n, A.Entier(0, 3) / 6.0);
    const TypeMotsPlaces T = A.Ensemble(n, 0.4);
    // Wishes sometimes past the day's end: they count when a course goes there.
    const TypeMotsPlaces V = A.Ensemble(A.Pile(0.2) ? 256 : n, 0.3);
    SCOPED_TRACE(testing::Message() << "draw " << tirage << ", " << n << " places, occupied " << Texte(O)
                                    << "| unavailable " << Texte(U) << "| window " << P.DebutRepas << "-" << P.FinRepas
                                    << (P.Regrouper ? " grouped" : ""));

    TJourneeDecoupee journee;
    journee.Decouper(P, O, T, U, V);
    TypeStatistiquesSurJournee attendu;
    EvaluerJournee(P, O, T, U, V, attendu);
    ASSERT_EQ(Texte(journee.Statistiques()), Texte(attendu));

    const TypeMotsPlaces masque = MasqueAuHasard(A);
    for (int32_t s = 0; s < n; ++s) {
      const TypeMotsPlaces cours = masque.Decalage(s);
      TypeStatistiquesSurJournee avec, sansRegions;
      attendu = {};
      EvaluerJournee(P, O | cours, T, U, V, attendu);
      journee.StatistiquesAvec(masque, s, true, avec);
      ASSERT_EQ(Texte(avec), Texte(attendu)) << "course at " << s << ": " << Texte(cours);
      journee.StatistiquesAvec(masque, s, false, sansRegions);
      EXPECT_EQ(sansRegions.JourneeLibre, attendu.JourneeLibre);
      EXPECT_EQ(sansRegions.VoeuRessource, attendu.VoeuRessource);
      EXPECT_EQ(sansRegions.TrouQuinzaine, attendu.TrouQuinzaine);
      ++comparaisons;
    }
  }
  EXPECT_GT(comparaisons, 100000);
}

TEST(JourneeRessource, ACourseInEachKindOfRegion) {
  // A day of 12 places, one a sequence, gaps capped at 4; courses at 3 and 8, place 6 unavailable.
  TypeParametresJournee P;
  P.Places = 12;
  P.PlacesParSequence = 1;
  P.MaxDureeLibre = 4;
  const TypeMotsPlaces O = Places({3, 8}), U = Places({6});
  struct Cas {
    const char* Nom;
    TypeMotsPlaces Cours;
    TypeStatistiquesSurJournee Attendu;  // Regroupement, DureeTrous, NombreTrous, JourneeLibre, VoeuRessource,
                                         // CoursImpair, TrousDemiH, TrouQuinzaine
  };
  const Cas cas[] = {
      // Without a course: the morning 0-2 (9); between the courses 7 (1), the unavailable 6 just below
      // it (1, a block not counted odd) and 4-5 (4); the evening 9-11 (9).
      {"none", {}, {24, 3, 2, 0, 0, 0, 0, 0}},
      {"in the morning: 0-0 morning, 2-2 a gap", Places({1}), {1 + 1 + 1 + 4 + 1 + 9, 4, 3, 0, 0, 0, 0, 0}},
      {"in the gap: 7 and 4 gaps, 6 below 7", Places({5}), {1 + 1 + 1 + 9 + 9, 2, 2, 0, 0, 0, 0, 0}},
      {"on the course: nothing changes", Places({3}), {24, 3, 2, 0, 0, 0, 0, 0}},
      {"at the end of the evening: 9-10 a gap", Places({11}), {9 + 1 + 1 + 4 + 4, 5, 3, 0, 0, 0, 0, 0}},
  };
  TJourneeDecoupee journee;
  journee.Decouper(P, O, {}, U, {});
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    TypeStatistiquesSurJournee s;
    journee.StatistiquesAvec(c.Cours, 0, true, s);
    EXPECT_EQ(Texte(s), Texte(c.Attendu));
  }

  // A free day split by a course: a morning before it, an evening after it, no free day any more.
  journee.Decouper(P, {}, {}, {}, {});
  EXPECT_EQ(Texte(journee.Statistiques()), Texte({144, 0, 0, 1, 0, 0, 0, 0}));
  TypeStatistiquesSurJournee s;
  journee.StatistiquesAvec(Places({0, 1}), 4, true, s);
  EXPECT_EQ(Texte(s), Texte({16 + 36, 0, 0, 0, 0, 0, 0, 0}));
}

}  // namespace NV_FICHIER
}  // namespace nv
