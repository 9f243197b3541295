// Generated parts of the table of the marks product's older teacher information.
#include "model/shared/table_drv_infos_professeur_tbx.h"

namespace nv {

NV_TABLE_DEFINITIONS(InfosProfesseurTbxAvantDravon)

}  // namespace nv
