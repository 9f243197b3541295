// The service of the activities other than teaching (`IServiceAHE`), as far as it is called so far: the
// changes of an AHE's code and labels that the correction of the old codes asks for, declared in the
// form of invokable interfaces (kernel/interfaces_invocables.h). The shared-table services complete this
// interface and implement it; callers reach it through the base's proxies
// (`TBaseXi::GetService<IServiceAHE>()`).
// Threads: declarations only.
#pragma once

#include <cstdint>
#include <string>

#include "kernel/interfaces_invocables.h"

namespace nv {

// ModifierCode, ModifierLibelle, ModifierLibelleLong: the text of an AHE (by number). Raise on failure.
#define NV_INTERFACE_IServiceAHE(E)                                                                 \
  E(Guid, "{57CC010E-90E4-4706-BA38-3A7E5B628F5A}")                                                 \
  E(Methode, ModifierCode, void, (Valeur, uint32_t, ANumeroAHE), (Const, std::string, ACode))       \
  E(Methode, ModifierLibelle, void, (Valeur, uint32_t, ANumeroAHE), (Const, std::string, ALibelle)) \
  E(Methode, ModifierLibelleLong, void, (Valeur, uint32_t, ANumeroAHE), (Const, std::string, ALibelle))
NV_INTERFACE(IServiceAHE, IInterface)

}  // namespace nv
