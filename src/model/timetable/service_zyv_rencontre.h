// The services of the parents' meetings, of their sessions, of the sessions' links (invited classes,
// teachers' rooms) and of the participants' unavailabilities, declared whole in the form of invokable
// interfaces (kernel/interfaces_invocables.h), methods in slot order (the responsibles attending a meeting
// are declared with the pupils' responsibles). The timetable-table services implement them; callers reach
// them through the base's proxies (`GetService`). A creation or a copy gives the new record's number in
// ANumeroCree; the array methods report the elements that failed in their result; every other failure
// raises. The methods of a session generate, gather, separate,
// unplace or move the meetings of that session; `AChoixResponsable` takes 1 (the first responsible), 2
// (the second) or 3 (both).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/bits.h"
#include "core/date_heure.h"
#include "core/listes.h"
#include "core/resultat.h"
#include "kernel/interfaces_invocables.h"
#include "model/shared/option_operation_tableau.h"
#include "model/timetable/resultat_operation_tableau.h"
#include "model/timetable/table_zyv_relations_rencontre.h"
#include "model/timetable/table_zyv_rencontres.h"
#include "model/timetable/types_cours.h"

namespace nv {

// Declared without its fields because the signatures below carry a class just as a number. A class
// meets this header in two separate ways: ModifierClasse writes the class of one meeting, while
// the invitation of a class to a session is a link of its own, made by
// IServiceRelationClasseSessionRencontre. ActualiserDeClassePourSession takes the class and the
// session rather than the number of that link, so a caller holding just the link must first read
// both numbers from it.
struct TypeClasse;
// A meeting is created from a session, a pupil and a teacher. Creer takes no subject, class, place
// or duration; those have their own Modifier methods, which need the ANumeroCree that Creer gives
// back, so creation comes first. The other methods that take a pupil, MAJDElevePourSession and the
// pair that separates or gathers the responsibles, always take a session with it: they work on the
// pupil's meetings of that session and give no meeting number back, so a caller should read the
// meetings again afterwards rather than rely on numbers it held before.
struct TypeEleve;
// The subject of a meeting and the mark saying that the user changed it are written by two
// different methods. ModifierMatiere and ModifierMatiereTableau have no parameter for the mark,
// and ModifierMatiereModifieeParUtilisateurDe takes just a boolean, with no subject. Code that
// handles a user's choice therefore has to think of both values. The mark has no array form
// either: after ModifierMatiereTableau on three meetings, marking them takes three separate calls,
// one per meeting number.
struct TypeMatiere;
// The calendar period belongs to the session, not to the meeting: no method of IServiceRencontre
// takes one. It is given when the session is created and can be changed later for one session or
// for an array of them. Among the session's field changes it is the one with an array form, so
// giving the same day or the same duration to several sessions means one call per session, each
// raising its own failure instead of gathering the failures in a result.
struct TypePeriodeCalendrier;
// A teacher appears in three roles here: as a party to a meeting, as the holder of a room link for
// a session, and as one of the elements that can have unavailabilities. In the last role the
// number travels as a NumeroSelonGenre, whose table is chosen by AGenreRencontre. The genre and
// the number must therefore be set together: a teacher's number sent with the genre of a
// responsible would be read as a number of the responsibles' table, and the declaration cannot
// prevent it.
struct TypeProfesseur;
// Responsibles are designated in two ways that must not be mixed. SupprimerOuDetacherResponsable
// and its array form take the number of one responsible, whereas MAJDElevePourSession takes
// AChoixResponsable, a plain uint32_t holding 1, 2 or 3. Being an ordinary integer, that choice
// lets 0 or 4 compile, so the caller must keep it in range. As the name
// SupprimerOuDetacherResponsable allows for the meeting itself to go, a caller must not count on
// the meeting number still being valid after the call.
struct TypeResponsable;
// Rooms are linked to a teacher for a session, not to a meeting. ModifierSalle needs the number of
// an existing link, while AffecterSalleDuProfesseurNumeroPourSessionRencontreNumero starts from
// the teacher and the session. With no link yet, it makes one; with two links, the first gets the
// room and the second keeps its own. Mind the order of the arguments: Creer takes teacher, room,
// session, but the assignment takes teacher, session, room, so a call changed from one to the
// other must swap the last two.
struct TypeSalle;

// SupprimerTableau is the one array method declared as Tableau, built on Supprimer. The other
// array methods, such as ModifierDureeTableau, are plain Methode entries that spell out
// IPtr<IResultat>, so each is a slot with a signature of its own: changing the parameters of
// ModifierDuree means changing ModifierDureeTableau by hand as well. ANonUrgence is an int32_t and
// can carry a negative value, unlike APlace, ADuree and AMeilleurePlace, which are unsigned: a
// difference computed as 5 - 8 would reach them as a very large number.
#define NV_INTERFACE_IServiceRencontre(E)                                                                           \
  E(Guid, "{88B8F93E-CD40-4D06-9F3A-7BF01994287C}")                                                                 \
  E(Methode, CreerSurModele, void, (Var, Article(TypeRencontre), ARencontre),                                       \
    (Out, Numero(TypeRencontre), ANumeroCree))                                                                      \
  E(Methode, Creer, void, (Valeur, Numero(TypeSessionRencontre), ANumeroSessionRencontre),                          \
    (Valeur, Numero(TypeEleve), ANumeroEleve), (Valeur, Numero(TypeProfesseur), ANumeroProfesseur),                 \
    (Out, Numero(TypeRencontre), ANumeroCree))                                                                      \
  E(Methode, Supprimer, void, (Valeur, Numero(TypeRencontre), ANumeroRencontre))                                    \
  E(Tableau, SupprimerTableau, Supprimer, Suppression, (Const, Numeros(TypeRencontre), ATableauRencontres),         \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                  \
  E(Methode, ModifierMatiere, void, (Valeur, Numero(TypeRencontre), ANumeroRencontre),                              \
    (Valeur, Numero(TypeMatiere), ANumeroMatiere))                                                                  \
  E(Methode, ModifierMatiereTableau, IPtr<IResultat>, (Const, Numeros(TypeRencontre), ATableauRencontres),          \
    (Valeur, Numero(TypeMatiere), ANumeroMatiere), (Valeur, TypeOptionOperationTableau, AOption))                   \
  E(Methode, ModifierClasse, void, (Valeur, Numero(TypeRencontre), ANumeroRencontre),                               \
    (Valeur, Numero(TypeClasse), ANumeroClasse))                                                                    \
  E(Methode, ModifierPlace, void, (Valeur, Numero(TypeRencontre), ANumeroRencontre), (Valeur, uint32_t, APlace))    \
  E(Methode, ModifierDuree, void, (Valeur, Numero(TypeRencontre), ANumeroRencontre), (Valeur, uint32_t, ADuree))    \
  E(Methode, ModifierDureeTableau, IPtr<IResultat>, (Const, Numeros(TypeRencontre), ATableauRencontres),            \
    (Valeur, uint32_t, ADuree), (Valeur, TypeOptionOperationTableau, AOption))                                      \
  E(Methode, ModifierMeilleurePlace, void, (Valeur, Numero(TypeRencontre), ANumeroRencontre),                       \
    (Valeur, uint32_t, AMeilleurePlace))                                                                            \
  E(Methode, ModifierNonUrgence, void, (Valeur, Numero(TypeRencontre), ANumeroRencontre),                           \
    (Valeur, int32_t, ANonUrgence))                                                                                 \
  E(Methode, ModifierEtat, void, (Valeur, Numero(TypeRencontre), ANumeroRencontre), (Valeur, TypeEtatCours, AEtat)) \
  E(Methode, ModifierEtatTableau, IPtr<IResultat>, (Const, Numeros(TypeRencontre), ATableauRencontres),             \
    (Valeur, TypeEtatCours, AEtat), (Valeur, TypeOptionOperationTableau, AOption))                                  \
  E(Methode, ModifierVoeuEleve, void, (Valeur, Numero(TypeRencontre), ANumeroRencontre),                            \
    (Valeur, TypeVoeuRencontre, AVoeuEleve))                                                                        \
  E(Methode, ModifierVoeuEleveTableau, IPtr<IResultat>, (Const, Numeros(TypeRencontre), ATableauRencontres),        \
    (Valeur, TypeVoeuRencontre, AVoeuEleve), (Valeur, TypeOptionOperationTableau, AOption))                         \
  E(Methode, ModifierVoeuProfesseur, void, (Valeur, Numero(TypeRencontre), ANumeroRencontre),                       \
    (Valeur, TypeVoeuRencontre, AVoeuProfesseur))                                                                   \
  E(Methode, ModifierVoeuProfesseurTableau, IPtr<IResultat>, (Const, Numeros(TypeRencontre), ATableauRencontres),   \
    (Valeur, TypeVoeuRencontre, AVoeuProfesseur), (Valeur, TypeOptionOperationTableau, AOption))                    \
  E(Methode, ModifierEstIndispensableDe, void, (Valeur, Numero(TypeRencontre), ANumeroRencontre),                   \
    (Valeur, bool, AEstIndispensable))                                                                              \
  E(Methode, ModifierCreationManuelleDe, void, (Valeur, Numero(TypeRencontre), ANumeroRencontre),                   \
    (Valeur, bool, ACreationManuelle))                                                                              \
  E(Methode, ModifierMatiereModifieeParUtilisateurDe, void, (Valeur, Numero(TypeRencontre), ANumeroRencontre),      \
    (Valeur, bool, AMatiereModifieeParUtilisateur))                                                                 \
  E(Methode, MAJDElevePourSession, void, (Valeur, Numero(TypeEleve), ANumeroEleve),                                 \
    (Valeur, Numero(TypeSessionRencontre), ANumeroSession), (Valeur, uint32_t, AChoixResponsable))                  \
  E(Methode, ActualiserDeClassePourSession, void, (Valeur, Numero(TypeClasse), ANumeroClasse),                      \
    (Valeur, Numero(TypeSessionRencontre), ANumeroSession))                                                         \
  E(Methode, SeparerResponsablesDElevePourSession, void, (Valeur, Numero(TypeEleve), ANumeroEleve),                 \
    (Valeur, Numero(TypeSessionRencontre), ANumeroSession))                                                         \
  E(Methode, ReunirResponsablesDElevePourSession, void, (Valeur, Numero(TypeEleve), ANumeroEleve),                  \
    (Valeur, Numero(TypeSessionRencontre), ANumeroSession))                                                         \
  E(Methode, SupprimerOuDetacherResponsable, void, (Valeur, Numero(TypeRencontre), ANumeroRencontre),               \
    (Valeur, Numero(TypeResponsable), ANumeroResponsable))                                                          \
  E(Methode, SupprimerOuDetacherResponsableTableau, IPtr<IResultat>,                                                \
    (Const, Numeros(TypeRencontre), ATableauRencontre), (Valeur, Numero(TypeResponsable), ANumeroResponsable),      \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                  \
  E(Methode, Dupliquer, void, (Valeur, Numero(TypeRencontre), ANumeroRencontreSrc),                                 \
    (Out, Numero(TypeRencontre), ANumeroCree))                                                                      \
  E(Methode, ActualiserDeSession, void, (Valeur, Numero(TypeSessionRencontre), ANumeroSession))                     \
  E(Methode, DepositionnerHorsSession, void, (Valeur, Numero(TypeSessionRencontre), ANumeroSession))                \
  E(Methode, DepositionnerSession, void, (Valeur, Numero(TypeSessionRencontre), ANumeroSession))                    \
  E(Methode, RecalerPlaceApresModifDebutSession, void, (Valeur, Numero(TypeSessionRencontre), ANumeroSession),      \
    (Valeur, uint32_t, ADebut))
// The last method of the list works with the session service: changing a session's start there
// leaves the meetings where they are, and RecalerPlaceApresModifDebutSession is the call that
// shifts their places, taking the session and a start in ADebut. Code that changes the start has
// to make both calls, or the places stay as they were for the former start. Dupliquer returns the
// copy in ANumeroCree and leaves ANumeroRencontreSrc as the source, so later Modifier calls meant
// for the copy must use the new number.
NV_INTERFACE(IServiceRencontre, IInterface)

// The meeting sessions, whole: Supprimer deletes with the session everything that names it (its
// participants' unavailabilities, its own, its meetings, its classes' and its teachers' room links); the
// field changes write one field each (ModifierDebut moves no meeting).
#define NV_INTERFACE_IServiceSessionRencontre(E)                                                                      \
  E(Guid, "{EF55A9AC-C24C-49E5-AA3A-9D9017953FA7}")                                                                   \
  E(Methode, CreerSurModele, void, (Var, Article(TypeSessionRencontre), ASessionRencontre),                           \
    (Out, Numero(TypeSessionRencontre), ANumeroCree))                                                                 \
  E(Methode, Creer, void, (Const, std::string, ALibelle), (Valeur, TDateTime, AJour),                                 \
    (Valeur, uint32_t, ADebutSession), (Valeur, uint32_t, ADuree), (Valeur, uint32_t, ADureeRencontre),               \
    (Valeur, Numero(TypePeriodeCalendrier), ANumeroPeriodeCalendrier),                                                \
    (Valeur, bool, ADoublerDureeRencontreParDefaut), (Out, Numero(TypeSessionRencontre), ANumeroCree))                \
  E(Methode, Supprimer, void, (Valeur, Numero(TypeSessionRencontre), ANumeroSessionRencontre))                        \
  E(Tableau, SupprimerTableau, Supprimer, Suppression,                                                                \
    (Const, Numeros(TypeSessionRencontre), ATableauSessionsRencontre), (Valeur, TypeOptionOperationTableau, AOption)) \
  E(Methode, ModifierLibelle, void, (Valeur, Numero(TypeSessionRencontre), ANumeroSessionRencontre),                  \
    (Const, std::string, ALibelle))                                                                                   \
  E(Methode, ModifierJour, void, (Valeur, Numero(TypeSessionRencontre), ANumeroSessionRencontre),                     \
    (Valeur, TDateTime, AJour))                                                                                       \
  E(Methode, ModifierDebut, void, (Valeur, Numero(TypeSessionRencontre), ANumeroSessionRencontre),                    \
    (Valeur, uint32_t, ADebutSession))                                                                                \
  E(Methode, ModifierDuree, void, (Valeur, Numero(TypeSessionRencontre), ANumeroSessionRencontre),                    \
    (Valeur, uint32_t, ADuree))                                                                                       \
  E(Methode, ModifierPeriodeCalendrier, void, (Valeur, Numero(TypeSessionRencontre), ANumeroSessionRencontre),        \
    (Valeur, Numero(TypePeriodeCalendrier), ANumeroPeriodeCalendrier))                                                \
  E(Tableau, ModifierPeriodeCalendrierTableau, ModifierPeriodeCalendrier, Modification,                               \
    (Const, Numeros(TypeSessionRencontre), ATableauSessionsRencontre),                                                \
    (Valeur, Numero(TypePeriodeCalendrier), ANumeroPeriodeCalendrier), (Valeur, TypeOptionOperationTableau, AOption)) \
  E(Methode, ModifierDureeRencontre, void, (Valeur, Numero(TypeSessionRencontre), ANumeroSessionRencontre),           \
    (Valeur, uint32_t, ADuree))                                                                                       \
  E(Methode, ModifierDureeInterRencontresProfesseurs, void,                                                           \
    (Valeur, Numero(TypeSessionRencontre), ANumeroSessionRencontre),                                                  \
    (Valeur, uint32_t, ADureeInterRencontresProfesseurs))                                                             \
  E(Methode, ModifierDureeInterRencontresResponsables, void,                                                          \
    (Valeur, Numero(TypeSessionRencontre), ANumeroSessionRencontre),                                                  \
    (Valeur, uint32_t, ADureeInterRencontresResponsables))                                                            \
  E(Methode, ModifierDoublerDureeRencontreParDefaut, void,                                                            \
    (Valeur, Numero(TypeSessionRencontre), ANumeroSessionRencontre), (Valeur, bool, ADoublerDureeRencontreParDefaut))
NV_INTERFACE(IServiceSessionRencontre, IInterface)

// The classes invited to a session, whole.
#define NV_INTERFACE_IServiceRelationClasseSessionRencontre(E)                                     \
  E(Guid, "{C358259E-BC7C-46A3-B2B7-5A7005B48076}")                                                \
  E(Methode, CreerSurModele, void,                                                                 \
    (Var, Article(TypeRelationClasseSessionRencontre), ARelationClasseSessionRencontre),           \
    (Out, Numero(TypeRelationClasseSessionRencontre), ANumeroCree))                                \
  E(Methode, Creer, void, (Valeur, Numero(TypeClasse), ANumeroClasse),                             \
    (Valeur, Numero(TypeSessionRencontre), ANumeroSession),                                        \
    (Out, Numero(TypeRelationClasseSessionRencontre), ANumeroCree))                                \
  E(Methode, Supprimer, void,                                                                      \
    (Valeur, Numero(TypeRelationClasseSessionRencontre), ANumeroRelationClasseSessionRencontre))   \
  E(Tableau, SupprimerTableau, Supprimer, Suppression,                                             \
    (Const, Numeros(TypeRelationClasseSessionRencontre), ATableauRelationsClasseSessionRencontre), \
    (Valeur, TypeOptionOperationTableau, AOption))
NV_INTERFACE(IServiceRelationClasseSessionRencontre, IInterface)

// The rooms teachers receive in during a session, whole. AffecterSalleDuProfesseurNumeroPourSessionRencontreNumero:
// the teacher's first room link of the session given the room, or a new link; its number either way.
#define NV_INTERFACE_IServiceRelationSessionRencontreProfSalle(E)                                                \
  E(Guid, "{F67406AD-C152-49B5-B608-6522E4F97182}")                                                              \
  E(Methode, CreerSurModele, void,                                                                               \
    (Var, Article(TypeRelationSessionRencontreProfSalle), ARelationSessionRencontreProfSalle),                   \
    (Out, Numero(TypeRelationSessionRencontreProfSalle), ANumeroCree))                                           \
  E(Methode, Creer, void, (Valeur, Numero(TypeProfesseur), ANumeroProfesseur),                                   \
    (Valeur, Numero(TypeSalle), ANumeroSalle), (Valeur, Numero(TypeSessionRencontre), ANumeroSessionRencontre),  \
    (Out, Numero(TypeRelationSessionRencontreProfSalle), ANumeroCree))                                           \
  E(Methode, Supprimer, void,                                                                                    \
    (Valeur, Numero(TypeRelationSessionRencontreProfSalle), ANumeroRelationSessionRencontreProfSalle))           \
  E(Tableau, SupprimerTableau, Supprimer, Suppression,                                                           \
    (Const, Numeros(TypeRelationSessionRencontreProfSalle), ATableauMachs),                                      \
    (Valeur, TypeOptionOperationTableau, AOption))                                                               \
  E(Methode, ModifierSalle, void,                                                                                \
    (Valeur, Numero(TypeRelationSessionRencontreProfSalle), ANumeroRelationSessionRencontreProfSalle),           \
    (Valeur, Numero(TypeSalle), ANumeroSalle))                                                                   \
  E(Methode, AffecterSalleDuProfesseurNumeroPourSessionRencontreNumero, void,                                    \
    (Valeur, Numero(TypeProfesseur), ANumeroProfesseur), (Valeur, Numero(TypeSessionRencontre), ANumeroSession), \
    (Valeur, Numero(TypeSalle), ANumeroSalle), (Out, Numero(TypeRelationSessionRencontreProfSalle), ANumeroCree))
NV_INTERFACE(IServiceRelationSessionRencontreProfSalle, IInterface)

// The minutes of a session's day at which an element (the session, a teacher, a responsible, a meeting)
// cannot meet, as they travel: one word per 32 minutes, the first 45 words taken (fewer are refused).
using TypeDynArrayIndisponibiliteRencontre = std::vector<BitSet>;

// The unavailabilities of the participants of a session, whole. ANumeroRencontre is the element, of the
// genre AGenreRencontre.
#define NV_INTERFACE_IServiceDisponibiliteRencontre(E)                                                                \
  E(Guid, "{B95A8D32-A8A2-4EA9-8DF9-E60445D2B92B}")                                                                   \
  E(Methode, CreerSurModele, void, (Var, Article(TypeDisponibiliteRencontre), ADisponibiliteRencontre),               \
    (Out, Numero(TypeDisponibiliteRencontre), ANumeroCree))                                                           \
  E(Methode, Creer, void, (Valeur, Numero(TypeSessionRencontre), ANumeroSessionRencontre),                            \
    (Valeur, TypeGenreRencontre, AGenreRencontre),                                                                    \
    (Valeur,                                                                                                          \
     NumeroSelonGenre(AGenreRencontre, Aucune, TypeSessionRencontre, TypeProfesseur, TypeResponsable, TypeRencontre), \
     ANumeroRencontre),                                                                                               \
    (Const, TypeDynArrayIndisponibiliteRencontre, AIndisponibilites),                                                 \
    (Out, Numero(TypeDisponibiliteRencontre), ANumeroCree))                                                           \
  E(Methode, Supprimer, void, (Valeur, Numero(TypeDisponibiliteRencontre), ANumeroDisponibiliteRencontre))            \
  E(Tableau, SupprimerTableau, Supprimer, Suppression,                                                                \
    (Const, Numeros(TypeDisponibiliteRencontre), ATableauDisponibilitesRencontre),                                    \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                    \
  E(Methode, ModifierIndisponibilite, void,                                                                           \
    (Valeur, Numero(TypeDisponibiliteRencontre), ANumeroDisponibiliteRencontre),                                      \
    (Const, TypeDynArrayIndisponibiliteRencontre, AIndisponibilites))
// Creer and ModifierIndisponibilite take the whole day, not a range of minutes: to block one more
// quarter of an hour, the caller sends the full array with the earlier minutes still set, or they
// are lost. The 45 words of 32 minutes make 1440 minutes, exactly one day. Minute 510, half past
// eight, falls in word 15, since 510 / 32 is 15 with 30 left over, and that word covers minutes
// 480 to 511. An array of 44 words is refused; in one of 50, the last five are ignored.
NV_INTERFACE(IServiceDisponibiliteRencontre, IInterface)

}  // namespace nv
