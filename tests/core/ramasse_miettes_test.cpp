// Temporary objects and the garbage collector, run as the main loop runs it
// (TServicesApplication::Invoquer(S_Defaut)): order of destruction, taking objects back, explicit
// destruction, collectables, other threads, failures and the finalisation of the collector.
#include "core/ramasse_miettes.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "core/support/services_essai.h"

namespace nv {
namespace NV_FICHIER {

// A temporary object that records its destruction in a journal.
class TTemporaireEspion : public TObjetTemporaire {
 public:
  TTemporaireEspion(std::string nom, std::vector<std::string>* journal)
      : TObjetTemporaire(false), FNom(std::move(nom)), FJournal(journal) {}
  // The entry comes from the destructor and not from BeforeDestruction, so an object whose hook
  // throws leaves no name in the journal.
  ~TTemporaireEspion() override { FJournal->push_back(FNom); }

  // Optional work done when the object is freed.
  std::function<void()> AvantDestruction;
  // The base version runs first, then the hook. An exception from the hook leaves this method
  // before the destructor has run, which the failing destruction test relies on.
  void BeforeDestruction() override {
    TObjetTemporaire::BeforeDestruction();
    if (AvantDestruction) AvantDestruction();
  }

 private:
  std::string FNom;
  std::vector<std::string>* FJournal;
};

// A temporary object that is also collectable.
class TTemporaireCollectable : public TObjetTemporaire, public virtual ICollectable {
 public:
  TTemporaireCollectable() : TObjetTemporaire(false) {}
  TypeOptionsCollecte GetOptionsCollecte() override { return FOptions; }
  void SetOptionsCollecte(TypeOptionsCollecte o) override { FOptions = o; }
  bool GetCollecteActive() override { return FActive; }
  void SetCollecteActive(bool v) override { FActive = v; }
  void ActiverOptionsCollecte(TypeOptionsCollecte o) override { FOptions = FOptions + o; }
  void DesactiverOptionsCollecte(TypeOptionsCollecte o) override { FOptions = FOptions - o; }
  void Collecter(TypeOptionsCollecte, IPtr<IErreur>&) override {}

 private:
  TypeOptionsCollecte FOptions;
  bool FActive = true;
};

using test::TObjetCompte;

class RamasseMiettesTest : public ::testing::Test {
 protected:
  // The collector is shared by the whole process, so one left by an earlier test would break the
  // checks on creation and on indexes.
  void SetUp() override { TSingletonRamasseMiettes::Finaliser(); }
  // Runs while the fixture's members still exist, so objects destroyed by this finalisation can
  // still write to journal.
  void TearDown() override { TSingletonRamasseMiettes::Finaliser(); }

  // Returns a raw pointer. The object is destroyed by the collector once SetEstTemporaire(true)
  // has handed it over; otherwise the test must free it.
  TTemporaireEspion* Nouveau(const std::string& nom) { return Creer<TTemporaireEspion>(nom, &journal); }
  static void Collecter() { TServicesApplication::Invoquer(S_Defaut); }

