// Storage objects of the application services: interface lists, thread identities and the per-thread
// storages (see stockage_donnees.h for ownership and locking).
#include "core/stockage_donnees.h"

#include <unordered_set>
#include <utility>

#include "core/garde_echec.h"

namespace nv {

// ---------------------------------------------------------------------------------------------------
// TListeInterfaces

const IPtr<IInterface>& TListeInterfaces::Items(int32_t AIndex) const {
  if (AIndex < 0 || AIndex >= Count()) throw EListError(MsgArgumentHorsLimites);
  return FItems[static_cast<size_t>(AIndex)];
}

int32_t TListeInterfaces::Add(IInterface* AInterface) {
  FItems.emplace_back(AInterface);
  return Count() - 1;
}

int32_t TListeInterfaces::IndexOf(const IInterface* AInterface) const {
  for (size_t i = 0; i < FItems.size(); ++i)
    if (FItems[i].get() == AInterface) return static_cast<int32_t>(i);
  return -1;
}

int32_t TListeInterfaces::Remove(const IInterface* AInterface) {
  int32_t i = IndexOf(AInterface);
  if (i >= 0) {
    // Out of the list before the release, which may come back to the list.
    IPtr<IInterface> retiree = std::move(FItems[static_cast<size_t>(i)]);
    FItems.erase(FItems.begin() + i);
  }
  return i;
}

void TListeInterfaces::Clear() {
  while (!FItems.empty()) {
    IPtr<IInterface> derniere = std::move(FItems.back());
    FItems.pop_back();
  }
}

// ---------------------------------------------------------------------------------------------------
// TIdentiteThread

namespace {

// The calling thread's token address, and whether its guardian is gone. Both are trivially destructible,
// so they stay readable until the thread ends, after the guardian below.
thread_local const void* GCleThread = nullptr;
thread_local bool GGardienDetruit = false;

// Created on a thread's first use of its identity; marks the token as ended when the thread exits.
struct GardienThread {
  std::shared_ptr<std::atomic<bool>> Termine = std::make_shared<std::atomic<bool>>(false);
  GardienThread() { GCleThread = Termine.get(); }
  ~GardienThread() {
    Termine->store(true, std::memory_order_release);
    GGardienDetruit = true;
  }
};

thread_local GardienThread GGardienThread;

const void* CleThreadCourant() {
  if (!GGardienDetruit) static_cast<void>(GGardienThread.Termine);
  return GCleThread;
}

}  // namespace

TIdentiteThread TIdentiteThread::Courant() {
  TIdentiteThread identite;
  identite.FId = std::this_thread::get_id();
  if (!GGardienDetruit) identite.FTermine = GGardienThread.Termine;
  identite.FCle = CleThreadCourant();
  return identite;
}

bool TIdentiteThread::EstCourant() const { return FCle && FCle == CleThreadCourant(); }

bool TIdentiteThread::EstTermine() const {
  return FTermine && FTermine->load(std::memory_order_acquire) && !EstCourant();
}

// ---------------------------------------------------------------------------------------------------
// TStockageParThread

namespace {

std::atomic<uint64_t> GNumeroStockageParThread{0};

// The calling thread's data in the last few per-thread storages it asked (numero 0: a free slot).
struct TCacheDonneeDeThread {
  uint64_t Numero = 0;
  TObject* Donnee = nullptr;
};
constexpr size_t NbCachesDonneesDeThread = 8;
thread_local TCacheDonneeDeThread GCachesDonneesDeThread[NbCachesDonneesDeThread];
thread_local size_t GProchainCacheDonneeDeThread = 0;

void OublierCacheDonneeDeThread(uint64_t ANumero) {
  for (auto& cache : GCachesDonneesDeThread)
    if (cache.Numero == ANumero) cache = TCacheDonneeDeThread{};
}

}  // namespace

TStockageParThread::TStockageParThread(TObject* AProprietaire)
    : TStockageDonnees(AProprietaire), FNumero(++GNumeroStockageParThread) {}

TStockageParThread::~TStockageParThread() { LibererEntrees(); }

TObject* TStockageParThread::GetDonnees() {
  const bool avecCache = !FLiberationEnCours.load();
  if (avecCache)
    for (const auto& cache : GCachesDonneesDeThread)
      if (cache.Numero == FNumero) return cache.Donnee;
  TObject* donnee = nullptr;
  {
    std::lock_guard<std::recursive_mutex> verrou(FVerrou);
    for (const auto& entree : FObjetsParThread)
      if (entree->GetEstThreadCourant()) donnee = entree->FObjet;
    if (!donnee) {
      donnee = CreerDonnees();
      auto liberation = EnCasDEchec([&] {
        if (donnee) donnee->Free();
      });
      UniqueObjet<TObjetDeThread> entree(new TObjetDeThread(TIdentiteThread::Courant(), donnee));
      FObjetsParThread.push_back(std::move(entree));
    }
  }
  if (avecCache && !FLiberationEnCours.load()) {
    GCachesDonneesDeThread[GProchainCacheDonneeDeThread] = TCacheDonneeDeThread{FNumero, donnee};
    GProchainCacheDonneeDeThread = (GProchainCacheDonneeDeThread + 1) % NbCachesDonneesDeThread;
  }
  return donnee;
}

void TStockageParThread::Nettoyer() {
  TObjectList termines(false);
  {
    std::lock_guard<std::recursive_mutex> verrou(FVerrou);
    std::erase_if(FObjetsParThread, [&termines](const UniqueObjet<TObjetDeThread>& entree) {
      if (!entree->GetEstThreadTermine()) return false;
      termines.Add(entree->FObjet);
      return true;
    });
  }
  if (termines.Count() > 0) LibererDonneesThreadsTermines(termines);
}

int32_t TStockageParThread::GetNombreThreads() const {
  std::lock_guard<std::recursive_mutex> verrou(FVerrou);
  return static_cast<int32_t>(FObjetsParThread.size());
}

void TStockageParThread::LibererDonnee(TObject* ADonnee, bool, bool) {
  if (ADonnee) ADonnee->Free();
}

void TStockageParThread::LibererDonneesThreadsTermines(TObjectList& ADonnees) {
  for (TObject* donnee : ADonnees.Elements()) LibererDonnee(donnee, false, true);
}

void TStockageParThread::LibererEntrees() noexcept {
  // From here on, data are found by the locked lookup only (a released datum may ask again).
  FLiberationEnCours.store(true);
  OublierCacheDonneeDeThread(FNumero);
  std::lock_guard<std::recursive_mutex> verrou(FVerrou);
  // A released datum may ask the storage again on this thread and add an entry: loop until empty.
  while (!FObjetsParThread.empty()) {
    std::vector<UniqueObjet<TObjetDeThread>> entrees = std::move(FObjetsParThread);
    FObjetsParThread.clear();
    for (auto& entree : entrees) {
      try {
        LibererDonnee(entree->FObjet, entree->GetEstThreadCourant(), entree->GetEstThreadTermine());
      } catch (...) {
        // the storage is going away: a datum that fails to go is not retried
      }
      entree.reset();
    }
  }
}

// ---------------------------------------------------------------------------------------------------
// TStockageObjetsParThread

TStockageObjetsParThread::~TStockageObjetsParThread() { LibererEntrees(); }

TObject* TStockageObjetsParThread::CreerDonnees() { return new TObjectList(FOwnsObjects); }

void TStockageObjetsParThread::LibererDonnee(TObject* ADonnee, bool AEstThreadCourant, bool AEstThreadTermine) {
  if (!AEstThreadCourant && !AEstThreadTermine && ADonnee) static_cast<TObjectList*>(ADonnee)->SetOwnsObjects(false);
  TStockageParThread::LibererDonnee(ADonnee, AEstThreadCourant, AEstThreadTermine);
}

void TStockageObjetsParThread::LibererDonneesThreadsTermines(TObjectList& ADonnees) {
  if (FOwnsObjects && ADonnees.Count() > 0) {
    auto* courante = static_cast<TObjectList*>(GetDonnees());
    std::unordered_set<const TObject*> presents(courante->Elements().begin(), courante->Elements().end());
    for (TObject* donnee : ADonnees.Elements()) {
      auto* liste = static_cast<TObjectList*>(donnee);
      if (!liste) continue;
      for (TObject* objet : liste->Elements())
        if (presents.insert(objet).second) courante->Add(objet);
      liste->SetOwnsObjects(false);
    }
  }
  TStockageParThread::LibererDonneesThreadsTermines(ADonnees);
}

}  // namespace nv
