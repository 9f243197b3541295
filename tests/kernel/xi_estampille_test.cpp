// The change stamp of a table: every change of what it holds gives it a new one (creations one by one and
// in series, modifications, deletions, emptying, rollbacks), nothing else does (reads, refusals, changes of
// missing articles, commits, requested levels that open nothing), the hooks told of a change see the new
// stamp, and no two tables, those made where another was freed included, ever hold the same stamp. The
// version of the hook array: a new one for every hook added or removed and for nothing else, never one
// held before by any table.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "kernel/support/xi_fixtures.h"

namespace nv {
namespace NV_FICHIER {

using namespace nv_test_xi;

// A series of creations of subjects, each rank given up when asked.
class SerieMatieres final : public TRemplissageSerie {
 public:
  explicit SerieMatieres(bool AAbandonner) : FAbandonner(AAbandonner) {}
  bool Remplir(int32_t ARang, void* AContenu) override {
    if (FAbandonner) return false;
    *static_cast<TypeMatiereTest*>(AContenu) = Matiere("s", ARang);
    return true;
  }

 private:
  bool FAbandonner;
};

// A hook that notes the table's stamp when it is told of a change.
class THookEstampille : public THookEnregistreur {
 public:
  THookEstampille(std::vector<std::string>& AJournal, const TXi& AXi) : THookEnregistreur(AJournal), FXi(AXi) {}
  void HookApresCreation(uint32_t ANumero) override {
    THookEnregistreur::HookApresCreation(ANumero);
    Vues.push_back(FXi.Estampille());
  }
  void HookApresModification(uint32_t ANumero) override {
    THookEnregistreur::HookApresModification(ANumero);
    Vues.push_back(FXi.Estampille());
  }
  void HookApresDestruction(uint32_t ANumero) override {
    THookEnregistreur::HookApresDestruction(ANumero);
    Vues.push_back(FXi.Estampille());
  }
  std::vector<uint64_t> Vues;

