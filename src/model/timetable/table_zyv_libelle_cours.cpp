// Generated part of the course labels' table.
#include "model/timetable/table_zyv_libelle_cours.h"

namespace nv {

NV_TABLE_DEFINITIONS(LibelleCours)

}  // namespace nv
