// The current article: positioning by number and rank, searching by the window, the save stack,
// changes through the window, rollbacks, walks, the index walk record, the table-window routines, the
// per-thread last result and the number-and-domain list builder.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <thread>
#include <vector>

#include "kernel/support/xi_fixtures.h"

namespace nv {
namespace NV_FICHIER {

using namespace nv_test_xi;
using Numeros = std::vector<uint32_t>;

// Table of three articles with a second index on the code. Number order is 1 "c", 2 "a", 3 "e",
// while code order is "a" (2), "c" (1), "e" (3), so a routine that mixes up number and rank gives
// a wrong answer for articles 1 and 2.
class XiCourant : public ::testing::Test {
 protected:
  void SetUp() override {
    FTable.reset(Creer<TXiMatieres>());
    // Index number 1 is the value the window routines later pass to reach this index. The last
    // argument makes codes unique here: the tests rely on a duplicate code being refused.
    FParCode = new TIndexParChamps(*FTable, 1, {"Code"}, true);
    // Created in an order that differs from the code order: 1 "c", 2 "a", 3 "e".
    for (const char* code : {"c", "a", "e"}) FTable->CreerArticle(Matiere(code));
  }
  // Reads the code held in the window, not the stored record, so a test can tell whether a move or
  // a change really reloaded the window. An empty string goes with no current article.
  std::string Fenetre() { return FTable->ArticleCourant().Code.VersChaine(); }

