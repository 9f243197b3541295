// The getters of the service proxies of a base (`GetService<X>`): the initial-articles managers and the
// converters reach the services of their tables through the base's list of proxies, so that what they
// create is journalled and published like a user's creations.
//
// `GetService<I>` asks the list for the proxy registered under the interface's GUID and hands out its
// service as the interface: EServiceInvocable "Service non recensé {GUID}" when the list is nil or has no
// such proxy, EIntfCastError when the registered service does not offer the interface. Each table unit
// names its getters after the interfaces it calls (GetServiceMatiere...).
// Threads: the base's.
#pragma once

#include "core/formatter.h"
#include "core/interface.h"
#include "kernel/proxies_services.h"

namespace nv {

template <class I>
void GetService(TListeProxiesServicesInvocables* AListe, IPtr<I>& AService) {
  if (!AListe) throw EServiceInvocable(FormaterMessage(MsgServiceNonRecense, {I::IID.ToString()}));
  IPtr<IInterface> service;
  AListe->ServiceDuProxy(I::IID, service);
  AService = As<I>(service);
}

}  // namespace nv
