// The table: numbering and reuse of free numbers, result codes, hooks refusing and following changes,
// nested transactions (requested and open levels, tags, backups, deleted and created articles),
// managed records, references, options, debug images and destruction inside a transaction.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/octets.h"
#include "kernel/support/xi_fixtures.h"

namespace nv {
namespace NV_FICHIER {

using namespace nv_test_xi;

using Numeros = std::vector<uint32_t>;

// Drives a table of numbered articles through its public calls and checks what it gives back:
// numbers, result codes, contents, tags and object counts. Many tests pair a change with a hook
// that writes to a shared journal, so the order of calls is checked as well as the result. A
// transaction request opens its level at the first change that follows, which is why a test makes
// a change before it looks at the open level. Counts of allocated articles and backups show
// whether deleted, committed or rolled-back objects were really released. The journal has to
// outlive the table, whose hooks may still write to it during destruction.
UniqueObjet<TXiMatieres> NouvelleTable() { return UniqueObjet<TXiMatieres>(Creer<TXiMatieres>()); }

// Copies the free numbers into a plain vector so that they compare directly with a literal list,
// order included.
Numeros TrousDe(const TXi& AXi) { return {AXi.Trous().begin(), AXi.Trous().end()}; }

// A step of a numbering scenario: a positive value creates and expects that number, a negative
// value deletes that number.
TEST(Xi, NumberingReusesTheLowestFreeNumber) {
  struct Cas {
    const char* libelle;
    std::vector<int> etapes;
    Numeros trous;
    uint32_t nombre;
    // Checked last, as asking for the next number creates an article and changes the table.
    uint32_t prochain;
  };
  // In the third case, deleting 2 leaves a hole and deleting 3 removes the highest number. The
  // hole at 2 is then at the end, so it goes too: one article, no holes, next number 2. In the
  // last case 3 still stands above 2, so that hole remains while 4, 5 and 6 vanish.
  const std::vector<Cas> cas = {
      {"delete 2 then create", {1, 2, 3, -2, 2}, {}, 3, 4},
      {"delete 1 and 2 then create twice", {1, 2, 3, -1, -2, 1, 2}, {}, 3, 4},
      {"delete 2 then the highest", {1, 2, 3, -2, -3}, {}, 1, 2},
      {"the only article", {1, -1}, {}, 0, 1},
      {"holes below the highest", {1, 2, 3, 4, 5, 6, -3, -4}, {3, 4}, 4, 3},
      {"trailing holes go with the highest", {1, 2, 3, 4, 5, 6, -2, -4, -5, -6}, {2}, 2, 2},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.libelle);
    auto table = NouvelleTable();
    for (int e : c.etapes) {
      if (e > 0)
        ASSERT_EQ(table->CreerArticle_Untyped(&table->ArticleCourant()), static_cast<uint32_t>(e));
      else
        ASSERT_TRUE(table->DetruireArticle(static_cast<uint32_t>(-e)));
    }
    EXPECT_EQ(TrousDe(*table), c.trous);
    EXPECT_EQ(table->NombreArticles(), c.nombre);
    // Every number up to the highest is either an article or a hole. With 1, 2, 5 and 6 present
    // and holes 3 and 4, that is 4 + 2 = 6.
    EXPECT_EQ(table->NumeroMax(), c.nombre + c.trous.size());
    EXPECT_EQ(table->CreerArticle_Untyped(&table->ArticleCourant()), c.prochain);
  }
}

TEST(Xi, LookupsAndResultCodes) {
  auto table = NouvelleTable();
  for (const char* code : {"a", "b", "c", "d"}) table->CreerArticle(Matiere(code));
  // Leaves a hole below the highest number, so the cases cover an absent number inside the range
  // (2), the one just past it (5) and one far beyond (1000).
  ASSERT_TRUE(table->DetruireArticle(2));
  struct Cas {
    uint32_t numero;
    bool existe;
  };
  for (const Cas& c : std::vector<Cas>{{0, false}, {1, true}, {2, false}, {4, true}, {5, false}, {1000, false}}) {
    SCOPED_TRACE(c.numero);
    EXPECT_EQ(table->GetArticle_(c.numero) != nullptr, c.existe);
    EXPECT_EQ(table->Existe(c.numero), c.existe);
    // Zero passes here although no article has it, which lets a reference field say "none".
    EXPECT_EQ(table->ExisteOuNul(c.numero), c.existe || c.numero == 0);
    // Filled beforehand so that a failed read must be seen to clear the record, not merely leave
    // it alone.
    TypeMatiereTest lu = Matiere("zz", 7);
    EXPECT_EQ(table->GetContenuArticle_(c.numero, &lu), c.existe);
    if (!c.existe) {
      EXPECT_EQ(lu.Code.VersChaine(), "");
    }
    // For an existing article this writes back the content just read, so the later check that
    // article 4 still holds "d" stays valid.
    EXPECT_EQ(table->ModifierArticle_Untyped(c.numero, &lu), c.existe);
    EXPECT_EQ(table->Resultat(), c.existe ? ResXiFait : ResXiModificationInexistant);
  }
  EXPECT_FALSE(table->DetruireArticle(2));
  EXPECT_EQ(table->Resultat(), ResXiDestructionInexistant);
  EXPECT_EQ(table->CreerArticle_Untyped(&table->ArticleCourant()), 2u);
  EXPECT_EQ(table->Resultat(), ResXiCree);
  EXPECT_EQ(table->NumerosArticles(), (Numeros{1, 2, 3, 4}));
  Numeros parcours;
  // Iterating over the table yields numbers, not articles.
  for (uint32_t n : *table) parcours.push_back(n);
  EXPECT_EQ(parcours, (Numeros{1, 2, 3, 4}));
  EXPECT_EQ(table->Get(4).Code.VersChaine(), "d");
  EXPECT_THROW(table->Get(0), EExceptionArticleInexistant);
}

TEST(Xi, HooksAreCalledInOrderAndMayRefuse) {
  std::vector<std::string> journal;
  auto table = NouvelleTable();
  auto* h1 = new THookEnregistreur(journal, "h1");
  auto* h2 = new THookEnregistreur(journal, "h2");
  table->AjouterHook(h1);
  table->AjouterHook(h2);
  TypeMatiereTest m = Matiere("a");
  table->CreerArticle_Untyped(&m);
  table->CreerArticle_Untyped(&m);
  // Leaves article 2 and a hole at 1, the number that the refused creation below will be offered.
  table->DetruireArticle(1);
  EXPECT_EQ(journal,
            (std::vector<std::string>{"h1:avantCreation1", "h2:avantCreation1", "h1:apresCreation1",
                                      "h2:apresCreation1", "h1:avantCreation2", "h2:avantCreation2",
                                      "h1:apresCreation2", "h2:apresCreation2", "h1:avantDestruction1",
                                      "h2:avantDestruction1", "h1:apresDestruction1", "h2:apresDestruction1"}));

  // A refused creation changes nothing: the hole stays, the count stays, the refusing hook is named.
  journal.clear();
  // The second hook is the one that refuses, so the first has already accepted. The journal then
  // shows both "before" calls and no "after" call, even for the hook that agreed.
  h2->FRefuserCreation = true;
  EXPECT_EQ(table->CreerArticle_Untyped(&m), 0u);
  EXPECT_EQ(table->Resultat(), ResXiCreationRefusee);
  EXPECT_EQ(table->IndexErreur(), h2);
  EXPECT_EQ(TrousDe(*table), (Numeros{1}));
  EXPECT_EQ(table->NombreArticles(), 1u);
  EXPECT_EQ(journal, (std::vector<std::string>{"h1:avantCreation1", "h2:avantCreation1"}));

  h1->FRefuserModification = true;
  TypeMatiereTest autre = Matiere("b");
  EXPECT_FALSE(table->ModifierArticle_Untyped(2, &autre));
  EXPECT_EQ(table->Resultat(), ResXiModificationRefusee);
  EXPECT_EQ(table->IndexErreur(), h1);
  EXPECT_EQ(table->Get(2).Code.VersChaine(), "a");

  h2->FRefuserDestruction = true;
  EXPECT_FALSE(table->DetruireArticle(2));
  EXPECT_EQ(table->Resultat(), ResXiDestructionRefusee);
  EXPECT_TRUE(table->Existe(2));

  // Removing takes the last occurrence out and gives the hook back to the caller.
  table->EnleverHook(h1);
  EXPECT_EQ(table->Hooks(), (TXi::THooks{h2}));
  h1->Free();
  journal.clear();
  // Emptying is announced by one call of its own, with no destruction calls for article 2. The
  // refusal of destructions set on h2 above is still in force and plays no part.
  table->Vider();
  EXPECT_EQ(journal, (std::vector<std::string>{"h2:vider"}));
}

// A hook that, at its first after-creation, adds one hook and takes another out (its caller keeps it).
class THookQuiChangeLesHooks : public THookEnregistreur {
 public:
  THookQuiChangeLesHooks(std::vector<std::string>& AJournal, TXi& AXi, THookXi* AAjout, THookXi* ARetrait)
      : THookEnregistreur(AJournal, "h1"), FXi(AXi), FAjout(AAjout), FRetrait(ARetrait) {}
  void HookApresCreation(uint32_t ANumero) override {
    THookEnregistreur::HookApresCreation(ANumero);
    // The pointer to the hook to add also serves as the "not done yet" mark: once it is null,
    // later creations change nothing.
    if (!FAjout) return;
    // The pointer is cleared before the call, so the same hook can't be added twice.
    FXi.AjouterHook(std::exchange(FAjout, nullptr));
    FXi.EnleverHook(FRetrait);
  }

