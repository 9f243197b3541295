// The services of the pupils' responsibles that the call wrappers reach: the links of a pupil to his
// responsibles, their national (GEP) counterpart (a local-only service, reached in the server only) and
// the links of a parents' meeting to a responsible, declared whole in the form of invokable interfaces
// (kernel/interfaces_invocables.h), methods in slot order. The timetable-table services implement them;
// callers reach them through the base's proxies (`GetService`). A creation gives the new article's number
// in ANumeroCree; the array methods report the elements that failed in their result; every other failure
// raises.
#pragma once

#include <cstdint>

#include "core/listes.h"
#include "core/resultat.h"
#include "kernel/interfaces_invocables.h"
#include "model/timetable/resultat_operation_tableau.h"
#include "model/timetable/table_zyv_eleve.h"
#include "model/timetable/table_zyv_eleve_gep.h"
#include "model/timetable/table_zyv_relations_rencontre.h"

namespace nv {

#define NV_INTERFACE_IServiceResponsablesEleve(E)                                                                  \
  E(Guid, "{70670738-FBC1-4C3F-BF75-0570468AC74B}")                                                                \
  E(Methode, CreerSurModele, void, (Var, TypeResponsablesEleve, AResponsablesEleve), (Out, uint32_t, ANumeroCree)) \
  E(Methode, Creer, void, (Valeur, uint32_t, ANumeroEleve), (Out, uint32_t, ANumeroCree))                          \
  E(Methode, Supprimer, void, (Valeur, uint32_t, ANumeroResponsablesEleve))                                        \
  E(Methode, SupprimerTableau, IPtr<IResultat>, (Const, TCardinalDynArray, ATableauResponsablesEleve),             \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                 \
  E(Methode, ModifierResponsable1, void, (Valeur, uint32_t, ANumeroResponsablesEleve),                             \
    (Valeur, uint32_t, ANumeroResponsable1))                                                                       \
  E(Methode, ModifierResponsable2, void, (Valeur, uint32_t, ANumeroResponsablesEleve),                             \
    (Valeur, uint32_t, ANumeroResponsable2))                                                                       \
  E(Methode, ModifierLienParente1, void, (Valeur, uint32_t, ANumeroResponsablesEleve),                             \
    (Valeur, uint32_t, ANumeroLienParente1))                                                                       \
  E(Methode, ModifierLienParente1Tableau, IPtr<IResultat>, (Const, TCardinalDynArray, ATableauResponsablesEleve),  \
    (Valeur, uint32_t, ANumeroLienParente1), (Valeur, TypeOptionOperationTableau, AOption))                        \
  E(Methode, ModifierLienParente2, void, (Valeur, uint32_t, ANumeroResponsablesEleve),                             \
    (Valeur, uint32_t, ANumeroLienParente2))                                                                       \
  E(Methode, ModifierLienParente2Tableau, IPtr<IResultat>, (Const, TCardinalDynArray, ATableauResponsablesEleve),  \
    (Valeur, uint32_t, ANumeroLienParente2), (Valeur, TypeOptionOperationTableau, AOption))                        \
  E(Methode, ModifierRencontresSeparees, void, (Valeur, uint32_t, ANumeroResponsablesEleve),                       \
    (Valeur, bool, ARencontresSeparees))                                                                           \
  E(Methode, ModifierRencontresSepareesTableau, IPtr<IResultat>,                                                   \
    (Const, TCardinalDynArray, ATableauResponsablesEleve), (Valeur, bool, ARencontresSeparees),                    \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                 \
  E(Methode, ModifierResponsable1Convoque, void, (Valeur, uint32_t, ANumeroResponsablesEleve),                     \
    (Valeur, bool, AResponsable1Convoque))                                                                         \
  E(Methode, ModifierResponsable1ConvoqueTableau, IPtr<IResultat>,                                                 \
    (Const, TCardinalDynArray, ATableauResponsablesEleve), (Valeur, bool, AResponsable1Convoque),                  \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                 \
  E(Methode, ModifierResponsable2Convoque, void, (Valeur, uint32_t, ANumeroResponsablesEleve),                     \
    (Valeur, bool, AResponsable2Convoque))                                                                         \
  E(Methode, ModifierResponsable2ConvoqueTableau, IPtr<IResultat>,                                                 \
    (Const, TCardinalDynArray, ATableauResponsablesEleve), (Valeur, bool, AResponsable2Convoque),                  \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                 \
  E(Methode, ModifierDestinataireInfosEleve1, void, (Valeur, uint32_t, ANumeroResponsablesEleve),                  \
    (Valeur, bool, ADestinataireInfosEleve1))                                                                      \
  E(Methode, ModifierDestinataireInfosEleve1Tableau, IPtr<IResultat>,                                              \
    (Const, TCardinalDynArray, ATableauResponsablesEleve), (Valeur, bool, ADestinataireInfosEleve1),               \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                 \
  E(Methode, ModifierDestinataireInfosEleve2, void, (Valeur, uint32_t, ANumeroResponsablesEleve),                  \
    (Valeur, bool, ADestinataireInfosEleve2))                                                                      \
  E(Methode, ModifierDestinataireInfosEleve2Tableau, IPtr<IResultat>,                                              \
    (Const, TCardinalDynArray, ATableauResponsablesEleve), (Valeur, bool, ADestinataireInfosEleve2),               \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                 \
  E(Methode, ModifierNumeroEREGEP, void, (Valeur, uint32_t, ANumeroResponsablesEleve),                             \
    (Valeur, uint32_t, ANumeroEREGEP))                                                                             \
  E(Methode, AffecterResponsableParDefautA, void, (Valeur, uint32_t, ANumeroResponsablesEleve),                    \
    (Valeur, uint32_t, ANumeroResponsable))                                                                        \
  E(Methode, AffecterResponsableParDefautATableau, IPtr<IResultat>,                                                \
    (Const, TCardinalDynArray, ATableauResponsablesEleve), (Valeur, uint32_t, ANumeroResponsable),                 \
    (Valeur, TypeOptionOperationTableau, AOption))
NV_INTERFACE(IServiceResponsablesEleve, IInterface)

#define NV_INTERFACE_IServiceResponsablesEleveGEP(E)                                                                 \
  E(Guid, "{A640AF7B-4FB7-44E5-8C34-7CC1CA42A7EE}")                                                                  \
  E(Methode, CreerSurModele, void, (Var, TypeResponsablesEleveGEP, AResponsablesEleveGEP),                           \
    (Out, uint32_t, ANumeroCree))                                                                                    \
  E(Methode, Creer, void, (Valeur, uint32_t, ANumeroEREGEP), (Out, uint32_t, ANumeroCree))                           \
  E(Methode, Supprimer, void, (Valeur, uint32_t, ANumeroResponsablesEleveGEP))                                       \
  E(Methode, SupprimerTableau, IPtr<IResultat>, (Const, TCardinalDynArray, ATableauResponsablesEleveGEP),            \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                   \
  E(Methode, SupprimerTous, IPtr<IResultat>, (Valeur, TypeOptionOperationTableau, AOption))                          \
  E(Methode, ModifierResponsableGEP1, void, (Valeur, uint32_t, ANumeroResponsablesEleveGEP),                         \
    (Valeur, uint32_t, ANumeroResponsableGEP1))                                                                      \
  E(Methode, ModifierResponsableGEP1Tableau, IPtr<IResultat>,                                                        \
    (Const, TCardinalDynArray, ATableauResponsablesEleveGEP), (Valeur, uint32_t, ANumeroResponsableGEP1),            \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                   \
  E(Methode, ModifierResponsableGEP2, void, (Valeur, uint32_t, ANumeroResponsablesEleveGEP),                         \
    (Valeur, uint32_t, ANumeroResponsableGEP2))                                                                      \
  E(Methode, ModifierResponsableGEP2Tableau, IPtr<IResultat>,                                                        \
    (Const, TCardinalDynArray, ATableauResponsablesEleveGEP), (Valeur, uint32_t, ANumeroResponsableGEP2),            \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                   \
  E(Methode, ModifierLienParente1, void, (Valeur, uint32_t, ANumeroResponsablesEleveGEP),                            \
    (Valeur, uint32_t, ANumeroLienParente1))                                                                         \
  E(Methode, ModifierLienParente1Tableau, IPtr<IResultat>, (Const, TCardinalDynArray, ATableauResponsablesEleveGEP), \
    (Valeur, uint32_t, ANumeroLienParente1), (Valeur, TypeOptionOperationTableau, AOption))                          \
  E(Methode, ModifierLienParente2, void, (Valeur, uint32_t, ANumeroResponsablesEleveGEP),                            \
    (Valeur, uint32_t, ANumeroLienParente2))                                                                         \
  E(Methode, ModifierLienParente2Tableau, IPtr<IResultat>, (Const, TCardinalDynArray, ATableauResponsablesEleveGEP), \
    (Valeur, uint32_t, ANumeroLienParente2), (Valeur, TypeOptionOperationTableau, AOption))
NV_INTERFACE(IServiceResponsablesEleveGEP, IInterface)

#define NV_INTERFACE_IServiceRelationRencontreResponsable(E)                                                       \
  E(Guid, "{B91CA82F-D002-4E66-ABA2-728C4C6BC45C}")                                                                \
  E(Methode, CreerSurModele, void, (Var, TypeRelationRencontreResponsable, ARelationRencontreResponsable),         \
    (Out, uint32_t, ANumeroCree))                                                                                  \
  E(Methode, Creer, void, (Valeur, uint32_t, ANumeroRencontre), (Valeur, uint32_t, ANumeroResponsable),            \
    (Out, uint32_t, ANumeroCree))                                                                                  \
  E(Methode, Supprimer, void, (Valeur, uint32_t, ANumeroRelationRencontreResponsable))                             \
  E(Methode, SupprimerTableau, IPtr<IResultat>, (Const, TCardinalDynArray, ATableauRelationsRencontreResponsable), \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                 \
  E(Methode, ModifierResponsable, void, (Valeur, uint32_t, ANumeroRelationRencontreResponsable),                   \
    (Valeur, uint32_t, ANumeroResponsable))
NV_INTERFACE(IServiceRelationRencontreResponsable, IInterface)

}  // namespace nv
