// Three children of a subject couple (contraintes_matieres.h) about where in the day a class has the
// couple's two subjects, all indirect, of stage 3 through their couple, made by
// `ConstruireContraintesMatieres` (construction_contraintes_cours.h):
// - `TContrainteMaxHeuresMatiere` (`MaxHDemiJournee`, `MaxHJournee`): at most the record's hours of the
//   two subjects together per half-day and per day, a half-day cumul (contraintes_cumul_demi_journee.h)
//   counting only the places of the course that hold a subject of the couple and the cousins that hold
//   one; week by week (diagnostics ending in Q, threshold rounded up by half a sequence unless the strict
//   option is on) or over twin weeks (ending in AB);
// - `TContrainteIncompatibiliteMatiere` (`MemeDemiJournee`, `MemeJournee`): the two subjects never in the
//   same half-day, or on the same day; a half-day cumul of threshold 1 in which the course and each
//   cousin of the other subject count 1 (the couple's thresholds of those two kinds are rewritten to 1
//   or 0); a record of one kind only checks its own zone;
// - `TContrainteDeuxJoursMatiere` (`DeuxJours`): the two subjects never on the same day nor on two
//   consecutive open days; a weekday closed in the grid is never skipped over (the day before or after a
//   closed weekday is not refused).
// A cousin holding only the subject the evaluated course holds changes nothing: the course must hold
// the other one in that week. All three also add soft values to the places (never relaxed, cause
// `DiagAucun`) so that the couple's courses are spread: the maxima and the incompatibility by the
// calculator's subject-grouping weight around each cousin, the two-day rule by runs of free days (the
// days with a refused place or all of whose start places are unavailable break the runs; the ends of the
// first and last runs of the week are favoured, the days inside them penalised).
//
// In a best-place evaluation, the incompatibility and the two-day rule also count the courses they meet
// (a child's father in its stead): the first meeting of a course, through either rule, on weeks they
// judge, lowers by one (not below 0) the days the course evaluation reserves for the incompatibilities
// (`JoursAReserverIncompatibilites`, evaluation_cours.h); the set keeps the courses met
// (`TJeuDeContraintesCours::NoterCoursIncompatibleDejaTraite`).
//
// Violations: the maxima report under `DiagMaximumHoraireMatiereJourneeAB`, the other two under
// `DiagMatieresIncompatiblesJournee`; the pre-violation carries the couple's record of the kind checked
// (half-day kind for a morning, evening or either range, day kind for a day range; always `DeuxJours`).
//
// Ownership: the couple owns its children; their per-evaluation state (the refused days, the day
// values) is kept in the object and emptied by each Initialiser. Threads: the main thread, within an
// evaluation.
#pragma once

#include <bitset>
#include <cstdint>
#include <vector>

#include "core/domaine.h"
#include "engine/placement/contraintes_cumul_demi_journee.h"
#include "engine/placement/types_moteur.h"
#include "model/timetable/diagnostic.h"
#include "model/timetable/table_zyv_violation.h"

namespace nv {

class TContrainteCoupleMatieres;

class TContrainteMaxHeuresMatiere : public TContrainteCumulDemiJournee {
  NV_CLASSE(TContrainteMaxHeuresMatiere, TContrainteCumulDemiJournee)
 public:
  TContrainteMaxHeuresMatiere(TBaseXiZYV* ABase, const TypeDiagnostics& ADiagnostics,
                              TypeDiagnostic ADiagnosticPourViolation, bool ACumulerSemainesJumelles,
                              TContrainte* AContrainteMere);

