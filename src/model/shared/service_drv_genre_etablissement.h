// The service of the kinds of establishment, as far as their initial-articles manager calls it, declared
// in the form of invokable interfaces (kernel/interfaces_invocables.h). The shared-table services
// complete this interface and implement it; callers reach it through the base's proxies (`GetService`).
// Every operation raises on failure; a creation gives the new article's number in ANumeroCree. The
// service of the base's own establishments is in model/params/service_drv_etablissement.h.
#pragma once

#include <cstdint>
#include <string>

#include "kernel/interfaces_invocables.h"

namespace nv {

// Creer: a user kind of that label (25 characters kept; the caller gives it its origin afterwards).
#define NV_INTERFACE_IServiceGenreEtablissement(E)  \
  E(Guid, "{BDABB81C-79A7-4C2A-B9D7-EA5EA7173EA2}") \
  E(Methode, Creer, void, (Const, std::string, ALibelle), (Out, uint32_t, ANumeroCree))
NV_INTERFACE(IServiceGenreEtablissement, IInterface)

}  // namespace nv
