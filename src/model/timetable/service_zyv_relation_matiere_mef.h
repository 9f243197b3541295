// The service of the subject-MEF relations that the call wrappers reach, declared whole in the form of
// invokable interfaces (kernel/interfaces_invocables.h), methods in slot order. The timetable-table
// services implement it; callers reach it through the base's proxies (`GetService`). A creation gives
// the new relation's number in ANumeroCree; the array methods report the elements that failed in their
// result; every other failure raises. Durations travel as real numbers of hours; the forecast
// structures are created for the set of duration kinds given (`TypeGenresDureePrev`).
#pragma once

#include <cstdint>

#include "core/listes.h"
#include "core/resultat.h"
#include "core/type_info.h"
#include "kernel/interfaces_invocables.h"
#include "model/shared/option_operation_tableau.h"
#include "model/shared/table_drv_division_gep.h"
#include "model/timetable/resultat_operation_tableau.h"
#include "model/timetable/table_zyv_mef.h"
#include "model/timetable/types_cours.h"

namespace nv {

struct TypeDiscipline;
struct TypeEtablissementBase;
struct TypeMatiere;
struct TypePonderation;

using TypeGenresDureePrev = TEnsemble<TypeGenreDureePrev, 3>;
// Every kind of forecast duration.
inline constexpr TypeGenresDureePrev TousGenresDureePrev{
    TypeGenreDureePrev::gdpClasse, TypeGenreDureePrev::gdpDedoublee, TypeGenreDureePrev::gdpReduite};

#define NV_INTERFACE_IServiceRelationMatiereMEF(E)                                                                     \
  E(Guid, "{9DBEB487-DF9B-487C-8907-AE668991927B}")                                                                    \
  E(Methode, CreerSurModele, void, (Var, Article(TypeRelationMatiereMEF), ARelationMatiereMEF),                        \
    (Out, Numero(TypeRelationMatiereMEF), ANumeroCree))                                                                \
  E(Methode, Creer, void, (Valeur, Numero(TypeRelationMatiereMEF), ANumeroRelationMere),                               \
    (Valeur, Numero(TypeMatiere), ANumeroMatiere), (Valeur, Numero(TypeMEF), ANumeroMEF), (Valeur, bool, ADepuisGEP),  \
    (Valeur, Numero(TypeEtablissementBase), ANumeroEtablissement), (Out, Numero(TypeRelationMatiereMEF), ANumeroCree)) \
  E(Methode, Supprimer, void, (Valeur, Numero(TypeRelationMatiereMEF), ANumeroRelationMatiereMEF))                     \
  E(Tableau, SupprimerTableau, Supprimer, Suppression, (Const, Numeros(TypeRelationMatiereMEF), ATableauRelations),    \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                     \
  E(Methode, ModifierMatiere, void, (Valeur, Numero(TypeRelationMatiereMEF), ANumeroRelationMatiereMEF),               \
    (Valeur, Numero(TypeMatiere), ANumeroMatiere))                                                                     \
  E(Methode, ModifierPonderation, void, (Valeur, Numero(TypeRelationMatiereMEF), ANumeroRelationMatiereMEF),           \
    (Valeur, Numero(TypePonderation), ANumeroPonderation))                                                             \
  E(Tableau, ModifierPonderationTableau, ModifierPonderation, Modification,                                            \
    (Const, Numeros(TypeRelationMatiereMEF), ATableauRelations),                                                       \
    (Valeur, Numero(TypePonderation), ANumeroPonderation), (Valeur, TypeOptionOperationTableau, AOption))              \
  E(Methode, ModifierDiscipline, void, (Valeur, Numero(TypeRelationMatiereMEF), ANumeroRelationMatiereMEF),            \
    (Valeur, Numero(TypeDiscipline), ANumeroDiscipline))                                                               \
  E(Tableau, ModifierDisciplineTableau, ModifierDiscipline, Modification,                                              \
    (Const, Numeros(TypeRelationMatiereMEF), ATableauRelations), (Valeur, Numero(TypeDiscipline), ANumeroDiscipline),  \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                     \
  E(Methode, ModifierModaliteDElection, void, (Valeur, Numero(TypeRelationMatiereMEF), ANumeroRelationMatiereMEF),     \
    (Valeur, TypeModaliteDElection, AModaliteDElection))                                                               \
  E(Methode, ModifierEffectif, void, (Valeur, Numero(TypeRelationMatiereMEF), ANumeroRelationMatiereMEF),              \
    (Valeur, uint32_t, AEffectif))                                                                                     \
  E(Tableau, ModifierEffectifTableau, ModifierEffectif, Modification,                                                  \
    (Const, Numeros(TypeRelationMatiereMEF), ATableauRelations), (Valeur, uint32_t, AEffectif),                        \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                     \
  E(Methode, ModifierEffectifParGroupe, void, (Valeur, Numero(TypeRelationMatiereMEF), ANumeroRelationMatiereMEF),     \
    (Valeur, uint32_t, AEffectifParGroupe))                                                                            \
  E(Tableau, ModifierEffectifParGroupeTableau, ModifierEffectifParGroupe, Modification,                                \
    (Const, Numeros(TypeRelationMatiereMEF), ATableauRelations), (Valeur, uint32_t, AEffectifParGroupe),               \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                     \
  E(Methode, ModifierDureeMinimum, void, (Valeur, Numero(TypeRelationMatiereMEF), ANumeroRelationMatiereMEF),          \
    (Valeur, double, ADureeMinimum))                                                                                   \
  E(Methode, ModifierDureeMaximum, void, (Valeur, Numero(TypeRelationMatiereMEF), ANumeroRelationMatiereMEF),          \
    (Valeur, double, ADureeMaximum))                                                                                   \
  E(Methode, ModifierDureeDedoublee, void, (Valeur, Numero(TypeRelationMatiereMEF), ANumeroRelationMatiereMEF),        \
    (Valeur, double, ADureeDedoublee))                                                                                 \
  E(Methode, ModifierDureeClasseEtablissement, void,                                                                   \
    (Valeur, Numero(TypeRelationMatiereMEF), ANumeroRelationMatiereMEF), (Valeur, double, ADuree))                     \
  E(Methode, ModifierDureeDedoubleeEtablissement, void,                                                                \
    (Valeur, Numero(TypeRelationMatiereMEF), ANumeroRelationMatiereMEF), (Valeur, double, ADuree))                     \
  E(Methode, ModifierDureeReduiteEtablissement, void,                                                                  \
    (Valeur, Numero(TypeRelationMatiereMEF), ANumeroRelationMatiereMEF), (Valeur, double, ADuree))                     \
  E(Methode, SupprimerServicesPrevisionnel, void, (Valeur, Numero(TypeRelationMatiereMEF), ANumeroRelationMatiereMEF)) \
  E(Methode, CreerSiNecessaireStructurePRVPourDureesDuGenre, void,                                                     \
    (Valeur, Numero(TypeRelationMatiereMEF), ANumeroRelationMatiereMEF),                                               \
    (Valeur, TypeGenresDureePrev, AGenresDureePrev))                                                                   \
  E(Methode, CreerStructurePRVEtServicesPrevisionnels, void,                                                           \
    (Valeur, Numero(TypeRelationMatiereMEF), ANumeroRelationMatiereMEF))                                               \
  E(Methode, ModifierRelationMere, void, (Valeur, Numero(TypeRelationMatiereMEF), ANumeroRelationMatiereMEF),          \
    (Valeur, Numero(TypeRelationMatiereMEF), ANumeroRelationMere))                                                     \
  E(Methode, ActualiserDureeDesStructuresPRV, void,                                                                    \
    (Valeur, Numero(TypeRelationMatiereMEF), ANumeroRelationMatiereMEF), (Valeur, TypeGenreDureePrev, AGenreDuree),    \
    (Valeur, double, ADuree))                                                                                          \
  E(Methode, CreerUnSousService, void, (Valeur, Numero(TypeRelationMatiereMEF), ANumeroRelationMere),                  \
    (Out, Numero(TypeRelationMatiereMEF), ANumeroCree))                                                                \
  E(Methode, CreerManuelle, void, (Valeur, Numero(TypeMatiere), ANumeroMatiere),                                       \
    (Const, Numeros(TypeMEF), ATableauMEF))                                                                            \
  E(Methode, GererActivation, void, (Valeur, Numero(TypeRelationMatiereMEF), ANumeroRelationMatiereMEF),               \
    (Valeur, bool, AActive))                                                                                           \
  E(Tableau, GererActivationTableau, GererActivation, Modification,                                                    \
    (Const, Numeros(TypeRelationMatiereMEF), ATableauRelations), (Valeur, bool, AActive),                              \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                     \
  E(Methode, ModifierSurModele, void, (Valeur, Numero(TypeRelationMatiereMEF), ANumeroRelationMatiereMEF),             \
    (Var, Article(TypeRelationMatiereMEF), ARelationMatiereMEF))
NV_INTERFACE(IServiceRelationMatiereMEF, IInterface)

}  // namespace nv
