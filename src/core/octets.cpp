// The hexadecimal text of bytes; the byte-order templates are all in the header.
#include "core/octets.h"

#include <algorithm>

#include "core/date_heure.h"

namespace nv {

std::string OctetsEnHexadecimal(const void* AOctets, size_t ANombre) {
  std::string texte;
  // A null pointer gives the empty text whatever the count, and is never dereferenced.
  if (ANombre == 0 || !AOctets) return texte;
  const auto* octets = static_cast<const uint8_t*>(AOctets);
  texte.reserve(ANombre * 2);
  for (size_t k = 0; k < ANombre; ++k) AjouterOctetHexadecimal(texte, octets[k]);
  return texte;
}

std::string EntierEnHexadecimal(uint64_t AValeur, int AChiffres) {
  std::string texte;
  // The loop body runs once even for 0, which gives "0". Digits come out lowest first: 0x1A with 4
  // digits builds "A1", is padded to "A100", then reversed to "001A".
  do {
    texte += ChiffreHexadecimal(static_cast<unsigned>(AValeur));
    AValeur >>= 4;
  } while (AValeur != 0);
  // Compared as int, so a zero or negative AChiffres simply adds no padding.
  if (static_cast<int>(texte.size()) < AChiffres) texte.append(static_cast<size_t>(AChiffres) - texte.size(), '0');
  std::reverse(texte.begin(), texte.end());
  return texte;
}

bool EstHexadecimal(std::string_view ATexte, CasseHexadecimale ACasse) {
  for (char c : ATexte)
    if (ValeurChiffreHexadecimal(c, ACasse) < 0) return false;
  return true;
}

size_t HexadecimalEnOctetsPartiel(std::string_view ATexte, void* ASortie, size_t ANombreMax, CasseHexadecimale ACasse) {
  auto* sortie = static_cast<uint8_t*>(ASortie);
  size_t k = 0;
  // Both digits of the pair must exist: for "ABC", k = 0 passes (1 < 3) and k = 1 stops (3 < 3 is
  // false), giving one byte.
  for (; k < ANombreMax && 2 * k + 1 < ATexte.size(); ++k) {
    const int fort = ValeurChiffreHexadecimal(ATexte[2 * k], ACasse);
    const int faible = ValeurChiffreHexadecimal(ATexte[2 * k + 1], ACasse);
    if (fort < 0 || faible < 0) break;
    sortie[k] = static_cast<uint8_t>(fort << 4 | faible);
  }
  return k;
}

bool HexadecimalEnOctets(std::string_view ATexte, void* ASortie, int32_t ANombre, CasseHexadecimale ACasse) {
  // The sign is tested first, because a negative count cast to size_t would become a huge number.
  if (ANombre < 0 || ATexte.size() != static_cast<size_t>(ANombre) * 2) return false;
  if (ANombre > 0 && !ASortie) return false;
  // The whole text is checked before the first byte is written; this keeps ASortie untouched on
  // refusal and lets the count answered by the next call be ignored.
  if (!EstHexadecimal(ATexte, ACasse)) return false;
  HexadecimalEnOctetsPartiel(ATexte, ASortie, static_cast<size_t>(ANombre), ACasse);
  return true;
}

void HexadecimalEnOctetsOuErreur(std::string_view ATexte, void* ASortie, int32_t ANombre, CasseHexadecimale ACasse) {
  if (!HexadecimalEnOctets(ATexte, ASortie, ANombre, ACasse)) throw EConvertError(MsgValeurHexadecimaleIncorrecte);
}

std::optional<std::string> HexadecimalEnOctets(std::string_view ATexte, CasseHexadecimale ACasse) {
  // The empty text passes both tests and gives an empty string, which is distinct from nullopt.
  if (ATexte.size() % 2 != 0 || !EstHexadecimal(ATexte, ACasse)) return std::nullopt;
  std::string octets(ATexte.size() / 2, '\0');
  HexadecimalEnOctetsPartiel(ATexte, octets.data(), octets.size(), ACasse);
  return octets;
}

}  // namespace nv
