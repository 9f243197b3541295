// Storage of the council and meeting sessions, the sub-families and the forecast structures: the codecs
// made from the declarations and the discipline of forecast structures of bases before 16.
#include "storage/timetable/net_table_zyv_sessions_structures.h"

#include "model/shared/table_drv_calendrier.h"
#include "model/shared/table_drv_discipline.h"
#include "model/shared/table_drv_matiere.h"
#include "model/shared/table_drv_niveau.h"
#include "model/timetable/table_zyv_ponderation.h"

namespace nv {

void TReglesNetStructurePRV::DisciplineAvant1600(stockage::TContexteCodec& AContexte, const uint32_t& AIdent,
                                                 TypeStructurePRV& AArticle) {
  stockage::DisciplineSaufAncienneVide(AContexte, AIdent, false, AArticle.NumeroDiscipline);
}

NV_STOCKAGE_DEFINITIONS(SessionConseil)
NV_STOCKAGE_DEFINITIONS(SessionRencontre)
NV_STOCKAGE_DEFINITIONS(SousFamille)
NV_STOCKAGE_DEFINITIONS(StructurePRV)

}  // namespace nv
