// The marks the engine puts on courses straight in the course table, a local change that no
// subscriber is told of: `MarquerFamille7DesCours` adds element 7 to the `Familles` of the courses of
// ACours[0..ADernierIndice] before a blocking course is removed by hand (an index beyond the list ends
// it, a number that designates no course is skipped).
//
// No state. Threads: the thread that works on the base.
#pragma once

#include <cstdint>

#include "core/listes.h"
#include "model/timetable/base_xi_zyv.h"

namespace nv {

inline constexpr unsigned FamilleCoursRetireALaMain = 7;

void MarquerFamille7DesCours(TBaseXiZYV& ABase, const TCardinalDynArray& ACours, int32_t ADernierIndice);

}  // namespace nv
