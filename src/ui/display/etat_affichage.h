// What the display shows at the moment, for the code that opens a window over it.
//
// - `GenreRessourceCourant`: the kind of resource the current display shows (teachers by default). The
//   change-of-school-year window sets it to `Classe` or `Professeur` before it opens the standard grid,
//   which reads it.
// - The work mode (`ModeTravailAffichage`): what the operator is working on, which the selection reads
//   (`ModeTravailConseils` for the class councils, `ModeTravailRencontresParents` for the parents'
//   meetings); `ModeTravailStandard` until a display sets another.
//
// Process-wide settings of the main window (one per program). Main thread only.
#pragma once

#include <cstdint>

#include "model/shared/genres_ressource.h"

namespace nv {

inline constexpr int32_t ModeTravailStandard = 0;
inline constexpr int32_t ModeTravailConseils = 6;
inline constexpr int32_t ModeTravailRencontresParents = 7;

TypeGenreRessource GenreRessourceCourant();
void SetGenreRessourceCourant(TypeGenreRessource AGenre);

int32_t ModeTravailAffichage();
void SetModeTravailAffichage(int32_t AMode);

}  // namespace nv
