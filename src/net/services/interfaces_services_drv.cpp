// The calling-side implementations and serving-side calls of the shared-table service interfaces
// declared so far (model/shared/service_drv_*), made once here. IServiceMatiereGEP joins them with the
// record of the national subjects, which its declaration names before the table that defines it.
#include "model/shared/service_drv_matiere.h"
#include "model/timetable/resultat_operation_tableau.h"
#include "model/timetable/service_drv_nomenclatures_gep.h"
#include "net/services/interfaces_declarees.h"

namespace nv {

NV_INTERFACE_INVOCABLE_DEFINITIONS(IServiceMatiere)
NV_INTERFACE_INVOCABLE_DEFINITIONS(IServiceRelationMatiereMatiereGEP)

}  // namespace nv
