// The creation of the shared tables from the rows of NV_BASE_DRV.
#include "model/shared/base_xi_drv.h"

namespace nv {

#define NV_BDRV_CREER(Classe, Champ, ...) \
  Champ = Creer<Classe>(__VA_ARGS__);     \
  AjouterTable(Champ);

void TBaseXiDrv::InstancierTables() { NV_BASE_DRV(NV_BDRV_CREER) }

#undef NV_BDRV_CREER

}  // namespace nv
