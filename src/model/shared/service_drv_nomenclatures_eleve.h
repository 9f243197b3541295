// The services of the pupil-record nomenclatures: provenances, reasons for leaving, pupils' statuses,
// historical pupils and classes, declared whole in the form of invokable interfaces
// (kernel/interfaces_invocables.h), methods in slot order. The shared-table services implement them; callers reach them
// through the base's proxies (`GetService`). A creation gives the new article's number in ANumeroCree; every failure
// raises.
#pragma once

#include <cstdint>
#include <string>

#include "core/date_heure.h"
#include "core/listes.h"
#include "core/resultat.h"
#include "kernel/interfaces_invocables.h"
#include "model/shared/option_operation_tableau.h"
#include "model/shared/table_drv_historiques_eleves.h"
#include "model/shared/table_drv_provenance.h"
#include "model/shared/table_drv_regimes_examens.h"
#include "model/shared/table_famille.h"

namespace nv {

#define NV_INTERFACE_IServiceProvenance(E)                                                                \
  E(Guid, "{74AB300D-6720-4244-BC72-70A89D51FD9F}")                                                       \
  E(Methode, CreerSurModele, void, (Var, Article(TypeProvenance), AProvenance),                           \
    (Out, Numero(TypeProvenance), ANumeroCree))                                                           \
  E(Methode, Creer, void, (Const, std::string, ALibelleLong), (Out, Numero(TypeProvenance), ANumeroCree)) \
  E(Methode, Supprimer, void, (Valeur, Numero(TypeProvenance), ANumeroProvenance))                        \
  E(Methode, ModifierLibelleLong, void, (Valeur, Numero(TypeProvenance), ANumeroProvenance),              \
    (Const, std::string, ALibelleLong))                                                                   \
  E(Methode, ModifierLibelleCourt, void, (Valeur, Numero(TypeProvenance), ANumeroProvenance),             \
    (Const, std::string, ALibelleCourt))                                                                  \
  E(Methode, ModifierCodeSconet, void, (Valeur, Numero(TypeProvenance), ANumeroProvenance),               \
    (Const, std::string, ACodeSconet))
NV_INTERFACE(IServiceProvenance, IInterface)

#define NV_INTERFACE_IServiceMotifDeSortie(E)                                                                  \
  E(Guid, "{D4AEF15E-0E58-4D31-A5FE-23F3E2254DEA}")                                                            \
  E(Methode, CreerSurModele, IPtr<IResultat>, (Var, Article(TypeMotifDeSortie), AMotifDeSortie),               \
    (Out, Numero(TypeMotifDeSortie), ANumeroCree))                                                             \
  E(Methode, Creer, IPtr<IResultat>, (Const, std::string, ALibelleLong),                                       \
    (Out, Numero(TypeMotifDeSortie), ANumeroCree))                                                             \
  E(Methode, ModifierLibelleLong, IPtr<IResultat>, (Valeur, Numero(TypeMotifDeSortie), ANumeroMotifDeSortie),  \
    (Const, std::string, ALibelleLong))                                                                        \
  E(Methode, ModifierLibelleCourt, IPtr<IResultat>, (Valeur, Numero(TypeMotifDeSortie), ANumeroMotifDeSortie), \
    (Const, std::string, ALibelleCourt))                                                                       \
  E(Methode, ModifierCodeSconet, IPtr<IResultat>, (Valeur, Numero(TypeMotifDeSortie), ANumeroMotifDeSortie),   \
    (Const, std::string, ACodeSconet))                                                                         \
  E(Methode, Supprimer, IPtr<IResultat>, (Valeur, Numero(TypeMotifDeSortie), ANumeroMotifDeSortie))
NV_INTERFACE(IServiceMotifDeSortie, IInterface)

// Every method of the pupils' statuses answers nil.
#define NV_INTERFACE_IServiceStatutEleve(E)                                                                           \
  E(Guid, "{E5567429-7AEF-40D5-9D95-527099B0D7CB}")                                                                   \
  E(Methode, CreerSurModele, IPtr<IResultat>, (Var, Article(TypeStatutEleve), AStatutEleve),                          \
    (Out, Numero(TypeStatutEleve), ANumeroCree))                                                                      \
  E(Methode, Creer, IPtr<IResultat>, (Const, std::string, ALibelleLong), (Out, Numero(TypeStatutEleve), ANumeroCree)) \
  E(Methode, ModifierLibelleLong, IPtr<IResultat>, (Valeur, Numero(TypeStatutEleve), ANumeroStatutEleve),             \
    (Const, std::string, ALibelleLong))                                                                               \
  E(Methode, ModifierLibelleCourt, IPtr<IResultat>, (Valeur, Numero(TypeStatutEleve), ANumeroStatutEleve),            \
    (Const, std::string, ALibelleCourt))                                                                              \
  E(Methode, ModifierCodeSconet, IPtr<IResultat>, (Valeur, Numero(TypeStatutEleve), ANumeroStatutEleve),              \
    (Const, std::string, ACodeSconet))                                                                                \
  E(Methode, Supprimer, IPtr<IResultat>, (Valeur, Numero(TypeStatutEleve), ANumeroStatutEleve))
NV_INTERFACE(IServiceStatutEleve, IInterface)

// The historical pupils' service, whole (slot order): Creer a pupil of that name, first name and birth date.
#define NV_INTERFACE_IServiceEleveHistorique(E)                                                         \
  E(Guid, "{10C48E18-49B5-4168-96FC-20F16EC0123C}")                                                     \
  E(Methode, Creer, IPtr<IResultat>, (Const, std::string, ANom), (Const, std::string, APrenom),         \
    (Valeur, TDateTime, ADateDeNaissance), (Out, Numero(TypeEleveHistorique), ANumeroCree))             \
  E(Methode, Supprimer, IPtr<IResultat>, (Valeur, Numero(TypeEleveHistorique), ANumeroEleveHistorique)) \
  E(Tableau, SupprimerTableau, Supprimer, Suppression,                                                  \
    (Const, Numeros(TypeEleveHistorique), ATableauElevesHistoriques), (Valeur, TypeOptionOperationTableau, AOption))
NV_INTERFACE(IServiceEleveHistorique, IInterface)

// The historical classes' service, whole (slot order): Creer a class of that name.
#define NV_INTERFACE_IServiceClasseHistorique(E)                                                                   \
  E(Guid, "{B6BC5054-D9EB-408C-8366-26B7945794C8}")                                                                \
  E(Methode, Creer, IPtr<IResultat>, (Const, std::string, ANom), (Out, Numero(TypeClasseHistorique), ANumeroCree)) \
  E(Methode, Supprimer, IPtr<IResultat>, (Valeur, Numero(TypeClasseHistorique), ANumeroClasseHistorique))          \
  E(Tableau, SupprimerTableau, Supprimer, Suppression,                                                             \
    (Const, Numeros(TypeClasseHistorique), ATableauClassesHistoriques), (Valeur, TypeOptionOperationTableau, AOption))
NV_INTERFACE(IServiceClasseHistorique, IInterface)

}  // namespace nv
