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
#include "model/shared/option_operation_tableau.h"
#include "model/timetable/resultat_operation_tableau.h"
#include "model/timetable/table_zyv_preferences_placement.h"
#include "model/timetable/table_zyv_violation.h"

namespace nv {

struct TypeClasse;
struct TypeGroupe;
struct TypeMatiere;
struct TypePartieDeClasse;
struct TypeProfesseur;
struct TypeSalle;

// Creer: the relaxation of that diagnostic for that resource (its table follows the genre) and subject.
#define NV_INTERFACE_IServiceRelationAssouplissementMatiereRessource(E)                                                \
  E(Guid, "{8367DF09-EDF5-4359-881A-2FA04CDF98FD}")                                                                    \
  E(Methode, CreerSurModele, void, (Var, Article(TypeRelationAssouplissementMatiereRessource), ARelation),             \
    (Out, Numero(TypeRelationAssouplissementMatiereRessource), ANumeroCree))                                           \
  E(Methode, Creer, void, (Valeur, TypeDiagnostic, ADiagnostic),                                                       \
    (Valeur, NumeroSelonGenre(AGenreRessource, TypeProfesseur, TypeGroupe, TypeClasse, TypePartieDeClasse, TypeSalle), \
     ANumeroRessource),                                                                                                \
    (Valeur, TypeGenreRessource, AGenreRessource), (Valeur, Numero(TypeMatiere), ANumeroMatiere),                      \
    (Out, Numero(TypeRelationAssouplissementMatiereRessource), ANumeroCree))                                           \
  E(Methode, Supprimer, void,                                                                                          \
    (Valeur, Numero(TypeRelationAssouplissementMatiereRessource), ANumeroRelationAssouplissementMatiereRessource))     \
  E(Tableau, SupprimerTableau, Supprimer, Suppression,                                                                 \
    (Const, Numeros(TypeRelationAssouplissementMatiereRessource), ATableauRelationsAssoupMatRessources),               \
    (Valeur, TypeOptionOperationTableau, AOption))
NV_INTERFACE(IServiceRelationAssouplissementMatiereRessource, IInterface)

// The violations and their links to courses, as the violation manager writes them: each change is
// applied to the base's tables (journalled and notified); a failure raises.
#define NV_INTERFACE_IServiceViolation(E)                                                                       \
  E(Guid, "{CEC74EF5-DC1C-4F7B-9F90-AACCA64A4F4C}")                                                             \
  E(Methode, CreerViolationSurModele, void, (Var, Article(TypeViolation), AViolation),                          \
    (Out, Numero(TypeViolation), ANumeroCree))                                                                  \
  E(Methode, ModifierViolationSurModele, void, (Valeur, Numero(TypeViolation), ANumeroViolation),               \
    (Var, Article(TypeViolation), AViolation))                                                                  \
  E(Methode, SupprimerViolation, void, (Valeur, Numero(TypeViolation), ANumeroViolation))                       \
  E(Methode, CreerRelationViolationCoursSurModele, void, (Var, Article(TypeRelationViolationCours), ARelation), \
    (Out, Numero(TypeRelationViolationCours), ANumeroCree))                                                     \
  E(Methode, ModifierRelationViolationCoursSurModele, void,                                                     \
    (Valeur, Numero(TypeRelationViolationCours), ANumeroRelationViolationCours),                                \
    (Var, Article(TypeRelationViolationCours), ARelation))                                                      \
  E(Methode, SupprimerRelationViolationCours, void,                                                             \
    (Valeur, Numero(TypeRelationViolationCours), ANumeroRelationViolationCours))
NV_INTERFACE(IServiceViolation, IInterface)

// The priorities of the resources on the groups of rooms, whole (slot order). Creer: the priority of that
// resource (its table follows the genre) on that group.
#define NV_INTERFACE_IServicePrioriteRessourceGroupeDeSalles(E)                                                        \
  E(Guid, "{DB18A7E2-A7C1-484E-93DA-7F670D8BA33E}")                                                                    \
  E(Methode, CreerSurModele, void,                                                                                     \
    (Var, Article(TypePrioriteRessourceGroupeDeSalles), APrioriteRessourceGroupeDeSalles),                             \
    (Out, Numero(TypePrioriteRessourceGroupeDeSalles), ANumeroCree))                                                   \
  E(Methode, Creer, void, (Valeur, Numero(TypeSalle), ANumeroGroupeDeSalles),                                          \
    (Valeur, NumeroSelonGenre(AGenreRessource, TypeProfesseur, TypeGroupe, TypeClasse, TypePartieDeClasse, TypeSalle), \
     ANumeroRessource),                                                                                                \
    (Valeur, TypeGenreRessource, AGenreRessource), (Valeur, uint32_t, APrioriteRessource),                             \
    (Out, Numero(TypePrioriteRessourceGroupeDeSalles), ANumeroCree))                                                   \
  E(Methode, Supprimer, void,                                                                                          \
    (Valeur, Numero(TypePrioriteRessourceGroupeDeSalles), ANumeroPrioriteRessourceGroupeDeSalles))                     \
  E(Tableau, SupprimerTableau, Supprimer, Suppression,                                                                 \
    (Const, Numeros(TypePrioriteRessourceGroupeDeSalles), ATableauPrioriteRessourceGroupeDeSalles),                    \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                     \
  E(Methode, ModifierPrioriteRessource, void,                                                                          \
    (Valeur, Numero(TypePrioriteRessourceGroupeDeSalles), ANumeroPrioriteRessourceGroupeDeSalles),                     \
    (Valeur, uint32_t, APriorite))
NV_INTERFACE(IServicePrioriteRessourceGroupeDeSalles, IInterface)
// The optimisation preferences of the resources, whole (slot order): at most one per resource;
// CreerOuModifierSurModele creates the resource's preference or writes over the one it has, which keeps
// its ident.
#define NV_INTERFACE_IServicePrefsOptim(E)                                                                 \
  E(Guid, "{93658BE7-7297-4183-A5F2-A4D966B6E703}")                                                        \
  E(Methode, CreerSurModele, void, (Var, Article(TypePrefsOptim), APrefsOptim),                            \
    (Out, Numero(TypePrefsOptim), ANumeroCree))                                                            \
  E(Methode, Supprimer, void, (Valeur, Numero(TypePrefsOptim), ANumeroPrefsOptim))                         \
  E(Tableau, SupprimerTableau, Supprimer, Suppression, (Const, Numeros(TypePrefsOptim), ATableauArticles), \
    (Valeur, TypeOptionOperationTableau, AOption))                                                         \
  E(Methode, ModifierSurModele, void, (Valeur, Numero(TypePrefsOptim), ANumeroPrefsOptim),                 \
    (Var, Article(TypePrefsOptim), APrefsOptim))                                                           \
  E(Methode, CreerOuModifierSurModele, void, (Var, Article(TypePrefsOptim), APrefsOptim))
NV_INTERFACE(IServicePrefsOptim, IInterface)

}  // namespace nv
