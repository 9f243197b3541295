// Storage of the MEF table, the class relations, the teachers of an absence and the forecast teachers:
// the codecs made from the declarations and the older forecast teachers' discipline.
#include "storage/timetable/net_table_zyv_mef.h"

#include "core/conversion_dynamique.h"
#include "model/shared/table_drv_discipline.h"
#include "model/shared/table_drv_matiere.h"
#include "model/shared/table_drv_niveau.h"
#include "model/shared/table_drv_nomenclatures_gep.h"
#include "model/shared/table_drv_professeur.h"
#include "model/timetable/table_zyv_alignement_previsionnel.h"
#include "model/timetable/table_zyv_classe.h"
#include "model/timetable/table_zyv_rencontres.h"

namespace nv {

void TReglesNetProfesseurPrevisionnel::DisciplineAvant1600(stockage::TContexteCodec& AContexte, const uint32_t& AIdent,
                                                           TypeProfesseurPrevisionnel& AArticle) {
  stockage::DisciplineSaufAncienneVide(AContexte, AIdent, false, AArticle.NumeroDiscipline);
}

NV_STOCKAGE_DEFINITIONS(MEF)
NV_STOCKAGE_DEFINITIONS(RelationClasseMatiere)
NV_STOCKAGE_DEFINITIONS(RelationClasseMEF)
NV_STOCKAGE_DEFINITIONS(RelationClassePrevMef)
NV_STOCKAGE_DEFINITIONS(RelationClasseSessionRencontre)
NV_STOCKAGE_DEFINITIONS(RelationAbsenceProf)
NV_STOCKAGE_DEFINITIONS(ProfesseurPrevisionnel)

}  // namespace nv
