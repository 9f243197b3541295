// The school-year parameter service as the model calls it, declared in the form of an invokable
// interface (kernel/interfaces_invocables.h): `ModifierNombreSemaines` sets the year's number of weeks;
// `ModifierDomainesFrequences` replaces the weeks of one frequency of the year block (weeks A, weeks B,
// every week), updating the courses' weeks when asked.
// The shared-table services complete the interface and implement it; callers reach it through the
// base's proxies (`TBaseXi::GetService<IServiceParametresAnnee>()`), nil when no service is registered.
// Threads: declarations only.
#pragma once

#include <cstdint>

#include "core/domaine.h"
#include "kernel/interfaces_invocables.h"
#include "model/shared/genres_semaines.h"

namespace nv {

#define NV_INTERFACE_IServiceParametresAnnee(E)                                          \
  E(Guid, "{460FA07D-A477-4DE2-82CE-FE09F1DA631C}")                                      \
  E(Methode, ModifierNombreSemaines, void, (Valeur, uint32_t, AValeur))                  \
  E(Methode, ModifierDomainesFrequences, void, (Valeur, TypeFrequencePlace, AFreqPlace), \
    (Const, TypeDomaine, AValeur), (Valeur, bool, AvecActualisationDomainesCours))
NV_INTERFACE(IServiceParametresAnnee, IInterface)

}  // namespace nv
