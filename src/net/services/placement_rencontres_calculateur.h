// The placement of meetings that the guardian imports ask (`IPlacementRencontres`, aides_imports.h), answered
// by the meeting solver of the engine: a guardian is blocked at the current meeting when the meeting is
// placed and the guardian is busy with another meeting or unavailable there; taking the current meeting
// off the grid puts it back to place at no place, in manual mode (an imposed meeting too).
//
// No state: one object serves every base. Threads: the thread that works on the base.
#pragma once

#include "net/services/aides_imports.h"

namespace nv {

class TPlacementRencontresCalculateur : public IPlacementRencontres {
 public:
  bool RessourceBloqueeSurRencontreCourante(TBaseXiZYV& ABase, uint32_t ANumeroResponsable) override;
  void RetirerRencontreCouranteDeLaGrille(TBaseXiZYV& ABase) override;
};

}  // namespace nv
