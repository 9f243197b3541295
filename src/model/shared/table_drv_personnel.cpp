// Generated part of the staff members table.
#include "model/shared/table_drv_personnel.h"

#include "model/shared/table_drv_authentifiant.h"
#include "model/shared/table_drv_autorisation_personnel.h"
#include "model/shared/table_drv_civilite.h"
#include "model/shared/table_drv_coordonnees.h"
#include "model/shared/table_drv_fonction_personnel.h"

namespace nv {

NV_TABLE_DEFINITIONS(Personnel)

}  // namespace nv
