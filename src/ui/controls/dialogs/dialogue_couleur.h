// The skinned colour dialog (`TNvbsSkinColorDialog`): `Execute` shows a skinned rounded form "Choix de
// la couleur" with the grid of basic colours, the grid of twelve custom colours (grille_couleurs.h), a
// colour wheel palette (a hue ring around a saturation–luminance square), a preview, spin edits for red,
// green, blue and for hue (0..359), saturation and luminance (0..100) and the buttons "Ajouter aux
// couleurs personnalisées", "Valider" and "Annuler"; every view follows the others (`TEtatCouleur`).
// "Valider" keeps the preview's colour in Color and the custom colours with their number; "Annuler"
// keeps them as they were.
//
// Layout (client width 378, labels "Arial" 8 of height LH): "Couleurs de base" at (5, 5), its grid 5
// below, 165 wide and 195 - LH - 5 high; "Couleurs personnalisées" 5 below it, its grid 5 below, 165
// wide and 68 - LH high; the palette at (175, 5); the preview right of the custom grid (5), as high and
// wide as it is high; the R, G, B edits (40 × 21, 8 apart) 10 below the basic grid, their labels 25
// right of the preview and 2 left of the edits; H, S, L likewise 5 right of the R edit; "Ajouter aux
// couleurs personnalisées" (25 high) 3 below the L edit, at the right 5 from the edge; "Valider" (right)
// and "Annuler" (packed against it, alignment group 1) 5 below it; the client 5 below "Valider".
//
// The palette (195 × 195, plain functions): the ring between the ellipses (0, 0, 195, 195) and (20, 20,
// 175, 175), hue 0 at the top and going round counter-clockwise; the square from 44 to 150, saturation
// along x and luminance along y. The markers: on the square at (44 + S × 106, 44 + L × 106) and on the
// circle of radius 87 around (97, 97) at the hue, white circles of radius 5 drawn over the painted
// palette (`PeindrePalette`: the background, the ring of the 360 hues at luminance 47 %, the square of
// the hue), which is painted once and whose square is painted again only when the hue changes. A press
// picks the zone (the square first, then the ring) and a drag keeps to it, clamped into the square.
//
// The component's values outlive each execution; the form and its controls exist only during it.
// Main thread only.
#pragma once

#include <array>
#include <cstdint>

#include <QImage>
#include <QPoint>

#include "core/couleurs.h"

namespace nv {

class TNvbsSkinData;

enum class TZonePalette : uint8_t { czpspPnone, czpspPCircle, czpspPCar };

inline constexpr int32_t TaillePalette = 195;
inline constexpr int32_t DebutCarre = 44, CoteCarre = 106;
inline constexpr int32_t LargeurClientDialogueCouleur = 378;

TZonePalette ZonePalette(const QPoint& APoint);
QPoint BornerDansCarre(const QPoint& APoint);
// The markers for a hue, saturation and luminance between 0 and 1.
QPoint MarqueurCarre(double ASaturation, double ALuminance);
QPoint MarqueurTeinte(double ATeinte);
// The hue (0..1) of a point of the ring; the saturation and luminance (0..1) of a point of the square.
double TeinteAuPoint(const QPoint& APoint);
void SaturationLuminanceAuPoint(const QPoint& APoint, double& ASaturation, double& ALuminance);
// The palette painted into the picture (made 195 × 195 when it is not): with AAnneau (or a new
// picture) the background and the ring, then always the square of that hue (0..359).
void PeindrePalette(QImage& AImage, TColor AFond, int32_t ATeinte, bool AAnneau);

// A colour as the dialog's views show it: red, green, blue (0..255) and hue (0..359), saturation and
// luminance (0..100), each pair kept in step.
class TEtatCouleur {
 public:
  void SetRGB(int32_t ARouge, int32_t AVert, int32_t ABleu);
  void SetCouleur(TColor AColor);
  void SetHSL(int32_t ATeinte, int32_t ASaturation, int32_t ALuminance);
  TColor Couleur() const { return FCouleur; }
  int32_t Rouge() const { return static_cast<int32_t>(FCouleur & 0xFF); }
  int32_t Vert() const { return static_cast<int32_t>((FCouleur >> 8) & 0xFF); }
  int32_t Bleu() const { return static_cast<int32_t>((FCouleur >> 16) & 0xFF); }
  int32_t Teinte() const { return FTeinte; }
  int32_t Saturation() const { return FSaturation; }
  int32_t Luminance() const { return FLuminance; }

 private:
  TColor FCouleur = clBlack;
  int32_t FTeinte = 0, FSaturation = 0, FLuminance = 0;
};

class TNvbsSkinColorDialog {
 public:
  TColor Color() const { return FColor; }
  void SetColor(TColor AValue) { FColor = AValue; }
  const std::array<TColor, 12>& CustomColors() const { return FCustomColorValues; }
  int32_t CustomColorsCount() const { return FCustomColorValuesCount; }
  // Shows the dialog; true, the colour and custom colours kept, on "Valider".
  bool Execute(TNvbsSkinData* ANvbsSkinData);

 private:
  TColor FColor = clBlack;
  std::array<TColor, 12> FCustomColorValues{0x00FFFFFF, 0x00FFFFFF, 0x00FFFFFF, 0x00FFFFFF, 0x00FFFFFF, 0x00FFFFFF,
                                            0x00FFFFFF, 0x00FFFFFF, 0x00FFFFFF, 0x00FFFFFF, 0x00FFFFFF, 0x00FFFFFF};
  int32_t FCustomColorValuesCount = 0;
};

}  // namespace nv
