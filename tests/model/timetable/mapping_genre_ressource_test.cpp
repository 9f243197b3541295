// The mapping of resource genres to lists of numbers: each operation in turn on one mapping, and a
// copy that lives its own life.
#include "model/timetable/mapping_genre_ressource.h"

#include <gtest/gtest.h>

namespace nv {
namespace NV_FICHIER {

using G = TypeGenreRessource;
using L = TCardinalDynArray;

// Each step on one mapping, then what the genres answer.
TEST(MappingGenreRessourceCardinaux, SetGetAndInitialise) {
  // Runs a table of steps on a single mapping and, after each one, compares the lists of four
  // genres and the number of entries. The steps are cumulative, so their order matters: each
  // expectation includes what earlier steps left, until an Initialiser step clears it.
  struct Etape {
    const char* Nom;
    // A plain function pointer is enough because the lambdas capture nothing; each acts only on
    // the mapping it receives.
    void (*Faire)(TMappingGenreRessourceCardinaux&);
    L Professeurs, Classes, Salles;
    int32_t Nombre;
  };
  const Etape etapes[] = {
      {"empty", [](TMappingGenreRessourceCardinaux&) {}, {}, {}, {}, 0},
      {"set",
       [](TMappingGenreRessourceCardinaux& m) {
         m.SetValeur(G::Classe, {4, 9});
       },
       {},
       {4, 9},
       {},
       1},
      {"another genre",
       [](TMappingGenreRessourceCardinaux& m) { m.SetValeur(G::Professeur, {2}); },
       {2},
       {4, 9},
       {},
       2},
      {"replaced", [](TMappingGenreRessourceCardinaux& m) { m.SetValeur(G::Classe, {1}); }, {2}, {1}, {}, 2},
      {"an empty list is a value",
       [](TMappingGenreRessourceCardinaux& m) { m.SetValeur(G::Salle, {}); },
       {2},
       {1},
       {},
       3},
      {"initialised", [](TMappingGenreRessourceCardinaux& m) { m.Initialiser(false); }, {}, {}, {}, 0},
      {"stored as given",
       [](TMappingGenreRessourceCardinaux& m) {
         // Given out of order on purpose: the list must come back as {7, 3}, not sorted.
         m.SetValeur(G::Salle, {7, 3});
       },
       {},
       {},
       {7, 3},
       1},
      {"initialised with the lookup by value",
       [](TMappingGenreRessourceCardinaux& m) { m.Initialiser(true); },
       {},
       {},
       {},
       0},
      {"set under the lookup by value",
       [](TMappingGenreRessourceCardinaux& m) {
         // This genre has no column in the table and shows only in the count of 2.
         m.SetValeur(G::PartieDivision, {5});
         m.SetValeur(G::Professeur, {5, 6});
       },
       {5, 6},
       {},
       {},
       2},
  };
  TMappingGenreRessourceCardinaux mapping;
  mapping.Initialiser(false);
  for (const Etape& e : etapes) {
    SCOPED_TRACE(e.Nom);
    e.Faire(mapping);
    EXPECT_EQ(mapping.GetValeur(G::Professeur), e.Professeurs);
    EXPECT_EQ(mapping.GetValeur(G::Classe), e.Classes);
    EXPECT_EQ(mapping.GetValeur(G::Salle), e.Salles);
    // Groupe is never set, and an absent genre reads as an empty list. Only the count or
    // CleEstPresente tells it from a stored empty list.
    EXPECT_EQ(mapping.GetValeur(G::Groupe), L{});
    EXPECT_EQ(mapping.NombreAssocs(), e.Nombre);
  }
  // Relies on the last steps, run after Initialiser(true). Whole lists are compared: {5} is
  // stored, but 6 occurs only inside {5, 6}, so {6} is not found.
  EXPECT_TRUE(mapping.ValeurEstPresente(L{5}));
  EXPECT_FALSE(mapping.ValeurEstPresente(L{6}));
}

TEST(MappingGenreRessourceCardinaux, ACopyIsAValueOfItsOwn) {
  TMappingGenreRessourceCardinaux a;
  a.Initialiser(false);
  a.SetValeur(G::PartieDivision, {5});
  TMappingGenreRessourceCardinaux b = a;
  // Replacing a list and adding a genre cover both ways a copy could leak into its source.
  b.SetValeur(G::PartieDivision, {6});
  b.SetValeur(G::Groupe, {1});
  EXPECT_EQ(a.GetValeur(G::PartieDivision), L{5});
  EXPECT_FALSE(a.CleEstPresente(G::Groupe));
  EXPECT_EQ(b.GetValeur(G::PartieDivision), L{6});
  EXPECT_EQ(b.NombreAssocs(), 2);
}

}  // namespace NV_FICHIER
}  // namespace nv
