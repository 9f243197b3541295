// The services of the small vocabulary tables (civilities, file actors, guidance opinions, alternations,
// contracts, forecast classes, staff and teachers' functions, grades), as far as their initial-articles managers call
// them (the alternations', teachers' functions' and grades' services whole, for the call wrappers), declared in the
// form of invokable interfaces (kernel/interfaces_invocables.h). The shared-table services complete these interfaces
// and implement them; callers reach them through the base's proxies (`GetService`). Every operation raises on
// failure, but an array method reports the elements that failed in its result; a creation gives the new article's
// number in ANumeroCree.
#pragma once

#include <cstdint>
#include <string>

#include "core/date_heure.h"
#include "core/domaine.h"
#include "core/listes.h"
#include "core/resultat.h"
#include "kernel/interfaces_invocables.h"
#include "model/shared/option_operation_tableau.h"
#include "model/shared/table_drv_alternance.h"
#include "model/shared/table_drv_civilite.h"
#include "model/shared/table_drv_contrat.h"
#include "model/shared/table_drv_dossiers.h"
#include "model/shared/table_drv_fonction_personnel.h"
#include "model/shared/table_drv_fonction_prof.h"
#include "model/shared/table_drv_grades_statuts.h"
#include "model/shared/table_drv_niveau.h"
#include "model/shared/table_drv_orientation.h"
#include "model/shared/table_famille.h"

