// Generated part of the base's establishments table.
#include "model/shared/table_drv_etablissement_base.h"

#include "model/shared/table_drv_etablissement.h"

namespace nv {

NV_TABLE_DEFINITIONS(EtablissementBase)

}  // namespace nv
