// The guarded calls of the course service that the course and planning imports make: the course
// interface of the current base fetched at each call, the call made inside a guard. Included only by
// those imports' units.
#pragma once

#include <algorithm>

#include "model/timetable/service_zyv_cours.h"
#include "net/services/appels_services.h"

namespace nv::import_cours {

// Whether the call raised nothing and AAppel answered true (no refusal).
template <class F>
bool AppelCours(F&& AAppel) {
  try {
    IPtr<IServiceCours> service = ServiceCourant<IServiceCours, TBaseXiZYV>();
    return service && AAppel(*service);
  } catch (...) {
    return false;
  }
}

// An operation on several courses was done: no refusal but the empty code.
inline bool SansRefus(const TypeRefusMultiple& ARefus) {
  return std::all_of(ARefus.begin(), ARefus.end(),
                     [](const TypeRefusCompte& r) { return r.Code == TypeCodeRefus::CODE_REFUS_OK; });
}

}  // namespace nv::import_cours