 private:
  TXi& FXi;
  THookXi* FAjout;
  THookXi* FRetrait;
};

TEST(Xi, HooksChangedDuringACallGoOnlyToTheNextChanges) {
  std::vector<std::string> journal;
  auto table = NouvelleTable();
  auto* h2 = new THookEnregistreur(journal, "h2");
  auto* h3 = new THookEnregistreur(journal, "h3");
  // Built last because it needs the addresses of the other two, but added first, so that it takes
  // h2 out before h2's own turn in the same round of calls.
  auto* h1 = new THookQuiChangeLesHooks(journal, *table, h3, h2);
  table->AjouterHook(h1);
  table->AjouterHook(h2);
  TypeMatiereTest m = Matiere("a");
  ASSERT_EQ(table->CreerArticle_Untyped(&m), 1u);
  // The call that changed them went on with the hooks it began with.
  EXPECT_EQ(journal, (std::vector<std::string>{"h1:avantCreation1", "h2:avantCreation1", "h1:apresCreation1",
                                               "h2:apresCreation1"}));
  EXPECT_EQ(table->Hooks(), (TXi::THooks{h1, h3}));
  // The table no longer holds h2, so the test frees it. This has to wait until the creation has
  // returned, since that call still used h2 after its removal.
  h2->Free();
  journal.clear();
  ASSERT_EQ(table->CreerArticle_Untyped(&m), 2u);
  ASSERT_TRUE(table->DetruireArticle(1));
  EXPECT_EQ(journal, (std::vector<std::string>{"h1:avantCreation2", "h3:avantCreation2", "h1:apresCreation2",
                                               "h3:apresCreation2", "h1:avantDestruction1", "h3:avantDestruction1",
                                               "h1:apresDestruction1", "h3:apresDestruction1"}));
}

// A lone hook that adds hooks before a modification (enough for the array to grow), or refuses it.
class THookSeulQuiAjoute : public THookEnregistreur {
 public:
  THookSeulQuiAjoute(std::vector<std::string>& AJournal, TXi& AXi) : THookEnregistreur(AJournal, "h1"), FXi(AXi) {}
  bool HookAvantModification(uint32_t ANumero, const void* AStocke, const void* ANouveau) override {
    // The answer is settled before the hooks are added, so the additions stand even when the
    // modification is refused.
    const bool accepte = THookEnregistreur::HookAvantModification(ANumero, AStocke, ANouveau);
    // The list is swapped for an empty one first. The loop walks the old list, and a second
    // modification adds nothing.
    for (THookXi* ajout : std::exchange(FAjouts, {})) FXi.AjouterHook(ajout);
    return accepte;
  }
  std::vector<THookXi*> FAjouts;

