// The pupils' service as the storage of older bases calls it, declared in the form of an invokable
// interface (kernel/interfaces_invocables.h): `CreerSurModele` creates a pupil from the record (the new
// number out), `ModifierVilleNaissanceTableau` gives several pupils one birth town (0: none) and answers
// the array result, going on after a failed pupil with `OOT_ContinuerSiErreur`; `ModifierNomDivisionGEPTableau`
// gives several pupils one national division name (empty: none); `ModifierCoordonnees` points a pupil to
// another contact-details record (0: none), deleting the old one when asked; `ModifierPaysNationaliteTableau` and
// `ModifierPaysNaissanceTableau` give several pupils one nationality or birth country (0: none), as the
// deletion of a country calls them; `ModifierProvenanceTableau`, `ModifierMotifDeSortieTableau`,
// `ModifierRegimeEleveTableau` and `ModifierRegimeSortieTableau` give several pupils one provenance, reason
// for leaving, or regime or exit regime of one school year, as the deletions of those nomenclatures call
// them. Each raises on failure.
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
    (Valeur, bool, AAvecSuppression))                                                                             \
  E(Methode, ModifierPaysNationaliteTableau, IPtr<IResultat>, (Const, TCardinalDynArray, ATableauEleves),         \
    (Valeur, uint32_t, ANumeroPays), (Valeur, TypeOptionOperationTableau, AOption))                               \
  E(Methode, ModifierPaysNaissanceTableau, IPtr<IResultat>, (Const, TCardinalDynArray, ATableauEleves),           \
    (Valeur, uint32_t, ANumeroPays), (Valeur, TypeOptionOperationTableau, AOption))                               \
  E(Methode, ModifierProvenanceTableau, IPtr<IResultat>, (Const, TCardinalDynArray, ATableauEleves),              \
    (Valeur, uint32_t, ANumeroProvenance), (Valeur, TypeOptionOperationTableau, AOption))                         \
  E(Methode, ModifierMotifDeSortieTableau, IPtr<IResultat>, (Const, TCardinalDynArray, ATableauEleves),           \
    (Valeur, uint32_t, ANumeroMotifDeSortie), (Valeur, TypeOptionOperationTableau, AOption))                      \
  E(Methode, ModifierRegimeEleveTableau, IPtr<IResultat>, (Const, TCardinalDynArray, ATableauEleves),             \
    (Valeur, uint32_t, ANumeroRegimeEleve), (Valeur, TypeGenreAnnee, AGenreAnnee),                                \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                \
  E(Methode, ModifierRegimeSortieTableau, IPtr<IResultat>, (Const, TCardinalDynArray, ATableauEleves),            \
    (Valeur, uint32_t, ANumeroRegimeSortie), (Valeur, TypeGenreAnnee, AGenreAnnee),                               \
    (Valeur, TypeOptionOperationTableau, AOption))
NV_INTERFACE(IServiceEleve, IInterface)

}  // namespace nv
