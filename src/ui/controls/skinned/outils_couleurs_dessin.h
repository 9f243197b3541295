// Colour and drawing helpers of the lists, the week-domain editor and the period chooser: colour
// variants in the HLS space (lighter, darker, against a reference, text on a background), text drawn
// at an angle, and diagonal hatching in two alternating colours.
//
// HLS: hue, lightness and saturation on 0..240 (a grey has saturation 0 and the undefined hue 160),
// components on 0..255, with the integer conversions and their rounded divisions. System colours are
// resolved to the theme's colour first (`ColorToRGB`).
//
// Plain functions; no state. Main thread (they draw, and system colours read the application's
// palette).
#pragma once

#include <cstdint>
#include <string>

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QRect>

#include "core/couleurs.h"

namespace nv {

inline constexpr int32_t HLSMAX = 240;
inline constexpr int32_t RGBMAX = 255;
inline constexpr int32_t HLSUNDEFINED = HLSMAX * 2 / 3;

struct TypeHLS {
  uint16_t Teinte = 0;
  uint16_t Luminosite = 0;
  uint16_t Saturation = 0;
  bool operator==(const TypeHLS&) const = default;
};

// A system colour as the theme's colour (the application's palette, or the usual light theme when
// there is no windowed application); a plain colour as it is.
TColor ColorToRGB(TColor AColor);
// The colour to paint with, a system colour resolved.
QColor CouleurQt(TColor AColor);

TypeHLS RGBToHLS(TColor ACouleur);
TColor HLSToRGB(const TypeHLS& AHLS);
int32_t HueToRGB(int32_t AN1, int32_t AN2, int32_t ATeinte);

// Lightness raised halfway to white; unchanged when AAppliquer is false.
TColor EclaircirCouleur(bool AAppliquer, TColor ACouleur);
// Lightness times 7/12; unchanged when AAppliquer is false.
TColor AssombrirCouleur(bool AAppliquer, TColor ACouleur);
// The colour at lightness 210 over a dark reference (lightness 75 or less), else 30 darker (never
// below 0).
TColor CouleurSurReference(TColor ACouleur, TColor AReference);
// Black or white, whichever reads on the background.
TColor CouleurTexteSurFond(TColor AFond);

// The font of APolice turned by AAngle degrees: its escapement in tenths of a degree, its weight
// (700 bold, 400 otherwise), the rest as the font.
struct TPoliceOrientee {
  QFont Police;
  int32_t Echappement = 0;
  int32_t Orientation = 0;
  int32_t Poids = 400;
};
TPoliceOrientee CreerPoliceOrientee(const QFont& APolice, int32_t AAngle);
inline constexpr size_t LongueurMaxTexteOriente = 255;
// The text (its first 255 characters) in the painter's font turned by AAngle degrees, its top-left at
// (ARect.left + ADecalageX, ARect.bottom - ADecalageBas) (bottom exclusive), clipped to ARect, with no
// background; at 90 degrees it runs upward.
void DessinerTexteOriente(QPainter& ACanvas, const QRect& ARect, int32_t ADecalageX, int32_t ADecalageBas,
                          int32_t AAngle, const std::string& ATexte);

// Lines at 45 degrees APas pixels apart along the top edge, from the top or right edge down-left to
// the left or bottom edge, in the painter's pen colour first, then alternately ACouleur2 and ACouleur1.
void DessinerHachures(QPainter& ACanvas, const QRect& ARect, int32_t APas, TColor ACouleur1, TColor ACouleur2);

}  // namespace nv
