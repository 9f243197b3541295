// Transactional objects (lazy backups, levels committed into the parent or rolled back, rollback at
// destruction), the collection of transactional singletons, and an extra transaction information
// carried by a base transaction through the transaction interfaces.
#include "kernel/objets_transactionnels.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "core/objet_interfacable.h"

namespace nv {
namespace NV_FICHIER {

struct Compteurs {
  int Vivants = 0;  // TCompteur instances, backups included
  int Restaurations = 0;
  int RollbacksSansBackup = 0;
};
// Shared by all the TCompteur objects and reset by the fixture's SetUp, so the tests can compare
// with absolute numbers.
Compteurs gCompteurs;

// A transactional value: each change takes the level's backup first.
class TCompteur : public TObjetTransactionnel {
  NV_CLASSE(TCompteur, TObjetTransactionnel)
 public:
  // CreerBackup builds its copies with this constructor too, which is how backups come to be
  // counted in Vivants.
  TCompteur() { ++gCompteurs.Vivants; }
  ~TCompteur() override { --gCompteurs.Vivants; }

  void SetValeur(int32_t AValeur) {
    // Must come before the assignments: a backup taken after them would hold the new value, and a
    // rollback would restore nothing. Outside any level it takes no copy.
    SauvegarderAvantModification();
    FValeur = AValeur;
    // Forty characters exceed the usual small-string buffer, so a backup that shared or lost the
    // text's memory would show up under a memory checker. 5 gives 'f'; the -1 of Initialiser gives
    // the character just before 'a'.
    FTexte = std::string(40, static_cast<char>('a' + AValeur % 26));  // heap-held
  }
  int32_t Valeur() const { return FValeur; }
  // Goes through SetValeur, so an initialisation done inside a level can be rolled back as well.
  void Initialiser() override { SetValeur(-1); }

 protected:
  // Copies the fields directly instead of calling SetValeur, which would ask the copy for a backup
  // of its own. TAutreCompteur inherits this, so its backup is a plain TCompteur, which is enough
  // because it adds no field.
  TObjetTransactionnel* CreerBackup() const override {
    auto* copie = Creer<TCompteur>();
    copie->FValeur = FValeur;
    copie->FTexte = FTexte;
    return copie;
  }
  void RestaurerDepuisBackup(const TObjetTransactionnel& ABackup) override {
    TObjetTransactionnel::RestaurerDepuisBackup(ABackup);
    // The cast holds because the backup given back is one that CreerBackup made, hence a
    // TCompteur.
    const auto& backup = static_cast<const TCompteur&>(ABackup);
    FValeur = backup.FValeur;
    FTexte = backup.FTexte;
    ++gCompteurs.Restaurations;
  }
  void RollbackSansBackup() override { ++gCompteurs.RollbacksSansBackup; }

