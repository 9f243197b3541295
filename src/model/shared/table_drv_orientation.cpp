// Generated part of the orientation, internship and company-function catalogues.
#include "model/shared/table_drv_orientation.h"

namespace nv {

NV_TABLE_DEFINITIONS(AvisOrientation)
NV_TABLE_DEFINITIONS(Orientation)
NV_TABLE_DEFINITIONS(DomaineProfessionnel)
NV_TABLE_DEFINITIONS(SujetDeStage)
NV_TABLE_DEFINITIONS(FonctionEntreprise)

}  // namespace nv
