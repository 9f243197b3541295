// Generated part of the assignment modality, service modality and support nature tables.
#include "model/shared/table_drv_modalites_professeur.h"

namespace nv {

NV_TABLE_DEFINITIONS(ModaliteAffectation)
NV_TABLE_DEFINITIONS(ModaliteService)
NV_TABLE_DEFINITIONS(NatureSupport)

}  // namespace nv
