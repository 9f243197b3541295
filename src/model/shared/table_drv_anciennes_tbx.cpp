// Generated parts of the two tables of the marks product's older bases.
#include "model/shared/table_drv_anciennes_tbx.h"

namespace nv {

NV_TABLE_DEFINITIONS(EnumerationTbxAvant11_0_0)
NV_TABLE_DEFINITIONS(TexteTbxAvant1200)

}  // namespace nv
