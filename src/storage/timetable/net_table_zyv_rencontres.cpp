// Storage of the meetings and the pupils' guardians: the codecs made from the declarations and the
// older placement state of a meeting.
#include "storage/timetable/net_table_zyv_rencontres.h"

#include "model/shared/table_drv_grades_statuts.h"
#include "model/shared/table_drv_matiere.h"
#include "model/shared/table_drv_professeur.h"
#include "model/shared/table_drv_responsable.h"
#include "model/shared/table_drv_salle.h"
#include "model/timetable/table_zyv_classe.h"
#include "storage/timetable/net_table_zyv_cours.h"

namespace nv {

void TReglesNetRencontre::EtatAvant1500(stockage::TContexteCodec& /*AContexte*/, const uint8_t& AEtat,
                                        TypeRencontre& AArticle) {
  AffecterEtatCoursAvant1500(AEtat, AArticle.Etat);
}

NV_STOCKAGE_DEFINITIONS(Rencontre)
NV_STOCKAGE_DEFINITIONS(RelationRencontreResponsable)
NV_STOCKAGE_DEFINITIONS(RelationSessionRencontreProfSalle)
NV_STOCKAGE_DEFINITIONS(ResponsablesEleve)

}  // namespace nv
