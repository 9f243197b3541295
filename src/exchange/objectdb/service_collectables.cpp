/*
 * Keeps a list of interfaces that answer ICollectable and asks each in turn to collect. Ajouter
 * and Enlever filter what reaches the inherited list, and Executer runs Collecter with the
 * service's own options. The singleton functions create the service on demand, publish it through
 * one global pointer and take it down in Finaliser, after which removals are harmlessly refused.
 */
#include "exchange/objectdb/service_collectables.h"

#include <atomic>

#include "core/garde_echec.h"

namespace nv {

namespace {

// The number of collections run, read by the debug check of the article objects.
std::atomic<uint32_t> GNombreCollectes{0};

// Set once the service is built and cleared at the start of Finaliser; null means there is no
// service.
TServiceCollectables* GServiceCollectables = nullptr;

}  // namespace

// --- TServiceCollectables --------------------------------------------------------------------------

TServiceCollectables::TServiceCollectables(const std::string& ANom, TStockageDonnees* AStockageDonnees)
    : TServiceInterfaces(ANom, AStockageDonnees) {
  DelegueCollectable()->SetOptionsCollecte(TypeOptionsCollecte{OC_Globale});
}

TServiceCollectables::~TServiceCollectables() { FDelegueCollectable.reset(); }

bool TServiceCollectables::ObtenirInterface(const TGUID& iid, IInterface** obj) {
  return TrouverInterface<ICollectable>(this, iid, obj) || TServiceInterfaces::ObtenirInterface(iid, obj);
}

TCustomCollectable* TServiceCollectables::DelegueCollectable() {
  if (!FDelegueCollectable) FDelegueCollectable.reset(Creer<TCustomCollectable>(false, nullptr));
  return FDelegueCollectable.get();
}

// Relaxed order is enough: the number alone matters and it guards no other data. It wraps to 0
// after 4294967295, so compare for difference, not for order.
uint32_t TServiceCollectables::NombreCollectes() { return GNombreCollectes.load(std::memory_order_relaxed); }

bool TServiceCollectables::Ajouter(IInterface* AInterface) {
  // Held while it is looked at: a counted object that nobody references yet must not die on the query.
  IPtr<IInterface> garde(AInterface);
  if (!garde || !Supports<ICollectable>(garde)) return false;
  return TServiceInterfaces::Ajouter(AInterface);
}

bool TServiceCollectables::Enlever(IInterface* AInterface) {
  IPtr<IInterface> garde(AInterface);
  if (!garde || !Supports<ICollectable>(garde)) return false;
  return TServiceInterfaces::Enlever(AInterface);
}

std::vector<IPtr<ICollectable>> TServiceCollectables::CollectablesDuThread() {
  // A copy: a collection may free objects that leave the list meanwhile, checked before each is asked.
  std::vector<IPtr<ICollectable>> resultat;
  TListeInterfaces* liste = GetInterfaces();
  for (int32_t i = 0; i < liste->Count(); ++i)
    if (IPtr<ICollectable> c = Supports<ICollectable>(liste->Items(i))) resultat.push_back(std::move(c));
  return resultat;
}

// The copy lives until the loop ends, so an object may leave the list while the others are being
// told.
void TServiceCollectables::ActiverOptionsCollecte(TypeOptionsCollecte AOptions) {
  for (const IPtr<ICollectable>& c : CollectablesDuThread()) c->ActiverOptionsCollecte(AOptions);
}

void TServiceCollectables::DesactiverOptionsCollecte(TypeOptionsCollecte AOptions) {
  for (const IPtr<ICollectable>& c : CollectablesDuThread()) c->DesactiverOptionsCollecte(AOptions);
}

// The mode only decides whether to run: if it shares no option with the service's, nothing is
// asked and the count does not move. Otherwise the objects receive the service's options, not the
// mode.
void TServiceCollectables::Collecter(TypeOptionsCollecte AModeCollectable, IPtr<IErreur>& AErreur) {
  const TypeOptionsCollecte options = GetOptionsCollecte();
  if ((options * AModeCollectable).EstVide()) return;
  // Counted before the first object is asked, so code running inside a collection already sees the
  // new number.
  GNombreCollectes.fetch_add(1, std::memory_order_relaxed);
  TListeInterfaces* liste = GetInterfaces();
  // Count is read again at each turn because a collection may shorten the list.
  for (int32_t i = 0; i < liste->Count(); ++i) {
    IPtr<ICollectable> collectable = Supports<ICollectable>(liste->Items(i));
    if (!collectable) continue;
    // A fresh error for each object, so one failure neither stops the loop nor hides the next.
    IPtr<IErreur> erreur;
    collectable->Collecter(options, erreur);
    if (erreur) erreur->AjouterAErreur(AErreur, MsgServiceCollectablesCollecter);
  }
}

IPtr<IErreur> TServiceCollectables::Executer() {
  IPtr<IErreur> erreur;
  Collecter(GetOptionsCollecte(), erreur);
  return erreur;
}

// --- TSingletonCollectables ------------------------------------------------------------------------

TServiceCollectables* TSingletonCollectables::Service(bool ACreer) {
  if (GServiceCollectables || !ACreer) return GServiceCollectables;
  auto* stockage = Creer<TStockageCollectablesParThread>();
  // Until the service exists nothing else owns the storage, so a failure while creating the
  // service must free it.
  auto liberation = EnCasDEchec([&] { stockage->Free(); });
  auto* service = Creer<TServiceCollectables>(NomServiceCollectables, static_cast<TStockageDonnees*>(stockage));
  // Storage and service refer to each other: the storage is created without an owner, which is
  // filled in here.
  stockage->SetProprietaire(service);
  // Published before registration, so a call to Service made meanwhile finds this one and does not
  // create a second.
  GServiceCollectables = service;
  TServicesApplication::Ajouter(IPtr<IServiceNorvane>(service), S_Defaut, PS_3, true);
  TClasseFinalisable::AjouterClasse<TSingletonCollectables>();
  return service;
}

IPtr<IServiceNorvane> TSingletonCollectables::GetService(bool ACreer) { return IPtr<IServiceNorvane>(Service(ACreer)); }

void TSingletonCollectables::Finaliser() {
  TServiceCollectables* service = GServiceCollectables;
  // Cleared first, so objects that try to leave while the service is being freed get false and do
  // not reach it. A second call then returns at once.
  GServiceCollectables = nullptr;
  if (!service) return;
  TServicesApplication::Enlever(service);
  service->Free();
}

bool TSingletonCollectables::Enlever(IInterface* AInterface) {
  // Does not create: an object destroyed after Finaliser must not bring the service back.
  TServiceCollectables* service = Service(false);
  return service && service->Enlever(AInterface);
}

}  // namespace nv
