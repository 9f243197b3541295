// The timetable product's base (`TBaseXiZYV`): the shared school base with the timetable tables added
// after the shared ones. Here in its least form: no timetable table exists yet, so it adds nothing to
// the shared base; code that needs the product's base already takes it as this class.
//
// Ownership and threads: as `TBaseXiDrv`.
#pragma once

#include <cstdint>

#include "model/shared/base_xi_drv.h"

namespace nv {

class TBaseXiZYV : public TBaseXiDrv {
  NV_CLASSE(TBaseXiZYV, TBaseXiDrv)
 public:
  explicit TBaseXiZYV(uint32_t ARangBase) : TBaseXiDrv(ARangBase) {}
};

}  // namespace nv