 private:
  TXi& FXi;
};

TEST(Xi, ALoneHookMayChangeTheHooksOrRefuseAModification) {
  for (const bool refus : {false, true}) {
    SCOPED_TRACE(refus ? "refused" : "accepted");
    std::vector<std::string> journal;
    auto table = NouvelleTable();
    auto* h1 = new THookSeulQuiAjoute(journal, *table);
    // The hook is alone when the modification starts, and the list grows from 1 to 21 entries
    // while its call is still running.
    table->AjouterHook(h1);
    TypeMatiereTest m = Matiere("a");
    ASSERT_EQ(table->CreerArticle_Untyped(&m), 1u);
    journal.clear();
    std::vector<std::string> attendu = {"h1:avantModification1"};
    TXi::THooks hooks = {h1};
    for (int i = 0; i < 20; ++i) {
      const std::string nom = "a" + std::to_string(i);
      auto* ajout = new THookEnregistreur(journal, nom);
      h1->FAjouts.push_back(ajout);
      hooks.push_back(ajout);
      // The added hooks missed the "before" call and hear only the "after" one, and only if the
      // change took place.
      if (!refus) attendu.push_back(nom + ":apresModification1");
    }
    // Goes in at position 1, between h1's "before" entry and those of a0 to a19, for 22 entries in
    // all. A refusal leaves just the first.
    if (!refus) attendu.insert(attendu.begin() + 1, "h1:apresModification1");
    h1->FRefuserModification = refus;
    TypeMatiereTest autre = Matiere("b");
    // The hooks added before the change are told of it after, as by the next walk.
    EXPECT_EQ(table->ModifierArticle_Untyped(1, &autre), !refus);
    EXPECT_EQ(table->Resultat(), refus ? ResXiModificationRefusee : ResXiFait);
    EXPECT_EQ(table->IndexErreur(), refus ? h1 : nullptr);
    EXPECT_EQ(table->Get(1).Code.VersChaine(), refus ? "a" : "b");
    EXPECT_EQ(journal, attendu);
    // Holds in both cases, because the hooks were added before the answer was returned.
    EXPECT_EQ(table->Hooks(), hooks);
  }
}

// Room made for creations to come changes nothing the table holds: the same numbers, holes, articles
// and rollbacks as without it; the hooks are told; the articles of the run share one block.
TEST(Xi, RoomForCreationsToComeChangesNothingTheTableHolds) {
  struct Cas {
    const char* libelle;
    int avant;         // articles created before
    Numeros detruits;  // then deleted
    bool enTransaction;
  };
  const std::vector<Cas> cas = {
      {"empty table", 0, {}, false},
      {"holes to fill first", 6, {2, 4}, false},
      {"slots left beyond the highest", 6, {5, 6}, false},
      {"inside a level, rolled back", 3, {2}, true},
  };
  constexpr int Nombre = 300;
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.libelle);
    std::vector<std::string> journal;
    // Two tables go through the same steps, and only this one is told of the creations to come.
    // The other is the reference for numbers, holes and contents.
    auto prevue = NouvelleTable();
    auto simple = NouvelleTable();
    prevue->AjouterHook(new THookEnregistreur(journal));
    for (TXiMatieres* t : {prevue.get(), simple.get()}) {
      for (int i = 0; i < c.avant; ++i) t->CreerArticle(Matiere(std::to_string(i).c_str()));
      for (uint32_t n : c.detruits) ASSERT_TRUE(t->DetruireArticle(n));
      // The level is requested but not yet open, as no change follows before room is made.
      if (c.enTransaction) t->InitTransaction();
    }
    journal.clear();
    prevue->PrevoirCreations(Nombre);
    EXPECT_EQ(journal, (std::vector<std::string>{"h:prevoir" + std::to_string(Nombre)}));
    EXPECT_EQ(prevue->NombreArticles(), simple->NombreArticles());
    // Counted after room has been made, so the 300 creations may add at most one block to this
    // figure.
    const int32_t blocs = prevue->AllocateurArticles().NombreBlocs();
    for (int i = 0; i < Nombre; ++i) {
      const TypeMatiereTest m = Matiere(("n" + std::to_string(i)).c_str(), i);
      // With holes at 2 and 4 below a highest number of 6, both tables must give 2, 4, then 7 and
      // upwards.
      ASSERT_EQ(prevue->CreerArticle_Untyped(&m), simple->CreerArticle_Untyped(&m));
    }
    EXPECT_LE(prevue->AllocateurArticles().NombreBlocs(), blocs + 1);
    if (c.enTransaction) {
      // In this case both tables return to articles 1 and 3 with a hole at 2. The room made in
      // advance must not show up as extra holes.
      prevue->Rollback();
      simple->Rollback();
    }
    EXPECT_EQ(TrousDe(*prevue), TrousDe(*simple));
    EXPECT_EQ(prevue->NumerosArticles(), simple->NumerosArticles());
    for (uint32_t n : simple->NumerosArticles())
      EXPECT_EQ(prevue->Get(n).Code.VersChaine(), simple->Get(n).Code.VersChaine());
  }
}

