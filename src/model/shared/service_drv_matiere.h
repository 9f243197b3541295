// The service of the subjects table (`IServiceMatiere`), as far as it is called so far: the creation
// that the subjects' initial-articles manager asks for, declared in the form of invokable interfaces
// (kernel/interfaces_invocables.h). The shared-table services complete this interface and implement
// it; callers reach it through the base's proxies (GetServiceMatiere).
#pragma once

#include <cstdint>
#include <string>

#include "kernel/interfaces_invocables.h"
#include "model/shared/table_famille.h"

namespace nv {

// Creer: a subject of that label, code and meta-subject (the colour and the default sub-subjects are
// accepted and not used); ANumeroCree: the new subject. Raises on failure.
#define NV_INTERFACE_IServiceMatiere(E)                                                                            \
  E(Guid, "{EAC648A8-4D88-4286-8112-393EB9E6ED5F}")                                                                \
  E(Methode, Creer, void, (Const, std::string, ALibelle), (Const, std::string, ACode),                             \
    (Valeur, uint32_t, ANumeroMetaMatiere), (Valeur, TColor, ACouleur), (Valeur, bool, AvecSousMatieresParDefaut), \
    (Out, uint32_t, ANumeroCree))
NV_INTERFACE(IServiceMatiere, IInterface)

}  // namespace nv
