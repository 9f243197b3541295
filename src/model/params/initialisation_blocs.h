// The initial values of every parameter block of a new product base, shared ones included.
//
// Threads: the base's.
#pragma once

#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/parametres_nouvelle_base.h"

namespace nv {

// The grid from AValeursDepart, then the year, forecast, contact, properties, national, statistics,
// calculator, label and identity blocks, the site block for a day of AValeursDepart's places, then the
// automatic tasks, configuration and resources blocks.
void InitialiserParametresNouvelleBase(TBaseXiZYV& ABase, const TypeParametresGrilleNouvelleBase& AValeursDepart);

}  // namespace nv
