// Generated part of the regime, leaving-reason and exam tables.
#include "model/shared/table_drv_regimes_examens.h"

namespace nv {

NV_TABLE_DEFINITIONS(RegimeEleve)
NV_TABLE_DEFINITIONS(RegimeSortie)
NV_TABLE_DEFINITIONS(MotifDeSortie)
NV_TABLE_DEFINITIONS(ExamenScolaire)

}  // namespace nv
