// The services of the families, sub-families and family relations, declared in the form of invokable
// interfaces (kernel/interfaces_invocables.h) with their identifiers only (the family relations also with
// the array deletion that a teacher's deletion calls): the base's local proxy lists register them, and
// their methods come with their services.
// Threads: declarations only.
#pragma once

#include "core/listes.h"
#include "core/resultat.h"
#include "kernel/interfaces_invocables.h"
#include "model/timetable/resultat_operation_tableau.h"

namespace nv {

// The family tables' services.
#define NV_INTERFACE_IServiceFamille(E) E(Guid, "{2738955B-6FD1-4D14-B1C0-5ABE12ED1A8C}")
NV_INTERFACE(IServiceFamille, IInterface)
#define NV_INTERFACE_IServiceSousFamille(E) E(Guid, "{A2F736F8-9D7C-443D-A1F3-B922DAF630D9}")
NV_INTERFACE(IServiceSousFamille, IInterface)
#define NV_INTERFACE_IServiceRelationFamille(E)                                                \
  E(Guid, "{F18DA70A-727D-42B2-A5F6-F686E26035AC}")                                            \
  E(Methode, SupprimerTableau, IPtr<IResultat>, (Const, TCardinalDynArray, ATableauRelations), \
    (Valeur, TypeOptionOperationTableau, AOption))
NV_INTERFACE(IServiceRelationFamille, IInterface)

}  // namespace nv
