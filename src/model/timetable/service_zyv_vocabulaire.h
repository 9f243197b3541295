// The services of the course vocabulary (course labels, teaching modalities, weightings, disciplinary
// poles, absence reasons) and of the bank holidays, declared in the form of invokable interfaces
// (kernel/interfaces_invocables.h), methods in slot order: the course labels, the poles, the absence
// reasons and the bank holidays whole, the others up to the last method their initial-articles managers
// call. The timetable-table services complete the interfaces and implement them; callers reach them through
// the base's proxies (`GetService`). Every operation raises on failure; a creation gives the new
// article's number in ANumeroCree.
// Threads: declarations only.
#pragma once

#include <cstdint>
#include <string>

#include "core/date_heure.h"
#include "core/listes.h"
#include "core/resultat.h"
#include "kernel/interfaces_invocables.h"
#include "model/shared/genres_ressource.h"
#include "model/shared/option_operation_tableau.h"
#include "model/shared/table_drv_etiquette_cours.h"
#include "model/timetable/resultat_operation_tableau.h"
#include "model/timetable/table_zyv_absences.h"
#include "model/timetable/table_zyv_disponibilite.h"
#include "model/timetable/table_zyv_libelle_cours.h"
#include "model/timetable/table_zyv_modalite.h"
#include "model/timetable/table_zyv_pole_disciplinaire.h"
#include "model/timetable/table_zyv_ponderation.h"

