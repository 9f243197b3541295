// The creation of the shared tables from the rows of NV_BASE_DRV.
#include "model/shared/base_xi_drv.h"

namespace nv {

void TBaseXiDrv::InstancierTables() { NV_BASE_DRV(NV_BDRV_CREER) }

}  // namespace nv
