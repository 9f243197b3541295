// The distribution country of the program: the country the program is sold for, fixed for the whole
// run. Tables and texts take country-dependent defaults from it.
//
// Process-wide value, France unless the start-up sets another one before anything reads it (tests set
// and restore it). Read and written by the main thread.
#pragma once

#include <cstdint>
#include <string>

namespace nv {

enum TypePaysDistribution : uint8_t { FRANCE, ITALIE, BELGIQUE, SUISSE, PAYSBAS, ALLEMAGNE, ANGLETERRE, MAROC };

TypePaysDistribution PaysDistributionCourant();
// Answers the former country.
TypePaysDistribution DefinirPaysDistribution(TypePaysDistribution APays);
// The two-letter code of the country: "fr", "it", "be", "ch", "ne", "al", "an", "ar".
std::string CodePaysDistribution(TypePaysDistribution APays);
std::string CodePaysDistribution();

}  // namespace nv
