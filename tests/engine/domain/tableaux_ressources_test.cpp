// Per-kind resource number arrays: a course's resources on a domain (a teacher held twice counted once,
// a relation outside the domain left out), the conversion into the five sets, and the removal of a
// resource alone or with its linked ones (a class takes its parts, a part its class, a room only itself).
#include "engine/domain/tableaux_ressources.h"

#include <gtest/gtest.h>

#include <vector>

#include "model/params/support/base_zyv_essai.h"
#include "model/timetable/collections_genre_ressource.h"
#include "model/timetable/table_zyv_cours.h"

namespace nv::test {
namespace NV_FICHIER {

using G = TypeGenreRessource;
using V = std::vector<uint32_t>;

// Ties the five arrays to a scope: they are initialised on entry and freed on exit, so a test that
// leaves early through a fatal assertion still releases them.
struct TCinqTableaux {
  TCinqTableaux() { InitCinqTableauxIndices(T); }
  ~TCinqTableaux() { LibererCinqTableauxIndices(T); }
  // Copies one kind's array into a vector that can be compared; the kind's numeric value is the
  // index, as at each direct use of T below.
  V operator[](G AGenre) const { return TableauIndicesEnTableauCardinal(T[static_cast<size_t>(AGenre)]); }
  TypeCinqTableauxIndices T;
};

class TableauxRessources : public ::testing::Test {
 public:
  // The teacher's two relations overlap on weeks 5 to 10, the room's weeks 30 to 40 stand apart,
  // and X2 has no relation with the course, so it must not be listed.
  TableauxRessources() {
    P = B.Professeur(2);
    X = B.Classe();
    X1 = B.Partie(X);
    X2 = B.Partie(X);
    R = B.Salle();
    K = B.Cours();
    B.Relation(K, G::Professeur, P, SemainesEssai(1, 10));
    B.Relation(K, G::Professeur, P, SemainesEssai(5, 20));
    B.Relation(K, G::Classe, X, SemainesEssai(1, 52));
    B.Relation(K, G::PartieDivision, X1, SemainesEssai(1, 52));
    B.Relation(K, G::Salle, R, SemainesEssai(30, 40));
  }
  TBaseZyvEssai B;
  uint32_t P = 0, X = 0, X1 = 0, X2 = 0, R = 0, K = 0;
};

TEST_F(TableauxRessources, ACoursesResourcesByKind) {
  TCinqTableaux t;
  EXPECT_FALSE(AjouterRessourcesDuCoursSurDomaine(*B, K, SemainesEssai(1, 20), t.T));
  EXPECT_EQ(t[G::Professeur], V{P});
  EXPECT_EQ(t[G::Classe], V{X});
  EXPECT_EQ(t[G::PartieDivision], V{X1});
  EXPECT_EQ(t[G::Salle], V{}) << "the room's weeks are outside the domain";
  // The next call takes no course number and reads the table's current record, hence the
  // positioning. The arrays still hold the first results: P is not added again, while R joins
  // because 1..52 covers its weeks.
  B->FCours->AccederParNumero(K);
  EXPECT_FALSE(AjouterRessourcesDuCoursCourantSurDomaine(*B, SemainesEssai(1, 52), t.T));
  EXPECT_EQ(t[G::Professeur], V{P});
  EXPECT_EQ(t[G::Salle], V{R});

  TypeEnsemblesRessources ensembles;
  // Put in beforehand to show that the conversion replaces a set's content: the group array is
  // empty, so 99 must go.
  ensembles[G::Groupe].Add(99);
  TableauxIndicesEnEnsemblesRessources(t.T, ensembles);
  EXPECT_EQ(ensembles[G::Groupe].Count(), 0);
  // Fatal on purpose, since the next line dereferences the first element.
  ASSERT_EQ(ensembles[G::Salle].Count(), 1);
  EXPECT_EQ(*ensembles[G::Salle].begin(), R);
}

TEST_F(TableauxRessources, RemovingAResourceWithItsLinkedOnes) {
  struct TCas {
    const char* Nom;
    G Genre;
    uint32_t TableauxRessources::*Numero;
  };
  using T = TableauxRessources;
  for (const TCas& c :
       {TCas{"a class takes its parts", G::Classe, &T::X}, TCas{"a part takes its class", G::PartieDivision, &T::X1},
        TCas{"a room goes alone", G::Salle, &T::R}}) {
    SCOPED_TRACE(c.Nom);
    // Built anew for each case, because the removal changes the arrays.
    TCinqTableaux t;
    AjouterIndiceDansTableau(X, t.T[static_cast<size_t>(G::Classe)]);
    for (uint32_t n : {X1, X2}) AjouterIndiceDansTableau(n, t.T[static_cast<size_t>(G::PartieDivision)]);
    AjouterIndiceDansTableau(R, t.T[static_cast<size_t>(G::Salle)]);
    AjouterIndiceDansTableau(P, t.T[static_cast<size_t>(G::Professeur)]);
    TypeRessourceParcourue r;
    // The call works on these same arrays, so its effect is read back through t.
    r.Donnees = t.T;
    r.Genre = c.Genre;
    r.Numero = this->*c.Numero;
    EXPECT_FALSE(RetirerRessourceEtLieesDesTableaux(*B, r));
    EXPECT_EQ(t[G::Professeur], V{P});
    if (c.Genre == G::Classe) {
      EXPECT_EQ(t[G::Classe], V{});
      EXPECT_EQ(t[G::PartieDivision], V{});
      EXPECT_EQ(t[G::Salle], V{R});
    } else if (c.Genre == G::PartieDivision) {
      EXPECT_EQ(t[G::Classe], V{});
      // The sibling part stays: removing X1 takes the class X with it but does not go on to the
      // class's other parts.
      EXPECT_EQ(t[G::PartieDivision], V{X2});
      EXPECT_EQ(t[G::Salle], V{R});
    } else {
      EXPECT_EQ(t[G::Classe], V{X});
      EXPECT_EQ(t[G::PartieDivision], (V{X1, X2}));
      EXPECT_EQ(t[G::Salle], V{});
    }
  }
}

}  // namespace NV_FICHIER
}  // namespace nv::test