TEST(Xi, RequestedLevelsAreCountedUntilTheFirstChange) {
  struct Cas {
    const char* libelle;
    bool rollbackDAbord;
  };
  for (const Cas& c : {Cas{"three commits", false}, Cas{"rollback first", true}}) {
    SCOPED_TRACE(c.libelle);
    std::vector<std::string> journal;
    auto table = NouvelleTable();
    table->AjouterHook(new THookEnregistreur(journal));
    table->CreerArticle(Matiere("a"));
    table->CreerArticle(Matiere("b"));
    // Frees number 1 below article 2, so that the creation under test fills a hole and a rollback
    // has to give that hole back.
    table->DetruireArticle(1);
    for (int i = 0; i < 3; ++i) table->InitTransaction();
    EXPECT_EQ(table->InfosTransaction(), nullptr);
    EXPECT_TRUE(table->EnTransaction());
    journal.clear();
    // The first change turns the three requests into a single open level: one level open and no
    // request waiting.
    ASSERT_EQ(table->CreerArticle(Matiere("c"))->FNumero, 1u);
    EXPECT_EQ(table->NiveauxOuverts(), 1);
    EXPECT_EQ(table->NbDemandesTransaction(), 0);
    if (c.rollbackDAbord) {
      // The rollback closes the open level and uses up one of the three requests. The two left are
      // plain requests again, and the commits that follow settle them without calling the hook.
      table->Rollback();
      EXPECT_FALSE(table->Existe(1));
      EXPECT_EQ(TrousDe(*table), (Numeros{1}));
      EXPECT_EQ(table->NombreArticles(), 1u);
      EXPECT_EQ(table->NbDemandesTransaction(), 2);
      table->Commit();
      table->Commit();
    } else {
      // The first two commits only count down, leaving the level open. The third one really closes
      // it and tells the hook.
      table->Commit();
      table->Commit();
      EXPECT_EQ(table->NiveauxOuverts(), 1);
      table->Commit();
      EXPECT_EQ(table->Get(1).Code.VersChaine(), "c");
      // An article outside any open level carries the tag -2.
      EXPECT_EQ(table->GetArticle(1)->FTag, -2);
    }
    EXPECT_FALSE(table->EnTransaction());
    const std::string fin = c.rollbackDAbord ? "h:rollback1" : "h:commit1";
    // The level opens between the two creation calls, so the "before" hook is heard ahead of the
    // transaction's start.
    EXPECT_EQ(journal, (std::vector<std::string>{"h:avantCreation1", "h:initTrans", "h:apresCreation1", fin}));
    EXPECT_THROW(table->Commit(), Exception);
    EXPECT_THROW(table->Rollback(), Exception);
  }
}

