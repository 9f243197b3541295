// The filling of the meal services of the half-board: for each of the four services, a count per week
// and timetable day (`TypeRemplissage`, [week 1..52 at index week - 1][day 0..6]; a count is a number of
// classes), and the four together (`TypeTableauRemplissage`, [service 0..3]) as the substitute service
// answers them for a domain. The grid block stores one filling per service (model/params/parametres_grille.h).
// Plain values; any thread.
#pragma once

#include <array>
#include <cstdint>

#include "model/timetable/parametres_nouvelle_base.h"

namespace nv {

inline constexpr uint32_t NombreServicesDemiPension = 4;
inline constexpr uint32_t NombreSemainesRemplissage = 52;

using TypeRemplissage = std::array<std::array<uint32_t, NombreJoursHebdo>, NombreSemainesRemplissage>;
using TypeTableauRemplissage = std::array<TypeRemplissage, NombreServicesDemiPension>;

}  // namespace nv
