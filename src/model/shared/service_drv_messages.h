// The services of the mail the school sends: letter templates, sent letters, SMS templates and sent SMS,
// declared in the form of invokable interfaces (kernel/interfaces_invocables.h); and the visibility
// options a template is created with. The shared-table services implement them
// (services/shared/services_messages.h); callers reach them through the base's proxies (`GetService`).
//
// Every method answers an `IResultat`, nil on success. The interfaces common to the maker's products
// (`IServiceLettreEnvoyee`, `IServiceSMSEnvoye`, `IServiceSMSType`) are the ancestors of the school
// base's (`...DRV`), which add the creation and the enumerated fields: a derived interface holds its
// ancestor's methods first, and is the one registered. The letter templates' common interface and the
// school base's travel under one GUID: both sets of methods are declared here, in one interface
// (`IServiceLettreTypeDrv`, the common methods first). The two `...Serveur` interfaces give the
// document of a letter or a template.
//
// A stream handed to a method is the caller's; a stream a method gives back (`RecupererStreamFichier`)
// becomes the caller's.
#pragma once

#include <cstdint>
#include <string>

#include "core/date_heure.h"
#include "core/listes.h"
#include "core/objet_serialisable.h"
#include "core/resultat.h"
#include "core/type_info.h"
#include "kernel/interfaces_invocables.h"
#include "model/shared/messages_cp.h"
#include "model/shared/option_operation_tableau.h"

