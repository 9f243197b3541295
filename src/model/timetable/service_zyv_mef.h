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
#include "model/timetable/resultat_operation_tableau.h"
#include "model/timetable/table_zyv_mef.h"
#include "model/timetable/table_zyv_relation_classe_mef.h"

namespace nv {

#define NV_INTERFACE_IServiceMEF(E)                                                                                   \
  E(Guid, "{810681E9-D2F4-4B63-B0BF-B200EBB04C7F}")                                                                   \
  E(Methode, CreerSurModele, void, (Var, TypeMEF, AMEF), (Out, uint32_t, ANumeroCree))                                \
  E(Methode, Creer, void, (Const, std::string, ACode), (Const, std::string, ACode2), (Const, std::string, ALibelle),  \
    (Const, std::string, ALibelleLong), (Valeur, bool, ACreationManuelle), (Out, uint32_t, ANumeroCree))              \
  E(Methode, Supprimer, void, (Valeur, uint32_t, ANumeroMEF))                                                         \
  E(Methode, SupprimerTableau, IPtr<IResultat>, (Const, TCardinalDynArray, ATableauMEF),                              \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                    \
  E(Methode, ModifierLibelleLong, void, (Valeur, uint32_t, ANumeroMEF), (Const, std::string, ALibelleLong))           \
  E(Methode, ModifierNiveau, void, (Valeur, uint32_t, ANumeroMEF), (Valeur, uint32_t, ANumeroNiveau))                 \
  E(Methode, ModifierNiveauTableau, IPtr<IResultat>, (Const, TCardinalDynArray, ATableauMEF),                         \
    (Valeur, uint32_t, ANumeroNiveau), (Valeur, TypeOptionOperationTableau, AOption))                                 \
  E(Methode, ModifierMEFGEP, void, (Valeur, uint32_t, ANumeroMEF), (Valeur, uint32_t, ANumeroMEFGEP))                 \
  E(Methode, ModifierMEFGEPTableau, IPtr<IResultat>, (Const, TCardinalDynArray, ATableauMEF),                         \
    (Valeur, uint32_t, ANumeroMEFGEP), (Valeur, TypeOptionOperationTableau, AOption))                                 \
  E(Methode, ModifierEffectifParClasse, void, (Valeur, uint32_t, ANumeroMEF), (Valeur, uint32_t, AEffectifParClasse)) \
  E(Methode, ModifierEffectifParClasseTableau, IPtr<IResultat>, (Const, TCardinalDynArray, ATableauMEF),              \
    (Valeur, uint32_t, AEffectifParClasse), (Valeur, TypeOptionOperationTableau, AOption))                            \
  E(Methode, ModifierEffectif, void, (Valeur, uint32_t, ANumeroMEF), (Valeur, uint32_t, AEffectifMEF))                \
  E(Methode, ModifierEffectifTableau, IPtr<IResultat>, (Const, TCardinalDynArray, ATableauMEF),                       \
    (Valeur, uint32_t, AEffectifMEF), (Valeur, TypeOptionOperationTableau, AOption))                                  \
  E(Methode, ModifierCode, void, (Valeur, uint32_t, ANumeroMEF), (Const, std::string, ACode))                         \
  E(Methode, ModifierCode2, void, (Valeur, uint32_t, ANumeroMEF), (Const, std::string, ACode2))
NV_INTERFACE(IServiceMEF, IInterface)

// The MEFs of the classes, declared whole (methods in slot order): plain records.
#define NV_INTERFACE_IServiceRelationClasseMEF(E)                                                                  \
  E(Guid, "{14E5030D-8855-4204-982A-DBF5D9F9E611}")                                                                \
  E(Methode, CreerSurModele, void, (Var, TypeRelationClasseMEF, ARelationClasseMEF), (Out, uint32_t, ANumeroCree)) \
  E(Methode, Creer, void, (Valeur, uint32_t, ANumeroClasse), (Valeur, uint32_t, ANumeroMEF),                       \
    (Out, uint32_t, ANumeroCree))                                                                                  \
  E(Methode, Supprimer, void, (Valeur, uint32_t, ANumeroRelationClasseMEF))                                        \
  E(Methode, SupprimerTableau, IPtr<IResultat>, (Const, TCardinalDynArray, ATableauRelations),                     \
    (Valeur, TypeOptionOperationTableau, AOption))
NV_INTERFACE(IServiceRelationClasseMEF, IInterface)

}  // namespace nv
