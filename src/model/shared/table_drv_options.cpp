// Generated part of the groups of subjects, option combinations and first languages.
#include "model/shared/table_drv_options.h"

namespace nv {

NV_TABLE_DEFINITIONS(SurMatiere)
NV_TABLE_DEFINITIONS(Option)
NV_TABLE_DEFINITIONS(LV1)

}  // namespace nv
