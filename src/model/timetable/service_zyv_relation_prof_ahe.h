// The service of the teachers' AHE entries (`IServiceRelationProfAHE`), declared whole in the form of
// invokable interfaces (kernel/interfaces_invocables.h), methods in slot order; a duration travels as a
// real number of days. The timetable-table services implement it; callers reach it through the base's proxies
// (`TBaseXi::GetService<IServiceRelationProfAHE>()`).
// Threads: declarations only.
#pragma once

#include <cstdint>

#include "core/duree.h"
#include "core/listes.h"
#include "kernel/interfaces_invocables.h"
#include "model/shared/option_operation_tableau.h"
#include "model/timetable/resultat_operation_tableau.h"
#include "model/timetable/table_zyv_relations_professeur.h"

namespace nv {

struct TypeAHE;
struct TypeProfesseur;

// Creer: the entry (teacher, AHE, duration), ANumeroCree the new entry; ModifierDuree: the duration of
// an entry; SupprimerTableau: the entries given, each failure reported in the result as the option says.
#define NV_INTERFACE_IServiceRelationProfAHE(E)                                                                       \
  E(Guid, "{B87B4740-5939-4C16-AE87-9DC7BBAC00FD}")                                                                   \
  E(Methode, CreerSurModele, void, (Var, Article(TypeRelationProfAHE), ARelationProfAHE),                             \
    (Out, Numero(TypeRelationProfAHE), ANumeroCree))                                                                  \
  E(Methode, Creer, void, (Valeur, Numero(TypeProfesseur), ANumeroProfesseur), (Valeur, Numero(TypeAHE), ANumeroAHE), \
    (Valeur, TypeDuree, ADureeAHE), (Out, NumeroSansTable, ANumeroCree))                                              \
  E(Methode, Supprimer, void, (Valeur, Numero(TypeRelationProfAHE), ANumeroRelationProfAHE))                          \
  E(Tableau, SupprimerTableau, Supprimer, Suppression,                                                                \
    (Const, Numeros(TypeRelationProfAHE), ATableauRelationsProfAHE), (Valeur, TypeOptionOperationTableau, AOption))   \
  E(Methode, ModifierDuree, void, (Valeur, Numero(TypeRelationProfAHE), ANumeroRelationProfAHE),                      \
    (Valeur, TypeDuree, ADureeAHE))
NV_INTERFACE(IServiceRelationProfAHE, IInterface)

}  // namespace nv
