// The two rules that steer where a substitute teacher's course goes, when a course is evaluated for a
// replacement: inside a gap of the teacher's day (`TContrainteRemplacementDansTrou`) and inside the
// places the teacher gave as priority availabilities for replacements
// (`TContraintePrioriteRemplacementProf`). Both act only while the resource evaluated is a teacher.
//
// `TContrainteRemplacementDansTrou` (indirect, stage 3; the builder gives it the reasons
// [`DiagRemplacementHorsTrou`] and reports under `DiagAucun`): over the teacher's courses of the day (the
// cousins), a start place P is kept on a week only when the teacher has a course ending at or before P
// and one starting at or after P + d that day (d: the evaluated course's places), and the gap between
// them is at most the course's places plus one sequence. Refused places are forbidden with
// `DiagRemplacementHorsTrou`, or, when that reason is switched off (the constraint then made with no
// reason of its own, so that it still applies), cost -1. Per place P and week it keeps, between its
// `Initialiser` and `Finaliser`, the slot of the day of the earliest cousin starting at or after P + d
// and the slot just after the latest cousin ending at or before P (0: none; a cousin starting at the
// day's first slot never ends a gap, so 0 is never a real slot there).
//
// `TContraintePrioriteRemplacementProf` (direct, stage 2; reasons [`DiagRemplacementHorsPriorite1`,
// `DiagRemplacementHorsPriorite2`], reports under `DiagAucun`): for each of the two reasons that is
// active, in that order, the places (and weeks) outside every availability row of the teacher of the
// matching priority (`GD_Priorite1`, `GD_Priorite2`) are forbidden to the course (every start whose
// course, by its mask, covers such a place on such a week). A teacher without a row of an active
// priority is refused everywhere. At a single place, every place the course covers from there is looked
// at, not its first place alone.
//
// Both belong to the substitute set: the normal set never reports these reasons and drops them when
// they are added.
//
// Ownership: each constraint keeps its working storage (the week vectors, the remaining weeks per place)
// from one evaluation to the next, emptied, not freed, so that a warm evaluation allocates nothing for
// it; it is made again only for a grid of another size. Threads: the main thread, one evaluation at a
// time (the set's rule).
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/domaine.h"
#include "engine/domain/vecteur_semaine.h"
#include "engine/placement/contraintes_cours.h"
#include "model/timetable/table_zyv_disponibilite.h"

namespace nv {

class TContrainteRemplacementDansTrou : public TContrainteIndirecteCours {
  NV_CLASSE(TContrainteRemplacementDansTrou, TContrainteIndirecteCours)
 public:
  TContrainteRemplacementDansTrou(TBaseXiZYV* ABase, const TypeDiagnostics& ADiagnostics,
                                  TypeDiagnostic ADiagnosticPourViolation, TContrainte* AContrainteMere);

  // Inherited test, and the resource evaluated is a teacher.
  bool Applicable(const TypeDomaine& ADomaine) override;
  // The two vector lists, one zero vector per place of the week.
  void Initialiser(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;
  // One cousin of the teacher (the current course), on its weeks.
  void Appliquer(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;
  // Every place of the evaluated days not inside a short enough gap refused (or cost -1).
  void Finaliser(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;

 private:
  // Per start place, per week: the slot of the earliest cousin starting at or after the course's end.
  std::unique_ptr<TVecteursSemaineCardinal> FPremierePlaceCousinSuivant;
  // Per start place, per week: the slot just after the latest cousin ending at or before the start.
  std::unique_ptr<TVecteursSemaineCardinal> FPlaceApresCousinPrecedent;
};

class TContraintePrioriteRemplacementProf : public TContrainteCours {
  NV_CLASSE(TContraintePrioriteRemplacementProf, TContrainteCours)
 public:
  TContraintePrioriteRemplacementProf(TBaseXiZYV* ABase, const TypeDiagnostics& ADiagnostics,
                                      TypeDiagnostic ADiagnosticPourViolation, TContrainte* AContrainteMere);

  void Appliquer(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;

 private:
  // One priority: the places outside the teacher's rows of that genre forbidden with the reason.
  void AppliquerPriorite(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine, TypeGenreDisponibilite AGenre,
                         TypeDiagnostic ADiagnostic);

  // Per place of the week, the weeks no row of the priority covers (kept from one evaluation to the next).
  std::vector<TypeDomaine> FReste;
};

}  // namespace nv
