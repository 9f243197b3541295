// The bodies of the wrappers of the product-table services.
#include "model/timetable/base_xi_zyv.h"
#include "net/services/appels_services_declares.h"
#include "net/services/internal/appels_services_corps.h"

namespace nv {

NV_TABLES_APPELS_ZYV(NV_AS_DEFINIR_TABLE)
NV_APPELS_SERVICES_ZYV(NV_AS_DEFINIR)

}  // namespace nv
