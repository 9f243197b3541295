// The process-wide distribution country.
#include "core/pays_distribution.h"

#include <utility>

namespace nv {

namespace {
TypePaysDistribution GPaysDistribution = FRANCE;
}  // namespace

TypePaysDistribution PaysDistributionCourant() { return GPaysDistribution; }

TypePaysDistribution DefinirPaysDistribution(TypePaysDistribution APays) {
  return std::exchange(GPaysDistribution, APays);
}

std::string CodePaysDistribution(TypePaysDistribution APays) {
  static constexpr const char* codes[] = {"fr", "it", "be", "ch", "ne", "al", "an", "ar"};
  const auto i = static_cast<size_t>(APays);
  return i < std::size(codes) ? codes[i] : "";
}

std::string CodePaysDistribution() { return CodePaysDistribution(GPaysDistribution); }

}  // namespace nv
