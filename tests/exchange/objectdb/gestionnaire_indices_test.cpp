// Article positions: the cases of a table with holes (0..4 with 1 and 3 free), the free list dropped
// when the highest index goes, refused frees, and random runs against a plain model of the indices in
// use (a sorted set whose rank is the position); the places of the fields' arrays with the holes that
// deletions leave and the slots that frees without a hole give back, against a model of the arrays' slots.
#include "exchange/objectdb/gestionnaire_indices.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <utility>
#include <vector>

namespace nv::test {
namespace NV_FICHIER {

// Indices 0..4 handed out, then 1 and 3 freed.
void CinqAvecDeuxTrous(TGestionnaireIndicesExternes& AGestionnaire) {
  for (int i = 0; i < 5; ++i) ASSERT_EQ(AGestionnaire.NouvelIndice(), i);
  ASSERT_TRUE(AGestionnaire.LibererIndiceExterne(1));
  ASSERT_TRUE(AGestionnaire.LibererIndiceExterne(3));
}

std::vector<int32_t> Libres(const TGestionnaireIndicesExternes& AGestionnaire) {
  std::vector<int32_t> libres;
  for (int32_t i = 0; i < AGestionnaire.IndicesExternesARecycler().NombreElements(); ++i)
    libres.push_back(AGestionnaire.IndicesExternesARecycler().Elements(i));
  return libres;
}

TEST(GestionnaireIndicesExternes, CorrespondancesAvecTrous) {
  TGestionnaireIndicesExternes gestionnaire;
  CinqAvecDeuxTrous(gestionnaire);
  struct Cas {
    int32_t Externe;
    bool Trouve;
    int32_t Interne;
  };
  for (const Cas& c : {Cas{0, true, 0}, Cas{1, false, 0}, Cas{2, true, 1}, Cas{3, false, 0}, Cas{4, true, 2},
                       Cas{5, false, 0}, Cas{-1, false, 0}}) {
    int32_t interne = -7;
    EXPECT_EQ(gestionnaire.IndiceExterneEnIndiceInterne(c.Externe, interne), c.Trouve) << c.Externe;
    if (c.Trouve) {
      EXPECT_EQ(interne, c.Interne) << c.Externe;
    }
  }
  struct Retour {
    int32_t Interne;
    bool Trouve;
    int32_t Externe;
  };
  for (const Retour& r :
       {Retour{0, true, 0}, Retour{1, true, 2}, Retour{2, true, 4}, Retour{3, false, 0}, Retour{-1, false, 0}}) {
    int32_t externe = -7;
    EXPECT_EQ(gestionnaire.IndiceInterneEnIndiceExterne(r.Interne, externe), r.Trouve) << r.Interne;
    if (r.Trouve) {
      EXPECT_EQ(externe, r.Externe) << r.Interne;
    }
  }
}

TEST(GestionnaireIndicesExternes, LiberationDuPlusGrand) {
  TGestionnaireIndicesExternes gestionnaire;
  CinqAvecDeuxTrous(gestionnaire);
  EXPECT_TRUE(gestionnaire.LibererIndiceExterne(4));
  EXPECT_EQ(gestionnaire.PlusGrandIndiceExterneAttribue(), 2);
  EXPECT_EQ(Libres(gestionnaire), std::vector<int32_t>{1});
  // The smallest free index comes back first.
  EXPECT_EQ(gestionnaire.NouvelIndice(), 1);
  EXPECT_EQ(gestionnaire.NouvelIndice(), 3);
  EXPECT_TRUE(Libres(gestionnaire).empty());
}

TEST(GestionnaireIndicesExternes, LiberationsRefusees) {
  TGestionnaireIndicesExternes gestionnaire;
  CinqAvecDeuxTrous(gestionnaire);
  EXPECT_FALSE(gestionnaire.LibererIndiceExterne(1));  // already free
  EXPECT_FALSE(gestionnaire.LibererIndiceExterne(-1));
  EXPECT_FALSE(gestionnaire.LibererIndiceExterne(5));
  EXPECT_EQ(Libres(gestionnaire), (std::vector<int32_t>{1, 3}));
  TGestionnaireIndicesExternes copie;
  copie.Assign(gestionnaire);
  EXPECT_EQ(copie.PlusGrandIndiceExterneAttribue(), 4);
  EXPECT_EQ(Libres(copie), (std::vector<int32_t>{1, 3}));
  gestionnaire.Vider();
  EXPECT_EQ(gestionnaire.PlusGrandIndiceExterneAttribue(), -1);
  EXPECT_EQ(gestionnaire.NouvelIndice(), 0);
}

TEST(GestionnaireIndicesExternes, HasardContreUnModele) {
  std::mt19937 alea(187);
  for (int serie = 0; serie < 20; ++serie) {
    TGestionnaireIndicesExternes gestionnaire;
    std::set<int32_t> utilises;
    for (int pas = 0; pas < 400; ++pas) {
      if (utilises.empty() || alea() % 3 != 0) {
        const int32_t indice = gestionnaire.NouvelIndice();
        ASSERT_FALSE(utilises.count(indice));
        // The smallest index not in use comes out.
        int32_t attendu = 0;
        while (utilises.count(attendu)) ++attendu;
        ASSERT_EQ(indice, attendu);
        utilises.insert(indice);
      } else {
        const int32_t indice = static_cast<int32_t>(alea() % (gestionnaire.PlusGrandIndiceExterneAttribue() + 2));
        ASSERT_EQ(gestionnaire.LibererIndiceExterne(indice), utilises.erase(indice) == 1) << indice;
      }
      const int32_t plusGrand = utilises.empty() ? -1 : *utilises.rbegin();
      ASSERT_EQ(gestionnaire.PlusGrandIndiceExterneAttribue(), plusGrand);
      ASSERT_EQ(gestionnaire.NombreIndicesUtilises(), static_cast<int32_t>(utilises.size()));
      int32_t rang = 0;
      for (int32_t indice : utilises) {
        int32_t interne = -1;
        int32_t externe = -1;
        ASSERT_TRUE(gestionnaire.IndiceExterneEnIndiceInterne(indice, interne));
        ASSERT_EQ(interne, rang);
        ASSERT_TRUE(gestionnaire.IndiceInterneEnIndiceExterne(rang, externe));
        ASSERT_EQ(externe, indice);
        ++rang;
      }
      int32_t externe = -1;
      ASSERT_FALSE(gestionnaire.IndiceInterneEnIndiceExterne(rang, externe));
    }
  }
}

TEST(GestionnaireIndicesExternes, PlacesAvecTrousContreUnModele) {
  std::mt19937 alea(311);
  for (int serie = 0; serie < 20; ++serie) {
    TGestionnaireIndicesExternes gestionnaire;
    // The arrays' slots in order: the index each holds and whether it is a hole.
    std::vector<std::pair<int32_t, bool>> cases;
    std::set<int32_t> utilises;
    for (int pas = 0; pas < 400; ++pas) {
      const unsigned tirage = alea() % 10;
      if (utilises.empty() || tirage < 5) {
        int32_t attendu = 0;
        while (utilises.count(attendu)) ++attendu;
        bool gardee = false;
        int32_t place = -1;
        ASSERT_EQ(gestionnaire.NouvelIndice(gardee, place), attendu);
        const auto it = std::find(cases.begin(), cases.end(), std::make_pair(attendu, true));
        ASSERT_EQ(gardee, it != cases.end()) << attendu;
        if (gardee) {
          ASSERT_EQ(place, it - cases.begin());
          it->second = false;
        } else {
          const auto position = std::lower_bound(cases.begin(), cases.end(), std::make_pair(attendu, false));
          ASSERT_EQ(place, position - cases.begin());
          cases.insert(position, {attendu, false});
        }
        utilises.insert(attendu);
      } else if (tirage == 8 && utilises.size() > 1) {
        // A free that gives its place back (a table of transients): the slot leaves the arrays. The
        // highest index stays, so that no hole ends the arrays.
        auto choisi = utilises.begin();
        std::advance(choisi, alea() % (utilises.size() - 1));
        const int32_t indice = *choisi;
        utilises.erase(choisi);
        cases.erase(std::find(cases.begin(), cases.end(), std::make_pair(indice, false)));
        ASSERT_TRUE(gestionnaire.LibererIndiceExterne(indice));
        ASSERT_FALSE(gestionnaire.LibererIndiceExterne(indice));
      } else if (tirage < 9) {
        auto choisi = utilises.begin();
        std::advance(choisi, alea() % utilises.size());
        const int32_t indice = *choisi;
        utilises.erase(choisi);
        std::find(cases.begin(), cases.end(), std::make_pair(indice, false))->second = true;
        const int32_t plusGrand = utilises.empty() ? -1 : *utilises.rbegin();
        int32_t finales = 0;
        while (!cases.empty() && cases.back().first > plusGrand) {
          cases.pop_back();
          ++finales;
        }
        int32_t nombre = -1;
        ASSERT_TRUE(gestionnaire.LibererEnGardantLaPlace(indice, nombre));
        ASSERT_EQ(nombre, finales);
        ASSERT_FALSE(gestionnaire.LibererEnGardantLaPlace(indice, nombre));
      } else {
        // A compaction: the holes' places, then the slots without them.
        std::vector<int32_t> trous;
        for (size_t i = 0; i < cases.size(); ++i)
          if (cases[i].second) trous.push_back(static_cast<int32_t>(i));
        ASSERT_EQ(gestionnaire.PlacesDesTrous(), trous);
        std::erase_if(cases, [](const std::pair<int32_t, bool>& ACase) { return ACase.second; });
        gestionnaire.OublierTrous();
      }
      // The manager and a copy of it answer alike.
      TGestionnaireIndicesExternes copie;
      copie.Assign(gestionnaire);
      for (const TGestionnaireIndicesExternes* g : {&gestionnaire, &copie}) {
        ASSERT_EQ(g->NombreIndicesUtilises(), static_cast<int32_t>(utilises.size()));
        ASSERT_EQ(g->NombreIndicesUtilises() + g->NombreTrous(), static_cast<int32_t>(cases.size()));
        int32_t rang = 0;
        for (size_t i = 0; i < cases.size(); ++i) {
          if (cases[i].second) continue;
          int32_t place = -1, interne = -1, externe = -1;
          ASSERT_TRUE(g->IndiceExterneEnPlace(cases[i].first, place));
          ASSERT_EQ(place, static_cast<int32_t>(i));
          // The positions never count the holes.
          ASSERT_TRUE(g->IndiceExterneEnIndiceInterne(cases[i].first, interne));
          ASSERT_EQ(interne, rang);
          ASSERT_TRUE(g->IndiceInterneEnIndiceExterne(rang, externe));
          ASSERT_EQ(externe, cases[i].first);
          ++rang;
        }
        for (const auto& [indice, trou] : cases) {
          int32_t place = -1;
          if (trou) ASSERT_FALSE(g->IndiceExterneEnPlace(indice, place));
        }
        // Free indices and those beyond the highest have no place.
        int32_t place = -1;
        ASSERT_FALSE(g->IndiceExterneEnPlace(g->PlusGrandIndiceExterneAttribue() + 1, place));
        ASSERT_FALSE(g->IndiceExterneEnPlace(-1, place));
        for (int32_t i = 0; i <= g->PlusGrandIndiceExterneAttribue(); ++i)
          ASSERT_EQ(g->IndiceExterneEnPlace(i, place), utilises.count(i) == 1) << i;
      }
    }
  }
}

}  // namespace NV_FICHIER
}  // namespace nv::test
