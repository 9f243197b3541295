// Temporary objects, the collector service, its storage and its singleton (see ramasse_miettes.h).
//
// The collector looks up `IMarquageTemporaire` and `ICollectable` on the object's own class
// (ConversionDynamique), without taking a reference: a counted lookup would destroy a self-destroying object
// that nobody references yet, and would touch the object from its destructor.
#include "core/ramasse_miettes.h"
#include "core/conversion_dynamique.h"
#include "core/garde_echec.h"

#include <mutex>
#include <utility>

namespace nv {

// ---------------------------------------------------------------------------------------------------
// TObjetTemporaire

TObjetTemporaire::~TObjetTemporaire() {
  if (FEstTemporaire) {
    try {
      SetEstTemporaire(false);
    } catch (...) {
      // nothing sensible to do while the object goes away
    }
  }
}

void TObjetTemporaire::SetEstTemporaire(bool Value) {
  if (Value == FEstTemporaire) return;
  if (Value)
    TSingletonRamasseMiettes::Ajouter(this);
  else
    TSingletonRamasseMiettes::Enlever(this);
}

bool TObjetTemporaire::ObtenirInterface(const TGUID& iid, IInterface** obj) {
  return TrouverInterface<IMarquageTemporaire, IObjetTemporaire>(this, iid, obj) ||
         TObjetInterfacable::ObtenirInterface(iid, obj);
}

// ---------------------------------------------------------------------------------------------------
// TServiceRamasseMiettes

bool TServiceRamasseMiettes::Ajouter(TObject* AObjet) {
  if (!AObjet) return false;
  if (auto* collectable = ConversionDynamique<ICollectable>(AObjet)) collectable->SetCollecteActive(false);
  if (!TServiceObjets::Ajouter(AObjet)) return false;
  if (auto* marquage = ConversionDynamique<IMarquageTemporaire>(AObjet)) marquage->MarquerTemporaire(true);
  return true;
}

bool TServiceRamasseMiettes::Enlever(TObject* AObjet) {
  if (!AObjet || !TServiceObjets::Enlever(AObjet)) return false;
  if (auto* marquage = ConversionDynamique<IMarquageTemporaire>(AObjet)) marquage->MarquerTemporaire(false);
  return true;
}

IPtr<IErreur> TServiceRamasseMiettes::Executer() {
  TObjectList* liste = GetListeObjets();
  // A destructor may hand over new temporary objects: they are collected in the same pass.
  while (liste->Count() > 0) {
    const int32_t dernier = liste->Count() - 1;
    if (auto* marquage = ConversionDynamique<IMarquageTemporaire>(liste->Items(dernier)))
      marquage->MarquerTemporaire(false);
    liste->Delete(dernier);
  }
  return nullptr;
}

// ---------------------------------------------------------------------------------------------------
// TSingletonRamasseMiettes

namespace {

std::atomic<TServiceRamasseMiettes*> GService{nullptr};
TStockageObjetsADetruireParThread* GStockage = nullptr;

std::mutex& VerrouCreation() {
  static std::mutex verrou;
  return verrou;
}

}  // namespace

TServiceRamasseMiettes* TSingletonRamasseMiettes::Service(bool ACreer) {
  TServiceRamasseMiettes* service = GService.load(std::memory_order_acquire);
  if (service || !ACreer) return service;
  {
    std::lock_guard<std::mutex> verrou(VerrouCreation());
    service = GService.load(std::memory_order_acquire);
    if (service) return service;
    auto* stockage = Creer<TStockageObjetsADetruireParThread>();
    auto liberation = EnCasDEchec([&] { stockage->Free(); });
    service = Creer<TServiceRamasseMiettes>("TSingletonRamasseMiettes", static_cast<TStockageDonnees*>(stockage));
    GStockage = stockage;
    GService.store(service, std::memory_order_release);
  }
  // Outside the lock: activation handlers may already hand objects over.
  TServicesApplication::Ajouter(IPtr<IServiceNorvane>(service), S_Defaut, PS_2, true);
  TClasseFinalisable::AjouterClasse<TSingletonRamasseMiettes>();
  return service;
}

TStockageObjetsADetruireParThread* TSingletonRamasseMiettes::Stockage() {
  return GService.load(std::memory_order_acquire) ? GStockage : nullptr;
}

IPtr<IServiceNorvane> TSingletonRamasseMiettes::GetService(bool ACreer) {
  return IPtr<IServiceNorvane>(Service(ACreer));
}

void TSingletonRamasseMiettes::Finaliser() {
  TServiceRamasseMiettes* service = GService.load(std::memory_order_acquire);
  if (!service) return;
  service->Invoquer();
  if (GStockage->GetNombreThreads() > 1) {
    // Other threads still hold objects: the sweep calls again later.
    TClasseFinalisable::AjouterClasse<TSingletonRamasseMiettes>();
    return;
  }
  GService.store(nullptr, std::memory_order_release);
  TStockageObjetsADetruireParThread* stockage = std::exchange(GStockage, nullptr);
  TServicesApplication::Enlever(service);
  service->Free();
  stockage->Free();
}

bool TSingletonRamasseMiettes::Ajouter(TObject* AObjet) { return Service(true)->Ajouter(AObjet); }

bool TSingletonRamasseMiettes::Enlever(TObject* AObjet) {
  TServiceRamasseMiettes* service = Service(false);
  return service && service->Enlever(AObjet);
}

int32_t TSingletonRamasseMiettes::Chercher(TObject* AObjet) {
  TServiceRamasseMiettes* service = Service(false);
  return service ? service->Chercher(AObjet) : -1;
}

}  // namespace nv
