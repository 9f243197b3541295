// Class councils seen from the model: a council is a course of status `ConseilDeClasse` that an article
// of the councils table ties to a council session. `TConseilsDeClasse` answers the queries by council,
// course, chair, convened person and session; the plain routines position the tables on a council, walk
// the councils of a session or of the current resource, find or create the hindering-course article of
// a course in a session, walk the weekly occurrences of the current course inside the current session,
// give the availability of a resource or a convened person at a council's place (through the council
// occupation, occupation_conseils.h), and the date of a resource's last timetable change.
//
// Everything works on the current base (`BaseZyvCourante`); without one the routines answer false, 0 or
// an empty record. The forms taking a base are those the council occupation calls with its own. Only two
// things write: the hindering-course creations go through `IServiceCoursGenantSession` (an exception there
// gives false, never an error to the caller), and `DisponibiliteRessourcePourConseil` may create a
// temporary course-resource relation that it deletes before returning. Routines restore the current
// articles they move, but `AccederConseilDeClasse` and the `Acceder...` forms, which leave the tables
// positioned, as their names say.
//
// No state. Threads: the main thread, which works on the base.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "core/domaine.h"
#include "core/listes.h"
#include "model/shared/genres_ressource.h"
#include "model/timetable/service_zyv_conseils.h"
#include "model/timetable/table_zyv_annulation_cours.h"
#include "model/timetable/table_zyv_conseils.h"
#include "model/timetable/table_zyv_convocations_conseil.h"
#include "model/timetable/table_zyv_modifications_publications.h"

namespace nv {

class TBaseXiZYV;
class TXiClientServeur_;
struct TypeOccupationConseil;

class TConseilsDeClasse {
 public:
  // The council's record; false (the record emptied) when it does not exist.
  static bool Get(uint32_t ANumero, TypeConseilDeClasse& AConseil);
  // The record, empty when missing.
  static TypeConseilDeClasse Get(uint32_t ANumero);
  static bool Existe(uint32_t ANumero);
  // The council whose course is the course; 0 when none.
  static uint32_t DuCours(uint32_t ANumeroCours);

