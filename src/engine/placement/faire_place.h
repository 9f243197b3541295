// Making room for a course before it is placed: the courses that occupy its target place on the weeks
// concerned are taken away (`FairePlace`), one blocking course at a time (`DeposerCoursGenant`,
// `DeposerCoursNumero`).
//
// `FairePlace` asks the overlap analyser (analyseur_superposition.h) for the blocking courses of the
// target zone (the place, the duration, the fortnight and the weeks of that fortnight among the weeks
// asked; without `deModeAutomatique` the weeks asked are first widened to whole calendar periods). When
// no stop condition is met, each normal blocking course is removed at father level and each substitute
// one loses the zone's weeks (or, keeping the arrangements, the course being placed is cancelled there
// for making room). A fortnight not chosen (`SemaineQ`) and a course that does not exist make no room.
//
// The step flags (`DrapeauxEtape`) are the ones the state change of a course carries
// (placement_cours.h); they are declared here because making room reads them.
//
// Invariants of an answer of `FairePlace`:
//   - true: every blocking course found is gone from the zone's weeks; `CousinsGenants` holds those that
//     still exist, and the obstacles found are added to `ConditionsBloquantes` when some remain;
//   - false: the placement is given up; nothing was removed when a stop condition was met, and the
//     obstacles are in `ConditionsBloquantes`. When the course service refuses the removal of a blocking
//     course, "Opération de dépose refusée" is journaled (never a message box: the server must not wait
//     for an operator), the courses after it are left alone and the answer is false with the blocking
//     courses, that one among them, in `CousinsGenants` and `rasGenantsSimples` in `ConditionsBloquantes`;
//     what was removed before it stays removed (the caller rolls the operation back in its transaction);
//   - `CousinsGenants` is replaced only when the result is not already refused (`PlacementRefuse`); a
//     refused removal adds its course to it in any case.
//
// Two operations of the state change of a course are needed here and belong to placement_cours.h,
// which calls `FairePlace`: rearranging the volatile children of a father and taking a child course off
// its place. They come in as `TOperationsPlacement`, so that this unit does not depend on its caller;
// an empty operation does nothing.
//
// Writes go through the base's course and substitute services (`IServiceCours`, `IServiceSubstitut`);
// the marking of a course removed by hand writes its record directly, without notification. Exceptions
// of the services and of the analyser propagate; the analyser is freed on every way out.
//
// Ownership: the base is borrowed for the call. Threads: the main thread, like the engine; not
// re-entrant for the same base.
#pragma once

#include <cstdint>
#include <functional>

#include "core/domaine.h"
#include "core/type_info.h"
#include "model/shared/genres_semaines.h"
#include "model/timetable/service_zyv_cours.h"

namespace nv {

class TBaseXiZYV;

// The flags of one step of the state change of a course (an 8-bit set).
NV_ENUM(TypeDrapeauEtape, uint8_t, deReorganiserFils, deAppelFils, deModeAutomatique, deAlternanceFils,
        deDeterminerAlternance, deConserverAmenagements, deConserverAnnulations)
using DrapeauxEtape = TEnsemble<TypeDrapeauEtape, 8>;

// The text journaled when the course service refuses to take a blocking course off.
inline constexpr const char* MsgOperationDeposeRefusee = "Opération de dépose refusée";

// What making room asks of the state change of a course (placement_cours.h).
struct TOperationsPlacement {
  // The volatile children of the father rearranged for the place, the fortnight and the weeks.
  std::function<void(uint32_t ACoursPere, TypeGenrePeriode APeriode, uint32_t APlace, const TypeDomaine& ADomaine)>
      ReorganiserFilsVolatiles;
  // The child course taken off its place (target state `APoser`, no flag, duration 0, its own relative
  // place and fortnight) on the weeks, extracted when asked; the refusals of the operation.
  std::function<TypeRefus(uint32_t ACoursFils, const TypeDomaine& ADomaine, uint32_t APlace, TypeGenrePeriode APeriode,
                          bool AExtrait)>
      DeposerFils;
};

// The room made for the course at the place, for the duration, on the weeks of the fortnight; false when
// the placement is given up (see above). The course is not changed here.
bool FairePlace(TBaseXiZYV& ABase, const TOperationsPlacement& AOperations, uint32_t ANumeroCours, uint32_t APlace,
                uint32_t ADuree, TypeResultatPlacement& AResultat, DrapeauxEtape ADrapeaux, const TypeDomaine& ADomaine,
                TypeGenrePeriode APeriode);

// One normal blocking course taken off at father level. Nothing for a course that does not exist, a child
// course or a course not placed. Automatic: only its processing weeks within ADomaine, the course
// extracted. By hand: the course marked (element 7 of `Familles`), whole calendar periods, not
// extracted. The refusals of the removal (empty when done or when there was nothing to do).
TypeRefus DeposerCoursGenant(TBaseXiZYV& ABase, const TOperationsPlacement& AOperations, uint32_t ANumeroCours,
                             const TypeDomaine& ADomaine, bool AAutomatique);

// One course taken off on the weeks: a child through `AOperations.DeposerFils`, any other course through
// `IServiceCours.Deposer` (locked courses allowed, extracted when asked). A refusal is journaled as
// `MsgOperationDeposeRefusee` and answered, never raised.
TypeRefus DeposerCoursNumero(TBaseXiZYV& ABase, const TOperationsPlacement& AOperations, uint32_t ANumeroCours,
                             const TypeDomaine& ADomaine, bool AExtraire);

}  // namespace nv
