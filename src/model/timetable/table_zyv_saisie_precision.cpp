// Generated part and defaults of the precision entries.
#include "model/timetable/table_zyv_saisie_precision.h"

#include "model/shared/table_drv_alternance.h"
#include "model/shared/table_drv_matiere.h"
#include "model/timetable/table_zyv_partie_de_classe.h"
#include "model/timetable/table_zyv_ponderation.h"
#include "model/timetable/table_zyv_relation_cours_ressource.h"

namespace nv {

// Completes the base's defaults for a new precision entry with the subject, alternation and
// weighting that its NullInterdit references need, each number being asked of its own table.
NV_TABLE_DEFINITIONS(SaisiePrecision)

void TXiSaisiePrecision::InitialiserArticle(TypeSaisiePrecision& ASaisiePrecision) {
  // Runs first because it resets the record and would erase the three numbers assigned after it.
  TXiSaisiePrecision_Base::InitialiserArticle(ASaisiePrecision);
  ASaisiePrecision.NumeroMatierePrecisee = FTableMatiere ? FTableMatiere->NumeroArticleVide() : 0;
  ASaisiePrecision.NumeroAlternancePrecisee =
      FTableAlternance ? FTableAlternance->NumeroAlternanceStd(TypeOrigineCreationAlternance::OCA_Vide) : 0;
  ASaisiePrecision.NumeroPonderationPrecisee = FTablePonderation ? FTablePonderation->NumeroPonderationNeutre() : 0;
}

}  // namespace nv
