// The services of the council tables, declared whole in the form of invokable interfaces
// (kernel/interfaces_invocables.h), methods in slot order: the marking periods, the council sessions, the
// class councils and their courses, the hindering courses and the hours of a session, the convocations,
// the councils' and the participants' unavailabilities, the council chairs and the other participants.
// The timetable-table services implement them; callers reach them through the base's proxies
// (`GetService`). A creation or a copy gives the new record's number in ANumeroCree; the array methods
// report the elements that failed in their result; every other failure raises.
//
// Places are session places (the working day's rank in the session × `DureeParJour` + the place in the
// council day; 0xFFFF: not placed). A participant is a genre (`TypeGenreParticipantConseil`) and a number
// in the table of that genre.
// Threads: declarations only.
#pragma once

#include <cstdint>
#include <string>

#include "core/couleurs.h"
#include "core/date_heure.h"
#include "core/listes.h"
#include "core/resultat.h"
#include "core/type_info.h"
#include "kernel/interfaces_invocables.h"
#include "model/shared/genres_ressource.h"
#include "model/timetable/resultat_operation_tableau.h"
#include "model/timetable/table_zyv_conseils.h"
#include "model/timetable/table_zyv_convocations_conseil.h"
#include "model/timetable/table_zyv_participants_conseil.h"
#include "model/timetable/types_cours.h"

