// The services of a teacher's subjects and levels that the call wrappers reach, declared whole in the
// form of invokable interfaces (kernel/interfaces_invocables.h), methods in slot order. The
// timetable-table services implement them; callers reach them through the base's proxies
// (`GetService`). A creation gives the new article's number in ANumeroCree; the array methods report the
// elements that failed in their result; every other failure raises.
#pragma once

#include <cstdint>

#include "core/listes.h"
#include "core/resultat.h"
#include "kernel/interfaces_invocables.h"
#include "model/shared/option_operation_tableau.h"
#include "model/timetable/resultat_operation_tableau.h"
#include "model/timetable/table_zyv_relations_professeur.h"

namespace nv {

// An incomplete type is enough here: the header names TypeMatiere just as the tag inside
// Numero(...), so a file that reads a subject's fields must include its definition itself. Two
// creations take a subject, both with the teacher first. The one for a teacher's own subjects also
// asks ACreationManuelle and returns a number typed by its table, while the one for a substitute
// has no such flag and returns a NumeroSansTable, so the two results are declared differently.
struct TypeMatiere;
// A level is given at creation together with AOrdre, but the maximum number of classes is not: a
// caller who wants one creates the link, keeps ANumeroCree and passes it to
// ModifierNombreMaxClasses. CreerDefautDuProfesseur takes the teacher alone and has no Out
// parameter, so code that needs the resulting links has to read them back afterwards.
struct TypeNiveau;
// Used by the creation of a teacher's link to a pole. That interface has no Modifier method, so
// moving a teacher to another pole through it takes two calls, Supprimer on the old link and Creer
// for the new one, and the link's number must not be kept across the change.
struct TypePoleDisciplinaire;
// The five interfaces of this header all take a teacher in Creer; the substitute in
// ANumeroRemplacant is a teacher's number too. The incompatibility link takes two numbers of this
// same type, ANumeroProf1 and ANumeroProf2, so the compiler cannot notice the same teacher passed
// twice or the two exchanged.
struct TypeProfesseur;

// The list hands its entries to the macro E, and their order fixes the slots: an entry inserted in
// the middle shifts the ones after it, so callers and implementers must be rebuilt together. A
// Tableau entry names the one-element method it extends and states no return type. For example,
// ModifierMatierePrincipaleTableau given relations A and B with true stands for
// ModifierMatierePrincipale(A, true) and (B, true), with AOption added at the end. A line comment
// between entries would swallow the rest of the list, because the backslashes join the lines
// before comments are removed.
#define NV_INTERFACE_IServiceRelationProfMatiere(E)                                                                  \
  E(Guid, "{92E1911F-CCF4-43C1-8DF5-0EE8FA1383F4}")                                                                  \
  E(Methode, CreerSurModele, void, (Var, Article(TypeRelationProfMatiere), ARelationProfMatiere),                    \
    (Out, Numero(TypeRelationProfMatiere), ANumeroCree))                                                             \
  E(Methode, Creer, void, (Valeur, Numero(TypeProfesseur), ANumeroProf),                                             \
    (Valeur, Numero(TypeMatiere), ANumeroMatiere), (Valeur, bool, ACreationManuelle),                                \
    (Out, Numero(TypeRelationProfMatiere), ANumeroCree))                                                             \
  E(Methode, Supprimer, void, (Valeur, Numero(TypeRelationProfMatiere), ANumeroRelationProfMatiere))                 \
  E(Tableau, SupprimerTableau, Supprimer, Suppression, (Const, Numeros(TypeRelationProfMatiere), ATableauRelations), \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                   \
  E(Methode, ModifierMatierePrincipale, void, (Valeur, Numero(TypeRelationProfMatiere), ANumeroRelationProfMatiere), \
    (Valeur, bool, AMatierePrincipale))                                                                              \
  E(Tableau, ModifierMatierePrincipaleTableau, ModifierMatierePrincipale, Modification,                              \
    (Const, Numeros(TypeRelationProfMatiere), ATableauRelations), (Valeur, bool, AMatierePrincipale),                \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                   \
  E(Methode, ModifierCreationManuelle, void, (Valeur, Numero(TypeRelationProfMatiere), ANumeroRelationProfMatiere),  \
    (Valeur, bool, ACreationManuelle))                                                                               \
  E(Methode, InitialiserMatierePrincipaleDesRelations, void)
// The interface takes its name from the first argument, which must match the end of the list
// macro's name, so renaming one means renaming the other. The list has to be defined above this
// line. ModifierCreationManuelle has an array form for levels but none for subjects, so a caller
// who marks several subject links calls it once per link and handles a raised failure in that
// loop. InitialiserMatierePrincipaleDesRelations takes neither a relation nor a teacher, so its
// caller cannot narrow it to one of them.
NV_INTERFACE(IServiceRelationProfMatiere, IInterface)

#define NV_INTERFACE_IServiceRelationProfNiveau(E)                                                                     \
  E(Guid, "{0E1CC309-EFE9-42ED-AAE5-E9ECABCDB237}")                                                                    \
  E(Methode, CreerSurModele, void, (Var, Article(TypeRelationProfNiveau), ARelationProfNiveau),                        \
    (Out, Numero(TypeRelationProfNiveau), ANumeroCree))                                                                \
  E(Methode, Creer, void, (Valeur, Numero(TypeProfesseur), ANumeroProf), (Valeur, Numero(TypeNiveau), ANumeroNiveau),  \
    (Valeur, uint32_t, AOrdre), (Valeur, bool, ACreationManuelle), (Out, Numero(TypeRelationProfNiveau), ANumeroCree)) \
  E(Methode, Supprimer, void, (Valeur, Numero(TypeRelationProfNiveau), ANumeroRelationProfNiveau))                     \
  E(Tableau, SupprimerTableau, Supprimer, Suppression, (Const, Numeros(TypeRelationProfNiveau), ATableauRelations),    \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                     \
  E(Methode, CreerDefautDuProfesseur, void, (Valeur, Numero(TypeProfesseur), ANumeroProfesseur))                       \
  E(Methode, ModifierNombreMaxClasses, void, (Valeur, Numero(TypeRelationProfNiveau), ANumeroRelationProfNiveau),      \
    (Valeur, uint32_t, ANombreMaxClasses))                                                                             \
  E(Methode, ModifierOrdre, void, (Valeur, Numero(TypeRelationProfNiveau), ANumeroRelationProfNiveau),                 \
    (Valeur, uint32_t, AOrdre))                                                                                        \
  E(Methode, ModifierCreationManuelle, void, (Valeur, Numero(TypeRelationProfNiveau), ANumeroRelationProfNiveau),      \
    (Valeur, bool, ACreationManuelle))                                                                                 \
  E(Tableau, ModifierCreationManuelleTableau, ModifierCreationManuelle, Modification,                                  \
    (Const, Numeros(TypeRelationProfNiveau), ATableauRelations), (Valeur, bool, ACreationManuelle),                    \
    (Valeur, TypeOptionOperationTableau, AOption))
NV_INTERFACE(IServiceRelationProfNiveau, IInterface)

// The three simple teacher relations (a pole's teachers, teachers never at the same time, the subjects a
// substitute can teach): Creer makes the link of the values given, Supprimer deletes one link,
// SupprimerTableau the links given, each failure reported in the result as the option says.
#define NV_INTERFACE_IServiceRelationProfsIncompatibles(E)                                                         \
  E(Guid, "{E411D22B-DC32-4BBC-A93F-E15F5C551EE9}")                                                                \
  E(Methode, CreerSurModele, void, (Var, Article(TypeRelationProfsIncompatibles), ARelationProfsIncompatibles),    \
    (Out, Numero(TypeRelationProfsIncompatibles), ANumeroCree))                                                    \
  E(Methode, Creer, void, (Valeur, Numero(TypeProfesseur), ANumeroProf1),                                          \
    (Valeur, Numero(TypeProfesseur), ANumeroProf2), (Out, NumeroSansTable, ANumeroCree))                           \
  E(Methode, Supprimer, void, (Valeur, Numero(TypeRelationProfsIncompatibles), ANumeroRelationProfsIncompatibles)) \
  E(Tableau, SupprimerTableau, Supprimer, Suppression,                                                             \
    (Const, Numeros(TypeRelationProfsIncompatibles), ATableauRelationsProfsIncompatibles),                         \
    (Valeur, TypeOptionOperationTableau, AOption))
NV_INTERFACE(IServiceRelationProfsIncompatibles, IInterface)
#define NV_INTERFACE_IServiceRelationRemplacantMatiere(E)                                                        \
  E(Guid, "{A9B3630B-3273-4658-A68B-BFA5606D4382}")                                                              \
  E(Methode, CreerSurModele, void, (Var, Article(TypeRelationRemplacantMatiere), ARelationRemplacantMatiere),    \
    (Out, Numero(TypeRelationRemplacantMatiere), ANumeroCree))                                                   \
  E(Methode, Creer, void, (Valeur, Numero(TypeProfesseur), ANumeroRemplacant),                                   \
    (Valeur, Numero(TypeMatiere), ANumeroMatiere), (Out, NumeroSansTable, ANumeroCree))                          \
  E(Methode, Supprimer, void, (Valeur, Numero(TypeRelationRemplacantMatiere), ANumeroRelationRemplacantMatiere)) \
  E(Tableau, SupprimerTableau, Supprimer, Suppression,                                                           \
    (Const, Numeros(TypeRelationRemplacantMatiere), ATableauRelationsRemplacantMatiere),                         \
    (Valeur, TypeOptionOperationTableau, AOption))
NV_INTERFACE(IServiceRelationRemplacantMatiere, IInterface)
#define NV_INTERFACE_IServiceRelationProfPoleDisciplinaire(E)                                                         \
  E(Guid, "{CFBA04D8-D7CE-4658-965B-7F4A39F58054}")                                                                   \
  E(Methode, CreerSurModele, void, (Var, Article(TypeRelationProfPoleDisciplinaire), ARelationProfPoleDisciplinaire), \
    (Out, Numero(TypeRelationProfPoleDisciplinaire), ANumeroCree))                                                    \
  E(Methode, Creer, void, (Valeur, Numero(TypeProfesseur), ANumeroProf),                                              \
    (Valeur, Numero(TypePoleDisciplinaire), ANumeroPole), (Out, NumeroSansTable, ANumeroCree))                        \
  E(Methode, Supprimer, void,                                                                                         \
    (Valeur, Numero(TypeRelationProfPoleDisciplinaire), ANumeroRelationProfPoleDisciplinaire))                        \
  E(Tableau, SupprimerTableau, Supprimer, Suppression,                                                                \
    (Const, Numeros(TypeRelationProfPoleDisciplinaire), ATableauRelations),                                           \
    (Valeur, TypeOptionOperationTableau, AOption))
NV_INTERFACE(IServiceRelationProfPoleDisciplinaire, IInterface)

}  // namespace nv
