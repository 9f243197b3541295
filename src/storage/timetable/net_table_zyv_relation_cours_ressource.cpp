// Storage of the course-resource relations: the codecs made from the declaration.
#include "storage/timetable/net_table_zyv_relation_cours_ressource.h"

#include "model/shared/table_drv_alternance.h"
#include "model/shared/table_drv_matiere.h"
#include "model/shared/table_drv_professeur.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_ponderation.h"

namespace nv {

NV_STOCKAGE_DEFINITIONS(RelationCoursRessource)

}  // namespace nv
