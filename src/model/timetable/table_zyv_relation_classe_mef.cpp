// Generated part and walks of the class-MEF links.
#include "model/timetable/table_zyv_relation_classe_mef.h"

#include "model/timetable/parcours_liens.h"
#include "model/timetable/table_zyv_classe.h"
#include "model/timetable/table_zyv_mef.h"

namespace nv {

// Lists the MEFs of a class and the classes of a MEF, each from the index whose first field is the
// number given.
NV_TABLE_DEFINITIONS(RelationClasseMEF)

TCardinalDynArray TXiRelationClasseMEF::NumerosMEFDeClasseNumero(uint32_t ANumero) {
  return ChampsDesLiensDe(*FIndexParClasseEtMEF, ANumero, &TypeRelationClasseMEF::NumeroClasse,
                          &TypeRelationClasseMEF::NumeroMEF);
}

TCardinalDynArray TXiRelationClasseMEF::NumerosClassesDeMEFNumero(uint32_t ANumero) {
  // The unique ClasseEtMEF index keeps a class from appearing twice here.
  return ChampsDesLiensDe(*FIndexParMEFEtClasse, ANumero, &TypeRelationClasseMEF::NumeroMEF,
                          &TypeRelationClasseMEF::NumeroClasse);
}

}  // namespace nv