  // The council queries of the current base, forwarded (empty without a base).
  static TCardinalDynArray GetTableauConseilsDeClasseDeRessourceNumeroPourLaSessionNumero(
      uint32_t ANumeroSession, TypeGenreRessource AGenreRessource, uint32_t ANumeroRessource, bool ASltObligatoires);
  static TCardinalDynArray GetTableauConseilsDePresidentNumeroPourLaSessionNumero(uint32_t ANumeroSession,
                                                                                  uint32_t ANumeroPresident);
  static ListeCardinal GetListeConseilsDePresidentNumeroPourLaSessionNumero(uint32_t ANumeroSession,
                                                                            uint32_t ANumeroPresident);
  static TCardinalDynArray GetTableauConseilsDeRessourceConvoqueeNumeroPourLaSessionNumero(
      uint32_t ANumeroSession, TypeGenreParticipantConseil AGenreConvoque, uint32_t ANumeroConvoque,
      bool ASltObligatoires);
  static ListeCardinal GetListeConseilsDeRessourceConvoqueeNumeroPourLaSessionNumero(
      uint32_t ANumeroSession, TypeGenreParticipantConseil AGenreConvoque, uint32_t ANumeroConvoque,
      bool ASltObligatoires);
};

// Positions the councils table on the council, the courses table on its course and the sessions table on
// its session; true only when all three exist. The positions are left moved.
bool AccederConseilDeClasse(uint32_t ANumeroConseil);
bool AccederConseilDeClasse(TBaseXiZYV& ABase, uint32_t ANumeroConseil);

// Empties the occupation; when the council exists, builds it for that council (occupation_conseils.h)
// and marks the zone of the council course's place and duration. The caller releases it
// (`LibererOccupation`).
void OccupationConseil(uint32_t ANumeroConseil, TypeOccupationConseil& AOccupation);

// The zone marks (occupation_conseils.h) of the resource at the place of the council's placed course,
// ANDed with the mask; 0 for a missing council or an unplaced course. A resource that the council's course
// does not hold is joined to it for the time of the call by a temporary relation (compulsory as
// AObligatoire), deleted before returning.
uint8_t DisponibiliteRessourcePourConseil(TypeGenreRessource AGenre, uint32_t ANumeroRessource, bool AObligatoire,
                                          uint8_t AMasque, uint32_t ANumeroConseil);
// The same for a convened person, looked up by its participant genre and number; 0 when the occupation
// does not hold it.
uint8_t DisponibiliteParticipantPourConseil(TypeGenreParticipantConseil AGenre, uint32_t ANumeroParticipant,
                                            uint32_t ANumeroConseil, uint8_t AMasque);
// The same on a given base.
uint8_t DisponibiliteRessourcePourConseil(TBaseXiZYV& ABase, TypeGenreRessource AGenre, uint32_t ANumeroRessource,
                                          bool AObligatoire, uint8_t AMasque, uint32_t ANumeroConseil);
uint8_t DisponibiliteParticipantPourConseil(TBaseXiZYV& ABase, TypeGenreParticipantConseil AGenre,
                                            uint32_t ANumeroParticipant, uint32_t ANumeroConseil, uint8_t AMasque);

// The diagnostics, among those given, that the council course's current place carries for the participant
// (or the resource, counted in the course for the evaluation only, obligatory as given, when the course does
// not hold it): the zone marks of the council occupation read as diagnostics (another council placed or
// locked there, obligatory there, unavailable, own course there). Empty for a missing council or an
// unplaced course. No record is left changed; the current records of the courses, relations, sessions
// and councils are restored on every way out.
TypeDiagnosticsConseil DiagnosticsConseilAvecParticipant(TBaseXiZYV& ABase, TypeGenreParticipantConseil AGenre,
                                                         uint32_t ANumeroParticipant, uint32_t ANumeroConseil,
                                                         TypeDiagnosticsConseil ADiagnostics);
TypeDiagnosticsConseil DiagnosticsConseilAvecRessource(TBaseXiZYV& ABase, TypeGenreRessource AGenre,
                                                       uint32_t ANumeroRessource, bool AObligatoire,
                                                       TypeDiagnosticsConseil ADiagnostics, uint32_t ANumeroConseil);

using TRoutineConseil = std::function<bool()>;

// The councils of the session by ascending course number, the councils table on each and the courses
// table on its course while the routine runs; stops at the first true, which it answers. Positions
// restored.
bool ParcoursConseilsDeSession(uint32_t ANumeroSession, const TRoutineConseil& ARoutine);
// The same, calling the routine only for the councils whose course is imposed or placed.
bool ParcoursConseilsPlacesDeSession(uint32_t ANumeroSession, const TRoutineConseil& ARoutine);
// The class councils of the current base's current teacher in that session, or in every session when the
// number is 0; with AObligatoiresSeuls only those where the teacher is compulsory. 0 without a base.
uint32_t NombreConseilsProfesseurCourant(uint32_t ANumeroSession, bool AObligatoiresSeuls);
bool ParcoursConseilsPlacesDeSession(TBaseXiZYV& ABase, uint32_t ANumeroSession, const TRoutineConseil& ARoutine);
// The council courses of the current resource of that genre (all weeks) that are councils of the current
// session, the councils table on the council; stops at the first true.
bool ParcoursConseilsDeRessourceCourante(TypeGenreRessource AGenre, const TRoutineConseil& ARoutine);

// True at the first council of the list that exists (with its course and session) and whose course holds
// the resource through a compulsory relation. Positions restored.
bool UnConseilConvoqueLaRessource(TypeGenreRessource AGenre, uint32_t ANumeroRessource,
                                  const TCardinalDynArray& AConseils);
bool UnConseilConvoqueLaRessource(TBaseXiZYV& ABase, TypeGenreRessource AGenre, uint32_t ANumeroRessource,
                                  const TCardinalDynArray& AConseils);

// --- Hindering courses of a session ---

// Positions the hindering-course table on the article of (session, course); false when none.
bool AccederCoursGenantSession(uint32_t ANumeroSession, uint32_t ANumeroCours);
// The article of (course, session), read without moving the table; false when none.
bool CoursGenantSessionDeCours(uint32_t ANumeroCours, uint32_t ANumeroSession, TypeCoursGenantSession& ACoursGenant);
// Positions the table on the article of (session, course) when it has that priority.
bool AccederCoursGenantSessionParPriorite(uint32_t ANumeroSession, TypePrioriteCoursGenant APriorite,
                                          uint32_t ANumeroCours);
// The article found, or created compulsory through the service; the table positioned on it.
bool AccederOuCreerCoursGenantSession(uint32_t ANumeroSession, uint32_t ANumeroCours);
// The article found, or created compulsory and read back.
bool ObtenirCoursGenantSession(uint32_t ANumeroCours, uint32_t ANumeroSession, TypeCoursGenantSession& ACoursGenant);
// The priority of the article obtained that way; `pcgAnnule` when it cannot be obtained.
TypePrioriteCoursGenant PrioriteCoursGenantSession(uint32_t ANumeroCours, uint32_t ANumeroSession);
TypePrioriteCoursGenant PrioriteCoursGenantSession(TBaseXiZYV& ABase, uint32_t ANumeroCours, uint32_t ANumeroSession);
// 1 when the article exists with that priority, 0 when it exists with another one; otherwise whether
// creating it compulsory succeeded (1 or 0).
uint8_t EtatCoursGenantSession(uint32_t ANumeroSession, TypePrioriteCoursGenant APriorite, uint32_t ANumeroCours);
// The service's own hindering courses of the current session, or of every session in creation order
// (a failing session does not stop the walk; the answer is then false).
bool CreerCoursGenantsPourSessionCourante();
bool CreerCoursGenantsPourToutesSessions();

// The routine of the occurrence walk: a session place and a duration in session places.
using TRoutineOccurrenceSession = std::function<bool(uint32_t APlace, uint32_t ADuree)>;

// The occurrences of the current course inside the current session, for a placed course only (false
// otherwise). A council course of that session: once, at its real place and duration. A normal or
// substitute course: its hindering article found or created (false when it cannot be), its place in the
// day translated into the council day (false when nothing of it falls there), then one call per week of
// the session, from the first session day of the course's weekday on, when the week is one of the course's
// and (without filter) always, (with a filter) when the course is not cancelled that week for one of the
// filter's causes. Stops at the first true, which it answers. The councils and hindering-course tables are
// put back.
bool ParcoursOccurrencesCoursDansSession(const TRoutineOccurrenceSession& ARoutine,
                                         const TypeCausesAnnulationCours* AFiltre);
// The same in a base given, on its current course and current session.
bool ParcoursOccurrencesCoursDansSession(TBaseXiZYV& ABase, const TRoutineOccurrenceSession& ARoutine,
                                         const TypeCausesAnnulationCours* AFiltre);

// The table of an extended resource genre; nil for another value or without a base.
TXiClientServeur_* TableDuGenreRessourceEx(TypeGenreRessourceEx AGenre);
// The last change of the timetable of the current resource of that genre over the weeks of the domain,
// as "yyyymmddhhnnss"; empty when there is none.
std::string StrDerniereModificationRessource(TypeGenreRessourceEx AGenre, const TypeDomaine& ADomaine);

}  // namespace nv
