// Generated part and rules of the national divisions and forecast class structures tables.
#include "model/shared/table_drv_division_gep.h"

#include "model/shared/table_drv_contrat.h"
#include "model/shared/table_drv_discipline.h"
#include "model/shared/table_drv_etablissement_base.h"
#include "model/shared/table_drv_professeur_gep.h"

namespace nv {

NV_TABLE_DEFINITIONS(DivisionGEP)
NV_TABLE_DEFINITIONS(StructureClassePrev)

void TXiDivisionGEP::InitialiserArticle(TypeDivisionGEP& AArticle) {
  ViderArticle(AArticle);
  AArticle.NumeroEtablissementBase = FTableEtablissementBase->NumeroPrincipal();
  AArticle.NumeroContrat = FTableContrat->NumeroArticleVide();
}

uint32_t TXiDivisionGEP::PremierArticleDeNomEtPartie(const std::string& ANom, bool APartie) {
  TypeDivisionGEP masque{};
  masque.Partie = APartie;
  masque.Nom = TypeChaineCourte16(ANom);
  return FIndexParPartieEtNom->TrouverNumero(masque, 0);
}

}  // namespace nv
