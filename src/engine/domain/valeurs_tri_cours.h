// The sort values of the courses: two integers kept in each course record (`ValeurTri1`, `ValeurTri2`)
// that the course table's indexes by sort order and parentage read, each computed for the course list's
// sort column (a course column of the list-column catalogue, by its identifier).
//
// The columns computed from the course record, its subject and the base's grid and year:
//   ColCoursBidon 0; ColCoursDuree the duration; ColCoursJourHeure the real place; ColCoursFractionnable
//   0 when splittable; ColCoursFrequence by period and week choice (week A: 5 for the first week, else 2;
//   week B: 6 for the second, else 3; a fortnight course placed in the fortnight's second week: 5, 6 or
//   4; other fortnight and every-week courses 1; any other 4); ColCoursRepartition by the real
//   distribution mode (none, simple, alternate, simple and alternate by fortnight, personalised, one
//   teacher by fortnight, one teacher alternate give the largest, 5, 1, 6, 3, 4, 7, 2); ColCoursCouleur
//   the course number under the expert option "affichage.numero_cours", else the subject's colour;
//   ColCoursInterclasse 0 with a break; ColCoursCoEns 1 minus co-teaching; ColCoursStatusExportTamBrix 0,
//   1, 3, 2 for the statuses 0 to 3; ColCoursStatusExportSTSWEB always the largest;
//   ColCoursImpressionMonoBloc the three printing bits of a normal course; ColDateDerniereModifCours, see
//   `ValeurTriDateDerniereModif`. A name that is no course column gives the largest integer.
// The columns that read the calendars', subjects', modalities', weightings' and labels' orders, the state
// shown and the ranks of the course's teachers, rooms, groups, classes and parts are computed by
// `ValeurTriCoursParRangs` (tri_listes.h). `ValeurTriCoursCalculee` computes: ColCoursPeriodes, with N
// the number of calendar periods, the sum of (N - r)^2 over the periods (r their rank by weeks and label)
// other than the whole year that the course's potential weeks miss, plus N^2 x its calendar's rank by
// rank, divided by (N - 30)^2 beyond 30 periods; ColCoursNbPlacesPossibles the possible places (kept per
// course); ColCoursGroupeAGenerer, for a course of a single teacher whose relation names a group other
// than the course's label, that relation's rank by group name; ColCoursSite the ranks of its sites on the
// displayed period (by name, ascending, s1, s2...) as sum(si x i x 100) x 1000, plus its smallest room
// rank when it has no site of its own; ColCoursAlt, for the standard alternation of every week, its weeks
// in the displayed period plus the number of alternations, else the alternation's rank by code;
// ColCoursImpressionSeancesprofs the teachers' sessions printing of a normal course; ColCoursEffectif the
// course's head-count on the whole year (`EffectifCours`). A result of 0 or past the integers is the
// largest integer, where the columns sort absent values last (the head-count excepted: 0 stays 0).
//
// No state. Threads: the thread that works on the base.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/date_heure.h"
#include "core/domaine.h"
#include "model/timetable/base_xi_zyv.h"

namespace nv {

inline constexpr int32_t ValeurTriMaximale = 2147483647;

// The sort value of a course for a course column; no value for a column not computed here (above) or a
// missing course.
std::optional<int32_t> ValeurTriCours(TBaseXiZYV& ABase, uint32_t ANumeroCours, const std::string& AColonne);

// The date from which last modifications sort: 1 July of the year before when the school year's first
// date falls before July, else 1 January of its year.
TDateTime SeuilTriDerniereModif(TDateTime APremiereDate);
// A course modified at or after the threshold: the largest integer minus the millionths of a day since
// it, computed in 64 bits and kept within the integers (the most recent first, the oldest never past the
// smallest integer); a course modified before it, or never, sorts last with the largest integer.
int32_t ValeurTriDateDerniereModif(TDateTime ADerniereModif, TDateTime ASeuil);

// The head-count of a course on the weeks: the sizes (entered, else computed) of its groups, classes and
// class parts there, each counted once; a class or a part that one of those groups has as a component,
// and a part of such a class, is counted in the group and not again. No table moves.
uint32_t EffectifCours(TBaseXiZYV& ABase, uint32_t ANumeroCours, const TypeDomaine& ASemaines);

std::optional<int32_t> ValeurTriCoursCalculee(TBaseXiZYV& ABase, uint32_t ANumeroCours, const std::string& AColonne);

// Bits of `MettreAJourValeursTriCours`.
inline constexpr uint8_t TriPremiereValeur = 1;
inline constexpr uint8_t TriSecondeValeur = 2;
// Recomputes the first value from AColonne1 (bit TriPremiereValeur) and the second from AColonne2
// (TriSecondeValeur) and stores the course; nothing for a child course. A parent course, when a bit is
// given, hands both values to each of its normal child courses. The course table's current article is put
// back.
void MettreAJourValeursTriCours(TBaseXiZYV& ABase, uint32_t ANumeroCours, uint8_t ADrapeaux,
                                const std::string& AColonne1, const std::string& AColonne2);

}  // namespace nv
