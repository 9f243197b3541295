// The doubles answering no method (kernel/support/services_non_attendus.h) of the server program's own services: the
// published base and the management of its proxies.
//
// Header only; no state.
#pragma once

#include "kernel/support/services_non_attendus.h"
#include "serveur/services_integres.h"

namespace nv::test {

NV_NON_ATTENDU(IServiceBasePubliee)
NV_NON_ATTENDU(IServiceGestionProxies)

}  // namespace nv::test
