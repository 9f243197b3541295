// Article positions: the cases of a table with holes (0..4 with 1 and 3 free), the free list dropped
// when the highest index goes, refused frees, and random runs against a plain model of the indices in
// use (a sorted set whose rank is the position).
#include "exchange/objectdb/gestionnaire_indices.h"

#include <gtest/gtest.h>

#include <random>
#include <set>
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

}  // namespace NV_FICHIER
}  // namespace nv::test
