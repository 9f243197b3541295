// Generated part of the contracts table.
#include "model/shared/table_drv_contrat.h"

namespace nv {

NV_TABLE_DEFINITIONS(Contrat)

}  // namespace nv