TEST(Xi, NestedLevelsTagsAndBackups) {
  auto table = NouvelleTable();
  table->InitTransaction();
  TArticleXi<TypeMatiereTest>* a = table->CreerArticle(Matiere("outer"));
  const int32_t externe = table->InfosTransaction()->TagTransactionCourante();
  // The level's tag plus 1 marks an article created in that level. Plus 2, as seen further down,
  // marks one modified there with a backup taken.
  EXPECT_EQ(a->FTag, externe + 1);
  table->InitTransaction();
  ASSERT_TRUE(table->ModifierArticle(1, Matiere("inner")));
  const int32_t interne = table->InfosTransaction()->TagTransactionCourante();
  EXPECT_NE(interne, externe);
  EXPECT_EQ(a->FTag, interne + 2);
  EXPECT_TRUE(table->InfosTransaction()->Check());
  ASSERT_TRUE(table->ModifierArticle(1, Matiere("again")));  // one backup per level
  EXPECT_EQ(table->InfosTransaction()->BackupsARestaurerSurRollback().Count(), 1);
  // Undoes the inner level alone: content and tag return to what the outer level had given them,
  // and the backup is released.
  table->Rollback();
  EXPECT_EQ(table->Get(1).Code.VersChaine(), "outer");
  EXPECT_EQ(a->FTag, externe + 1);
  EXPECT_EQ(table->AllocateurBackups().NbElemsAlloues(), 0);
  table->Commit();
  EXPECT_EQ(table->GetArticle(1), a);
  EXPECT_EQ(a->FTag, -2);

  // A backup taken in an inner level for an article the outer level did not touch moves to the outer
  // level at commit; the outer rollback then restores the content from before both levels.
  table->InitTransaction();
  // This unrelated creation is there to open the outer level, since a request alone would not,
  // while leaving article 1 untouched by it.
  table->CreerArticle(Matiere("other"));
  table->InitTransaction();
  table->ModifierArticle(1, Matiere("changed"));
  table->Commit();
  EXPECT_EQ(table->InfosTransaction()->BackupsARestaurerSurRollback().Count(), 1);
  EXPECT_EQ(a->FTag, table->InfosTransaction()->TagTransactionCourante() + 2);
  table->Rollback();
  EXPECT_EQ(table->Get(1).Code.VersChaine(), "outer");
  EXPECT_EQ(a->FTag, -2);
  EXPECT_EQ(table->NombreArticles(), 1u);
  // Only article 1 is still allocated, as the rollback also released "other".
  EXPECT_EQ(table->AllocateurArticles().NbElemsAlloues(), 1);
}

