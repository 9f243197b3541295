// The look-up tables beside the teacher-service lines: empty until something fills them, their unique
// indexes refusing a name already there whatever its case, the classes' second index finding the classes
// of one kind and name under every mother.
#include "engine/domain/services_evs_auxiliaires.h"

#include <gtest/gtest.h>

#include "kernel/index_xi.h"

namespace nv::test {
namespace NV_FICHIER {

using G = TypeGenreRessource;

// Fills only the three fields the service tables' keys are tried on here: name, mother's name and
// kind. The other fields keep what the type gives them.
TypeRessourceService Ressource(const char* ANom, const char* AMere, G AGenre) {
  TypeRessourceService r;
  r.Nom = ANom;
  r.NomDeLaMere = AMere;
  r.Genre = AGenre;
  return r;
}

// Rows stay in these tables from one call of their functions to the next, so the zero counts hold
// only if whatever ran before in the process left them empty.
TEST(ServicesEVSAuxiliaires, VidesPuisClesUniquesSansCasse) {
  TXiClasseService& classes = TableClassesService();
  ASSERT_EQ(classes.NombreArticles(), 0u);
  EXPECT_EQ(TableProfesseursService().NombreArticles(), 0u);
  EXPECT_EQ(TableMatieresService().NombreArticles(), 0u);
  EXPECT_EQ(TableDisciplinesBis().NombreArticles(), 0u);

  struct Cas {
    TypeRessourceService Ligne;
    bool Creee;
  };
  const Cas cas[] = {
      {Ressource("3A", "", G::Classe), true},
      {Ressource("3a", "", G::Classe), false},
      {Ressource("3A", "", G::PartieDivision), true},
      {Ressource("3A", "4B", G::Classe), true},
  };
  // A creation gives 0 when the unique index refuses the row. "3a" falls on "3A" of the same
  // mother and kind, while another kind or another mother is enough to be accepted.
  for (const Cas& c : cas) EXPECT_EQ(classes.CreerArticle_Untyped(&c.Ligne) != 0, c.Creee);
  ListeCardinal trouves;
  const TypeRessourceService cle = Ressource("3a", "", G::Classe);
  // The two found are "3A" without mother and "3A" under "4B". The PartieDivision row is kept out
  // by its kind.
  classes.IndexParNumero(2)->TrouverNumeros_(&cle, 0, trouves);
  EXPECT_EQ(trouves.Count(), 2);

  // The second differs from the first by case alone and is refused; the third has the same "Maths"
  // under another code and is accepted.
  const TypeMatiereService maths{"M", "Maths"}, autre{"m", "MATHS"}, code{"N", "Maths"};
  EXPECT_NE(TableMatieresService().CreerArticle_Untyped(&maths), 0u);
  EXPECT_EQ(TableMatieresService().CreerArticle_Untyped(&autre), 0u);
  EXPECT_NE(TableMatieresService().CreerArticle_Untyped(&code), 0u);
  // The second has another mother and another kind and is still refused, so here the name alone
  // decides, unlike in the classes.
  const TypeRessourceService prof = Ressource("Dupont", "", G::Professeur), meme = Ressource("DUPONT", "x", G::Salle);
  EXPECT_NE(TableProfesseursService().CreerArticle_Untyped(&prof), 0u);
  EXPECT_EQ(TableProfesseursService().CreerArticle_Untyped(&meme), 0u);
  TypeDiscipline discipline;
  discipline.Nom = "HG";
  EXPECT_NE(TableDisciplinesBis().CreerArticle_Untyped(&discipline), 0u);
  EXPECT_EQ(TableDisciplinesBis().CreerArticle_Untyped(&discipline), 0u);

  // Puts back the empty state that the first assertions of this test need if it runs again in the
  // same process.
  classes.Vider();
  TableMatieresService().Vider();
  TableProfesseursService().Vider();
  TableDisciplinesBis().Vider();
}

}  // namespace NV_FICHIER
}  // namespace nv::test
