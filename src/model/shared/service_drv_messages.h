// The services of the letter and SMS templates (`IServiceLettreTypeDrv`, `IServiceSMSTypeDRV`), as far
// as the initial-articles managers of their storage call them, declared in the form of invokable
// interfaces (kernel/interfaces_invocables.h); and the visibility options a template is created with.
// The shared-table services complete these interfaces and implement them; callers reach them through
// the base's proxies (`GetService`). The letter templates' common interface and the school base's one
// travel under one GUID: both sets of methods are declared here, in one interface.
#pragma once

#include <cstdint>
#include <string>

#include "core/date_heure.h"
#include "core/objet_serialisable.h"
#include "core/resultat.h"
#include "core/type_info.h"
#include "kernel/interfaces_invocables.h"
#include "model/shared/messages_cp.h"

namespace nv {

// Where a template is offered: the administration, the clients, the pupils' and parents' space, the
// web, the training periods, the school life.
NV_ENUM(TypeOptionVisibiliteMessage, uint8_t, OVM_Administrateur, OVM_Client, OVM_Eleves, OVM_HTTP, OVM_Stages, OVM_VS)

using TypeOptionsVisibiliteMessage = TEnsemble<TypeOptionVisibiliteMessage, 6>;

// ModifierEnregistrementStreamFichier: writes the stream into the template's document and records its
// size and digest. Creer: a template of that document (an external file of kind 2 named after
// ANomFichier) and those fields; ANumeroCree: the new template.
#define NV_INTERFACE_IServiceLettreTypeDrv(E)                                                                         \
  E(Guid, "{2C50A92F-93AC-4DF1-B717-6E5118174560}")                                                                   \
  E(Methode, ModifierEnregistrementStreamFichier, IPtr<IResultat>, (Valeur, uint32_t, ANumeroLettreType),             \
    (Valeur, TFluxSerialisable*, AStreamFichier))                                                                     \
  E(Methode, Creer, IPtr<IResultat>, (Const, std::string, ANomFichier), (Valeur, TFluxSerialisable*, AStreamFichier), \
    (Valeur, int32_t, AOrigineCreation), (Const, std::string, ALibelle), (Valeur, TypeCategorieMessage, ACategorie),  \
    (Valeur, uint32_t, AIdentLettreTypeSuivante), (Valeur, uint32_t, ADelaiLettreTypeSuivante),                       \
    (Valeur, TDateTime, ADateCreation), (Valeur, TypeGenreIndividuMessage, AGenreDestinataire),                       \
    (Valeur, TypeGenreIndividuMessage, AGenreCible), (Valeur, bool, AProposeeParDefaut),                              \
    (Valeur, TypeProduitsMessage, AProduitsUtilisateurs), (Valeur, TypeOptionsVisibiliteMessage, AOptionsVisibilite), \
    (Out, uint32_t, ANumeroCree))
NV_INTERFACE(IServiceLettreTypeDrv, IInterface)

// Creer: an SMS template of those fields; ANumeroCree: the new template.
#define NV_INTERFACE_IServiceSMSTypeDRV(E)                                                                            \
  E(Guid, "{8ABABB66-A81E-4DA4-B1ED-1D1B0674318D}")                                                                   \
  E(Methode, Creer, IPtr<IResultat>, (Valeur, TypeOrigineCreationSMSType, AOrigineCreation),                          \
    (Valeur, TypeGenreIndividuMessage, AGenreDestinataire), (Valeur, TypeCategorieMessage, ACategorie),               \
    (Const, std::string, ALibelle), (Const, std::string, ATexte),                                                     \
    (Valeur, TypeProduitsMessage, AProduitsUtilisateurs), (Valeur, TypeOptionsVisibiliteMessage, AOptionsVisibilite), \
    (Out, uint32_t, ANumeroCree))
NV_INTERFACE(IServiceSMSTypeDRV, IInterface)

// Declared with their identifiers only: the base's local proxy lists register them, and their methods
// come with their services.
#define NV_INTERFACE_IServiceLettreEnvoyeeDRV(E) E(Guid, "{38A4B43E-6D70-4341-9A53-C84DB226E520}")
NV_INTERFACE(IServiceLettreEnvoyeeDRV, IInterface)
#define NV_INTERFACE_IServiceLettreEnvoyeeServeur(E) E(Guid, "{D1555D58-98A6-4BD8-B06E-5C88F04C5DCF}")
NV_INTERFACE(IServiceLettreEnvoyeeServeur, IInterface)
#define NV_INTERFACE_IServiceLettreTypeServeur(E) E(Guid, "{52CD4C7E-7831-41D5-B553-BA9821D8BFC5}")
NV_INTERFACE(IServiceLettreTypeServeur, IInterface)
#define NV_INTERFACE_IServiceSMSEnvoyeDRV(E) E(Guid, "{F19FF407-D5F8-4630-9ACC-E574B1A8790F}")
NV_INTERFACE(IServiceSMSEnvoyeDRV, IInterface)

}  // namespace nv
