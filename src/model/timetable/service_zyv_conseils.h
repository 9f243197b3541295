// The services of the council tables, as far as the storage of the product tables calls them (the
// standard marking periods of a base), declared in the form of invokable interfaces
// (kernel/interfaces_invocables.h). The timetable-table services complete these interfaces and implement
// them; callers reach them through the base's proxies (`GetService`). Every operation raises on failure;
// a creation gives the new article's number in ANumeroCree.
// Threads: declarations only.
#pragma once

#include <cstdint>
#include <string>

#include "kernel/interfaces_invocables.h"

namespace nv {

// Creer: a marking period of that label (20 characters kept).
#define NV_INTERFACE_IServicePeriodeNotation(E)     \
  E(Guid, "{F9FA7B1D-B8F5-4B1F-AD2C-FA9EF10EADD7}") \
  E(Methode, Creer, void, (Const, std::string, ALibelle), (Out, uint32_t, ANumeroCree))
NV_INTERFACE(IServicePeriodeNotation, IInterface)

}  // namespace nv
