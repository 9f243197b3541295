// The absence service of the timetable as the model reaches it, declared in the form of an invokable
// interface (kernel/interfaces_invocables.h): `Supprimer` deletes one absence of a resource. The
// timetable-table services complete the interface and implement it; callers reach it through the
// base's proxies (`TBaseXi::GetService<IServiceAbsenceRessource>()`), nil when no service is
// registered. Threads: declarations only.
#pragma once

#include <cstdint>

#include "core/listes.h"
#include "core/resultat.h"
#include "kernel/interfaces_invocables.h"
#include "model/timetable/resultat_operation_tableau.h"

namespace nv {

#define NV_INTERFACE_IServiceAbsenceRessource(E)                                                       \
  E(Guid, "{0D7E75D0-0C72-40EF-A4FD-DDF37B3E2FA2}")                                                    \
  E(Methode, Supprimer, void, (Valeur, uint32_t, ANumeroAbsenceRessource))                             \
  E(Methode, SupprimerTableau, IPtr<IResultat>, (Const, TCardinalDynArray, ATableauAbsencesRessource), \
    (Valeur, TypeOptionOperationTableau, AOption))
NV_INTERFACE(IServiceAbsenceRessource, IInterface)

// Declared with their identifiers only (some also with the array deletion that a teacher's deletion
// calls): the base's local proxy lists register them, and their methods come with their services.
#define NV_INTERFACE_IServiceRelationAbsenceProf(E)                                            \
  E(Guid, "{71AC478E-A146-4431-98B6-4798DDB1662C}")                                            \
  E(Methode, SupprimerTableau, IPtr<IResultat>, (Const, TCardinalDynArray, ATableauRelations), \
    (Valeur, TypeOptionOperationTableau, AOption))
NV_INTERFACE(IServiceRelationAbsenceProf, IInterface)

}  // namespace nv
