// The defaults of the country edition.
#include "model/shared/parametres_selon_pays.h"

#include <iterator>

namespace nv {

void InitialiserParametresSelonPays(TypeParametresSelonPays& AParametres, TypePaysDistribution APays) {
  // Indexed by the ordinal of TypePaysDistribution, so the order must follow that enumeration:
  // ordinal 7 gives "+212", while 8 falls outside and gives "+33".
  static constexpr const char* indicatifs[] = {"+33", "+39", "+32", "+41", "+31", "+49", "+44", "+212"};
  const auto i = static_cast<size_t>(APays);
  // Only this field is written; the week counts keep their values.
  AParametres.IndicatifTelephoniqueDef = i < std::size(indicatifs) ? indicatifs[i] : "+33";
}

void InitialiserParametresSelonPays(TypeParametresSelonPays& AParametres) {
  InitialiserParametresSelonPays(AParametres, PaysDistributionCourant());
}

}  // namespace nv
