// Generated parts of the council chairs' and other participants' tables.
#include "model/timetable/table_zyv_participants_conseil.h"

#include "model/shared/table_drv_civilite.h"
#include "model/shared/table_drv_coordonnees.h"

namespace nv {

NV_TABLE_DEFINITIONS(PresidentConseil)
NV_TABLE_DEFINITIONS(AutreParticipantConseil)

}  // namespace nv
