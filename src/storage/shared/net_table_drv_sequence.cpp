// Storage of the grid sequences and grids, the former teachers, the forecast class structures, the
// internship subjects, the subject groups, the competence sub-items and the web page statistics: the
// codecs made from the declarations.
#include "storage/shared/net_table_drv_sequence.h"

namespace nv {

NV_STOCKAGE_DEFINITIONS(Sequence)
NV_STOCKAGE_DEFINITIONS(SequenceGrille)
NV_STOCKAGE_DEFINITIONS(ProfesseurHistorique)
NV_STOCKAGE_DEFINITIONS(StructureClassePrev)
NV_STOCKAGE_DEFINITIONS(SujetDeStage)
NV_STOCKAGE_DEFINITIONS(SurMatiere)
NV_STOCKAGE_DEFINITIONS(SousItem)
NV_STOCKAGE_DEFINITIONS(StatsPageInternet)

}  // namespace nv
