// Application services: named units of background work that the main loop invokes at fixed moments.
//
// `TServicesApplication` is the class-level table of services: per genre (`S_Defaut`: whenever the
// message queue is empty; `S_OnIdle`: from the idle handler) and per priority (`PS_1` before `PS_2`
// before `PS_3`), one ordered list of counted `IServiceNorvane` references. Services are created with
// ADetacher false: the counted references of the table never free them; their owner does, and a
// service leaves the table when it is freed.
//
// A service refuses re-entry, can switch itself off after one invocation, and keeps its working datum
// in a storage object (stockage_donnees.h). The process-wide service-events manager carries
// `TActivationServiceEvent` (the active flag of a service changed) and `TErreurServiceEvent` (an
// invocation produced an error); it exists from the static initialisation of this unit to its static
// destruction and is nil outside.
//
// `TSingletonService<S>` and its descendants give class-level access to one service instance; the
// concrete singleton S supplies `GetService(ACreer)` and `Finaliser()` (see ramasse_miettes.h).
//
// Threads: the table and the singletons are driven by the main thread; only the per-thread storages
// are shared between threads.
#pragma once

#include <cstdint>
#include <string>

#include "core/evenements.h"
#include "core/objet_interfacable.h"
#include "core/resultat.h"
#include "core/stockage_donnees.h"

namespace nv {

enum TypeGenreService : uint8_t { S_Defaut, S_OnIdle };
enum TypePriorite : uint8_t { PS_1, PS_2, PS_3 };

struct IServiceNorvane : virtual IInterface {
  static constexpr TGUID IID = Guid("{1C4FC6CA-13B2-43DA-896D-A8534D13CB79}");
  virtual std::string GetNom() = 0;
  virtual bool GetServiceActif() = 0;
  virtual void SetServiceActif(bool Value) = 0;
  virtual bool GetInvoquerUneSeuleFois() = 0;
  virtual void SetInvoquerUneSeuleFois(bool Value) = 0;
  // Runs the service once; answers its error, nil when none.
  virtual IPtr<IErreur> Invoquer() = 0;
};

struct IServiceObjets : virtual IServiceNorvane {
  static constexpr TGUID IID = Guid("{18A42DF6-FD3A-42BE-91E2-A95F1291FFD6}");
  virtual bool Ajouter(TObject* AObjet) = 0;
  virtual bool Enlever(TObject* AObjet) = 0;
  virtual int32_t Chercher(TObject* AObjet) = 0;
};

struct IServiceInterfaces : virtual IServiceNorvane {
  static constexpr TGUID IID = Guid("{F8BCB4C7-9BA5-4079-A002-0A0301413796}");
  virtual bool Ajouter(IInterface* AInterface) = 0;
  virtual bool Enlever(IInterface* AInterface) = 0;
};

// The service events.
struct TActivationServiceEvent {
  using Signature = void(const IPtr<IServiceNorvane>& AServiceNorvane);
};
struct TErreurServiceEvent {
  using Signature = void(const IPtr<IServiceNorvane>& AServiceNorvane, const IPtr<IErreur>& AResultat);
};

// The process-wide service-events manager; nil before this unit's initialisation and after its
// finalisation.
TMulticastEventsManager* EvenementsServices();

class TServicesApplication : public TClasseFinalisable {
 public:
  // Moves the service to the list (genre, priority), at its end, activating it when asked. Answers true
  // when the service was not in the table before. A nil service is refused (false).
  static bool Ajouter(const IPtr<IServiceNorvane>& AServiceNorvane, TypeGenreService AGenreService,
                      TypePriorite APriorite, bool AActiverService);
  // Takes the service out of the table; false when the table was never created or lacks it.
  static bool Enlever(IServiceNorvane* AServiceNorvane);
  // Invokes the active services of a genre, by priority then in registration order. Errors answered by
  // the services are theirs to publish; an exception raised by a service reaches the caller.
  static void Invoquer(TypeGenreService AGenreService);
  // Deactivates every registered service (they stay registered).
  static void Arreter();
  static void Finaliser();

  static bool EstCree();
  // Number of services of one list; 0 when the table does not exist.
  static int32_t NombreServices(TypeGenreService AGenreService, TypePriorite APriorite);
};

class TServiceNorvane : public TObjetInterfacable, public virtual IServiceNorvane {
  NV_CLASSE(TServiceNorvane, TObjetInterfacable)
 public:
  // The storage may be nil; it is freed with the service when its owner is the service.
  TServiceNorvane(const std::string& ANom, TStockageDonnees* AStockageDonnees);
  ~TServiceNorvane() override;
  void BeforeDestruction() override;

