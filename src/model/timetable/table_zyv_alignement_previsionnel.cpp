// Generated parts and walks of the forecast alignments and subject alignments.
#include "model/timetable/table_zyv_alignement_previsionnel.h"

#include "model/shared/table_drv_matiere.h"
#include "model/timetable/parcours_liens.h"

namespace nv {

// Both walks start from the index whose first field is the number they are given, so the links of
// one subject or one alignment lie together.
NV_TABLE_DEFINITIONS(AlignementPrevisionnel)
NV_TABLE_DEFINITIONS(AlignementMatierePrevisionnel)

TCardinalDynArray TXiAlignementMatierePrevisionnel::NumerosAlignementPrevsDeMatiereNumero(uint32_t ANumero) {
  return ChampsDesLiensDe(*FIndexParMatiereEtAlignementPrev, ANumero, &TypeAlignementMatierePrevisionnel::NumeroMatiere,
                          &TypeAlignementMatierePrevisionnel::NumeroAlignementPrev);
}

TCardinalDynArray TXiAlignementMatierePrevisionnel::NumerosMatieresDAlignementPrevNumero(uint32_t ANumero) {
  // The index's second field is the subject number that is returned, hence the ascending order;
  // the index that starts with the subject would scatter an alignment's links.
  return ChampsDesLiensDe(*FIndexParAlignementPrevEtMatiere, ANumero,
                          &TypeAlignementMatierePrevisionnel::NumeroAlignementPrev,
                          &TypeAlignementMatierePrevisionnel::NumeroMatiere);
}

}  // namespace nv
