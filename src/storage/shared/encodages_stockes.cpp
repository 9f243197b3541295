// The choice of a layout by product and version.
#include "storage/shared/encodages_stockes.h"

namespace nv::stockage {

bool Correspond(TypeProduitNorvane AProduit, int32_t AProduitTest, const TypeVersion& AVersion,
                std::initializer_list<uint32_t> ANumeros) {
  if (AProduitTest != TousProduits && static_cast<int32_t>(AProduit) != AProduitTest) return false;
  return VersionInferieureATableau(AVersion, std::span<const uint32_t>(ANumeros.begin(), ANumeros.size()));
}

}  // namespace nv::stockage
