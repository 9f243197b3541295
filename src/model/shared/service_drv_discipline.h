// The service of the disciplines (`IServiceDiscipline`), declared whole in the form of invokable
// interfaces (kernel/interfaces_invocables.h), methods in slot order; the call wrappers reach it through
// the base's proxies. Every method returns a result: none on success of a single-record method, which
// raises on failure; the array methods report the elements that failed. Names keep 8 characters, labels
// 15.
#pragma once

#include <cstdint>
#include <string>

#include "core/listes.h"
#include "core/resultat.h"
#include "kernel/interfaces_invocables.h"
#include "model/shared/option_operation_tableau.h"
#include "model/shared/table_drv_discipline.h"

namespace nv {

struct TypeDiscipline;
struct TypeDisciplineGEP;

// SupprimerNonUtilisees: every discipline that no subject and no teacher uses.
#define NV_INTERFACE_IServiceDiscipline(E)                                                                            \
  E(Guid, "{1554E518-37DF-4EA4-95D6-C5BE5130A3F4}")                                                                   \
  E(Methode, CreerSurModele, IPtr<IResultat>, (Var, Article(TypeDiscipline), ADiscipline),                            \
    (Out, Numero(TypeDiscipline), ANumeroCree))                                                                       \
  E(Methode, Creer, IPtr<IResultat>, (Const, std::string, ANom), (Const, std::string, Alibelle),                      \
    (Out, Numero(TypeDiscipline), ANumeroCree))                                                                       \
  E(Methode, Supprimer, IPtr<IResultat>, (Valeur, Numero(TypeDiscipline), ANumeroDiscipline))                         \
  E(Tableau, SupprimerTableau, Supprimer, Suppression, (Const, Numeros(TypeDiscipline), ATableauDisciplines),         \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                    \
  E(Methode, SupprimerNonUtilisees, IPtr<IResultat>, (Valeur, TypeOptionOperationTableau, AOption))                   \
  E(Methode, ModifierNom, IPtr<IResultat>, (Valeur, Numero(TypeDiscipline), ANumeroDiscipline),                       \
    (Const, std::string, ANom))                                                                                       \
  E(Methode, ModifierDisciplineGEP, IPtr<IResultat>, (Valeur, Numero(TypeDiscipline), ANumeroDiscipline),             \
    (Valeur, Numero(TypeDisciplineGEP), ANumeroDisciplineGEP))                                                        \
  E(Tableau, ModifierDisciplineGEPTableau, ModifierDisciplineGEP, Modification,                                       \
    (Const, Numeros(TypeDiscipline), ATableauDisciplines), (Valeur, Numero(TypeDisciplineGEP), ANumeroDisciplineGEP), \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                    \
  E(Methode, ModifierLibelle, IPtr<IResultat>, (Valeur, Numero(TypeDiscipline), ANumeroDiscipline),                   \
    (Const, std::string, ALibelle))
NV_INTERFACE(IServiceDiscipline, IInterface)

// The server's own side of the disciplines, which no peer may call (a local-only proxy): EstNonUtilisee
// answers whether the table lets the discipline go and no subject or teacher refers to it.
#define NV_INTERFACE_IServiceDisciplineInterne(E)   \
  E(Guid, "{FB24387D-7F20-4B21-8861-585EA78C2DFC}") \
  E(Methode, EstNonUtilisee, bool, (Valeur, uint32_t, ANumeroDiscipline))
NV_INTERFACE(IServiceDisciplineInterne, IInterface)

}  // namespace nv
