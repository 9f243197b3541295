// The forecast services of the timetable as the model reaches them, declared in the form of invokable
// interfaces (kernel/interfaces_invocables.h): `IServiceCoursPrevisionnel.Supprimer` deletes one forecast
// course; `IServiceRelationStructureMatiereMEF.Creer` links a forecast structure to a subject-MEF
// relation (the new link's number out), `DetacherStructureTableau` detaches the structures of several
// links and answers the array result; `IServiceServicePrevisionnel.ModifierSurModele` replaces a forecast
// service by the model record (the service's checks and consequences are its own);
// `IServiceRelationRelationsMatiereMEF` (whole) creates and deletes the links between a mother subject-MEF
// relation and its daughters, a deleted link leaving its daughter a mother of itself. Each raises on
// failure. The timetable-table services complete the
// interfaces and implement them; callers reach them through the base's proxies
// (`TBaseXi::GetService<I>()`), nil when no service is registered. Threads: declarations only.
#pragma once

#include <cstdint>

#include "core/listes.h"
#include "core/resultat.h"
#include "kernel/interfaces_invocables.h"
#include "model/timetable/resultat_operation_tableau.h"
#include "model/timetable/table_zyv_mef.h"
#include "model/timetable/table_zyv_service_previsionnel.h"

namespace nv {

#define NV_INTERFACE_IServiceCoursPrevisionnel(E)   \
  E(Guid, "{2DDCA35D-52A8-4930-89A1-961454EC5886}") \
  E(Methode, Supprimer, void, (Valeur, uint32_t, ANumeroCoursPrevisionnel))
NV_INTERFACE(IServiceCoursPrevisionnel, IInterface)

#define NV_INTERFACE_IServiceRelationStructureMatiereMEF(E)                                            \
  E(Guid, "{93E9A5B1-D0B6-4D05-B4F2-697FB2806350}")                                                    \
  E(Methode, Creer, void, (Valeur, uint32_t, ANumeroStructure), (Valeur, uint32_t, ANumeroRelation),   \
    (Out, uint32_t, ANumeroCree))                                                                      \
  E(Methode, DetacherStructureTableau, IPtr<IResultat>, (Const, TCardinalDynArray, ATableauRelations), \
    (Valeur, TypeOptionOperationTableau, AOption))
NV_INTERFACE(IServiceRelationStructureMatiereMEF, IInterface)

#define NV_INTERFACE_IServiceServicePrevisionnel(E)                                   \
  E(Guid, "{76FC294B-8092-464C-A53E-8FBB0F46B77B}")                                   \
  E(Methode, ModifierSurModele, void, (Valeur, uint32_t, ANumeroServicePrevisionnel), \
    (Var, TypeServicePrevisionnel, AServicePrevisionnel))
NV_INTERFACE(IServiceServicePrevisionnel, IInterface)

#define NV_INTERFACE_IServiceRelationRelationsMatiereMEF(E)                                                  \
  E(Guid, "{97DC1C6C-3E25-4044-86EC-FD402FA000E6}")                                                          \
  E(Methode, CreerSurModele, void, (Var, TypeRelationRelationsMatiereMEF, ARelationRelationsMatiereMEF),     \
    (Out, uint32_t, ANumeroCree))                                                                            \
  E(Methode, Creer, void, (Valeur, uint32_t, ANumeroRelationMere), (Valeur, uint32_t, ANumeroRelationFille), \
    (Out, uint32_t, ANumeroCree))                                                                            \
  E(Methode, Supprimer, void, (Valeur, uint32_t, ANumeroRelationRelationsMatiereMEF))                        \
  E(Methode, SupprimerTableau, IPtr<IResultat>, (Const, TCardinalDynArray, ATableauRelations),               \
    (Valeur, TypeOptionOperationTableau, AOption))
NV_INTERFACE(IServiceRelationRelationsMatiereMEF, IInterface)

}  // namespace nv
