// Generated part of the disciplines table.
#include "model/shared/table_drv_discipline.h"

#include "model/shared/table_drv_discipline_gep.h"

namespace nv {

NV_TABLE_DEFINITIONS(Discipline)

}  // namespace nv
