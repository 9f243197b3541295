// Generated part and rules of the subjects table.
#include "model/shared/table_drv_matiere.h"

#include "model/shared/table_drv_discipline.h"
#include "model/shared/table_drv_meta_matiere.h"

namespace nv {

// Gives a new subject its starting values; all are fixed except the group size, which comes from
// the forecast parameters.
NV_TABLE_DEFINITIONS(Matiere)

void TXiMatiere::InitialiserArticle(TypeMatiere& AArticle) {
  ViderArticle(AArticle);
  AArticle.CouleurMatiere = CouleurParDefaut;
  AArticle.ValeurTriMatiere = ValeurTriParDefaut;
  AArticle.NumeroDiscipline = 0;
  AArticle.NumeroMetaMatiere = 0;
  // The parameters may be absent; the group size is then 0.
  AArticle.EffectifParGroupe = FParametresPrevisionnel ? FParametresPrevisionnel->NombreElevesParGroupeParDefaut() : 0;
  AArticle.EstExtraite = false;
}

}  // namespace nv