TEST(Xi, DeletedAndCreatedArticlesInsideALevel) {
  auto table = NouvelleTable();
  for (const char* code : {"a", "b", "c"}) table->CreerArticle(Matiere(code));
  TArticleXi<TypeMatiereTest>* b = table->GetArticle(2);

  // An article that existed before the level comes back as the same object on rollback.
  table->InitTransaction();
  ASSERT_TRUE(table->DetruireArticle(2));
  // The deleted article stays allocated while the level is open, which is what lets a rollback
  // return the same object.
  EXPECT_EQ(table->AllocateurArticles().NbElemsAlloues(), 3);
  table->Rollback();
  EXPECT_EQ(table->GetArticle(2), b);
  EXPECT_EQ(table->Get(2).Code.VersChaine(), "b");
  EXPECT_TRUE(TrousDe(*table).empty());

  // ... and is destroyed at commit.
  table->InitTransaction();
  table->DetruireArticle(2);
  table->Commit();
  EXPECT_EQ(table->AllocateurArticles().NbElemsAlloues(), 2);
  EXPECT_EQ(TrousDe(*table), (Numeros{2}));

  // Created then deleted in the same level: destroyed at once, nothing to restore.
  table->InitTransaction();
  ASSERT_EQ(table->CreerArticle(Matiere("x"))->FNumero, 2u);
  ASSERT_EQ(table->CreerArticle(Matiere("y"))->FNumero, 4u);
  table->DetruireArticle(2);
  // Articles 1 and 3 remain with "y" as number 4. "x" was released without waiting for the level
  // to end.
  EXPECT_EQ(table->AllocateurArticles().NbElemsAlloues(), 3);
  EXPECT_EQ(table->InfosTransaction()->ArticlesCreesEnLocal().Count(), 1);
  table->Rollback();
  EXPECT_EQ(table->NumerosArticles(), (Numeros{1, 3}));
  // Number 4 disappears with the article that held it and leaves no hole, being past the highest
  // number left, 3.
  EXPECT_EQ(TrousDe(*table), (Numeros{2}));
  EXPECT_EQ(table->AllocateurArticles().NbElemsAlloues(), 2);
}

TEST(Xi, EmptyingInsideALevelIsRolledBack) {
  auto table = NouvelleTable();
  for (const char* code : {"a", "b", "c", "d"}) table->CreerArticle(Matiere(code));
  table->DetruireArticle(2);
  table->InitTransaction();
  // Takes the free number 2 and opens the outer level, so the inner rollback must also bring back
  // an article that is itself not yet committed.
  table->CreerArticle(Matiere("new"));
  table->InitTransaction();
  // Emptying counts as a change and opens the inner level.
  table->Vider();
  EXPECT_EQ(table->NombreArticles(), 0u);
  EXPECT_FALSE(table->Existe(1));
  table->Rollback();
  EXPECT_EQ(table->NumerosArticles(), (Numeros{1, 2, 3, 4}));
  table->Vider();
  table->Commit();
  EXPECT_EQ(table->NombreArticles(), 0u);
  EXPECT_EQ(table->AllocateurArticles().NbElemsAlloues(), 0);
  EXPECT_EQ(table->CreerArticle(Matiere("z"))->FNumero, 1u);
}

TEST(Xi, DestroyingATableRollsItsLevelsBack) {
  std::vector<std::string> journal;
  {
    auto table = NouvelleTable();
    table->AjouterHook(new THookEnregistreur(journal));
    table->InitTransaction();
    table->CreerArticle(Matiere("a"));
    table->InitTransaction();
    table->CreerArticle(Matiere("b"));
    // Drops the entries from setting up, leaving what the destructor causes: the innermost level
    // is rolled back first.
    journal.clear();
  }
  EXPECT_EQ(journal, (std::vector<std::string>{"h:rollback2", "h:rollback1"}));
}

// A table with state of its own keeps it in its snapshots (the way an ident counter is restored).
class TXiCompteur : public TXiMatieres {
 public:
  uint32_t FCompteur = 0;

