// Helpers shared by the files of the forecast conversion of old bases (conversion_previsionnel.h): the
// guarded call of a service of the current base. Internal to the net services library.
#pragma once

#include <stdexcept>
#include <utility>

#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/service_zyv_relation_matiere_mef.h"
#include "net/services/appels_services.h"
#include "net/services/conversion_previsionnel.h"

namespace nv::conversion {

// A guarded call of the service I of the current base: false when the service is missing or raised.
template <class I, class F>
bool Appel(F&& AAppel) {
  return TConversionPrevisionnelAvantV15::AppelGarde([&] {
    IPtr<I> service = ServiceCourant<I, TBaseXiZYV>();
    if (!service) throw std::runtime_error("service absent");
    AAppel(*service);
  });
}

}  // namespace nv::conversion
