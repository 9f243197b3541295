// Storage of the relation tables of the forecast services: the father-son links
// ("RELATIONSERVICESPREVISIONNELS"), the subject-MEF relations a service covers
// ("RELATIONSERVICEPREVISIONNELMATIEREMEF") and the forecast-class structures a service belongs to
// ("RELATIONSTRUCTURESERVICECLASSEPREV"). Each is the common 12-byte shape of the relation tables, the
// same bytes before the 15 format; every reference is mandatory.
//
// After a father-son link is loaded (and after a command replayed while the base loads) the son, when it
// exists, takes the link's father, and is a father itself when it has sons, or else when its father
// exists and is a grouping; a link whose son is missing changes nothing. The structure links of a file
// before the 15 format name the old forecast services ("SERVICECLASSEPREV", read with such a file only):
// their service is a number of that old table until the forecast conversion after the read turns it
// into a forecast service.
//
// Threads: the base's.
#pragma once

#include <cstdint>

#include "model/shared/table_drv_division_gep.h"
#include "model/timetable/table_zyv_previsionnel_ancien.h"
#include "model/timetable/table_zyv_relation_classe_prev_mef.h"
#include "model/timetable/table_zyv_service_previsionnel.h"
#include "model/timetable/table_zyv_structure_prv.h"
#include "storage/timetable/net_relations_zyv.h"

namespace nv {

// The son of a father-son link takes its father (nothing when the son does not exist).
void DonnerPereAuServiceFils(TBaseXiZYV* ABase, const TypeRelationServicesPrevisionnels& ALien);

// Both layouts of the father-son links: the son's father after loading.
template <class B>
class TApresChargementRelationServicesPrevisionnels : public B {
 public:
  using B::B;
  // Read in series: the after-load work changes the services, another table.
  using TSerieAdmise = TApresChargementRelationServicesPrevisionnels;
  IPtr<IErreur> FaireApresChargementArticle(const uint8_t* ANet, uint32_t ANumero, const void* AArticle) override {
    IPtr<IErreur> erreur = B::FaireApresChargementArticle(ANet, ANumero, AArticle);
    if (AArticle)
      DonnerPereAuServiceFils(this->BaseXiZYV(), *static_cast<const TypeRelationServicesPrevisionnels*>(AArticle));
    return erreur;
  }
};

// clang-format off
#define NV_STOCKAGE_RelationServicesPrevisionnels(E)                                                    \
  E(Nom, "RELATIONSERVICESPREVISIONNELS")                                                               \
  E(Famille, ZYV)                                                                                       \
  E(Choix, ZYVAvant1500, TousProduits, 14, 0, 99, 0)                                                    \
  E(Courante, TNetRelationServicesPrevisionnels, "TypeNetRelationServicesPrevisionnels", Bloc, 12,      \
    TApresChargementRelationServicesPrevisionnels)                                                      \
  NV_STOCKAGE_LIENS_DEUX(E, Courante, IdentServicePere, NumeroServicePere, ServicePrevisionnel,          \
                         IdentServiceFils, NumeroServiceFils, ServicePrevisionnel)                      \
  E(Ancienne, ZYVAvant1500, TNetRelationServicesPrevisionnelsZYVAvant1500,                              \
    "TypeNetRelationServicesPrevisionnelsZYVAvant1500", Bloc, 12, TApresChargementRelationServicesPrevisionnels) \
  NV_STOCKAGE_LIENS_DEUX(E, ZYVAvant1500, IdentServicePere, NumeroServicePere, ServicePrevisionnel,      \
                         IdentServiceFils, NumeroServiceFils, ServicePrevisionnel)

#define NV_STOCKAGE_RelationServicePrevisionnelMatiereMEF(E)                                            \
  E(Nom, "RELATIONSERVICEPREVISIONNELMATIEREMEF")                                                       \
  E(Famille, ZYV)                                                                                       \
  E(Choix, ZYVAvant1500, TousProduits, 14, 0, 99, 0)                                                    \
  E(Courante, TNetRelationServicePrevisionnelMatiereMEF, "TypeNetRelationServicePrevisionnelMatiereMEF", Bloc, 12) \
  NV_STOCKAGE_LIENS_DEUX(E, Courante, IdentServicePrev, NumeroServicePrev, ServicePrevisionnel,         \
                         IdentRelationMatiereMEF, NumeroRelationMatiereMEF, RelationMatiereMEF)         \
  E(Ancienne, ZYVAvant1500, TNetRelationServiceMatiereMEFZYVAvant1500,                                  \
    "TypeNetRelationServiceMatiereMEFZYVAvant1500", Bloc, 12)                                           \
  NV_STOCKAGE_LIENS_DEUX(E, ZYVAvant1500, IdentServicePrev, NumeroServicePrev, ServicePrevisionnel,     \
                         IdentRelationMatiereMEF, NumeroRelationMatiereMEF, RelationMatiereMEF)

#define NV_STOCKAGE_RelationStructureServiceClassePrev(E)                                               \
  E(Nom, "RELATIONSTRUCTURESERVICECLASSEPREV")                                                          \
  E(Famille, ZYV)                                                                                       \
  E(Choix, ZYVAvant1500, TousProduits, 14, 0, 99, 0)                                                    \
  E(Courante, TNetRelationStructureServiceClassePrev, "TypeNetRelationStructureServiceClassePrev", Bloc, 12) \
  NV_STOCKAGE_LIENS_DEUX(E, Courante, IdentStructure, NumeroStructure, StructureClassePrev,             \
                         IdentService, NumeroService, ServicePrevisionnel)                              \
  E(Ancienne, ZYVAvant1500, TNetRelationStructureServiceClassePrevZYVAvant1500,                         \
    "TypeNetRelationStructureServiceClassePrevZYVAvant1500", Bloc, 12)                                  \
  NV_STOCKAGE_LIENS_DEUX(E, ZYVAvant1500, IdentStructure, NumeroStructure, StructureClassePrev,         \
                         IdentService, NumeroService, ServiceClassePrev)
// clang-format on

NV_STOCKAGE(RelationServicesPrevisionnels)
NV_STOCKAGE(RelationServicePrevisionnelMatiereMEF)
NV_STOCKAGE(RelationStructureServiceClassePrev)

}  // namespace nv
