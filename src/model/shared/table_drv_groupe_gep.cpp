// Generated part and rules of the GEP groups.
#include "model/shared/table_drv_groupe_gep.h"

#include "model/shared/table_drv_contrat.h"
#include "model/shared/table_drv_etablissement_base.h"

namespace nv {

NV_TABLE_DEFINITIONS(GroupeGEP)

void TXiGroupeGEP::InitialiserArticle(TypeGroupeGEP& AGroupeGEP) {
  ViderArticle(AGroupeGEP);
  AGroupeGEP.NumeroEtablissementBase = FTableEtablissementBase ? FTableEtablissementBase->NumeroPrincipal() : 0;
  AGroupeGEP.NumeroContrat = FTableContrat ? FTableContrat->NumeroArticleVide() : 0;
}

}  // namespace nv