namespace nv {

struct TypeAutreParticipantConseil;
struct TypeEleve;
struct TypeInspecteurPedagogique;
struct TypeLettreEnvoyee;
struct TypeLettreType;
struct TypePresidentConseil;
struct TypeProfesseur;
struct TypeResponsable;
struct TypeSMSEnvoye;
struct TypeSMSType;

// Where a template is offered: the administration, the clients, the pupils' and parents' space, the
// web, the training periods, the school life.
NV_ENUM(TypeOptionVisibiliteMessage, uint8_t, OVM_Administrateur, OVM_Client, OVM_Eleves, OVM_HTTP, OVM_Stages, OVM_VS)

using TypeOptionsVisibiliteMessage = TEnsemble<TypeOptionVisibiliteMessage, 6>;

// --- sent letters ----------------------------------------------------------------------------------

// ModifierLettreType: the template the letter was made from (0: none). SupprimerToutes: every letter;
// SupprimerToutesAvant: those sent before the date. ChangeModeSuppressionFichierExterne: whether a
// deletion also deletes the letter's document from the disk (on at start); AOnPrecedent the mode before.
#define NV_INTERFACE_IServiceLettreEnvoyee(E)                                                                          \
  E(Guid, "{37557083-4338-4BE0-AAA0-AABC05773E2F}")                                                                    \
  E(Methode, ModifierLettreType, IPtr<IResultat>, (Valeur, Numero(TypeLettreEnvoyee), ANumeroLettreEnvoyee),           \
    (Valeur, Numero(TypeLettreType), ANumeroLettreType))                                                               \
  E(Methode, ModifierLettreTypeTableau, IPtr<IResultat>, (Const, Numeros(TypeLettreEnvoyee), ATableauLettresEnvoyees), \
    (Valeur, Numero(TypeLettreType), ANumeroLettreType), (Valeur, TypeOptionOperationTableau, AOption))                \
  E(Methode, ModifierDateEnvoi, IPtr<IResultat>, (Valeur, Numero(TypeLettreEnvoyee), ANumeroLettreEnvoyee),            \
    (Valeur, TDateTime, ADateEnvoi))                                                                                   \
  E(Methode, Supprimer, IPtr<IResultat>, (Valeur, Numero(TypeLettreEnvoyee), ANumeroLettreEnvoyee))                    \
  E(Methode, SupprimerTableau, IPtr<IResultat>, (Const, Numeros(TypeLettreEnvoyee), ATableauLettresEnvoyees),          \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                     \
  E(Methode, SupprimerToutes, IPtr<IResultat>, (Valeur, TypeOptionOperationTableau, AOption))                          \
  E(Methode, SupprimerToutesAvant, IPtr<IResultat>, (Valeur, TDateTime, ADateLimite),                                  \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                     \
  E(Methode, ChangeModeSuppressionFichierExterne, IPtr<IResultat>, (Valeur, bool, AOn), (Out, bool, AOnPrecedent))
NV_INTERFACE(IServiceLettreEnvoyee, IInterface)

// Creer: a letter of that document (an external file of kind 3 named ANomFichier) and those fields;
// ANumeroCree: the new letter.
#define NV_INTERFACE_IServiceLettreEnvoyeeDRV(E)                                                                       \
  E(Guid, "{38A4B43E-6D70-4341-9A53-C84DB226E520}")                                                                    \
  E(Methode, Creer, IPtr<IResultat>, (Valeur, std::string, ANomFichier), (Valeur, TFluxSerialisable*, AStreamFichier), \
    (Valeur, TypeGenreIndividuMessage, AGenreDestinataire), (Valeur, std::string, ANomDestinataire),                   \
    (Valeur,                                                                                                           \
     NumeroSelonGenre(AGenreDestinataire, TypeProfesseur, TypeResponsable, TypeEleve, TypePresidentConseil,            \
                      TypeAutreParticipantConseil, Aucune, TypeInspecteurPedagogique),                                 \
     ANumeroDestinataire),                                                                                             \
    (Valeur, TypeGenreIndividuMessage, AGenreCible), (Valeur, std::string, ANomCible),                                 \
    (Valeur, std::string, ANomClasseCible),                                                                            \
    (Valeur,                                                                                                           \
     NumeroSelonGenre(AGenreCible, TypeProfesseur, TypeResponsable, TypeEleve, TypePresidentConseil,                   \
                      TypeAutreParticipantConseil, Aucune, TypeInspecteurPedagogique),                                 \
     ANumeroCible),                                                                                                    \
    (Valeur, TypeCategorieMessage, ACategorie), (Valeur, TDateTime, ADateEnvoi),                                       \
    (Valeur, std::string, ALibelleLettreType), (Valeur, Numero(TypeLettreType), ANumeroLettreType),                    \
    (Valeur, TypeProduitMessage, AProduitEnvoyeur), (Out, Numero(TypeLettreEnvoyee), ANumeroCree))
NV_INTERFACE(IServiceLettreEnvoyeeDRV, IServiceLettreEnvoyee)

// The document of a sent letter, as stored.
#define NV_INTERFACE_IServiceLettreEnvoyeeServeur(E)                                                             \
  E(Guid, "{D1555D58-98A6-4BD8-B06E-5C88F04C5DCF}")                                                              \
  E(Methode, RecupererStreamFichier, IPtr<IResultat>, (Valeur, Numero(TypeLettreEnvoyee), ANumeroLettreEnvoyee), \
    (Out, TFluxSerialisable*, AStreamFichier))
NV_INTERFACE(IServiceLettreEnvoyeeServeur, IInterface)

// --- letter templates ------------------------------------------------------------------------------

// ModifierNomFichier: the template's document renamed, its label the name without extension.
// ModifierStreamFichier: the stream written into the document (the file alone, or with its size and
// digest); ModifierEnregistrementStreamFichier: the file written, then its size and digest recorded.
// ModifierFichierPresent: whether the document is on the disk. SupprimerToutes: every template that
// may be deleted. Creer: a template of that document (an external file of kind 2 named after
// ANomFichier) and those fields; ANumeroCree: the new template.
#define NV_INTERFACE_IServiceLettreTypeDrv(E)                                                                         \
  E(Guid, "{2C50A92F-93AC-4DF1-B717-6E5118174560}")                                                                   \
  E(Methode, ModifierNomFichier, IPtr<IResultat>, (Valeur, Numero(TypeLettreType), ANumeroLettreType),                \
    (Const, std::string, ANomFichier))                                                                                \
  E(Methode, ModifierStreamFichier, IPtr<IResultat>, (Valeur, Numero(TypeLettreType), ANumeroLettreType),             \
    (Valeur, TFluxSerialisable*, AStreamFichier), (Valeur, bool, AFichierPhysiqueSeulement))                          \
  E(Methode, ModifierEnregistrementStreamFichier, IPtr<IResultat>,                                                    \
    (Valeur, Numero(TypeLettreType), ANumeroLettreType), (Valeur, TFluxSerialisable*, AStreamFichier))                \
  E(Methode, ModifierLibelle, IPtr<IResultat>, (Valeur, Numero(TypeLettreType), ANumeroLettreType),                   \
    (Const, std::string, ALibelle))                                                                                   \
  E(Methode, ModifierIdentSuivanteLettreType, IPtr<IResultat>, (Valeur, Numero(TypeLettreType), ANumeroLettreType),   \
    (Valeur, uint32_t, AIdentLettreTypeSuivante))                                                                     \
  E(Methode, ModifierDelaiSuivanteLettreType, IPtr<IResultat>, (Valeur, Numero(TypeLettreType), ANumeroLettreType),   \
    (Valeur, uint32_t, ADelaiLettreTypeSuivante))                                                                     \
  E(Methode, ModifierProposeeParDefaut, IPtr<IResultat>, (Valeur, Numero(TypeLettreType), ANumeroLettreType),         \
    (Valeur, bool, AProposeeParDefaut))                                                                               \
  E(Methode, ModifierProposeeParDefautTableau, IPtr<IResultat>,                                                       \
    (Const, Numeros(TypeLettreType), ATableauLettresTypes), (Valeur, bool, AProposeeParDefaut),                       \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                    \
  E(Methode, ModifierFichierPresent, IPtr<IResultat>, (Valeur, Numero(TypeLettreType), ANumeroLettreType),            \
    (Valeur, bool, AProposeeParDefaut))                                                                               \
  E(Methode, Supprimer, IPtr<IResultat>, (Valeur, Numero(TypeLettreType), ANumeroLettreType))                         \
  E(Methode, SupprimerTableau, IPtr<IResultat>, (Const, Numeros(TypeLettreType), ATableauLettresTypes),               \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                    \
  E(Methode, SupprimerToutes, IPtr<IResultat>, (Valeur, TypeOptionOperationTableau, AOption))                         \
  E(Methode, Creer, IPtr<IResultat>, (Const, std::string, ANomFichier), (Valeur, TFluxSerialisable*, AStreamFichier), \
    (Valeur, int32_t, AOrigineCreation), (Const, std::string, ALibelle), (Valeur, TypeCategorieMessage, ACategorie),  \
    (Valeur, uint32_t, AIdentLettreTypeSuivante), (Valeur, uint32_t, ADelaiLettreTypeSuivante),                       \
    (Valeur, TDateTime, ADateCreation), (Valeur, TypeGenreIndividuMessage, AGenreDestinataire),                       \
    (Valeur, TypeGenreIndividuMessage, AGenreCible), (Valeur, bool, AProposeeParDefaut),                              \
    (Valeur, TypeProduitsMessage, AProduitsUtilisateurs), (Valeur, TypeOptionsVisibiliteMessage, AOptionsVisibilite), \
    (Out, Numero(TypeLettreType), ANumeroCree))                                                                       \
  E(Methode, ModifierCategorie, IPtr<IResultat>, (Valeur, Numero(TypeLettreType), ANumeroLettreType),                 \
    (Valeur, TypeCategorieMessage, ACategorie))
NV_INTERFACE(IServiceLettreTypeDrv, IInterface)

// The document of a letter template, as stored.
#define NV_INTERFACE_IServiceLettreTypeServeur(E)                                                          \
  E(Guid, "{52CD4C7E-7831-41D5-B553-BA9821D8BFC5}")                                                        \
  E(Methode, RecupererStreamFichier, IPtr<IResultat>, (Valeur, Numero(TypeLettreType), ANumeroLettreType), \
    (Out, TFluxSerialisable*, AStreamFichier))
NV_INTERFACE(IServiceLettreTypeServeur, IInterface)

// --- sent SMS --------------------------------------------------------------------------------------

// ModifierSMSType: the template the SMS was made from (0: none). ModifierEtat: the sending service's
// status, error text and cost. SupprimerTous: every SMS.
#define NV_INTERFACE_IServiceSMSEnvoye(E)                                                                  \
  E(Guid, "{614FE79B-4A86-4EFB-B57A-1ECC3D7B26A8}")                                                        \
  E(Methode, ModifierSMSType, IPtr<IResultat>, (Valeur, Numero(TypeSMSEnvoye), ANumeroSMSEnvoye),          \
    (Valeur, Numero(TypeSMSType), ANumeroSMSType))                                                         \
  E(Methode, ModifierSMSTypeTableau, IPtr<IResultat>, (Const, Numeros(TypeSMSEnvoye), ATableauSMSEnvoyes), \
    (Valeur, Numero(TypeSMSType), ANumeroSMSType), (Valeur, TypeOptionOperationTableau, AOption))          \
  E(Methode, ModifierEtat, IPtr<IResultat>, (Valeur, Numero(TypeSMSEnvoye), ANumeroSMSEnvoye),             \
    (Valeur, int32_t, ACodeStatut), (Valeur, std::string, AErreur), (Valeur, double, ACout))               \
  E(Methode, Supprimer, IPtr<IResultat>, (Valeur, Numero(TypeSMSEnvoye), ANumeroSMSEnvoye))                \
  E(Methode, SupprimerTableau, IPtr<IResultat>, (Const, Numeros(TypeSMSEnvoye), ATableauSMSEnvoyes),       \
    (Valeur, TypeOptionOperationTableau, AOption))                                                         \
  E(Methode, SupprimerTous, IPtr<IResultat>, (Valeur, TypeOptionOperationTableau, AOption))
NV_INTERFACE(IServiceSMSEnvoye, IInterface)

// Creer: a sent SMS of those fields (a phone number is required); ANumeroCree: the new SMS.
#define NV_INTERFACE_IServiceSMSEnvoyeDRV(E)                                                                \
  E(Guid, "{F19FF407-D5F8-4630-9ACC-E574B1A8790F}")                                                         \
  E(Methode, Creer, IPtr<IResultat>, (Valeur, std::string, ATBSMID), (Valeur, TDateTime, ADateEnvoi),       \
    (Valeur, TypeGenreIndividuMessage, AGenreCible), (Valeur, std::string, ANomCible),                      \
    (Valeur, std::string, ANomClasseCible),                                                                 \
    (Valeur,                                                                                                \
     NumeroSelonGenre(AGenreCible, TypeProfesseur, TypeResponsable, TypeEleve, TypePresidentConseil,        \
                      TypeAutreParticipantConseil, Aucune, TypeInspecteurPedagogique),                      \
     ANumeroCible),                                                                                         \
    (Valeur, TypeGenreIndividuMessage, AGenreDestinataire), (Valeur, std::string, ANomDestinataire),        \
    (Valeur, std::string, ATelDestinataire),                                                                \
    (Valeur,                                                                                                \
     NumeroSelonGenre(AGenreDestinataire, TypeProfesseur, TypeResponsable, TypeEleve, TypePresidentConseil, \
                      TypeAutreParticipantConseil, Aucune, TypeInspecteurPedagogique),                      \
     ANumeroDestinataire),                                                                                  \
    (Valeur, std::string, ALibelleSMSType), (Valeur, Numero(TypeSMSType), ANumeroSMSType),                  \
    (Valeur, std::string, ATexte), (Valeur, TypeProduitMessage, AProduitUtilisateur),                       \
    (Out, Numero(TypeSMSEnvoye), ANumeroCree))
NV_INTERFACE(IServiceSMSEnvoyeDRV, IServiceSMSEnvoye)

// --- SMS templates ---------------------------------------------------------------------------------

#define NV_INTERFACE_IServiceSMSType(E)                                                                         \
  E(Guid, "{E82F4905-A394-42E7-B7E7-48BFAF99B5A8}")                                                             \
  E(Methode, ModifierLibelle, IPtr<IResultat>, (Valeur, Numero(TypeSMSType), ANumeroSMSType),                   \
    (Const, std::string, ALibelle))                                                                             \
  E(Methode, ModifierTexte, IPtr<IResultat>, (Valeur, Numero(TypeSMSType), ANumeroSMSType),                     \
    (Const, std::string, ATexte))                                                                               \
  E(Methode, ModifierProposeParDefaut, IPtr<IResultat>, (Valeur, Numero(TypeSMSType), ANumeroSMSType),          \
    (Valeur, bool, AProposeParDefaut))                                                                          \
  E(Methode, ModifierProposeParDefautTableau, IPtr<IResultat>, (Const, Numeros(TypeSMSType), ATableauSMSTypes), \
    (Valeur, bool, AProposeParDefaut), (Valeur, TypeOptionOperationTableau, AOption))                           \
  E(Methode, Supprimer, IPtr<IResultat>, (Valeur, Numero(TypeSMSType), ANumeroSMSType))
NV_INTERFACE(IServiceSMSType, IInterface)

// Creer: an SMS template of those fields; ANumeroCree: the new template. Modifier: every field given
// replaced, the template then offered to one product only (PNV_QV).
#define NV_INTERFACE_IServiceSMSTypeDRV(E)                                                                            \
  E(Guid, "{8ABABB66-A81E-4DA4-B1ED-1D1B0674318D}")                                                                   \
  E(Methode, Creer, IPtr<IResultat>, (Valeur, TypeOrigineCreationSMSType, AOrigineCreation),                          \
    (Valeur, TypeGenreIndividuMessage, AGenreDestinataire), (Valeur, TypeCategorieMessage, ACategorie),               \
    (Const, std::string, ALibelle), (Const, std::string, ATexte),                                                     \
    (Valeur, TypeProduitsMessage, AProduitsUtilisateurs), (Valeur, TypeOptionsVisibiliteMessage, AOptionsVisibilite), \
    (Out, Numero(TypeSMSType), ANumeroCree))                                                                          \
  E(Methode, Modifier, IPtr<IResultat>, (Valeur, Numero(TypeSMSType), ANumeroSMSType),                                \
    (Valeur, TypeOrigineCreationSMSType, AOrigineCreation), (Valeur, TypeGenreIndividuMessage, AGenreDestinataire),   \
    (Valeur, TypeCategorieMessage, ACategorie), (Const, std::string, ALibelle), (Const, std::string, ATexte),         \
    (Valeur, bool, AProposeParDefaut), (Valeur, TypeOptionsVisibiliteMessage, AOptionsVisibilite))                    \
  E(Methode, ModifierGenreDestinataire, IPtr<IResultat>, (Valeur, Numero(TypeSMSType), ANumeroSMSType),               \
    (Valeur, TypeGenreIndividuMessage, AGenreDestinataire))                                                           \
  E(Methode, ModifierCategorie, IPtr<IResultat>, (Valeur, Numero(TypeSMSType), ANumeroSMSType),                       \
    (Valeur, TypeCategorieMessage, ACategorie))
NV_INTERFACE(IServiceSMSTypeDRV, IServiceSMSType)

}  // namespace nv
