// The rounded outline (see nv_arrondi.h).
#include "ui/controls/skins/nv_arrondi.h"

#include <algorithm>
#include <cmath>

#include "app/graphiques.h"
#include "ui/controls/skins/lecture_fiche.h"

namespace nv {

void TNvCouleurActive::SetCouleur(bool AActive, TColor AValue) {
  (AActive ? FCouleurActive : FCouleurInactive) = AValue;
  // A colour does not alter the shape, so a repaint is enough and the region is not recomputed.
  if (FParent) FParent->update();
}

// ---------------------------------------------------------------------------------------------------
// Regions

QRegion RegionRectangleArrondi(const QRect& ARectangle, int32_t ALargeurEllipse, int32_t AHauteurEllipse) {
  // The shape's box in continuous coordinates: the rectangle less its last column and row.
  const double x0 = ARectangle.left(), y0 = ARectangle.top();
  const double x1 = x0 + ARectangle.width() - 1, y1 = y0 + ARectangle.height() - 1;
  // A rectangle one pixel wide or high has nothing left once its last column and row are removed.
  if (x1 <= x0 || y1 <= y0) return {};
  // The arguments are full ellipse widths, so they are halved into radii after being limited to
  // the box. A width of 11 gives a radius of 5.5.
  const double a = std::clamp(static_cast<double>(ALargeurEllipse), 0.0, x1 - x0) / 2;
  const double b = std::clamp(static_cast<double>(AHauteurEllipse), 0.0, y1 - y0) / 2;
  QRegion region;
  const auto premiere = static_cast<int32_t>(y0), derniere = static_cast<int32_t>(y1);
  for (int32_t y = premiere; y < derniere; ++y) {
    // Each row is judged at the centre of its pixels. `dy` is how far that centre lies beyond the
    // straight part of the sides, and stays 0 between the top and bottom curves.
    const double centre = y + 0.5;
    double dy = 0;
    if (centre < y0 + b)
      dy = y0 + b - centre;
    else if (centre > y1 - b)
      dy = centre - (y1 - b);
    double retrait = 0;
    if (dy > 0) {
      // At or beyond the ellipse's end the row is empty. With b = 0, `dy` stays 0, so the division
      // below is not reached.
      if (dy >= b) continue;
      // The inset comes from the ellipse equation. With y0 = 0 and a = b = 5.5, the first row has
      // its centre at 0.5 and dy = 5, so the half-width is about 2.29 and the inset about 3.21.
      retrait = a - a * std::sqrt(1 - (dy / b) * (dy / b));
    }
    // Keeps the pixels whose centres fall between the two insets. With an inset of 3.21, x0 = 0
    // and x1 = 20, the row runs from column 3 to column 16, leaving out three pixels on each side.
    const auto debut = static_cast<int32_t>(std::ceil(x0 + retrait - 0.5));
    const auto fin = static_cast<int32_t>(std::floor(x1 - retrait - 0.5));
    if (fin >= debut) region += QRect(debut, y, fin - debut + 1, 1);
  }
  return region;
}

// Adds to the border three tenths of the radius, rounded. A border of 1 with a radius of 12 gives
// 1 + 4 = 5, from 3.6.
int32_t BorderWidthMinimal(uint32_t ALargeurBordure, int32_t ARayonCourbure) {
  // nearbyint rounds halves to even in the default rounding mode.
  return static_cast<int32_t>(ALargeurBordure) + static_cast<int32_t>(std::nearbyint(ARayonCourbure * 0.3));
}

// A pixel is interior when the pixels at the given distance to its left, right, top and bottom all
// belong to the region; the outline is the rest. A 10 by 10 square with a width of 1 has an 8 by 8
// interior, hence an outline of 36 pixels. A width of 0 gives an empty outline.
QRegion RegionContour(const QRegion& ARegion, int32_t ALargeur, int32_t AHauteur) {
  const QRegion interieur = ARegion.intersected(ARegion.translated(ALargeur, 0))
                                .intersected(ARegion.translated(-ALargeur, 0))
                                .intersected(ARegion.translated(0, AHauteur))
                                .intersected(ARegion.translated(0, -AHauteur));
  return ARegion.subtracted(interieur);
}

// ---------------------------------------------------------------------------------------------------
// TNvCustomArrondi

TNvCustomArrondi::TNvCustomArrondi(QWidget* AParent) : FCouleurBordure(AParent), FParent(AParent) {
  FCouleurBordure.SetCouleurActive(CouleurBordureArrondi);
  FCouleurBordure.SetCouleurInactive(CouleurBordureArrondi);
}

void TNvCustomArrondi::Invalider() {
  // Only marks the region as stale; `AppliquerArrondis` recomputes it when next called.
  FMAJregion = true;
  if (FParent) FParent->update();
}

void TNvCustomArrondi::SetRayonCourbure(int32_t ARayonCourbure) {
  // An equal value ends here, before the following flag is touched or the children are visited.
  if (ARayonCourbure == FRayonCourbure) return;
  if (FParentRayonCourbure && !EnLectureFiche(FParent)) FParentRayonCourbure = false;
  FRayonCourbure = ARayonCourbure;
  PropagerRayonCourbure(FParent, ARayonCourbure);
  Invalider();
}

void TNvCustomArrondi::SetParentRayonCourbure(bool AParentRayonCourbure) {
  FParentRayonCourbure = AParentRayonCourbure;
  int32_t rayon = 0;
  // The field is written directly because `SetRayonCourbure` could clear the flag just set. During
  // a form's reading only the flag is recorded, and without a rounded ancestor the present radius
  // is kept.
  if (AParentRayonCourbure && !EnLectureFiche(FParent) && ChercherRayonCourbureParent(FParent, rayon)) {
    FRayonCourbure = rayon;
    Invalider();
  }
}

void TNvCustomArrondi::SetCoinsArrondis(TCoinsArrondis ACoinsArrondis) {
  if (ACoinsArrondis == FCoinsArrondis) return;
  TCoinsArrondis parent;
  // Following ends only when the new corners differ from those of the nearest rounded ancestor, so
  // a value that comes from that ancestor does not break the link.
  if (FParentCoinsArrondis && !EnLectureFiche(FParent) && ChercherCoinsArrondisParent(FParent, parent) &&
      !(parent == ACoinsArrondis))
    FParentCoinsArrondis = false;
  // Must be stored before the propagation: each child that follows compares the value it receives
  // with what this outline now reports, and would stop following if it still saw the old corners.
  FCoinsArrondis = ACoinsArrondis;
  PropagerCoinsArrondis(FParent, ACoinsArrondis);
  Invalider();
}

void TNvCustomArrondi::SetParentCoinsArrondis(bool AParentCoinsArrondis) {
  FParentCoinsArrondis = AParentCoinsArrondis;
  TCoinsArrondis coins;
  // As for the radius, the corners are written directly, so the flag set above is not put in
  // question by the setter.
  if (AParentCoinsArrondis && !EnLectureFiche(FParent) && ChercherCoinsArrondisParent(FParent, coins)) {
    FCoinsArrondis = coins;
    Invalider();
  }
}

void TNvCustomArrondi::SetBordure(bool ABordure) {
  if (ABordure == FBordure) return;
  FBordure = ABordure;
  Invalider();
}

void TNvCustomArrondi::SetLargeurBordure(uint32_t ALargeurBordure) {
  if (ALargeurBordure == FLargeurBordure) return;
  FLargeurBordure = ALargeurBordure;
  Invalider();
}

void TNvCustomArrondi::SetCouleurBordure(TNvCouleurActive*) {
  if (FParent) FParent->update();
}

void TNvCustomArrondi::InvalidateNC() {
  if (FParent && (FParent->parentWidget() || FParent->isWindow())) FParent->update();
}

QRegion TNvCustomArrondi::CalculerRegion(const QRect& ARect, TCoinsArrondis ACoinsArrondis, int32_t ARayonCourbure) {
  const int32_t w = ARect.width(), h = ARect.height();
  int32_t r = ARayonCourbure;
  // When the rectangle is too small for two radii, r becomes its shorter side. For 100 by 20 with
  // a radius of 15, r is 20; the 41-pixel ellipse is then limited to 20 in height, so the ends
  // curve over the full height.
  if (w < 2 * r || h < 2 * r) r = std::min(w, h);
  // The added 1 makes up for the last column and row that `RegionRectangleArrondi` leaves out, so
  // a width of 100 covers 100 columns.
  QRegion region = RegionRectangleArrondi(QRect(ARect.left(), ARect.top(), w + 1, h + 1), 2 * r + 1, 2 * r + 1);
  if (region.isEmpty()) return region;
  const int32_t gauche = ARect.left(), haut = ARect.top(), droite = gauche + w, bas = haut + h;
  // All four corners are rounded first, then squares are added back where a corner should stay
  // square. When the radius fits, the curve removes nothing beyond the first r columns and rows,
  // so an r by r square restores the corner exactly.
  if (!ACoinsArrondis.Contient(TCoinsArrondisKind::akHautGauche)) region += QRect(gauche, haut, r, r);
  if (!ACoinsArrondis.Contient(TCoinsArrondisKind::akHautDroit)) region += QRect(droite - r, haut, r, r);
  if (!ACoinsArrondis.Contient(TCoinsArrondisKind::akBasGauche)) region += QRect(gauche, bas - r, r, r);
  if (!ACoinsArrondis.Contient(TCoinsArrondisKind::akBasDroit)) region += QRect(droite - r, bas - r, r, r);
  return region;
}

void TNvCustomArrondi::AppliquerArrondis(bool APourContour, QPainter& ACanvas, QRegion& ARegion, const QRect& ARect,
                                         bool) {
  // Changing the mask can send events that lead back here; `FWindowRgn` makes such a nested call
  // return at once.
  if (FWindowRgn || !FParent) return;
  const QColor couleur(PixelDeCouleur(FCouleurBordure.GetCouleur(FParent->isEnabled())));
  const int32_t largeur = static_cast<int32_t>(FLargeurBordure);
  // With `APourContour` the shape becomes the widget's mask and the border follows that mask.
  // Otherwise the mask is untouched and the border follows `ARegion`. In that second case the
  // region is recomputed only when stale, so the caller must pass the same object from one call to
  // the next.
  if (APourContour) {
    if (FMAJregion) {
      ARegion = CalculerRegion(ARect, FCoinsArrondis, FRayonCourbure);
      FWindowRgn = true;
      // An empty region stands for no shape, so the mask is removed and the full rectangle shows.
      if (ARegion.isEmpty())
        FParent->clearMask();
      else
        FParent->setMask(ARegion);
      FWindowRgn = false;
      FMAJregion = false;
      FParent->update();
    }
    if (FBordure && largeur > 0) {
      // Qt reports an absent mask as an empty region, in which case the border follows the
      // widget's rectangle.
      const QRegion masque = FParent->mask().isEmpty() ? QRegion(FParent->rect()) : FParent->mask();
      for (const QRect& bande : RegionContour(masque, largeur, largeur)) ACanvas.fillRect(bande, couleur);
    }
    return;
  }
  if (FBordure && largeur > 0) {
    if (FMAJregion) {
      ARegion = CalculerRegion(ARect, FCoinsArrondis, FRayonCourbure);
      FMAJregion = false;
    }
    for (const QRect& bande : RegionContour(ARegion, largeur, largeur)) ACanvas.fillRect(bande, couleur);
  }
}

// ---------------------------------------------------------------------------------------------------
// The links over the widget tree

IArrondi* ArrondiDe(QWidget* AControl) {
  // varies: any widget of a form may have a rounded outline
  return dynamic_cast<IArrondi*>(AControl);
}

// The search starts above the widget, so its own outline is not considered, and the nearest
// rounded ancestor wins. `ARayon` is left unchanged when none is found.
bool TNvCustomArrondi::ChercherRayonCourbureParent(QWidget* AControl, int32_t& ARayon) {
  for (QWidget* parent = AControl ? AControl->parentWidget() : nullptr; parent; parent = parent->parentWidget())
    if (IArrondi* arrondi = ArrondiDe(parent)) {
      ARayon = arrondi->GetRayonCourbure();
      return true;
    }
  return false;
}

// `ACoins` is likewise written only when the answer is true.
bool TNvCustomArrondi::ChercherCoinsArrondisParent(QWidget* AControl, TCoinsArrondis& ACoins) {
  for (QWidget* parent = AControl ? AControl->parentWidget() : nullptr; parent; parent = parent->parentWidget())
    if (IArrondi* arrondi = ArrondiDe(parent)) {
      ACoins = arrondi->GetCoinsArrondis();
      return true;
    }
  return false;
}

namespace {

// Goes down through plain widgets but stops at the first rounded one on each branch. That one
// receives the value if it follows its parent, and its setter carries it further down; if it does
// not follow, its whole branch is left alone.
template <class FSuivre, class FAppliquer>
void Propager(QWidget* AControl, FSuivre ASuit, FAppliquer AAppliquer) {
  if (!AControl) return;
  for (QObject* objet : AControl->children()) {
    // Children can be objects other than widgets, such as layouts or timers; this test is what
    // makes the static cast valid.
    if (!objet->isWidgetType()) continue;
    auto* enfant = static_cast<QWidget*>(objet);
    IArrondi* arrondi = ArrondiDe(enfant);
    if (!arrondi)
      Propager(enfant, ASuit, AAppliquer);
    else if (ASuit(arrondi))
      AAppliquer(arrondi);
  }
}

}  // namespace

void TNvCustomArrondi::PropagerRayonCourbure(QWidget* AControl, int32_t ARayon) {
  Propager(
      AControl, [](IArrondi* AEnfant) { return AEnfant->GetParentRayonCourbure(); },
      [ARayon](IArrondi* AEnfant) { AEnfant->SetRayonCourbure(ARayon); });
}

void TNvCustomArrondi::PropagerCoinsArrondis(QWidget* AControl, TCoinsArrondis ACoins) {
  Propager(
      AControl, [](IArrondi* AEnfant) { return AEnfant->GetParentCoinsArrondis(); },
      [ACoins](IArrondi* AEnfant) { AEnfant->SetCoinsArrondis(ACoins); });
}

}  // namespace nv
