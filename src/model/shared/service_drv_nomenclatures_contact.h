// The services of the contact nomenclatures: countries, kinship links, professions and family situations
// (which the call wrappers reach), the situations allowed for each profession, the functions in a company
// and the professional domains, declared whole in the form of invokable interfaces
// (kernel/interfaces_invocables.h), methods in slot order. The shared-table services implement them; callers reach them
// through the base's proxies (`GetService`). A creation gives the new article's number in ANumeroCree; every failure
// raises.
#pragma once

#include <cstdint>
#include <string>

#include "core/listes.h"
#include "core/resultat.h"
#include "kernel/interfaces_invocables.h"
#include "model/shared/option_operation_tableau.h"
#include "model/shared/table_drv_grades_statuts.h"
#include "model/shared/table_drv_orientation.h"
#include "model/shared/table_drv_pays.h"
#include "model/shared/table_drv_profession.h"
#include "model/shared/table_drv_situation.h"
#include "model/shared/table_famille.h"

namespace nv {

// Each service here is written as a macro listing its entries, followed by one NV_INTERFACE line
// that declares the interface under the same name. Callers work with article numbers: a creation
// hands one out, and the modifying and deleting methods take it back to designate the article.
// Countries, kinship links and situations return nothing from their methods, while the other
// services answer an IResultat. Professional domains, company functions and profession-situation
// links also have a Tableau entry, which names Supprimer as the operation it applies to an array
// of numbers. The link type is only declared here because the interfaces use it solely through
// Numero and Numeros, never as a whole record.
struct TypeRelationProfessionSituation;

// The list takes a macro E and applies it to each entry, so the interface's identity and
// signatures are written once. An entry's position is its slot: moving or inserting one shifts all
// that follow, and Supprimer stands third here but last in IServiceProfession, so the order can't
// be copied between services. Creer takes name, nationality and code, all three strings, so
// swapped arguments still compile. There is no whole-record Modifier: changing all three fields
// takes three calls. Every line but the last needs its backslash, and a // comment inside the list
// would swallow the entries after it, since lines are joined before comments are removed.
#define NV_INTERFACE_IServicePays(E)                                                                                   \
  E(Guid, "{BFF072CB-2955-48A7-AFD6-1235532C2133}")                                                                    \
  E(Methode, CreerSurModele, void, (Var, Article(TypePays), APays), (Out, Numero(TypePays), ANumeroCree))              \
  E(Methode, Creer, void, (Const, std::string, ANom), (Const, std::string, ANationalite), (Const, std::string, ACode), \
    (Out, Numero(TypePays), ANumeroCree))                                                                              \
  E(Methode, Supprimer, void, (Valeur, Numero(TypePays), ANumeroPays))                                                 \
  E(Methode, ModifierNom, void, (Valeur, Numero(TypePays), ANumeroPays), (Const, std::string, ANom))                   \
  E(Methode, ModifierNationalite, void, (Valeur, Numero(TypePays), ANumeroPays), (Const, std::string, ANationalite))   \
  E(Methode, ModifierCode, void, (Valeur, Numero(TypePays), ANumeroPays), (Const, std::string, ACode))
// Only the interface's name and its base are passed here, so the entries are found through the
// name: the list macro must be called NV_INTERFACE_ followed by exactly this name, and renaming
// one means renaming the other. The list must also be defined above this line, because it is
// expanded here. An entry added to the list becomes a method of the interface, which the
// implementing service must then provide with the same parameters in the same order.
NV_INTERFACE(IServicePays, IInterface)

#define NV_INTERFACE_IServiceLienParente(E)                                                                \
  E(Guid, "{DA0AB2AD-A7F9-479C-ACAA-5C64D64FDB38}")                                                        \
  E(Methode, CreerSurModele, void, (Var, Article(TypeLienParente), ALienParente),                          \
    (Out, Numero(TypeLienParente), ANumeroCree))                                                           \
  E(Methode, Creer, void, (Const, std::string, ALibelleLong), (Out, Numero(TypeLienParente), ANumeroCree)) \
  E(Methode, Supprimer, void, (Valeur, Numero(TypeLienParente), ANumeroLienParente))                       \
  E(Methode, ModifierLibelleLong, void, (Valeur, Numero(TypeLienParente), ANumeroLienParente),             \
    (Const, std::string, ALibelleLong))                                                                    \
  E(Methode, ModifierLibelleCourt, void, (Valeur, Numero(TypeLienParente), ANumeroLienParente),            \
    (Const, std::string, ALibelleCourt))                                                                   \
  E(Methode, ModifierCodeSconet, void, (Valeur, Numero(TypeLienParente), ANumeroLienParente),              \
    (Const, std::string, ACodeSconet))
NV_INTERFACE(IServiceLienParente, IInterface)

#define NV_INTERFACE_IServiceProfession(E)                                                                  \
  E(Guid, "{ECBA8CB8-65D7-4AE7-8FA6-DB45B9BC98E7}")                                                         \
  E(Methode, CreerSurModele, IPtr<IResultat>, (Var, Article(TypeProfession), AProfession),                  \
    (Out, Numero(TypeProfession), ANumeroCree))                                                             \
  E(Methode, Creer, IPtr<IResultat>, (Const, std::string, ALibelleLong), (Const, std::string, ACodeSconet), \
    (Out, Numero(TypeProfession), ANumeroCree))                                                             \
  E(Methode, ModifierLibelleLong, IPtr<IResultat>, (Valeur, Numero(TypeProfession), ANumeroProfession),     \
    (Const, std::string, ALibelleLong))                                                                     \
  E(Methode, ModifierLibelleCourt, IPtr<IResultat>, (Valeur, Numero(TypeProfession), ANumeroProfession),    \
    (Const, std::string, ALibelleCourt))                                                                    \
  E(Methode, ModifierCodeSconet, IPtr<IResultat>, (Valeur, Numero(TypeProfession), ANumeroProfession),      \
    (Const, std::string, ACodeSconet))                                                                      \
  E(Methode, Supprimer, IPtr<IResultat>, (Valeur, Numero(TypeProfession), ANumeroProfession))
NV_INTERFACE(IServiceProfession, IInterface)

#define NV_INTERFACE_IServiceSituation(E)                                                          \
  E(Guid, "{B651A87C-3CB6-4DE4-93E2-0FCE97EE2BC5}")                                                \
  E(Methode, CreerSurModele, void, (Var, Article(TypeSituation), ASituation),                      \
    (Out, Numero(TypeSituation), ANumeroCree))                                                     \
  E(Methode, Creer, void, (Const, std::string, ALibelleLong), (Const, std::string, ALibelleCourt), \
    (Out, Numero(TypeSituation), ANumeroCree))                                                     \
  E(Methode, Supprimer, void, (Valeur, Numero(TypeSituation), ANumeroSituation))                   \
  E(Methode, ModifierLibelleLong, void, (Valeur, Numero(TypeSituation), ANumeroSituation),         \
    (Const, std::string, ALibelleLong))                                                            \
  E(Methode, ModifierLibelleCourt, void, (Valeur, Numero(TypeSituation), ANumeroSituation),        \
    (Const, std::string, ALibelleCourt))                                                           \
  E(Methode, ModifierCodeSconet, void, (Valeur, Numero(TypeSituation), ANumeroSituation),          \
    (Const, std::string, ACodeSconet))
NV_INTERFACE(IServiceSituation, IInterface)

// The professional domains: the deletion has no cascade, so a domain still referenced is refused.
#define NV_INTERFACE_IServiceDomaineProfessionnel(E)                                                              \
  E(Guid, "{608266F8-98EC-4894-BE7B-BEE2C102B749}")                                                               \
  E(Methode, CreerSurModele, IPtr<IResultat>, (Var, TypeDomaineProfessionnel, ADomaineProfessionnel),             \
    (Out, Numero(TypeDomaineProfessionnel), ANumeroCree))                                                         \
  E(Methode, Creer, IPtr<IResultat>, (Const, std::string, ALibelle),                                              \
    (Out, Numero(TypeDomaineProfessionnel), ANumeroCree))                                                         \
  E(Methode, ModifierLibelle, IPtr<IResultat>,                                                                    \
    (Valeur, Numero(TypeDomaineProfessionnel), ANumeroDomaineProfessionnel), (Const, std::string, ALibelle))      \
  E(Methode, Supprimer, IPtr<IResultat>, (Valeur, Numero(TypeDomaineProfessionnel), ANumeroDomaineProfessionnel)) \
  E(Tableau, SupprimerTableau, Supprimer, Suppression,                                                            \
    (Const, Numeros(TypeDomaineProfessionnel), ATableauDomainesProfessionnel),                                    \
    (Valeur, TypeOptionOperationTableau, AOption))
NV_INTERFACE(IServiceDomaineProfessionnel, IInterface)

// The functions in a company: the deletion has no cascade, so a function still referenced is refused.
#define NV_INTERFACE_IServiceFonctionEntreprise(E)                                                                   \
  E(Guid, "{E59B2996-35B5-4788-846C-D563985E6AEA}")                                                                  \
  E(Methode, Creer, IPtr<IResultat>, (Const, std::string, ANom), (Out, Numero(TypeFonctionEntreprise), ANumeroCree)) \
  E(Methode, ModifierNom, IPtr<IResultat>, (Valeur, Numero(TypeFonctionEntreprise), ANumeroFonctionEntreprise),      \
    (Const, std::string, ANom))                                                                                      \
  E(Methode, Supprimer, IPtr<IResultat>, (Valeur, Numero(TypeFonctionEntreprise), ANumeroFonctionEntreprise))        \
  E(Tableau, SupprimerTableau, Supprimer, Suppression,                                                               \
    (Const, Numeros(TypeFonctionEntreprise), ATableauFonctionsEntreprise),                                           \
    (Valeur, TypeOptionOperationTableau, AOption))
NV_INTERFACE(IServiceFonctionEntreprise, IInterface)

// The situations allowed for a profession: Creer links a live situation to a live profession.
#define NV_INTERFACE_IServiceRelationProfessionSituation(E)                                                           \
  E(Guid, "{9097993C-1D4B-4877-A2B8-B70A0404BB63}")                                                                   \
  E(Methode, Creer, IPtr<IResultat>, (Valeur, Numero(TypeSituation), ANumeroSituation),                               \
    (Valeur, Numero(TypeProfession), ANumeroProfession), (Out, Numero(TypeRelationProfessionSituation), ANumeroCree)) \
  E(Methode, Supprimer, IPtr<IResultat>,                                                                              \
    (Valeur, Numero(TypeRelationProfessionSituation), ANumeroRelationProfessionSituation))                            \
  E(Tableau, SupprimerTableau, Supprimer, Suppression,                                                                \
    (Const, Numeros(TypeRelationProfessionSituation), ATableauRelations),                                             \
    (Valeur, TypeOptionOperationTableau, AOption))
NV_INTERFACE(IServiceRelationProfessionSituation, IInterface)

}  // namespace nv
