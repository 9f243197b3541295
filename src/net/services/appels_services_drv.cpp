// The bodies of the wrappers of the shared-table services.
#include "net/services/appels_services_declares.h"
#include "net/services/internal/appels_services_corps.h"

namespace nv {

NV_APPELS_SERVICES_DRV(NV_AS_DEFINIR)

}  // namespace nv
