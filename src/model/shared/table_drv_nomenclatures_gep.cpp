// Generated part of the national nomenclature tables.
#include "model/shared/table_drv_nomenclatures_gep.h"

namespace nv {

NV_TABLE_DEFINITIONS(ConstanteGEP)
NV_TABLE_DEFINITIONS(MEFStat4GEP)
NV_TABLE_DEFINITIONS(MEFGEP)
NV_TABLE_DEFINITIONS(ModaliteGEP)
NV_TABLE_DEFINITIONS(AHE)

}  // namespace nv
