// The occupation rate of a resource: the share, in percent, of its available time over a set of weeks
// that its normal-teaching courses take. The resource lists show it as a column and the resource
// evaluation weighs the gaps of a nearly full resource more.
//
// Both sides are exact fractions of places per week (`Fraction`), rounded down to a whole percent only
// at the end:
// - the occupation sums, course by course, the weeks of its potential weeks within the evaluated weeks
//   times its duration, a weekly course (or one of a single week) counting its weeks twice, over twice
//   the number of evaluated weeks; so a fortnightly course counts half a weekly one. A class adds the
//   occupation of each of its parts divided by how many parts can be taught at the same time as it
//   (`ParallelismePartiesDeClasseCourante`). Fathers are left out: their children hold the time;
// - the capacity is the week's places less the unavailable places, the free half-days, and on each
//   half-board day the shortest meal service (less what unavailabilities take of the half-board window
//   already), over the number of evaluated weeks; a room's is multiplied by its occurrences.
// The weeks that are wholly public holidays are taken out of the evaluated weeks first, so they count
// on neither side. A resource without available time (a capacity of zero or below) has the rate
// `EntierPlusInfini`.
//
// Fractions are kept reduced, their denominator never negative; a denominator of 0 stands for "no
// value" and survives every operation.
//
// Every table position moved (courses, relations, availabilities, classes, parts) is put back on every
// way out. No state: the evaluated weeks of `TauxOccupationRessourceCourante` are the base's current
// working weeks (engine/domain/domaines_evaluation.h).
// Threads: the thread that works on the base.
#pragma once

#include <cstdint>

#include "core/domaine.h"
#include "core/listes.h"
#include "model/shared/genres_ressource.h"

namespace nv {

class TBaseXiZYV;

// --- Exact fractions ---

struct Fraction {
  int64_t Numerateur = 0;
  int64_t Denominateur = 1;
  friend bool operator==(const Fraction&, const Fraction&) = default;
};

// The fraction reduced by the greatest common divisor of the denominator and the numerator's absolute
// value, its signs moved to the numerator. Note the order: denominator first.
Fraction CreerFraction(int64_t ADenominateur, int64_t ANumerateur);
Fraction AjouterFractions(const Fraction& X, const Fraction& Y);
// X / Y; a zero Y gives a denominator of 0.
Fraction DiviserFractions(const Fraction& X, const Fraction& Y);

// --- The rate ---

// Flags of the rate, the occupation and the capacity.
enum : uint32_t {
  // Soft unavailabilities do not reduce the capacity.
  TauxSansIndisponibilitesSouples = 1,
  // Only the imposed and placed courses count.
  TauxSeulementCoursPlaces = 2,
  // The places where courses lie on unavailable places (or in a free half-day) are given back to the
  // capacity.
  TauxAvecPlacesCoursSurIndisponibilites = 4,
};

// The rate in percent over the weeks ADomaine; `EntierPlusInfini` without available time. A resource
// that does not exist has no course: 0 unless it has no available time either.
int32_t TauxOccupationRessource(TBaseXiZYV& ABase, TypeGenreRessource AGenre, uint32_t ANumero, uint32_t AFlags,
                                const TypeDomaine& ADomaine);
// The rate of the current article of the kind's table, without flags, over the current working weeks.
int32_t TauxOccupationRessourceCourante(TBaseXiZYV& ABase, TypeGenreRessource AGenre);

// The course time of the resource per week over ADomaine (holiday weeks not taken out here). The courses
// are those of the resource itself, for a room those of its whole room-group tree.
Fraction OccupationCoursRessource(TBaseXiZYV& ABase, const TypeDomaine& ADomaine, TypeGenreRessource AGenre,
                                  uint32_t ANumero, uint32_t AFlags);
// The available time of the resource per week over ADomaine, before a room's occurrences; it may come
// out at zero or below.
Fraction CapaciteRessource(TBaseXiZYV& ABase, const TypeDomaine& ADomaine, TypeGenreRessource AGenre, uint32_t ANumero,
                           uint32_t AFlags);

// The parts of the current class, ascending, and for each how many parts, itself included, can be taught
// at the same time as it: it and the parts it is not linked to, less, greedily, those linked among them
// (the one with the most links first, the lowest number on a tie) until none is. Both empty for a class
// without parts.
void ParallelismePartiesDeClasseCourante(TBaseXiZYV& ABase, TCardinalDynArray& AParties, TCardinalDynArray& ANombres);

// The places per week that the grid's free half-days take: a free morning its places before the
// half-board window, a free afternoon those from its end, a wholly free day the window too. 0 without a
// grid block, or for a rank that holds no timetable base.
int32_t PlacesDemiJourneesLibres(TBaseXiZYV& ABase);
int32_t PlacesDemiJourneesLibres(uint32_t ARangBase);

// The places of the week, ascending, where a placed course (not a father) of the resource on ADomaine
// lies on an unavailable place of the resource (hard, priorities, and soft ones with
// AAvecIndisponibilitesSouples) or in a free half-day.
TCardinalDynArray PlacesCoursSurIndisponibilites(TBaseXiZYV& ABase, const TypeDomaine& ADomaine,
                                                 TypeGenreRessource AGenre, uint32_t ANumero,
                                                 bool AAvecIndisponibilitesSouples);

}  // namespace nv
