// The pupils' service as the storage of older bases calls it, declared in the form of an invokable
// interface (kernel/interfaces_invocables.h): `CreerSurModele` creates a pupil from the record (the new
// number out), `ModifierVilleNaissanceTableau` gives several pupils one birth town (0: none) and answers
// the array result, going on after a failed pupil with `OOT_ContinuerSiErreur`; `ModifierNomDivisionGEPTableau`
// gives several pupils one national division name (empty: none); `ModifierCoordonnees` points a pupil to
// another contact-details record (0: none), deleting the old one when asked. Each raises on failure.
// The timetable-table services complete the interface and implement it; callers reach it through the
// base's proxies (`GetService`). Threads: declarations only.
#pragma once

#include <cstdint>
#include <string>

#include "core/listes.h"
#include "core/resultat.h"
#include "kernel/interfaces_invocables.h"
#include "model/timetable/resultat_operation_tableau.h"
#include "model/timetable/table_zyv_eleve.h"

namespace nv {

#define NV_INTERFACE_IServiceEleve(E)                                                                             \
  E(Guid, "{14B48CBA-A5D1-4050-8BEE-93F20885F73A}")                                                               \
  E(Methode, CreerSurModele, void, (Var, TypeEleve, AEleve), (Out, uint32_t, ANumeroCree))                        \
  E(Methode, ModifierVilleNaissanceTableau, IPtr<IResultat>, (Const, TCardinalDynArray, ATableauEleves),          \
    (Valeur, uint32_t, ANumeroVille), (Valeur, TypeOptionOperationTableau, AOption))                              \
  E(Methode, ModifierNomDivisionGEPTableau, IPtr<IResultat>, (Const, TCardinalDynArray, ATableauEleves),          \
    (Const, std::string, ANomDivisionGEP), (Valeur, TypeOptionOperationTableau, AOption))                         \
  E(Methode, ModifierCoordonnees, void, (Valeur, uint32_t, ANumeroEleve), (Valeur, uint32_t, ANumeroCoordonnees), \
    (Valeur, bool, AAvecSuppression))
NV_INTERFACE(IServiceEleve, IInterface)

}  // namespace nv
