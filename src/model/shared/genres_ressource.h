// The genre of a resource (`TypeGenreRessource`): the kind of table a resource of a course, an absence,
// an availability or a group component belongs to. The shared tables index labels by it (course labels);
// the timetable's sets of resources pair it with an article number (model/timetable/
// collections_genre_ressource.h).
#pragma once

#include <cstddef>
#include <cstdint>

#include "core/type_info.h"

namespace nv {

NV_ENUM(TypeGenreRessource, uint8_t, Professeur, Groupe, Classe, PartieDivision, Salle)
inline constexpr size_t NombreGenresRessource = 5;

}  // namespace nv
