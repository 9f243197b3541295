// The two course constraints that keep a resource from being used twice at the same time: indirect
// constraints over the cousins of the resource evaluated, each cousin recorded as a blocking course.
//
// `TContrainteNonSimultaneiteRessource` (stage 3): a resource that exists once (a class, a class part, a
// teacher or a room of one occurrence). Each cousin forbids the starts of the evaluated course that meet
// its span, on the cousin's weeks of its week kind (weeks A: the first weeks of the fortnight, weeks B:
// the second, any other kind every week), the cousin as the blocker. In a permutation evaluation a cousin
// that the permutation window lists with its flag clear forbids the starts of its range but its own
// place instead, without blocker.
//
// `TContrainteNonSimultaneiteGroupeDeSalles`: a room entry of several identical rooms (its number of
// occurrences above 1), the room table's current article: stage 3 for a course holding such an entry, and
// a second instance in stage 4 for each room group holding a room of the course. One counter per place
// and week holds the rooms of the group still free for the course: its occurrences less the rooms the
// course needs, plus one. Each cousin uses one room at each place of its span; when a counter runs out,
// the starts of the course that cover the place are forbidden there, with the occupation cause and as an
// occupation peak, the cousins counted at that place as the blockers. When the course needs more rooms
// than the entry has, every place is forbidden from the start. For a parent course, or when a resource to
// replace is evaluated, the counters start at the whole group and nothing is forbidden while counting:
// the end of the work refuses each start at which, at some place of the course, the rooms the course
// needs there (plus the extra room of a replacement) exceed those left, with the causes recorded at that
// place and as an occupation peak, the cousins of the failing places as the blockers.
//
// Causes: a cousin whose state is imposed blocks with `DiagOccupeVerrouilleDure`, any other with
// `DiagOccupe`; at a room-group place that meets both, the imposed cause wins (`CauseGroupeDeSalles`).
// A cousin whose place is off the grid, whose day is not evaluated or whose duration is 0 is left out;
// its span stops at the end of its day.
//
// Ownership: each constraint belongs to its set (contraintes.h). The room-group constraint keeps its
// per-place causes, its blocking courses and its scratch buffers from one evaluation to the next
// (emptied by `Initialiser`, never freed before the constraint): a warm evaluation allocates nothing.
// Its counters are borrowed from the values between `Initialiser` and `Finaliser`.
// Threads: the main thread; one evaluation at a time (the set's rule).
#pragma once

#include <cstdint>
#include <vector>

#include "core/domaine.h"
#include "core/objet.h"
#include "engine/placement/contraintes_cours.h"
#include "engine/placement/diagnostics.h"
#include "engine/placement/types_moteur.h"
#include "model/timetable/diagnostic.h"

namespace nv {

class TBaseXiZYV;
class TValeursPlaces;
struct TypeCours;

class TContrainteNonSimultaneiteRessource : public TContrainteIndirecteCours {
  NV_CLASSE(TContrainteNonSimultaneiteRessource, TContrainteIndirecteCours)
 public:
  TContrainteNonSimultaneiteRessource(TBaseXiZYV* ABase, const TypeDiagnostics& ADiagnostics,
                                      TypeDiagnostic ADiagnosticPourViolation, TContrainte* AContrainteMere);

  // The inherited test, and a resource evaluated that exists once.
  bool Applicable(const TypeDomaine& ADomaine) override;
  // With the cousin course and its relation current.
  void Appliquer(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;
  // A cousin forbids only the starts that meet its span (a permutation evaluation is never a
  // single-place one).
  bool CousinsSurLaPlaceSeulement() const override { return true; }
};

class TContrainteNonSimultaneiteGroupeDeSalles : public TContrainteIndirecteCours {
  NV_CLASSE(TContrainteNonSimultaneiteGroupeDeSalles, TContrainteIndirecteCours)
 public:
  TContrainteNonSimultaneiteGroupeDeSalles(TBaseXiZYV* ABase, const TypeDiagnostics& ADiagnostics,
                                           TypeDiagnostic ADiagnosticPourViolation, TContrainte* AContrainteMere);

  // DiagOccupeVerrouilleDure when in the set, else DiagOccupe when in it, else DiagAucun.
  static TypeDiagnostic CauseGroupeDeSalles(const TypeDiagnostics& ADiagnostics);

  // The inherited test, and a room of several occurrences evaluated (the room table's current article).
  bool Applicable(const TypeDomaine& ADomaine) override;
  // The counters set to the rooms free for the course (or every place forbidden when it needs more).
  void Initialiser(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;
  // With the cousin course and its relation current: one room used at each place of its span.
  void Appliquer(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;
  // For a parent or a replacement, the starts that lack rooms refused; then the counters given back.
  void Finaliser(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;

 private:
  // The causes met at one place, by week.
  struct TypeCausesPlace {
    TypeDomaine Occupe;
    TypeDomaine OccupeVerrouilleDure;
  };
  // The evaluated course is a parent, or a resource to replace is evaluated: count without forbidding.
  bool CompteSansInterdire() const;
  // The causes recorded at the place on the week.
  TypeDiagnostics DiagnosticsGroupe(int32_t ASemaine, uint32_t APlace) const;
  // Adds to FGenantsSemaine the cousins counted at the place on the week.
  void AjouterGenantsSemaine(uint32_t APlace, int32_t ASemaine);

  TypeInfoGrilleCalcul FGrille{};
  // Per place of the week: the causes met (between Initialiser and Finaliser; kept emptied otherwise).
  std::vector<TypeCausesPlace> FDiagnosticsGroupesDeSalles;
  // Per place of the week: the cousins counted there, with their weeks.
  UniqueObjet<TGenantsParPlace> FGenants;
  // The blocking courses handed to one forbid (ascending, each once).
  std::vector<uint32_t> FGenantsSemaine;
};

}  // namespace nv
