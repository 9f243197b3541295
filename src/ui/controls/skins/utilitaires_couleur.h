// The colour conversions of the skins and the controls (`TUtilitairesCouleur`): colours ($00BBGGRR)
// to and from the byte order of a 32-bit pixel (`TypeCouleurRGB`), to and from HSL and HSV, grey and
// equality tests, the most frequent colour of a bitmap.
//
// HSL and HSV are Doubles: the hue in degrees (0 to 360), the saturation, luminance and value in
// percent (0 to 100); the conversions to HSL and HSV round each to the nearest integer, ties to even.
// The computations run in single precision. The high byte of a colour is ignored (system colours are
// not resolved here). Class operations only; no state.
#pragma once

#include <cstdint>

#include "app/graphiques.h"
#include "core/couleurs.h"

namespace nv {

// A colour in the byte order of a 32-bit pixel.
struct TypeCouleurRGB {
  uint8_t Bleu = 0;
  uint8_t Vert = 0;
  uint8_t Rouge = 0;
  uint8_t Reserved = 0;
};
static_assert(sizeof(TypeCouleurRGB) == 4);

class TUtilitairesCouleur {
 public:
  TUtilitairesCouleur() = delete;

  static TypeCouleurRGB GetRGB(int32_t ACol);
  static int32_t SetRGB(uint8_t AR, uint8_t AG, uint8_t AB) { return AB * 65536 + AG * 256 + AR; }
  static int32_t SetRGB(const TypeCouleurRGB& ARGB) { return SetRGB(ARGB.Rouge, ARGB.Vert, ARGB.Bleu); }

  static void RGBtoHSL(TColor AColor, double& ATeinte, double& ASaturation, double& ALuminance);
  static TColor HSLtoRGB(double ATeinte, double ASaturation, double ALuminance);
  static void RGBtoHSV(TColor AColor, double& ATeinte, double& ASaturation, double& AValue);
  static TColor HSVtoRGB(double ATeinte, double ASaturation, double AValue);

  static bool EstUnNiveauDeGris(const TypeCouleurRGB& ARGB) {
    return ARGB.Rouge == ARGB.Vert && ARGB.Vert == ARGB.Bleu;
  }
  static bool EstUnNiveauDeGris(TColor AColor) { return EstUnNiveauDeGris(GetRGB(AColor)); }
  // Red, green and blue compared; the reserved byte is not.
  static bool CouleursIdentique(const TypeCouleurRGB& AC1, const TypeCouleurRGB& AC2) {
    return AC1.Rouge == AC2.Rouge && AC1.Vert == AC2.Vert && AC1.Bleu == AC2.Bleu;
  }
  // The most frequent colour of the pixels in memory order (rows from the first in memory), the
  // earliest to reach the top count winning a tie; black for an empty bitmap. The bitmap is taken to
  // 32 bits per pixel.
  static TColor CouleurDominante(TBitmap& ABitmap);
};

}  // namespace nv
