// Generated part of the constraint and half-board tables.
#include "model/shared/table_drv_contraintes.h"

namespace nv {

NV_TABLE_DEFINITIONS(ContraintesClasse)
NV_TABLE_DEFINITIONS(ContraintesProfesseur)
NV_TABLE_DEFINITIONS(ControleDemiPension)

}  // namespace nv