  std::string GetNom() override { return FNom; }
  bool GetServiceActif() override { return FServiceActif; }
  void SetServiceActif(bool Value) override;
  bool GetInvoquerUneSeuleFois() override { return FInvoquerUneSeuleFois; }
  void SetInvoquerUneSeuleFois(bool Value) override { FInvoquerUneSeuleFois = Value; }
  IPtr<IErreur> Invoquer() override;

  const std::string& Nom() const { return FNom; }
  bool InvocationEnCours() const { return FInvocationEnCours; }
  TStockageDonnees* StockageDonnees() const { return FStockageDonnees; }

 protected:
  // The work; answers its error, nil when none.
  virtual IPtr<IErreur> Executer() = 0;
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override;

  std::string FNom;
  bool FInvoquerUneSeuleFois = false;
  bool FInvocationEnCours = false;
  bool FServiceActif = false;
  TStockageDonnees* FStockageDonnees;
};

// A service whose datum is an object list.
class TServiceObjets : public TServiceNorvane, public virtual IServiceObjets {
  NV_CLASSE(TServiceObjets, TServiceNorvane)
 public:
  // With its own shared object list, owned by the service.
  TServiceObjets(const std::string& ANom, bool AOwnsObjects);
  // With the given storage; a nil storage means a shared non-owning object list owned by the service.
  TServiceObjets(const std::string& ANom, TStockageDonnees* AStockageDonnees);

  // The calling thread's object list.
  TObjectList* GetListeObjets();
  // Appends the object when absent; true when appended.
  bool Ajouter(TObject* AObjet) override;
  // Takes the object out without freeing it; true when it was there.
  bool Enlever(TObject* AObjet) override;
  // Its position, -1 when absent.
  int32_t Chercher(TObject* AObjet) override;

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override;
};

// A service whose datum is an interface list.
class TServiceInterfaces : public TServiceNorvane, public virtual IServiceInterfaces {
  NV_CLASSE(TServiceInterfaces, TServiceNorvane)
 public:
  // A nil storage means a new shared interface list owned by the service.
  TServiceInterfaces(const std::string& ANom, TStockageDonnees* AStockageDonnees);

  TListeInterfaces* GetInterfaces();
  bool Ajouter(IInterface* AInterface) override;
  bool Enlever(IInterface* AInterface) override;

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override;
};

// Class-level access to one service instance, given by S::GetService(ACreer) (nil when absent and not
// created).
template <class S>
class TSingletonService : public TClasseFinalisable {
 public:
  static std::string GetNom() { return S::GetService(true)->GetNom(); }
  static bool GetServiceActif() {
    IPtr<IServiceNorvane> service = S::GetService(false);
    return service && service->GetServiceActif();
  }
  // Creates the instance only when activating.
  static void SetServiceActif(bool AServiceActif) {
    if (IPtr<IServiceNorvane> service = S::GetService(AServiceActif)) service->SetServiceActif(AServiceActif);
  }
  static bool GetInvoquerUneSeuleFois() {
    IPtr<IServiceNorvane> service = S::GetService(false);
    return service && service->GetInvoquerUneSeuleFois();
  }
  // Creates the instance only when setting true.
  static void SetInvoquerUneSeuleFois(bool AUneSeuleFois) {
    if (IPtr<IServiceNorvane> service = S::GetService(AUneSeuleFois)) service->SetInvoquerUneSeuleFois(AUneSeuleFois);
  }
  static IPtr<IErreur> Invoquer() { return S::GetService(true)->Invoquer(); }
};

template <class S>
class TSingletonServiceObjets : public TSingletonService<S> {
 public:
  static bool Ajouter(TObject* AObjet) { return As<IServiceObjets>(S::GetService(true))->Ajouter(AObjet); }
  static bool Enlever(TObject* AObjet) {
    IPtr<IServiceObjets> service = Supports<IServiceObjets>(S::GetService(false));
    return service && service->Enlever(AObjet);
  }
  static int32_t Chercher(TObject* AObjet) {
    IPtr<IServiceObjets> service = Supports<IServiceObjets>(S::GetService(false));
    return service ? service->Chercher(AObjet) : -1;
  }
};

template <class S>
class TSingletonServiceInterfaces : public TSingletonService<S> {
 public:
  static bool Ajouter(IInterface* AInterface) {
    return As<IServiceInterfaces>(S::GetService(true))->Ajouter(AInterface);
  }
  static bool Enlever(IInterface* AInterface) {
    IPtr<IServiceInterfaces> service = Supports<IServiceInterfaces>(S::GetService(false));
    return service && service->Enlever(AInterface);
  }
};

}  // namespace nv
