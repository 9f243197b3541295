// The choice of a layout by product and version; the bounded ANSI short strings; the strings of a
// field-by-field layout read in place; the ranks of the tables the conversions look up.
#include "storage/shared/encodages_stockes.h"

#include <algorithm>
#include <atomic>
#include <limits>
#include <optional>
#include <string_view>

#include "core/binary_formatter.h"
#include "core/encodage.h"
#include "storage/shared/reserve_chaines_net.h"

namespace nv::stockage {

bool Correspond(TypeProduitNorvane AProduit, int32_t AProduitTest, const TypeVersion& AVersion,
                std::initializer_list<uint32_t> ANumeros) {
  if (AProduitTest != TousProduits && static_cast<int32_t>(AProduit) != AProduitTest) return false;
  return VersionInferieureATableau(AVersion, std::span<const uint32_t>(ANumeros.begin(), ANumeros.size()));
}

std::string ChaineCourteAnsiBorneeEnString(const void* AChaine, size_t N) {
  const auto* octets = static_cast<const char*>(AChaine);
  const size_t longueur = std::min<size_t>(static_cast<uint8_t>(octets[0]), N);
  return AnsiVersUtf8(std::string_view(octets + 1, longueur));
}

int32_t LireChaineEnPlace(TBinaryFormatter& AFormatter, uint8_t* AOctets, TReserveChainesNet& AReserve) {
  const std::optional<std::string_view> octets = AFormatter.ChaineEnPlace();
  if (!octets || octets->size() > static_cast<size_t>(std::numeric_limits<int32_t>::max() - 4) ||
      !AFormatter.GetEncodage()->OctetsIdentiques(*octets))
    return 0;
  const auto lus = static_cast<int32_t>(4 + octets->size());
  EcrireValeur<uint32_t>(AOctets, AReserve.AjouterCopie(*octets));
  AFormatter.LireEnPlace(lus);
  return lus;
}

size_t NouveauRangTableVue() {
  static std::atomic<size_t> suivant{0};
  return suivant.fetch_add(1, std::memory_order_relaxed);
}

TXiClientServeur_* TTablesVues::Chercher(TBaseXi& ABase, const TClasse& AClasse, size_t ARang) {
  if (&ABase != FBase) {
    FBase = &ABase;
    ++FLecture;
  }
  if (ARang >= FVues.size()) FVues.resize(ARang + 1);
  FVues[ARang] = {FLecture, ABase.TableDeClasse(AClasse)};
  return FVues[ARang].Table;
}

}  // namespace nv::stockage
