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

struct TypeCivilite;
struct TypeFonctionPersonnel;

// Creer: a status of that label, kind and origin.
#define NV_INTERFACE_IServiceStatut(E)                                                                           \
  E(Guid, "{6E9F164C-A8F2-47D2-8A17-32F66F2F07C2}")                                                              \
  E(Methode, CreerSurModele, void, (Var, Article(TypeStatut), AStatut), (Out, Numero(TypeStatut), ANumeroCree))  \
  E(Methode, Creer, void, (Const, std::string, ALibelle), (Valeur, TypeStatutProfesseur, AStatut),               \
    (Valeur, TypeOrigineCreationStatutProfesseur, AOrigineCreation), (Out, Numero(TypeStatut), ANumeroCree))     \
  E(Methode, Supprimer, void, (Valeur, Numero(TypeStatut), ANumeroStatut))                                       \
  E(Methode, ModifierLibelle, void, (Valeur, Numero(TypeStatut), ANumeroStatut), (Const, std::string, ALibelle)) \
  E(Methode, ModifierStatut, void, (Valeur, Numero(TypeStatut), ANumeroStatut), (Valeur, TypeStatutProfesseur, AStatut))
NV_INTERFACE(IServiceStatut, IInterface)

// The assignment and service modalities' services, whole: Creer makes a modality of that label (25
// characters kept).
#define NV_INTERFACE_IServiceModaliteAffectation(E)                                                            \
  E(Guid, "{C490E145-746A-427C-9ED0-6C5414A72562}")                                                            \
  E(Methode, CreerSurModele, void, (Var, Article(TypeModaliteAffectation), AModaliteAffectation),              \
    (Out, Numero(TypeModaliteAffectation), ANumeroCree))                                                       \
  E(Methode, Creer, void, (Const, std::string, ALibelle), (Out, Numero(TypeModaliteAffectation), ANumeroCree)) \
  E(Methode, Supprimer, void, (Valeur, Numero(TypeModaliteAffectation), ANumeroModaliteAffectation))           \
  E(Methode, ModifierLibelle, void, (Valeur, Numero(TypeModaliteAffectation), ANumeroModaliteAffectation),     \
    (Const, std::string, ALibelle))
NV_INTERFACE(IServiceModaliteAffectation, IInterface)

#define NV_INTERFACE_IServiceModaliteService(E)                                                            \
  E(Guid, "{74DC3F96-2F55-4F10-9FFE-44BAD5C79BBC}")                                                        \
  E(Methode, CreerSurModele, void, (Var, Article(TypeModaliteService), AModaliteService),                  \
    (Out, Numero(TypeModaliteService), ANumeroCree))                                                       \
  E(Methode, Creer, void, (Const, std::string, ALibelle), (Out, Numero(TypeModaliteService), ANumeroCree)) \
  E(Methode, Supprimer, void, (Valeur, Numero(TypeModaliteService), ANumeroModaliteService))               \
  E(Methode, ModifierLibelle, void, (Valeur, Numero(TypeModaliteService), ANumeroModaliteService),         \
    (Const, std::string, ALibelle))
NV_INTERFACE(IServiceModaliteService, IInterface)

// Creer: a support nature of that label (25 characters kept).
#define NV_INTERFACE_IServiceNatureSupport(E)                                                            \
  E(Guid, "{A607533C-82B3-4EB5-A15F-4F9F8F0F952D}")                                                      \
  E(Methode, CreerSurModele, void, (Var, Article(TypeNatureSupport), ANatureSupport),                    \
    (Out, Numero(TypeNatureSupport), ANumeroCree))                                                       \
  E(Methode, Creer, void, (Const, std::string, ALibelle), (Out, Numero(TypeNatureSupport), ANumeroCree)) \
  E(Methode, Supprimer, void, (Valeur, Numero(TypeNatureSupport), ANumeroNatureSupport))                 \
  E(Methode, ModifierLibelle, void, (Valeur, Numero(TypeNatureSupport), ANumeroNatureSupport),           \
    (Const, std::string, ALibelle))
NV_INTERFACE(IServiceNatureSupport, IInterface)

