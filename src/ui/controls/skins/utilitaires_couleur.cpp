// The colour conversions (see utilitaires_couleur.h).
#include "ui/controls/skins/utilitaires_couleur.h"

#include <algorithm>
#include <cmath>

#include "core/associations.h"

namespace nv {

namespace {

// The nearest integer, ties to even.
double Arrondi(float AValeur) { return std::nearbyint(static_cast<double>(AValeur)); }

// Clamped before the cast, because converting an out-of-range floating value to a byte is
// undefined. 0.5 gives 127.5, which rounds to 128.
uint8_t Octet(float AValeur) { return static_cast<uint8_t>(std::clamp(Arrondi(AValeur * 255.0f), 0.0, 255.0)); }

// The hue in [0, 1] of the three components, their maximum and their spread (not 0).
float Teinte(float AR, float AG, float AB, float AMax, float AEcart) {
  // Each term runs from 1/2 for the largest component to 2/3 for the smallest, and their
  // differences place the hue within its third of the circle. The spread divides, hence the
  // callers leave greys out.
  const float dR = ((AMax - AR) / 6 + AEcart / 2) / AEcart;
  const float dG = ((AMax - AG) / 6 + AEcart / 2) / AEcart;
  const float dB = ((AMax - AB) / 6 + AEcart / 2) / AEcart;
  float h;
  // Exact comparison works because AMax is a copy of one of the three. On a tie red is tested
  // first: yellow (1, 1, 0) gives 2/3 - 1/2 = 1/6, or 60 degrees.
  if (AR == AMax)
    h = dB - dG;
  else if (AG == AMax)
    h = 1.0f / 3 + dR - dB;
  else
    h = 2.0f / 3 + dG - dR;
  // Reds leaning to blue come out negative: (1, 0, 1) gives -1/6, wrapped to 5/6, or 300 degrees.
  if (h < 0) h += 1;
  if (h > 1) h -= 1;
  return h;
}

void Composantes(TColor AColor, float& AR, float& AG, float& AB) {
  const TypeCouleurRGB rgb = TUtilitairesCouleur::GetRGB(AColor);
  AR = rgb.Rouge / 255.0f;
  AG = rgb.Vert / 255.0f;
  AB = rgb.Bleu / 255.0f;
}

// One component as a function of its place on the hue circle: it climbs from AC1 to AC2 over the
// first sixth, stays there up to one half, falls back by two thirds and then rests at AC1.
float TeinteVersComposante(float AC1, float AC2, float AX) {
  // One turn is enough: the caller shifts the hue by a third at most.
  if (AX < 0) AX += 1;
  if (AX > 1) AX -= 1;
  if (6 * AX < 1) return AC1 + (AC2 - AC1) * 6 * AX;
  if (2 * AX < 1) return AC2;
  if (3 * AX < 2) return AC1 + (AC2 - AC1) * (2.0f / 3 - AX) * 6;
  return AC1;
}

}  // namespace

// Red is the low byte: 0xFF8000 gives red 0, green 128, blue 255.
TypeCouleurRGB TUtilitairesCouleur::GetRGB(int32_t ACol) {
  TypeCouleurRGB rgb;
  rgb.Rouge = static_cast<uint8_t>(ACol & 0xFF);
  rgb.Vert = static_cast<uint8_t>((ACol >> 8) & 0xFF);
  rgb.Bleu = static_cast<uint8_t>((ACol >> 16) & 0xFF);
  return rgb;
}

void TUtilitairesCouleur::RGBtoHSL(TColor AColor, double& ATeinte, double& ASaturation, double& ALuminance) {
  float r, g, b;
  Composantes(AColor, r, g, b);
  const float mx = std::max({r, g, b}), mn = std::min({r, g, b}), d = mx - mn;
  const float l = (mx + mn) / 2;
  float h = 0, s = 0;
  // A grey keeps hue and saturation 0. A non-zero spread also means the luminance is neither 0 nor
  // 1, so neither divisor below can be 0.
  if (d != 0) {
    s = l < 0.5f ? d / (mx + mn) : d / (2 - mx - mn);
    h = Teinte(r, g, b, mx, d);
  }
  // The hue can round up to 360: red 255, green 0, blue 1 gives 359.76, reported as 360 and not 0.
  ATeinte = Arrondi(h * 360);
  ASaturation = Arrondi(s * 100);
  ALuminance = Arrondi(l * 100);
}

TColor TUtilitairesCouleur::HSLtoRGB(double ATeinte, double ASaturation, double ALuminance) {
  const float s = static_cast<float>(ASaturation) / 100, l = static_cast<float>(ALuminance) / 100;
  const float h = static_cast<float>(ATeinte) / 360;
  float r, g, b;
  if (s == 0) {
    r = g = b = l;
  } else {
    // Hue 0, saturation 100, luminance 50 give c2 = 1 and c1 = 0; red, read at 1/3, takes 1, while
    // green and blue fall to 0.
    const float c2 = l < 0.5f ? l * (1 + s) : (l + s) - s * l;
    const float c1 = 2 * l - c2;
    r = TeinteVersComposante(c1, c2, h + 1.0f / 3);
    g = TeinteVersComposante(c1, c2, h);
    b = TeinteVersComposante(c1, c2, h - 1.0f / 3);
  }
  return SetRGB(Octet(r), Octet(g), Octet(b));
}

void TUtilitairesCouleur::RGBtoHSV(TColor AColor, double& ATeinte, double& ASaturation, double& AValue) {
  float r, g, b;
  Composantes(AColor, r, g, b);
  const float mx = std::max({r, g, b}), mn = std::min({r, g, b}), d = mx - mn;
  float h = 0, s = 0;
  if (d != 0) {
    s = d / mx;
    h = Teinte(r, g, b, mx, d);
  }
  ATeinte = Arrondi(h * 360);
  ASaturation = Arrondi(s * 100);
  AValue = Arrondi(mx * 100);
}

TColor TUtilitairesCouleur::HSVtoRGB(double ATeinte, double ASaturation, double AValue) {
  const float s = static_cast<float>(ASaturation) / 100, v = static_cast<float>(AValue) / 100;
  float r, g, b;
  if (s == 0) {
    r = g = b = v;
  } else {
    // The circle is cut into six sectors: i is the sector and f the place within it. A hue of 90
    // gives 1.5, so i = 1 and f = 0.5; at full saturation and value the colour is (0.5, 1, 0).
    const float h = static_cast<float>(ATeinte) / 360 * 6;
    const float plancher = std::floor(h);
    const float f = h - plancher;
    const int i = static_cast<int>(plancher) % 6;  // a hue of 360 counts as 0
    const float p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
    // The C++ remainder keeps the sign, so a negative hue needs 6 added: -30 degrees gives sector
    // -1, read as 5.
    switch (i < 0 ? i + 6 : i) {
      case 0: r = v, g = t, b = p; break;
      case 1: r = q, g = v, b = p; break;
      case 2: r = p, g = v, b = t; break;
      case 3: r = p, g = q, b = v; break;
      case 4: r = t, g = p, b = v; break;
      default: r = v, g = p, b = q; break;
    }
  }
  return SetRGB(Octet(r), Octet(g), Octet(b));
}

TColor TUtilitairesCouleur::CouleurDominante(TBitmap& ABitmap) {
  if (ABitmap.Vide()) return clBlack;
  // Must come before the rows are read, since the loop reads each one as an array of 32-bit
  // pixels. The caller's bitmap stays converted.
  ABitmap.PasserEn32Bits();
  const QImage& image = ABitmap.Image();
  UniqueObjet<TAssociationCardinalCardinal> comptes(Creer<TAssociationCardinalCardinal>(0u, false));
  uint32_t maximum = 0;
  TColor dominante = clBlack;
  for (int y = 0; y < image.height(); ++y) {
    const auto* ligne = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      const auto couleur = static_cast<uint32_t>(CouleurDePixel(ligne[x]));
      const uint32_t compte = comptes->GetValeur(couleur) + 1;
      comptes->SetValeur(couleur, compte);
      // Strictly greater, so a colour that merely equals the top count does not replace the one
      // already there.
      if (compte > maximum) {
        maximum = compte;
        dominante = static_cast<TColor>(couleur);
      }
    }
  }
  return dominante;
}

}  // namespace nv
