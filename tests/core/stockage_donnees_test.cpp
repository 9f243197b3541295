// Storage objects: shared lists, per-thread data, the hand-over of the objects of ended threads, the
// release of the data at destruction, thread identities and interface lists.
#include "core/stockage_donnees.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

#include "core/objet_interfacable.h"
#include "core/support/services_essai.h"

namespace nv {
namespace NV_FICHIER {

using test::TObjetCompte;

// An object list that counts its destructions.
struct TListeEspion : TObjectList {
  int* detruites;
  TListeEspion(bool owns, int* d) : TObjectList(owns), detruites(d) {}
  ~TListeEspion() override { ++*detruites; }
};

class TStockageEspion : public TStockageObjetsParThread {
 public:
  TStockageEspion(bool owns, int* listesDetruites)
      : TStockageObjetsParThread(nullptr, owns), FListesDetruites(listesDetruites) {}

 protected:
  TObject* CreerDonnees() override { return new TListeEspion(FOwnsObjects, FListesDetruites); }

 private:
  int* FListesDetruites;
};

TObjectList* Liste(TStockageDonnees& s) { return static_cast<TObjectList*>(s.GetDonnees()); }

// Runs `f` on a new thread and waits for its end.
void SurUnAutreThread(const std::function<void()>& f) { std::thread(f).join(); }

// A thread that runs `f`, then waits until released; used to keep a thread alive.
class ThreadRetenu {
 public:
  explicit ThreadRetenu(std::function<void()> f) {
    FThread = std::thread([this, f] {
      f();
      std::unique_lock<std::mutex> l(FVerrou);
      FPret = true;
      FCondition.notify_all();
      FCondition.wait(l, [this] { return FLibere; });
    });
    std::unique_lock<std::mutex> l(FVerrou);
    FCondition.wait(l, [this] { return FPret; });
  }
  void Terminer() {
    {
      std::lock_guard<std::mutex> l(FVerrou);
      FLibere = true;
    }
    FCondition.notify_all();
    FThread.join();
  }
  ~ThreadRetenu() {
    if (FThread.joinable()) Terminer();
  }