  std::vector<std::string> journal;
};

TEST_F(RamasseMiettesTest, CollectorIsCreatedOnFirstUseAndRegisteredActive) {
  EXPECT_FALSE(TSingletonRamasseMiettes::GetService(false));
  EXPECT_EQ(TSingletonRamasseMiettes::Chercher(nullptr), -1);
  IPtr<IServiceNorvane> service = TSingletonRamasseMiettes::GetService(true);
  ASSERT_TRUE(service);
  EXPECT_EQ(service->GetNom(), "TSingletonRamasseMiettes");
  EXPECT_TRUE(service->GetServiceActif());
  EXPECT_TRUE(TSingletonRamasseMiettes::GetServiceActif());
  EXPECT_GE(TServicesApplication::NombreServices(S_Defaut, PS_2), 1);
  EXPECT_TRUE(TClasseFinalisable::EstEnregistree(&TSingletonRamasseMiettes::Finaliser));
  service = nullptr;
  TSingletonRamasseMiettes::Finaliser();
  EXPECT_FALSE(TSingletonRamasseMiettes::GetService(false));
}

TEST_F(RamasseMiettesTest, ObjectsAreDestroyedLastHandedOverFirst) {
  std::vector<TTemporaireEspion*> objets = {Nouveau("A"), Nouveau("B"), Nouveau("C")};
  for (auto* o : objets) {
    o->SetEstTemporaire(true);
    EXPECT_TRUE(o->EstTemporaire());
  }
  // Indexes follow the order of handover: A is 0, B is 1, C is 2. The collection then works back
  // from the end, giving C, B, A.
  EXPECT_EQ(TSingletonRamasseMiettes::Chercher(objets[2]), 2);
  Collecter();
  EXPECT_EQ(journal, (std::vector<std::string>{"C", "B", "A"}));
  Collecter();
  EXPECT_EQ(journal.size(), 3u);
}

TEST_F(RamasseMiettesTest, ObjectTakenBackIsNoLongerCollected) {
  TTemporaireEspion* o = Nouveau("o");
  o->SetEstTemporaire(true);
  // Handing over twice must give one entry: a single SetEstTemporaire(false) later brings Chercher
  // from 0 to -1.
  o->SetEstTemporaire(true);
  IPtr<IObjetTemporaire> interfaceTemporaire = Supports<IObjetTemporaire>(static_cast<IInterface*>(o));
  ASSERT_TRUE(interfaceTemporaire);
  EXPECT_TRUE(interfaceTemporaire->GetEstTemporaire());
  EXPECT_EQ(TSingletonRamasseMiettes::Chercher(o), 0);
  EXPECT_FALSE(TSingletonRamasseMiettes::Ajouter(o));
  interfaceTemporaire->SetEstTemporaire(false);
  // Released before o is freed, so that the IPtr does not touch a destroyed object.
  interfaceTemporaire = nullptr;
  EXPECT_FALSE(o->EstTemporaire());
  EXPECT_EQ(TSingletonRamasseMiettes::Chercher(o), -1);
  Collecter();
  EXPECT_TRUE(journal.empty());
  o->Free();
  EXPECT_EQ(journal, (std::vector<std::string>{"o"}));
}

TEST_F(RamasseMiettesTest, ObjectFreedByItsOwnerLeavesTheCollector) {
  TTemporaireEspion* a = Nouveau("a");
  TTemporaireEspion* b = Nouveau("b");
  a->SetEstTemporaire(true);
  b->SetEstTemporaire(true);
  a->Free();
  // a was at 0 and b at 1; freeing a removes its entry, so b moves down to 0. Without that removal
  // the next collection would free a twice.
  EXPECT_EQ(TSingletonRamasseMiettes::Chercher(b), 0);
  Collecter();
  EXPECT_EQ(journal, (std::vector<std::string>{"a", "b"}));
}

TEST_F(RamasseMiettesTest, CollectableHandedOverHasItsCollectionSwitchedOff) {
  auto* c = Creer<TTemporaireCollectable>();
  EXPECT_TRUE(c->GetCollecteActive());
  c->SetEstTemporaire(true);
  EXPECT_FALSE(c->GetCollecteActive());
  EXPECT_TRUE(c->EstTemporaire());
  Collecter();
  EXPECT_EQ(TSingletonRamasseMiettes::Chercher(c), -1);
}

TEST_F(RamasseMiettesTest, PlainObjectsAreHeldAndDestroyedAllTheSame) {
  int detruits = 0;
  auto* objet = new TObjetCompte(&detruits);
  EXPECT_FALSE(TSingletonRamasseMiettes::Ajouter(nullptr));
  EXPECT_TRUE(TSingletonRamasseMiettes::Ajouter(objet));
  // Enlever gives the object back without destroying it, which is why it can be added again below
  // and detruits still ends at 1.
  EXPECT_TRUE(TSingletonRamasseMiettes::Enlever(objet));
  EXPECT_FALSE(TSingletonRamasseMiettes::Enlever(objet));
  EXPECT_TRUE(TSingletonRamasseMiettes::Ajouter(objet));
  Collecter();
  EXPECT_EQ(detruits, 1);
}

TEST_F(RamasseMiettesTest, ObjectsHandedOverDuringACollectionAreCollectedInTheSamePass) {
  TTemporaireEspion* parent = Nouveau("parent");
  // The hook runs while the collector is destroying the parent, so the list grows during the pass.
  // The child is destroyed after the parent's destructor has written its name, within the same
  // call to Collecter.
  parent->AvantDestruction = [this] { Nouveau("enfant")->SetEstTemporaire(true); };
  parent->SetEstTemporaire(true);
  Collecter();
  EXPECT_EQ(journal, (std::vector<std::string>{"parent", "enfant"}));
}

TEST_F(RamasseMiettesTest, FailingDestructionPropagatesAndLeavesTheOthersForTheNextCollection) {
  TTemporaireEspion* a = Nouveau("a");
  TTemporaireEspion* fautif = Nouveau("fautif");
  fautif->AvantDestruction = [] { throw std::runtime_error("refus"); };
  a->SetEstTemporaire(true);
  fautif->SetEstTemporaire(true);
  // fautif was handed over last, so it is tried first and throws before a is reached.
  EXPECT_THROW(Collecter(), std::runtime_error);
  EXPECT_EQ(TSingletonRamasseMiettes::Chercher(a), 0);
  // The failed object has left the list, so the next pass does not try it again. Its memory is
  // still allocated and now belongs to the test.
  EXPECT_EQ(TSingletonRamasseMiettes::Chercher(fautif), -1);
  Collecter();
  EXPECT_EQ(journal, (std::vector<std::string>{"a"}));
  fautif->AvantDestruction = nullptr;
  delete fautif;
}

TEST_F(RamasseMiettesTest, ObjectsOfAnotherThreadWaitForItsEnd) {
  TTemporaireEspion* autre = nullptr;
  std::mutex verrou;
  std::condition_variable condition;
  bool pret = false, fini = false;
  std::thread thread([&] {
    // Creating the object just stores the address of journal. The name is written when the object
    // is destroyed, on the main thread after the join, so the vector needs no lock.
    autre = Nouveau("autre");
    autre->SetEstTemporaire(true);
    std::unique_lock<std::mutex> l(verrou);
    pret = true;
    condition.notify_all();
    // Keeps the thread alive with its object still held. The wait releases verrou, which lets the
    // main thread go on, and the predicate guards against spurious wake-ups.
    condition.wait(l, [&] { return fini; });
  });
  {
    std::unique_lock<std::mutex> l(verrou);
    condition.wait(l, [&] { return pret; });
  }
  Nouveau("ici")->SetEstTemporaire(true);
  Collecter();
  EXPECT_EQ(journal, (std::vector<std::string>{"ici"}));
  EXPECT_EQ(TSingletonRamasseMiettes::Stockage()->GetNombreThreads(), 2);

  // The finalisation cannot free the collector while the other thread holds objects.
  TSingletonRamasseMiettes::Finaliser();
  EXPECT_TRUE(TSingletonRamasseMiettes::GetService(false));
  EXPECT_TRUE(TClasseFinalisable::EstEnregistree(&TSingletonRamasseMiettes::Finaliser));

  {
    std::lock_guard<std::mutex> l(verrou);
    fini = true;
  }
  condition.notify_all();
  // The other thread must have ended before the next collection, which can then take over its
  // objects.
  thread.join();
  Collecter();
  EXPECT_EQ(journal, (std::vector<std::string>{"ici", "autre"}));
  TSingletonRamasseMiettes::Finaliser();
  EXPECT_FALSE(TSingletonRamasseMiettes::GetService(false));
}

TEST_F(RamasseMiettesTest, FinalisationCollectsAndANewCollectorStartsClean) {
  Nouveau("premier")->SetEstTemporaire(true);
  // Collecter is not called here: the finalisation itself destroys what is still held.
  TSingletonRamasseMiettes::Finaliser();
  EXPECT_EQ(journal, (std::vector<std::string>{"premier"}));
  EXPECT_FALSE(TSingletonRamasseMiettes::GetService(false));
  Nouveau("second")->SetEstTemporaire(true);
  EXPECT_EQ(TSingletonRamasseMiettes::Stockage()->GetNombreThreads(), 1);
  Collecter();
  EXPECT_EQ(journal, (std::vector<std::string>{"premier", "second"}));
}

// Says on stderr that it was destroyed.
class TTemporaireBavard : public TObjetTemporaire {
 public:
  TTemporaireBavard() : TObjetTemporaire(false) {}
  // EXPECT_EXIT matches the text against the child's stderr, so stdout would not do.
  ~TTemporaireBavard() override { std::fputs("objet temporaire detruit\n", stderr); }
};

TEST(RamasseMiettesFinProcessus, FinalisationSweepAtExitCollectsTheMainThreadObjects) {
  // At exit the sweep runs after the main thread's thread-local state is gone: the main thread's list
  // must still be taken for its own, not for an ended thread's.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // The block runs in a child process, so its exit does not end the test program. Exit code 0
  // alone would prove little; the message shows that the destructor ran.
  EXPECT_EXIT(
      {
        Creer<TTemporaireBavard>()->SetEstTemporaire(true);
        std::exit(0);
      },
      ::testing::ExitedWithCode(0), "objet temporaire detruit");
}

TEST(OptionsCollecte, SetOperations) {
  const TypeOptionsCollecte defaut{OC_Globale, OC_AvecTrace, OC_AvecMessage};
  EXPECT_TRUE(defaut.Contient(OC_AvecTrace));
  EXPECT_FALSE(defaut.Contient(OC_AvecDestruction));
  const TypeOptionsCollecte destruction{OC_AvecDestruction};
  const TypeOptionsCollecte tout{OC_Globale, OC_AvecDestruction, OC_AvecTrace, OC_AvecMessage};
  const TypeOptionsCollecte messages{OC_AvecTrace, OC_AvecMessage};
  // The operators work as on sets: * is intersection, + is union and - is difference.
  EXPECT_TRUE((defaut * destruction).EstVide());
  EXPECT_EQ(defaut + destruction, tout);
  EXPECT_EQ(tout - destruction - TypeOptionsCollecte{OC_Globale}, messages);
  // 0x0D is 1101 in binary: three bits set for the three options in defaut.
  EXPECT_EQ(defaut.Bits(), 0x0D);
}

}  // namespace NV_FICHIER
}  // namespace nv