namespace nv {

struct TypeModaliteGEP;
struct TypeProfesseur;

// Creer: a label of that text (cut to 20 characters); Supprimer: the label taken off its courses first;
// ModifierLibelle: the text (cut to 20 characters), refused for a predefined label.
#define NV_INTERFACE_IServiceLibelleCours(E)                                                            \
  E(Guid, "{03941B19-F3F2-405B-B1E1-35AF189E5C7F}")                                                     \
  E(Methode, CreerSurModele, void, (Var, Article(TypeLibelleCours), ALibelleCours),                     \
    (Out, Numero(TypeLibelleCours), ANumeroCree))                                                       \
  E(Methode, Creer, void, (Const, std::string, ALibelle), (Out, Numero(TypeLibelleCours), ANumeroCree)) \
  E(Methode, Supprimer, void, (Valeur, Numero(TypeLibelleCours), ANumeroLibelleCours))                  \
  E(Methode, ModifierLibelle, void, (Valeur, Numero(TypeLibelleCours), ANumeroLibelleCours),            \
    (Const, std::string, ALibelle))
NV_INTERFACE(IServiceLibelleCours, IInterface)

// Declared whole (methods in slot order). Creer: a modality of that national modality, code and label.
// ModifierGEPModalite / ModifierGEPTableauModalite: the national modality of one / several modalities (0:
// none). TraiterCorrespondances: matches the modalities with the national ones by code, in one transaction.
#define NV_INTERFACE_IServiceModalite(E)                                                                              \
  E(Guid, "{30A8D099-E920-47BA-9367-99E1294D2BFB}")                                                                   \
  E(Methode, CreerSurModele, void, (Var, Article(TypeModalite), AModalite), (Out, Numero(TypeModalite), ANumeroCree)) \
  E(Methode, Creer, void, (Valeur, Numero(TypeModaliteGEP), ANumeroModaliteGEP), (Const, std::string, ACode),         \
    (Const, std::string, ALibelle), (Out, Numero(TypeModalite), ANumeroCree))                                         \
  E(Methode, Supprimer, void, (Valeur, Numero(TypeModalite), ANumeroModalite))                                        \
  E(Methode, ModifierGEPModalite, void, (Valeur, Numero(TypeModalite), ANumeroModalite),                              \
    (Valeur, Numero(TypeModaliteGEP), ANumeroModaliteGEP))                                                            \
  E(Tableau, ModifierGEPTableauModalite, ModifierGEPModalite, Modification,                                           \
    (Const, Numeros(TypeModalite), ATableauModalites), (Valeur, Numero(TypeModaliteGEP), ANumeroModaliteGEP),         \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                    \
  E(Methode, ModifierCode, void, (Valeur, Numero(TypeModalite), ANumeroModalite), (Const, std::string, ACode))        \
  E(Methode, ModifierLibelle, void, (Valeur, Numero(TypeModalite), ANumeroModalite), (Const, std::string, ALibelle))  \
  E(Methode, TraiterCorrespondances, void)
NV_INTERFACE(IServiceModalite, IInterface)

// The weightings, whole (slot order). Creer: a weighting of that numerator and denominator (values not
// checked). Supprimer: what used it takes the neutral weighting. A change of numerator or denominator is
// refused ("Modification impossible") when the denominator would be zero.
#define NV_INTERFACE_IServicePonderation(E)                                                               \
  E(Guid, "{D9627821-9CAD-48E0-B6F9-CC8A76104839}")                                                       \
  E(Methode, CreerSurModele, void, (Var, Article(TypePonderation), APonderation),                         \
    (Out, Numero(TypePonderation), ANumeroCree))                                                          \
  E(Methode, Creer, void, (Valeur, double, ANumerateur), (Valeur, double, ADenominateur),                 \
    (Valeur, bool, ADepuisSTSWEB), (Out, Numero(TypePonderation), ANumeroCree))                           \
  E(Methode, Supprimer, void, (Valeur, Numero(TypePonderation), ANumeroPonderation))                      \
  E(Methode, ModifierNumerateur, void, (Valeur, Numero(TypePonderation), ANumeroPonderation),             \
    (Valeur, double, ANumerateur))                                                                        \
  E(Methode, ModifierDenominateur, void, (Valeur, Numero(TypePonderation), ANumeroPonderation),           \
    (Valeur, double, ADenominateur))                                                                      \
  E(Methode, ModifierDepuisSTSWEB, void, (Valeur, Numero(TypePonderation), ANumeroPonderation),           \
    (Valeur, bool, ADepuisSTSWEB))                                                                        \
  E(Tableau, ModifierDepuisSTSWEBTableau, ModifierDepuisSTSWEB, Modification,                             \
    (Const, Numeros(TypePonderation), ATableauPonderations), (Valeur, bool, ADepuisSTSWEB),               \
    (Valeur, TypeOptionOperationTableau, AOption))                                                        \
  E(Methode, ModifierNumerateurDenominateur, void, (Valeur, Numero(TypePonderation), ANumeroPonderation), \
    (Valeur, double, ANumerateur), (Valeur, double, ADenominateur))
NV_INTERFACE(IServicePonderation, IInterface)

// Creer: a pole of that label (cut to 30 characters); Supprimer: the pole with its teachers' links;
// ModifierCoordinateur: the coordinating teacher (0: none); ModifierCoordinateurTableau: the same for the
// poles given.
#define NV_INTERFACE_IServicePoleDisciplinaire(E)                                                            \
  E(Guid, "{8DE94C4B-2944-43C4-954E-F186EDB74A1D}")                                                          \
  E(Methode, CreerSurModele, void, (Var, Article(TypePoleDisciplinaire), APoleDisciplinaire),                \
    (Out, Numero(TypePoleDisciplinaire), ANumeroCree))                                                       \
  E(Methode, Creer, void, (Const, std::string, ALibelle), (Out, Numero(TypePoleDisciplinaire), ANumeroCree)) \
  E(Methode, Supprimer, void, (Valeur, Numero(TypePoleDisciplinaire), ANumeroPoleDisciplinaire))             \
  E(Methode, ModifierLibelle, void, (Valeur, Numero(TypePoleDisciplinaire), ANumeroPoleDisciplinaire),       \
    (Const, std::string, ALibelle))                                                                          \
  E(Methode, ModifierCoordinateur, void, (Valeur, Numero(TypePoleDisciplinaire), ANumeroPoleDisciplinaire),  \
    (Valeur, Numero(TypeProfesseur), ANumeroCoordinateur))                                                   \
  E(Tableau, ModifierCoordinateurTableau, ModifierCoordinateur, Modification,                                \
    (Const, Numeros(TypePoleDisciplinaire), ATableauPoleDisciplinaires),                                     \
    (Valeur, Numero(TypeProfesseur), ANumeroCoordinateur), (Valeur, TypeOptionOperationTableau, AOption))
NV_INTERFACE(IServicePoleDisciplinaire, IInterface)

// Creer: a reason of that colour, statuses per genre of resource, label (cut to 25 characters) and
// standard kind; Supprimer: the reason with its absences; ModifierStatutMotifDeGenre: the status of a
// genre (a class's also for the groups and the class parts); ModifierLibelle: refused for a standard
// reason.
#define NV_INTERFACE_IServiceMotifAbsenceRessource(E)                                                                \
  E(Guid, "{FB84C0BE-F0C1-4C87-8F7A-7E27283A5F82}")                                                                  \
  E(Methode, CreerSurModele, void, (Var, Article(TypeMotifAbsenceRessource), AMotifAbsenceRessource),                \
    (Out, Numero(TypeMotifAbsenceRessource), ANumeroCree))                                                           \
  E(Methode, Creer, void, (Valeur, TColor, ACouleurMotif), (Const, TypeTableauStatutsMotifs, AStatutMotif),          \
    (Const, std::string, ALibelle), (Valeur, TypeMotifAbsenceParDefaut, AGenreDefaut),                               \
    (Out, Numero(TypeMotifAbsenceRessource), ANumeroCree))                                                           \
  E(Methode, Supprimer, void, (Valeur, Numero(TypeMotifAbsenceRessource), ANumeroMotifAbsenceRessource))             \
  E(Methode, ModifierCouleurMotif, void, (Valeur, Numero(TypeMotifAbsenceRessource), ANumeroMotifAbsenceRessource),  \
    (Valeur, TColor, ACouleurMotif))                                                                                 \
  E(Methode, ModifierStatutMotifDeGenre, void,                                                                       \
    (Valeur, Numero(TypeMotifAbsenceRessource), ANumeroMotifAbsenceRessource), (Valeur, TypeGenreRessource, AGenre), \
    (Valeur, TypeStatutMotif, AStatutMotif))                                                                         \
  E(Methode, ModifierStatutDEP, void, (Valeur, Numero(TypeMotifAbsenceRessource), ANumeroMotifAbsenceRessource),     \
    (Valeur, TypeStatutDEP, AStatutDEP))                                                                             \
  E(Methode, ModifierLibelle, void, (Valeur, Numero(TypeMotifAbsenceRessource), ANumeroMotifAbsenceRessource),       \
    (Const, std::string, ALibelle))
NV_INTERFACE(IServiceMotifAbsenceRessource, IInterface)

// The bank holidays, kept merged (no two ranges overlap or touch): a creation or a change of dates merges
// the ranges and gives back the number that holds the range afterwards; SupprimerTous: every range, with
// the array option; MettreAJourLesFeriesSurModificationAnneeScolaireEnCours: the ranges cut to the school
// year, those outside it deleted.
#define NV_INTERFACE_IServiceJourFerie(E)                                                                          \
  E(Guid, "{C6ABD3EB-E2B2-4936-8C66-5DD43981D34A}")                                                                \
  E(Methode, CreerSurModele, void, (Var, Article(TypeJourFerie), AJourFerie),                                      \
    (Out, Numero(TypeJourFerie), ANumeroCree))                                                                     \
  E(Methode, Creer, void, (Valeur, TDateTime, ADateDebut), (Valeur, TDateTime, ADateFin),                          \
    (Out, Numero(TypeJourFerie), ANumeroCree))                                                                     \
  E(Methode, Supprimer, void, (Valeur, Numero(TypeJourFerie), ANumeroJourFerie))                                   \
  E(Tableau, SupprimerTableau, Supprimer, Suppression, (Const, Numeros(TypeJourFerie), ATableauJoursFeries),       \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                 \
  E(Methode, SupprimerTous, IPtr<IResultat>, (Valeur, TypeOptionOperationTableau, AOption))                        \
  E(Methode, ModifierDates, void, (Var, Numero(TypeJourFerie), ANumeroJourFerie), (Valeur, TDateTime, ADateDebut), \
    (Valeur, TDateTime, ADateFin))                                                                                 \
  E(Methode, RegrouperLesJoursFeries, void, (Var, Numero(TypeJourFerie), ANumeroJourFerie))                        \
  E(Methode, MettreAJourLesFeriesSurModificationAnneeScolaireEnCours, void, (Valeur, TDateTime, ADateDebutAnnee),  \
    (Valeur, TDateTime, ADateFinAnnee))
NV_INTERFACE(IServiceJourFerie, IInterface)

}  // namespace nv
