// The course-weights table kept with each base: its unique order by course then class (a search on the
// first level finds a course whatever the class, a second weight for the same course and class is
// refused), one table per base created anew and freed, freed when the base is emptied, and the routines
// of the current base that do nothing without one.
#include "engine/placement/poids_cours.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/objet.h"
#include "engine/domain/support/base_zyv_courante.h"
#include "kernel/index_xi.h"
#include "model/params/support/base_zyv_essai.h"

namespace nv::test {
namespace {

uint32_t Ajouter(TXiPoidsCours& ATable, uint32_t ACours, uint32_t AClasse, uint32_t APoids) {
  TArticleXi<TypePoidsCours>* article = ATable.CreerArticle(TypePoidsCours{ACours, AClasse, APoids});
  return article ? article->FNumero : 0;
}

TEST(TablePoidsCours, OrderedByCourseThenClassAndUnique) {
  UniqueObjet<TXiPoidsCours> table(Creer<TXiPoidsCours>());
  const uint32_t c7k2 = Ajouter(*table, 7, 2, 3);
  const uint32_t c3k9 = Ajouter(*table, 3, 9, 1);
  const uint32_t c7k1 = Ajouter(*table, 7, 1, 5);
  ListeCardinal ordre;
  table->IndexParCoursEtClasse()->ListeArticles(ordre);
  EXPECT_EQ(ordre.ToArray(), (std::vector<uint32_t>{c3k9, c7k1, c7k2}));

  struct Cas {
    uint32_t Cours, Classe, Attendu;
  };
  for (const Cas& c : {Cas{7, 2, c7k2}, Cas{7, 1, c7k1}, Cas{3, 9, c3k9}, Cas{3, 2, 0}, Cas{9, 2, 0}, Cas{0, 0, 0}}) {
    SCOPED_TRACE(testing::Message() << c.Cours << "/" << c.Classe);
    EXPECT_EQ(table->NumeroDePoids(c.Cours, c.Classe), c.Attendu);
  }
  TypePoidsCours masque{7, 99, 0};
  EXPECT_EQ(table->IndexParCoursEtClasse()->TrouverNumero_(&masque, 1), c7k1) << "the course alone on level 1";
  EXPECT_EQ(table->IndexParCoursEtClasse()->NombreArticlesEgaux_(&masque, 1), 2);

  uint32_t doublon = 0;
  try {
    doublon = Ajouter(*table, 7, 2, 8);
  } catch (const Exception&) {
    // The unique order refuses it by raising, or the creation answers nothing.
  }
  EXPECT_EQ(doublon, 0u) << "one weight per course and class";
  EXPECT_EQ(table->NombreArticles(), 3u);
  EXPECT_EQ(table->Get(c7k2).PCours, 3u);
}

TEST(TablePoidsCours, OnePerBaseMadeAnewAndFreedAlsoWhenTheBaseIsEmptied) {
  TBaseZyvEssai a, b;
  EXPECT_EQ(TablePoidsCours(*a), nullptr) << "none before the base opens";
  CreerTablePoidsCours(*a);
  CreerTablePoidsCours(*b);
  ASSERT_NE(TablePoidsCours(*a), nullptr);
  EXPECT_NE(TablePoidsCours(*a), TablePoidsCours(*b));
  Ajouter(*TablePoidsCours(*a), 4, 1, 2);

  CreerTablePoidsCours(*a);
  EXPECT_EQ(TablePoidsCours(*a)->NombreArticles(), 0u) << "made anew, every weight dropped";
  LibererTablePoidsCours(*a);
  EXPECT_EQ(TablePoidsCours(*a), nullptr);
  LibererTablePoidsCours(*a);
  EXPECT_NE(TablePoidsCours(*b), nullptr) << "the other base keeps its own";

  b->Vider();
  EXPECT_EQ(TablePoidsCours(*b), nullptr);
}

TEST(TablePoidsCours, TheCurrentBasesOrNothing) {
  CreerTablePoidsCours();
  LibererTablePoidsCours();
  TBaseZyvCourante courante;
  CreerTablePoidsCours();
  EXPECT_NE(TablePoidsCours(*courante.B), nullptr);
  LibererTablePoidsCours();
  EXPECT_EQ(TablePoidsCours(*courante.B), nullptr);
}

}  // namespace
}  // namespace nv::test