 private:
  const TXi& FXi;
};

struct Table {
  std::vector<std::string> Journal;
  UniqueObjet<TXiMatieres> Xi{Creer<TXiMatieres>()};
  THookEnregistreur* Hook = nullptr;
  Table() {
    Hook = new THookEnregistreur(Journal);
    Xi->AjouterHook(Hook);
    for (const char* code : {"a", "b", "c"}) Xi->CreerArticle(Matiere(code));
  }
};

TEST(EstampilleXi, EveryChangeOfTheArticlesAndNothingElseGivesANewStamp) {
  struct Cas {
    const char* Nom;
    std::function<void(Table&)> Operation;
    bool Change;
    std::function<void(Table&)> Preparer = [](Table&) {};  // before the stamp is read
  };
  const std::vector<Cas> cas = {
      {"a creation", [](Table& T) { T.Xi->CreerArticle(Matiere("d")); }, true},
      {"a creation in a hole", [](Table& T) { T.Xi->CreerArticle(Matiere("d")); }, true,
       [](Table& T) { T.Xi->DetruireArticle(2); }},
      {"a series of creations",
       [](Table& T) {
         SerieMatieres serie(false);
         uint32_t numeros[3];
         T.Xi->CreerArticlesEnSerie_(serie, 3, numeros);
       },
       true},
      {"a modification", [](Table& T) { T.Xi->ModifierArticle(2, Matiere("z")); }, true},
      {"a modification with the stored record itself",
       [](Table& T) { T.Xi->ModifierArticle_Untyped(2, T.Xi->ContenuArticle_(2)); }, true},
      {"a deletion", [](Table& T) { T.Xi->DetruireArticle(2); }, true},
      {"the highest article deleted", [](Table& T) { T.Xi->DetruireArticle(3); }, true},
      {"an emptying", [](Table& T) { T.Xi->Vider(); }, true},
      {"a rollback of a creation",
       [](Table& T) {
         T.Xi->InitTransaction();
         T.Xi->CreerArticle(Matiere("d"));
         const uint64_t avant = T.Xi->Estampille();
         T.Xi->Rollback();
         EXPECT_NE(T.Xi->Estampille(), avant);
       },
       true},
      {"a rollback of a modification and a deletion",
       [](Table& T) {
         T.Xi->InitTransaction();
         T.Xi->ModifierArticle(1, Matiere("z"));
         T.Xi->DetruireArticle(2);
         const uint64_t avant = T.Xi->Estampille();
         T.Xi->Rollback();
         EXPECT_NE(T.Xi->Estampille(), avant);
         EXPECT_EQ(T.Xi->Get(1).Code.VersChaine(), "a");
       },
       true},
      {"reads",
       [](Table& T) {
         TypeMatiereTest m{};
         T.Xi->TryGet(1, m);
         T.Xi->Get(2);
         T.Xi->GetArticle(3);
         T.Xi->AccederParNumero(2);
       },
       false},
      {"room for creations to come", [](Table& T) { T.Xi->PrevoirCreations(100); }, false},
      {"a modification of a missing article", [](Table& T) { T.Xi->ModifierArticle(9, Matiere("z")); }, false},
      {"a deletion of a missing article", [](Table& T) { T.Xi->DetruireArticle(9); }, false},
      {"a refused creation",
       [](Table& T) {
         T.Hook->FRefuserCreation = true;
         T.Xi->CreerArticle(Matiere("d"));
       },
       false},
      {"a refused modification",
       [](Table& T) {
         T.Hook->FRefuserModification = true;
         T.Xi->ModifierArticle(1, Matiere("z"));
       },
       false},
      {"a refused deletion",
       [](Table& T) {
         T.Hook->FRefuserDestruction = true;
         T.Xi->DetruireArticle(1);
       },
       false},
      {"a series given up by its filler",
       [](Table& T) {
         SerieMatieres serie(true);
         uint32_t numeros[3];
         T.Xi->CreerArticlesEnSerie_(serie, 3, numeros);
       },
       false},
      {"a requested level committed and another rolled back, nothing changed",
       [](Table& T) {
         T.Xi->InitTransaction();
         T.Xi->Commit();
         T.Xi->InitTransaction();
         T.Xi->Rollback();
       },
       false},
      {"a commit",
       [](Table& T) {
         T.Xi->InitTransaction();
         T.Xi->CreerArticle(Matiere("d"));
         const uint64_t avant = T.Xi->Estampille();
         T.Xi->Commit();
         EXPECT_EQ(T.Xi->Estampille(), avant);
       },
       true},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    Table T;
    c.Preparer(T);
    const uint64_t avant = T.Xi->Estampille();
    c.Operation(T);
    if (c.Change) {
      EXPECT_GT(T.Xi->Estampille(), avant);
    } else {
      EXPECT_EQ(T.Xi->Estampille(), avant);
    }
  }
}

TEST(EstampilleXi, TheHooksToldOfAChangeSeeItsStamp) {
  std::vector<std::string> journal;
  UniqueObjet<TXiMatieres> xi(Creer<TXiMatieres>());
  auto* hook = new THookEstampille(journal, *xi);
  xi->AjouterHook(hook);
  std::vector<uint64_t> apres;
  const uint64_t depart = xi->Estampille();
  xi->CreerArticle(Matiere("a"));
  apres.push_back(xi->Estampille());
  xi->ModifierArticle(1, Matiere("b"));
  apres.push_back(xi->Estampille());
  xi->DetruireArticle(1);
  apres.push_back(xi->Estampille());
  EXPECT_EQ(hook->Vues, apres);
  EXPECT_LT(depart, apres[0]);
  EXPECT_LT(apres[0], apres[1]);
  EXPECT_LT(apres[1], apres[2]);
}

TEST(EstampilleXi, NoTwoTablesEverHoldTheSameStamp) {
  // Tables made and freed in turn (a new one may take the memory of the last), and two living ones
  // changed in turn: every stamp seen is new.
  std::set<uint64_t> vues;
  const auto nouvelle = [&](const TXi& AXi) { EXPECT_TRUE(vues.insert(AXi.Estampille()).second) << AXi.Estampille(); };
  for (int i = 0; i < 4; ++i) {
    UniqueObjet<TXiMatieres> xi(Creer<TXiMatieres>());
    nouvelle(*xi);
    xi->CreerArticle(Matiere("a"));
    nouvelle(*xi);
  }
  UniqueObjet<TXiMatieres> a(Creer<TXiMatieres>()), b(Creer<TXiMatieres>());
  nouvelle(*a);
  nouvelle(*b);
  for (int i = 0; i < 3; ++i) {
    a->CreerArticle(Matiere("a"));
    nouvelle(*a);
    b->CreerArticle(Matiere("b"));
    nouvelle(*b);
  }
  // A rollback gives back the content of before, never its stamp.
  const uint64_t avantNiveau = a->Estampille();
  a->InitTransaction();
  a->ModifierArticle(1, Matiere("z"));
  nouvelle(*a);
  a->Rollback();
  nouvelle(*a);
  EXPECT_NE(a->Estampille(), avantNiveau);
}

TEST(EstampilleXi, TablesChangedInSeveralThreadsAtOnceNeverShareAStamp) {
  // Each thread changes a table of its own many times (more stamps than a thread takes at once), all
  // at the same time: every stamp seen is new in the process, and each thread's stamps increase.
  constexpr int NbFils = 4;
  constexpr int Changements = 3000;
  std::vector<std::vector<uint64_t>> vues(NbFils);
  std::vector<std::thread> fils;
  for (int f = 0; f < NbFils; ++f)
    fils.emplace_back([&vues, f] {
      UniqueObjet<TXiMatieres> xi(Creer<TXiMatieres>());
      xi->CreerArticle(Matiere("a"));
      for (int i = 0; i < Changements; ++i) {
        xi->ModifierArticle(1, Matiere("a", i));
        vues[static_cast<size_t>(f)].push_back(xi->Estampille());
      }
    });
  for (std::thread& t : fils) t.join();
  std::set<uint64_t> toutes;
  for (const std::vector<uint64_t>& v : vues) {
    EXPECT_TRUE(std::is_sorted(v.begin(), v.end()));
    toutes.insert(v.begin(), v.end());
  }
  EXPECT_EQ(toutes.size(), size_t{NbFils} * Changements);
  EXPECT_EQ(toutes.count(0), 0u);
}

TEST(EstampilleXi, TheHooksVersionChangesWithTheHookArrayAloneAndIsNeverHeldTwice) {
  struct Cas {
    const char* Nom;
    std::function<void(Table&)> Faire;
    bool Nouvelle;  // whether the version changes
  };
  const std::vector<Cas> cas = {
      {"a hook added", [](Table& T) { T.Xi->AjouterHook(new THookEnregistreur(T.Journal, "b")); }, true},
      {"a hook removed",
       [](Table& T) {
         T.Xi->EnleverHook(T.Hook);
         T.Hook->Free();
       },
       true},
      {"a hook removed and added back",
       [](Table& T) {
         T.Xi->EnleverHook(T.Hook);
         T.Xi->AjouterHook(T.Hook);
       },
       true},
      {"a hook the table does not hold removed",
       [](Table& T) {
         THookEnregistreur autre(T.Journal, "autre");
         T.Xi->EnleverHook(&autre);
       },
       false},
      {"articles created, modified and deleted",
       [](Table& T) {
         T.Xi->CreerArticle(Matiere("d"));
         T.Xi->ModifierArticle(4, Matiere("e"));
         T.Xi->DetruireArticle(4);
       },
       false},
      {"a level rolled back",
       [](Table& T) {
         T.Xi->InitTransaction();
         T.Xi->ModifierArticle(1, Matiere("z"));
         T.Xi->Rollback();
       },
       false},
  };
  std::set<uint64_t> vues;
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    Table t;
    const uint64_t avant = t.Xi->VersionHooks();
    EXPECT_TRUE(vues.insert(avant).second) << "a new table's version is new";
    c.Faire(t);
    if (c.Nouvelle)
      EXPECT_TRUE(vues.insert(t.Xi->VersionHooks()).second);
    else
      EXPECT_EQ(t.Xi->VersionHooks(), avant);
  }
}

}  // namespace NV_FICHIER
}  // namespace nv
