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
#include "model/shared/option_operation_tableau.h"
#include "model/timetable/resultat_operation_tableau.h"
#include "model/timetable/table_zyv_conseils.h"
#include "model/timetable/table_zyv_convocations_conseil.h"
#include "model/timetable/table_zyv_participants_conseil.h"
#include "model/timetable/types_cours.h"

namespace nv {

// Each interface below is written once as a list macro whose entries are passed to a macro
// parameter `E`, and `NV_INTERFACE` turns that list into a type. An entry is a `Guid`, a `Methode`
// with its result and arguments, or a `Tableau`, which names the one-record method it repeats over
// an array. The types declared here serve in these lists just as tags saying which table a number
// belongs to. Control runs from sessions to councils, then to the council's course, convocations
// and unavailabilities, so a session method taking dates has its counterpart in the council
// service.
struct TypeCivilite;
// Two methods use this tag. `Nouveau` takes an array of class numbers and gives the councils made
// in `AConseilsCrees`, so the numbers going in and those coming out belong to different tables.
// `EnleverDuConseilRessourceNumeroDuGenre` accepts a class as one of the five resource tables its
// genre can select. A class number can't stand in for its council's number in the other council
// methods: those expect `TypeConseilDeClasse`.
struct TypeClasse;
// Named just by `ModifierCoordonnees`, in the list shared by the chairs and the other
// participants. The contact record is a table of its own, which is why the person's methods take
// the person's number and this one takes both numbers. `AAvecSuppression` travels with the new
// number, so a caller has to settle both in the same call. The SMS, e-mail and letter flags are
// set through their own methods, with the person's number alone, and the caller never handles the
// contact record's number for them.
struct TypeCoordonnees;
// A council and its course are two records with two numbers. `IServiceConseilDeClasse` works on
// the council's number, whereas `IServiceCoursConseilDeClasse` expects the course's, in
// `ANoCoursConseil`; passing one for the other designates an unrelated record.
// `ModifieEtatPlaceEtDureeCoursConseil` carries state, place and duration in one call, so the
// three are given together. For hindering courses, `ModifierPriorite` takes the number of the
// hindering record, while `ChangerPrioriteDuCoursNumeroDeSessionNumero` takes the course and the
// session and reports a refusal through its bool, which callers must read since no exception
// signals it.
struct TypeCours;
// One of the five tables a participant's number can refer to, always through
// `NumeroSelonGenre(AGenreParticipant, ...)`. Those lists name teacher, chair, student,
// `TypeResponsable` and other participant in the same order everywhere, so a change to one list
// has to be made in all of them. The same number under two genres means two different people: 12
// with the student genre and 12 with the teacher genre are separate records. Genre and number must
// therefore be stored, compared and passed as a pair.
struct TypeEleve;
// Used by `EnleverDuConseilRessourceNumeroDuGenre` alone. Its tables are those of a course's
// resources (teacher, group, class, part of a class, room) and its genre is `TypeGenreRessource`,
// not the `TypeGenreParticipantConseil` of the convocations. The argument order differs too: here
// the number comes before the genre that gives it its meaning, while the participant methods put
// the genre first. A call modelled on a participant method would have these two arguments swapped.
struct TypeGroupe;
// Like the group, it appears just among the resource tables of
// `EnleverDuConseilRessourceNumeroDuGenre`. It isn't a participant genre, so a part of a class
// can't be convened or given unavailabilities of its own through these services.
struct TypePartieDeClasse;
// Taken by `Nouveau` alone, as the array `ATableauPeriodesCalendrier`. It must not be confused
// with `TypePeriodeNotation`, the marking period a session is attached to by
// `ModifierPeriodeNotationSessionConseil`: the two are separate tables, and a number from one has
// no meaning in the other. `Nouveau` also takes two session numbers of the same kind,
// `ANumeroSession` and `ANumeroSessionPourPresence`, which a type check could not tell apart if
// they were exchanged, so their order in the call matters.
struct TypePeriodeCalendrier;
// The one tag found in both genre lists, since a teacher is a convened participant and also a
// resource of the council's course. Teachers have methods of their own beside the genre-driven
// ones: `RendreObligatoireProfesseurNumeroDans` has the arguments of
// `RendreObligatoireParticipantDeConvocationDans` less the genre. Both report an unplaced council
// in `AConseilEstDepositionne`, and their array forms return the list of such councils, so a
// caller has to read that output to know which places were lost. `EnleverProfesseurDesConseils`
// works over a session instead of one council.
struct TypeProfesseur;
// Reached just through the participant genre, like the student. Neither is in the resource list,
// so `EnleverDuConseilRessourceNumeroDuGenre` can't take them out of a council; the convocation
// service works on their presence by the convocation's own number. When
// `ModifierRessourceConvoqueeTableau` gives one person to several convocations, the participant's
// number travels as `NumeroSansTable`: the declaration no longer ties it to a table, and the genre
// passed just before it is the sole indication of where the number belongs.
struct TypeResponsable;
// The last resource table of `EnleverDuConseilRessourceNumeroDuGenre`, and its sole use here. A
// room belongs to the council's course, not to its convocations, so it has no obligatory presence
// and no unavailability record in these interfaces.
struct TypeSalle;

// The kinds of impossibility of a council's place: another council placed or locked there, a participant
// obligatory in another council there, an unavailability, a teachers' council, a hindering course,
// another convened participant's council.
NV_ENUM(TypeDiagnosticConseil, uint8_t, DConseil, DConseilVerrouille, DConseilObligatoire, DIndisponible, DConseilProf,
        DCoursGenant, DConseilAutre)
using TypeDiagnosticsConseil = TEnsemble<TypeDiagnosticConseil, 8>;

// Creer: a marking period of that label (20 characters kept), no reference to check; Supprimer moves the
// period's sessions to the continuous-assessment period first; the standard periods are refused.
#define NV_INTERFACE_IServicePeriodeNotation(E)                                                            \
  E(Guid, "{F9FA7B1D-B8F5-4B1F-AD2C-FA9EF10EADD7}")                                                        \
  E(Methode, CreerSurModele, void, (Var, Article(TypePeriodeNotation), APeriodeNotation),                  \
    (Out, Numero(TypePeriodeNotation), ANumeroCree))                                                       \
  E(Methode, Creer, void, (Const, std::string, ALibelle), (Out, Numero(TypePeriodeNotation), ANumeroCree)) \
  E(Methode, Supprimer, void, (Valeur, Numero(TypePeriodeNotation), ANumeroPeriodeNotation))               \
  E(Methode, ModifierLibelle, void, (Valeur, Numero(TypePeriodeNotation), ANumeroPeriodeNotation),         \
    (Const, std::string, ALibelle))
// The name given here matches the end of the list macro's name, so renaming an interface means
// renaming both. Order in the list is a contract: after the inherited slots come `CreerSurModele`,
// `Creer`, `Supprimer` and `ModifierLibelle`, first to fourth. A method inserted after `Creer`
// would push `Supprimer` from third to fourth, and a caller built on the former order would reach
// the wrong method. A changed list therefore requires implementers and callers to be rebuilt
// together. The Guid identifies this interface and must stay unique among the lists, including
// when one is copied to start another.
NV_INTERFACE(IServicePeriodeNotation, IInterface)

// A session's changes of dates, of council day and of school year are carried over to its councils and
// the unavailabilities given in it; `Dupliquer` copies it with what hangs on it.
#define NV_INTERFACE_IServiceSessionConseil(E)                                                                         \
  E(Guid, "{39C9C7E0-45BA-4240-B1BF-93D030E30D2C}")                                                                    \
  E(Methode, CreerSurModele, void, (Var, Article(TypeSessionConseil), ASessionConseil),                                \
    (Out, Numero(TypeSessionConseil), ANumeroCree))                                                                    \
  E(Methode, Creer, void, (Const, std::string, ALibelle), (Valeur, TDateTime, ADateDebut),                             \
    (Valeur, TDateTime, ADateFin), (Valeur, uint32_t, APlaceRelativeAZyV), (Valeur, uint32_t, APlacesParSequence),     \
    (Valeur, uint32_t, ADureeParJour), (Valeur, uint32_t, AJoursDansSession), (Valeur, uint32_t, APlacesDansSession),  \
    (Out, Numero(TypeSessionConseil), ANumeroCree))                                                                    \
  E(Methode, Supprimer, void, (Valeur, Numero(TypeSessionConseil), ANumeroSessionConseil))                             \
  E(Methode, ModifierSurModele, void, (Valeur, Numero(TypeSessionConseil), ANumeroSessionConseil),                     \
    (Var, Article(TypeSessionConseil), ASessionConseil))                                                               \
  E(Methode, ModifierLibelle, void, (Valeur, Numero(TypeSessionConseil), ANumeroSessionConseil),                       \
    (Const, std::string, ALibelle))                                                                                    \
  E(Methode, ModifierDates, void, (Valeur, Numero(TypeSessionConseil), ANumeroSessionConseil),                         \
    (Valeur, TDateTime, ADateDebut), (Valeur, TDateTime, ADateFin))                                                    \
  E(Methode, ModifierJoursEtPlacesDans, void, (Valeur, Numero(TypeSessionConseil), ANumeroSessionConseil),             \
    (Valeur, uint32_t, AJoursDansSession), (Valeur, uint32_t, APlacesDansSession))                                     \
  E(Methode, ModifierPeriodeNotationSessionConseil, void, (Valeur, Numero(TypeSessionConseil), ANumeroSessionConseil), \
    (Valeur, Numero(TypePeriodeNotation), ANumeroPeriodeNotation))                                                     \
  E(Tableau, ModifierPeriodeNotationTableau, ModifierPeriodeNotationSessionConseil, Modification,                      \
    (Const, Numeros(TypeSessionConseil), ATableauSessionsConseil),                                                     \
    (Valeur, Numero(TypePeriodeNotation), ANumeroPeriodeNotation), (Valeur, TypeOptionOperationTableau, AOption))      \
  E(Methode, TraiterSessionSurModificationPlageDates, void,                                                            \
    (Valeur, Numero(TypeSessionConseil), ANumeroSessionConseil), (Valeur, TDateTime, ADateDebut),                      \
    (Valeur, TDateTime, ADateFin), (Valeur, bool, ASansVerificationVerrouillage))                                      \
  E(Methode, TraiterSessionSurModificationPlageHoraire, void,                                                          \
    (Valeur, Numero(TypeSessionConseil), ANumeroSessionConseil), (Valeur, uint32_t, ANouvellePlaceDebut),              \
    (Valeur, uint32_t, ANouvellePlaceFin), (Valeur, uint32_t, ANouvellePlaceParSequence))                              \
  E(Tableau, TraiterTableauSessionsSurModificationPlageHoraire, TraiterSessionSurModificationPlageHoraire,             \
    Modification, (Const, Numeros(TypeSessionConseil), ATableauSessionConseil),                                        \
    (Valeur, uint32_t, ANouvellePlaceDebut), (Valeur, uint32_t, ANouvellePlaceFin),                                    \
    (Valeur, uint32_t, ANouvellePlaceParSequence), (Valeur, TypeOptionOperationTableau, AOption))                      \
  E(Methode, TraiterSessionSurChangementAnneeScolaire, void,                                                           \
    (Valeur, Numero(TypeSessionConseil), ANumeroSessionConseil), (Valeur, bool, AConserverLesConseils),                \
    (Valeur, bool, ADepositionnerLesConseils), (Valeur, TDateTime, AAnciennePremiereDate))                             \
  E(Tableau, TraiterTableauSessionsSurChangementAnneeScolaire, TraiterSessionSurChangementAnneeScolaire, Modification, \
    (Const, Numeros(TypeSessionConseil), ATableauSessionConseil), (Valeur, bool, AConserverLesConseils),               \
    (Valeur, bool, ADepositionnerLesConseils), (Valeur, TDateTime, AAnciennePremiereDate),                             \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                     \
  E(Methode, TraiterSurModificationSession, IPtr<IResultat>,                                                           \
    (Valeur, Numero(TypeSessionConseil), ANumeroSessionConseil),                                                       \
    (Const, Article(TypeSessionConseil), ASessionConseil), (Valeur, int32_t, APlaceDebut),                             \
    (Valeur, int32_t, APlaceFin))                                                                                      \
  E(Methode, Dupliquer, void, (Valeur, Numero(TypeSessionConseil), ANoSession), (Const, std::string, ANouveauLibelle), \
    (Valeur, TDateTime, ANouvelleDate), (Valeur, bool, ASupprimerIndispos), (Valeur, bool, ADepositionnerConseils),    \
    (Out, Numero(TypeSessionConseil), ANoSessionCree))
NV_INTERFACE(IServiceSessionConseil, IInterface)

// A class council: one per class with its teaching team (`Nouveau`), deleted with its course, its
// convocations and its unavailabilities; moved with its session's dates or the school year; its
// participants made obligatory (unplacing a council that this makes impossible where it stands); copied
// into another session. The out array of `SetObligatoireTableauProfsDansTableauConseils` travels as plain
// numbers.
#define NV_INTERFACE_IServiceConseilDeClasse(E)                                                                        \
  E(Guid, "{450E046B-6AD4-4F70-B70A-7A02B95CAEF3}")                                                                    \
  E(Methode, CreerSurModele, void, (Var, Article(TypeConseilDeClasse), AConseilDeClasse),                              \
    (Out, Numero(TypeConseilDeClasse), ANumeroCree))                                                                   \
  E(Methode, Creer, void, (Valeur, Numero(TypeSessionConseil), ANumeroSession),                                        \
    (Valeur, Numero(TypeCours), ANumeroCours), (Out, Numero(TypeConseilDeClasse), ANumeroCree))                        \
  E(Methode, Supprimer, void, (Valeur, Numero(TypeConseilDeClasse), ANumeroConseilDeClasse))                           \
  E(Tableau, SupprimerTableau, Supprimer, Suppression,                                                                 \
    (Const, Numeros(TypeConseilDeClasse), ATableauConseilsDeClasse), (Valeur, TypeOptionOperationTableau, AOption))    \
  E(Methode, SupprimerTous, IPtr<IResultat>, (Valeur, TypeOptionOperationTableau, AOption))                            \
  E(Methode, ModifierClotureNotes, void, (Valeur, Numero(TypeConseilDeClasse), ANumeroConseilDeClasse),                \
    (Valeur, TDateTime, AClotureNotes))                                                                                \
  E(Methode, ModifierCouleurConseil, void, (Valeur, Numero(TypeConseilDeClasse), ANumeroConseilDeClasse),              \
    (Valeur, TColor, ACouleurConseil))                                                                                 \
  E(Methode, TraiterConseilSurModificationPlageDates, void,                                                            \
    (Valeur, Numero(TypeConseilDeClasse), ANumeroConseilDeClasse), (Valeur, TDateTime, ADateDebut),                    \
    (Valeur, TDateTime, ADateFin), (Valeur, int32_t, AOffSetDateDebut), (Valeur, int32_t, AOffSetDateFin))             \
  E(Tableau, TraiterTableauConseilsSurModificationPlageDates, TraiterConseilSurModificationPlageDates, Modification,   \
    (Const, Numeros(TypeConseilDeClasse), ATableauConseilsDeClasse), (Valeur, TDateTime, ADateDebut),                  \
    (Valeur, TDateTime, ADateFin), (Valeur, int32_t, AOffSetDateDebut), (Valeur, int32_t, AOffSetDateFin),             \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                     \
  E(Methode, TraiterConseilSurChangementAnneeScolaire, void,                                                           \
    (Valeur, Numero(TypeConseilDeClasse), ANumeroConseilDeClasse), (Valeur, bool, ADepositionner),                     \
    (Valeur, uint32_t, APlacesDansSession))                                                                            \
  E(Tableau, TraiterTableauConseilsSurChangementAnneeScolaire, TraiterConseilSurChangementAnneeScolaire, Modification, \
    (Const, Numeros(TypeConseilDeClasse), ATableauConseilsDeClasse), (Valeur, bool, ADepositionner),                   \
    (Valeur, uint32_t, APlacesDansSession), (Valeur, TypeOptionOperationTableau, AOption))                             \
  E(Methode, RendreObligatoireParticipantDeConvocationDans, void,                                                      \
    (Valeur, Numero(TypeConseilDeClasse), ANumeroConseilDeClasse),                                                     \
    (Valeur, TypeGenreParticipantConseil, AGenreParticipant),                                                          \
    (Valeur,                                                                                                           \
     NumeroSelonGenre(AGenreParticipant, TypeProfesseur, TypePresidentConseil, TypeEleve, TypeResponsable,             \
                      TypeAutreParticipantConseil),                                                                    \
     ANumeroParticipant),                                                                                              \
    (Valeur, bool, AAjouterRessourceDansConseil), (Valeur, TypeDiagnosticsConseil, AContraintesAPrendreEnCompte),      \
    (Out, bool, AConseilEstDepositionne))                                                                              \
  E(Methode, SetObligatoireTableauProfsDansTableauConseils, IPtr<IResultat>,                                           \
    (Const, Numeros(TypeProfesseur), ATabProfesseurs), (Const, Numeros(TypeConseilDeClasse), ATabConseils),            \
    (Valeur, bool, AObligatoire), (Valeur, bool, ADepositionnerConseils),                                              \
    (Out, TCardinalDynArray, AConseilsDepositionnes), (Valeur, TypeOptionOperationTableau, AOption))                   \
  E(Methode, RendreObligatoireParticipantDeConvocationDansTableau, IPtr<IResultat>,                                    \
    (Const, Numeros(TypeConseilDeClasse), ATableauConseilsDeClasse),                                                   \
    (Valeur, TypeGenreParticipantConseil, AGenreParticipant),                                                          \
    (Valeur,                                                                                                           \
     NumeroSelonGenre(AGenreParticipant, TypeProfesseur, TypePresidentConseil, TypeEleve, TypeResponsable,             \
                      TypeAutreParticipantConseil),                                                                    \
     ANumeroParticipant),                                                                                              \
    (Valeur, bool, AAjouterRessourceDansConseil), (Valeur, TypeDiagnosticsConseil, AContraintesAPrendreEnCompte),      \
    (Out, Numeros(TypeConseilDeClasse), AConseilsDepositionnes), (Valeur, TypeOptionOperationTableau, AOption))        \
  E(Methode, RendreObligatoireProfesseurNumeroDans, void,                                                              \
    (Valeur, Numero(TypeConseilDeClasse), ANumeroConseilDeClasse),                                                     \
    (Valeur, Numero(TypeProfesseur), ANumeroProfesseur), (Valeur, bool, AAjouterRessourceDansConseil),                 \
    (Valeur, TypeDiagnosticsConseil, AContraintesAPrendreEnCompte), (Out, bool, AConseilEstDepositionne))              \
  E(Methode, RendreObligatoireProfesseurNumeroDansTableau, IPtr<IResultat>,                                            \
    (Const, Numeros(TypeConseilDeClasse), ATableauConseilsDeClasse),                                                   \
    (Valeur, Numero(TypeProfesseur), ANumeroProfesseur), (Valeur, bool, AAjouterRessourceDansConseil),                 \
    (Valeur, TypeDiagnosticsConseil, AContraintesAPrendreEnCompte),                                                    \
    (Out, Numeros(TypeConseilDeClasse), AConseilsDepositionnes), (Valeur, TypeOptionOperationTableau, AOption))        \
  E(Methode, Nouveau, IPtr<IResultat>, (Valeur, Numero(TypeSessionConseil), ANumeroSession),                           \
    (Const, Numeros(TypeClasse), ATableauClasses),                                                                     \
    (Const, Numeros(TypePeriodeCalendrier), ATableauPeriodesCalendrier),                                               \
    (Valeur, Numero(TypeSessionConseil), ANumeroSessionPourPresence), (Valeur, bool, AAvecTouteLEquipe),               \
    (Valeur, bool, AConserverCritereObligatoire), (Out, Numeros(TypeConseilDeClasse), AConseilsCrees),                 \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                     \
  E(Methode, EnleverProfesseurDesConseils, void, (Valeur, Numero(TypeProfesseur), ANumeroProfesseur),                  \
    (Valeur, Numero(TypeSessionConseil), ANumeroSession))                                                              \
  E(Methode, EnleverDuConseilRessourceNumeroDuGenre, void,                                                             \
    (Valeur, Numero(TypeConseilDeClasse), ANumeroConseilDeClasse),                                                     \
    (Valeur, NumeroSelonGenre(AGenreRessource, TypeProfesseur, TypeGroupe, TypeClasse, TypePartieDeClasse, TypeSalle), \
     ANumeroRessource),                                                                                                \
    (Valeur, TypeGenreRessource, AGenreRessource))                                                                     \
  E(Methode, DupliquerConseilDansSession, void, (Valeur, Numero(TypeConseilDeClasse), ANoConseil),                     \
    (Valeur, Numero(TypeSessionConseil), ANoSessionCible), (Valeur, bool, ADepositionnerConseils),                     \
    (Valeur, bool, ADupliquerIndispos), (Out, Numero(TypeConseilDeClasse), ANoConseilCree))
NV_INTERFACE(IServiceConseilDeClasse, IInterface)

// The course of a council: every method does nothing to a course that is not a council's; a locked
// council is never unplaced.
#define NV_INTERFACE_IServiceCoursConseilDeClasse(E)                                                        \
  E(Guid, "{1EA36FDF-26BA-46FF-A847-B04CE355014E}")                                                         \
  E(Methode, DepositionnerCoursConseil, void, (Valeur, Numero(TypeCours), ANoCoursConseil))                 \
  E(Methode, DepositionnerTableauCoursConseil, IPtr<IResultat>, (Const, Numeros(TypeCours), ATableauCours), \
    (Valeur, TypeOptionOperationTableau, AOption))                                                          \
  E(Methode, DeverrouillerCoursConseil, void, (Valeur, Numero(TypeCours), ANoCoursConseil))                 \
  E(Methode, VerrouillerCoursConseil, void, (Valeur, Numero(TypeCours), ANoCoursConseil))                   \
  E(Methode, ModifierDerniereModifCoursConseil, void, (Valeur, Numero(TypeCours), ANoCoursConseil),         \
    (Valeur, TDateTime, ADerniereModif))                                                                    \
  E(Methode, ModifierPresidentConseilCoursConseil, void, (Valeur, Numero(TypeCours), ANoCoursConseil),      \
    (Valeur, Numero(TypePresidentConseil), ANumeroPresident))                                               \
  E(Methode, ModifierPresidentConseilTableauCoursConseils, IPtr<IResultat>,                                 \
    (Const, Numeros(TypeCours), ATableauCours), (Valeur, Numero(TypePresidentConseil), ANumeroPresident),   \
    (Valeur, TypeOptionOperationTableau, AOption))                                                          \
  E(Methode, ModifieEtatPlaceEtDureeCoursConseil, void, (Valeur, Numero(TypeCours), ANoCoursConseil),       \
    (Valeur, TypeEtatCours, AEtatConseil), (Valeur, uint32_t, APlace), (Valeur, uint32_t, ADuree))
NV_INTERFACE(IServiceCoursConseilDeClasse, IInterface)

// The hindering courses of a session: one course at a priority, or every course that may hinder it
// (`CreerPourSession`, each once); a priority may not become obligatory under a council where one of the
// course's resources is obligatory (`ChangerPrioriteDuCoursNumeroDeSessionNumero` answers false).
#define NV_INTERFACE_IServiceCoursGenantSession(E)                                                         \
  E(Guid, "{B11146B5-9BF3-4B85-BC26-09D38896437C}")                                                        \
  E(Methode, CreerSurModele, void, (Var, Article(TypeCoursGenantSession), ACoursGenantSession),            \
    (Out, Numero(TypeCoursGenantSession), ANumeroCree))                                                    \
  E(Methode, Creer, void, (Valeur, Numero(TypeSessionConseil), ANumeroSession),                            \
    (Valeur, Numero(TypeCours), ANumeroCours), (Valeur, TypePrioriteCoursGenant, APriorite),               \
    (Out, Numero(TypeCoursGenantSession), ANumeroCree))                                                    \
  E(Methode, CreerPourSession, void, (Valeur, Numero(TypeSessionConseil), ANumeroSession))                 \
  E(Methode, Supprimer, void, (Valeur, Numero(TypeCoursGenantSession), ANumeroCoursGenantSession))         \
  E(Tableau, SupprimerTableau, Supprimer, Suppression,                                                     \
    (Const, Numeros(TypeCoursGenantSession), ATableauCoursGenantsSession),                                 \
    (Valeur, TypeOptionOperationTableau, AOption))                                                         \
  E(Methode, ModifierPriorite, void, (Valeur, Numero(TypeCoursGenantSession), ANumeroCoursGenantSession),  \
    (Valeur, TypePrioriteCoursGenant, APriorite))                                                          \
  E(Tableau, ModifierPrioriteTableau, ModifierPriorite, Modification,                                      \
    (Const, Numeros(TypeCoursGenantSession), ATableauCoursGenantsSession),                                 \
    (Valeur, TypePrioriteCoursGenant, APriorite), (Valeur, TypeOptionOperationTableau, AOption))           \
  E(Methode, ChangerPrioriteDuCoursNumeroDeSessionNumero, bool, (Valeur, Numero(TypeCours), ANumeroCours), \
    (Valeur, Numero(TypeSessionConseil), ANumeroSession), (Valeur, TypePrioriteCoursGenant, APriorite))    \
  E(Methode, ChangerTableauPrioriteDesCoursDeSessionNumero, IPtr<IResultat>,                               \
    (Const, Numeros(TypeCours), ATableauCours), (Valeur, Numero(TypeSessionConseil), ANumeroSession),      \
    (Valeur, TypePrioriteCoursGenant, APriorite), (Valeur, TypeOptionOperationTableau, AOption))
NV_INTERFACE(IServiceCoursGenantSession, IInterface)

// The clock times shown for the places of a session's council day.
#define NV_INTERFACE_IServiceHoraireSession(E)                                                                        \
  E(Guid, "{33749F90-D1BC-4D9D-9218-3D0B08B30716}")                                                                   \
  E(Methode, CreerSurModele, void, (Var, Article(TypeHoraireSession), AHoraireSession),                               \
    (Out, Numero(TypeHoraireSession), ANumeroCree))                                                                   \
  E(Methode, Creer, void, (Valeur, Numero(TypeSessionConseil), ANumeroSession), (Valeur, uint32_t, APlaceDansJour),   \
    (Valeur, TypePositionPlage, APositionPlage), (Valeur, TDateTime, AHoraire),                                       \
    (Out, Numero(TypeHoraireSession), ANumeroCree))                                                                   \
  E(Methode, Supprimer, void, (Valeur, Numero(TypeHoraireSession), ANumeroHoraireSession))                            \
  E(Tableau, SupprimerTableau, Supprimer, Suppression, (Const, Numeros(TypeHoraireSession), ATableauHorairesSession), \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                    \
  E(Methode, ModifierHoraire, void, (Valeur, Numero(TypeHoraireSession), ANumeroHoraireSession),                      \
    (Valeur, TDateTime, AHoraire))
NV_INTERFACE(IServiceHoraireSession, IInterface)

// Who is convened to a council, and whether the presence is obligatory.
#define NV_INTERFACE_IServiceConvocationConseil(E)                                                                  \
  E(Guid, "{43EC435C-AB80-4205-AC19-429C12155118}")                                                                 \
  E(Methode, CreerSurModele, void, (Var, Article(TypeConvocationConseil), AConvocationConseil),                     \
    (Out, Numero(TypeConvocationConseil), ANumeroCree))                                                             \
  E(Methode, Creer, void, (Valeur, Numero(TypeConseilDeClasse), ANumeroConseil),                                    \
    (Valeur, TypeGenreParticipantConseil, AGenreParticipant),                                                       \
    (Valeur,                                                                                                        \
     NumeroSelonGenre(AGenreParticipant, TypeProfesseur, TypePresidentConseil, TypeEleve, TypeResponsable,          \
                      TypeAutreParticipantConseil),                                                                 \
     ANumeroParticipant),                                                                                           \
    (Out, Numero(TypeConvocationConseil), ANumeroCree))                                                             \
  E(Methode, Supprimer, void, (Valeur, Numero(TypeConvocationConseil), ANumeroConvocationConseil))                  \
  E(Tableau, SupprimerTableau, Supprimer, Suppression,                                                              \
    (Const, Numeros(TypeConvocationConseil), ATableauConvocationsConseil),                                          \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                  \
  E(Methode, ModifierRessourceConvoquee, void, (Valeur, Numero(TypeConvocationConseil), ANumeroConvocationConseil), \
    (Valeur, TypeGenreParticipantConseil, AGenreParticipant),                                                       \
    (Valeur,                                                                                                        \
     NumeroSelonGenre(AGenreParticipant, TypeProfesseur, TypePresidentConseil, TypeEleve, TypeResponsable,          \
                      TypeAutreParticipantConseil),                                                                 \
     ANumeroParticipant))                                                                                           \
  E(Tableau, ModifierRessourceConvoqueeTableau, ModifierRessourceConvoquee, Modification,                           \
    (Const, Numeros(TypeConvocationConseil), ATableauConvocations),                                                 \
    (Valeur, TypeGenreParticipantConseil, AGenreParticipant), (Valeur, NumeroSansTable, ANumeroParticipant),        \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                  \
  E(Methode, ModifierEstObligatoire, void, (Valeur, Numero(TypeConvocationConseil), ANumeroConvocationConseil),     \
    (Valeur, bool, AEstObligatoire))
NV_INTERFACE(IServiceConvocationConseil, IInterface)

// A council's own unavailabilities: its add and remove keep its ranges disjoint and non-adjacent.
#define NV_INTERFACE_IServiceIndisponibiliteConseil(E)                                                              \
  E(Guid, "{4C783FA4-14B4-4411-B9B8-477ADBB88E74}")                                                                 \
  E(Methode, CreerSurModele, void, (Var, Article(TypeIndisponibiliteConseil), AIndisponibiliteConseil),             \
    (Out, Numero(TypeIndisponibiliteConseil), ANumeroCree))                                                         \
  E(Methode, Creer, void, (Valeur, Numero(TypeConseilDeClasse), ANumeroConseil), (Valeur, uint32_t, APlaceDebut),   \
    (Valeur, uint32_t, APlaceFin), (Out, Numero(TypeIndisponibiliteConseil), ANumeroCree))                          \
  E(Methode, Supprimer, void, (Valeur, Numero(TypeIndisponibiliteConseil), ANumeroIndisponibiliteConseil))          \
  E(Tableau, SupprimerTableau, Supprimer, Suppression,                                                              \
    (Const, Numeros(TypeIndisponibiliteConseil), ATableauIndisponibilitesConseil),                                  \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                  \
  E(Methode, ModifierPlaces, void, (Valeur, Numero(TypeIndisponibiliteConseil), ANumeroIndisponibiliteConseil),     \
    (Valeur, uint32_t, APlaceDebut), (Valeur, uint32_t, APlaceFin))                                                 \
  E(Tableau, ModifierPlacesTableau, ModifierPlaces, Modification,                                                   \
    (Const, Numeros(TypeIndisponibiliteConseil), ATableauIndisponibilitesConseil), (Valeur, uint32_t, APlaceDebut), \
    (Valeur, uint32_t, APlaceFin), (Valeur, TypeOptionOperationTableau, AOption))                                   \
  E(Methode, EnleverIndisponibiliteAuConseil, void, (Valeur, Numero(TypeConseilDeClasse), ANumeroConseilDeClasse),  \
    (Valeur, uint32_t, AEffaceDebut), (Valeur, uint32_t, AEffaceFin))                                               \
  E(Methode, AjouterIndisponibiliteAuConseil, void, (Valeur, Numero(TypeConseilDeClasse), ANumeroConseilDeClasse),  \
    (Valeur, uint32_t, AAjoutDebut), (Valeur, uint32_t, AAjoutFin))
NV_INTERFACE(IServiceIndisponibiliteConseil, IInterface)

// A participant's unavailabilities in a session: the same ranges kept per participant (session 0
// accepted by the add and remove).
#define NV_INTERFACE_IServiceIndisponibiliteParticipantConseil(E)                                                     \
  E(Guid, "{FEAC06EA-9D4D-4029-938D-F8758E73CE65}")                                                                   \
  E(Methode, CreerSurModele, void,                                                                                    \
    (Var, Article(TypeIndisponibiliteParticipantConseil), AIndisponibiliteParticipantConseil),                        \
    (Out, Numero(TypeIndisponibiliteParticipantConseil), ANumeroCree))                                                \
  E(Methode, Creer, void, (Valeur, Numero(TypeSessionConseil), ANumeroSession), (Valeur, uint32_t, APlaceDebut),      \
    (Valeur, uint32_t, APlaceFin), (Valeur, TypeGenreParticipantConseil, AGenreParticipant),                          \
    (Valeur,                                                                                                          \
     NumeroSelonGenre(AGenreParticipant, TypeProfesseur, TypePresidentConseil, TypeEleve, TypeResponsable,            \
                      TypeAutreParticipantConseil),                                                                   \
     ANumeroParticipant),                                                                                             \
    (Out, Numero(TypeIndisponibiliteParticipantConseil), ANumeroCree))                                                \
  E(Methode, Supprimer, void,                                                                                         \
    (Valeur, Numero(TypeIndisponibiliteParticipantConseil), ANumeroIndisponibiliteParticipantConseil))                \
  E(Tableau, SupprimerTableau, Supprimer, Suppression,                                                                \
    (Const, Numeros(TypeIndisponibiliteParticipantConseil), ATableauIndisponibilitesParticipantConseil),              \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                    \
  E(Methode, ModifierPlaces, void,                                                                                    \
    (Valeur, Numero(TypeIndisponibiliteParticipantConseil), ANumeroIndisponibiliteParticipantConseil),                \
    (Valeur, uint32_t, APlaceDebut), (Valeur, uint32_t, APlaceFin))                                                   \
  E(Methode, EnleverIndisponibiliteAuParticipantConseil, void, (Valeur, Numero(TypeSessionConseil), ANumeroSession),  \
    (Valeur, TypeGenreParticipantConseil, AGenreParticipant),                                                         \
    (Valeur,                                                                                                          \
     NumeroSelonGenre(AGenreParticipant, TypeProfesseur, TypePresidentConseil, TypeEleve, TypeResponsable,            \
                      TypeAutreParticipantConseil),                                                                   \
     ANumeroParticipant),                                                                                             \
    (Valeur, uint32_t, AEffaceDebut), (Valeur, uint32_t, AEffaceFin))                                                 \
  E(Methode, AjouterIndisponibiliteAuParticipantConseil, void, (Valeur, Numero(TypeSessionConseil), ANumeroSession),  \
    (Valeur, TypeGenreParticipantConseil, AGenreParticipant),                                                         \
    (Valeur,                                                                                                          \
     NumeroSelonGenre(AGenreParticipant, TypeProfesseur, TypePresidentConseil, TypeEleve, TypeResponsable,            \
                      TypeAutreParticipantConseil),                                                                   \
     ANumeroParticipant),                                                                                             \
    (Valeur, uint32_t, AAjoutDebut), (Valeur, uint32_t, AAjoutFin))                                                   \
  E(Methode, DecalerIndispoParticipantSurModification, void,                                                          \
    (Valeur, Numero(TypeIndisponibiliteParticipantConseil), ANumeroIndisponibiliteParticipantConseil),                \
    (Valeur, int32_t, AOffSetDateDebut), (Valeur, int32_t, ADureeParJourSession))                                     \
  E(Tableau, DecalerTableauIndispoParticipantSurModification, DecalerIndispoParticipantSurModification, Modification, \
    (Const, Numeros(TypeIndisponibiliteParticipantConseil), ATableauIndisposParticipant),                             \
    (Valeur, int32_t, AOffSetDateDebut), (Valeur, int32_t, ADureeParJourSession),                                     \
    (Valeur, TypeOptionOperationTableau, AOption))
NV_INTERFACE(IServiceIndisponibiliteParticipantConseil, IInterface)

// The council chairs and the other participants: the same eighteen methods over their own record (the
// other participant's `Creer` also takes the first name). The contact flags go to the person's contact
// record, made on the first flag; `ModifierCoordonnees` is what the contact-details service calls to detach
// a record it deletes, `ModifierCiviliteTableau` what the deletion of a civility calls to clear it.
#define NV_INTERFACE_PARTICIPANT_CONSEIL(E, TArticle, ARTICLE, NUMERO, TABLEAU)                                        \
  E(Methode, CreerSurModele, void, (Var, Article(TArticle), ARTICLE), (Out, Numero(TArticle), ANumeroCree))            \
  NV_PARTICIPANT_CREER_##TArticle(E) E(Methode, Supprimer, void, (Valeur, Numero(TArticle), NUMERO)) E(                \
      Methode, SupprimerTableau, IPtr<IResultat>, (Const, Numeros(TArticle), TABLEAU),                                 \
      (Valeur, TypeOptionOperationTableau, AOption))                                                                   \
      E(Methode, ModifierSurModele, void, (Valeur, Numero(TArticle), NUMERO), (Var, Article(TArticle), ARTICLE)) E(    \
          Methode, ModifierCivilite, void, (Valeur, Numero(TArticle), NUMERO),                                         \
          (Valeur, Numero(TypeCivilite), ANumeroCivilite)) E(Methode, ModifierCiviliteTableau, IPtr<IResultat>,        \
                                                             (Const, Numeros(TArticle), TABLEAU),                      \
                                                             (Valeur, Numero(TypeCivilite), ANumeroCivilite),          \
                                                             (Valeur, TypeOptionOperationTableau, AOption))            \
          E(Methode, ModifierNom, void, (Valeur, Numero(TArticle), NUMERO), (Const, std::string, ANom)) E(             \
              Methode, ModifierPrenom, void, (Valeur, Numero(TArticle), NUMERO), (Const, std::string, APrenom))        \
              E(Methode, ModifierFonction, void, (Valeur, Numero(TArticle), NUMERO), (Const, std::string, AFonction))  \
                  E(Methode, ModifierFonctionTableau, IPtr<IResultat>, (Const, Numeros(TArticle), TABLEAU),            \
                    (Const, std::string, AFonction), (Valeur, TypeOptionOperationTableau, AOption))                    \
                      E(Methode, ModifierAvecSMS, void, (Valeur, Numero(TArticle), NUMERO), (Valeur, bool, AAvecSMS))  \
                          E(Methode, ModifierAvecSMSTableau, IPtr<IResultat>, (Const, Numeros(TArticle), TABLEAU),     \
                            (Valeur, bool, AAvecSMS), (Valeur, TypeOptionOperationTableau, AOption))                   \
                              E(Methode, ModifierAccepteEMail, void, (Valeur, Numero(TArticle), NUMERO),               \
                                (Valeur, bool, AAccepteEMail)) E(Methode, ModifierAccepteEMailTableau,                 \
                                                                 IPtr<IResultat>, (Const, Numeros(TArticle), TABLEAU), \
                                                                 (Valeur, bool, AAccepteEMail),                        \
                                                                 (Valeur, TypeOptionOperationTableau, AOption))        \
                                  E(Methode, ModifierAccepteCourrier, void, (Valeur, Numero(TArticle), NUMERO),        \
                                    (Valeur, bool, AAccepteCourrier))                                                  \
                                      E(Methode, ModifierAccepteCourrierTableau, IPtr<IResultat>,                      \
                                        (Const, Numeros(TArticle), TABLEAU), (Valeur, bool, AAccepteCourrier),         \
                                        (Valeur, TypeOptionOperationTableau, AOption))                                 \
                                          E(Methode, ModifierCoordonnees, void, (Valeur, Numero(TArticle), NUMERO),    \
                                            (Valeur, Numero(TypeCoordonnees), ANumeroCoordonnees),                     \
                                            (Valeur, bool, AAvecSuppression))
#define NV_PARTICIPANT_CREER_TypePresidentConseil(E) \
  E(Methode, Creer, void, (Const, std::string, ANom), (Out, Numero(TypePresidentConseil), ANumeroCree))
#define NV_PARTICIPANT_CREER_TypeAutreParticipantConseil(E)                          \
  E(Methode, Creer, void, (Const, std::string, ANom), (Const, std::string, APrenom), \
    (Out, Numero(TypeAutreParticipantConseil), ANumeroCree))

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
