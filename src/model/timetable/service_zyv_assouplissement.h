// The service of the relaxations of a diagnostic for a subject and a resource, as far as their
// initial-articles manager calls it, declared whole in the form of an invokable interface
// (kernel/interfaces_invocables.h), methods in slot order. The timetable-table
// services complete the interface and implement it; callers reach it through the base's proxies
// (`GetService`). Every operation raises on failure; a creation gives the new article's number in
// ANumeroCree.
// Threads: declarations only.
#pragma once

#include <cstdint>

#include "core/listes.h"
#include "core/resultat.h"
#include "kernel/interfaces_invocables.h"
#include "model/shared/genres_ressource.h"
#include "model/timetable/resultat_operation_tableau.h"
#include "model/timetable/table_zyv_preferences_placement.h"
#include "model/timetable/table_zyv_violation.h"

namespace nv {

// Creer: the relaxation of that diagnostic for that resource (its table follows the genre) and subject.
#define NV_INTERFACE_IServiceRelationAssouplissementMatiereRessource(E)                                              \
  E(Guid, "{8367DF09-EDF5-4359-881A-2FA04CDF98FD}")                                                                  \
  E(Methode, CreerSurModele, void, (Var, TypeRelationAssouplissementMatiereRessource, ARelation),                    \
    (Out, uint32_t, ANumeroCree))                                                                                    \
  E(Methode, Creer, void, (Valeur, TypeDiagnostic, ADiagnostic), (Valeur, uint32_t, ANumeroRessource),               \
    (Valeur, TypeGenreRessource, AGenreRessource), (Valeur, uint32_t, ANumeroMatiere), (Out, uint32_t, ANumeroCree)) \
  E(Methode, Supprimer, void, (Valeur, uint32_t, ANumeroRelationAssouplissementMatiereRessource))                    \
  E(Methode, SupprimerTableau, IPtr<IResultat>, (Const, TCardinalDynArray, ATableauRelationsAssoupMatRessources),    \
    (Valeur, TypeOptionOperationTableau, AOption))
NV_INTERFACE(IServiceRelationAssouplissementMatiereRessource, IInterface)

// The violations and their links to courses, as the violation manager writes them: each change is
// applied to the base's tables (journalled and notified); a failure raises.
#define NV_INTERFACE_IServiceViolation(E)                                                                              \
  E(Guid, "{CEC74EF5-DC1C-4F7B-9F90-AACCA64A4F4C}")                                                                    \
  E(Methode, CreerViolationSurModele, void, (Var, TypeViolation, AViolation), (Out, uint32_t, ANumeroCree))            \
  E(Methode, ModifierViolationSurModele, void, (Valeur, uint32_t, ANumeroViolation), (Var, TypeViolation, AViolation)) \
  E(Methode, SupprimerViolation, void, (Valeur, uint32_t, ANumeroViolation))                                           \
  E(Methode, CreerRelationViolationCoursSurModele, void, (Var, TypeRelationViolationCours, ARelation),                 \
    (Out, uint32_t, ANumeroCree))                                                                                      \
  E(Methode, ModifierRelationViolationCoursSurModele, void, (Valeur, uint32_t, ANumeroRelationViolationCours),         \
    (Var, TypeRelationViolationCours, ARelation))                                                                      \
  E(Methode, SupprimerRelationViolationCours, void, (Valeur, uint32_t, ANumeroRelationViolationCours))
NV_INTERFACE(IServiceViolation, IInterface)

// The priorities of the resources on the groups of rooms, whole (slot order). Creer: the priority of that
// resource (its table follows the genre) on that group.
#define NV_INTERFACE_IServicePrioriteRessourceGroupeDeSalles(E)                                                      \
  E(Guid, "{DB18A7E2-A7C1-484E-93DA-7F670D8BA33E}")                                                                  \
  E(Methode, CreerSurModele, void, (Var, TypePrioriteRessourceGroupeDeSalles, APrioriteRessourceGroupeDeSalles),     \
    (Out, uint32_t, ANumeroCree))                                                                                    \
  E(Methode, Creer, void, (Valeur, uint32_t, ANumeroGroupeDeSalles), (Valeur, uint32_t, ANumeroRessource),           \
    (Valeur, TypeGenreRessource, AGenreRessource), (Valeur, uint32_t, APrioriteRessource),                           \
    (Out, uint32_t, ANumeroCree))                                                                                    \
  E(Methode, Supprimer, void, (Valeur, uint32_t, ANumeroPrioriteRessourceGroupeDeSalles))                            \
  E(Methode, SupprimerTableau, IPtr<IResultat>, (Const, TCardinalDynArray, ATableauPrioriteRessourceGroupeDeSalles), \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                   \
  E(Methode, ModifierPrioriteRessource, void, (Valeur, uint32_t, ANumeroPrioriteRessourceGroupeDeSalles),            \
    (Valeur, uint32_t, APriorite))
NV_INTERFACE(IServicePrioriteRessourceGroupeDeSalles, IInterface)
// The optimisation preferences of the resources, whole (slot order): at most one per resource;
// CreerOuModifierSurModele creates the resource's preference or writes over the one it has, which keeps
// its ident.
#define NV_INTERFACE_IServicePrefsOptim(E)                                                                       \
  E(Guid, "{93658BE7-7297-4183-A5F2-A4D966B6E703}")                                                              \
  E(Methode, CreerSurModele, void, (Var, TypePrefsOptim, APrefsOptim), (Out, uint32_t, ANumeroCree))             \
  E(Methode, Supprimer, void, (Valeur, uint32_t, ANumeroPrefsOptim))                                             \
  E(Methode, SupprimerTableau, IPtr<IResultat>, (Const, TCardinalDynArray, ATableauArticles),                    \
    (Valeur, TypeOptionOperationTableau, AOption))                                                               \
  E(Methode, ModifierSurModele, void, (Valeur, uint32_t, ANumeroPrefsOptim), (Var, TypePrefsOptim, APrefsOptim)) \
  E(Methode, CreerOuModifierSurModele, void, (Var, TypePrefsOptim, APrefsOptim))
NV_INTERFACE(IServicePrefsOptim, IInterface)

}  // namespace nv
