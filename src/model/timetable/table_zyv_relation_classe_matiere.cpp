// Generated part, defaults and walks of the class subjects.
#include "model/timetable/table_zyv_relation_classe_matiere.h"

#include "model/shared/table_drv_matiere.h"
#include "model/timetable/parcours_liens.h"
#include "model/timetable/table_zyv_classe.h"

namespace nv {

// Lists the subjects of a class and the classes of a subject, each from the index that starts with
// the known side.
NV_TABLE_DEFINITIONS(RelationClasseMatiere)

void TXiRelationClasseMatiere::InitialiserArticle(TypeRelationClasseMatiere& AArticle) {
  ViderArticle(AArticle);
  // Set after ViderArticle, which empties the whole record.
  AArticle.Poids = 1;
}

TCardinalDynArray TXiRelationClasseMatiere::NumerosMatieresDeClasseNumero(uint32_t ANumero) {
  return ChampsDesLiensDe(*FIndexParClasseEtMatiere, ANumero, &TypeRelationClasseMatiere::NumeroClasse,
                          &TypeRelationClasseMatiere::NumeroMatiere);
}

TCardinalDynArray TXiRelationClasseMatiere::NumerosClassesDeMatiereNumero(uint32_t ANumero) {
  // This index is not unique itself, but ClasseEtMatiere is, so a class can't come twice.
  return ChampsDesLiensDe(*FIndexParMatiereEtClasse, ANumero, &TypeRelationClasseMatiere::NumeroMatiere,
                          &TypeRelationClasseMatiere::NumeroClasse);
}

}  // namespace nv
