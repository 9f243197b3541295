// The services of the staff members, of the staff administration tables (statuses, assignment and service
// modalities, support natures) and of the staff and teachers' rights profiles (the staff members, their
// profiles, the statuses, support natures and modalities whole, methods in slot order, for the call
// wrappers), declared in the form of invokable interfaces (kernel/interfaces_invocables.h).
// The shared-table services complete these interfaces and implement them; callers reach them through the
// base's proxies (`GetService`). Every operation raises on failure; a creation gives the new article's
// number in ANumeroCree.
#pragma once

#include <cstdint>
#include <string>

#include "core/listes.h"
#include "core/resultat.h"
#include "kernel/interfaces_invocables.h"
#include "model/shared/option_operation_tableau.h"
#include "model/shared/table_drv_authentifiant.h"
#include "model/shared/table_drv_autorisation_personnel.h"
#include "model/shared/table_drv_autorisation_professeur.h"
#include "model/shared/table_drv_coordonnees.h"
#include "model/shared/table_drv_grades_statuts.h"
#include "model/shared/table_drv_modalites_professeur.h"
#include "model/shared/table_drv_personnel.h"

namespace nv {

// Creer: a status of that label, kind and origin.
#define NV_INTERFACE_IServiceStatut(E)                                                                 \
  E(Guid, "{6E9F164C-A8F2-47D2-8A17-32F66F2F07C2}")                                                    \
  E(Methode, CreerSurModele, void, (Var, TypeStatut, AStatut), (Out, uint32_t, ANumeroCree))           \
  E(Methode, Creer, void, (Const, std::string, ALibelle), (Valeur, TypeStatutProfesseur, AStatut),     \
    (Valeur, TypeOrigineCreationStatutProfesseur, AOrigineCreation), (Out, uint32_t, ANumeroCree))     \
  E(Methode, Supprimer, void, (Valeur, uint32_t, ANumeroStatut))                                       \
  E(Methode, ModifierLibelle, void, (Valeur, uint32_t, ANumeroStatut), (Const, std::string, ALibelle)) \
  E(Methode, ModifierStatut, void, (Valeur, uint32_t, ANumeroStatut), (Valeur, TypeStatutProfesseur, AStatut))
NV_INTERFACE(IServiceStatut, IInterface)

// The assignment and service modalities' services, whole: Creer makes a modality of that label (25
// characters kept).
#define NV_INTERFACE_IServiceModaliteAffectation(E)                                                                    \
  E(Guid, "{C490E145-746A-427C-9ED0-6C5414A72562}")                                                                    \
  E(Methode, CreerSurModele, void, (Var, TypeModaliteAffectation, AModaliteAffectation), (Out, uint32_t, ANumeroCree)) \
  E(Methode, Creer, void, (Const, std::string, ALibelle), (Out, uint32_t, ANumeroCree))                                \
  E(Methode, Supprimer, void, (Valeur, uint32_t, ANumeroModaliteAffectation))                                          \
  E(Methode, ModifierLibelle, void, (Valeur, uint32_t, ANumeroModaliteAffectation), (Const, std::string, ALibelle))
NV_INTERFACE(IServiceModaliteAffectation, IInterface)

#define NV_INTERFACE_IServiceModaliteService(E)                                                                \
  E(Guid, "{74DC3F96-2F55-4F10-9FFE-44BAD5C79BBC}")                                                            \
  E(Methode, CreerSurModele, void, (Var, TypeModaliteService, AModaliteService), (Out, uint32_t, ANumeroCree)) \
  E(Methode, Creer, void, (Const, std::string, ALibelle), (Out, uint32_t, ANumeroCree))                        \
  E(Methode, Supprimer, void, (Valeur, uint32_t, ANumeroModaliteService))                                      \
  E(Methode, ModifierLibelle, void, (Valeur, uint32_t, ANumeroModaliteService), (Const, std::string, ALibelle))
NV_INTERFACE(IServiceModaliteService, IInterface)

// Creer: a support nature of that label (25 characters kept).
#define NV_INTERFACE_IServiceNatureSupport(E)                                                              \
  E(Guid, "{A607533C-82B3-4EB5-A15F-4F9F8F0F952D}")                                                        \
  E(Methode, CreerSurModele, void, (Var, TypeNatureSupport, ANatureSupport), (Out, uint32_t, ANumeroCree)) \
  E(Methode, Creer, void, (Const, std::string, ALibelle), (Out, uint32_t, ANumeroCree))                    \
  E(Methode, Supprimer, void, (Valeur, uint32_t, ANumeroNatureSupport))                                    \
  E(Methode, ModifierLibelle, void, (Valeur, uint32_t, ANumeroNatureSupport), (Const, std::string, ALibelle))
NV_INTERFACE(IServiceNatureSupport, IInterface)

// The staff rights profiles' service, whole (slot order): Creer makes a profile of that label with a new
// profile's rights; the "ModifierAut..." methods change one right of one connection mode (opening a mode
// resets its rights to the mode's defaults, closing it clears them all).
#define NV_INTERFACE_IServiceAutorisationPersonnel(E)                                                                 \
  E(Guid, "{C4E3E8EC-DBE6-4766-8E3E-46972CE63198}")                                                                   \
  E(Methode, CreerSurModele, IPtr<IResultat>, (Var, TypeAutorisationPersonnel, AAutorisationPersonnel),               \
    (Out, uint32_t, ANumeroCree))                                                                                     \
  E(Methode, Creer, IPtr<IResultat>, (Const, std::string, ALibelle), (Out, uint32_t, ANumeroCree))                    \
  E(Methode, Modifier, IPtr<IResultat>, (Valeur, uint32_t, ANumeroAutorisationPersonnel),                             \
    (Var, TypeAutorisationPersonnel, AAutorisationPersonnel))                                                         \
  E(Methode, ModifierLibelle, IPtr<IResultat>, (Valeur, uint32_t, ANumeroAutorisationPersonnel),                      \
    (Const, std::string, ALibelle))                                                                                   \
  E(Methode, ModifierSaisieAutorisee, IPtr<IResultat>, (Valeur, uint32_t, ANumeroAutorisationPersonnel),              \
    (Valeur, TypeModeConnectionPersonnel, AModeConnection), (Valeur, bool, ASaisieAutorisee))                         \
  E(Methode, ModifierAutAbsence_AutoriserSaisieAbsence, IPtr<IResultat>,                                              \
    (Valeur, uint32_t, ANumeroAutorisationPersonnel), (Valeur, TypeModeConnectionPersonnel, AModeConnection),         \
    (Valeur, bool, AAutoriserSaisieAbsence))                                                                          \
  E(Methode, ModifierAutAbsence_AutoriserSaisie_FeuilleAppel, IPtr<IResultat>,                                        \
    (Valeur, uint32_t, ANumeroAutorisationPersonnel), (Valeur, TypeModeConnectionPersonnel, AModeConnection),         \
    (Valeur, bool, AAutoriserSaisieFeuilleAppel))                                                                     \
  E(Methode, ModifierAutAbsence_SaisieSimplifiee, IPtr<IResultat>, (Valeur, uint32_t, ANumeroAutorisationPersonnel),  \
    (Valeur, TypeModeConnectionPersonnel, AModeConnection), (Valeur, bool, ASaisieSimplifiee))                        \
  E(Methode, ModifierAutAbsence_ModifierMotifs, IPtr<IResultat>, (Valeur, uint32_t, ANumeroAutorisationPersonnel),    \
    (Valeur, TypeModeConnectionPersonnel, AModeConnection), (Valeur, bool, AModifierMotifs))                          \
  E(Methode, ModifierAutAbsence_ModifierAbsencesRepas, IPtr<IResultat>,                                               \
    (Valeur, uint32_t, ANumeroAutorisationPersonnel), (Valeur, TypeModeConnectionPersonnel, AModeConnection),         \
    (Valeur, bool, AModifierAbsencesRepas))                                                                           \
  E(Methode, ModifierAutAbsence_ModifierAbsencesInternat, IPtr<IResultat>,                                            \
    (Valeur, uint32_t, ANumeroAutorisationPersonnel), (Valeur, TypeModeConnectionPersonnel, AModeConnection),         \
    (Valeur, bool, AModifierAbsencesInternat))                                                                        \
  E(Methode, ModifierAutAbsence_AutoriserEnvoiCourrier, IPtr<IResultat>,                                              \
    (Valeur, uint32_t, ANumeroAutorisationPersonnel), (Valeur, TypeModeConnectionPersonnel, AModeConnection),         \
    (Valeur, bool, AAutoriserEnvoiCourrier))                                                                          \
  E(Methode, ModifierAutAbsence_AutoriserEnvoiSMS, IPtr<IResultat>, (Valeur, uint32_t, ANumeroAutorisationPersonnel), \
    (Valeur, TypeModeConnectionPersonnel, AModeConnection), (Valeur, bool, AAutoriserEnvoiSMS))                       \
  E(Methode, ModifierAutVieEtablissement_ConsulterActualites, IPtr<IResultat>,                                        \
    (Valeur, uint32_t, ANumeroAutorisationPersonnel), (Valeur, TypeModeConnectionPersonnel, AModeConnection),         \
    (Valeur, bool, AConsulterActualites))                                                                             \
  E(Methode, ModifierAutVieEtablissement_ConsulterMenus, IPtr<IResultat>,                                             \
    (Valeur, uint32_t, ANumeroAutorisationPersonnel), (Valeur, TypeModeConnectionPersonnel, AModeConnection),         \
    (Valeur, bool, AConsulterConsulterMenus))                                                                         \
  E(Methode, ModifierAutVieEtablissement_ConsulterAgenda, IPtr<IResultat>,                                            \
    (Valeur, uint32_t, ANumeroAutorisationPersonnel), (Valeur, TypeModeConnectionPersonnel, AModeConnection),         \
    (Valeur, bool, AConsulterAgenda))                                                                                 \
  E(Methode, Supprimer, IPtr<IResultat>, (Valeur, uint32_t, ANumeroAutorisationPersonnel))                            \
  E(Methode, SupprimerTableau, IPtr<IResultat>, (Const, TCardinalDynArray, ATableauAutorisationsPersonnel),           \
    (Valeur, TypeOptionOperationTableau, AOption))
NV_INTERFACE(IServiceAutorisationPersonnel, IInterface)

// The teachers' rights profiles' service, whole (slot order): CreerSurModele makes a profile from the
// record; ModifierSurModele replaces the profile's record by the one sent (whose Ident is the stored one);
// Supprimer moves the profile's teachers to the predefined profile 1 first; the predefined profiles can
// be neither modified nor deleted.
#define NV_INTERFACE_IServiceAutorisationProfesseur(E)                                                       \
  E(Guid, "{93601FAE-A5A0-4417-B072-DA5A7C6FD28D}")                                                          \
  E(Methode, CreerSurModele, IPtr<IResultat>, (Var, TypeAutorisationProfesseur, AAutorisationProfesseur),    \
    (Out, uint32_t, ANumeroCree))                                                                            \
  E(Methode, ModifierSurModele, IPtr<IResultat>, (Valeur, uint32_t, ANumeroAutorisationProfesseur),          \
    (Var, TypeAutorisationProfesseur, AAutorisationProfesseur))                                              \
  E(Methode, ModifierLibelle, IPtr<IResultat>, (Valeur, uint32_t, ANumeroAutorisationProfesseur),            \
    (Const, std::string, ALibelle))                                                                          \
  E(Methode, Supprimer, IPtr<IResultat>, (Valeur, uint32_t, ANumeroAutorisationProfesseur))                  \
  E(Methode, SupprimerTableau, IPtr<IResultat>, (Const, TCardinalDynArray, ATableauAutorisationsProfesseur), \
    (Valeur, TypeOptionOperationTableau, AOption))                                                           \
  E(Methode, ModifierOptionsDeconnexionAutomatique, IPtr<IResultat>,                                         \
    (Valeur, uint32_t, ANumeroAutorisationProfesseur), (Valeur, bool, AActive), (Valeur, int32_t, ADelai))
NV_INTERFACE(IServiceAutorisationProfesseur, IInterface)

// The staff members' service, whole (slot order): a creation makes the staff member's login of the
// school's base when the record holds none live; Supprimer deletes the staff member with its
// contact-details record and its logins.
#define NV_INTERFACE_IServicePersonnel(E)                                                                          \
  E(Guid, "{E6592149-5F80-40D7-B140-92A19E16BE52}")                                                                \
  E(Methode, CreerSurModele, IPtr<IResultat>, (Var, TypePersonnel, APersonnel), (Out, uint32_t, ANumeroCree))      \
  E(Methode, CreerSurModeleAvecCoordonnees, IPtr<IResultat>, (Var, TypePersonnel, APersonnel),                     \
    (Var, TypeCoordonnees, ACoordonnees), (Out, uint32_t, ANumeroCree))                                            \
  E(Methode, Creer, IPtr<IResultat>, (Const, std::string, ANom), (Const, std::string, APrenom),                    \
    (Out, uint32_t, ANumeroCree))                                                                                  \
  E(Methode, ModifierCivilite, IPtr<IResultat>, (Valeur, uint32_t, ANumeroPersonnel),                              \
    (Valeur, uint32_t, ANumeroCivilite))                                                                           \
  E(Methode, ModifierCiviliteTableau, IPtr<IResultat>, (Const, TCardinalDynArray, ATableauPersonnel),              \
    (Valeur, uint32_t, ANumeroCivilite), (Valeur, TypeOptionOperationTableau, AOption))                            \
  E(Methode, ModifierNom, IPtr<IResultat>, (Valeur, uint32_t, ANumeroPersonnel), (Const, std::string, ANom))       \
  E(Methode, ModifierPrenom, IPtr<IResultat>, (Valeur, uint32_t, ANumeroPersonnel), (Const, std::string, APrenom)) \
  E(Methode, ModifierFonction, IPtr<IResultat>, (Valeur, uint32_t, ANumeroPersonnel),                              \
    (Valeur, uint32_t, ANumeroFonction))                                                                           \
  E(Methode, ModifierFonctionTableau, IPtr<IResultat>, (Const, TCardinalDynArray, ATableauPersonnel),              \
    (Valeur, uint32_t, ANumeroFonction), (Valeur, TypeOptionOperationTableau, AOption))                            \
  E(Methode, ModifierAutorisation, IPtr<IResultat>, (Valeur, uint32_t, ANumeroPersonnel),                          \
    (Valeur, uint32_t, ANumeroAutorisation))                                                                       \
  E(Methode, ModifierAutorisationTableau, IPtr<IResultat>, (Const, TCardinalDynArray, ATableauPersonnel),          \
    (Valeur, uint32_t, ANumeroAutorisation), (Valeur, TypeOptionOperationTableau, AOption))                        \
  E(Methode, ModifierAutoriseSanction, IPtr<IResultat>, (Valeur, uint32_t, ANumeroPersonnel),                      \
    (Valeur, bool, AAutoriseSanction))                                                                             \
  E(Methode, ModifierPresidentConseil, IPtr<IResultat>, (Valeur, uint32_t, ANumeroPersonnel),                      \
    (Valeur, bool, APresidentConseil))                                                                             \
  E(Methode, ModifierLoginSelonModeTableau, IPtr<IResultat>, (Const, TCardinalDynArray, ATableauPersonnel),        \
    (Valeur, TypeModeCalculLogin, AMode), (Valeur, TypeOptionOperationTableau, AOption))                           \
  E(Methode, AffecterMotDePasseAleatoireTableau, IPtr<IResultat>, (Const, TCardinalDynArray, ATableauPersonnel),   \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                 \
  E(Methode, ModifierCoordonnees, IPtr<IResultat>, (Valeur, uint32_t, ANumeroPersonnel),                           \
    (Var, TypeCoordonnees, ACoordonnees))                                                                          \
  E(Methode, ModifierAuthentifiant, IPtr<IResultat>, (Valeur, uint32_t, ANumeroPersonnel),                         \
    (Var, TypeAuthentifiant, AAuthentifiant), (Valeur, bool, AActualiserDate))                                     \
  E(Methode, ModifierAuthentifiantCAS, IPtr<IResultat>, (Valeur, uint32_t, ANumeroPersonnel),                      \
    (Var, TypeAuthentifiant, AAuthentifiantCAS), (Valeur, bool, AActualiserDate))                                  \
  E(Methode, Supprimer, IPtr<IResultat>, (Valeur, uint32_t, ANumeroPersonnel))                                     \
  E(Methode, SupprimerTableau, IPtr<IResultat>, (Const, TCardinalDynArray, ATableauPersonnels),                    \
    (Valeur, TypeOptionOperationTableau, AOption))
NV_INTERFACE(IServicePersonnel, IInterface)

}  // namespace nv
