// Generated part of the national disciplines table.
#include "model/shared/table_drv_discipline_gep.h"

namespace nv {

NV_TABLE_DEFINITIONS(DisciplineGEP)

}  // namespace nv
