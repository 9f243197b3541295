// Storage of the family situations, professions and their links: the codecs made from the declarations.
#include "storage/shared/net_table_drv_situations.h"

namespace nv {

NV_STOCKAGE_DEFINITIONS(Situation)
NV_STOCKAGE_DEFINITIONS(Profession)
NV_STOCKAGE_DEFINITIONS(RelationProfessionSituation)

}  // namespace nv
