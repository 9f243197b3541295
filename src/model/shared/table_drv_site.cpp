// Generated part of the sites table.
#include "model/shared/table_drv_site.h"

namespace nv {

NV_TABLE_DEFINITIONS(Site)

}  // namespace nv
