// The profession-situation link routines of the SCONET import: the links of the current base's table of
// situations allowed for each profession (model/shared/table_drv_relation_profession_situation.h),
// searched in the table and created through the shared-table service.
//
// The current base is the shared base of the current rank. Both routines answer false rather than raise:
// no base at that rank, a creation the service refuses (even when an article of the number it gave
// exists) or a failure of the service layer is false, and the caller issues its own warning.
//
// Threads: main thread only (the table's current article and the thread's last result).
#pragma once

#include <cstdint>

#include "kernel/proxies_services.h"
#include "model/shared/service_drv_nomenclatures_contact.h"

namespace nv {

// The proxy of the service on that list (nil when the list has none).
void GetServiceRelationProfessionSituation(TListeProxiesServicesInvocables* AListe,
                                           IPtr<IServiceRelationProfessionSituation>& AService);
// Whether the link table of the current base holds that pair (a search, no service call).
bool ChercherRelationProfessionSituation(uint32_t ANumeroProfession, uint32_t ANumeroSituation);
// Creates the link through the service; whether it exists now.
bool AppelServiceRelationProfessionSituation_Creer(uint32_t ANumeroProfession, uint32_t ANumeroSituation);

}  // namespace nv
