// Generated part of the grade, status and kinship tables.
#include "model/shared/table_drv_grades_statuts.h"

namespace nv {

NV_TABLE_DEFINITIONS(Grade)
NV_TABLE_DEFINITIONS(Statut)
NV_TABLE_DEFINITIONS(LienParente)

}  // namespace nv
