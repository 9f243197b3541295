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

#define NV_INTERFACE_IServicePays(E)                                                                                   \
  E(Guid, "{BFF072CB-2955-48A7-AFD6-1235532C2133}")                                                                    \
  E(Methode, CreerSurModele, void, (Var, TypePays, APays), (Out, uint32_t, ANumeroCree))                               \
  E(Methode, Creer, void, (Const, std::string, ANom), (Const, std::string, ANationalite), (Const, std::string, ACode), \
    (Out, uint32_t, ANumeroCree))                                                                                      \
  E(Methode, Supprimer, void, (Valeur, uint32_t, ANumeroPays))                                                         \
  E(Methode, ModifierNom, void, (Valeur, uint32_t, ANumeroPays), (Const, std::string, ANom))                           \
  E(Methode, ModifierNationalite, void, (Valeur, uint32_t, ANumeroPays), (Const, std::string, ANationalite))           \
  E(Methode, ModifierCode, void, (Valeur, uint32_t, ANumeroPays), (Const, std::string, ACode))
NV_INTERFACE(IServicePays, IInterface)

#define NV_INTERFACE_IServiceLienParente(E)                                                                           \
  E(Guid, "{DA0AB2AD-A7F9-479C-ACAA-5C64D64FDB38}")                                                                   \
  E(Methode, CreerSurModele, void, (Var, TypeLienParente, ALienParente), (Out, uint32_t, ANumeroCree))                \
  E(Methode, Creer, void, (Const, std::string, ALibelleLong), (Out, uint32_t, ANumeroCree))                           \
  E(Methode, Supprimer, void, (Valeur, uint32_t, ANumeroLienParente))                                                 \
  E(Methode, ModifierLibelleLong, void, (Valeur, uint32_t, ANumeroLienParente), (Const, std::string, ALibelleLong))   \
  E(Methode, ModifierLibelleCourt, void, (Valeur, uint32_t, ANumeroLienParente), (Const, std::string, ALibelleCourt)) \
  E(Methode, ModifierCodeSconet, void, (Valeur, uint32_t, ANumeroLienParente), (Const, std::string, ACodeSconet))
NV_INTERFACE(IServiceLienParente, IInterface)

#define NV_INTERFACE_IServiceProfession(E)                                                                      \
  E(Guid, "{ECBA8CB8-65D7-4AE7-8FA6-DB45B9BC98E7}")                                                             \
  E(Methode, CreerSurModele, IPtr<IResultat>, (Var, TypeProfession, AProfession), (Out, uint32_t, ANumeroCree)) \
  E(Methode, Creer, IPtr<IResultat>, (Const, std::string, ALibelleLong), (Const, std::string, ACodeSconet),     \
    (Out, uint32_t, ANumeroCree))                                                                               \
  E(Methode, ModifierLibelleLong, IPtr<IResultat>, (Valeur, uint32_t, ANumeroProfession),                       \
    (Const, std::string, ALibelleLong))                                                                         \
  E(Methode, ModifierLibelleCourt, IPtr<IResultat>, (Valeur, uint32_t, ANumeroProfession),                      \
    (Const, std::string, ALibelleCourt))                                                                        \
  E(Methode, ModifierCodeSconet, IPtr<IResultat>, (Valeur, uint32_t, ANumeroProfession),                        \
    (Const, std::string, ACodeSconet))                                                                          \
  E(Methode, Supprimer, IPtr<IResultat>, (Valeur, uint32_t, ANumeroProfession))
NV_INTERFACE(IServiceProfession, IInterface)

