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
#include "model/shared/table_drv_division_gep.h"
#include "model/timetable/resultat_operation_tableau.h"
#include "model/timetable/table_zyv_mef.h"
#include "model/timetable/types_cours.h"

namespace nv {

using TypeGenresDureePrev = TEnsemble<TypeGenreDureePrev, 3>;
// Every kind of forecast duration.
inline constexpr TypeGenresDureePrev TousGenresDureePrev{
    TypeGenreDureePrev::gdpClasse, TypeGenreDureePrev::gdpDedoublee, TypeGenreDureePrev::gdpReduite};

#define NV_INTERFACE_IServiceRelationMatiereMEF(E)                                                                     \
  E(Guid, "{9DBEB487-DF9B-487C-8907-AE668991927B}")                                                                    \
  E(Methode, CreerSurModele, void, (Var, TypeRelationMatiereMEF, ARelationMatiereMEF), (Out, uint32_t, ANumeroCree))   \
  E(Methode, Creer, void, (Valeur, uint32_t, ANumeroRelationMere), (Valeur, uint32_t, ANumeroMatiere),                 \
    (Valeur, uint32_t, ANumeroMEF), (Valeur, bool, ADepuisGEP), (Valeur, uint32_t, ANumeroEtablissement),              \
    (Out, uint32_t, ANumeroCree))                                                                                      \
  E(Methode, Supprimer, void, (Valeur, uint32_t, ANumeroRelationMatiereMEF))                                           \
  E(Methode, SupprimerTableau, IPtr<IResultat>, (Const, TCardinalDynArray, ATableauRelations),                         \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                     \
  E(Methode, ModifierMatiere, void, (Valeur, uint32_t, ANumeroRelationMatiereMEF), (Valeur, uint32_t, ANumeroMatiere)) \
  E(Methode, ModifierPonderation, void, (Valeur, uint32_t, ANumeroRelationMatiereMEF),                                 \
    (Valeur, uint32_t, ANumeroPonderation))                                                                            \
  E(Methode, ModifierPonderationTableau, IPtr<IResultat>, (Const, TCardinalDynArray, ATableauRelations),               \
    (Valeur, uint32_t, ANumeroPonderation), (Valeur, TypeOptionOperationTableau, AOption))                             \
  E(Methode, ModifierDiscipline, void, (Valeur, uint32_t, ANumeroRelationMatiereMEF),                                  \
    (Valeur, uint32_t, ANumeroDiscipline))                                                                             \
  E(Methode, ModifierDisciplineTableau, IPtr<IResultat>, (Const, TCardinalDynArray, ATableauRelations),                \
    (Valeur, uint32_t, ANumeroDiscipline), (Valeur, TypeOptionOperationTableau, AOption))                              \
  E(Methode, ModifierModaliteDElection, void, (Valeur, uint32_t, ANumeroRelationMatiereMEF),                           \
    (Valeur, TypeModaliteDElection, AModaliteDElection))                                                               \
  E(Methode, ModifierEffectif, void, (Valeur, uint32_t, ANumeroRelationMatiereMEF), (Valeur, uint32_t, AEffectif))     \
  E(Methode, ModifierEffectifTableau, IPtr<IResultat>, (Const, TCardinalDynArray, ATableauRelations),                  \
    (Valeur, uint32_t, AEffectif), (Valeur, TypeOptionOperationTableau, AOption))                                      \
  E(Methode, ModifierEffectifParGroupe, void, (Valeur, uint32_t, ANumeroRelationMatiereMEF),                           \
    (Valeur, uint32_t, AEffectifParGroupe))                                                                            \
  E(Methode, ModifierEffectifParGroupeTableau, IPtr<IResultat>, (Const, TCardinalDynArray, ATableauRelations),         \
    (Valeur, uint32_t, AEffectifParGroupe), (Valeur, TypeOptionOperationTableau, AOption))                             \
  E(Methode, ModifierDureeMinimum, void, (Valeur, uint32_t, ANumeroRelationMatiereMEF),                                \
    (Valeur, double, ADureeMinimum))                                                                                   \
  E(Methode, ModifierDureeMaximum, void, (Valeur, uint32_t, ANumeroRelationMatiereMEF),                                \
    (Valeur, double, ADureeMaximum))                                                                                   \
  E(Methode, ModifierDureeDedoublee, void, (Valeur, uint32_t, ANumeroRelationMatiereMEF),                              \
    (Valeur, double, ADureeDedoublee))                                                                                 \
  E(Methode, ModifierDureeClasseEtablissement, void, (Valeur, uint32_t, ANumeroRelationMatiereMEF),                    \
    (Valeur, double, ADuree))                                                                                          \
  E(Methode, ModifierDureeDedoubleeEtablissement, void, (Valeur, uint32_t, ANumeroRelationMatiereMEF),                 \
    (Valeur, double, ADuree))                                                                                          \
  E(Methode, ModifierDureeReduiteEtablissement, void, (Valeur, uint32_t, ANumeroRelationMatiereMEF),                   \
    (Valeur, double, ADuree))                                                                                          \
  E(Methode, SupprimerServicesPrevisionnel, void, (Valeur, uint32_t, ANumeroRelationMatiereMEF))                       \
  E(Methode, CreerSiNecessaireStructurePRVPourDureesDuGenre, void, (Valeur, uint32_t, ANumeroRelationMatiereMEF),      \
    (Valeur, TypeGenresDureePrev, AGenresDureePrev))                                                                   \
  E(Methode, CreerStructurePRVEtServicesPrevisionnels, void, (Valeur, uint32_t, ANumeroRelationMatiereMEF))            \
  E(Methode, ModifierRelationMere, void, (Valeur, uint32_t, ANumeroRelationMatiereMEF),                                \
    (Valeur, uint32_t, ANumeroRelationMere))                                                                           \
  E(Methode, ActualiserDureeDesStructuresPRV, void, (Valeur, uint32_t, ANumeroRelationMatiereMEF),                     \
    (Valeur, TypeGenreDureePrev, AGenreDuree), (Valeur, double, ADuree))                                               \
  E(Methode, CreerUnSousService, void, (Valeur, uint32_t, ANumeroRelationMere), (Out, uint32_t, ANumeroCree))          \
  E(Methode, CreerManuelle, void, (Valeur, uint32_t, ANumeroMatiere), (Const, TCardinalDynArray, ATableauMEF))         \
  E(Methode, GererActivation, void, (Valeur, uint32_t, ANumeroRelationMatiereMEF), (Valeur, bool, AActive))            \
  E(Methode, GererActivationTableau, IPtr<IResultat>, (Const, TCardinalDynArray, ATableauRelations),                   \
    (Valeur, bool, AActive), (Valeur, TypeOptionOperationTableau, AOption))                                            \
  E(Methode, ModifierSurModele, void, (Valeur, uint32_t, ANumeroRelationMatiereMEF),                                   \
    (Var, TypeRelationMatiereMEF, ARelationMatiereMEF))
NV_INTERFACE(IServiceRelationMatiereMEF, IInterface)

}  // namespace nv
