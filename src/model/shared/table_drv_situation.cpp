// Generated part of the situations table.
#include "model/shared/table_drv_situation.h"

namespace nv {

NV_TABLE_DEFINITIONS(Situation)

}  // namespace nv