 private:
  std::mutex FVerrou;
  std::condition_variable FCondition;
  bool FPret = false, FLibere = false;
  std::thread FThread;
};

TEST(StockageDonnees, SharedObjectListIsTheSameForEveryThreadAndOwnsAsAsked) {
  for (bool owns : {true, false}) {
    int detruits = 0;
    auto* objet = new TObjetCompte(&detruits);
    {
      TStockageObjets stockage(nullptr, owns);
      TObject* donneesAutreThread = nullptr;
      SurUnAutreThread([&] { donneesAutreThread = stockage.GetDonnees(); });
      EXPECT_EQ(stockage.GetDonnees(), donneesAutreThread);
      Liste(stockage)->Add(objet);
    }
    EXPECT_EQ(detruits, owns ? 1 : 0);
    if (!owns) delete objet;
  }
}

TEST(StockageDonnees, EachThreadHasItsOwnDatum) {
  int listes = 0;
  TStockageEspion stockage(true, &listes);
  TObject* principal = stockage.GetDonnees();
  EXPECT_EQ(stockage.GetDonnees(), principal);
  TObject* autre = nullptr;
  ThreadRetenu thread([&] { autre = stockage.GetDonnees(); });
  EXPECT_NE(autre, nullptr);
  EXPECT_NE(autre, principal);
  EXPECT_EQ(stockage.GetNombreThreads(), 2);
  stockage.Nettoyer();
  EXPECT_EQ(stockage.GetNombreThreads(), 2);
  thread.Terminer();
}

TEST(StockageDonnees, NettoyerHandsTheObjectsOfEndedThreadsOverOnce) {
  int detruits = 0, listes = 0;
  auto* stockage = new TStockageEspion(true, &listes);
  auto* partage = new TObjetCompte(&detruits);
  auto* propre = new TObjetCompte(&detruits);
  Liste(*stockage)->Add(partage);
  SurUnAutreThread([&] {
    Liste(*stockage)->Add(partage);
    Liste(*stockage)->Add(propre);
  });
  EXPECT_EQ(stockage->GetNombreThreads(), 2);

  stockage->Nettoyer();
  EXPECT_EQ(stockage->GetNombreThreads(), 1);
  EXPECT_EQ(listes, 1);
  EXPECT_EQ(detruits, 0);
  EXPECT_EQ(Liste(*stockage)->Elements(), (std::vector<TObject*>{partage, propre}));

  stockage->Free();
  EXPECT_EQ(detruits, 2);
  EXPECT_EQ(listes, 2);
}

TEST(StockageDonnees, NonOwningStorageFreesTheListsOfEndedThreadsOnly) {
  int detruits = 0, listes = 0;
  TObjetCompte objet(&detruits);
  TStockageEspion stockage(false, &listes);
  Liste(stockage);
  SurUnAutreThread([&] { Liste(stockage)->Add(&objet); });
  stockage.Nettoyer();
  EXPECT_EQ(listes, 1);
  EXPECT_EQ(detruits, 0);
  EXPECT_EQ(Liste(stockage)->Count(), 0);
}

TEST(StockageDonnees, DestructionSparesTheObjectsOfALivingThread) {
  int detruitsAutre = 0, detruitsPrincipal = 0, listes = 0;
  auto* objetAutre = new TObjetCompte(&detruitsAutre);
  auto* stockage = new TStockageEspion(true, &listes);
  Liste(*stockage)->Add(new TObjetCompte(&detruitsPrincipal));
  ThreadRetenu thread([&] { Liste(*stockage)->Add(objetAutre); });
  stockage->Free();
  EXPECT_EQ(listes, 2);
  EXPECT_EQ(detruitsPrincipal, 1);
  EXPECT_EQ(detruitsAutre, 0);
  thread.Terminer();
  delete objetAutre;
}

TEST(StockageDonnees, DestructionFreesTheObjectsOfEndedThreads) {
  int detruits = 0, listes = 0;
  auto* stockage = new TStockageEspion(true, &listes);
  SurUnAutreThread([&] { Liste(*stockage)->Add(new TObjetCompte(&detruits)); });
  stockage->Free();
  EXPECT_EQ(detruits, 1);
  EXPECT_EQ(listes, 1);
}

TEST(StockageDonnees, ThreadIdentityTellsTheCallingThreadAndTheEndedOnes) {
  const TIdentiteThread principal = TIdentiteThread::Courant();
  EXPECT_TRUE(principal.EstCourant());
  EXPECT_FALSE(principal.EstTermine());
  TIdentiteThread autre;
  bool principalVuDAilleurs = true;
  SurUnAutreThread([&] {
    autre = TIdentiteThread::Courant();
    principalVuDAilleurs = principal.EstCourant();
  });
  EXPECT_FALSE(principalVuDAilleurs);
  EXPECT_FALSE(autre.EstCourant());
  EXPECT_TRUE(autre.EstTermine());
  EXPECT_FALSE(TIdentiteThread().EstTermine());
  EXPECT_FALSE(TIdentiteThread().EstCourant());
}

TEST(StockageDonnees, PerThreadInterfaceListsAreDistinct) {
  TStockageInterfacesParThread stockage(nullptr);
  TObject* autre = nullptr;
  SurUnAutreThread([&] { autre = stockage.GetDonnees(); });
  EXPECT_NE(stockage.GetDonnees(), autre);
  // varies: the factory's result
  EXPECT_NE(dynamic_cast<TListeInterfaces*>(stockage.GetDonnees()), nullptr);
  stockage.Nettoyer();
  EXPECT_EQ(stockage.GetNombreThreads(), 1);
}

TEST(ListeInterfaces, HoldsAReferencePerEntryAndComparesByIdentity) {
  auto* objet = Creer<TObjetInterfacable>(false);
  {
    TListeInterfaces liste;
    EXPECT_EQ(liste.Add(objet), 0);
    EXPECT_EQ(liste.Add(static_cast<IAvecConteneur*>(objet)), 1);
    EXPECT_EQ(objet->CompteurReferences(), 2);
    EXPECT_EQ(liste.IndexOf(static_cast<IAvecConteneur*>(objet)), 0);
    EXPECT_EQ(liste.Remove(objet), 0);
    EXPECT_EQ(liste.Count(), 1);
    EXPECT_EQ(liste.Remove(nullptr), -1);
    try {
      liste.Items(1);
      ADD_FAILURE();
    } catch (const EListError& e) {
      EXPECT_EQ(e.Message(), "Argument hors limites");
    }
  }
  EXPECT_EQ(objet->CompteurReferences(), 0);
  objet->Free();
}

}  // namespace NV_FICHIER
}  // namespace nv
