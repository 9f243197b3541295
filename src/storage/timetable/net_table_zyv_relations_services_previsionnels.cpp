// Storage of the relation tables of the forecast services: the codecs made from the declarations and
// the son's father after a father-son link is loaded.
#include "storage/timetable/net_table_zyv_relations_services_previsionnels.h"

#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/table_zyv_mef.h"
#include "model/timetable/table_zyv_service_previsionnel.h"

namespace nv {

void DonnerPereAuServiceFils(TBaseXiZYV* ABase, const TypeRelationServicesPrevisionnels& ALien) {
  if (!ABase || !ABase->FServicePrevisionnel) return;
  TXiServicePrevisionnel& services = *ABase->FServicePrevisionnel;
  TypeServicePrevisionnel fils;
  if (!services.TryGet(ALien.NumeroServiceFils, fils)) return;
  TypeServicePrevisionnel pere;
  const bool pereRegroupement = services.TryGet(ALien.NumeroServicePere, pere) && pere.EstRegroupement;
  fils.NumeroServicePere = ALien.NumeroServicePere;
  fils.EstPere = fils.NombreDeFils > 0 || pereRegroupement;
  services.ModifierArticle(ALien.NumeroServiceFils, fils);
}

NV_STOCKAGE_DEFINITIONS(RelationServicesPrevisionnels)
NV_STOCKAGE_DEFINITIONS(RelationServicePrevisionnelMatiereMEF)
NV_STOCKAGE_DEFINITIONS(RelationStructureServiceClassePrev)

}  // namespace nv