 private:
  int32_t FValeur = 0;
  std::string FTexte;
};

// Adds no state or behaviour; it exists to be a different class key in the singletons' collection.
class TAutreCompteur : public TCompteur {
  NV_CLASSE(TAutreCompteur, TCompteur)
};

// A class that changes its state without knowing how to copy it.
class TSansCopie : public TObjetTransactionnel {
  NV_CLASSE(TSansCopie, TObjetTransactionnel)
 public:
  // Does not override CreerBackup, so the request for a backup fails as soon as a level is open.
  void Modifier() { SauvegarderAvantModification(); }
};

class ObjetTransactionnel : public ::testing::Test {
 protected:
  void SetUp() override { gCompteurs = {}; }
  // Runs after the test's body, when its local owners are gone, so any object still counted is a
  // leaked object or backup.
  void TearDown() override { EXPECT_EQ(gCompteurs.Vivants, 0) << "objects or backups left"; }
};

// valeur is used by Set alone. The three expectations are the value, the number of open levels and
// the length of the backup chain after the step.
enum class Op { Init, Set, Commit, Rollback };
struct Etape {
  Op op;
  int32_t valeur = 0;
  // Expected after the step.
  int32_t attendu;
  int32_t niveau;
  int32_t backups;
};

// Each backup refers to the one taken before it, so the walk goes from the newest to the oldest.
int32_t NombreBackups(const TObjetTransactionnel& AObjet) {
  int32_t n = 0;
  for (const TObjetTransactionnel* b = AObjet.Backup(); b; b = b->Backup()) ++n;
  return n;
}

TEST_F(ObjetTransactionnel, Levels) {
  struct Cas {
    const char* libelle;
    std::vector<Etape> etapes;
  };
  using enum Op;
  // A level costs a backup only when something changes in it. In the nested commit case the first
  // Set saves 0 and the second saves 1; the inner Commit drops the 1 and keeps the 0, so the outer
  // Rollback returns to 0. With three requests and one change, the single backup outlives two
  // commits because an outer level could still need it, and goes with the last.
  const Cas cas[] = {
      {"a change outside any level takes no backup", {{Set, 1, 1, 0, 0}}},
      {"one level rolled back", {{Init, 0, 0, 1, 0}, {Set, 5, 5, 1, 1}, {Set, 6, 6, 1, 1}, {Rollback, 0, 0, 0, 0}}},
      {"three requests, one change, three commits: the first two only count down",
       {{Init, 0, 0, 1, 0},
        {Init, 0, 0, 2, 0},
        {Init, 0, 0, 3, 0},
        {Set, 5, 5, 3, 1},
        {Commit, 0, 5, 2, 1},
        {Commit, 0, 5, 1, 1},
        {Commit, 0, 5, 0, 0}}},
      {"three requests, one change, rollback first: two requests remain",
       {{Init, 0, 0, 1, 0},
        {Init, 0, 0, 2, 0},
        {Init, 0, 0, 3, 0},
        {Set, 5, 5, 3, 1},
        {Rollback, 0, 0, 2, 0},
        {Commit, 0, 0, 1, 0},
        {Commit, 0, 0, 0, 0}}},
      {"nested change rolled back keeps the outer change",
       {{Init, 0, 0, 1, 0},
        {Set, 1, 1, 1, 1},
        {Init, 0, 1, 2, 1},
        {Set, 2, 2, 2, 2},
        {Rollback, 0, 1, 1, 1},
        {Commit, 0, 1, 0, 0}}},
      {"nested change committed into the parent, parent rolled back",
       {{Init, 0, 0, 1, 0},
        {Set, 1, 1, 1, 1},
        {Init, 0, 1, 2, 1},
        {Set, 2, 2, 2, 2},
        {Commit, 0, 2, 1, 1},
        {Rollback, 0, 0, 0, 0}}},
      {"a requested level on top of a changed one only counts",
       {{Init, 0, 0, 1, 0}, {Set, 1, 1, 1, 1}, {Init, 0, 1, 2, 1}, {Rollback, 0, 1, 1, 1}, {Rollback, 0, 0, 0, 0}}},
      {"a new change after an inner rollback takes a new backup",
       {{Init, 0, 0, 1, 0},
        {Init, 0, 0, 2, 0},
        {Set, 2, 2, 2, 1},
        {Set, 3, 3, 2, 1},
        {Rollback, 0, 0, 1, 0},
        {Set, 4, 4, 1, 1},
        {Commit, 0, 4, 0, 0}}},
  };
  for (const Cas& c : cas) {
    UniqueObjet<TCompteur> objet(Creer<TCompteur>());
    int numero = 0;
    for (const Etape& e : c.etapes) {
      switch (e.op) {
        case Init: objet->InitTransaction(); break;
        case Set: objet->SetValeur(e.valeur); break;
        case Commit: objet->Commit(); break;
        case Rollback: objet->Rollback(); break;
      }
      ++numero;
      EXPECT_EQ(objet->Valeur(), e.attendu) << c.libelle << ", step " << numero;
      EXPECT_EQ(objet->NiveauTransaction(), e.niveau) << c.libelle << ", step " << numero;
      EXPECT_EQ(objet->EnTransaction(), e.niveau > 0) << c.libelle << ", step " << numero;
      EXPECT_EQ(NombreBackups(*objet), e.backups) << c.libelle << ", step " << numero;
      // One for the object plus one for each backup in its chain: a backup that was unlinked but
      // not freed would make this count too high.
      EXPECT_EQ(gCompteurs.Vivants, 1 + e.backups) << c.libelle << ", step " << numero;
    }
  }
  // The table also rolls back a level in which nothing changed. That only lowers the count and
  // does not call the hook.
  EXPECT_EQ(gCompteurs.RollbacksSansBackup, 0);
}

TEST_F(ObjetTransactionnel, RandomLevelsMatchAStackOfValues) {
  // Fixed seeds repeat the same draws on each run, so the seed and turn printed by a failure are
  // enough to replay it.
  for (uint32_t graine : {1u, 2u, 3u}) {
    std::mt19937 hasard(graine);
    UniqueObjet<TCompteur> objet(Creer<TCompteur>());
    std::vector<int32_t> pile;  // the value when each open level started
    for (int tour = 0; tour < 3000; ++tour) {
      // 0 to 2 opens a level, 3 and 4 commit, 5 and 6 roll back, 7 to 9 set a value. The guards
      // shift this: with 8 levels open a draw of 0 to 2 commits, and with none open 3 to 6 set a
      // value.
      const uint32_t choix = hasard() % 10;
      if (choix < 3 && pile.size() < 8) {
        objet->InitTransaction();
        pile.push_back(objet->Valeur());
      } else if (choix < 5 && !pile.empty()) {
        objet->Commit();
        // A commit keeps the current value and forgets only this level's starting point; the
        // entries below still hold what the outer rollbacks must restore.
        pile.pop_back();
      } else if (choix < 7 && !pile.empty()) {
        objet->Rollback();
        ASSERT_EQ(objet->Valeur(), pile.back()) << "graine " << graine << ", tour " << tour;
        pile.pop_back();
      } else {
        objet->SetValeur(static_cast<int32_t>(hasard() % 100));
      }
      ASSERT_EQ(objet->NiveauTransaction(), static_cast<int32_t>(pile.size()));
      // Fewer backups than levels is normal, since unchanged levels take none; more would mean a
      // level was backed up twice.
      ASSERT_LE(NombreBackups(*objet), static_cast<int32_t>(pile.size()));
    }
  }
}

TEST_F(ObjetTransactionnel, RollbackWithoutLevelAndFreeingInsideLevels) {
  {
    UniqueObjet<TCompteur> objet(Creer<TCompteur>());
    // With no level open there is nothing to restore, and the hook is called instead.
    objet->Rollback();
    EXPECT_EQ(gCompteurs.RollbacksSansBackup, 1);
    objet->Commit();  // nothing to commit: nothing happens
    EXPECT_FALSE(objet->EnTransaction());
  }
  // Held by a plain pointer because the test frees it itself with Free; an owner would free it a
  // second time.
  TCompteur* objet = Creer<TCompteur>();
  objet->InitTransaction();
  objet->SetValeur(7);
  objet->InitTransaction();
  objet->SetValeur(8);
  objet->InitTransaction();
  objet->Free();  // rolls every level back, the backups go with it
  // Three levels are open but only two saw a change: the rollbacks restore 7, then 0. The hook's
  // count stays at the 1 left by the first block, so the unchanged third level did not call it.
  EXPECT_EQ(gCompteurs.Restaurations, 2);
  EXPECT_EQ(gCompteurs.RollbacksSansBackup, 1);
}

TEST_F(ObjetTransactionnel, AClassThatCannotCopyItselfRaisesAndKeepsItsLevel) {
  UniqueObjet<TSansCopie> objet(Creer<TSansCopie>());
  objet->Modifier();  // outside a level no copy is needed
  objet->InitTransaction();
  // The failed request leaves the level open with no backup attached, so the rollback at the end
  // can still close it normally.
  EXPECT_THROW(objet->Modifier(), Exception);
  EXPECT_EQ(objet->NiveauTransaction(), 1);
  EXPECT_EQ(objet->Backup(), nullptr);
  objet->Rollback();
}

TEST_F(ObjetTransactionnel, SingletonsOfABase) {
  {
    TCollectionSingletonsTransactionnels singletons;
    // Created at the first request; later requests for the same class give back the same object.
    TCompteur* compteur = singletons.Singleton<TCompteur>();
    EXPECT_EQ(singletons.Singleton<TCompteur>(), compteur);
    TAutreCompteur* autre = singletons.Singleton<TAutreCompteur>();  // a subclass is another key
    EXPECT_NE(static_cast<TCompteur*>(autre), compteur);
    EXPECT_EQ(singletons.Count(), 2);
    EXPECT_EQ(singletons.Trouver(TCompteur::ClasseStatique()), compteur);
    // The lookup is by exact class: the base class finds nothing although both stored objects
    // derive from it.
    EXPECT_EQ(singletons.Trouver(TObjetTransactionnel::ClasseStatique()), nullptr);
    // Ownership passes with the argument even when the class is already present, so the rejected
    // object is destroyed and the one in place is kept.
    EXPECT_THROW(singletons.Ajouter(UniqueObjet<TObjetTransactionnel>(Creer<TCompteur>())), EListError);
    EXPECT_EQ(gCompteurs.Vivants, 2);  // the refused object was freed

    singletons.Initialiser();
    EXPECT_EQ(compteur->Valeur(), -1);
    EXPECT_EQ(autre->Valeur(), -1);
    // Each call is passed on to every object held. After two requests and one Commit each object
    // has one level left, and its backup of -1 has moved to that level, so the Rollback brings
    // back -1 rather than 3 or 4.
    singletons.InitTransaction();
    singletons.InitTransaction();
    compteur->SetValeur(3);
    autre->SetValeur(4);
    singletons.Commit();
    EXPECT_EQ(compteur->NiveauTransaction(), 1);
    singletons.Rollback();
    EXPECT_EQ(compteur->Valeur(), -1);
    EXPECT_EQ(autre->Valeur(), -1);
    EXPECT_FALSE(compteur->EnTransaction());
    singletons.InitTransaction();
    // Leaves a level and its backup open on purpose, so that the end of the block has something to
    // undo and free.
    compteur->SetValeur(5);
  }  // the collection frees its objects, rolling back the open level
  EXPECT_EQ(gCompteurs.Vivants, 0);
}

// --- Extra information carried by a base transaction ---

int gCompteurVerrouillage = 0;

// Saves a counter when created; a rollback of its transaction writes it back.
class TInfosRollbackCompteurTest : public TInfosTransactionSupplementaire {
  NV_CLASSE(TInfosRollbackCompteurTest, TInfosTransactionSupplementaire)
 public:
  explicit TInfosRollbackCompteurTest(int* ALiberations)
      : TInfosTransactionSupplementaire("COMPTEUR"), FSauve(gCompteurVerrouillage), FLiberations(ALiberations) {}
  // Writes through a pointer to the test's variable, which must therefore outlive the transaction
  // that owns this object.
  ~TInfosRollbackCompteurTest() override { ++*FLiberations; }
  void Rollback(ITransactionBase* ATransaction, IBaseTrans* /*ABase*/) override {
    gCompteurVerrouillage = FSauve;
    FTransaction = ATransaction;
  }
  // Only counts the call: the counter keeps its current value, and the saved one stays available
  // for a later rollback.
  void Commit() override { ++FCommits; }

