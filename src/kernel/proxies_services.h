// The list of service proxies of a base as the base of tables sees it: whether a service interface
// is offered, and the object that serves it. Only that much is declared here; the proxies, their
// invocation and the lists' network identity come with the remote service layer.
//
// Ownership: the network base owns its lists; a base of tables only points to one. Threads: the
// base's thread.
#pragma once

#include "core/guid.h"
#include "core/interface.h"
#include "core/objet.h"

namespace nv {

class TListeProxiesServicesInvocables : public TObject {
  NV_CLASSE(TListeProxiesServicesInvocables, TObject)
 public:
  // Whether a proxy is registered for the service interface.
  virtual bool ProxyRecense(const TGUID& AService) = 0;
  // The object that implements the service in this process, or the proxy itself when it has none.
  // Raises when no proxy is registered for the service.
  virtual void ServiceDuProxy(const TGUID& AService, IPtr<IInterface>& AServiceImpl) = 0;
};

}  // namespace nv
