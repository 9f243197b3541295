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

}  // namespace nv