// The staff rights profiles' service, whole (slot order): Creer makes a profile of that label with a new
// profile's rights; the "ModifierAut..." methods change one right of one connection mode (opening a mode
// resets its rights to the mode's defaults, closing it clears them all).
#define NV_INTERFACE_IServiceAutorisationPersonnel(E)                                                               \
  E(Guid, "{C4E3E8EC-DBE6-4766-8E3E-46972CE63198}")                                                                 \
  E(Methode, CreerSurModele, IPtr<IResultat>, (Var, Article(TypeAutorisationPersonnel), AAutorisationPersonnel),    \
    (Out, Numero(TypeAutorisationPersonnel), ANumeroCree))                                                          \
  E(Methode, Creer, IPtr<IResultat>, (Const, std::string, ALibelle),                                                \
    (Out, Numero(TypeAutorisationPersonnel), ANumeroCree))                                                          \
  E(Methode, Modifier, IPtr<IResultat>, (Valeur, Numero(TypeAutorisationPersonnel), ANumeroAutorisationPersonnel),  \
    (Var, Article(TypeAutorisationPersonnel), AAutorisationPersonnel))                                              \
  E(Methode, ModifierLibelle, IPtr<IResultat>,                                                                      \
    (Valeur, Numero(TypeAutorisationPersonnel), ANumeroAutorisationPersonnel), (Const, std::string, ALibelle))      \
  E(Methode, ModifierSaisieAutorisee, IPtr<IResultat>,                                                              \
    (Valeur, Numero(TypeAutorisationPersonnel), ANumeroAutorisationPersonnel),                                      \
    (Valeur, TypeModeConnectionPersonnel, AModeConnection), (Valeur, bool, ASaisieAutorisee))                       \
  E(Methode, ModifierAutAbsence_AutoriserSaisieAbsence, IPtr<IResultat>,                                            \
    (Valeur, Numero(TypeAutorisationPersonnel), ANumeroAutorisationPersonnel),                                      \
    (Valeur, TypeModeConnectionPersonnel, AModeConnection), (Valeur, bool, AAutoriserSaisieAbsence))                \
  E(Methode, ModifierAutAbsence_AutoriserSaisie_FeuilleAppel, IPtr<IResultat>,                                      \
    (Valeur, Numero(TypeAutorisationPersonnel), ANumeroAutorisationPersonnel),                                      \
    (Valeur, TypeModeConnectionPersonnel, AModeConnection), (Valeur, bool, AAutoriserSaisieFeuilleAppel))           \
  E(Methode, ModifierAutAbsence_SaisieSimplifiee, IPtr<IResultat>,                                                  \
    (Valeur, Numero(TypeAutorisationPersonnel), ANumeroAutorisationPersonnel),                                      \
    (Valeur, TypeModeConnectionPersonnel, AModeConnection), (Valeur, bool, ASaisieSimplifiee))                      \
  E(Methode, ModifierAutAbsence_ModifierMotifs, IPtr<IResultat>,                                                    \
    (Valeur, Numero(TypeAutorisationPersonnel), ANumeroAutorisationPersonnel),                                      \
    (Valeur, TypeModeConnectionPersonnel, AModeConnection), (Valeur, bool, AModifierMotifs))                        \
  E(Methode, ModifierAutAbsence_ModifierAbsencesRepas, IPtr<IResultat>,                                             \
    (Valeur, Numero(TypeAutorisationPersonnel), ANumeroAutorisationPersonnel),                                      \
    (Valeur, TypeModeConnectionPersonnel, AModeConnection), (Valeur, bool, AModifierAbsencesRepas))                 \
  E(Methode, ModifierAutAbsence_ModifierAbsencesInternat, IPtr<IResultat>,                                          \
    (Valeur, Numero(TypeAutorisationPersonnel), ANumeroAutorisationPersonnel),                                      \
    (Valeur, TypeModeConnectionPersonnel, AModeConnection), (Valeur, bool, AModifierAbsencesInternat))              \
  E(Methode, ModifierAutAbsence_AutoriserEnvoiCourrier, IPtr<IResultat>,                                            \
    (Valeur, Numero(TypeAutorisationPersonnel), ANumeroAutorisationPersonnel),                                      \
    (Valeur, TypeModeConnectionPersonnel, AModeConnection), (Valeur, bool, AAutoriserEnvoiCourrier))                \
  E(Methode, ModifierAutAbsence_AutoriserEnvoiSMS, IPtr<IResultat>,                                                 \
    (Valeur, Numero(TypeAutorisationPersonnel), ANumeroAutorisationPersonnel),                                      \
    (Valeur, TypeModeConnectionPersonnel, AModeConnection), (Valeur, bool, AAutoriserEnvoiSMS))                     \
  E(Methode, ModifierAutVieEtablissement_ConsulterActualites, IPtr<IResultat>,                                      \
    (Valeur, Numero(TypeAutorisationPersonnel), ANumeroAutorisationPersonnel),                                      \
    (Valeur, TypeModeConnectionPersonnel, AModeConnection), (Valeur, bool, AConsulterActualites))                   \
  E(Methode, ModifierAutVieEtablissement_ConsulterMenus, IPtr<IResultat>,                                           \
    (Valeur, Numero(TypeAutorisationPersonnel), ANumeroAutorisationPersonnel),                                      \
    (Valeur, TypeModeConnectionPersonnel, AModeConnection), (Valeur, bool, AConsulterConsulterMenus))               \
  E(Methode, ModifierAutVieEtablissement_ConsulterAgenda, IPtr<IResultat>,                                          \
    (Valeur, Numero(TypeAutorisationPersonnel), ANumeroAutorisationPersonnel),                                      \
    (Valeur, TypeModeConnectionPersonnel, AModeConnection), (Valeur, bool, AConsulterAgenda))                       \
  E(Methode, Supprimer, IPtr<IResultat>, (Valeur, Numero(TypeAutorisationPersonnel), ANumeroAutorisationPersonnel)) \
  E(Tableau, SupprimerTableau, Supprimer, Suppression,                                                              \
    (Const, Numeros(TypeAutorisationPersonnel), ATableauAutorisationsPersonnel),                                    \
    (Valeur, TypeOptionOperationTableau, AOption))
