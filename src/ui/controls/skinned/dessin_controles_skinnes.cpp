// The drawing helpers of the skinned controls (see dessin_controles_skinnes.h).
#include "ui/controls/skinned/dessin_controles_skinnes.h"

#include <QBitmap>
#include <QFontMetrics>
#include <QStackedWidget>
#include <QTabWidget>

#include "ui/controls/skinned/outils_couleurs_dessin.h"
#include "ui/controls/skins/moteur_skin.h"

namespace nv {

namespace {

// AFond's background, and with APeindre its own painting, under AControl (one of its descendants), in
// AControl's coordinates. QWidget::render puts the region's top-left corner at the target offset.
void PeindreSous(QPainter& ACanvas, QWidget* AControl, QWidget* AFond, bool APeindre) {
  // AFond must be an ancestor of AControl, as mapTo requires.
  const QPoint origine = AControl->mapTo(AFond, QPoint(0, 0));
  const QRect zone(origine, AControl->size());
  ACanvas.save();
  // From here the painter works in AFond's coordinates: for a control at (10, 20), AFond's point
  // (10, 20) lands on the painter's (0, 0). The clip and both ways of painting below rely on this.
  ACanvas.translate(-origine);
  ACanvas.setClipRect(zone.intersected(AFond->rect()));
  // The flags leave out DrawChildren. AControl is itself below AFond, so rendering the children
  // would paint it again from within its own painting.
  if (APeindre)
    AFond->render(&ACanvas, origine, QRegion(zone), QWidget::DrawWindowBackground);
  else
    ACanvas.fillRect(zone, AFond->palette().brush(AFond->backgroundRole()));
  ACanvas.restore();
}

}  // namespace

void PeindreFondParent(QPainter& ACanvas, QWidget* AControl, bool APeindre) {
  QWidget* parent = AControl ? AControl->parentWidget() : nullptr;
  if (parent) PeindreSous(ACanvas, AControl, parent, APeindre);
}

QWidget* FeuilleOngletParente(const QWidget* AControl) {
  QWidget* page = AControl ? AControl->parentWidget() : nullptr;
  // A tab widget's pages sit in its stack of pages.
  QWidget* pile = page ? page->parentWidget() : nullptr;
  // The expected chain is control, page, stack, tab widget. Only a direct child of the page is
  // recognised; a control nested deeper gives nullptr. A null stack fails the first cast, so its
  // parent is never asked for.
  if (!qobject_cast<QStackedWidget*>(pile) || !qobject_cast<QTabWidget*>(pile->parentWidget())) return nullptr;
  return page;
}

void PeindreFondDerriere(QPainter& ACanvas, QWidget* AControl, bool APeindre) {
  // A page that is returned has a stack and a tab widget above it, so the two parentWidget calls
  // cannot give null.
  if (QWidget* page = FeuilleOngletParente(AControl))
    PeindreSous(ACanvas, AControl, page->parentWidget()->parentWidget(), APeindre);
  else
    PeindreFondParent(ACanvas, AControl, APeindre);
}

void PorterCouleurPropre(QWidget& AControle, bool APropre, TColor AColor) {
  if (APropre) {
    QPalette palette = AControle.palette();
    palette.setColor(AControle.backgroundRole(), CouleurQt(AColor));
    AControle.setPalette(palette);
  } else {
    // A default palette sets no role of its own, so every colour is inherited from the parent
    // again, not just the background.
    AControle.setPalette(QPalette());
  }
  AControle.update();
}

void CalculerDispositionGlyphe(int32_t ALayout, const QRect& ARect, int32_t ALargeurGlyphe, int32_t AHauteurGlyphe,
                               int32_t ALargeurTexte, int32_t AHauteurTexte, int32_t AMargin, int32_t AEspacement,
                               QPoint& APositionGlyphe, QPoint& APositionTexte) {
  const int32_t gauche = ARect.left(), haut = ARect.top();
  // Not QRect::right() and bottom(), which give left + width - 1 and top + height - 1 and would
  // shift everything aligned on those edges by a pixel.
  const int32_t droite = gauche + ARect.width(), bas = haut + ARect.height();
  const int32_t cx = gauche + ARect.width() / 2, cy = haut + ARect.height() / 2;
  // Centred by default; the layout moves one coordinate of each.
  APositionGlyphe = QPoint(cx - ALargeurGlyphe / 2, cy - AHauteurGlyphe / 2);
  APositionTexte = QPoint(cx - ALargeurTexte / 2, cy - AHauteurTexte / 2);
  // With a margin, the glyph is pinned to its edge and the caption follows it. For layout 0, left
  // 0, margin 4, a glyph 16 wide and spacing 4, the glyph is at x = 4 and the caption at 24. The
  // text's size does not move the glyph.
  if (AMargin != -1) {
    switch (ALayout) {
      case 0:
        APositionGlyphe.setX(gauche + AMargin);
        APositionTexte.setX(gauche + AMargin + ALargeurGlyphe + AEspacement);
        break;
      case 1:
        APositionGlyphe.setX(droite - ALargeurGlyphe - AMargin);
        APositionTexte.setX(APositionGlyphe.x() - AEspacement - ALargeurTexte);
        break;
      case 2:
        APositionGlyphe.setY(haut + AMargin);
        APositionTexte.setY(APositionGlyphe.y() + AHauteurGlyphe + AEspacement);
        break;
      case 3:
        APositionGlyphe.setY(bas - AHauteurGlyphe - AMargin);
        APositionTexte.setY(APositionGlyphe.y() - AEspacement - AHauteurTexte);
        break;
      default: break;
    }
    return;
  }
  // Half the extent of glyph, spacing and caption taken as one block around the centre. With cx =
  // 50, a glyph of 16, a caption of 40 and spacing 4, hw is 30: the glyph starts at 20 and ends at
  // 36, and the caption starts at 40. An odd total is rounded down, which takes one pixel from the
  // gap: a caption of 41 starts at 39.
  const int32_t hw = (ALargeurGlyphe + ALargeurTexte + AEspacement) / 2;
  const int32_t hh = (AHauteurGlyphe + AHauteurTexte + AEspacement) / 2;
  // An unknown layout leaves both centred, one over the other.
  switch (ALayout) {
    case 0:
      APositionGlyphe.setX(cx - hw);
      APositionTexte.setX(cx + hw - ALargeurTexte);
      break;
    case 1:
      APositionTexte.setX(cx - hw);
      APositionGlyphe.setX(cx + hw - ALargeurGlyphe);
      break;
    case 2:
      APositionGlyphe.setY(cy - hh);
      APositionTexte.setY(cy + hh - AHauteurTexte);
      break;
    case 3:
      APositionTexte.setY(cy - hh);
      APositionGlyphe.setY(cy + hh - AHauteurGlyphe);
      break;
    default: break;
  }
}

void DessinerGlypheEtTexte(QPainter& ACanvas, const QRect& ARect, bool AEnfonce, int32_t ANumeroGlyphe,
                           int32_t ANbGlyphes, const TBitmap* AGlyphe, const std::string& ATexte, int32_t ALayout,
                           int32_t AMargin, int32_t AEspacement) {
  // ANbGlyphes must be above 0 for the division on the next line. Without a usable glyph its size
  // counts as 0 and only the caption is drawn.
  const bool avecGlyphe = AGlyphe && !AGlyphe->Vide() && ANbGlyphes > 0;
  const int32_t gw = avecGlyphe ? AGlyphe->Largeur() / ANbGlyphes : 0;
  const int32_t gh = avecGlyphe ? AGlyphe->Hauteur() : 0;
  const QString texte = QString::fromStdString(ATexte);
  const QFontMetrics mesure(ACanvas.font());
  // The accelerator's "&" is not drawn (its letter is underlined): measured without it.
  const QRect mesureTexte = mesure.boundingRect(QRect(0, 0, 100000, 1000), Qt::TextShowMnemonic, texte);
  const int32_t tw = texte.isEmpty() ? 0 : mesureTexte.width(), th = mesure.height();
  QPoint glyphe, position;
  CalculerDispositionGlyphe(ALayout, ARect, gw, gh, tw, th, AMargin, AEspacement, glyphe, position);
  if (AEnfonce) {
    glyphe += QPoint(1, 1);
    position += QPoint(1, 1);
  }
  ACanvas.save();
  ACanvas.setBrush(Qt::NoBrush);
  ACanvas.drawText(QRect(position, QSize(tw + 2, th)), Qt::AlignCenter | Qt::TextShowMnemonic, texte);
  ACanvas.restore();
  if (avecGlyphe) {
    // Glyphs are numbered from 1 and sit side by side: in a strip 64 wide holding 4, number 3
    // starts at x = 32.
    const QRect source((ANumeroGlyphe - 1) * gw, 0, gw, gh);
    ACanvas.drawImage(glyphe, ImageTransparente(*AGlyphe, source, AGlyphe->TransparentColor));
  }
}

// The path includes the points at left + width and top + height, so it has 2 * (width + height)
// points. A 2 by 1 rectangle at the origin gives (0,0), (1,0), (2,0), (2,1), (1,1), (0,1), then
// (0,0) again. The order of the tests turns the corners: at the top right the first fails and the
// second goes down. APoint must already be on the border.
QPoint PointSuivantContour(const QPoint& APoint, const QRect& ARect) {
  const int32_t gauche = ARect.left(), haut = ARect.top();
  const int32_t droite = gauche + ARect.width(), bas = haut + ARect.height();
  if (APoint.y() == haut && APoint.x() < droite) return {APoint.x() + 1, haut};
  if (APoint.x() == droite && APoint.y() < bas) return {droite, APoint.y() + 1};
  if (APoint.y() == bas && APoint.x() > gauche) return {APoint.x() - 1, bas};
  return {gauche, APoint.y() - 1};
}

void DessinerRectanglePointille(QPainter& ACanvas, const QRect& ARect, TColor AColor, bool ADebutTrace) {
  // Needed for the loop to end, not just to save work: with a width of 0 and a height of 3 the
  // walk would go down to the bottom, then bounce between the last two points without returning to
  // the start.
  if (ARect.width() <= 0 || ARect.height() <= 0) return;
  ACanvas.save();
  ACanvas.setPen(QPen(QColor(PixelDeCouleur(AColor)), 1, Qt::SolidLine));
  const QPoint depart = ARect.topLeft();
  QPoint point = depart;
  bool tracer = ADebutTrace;
  // The test comes last because the walk begins on its end point. The number of points is even, so
  // the alternation closes without two equal neighbours at the start, and a second call with the
  // other ADebutTrace draws exactly the points left out.
  do {
    if (tracer) ACanvas.drawPoint(point);
    tracer = !tracer;
    point = PointSuivantContour(point, ARect);
  } while (point != depart);
  ACanvas.restore();
}

QRegion CreerRegionControle(const QWidget* AControl, int32_t AType) {
  const int32_t w = AControl->width(), h = AControl->height();
  if (AType == 0) {
    // The mask is one pixel larger than the control each way, so the rounded right and bottom
    // edges fall at w and h. Pixels set to color1 become the region.
    QBitmap masque(w + 1, h + 1);
    masque.fill(Qt::color0);
    QPainter peintre(&masque);
    peintre.setPen(Qt::NoPen);
    peintre.setBrush(Qt::color1);
    peintre.drawRoundedRect(QRectF(0, 0, w + 1, h + 1), 2.5, 2.5);
    // The painter must be finished before the mask is read into a region.
    peintre.end();
    return QRegion(masque);
  }
  QRegion region(0, 0, w, h);
  if (AType != 1) return region;
  // (left, top, right, bottom), right and bottom exclusive.
  const int32_t coins[10][4] = {
      {0, 0, 2, 1},     {0, 1, 1, 2},     {0, h - 2, 1, h - 1},     {0, h - 1, 2, h},         {w - 3, 0, w, 1},
      {w - 2, 0, w, 2}, {w - 1, 0, w, 3}, {w - 1, h - 3, w, h - 2}, {w - 2, h - 2, w, h - 1}, {w - 3, h - 1, w, h}};
  QRegion retires;
  // The exclusive edges become a size: {w - 3, 0, w, 1} is 3 wide and 1 high. The three entries of
  // the top right corner overlap, and their union removes 3, 2 and 1 pixels from the first three
  // rows.
  for (const auto& c : coins) retires += QRegion(c[0], c[1], c[2] - c[0], c[3] - c[1]);
  return region.subtracted(retires);
}

}  // namespace nv
