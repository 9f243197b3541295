// The table of application services, the service base classes and the service-events manager.
//
// The table walks its lists over snapshots of raw pointers and skips a service that has left its list
// meanwhile: a service may add, move, remove or free services (itself included) while it runs, and a
// freed service has left the table (its destruction takes it out).
#include "core/services_application.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

namespace nv {

// ---------------------------------------------------------------------------------------------------
// The service-events manager: this unit's initialisation creates it, its finalisation frees it.

namespace {

TMulticastEventsManager* GEvenementsServices = nullptr;

struct InitialisationEvenementsServices {
  InitialisationEvenementsServices() { GEvenementsServices = new TMulticastEventsManager(); }
  ~InitialisationEvenementsServices() { Liberer(GEvenementsServices); }
};
InitialisationEvenementsServices GInitialisationEvenementsServices;

}  // namespace

TMulticastEventsManager* EvenementsServices() { return GEvenementsServices; }

// ---------------------------------------------------------------------------------------------------
// TServicesApplication

namespace {

using ListeServices = std::vector<IPtr<IServiceNorvane>>;

struct TableServices {
  std::array<std::array<ListeServices, 3>, 2> Listes;
};

TableServices* GTableServices = nullptr;

TableServices& Table() {
  if (!GTableServices) {
    GTableServices = new TableServices();
    TClasseFinalisable::AjouterClasse<TServicesApplication>();
  }
  return *GTableServices;
}

ListeServices* Liste(TypeGenreService AGenre, TypePriorite APriorite) {
  if (!GTableServices) return nullptr;
  return &GTableServices->Listes.at(AGenre).at(APriorite);
}

bool Contient(const ListeServices* AListe, const IServiceNorvane* AService) {
  return AListe && std::any_of(AListe->begin(), AListe->end(),
                               [AService](const IPtr<IServiceNorvane>& s) { return s.get() == AService; });
}

// Takes the service out of whichever list holds it; the reference is handed back to the caller, so that
// its release happens once the table is consistent again.
IPtr<IServiceNorvane> Retirer(const IServiceNorvane* AService) {
  if (!GTableServices || !AService) return nullptr;
  for (auto& genre : GTableServices->Listes) {
    for (auto& liste : genre) {
      auto it = std::find_if(liste.begin(), liste.end(),
                             [AService](const IPtr<IServiceNorvane>& s) { return s.get() == AService; });
      if (it != liste.end()) {
        IPtr<IServiceNorvane> retire = std::move(*it);
        liste.erase(it);
        return retire;
      }
    }
  }
  return nullptr;
}

std::vector<IServiceNorvane*> Instantane(const ListeServices* AListe) {
  std::vector<IServiceNorvane*> resultat;
  if (AListe)
    for (const auto& s : *AListe) resultat.push_back(s.get());
  return resultat;
}

constexpr TypeGenreService KGenres[] = {S_Defaut, S_OnIdle};
constexpr TypePriorite KPriorites[] = {PS_1, PS_2, PS_3};

}  // namespace

bool TServicesApplication::Ajouter(const IPtr<IServiceNorvane>& AServiceNorvane, TypeGenreService AGenreService,
                                   TypePriorite APriorite, bool AActiverService) {
  if (!AServiceNorvane) return false;
  IPtr<IServiceNorvane> service = AServiceNorvane;
  Table();
  const bool absent = !Retirer(service.get());
  Liste(AGenreService, APriorite)->push_back(service);
  if (AActiverService) service->SetServiceActif(true);
  return absent;
}

bool TServicesApplication::Enlever(IServiceNorvane* AServiceNorvane) {
  if (!GTableServices) return false;
  return static_cast<bool>(Retirer(AServiceNorvane));
}

void TServicesApplication::Invoquer(TypeGenreService AGenreService) {
  Table();
  for (TypePriorite priorite : KPriorites) {
    for (IServiceNorvane* service : Instantane(Liste(AGenreService, priorite))) {
      if (!Contient(Liste(AGenreService, priorite), service)) continue;
      if (service->GetServiceActif()) service->Invoquer();
    }
  }
}

void TServicesApplication::Arreter() {
  Table();
  for (TypeGenreService genre : KGenres) {
    for (TypePriorite priorite : KPriorites) {
      for (IServiceNorvane* service : Instantane(Liste(genre, priorite)))
        if (Contient(Liste(genre, priorite), service)) service->SetServiceActif(false);
    }
  }
}

void TServicesApplication::Finaliser() {
  TableServices* table = std::exchange(GTableServices, nullptr);
  delete table;
}

bool TServicesApplication::EstCree() { return GTableServices != nullptr; }

int32_t TServicesApplication::NombreServices(TypeGenreService AGenreService, TypePriorite APriorite) {
  const ListeServices* liste = Liste(AGenreService, APriorite);
  return liste ? static_cast<int32_t>(liste->size()) : 0;
}

// ---------------------------------------------------------------------------------------------------
// TServiceNorvane

TServiceNorvane::TServiceNorvane(const std::string& ANom, TStockageDonnees* AStockageDonnees)
    : TObjetInterfacable(false), FNom(ANom), FStockageDonnees(AStockageDonnees) {}

void TServiceNorvane::BeforeDestruction() {
  TObjetInterfacable::BeforeDestruction();
  TServicesApplication::Enlever(this);
  SetServiceActif(false);
}

TServiceNorvane::~TServiceNorvane() {
  // Freed by a plain delete: the same steps, without letting an exception out.
  if (!DestructionEnCours()) {
    TObjetInterfacable::BeforeDestruction();
    try {
      TServicesApplication::Enlever(this);
      SetServiceActif(false);
    } catch (...) {
    }
  }
  if (FStockageDonnees && FStockageDonnees->Proprietaire() == static_cast<TObject*>(this)) Liberer(FStockageDonnees);
}

bool TServiceNorvane::ObtenirInterface(const TGUID& iid, IInterface** obj) {
  return TrouverInterface<IServiceNorvane>(this, iid, obj) || TObjetInterfacable::ObtenirInterface(iid, obj);
}

void TServiceNorvane::SetServiceActif(bool Value) {
  if (Value == FServiceActif) return;
  FServiceActif = Value;
  if (TMulticastEventsManager* evenements = EvenementsServices())
    evenements->Event<TActivationServiceEvent>()->Invoke(IPtr<IServiceNorvane>(this));
}

IPtr<IErreur> TServiceNorvane::Invoquer() {
  if (FInvocationEnCours) return nullptr;
  FInvocationEnCours = true;
  // An invocation that raises must not leave the service refusing every later invocation.
  struct FinInvocation {
    bool& Drapeau;
    ~FinInvocation() { Drapeau = false; }
  } fin{FInvocationEnCours};

  if (FStockageDonnees) FStockageDonnees->Nettoyer();
  IPtr<IErreur> erreur = Executer();
  if (erreur)
    if (TMulticastEventsManager* evenements = EvenementsServices())
      evenements->Event<TErreurServiceEvent>()->Invoke(IPtr<IServiceNorvane>(this), erreur);
  FInvocationEnCours = false;
  if (FInvoquerUneSeuleFois) SetServiceActif(false);
  return erreur;
}

// ---------------------------------------------------------------------------------------------------
// TServiceObjets

TServiceObjets::TServiceObjets(const std::string& ANom, bool AOwnsObjects) : TServiceNorvane(ANom, nullptr) {
  FStockageDonnees = new TStockageObjets(this, AOwnsObjects);
}

TServiceObjets::TServiceObjets(const std::string& ANom, TStockageDonnees* AStockageDonnees)
    : TServiceNorvane(ANom, AStockageDonnees) {
  if (!FStockageDonnees) FStockageDonnees = new TStockageObjets(this, false);
}

bool TServiceObjets::ObtenirInterface(const TGUID& iid, IInterface** obj) {
  return TrouverInterface<IServiceObjets>(this, iid, obj) || TServiceNorvane::ObtenirInterface(iid, obj);
}

TObjectList* TServiceObjets::GetListeObjets() { return static_cast<TObjectList*>(FStockageDonnees->GetDonnees()); }

bool TServiceObjets::Ajouter(TObject* AObjet) {
  TObjectList* liste = GetListeObjets();
  if (liste->IndexOf(AObjet) >= 0) return false;
  liste->Add(AObjet);
  return true;
}

bool TServiceObjets::Enlever(TObject* AObjet) { return GetListeObjets()->Extract(AObjet) != nullptr; }

int32_t TServiceObjets::Chercher(TObject* AObjet) { return GetListeObjets()->IndexOf(AObjet); }

// ---------------------------------------------------------------------------------------------------
// TServiceInterfaces

TServiceInterfaces::TServiceInterfaces(const std::string& ANom, TStockageDonnees* AStockageDonnees)
    : TServiceNorvane(ANom, AStockageDonnees) {
  if (!FStockageDonnees) FStockageDonnees = new TStockageInterfaces(this);
}

bool TServiceInterfaces::ObtenirInterface(const TGUID& iid, IInterface** obj) {
  return TrouverInterface<IServiceInterfaces>(this, iid, obj) || TServiceNorvane::ObtenirInterface(iid, obj);
}

TListeInterfaces* TServiceInterfaces::GetInterfaces() {
  return static_cast<TListeInterfaces*>(FStockageDonnees->GetDonnees());
}

bool TServiceInterfaces::Ajouter(IInterface* AInterface) {
  TListeInterfaces* liste = GetInterfaces();
  if (liste->IndexOf(AInterface) >= 0) return false;
  liste->Add(AInterface);
  return true;
}

bool TServiceInterfaces::Enlever(IInterface* AInterface) { return GetInterfaces()->Remove(AInterface) >= 0; }

}  // namespace nv
