// The sort key of a text by the French collation of `ComparerChainesSelonLocale` (defined in chaines.cpp,
// beside the collators): two texts compare equal at a strength exactly when their keys at that strength
// are equal, so that texts may be grouped or looked up by their keys without comparing them pairwise.
#pragma once

#include <string>
#include <string_view>

#include "core/chaines.h"

namespace nv {

// The key's bytes, without the terminating zero (a key holds no zero byte, so that keys joined by one
// stay apart).
std::string CleLocale(std::string_view ATexte, TypeComparaisonLocale AType);

}  // namespace nv
