// The service of the links between an alternation, a calendar period and a calendar, as far as their
// initial-articles manager calls it, declared in the form of invokable interfaces
// (kernel/interfaces_invocables.h). The shared-table services complete this interface and implement it;
// callers reach it through the base's proxies (`GetService`). Every operation raises on failure.
#pragma once

#include <cstdint>

#include "kernel/interfaces_invocables.h"
#include "model/shared/table_drv_alternance.h"
#include "model/shared/table_famille.h"

namespace nv {

// Creer: a link of that origin between the alternation, the period and the calendar (0: none), the new
// link's number in ANumeroCree. CreerRelationsAlternancesAnnuellesCalendrier: the links of the yearly
// alternations in the calendar (0: outside any calendar).
#define NV_INTERFACE_IServiceRelationAlternancePeriodeCalendrierCalendrier(E)                                          \
  E(Guid, "{EDC1E850-3839-4614-AC12-4756319F6289}")                                                                    \
  E(Methode, Creer, void, (Valeur, TypeOrigineCreationRAPCC, AOrigineCreation), (Valeur, uint32_t, ANumeroAlternance), \
    (Valeur, uint32_t, ANumeroPeriodeCalendrier), (Valeur, uint32_t, ANumeroCalendrier), (Out, uint32_t, ANumeroCree)) \
  E(Methode, CreerRelationsAlternancesAnnuellesCalendrier, void, (Valeur, uint32_t, ANumeroCalendrier))
NV_INTERFACE(IServiceRelationAlternancePeriodeCalendrierCalendrier, IInterface)

// Declared with their identifiers only: the base's local proxy lists register them, and their methods
// come with their services.
#define NV_INTERFACE_IServiceCalendrier(E) E(Guid, "{5AF30104-D380-4818-AC2F-8A783B3AC410}")
NV_INTERFACE(IServiceCalendrier, IInterface)
#define NV_INTERFACE_IServiceSequence(E) E(Guid, "{AC46F093-F6C4-47CD-93CE-2805C0B0FF40}")
NV_INTERFACE(IServiceSequence, IInterface)
#define NV_INTERFACE_IServiceSequenceGrille(E) E(Guid, "{6402234B-E533-445B-A3CD-41217ED46C98}")
NV_INTERFACE(IServiceSequenceGrille, IInterface)

}  // namespace nv
