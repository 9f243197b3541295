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
#include "model/timetable/resultat_operation_tableau.h"
#include "model/timetable/table_zyv_relations_professeur.h"

namespace nv {

#define NV_INTERFACE_IServiceRelationProfMatiere(E)                                                                    \
  E(Guid, "{92E1911F-CCF4-43C1-8DF5-0EE8FA1383F4}")                                                                    \
  E(Methode, CreerSurModele, void, (Var, TypeRelationProfMatiere, ARelationProfMatiere), (Out, uint32_t, ANumeroCree)) \
  E(Methode, Creer, void, (Valeur, uint32_t, ANumeroProf), (Valeur, uint32_t, ANumeroMatiere),                         \
    (Valeur, bool, ACreationManuelle), (Out, uint32_t, ANumeroCree))                                                   \
  E(Methode, Supprimer, void, (Valeur, uint32_t, ANumeroRelationProfMatiere))                                          \
  E(Methode, SupprimerTableau, IPtr<IResultat>, (Const, TCardinalDynArray, ATableauRelations),                         \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                     \
  E(Methode, ModifierMatierePrincipale, void, (Valeur, uint32_t, ANumeroRelationProfMatiere),                          \
    (Valeur, bool, AMatierePrincipale))                                                                                \
  E(Methode, ModifierMatierePrincipaleTableau, IPtr<IResultat>, (Const, TCardinalDynArray, ATableauRelations),         \
    (Valeur, bool, AMatierePrincipale), (Valeur, TypeOptionOperationTableau, AOption))                                 \
  E(Methode, ModifierCreationManuelle, void, (Valeur, uint32_t, ANumeroRelationProfMatiere),                           \
    (Valeur, bool, ACreationManuelle))                                                                                 \
  E(Methode, InitialiserMatierePrincipaleDesRelations, void)
NV_INTERFACE(IServiceRelationProfMatiere, IInterface)

#define NV_INTERFACE_IServiceRelationProfNiveau(E)                                                                   \
  E(Guid, "{0E1CC309-EFE9-42ED-AAE5-E9ECABCDB237}")                                                                  \
  E(Methode, CreerSurModele, void, (Var, TypeRelationProfNiveau, ARelationProfNiveau), (Out, uint32_t, ANumeroCree)) \
  E(Methode, Creer, void, (Valeur, uint32_t, ANumeroProf), (Valeur, uint32_t, ANumeroNiveau),                        \
    (Valeur, uint32_t, AOrdre), (Valeur, bool, ACreationManuelle), (Out, uint32_t, ANumeroCree))                     \
  E(Methode, Supprimer, void, (Valeur, uint32_t, ANumeroRelationProfNiveau))                                         \
  E(Methode, SupprimerTableau, IPtr<IResultat>, (Const, TCardinalDynArray, ATableauRelations),                       \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                   \
  E(Methode, CreerDefautDuProfesseur, void, (Valeur, uint32_t, ANumeroProfesseur))                                   \
  E(Methode, ModifierNombreMaxClasses, void, (Valeur, uint32_t, ANumeroRelationProfNiveau),                          \
    (Valeur, uint32_t, ANombreMaxClasses))                                                                           \
  E(Methode, ModifierOrdre, void, (Valeur, uint32_t, ANumeroRelationProfNiveau), (Valeur, uint32_t, AOrdre))         \
  E(Methode, ModifierCreationManuelle, void, (Valeur, uint32_t, ANumeroRelationProfNiveau),                          \
    (Valeur, bool, ACreationManuelle))                                                                               \
  E(Methode, ModifierCreationManuelleTableau, IPtr<IResultat>, (Const, TCardinalDynArray, ATableauRelations),        \
    (Valeur, bool, ACreationManuelle), (Valeur, TypeOptionOperationTableau, AOption))
NV_INTERFACE(IServiceRelationProfNiveau, IInterface)

// The three simple teacher relations (a pole's teachers, teachers never at the same time, the subjects a
// substitute can teach): Creer makes the link of the values given, Supprimer deletes one link,
// SupprimerTableau the links given, each failure reported in the result as the option says.
#define NV_INTERFACE_IServiceRelationProfsIncompatibles(E)                                                       \
  E(Guid, "{E411D22B-DC32-4BBC-A93F-E15F5C551EE9}")                                                              \
  E(Methode, CreerSurModele, void, (Var, TypeRelationProfsIncompatibles, ARelationProfsIncompatibles),           \
    (Out, uint32_t, ANumeroCree))                                                                                \
  E(Methode, Creer, void, (Valeur, uint32_t, ANumeroProf1), (Valeur, uint32_t, ANumeroProf2),                    \
    (Out, uint32_t, ANumeroCree))                                                                                \
  E(Methode, Supprimer, void, (Valeur, uint32_t, ANumeroRelationProfsIncompatibles))                             \
  E(Methode, SupprimerTableau, IPtr<IResultat>, (Const, TCardinalDynArray, ATableauRelationsProfsIncompatibles), \
    (Valeur, TypeOptionOperationTableau, AOption))
NV_INTERFACE(IServiceRelationProfsIncompatibles, IInterface)
#define NV_INTERFACE_IServiceRelationRemplacantMatiere(E)                                                       \
  E(Guid, "{A9B3630B-3273-4658-A68B-BFA5606D4382}")                                                             \
  E(Methode, CreerSurModele, void, (Var, TypeRelationRemplacantMatiere, ARelationRemplacantMatiere),            \
    (Out, uint32_t, ANumeroCree))                                                                               \
  E(Methode, Creer, void, (Valeur, uint32_t, ANumeroRemplacant), (Valeur, uint32_t, ANumeroMatiere),            \
    (Out, uint32_t, ANumeroCree))                                                                               \
  E(Methode, Supprimer, void, (Valeur, uint32_t, ANumeroRelationRemplacantMatiere))                             \
  E(Methode, SupprimerTableau, IPtr<IResultat>, (Const, TCardinalDynArray, ATableauRelationsRemplacantMatiere), \
    (Valeur, TypeOptionOperationTableau, AOption))
NV_INTERFACE(IServiceRelationRemplacantMatiere, IInterface)
#define NV_INTERFACE_IServiceRelationProfPoleDisciplinaire(E)                                                \
  E(Guid, "{CFBA04D8-D7CE-4658-965B-7F4A39F58054}")                                                          \
  E(Methode, CreerSurModele, void, (Var, TypeRelationProfPoleDisciplinaire, ARelationProfPoleDisciplinaire), \
    (Out, uint32_t, ANumeroCree))                                                                            \
  E(Methode, Creer, void, (Valeur, uint32_t, ANumeroProf), (Valeur, uint32_t, ANumeroPole),                  \
    (Out, uint32_t, ANumeroCree))                                                                            \
  E(Methode, Supprimer, void, (Valeur, uint32_t, ANumeroRelationProfPoleDisciplinaire))                      \
  E(Methode, SupprimerTableau, IPtr<IResultat>, (Const, TCardinalDynArray, ATableauRelations),               \
    (Valeur, TypeOptionOperationTableau, AOption))
NV_INTERFACE(IServiceRelationProfPoleDisciplinaire, IInterface)

}  // namespace nv
