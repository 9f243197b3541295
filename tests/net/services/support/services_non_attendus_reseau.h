// The doubles answering no method (kernel/support/services_non_attendus.h) of the services of the net layer itself: the
// server's information.
//
// Header only; no state.
#pragma once

#include "kernel/support/services_non_attendus.h"
#include "net/services/service_infos_serveur.h"

namespace nv::test {

NV_NON_ATTENDU(IServiceInfosServeur)

}  // namespace nv::test
