// The list of local service proxies of the published base (`TProxiesServicesLocauxServeurZYV`): every
// service of a product base (net/services/proxies_services_locaux.h), then the proxy management
// (`TServiceGestionProxies`, local-only mask), through which a client learns the proxies its client
// type may use on this list. Only this list answers `IServiceGestionProxies`; the lists of the other
// ranks do not.
//
// `ListeProxiesServicesLocauxDeBase` chooses the list of a base when it opens: for a product base,
// rank 0 gets this list and the external-file service on it, any other rank a
// `TProxiesServicesLocauxZYV`; a base of the shared tables alone (the server program's base until the
// product base is opened there) gets a `TProxiesServicesLocauxDrv`.
//
// Ownership: the caller owns the list it gets (the net base, once handed to it). Threads: the main
// thread.
#pragma once

#include <cstdint>

#include "net/services/proxies_services_locaux.h"
#include "serveur/services_integres.h"

namespace nv {

class TProxiesServicesLocauxServeurZYV : public TProxiesServicesLocauxZYV {
  NV_SERIALIZABLE(TProxiesServicesLocauxServeurZYV, TProxiesServicesLocauxZYV)
 public:
  TProxiesServicesLocauxServeurZYV(TBaseXi* ABaseXi, TNetBase* ANetBase, TCreateurServiceLocal ACreateur = nullptr);
};

// The new list of local proxies of a base of that rank (see above); raises as the services do, with
// nothing left behind.
TListeProxiesServicesInvocables* ListeProxiesServicesLocauxDeBase(uint32_t ARang, TBaseXi* ABaseXi, TNetBase* ANetBase,
                                                                  TCreateurServiceLocal ACreateur = nullptr);

}  // namespace nv
