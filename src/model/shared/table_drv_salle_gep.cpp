// Generated part of the national rooms table.
#include "model/shared/table_drv_salle_gep.h"

namespace nv {

NV_TABLE_DEFINITIONS(SalleGEP)

}  // namespace nv
