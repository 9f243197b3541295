// Generated part and rules of the links between subjects and national subjects.
#include "model/shared/table_drv_relation_matiere_matiere_gep.h"

#include "model/shared/table_drv_matiere.h"
#include "model/shared/table_drv_matiere_gep.h"

namespace nv {

NV_TABLE_DEFINITIONS(RelationMatiereMatiereGEP)

namespace {

using TLienMatiereGEP = TypeRelationMatiereMatiereGEP;

// Walking an index that starts with field AChamp from ANumero, the field AAutre of each link while
// AChamp stays ANumero.
TCardinalDynArray AutresDesLiens(TypeIter<TLienMatiereGEP> AIter, uint32_t ANumero, uint32_t TLienMatiereGEP::*AChamp,
                                 uint32_t TLienMatiereGEP::*AAutre) {
  TCardinalDynArray numeros;
  while (AIter.Suivant() && AIter.FArticle->FContenu.*AChamp == ANumero)
    numeros.push_back(AIter.FArticle->FContenu.*AAutre);
  return numeros;
}

}  // namespace

TCardinalDynArray TXiRelationMatiereMatiereGEP::NumerosMatieresGEPDeMatiereNumero(uint32_t ANumero) {
  return AutresDesLiens(ParcoursDeMatiere(ANumero), ANumero, &TLienMatiereGEP::NumeroMatiere,
                        &TLienMatiereGEP::NumeroMatiereGEP);
}

TCardinalDynArray TXiRelationMatiereMatiereGEP::NumerosMatieresDeMatiereGEPNumero(uint32_t ANumero) {
  return AutresDesLiens(ParcoursDeMatiereGEP(ANumero), ANumero, &TLienMatiereGEP::NumeroMatiereGEP,
                        &TLienMatiereGEP::NumeroMatiere);
}

uint32_t TXiRelationMatiereMatiereGEP::NumeroMatiereGEPDeMatiereEtDEtablissement(uint32_t ANumeroMatiere,
                                                                                 uint32_t ANumeroEtablissement) {
  for (uint32_t matiereGEP : NumerosMatieresGEPDeMatiereNumero(ANumeroMatiere))
    if (matiereGEP != 0 && FTableMatiereGEP->Get(matiereGEP).NumeroEtablissementBase == ANumeroEtablissement)
      return matiereGEP;
  return 0;
}

}  // namespace nv
