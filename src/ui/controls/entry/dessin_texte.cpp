/*
 * Draws and measures cell and panel text on a `QPainter` from DT_* formats. All the text goes
 * through `DrawTextZyV`, which has `AlignementQt` turn the DT_* bits into Qt flags and then either
 * draws or only returns a rectangle. The other routines prepare its rectangle and its flags. The
 * background mode is held by a scope guard around their drawing, so the text lies over what the
 * brush or the caller has painted.
 */
#include "ui/controls/entry/dessin_texte.h"

#include <QFontMetrics>

#include "core/couleurs.h"
#include "ui/controls/skinned/outils_couleurs_dessin.h"
#include "ui/controls/skins/utilitaires_affichage.h"

namespace nv {

namespace {

// When several bits are set, centre wins over right, and DT_VCENTER over DT_BOTTOM. Without
// DT_SINGLELINE both vertical bits are ignored and the text starts at the top.
int AlignementQt(uint16_t AFlags) {
  int alignement = (AFlags & DT_CENTER) ? Qt::AlignHCenter : (AFlags & DT_RIGHT) ? Qt::AlignRight : Qt::AlignLeft;
  if (AFlags & DT_SINGLELINE) {
    alignement |= (AFlags & DT_VCENTER) ? Qt::AlignVCenter : (AFlags & DT_BOTTOM) ? Qt::AlignBottom : Qt::AlignTop;
    alignement |= Qt::TextSingleLine;
  } else
    alignement |= Qt::AlignTop;
  if (AFlags & DT_WORDBREAK) alignement |= Qt::TextWordWrap;
  if (AFlags & DT_EXPANDTABS) alignement |= Qt::TextExpandTabs;
  if (!(AFlags & DT_NOPREFIX)) alignement |= Qt::TextShowMnemonic;
  return alignement;
}

// The painter's background mode kept for the routine's length.
class TFondTransparent {
 public:
  explicit TFondTransparent(QPainter& ACanvas) : FCanvas(ACanvas), FMode(ACanvas.backgroundMode()) {
    ACanvas.setBackgroundMode(Qt::TransparentMode);
  }
  ~TFondTransparent() { FCanvas.setBackgroundMode(FMode); }
  TFondTransparent(const TFondTransparent&) = delete;
  TFondTransparent& operator=(const TFondTransparent&) = delete;

 private:
  QPainter& FCanvas;
  Qt::BGMode FMode;
};

}  // namespace

QRect DrawTextZyV(QPainter& ACanvas, const QRect& ARect, const QString& ATexte, uint16_t AFlags) {
  if (AFlags & DT_CALCRECT) {
    const QFontMetrics mesure(ACanvas.font());
    // Without wrapping the width is 0, which does not limit the text because no word-wrap flag is
    // set.
    const int largeur = (AFlags & DT_WORDBREAK) ? ARect.width() : 0;
    // The horizontal alignment is taken out, as Qt would place the box relative to the given
    // width; only the size is wanted here.
    QRect cadre = mesure.boundingRect(QRect(ARect.left(), ARect.top(), largeur, 0),
                                      AlignementQt(AFlags) & ~(Qt::AlignHCenter | Qt::AlignRight), ATexte);
    cadre.moveTopLeft(ARect.topLeft());
    return cadre;
  }
  ACanvas.drawText(ARect, AlignementQt(AFlags), ATexte);
  return ARect;
}

void DessinerTexte(QPainter& ACanvas, const QRect& ARect, const std::string& ATexte, uint16_t AFlags) {
  const QString texte = QString::fromStdString(ATexte);
  TFondTransparent fond(ACanvas);
  QRect rect = ARect;
  uint16_t flags = AFlags;
  // In a cell 100 pixels wide, a 97-pixel text stays centred (101 > 101 is false) and a 98-pixel
  // one takes this branch.
  if ((flags & DT_CENTER) && QFontMetrics(ACanvas.font()).horizontalAdvance(texte) + 4 > rect.width() + 1) {
    rect.adjust(3, 0, -3, 0);
    if (!(flags & DT_WORDBREAK)) flags &= static_cast<uint16_t>(~DT_CENTER);
  }
  if (!(flags & DT_WORDBREAK)) flags |= DT_SINGLELINE;
  flags |= DT_NOPREFIX;
  DrawTextZyV(ACanvas, rect, texte, flags);
}

void DessinerTexteAvecMarges(QPainter& ACanvas, const QRect& ARect, int32_t AMargeH, int32_t AMargeV,
                             const std::string& ATexte, uint16_t AFlags) {
  ACanvas.fillRect(ARect, ACanvas.brush());
  DessinerTexte(ACanvas, ARect.adjusted(AMargeH, AMargeV, -AMargeH, 0), ATexte, AFlags);
}

void DessinerTexteCentre(QPainter& ACanvas, const QRect& ARect, const std::string& ATexte, bool AActif) {
  ACanvas.fillRect(ARect, ACanvas.brush());
  // The fill comes first, so an empty text still clears the cell; the pen is then left unchanged.
  if (ATexte.empty()) return;
  const QString texte = QString::fromStdString(ATexte);
  const int32_t w = ARect.width();
  const int32_t h = ARect.height();
  // The flags hold no DT_NOPREFIX, here as in the drawing below, so an "&" marks a mnemonic and is
  // measured the same way.
  const QRect mesure = DrawTextZyV(ACanvas, QRect(0, 0, w, 0), texte, DT_CALCRECT | DT_WORDBREAK | DT_CENTER);
  const int32_t dx = w - mesure.width() - 4;
  const int32_t dy = h - mesure.height();
  const int32_t a = AActif ? 1 : 0;
  QRect rect = ARect;
  // With w 100 and a text 60 wide, dx is 36: the active text gets 17 pixels off each side, the
  // inactive one 18. The 4 pixels kept back leave the rectangle wider than the measured text, so
  // that it wraps as measured. When dx is not positive the full width stays.
  if (dx > 0) rect.adjust((dx - a) / 2, 0, -((dx - a) / 2), 0);
  // A wrapped text is drawn from the top, so the rectangle itself has to be centred. A text taller
  // than the cell starts at the cell's top.
  if (dy > 0) rect.adjust(0, (dy - a) / 2, 0, -((dy - a) / 2));
  TFondTransparent fond(ACanvas);
  constexpr uint16_t flags = DT_WORDBREAK | DT_CENTER;
  if (AActif) {
    DrawTextZyV(ACanvas, rect, texte, flags);
    return;
  }
  // The highlight goes first, so that the shadow text covers it where the two overlap.
  ACanvas.setPen(CouleurQt(clBtnHighlight));
  DrawTextZyV(ACanvas, rect.translated(1, 1), texte, flags);
  ACanvas.setPen(CouleurQt(clBtnShadow));
  DrawTextZyV(ACanvas, rect, texte, flags);
}

}  // namespace nv
