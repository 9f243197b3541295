// Colour and drawing helpers (see outils_couleurs_dessin.h).
#include "ui/controls/skinned/outils_couleurs_dessin.h"

#include <algorithm>

#include <QGuiApplication>
#include <QPalette>

#include "app/graphiques.h"

namespace nv {

namespace {

TColor CouleurPalette(QPalette::ColorRole ARole, TColor ADefaut) {
  // The palette belongs to a GUI application; with a plain QCoreApplication, or none, the given
  // default is used.
  if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return ADefaut;
  return CouleurDePixel(QGuiApplication::palette().color(ARole).rgb());
}

TColor AvecLuminosite(TColor ACouleur, int32_t ALuminosite) {
  TypeHLS hls = RGBToHLS(ACouleur);
  // Clamped before the cast, since a negative value would wrap to a large unsigned one. Callers
  // may thus pass results outside 0 to HLSMAX.
  hls.Luminosite = static_cast<uint16_t>(std::clamp(ALuminosite, 0, HLSMAX));
  return HLSToRGB(hls);
}

}  // namespace

TColor ColorToRGB(TColor AColor) {
  // Ordinary colours come back untouched; system colours without a case of their own take the
  // window colour.
  if (!EstCouleurSysteme(AColor)) return AColor;
  switch (AColor) {
    case clWindow: return CouleurPalette(QPalette::Base, clWhite);
    case clWindowText: return CouleurPalette(QPalette::WindowText, clBlack);
    case clHighlight: return CouleurPalette(QPalette::Highlight, 0xD77800);
    case clHighlightText: return CouleurPalette(QPalette::HighlightedText, clWhite);
    case clBtnFace: return CouleurPalette(QPalette::Button, 0xF0F0F0);
    case clBtnShadow: return CouleurPalette(QPalette::Dark, 0xA0A0A0);
    case clGrayText: return CouleurPalette(QPalette::PlaceholderText, 0x6D6D6D);
    case clBtnText: return CouleurPalette(QPalette::ButtonText, clBlack);
    case clBtnHighlight: return CouleurPalette(QPalette::Light, clWhite);
    case clMenuText: return CouleurPalette(QPalette::Text, clBlack);
    case clInfoBk: return CouleurPalette(QPalette::ToolTipBase, 0xE1FFFF);
    default: return CouleurPalette(QPalette::Window, 0xF0F0F0);
  }
}

QColor CouleurQt(TColor AColor) { return QColor(PixelDeCouleur(ColorToRGB(AColor))); }

TypeHLS RGBToHLS(TColor ACouleur) {
  // System colours are resolved first, so the channels read below are real ones.
  const TColor c = ColorToRGB(ACouleur);
  const int32_t r = RougeDe(c), g = VertDe(c), b = BleuDe(c);
  const int32_t cMax = std::max({r, g, b}), cMin = std::min({r, g, b});
  TypeHLS hls;
  const int32_t l = ((cMax + cMin) * HLSMAX + RGBMAX) / (2 * RGBMAX);
  hls.Luminosite = static_cast<uint16_t>(l);
  // Greys leave here: the spread is zero and would be a divisor below. Their hue is only a marker,
  // which HLSToRGB does not read when the saturation is 0.
  if (cMax == cMin) {
    hls.Saturation = 0;
    hls.Teinte = HLSUNDEFINED;
    return hls;
  }
  const int32_t ecart = cMax - cMin;
  // Neither divisor can be zero: the channels differ, so their sum is above 0 and below 2 *
  // RGBMAX.
  const int32_t s = l <= HLSMAX / 2 ? (ecart * HLSMAX + (cMax + cMin) / 2) / (cMax + cMin)
                                    : (ecart * HLSMAX + (2 * RGBMAX - cMax - cMin) / 2) / (2 * RGBMAX - cMax - cMin);
  // How far each channel is from the largest, scaled to a sixth of the hue circle; the largest one
  // gets 0.
  const int32_t dr = ((cMax - r) * (HLSMAX / 6) + ecart / 2) / ecart;
  const int32_t dg = ((cMax - g) * (HLSMAX / 6) + ecart / 2) / ecart;
  const int32_t db = ((cMax - b) * (HLSMAX / 6) + ecart / 2) / ecart;
  int32_t h;
  if (r == cMax)
    h = db - dg;
  else if (g == cMax)
    h = HLSMAX / 3 + dr - db;
  else
    h = 2 * HLSMAX / 3 + dg - dr;
  // Red tints leaning to blue come out negative. Magenta has dr = db = 0 and dg = HLSMAX / 6, so h
  // is -HLSMAX / 6 and becomes five sixths of the circle.
  if (h < 0) h += HLSMAX;
  if (h > HLSMAX) h -= HLSMAX;
  hls.Teinte = static_cast<uint16_t>(h);
  hls.Saturation = static_cast<uint16_t>(s);
  return hls;
}

int32_t HueToRGB(int32_t AN1, int32_t AN2, int32_t ATeinte) {
  // One turn is corrected at most, enough for the third of a turn that HLSToRGB adds or takes
  // away.
  if (ATeinte < 0) ATeinte += HLSMAX;
  if (ATeinte > HLSMAX) ATeinte -= HLSMAX;
  // Over the circle the value rises from AN1 to AN2 in the first sixth, stays until the half,
  // falls back by two thirds, then keeps AN1. HLSMAX / 12 rounds to nearest.
  if (ATeinte < HLSMAX / 6) return AN1 + ((AN2 - AN1) * ATeinte + HLSMAX / 12) / (HLSMAX / 6);
  if (ATeinte < HLSMAX / 2) return AN2;
  if (ATeinte < HLSMAX * 2 / 3) return AN1 + ((AN2 - AN1) * (HLSMAX * 2 / 3 - ATeinte) + HLSMAX / 12) / (HLSMAX / 6);
  return AN1;
}

TColor HLSToRGB(const TypeHLS& AHLS) {
  const int32_t h = AHLS.Teinte, l = AHLS.Luminosite, s = AHLS.Saturation;
  if (s == 0) {
    const auto gris = static_cast<uint8_t>(std::clamp(l * RGBMAX / HLSMAX, 0, RGBMAX));
    return RGB(gris, gris, gris);
  }
  // m2 is the highest level a channel can reach and m1 the lowest, placed evenly around the
  // luminosity. Full saturation at half luminosity gives m2 = HLSMAX and m1 = 0, for an even
  // HLSMAX.
  const int32_t m2 = l <= HLSMAX / 2 ? (l * (HLSMAX + s) + HLSMAX / 2) / HLSMAX : l + s - (l * s + HLSMAX / 2) / HLSMAX;
  const int32_t m1 = 2 * l - m2;
  auto composante = [&](int32_t ATeinte) {
    return static_cast<uint8_t>(std::clamp((HueToRGB(m1, m2, ATeinte) * RGBMAX + HLSMAX / 2) / HLSMAX, 0, RGBMAX));
  };
  return RGB(composante(h + HLSMAX / 3), composante(h), composante(h - HLSMAX / 3));
}

TColor EclaircirCouleur(bool AAppliquer, TColor ACouleur) {
  if (!AAppliquer) return ACouleur;
  const int32_t l = RGBToHLS(ACouleur).Luminosite;
  // Half of the way to white: a luminosity at half of HLSMAX goes to three quarters, and white
  // stays white.
  return AvecLuminosite(ACouleur, l + (HLSMAX - l) / 2);
}

TColor AssombrirCouleur(bool AAppliquer, TColor ACouleur) {
  if (!AAppliquer) return ACouleur;
  // Multiplied before dividing to keep precision: 120 gives 840 / 12 = 70.
  return AvecLuminosite(ACouleur, RGBToHLS(ACouleur).Luminosite * 7 / 12);
}

TColor CouleurSurReference(TColor ACouleur, TColor AReference) {
  // AReference only picks the case, the hue and saturation being those of ACouleur. On a dark
  // reference the luminosity is 210; otherwise 150 gives 120, and 20 gives -10, which
  // AvecLuminosite brings to 0.
  const int32_t l = RGBToHLS(AReference).Luminosite <= 75 ? 210 : RGBToHLS(ACouleur).Luminosite - 30;
  return AvecLuminosite(ACouleur, l);
}

TColor CouleurTexteSurFond(TColor AFond) {
  const TypeHLS hls = RGBToHLS(AFond);
  if (hls.Luminosite <= 90) return clWhite;
  if (hls.Luminosite > 160) return clBlack;
  // Only luminosities from 91 to 160 get here, where the hue decides.
  return hls.Teinte <= 120 ? clBlack : clWhite;
}

TPoliceOrientee CreerPoliceOrientee(const QFont& APolice, int32_t AAngle) {
  TPoliceOrientee police;
  police.Police = APolice;
  // In tenths of a degree: 45 becomes 450, and DessinerTexteOriente divides it again.
  police.Echappement = AAngle * 10;
  police.Poids = APolice.bold() ? 700 : 400;
  return police;
}

void DessinerTexteOriente(QPainter& ACanvas, const QRect& ARect, int32_t ADecalageX, int32_t ADecalageBas,
                          int32_t AAngle, const std::string& ATexte) {
  const TPoliceOrientee police = CreerPoliceOrientee(ACanvas.font(), AAngle);
  const QString texte = QString::fromStdString(ATexte).left(static_cast<qsizetype>(LongueurMaxTexteOriente));
  ACanvas.save();
  ACanvas.setBrush(Qt::NoBrush);
  // Set before the rotation, so the clip is the upright rectangle, and intersected, so the
  // caller's own clip still holds.
  ACanvas.setClipRect(ARect, Qt::IntersectClip);
  // The offsets count from the left and bottom edges: for a rectangle at (10, 20), 100 by 30,
  // offsets 5 and 4 put the origin at (15, 46).
  ACanvas.translate(ARect.left() + ADecalageX, ARect.top() + ARect.height() - ADecalageBas);
  // Qt turns clockwise for positive angles; the minus sign makes a positive AAngle turn the text
  // counterclockwise.
  ACanvas.rotate(-police.Echappement / 10.0);
  ACanvas.setFont(police.Police);
  // drawText places the baseline, so the ascent is added to put the top of the text at the origin.
  ACanvas.drawText(QPoint(0, ACanvas.fontMetrics().ascent()), texte);
  ACanvas.restore();
}

void DessinerHachures(QPainter& ACanvas, const QRect& ARect, int32_t APas, TColor ACouleur1, TColor ACouleur2) {
  // A step of 0 would never end the loop.
  if (APas <= 0) return;
  const int32_t gauche = ARect.left(), haut = ARect.top();
  const int32_t droite = gauche + ARect.width(), bas = haut + ARect.height(), h = ARect.height();
  const QRgb couleur1 = PixelDeCouleur(ACouleur1);
  QPen stylo = ACanvas.pen();
  // Goes past the right edge by the height, so the diagonals that start on that edge fill the
  // bottom right corner.
  for (int32_t x = gauche; x < droite + h; x += APas) {
    // On 100 by 20 at (0, 0), x = 10 joins (9, 0) to (-1, 10), and x = 110 joins (99, 10) to (89,
    // 20).
    const QPoint debut = x <= droite ? QPoint(x - 1, haut) : QPoint(droite - 1, haut + x - droite);
    const QPoint fin = x <= gauche + h ? QPoint(gauche - 1, haut + x - gauche) : QPoint(x - h - 1, bas);
    ACanvas.setPen(stylo);
    ACanvas.drawLine(debut, fin);
    // The first line uses the caller's pen colour; then the two colours alternate, starting with
    // ACouleur1 unless the pen already had it.
    stylo.setColor(QColor(stylo.color().rgb() == couleur1 ? PixelDeCouleur(ACouleur2) : couleur1));
  }
  // The canvas keeps the colour due for the next line, so a following call carries on the
  // alternation.
  ACanvas.setPen(stylo);
}

}  // namespace nv
