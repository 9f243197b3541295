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
#include "model/shared/option_operation_tableau.h"
#include "model/timetable/resultat_operation_tableau.h"
#include "model/timetable/table_zyv_saisie_precision.h"

namespace nv {

struct TypeAlternance;
struct TypeMatiere;
struct TypePartition;
struct TypePonderation;

#define NV_INTERFACE_IServiceSaisiePrecision(E)                                                                     \
  E(Guid, "{62C68136-2ECE-4698-B06A-2E9A01DE9DC0}")                                                                 \
  E(Methode, CreerSurModele, void, (Var, Article(TypeSaisiePrecision), ASaisiePrecision),                           \
    (Out, Numero(TypeSaisiePrecision), ANumeroCree))                                                                \
  E(Methode, Supprimer, void, (Valeur, Numero(TypeSaisiePrecision), ANumeroSaisiePrecision))                        \
  E(Tableau, SupprimerTableau, Supprimer, Suppression,                                                              \
    (Const, Numeros(TypeSaisiePrecision), ATableauSaisiePrecisions), (Valeur, TypeOptionOperationTableau, AOption)) \
  E(Methode, SupprimerToutes, IPtr<IResultat>, (Valeur, TypeOptionOperationTableau, AOption))                       \
  E(Methode, ModifierFormePrecision, void, (Valeur, Numero(TypeSaisiePrecision), ANumeroSaisiePrecision),           \
    (Valeur, TypeFormePrecision, AFormePrecision))                                                                  \
  E(Methode, ModifierPartition, void, (Valeur, Numero(TypeSaisiePrecision), ANumeroSaisiePrecision),                \
    (Valeur, Numero(TypePartition), ANumeroPartitionImposee))                                                       \
  E(Tableau, ModifierPartitionTableau, ModifierPartition, Modification,                                             \
    (Const, Numeros(TypeSaisiePrecision), ATableauSaisiePrecisions),                                                \
    (Valeur, Numero(TypePartition), ANumeroPartitionImposee), (Valeur, TypeOptionOperationTableau, AOption))        \
  E(Methode, ModifierMatiere, void, (Valeur, Numero(TypeSaisiePrecision), ANumeroSaisiePrecision),                  \
    (Valeur, Numero(TypeMatiere), ANumeroMatiere))                                                                  \
  E(Tableau, ModifierMatiereTableau, ModifierMatiere, Modification,                                                 \
    (Const, Numeros(TypeSaisiePrecision), ATableauSaisiePrecisions), (Valeur, Numero(TypeMatiere), ANumeroMatiere), \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                  \
  E(Methode, ModifierAlternance, void, (Valeur, Numero(TypeSaisiePrecision), ANumeroSaisiePrecision),               \
    (Valeur, Numero(TypeAlternance), ANumeroAlternance))                                                            \
  E(Tableau, ModifierAlternanceTableau, ModifierAlternance, Modification,                                           \
    (Const, Numeros(TypeSaisiePrecision), ATableauSaisiePrecisions),                                                \
    (Valeur, Numero(TypeAlternance), ANumeroAlternance), (Valeur, TypeOptionOperationTableau, AOption))             \
  E(Methode, ModifierPonderation, void, (Valeur, Numero(TypeSaisiePrecision), ANumeroSaisiePrecision),              \
    (Valeur, Numero(TypePonderation), ANumeroPonderation))                                                          \
  E(Tableau, ModifierPonderationTableau, ModifierPonderation, Modification,                                         \
    (Const, Numeros(TypeSaisiePrecision), ATableauSaisiePrecisions),                                                \
    (Valeur, Numero(TypePonderation), ANumeroPonderation), (Valeur, TypeOptionOperationTableau, AOption))           \
  E(Methode, ModifierSurModele, void, (Valeur, Numero(TypeSaisiePrecision), ANumeroSaisiePrecision),                \
    (Var, Article(TypeSaisiePrecision), ASaisiePrecision))
NV_INTERFACE(IServiceSaisiePrecision, IInterface)

}  // namespace nv
