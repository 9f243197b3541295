// The precision-entry service as the model calls it, declared in the form of an invokable interface
// (kernel/interfaces_invocables.h): creation, deletion and changes of the stored precision entries
// (`TXiSaisiePrecision`), one entry or an array of entries at a time. The timetable-table services
// implement it; callers reach it through the base's proxies (`TBaseXi::GetService<IServiceSaisiePrecision>()`),
// nil when no service is registered. Every method raises on failure ("Article inexistant" for a missing
// entry, "Erreur de référencement" for a record naming no live article); ModifierSurModele keeps the
// stored entry's ident whatever the record carries. Threads: declarations only.
#pragma once

#include <cstdint>

#include "core/listes.h"
#include "core/resultat.h"
#include "kernel/interfaces_invocables.h"
#include "model/timetable/resultat_operation_tableau.h"
#include "model/timetable/table_zyv_saisie_precision.h"

namespace nv {

#define NV_INTERFACE_IServiceSaisiePrecision(E)                                                                     \
  E(Guid, "{62C68136-2ECE-4698-B06A-2E9A01DE9DC0}")                                                                 \
  E(Methode, CreerSurModele, void, (Var, TypeSaisiePrecision, ASaisiePrecision), (Out, uint32_t, ANumeroCree))      \
  E(Methode, Supprimer, void, (Valeur, uint32_t, ANumeroSaisiePrecision))                                           \
  E(Methode, SupprimerTableau, IPtr<IResultat>, (Const, TCardinalDynArray, ATableauSaisiePrecisions),               \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                  \
  E(Methode, SupprimerToutes, IPtr<IResultat>, (Valeur, TypeOptionOperationTableau, AOption))                       \
  E(Methode, ModifierFormePrecision, void, (Valeur, uint32_t, ANumeroSaisiePrecision),                              \
    (Valeur, TypeFormePrecision, AFormePrecision))                                                                  \
  E(Methode, ModifierPartition, void, (Valeur, uint32_t, ANumeroSaisiePrecision),                                   \
    (Valeur, uint32_t, ANumeroPartitionImposee))                                                                    \
  E(Methode, ModifierPartitionTableau, IPtr<IResultat>, (Const, TCardinalDynArray, ATableauSaisiePrecisions),       \
    (Valeur, uint32_t, ANumeroPartitionImposee), (Valeur, TypeOptionOperationTableau, AOption))                     \
  E(Methode, ModifierMatiere, void, (Valeur, uint32_t, ANumeroSaisiePrecision), (Valeur, uint32_t, ANumeroMatiere)) \
  E(Methode, ModifierMatiereTableau, IPtr<IResultat>, (Const, TCardinalDynArray, ATableauSaisiePrecisions),         \
    (Valeur, uint32_t, ANumeroMatiere), (Valeur, TypeOptionOperationTableau, AOption))                              \
  E(Methode, ModifierAlternance, void, (Valeur, uint32_t, ANumeroSaisiePrecision),                                  \
    (Valeur, uint32_t, ANumeroAlternance))                                                                          \
  E(Methode, ModifierAlternanceTableau, IPtr<IResultat>, (Const, TCardinalDynArray, ATableauSaisiePrecisions),      \
    (Valeur, uint32_t, ANumeroAlternance), (Valeur, TypeOptionOperationTableau, AOption))                           \
  E(Methode, ModifierPonderation, void, (Valeur, uint32_t, ANumeroSaisiePrecision),                                 \
    (Valeur, uint32_t, ANumeroPonderation))                                                                         \
  E(Methode, ModifierPonderationTableau, IPtr<IResultat>, (Const, TCardinalDynArray, ATableauSaisiePrecisions),     \
    (Valeur, uint32_t, ANumeroPonderation), (Valeur, TypeOptionOperationTableau, AOption))                          \
  E(Methode, ModifierSurModele, void, (Valeur, uint32_t, ANumeroSaisiePrecision),                                   \
    (Var, TypeSaisiePrecision, ASaisiePrecision))
NV_INTERFACE(IServiceSaisiePrecision, IInterface)

}  // namespace nv
