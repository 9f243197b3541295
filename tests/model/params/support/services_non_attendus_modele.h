// The doubles answering no method (kernel/support/services_non_attendus.h) of the services of the tables
// that the storage and call-wrapper tests fake: teachers, guardians, regimes, rooms, statuses, support
// natures, towns, subject links to national subjects, relaxations, AHE entries, dated resource changes.
//
// Header only; no state.
#pragma once

#include "kernel/support/services_non_attendus.h"
#include "model/params/service_drv_personnes_salles.h"
#include "model/shared/service_drv_geographie.h"
#include "model/shared/service_drv_personnel.h"
#include "model/timetable/service_drv_nomenclatures_gep.h"
#include "model/timetable/service_zyv_assouplissement.h"
#include "model/timetable/service_zyv_modification_ressource.h"
#include "model/timetable/service_zyv_relation_prof_ahe.h"

namespace nv::test {

NV_NON_ATTENDU(IServiceNatureSupport)
NV_NON_ATTENDU(IServiceProfesseur)
NV_NON_ATTENDU(IServiceRegimeEleve)
NV_NON_ATTENDU(IServiceRegimeSortie)
NV_NON_ATTENDU(IServiceRelationAssouplissementMatiereRessource)
NV_NON_ATTENDU(IServiceRelationMatiereMatiereGEP)
NV_NON_ATTENDU(IServiceResponsable)
NV_NON_ATTENDU(IServiceSalle)
NV_NON_ATTENDU(IServiceStatut)
NV_NON_ATTENDU(IServiceVille)
NV_NON_ATTENDU(IServiceRelationProfAHE)
NV_NON_ATTENDU(IServiceModificationRessource)

}  // namespace nv::test