 protected:
  struct TEtat : TEtatXi {
    uint32_t FCompteur = 0;
  };
  // Must return the extended state, because the two copying methods below cast to it without
  // checking.
  TEtatXi* CreerEtat() const override { return new TEtat(); }
  void AssignTo(TEtatXi& AEtat) const override {
    // The base part is copied too. Without it, a rollback would restore the counter but not the
    // table's own state.
    TXiMatieres::AssignTo(AEtat);
    static_cast<TEtat&>(AEtat).FCompteur = FCompteur;
  }
  void Assign(const TEtatXi& AEtat) override {
    TXiMatieres::Assign(AEtat);
    FCompteur = static_cast<const TEtat&>(AEtat).FCompteur;
  }
};

TEST(Xi, SubclassStateIsRestoredByRollback) {
  UniqueObjet<TXiCompteur> table(Creer<TXiCompteur>());
  table->FCompteur = 5;
  table->InitTransaction();
  table->CreerArticle(Matiere("a"));  // the level opens here and keeps 5
  // Changed after the snapshot, so the rollback discards it. Set before the creation above, 7
  // would have been the value kept.
  table->FCompteur = 7;
  table->Rollback();
  EXPECT_EQ(table->FCompteur, 5u);
  TypeTransactionXi transaction{table.get()};
  table->InitTransaction();
  table->CreerArticle(Matiere("a"));
  table->FCompteur = 8;
  transaction.Commit();
  // After the commit the helper lets go of the table.
  EXPECT_EQ(transaction.FXi, nullptr);
  EXPECT_EQ(table->FCompteur, 8u);
  EXPECT_FALSE(table->EnTransaction());
}

TEST(Xi, ManagedRecords) {
  UniqueObjet<TXiNotes> table(Creer<TXiNotes>());
  EXPECT_TRUE(table->GestionContenu().FIsManaged);
  // Texts this long don't fit inside the string object in common libraries, so a record copied as
  // raw bytes would share or lose its memory.
  const std::string long1(200, 'x'), long2(300, 'y');
  table->CreerArticle(TypeNoteTest{1, 0, long1});
  table->CreerArticle(TypeNoteTest{2, 0, "court"});
  table->InitTransaction();
  table->ModifierArticle(1, TypeNoteTest{1, 0, long2});
  table->DetruireArticle(2);
  table->CreerArticle(TypeNoteTest{3, 0, long2});
  table->Rollback();
  EXPECT_EQ(table->Get(1).Texte, long1);
  EXPECT_EQ(table->Get(2).Texte, "court");
  EXPECT_FALSE(table->Existe(3));
  TypeNoteTest lu{9, 9, "reste"};
  EXPECT_FALSE(table->TryGet(7, lu));
  EXPECT_EQ(lu.Texte, "");
  EXPECT_EQ(lu.Cle, 0u);
  // The record in the buffer must be properly constructed, since the next line assigns to its
  // string. Releasing the buffer must then free that text.
  void* buffer = table->AllouerBufferTmp(false);
  static_cast<TypeNoteTest*>(buffer)->Texte = long2;
  table->LibererBufferTmp(buffer, false);
  table->Vider();
  EXPECT_EQ(table->AllocateurArticles().NbElemsAlloues(), 0);
  table->CreerArticle(TypeNoteTest{4, 0, long1});  // left for the destructor to release
}

