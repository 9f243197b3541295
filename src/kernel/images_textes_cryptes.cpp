// The order-keeping images of enciphered texts kept by a comparison index.
#include "kernel/images_textes_cryptes.h"

#include <algorithm>
#include <cstring>
#include <numeric>
#include <random>

#include "core/aleatoire.h"
#include "kernel/utilisateurs_droits.h"

namespace nv {

// Turns the first field of an index order, when it holds an enciphered login or password, into a
// pair of integers that compare as the texts do. Definir must succeed first: it fixes the field's
// place and size and draws the maps that Image applies to each rank. Calculer remembers one search
// target and DuNumero one entry per article number; both trust an image only while the enciphered
// bytes beside it are unchanged, and DuNumero borrows the target's image when the bytes match.
bool TImagesTextesCryptes::Definir(const TypeComparateurChamps& AOrdre) {
  Vider();
  // Any early return below therefore leaves the images off.
  FTaille = 0;
  const uint8_t rangMaximal = RangAsciiMaximal();
  if (AOrdre.FNbChamps <= 0 || AOrdre.FComparateurs.empty() || rangMaximal == 0 || rangMaximal > 0x7F) return false;
  const TypeComparateur& premier = AOrdre.FComparateurs.front();
  int32_t taille = 0;
  if (premier.FComparateur == AttributsType<TypeLoginCrypte>::Comparateur)
    taille = sizeof(TypeLoginCrypte);
  else if (premier.FComparateur == AttributsType<TypeMotDePasseCrypte>::Comparateur)
    taille = sizeof(TypeMotDePasseCrypte);
  if (taille == 0) return false;
  // Each position's map: the ranks 1..rangMaximal onto as many values of 1..127 drawn at random, in
  // their order.
  std::random_device source;
  std::mt19937_64 generateur(uint64_t{source()} << 32 | source());
  std::array<uint8_t, 127> valeurs;
  for (auto& correspondance : FCorrespondances) {
    std::iota(valeurs.begin(), valeurs.end(), uint8_t{1});
    std::shuffle(valeurs.begin(), valeurs.end(), generateur);
    // Sorting only the drawn head keeps the map increasing: with 3 ranks and a head of 90, 5, 41,
    // ranks 1, 2, 3 become 5, 41, 90.
    std::sort(valeurs.begin(), valeurs.begin() + rangMaximal);
    correspondance.fill(0);
    for (uint8_t rang = 1; rang <= rangMaximal; ++rang) correspondance[rang] = valeurs[rang - 1];
  }
  valeurs.fill(0);
  FOffset = premier.FOffset;
  FTaille = taille;
  FInverse = premier.FInverse;
  FNombreChamps = AOrdre.FNbChamps;
  return true;
}

TypeImageTexte TImagesTextesCryptes::Image(const uint8_t* AChamp) const {
  uint64_t rangs[2] = {0, 0};
  if (!ImageTamponCrypte(AChamp, FTaille, rangs[0], rangs[1])) return {};
  uint64_t images[2] = {Definie, 0};
  for (int mot = 0; mot < 2; ++mot)
    for (int position = 0; position < NombreRangsImageAscii; ++position) {
      // The first character takes the highest bits, so it weighs most in an integer comparison;
      // the last one lands in the low 7 bits that Comparer tests for the end of the text.
      const int decalage = 7 * (NombreRangsImageAscii - 1 - position);
      const auto& correspondance = FCorrespondances[static_cast<size_t>(mot * NombreRangsImageAscii + position)];
      images[mot] |= uint64_t{correspondance[(rangs[mot] >> decalage) & 0x7F]} << decalage;
    }
  return {images[0], images[1]};
}

TypeImageTexte TImagesTextesCryptes::Calculer(const void* AContenu) {
  const uint8_t* champ = static_cast<const uint8_t*>(AContenu) + FOffset;
  const auto taille = static_cast<size_t>(FTaille);
  if (FOctetsCible.size() == taille && std::memcmp(FOctetsCible.data(), champ, taille) == 0) return FImageCible;
  FImageCible = Image(champ);
  FOctetsCible.assign(champ, champ + taille);
  return FImageCible;
}

TypeImageTexte TImagesTextesCryptes::DuNumero(uint32_t ANumero, const void* AContenu) {
  const uint8_t* champ = static_cast<const uint8_t*>(AContenu) + FOffset;
  const auto taille = static_cast<size_t>(FTaille);
  if (ANumero >= FImages.size()) {
    // At least doubles: with 8 entries, number 10 gives 16 and number 40 gives 41.
    const size_t n = std::max<size_t>(size_t{ANumero} + 1, FImages.size() * 2);
    FImages.resize(n);
    FPrises.resize(n, 0);
    FOctets.resize(n * taille, 0);
  }
  // Taken after the resize, which may move the buffer.
  uint8_t* octets = FOctets.data() + size_t{ANumero} * taille;
  // Without the flag, a field of zero bytes would match a slot never filled.
  if (FPrises[ANumero] && std::memcmp(octets, champ, taille) == 0) return FImages[ANumero];
  // A record just placed after the search of its rank holds the bytes of the last target: its image is
  // the one Calculer took of them.
  const bool cible = FOctetsCible.size() == taille && std::memcmp(FOctetsCible.data(), champ, taille) == 0;
  FImages[ANumero] = cible ? FImageCible : Image(champ);
  std::memcpy(octets, champ, taille);
  FPrises[ANumero] = 1;
  return FImages[ANumero];
}

// The maps and FTaille stay, so images taken afterwards still compare with earlier ones.
void TImagesTextesCryptes::Vider() {
  FOctets.clear();
  FImages.clear();
  FPrises.clear();
  FOctetsCible.clear();
  FImageCible = {};
}

}  // namespace nv
