// Recolouring of pictures drawn in one colour set into another (`TBitmapChangeColor`), over
// piecewise-linear curves (`TDroitesParMorceaux`).
//
// The recolourer is given colour correspondences (source to destination: the seven shades of two
// colour sets). Every pixel of one of the sources becomes its destination exactly. Any other pixel is
// painted in the destination hue (the hue of the first destination, in increasing order of source
// colour, whose hue is not 0), its HSV value and saturation mapped through two curves built from the
// correspondences, through (0, 0) and (100, 100). The transparent colour ($00FF00FF), greys (unless
// `IgnoreNiveauxGris` is off), white and black keep their colour; with
// `ChangeSeulementCouleursDuJeuDeCouleur` only the sources change. Each colour is converted once per
// recolourer: its result is kept in the association of correspondences.
//
// A curve is a list of points sorted by X, no two with one X, and the cache of the lines between
// consecutive points; values outside the points are extrapolated along the first or last segment.
//
// Ownership: each object owns its points, lines and association. One thread at a time per object.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "app/graphiques.h"
#include "core/associations.h"
#include "core/couleurs.h"
#include "ui/controls/skins/geometrie_2d.h"
#include "ui/controls/skins/utilitaires_couleur.h"

namespace nv {

class TDroitesParMorceaux : public TObject {
  NV_CLASSE(TDroitesParMorceaux, TObject)
 public:
  TDroitesParMorceaux() = default;
  ~TDroitesParMorceaux() override { Clear(); }

  // Nothing when a point has exactly this X; otherwise inserted before the first point with a greater X.
  void AjoutePoint(double AX, double AY);
  // False with fewer than 2 points or when the segment has no Y for AX.
  bool CalculeYFromX(double AX, double& AY);
  void Clear();
  int32_t NombrePoints() const { return static_cast<int32_t>(FListePoints.size()); }

 private:
  std::vector<UniqueObjet<TPoint2D>> FListePoints;
  std::vector<UniqueObjet<TDroite2D>> FListeEquations;  // one per pair of consecutive points; a cache
};

class TBitmapChangeColor : public TObject {
  NV_CLASSE(TBitmapChangeColor, TObject)
 public:
  TBitmapChangeColor();

  bool Transparent() const { return FTransparent; }
  void SetTransparent(bool AValue) {
    FTransparent = AValue;
    FMemoPixel.fill(0);
  }
  TColor TransparentColor() const { return TUtilitairesCouleur::SetRGB(FColorTransparent); }
  void SetTransparentColor(TColor AColor) {
    FColorTransparent = TUtilitairesCouleur::GetRGB(AColor);
    FMemoPixel.fill(0);
  }
  bool IgnoreNiveauxGris() const { return FIgnoreGris; }
  void SetIgnoreNiveauxGris(bool AValue) {
    FIgnoreGris = AValue;
    FMemoPixel.fill(0);
  }
  bool ChangeSeulementCouleursDuJeuDeCouleur() const { return FChangeSeulementCouleursDuJeuDeCouleur; }
  void SetChangeSeulementCouleursDuJeuDeCouleur(bool AValue) {
    FChangeSeulementCouleursDuJeuDeCouleur = AValue;
    FMemoPixel.fill(0);
  }
  double TeinteDestination() const { return FTeinte; }

  // A destination of 0 (black) removes the source instead (0 is the association's absent value).
  void AjouterCouleursEnCorrespondance(TColor AColorSrc, TColor AColorDest);
  // Recolours every pixel; false, the bitmap unchanged, when it has no width or no height. The bitmap
  // is taken to 32 bits per pixel.
  bool ChangeImage(TBitmap& ABitmap);
  // Empties the correspondences and both curves; the destination hue stays.
  void Clear();

 private:
  void ConstruireCourbes();
  // The new colour of a pixel's colour, or the colour itself when it stays.
  TColor NouvelleCouleur(TColor AColor);

  bool FTransparent = true;
  TypeCouleurRGB FColorTransparent{0xFF, 0x00, 0xFF, 0};
  bool FIgnoreGris = true;
  bool FChangeSeulementCouleursDuJeuDeCouleur = false;
  double FTeinte = 0;
  UniqueObjet<TDroitesParMorceaux> FCourbeValeur;
  UniqueObjet<TDroitesParMorceaux> FCourbeSaturation;
  // Source colour to destination colour; also the computed colours (never with only the set's
  // colours changed, so that its keys are then the sources alone).
  UniqueObjet<TAssociationCardinalCardinal> FAssociationCouleurs;
  // The answers of NouvelleCouleur for the last pixels met, by a hash of the pixel (0: none; an opaque
  // pixel is never 0), forgotten whenever the correspondences change: a picture's few colours are then
  // looked up once each, not once per pixel.
  static constexpr size_t TailleMemo = 256;
  std::array<uint32_t, TailleMemo> FMemoPixel{};
  std::array<uint32_t, TailleMemo> FMemoResultat{};
};

}  // namespace nv