  int FSauve;
  int* FLiberations;
  ITransactionBase* FTransaction = nullptr;
  int FCommits = 0;
};

// The least a base transaction does with its extra information.
class TTransactionTest : public TObjetInterfacable, public virtual ITransactionBase {
  NV_CLASSE(TTransactionTest, TObjetInterfacable)
 public:
  TTransactionTest() : TObjetInterfacable(true) {}
  // Passes itself to each piece of information, in the order they were added, with a null base.
  void Rollback() override {
    for (auto& info : FInfos) info->Rollback(this, nullptr);
  }
  void Commit() override {
    for (auto& info : FInfos) info->Commit();
  }
  IPtr<ITransactionBase> CreerSousTransaction() override { return nullptr; }
  void AddInfos(std::vector<UniqueObjet<TInfosTransactionSupplementaire>> AInfos) override {
    // Moves each element out, so the transaction becomes the sole owner and frees them when it is
    // destroyed.
    for (auto& info : AInfos) FInfos.push_back(std::move(info));
  }
  // Gives a borrowed pointer, valid as long as the transaction lives: the first entry with exactly
  // this name, or null when there is none.
  TInfosTransactionSupplementaire* GetInfos(const std::string& ANom) override {
    for (auto& info : FInfos)
      if (info->Nom() == ANom) return info.get();
    return nullptr;
  }
  void AddCommandes(const std::vector<TCommandeModification*>& /*ACommandes*/) override {}
  IPtr<ITransactionBase> GetTransactionMere() override { return nullptr; }
  bool GetPourSimulation() override { return false; }

