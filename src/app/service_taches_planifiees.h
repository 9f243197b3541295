// The scheduled-task service: the application service (genre S_Defaut, priority PS_2) that runs the
// loop tasks (tasks without a timer) each time the main loop finds no event waiting.
//
// The service keeps, per thread, a non-owning list of the tasks registered by that thread; a pass runs
// the calling thread's tasks in registration order, each through `ExecuterSiEcheance`, gathers their
// errors under "Erreur de TServiceTachesPlanifiees" and goes on after an error. Only objects that
// implement `ITachePlanifiee` are accepted. A task registered from another thread than the main one is
// never run by the main loop.
//
// `TSingletonTachesPlanifiees` creates the single service on the first registration of a loop task and
// frees it at the finalisation sweep (or earlier by `Finaliser`). The per-thread store caches the
// calling thread's list in a thread-local variable, and falls back to the plain lookup once it is being
// destroyed.
#pragma once

#include <atomic>
#include <cstdint>

#include "app/taches_planifiees.h"
#include "core/services_application.h"

namespace nv {

inline constexpr const char* MsgTacheSansInterface = "Tâche n'implémentant pas ITachePlanifiee";
inline constexpr const char* MsgErreurServiceTaches = "Erreur de TServiceTachesPlanifiees";

class TServiceTachesPlanifiees : public TServiceObjets {
  NV_CLASSE(TServiceTachesPlanifiees, TServiceObjets)
 public:
  using TServiceObjets::TServiceObjets;

  // False, list unchanged, for an object that is not a scheduled task.
  bool Ajouter(TObject* AObjet) override;
  bool Enlever(TObject* AObjet) override;

 protected:
  // One pass over the calling thread's tasks.
  IPtr<IErreur> Executer() override;
};

class TStockageTachesPlanifieesParThread : public TStockageObjetsParThread {
  NV_CLASSE(TStockageTachesPlanifieesParThread, TStockageObjetsParThread)
 public:
  TStockageTachesPlanifieesParThread() : TStockageObjetsParThread(nullptr, false) {}
};

class TSingletonTachesPlanifiees : public TSingletonServiceObjets<TSingletonTachesPlanifiees> {
 public:
  // The service "TSingletonTachesPlanifiees", created when asked and registered for S_Defaut at PS_2,
  // active. Nil when absent and not created.
  static IPtr<IServiceNorvane> GetService(bool ACreer);
  static TServiceTachesPlanifiees* Service(bool ACreer);
  // Takes the service out of the application services and frees it with its store.
  static void Finaliser();
};

}  // namespace nv
