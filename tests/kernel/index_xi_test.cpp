// Indexes: ranks of the creation index from the holes, unique keys refused, lazy placement of
// non-unique articles, per-article modes, searches by mask and level, descending fields, sorting,
// transactions, the order check with its four messages, and indexes made on a table that holds articles.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "kernel/invariants_xi.h"
#include "kernel/support/invariants_fixtures.h"
#include "kernel/support/xi_fixtures.h"

namespace nv {
namespace NV_FICHIER {

using namespace nv_test_xi;
using enum TypeModeIndexation;
using Numeros = std::vector<uint32_t>;

std::vector<std::string> Codes(TXiMatieres& ATable, TIndexXi& AIndex) {
  std::vector<std::string> r;
  for (uint32_t n : AIndex.NumerosArticles()) r.push_back(ATable.Get(n).Code.VersChaine());
  return r;
}

TEST(IndexCreation, RanksFromTheHoles) {
  struct Cas {
    uint32_t rang, numero;
  };
  // Live {1, 2, 5, 6}, holes {3, 4}.
  const Numeros trous{3, 4};
  for (const Cas& c : std::vector<Cas>{{0, 0}, {1, 1}, {2, 2}, {3, 5}, {4, 6}, {5, 0}}) {
    SCOPED_TRACE(c.rang);
    EXPECT_EQ(TIndexCreation_::NumeroDuRangTrous(trous, 4, c.rang), c.numero);
    if (c.numero) {
      EXPECT_EQ(TIndexCreation_::RangDuNumeroTrous(trous, 4, c.numero), c.rang);
    }
  }
  for (uint32_t absent : {0u, 3u, 4u, 7u}) EXPECT_EQ(TIndexCreation_::RangDuNumeroTrous(trous, 4, absent), 0u);

  // Many holes (bisection) against a plain count.
  std::mt19937 alea(7);
  for (int essai = 0; essai < 50; ++essai) {
    std::vector<uint32_t> vivants, trousAlea;
    const uint32_t s = 1 + alea() % 60;
    for (uint32_t n = 1; n < s; ++n) (alea() % 3 == 0 ? trousAlea : vivants).push_back(n);
    vivants.push_back(s);
    for (uint32_t r = 0; r <= vivants.size() + 1; ++r) {
      const uint32_t attendu = r >= 1 && r <= vivants.size() ? vivants[r - 1] : 0;
      ASSERT_EQ(TIndexCreation_::NumeroDuRangTrous(trousAlea, static_cast<uint32_t>(vivants.size()), r), attendu);
      if (attendu) {
        ASSERT_EQ(TIndexCreation_::RangDuNumeroTrous(trousAlea, static_cast<uint32_t>(vivants.size()), attendu), r);
      }
    }
  }
}

TEST(IndexCreation, FollowsTheTable) {
  UniqueObjet<TXiMatieres> table(Creer<TXiMatieres>());
  for (int i = 0; i < 6; ++i) table->CreerArticle(Matiere("a"));
  table->DetruireArticle(3);
  table->DetruireArticle(4);
  TIndexXi& index = *table->IndexParNumero(0);
  EXPECT_EQ(&index, table->IndexCreation());
  EXPECT_EQ(index.NumeroDuRang(3), 5u);
  EXPECT_EQ(index.RangDuNumero(6), 4u);
  EXPECT_EQ(index.RangDuNumero(4), 0u);
  EXPECT_EQ(index.NumerosArticles(), (Numeros{1, 2, 5, 6}));
  EXPECT_EQ(index.NombreArticlesIndex(), 4u);
  uint32_t rang = 2, numero = 2;
  index.ParcoursSuivant(rang, numero);
  EXPECT_EQ(numero, 5u);
}

class IndexComparaison : public ::testing::Test {
 protected:
  void SetUp() override {
    FTable.reset(nv::Creer<TXiMatieres>());
    FUnique = new TIndexParChamps(*FTable, 1, {"Code"}, true);
    FGroupe = new TIndexParChamps(*FTable, 2, {"Groupe", "Ordre"}, false);
  }
  uint32_t Creer(const char* ACode, int32_t AGroupe = 0, int32_t AOrdre = 0) {
    TypeMatiereTest m = Matiere(ACode, AGroupe, AOrdre);
    return FTable->CreerArticle_Untyped(&m);
  }
  UniqueObjet<TXiMatieres> FTable;
  TIndexParChamps* FUnique = nullptr;
  TIndexParChamps* FGroupe = nullptr;
};

TEST_F(IndexComparaison, UniqueKeysAreRefused) {
  EXPECT_EQ(FTable->IndexComparaison(1), FUnique);
  EXPECT_EQ(FTable->NombreIndexesComparaison(), 2);
  EXPECT_TRUE(FUnique->UniformementUnique());
  EXPECT_TRUE(FGroupe->Uniforme());
  EXPECT_FALSE(FGroupe->UniformementUnique());
  ASSERT_EQ(Creer("maths"), 1u);
  ASSERT_EQ(Creer("anglais"), 2u);
  EXPECT_EQ(Creer("MATHS"), 0u);  // the short-string comparison ignores case
  EXPECT_EQ(FTable->Resultat(), ResXiCreationRefusee);
  EXPECT_EQ(FTable->IndexErreur(), FUnique);
  TypeMatiereTest m = Matiere("anglais");
  EXPECT_FALSE(FTable->ModifierArticle_Untyped(1, &m));
  EXPECT_EQ(FTable->Resultat(), ResXiModificationRefusee);
  m = Matiere("maths", 4, 4);  // same key, other fields changed
  EXPECT_TRUE(FTable->ModifierArticle_Untyped(1, &m));
  m = Matiere("zoologie");
  EXPECT_TRUE(FTable->ModifierArticle_Untyped(1, &m));
  EXPECT_EQ(Codes(*FTable, *FUnique), (std::vector<std::string>{"anglais", "zoologie"}));
  EXPECT_EQ(Creer("maths"), 3u);
  EXPECT_EQ(Codes(*FTable, *FUnique), (std::vector<std::string>{"anglais", "maths", "zoologie"}));
}

TEST_F(IndexComparaison, NonUniqueArticlesArePlacedInNumberOrder) {
  for (const char* code : {"a", "b", "c", "d", "e", "f", "g", "h", "i"}) Creer(code, 1);
  for (uint32_t n : {1u, 3u, 4u, 6u, 7u, 8u}) FTable->DetruireArticle(n);
  // Equal keys on numbers 5, 2, 9, changed in that order.
  for (uint32_t n : {5u, 2u, 9u}) {
    TypeMatiereTest m = FTable->Get(n);
    m.Groupe = 3;
    FTable->ModifierArticle_Untyped(n, &m);
  }
  EXPECT_EQ(FGroupe->ArticlesModifies().Count(), 3);
  EXPECT_EQ(FGroupe->NumerosArticles(), (Numeros{2, 5, 9}));
  EXPECT_EQ(FGroupe->ArticlesModifies().Count(), 0);
}

TEST_F(IndexComparaison, SearchesByMaskAndLevel) {
  TypeMatiereTest masque = Matiere("");
  EXPECT_EQ(FGroupe->RangArticle(&masque, 0, 0), 1u);
  EXPECT_EQ(FGroupe->TrouverNumero_(&masque, 0), 0u);
  Creer("a", 2, 5);
  Creer("b", 1, 9);
  Creer("c", 2, 1);
  Creer("d", 3, 0);
  masque.Groupe = 2;
  masque.Ordre = 3;
  EXPECT_EQ(FGroupe->TrouverNumero_(&masque, 0), 0u);
  EXPECT_EQ(FGroupe->TrouverNumero_(&masque, 1), 3u);
  ListeCardinal liste;
  FGroupe->TrouverNumeros_(&masque, 1, liste);
  EXPECT_EQ(liste.ToArray(), (Numeros{3, 1}));
  EXPECT_EQ(FGroupe->NombreArticlesEgaux_(&masque, 1), 2);
  EXPECT_EQ(FGroupe->RangArticle(&masque, 0, 0), 3u);  // between (2, 1) and (2, 5)
  masque.Groupe = 9;
  EXPECT_EQ(FGroupe->RangArticle(&masque, 0, 0), 5u);
  FGroupe->ListeArticles(liste);
  EXPECT_EQ(liste.ToArray(), (Numeros{2, 3, 1, 4}));
  EXPECT_EQ(FGroupe->RangDuNumero(1), 3u);
  EXPECT_EQ(FGroupe->NumeroDuRang(4), 4u);
  EXPECT_EQ(FGroupe->NumeroDuRang(5), 0u);
  EXPECT_EQ(FGroupe->TrierNumeros(Numeros{4, 1, 77, 2, 3}), (Numeros{2, 3, 1, 4}));
  EnsembleCardinal rangs;
  FGroupe->RangDesNumeros(Numeros{4, 2, 77}, rangs);
  EXPECT_EQ(rangs.ToArray(), (Numeros{1, 4}));
}

TEST_F(IndexComparaison, DescendingFields) {
  UniqueObjet<TXiCours> cours(nv::Creer<TXiCours>());
  auto* index = new TIndexParChamps(*cours, 1, {"!Date", "Duree"}, false);
  for (auto c : {TypeCoursTest{0, 10, 2}, TypeCoursTest{0, 30, 1}, TypeCoursTest{0, 10, 1}, TypeCoursTest{0, 20, 5}})
    cours->CreerArticle(c);
  EXPECT_EQ(index->NumerosArticles(), (Numeros{2, 4, 3, 1}));
  TypeCoursTest masque{0, 10, 0};
  EXPECT_EQ(index->TrouverNumero_(&masque, 1), 3u);
}

TEST_F(IndexComparaison, ModesPerArticle) {
  // Group 0: left out; odd groups: unique; even groups: non-unique.
  struct Filtre {
    TypeModeIndexation Mode(const void* AContenu) {
      const int32_t g = static_cast<const TypeMatiereTest*>(AContenu)->Groupe;
      return g == 0 ? modeNonIndexe : (g % 2 ? modeUnique : modeNonUnique);
    }
  };
  static Filtre filtre;
  auto* index = new TIndexParChamps(*FTable, 3, {"Ordre"}, TProcModeIndexation::De(&filtre, &Filtre::Mode));
  EXPECT_FALSE(index->Uniforme());
  Creer("a", 0, 1);
  Creer("b", 2, 1);
  Creer("c", 1, 1);  // unique with the key of a non-unique one: refused
  EXPECT_EQ(FTable->IndexErreur(), index);
  ASSERT_EQ(Creer("c", 4, 1), 3u);
  EXPECT_EQ(index->NumerosArticles(), (Numeros{2, 3}));
  TypeMatiereTest m = FTable->Get(1);
  m.Groupe = 3;
  m.Ordre = 0;
  ASSERT_TRUE(FTable->ModifierArticle_Untyped(1, &m));  // becomes indexed
  EXPECT_EQ(index->NumerosArticles(), (Numeros{1, 2, 3}));
  m.Ordre = 1;
  EXPECT_FALSE(FTable->ModifierArticle_Untyped(1, &m));
  // A non-unique article that becomes unique with its own unchanged key is not its own duplicate.
  m = FTable->Get(3);
  m.Groupe = 5;
  FTable->DetruireArticle(2);
  ASSERT_TRUE(FTable->ModifierArticle_Untyped(3, &m));
  // With equal keys the unique article comes first.
  ASSERT_EQ(Creer("d", 2, 1), 2u);
  ASSERT_EQ(Creer("e", 6, 0), 4u);
  EXPECT_EQ(index->NumerosArticles(), (Numeros{1, 4, 3, 2}));
  m = FTable->Get(1);
  m.Groupe = 0;
  ASSERT_TRUE(FTable->ModifierArticle_Untyped(1, &m));
  EXPECT_EQ(index->NumerosArticles(), (Numeros{4, 3, 2}));
  FTable->DetruireArticle(3);
  EXPECT_EQ(index->NumerosArticles(), (Numeros{4, 2}));
}

TEST_F(IndexComparaison, RollbackRestoresBothCollections) {
  for (const char* code : {"d", "b", "f"}) Creer(code, 1);
  FGroupe->NumerosArticles();
  const Numeros triesAvant = FUnique->ArticlesTries().Items();
  const Numeros groupeAvant = FGroupe->ArticlesTries().Items();
  FTable->InitTransaction();
  Creer("a", 0);
  Creer("c", 2);
  TypeMatiereTest m = Matiere("z", 0);
  FTable->ModifierArticle_Untyped(2, &m);
  FTable->InitTransaction();
  FTable->DetruireArticle(1);
  EXPECT_EQ(FGroupe->NumerosArticles(), (Numeros{2, 4, 3, 5}));
  FTable->Commit();
  FTable->Rollback();
  EXPECT_EQ(FUnique->ArticlesTries().Items(), triesAvant);
  EXPECT_EQ(FGroupe->ArticlesTries().Items(), groupeAvant);
  EXPECT_EQ(FGroupe->ArticlesModifies().Count(), 0);
  EXPECT_EQ(Codes(*FTable, *FUnique), (std::vector<std::string>{"b", "d", "f"}));
  FTable->Vider();
  EXPECT_EQ(FUnique->NombreArticlesIndex(), 0u);
  EXPECT_EQ(FGroupe->NombreArticlesIndex(), 0u);
}

TEST_F(IndexComparaison, ManyPendingArticlesAreMerged) {
  std::mt19937 alea(11);
  for (int i = 0; i < 300; ++i)
    Creer(std::to_string(i).c_str(), static_cast<int32_t>(alea() % 7), static_cast<int32_t>(alea() % 5));
  FGroupe->NumerosArticles();
  for (uint32_t n = 1; n <= 300; n += 3) {
    TypeMatiereTest m = FTable->Get(n);
    m.Groupe = static_cast<int32_t>(alea() % 7);
    FTable->ModifierArticle_Untyped(n, &m);
  }
  // The table is sound with its articles waiting to be placed, and once they are.
  EXPECT_GT(FGroupe->ArticlesModifies().Count(), 0);
  EXPECT_TRUE(test::SansFaute(InvariantsXi(*FTable)));
  Numeros attendu = FTable->NumerosArticles();
  std::stable_sort(attendu.begin(), attendu.end(), [&](uint32_t a, uint32_t b) {
    const TypeMatiereTest x = FTable->Get(a), y = FTable->Get(b);
    return std::pair(x.Groupe, x.Ordre) < std::pair(y.Groupe, y.Ordre);
  });
  EXPECT_EQ(FGroupe->NumerosArticles(), attendu);
  for (uint32_t r = 1; r <= attendu.size(); ++r) ASSERT_EQ(FGroupe->RangDuNumero(attendu[r - 1]), r);
  EXPECT_TRUE(test::SansFaute(InvariantsXi(*FTable)));
}

// A comparison that is no order at all (each answer drawn at random, as a chain of reals compared within
// a tolerance can make it inconsistent): placing many pending articles at once, and sorting numbers by
// it, keep every article exactly once and never leave the range.
class TIndexAuHasard : public TIndexComparaison_ {
 public:
  explicit TIndexAuHasard(TXi& AXi) : TIndexComparaison_(AXi, 3, ProcModeIndexationParDefaut(false)) {}
  int ComparaisonArticles(const void*, const void*, int32_t) override { return static_cast<int>(FAlea() % 3) - 1; }
  std::mt19937 FAlea{5};
};

TEST_F(IndexComparaison, AnInconsistentOrderKeepsEveryArticleOnce) {
  auto* hasard = new TIndexAuHasard(*FTable);
  for (int i = 0; i < 500; ++i) Creer(std::to_string(i).c_str());
  for (uint32_t n = 1; n <= 500; n += 7) FTable->DetruireArticle(n);
  Numeros vivants = FTable->NumerosArticles();
  std::sort(vivants.begin(), vivants.end());
  Numeros places = hasard->NumerosArticles();
  std::sort(places.begin(), places.end());
  EXPECT_EQ(places, vivants);
  Numeros tries = hasard->TrierNumeros(vivants);
  std::sort(tries.begin(), tries.end());
  EXPECT_EQ(tries, vivants);

  // Changed and deleted articles leave no entry behind, though the searches cannot find them.
  for (uint32_t n = 2; n <= 500; n += 5) {
    if (!FTable->Existe(n)) continue;
    TypeMatiereTest m = FTable->Get(n);
    m.Groupe = 9;
    FTable->ModifierArticle_Untyped(n, &m);
  }
  hasard->NumerosArticles();
  for (uint32_t n = 3; n <= 500; n += 4)
    if (FTable->Existe(n)) FTable->DetruireArticle(n);
  vivants = FTable->NumerosArticles();
  std::sort(vivants.begin(), vivants.end());
  places = hasard->NumerosArticles();
  std::sort(places.begin(), places.end());
  EXPECT_EQ(places, vivants);
}

TEST_F(IndexComparaison, OrderCheckMessages) {
  struct Filtre {
    static TypeModeIndexation Mode(const void* AContenu) {
      const int32_t g = static_cast<const TypeMatiereTest*>(AContenu)->Groupe;
      return g == 1 ? modeUnique : (g == 2 ? modeNonUnique : modeNonIndexe);
    }
  };
  auto* mixte = new TIndexParChamps(*FTable, 3, {"Code"}, TProcModeIndexation::De(&Filtre::Mode));
  Creer("b", 2);  // non-unique in the mixed index, first
  Creer("a", 3);  // left out of it
  Creer("c", 1);  // unique, second
  FGroupe->NumerosArticles();
  mixte->NumerosArticles();
  struct Cas {
    TIndexParChamps* index;
    bool inverse, toutEgal;
    const char* message;
  };
  for (const Cas& c : std::vector<Cas>{{FUnique, true, false, MsgErreurTri},
                                       {FUnique, false, true, MsgErreurTriDoublon},
                                       {mixte, false, true, MsgErreurTriModeIndexation},
                                       {FGroupe, false, true, MsgErreurTriNumeros}}) {
    SCOPED_TRACE(c.message);
    c.index->FInverse = c.inverse;
    c.index->FToutEgal = c.toutEgal;
    EXPECT_NO_THROW(c.index->VerifierOrdre());  // the option is off
    TOptionsXi::SetCheckIndexes(true);
    try {
      c.index->VerifierOrdre();
      ADD_FAILURE() << "no exception";
    } catch (const Exception& e) {
      EXPECT_STREQ(e.what(), c.message);
    }
    TOptionsXi::SetCheckIndexes(false);
    c.index->FInverse = c.index->FToutEgal = false;
  }
}

// Indexes made on a table that holds articles already (a hole among them): each takes every article its
// modes admit, whatever its kind (unique or not, key images or none, a mode per article). The table is
// sound before the first read, and after changes made before it (a deletion, a key changed); then the
// order is the index's, every article is found by its own key, and a unique index refuses the key of an
// article it was made over.
TEST(IndexSurTableRemplie, TakesEveryArticleTheTableHolds) {
  struct Filtre {
    // Group 1 left out, group 3 unique, the others non-unique.
    static TypeModeIndexation Mode(const void* AContenu) {
      const int32_t g = static_cast<const TypeMatiereTest*>(AContenu)->Groupe;
      return g == 1 ? modeNonIndexe : (g == 3 ? modeUnique : modeNonUnique);
    }
  };
  struct Cas {
    const char* Nom;
    std::vector<std::string> Champs;
    TProcModeIndexation Mode;
    bool Images;
    Numeros Attendu;  // after the deletion of 3 and the move of 6
    bool RefuseLeDoublon;
  };
  const auto unique = TIndexComparaison_::ProcModeIndexationParDefaut(true);
  const auto nonUnique = TIndexComparaison_::ProcModeIndexationParDefaut(false);
  const std::vector<Cas> cas = {
      {"non-unique", {"Groupe", "Ordre"}, nonUnique, false, {6, 2, 7, 1, 5}, false},
      {"unique", {"Code"}, unique, false, {1, 2, 5, 7, 6}, true},
      {"non-unique with complete images", {"Groupe"}, nonUnique, true, {2, 6, 1, 7, 5}, false},
      {"unique with partial images", {"Groupe", "Code"}, unique, true, {2, 6, 1, 7, 5}, true},
      {"a mode per article", {"Ordre"}, TProcModeIndexation::De(&Filtre::Mode), false, {5, 7, 1}, false},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    UniqueObjet<TXiMatieres> table(Creer<TXiMatieres>());
    for (const TypeMatiereTest& m : {Matiere("a", 2, 5), Matiere("b", 1, 9), Matiere("c", 2, 1), Matiere("d", 0, 0),
                                     Matiere("e", 3, 0), Matiere("f", 1, 9), Matiere("g", 2, 2)})
      ASSERT_NE(table->CreerArticle_Untyped(&m), 0u);
    table->DetruireArticle(4);
    auto* index = new TIndexParChamps(*table, 1, c.Champs, c.Mode);
    if (c.Images) index->DefinirPrefixe(index->FComparateur.Prefixe());
    EXPECT_TRUE(test::SansFaute(InvariantsXi(*table)));
    // Before the first read: a deletion, then the key of 6 moved (to Ordre 8, code "h").
    table->DetruireArticle(3);
    EXPECT_TRUE(test::SansFaute(InvariantsXi(*table)));
    TypeMatiereTest m = Matiere("h", 1, 8);
    ASSERT_TRUE(table->ModifierArticle_Untyped(6, &m));
    EXPECT_TRUE(test::SansFaute(InvariantsXi(*table)));
    EXPECT_EQ(index->NumerosArticles(), c.Attendu);
    for (uint32_t rang = 1; rang <= c.Attendu.size(); ++rang) {
      const uint32_t numero = c.Attendu[rang - 1];
      const TypeMatiereTest article = table->Get(numero);
      EXPECT_EQ(index->RangDuNumero(numero), rang) << numero;
      const uint32_t trouve = index->TrouverNumero_(&article, 0);
      ASSERT_NE(trouve, 0u) << numero;
      EXPECT_EQ(index->ComparaisonArticles(table->ContenuArticle_(trouve), &article, 0), 0) << numero;
    }
    EXPECT_TRUE(test::SansFaute(InvariantsXi(*table)));
    const TypeMatiereTest doublon = table->Get(1);
    EXPECT_EQ(table->CreerArticle_Untyped(&doublon) == 0, c.RefuseLeDoublon);
    EXPECT_TRUE(test::SansFaute(InvariantsXi(*table)));
  }
}

// A unique index made on a filled table: an article it was made over leaves it before its first read;
// its first uniqueness checks refuse a creation or a change that gives the key of another article it
// was made over; the article that left comes back.
TEST(IndexSurTableRemplie, AUniqueIndexRefusesTheKeysOfTheArticlesItWasMadeOver) {
  UniqueObjet<TXiMatieres> table(Creer<TXiMatieres>());
  for (const char* code : {"a", "b", "c"}) table->CreerArticle(Matiere(code, 3));
  struct Filtre {
    static TypeModeIndexation Mode(const void* AContenu) {
      return static_cast<const TypeMatiereTest*>(AContenu)->Groupe == 0 ? modeNonIndexe : modeUnique;
    }
  };
  auto* index = new TIndexParChamps(*table, 1, {"Code"}, TProcModeIndexation::De(&Filtre::Mode));
  TypeMatiereTest m = Matiere("a", 0);  // out of the index
  ASSERT_TRUE(table->ModifierArticle_Untyped(1, &m));
  EXPECT_TRUE(test::SansFaute(InvariantsXi(*table)));
  const TypeMatiereTest doublon = Matiere("b", 3);
  EXPECT_EQ(table->CreerArticle_Untyped(&doublon), 0u);
  EXPECT_EQ(table->IndexErreur(), index);
  m = Matiere("c", 3);
  EXPECT_FALSE(table->ModifierArticle_Untyped(2, &m));
  EXPECT_EQ(index->NumerosArticles(), (Numeros{2, 3}));
  m = Matiere("a", 3);
  ASSERT_TRUE(table->ModifierArticle_Untyped(1, &m));
  EXPECT_EQ(index->NumerosArticles(), (Numeros{1, 2, 3}));
  EXPECT_TRUE(test::SansFaute(InvariantsXi(*table)));
}

// An index made inside open levels of its table, then changed with it: whatever the levels come to
// (rolled back or committed, the inner or the outer, in either order), the index then holds what an
// index made afresh on the table holds, in the same order, every article found by its own key.
TEST(IndexSurTableRemplie, MadeInsideOpenLevelsFollowsWhatTheyComeTo) {
  struct Filtre {
    static TypeModeIndexation Mode(const void* AContenu) {
      return static_cast<const TypeMatiereTest*>(AContenu)->Groupe == 1 ? modeNonIndexe : modeNonUnique;
    }
  };
  struct Sorte {
    const char* Nom;
    std::vector<std::string> Champs;
    TProcModeIndexation Mode;
  };
  const std::vector<Sorte> sortes = {
      {"non-unique", {"Groupe", "Ordre"}, TIndexComparaison_::ProcModeIndexationParDefaut(false)},
      {"unique", {"Code"}, TIndexComparaison_::ProcModeIndexationParDefaut(true)},
      {"a mode per article", {"Ordre"}, TProcModeIndexation::De(&Filtre::Mode)},
  };
  struct Fin {
    const char* Nom;
    int32_t Niveaux;
    std::string Fermetures;  // innermost first: C commits, R rolls back
  };
  const std::vector<Fin> fins = {
      {"one level rolled back", 1, "R"},
      {"both rolled back", 2, "RR"},
      {"inner committed, outer rolled back", 2, "CR"},
      {"inner rolled back, outer committed", 2, "RC"},
      {"both committed", 2, "CC"},
  };
  for (const Sorte& sorte : sortes)
    for (const Fin& fin : fins) {
      SCOPED_TRACE(std::string(sorte.Nom) + ", " + fin.Nom);
      UniqueObjet<TXiMatieres> table(Creer<TXiMatieres>());
      for (const TypeMatiereTest& m : {Matiere("a", 2, 5), Matiere("b", 1, 9), Matiere("c", 2, 1), Matiere("d", 0, 0),
                                       Matiere("e", 3, 0), Matiere("f", 1, 9), Matiere("g", 2, 2)})
        ASSERT_NE(table->CreerArticle_Untyped(&m), 0u);
      table->DetruireArticle(4);
      table->InitTransaction();
      const TypeMatiereTest x = Matiere("x", 0, 3);
      ASSERT_NE(table->CreerArticle_Untyped(&x), 0u);
      if (fin.Niveaux == 2) {
        table->InitTransaction();
        table->DetruireArticle(2);
        TypeMatiereTest m = Matiere("h", 2, 8);
        ASSERT_TRUE(table->ModifierArticle_Untyped(6, &m));
      }
      auto* index = new TIndexParChamps(*table, 1, sorte.Champs, sorte.Mode);
      const TypeMatiereTest y = Matiere("y", 3, 4);
      ASSERT_NE(table->CreerArticle_Untyped(&y), 0u);
      table->DetruireArticle(5);
      index->NumerosArticles();
      EXPECT_TRUE(test::SansFaute(InvariantsXi(*table)));
      for (const char fermeture : fin.Fermetures) {
        if (fermeture == 'C')
          table->Commit();
        else
          table->Rollback();
        EXPECT_TRUE(test::SansFaute(InvariantsXi(*table))) << fermeture;
      }
      auto* temoin = new TIndexParChamps(*table, 0, sorte.Champs, sorte.Mode);
      const Numeros attendu = temoin->NumerosArticles();
      EXPECT_EQ(index->NumerosArticles(), attendu);
      for (uint32_t rang = 1; rang <= attendu.size(); ++rang) {
        const uint32_t numero = attendu[rang - 1];
        const TypeMatiereTest article = table->Get(numero);
        EXPECT_EQ(index->RangDuNumero(numero), rang) << numero;
        const uint32_t trouve = index->TrouverNumero_(&article, 0);
        ASSERT_NE(trouve, 0u) << numero;
        EXPECT_EQ(index->ComparaisonArticles(table->ContenuArticle_(trouve), &article, 0), 0) << numero;
      }
    }
}

TEST(IndexComparaisonInterne, ComparatorOrderAndText) {
  UniqueObjet<TXiMatieres> table(Creer<TXiMatieres>());
  TypeComparateurChamps comparateur;
  comparateur.CreateParNoms({"!Groupe", "Code"}, table->GetInfosChamps());
  auto* index = new TIndexComparaisonInterne_(*table, comparateur);
  EXPECT_EQ(index->Num(), 0);
  EXPECT_EQ(table->NombreIndexesComparaison(), 0);
  EXPECT_EQ(table->Hooks().back(), index);
  EXPECT_EQ(index->ToString(), "IndexReferencement : TIndexComparaisonInterne_[!Groupe, Code]");
  table->CreerArticle(Matiere("b", 1));
  table->CreerArticle(Matiere("a", 1));
  table->CreerArticle(Matiere("a", 2));
  table->CreerArticle(Matiere("a", 2));  // non-unique
  EXPECT_EQ(index->NumerosArticles(), (Numeros{3, 4, 2, 1}));
  EXPECT_EQ(index->ChampsCompares().size(), 2u);
}

}  // namespace NV_FICHIER
}  // namespace nv
