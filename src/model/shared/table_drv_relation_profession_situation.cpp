// Generated part of the profession-situation links table.
#include "model/shared/table_drv_relation_profession_situation.h"

#include "model/shared/table_drv_profession.h"
#include "model/shared/table_drv_situation.h"

namespace nv {

NV_TABLE_DEFINITIONS(RelationProfessionSituation)

}  // namespace nv
