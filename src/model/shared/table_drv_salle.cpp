// Generated part and rules of the rooms table.
#include "model/shared/table_drv_salle.h"

#include "model/shared/table_drv_salle_gep.h"
#include "model/shared/table_drv_site.h"

namespace nv {

NV_TABLE_DEFINITIONS(Salle)

void TXiSalle::InitialiserArticle(TypeSalle& AArticle) {
  ViderArticle(AArticle);
  AArticle.NombreDOccurences = 1;
  AArticle.NumeroSite = FTableSite->NumeroSitePrincipal();
  AArticle.NumeroSalleGEP = 0;
}

}  // namespace nv