 protected:
  // Tries ITransactionBase first, then leaves every other identifier to the base class; without
  // the first part the interface could not be obtained by its GUID.
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<ITransactionBase>(this, iid, obj) || TObjetInterfacable::ObtenirInterface(iid, obj);
  }

 private:
  std::vector<UniqueObjet<TInfosTransactionSupplementaire>> FInfos;
};

TEST(InfosTransactionSupplementaire, RestoredOnRollbackAndOwnedByTheTransaction) {
  // Fixes the text of both identifiers, so an accidental change of either interface's identity
  // fails here.
  EXPECT_EQ(ITransactionBase::IID.ToString(), "{74971933-46B2-426F-8A67-2ADF27A9B759}");
  EXPECT_EQ(IBaseTrans::IID.ToString(), "{12C7EE41-6AF1-4B83-9EF8-69E560D0F7FF}");
  int liberations = 0;
  {
    auto* objet = Creer<TTransactionTest>();
    IPtr<ITransactionBase> transaction = Supports<ITransactionBase>(static_cast<IInterface*>(objet));
    ASSERT_TRUE(transaction);
    // Must be set before the information is created, because its constructor is what saves the 4
    // that the rollback writes back over the 9.
    gCompteurVerrouillage = 4;
    std::vector<UniqueObjet<TInfosTransactionSupplementaire>> infos;
    infos.emplace_back(new TInfosRollbackCompteurTest(&liberations));
    transaction->AddInfos(std::move(infos));
    auto* info = static_cast<TInfosRollbackCompteurTest*>(transaction->GetInfos("COMPTEUR"));
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(transaction->GetInfos("compteur"), nullptr);  // names are compared exactly
    gCompteurVerrouillage = 9;
    transaction->Commit();
    EXPECT_EQ(info->FCommits, 1);
    EXPECT_EQ(gCompteurVerrouillage, 9);
    transaction->Rollback();
    EXPECT_EQ(gCompteurVerrouillage, 4);
    EXPECT_EQ(info->FTransaction, transaction.get());
    // Still owned after both a commit and a rollback: neither call consumes the information.
    EXPECT_EQ(liberations, 0);
  }
  // The block's end released the last reference to the transaction, which freed its information
  // exactly once.
  EXPECT_EQ(liberations, 1);
}

}  // namespace NV_FICHIER
}  // namespace nv
