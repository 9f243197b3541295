// Storage of the precisions: the codecs made from the declaration.
#include "storage/timetable/net_table_zyv_saisie_precision.h"

#include "model/shared/table_drv_alternance.h"
#include "model/shared/table_drv_matiere.h"
#include "model/timetable/table_zyv_partie_de_classe.h"
#include "model/timetable/table_zyv_ponderation.h"
#include "model/timetable/table_zyv_relation_cours_ressource.h"

namespace nv {

NV_STOCKAGE_DEFINITIONS(SaisiePrecision)

}  // namespace nv
