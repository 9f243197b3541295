// The calling-side implementations and serving-side calls of the shared-table service interfaces
// declared so far (model/shared/service_drv_*) that no service of this layer builds, made once here; the
// national-nomenclature services define theirs (services/shared/services_gep.cpp).
#include "model/shared/service_drv_matiere.h"
#include "model/timetable/resultat_operation_tableau.h"
#include "net/services/interfaces_declarees.h"

namespace nv {

NV_INTERFACE_INVOCABLE_DEFINITIONS(IServiceMatiere)

}  // namespace nv
