// Generated parts of the tables of the old forecast.
#include "model/timetable/table_zyv_previsionnel_ancien.h"

namespace nv {

NV_TABLE_DEFINITIONS(ServiceClassePrev)
NV_TABLE_DEFINITIONS(RelationServiceClassePrevMatiereMef)
NV_TABLE_DEFINITIONS(RelationServicesClassePrev)
NV_TABLE_DEFINITIONS(RelationAlignementMatiere)

}  // namespace nv