  UniqueObjet<TXiMatieres> FTable;
  TIndexParChamps* FParCode = nullptr;
};

// The steps run in sequence on one table, each starting from the position the one before it left,
// so reordering or inserting a row changes what the following rows must expect.
TEST_F(XiCourant, PositioningAndStepping) {
  struct Etape {
    const char* operation;
    bool trouve;
    uint32_t numero;
    const char* fenetre;
  };
  // A failed move leaves no current article: number 0 and an empty window. From there "reculer"
  // lands on the last article, which is why it gives 3 "e" both after running off the end and
  // after the missing number 9. Ranks start at 1, so "rang 0" fails while "rang 2" is article 1
  // "c".
  const std::vector<Etape> etapes = {
      {"numero 3", true, 3, "e"}, {"premier", true, 2, "a"}, {"avancer", true, 1, "c"},  {"avancer", true, 3, "e"},
      {"avancer", false, 0, ""},  {"reculer", true, 3, "e"}, {"numero 9", false, 0, ""}, {"reculer", true, 3, "e"},
      {"dernier", true, 3, "e"},  {"reculer", true, 1, "c"}, {"rang 2", true, 1, "c"},   {"rang 0", false, 0, ""},
  };
  for (const Etape& e : etapes) {
    SCOPED_TRACE(e.operation);
    const std::string op = e.operation;
    bool trouve = false;
    if (op == "numero 3") trouve = FTable->AccederParNumero(3);
    if (op == "numero 9") trouve = FTable->AccederParNumero(9);
    if (op == "premier") trouve = FTable->AccederAuPremier(FParCode);
    if (op == "dernier") trouve = FTable->AccederAuDernier(FParCode);
    if (op == "avancer") trouve = FTable->Avancer(FParCode);
    if (op == "reculer") trouve = FTable->Reculer(FParCode);
    if (op == "rang 2") trouve = FTable->AccederParRang(FParCode, 2);
    if (op == "rang 0") trouve = FTable->AccederParRang(FParCode, 0);
    EXPECT_EQ(trouve, e.trouve);
    EXPECT_EQ(FTable->NumArticleCourant(), e.numero);
    EXPECT_EQ(Fenetre(), e.fenetre);
    // The table keeps its own result and the thread keeps another; both must agree after each
    // move, failed ones included.
    EXPECT_EQ(ResultatXiCourant(), FTable->Resultat());
  }
  FTable->AccederParNumero(3);
  EXPECT_EQ(FTable->RangArticleCourant(FParCode), 3u);
  // By creation order the rank of article 3 is also 3, since no number before it is free.
  EXPECT_EQ(FTable->RangArticleCourant(FTable->IndexCreation()), 3u);
}

// The window serves as both input and output: the key is written into it, the search reads it,
// then the article found replaces it.
TEST_F(XiCourant, SearchingByTheWindow) {
  struct Cas {
    const char* cle;
    uint32_t rang;
    int32_t resultat;
    const char* fenetre;
  };
  // Result 1 is an exact match, 2 the next greater key, 0 nothing at or after the key. "b" is
  // absent, so the search stops on "c" at rank 2 with result 2; "A" matches "a", so case is
  // ignored; "f" is past "e" and gives rank 4, one more than the number of articles, with an empty
  // window.
  for (const Cas& c : std::vector<Cas>{{"c", 2, 1, "c"}, {"b", 2, 2, "c"}, {"A", 1, 1, "a"}, {"f", 4, 0, ""}}) {
    SCOPED_TRACE(c.cle);
    FTable->ArticleCourant() = Matiere(c.cle);
    EXPECT_EQ(FTable->ChercherCourant(FParCode), c.rang);
    EXPECT_EQ(FTable->Resultat(), c.resultat);
    EXPECT_EQ(ResultatXiCourant(), c.resultat);
    EXPECT_EQ(Fenetre(), c.fenetre);
  }
}

TEST_F(XiCourant, SaveStack) {
  FTable->AccederParNumero(1);
  // Restoring from an empty stack fails and leaves the current article where it was.
  EXPECT_FALSE(FTable->RestaurerCourant());
  EXPECT_EQ(FTable->NumArticleCourant(), 1u);
  FTable->SauverCourant();
  FTable->AccederParNumero(3);
  // The "Inutile" pair shares the stack with the plain pair, so restores must come in reverse
  // order of saves: 3 "e" comes back first, then 1 "c".
  FTable->SauverCourantInutile();
  FTable->AccederParNumero(2);
  EXPECT_TRUE(FTable->RestaurerCourantInutile());
  EXPECT_EQ(Fenetre(), "e");
  EXPECT_TRUE(FTable->RestaurerCourant());
  EXPECT_EQ(Fenetre(), "c");
  EXPECT_TRUE(FTable->PileSauvegarde().EstVide());
}

TEST_F(XiCourant, ChangesThroughTheWindow) {
  FTable->ArticleCourant() = Matiere("b");
  ASSERT_TRUE(FTable->CreerArticleCourant());
  EXPECT_EQ(FTable->NumArticleCourant(), 4u);
  EXPECT_EQ(ResultatXiCourant(), ResXiCree);
  // Writing to the window alone stores nothing; the table changes only when ModifierArticleCourant
  // is called, as the read of article 4 then shows.
  FTable->ArticleCourant().Groupe = 8;
  ASSERT_TRUE(FTable->ModifierArticleCourant());
  EXPECT_EQ(FTable->Get(4).Groupe, 8);
  FTable->ArticleCourant() = Matiere("a");  // the key of article 2
  // The unique code index refuses the change. The window still holds the rejected "a" at this
  // point, while the stored article 4 remains "b".
  EXPECT_FALSE(FTable->ModifierArticleCourant());
  EXPECT_EQ(ResultatXiCourant(), ResXiModificationRefusee);
  // Reloads the window from the stored record, dropping the refused edit without moving off
  // article 4.
  EXPECT_TRUE(FTable->RollbackCourant());
  EXPECT_EQ(Fenetre(), "b");

  // A record written to the current article reaches the window.
  TypeMatiereTest autre = Matiere("bb", 1);
  ASSERT_TRUE(FTable->ModifierArticle_Untyped(4, &autre));
  EXPECT_EQ(Fenetre(), "bb");

  // Deleting another article leaves the window; deleting the current one empties it.
  ASSERT_TRUE(FTable->DetruireArticle(1));
  EXPECT_EQ(Fenetre(), "bb");
  ASSERT_TRUE(FTable->DetruireArticleCourant());
  EXPECT_EQ(FTable->NumArticleCourant(), 0u);
  EXPECT_EQ(Fenetre(), "");
  // With no current article there is nothing to delete: the call fails with a result of its own.
  EXPECT_FALSE(FTable->DetruireArticleCourant());
  EXPECT_EQ(ResultatXiCourant(), ResXiDestructionInexistant);

  // An article is made current first so that the emptying has a position to reset.
  FTable->AccederParNumero(2);
  FTable->Vider();
  EXPECT_EQ(FTable->NumArticleCourant(), 0u);
  EXPECT_EQ(Fenetre(), "");
}

// A series of modifications made straight (no hook follows them) leaves the records, the window of
// the current article and the result as the same modifications one by one; a number 0 is passed over,
// a number with no article stops the series before it.
TEST(XiCourantSerie, ASeriesOfStraightModificationsLeavesWhatOneByOneLeaves) {
  const TypeMatiereTest x = Matiere("x", 1), y = Matiere("y", 2), z = Matiere("z", 3);
  struct Cas {
    const char* Nom;
    uint32_t Courant;  // the current article before the series (0: none)
    std::vector<uint32_t> Numeros;
    std::vector<const TypeMatiereTest*> Records;
    // Counts the numbers 0 passed over as well as the real modifications: {1, 0, 3, 1} gives 4.
    // With {3, 9, 1} the series stops at 9, giving 1, and article 1 stays as it was.
    size_t Passes;  // the entries the series passes
  };
  const std::vector<Cas> cas = {
      {"the current article twice, the last record reaches the window", 1, {1, 0, 3, 1}, {&x, nullptr, &z, &y}, 4},
      {"the current article untouched", 2, {1, 3}, {&x, &z}, 2},
      {"no current article", 0, {3, 3, 2}, {&y, &x, &z}, 3},
      {"a number with no article", 3, {3, 9, 1}, {&x, &y, &z}, 1},
      {"only numbers 0", 1, {0, 0}, {nullptr, nullptr}, 2},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    UniqueObjet<TXiMatieres> enSerie(Creer<TXiMatieres>());
    UniqueObjet<TXiMatieres> unParUn(Creer<TXiMatieres>());
    // Both tables start from the same articles and position, so a later difference can only come
    // from the way the modifications were applied.
    for (TXiMatieres* table : {enSerie.get(), unParUn.get()}) {
      for (const char* code : {"a", "b", "c"}) table->CreerArticle(Matiere(code));
      if (c.Courant != 0) ASSERT_TRUE(table->AccederParNumero(c.Courant));
    }
    std::vector<const void*> records(c.Records.begin(), c.Records.end());
    const uint64_t avant = enSerie->Estampille();
    EXPECT_EQ(enSerie->ModifierArticlesSansHooks_(c.Numeros.data(), records.data(), c.Numeros.size()), c.Passes);
    // Must be read before the one-by-one replay below, which overwrites the same per-thread
    // result.
    const int32_t resultatSerie = ResultatXiCourant();
    int32_t resultatUnParUn = ResultatXiCourant();
    // Replays only the entries the series passed, so the two tables stay comparable when the
    // series stopped early. Numbers 0 are skipped because their record is null.
    for (size_t k = 0; k < c.Passes; ++k)
      if (c.Numeros[k] != 0) {
        EXPECT_TRUE(unParUn->ModifierArticleSansHooks_(c.Numeros[k], records[k]));
        resultatUnParUn = ResultatXiCourant();
      }
    // True when at least one passed entry is a real modification. In the first case one 0 among 4
    // entries gives 1 < 4; with {0, 0} it is 2 < 2, false, and the stamp must not move.
    if (std::count(c.Numeros.begin(), c.Numeros.begin() + static_cast<std::ptrdiff_t>(c.Passes), 0u) <
        static_cast<std::ptrdiff_t>(c.Passes)) {
      EXPECT_GT(enSerie->Estampille(), avant);
      EXPECT_EQ(resultatSerie, ResXiFait);
      EXPECT_EQ(resultatSerie, resultatUnParUn);
    } else {
      EXPECT_EQ(enSerie->Estampille(), avant) << "nothing changed";
    }
    for (uint32_t n = 1; n <= 3; ++n) {
      EXPECT_EQ(enSerie->Get(n).Code.VersChaine(), unParUn->Get(n).Code.VersChaine()) << n;
      EXPECT_EQ(enSerie->Get(n).Groupe, unParUn->Get(n).Groupe) << n;
    }
    // Modifying articles, even the current one, does not change which article is current.
    EXPECT_EQ(enSerie->NumArticleCourant(), c.Courant);
    EXPECT_EQ(enSerie->ArticleCourant().Code.VersChaine(), unParUn->ArticleCourant().Code.VersChaine());
    EXPECT_EQ(enSerie->ArticleCourant().Groupe, unParUn->ArticleCourant().Groupe);
  }
}

TEST_F(XiCourant, RollbackRepositions) {
  FTable->InitTransaction();
  FTable->ArticleCourant() = Matiere("x");
  FTable->CreerArticleCourant();
  // The current article was created inside the level, so undoing the level removes it and the
  // position has nothing left to point to.
  FTable->Rollback();
  EXPECT_EQ(FTable->NumArticleCourant(), 0u);
  EXPECT_EQ(Fenetre(), "");

  FTable->AccederParNumero(2);
  FTable->InitTransaction();
  FTable->ArticleCourant().Ordre = 5;
  FTable->ModifierArticleCourant();
  // Here the article existed before the level: the position stays on 2 and the window is reloaded
  // with the old record, hence Ordre back to 0.
  FTable->Rollback();
  EXPECT_EQ(FTable->NumArticleCourant(), 2u);
  EXPECT_EQ(FTable->ArticleCourant().Ordre, 0);
}

TEST_F(XiCourant, NonModifieFollowsTheOption) {
  FTable->AccederParNumero(1);
  FTable->ArticleCourant().Ordre = 42;
  // With the option off the answer is true even though the window differs from the stored record.
  EXPECT_TRUE(FTable->NonModifie());
  TOptionsXi::SetVerifXiModifie(true);
  EXPECT_FALSE(FTable->NonModifie());
  FTable->ModifierArticleCourant();
  EXPECT_TRUE(FTable->NonModifie());
  // The option is set through the class, not the table, so it outlives the fixture and has to be
  // put back for the tests that follow. The checks above are EXPECT, so a failed one does not skip
  // this line.
  TOptionsXi::SetVerifXiModifie(false);
}

// Context handed to the walk as an untyped pointer, and to the selection as well. aDetruire is the
// number to delete at the first visit (0: none); arret is the code to stop on, and an empty one
// matches no article used here.
struct Visites {
  TXiMatieres* table;
  std::vector<std::string> codes;
  uint32_t aDetruire = 0;
  std::string arret;
};

// Returning true stops the walk, and the walk then returns true itself.
bool Visiter(void* AParametre) {
  auto* v = static_cast<Visites*>(AParametre);
  v->codes.push_back(v->table->ArticleCourant().Code.VersChaine());
  // The exchange sets the number to 0 as it is read, so the deletion happens at one visit only.
  if (v->aDetruire) v->table->DetruireArticle(std::exchange(v->aDetruire, 0));
  return v->codes.back() == v->arret;
}

// A selection returns true for the articles to visit, the opposite sense to a visitor, where true
// means stop.
bool SaufA(void* AParametre) {
  return static_cast<Visites*>(AParametre)->table->ArticleCourant().Code.VersChaine() != "a";
}

TEST_F(XiCourant, Walks) {
  FTable->ArticleCourant() = Matiere("d");
  FTable->CreerArticleCourant();  // 4 "d"
  FTable->AccederParNumero(3);
  struct Cas {
    const char* libelle;
    TFonctionSelection selection;
    uint32_t aDetruire;
    const char* arret;
    bool resultat;
    std::vector<std::string> codes;
  };
  // In the last case article 1 "c" is deleted while "a" is being visited. It is the very next one
  // in code order, so the walk has to carry on to "d" rather than end or visit a deleted article.
  for (const Cas& c : std::vector<Cas>{{"all", nullptr, 0, "", false, {"a", "c", "d", "e"}},
                                       {"selection", &SaufA, 0, "", false, {"c", "d", "e"}},
                                       {"stopped", nullptr, 0, "c", true, {"a", "c"}},
                                       {"next deleted", nullptr, 1, "", false, {"a", "d", "e"}}}) {
    SCOPED_TRACE(c.libelle);
    Visites v{FTable.get(), {}, c.aDetruire, c.arret};
    // The final true asks for the starting position to be restored, which the check on article 3
    // below confirms.
    EXPECT_EQ(FTable->ParcourirCourant(FParCode, &Visiter, &v, c.selection, &v, true), c.resultat);
    EXPECT_EQ(v.codes, c.codes);
    EXPECT_EQ(FTable->NumArticleCourant(), 3u);  // restored
    // Puts the deleted "c" back, because the walks after the loop expect four articles, and
    // returns to article 3, since creating from the window moved the position.
    if (c.aDetruire) {
      FTable->ArticleCourant() = Matiere("c");
      FTable->CreerArticleCourant();
      FTable->AccederParNumero(3);
    }
  }
  int32_t compte = 0;
  EXPECT_FALSE(
      FTable->ParcourirCourant(FTable->IndexCreation(), &CompterArticle, &compte, &SelectionnerTout, nullptr, false));
  EXPECT_EQ(compte, 4);

  // The method form, with a plain routine wrapped and a selection by week domain.
  TAppelRoutine appel(&Visiter);
  Visites v{FTable.get(), {}, 0, ""};
  struct Semaines {
    // Receives the domain passed to the walk. That domain is empty, so it does not contain 2 and
    // no article is selected.
    bool Selection(const TypeDomaine& ADomaine) { return ADomaine.Contient(2); }
  } semaines;
  TypeDomaine domaine = TypeDomaine::DomaineVide();
  EXPECT_FALSE(FTable->ParcourirCourant(FParCode, appel.GetProcedureParcoursObjet(), &v,
                                        TMethodeSelectionDomaine::De(&semaines, &Semaines::Selection), domaine, false));
  EXPECT_TRUE(v.codes.empty());
  // A default-constructed selection method filters nothing. The previous walk left v.codes empty,
  // so the list checked next comes from this walk alone.
  EXPECT_FALSE(FenetreParcourirAvecDomaine(&FTable->ArticleCourant(), 1, appel.GetProcedureParcoursObjet(), &v,
                                           TMethodeSelectionDomaine(), domaine, false));
  EXPECT_EQ(v.codes, (std::vector<std::string>{"a", "c", "d", "e"}));

  // The lambda captures nothing, so it converts to a plain function pointer. Comparing its two
  // arguments proves that both stored pointers are passed on.
  bool (*deux)(void*, void*) = [](void* a, void* b) { return a == b; };
  int x = 0;
  TypeAppelRoutine r{deux, &x, &x};
  EXPECT_TRUE(AppelerRoutine(&r));
  EXPECT_EQ(XiDbgProfondeur(17), 17);
}

TEST_F(XiCourant, IndexWalkRecord) {
  TypeMatiereTest tampon{};
  TypeXiSearch_ parcours;
  // The record starts before the first article: each step moves first and copies next, and once
  // the end is reached further steps keep failing.
  parcours.InitDebut(FParCode);
  std::vector<std::string> codes;
  while (parcours.SuivantEtCopier(&tampon)) codes.push_back(tampon.Code.VersChaine());
  EXPECT_EQ(codes, (std::vector<std::string>{"a", "c", "e"}));
  EXPECT_FALSE(parcours.Suivant());

  TypeMatiereTest masque = Matiere("b");
  // No article has code "b", so the walk begins at the next greater one, "c", which is article 1.
  parcours.InitMasque(FParCode, &masque, 0);
  ASSERT_TRUE(parcours.Suivant());
  EXPECT_EQ(parcours.FNumero, 1u);
  // The article just visited is deleted: the walk ends rather than skip or repeat.
  FTable->DetruireArticle(1);
  EXPECT_FALSE(parcours.Suivant());
  EXPECT_EQ(parcours.FEtatRecherche, 2);

  Numeros numeros;
  // Index 0 walks by number. Article 1 is gone, leaving 2 and 3.
  parcours.InitDebutFenetre(&FTable->ArticleCourant(), 0);
  while (parcours.CopierSuivant(&tampon)) numeros.push_back(parcours.FNumero);
  EXPECT_EQ(numeros, (Numeros{2, 3}));
  masque = Matiere("z");
  parcours.InitMasqueFenetre(&FTable->ArticleCourant(), 1, &masque);
  EXPECT_FALSE(parcours.Suivant());
}

TEST_F(XiCourant, WindowRoutines) {
  // The window's address stands for the table in these routines. It is taken once and used
  // throughout, so it must not change as the position moves or articles are created and deleted.
  void* fenetre = &FTable->ArticleCourant();
  EXPECT_EQ(XiDeFenetre(fenetre), FTable.get());
  EXPECT_EQ(FTable->Fenetre(), fenetre);
  EXPECT_TRUE(FenetreExiste(fenetre, 2));
  EXPECT_TRUE(FenetreAccederAuPremier(fenetre, 1));
  EXPECT_EQ(FenetreNumArticleCourant(fenetre), 2u);
  EXPECT_TRUE(FenetreAvancer(fenetre, 1));
  EXPECT_EQ(FenetreRangArticleCourant(fenetre, 1), 2u);
  EXPECT_FALSE(FenetreReculer(fenetre, 0));  // article 1 is the first by number
  EXPECT_TRUE(FenetreAccederAuDernier(fenetre, 0));
  EXPECT_EQ(FenetreNumArticleCourant(fenetre), 3u);
  EXPECT_TRUE(FenetreAccederParRang(fenetre, 1, 1));
  EXPECT_TRUE(FenetreAccederParNumero(fenetre, 1));
  FenetreSauverCourant(fenetre);
  EXPECT_TRUE(FenetreAccederParNumero(fenetre, 3));
  EXPECT_TRUE(FenetreRestaurerCourant(fenetre));
  EXPECT_EQ(FenetreNumArticleCourant(fenetre), 1u);
  struct CasRang {
    uint32_t numero, rang;
    int32_t index;
  };
  // Rank 0 means not found: index 2 does not exist, and neither article 9 nor article 0 does. By
  // code, article 1 "c" has rank 2; by number, article 3 has rank 3. For ranks found, the reverse
  // lookup must give the number back.
  for (const CasRang& c : std::vector<CasRang>{{3, 3, 1}, {1, 2, 1}, {3, 3, 0}, {3, 0, 2}, {9, 0, 1}, {0, 0, 0}}) {
    SCOPED_TRACE(c.numero);
    EXPECT_EQ(FenetreRangDuNumero(fenetre, c.numero, c.index), c.rang);
    if (c.rang) {
      EXPECT_EQ(FenetreNumeroDuRang(fenetre, c.rang, c.index), c.numero);
    }
  }
  EXPECT_EQ(FenetreNumeroDuRang(fenetre, 4, 1), 0u);
  EXPECT_EQ(FenetreNumeroDuRang(fenetre, 0, 1), 0u);
  EXPECT_EQ(FenetreNumeroDuRang(fenetre, 1, 5), 0u);
  EXPECT_EQ(FenetreNombreArticles(fenetre), 3u);
  ListeCardinal liste;
  FenetreListeArticles(fenetre, 1, liste);
  // Numbers in the order of the index asked for, here by code: "a" is 2, "c" is 1, "e" is 3. The
  // array filled next is in number order.
  EXPECT_EQ(liste.ToArray(), (Numeros{2, 1, 3}));
  TCardinalDynArray tous;
  FenetreNumerosArticles(fenetre, tous);
  EXPECT_EQ(tous, (Numeros{1, 2, 3}));

  FTable->ArticleCourant() = Matiere("b");
  EXPECT_EQ(FenetreChercherCourant(fenetre, 1), 2u);
  EXPECT_EQ(ResultatXiCourant(), 2);
  TypeMatiereTest m = Matiere("f");
  EXPECT_EQ(FenetreCreerArticle(fenetre, &m), 4u);
  m = Matiere("g");
  EXPECT_TRUE(FenetreModifierArticle(fenetre, 4, &m));
  TypeMatiereTest lu{};
  EXPECT_TRUE(FenetreGetContenuArticle(fenetre, 4, &lu));
  EXPECT_EQ(lu.Code.VersChaine(), "g");
  FTable->ArticleCourant() = Matiere("h");
  EXPECT_TRUE(FenetreCreerArticleCourant(fenetre));
  FTable->ArticleCourant().Ordre = 3;
  EXPECT_TRUE(FenetreModifierArticleCourant(fenetre));
  // Removes the article just created from the window, so the walk below counts 4: the three of the
  // fixture and article 4.
  EXPECT_TRUE(FenetreDetruireArticleCourant(fenetre));
  int32_t compte = 0;
  EXPECT_FALSE(FenetreParcourir(fenetre, 0, &CompterArticle, &compte, nullptr, nullptr, false));
  EXPECT_EQ(compte, 4);

  // Without a window, or with an index number that names no index.
  EXPECT_EQ(XiDeFenetre(nullptr), nullptr);
  EXPECT_EQ(FenetreNombreArticles(nullptr), 0u);
  // Makes sure the list holds something, so that finding it empty shows the routine clears its
  // output even without a table.
  liste.Add(5);
  FenetreListeArticles(nullptr, 0, liste);
  EXPECT_EQ(liste.Count(), 0);
  FenetreNumerosArticles(nullptr, tous);
  EXPECT_TRUE(tous.empty());
  EXPECT_FALSE(FenetreParcourir(nullptr, 0, &CompterArticle, &compte, nullptr, nullptr, false));
  EXPECT_FALSE(FenetreRestaurerCourant(nullptr));
  FenetreSauverCourant(nullptr);
  EXPECT_FALSE(FenetreExiste(nullptr, 1));
  EXPECT_FALSE(FenetreAccederAuPremier(fenetre, 7));
  EXPECT_EQ(FenetreChercherCourant(fenetre, -1), 0u);

  TypeMatiereTest* variable = &FTable->ArticleCourant();
  // Gives up ownership before the table is freed through its window; otherwise the fixture would
  // free it a second time when torn down.
  FTable.release();
  FenetreLibererTable(variable);
  EXPECT_EQ(variable, nullptr);
  // The variable was set to null by the first call, so a repeated call has nothing to free.
  FenetreLibererTable(variable);
}

TEST(XiCourantResultat, LastResultIsPerThread) {
  SetResultatXiCourant(5);
  int32_t autre = -1;
  std::thread t([&] {
    SetResultatXiCourant(7);
    autre = ResultatXiCourant();
  });
  // The join makes it valid to read what the other thread wrote to autre. That thread's 7 must not
  // have replaced the 5 set here.
  t.join();
  EXPECT_EQ(autre, 7);
  EXPECT_EQ(ResultatXiCourant(), 5);
}

TEST(ParcoursNumerosEtDomaines, GrowthAndResult) {
  TypeParcoursNumerosEtDomaines builder;
  builder.Initialiser();
  struct Cas {
    int32_t apres;
    size_t capacite;
  };
  int32_t n = 0;
  // During filling, the size of Items is the room reserved, not the number of entries. It grows by
  // 10 up to 30, then by 100: the 11th entry takes it to 20, the 31st to 130, the 131st to 230.
  for (const Cas& c : std::vector<Cas>{{1, 10}, {10, 10}, {11, 20}, {30, 30}, {31, 130}, {131, 230}}) {
    while (n < c.apres) {
      ++n;
      // n % 52 + 1 stays within 1 to 52, so one bit is set per entry and bit 0 is not used. For n
      // = 42 it is bit 43, which Contient(43) finds later.
      builder.Ajouter(static_cast<uint32_t>(n), TypeDomaine::DepuisValeur(uint64_t{1} << (n % 52 + 1)), n % 3);
    }
    EXPECT_EQ(builder.Items.size(), c.capacite) << c.apres;
  }
  // Cuts the reserved 230 down to the 131 entries added and returns the builder's own array, not a
  // copy, so a later Initialiser empties what this reference sees.
  TypeNumerosEtDomaines& liste = builder.Terminer();
  EXPECT_EQ(&liste, &builder.Items);
  ASSERT_EQ(liste.size(), 131u);
  EXPECT_EQ(liste[41].Numero, 42u);
  EXPECT_EQ(liste[41].NbOccurrences, 0);
  EXPECT_TRUE(liste[41].Domaine.Contient(42 % 52 + 1));
  builder.Initialiser();
  EXPECT_EQ(builder.NbItems, 0);
  EXPECT_TRUE(builder.Items.empty());
}

}  // namespace NV_FICHIER
}  // namespace nv
