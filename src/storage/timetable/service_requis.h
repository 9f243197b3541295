// The service a correction after a load calls on the base it corrects: the one of the base's own proxy
// list, so that the change is checked and journalled as a client's; a base without it raises "Service
// absent : <name>". No state. Threads: the thread that works on the base.
#pragma once

#include <string>

#include "model/timetable/base_xi_zyv.h"

namespace nv {

template <class I>
IPtr<I> ServiceRequis(TBaseXiZYV& ABase, const char* ANom) {
  IPtr<I> service = ABase.GetService<I>();
  if (!service) throw Exception(std::string("Service absent : ") + ANom);
  return service;
}

}  // namespace nv