TEST(Xi, ReferencesAndTheMissingArticleException) {
  auto table = NouvelleTable();
  table->CreerArticle(Matiere("a"));
  struct Cas {
    bool avecTable;
    uint32_t numero;
    bool zeroAutorise;
    bool leve;
  };
  // A zero passes where it is allowed, with or without a table, and fails where it is not. A
  // non-zero number needs a table that holds it, so 2 fails here, and so does 1 when there is no
  // table.
  for (const Cas& c : std::vector<Cas>{{true, 1, false, false},
                                       {true, 0, true, false},
                                       {false, 0, true, false},
                                       {true, 0, false, true},
                                       {true, 2, true, true},
                                       {false, 1, true, true}}) {
    SCOPED_TRACE(c.numero);
    const TXi* t = c.avecTable ? table.get() : nullptr;
    if (c.leve) {
      // Caught by hand so that the table and number carried by the exception can be checked. The
      // table is null in the last case.
      try {
        TXi::VerifierReference(t, c.numero, c.zeroAutorise);
        ADD_FAILURE() << "no exception";
      } catch (const EExceptionArticleInexistant& e) {
        EXPECT_EQ(e.FTable, t);
        EXPECT_EQ(e.FNumeroArticle, c.numero);
      }
    } else {
      EXPECT_NO_THROW(TXi::VerifierReference(t, c.numero, c.zeroAutorise));
    }
  }
  EXPECT_EQ(EExceptionArticleInexistant(table.get(), 3).Message(), "Article inexistant");
  // The option puts the table's class name in front of the message, and an exception without a
  // table keeps the short form. The options are shared by the whole program, so they are switched
  // off again for the tests that follow.
  ASSERT_TRUE(TOptionsXi::Definir("DEBUG", true));
  EXPECT_EQ(EExceptionArticleInexistant(table.get(), 3).Message(), "TXiCourant Article inexistant");
  EXPECT_EQ(EExceptionArticleInexistant(nullptr, 3).Message(), "Article inexistant");
  TOptionsXi::SetDebug(false);
  EXPECT_FALSE(TOptionsXi::Definir("xi.autre", true));
  EXPECT_TRUE(TOptionsXi::Definir("xi.CheckIndexes", true));
  EXPECT_TRUE(TOptionsXi::CheckIndexes());
  TOptionsXi::SetCheckIndexes(false);
}

TEST(Xi, RandomArticleAndInterfaceQuery) {
  auto table = NouvelleTable();
  EXPECT_EQ(table->NumeroDArticleAleatoire(), 0u);
  for (int i = 0; i < 6; ++i) table->CreerArticle(Matiere("a"));
  table->DetruireArticle(2);
  table->DetruireArticle(5);
  // Two of the six numbers are holes, so a draw that ignored them would fail about one time in
  // three. Fifty draws make a miss very unlikely.
  for (int i = 0; i < 50; ++i) EXPECT_TRUE(table->Existe(table->NumeroDArticleAleatoire()));
  IInterface* i = nullptr;
  EXPECT_EQ(table->QueryInterface(IInterface::IID, &i), S_OK);
  // Both calls return -1 and count nothing, so interface pointers don't keep the table alive. Its
  // owner is still the smart pointer above.
  EXPECT_EQ(i->_AddRef(), -1);
  EXPECT_EQ(i->_Release(), -1);
  EXPECT_EQ(table->QueryInterface(Guid("{11111111-2222-3333-4444-555555555555}"), &i), E_NOINTERFACE);
}

TEST(Xi, DebugImages) {
  auto table = NouvelleTable();
  table->CreerArticle(TypeMatiereTest{7, "maths", 2, 3});
  const std::vector<uint8_t> champs = table->ImageDebugChamps();
  ASSERT_GE(champs.size(), 8u);
  EXPECT_EQ(std::vector<uint8_t>(champs.begin(), champs.begin() + 4), (std::vector<uint8_t>{0xEF, 0xBE, 0xAD, 0xDE}));
  // The image begins with 4 marker bytes and a 4-byte little-endian length that leaves out these 8
  // bytes. The texts are decoded from offset 8.
  const auto n = LirePetitBoutiste<uint32_t>(&champs[4]);
  EXPECT_EQ(n, champs.size() - 8);
  const auto noms = TDebugStream::Decoder(champs.data() + 8, n);
  ASSERT_FALSE(noms.empty());
  EXPECT_EQ(noms.front().rfind("Ident @0", 0), 0u);

  const std::vector<uint8_t> articles = table->ImageDebugArticles(nullptr, 1, 2);
  const auto textes = TDebugStream::Decoder(articles.data() + 8, static_cast<int64_t>(articles.size()) - 8);
  const size_t parArticle = textes.size() / 2;
  // The division above drops a remainder, so this fails if the two articles don't take the same
  // number of texts.
  ASSERT_EQ(textes.size(), 2 * parArticle);
  EXPECT_EQ(textes[0], "1");
  EXPECT_EQ(textes[1], "7");
  // Article 2 doesn't exist: its first text is "0" where article 1 has "1", and its fields are
  // shown as "<>", which keeps the rows the same length.
  EXPECT_EQ(textes[parArticle], "0");
  EXPECT_EQ(textes[parArticle + 1], "<>");
  // A last argument of 0 gives an entirely empty image, without even the 8 leading bytes.
  EXPECT_TRUE(table->ImageDebugArticles(nullptr, 1, 0).empty());
}

}  // namespace NV_FICHIER
}  // namespace nv
