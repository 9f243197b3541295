// The calendar rules of a course evaluation: four direct course constraints that forbid places because
// of dates, never at a cost. Each is concerned by the reasons its builder gives it and by nothing else.
//
// - `TContraintePeriodesClotureesCours` (stage 1): the closed weeks of the evaluated course's calendar
//   (by its display rank; rank 0, the weeks closed in any calendar, for a course without calendar or of
//   a rank without closed weeks of its own) on every place, `DiagPeriodeCloturee`; and, when every
//   evaluated week is left to the other fortnight by the week choice of the children of a fortnight
//   father (`DomaineHorsChoixSemaine`), those weeks on every place, `DiagChoixSemaineCours`.
// - `TContrainteJoursFeries` (stage 1): the wholly holiday weeks of the year on every place, and each
//   public holiday from the first place of its first day to the last place of its last day (holidays
//   are whole days: their dates are read as days), `DiagJourFerie`. A holiday inside one week is
//   forbidden on that week even outside the evaluated weeks; a longer one only on the evaluated weeks.
//   A holiday with no working day is skipped.
// - `TContrainteAbsenceRessource` (stage 2): each absence of the evaluated resource itself (no linked
//   resource), each once, on every place it covers, whatever the evaluated weeks,
//   `DiagAbsenceRessource`; the course's duration and mask apply.
// - `TContrainteConseilDeClasse` (stage 2): for a teacher or a room only, every place at which a class
//   council of a session occupies it (compulsory or not), on the evaluated weeks on which it does,
//   `DiagPresenceConseil`; the course's duration and mask apply. Each session is asked week by week
//   within its own weeks, so that a council forbids its week only, not every evaluated week.
//
// Forbids are on the course (`DiagnoPourCours`) for stage 1, on the resource evaluated
// (`DiagnoPourRessource`) for stage 2, each with its blue range.
//
// State: none between evaluations but kept working storage (the absence numbers, the council weeks by
// place), emptied, never freed before the constraint. The tables' current articles are never moved.
// Threads: the evaluation's (the main thread); an evaluation is not re-entrant.
#pragma once

#include <cstdint>
#include <vector>

#include "core/domaine.h"
#include "engine/placement/contraintes_cours.h"

namespace nv {

class TBaseXiZYV;

// The evaluated weeks of ADomaine that the fortnight children of the course's father leave to the other
// fortnight: when the father (the course itself unless it is a child) is a father of every week
// (`SemaineAB`), W := its potential weeks within ADomaine and its calendar's periods (every week for a
// father without calendar); each child of week A adds the weeks of W in the second fortnight, each
// child of week B those in the first. Empty otherwise, and for a course that does not exist.
TypeDomaine DomaineHorsChoixSemaine(TBaseXiZYV& ABase, uint32_t ACours, const TypeDomaine& ADomaine);

class TContraintePeriodesClotureesCours : public TContrainteCours {
  NV_CLASSE(TContraintePeriodesClotureesCours, TContrainteCours)
 public:
  using TContrainteCours::TContrainteCours;
  void Appliquer(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;
};

class TContrainteJoursFeries : public TContrainteCours {
  NV_CLASSE(TContrainteJoursFeries, TContrainteCours)
 public:
  using TContrainteCours::TContrainteCours;
  void Appliquer(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;
};

class TContrainteAbsenceRessource : public TContrainteCours {
  NV_CLASSE(TContrainteAbsenceRessource, TContrainteCours)
 public:
  using TContrainteCours::TContrainteCours;
  void Appliquer(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;

 private:
  std::vector<uint32_t> FAbsences;  // the absences of the resource, ascending, each once
};

class TContrainteConseilDeClasse : public TContrainteCours {
  NV_CLASSE(TContrainteConseilDeClasse, TContrainteCours)
 public:
  using TContrainteCours::TContrainteCours;
  // Also the resource evaluated is a teacher or a room.
  bool Applicable(const TypeDomaine& ADomaine) override;
  void Appliquer(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;

 private:
  std::vector<TypeDomaine> FSemainesParPlace;  // by place of the week, the weeks a council takes
};

}  // namespace nv
