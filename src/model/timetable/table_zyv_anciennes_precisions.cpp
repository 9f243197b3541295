// Generated parts of the table of the old precisions.
#include "model/timetable/table_zyv_anciennes_precisions.h"

namespace nv {

NV_TABLE_DEFINITIONS(Precision)

}  // namespace nv
