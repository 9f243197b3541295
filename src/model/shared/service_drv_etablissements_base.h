// The services of the kinds of establishment and of the base's own establishments, as far as their
// initial-articles managers call them, declared in the form of invokable interfaces
// (kernel/interfaces_invocables.h). The shared-table services complete these interfaces and implement
// them; callers reach them through the base's proxies (`GetService`). Every operation raises on failure;
// a creation gives the new article's number in ANumeroCree.
#pragma once

#include <cstdint>
#include <string>

#include "kernel/interfaces_invocables.h"
#include "model/shared/table_drv_etablissement_base.h"

namespace nv {

// Creer: a user kind of that label (25 characters kept; the caller gives it its origin afterwards).
#define NV_INTERFACE_IServiceGenreEtablissement(E)  \
  E(Guid, "{BDABB81C-79A7-4C2A-B9D7-EA5EA7173EA2}") \
  E(Methode, Creer, void, (Const, std::string, ALibelle), (Out, uint32_t, ANumeroCree))
NV_INTERFACE(IServiceGenreEtablissement, IInterface)

// Creer: a base establishment of that rank, over a new establishment of that name and national number.
#define NV_INTERFACE_IServiceEtablissementBase(E)                                             \
  E(Guid, "{DCA30121-CDF0-490C-B863-C402429402F1}")                                           \
  E(Methode, Creer, void, (Valeur, TypeRangEtablissement, ARang), (Const, std::string, ANom), \
    (Const, std::string, ANumeroRNE), (Out, uint32_t, ANumeroCree))
NV_INTERFACE(IServiceEtablissementBase, IInterface)

}  // namespace nv
