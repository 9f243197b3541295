// The service of the pupils' subject options that the call wrappers reach, declared whole in the form of
// invokable interfaces (kernel/interfaces_invocables.h), methods in slot order. The timetable-table
// services implement it; callers reach it through the base's proxies (`GetService`). A creation gives
// the new option's number in ANumeroCree; the array methods report the elements that failed in their
// result (`CreerRelationsMatiereTableauEleves` reports pupils, and hands back the options it created
// even when it raises); every other failure raises. `ModifierMatiereTableau` takes its option before the
// election mode.
#pragma once

#include <cstdint>

#include "core/listes.h"
#include "core/resultat.h"
#include "kernel/interfaces_invocables.h"
#include "model/shared/option_operation_tableau.h"
#include "model/timetable/infos_eleve.h"
#include "model/timetable/resultat_operation_tableau.h"
#include "model/timetable/table_zyv_eleve.h"
#include "model/timetable/types_cours.h"

namespace nv {

struct TypeMatiere;

#define NV_INTERFACE_IServiceRelationMatiereEleve(E)                                                                  \
  E(Guid, "{2BA2D272-BBFD-4F38-BFCC-BC847DAD0476}")                                                                   \
  E(Methode, CreerSurModele, void, (Var, Article(TypeRelationMatiereEleve), ARelationMatiereEleve),                   \
    (Out, Numero(TypeRelationMatiereEleve), ANumeroCree))                                                             \
  E(Methode, Creer, void, (Valeur, Numero(TypeMatiere), ANumeroMatiere), (Valeur, Numero(TypeEleve), ANumeroEleve),   \
    (Valeur, uint32_t, AOrdre), (Valeur, TypeGenreAnnee, AGenreAnnee),                                                \
    (Valeur, TypeModaliteDElection, AModaliteDElection), (Out, Numero(TypeRelationMatiereEleve), ANumeroCree))        \
  E(Methode, CreerRelationsMatiereTableauEleves, IPtr<IResultat>, (Valeur, Numero(TypeMatiere), ANumeroMatiere),      \
    (Const, Numeros(TypeEleve), ATableauEleves), (Valeur, uint32_t, AOrdre), (Valeur, TypeGenreAnnee, AGenreAnnee),   \
    (Valeur, TypeModaliteDElection, AModaliteDElection), (Valeur, TypeOptionOperationTableau, AOption),               \
    (Out, Numeros(TypeRelationMatiereEleve), AArticlesCrees))                                                         \
  E(Methode, Supprimer, void, (Valeur, Numero(TypeRelationMatiereEleve), ANumeroRelationMatiereEleve))                \
  E(Tableau, SupprimerTableau, Supprimer, Suppression,                                                                \
    (Const, Numeros(TypeRelationMatiereEleve), ATableauRelationsMatiereEleve),                                        \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                    \
  E(Methode, ModifierMatiere, void, (Valeur, Numero(TypeRelationMatiereEleve), ANumeroRelationMatiereEleve),          \
    (Valeur, Numero(TypeMatiere), ANumeroMatiere), (Valeur, TypeModaliteDElection, AModaliteDElection))               \
  E(Methode, ModifierMatiereTableau, IPtr<IResultat>,                                                                 \
    (Const, Numeros(TypeRelationMatiereEleve), ATableauRelationsMatiereEleve),                                        \
    (Valeur, Numero(TypeMatiere), ANumeroMatiere), (Valeur, TypeOptionOperationTableau, AOption),                     \
    (Valeur, TypeModaliteDElection, AModaliteDElection))                                                              \
  E(Methode, ModifierOrdre, void, (Valeur, Numero(TypeRelationMatiereEleve), ANumeroRelationMatiereEleve),            \
    (Valeur, uint32_t, AOrdre))                                                                                       \
  E(Tableau, ModifierOrdreTableau, ModifierOrdre, Modification,                                                       \
    (Const, Numeros(TypeRelationMatiereEleve), ATableauRelationsMatiereEleve), (Valeur, uint32_t, AOrdre),            \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                    \
  E(Methode, ModifierGenreAnnee, void, (Valeur, Numero(TypeRelationMatiereEleve), ANumeroRelationMatiereEleve),       \
    (Valeur, TypeGenreAnnee, AGenreAnnee))                                                                            \
  E(Tableau, ModifierGenreAnneeTableau, ModifierGenreAnnee, Modification,                                             \
    (Const, Numeros(TypeRelationMatiereEleve), ATableauRelationsMatiereEleve), (Valeur, TypeGenreAnnee, AGenreAnnee), \
    (Valeur, TypeOptionOperationTableau, AOption))
NV_INTERFACE(IServiceRelationMatiereEleve, IInterface)

}  // namespace nv
