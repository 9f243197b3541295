// The services of the subject families, the levels, the calendar periods, the folder objects and the
// sites (the rooms' service is model/params/service_drv_personnes_salles.h), the families' and the levels' whole, the
// others as far as their initial-articles managers call them, declared in the form of invokable interfaces
// (kernel/interfaces_invocables.h). The shared-table services complete these interfaces and implement them;
// callers reach them through the base's proxies (`GetService`). Every operation raises on failure; a
// creation gives the new article's number in ANumeroCree.
#pragma once

#include <cstdint>
#include <string>

#include "core/date_heure.h"
#include "core/domaine.h"
#include "core/listes.h"
#include "core/resultat.h"
#include "kernel/interfaces_invocables.h"
#include "model/shared/option_operation_tableau.h"
#include "model/shared/table_drv_calendrier.h"
#include "model/shared/table_drv_dossiers.h"
#include "model/shared/table_drv_meta_matiere.h"
#include "model/shared/table_drv_niveau.h"
#include "model/shared/table_drv_relation_salles.h"
#include "model/shared/table_drv_site.h"
#include "model/shared/table_famille.h"

namespace nv {

struct TypeAlternance;
struct TypeSalle;

// The subject families' service, whole (slot order); every method answers a result, none on success of a
// single-record method. Creer: a user family of that label and long label (30 and 50 characters kept;
// the caller gives it its origin afterwards); Modifier: the family's record replaced, its ident kept.
#define NV_INTERFACE_IServiceMetaMatiere(E)                                                                     \
  E(Guid, "{690CA196-816F-42EB-B26A-23D8C6E0844B}")                                                             \
  E(Methode, CreerSurModele, IPtr<IResultat>, (Var, Article(TypeMetaMatiere), AMetaMatiere),                    \
    (Out, Numero(TypeMetaMatiere), ANumeroCree))                                                                \
  E(Methode, Creer, IPtr<IResultat>, (Const, std::string, ALibelle), (Const, std::string, ALibelleLong),        \
    (Out, Numero(TypeMetaMatiere), ANumeroCree))                                                                \
  E(Methode, Modifier, IPtr<IResultat>, (Valeur, Numero(TypeMetaMatiere), ANumeroMetaMatiere),                  \
    (Var, Article(TypeMetaMatiere), AMetaMatiere))                                                              \
  E(Methode, ModifierLibelle, IPtr<IResultat>, (Valeur, Numero(TypeMetaMatiere), ANumeroMetaMatiere),           \
    (Const, std::string, ALibelle))                                                                             \
  E(Methode, ModifierCouleur, IPtr<IResultat>, (Valeur, Numero(TypeMetaMatiere), ANumeroMetaMatiere),           \
    (Valeur, TColor, ACouleur))                                                                                 \
  E(Tableau, ModifierCouleurTableau, ModifierCouleur, Modification,                                             \
    (Const, Numeros(TypeMetaMatiere), ATableauMetaMatieres), (Valeur, TColor, ACouleur),                        \
    (Valeur, TypeOptionOperationTableau, AOption))                                                              \
  E(Methode, Supprimer, IPtr<IResultat>, (Valeur, Numero(TypeMetaMatiere), ANumeroMetaMatiere))                 \
  E(Tableau, SupprimerTableau, Supprimer, Suppression, (Const, Numeros(TypeMetaMatiere), ATableauMetaMatieres), \
    (Valeur, TypeOptionOperationTableau, AOption))
NV_INTERFACE(IServiceMetaMatiere, IInterface)

// The levels' service, whole (slot order); every method answers a result, none on success of a
// single-record method. Creer: a user level of that label (the caller gives it its origin afterwards);
// Modifier: the level's record replaced, its ident kept.
#define NV_INTERFACE_IServiceNiveau(E)                                                                       \
  E(Guid, "{D3C6C929-6D19-4034-831A-D74E16907927}")                                                          \
  E(Methode, CreerSurModele, IPtr<IResultat>, (Var, Article(TypeNiveau), ANiveau),                           \
    (Out, Numero(TypeNiveau), ANumeroCree))                                                                  \
  E(Methode, Creer, IPtr<IResultat>, (Const, std::string, ALibelle), (Out, Numero(TypeNiveau), ANumeroCree)) \
  E(Methode, Modifier, IPtr<IResultat>, (Valeur, Numero(TypeNiveau), ANumeroNiveau),                         \
    (Var, Article(TypeNiveau), ANiveau))                                                                     \
  E(Methode, ModifierLibelle, IPtr<IResultat>, (Valeur, Numero(TypeNiveau), ANumeroNiveau),                  \
    (Const, std::string, ALibelle))                                                                          \
  E(Methode, ModifierTexteInformatif, IPtr<IResultat>, (Valeur, Numero(TypeNiveau), ANumeroNiveau),          \
    (Const, std::string, ATexteInformatif))                                                                  \
  E(Methode, ModifierPublierTexteInformatif, IPtr<IResultat>, (Valeur, Numero(TypeNiveau), ANumeroNiveau),   \
    (Valeur, bool, APublierTexteInformatif))                                                                 \
  E(Methode, Supprimer, IPtr<IResultat>, (Valeur, Numero(TypeNiveau), ANumeroNiveau))                        \
  E(Methode, SupprimerTableau, IPtr<IResultat>, (Const, Numeros(TypeNiveau), ATableauNiveaux),               \
    (Valeur, TypeOptionOperationTableau, AOption))
NV_INTERFACE(IServiceNiveau, IInterface)

// The calendar periods' service, whole (slot order): the builders of a calendar's periods from its model
// (CreerPourCalendrier: terms, semesters or single weeks), the standard operations, the weekly calendar
// kept in step with the year's frequencies, a period's alternation in every calendar, the colours of
// the frequencies, and the two moves of the school year. Creer: a period of that origin, label and
// weeks, on that calendar (0: none). ADomainesFrequences: the weeks worked, of frequency 1 and of
// frequency 2, in that order (at least three domains).
#define NV_INTERFACE_IServicePeriodeCalendrier(E)                                                                     \
  E(Guid, "{683BC482-BA4C-4238-B428-23EDF83BD238}")                                                                   \
  E(Methode, CreerPourCalendrier, void, (Valeur, TypeModeleCalendrier, AModeleCalendrier),                            \
    (Valeur, Numero(TypeCalendrier), ANumeroCalendrier), (Valeur, TDateTime, APremiereDate),                          \
    (Valeur, TDateTime, ADerniereDate), (Const, TDomaineDynArray, ADomainesFrequences))                               \
  E(Methode, CreerSurModele, void, (Var, Article(TypePeriodeCalendrier), APeriodeCalendrier),                         \
    (Valeur, Numero(TypeCalendrier), ANumeroCalendrier), (Out, Numero(TypePeriodeCalendrier), ANumeroCree))           \
  E(Methode, Creer, void, (Valeur, TypeOrigineCreationPeriodeCalendrier, AOrigineCreation),                           \
    (Const, std::string, ALibelle), (Const, TypeDomaineHebdomadaire, ADomainePeriodeCalendrier),                      \
    (Valeur, Numero(TypeCalendrier), ANumeroCalendrier), (Out, Numero(TypePeriodeCalendrier), ANumeroCree))           \
  E(Methode, Supprimer, void, (Valeur, Numero(TypePeriodeCalendrier), ANumeroPeriodeCalendrier))                      \
  E(Tableau, SupprimerTableau, Supprimer, Suppression,                                                                \
    (Const, Numeros(TypePeriodeCalendrier), ATableauPeriodesCalendrier),                                              \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                    \
  E(Methode, ModifierOrigineCreation, void, (Valeur, Numero(TypePeriodeCalendrier), ANumeroPeriodeCalendrier),        \
    (Valeur, TypeOrigineCreationPeriodeCalendrier, AOrigineCreation))                                                 \
  E(Methode, ModifierLibelle, void, (Valeur, Numero(TypePeriodeCalendrier), ANumeroPeriodeCalendrier),                \
    (Const, std::string, ALibelle))                                                                                   \
  E(Methode, ModifierDomaine, void, (Valeur, Numero(TypePeriodeCalendrier), ANumeroPeriodeCalendrier),                \
    (Const, TypeDomaineHebdomadaire, ADomainePeriodeCalendrier))                                                      \
  E(Methode, ModifierAlternance, void, (Valeur, Numero(TypePeriodeCalendrier), ANumeroPeriodeCalendrier),             \
    (Valeur, Numero(TypeAlternance), ANumeroAlternance))                                                              \
  E(Methode, ModifierAbreviation, void, (Valeur, Numero(TypePeriodeCalendrier), ANumeroPeriodeCalendrier),            \
    (Const, std::string, AAbreviation))                                                                               \
  E(Methode, ModifierLibelleRacine, void, (Valeur, Numero(TypePeriodeCalendrier), ANumeroPeriodeCalendrier),          \
    (Const, std::string, ALibelleRacine))                                                                             \
  E(Methode, ModifierCouleur, void, (Valeur, Numero(TypePeriodeCalendrier), ANumeroPeriodeCalendrier),                \
    (Valeur, TColor, ACouleur))                                                                                       \
  E(Methode, ModifierEstCloturee, void, (Valeur, Numero(TypePeriodeCalendrier), ANumeroPeriodeCalendrier),            \
    (Valeur, bool, AEstCloturee))                                                                                     \
  E(Tableau, ModifierEstClotureeTableau, ModifierEstCloturee, Modification,                                           \
    (Const, Numeros(TypePeriodeCalendrier), ATableauPeriodesCalendrier), (Valeur, bool, AEstCloturee),                \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                    \
  E(Methode, MettreAJourHebdoSelonFrequence, void, (Valeur, Numero(TypePeriodeCalendrier), ANumeroPeriodeCalendrier)) \
  E(Methode, ActualiserCouleurSurModificationCouleurFrequence, void,                                                  \
    (Valeur, Numero(TypePeriodeCalendrier), ANumeroPeriodeCalendrier),                                                \
    (Const, TypeDomaineHebdomadaire, ADomaineFrequence), (Valeur, TColor, AAncienneCouleur),                          \
    (Valeur, TColor, ANouvelleCouleur))                                                                               \
  E(Tableau, ActualiserCouleurSurModificationCouleurFrequenceTableau,                                                 \
    ActualiserCouleurSurModificationCouleurFrequence, Modification,                                                   \
    (Const, Numeros(TypePeriodeCalendrier), ATableauPeriodesCalendrier),                                              \
    (Const, TypeDomaineHebdomadaire, ADomaineFrequence), (Valeur, TColor, AAncienneCouleur),                          \
    (Valeur, TColor, ANouvelleCouleur), (Valeur, TypeOptionOperationTableau, AOption))                                \
  E(Methode, MettreAJourLesPeriodesCalendrierSurModificationAnneeScolaireEnCours, void,                               \
    (Valeur, int32_t, ASemaineDebutAnnee), (Valeur, int32_t, ASemaineFinAnnee),                                       \
    (Valeur, int32_t, AAncienneSemaineFinAnnee), (Valeur, TDateTime, ANouvellePremiereDate),                          \
    (Valeur, TDateTime, ANouvelleDerniereDate), (Const, TDomaineDynArray, ADomainesFrequences))                       \
  E(Methode, ModifierDomaineAvecModificationAlternances, void,                                                        \
    (Valeur, Numero(TypePeriodeCalendrier), ANumeroPeriodeCalendrier),                                                \
    (Const, TypeDomaineHebdomadaire, ADomainePeriodeCalendrier))                                                      \
  E(Methode, MettreAJourLesPeriodesCalendrierSurChangementAnneeScolaire, void, (Valeur, bool, AConserverLesPeriodes), \
    (Valeur, uint32_t, ANombreSemaines), (Valeur, uint32_t, AAncienNombreSemaines),                                   \
    (Valeur, TDateTime, ANouvellePremiereDate), (Valeur, TDateTime, ANouvelleDerniereDate),                           \
    (Const, TDomaineDynArray, ADomainesFrequences))                                                                   \
  E(Methode, DetacherDesAutresCalendriers, void, (Valeur, Numero(TypePeriodeCalendrier), ANumeroPeriodeCalendrier),   \
    (Valeur, Numero(TypeCalendrier), ANumeroCalendrierDeReference))
NV_INTERFACE(IServicePeriodeCalendrier, IInterface)

// The folder objects' service, whole (slot order): Creer a folder object from the record; Modifier
// replaces the object's record (its Ident kept); ModifierCouleur its colour.
#define NV_INTERFACE_IServiceObjetDossier(E)                                                                      \
  E(Guid, "{050F5373-3098-415C-9F3D-7C7CD9092C4D}")                                                               \
  E(Methode, Creer, IPtr<IResultat>, (Var, Article(TypeObjetDossier), AObjetDossier),                             \
    (Out, Numero(TypeObjetDossier), ANumeroCree))                                                                 \
  E(Methode, Modifier, IPtr<IResultat>, (Valeur, Numero(TypeObjetDossier), ANumeroObjetDossier),                  \
    (Var, Article(TypeObjetDossier), AObjetDossier))                                                              \
  E(Methode, ModifierCouleur, IPtr<IResultat>, (Valeur, Numero(TypeObjetDossier), ANumeroObjetDossier),           \
    (Valeur, TColor, AColor))                                                                                     \
  E(Methode, Supprimer, IPtr<IResultat>, (Valeur, Numero(TypeObjetDossier), ANumeroObjetDossier))                 \
  E(Tableau, SupprimerTableau, Supprimer, Suppression, (Const, Numeros(TypeObjetDossier), ATableauObjetsDossier), \
    (Valeur, TypeOptionOperationTableau, AOption))
NV_INTERFACE(IServiceObjetDossier, IInterface)

// The rooms' memberships of groups of rooms, whole (slot order): a room that joins a group loses its own
// availabilities, one that leaves it receives a copy of the group's; MiseAJourPrioriteTableau numbers the
// priorities 1, 2, ... in array order; RaccrochementGroupeTableau moves the rooms into another group after
// its priority APrioriteMax.
#define NV_INTERFACE_IServiceRelationSalles(E)                                                                        \
  E(Guid, "{60117620-A6D4-4D8E-A37C-32E2F894FBD8}")                                                                   \
  E(Methode, CreerSurModele, void, (Var, Article(TypeRelationSalles), ARelationSalles),                               \
    (Out, Numero(TypeRelationSalles), ANumeroCree))                                                                   \
  E(Methode, Creer, void, (Valeur, Numero(TypeSalle), ANumeroGroupe), (Valeur, Numero(TypeSalle), ANumeroSalle),      \
    (Valeur, uint32_t, APriorite), (Out, Numero(TypeRelationSalles), ANumeroCree))                                    \
  E(Methode, Supprimer, void, (Valeur, Numero(TypeRelationSalles), ANumeroRelationSalles))                            \
  E(Tableau, SupprimerTableau, Supprimer, Suppression, (Const, Numeros(TypeRelationSalles), ATableauRelationsSalles), \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                    \
  E(Methode, ModifierPrioriteSalleRelationSalle, void, (Valeur, Numero(TypeRelationSalles), ANumeroRelationSalles),   \
    (Valeur, uint32_t, APriorite))                                                                                    \
  E(Methode, MiseAJourPrioriteTableau, IPtr<IResultat>, (Const, Numeros(TypeRelationSalles), ATableauRelationSalles), \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                    \
  E(Methode, RaccrochementGroupeTableau, IPtr<IResultat>,                                                             \
    (Const, Numeros(TypeRelationSalles), ATableauRelationSalles), (Valeur, Numero(TypeSalle), ANumeroGroupe),         \
    (Valeur, uint32_t, APrioriteMax), (Valeur, TypeOptionOperationTableau, AOption))
NV_INTERFACE(IServiceRelationSalles, IInterface)

}  // namespace nv
