// The grid parameter service (`IServiceParametresGrille`), declared in the form of an invokable interface
// (kernel/interfaces_invocables.h), as far as the engine calls it: ModifierDemiPensionServiceRemplissage
// stores the filling of one meal service (0..3) of the grid block (parametres_grille.h), [week][day].
// Callers reach it through the base's proxies (`TBaseXi::GetService<IServiceParametresGrille>()`), nil
// when no service is registered. The method order is the order of the slots: never reorder, append only.
// Threads: declarations only.
#pragma once

#include <cstdint>

#include "kernel/interfaces_invocables.h"
#include "model/params/parametres_grille.h"

namespace nv {

#define NV_INTERFACE_IServiceParametresGrille(E)                                              \
  E(Guid, "{ED765BCC-8A3D-48A7-AC51-601735673F8E}")                                           \
  E(Methode, ModifierDemiPensionServiceRemplissage, void, (Valeur, uint32_t, ANumeroService), \
    (Const, TypeRemplissage, ARemplissage))
NV_INTERFACE(IServiceParametresGrille, IInterface)

}  // namespace nv
