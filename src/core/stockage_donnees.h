// Storage objects: where an application service keeps its working datum, either one datum shared by all
// threads (`TStockageObjets`, `TStockageInterfaces`) or one datum per thread (`TStockageParThread` and
// its descendants).
//
// Ownership: a storage owns its data and frees them at its destruction; `FProprietaire` names the
// object that owns the storage itself (a service frees the storage it owns), or is nil.
// Threads: only the per-thread storages are meant for several threads. Their entry list is guarded by
// a recursive lock (a datum released under the lock may come back to the storage on the same thread);
// each datum is used by its own thread only. A thread is identified by a token that lets any other
// thread ask whether it has ended (see `TIdentiteThread`). The data of ended threads are released by
// `Nettoyer`, called by the service before each invocation.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "core/interface.h"
#include "core/liste_objets.h"

namespace nv {

// An ordered list of counted interface references. Interfaces are compared by their `IInterface`
// pointer, which is the same whichever interface of an object it was reached through.
class TListeInterfaces : public TObject {
  NV_CLASSE(TListeInterfaces, TObject)
 public:
  ~TListeInterfaces() override { Clear(); }

  int32_t Count() const { return static_cast<int32_t>(FItems.size()); }
  // Raises EListError "Argument hors limites" out of range.
  const IPtr<IInterface>& Items(int32_t AIndex) const;
  int32_t Add(IInterface* AInterface);
  int32_t IndexOf(const IInterface* AInterface) const;
  // Removes the first occurrence; its former position, -1 when absent.
  int32_t Remove(const IInterface* AInterface);
  // Releases every reference, last first.
  void Clear();

 private:
  std::vector<IPtr<IInterface>> FItems;
};

// The identity of a thread: its system identifier and a token that the thread marks as ended when it
// exits (at the destruction of its thread-local state). Identities are compared by token, so a system
// identifier reused by a later thread is never taken for the earlier one. The calling thread is never
// seen as ended by itself, even once its thread-local state is gone (the main thread runs the
// finalisation sweep after that point).
class TIdentiteThread {
 public:
  static TIdentiteThread Courant();

  bool EstCourant() const;
  // The thread has exited (never true for the calling thread).
  bool EstTermine() const;
  std::thread::id Id() const { return FId; }

 private:
  std::thread::id FId;
  // The token; nil for an identity taken after the thread's thread-local state was destroyed.
  std::shared_ptr<const std::atomic<bool>> FTermine;
  // Compared, never read through: the token's address.
  const void* FCle = nullptr;
};

class TStockageDonnees : public TObject {
  NV_CLASSE(TStockageDonnees, TObject)
 public:
  explicit TStockageDonnees(TObject* AProprietaire) : FProprietaire(AProprietaire) {}

  TObject* Proprietaire() const { return FProprietaire; }
  // The datum for the calling thread.
  virtual TObject* GetDonnees() = 0;
  // Releases what is no longer needed; nothing here.
  virtual void Nettoyer() {}

 protected:
  TObject* FProprietaire;
};

// One object list for all threads.
class TStockageObjets : public TStockageDonnees {
  NV_CLASSE(TStockageObjets, TStockageDonnees)
 public:
  TStockageObjets(TObject* AProprietaire, bool AOwnsObjects) : TStockageDonnees(AProprietaire), FObjets(AOwnsObjects) {}
  TObject* GetDonnees() override { return &FObjets; }

 private:
  TObjectList FObjets;
};

// One interface list for all threads.
class TStockageInterfaces : public TStockageDonnees {
  NV_CLASSE(TStockageInterfaces, TStockageDonnees)
 public:
  explicit TStockageInterfaces(TObject* AProprietaire) : TStockageDonnees(AProprietaire) {}
  TObject* GetDonnees() override { return &FInterfaces; }

 private:
  TListeInterfaces FInterfaces;
};

// One entry of a per-thread storage: a thread and its datum (not owned by the entry).
class TObjetDeThread : public TObject {
  NV_CLASSE(TObjetDeThread, TObject)
 public:
  TObjetDeThread(TIdentiteThread AHandleThread, TObject* AObjet) : FHandleThread(AHandleThread), FObjet(AObjet) {}

  bool GetEstThreadCourant() const { return FHandleThread.EstCourant(); }
  bool GetEstThreadTermine() const { return FHandleThread.EstTermine(); }

  TIdentiteThread FHandleThread;
  TObject* FObjet;
};

class TStockageParThread : public TStockageDonnees {
  NV_CLASSE(TStockageParThread, TStockageDonnees)
 public:
  explicit TStockageParThread(TObject* AProprietaire);
  ~TStockageParThread() override;

  // The calling thread's datum, created (CreerDonnees) on its first request. A thread finds its datum
  // again in a thread-local cache of a few storages, without taking the lock; once the storage's
  // release has begun every request goes through the locked lookup.
  TObject* GetDonnees() override;
  // Takes the entries of ended threads out under the lock, then releases their data outside it.
  void Nettoyer() override;
  int32_t GetNombreThreads() const;

 protected:
  virtual TObject* CreerDonnees() = 0;
  // Frees the datum.
  virtual void LibererDonnee(TObject* ADonnee, bool AEstThreadCourant, bool AEstThreadTermine);
  // Releases each datum of ended threads (the list does not own them).
  virtual void LibererDonneesThreadsTermines(TObjectList& ADonnees);

  // Releases every entry through LibererDonnee. Each class that overrides LibererDonnee calls it from
  // its own destructor, so that its override still applies; the base destructor calls it last.
  void LibererEntrees() noexcept;

 private:
  mutable std::recursive_mutex FVerrou;
  std::vector<UniqueObjet<TObjetDeThread>> FObjetsParThread;
  // Tells this storage's cache entries from those of storages freed earlier (never reused).
  const uint64_t FNumero;
  std::atomic<bool> FLiberationEnCours{false};
};

// Per thread, an object list that owns its elements when FOwnsObjects.
class TStockageObjetsParThread : public TStockageParThread {
  NV_CLASSE(TStockageObjetsParThread, TStockageParThread)
 public:
  TStockageObjetsParThread(TObject* AProprietaire, bool AOwnsObjects)
      : TStockageParThread(AProprietaire), FOwnsObjects(AOwnsObjects) {}
  ~TStockageObjetsParThread() override;

  bool OwnsObjects() const { return FOwnsObjects; }

 protected:
  TObject* CreerDonnees() override;
  // The objects of a thread that is still running are not destroyed: its list is made non-owning first.
  void LibererDonnee(TObject* ADonnee, bool AEstThreadCourant, bool AEstThreadTermine) override;
  // An owning storage hands the objects of ended threads over to the calling thread's list (each once)
  // before their lists are freed.
  void LibererDonneesThreadsTermines(TObjectList& ADonnees) override;

  bool FOwnsObjects;
};

// Per thread, an interface list.
class TStockageInterfacesParThread : public TStockageParThread {
  NV_CLASSE(TStockageInterfacesParThread, TStockageParThread)
 public:
  explicit TStockageInterfacesParThread(TObject* AProprietaire) : TStockageParThread(AProprietaire) {}

 protected:
  TObject* CreerDonnees() override { return new TListeInterfaces(); }
};

}  // namespace nv
