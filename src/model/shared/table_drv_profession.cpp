// Generated part of the professions table.
#include "model/shared/table_drv_profession.h"

namespace nv {

NV_TABLE_DEFINITIONS(Profession)

}  // namespace nv
