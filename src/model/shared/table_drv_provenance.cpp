// Generated part of the pupil origins table.
#include "model/shared/table_drv_provenance.h"

namespace nv {

NV_TABLE_DEFINITIONS(Provenance)

}  // namespace nv