namespace nv {

struct TypeControleDemiPension;

// The civilities' service, whole (slot order): CreerSurModele a civility from the record, Creer one of that
// name; ModifierNom and ModifierOrigineCreation refuse the predefined civilities; Supprimer clears the
// civility on every person holding it first.
#define NV_INTERFACE_IServiceCivilite(E)                                                                           \
  E(Guid, "{672C70C9-CDC7-4C50-9B9A-D5EA2A9935C8}")                                                                \
  E(Methode, CreerSurModele, IPtr<IResultat>, (Var, Article(TypeCivilite), ACivilite),                             \
    (Out, Numero(TypeCivilite), ANumeroCree))                                                                      \
  E(Methode, Creer, IPtr<IResultat>, (Const, std::string, ANomCivilite), (Out, Numero(TypeCivilite), ANumeroCree)) \
  E(Methode, ModifierNom, IPtr<IResultat>, (Valeur, Numero(TypeCivilite), ANumeroCivilite),                        \
    (Const, std::string, ANom))                                                                                    \
  E(Methode, ModifierOrigineCreation, IPtr<IResultat>, (Valeur, Numero(TypeCivilite), ANumeroCivilite),            \
    (Valeur, TypeOrigineCreationCivilite, AOrigineCreation))                                                       \
  E(Methode, Supprimer, IPtr<IResultat>, (Valeur, Numero(TypeCivilite), ANumeroCivilite))
NV_INTERFACE(IServiceCivilite, IInterface)

// The file actors' service, whole (slot order): Creer an actor from the record; Modifier replaces the
// actor's record (its Ident kept).
#define NV_INTERFACE_IServiceActeurDossier(E)                                                                       \
  E(Guid, "{A3202AF9-B3A2-46DE-B27C-C99654522E27}")                                                                 \
  E(Methode, Creer, IPtr<IResultat>, (Var, Article(TypeActeurDossier), AActeurDossier),                             \
    (Out, Numero(TypeActeurDossier), ANumeroCree))                                                                  \
  E(Methode, Modifier, IPtr<IResultat>, (Valeur, Numero(TypeActeurDossier), ANumeroActeurDossier),                  \
    (Var, Article(TypeActeurDossier), AActeurDossier))                                                              \
  E(Methode, Supprimer, IPtr<IResultat>, (Valeur, Numero(TypeActeurDossier), ANumeroActeurDossier))                 \
  E(Tableau, SupprimerTableau, Supprimer, Suppression, (Const, Numeros(TypeActeurDossier), ATableauActeursDossier), \
    (Valeur, TypeOptionOperationTableau, AOption))
NV_INTERFACE(IServiceActeurDossier, IInterface)

// The orientation opinions' service, whole (slot order): Creer makes an opinion of that label.
#define NV_INTERFACE_IServiceAvisOrientation(E)                                                                        \
  E(Guid, "{AEA0098C-3C2E-4604-9CC2-9D95A75E89C5}")                                                                    \
  E(Methode, CreerSurModele, IPtr<IResultat>, (Var, Article(TypeAvisOrientation), AAvisOrientation),                   \
    (Out, Numero(TypeAvisOrientation), ANumeroCree))                                                                   \
  E(Methode, Creer, IPtr<IResultat>, (Const, std::string, ALibelle), (Out, Numero(TypeAvisOrientation), ANumeroCree))  \
  E(Methode, ModifierLibelle, IPtr<IResultat>, (Valeur, Numero(TypeAvisOrientation), ANumeroAvisOrientation),          \
    (Const, std::string, ALibelle))                                                                                    \
  E(Methode, Supprimer, IPtr<IResultat>, (Valeur, Numero(TypeAvisOrientation), ANumeroAvisOrientation))                \
  E(Tableau, SupprimerTableau, Supprimer, Suppression, (Const, Numeros(TypeAvisOrientation), ATableauAvisOrientation), \
    (Valeur, TypeOptionOperationTableau, AOption))
NV_INTERFACE(IServiceAvisOrientation, IInterface)

// The alternations' service, whole (methods in slot order): Creer makes an alternation of that origin,
// code, numerator, frequency choice and weeks; SupprimerpourCalendrierhebdoInutilisees deletes the
// weekly-calendar alternations that nothing uses.
#define NV_INTERFACE_IServiceAlternance(E)                                                                         \
  E(Guid, "{92D53126-5302-44C8-81D9-A0B8C8449B85}")                                                                \
  E(Methode, CreerSurModele, void, (Var, Article(TypeAlternance), AAlternance),                                    \
    (Out, Numero(TypeAlternance), ANumeroCree))                                                                    \
  E(Methode, Creer, void, (Valeur, TypeOrigineCreationAlternance, AOrigineCreation), (Const, std::string, ACode),  \
    (Valeur, uint32_t, ANumerateur), (Valeur, TypeChoixFrequencePlace, AChoixFrequence),                           \
    (Const, TypeDomaineHebdomadaire, ADomaineAlternance), (Out, Numero(TypeAlternance), ANumeroCree))              \
  E(Methode, Supprimer, void, (Valeur, Numero(TypeAlternance), ANumeroAlternance))                                 \
  E(Tableau, SupprimerTableau, Supprimer, Suppression, (Const, Numeros(TypeAlternance), ATableauAlternances),      \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                 \
  E(Methode, ModifierCode, void, (Valeur, Numero(TypeAlternance), ANumeroAlternance), (Const, std::string, ACode)) \
  E(Methode, ModifierNumerateur, void, (Valeur, Numero(TypeAlternance), ANumeroAlternance),                        \
    (Valeur, uint32_t, ANumerateur))                                                                               \
  E(Methode, ModifierChoixFrequence, void, (Valeur, Numero(TypeAlternance), ANumeroAlternance),                    \
    (Valeur, TypeChoixFrequencePlace, AChoixFrequence))                                                            \
  E(Methode, ModifierDomaineAlternance, void, (Valeur, Numero(TypeAlternance), ANumeroAlternance),                 \
    (Const, TypeDomaineHebdomadaire, ADomaineAlternance))                                                          \
  E(Methode, SupprimerpourCalendrierhebdoInutilisees, void)
NV_INTERFACE(IServiceAlternance, IInterface)

// The contracts' service, whole (slot order): Creer makes a contract of the first character of ACode;
// Supprimer moves the groups, national groups and divisions of the contract to the empty contract first.
#define NV_INTERFACE_IServiceContrat(E)                                                                            \
  E(Guid, "{68C3EE60-CC1B-4A4E-80F9-1E3E290C0CF3}")                                                                \
  E(Methode, CreerSurModele, void, (Var, Article(TypeContrat), AContrat), (Out, Numero(TypeContrat), ANumeroCree)) \
  E(Methode, Creer, void, (Const, std::string, ACode), (Out, Numero(TypeContrat), ANumeroCree))                    \
  E(Methode, Supprimer, void, (Valeur, Numero(TypeContrat), ANumeroContrat))
NV_INTERFACE(IServiceContrat, IInterface)

// The forecast classes: Creer one of that name; CreerAPartirDesClasses one per class of the timetable.
#define NV_INTERFACE_IServiceClassePrev(E)                                                                       \
  E(Guid, "{1D6ADE98-2A76-47D4-A57C-DDB47125A0EB}")                                                              \
  E(Methode, CreerSurModele, void, (Var, Article(TypeClassePrev), AClassePrev),                                  \
    (Out, Numero(TypeClassePrev), ANumeroCree))                                                                  \
  E(Methode, Creer, void, (Const, std::string, ANom), (Out, Numero(TypeClassePrev), ANumeroCree))                \
  E(Methode, Supprimer, void, (Valeur, Numero(TypeClassePrev), ANumeroClassePrev))                               \
  E(Tableau, SupprimerTableau, Supprimer, Suppression, (Const, Numeros(TypeClassePrev), ATableauClassesPrev),    \
    (Valeur, TypeOptionOperationTableau, AOption))                                                               \
  E(Methode, ModifierNom, void, (Valeur, Numero(TypeClassePrev), ANumeroClassePrev), (Const, std::string, ANom)) \
  E(Methode, ModifierNiveau, void, (Valeur, Numero(TypeClassePrev), ANumeroClassePrev),                          \
    (Valeur, Numero(TypeNiveau), ANumeroNiveau))                                                                 \
  E(Tableau, ModifierNiveauTableau, ModifierNiveau, Modification,                                                \
    (Const, Numeros(TypeClassePrev), ATableauClassesPrev), (Valeur, Numero(TypeNiveau), ANumeroNiveau),          \
    (Valeur, TypeOptionOperationTableau, AOption))                                                               \
  E(Methode, CreerAPartirDesClasses, void)
NV_INTERFACE(IServiceClassePrev, IInterface)

// The staff functions' service, whole (slot order): CreerSurModele makes a function from the record, Creer
// one of that name and kind; the predefined functions can be neither modified nor deleted.
#define NV_INTERFACE_IServiceFonctionPersonnel(E)                                                                      \
  E(Guid, "{349D6FF9-7F23-4731-B64B-477C2D3FA955}")                                                                    \
  E(Methode, CreerSurModele, IPtr<IResultat>, (Var, Article(TypeFonctionPersonnel), AFonctionPersonnel),               \
    (Out, Numero(TypeFonctionPersonnel), ANumeroCree))                                                                 \
  E(Methode, Creer, IPtr<IResultat>, (Const, std::string, ANom), (Valeur, TypeGenreFonctionPersonnel, AGenreFonction), \
    (Out, Numero(TypeFonctionPersonnel), ANumeroCree))                                                                 \
  E(Methode, ModifierNom, IPtr<IResultat>, (Valeur, Numero(TypeFonctionPersonnel), ANumeroFonctionPersonnel),          \
    (Const, std::string, ANom))                                                                                        \
  E(Methode, ModifierGenre, IPtr<IResultat>, (Valeur, Numero(TypeFonctionPersonnel), ANumeroFonctionPersonnel),        \
    (Valeur, TypeGenreFonctionPersonnel, AGenreFonction))                                                              \
  E(Methode, Supprimer, IPtr<IResultat>, (Valeur, Numero(TypeFonctionPersonnel), ANumeroFonctionPersonnel))            \
  E(Tableau, SupprimerTableau, Supprimer, Suppression,                                                                 \
    (Const, Numeros(TypeFonctionPersonnel), ATableauFonctionsPersonnel),                                               \
    (Valeur, TypeOptionOperationTableau, AOption))
NV_INTERFACE(IServiceFonctionPersonnel, IInterface)

// The teachers' functions' and the grades' services, whole: Creer makes an article of that label (a
// function with its origin), 25 characters kept.
#define NV_INTERFACE_IServiceFonctionProf(E)                                                                           \
  E(Guid, "{03824899-2966-4E65-B15C-9917DF15E18D}")                                                                    \
  E(Methode, CreerSurModele, void, (Var, Article(TypeFonctionProf), AFonctionProf),                                    \
    (Out, Numero(TypeFonctionProf), ANumeroCree))                                                                      \
  E(Methode, Creer, void, (Valeur, TypeOrigineCreationFonctionProf, AOrigineCreation), (Const, std::string, ALibelle), \
    (Out, Numero(TypeFonctionProf), ANumeroCree))                                                                      \
  E(Methode, Supprimer, void, (Valeur, Numero(TypeFonctionProf), ANumeroFonctionProf))                                 \
  E(Methode, ModifierLibelle, void, (Valeur, Numero(TypeFonctionProf), ANumeroFonctionProf),                           \
    (Const, std::string, ALibelle))
NV_INTERFACE(IServiceFonctionProf, IInterface)

#define NV_INTERFACE_IServiceGrade(E)                                                                        \
  E(Guid, "{971DCD28-F38C-49A1-A3D3-57EF0189B288}")                                                          \
  E(Methode, CreerSurModele, void, (Var, Article(TypeGrade), AGrade), (Out, Numero(TypeGrade), ANumeroCree)) \
  E(Methode, Creer, void, (Const, std::string, ALibelle), (Out, Numero(TypeGrade), ANumeroCree))             \
  E(Methode, Supprimer, void, (Valeur, Numero(TypeGrade), ANumeroGrade))                                     \
  E(Methode, ModifierLibelle, void, (Valeur, Numero(TypeGrade), ANumeroGrade), (Const, std::string, ALibelle))
NV_INTERFACE(IServiceGrade, IInterface)

// The orientations' service, whole (slot order): Creer makes an orientation of that label (12 characters
// kept) and cycle; Modifier replaces the record, its Ident kept; AForcerSiParDefaut changes nothing.
#define NV_INTERFACE_IServiceOrientation(E)                                                       \
  E(Guid, "{A30E0AF4-866A-45CA-9A09-21F69F4C0D9D}")                                               \
  E(Methode, CreerSurModele, IPtr<IResultat>, (Var, Article(TypeOrientation), AOrientation),      \
    (Out, Numero(TypeOrientation), ANumeroCree))                                                  \
  E(Methode, Creer, IPtr<IResultat>, (Const, std::string, ALibelle), (Valeur, TypeCycle, ACycle), \
    (Out, Numero(TypeOrientation), ANumeroCree))                                                  \
  E(Methode, Modifier, IPtr<IResultat>, (Valeur, Numero(TypeOrientation), ANumeroOrientation),    \
    (Var, Article(TypeOrientation), AOrientation))                                                \
  E(Methode, Supprimer, IPtr<IResultat>, (Valeur, Numero(TypeOrientation), ANumeroOrientation),   \
    (Valeur, bool, AForcerSiParDefaut))
NV_INTERFACE(IServiceOrientation, IInterface)

// The half-board checks' service, whole (slot order): AGenreRepas chooses the meal (0 lunch, 1 dinner)
// whose figures a method writes, any other value refused.
#define NV_INTERFACE_IServiceControleDemiPension(E)                                                            \
  E(Guid, "{092AFBE0-E13D-4CF7-8F0A-AAC411B20F82}")                                                            \
  E(Methode, Creer, IPtr<IResultat>, (Valeur, TDateTime, ADate), (Valeur, TDateTime, AHeure),                  \
    (Valeur, bool, AVerrouille), (Valeur, uint32_t, AGenreRepas), (Valeur, uint32_t, ANbrInscrits),            \
    (Valeur, uint32_t, ANbrAPreparer), (Valeur, uint32_t, ANbrAPreparerSup), (Valeur, uint32_t, ANbrServis),   \
    (Valeur, uint32_t, ANbrServisSup), (Out, Numero(TypeControleDemiPension), ANumeroCree))                    \
  E(Methode, Modifier, IPtr<IResultat>, (Valeur, Numero(TypeControleDemiPension), ANumeroControleDemiPension), \
    (Valeur, uint32_t, AGenreRepas), (Valeur, uint32_t, ANbrInscrits), (Valeur, uint32_t, ANbrAbsents),        \
    (Valeur, uint32_t, ANbrAPreparer), (Valeur, uint32_t, ANbrServis), (Valeur, uint32_t, ANbrServisSup))      \
  E(Methode, ModifierNombreRepasAPreparerDemiPension, IPtr<IResultat>,                                         \
    (Valeur, Numero(TypeControleDemiPension), ANumeroControleDemiPension), (Valeur, uint32_t, ANombre),        \
    (Valeur, uint32_t, AGenreRepas))                                                                           \
  E(Methode, ModifierNombreRepasAPreparerSupDemiPension, IPtr<IResultat>,                                      \
    (Valeur, Numero(TypeControleDemiPension), ANumeroControleDemiPension), (Valeur, uint32_t, ANombre),        \
    (Valeur, uint32_t, AGenreRepas))                                                                           \
  E(Methode, ModifierNombreRepasServisDemiPension, IPtr<IResultat>,                                            \
    (Valeur, Numero(TypeControleDemiPension), ANumeroControleDemiPension), (Valeur, uint32_t, ANombre),        \
    (Valeur, uint32_t, AGenreRepas))                                                                           \
  E(Methode, ModifierNombreRepasServisSupDemiPension, IPtr<IResultat>,                                         \
    (Valeur, Numero(TypeControleDemiPension), ANumeroControleDemiPension), (Valeur, uint32_t, ANombre),        \
    (Valeur, uint32_t, AGenreRepas))                                                                           \
  E(Methode, ModifierVerrouillageDemiPension, IPtr<IResultat>,                                                 \
    (Valeur, Numero(TypeControleDemiPension), ANumeroControleDemiPension), (Valeur, bool, AVerrouille),        \
    (Valeur, uint32_t, AGenreRepas), (Valeur, TDateTime, AHeure), (Valeur, uint32_t, ANbrInscrits),            \
    (Valeur, uint32_t, ANbrAPreparer), (Valeur, uint32_t, ANbrServis))                                         \
  E(Methode, Supprimer, IPtr<IResultat>, (Valeur, Numero(TypeControleDemiPension), ANumeroControleDemiPension))
NV_INTERFACE(IServiceControleDemiPension, IInterface)

}  // namespace nv
