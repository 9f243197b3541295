// The resources of a course by genre as one value: a mapping from a resource genre to a list of
// article numbers (`TMappingGenreRessourceCardinaux`), a record of the core's mappings (copy on write:
// passed and assigned like a number). `Initialiser` empties it (with or without the lookup by value),
// `SetValeur` sets or replaces a genre's list, `GetValeur` answers a genre's list, the empty list for a
// genre without one. Lists are stored as given (an empty list is a value too). Threads: one at a time.
#pragma once

#include "core/listes.h"
#include "core/mappings.h"
#include "model/shared/genres_ressource.h"

namespace nv {

using TMappingGenreRessourceCardinaux = TEMPLATE_MAPPING<TypeGenreRessource, TCardinalDynArray>;

}  // namespace nv