  // The couple's half-day and day maxima as thresholds.
  void Initialiser(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;
  // A cousin holding either subject, on its weeks in which the course holds one.
  void Appliquer(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;
  void Finaliser(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;
  // The inherited range, with the couple's record of the half-day or day kind.
  void PlagerViolation(uint32_t ADebutComplicite, uint32_t AFinComplicite, TypePlageViolation APlage,
                       uint32_t AFinMatin, uint32_t ADebutSoir) override;

  // The course's places that hold a subject of the couple.
  void FiltrerEmpieteesCoursAEvaluer(int32_t ASemaine, const TypeDJEmpietees& AEmpietees,
                                     TypeDJEmpietees& AResult) override;
  // The couple's PlacesCoursAEvaluerPareilles.
  bool FiltreCoursAEvaluerPareil(int32_t ASemaine, int32_t AAutre) const override;
  // Every week alike unless the course is a heterogeneous father.
  bool FiltreCoursAEvaluerUniforme() const override;
  // The cousin's counts as they are, every week; the soft values around the cousin's day on the weeks given.
  TypeDomaine FiltrerEmpieteesCousin(const TypeDomaine& ASemaines, uint32_t AJour, TypeDJEmpietees& AResult,
                                     TValeursPlaces& AValeursPlaces, const TypeDJEmpietees& AEmpietees) override;
};

class TContrainteIncompatibiliteMatiere : public TContrainteCumulDemiJournee {
  NV_CLASSE(TContrainteIncompatibiliteMatiere, TContrainteCumulDemiJournee)
 public:
  TContrainteIncompatibiliteMatiere(TBaseXiZYV* ABase, const TypeDiagnostics& ADiagnostics,
                                    TypeDiagnostic ADiagnosticPourViolation, bool ACumulerSemainesJumelles,
                                    TContrainte* AContrainteMere);

  // The couple's thresholds of `MemeDemiJournee` and `MemeJournee` set to 1 or 0 by the records it has.
  void Initialiser(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;
  void Appliquer(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;
  void Finaliser(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;
  void PlagerViolation(uint32_t ADebutComplicite, uint32_t AFinComplicite, TypePlageViolation APlage,
                       uint32_t AFinMatin, uint32_t ADebutSoir) override;

  // The course's places of the couple, every count then 1 at most.
  void FiltrerEmpieteesCoursAEvaluer(int32_t ASemaine, const TypeDJEmpietees& AEmpietees,
                                     TypeDJEmpietees& AResult) override;
  // The couple's PlacesCoursAEvaluerPareilles.
  bool FiltreCoursAEvaluerPareil(int32_t ASemaine, int32_t AAutre) const override;
  // Every week alike unless the course is a heterogeneous father.
  bool FiltreCoursAEvaluerUniforme() const override;
  // Nothing on the weeks the cousin does not hold the subject the course lacks; on the others (those
  // returned) every count 1 at most, and the soft values around the cousin.
  TypeDomaine FiltrerEmpieteesCousin(const TypeDomaine& ASemaines, uint32_t AJour, TypeDJEmpietees& AResult,
                                     TValeursPlaces& AValeursPlaces, const TypeDJEmpietees& AEmpietees) override;

  // The current cousin holds the first, the second subject.
  bool Mat1DansCousin() const { return FMat1DansCousin; }
  bool Mat2DansCousin() const { return FMat2DansCousin; }

 private:
  bool FMat1DansCousin = false;
  bool FMat2DansCousin = false;
};

class TContrainteDeuxJoursMatiere : public TContrainteIndirecteCours {
  NV_CLASSE(TContrainteDeuxJoursMatiere, TContrainteIndirecteCours)
 public:
  // The offset between the first run of free days of the week and the last: the first loses it (the
  // last gains it) when it is the longer, half of it when both are as long, nothing when it is the
  // shorter. The values added to the days of a run from its ends inwards. The bonus of a free first or
  // last day of the week.
  static constexpr int32_t DecalageRunPlusCourt = 400;
  static constexpr int32_t ValeursRun[4] = {0, -10000, -4000, -6000};
  static constexpr int32_t BonusJourExtreme = 1000;

  TContrainteDeuxJoursMatiere(TBaseXiZYV* ABase, const TypeDiagnostics& ADiagnostics,
                              TypeDiagnostic ADiagnosticPourViolation, TContrainte* AContrainteMere);

  // The refused days emptied.
  void Initialiser(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;
  // A cousin of the other subject: its day and the open days beside it refused on the common weeks.
  void Appliquer(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;
  // The soft values of the days by the runs of free days.
  void Finaliser(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;
  void PlagerViolation(uint32_t ADebutComplicite, uint32_t AFinComplicite, TypePlageViolation APlage,
                       uint32_t AFinMatin, uint32_t ADebutSoir) override;

  TContrainteCoupleMatieres* Couple() const;
  // The days (of the week, 0 first) refused so far, then also those with no available start place.
  const std::bitset<256>& JoursInterdits() const { return FJoursInterdits; }
  // The soft value given to each day by the last Finaliser.
  const std::vector<int32_t>& ValeursJours() const { return FValeursJours; }

 private:
  std::bitset<256> FJoursInterdits;
  // Working storage kept from one evaluation to the next.
  std::vector<int32_t> FValeursJours;
  std::vector<uint32_t> FRunDebut;
  std::vector<uint32_t> FRunFin;
};

}  // namespace nv
