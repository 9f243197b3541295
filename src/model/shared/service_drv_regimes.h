// The services of the pupils' board regimes and exit regimes, as far as their initial-articles managers
// call them, declared in the form of invokable interfaces (kernel/interfaces_invocables.h). The
// shared-table services complete these interfaces and implement them; callers reach them through the
// base's proxies (`GetService`). Every operation raises on failure; a creation gives the new article's
// number in ANumeroCree.
#pragma once

#include <cstdint>
#include <string>

#include "kernel/interfaces_invocables.h"
#include "model/shared/table_drv_regimes_examens.h"
#include "model/shared/table_famille.h"

namespace nv {

// Creer: a board regime of that long label, meals and boarding flag.
#define NV_INTERFACE_IServiceRegimeEleve(E)                                                       \
  E(Guid, "{6AF5678A-7F36-4C51-87B4-741374FD93A6}")                                               \
  E(Methode, Creer, void, (Const, std::string, ALibelle), (Valeur, TypeRepasEleve, AGenreRegime), \
    (Valeur, bool, AInternat), (Out, uint32_t, ANumeroCree))
NV_INTERFACE(IServiceRegimeEleve, IInterface)

// Creer: an exit regime of that code and description.
#define NV_INTERFACE_IServiceRegimeSortie(E)        \
  E(Guid, "{7188A1D3-7DEA-4CB3-85D7-B1048839DEE1}") \
  E(Methode, Creer, void, (Const, std::string, ACode), (Const, std::string, ADescription), (Out, uint32_t, ANumeroCree))
NV_INTERFACE(IServiceRegimeSortie, IInterface)

}  // namespace nv
