// The collectable-objects service: the application service that asks every object registered with it to
// collect itself, each time the main loop finds its message queue empty (genre `S_Defaut`, last priority,
// so after the garbage collector), and once more when the loop ends. Every table of the object database
// registers at its creation and leaves at its destruction: for a table, collecting is its compaction (its
// article objects destroyed, its storage trimmed; a table of transients emptied). An article object
// taken from a table therefore lasts until the program next waits for a message.
//
// The service answers `ICollectable` itself: its own options ([OC_Globale] at creation) are those of a
// delegate created on first use, its active flag is the service's; `ActiverOptionsCollecte` and
// `DesactiverOptionsCollecte` go to the registered objects, not to the service's options. A collection
// asked with a mode that shares no option with the service's own does nothing; otherwise each registered
// object, in registration order, collects with the service's full options, and its error becomes a
// sub-error of "TServiceCollectables.Collecter".
//
// It is reached through `TSingletonCollectables`, which creates the one service on first use, active.
//
// Ownership: the singleton owns the service, the service owns its per-thread storage and its delegate; a
// thread's list holds the interfaces of the objects it registered (a table counts no references: it leaves
// the list before it is freed). Threads: each thread registers into and collects its own list; the object
// database itself is used from the main thread.
#pragma once

#include <string>
#include <vector>

#include "core/collectables.h"
#include "core/services_application.h"
#include "core/stockage_donnees.h"

namespace nv {

inline constexpr const char* NomServiceCollectables = "TSingletonCollectables";
inline constexpr const char* MsgServiceCollectablesCollecter = "TServiceCollectables.Collecter";

// The service's storage: per thread, the list of the collectables that thread registered.
class TStockageCollectablesParThread : public TStockageInterfacesParThread {
  NV_CLASSE(TStockageCollectablesParThread, TStockageInterfacesParThread)
 public:
  TStockageCollectablesParThread() : TStockageInterfacesParThread(nullptr) {}
  void SetProprietaire(TObject* AProprietaire) { FProprietaire = AProprietaire; }
};

class TServiceCollectables : public TServiceInterfaces, public virtual ICollectable {
  NV_CLASSE(TServiceCollectables, TServiceInterfaces)
 public:
  // A nil storage means one interface list shared by all threads, owned by the service.
  TServiceCollectables(const std::string& ANom, TStockageDonnees* AStockageDonnees);
  ~TServiceCollectables() override;

  // An interface that does not answer ICollectable is refused with false.
  bool Ajouter(IInterface* AInterface) override;
  bool Enlever(IInterface* AInterface) override;

  TypeOptionsCollecte GetOptionsCollecte() override { return DelegueCollectable()->GetOptionsCollecte(); }
  void SetOptionsCollecte(TypeOptionsCollecte AOptions) override { DelegueCollectable()->SetOptionsCollecte(AOptions); }
  bool GetCollecteActive() override { return GetServiceActif(); }
  void SetCollecteActive(bool AValeur) override { SetServiceActif(AValeur); }
  void ActiverOptionsCollecte(TypeOptionsCollecte AOptions) override;
  void DesactiverOptionsCollecte(TypeOptionsCollecte AOptions) override;
  void Collecter(TypeOptionsCollecte AModeCollectable, IPtr<IErreur>& AErreur) override;

  // How many collections ran (a mode sharing an option with the service's); the debug check of the
  // article objects compares against it.
  static uint32_t NombreCollectes();

 protected:
  // One collection with the service's own options; its error is the invocation's.
  IPtr<IErreur> Executer() override;
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override;

 private:
  TCustomCollectable* DelegueCollectable();
  // The calling thread's collectables, in registration order.
  std::vector<IPtr<ICollectable>> CollectablesDuThread();

  UniqueObjet<TCustomCollectable> FDelegueCollectable;
};

class TSingletonCollectables : public TSingletonServiceInterfaces<TSingletonCollectables> {
 public:
  // The service, created when asked: a per-thread storage, then the service owning it, registered for
  // S_Defaut at PS_3, active. Nil when absent and not created.
  static IPtr<IServiceNorvane> GetService(bool ACreer);
  static TServiceCollectables* Service(bool ACreer);
  // Takes the service out of the application services and frees it.
  static void Finaliser();
  static bool Ajouter(IInterface* AInterface) { return Service(true)->Ajouter(AInterface); }
  // False and nothing created when there is no service.
  static bool Enlever(IInterface* AInterface);
};

}  // namespace nv
