// The forecast services of the timetable as the model reaches them, declared in the form of invokable
// interfaces (kernel/interfaces_invocables.h): `IServiceCoursPrevisionnel.Supprimer` deletes one forecast
// course; `IServiceRelationStructureMatiereMEF.Creer` links a forecast structure to a subject-MEF
// relation (the new link's number out), `DetacherStructureTableau` detaches the structures of several
// links and answers the array result; `IServiceServicePrevisionnel.ModifierSurModele` replaces a forecast
// service by the model record (the service's checks and consequences are its own);
// `IServiceRelationRelationsMatiereMEF` (whole) creates and deletes the links between a mother subject-MEF
// relation and its daughters, a deleted link leaving its daughter a mother of itself;
// `IServiceStructurePRV` and `IServiceRelationDisciplineStructurePRV` (whole) write the level structures of
// the forecast and their class and group discipline links. Each raises on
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
#include "model/timetable/table_zyv_structure_prv.h"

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

#define NV_INTERFACE_IServiceStructurePRV(E)                                                                           \
  E(Guid, "{F0771858-9D35-4085-A0C3-90E5C10DDB60}")                                                                    \
  E(Methode, CreerSurModele, void, (Var, TypeStructurePRV, AStructurePRV), (Out, uint32_t, ANumeroCree))               \
  E(Methode, Creer, void, (Valeur, uint32_t, ANumeroNiveau), (Valeur, uint32_t, ANumeroMatiere),                       \
    (Valeur, uint32_t, ANumeroSousMatiere), (Valeur, uint32_t, ANumeroDiscipline),                                     \
    (Valeur, uint32_t, ANumeroPonderation), (Valeur, double, ADureeMEF), (Valeur, TypeGenreDureePrev, AGenreDuree),    \
    (Valeur, TypeModaliteDElection, AModalite), (Out, uint32_t, ANumeroCree))                                          \
  E(Methode, Supprimer, void, (Valeur, uint32_t, ANumeroStructurePRV))                                                 \
  E(Methode, SupprimerTableau, IPtr<IResultat>, (Const, TCardinalDynArray, ATableauStructures),                        \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                     \
  E(Methode, ModifierNiveau, void, (Valeur, uint32_t, ANumeroStructurePRV), (Valeur, uint32_t, ANumeroNiveau))         \
  E(Methode, ModifierNiveauTableau, IPtr<IResultat>, (Const, TCardinalDynArray, ATableauStructures),                   \
    (Valeur, uint32_t, ANumeroNiveau), (Valeur, TypeOptionOperationTableau, AOption))                                  \
  E(Methode, ModifierMatiere, void, (Valeur, uint32_t, ANumeroStructurePRV), (Valeur, uint32_t, ANumeroMatiere))       \
  E(Methode, ModifierSousMatiere, void, (Valeur, uint32_t, ANumeroStructurePRV),                                       \
    (Valeur, uint32_t, ANumeroSousMatiere))                                                                            \
  E(Methode, ModifierSousMatiereTableau, IPtr<IResultat>, (Const, TCardinalDynArray, ATableauStructures),              \
    (Valeur, uint32_t, ANumeroSousMatiere), (Valeur, TypeOptionOperationTableau, AOption))                             \
  E(Methode, ModifierDiscipline, void, (Valeur, uint32_t, ANumeroStructurePRV), (Valeur, uint32_t, ANumeroDiscipline)) \
  E(Methode, ModifierDisciplineTableau, IPtr<IResultat>, (Const, TCardinalDynArray, ATableauStructures),               \
    (Valeur, uint32_t, ANumeroDiscipline), (Valeur, TypeOptionOperationTableau, AOption))                              \
  E(Methode, ModifierPonderation, void, (Valeur, uint32_t, ANumeroStructurePRV),                                       \
    (Valeur, uint32_t, ANumeroPonderation))                                                                            \
  E(Methode, ModifierPonderationTableau, IPtr<IResultat>, (Const, TCardinalDynArray, ATableauStructures),              \
    (Valeur, uint32_t, ANumeroPonderation), (Valeur, TypeOptionOperationTableau, AOption))                             \
  E(Methode, ModifierDureeMEF, void, (Valeur, uint32_t, ANumeroStructurePRV), (Valeur, double, ADureeMEF))             \
  E(Methode, ModifierNombreClasses, void, (Valeur, uint32_t, ANumeroStructurePRV), (Valeur, uint32_t, ANombreClasses), \
    (Valeur, bool, AActualiserRelationsDiscipline))                                                                    \
  E(Methode, ModifierNombreGroupes, void, (Valeur, uint32_t, ANumeroStructurePRV), (Valeur, uint32_t, ANombreGroupes), \
    (Valeur, bool, AActualiserRelationsDiscipline))                                                                    \
  E(Methode, ModifierModalite, void, (Valeur, uint32_t, ANumeroStructurePRV),                                          \
    (Valeur, TypeModaliteDElection, AModalite))                                                                        \
  E(Methode, CreerDeRelationMatiereMEF, void, (Valeur, uint32_t, ANumeroRelationMatiereMEF),                           \
    (Valeur, TypeGenreDureePrev, AGenreDuree), (Out, uint32_t, ANumeroCree))
NV_INTERFACE(IServiceStructurePRV, IInterface)

#define NV_INTERFACE_IServiceRelationDisciplineStructurePRV(E)                                                 \
  E(Guid, "{5D8ABAA7-A238-4B6A-9607-B008E95CB508}")                                                            \
  E(Methode, CreerSurModele, void, (Var, TypeRelationDisciplineStructurePRV, ARelationDisciplineStructurePRV), \
    (Out, uint32_t, ANumeroCree))                                                                              \
  E(Methode, Creer, void, (Valeur, uint32_t, ANumeroStructure), (Valeur, uint32_t, AIndiceStructure),          \
    (Valeur, uint32_t, ANumeroDiscipline), (Valeur, TypeGenreStructure, AGenreStructure),                      \
    (Out, uint32_t, ANumeroCree))                                                                              \
  E(Methode, Supprimer, void, (Valeur, uint32_t, ANumeroRelationDisciplineStructurePRV))                       \
  E(Methode, SupprimerTableau, IPtr<IResultat>, (Const, TCardinalDynArray, ATableauRelations),                 \
    (Valeur, TypeOptionOperationTableau, AOption))                                                             \
  E(Methode, ModifierDiscipline, void, (Valeur, uint32_t, ANumeroRelationDisciplineStructurePRV),              \
    (Valeur, uint32_t, ANumeroDiscipline))                                                                     \
  E(Methode, ModifierDisciplineTableau, IPtr<IResultat>, (Const, TCardinalDynArray, ATableauRelations),        \
    (Valeur, uint32_t, ANumeroDiscipline), (Valeur, TypeOptionOperationTableau, AOption))
NV_INTERFACE(IServiceRelationDisciplineStructurePRV, IInterface)

}  // namespace nv
