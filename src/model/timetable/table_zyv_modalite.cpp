// Generated part of the modalities' table.
#include "model/timetable/table_zyv_modalite.h"

#include "model/shared/table_drv_nomenclatures_gep.h"

namespace nv {

NV_TABLE_DEFINITIONS(Modalite)

}  // namespace nv
