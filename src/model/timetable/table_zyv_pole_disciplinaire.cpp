// Generated part of the disciplinary poles.
#include "model/timetable/table_zyv_pole_disciplinaire.h"

#include "model/shared/table_drv_professeur.h"

namespace nv {

NV_TABLE_DEFINITIONS(PoleDisciplinaire)

}  // namespace nv
