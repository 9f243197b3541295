// The calendar periods of a course, as the course checks and the export diagnostics see them: the
// periods of the current course's calendar whose weeks meet its potential weeks, and how many classes,
// class parts and teachers the course holds on each.
//
// The whole-year period stands for a calendar only when the calendar has no other period: a course of
// calendar 0, or of a calendar made of the whole year alone, has that one period; a course of a
// calendar of terms has its terms. A calendar without any period gives no period at all.
//
// Counts are of relation rows: every row of the genre whose weeks meet the period's is one (a
// teacher of two occurrences held through two rows counts twice).
//
// The walk positions the period table on each period and puts its current article back on every way
// out. No state. Threads: the thread that works on the base.
#pragma once

#include <cstdint>
#include <functional>
#include <limits>

#include "core/domaine.h"
#include "model/timetable/base_xi_zyv.h"

namespace nv {

// Calls ARoutine with the weeks of each period of the current course (ascending period numbers), the
// period table on it; stops at the first true and answers it. False without a current course.
bool ParcoursPeriodesDuCoursCourant(TBaseXiZYV& ABase, const std::function<bool(const TypeDomaine&)>& ARoutine);

// The extremes over the current course's periods. With no period, the greatest counts are 0 and the
// smallest the largest cardinal.
struct TypeComptesPeriodesCours {
  static constexpr uint32_t Aucun = std::numeric_limits<uint32_t>::max();
  uint32_t NombrePeriodes = 0;
  uint32_t MaxClassesEtParties = 0;
  uint32_t MinClassesEtParties = Aucun;
  uint32_t MaxParties = 0;
  uint32_t MaxProfs = 0;
  uint32_t MinProfs = Aucun;
};
TypeComptesPeriodesCours ComptesPeriodesDuCoursCourant(TBaseXiZYV& ABase);

// The greatest number of teacher rows of the current course over its periods.
uint32_t NombreMaxProfsSurPeriodes(TBaseXiZYV& ABase);

}  // namespace nv