namespace nv {

// The kinds of impossibility of a council's place: another council placed or locked there, a participant
// obligatory in another council there, an unavailability, a teachers' council, a hindering course,
// another convened participant's council.
NV_ENUM(TypeDiagnosticConseil, uint8_t, DConseil, DConseilVerrouille, DConseilObligatoire, DIndisponible, DConseilProf,
        DCoursGenant, DConseilAutre)
using TypeDiagnosticsConseil = TEnsemble<TypeDiagnosticConseil, 8>;

// Creer: a marking period of that label (20 characters kept), no reference to check; Supprimer moves the
// period's sessions to the continuous-assessment period first; the standard periods are refused.
#define NV_INTERFACE_IServicePeriodeNotation(E)                                                                \
  E(Guid, "{F9FA7B1D-B8F5-4B1F-AD2C-FA9EF10EADD7}")                                                            \
  E(Methode, CreerSurModele, void, (Var, TypePeriodeNotation, APeriodeNotation), (Out, uint32_t, ANumeroCree)) \
  E(Methode, Creer, void, (Const, std::string, ALibelle), (Out, uint32_t, ANumeroCree))                        \
  E(Methode, Supprimer, void, (Valeur, uint32_t, ANumeroPeriodeNotation))                                      \
  E(Methode, ModifierLibelle, void, (Valeur, uint32_t, ANumeroPeriodeNotation), (Const, std::string, ALibelle))
NV_INTERFACE(IServicePeriodeNotation, IInterface)

// A session's changes of dates, of council day and of school year are carried over to its councils and
// the unavailabilities given in it; `Dupliquer` copies it with what hangs on it.
#define NV_INTERFACE_IServiceSessionConseil(E)                                                                        \
  E(Guid, "{39C9C7E0-45BA-4240-B1BF-93D030E30D2C}")                                                                   \
  E(Methode, CreerSurModele, void, (Var, TypeSessionConseil, ASessionConseil), (Out, uint32_t, ANumeroCree))          \
  E(Methode, Creer, void, (Const, std::string, ALibelle), (Valeur, TDateTime, ADateDebut),                            \
    (Valeur, TDateTime, ADateFin), (Valeur, uint32_t, APlaceRelativeAZyV), (Valeur, uint32_t, APlacesParSequence),    \
    (Valeur, uint32_t, ADureeParJour), (Valeur, uint32_t, AJoursDansSession), (Valeur, uint32_t, APlacesDansSession), \
    (Out, uint32_t, ANumeroCree))                                                                                     \
  E(Methode, Supprimer, void, (Valeur, uint32_t, ANumeroSessionConseil))                                              \
  E(Methode, ModifierSurModele, void, (Valeur, uint32_t, ANumeroSessionConseil),                                      \
    (Var, TypeSessionConseil, ASessionConseil))                                                                       \
  E(Methode, ModifierLibelle, void, (Valeur, uint32_t, ANumeroSessionConseil), (Const, std::string, ALibelle))        \
  E(Methode, ModifierDates, void, (Valeur, uint32_t, ANumeroSessionConseil), (Valeur, TDateTime, ADateDebut),         \
    (Valeur, TDateTime, ADateFin))                                                                                    \
  E(Methode, ModifierJoursEtPlacesDans, void, (Valeur, uint32_t, ANumeroSessionConseil),                              \
    (Valeur, uint32_t, AJoursDansSession), (Valeur, uint32_t, APlacesDansSession))                                    \
  E(Methode, ModifierPeriodeNotationSessionConseil, void, (Valeur, uint32_t, ANumeroSessionConseil),                  \
    (Valeur, uint32_t, ANumeroPeriodeNotation))                                                                       \
  E(Methode, ModifierPeriodeNotationTableau, IPtr<IResultat>, (Const, TCardinalDynArray, ATableauSessionsConseil),    \
    (Valeur, uint32_t, ANumeroPeriodeNotation), (Valeur, TypeOptionOperationTableau, AOption))                        \
  E(Methode, TraiterSessionSurModificationPlageDates, void, (Valeur, uint32_t, ANumeroSessionConseil),                \
    (Valeur, TDateTime, ADateDebut), (Valeur, TDateTime, ADateFin), (Valeur, bool, ASansVerificationVerrouillage))    \
  E(Methode, TraiterSessionSurModificationPlageHoraire, void, (Valeur, uint32_t, ANumeroSessionConseil),              \
    (Valeur, uint32_t, ANouvellePlaceDebut), (Valeur, uint32_t, ANouvellePlaceFin),                                   \
    (Valeur, uint32_t, ANouvellePlaceParSequence))                                                                    \
  E(Methode, TraiterTableauSessionsSurModificationPlageHoraire, IPtr<IResultat>,                                      \
    (Const, TCardinalDynArray, ATableauSessionConseil), (Valeur, uint32_t, ANouvellePlaceDebut),                      \
    (Valeur, uint32_t, ANouvellePlaceFin), (Valeur, uint32_t, ANouvellePlaceParSequence),                             \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                    \
  E(Methode, TraiterSessionSurChangementAnneeScolaire, void, (Valeur, uint32_t, ANumeroSessionConseil),               \
    (Valeur, bool, AConserverLesConseils), (Valeur, bool, ADepositionnerLesConseils),                                 \
    (Valeur, TDateTime, AAnciennePremiereDate))                                                                       \
  E(Methode, TraiterTableauSessionsSurChangementAnneeScolaire, IPtr<IResultat>,                                       \
    (Const, TCardinalDynArray, ATableauSessionConseil), (Valeur, bool, AConserverLesConseils),                        \
    (Valeur, bool, ADepositionnerLesConseils), (Valeur, TDateTime, AAnciennePremiereDate),                            \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                    \
  E(Methode, TraiterSurModificationSession, IPtr<IResultat>, (Valeur, uint32_t, ANumeroSessionConseil),               \
    (Const, TypeSessionConseil, ASessionConseil), (Valeur, int32_t, APlaceDebut), (Valeur, int32_t, APlaceFin))       \
  E(Methode, Dupliquer, void, (Valeur, uint32_t, ANoSession), (Const, std::string, ANouveauLibelle),                  \
    (Valeur, TDateTime, ANouvelleDate), (Valeur, bool, ASupprimerIndispos), (Valeur, bool, ADepositionnerConseils),   \
    (Out, uint32_t, ANoSessionCree))
NV_INTERFACE(IServiceSessionConseil, IInterface)

// A class council: one per class with its teaching team (`Nouveau`), deleted with its course, its
// convocations and its unavailabilities; moved with its session's dates or the school year; its
// participants made obligatory (unplacing a council that this makes impossible where it stands); copied
// into another session. The out array of `SetObligatoireTableauProfsDansTableauConseils` travels as plain
// numbers.
#define NV_INTERFACE_IServiceConseilDeClasse(E)                                                                       \
  E(Guid, "{450E046B-6AD4-4F70-B70A-7A02B95CAEF3}")                                                                   \
  E(Methode, CreerSurModele, void, (Var, TypeConseilDeClasse, AConseilDeClasse), (Out, uint32_t, ANumeroCree))        \
  E(Methode, Creer, void, (Valeur, uint32_t, ANumeroSession), (Valeur, uint32_t, ANumeroCours),                       \
    (Out, uint32_t, ANumeroCree))                                                                                     \
  E(Methode, Supprimer, void, (Valeur, uint32_t, ANumeroConseilDeClasse))                                             \
  E(Methode, SupprimerTableau, IPtr<IResultat>, (Const, TCardinalDynArray, ATableauConseilsDeClasse),                 \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                    \
  E(Methode, SupprimerTous, IPtr<IResultat>, (Valeur, TypeOptionOperationTableau, AOption))                           \
  E(Methode, ModifierClotureNotes, void, (Valeur, uint32_t, ANumeroConseilDeClasse),                                  \
    (Valeur, TDateTime, AClotureNotes))                                                                               \
  E(Methode, ModifierCouleurConseil, void, (Valeur, uint32_t, ANumeroConseilDeClasse),                                \
    (Valeur, TColor, ACouleurConseil))                                                                                \
  E(Methode, TraiterConseilSurModificationPlageDates, void, (Valeur, uint32_t, ANumeroConseilDeClasse),               \
    (Valeur, TDateTime, ADateDebut), (Valeur, TDateTime, ADateFin), (Valeur, int32_t, AOffSetDateDebut),              \
    (Valeur, int32_t, AOffSetDateFin))                                                                                \
  E(Methode, TraiterTableauConseilsSurModificationPlageDates, IPtr<IResultat>,                                        \
    (Const, TCardinalDynArray, ATableauConseilsDeClasse), (Valeur, TDateTime, ADateDebut),                            \
    (Valeur, TDateTime, ADateFin), (Valeur, int32_t, AOffSetDateDebut), (Valeur, int32_t, AOffSetDateFin),            \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                    \
  E(Methode, TraiterConseilSurChangementAnneeScolaire, void, (Valeur, uint32_t, ANumeroConseilDeClasse),              \
    (Valeur, bool, ADepositionner), (Valeur, uint32_t, APlacesDansSession))                                           \
  E(Methode, TraiterTableauConseilsSurChangementAnneeScolaire, IPtr<IResultat>,                                       \
    (Const, TCardinalDynArray, ATableauConseilsDeClasse), (Valeur, bool, ADepositionner),                             \
    (Valeur, uint32_t, APlacesDansSession), (Valeur, TypeOptionOperationTableau, AOption))                            \
  E(Methode, RendreObligatoireParticipantDeConvocationDans, void, (Valeur, uint32_t, ANumeroConseilDeClasse),         \
    (Valeur, TypeGenreParticipantConseil, AGenreParticipant), (Valeur, uint32_t, ANumeroParticipant),                 \
    (Valeur, bool, AAjouterRessourceDansConseil), (Valeur, TypeDiagnosticsConseil, AContraintesAPrendreEnCompte),     \
    (Out, bool, AConseilEstDepositionne))                                                                             \
  E(Methode, SetObligatoireTableauProfsDansTableauConseils, IPtr<IResultat>,                                          \
    (Const, TCardinalDynArray, ATabProfesseurs), (Const, TCardinalDynArray, ATabConseils),                            \
    (Valeur, bool, AObligatoire), (Valeur, bool, ADepositionnerConseils),                                             \
    (Out, TCardinalDynArray, AConseilsDepositionnes), (Valeur, TypeOptionOperationTableau, AOption))                  \
  E(Methode, RendreObligatoireParticipantDeConvocationDansTableau, IPtr<IResultat>,                                   \
    (Const, TCardinalDynArray, ATableauConseilsDeClasse), (Valeur, TypeGenreParticipantConseil, AGenreParticipant),   \
    (Valeur, uint32_t, ANumeroParticipant), (Valeur, bool, AAjouterRessourceDansConseil),                             \
    (Valeur, TypeDiagnosticsConseil, AContraintesAPrendreEnCompte), (Out, TCardinalDynArray, AConseilsDepositionnes), \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                    \
  E(Methode, RendreObligatoireProfesseurNumeroDans, void, (Valeur, uint32_t, ANumeroConseilDeClasse),                 \
    (Valeur, uint32_t, ANumeroProfesseur), (Valeur, bool, AAjouterRessourceDansConseil),                              \
    (Valeur, TypeDiagnosticsConseil, AContraintesAPrendreEnCompte), (Out, bool, AConseilEstDepositionne))             \
  E(Methode, RendreObligatoireProfesseurNumeroDansTableau, IPtr<IResultat>,                                           \
    (Const, TCardinalDynArray, ATableauConseilsDeClasse), (Valeur, uint32_t, ANumeroProfesseur),                      \
    (Valeur, bool, AAjouterRessourceDansConseil), (Valeur, TypeDiagnosticsConseil, AContraintesAPrendreEnCompte),     \
    (Out, TCardinalDynArray, AConseilsDepositionnes), (Valeur, TypeOptionOperationTableau, AOption))                  \
  E(Methode, Nouveau, IPtr<IResultat>, (Valeur, uint32_t, ANumeroSession),                                            \
    (Const, TCardinalDynArray, ATableauClasses), (Const, TCardinalDynArray, ATableauPeriodesCalendrier),              \
    (Valeur, uint32_t, ANumeroSessionPourPresence), (Valeur, bool, AAvecTouteLEquipe),                                \
    (Valeur, bool, AConserverCritereObligatoire), (Out, TCardinalDynArray, AConseilsCrees),                           \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                    \
  E(Methode, EnleverProfesseurDesConseils, void, (Valeur, uint32_t, ANumeroProfesseur),                               \
    (Valeur, uint32_t, ANumeroSession))                                                                               \
  E(Methode, EnleverDuConseilRessourceNumeroDuGenre, void, (Valeur, uint32_t, ANumeroConseilDeClasse),                \
    (Valeur, uint32_t, ANumeroRessource), (Valeur, TypeGenreRessource, AGenreRessource))                              \
  E(Methode, DupliquerConseilDansSession, void, (Valeur, uint32_t, ANoConseil), (Valeur, uint32_t, ANoSessionCible),  \
    (Valeur, bool, ADepositionnerConseils), (Valeur, bool, ADupliquerIndispos), (Out, uint32_t, ANoConseilCree))
NV_INTERFACE(IServiceConseilDeClasse, IInterface)

// The course of a council: every method does nothing to a course that is not a council's; a locked
// council is never unplaced.
#define NV_INTERFACE_IServiceCoursConseilDeClasse(E)                                                                   \
  E(Guid, "{1EA36FDF-26BA-46FF-A847-B04CE355014E}")                                                                    \
  E(Methode, DepositionnerCoursConseil, void, (Valeur, uint32_t, ANoCoursConseil))                                     \
  E(Methode, DepositionnerTableauCoursConseil, IPtr<IResultat>, (Const, TCardinalDynArray, ATableauCours),             \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                     \
  E(Methode, DeverrouillerCoursConseil, void, (Valeur, uint32_t, ANoCoursConseil))                                     \
  E(Methode, VerrouillerCoursConseil, void, (Valeur, uint32_t, ANoCoursConseil))                                       \
  E(Methode, ModifierDerniereModifCoursConseil, void, (Valeur, uint32_t, ANoCoursConseil),                             \
    (Valeur, TDateTime, ADerniereModif))                                                                               \
  E(Methode, ModifierPresidentConseilCoursConseil, void, (Valeur, uint32_t, ANoCoursConseil),                          \
    (Valeur, uint32_t, ANumeroPresident))                                                                              \
  E(Methode, ModifierPresidentConseilTableauCoursConseils, IPtr<IResultat>, (Const, TCardinalDynArray, ATableauCours), \
    (Valeur, uint32_t, ANumeroPresident), (Valeur, TypeOptionOperationTableau, AOption))                               \
  E(Methode, ModifieEtatPlaceEtDureeCoursConseil, void, (Valeur, uint32_t, ANoCoursConseil),                           \
    (Valeur, TypeEtatCours, AEtatConseil), (Valeur, uint32_t, APlace), (Valeur, uint32_t, ADuree))
NV_INTERFACE(IServiceCoursConseilDeClasse, IInterface)

// The hindering courses of a session: one course at a priority, or every course that may hinder it
// (`CreerPourSession`, each once); a priority may not become obligatory under a council where one of the
// course's resources is obligatory (`ChangerPrioriteDuCoursNumeroDeSessionNumero` answers false).
#define NV_INTERFACE_IServiceCoursGenantSession(E)                                                                   \
  E(Guid, "{B11146B5-9BF3-4B85-BC26-09D38896437C}")                                                                  \
  E(Methode, CreerSurModele, void, (Var, TypeCoursGenantSession, ACoursGenantSession), (Out, uint32_t, ANumeroCree)) \
  E(Methode, Creer, void, (Valeur, uint32_t, ANumeroSession), (Valeur, uint32_t, ANumeroCours),                      \
    (Valeur, TypePrioriteCoursGenant, APriorite), (Out, uint32_t, ANumeroCree))                                      \
  E(Methode, CreerPourSession, void, (Valeur, uint32_t, ANumeroSession))                                             \
  E(Methode, Supprimer, void, (Valeur, uint32_t, ANumeroCoursGenantSession))                                         \
  E(Methode, SupprimerTableau, IPtr<IResultat>, (Const, TCardinalDynArray, ATableauCoursGenantsSession),             \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                   \
  E(Methode, ModifierPriorite, void, (Valeur, uint32_t, ANumeroCoursGenantSession),                                  \
    (Valeur, TypePrioriteCoursGenant, APriorite))                                                                    \
  E(Methode, ModifierPrioriteTableau, IPtr<IResultat>, (Const, TCardinalDynArray, ATableauCoursGenantsSession),      \
    (Valeur, TypePrioriteCoursGenant, APriorite), (Valeur, TypeOptionOperationTableau, AOption))                     \
  E(Methode, ChangerPrioriteDuCoursNumeroDeSessionNumero, bool, (Valeur, uint32_t, ANumeroCours),                    \
    (Valeur, uint32_t, ANumeroSession), (Valeur, TypePrioriteCoursGenant, APriorite))                                \
  E(Methode, ChangerTableauPrioriteDesCoursDeSessionNumero, IPtr<IResultat>,                                         \
    (Const, TCardinalDynArray, ATableauCours), (Valeur, uint32_t, ANumeroSession),                                   \
    (Valeur, TypePrioriteCoursGenant, APriorite), (Valeur, TypeOptionOperationTableau, AOption))
NV_INTERFACE(IServiceCoursGenantSession, IInterface)

// The clock times shown for the places of a session's council day.
#define NV_INTERFACE_IServiceHoraireSession(E)                                                                \
  E(Guid, "{33749F90-D1BC-4D9D-9218-3D0B08B30716}")                                                           \
  E(Methode, CreerSurModele, void, (Var, TypeHoraireSession, AHoraireSession), (Out, uint32_t, ANumeroCree))  \
  E(Methode, Creer, void, (Valeur, uint32_t, ANumeroSession), (Valeur, uint32_t, APlaceDansJour),             \
    (Valeur, TypePositionPlage, APositionPlage), (Valeur, TDateTime, AHoraire), (Out, uint32_t, ANumeroCree)) \
  E(Methode, Supprimer, void, (Valeur, uint32_t, ANumeroHoraireSession))                                      \
  E(Methode, SupprimerTableau, IPtr<IResultat>, (Const, TCardinalDynArray, ATableauHorairesSession),          \
    (Valeur, TypeOptionOperationTableau, AOption))                                                            \
  E(Methode, ModifierHoraire, void, (Valeur, uint32_t, ANumeroHoraireSession), (Valeur, TDateTime, AHoraire))
NV_INTERFACE(IServiceHoraireSession, IInterface)

// Who is convened to a council, and whether the presence is obligatory.
#define NV_INTERFACE_IServiceConvocationConseil(E)                                                                   \
  E(Guid, "{43EC435C-AB80-4205-AC19-429C12155118}")                                                                  \
  E(Methode, CreerSurModele, void, (Var, TypeConvocationConseil, AConvocationConseil), (Out, uint32_t, ANumeroCree)) \
  E(Methode, Creer, void, (Valeur, uint32_t, ANumeroConseil),                                                        \
    (Valeur, TypeGenreParticipantConseil, AGenreParticipant), (Valeur, uint32_t, ANumeroParticipant),                \
    (Out, uint32_t, ANumeroCree))                                                                                    \
  E(Methode, Supprimer, void, (Valeur, uint32_t, ANumeroConvocationConseil))                                         \
  E(Methode, SupprimerTableau, IPtr<IResultat>, (Const, TCardinalDynArray, ATableauConvocationsConseil),             \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                   \
  E(Methode, ModifierRessourceConvoquee, void, (Valeur, uint32_t, ANumeroConvocationConseil),                        \
    (Valeur, TypeGenreParticipantConseil, AGenreParticipant), (Valeur, uint32_t, ANumeroParticipant))                \
  E(Methode, ModifierRessourceConvoqueeTableau, IPtr<IResultat>, (Const, TCardinalDynArray, ATableauConvocations),   \
    (Valeur, TypeGenreParticipantConseil, AGenreParticipant), (Valeur, uint32_t, ANumeroParticipant),                \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                   \
  E(Methode, ModifierEstObligatoire, void, (Valeur, uint32_t, ANumeroConvocationConseil),                            \
    (Valeur, bool, AEstObligatoire))
NV_INTERFACE(IServiceConvocationConseil, IInterface)

// A council's own unavailabilities: its add and remove keep its ranges disjoint and non-adjacent.
#define NV_INTERFACE_IServiceIndisponibiliteConseil(E)                                                                 \
  E(Guid, "{4C783FA4-14B4-4411-B9B8-477ADBB88E74}")                                                                    \
  E(Methode, CreerSurModele, void, (Var, TypeIndisponibiliteConseil, AIndisponibiliteConseil),                         \
    (Out, uint32_t, ANumeroCree))                                                                                      \
  E(Methode, Creer, void, (Valeur, uint32_t, ANumeroConseil), (Valeur, uint32_t, APlaceDebut),                         \
    (Valeur, uint32_t, APlaceFin), (Out, uint32_t, ANumeroCree))                                                       \
  E(Methode, Supprimer, void, (Valeur, uint32_t, ANumeroIndisponibiliteConseil))                                       \
  E(Methode, SupprimerTableau, IPtr<IResultat>, (Const, TCardinalDynArray, ATableauIndisponibilitesConseil),           \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                     \
  E(Methode, ModifierPlaces, void, (Valeur, uint32_t, ANumeroIndisponibiliteConseil), (Valeur, uint32_t, APlaceDebut), \
    (Valeur, uint32_t, APlaceFin))                                                                                     \
  E(Methode, ModifierPlacesTableau, IPtr<IResultat>, (Const, TCardinalDynArray, ATableauIndisponibilitesConseil),      \
    (Valeur, uint32_t, APlaceDebut), (Valeur, uint32_t, APlaceFin), (Valeur, TypeOptionOperationTableau, AOption))     \
  E(Methode, EnleverIndisponibiliteAuConseil, void, (Valeur, uint32_t, ANumeroConseilDeClasse),                        \
    (Valeur, uint32_t, AEffaceDebut), (Valeur, uint32_t, AEffaceFin))                                                  \
  E(Methode, AjouterIndisponibiliteAuConseil, void, (Valeur, uint32_t, ANumeroConseilDeClasse),                        \
    (Valeur, uint32_t, AAjoutDebut), (Valeur, uint32_t, AAjoutFin))
NV_INTERFACE(IServiceIndisponibiliteConseil, IInterface)

// A participant's unavailabilities in a session: the same ranges kept per participant (session 0
// accepted by the add and remove).
#define NV_INTERFACE_IServiceIndisponibiliteParticipantConseil(E)                                                    \
  E(Guid, "{FEAC06EA-9D4D-4029-938D-F8758E73CE65}")                                                                  \
  E(Methode, CreerSurModele, void, (Var, TypeIndisponibiliteParticipantConseil, AIndisponibiliteParticipantConseil), \
    (Out, uint32_t, ANumeroCree))                                                                                    \
  E(Methode, Creer, void, (Valeur, uint32_t, ANumeroSession), (Valeur, uint32_t, APlaceDebut),                       \
    (Valeur, uint32_t, APlaceFin), (Valeur, TypeGenreParticipantConseil, AGenreParticipant),                         \
    (Valeur, uint32_t, ANumeroParticipant), (Out, uint32_t, ANumeroCree))                                            \
  E(Methode, Supprimer, void, (Valeur, uint32_t, ANumeroIndisponibiliteParticipantConseil))                          \
  E(Methode, SupprimerTableau, IPtr<IResultat>,                                                                      \
    (Const, TCardinalDynArray, ATableauIndisponibilitesParticipantConseil),                                          \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                   \
  E(Methode, ModifierPlaces, void, (Valeur, uint32_t, ANumeroIndisponibiliteParticipantConseil),                     \
    (Valeur, uint32_t, APlaceDebut), (Valeur, uint32_t, APlaceFin))                                                  \
  E(Methode, EnleverIndisponibiliteAuParticipantConseil, void, (Valeur, uint32_t, ANumeroSession),                   \
    (Valeur, TypeGenreParticipantConseil, AGenreParticipant), (Valeur, uint32_t, ANumeroParticipant),                \
    (Valeur, uint32_t, AEffaceDebut), (Valeur, uint32_t, AEffaceFin))                                                \
  E(Methode, AjouterIndisponibiliteAuParticipantConseil, void, (Valeur, uint32_t, ANumeroSession),                   \
    (Valeur, TypeGenreParticipantConseil, AGenreParticipant), (Valeur, uint32_t, ANumeroParticipant),                \
    (Valeur, uint32_t, AAjoutDebut), (Valeur, uint32_t, AAjoutFin))                                                  \
  E(Methode, DecalerIndispoParticipantSurModification, void,                                                         \
    (Valeur, uint32_t, ANumeroIndisponibiliteParticipantConseil), (Valeur, int32_t, AOffSetDateDebut),               \
    (Valeur, int32_t, ADureeParJourSession))                                                                         \
  E(Methode, DecalerTableauIndispoParticipantSurModification, IPtr<IResultat>,                                       \
    (Const, TCardinalDynArray, ATableauIndisposParticipant), (Valeur, int32_t, AOffSetDateDebut),                    \
    (Valeur, int32_t, ADureeParJourSession), (Valeur, TypeOptionOperationTableau, AOption))
NV_INTERFACE(IServiceIndisponibiliteParticipantConseil, IInterface)

// The council chairs and the other participants: the same eighteen methods over their own record (the
// other participant's `Creer` also takes the first name). The contact flags go to the person's contact
// record, made on the first flag; `ModifierCoordonnees` is what the contact-details service calls to detach
// a record it deletes, `ModifierCiviliteTableau` what the deletion of a civility calls to clear it.
#define NV_INTERFACE_PARTICIPANT_CONSEIL(E, TArticle, Article, Numero, Tableau)                                        \
  E(Methode, CreerSurModele, void, (Var, TArticle, Article), (Out, uint32_t, ANumeroCree))                             \
  NV_PARTICIPANT_CREER_##TArticle(E) E(Methode, Supprimer, void, (Valeur, uint32_t, Numero))                           \
      E(Methode, SupprimerTableau, IPtr<IResultat>, (Const, TCardinalDynArray, Tableau),                               \
        (Valeur, TypeOptionOperationTableau, AOption)) E(Methode, ModifierSurModele, void, (Valeur, uint32_t, Numero), \
                                                         (Var, TArticle, Article))                                     \
          E(Methode, ModifierCivilite, void, (Valeur, uint32_t, Numero), (Valeur, uint32_t, ANumeroCivilite)) E(       \
              Methode, ModifierCiviliteTableau, IPtr<IResultat>, (Const, TCardinalDynArray, Tableau),                  \
              (Valeur, uint32_t, ANumeroCivilite), (Valeur, TypeOptionOperationTableau, AOption))                      \
              E(Methode, ModifierNom, void, (Valeur, uint32_t, Numero), (Const, std::string, ANom))                    \
                  E(Methode, ModifierPrenom, void, (Valeur, uint32_t, Numero), (Const, std::string, APrenom)) E(       \
                      Methode, ModifierFonction, void, (Valeur, uint32_t, Numero), (Const, std::string, AFonction))    \
                      E(Methode, ModifierFonctionTableau, IPtr<IResultat>, (Const, TCardinalDynArray, Tableau),        \
                        (Const, std::string, AFonction), (Valeur, TypeOptionOperationTableau, AOption))                \
                          E(Methode, ModifierAvecSMS, void, (Valeur, uint32_t, Numero), (Valeur, bool, AAvecSMS))      \
                              E(Methode, ModifierAvecSMSTableau, IPtr<IResultat>, (Const, TCardinalDynArray, Tableau), \
                                (Valeur, bool, AAvecSMS), (Valeur, TypeOptionOperationTableau, AOption))               \
                                  E(Methode, ModifierAccepteEMail, void, (Valeur, uint32_t, Numero),                   \
                                    (Valeur, bool, AAccepteEMail))                                                     \
                                      E(Methode, ModifierAccepteEMailTableau, IPtr<IResultat>,                         \
                                        (Const, TCardinalDynArray, Tableau), (Valeur, bool, AAccepteEMail),            \
                                        (Valeur, TypeOptionOperationTableau, AOption))                                 \
                                          E(Methode, ModifierAccepteCourrier, void, (Valeur, uint32_t, Numero),        \
                                            (Valeur, bool, AAccepteCourrier))                                          \
                                              E(Methode, ModifierAccepteCourrierTableau, IPtr<IResultat>,              \
                                                (Const, TCardinalDynArray, Tableau), (Valeur, bool, AAccepteCourrier), \
                                                (Valeur, TypeOptionOperationTableau, AOption))                         \
                                                  E(Methode, ModifierCoordonnees, void, (Valeur, uint32_t, Numero),    \
                                                    (Valeur, uint32_t, ANumeroCoordonnees),                            \
                                                    (Valeur, bool, AAvecSuppression))
#define NV_PARTICIPANT_CREER_TypePresidentConseil(E) \
  E(Methode, Creer, void, (Const, std::string, ANom), (Out, uint32_t, ANumeroCree))
#define NV_PARTICIPANT_CREER_TypeAutreParticipantConseil(E) \
  E(Methode, Creer, void, (Const, std::string, ANom), (Const, std::string, APrenom), (Out, uint32_t, ANumeroCree))

#define NV_INTERFACE_IServicePresidentConseil(E)                                                        \
  E(Guid, "{FEBDDB32-0C42-4E55-BDF4-F06A19529549}")                                                     \
  NV_INTERFACE_PARTICIPANT_CONSEIL(E, TypePresidentConseil, APresidentConseil, ANumeroPresidentConseil, \
                                   ATableauPresidentsConseil)
NV_INTERFACE(IServicePresidentConseil, IInterface)
#define NV_INTERFACE_IServiceAutreParticipantConseil(E)                                      \
  E(Guid, "{06F04978-EB79-490F-AC8C-2B2BD58DE497}")                                          \
  NV_INTERFACE_PARTICIPANT_CONSEIL(E, TypeAutreParticipantConseil, AAutreParticipantConseil, \
                                   ANumeroAutreParticipantConseil, ATableauAutresParticipantsConseil)
NV_INTERFACE(IServiceAutreParticipantConseil, IInterface)

}  // namespace nv
