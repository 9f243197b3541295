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
#include "model/shared/option_operation_tableau.h"
#include "model/timetable/resultat_operation_tableau.h"
#include "model/timetable/table_zyv_eleve.h"
#include "model/timetable/table_zyv_eleve_gep.h"
#include "model/timetable/table_zyv_relations_rencontre.h"

namespace nv {

// The interfaces use this type only inside Numero(...), as the table a number belongs to, so a
// declaration is enough and no table header is needed for it. TypeResponsablesEleve differs: it
// also appears in Article(...). The declaration has to stay inside namespace nv, since the same
// line outside it would name another type. Four entries depend on it: ModifierLienParente1,
// ModifierLienParente2 and their array forms. The GEP interface passes its ANumeroLienParente1 and
// ANumeroLienParente2 as plain uint32_t instead, so there the order of the arguments is what tells
// a link's number from a kinship's number.
struct TypeLienParente;
// Creer of IServiceRelationRencontreResponsable is the one entry that takes a meeting's number, as
// its first argument, before the responsible's. That interface offers ModifierResponsable but no
// method that changes the meeting of an existing link. Attaching a responsible to another meeting
// through it therefore means a Supprimer of the old link and a new creation, after which the
// caller has to work with the number given back in ANumeroCree and drop the old one.
struct TypeRencontre;
// Two interfaces take a responsible's number. In IServiceResponsablesEleve it fills the first or
// second place of a pupil's link, or goes to AffecterResponsableParDefautA, which does not say in
// its signature which place is meant. In IServiceRelationRencontreResponsable it is the person
// tied to the meeting. ModifierResponsable1 and ModifierResponsable2 have no array form, so a
// caller changes these one link at a time and each failure raises at its own call. The GEP
// counterparts, ModifierResponsableGEP1 and ModifierResponsableGEP2, do have one.
struct TypeResponsable;

// The list is data for the macro passed as E, applied once to each entry. A Tableau entry gives
// the array method, the element method it repeats, the kind of operation, then the arguments: a
// list of numbers replaces the single number, the other values stay the same and AOption comes
// last. So ModifierRencontresSepareesTableau on links 4, 7 and 9 with true stands for
// ModifierRencontresSeparees(4, true), (7, true) and (9, true). Order fixes the slots:
// ModifierResponsable1 is fifth, and an entry added above it would make it sixth. Creer takes only
// the pupil; the responsibles are set by later calls.
#define NV_INTERFACE_IServiceResponsablesEleve(E)                                                                      \
  E(Guid, "{70670738-FBC1-4C3F-BF75-0570468AC74B}")                                                                    \
  E(Methode, CreerSurModele, void, (Var, Article(TypeResponsablesEleve), AResponsablesEleve),                          \
    (Out, Numero(TypeResponsablesEleve), ANumeroCree))                                                                 \
  E(Methode, Creer, void, (Valeur, Numero(TypeEleve), ANumeroEleve),                                                   \
    (Out, Numero(TypeResponsablesEleve), ANumeroCree))                                                                 \
  E(Methode, Supprimer, void, (Valeur, Numero(TypeResponsablesEleve), ANumeroResponsablesEleve))                       \
  E(Tableau, SupprimerTableau, Supprimer, Suppression,                                                                 \
    (Const, Numeros(TypeResponsablesEleve), ATableauResponsablesEleve), (Valeur, TypeOptionOperationTableau, AOption)) \
  E(Methode, ModifierResponsable1, void, (Valeur, Numero(TypeResponsablesEleve), ANumeroResponsablesEleve),            \
    (Valeur, Numero(TypeResponsable), ANumeroResponsable1))                                                            \
  E(Methode, ModifierResponsable2, void, (Valeur, Numero(TypeResponsablesEleve), ANumeroResponsablesEleve),            \
    (Valeur, Numero(TypeResponsable), ANumeroResponsable2))                                                            \
  E(Methode, ModifierLienParente1, void, (Valeur, Numero(TypeResponsablesEleve), ANumeroResponsablesEleve),            \
    (Valeur, Numero(TypeLienParente), ANumeroLienParente1))                                                            \
  E(Tableau, ModifierLienParente1Tableau, ModifierLienParente1, Modification,                                          \
    (Const, Numeros(TypeResponsablesEleve), ATableauResponsablesEleve),                                                \
    (Valeur, Numero(TypeLienParente), ANumeroLienParente1), (Valeur, TypeOptionOperationTableau, AOption))             \
  E(Methode, ModifierLienParente2, void, (Valeur, Numero(TypeResponsablesEleve), ANumeroResponsablesEleve),            \
    (Valeur, Numero(TypeLienParente), ANumeroLienParente2))                                                            \
  E(Tableau, ModifierLienParente2Tableau, ModifierLienParente2, Modification,                                          \
    (Const, Numeros(TypeResponsablesEleve), ATableauResponsablesEleve),                                                \
    (Valeur, Numero(TypeLienParente), ANumeroLienParente2), (Valeur, TypeOptionOperationTableau, AOption))             \
  E(Methode, ModifierRencontresSeparees, void, (Valeur, Numero(TypeResponsablesEleve), ANumeroResponsablesEleve),      \
    (Valeur, bool, ARencontresSeparees))                                                                               \
  E(Tableau, ModifierRencontresSepareesTableau, ModifierRencontresSeparees, Modification,                              \
    (Const, Numeros(TypeResponsablesEleve), ATableauResponsablesEleve), (Valeur, bool, ARencontresSeparees),           \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                     \
  E(Methode, ModifierResponsable1Convoque, void, (Valeur, Numero(TypeResponsablesEleve), ANumeroResponsablesEleve),    \
    (Valeur, bool, AResponsable1Convoque))                                                                             \
  E(Tableau, ModifierResponsable1ConvoqueTableau, ModifierResponsable1Convoque, Modification,                          \
    (Const, Numeros(TypeResponsablesEleve), ATableauResponsablesEleve), (Valeur, bool, AResponsable1Convoque),         \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                     \
  E(Methode, ModifierResponsable2Convoque, void, (Valeur, Numero(TypeResponsablesEleve), ANumeroResponsablesEleve),    \
    (Valeur, bool, AResponsable2Convoque))                                                                             \
  E(Tableau, ModifierResponsable2ConvoqueTableau, ModifierResponsable2Convoque, Modification,                          \
    (Const, Numeros(TypeResponsablesEleve), ATableauResponsablesEleve), (Valeur, bool, AResponsable2Convoque),         \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                     \
  E(Methode, ModifierDestinataireInfosEleve1, void, (Valeur, Numero(TypeResponsablesEleve), ANumeroResponsablesEleve), \
    (Valeur, bool, ADestinataireInfosEleve1))                                                                          \
  E(Tableau, ModifierDestinataireInfosEleve1Tableau, ModifierDestinataireInfosEleve1, Modification,                    \
    (Const, Numeros(TypeResponsablesEleve), ATableauResponsablesEleve), (Valeur, bool, ADestinataireInfosEleve1),      \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                     \
  E(Methode, ModifierDestinataireInfosEleve2, void, (Valeur, Numero(TypeResponsablesEleve), ANumeroResponsablesEleve), \
    (Valeur, bool, ADestinataireInfosEleve2))                                                                          \
  E(Tableau, ModifierDestinataireInfosEleve2Tableau, ModifierDestinataireInfosEleve2, Modification,                    \
    (Const, Numeros(TypeResponsablesEleve), ATableauResponsablesEleve), (Valeur, bool, ADestinataireInfosEleve2),      \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                     \
  E(Methode, ModifierNumeroEREGEP, void, (Valeur, Numero(TypeResponsablesEleve), ANumeroResponsablesEleve),            \
    (Valeur, NumeroSansTable, ANumeroEREGEP))                                                                          \
  E(Methode, AffecterResponsableParDefautA, void, (Valeur, Numero(TypeResponsablesEleve), ANumeroResponsablesEleve),   \
    (Valeur, Numero(TypeResponsable), ANumeroResponsable))                                                             \
  E(Tableau, AffecterResponsableParDefautATableau, AffecterResponsableParDefautA, Modification,                        \
    (Const, Numeros(TypeResponsablesEleve), ATableauResponsablesEleve),                                                \
    (Valeur, Numero(TypeResponsable), ANumeroResponsable), (Valeur, TypeOptionOperationTableau, AOption))
// This line turns the list above into the interface, with IInterface as its base. The list's macro
// must already be defined here, and its suffix must match the name given. No semicolon follows,
// because the expansion is complete by itself. The next two interfaces are built the same way. In
// the GEP one, SupprimerTous is a Methode entry although it takes AOption: it receives no list of
// numbers and repeats no element method, so it has to write its result type, IPtr<IResultat>,
// itself. Its Creer starts from ANumeroEREGEP, the name ModifierNumeroEREGEP uses for its value
// here.
NV_INTERFACE(IServiceResponsablesEleve, IInterface)

#define NV_INTERFACE_IServiceResponsablesEleveGEP(E)                                                             \
  E(Guid, "{A640AF7B-4FB7-44E5-8C34-7CC1CA42A7EE}")                                                              \
  E(Methode, CreerSurModele, void, (Var, TypeResponsablesEleveGEP, AResponsablesEleveGEP),                       \
    (Out, uint32_t, ANumeroCree))                                                                                \
  E(Methode, Creer, void, (Valeur, uint32_t, ANumeroEREGEP), (Out, uint32_t, ANumeroCree))                       \
  E(Methode, Supprimer, void, (Valeur, uint32_t, ANumeroResponsablesEleveGEP))                                   \
  E(Tableau, SupprimerTableau, Supprimer, Suppression, (Const, TCardinalDynArray, ATableauResponsablesEleveGEP), \
    (Valeur, TypeOptionOperationTableau, AOption))                                                               \
  E(Methode, SupprimerTous, IPtr<IResultat>, (Valeur, TypeOptionOperationTableau, AOption))                      \
  E(Methode, ModifierResponsableGEP1, void, (Valeur, uint32_t, ANumeroResponsablesEleveGEP),                     \
    (Valeur, uint32_t, ANumeroResponsableGEP1))                                                                  \
  E(Tableau, ModifierResponsableGEP1Tableau, ModifierResponsableGEP1, Modification,                              \
    (Const, TCardinalDynArray, ATableauResponsablesEleveGEP), (Valeur, uint32_t, ANumeroResponsableGEP1),        \
    (Valeur, TypeOptionOperationTableau, AOption))                                                               \
  E(Methode, ModifierResponsableGEP2, void, (Valeur, uint32_t, ANumeroResponsablesEleveGEP),                     \
    (Valeur, uint32_t, ANumeroResponsableGEP2))                                                                  \
  E(Tableau, ModifierResponsableGEP2Tableau, ModifierResponsableGEP2, Modification,                              \
    (Const, TCardinalDynArray, ATableauResponsablesEleveGEP), (Valeur, uint32_t, ANumeroResponsableGEP2),        \
    (Valeur, TypeOptionOperationTableau, AOption))                                                               \
  E(Methode, ModifierLienParente1, void, (Valeur, uint32_t, ANumeroResponsablesEleveGEP),                        \
    (Valeur, uint32_t, ANumeroLienParente1))                                                                     \
  E(Tableau, ModifierLienParente1Tableau, ModifierLienParente1, Modification,                                    \
    (Const, TCardinalDynArray, ATableauResponsablesEleveGEP), (Valeur, uint32_t, ANumeroLienParente1),           \
    (Valeur, TypeOptionOperationTableau, AOption))                                                               \
  E(Methode, ModifierLienParente2, void, (Valeur, uint32_t, ANumeroResponsablesEleveGEP),                        \
    (Valeur, uint32_t, ANumeroLienParente2))                                                                     \
  E(Tableau, ModifierLienParente2Tableau, ModifierLienParente2, Modification,                                    \
    (Const, TCardinalDynArray, ATableauResponsablesEleveGEP), (Valeur, uint32_t, ANumeroLienParente2),           \
    (Valeur, TypeOptionOperationTableau, AOption))
NV_INTERFACE(IServiceResponsablesEleveGEP, IInterface)

#define NV_INTERFACE_IServiceRelationRencontreResponsable(E)                                                           \
  E(Guid, "{B91CA82F-D002-4E66-ABA2-728C4C6BC45C}")                                                                    \
  E(Methode, CreerSurModele, void, (Var, Article(TypeRelationRencontreResponsable), ARelationRencontreResponsable),    \
    (Out, Numero(TypeRelationRencontreResponsable), ANumeroCree))                                                      \
  E(Methode, Creer, void, (Valeur, Numero(TypeRencontre), ANumeroRencontre),                                           \
    (Valeur, Numero(TypeResponsable), ANumeroResponsable),                                                             \
    (Out, Numero(TypeRelationRencontreResponsable), ANumeroCree))                                                      \
  E(Methode, Supprimer, void, (Valeur, Numero(TypeRelationRencontreResponsable), ANumeroRelationRencontreResponsable)) \
  E(Tableau, SupprimerTableau, Supprimer, Suppression,                                                                 \
    (Const, Numeros(TypeRelationRencontreResponsable), ATableauRelationsRencontreResponsable),                         \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                     \
  E(Methode, ModifierResponsable, void,                                                                                \
    (Valeur, Numero(TypeRelationRencontreResponsable), ANumeroRelationRencontreResponsable),                           \
    (Valeur, Numero(TypeResponsable), ANumeroResponsable))
NV_INTERFACE(IServiceRelationRencontreResponsable, IInterface)

}  // namespace nv
