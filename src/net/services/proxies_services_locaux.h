// The lists of local service proxies of an open base, built from one registration table.
//
// Every service working on a base registers its proxies on the base's list while it is constructed.
// `LignesServicesLocaux()` is the table of every service of a base, in creation order, one row per
// service class: the part of the lists it belongs to, the class, the one or two interfaces it
// registers, each with its GUID, client-type mask, kind of proxy (an automatic proxy of the
// interface, or a local-only proxy that refuses remote calls) and condition (always, or only when
// the list holds no proxy under that GUID yet: a proxy already there stays in place), and the routine
// that creates the row's service. The table comes from the bases' manifests (src/bases), which register
// it at static initialisation; a list made in a program where none is registered raises
// `MsgLignesServicesAbsentes`.
//
// The three list classes create the rows of their parts in table order:
// - `TProxiesServicesLocauxDrv` (shared in-memory base): the shared part (the services of the shared
//   base's rows, mask 10 as a rule);
// - `TProxiesServicesLocauxZYV` (the product's in-memory base, `TBaseXiZYV`, else EInvalidCast): the
//   shared part, then the product part (mask 2 as a rule);
// - `TProxiesServicesLocauxServeurZYV` (serveur): all of that, then the proxy management.
// The external-file row is created apart, by the server's base instantiator, on the list of the
// published base (`CreerServiceFichierExterne`).
//
// A row's service is created by the row's routine: the service itself for a built service, else a
// stand-in (`TServiceLocalFactice`): a service implementing none of the interfaces, which registers
// the row's proxies as local-only proxies under the row's GUIDs and masks, so that the list answers
// every GUID with its mask and refuses a remote call. A test may pass its own creator.
//
// Failures: an exception while a service registers aborts the creation of the list (the proxies
// registered so far are released with it), and with it the opening of the base.
//
// Ownership: a list owns its proxies, each proxy keeps its service alive; the bases are borrowed.
// The table is registered during static initialisation and read afterwards. Threads: the main thread.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "core/guid.h"
#include "kernel/base_xi.h"
#include "kernel/net_base.h"
#include "kernel/proxies_services.h"
#include "net/services/services_invocables.h"

namespace nv {

// The part of the lists a row belongs to, in creation order. The users base's rows (`Utilisateurs`) are
// registered apart, with its services (services/shared/services_base_utilisateurs.h), not in this table.
enum class TypePartieServicesLocaux : uint8_t { Commune, Produit, Serveur, FichierExterne, Utilisateurs };
// An automatic proxy of the interface, or a local-only proxy (`TProxyServiceLocal`).
enum class TypeProxyServiceLocal : uint8_t { Auto, Local };
// Always, or only when the list holds no proxy under the GUID yet.
enum class TypeConditionProxyLocal : uint8_t { Toujours, SiAbsent };

// One interface a service registers.
struct TEnregistrementProxyLocal {
  const char* Interface = nullptr;  // nil: none
  TGUID Guid{};
  uint32_t Masque = 0;
  TypeProxyServiceLocal Genre = TypeProxyServiceLocal::Auto;
  TypeConditionProxyLocal Condition = TypeConditionProxyLocal::Toujours;
};

struct TLigneServiceLocal;

// What a service of a row is created with.
struct TContexteServicesLocaux {
  TListeProxiesServicesInvocables* Liste = nullptr;
  TNetBase* NetBase = nullptr;
  TBaseXi* BaseXi = nullptr;
};

// Creates the service of a row on the context's list (it registers itself).
using TFabriqueServiceLocal = void (*)(const TLigneServiceLocal& ALigne, const TContexteServicesLocaux& AContexte);
using TCreateurServiceLocal = std::function<void(const TLigneServiceLocal&, const TContexteServicesLocaux&)>;

struct TLigneServiceLocal {
  TypePartieServicesLocaux Partie;
  const char* Classe;
  TEnregistrementProxyLocal Premier;
  TEnregistrementProxyLocal Second{};  // Interface nil when the service registers one interface
  TFabriqueServiceLocal Fabrique = nullptr;
};

inline constexpr const char* MsgLignesServicesAbsentes =
    "Aucune table des services locaux n'est enregistrée (la bibliothèque des bases n'est pas liée)";

class TLignesServicesLocaux : public TClasseNonInstanciable {
 public:
  // Registers the table (borrowed: it lives as long as the program), replacing the one before.
  static void Enregistrer(std::span<const TLigneServiceLocal> ALignes);
};

// Every row, in creation order; raises MsgLignesServicesAbsentes when no table is registered.
std::span<const TLigneServiceLocal> LignesServicesLocaux();
// The rows of a part, in creation order.
std::vector<const TLigneServiceLocal*> LignesServicesLocaux(TypePartieServicesLocaux APartie);
// The row of a class; nil when there is none.
const TLigneServiceLocal* LigneServiceLocal(const std::string& AClasse);

// The stand-in of a service class not built yet.
class TServiceLocalFactice : public TServiceInvocable {
  NV_CLASSE(TServiceLocalFactice, TServiceInvocable)
 public:
  TServiceLocalFactice(TListeProxiesServicesInvocables* AListe, const TLigneServiceLocal& ALigne)
      : TServiceInvocable(AListe), FLigne(ALigne) {}
  const TLigneServiceLocal& Ligne() const { return FLigne; }

 protected:
  void DefinirProxies() override;

 private:
  TLigneServiceLocal FLigne;
};

// The default creator: the row's own routine.
void CreerServiceLocal(const TLigneServiceLocal& ALigne, const TContexteServicesLocaux& AContexte);
// The routine of a stand-in row.
void CreerServiceLocalFactice(const TLigneServiceLocal& ALigne, const TContexteServicesLocaux& AContexte);

class TProxiesServicesLocauxDrv : public TListeProxiesServicesInvocables {
  NV_SERIALIZABLE(TProxiesServicesLocauxDrv, TListeProxiesServicesInvocables)
 public:
  // The shared part's services on the new list (ACreateur nil: CreerServiceLocal).
  TProxiesServicesLocauxDrv(TBaseXi* ABaseXi, TNetBase* ANetBase, TCreateurServiceLocal ACreateur = nullptr);

 protected:
  // Creates the rows of a part in order.
  void CreerServicesDeLaPartie(TypePartieServicesLocaux APartie);

  TContexteServicesLocaux FContexte;
  TCreateurServiceLocal FCreateur;
};

class TProxiesServicesLocauxZYV : public TProxiesServicesLocauxDrv {
  NV_SERIALIZABLE(TProxiesServicesLocauxZYV, TProxiesServicesLocauxDrv)
 public:
  // EInvalidCast, before any service, when ABaseXi is not the product's base.
  TProxiesServicesLocauxZYV(TBaseXi* ABaseXi, TNetBase* ANetBase, TCreateurServiceLocal ACreateur = nullptr);
};

// The external-file service of the published base on its list (the row of part FichierExterne).
void CreerServiceFichierExterne(const TContexteServicesLocaux& AContexte,
                                const TCreateurServiceLocal& ACreateur = nullptr);

}  // namespace nv
