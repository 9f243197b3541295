// Generated part of the zones table.
#include "model/shared/table_drv_zone.h"

namespace nv {

NV_TABLE_DEFINITIONS(Zone)

}  // namespace nv
