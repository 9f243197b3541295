// Generated part and rules of the GEP teachers table.
#include "model/shared/table_drv_professeur_gep.h"

#include "model/shared/table_drv_discipline_gep.h"
#include "model/shared/table_drv_etablissement_base.h"

namespace nv {

NV_TABLE_DEFINITIONS(ProfesseurGEP)

void TXiProfesseurGEP::InitialiserArticle(TypeProfesseurGEP& AProfesseurGEP) {
  ViderArticle(AProfesseurGEP);
  AProfesseurGEP.NumeroDiscipline = 0;
  AProfesseurGEP.NumeroEtablissementBase = FTableEtablissementBase->NumeroPrincipal();
  AProfesseurGEP.TypeRessourceProf = TypeRessourceProfesseur::RP_Epp;
}

TCardinalDynArray TXiProfesseurGEP::NumerosArticlesDEtablissementBaseNumero(uint32_t ANumero) {
  // Index 3, not the first index on the establishment (index 2 orders by name).
  TypeProfesseurGEP masque{};
  masque.NumeroEtablissementBase = ANumero;
  return FIndexParEtablissementEtNumeroIndividu->TrouverNumeros(masque, 1).ToArray();
}

}  // namespace nv
