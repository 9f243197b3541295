// Storage of the medical acts: the codecs made from the declaration.
#include "storage/shared/net_table_drv_acte_medical.h"

namespace nv {

NV_STOCKAGE_DEFINITIONS(ActeMedical)

}  // namespace nv
