// Resource pairs and their collections, and the builder of number-and-domain lists.
#include "model/timetable/collections_genre_ressource.h"

#include <gtest/gtest.h>

#include "kernel/xi_courant.h"
#include "model/timetable/table_zyv_modifications_publications.h"

namespace nv {
namespace NV_FICHIER {

using G = TypeGenreRessource;

TEST(CollectionsGenreRessource, ListKeepsOrderAndDuplicatesSetSortsOnce) {
  ListeGenreRessourceEtNumero liste;
  EnsembleGenreRessourceEtNumero ensemble;
  // The pair {Groupe, 2} is added twice with another pair in between, so the list must report four
  // entries and the set three, in an order that differs from the order of adding.
  const TypeGenreRessourceEtNumero paires[] = {{G::Groupe, 2}, {G::Professeur, 7}, {G::Groupe, 2}, {G::Salle, 1}};
  for (const auto& p : paires) {
    liste.Add(p);
    ensemble.Add(p);
  }
  EXPECT_EQ(liste.ToArray(), (TGenreRessourceEtNumeroDynArray{paires[0], paires[1], paires[2], paires[3]}));
  EXPECT_TRUE(liste.Contains({G::Salle, 1}));
  EXPECT_FALSE(liste.Contains({G::Classe, 1}));
  // The genre ordinal decides before the number.
  EXPECT_EQ(ensemble.ToArray(), (TGenreRessourceEtNumeroDynArray{{G::Professeur, 7}, {G::Groupe, 2}, {G::Salle, 1}}));
  // Four entries are held, yet the expected capacity is 20: it measures the room set aside, not
  // the count.
  EXPECT_EQ(liste.Capacite(), 20);
}

TEST(CollectionsGenreRessource, PairsMadeComparedAndGenresConverted) {
  EXPECT_TRUE(GenreRessourceEtNumero(G::Classe, 5) < GenreRessourceEtNumero(G::Salle, 1));
  EXPECT_TRUE(GenreRessourceEtNumero(G::Classe, 4) < GenreRessourceEtNumero(G::Classe, 5));
  // The order is strict: if a pair were less than itself, a sorted set could not recognise a
  // duplicate.
  EXPECT_FALSE(GenreRessourceEtNumero(G::Classe, 5) < GenreRessourceEtNumero(G::Classe, 5));
  EXPECT_EQ(GenreRessourceEtNumero(G::Classe, 5), (TypeGenreRessourceEtNumero{G::Classe, 5}));
  TypeGenreRessourceEtNumero paire;
  GenreRessourceEtNumero(G::Salle, 9, paire);
  EXPECT_EQ(paire, GenreRessourceEtNumero(G::Salle, 9));
  using X = TypeGenreRessourceEx;
  const struct {
    G Genre;
    X GenreEx;
  } allers[] = {{G::Professeur, X::greProfesseur},
                {G::Groupe, X::greGroupe},
                {G::Classe, X::greClasse},
                {G::PartieDivision, X::grePartieDivision},
                {G::Salle, X::greSalle}};
  for (const auto& c : allers) {
    EXPECT_EQ(GenreRessourceExDeGenreRessource(c.Genre), c.GenreEx);
    EXPECT_EQ(GenreRessourceDeGenreRessourceEx(c.GenreEx), c.Genre);
  }
  // These two extended genres also give Professeur, so the conversion cannot be undone for them:
  // greEleve becomes Professeur, which converts back to greProfesseur.
  EXPECT_EQ(GenreRessourceDeGenreRessourceEx(X::greEleve), G::Professeur);
  EXPECT_EQ(GenreRessourceDeGenreRessourceEx(X::greResponsable), G::Professeur);
}

TEST(CollectionsGenreRessource, NumbersCompareUnsigned) {
  EnsembleGenreRessourceEtNumero ensemble;
  // Read as signed, 0x80000000 would be negative and come first; unsigned it is 2147483648 and
  // comes after 1.
  ensemble.Add({G::Classe, 0x80000000u});
  ensemble.Add({G::Classe, 1});
  EXPECT_EQ(ensemble.ToArray().front().Numero, 1u);
}

TEST(CollectionsGenreRessource, EmptyingEmptiesTheFiveMembers) {
  TypeListesRessources listes;
  TypeEnsemblesRessources ensembles;
  // Each member receives one entry, so a member skipped by Vider would still count 1 below.
  for (G g : {G::Professeur, G::Groupe, G::Classe, G::PartieDivision, G::Salle}) {
    listes[g].Add(3);
    ensembles[g].Add(3);
  }
  listes.Vider();
  ensembles.Vider();
  for (G g : {G::Professeur, G::Groupe, G::Classe, G::PartieDivision, G::Salle}) {
    EXPECT_EQ(listes[g].Count(), 0);
    EXPECT_EQ(ensembles[g].Count(), 0);
  }
}

TEST(TypesParcours, BuilderGrowsByTensThenHundreds) {
  TypeParcoursNumerosEtDomaines builder;
  builder.Clear();
  EXPECT_TRUE(builder.ToArray().empty());
  struct Etape {
    int ajouts;
    size_t capacite;
  };
  // The first figure is the running total of additions, not an increment, since faits carries over
  // between steps. Room goes 10, 20, 30 at the 1st, 11th and 21st entries, then the 31st adds a
  // hundred at once and gives 130.
  const Etape etapes[] = {{1, 10}, {10, 10}, {11, 20}, {21, 30}, {30, 30}, {31, 130}, {35, 130}};
  TypeDomaine domaine;
  int faits = 0;
  for (const Etape& e : etapes) {
    while (faits < e.ajouts) builder.Add(static_cast<uint32_t>(++faits % 7), domaine, 0);
    EXPECT_EQ(builder.Items.size(), e.capacite) << e.ajouts << " entries";
  }
  // Items is sized to the reserved room, 130 at this point; ToArray must hand over just the 35
  // entries added.
  const TypeNumerosEtDomaines& tableau = builder.ToArray();
  ASSERT_EQ(tableau.size(), 35u);
  // The numbers come from ++faits % 7, so the 1st and the 8th additions both give 1.
  EXPECT_EQ(tableau[0].Numero, 1u);
  EXPECT_EQ(tableau[7].Numero, 1u);  // the same number twice: two entries, in call order
}

}  // namespace NV_FICHIER
}  // namespace nv
