// The two ways of saying on which weeks something happens, and their conversions: the frequency of a
// place in the week grid (`TypeFrequencePlace`) and the week kind of a period (`TypeGenrePeriode`).
// A fortnight week converts to the matching A or B week; everything else means every week. The
// conversions are pure and thread-safe. Beside them, the other spans of the school year that the
// year's parameters and their service name: the half-days (`TypeDemiJournee`) and the official
// marking periods (`TypePeriodeNotationOfficielle`).
#pragma once

#include <cstdint>

#include "core/type_info.h"

namespace nv {

// H every week; QZ1 the first week of the fortnight; QZ2 the second.
NV_ENUM(TypeFrequencePlace, uint8_t, H, QZ1, QZ2)
// The week kind of a placement.
NV_ENUM(TypeGenrePeriode, uint8_t, SemaineA, SemaineB, SemaineAB, SemaineQ)
// The morning and the afternoon.
NV_ENUM(TypeDemiJournee, uint8_t, Matin, ApresMidi)
// The official marking periods: three terms, two semesters, the whole year.
NV_ENUM(TypePeriodeNotationOfficielle, uint8_t, PremierTrimestre, SecondTrimestre, TroisiemeTrimestre, PremierSemestre,
        SecondSemestre, PeriodeContinue)

// QZ1 -> SemaineA, QZ2 -> SemaineB, anything else -> SemaineAB.
TypeGenrePeriode GenrePeriodeDeFrequencePlace(TypeFrequencePlace AFrequence);
// SemaineA -> QZ1, SemaineB -> QZ2, anything else (SemaineAB, SemaineQ) -> H.
TypeFrequencePlace FrequencePlaceDeGenrePeriode(TypeGenrePeriode AGenre);

}  // namespace nv