#define NV_INTERFACE_IServiceSituation(E)                                                                           \
  E(Guid, "{B651A87C-3CB6-4DE4-93E2-0FCE97EE2BC5}")                                                                 \
  E(Methode, CreerSurModele, void, (Var, TypeSituation, ASituation), (Out, uint32_t, ANumeroCree))                  \
  E(Methode, Creer, void, (Const, std::string, ALibelleLong), (Const, std::string, ALibelleCourt),                  \
    (Out, uint32_t, ANumeroCree))                                                                                   \
  E(Methode, Supprimer, void, (Valeur, uint32_t, ANumeroSituation))                                                 \
  E(Methode, ModifierLibelleLong, void, (Valeur, uint32_t, ANumeroSituation), (Const, std::string, ALibelleLong))   \
  E(Methode, ModifierLibelleCourt, void, (Valeur, uint32_t, ANumeroSituation), (Const, std::string, ALibelleCourt)) \
  E(Methode, ModifierCodeSconet, void, (Valeur, uint32_t, ANumeroSituation), (Const, std::string, ACodeSconet))
NV_INTERFACE(IServiceSituation, IInterface)

// The professional domains: the deletion has no cascade, so a domain still referenced is refused.
#define NV_INTERFACE_IServiceDomaineProfessionnel(E)                                                       \
  E(Guid, "{608266F8-98EC-4894-BE7B-BEE2C102B749}")                                                        \
  E(Methode, CreerSurModele, IPtr<IResultat>, (Var, TypeDomaineProfessionnel, ADomaineProfessionnel),      \
    (Out, uint32_t, ANumeroCree))                                                                          \
  E(Methode, Creer, IPtr<IResultat>, (Const, std::string, ALibelle), (Out, uint32_t, ANumeroCree))         \
  E(Methode, ModifierLibelle, IPtr<IResultat>, (Valeur, uint32_t, ANumeroDomaineProfessionnel),            \
    (Const, std::string, ALibelle))                                                                        \
  E(Methode, Supprimer, IPtr<IResultat>, (Valeur, uint32_t, ANumeroDomaineProfessionnel))                  \
  E(Methode, SupprimerTableau, IPtr<IResultat>, (Const, TCardinalDynArray, ATableauDomainesProfessionnel), \
    (Valeur, TypeOptionOperationTableau, AOption))
NV_INTERFACE(IServiceDomaineProfessionnel, IInterface)

// The functions in a company: the deletion has no cascade, so a function still referenced is refused.
#define NV_INTERFACE_IServiceFonctionEntreprise(E)                                                                    \
  E(Guid, "{E59B2996-35B5-4788-846C-D563985E6AEA}")                                                                   \
  E(Methode, Creer, IPtr<IResultat>, (Const, std::string, ANom), (Out, uint32_t, ANumeroCree))                        \
  E(Methode, ModifierNom, IPtr<IResultat>, (Valeur, uint32_t, ANumeroFonctionEntreprise), (Const, std::string, ANom)) \
  E(Methode, Supprimer, IPtr<IResultat>, (Valeur, uint32_t, ANumeroFonctionEntreprise))                               \
  E(Methode, SupprimerTableau, IPtr<IResultat>, (Const, TCardinalDynArray, ATableauFonctionsEntreprise),              \
    (Valeur, TypeOptionOperationTableau, AOption))
NV_INTERFACE(IServiceFonctionEntreprise, IInterface)

// The situations allowed for a profession: Creer links a live situation to a live profession.
#define NV_INTERFACE_IServiceRelationProfessionSituation(E)                                                       \
  E(Guid, "{9097993C-1D4B-4877-A2B8-B70A0404BB63}")                                                               \
  E(Methode, Creer, IPtr<IResultat>, (Valeur, uint32_t, ANumeroSituation), (Valeur, uint32_t, ANumeroProfession), \
    (Out, uint32_t, ANumeroCree))                                                                                 \
  E(Methode, Supprimer, IPtr<IResultat>, (Valeur, uint32_t, ANumeroRelationProfessionSituation))                  \
  E(Methode, SupprimerTableau, IPtr<IResultat>, (Const, TCardinalDynArray, ATableauRelations),                    \
    (Valeur, TypeOptionOperationTableau, AOption))
NV_INTERFACE(IServiceRelationProfessionSituation, IInterface)

}  // namespace nv
