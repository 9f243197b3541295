// The service of the teachers' AHE entries (`IServiceRelationProfAHE`), as far as it is called so far:
// creation, change of duration and deletion of several entries, declared in the form of invokable
// interfaces (kernel/interfaces_invocables.h). The timetable-table services complete this interface and
// implement it; callers reach it through the base's proxies
// (`TBaseXi::GetService<IServiceRelationProfAHE>()`).
// Threads: declarations only.
#pragma once

#include <cstdint>

#include "core/duree.h"
#include "core/listes.h"
#include "kernel/interfaces_invocables.h"
#include "model/timetable/resultat_operation_tableau.h"

namespace nv {

// Creer: the entry (teacher, AHE, duration), ANumeroCree the new entry; ModifierDuree: the duration of
// an entry; SupprimerTableau: the entries given, each failure reported in the result as the option says.
#define NV_INTERFACE_IServiceRelationProfAHE(E)                                                     \
  E(Guid, "{B87B4740-5939-4C16-AE87-9DC7BBAC00FD}")                                                 \
  E(Methode, Creer, void, (Valeur, uint32_t, ANumeroProfesseur), (Valeur, uint32_t, ANumeroAHE),    \
    (Valeur, TypeDuree, ADuree), (Out, uint32_t, ANumeroCree))                                      \
  E(Methode, ModifierDuree, void, (Valeur, uint32_t, ANumeroRelation), (Valeur, TypeDuree, ADuree)) \
  E(Methode, SupprimerTableau, IPtr<IResultat>, (Const, TCardinalDynArray, ATableauRelations),      \
    (Valeur, TypeOptionOperationTableau, AOption))
NV_INTERFACE(IServiceRelationProfAHE, IInterface)

}  // namespace nv