NV_INTERFACE(IServiceAutorisationPersonnel, IInterface)

// The teachers' rights profiles' service, whole (slot order): CreerSurModele makes a profile from the
// record; ModifierSurModele replaces the profile's record by the one sent (whose Ident is the stored one);
// Supprimer moves the profile's teachers to the predefined profile 1 first; the predefined profiles can
// be neither modified nor deleted.
#define NV_INTERFACE_IServiceAutorisationProfesseur(E)                                                                \
  E(Guid, "{93601FAE-A5A0-4417-B072-DA5A7C6FD28D}")                                                                   \
  E(Methode, CreerSurModele, IPtr<IResultat>, (Var, Article(TypeAutorisationProfesseur), AAutorisationProfesseur),    \
    (Out, Numero(TypeAutorisationProfesseur), ANumeroCree))                                                           \
  E(Methode, ModifierSurModele, IPtr<IResultat>,                                                                      \
    (Valeur, Numero(TypeAutorisationProfesseur), ANumeroAutorisationProfesseur),                                      \
    (Var, Article(TypeAutorisationProfesseur), AAutorisationProfesseur))                                              \
  E(Methode, ModifierLibelle, IPtr<IResultat>,                                                                        \
    (Valeur, Numero(TypeAutorisationProfesseur), ANumeroAutorisationProfesseur), (Const, std::string, ALibelle))      \
  E(Methode, Supprimer, IPtr<IResultat>, (Valeur, Numero(TypeAutorisationProfesseur), ANumeroAutorisationProfesseur)) \
  E(Tableau, SupprimerTableau, Supprimer, Suppression,                                                                \
    (Const, Numeros(TypeAutorisationProfesseur), ATableauAutorisationsProfesseur),                                    \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                    \
  E(Methode, ModifierOptionsDeconnexionAutomatique, IPtr<IResultat>,                                                  \
    (Valeur, Numero(TypeAutorisationProfesseur), ANumeroAutorisationProfesseur), (Valeur, bool, AActive),             \
    (Valeur, int32_t, ADelai))
NV_INTERFACE(IServiceAutorisationProfesseur, IInterface)

// The staff members' service, whole (slot order): a creation makes the staff member's login of the
// school's base when the record holds none live; Supprimer deletes the staff member with its
// contact-details record and its logins.
#define NV_INTERFACE_IServicePersonnel(E)                                                                             \
  E(Guid, "{E6592149-5F80-40D7-B140-92A19E16BE52}")                                                                   \
  E(Methode, CreerSurModele, IPtr<IResultat>, (Var, Article(TypePersonnel), APersonnel),                              \
    (Out, Numero(TypePersonnel), ANumeroCree))                                                                        \
  E(Methode, CreerSurModeleAvecCoordonnees, IPtr<IResultat>, (Var, Article(TypePersonnel), APersonnel),               \
    (Var, Article(TypeCoordonnees), ACoordonnees), (Out, Numero(TypePersonnel), ANumeroCree))                         \
  E(Methode, Creer, IPtr<IResultat>, (Const, std::string, ANom), (Const, std::string, APrenom),                       \
    (Out, Numero(TypePersonnel), ANumeroCree))                                                                        \
  E(Methode, ModifierCivilite, IPtr<IResultat>, (Valeur, Numero(TypePersonnel), ANumeroPersonnel),                    \
    (Valeur, Numero(TypeCivilite), ANumeroCivilite))                                                                  \
  E(Tableau, ModifierCiviliteTableau, ModifierCivilite, Modification,                                                 \
    (Const, Numeros(TypePersonnel), ATableauPersonnel), (Valeur, Numero(TypeCivilite), ANumeroCivilite),              \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                    \
  E(Methode, ModifierNom, IPtr<IResultat>, (Valeur, Numero(TypePersonnel), ANumeroPersonnel),                         \
    (Const, std::string, ANom))                                                                                       \
  E(Methode, ModifierPrenom, IPtr<IResultat>, (Valeur, Numero(TypePersonnel), ANumeroPersonnel),                      \
    (Const, std::string, APrenom))                                                                                    \
  E(Methode, ModifierFonction, IPtr<IResultat>, (Valeur, Numero(TypePersonnel), ANumeroPersonnel),                    \
    (Valeur, Numero(TypeFonctionPersonnel), ANumeroFonction))                                                         \
  E(Tableau, ModifierFonctionTableau, ModifierFonction, Modification,                                                 \
    (Const, Numeros(TypePersonnel), ATableauPersonnel), (Valeur, Numero(TypeFonctionPersonnel), ANumeroFonction),     \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                    \
  E(Methode, ModifierAutorisation, IPtr<IResultat>, (Valeur, Numero(TypePersonnel), ANumeroPersonnel),                \
    (Valeur, Numero(TypeAutorisationPersonnel), ANumeroAutorisation))                                                 \
  E(Tableau, ModifierAutorisationTableau, ModifierAutorisation, Modification,                                         \
    (Const, Numeros(TypePersonnel), ATableauPersonnel),                                                               \
    (Valeur, Numero(TypeAutorisationPersonnel), ANumeroAutorisation), (Valeur, TypeOptionOperationTableau, AOption))  \
  E(Methode, ModifierAutoriseSanction, IPtr<IResultat>, (Valeur, Numero(TypePersonnel), ANumeroPersonnel),            \
    (Valeur, bool, AAutoriseSanction))                                                                                \
  E(Methode, ModifierPresidentConseil, IPtr<IResultat>, (Valeur, Numero(TypePersonnel), ANumeroPersonnel),            \
    (Valeur, bool, APresidentConseil))                                                                                \
  E(Methode, ModifierLoginSelonModeTableau, IPtr<IResultat>, (Const, Numeros(TypePersonnel), ATableauPersonnel),      \
    (Valeur, TypeModeCalculLogin, AMode), (Valeur, TypeOptionOperationTableau, AOption))                              \
  E(Methode, AffecterMotDePasseAleatoireTableau, IPtr<IResultat>, (Const, Numeros(TypePersonnel), ATableauPersonnel), \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                    \
  E(Methode, ModifierCoordonnees, IPtr<IResultat>, (Valeur, Numero(TypePersonnel), ANumeroPersonnel),                 \
    (Var, Article(TypeCoordonnees), ACoordonnees))                                                                    \
  E(Methode, ModifierAuthentifiant, IPtr<IResultat>, (Valeur, Numero(TypePersonnel), ANumeroPersonnel),               \
    (Var, Article(TypeAuthentifiant), AAuthentifiant), (Valeur, bool, AActualiserDate))                               \
  E(Methode, ModifierAuthentifiantCAS, IPtr<IResultat>, (Valeur, Numero(TypePersonnel), ANumeroPersonnel),            \
    (Var, Article(TypeAuthentifiant), AAuthentifiantCAS), (Valeur, bool, AActualiserDate))                            \
  E(Methode, Supprimer, IPtr<IResultat>, (Valeur, Numero(TypePersonnel), ANumeroPersonnel))                           \
  E(Tableau, SupprimerTableau, Supprimer, Suppression, (Const, Numeros(TypePersonnel), ATableauPersonnels),           \
    (Valeur, TypeOptionOperationTableau, AOption))
NV_INTERFACE(IServicePersonnel, IInterface)

}  // namespace nv
