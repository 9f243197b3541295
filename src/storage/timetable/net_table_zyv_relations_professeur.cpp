// Storage of the teachers' relation tables: the codecs made from the declarations.
#include "storage/timetable/net_table_zyv_relations_professeur.h"

#include "model/shared/table_drv_matiere.h"
#include "model/shared/table_drv_niveau.h"
#include "model/shared/table_drv_nomenclatures_gep.h"
#include "model/shared/table_drv_professeur.h"
#include "model/shared/table_drv_professeur_gep.h"
#include "model/timetable/table_zyv_pole_disciplinaire.h"

namespace nv {

// One line for each of the eight relations declared in the header; a new relation needs a line in
// both places. The model headers included above bring in the tables that the references point to,
// such as subjects, levels and poles.
NV_STOCKAGE_DEFINITIONS(RelationProfPoleDisciplinaire)
NV_STOCKAGE_DEFINITIONS(RelationProfsIncompatibles)
NV_STOCKAGE_DEFINITIONS(RelationRemplacantMatiere)
NV_STOCKAGE_DEFINITIONS(RelationProfesseurPrevisionnel)
NV_STOCKAGE_DEFINITIONS(RelationProfMatiere)
NV_STOCKAGE_DEFINITIONS(RelationProfNiveau)
NV_STOCKAGE_DEFINITIONS(RelationProfAHE)
NV_STOCKAGE_DEFINITIONS(RelationProfesseurProfesseurGEP)

}  // namespace nv
