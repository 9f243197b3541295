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
// reason of its own, so that it still applies), cost -1. Between its `Initialiser` and `Finaliser` it
// keeps, per day and slot, the weeks a cousin starts at the slot and the weeks one ends just before it; the `Finaliser`
// reads, for each start P, the earliest start at or after P + d and the latest end at or before P (slot 0 counts as
// none: a cousin starting at the day's first slot closes no gap, and one ending there is of no place), and judges the
// weeks whose slots are alike together.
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
#include <vector>

#include "core/domaine.h"
#include "engine/placement/contraintes_cours.h"
#include "model/timetable/diagnostic.h"
#include "model/timetable/table_zyv_disponibilite.h"

namespace nv {

class TContrainteRemplacementDansTrou : public TContrainteIndirecteCours {
  NV_CLASSE(TContrainteRemplacementDansTrou, TContrainteIndirecteCours)
 public:
  TContrainteRemplacementDansTrou(TBaseXiZYV* ABase, const TypeDiagnostics& ADiagnostics,
                                  TypeDiagnostic ADiagnosticPourViolation, TContrainte* AContrainteMere);

  // Inherited test, and the resource evaluated is a teacher.
  bool Applicable(const TypeDomaine& ADomaine) override;
  // The slots of the cousins emptied on the weeks.
  void Initialiser(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;
  // One cousin of the teacher (the current course), on its weeks.
  void Appliquer(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;
  bool RecueilSeulement() const override { return true; }  // gathers only
  // Every place of the evaluated days not inside a short enough gap refused (or cost -1).
  void Finaliser(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;

  // The earliest slot from AMin on, and the latest one up to AMax, of a day's set of slots (words of
  // 64 slots); -1 when none.
  static int32_t PremierAuMoins(const uint64_t* AMots, uint32_t ANombreMots, uint32_t AMin);
  static int32_t DernierAuPlus(const uint64_t* AMots, uint32_t AMax);

 private:
  // The words of 64 slots a day needs (its slots 0 to places per day, its end included); the days; the
  // slots of a day (its places and its end).
  uint32_t FMots = 0;
  uint32_t FJours = 0;
  uint32_t FCreneauxParJour = 0;
  // Per day and slot: the weeks a cousin starts at the slot; the weeks a cousin ends just before it.
  std::vector<uint64_t> FDebuts;
  std::vector<uint64_t> FFins;
  // Work storage of Finaliser: the slots of a group of weeks (FMots words), of the starts and of the ends.
  std::vector<uint64_t> FLigneDebuts;
  std::vector<uint64_t> FLigneFins;
  // Work storage of Finaliser: per start slot of a day, the weeks refused.
  std::vector<TypeDomaine> FRefusees;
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
