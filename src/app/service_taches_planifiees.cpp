// The scheduled-task service, its per-thread store and its singleton.
#include "app/service_taches_planifiees.h"

#include <utility>
#include <vector>

#include "core/conversion_dynamique.h"
#include "core/erreur.h"
#include "core/garde_echec.h"

namespace nv {

// ---------------------------------------------------------------------------------------------------
// TServiceTachesPlanifiees

bool TServiceTachesPlanifiees::Ajouter(TObject* AObjet) {
  // A cast, not an interface query: a task registers itself while its count is still 0.
  if (!ConversionDynamique<ITachePlanifiee>(AObjet)) return false;
  return TServiceObjets::Ajouter(AObjet);
}

bool TServiceTachesPlanifiees::Enlever(TObject* AObjet) {
  if (!ConversionDynamique<ITachePlanifiee>(AObjet)) return false;
  return TServiceObjets::Enlever(AObjet);
}

IPtr<IErreur> TServiceTachesPlanifiees::Executer() {
  IPtr<IErreur> erreur;
  TObjectList* liste = GetListeObjets();
  // Copied, because a task's work may register or remove tasks and so change the live list under
  // the loop; a task added during the pass waits for the next one.
  const std::vector<TObject*> instantane = liste->Elements();
  for (TObject* objet : instantane) {
    // A task run earlier in the pass may have freed or removed this one.
    if (liste->IndexOf(objet) < 0) continue;
    IPtr<IErreur> erreurTache;
    if (auto* tache = ConversionDynamique<ITachePlanifiee>(objet)) {
      // Holds a reference for the run, so a task whose last outside reference goes while it works
      // is destroyed no earlier than the end of this block.
      IPtr<ITachePlanifiee> garde(tache);
      erreurTache = garde->ExecuterSiEcheance();
    } else {
      erreurTache = NouvelleErreur(MsgTacheSansInterface);
    }
    AjouterSousErreur(erreurTache, erreur, MsgErreurServiceTaches);
  }
  return erreur;
}

// ---------------------------------------------------------------------------------------------------
// TSingletonTachesPlanifiees

namespace {
// Service sets both pointers and Finaliser clears both; a non-nil GService is what marks the
// service as existing.
TServiceTachesPlanifiees* GService = nullptr;
TStockageTachesPlanifieesParThread* GStockage = nullptr;
}  // namespace

TServiceTachesPlanifiees* TSingletonTachesPlanifiees::Service(bool ACreer) {
  if (GService || !ACreer) return GService;
  auto* stockage = Creer<TStockageTachesPlanifieesParThread>();
  {
    // If building the service throws, the store is freed and GService stays nil, so a later call
    // can start again.
    auto liberation = EnCasDEchec([&] { stockage->Free(); });
    GService = Creer<TServiceTachesPlanifiees>("TSingletonTachesPlanifiees", static_cast<TStockageDonnees*>(stockage));
  }
  GStockage = stockage;
  TServicesApplication::Ajouter(IPtr<IServiceNorvane>(GService), S_Defaut, PS_2, true);
  TClasseFinalisable::AjouterClasse<TSingletonTachesPlanifiees>();
  return GService;
}

IPtr<IServiceNorvane> TSingletonTachesPlanifiees::GetService(bool ACreer) {
  return IPtr<IServiceNorvane>(Service(ACreer));
}

void TSingletonTachesPlanifiees::Finaliser() {
  // Emptied first, so a call to Service(false) during the teardown gets nil and a second Finaliser
  // returns at once.
  TServiceTachesPlanifiees* service = std::exchange(GService, nullptr);
  if (!service) return;
  TStockageTachesPlanifieesParThread* stockage = std::exchange(GStockage, nullptr);
  TServicesApplication::Enlever(service);
  // The service was built on this store and goes first; in the other order its destruction could
  // reach a freed store.
  service->Free();
  stockage->Free();
}

}  // namespace nv
