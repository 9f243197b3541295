// The engine's write path for the position of a course in the week grid: `PlacerCours` puts a course at
// a place, `DeposerCours` takes it off, `PoserCoursFils` positions a child inside its placed father. All
// three funnel into `ChangerEtatCours`, which works out the weeks the change touches (a week-A course also
// takes the unpaired week-B weeks of its calendar, and the weeks are widened to whole calendar periods),
// makes room (engine/placement/faire_place.h: before the split in manual mode, after the compaction lock
// in automatic mode), splits the course when only some of its weeks move (`IServiceCours.Fractionner`),
// writes the course and its children (`IServiceCours_DirectBasNiveau.DoModifierCours`), keeps the
// half-board filling current, updates the course's violations through the violation manager, resets the
// failure state of the other courses of its resources, marks its resources as modified once, and cancels
// the course on the weeks where one of its resources is absent.
//
// Invariants after a change, for the course and each of its children:
//   1. a placed course (`Impose`, `Pose`) has a place inside the grid and non-empty weeks; an unplaced
//      simple or father course has the grid's no-place, no weeks and the fortnight `SemaineQ` unless it
//      was `SemaineAB`; a child keeps its relative place in every state;
//   2. moving a placed course first takes it off the weeks concerned, then places it again;
//   3. every way out of `ChangerEtatCours` past its first read brings the cancellations made to make room
//      up to date on the working weeks (`MettreAJourAnnulationsPourFairePlace`), exceptions too; once the
//      compaction lock is taken it is released first;
//   4. `PlacerCours` and `PoserCoursFils` set the automatic mode of the course-constraint set for the
//      operation only (on without `cAutoriserFairePlaceVerrouilles`) and put it back on every way out.
//
// Refusals: a refused split leaves the course as it was; room made before a placement that is then given
// up (a refused split in manual mode, a refused removal in either mode), and in automatic mode the split
// made before room that then cannot be made, are rolled back when the base has a transactional base (the
// removals and the split in one transaction; without one nothing can undo them).
// The blockers and obstacles of `FairePlace` reach the result. Exceptions of the services propagate.
//
// Follow-ups once per operation: the marks of a father and its children are gathered and sent when the
// outermost change ends, one per course with its weeks united; the half-board filling is loaded and
// stored by the outermost change only. Without a client-server application nothing is notified.
//
// The step flags (`DrapeauxEtape`, faire_place.h): deReorganiserFils, a father with volatile children
// gets them rearranged (always on for children); deAppelFils, a child handled on behalf of its father
// (its own place, fortnight and extracted flag); deModeAutomatique, automatic mode; deAlternanceFils /
// deDeterminerAlternance, the alternation of a child / of a course recomputed; deConserverAmenagements,
// the week arrangements kept; deConserverAnnulations, the cancellations kept when arrangements go.
//
// The base: the routines take the base they work on; the inner steps that read the current base need it
// to be the current one (the callers make the two agree). Ownership: nothing is kept between calls.
// Threads: the main thread; re-enters itself for each child of a father; not re-entrant otherwise.
#pragma once

#include <cstdint>

#include "core/domaine.h"
#include "engine/placement/faire_place.h"
#include "model/shared/genres_semaines.h"
#include "model/timetable/service_zyv_cours.h"
#include "model/timetable/types_cours.h"

namespace nv {

class TBaseXiZYV;

// Places the course at the place (the grid's no-place: its state kept) for the fortnight on the weeks; a
// duration of 0 keeps the course's. The result is cleared, then holds the blockers, the obstacles and the
// split's refusals.
void PlacerCours(TBaseXiZYV& ABase, uint32_t ANumeroCours, uint32_t APlace, TypeResultatPlacement& AResultat,
                 TypeOptionsPlacementCours AOptions, uint32_t ADuree, const TypeDomaine& ADomaine,
                 TypeGenrePeriode APeriode);
// Takes the course off the grid on the weeks; its duration and fortnight kept. Only the split's refusals.
void DeposerCours(TBaseXiZYV& ABase, uint32_t ANumeroCours, const TypeDomaine& ADomaine, TypeRefus& ARefus,
                  bool AConserverAnnulations, bool ASubstitutsGarantisViables, bool AExtraire);
// Positions a child at a place relative to its father, in its father's state.
void PoserCoursFils(TBaseXiZYV& ABase, uint32_t ANumeroFils, uint32_t APlaceRelative, TypeResultatPlacement& AResultat,
                    TypeOptionsPlacementCours AOptions, const TypeDomaine& ADomaine, uint32_t ADuree,
                    TypeGenrePeriode APeriode);

// The common state change (above). APlacePere is the father's working place when a father hands a child
// over (`deAppelFils`), else the grid's no-place. A missing course reads as an empty record.
void ChangerEtatCours(TBaseXiZYV& ABase, uint32_t ANumeroCours, TypeEtatCours AEtat, TypeResultatPlacement& AResultat,
                      uint32_t APlacePere, DrapeauxEtape ADrapeaux, uint32_t ADuree, const TypeDomaine& ADomaine,
                      TypeGenrePeriode APeriode, uint32_t APlace, bool AExtrait);

// A father's volatile children put in the best arrangement for the father's place and fortnight (week B
// for `SemaineB`, week A otherwise), after an evaluation of the father on the weeks. Nothing for a course
// that is not a father. The course table's current article is put back.
void ReorganiserFilsVolatiles(TBaseXiZYV& ABase, uint32_t ANumeroCours, TypeGenrePeriode APeriode, uint32_t APlace,
                              const TypeDomaine& ADomaine);

// What making room asks of the state change (faire_place.h), bound to the base: the volatile children
// of a father rearranged, a child taken off through `ChangerEtatCours`.
TOperationsPlacement OperationsPlacementCours(TBaseXiZYV& ABase);

}  // namespace nv
