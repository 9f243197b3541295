// The service of the school's MEF (training modules) that the call wrappers reach, declared whole in the
// form of invokable interfaces (kernel/interfaces_invocables.h), methods in slot order. The
// timetable-table services implement it; callers reach it through the base's proxies (`GetService`). A
// creation gives the new article's number in ANumeroCree; the array methods report the elements that
// failed in their result; every other failure raises.
#pragma once

#include <cstdint>
#include <string>

#include "core/listes.h"
#include "core/resultat.h"
#include "kernel/interfaces_invocables.h"
#include "model/shared/option_operation_tableau.h"
#include "model/timetable/resultat_operation_tableau.h"
#include "model/timetable/table_zyv_mef.h"
#include "model/timetable/table_zyv_relation_classe_mef.h"

namespace nv {

// The three structs are named here only as the argument of `Numero(...)`, to say which table a
// number belongs to, so a declaration is enough and this header need not include their tables.
// `TypeClasse` serves the class relation further down, the other two the MEF service. `TypeMEF` is
// different: `Article(TypeMEF)` passes the record itself, and its table header is included.
struct TypeClasse;
struct TypeMEFGEP;
struct TypeNiveau;

// The entries stand in slot order, so one inserted before `ModifierNiveau` would move it from
// sixth method to seventh, with all that follow. A `Tableau` entry names the single-record method
// it repeats and the kind of operation. Its parameters are that method's, with the number replaced
// by a list and the option added last: `ModifierNiveau(ANumeroMEF, ANumeroNiveau)` gives
// `ModifierNiveauTableau(ATableauMEF, ANumeroNiveau, AOption)`, one level for the whole list. The
// codes and the long label have no array form. `Creer` takes four strings in a row, so two swapped
// arguments still compile. A `//` comment inside the list would swallow the entries after it,
// since the backslashes join the lines first.
#define NV_INTERFACE_IServiceMEF(E)                                                                                    \
  E(Guid, "{810681E9-D2F4-4B63-B0BF-B200EBB04C7F}")                                                                    \
  E(Methode, CreerSurModele, void, (Var, Article(TypeMEF), AMEF), (Out, Numero(TypeMEF), ANumeroCree))                 \
  E(Methode, Creer, void, (Const, std::string, ACode), (Const, std::string, ACode2), (Const, std::string, ALibelle),   \
    (Const, std::string, ALibelleLong), (Valeur, bool, ACreationManuelle), (Out, Numero(TypeMEF), ANumeroCree))        \
  E(Methode, Supprimer, void, (Valeur, Numero(TypeMEF), ANumeroMEF))                                                   \
  E(Tableau, SupprimerTableau, Supprimer, Suppression, (Const, Numeros(TypeMEF), ATableauMEF),                         \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                     \
  E(Methode, ModifierLibelleLong, void, (Valeur, Numero(TypeMEF), ANumeroMEF), (Const, std::string, ALibelleLong))     \
  E(Methode, ModifierNiveau, void, (Valeur, Numero(TypeMEF), ANumeroMEF), (Valeur, Numero(TypeNiveau), ANumeroNiveau)) \
  E(Tableau, ModifierNiveauTableau, ModifierNiveau, Modification, (Const, Numeros(TypeMEF), ATableauMEF),              \
    (Valeur, Numero(TypeNiveau), ANumeroNiveau), (Valeur, TypeOptionOperationTableau, AOption))                        \
  E(Methode, ModifierMEFGEP, void, (Valeur, Numero(TypeMEF), ANumeroMEF), (Valeur, Numero(TypeMEFGEP), ANumeroMEFGEP)) \
  E(Tableau, ModifierMEFGEPTableau, ModifierMEFGEP, Modification, (Const, Numeros(TypeMEF), ATableauMEF),              \
    (Valeur, Numero(TypeMEFGEP), ANumeroMEFGEP), (Valeur, TypeOptionOperationTableau, AOption))                        \
  E(Methode, ModifierEffectifParClasse, void, (Valeur, Numero(TypeMEF), ANumeroMEF),                                   \
    (Valeur, uint32_t, AEffectifParClasse))                                                                            \
  E(Tableau, ModifierEffectifParClasseTableau, ModifierEffectifParClasse, Modification,                                \
    (Const, Numeros(TypeMEF), ATableauMEF), (Valeur, uint32_t, AEffectifParClasse),                                    \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                     \
  E(Methode, ModifierEffectif, void, (Valeur, Numero(TypeMEF), ANumeroMEF), (Valeur, uint32_t, AEffectifMEF))          \
  E(Tableau, ModifierEffectifTableau, ModifierEffectif, Modification, (Const, Numeros(TypeMEF), ATableauMEF),          \
    (Valeur, uint32_t, AEffectifMEF), (Valeur, TypeOptionOperationTableau, AOption))                                   \
  E(Methode, ModifierCode, void, (Valeur, Numero(TypeMEF), ANumeroMEF), (Const, std::string, ACode))                   \
  E(Methode, ModifierCode2, void, (Valeur, Numero(TypeMEF), ANumeroMEF), (Const, std::string, ACode2))
// The `#define` above declares nothing by itself: its text is first compiled where this line
// expands it. The types it names must therefore be declared before this point, which the forward
// declarations and the table header ensure, and a mistake in an entry is reported here and not at
// the entry. The list's name is the interface's name behind `NV_INTERFACE_`, so renaming the
// service means changing both together.
NV_INTERFACE(IServiceMEF, IInterface)

// The MEFs of the classes, declared whole (methods in slot order): plain records.
#define NV_INTERFACE_IServiceRelationClasseMEF(E)                                                                  \
  E(Guid, "{14E5030D-8855-4204-982A-DBF5D9F9E611}")                                                                \
  E(Methode, CreerSurModele, void, (Var, Article(TypeRelationClasseMEF), ARelationClasseMEF),                      \
    (Out, Numero(TypeRelationClasseMEF), ANumeroCree))                                                             \
  E(Methode, Creer, void, (Valeur, Numero(TypeClasse), ANumeroClasse), (Valeur, Numero(TypeMEF), ANumeroMEF),      \
    (Out, Numero(TypeRelationClasseMEF), ANumeroCree))                                                             \
  E(Methode, Supprimer, void, (Valeur, Numero(TypeRelationClasseMEF), ANumeroRelationClasseMEF))                   \
  E(Tableau, SupprimerTableau, Supprimer, Suppression, (Const, Numeros(TypeRelationClasseMEF), ATableauRelations), \
    (Valeur, TypeOptionOperationTableau, AOption))
NV_INTERFACE(IServiceRelationClasseMEF, IInterface)

}  // namespace nv
