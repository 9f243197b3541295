// The skinned memo (see nv_skin_memo.h).
#include "ui/controls/skinned/nv_skin_memo.h"

#include <QPainter>
#include <QScrollBar>

namespace nv {

TNvSkinMemo::TNvSkinMemo(QWidget* AParent) : TMemoSkinneBase(AParent), TSkinnableDelegue(this) {
  SetParentRayonCourbure(false);
  SetParentCoinsArrondis(false);
  SetRayonCourbure(2);
  SetCoinsArrondis(QuatreCoinsArrondis);
  SetBordure(true);
  SetLargeurBordure(1);
  GetCouleurBordure()->SetCouleurActive(CouleurBordureArrondi);
  GetCouleurBordure()->SetCouleurInactive(CouleurBordureArrondi);
  // The line count may have changed, so the bar is recomputed; the whole viewport is repainted
  // because the outline is drawn with the text.
  connect(this, &QPlainTextEdit::textChanged, this, [this] {
    MAJScrollBar();
    viewport()->update();
  });
  connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { MAJScrollBar(); });
}

void TNvSkinMemo::SetVScrollBar(TNvbsSkinScrollBar* ABarre) {
  // Without this the former bar would go on scrolling the memo.
  if (FConnexionBarre) disconnect(FConnexionBarre);
  FVScrollBar = ABarre;
  if (!ABarre) return;
  {
    const QSignalBlocker bloqueur(ABarre);
    ABarre->setRange(0, 0);
    ABarre->setValue(0);
  }
  // A move of the bar comes back through the memo's own scroll bar to MAJScrollBar, which sets the
  // bar with its signals blocked: the loop ends there.
  FConnexionBarre = connect(ABarre, &QScrollBar::valueChanged, this, [this](int AValeur) {
    verticalScrollBar()->setValue(AValeur);
    viewport()->update();
  });
  MAJScrollBar();
}

void TNvSkinMemo::MAJScrollBar() {
  if (!FVScrollBar) return;
  if (isHidden()) {
    FVScrollBar->hide();
    return;
  }
  const TEtatBarre etat = EtatBarreVerticale(LignesVisibles(), blockCount(), PremiereLigneVisible());
  const QSignalBlocker bloqueur(FVScrollBar.data());
  // The range goes first, because Qt clamps a value to the current range: with an old range of 0
  // to 10, position 25 would end at 10.
  FVScrollBar->setRange(etat.Minimum, etat.Maximum);
  FVScrollBar->setValue(etat.Position);
  FVScrollBar->setPageStep(etat.Page);
  FVScrollBar->setVisible(etat.Utile);
}

void TNvSkinMemo::resizeEvent(QResizeEvent* AEvenement) {
  SetMAJRegion(true);
  TMemoSkinneBase::resizeEvent(AEvenement);
  MAJScrollBar();
}

void TNvSkinMemo::paintEvent(QPaintEvent* AEvenement) {
  TMemoSkinneBase::paintEvent(AEvenement);
  // Opened after the base class has painted, so that the outline lies over the text.
  QPainter peintre(viewport());
  AppliquerArrondis(true, peintre, FRegion, rect(), true);
}

void TNvSkinMemo::hideEvent(QHideEvent* AEvenement) {
  TMemoSkinneBase::hideEvent(AEvenement);
  // The bar stands beside the memo, so it does not vanish with it; showEvent brings it back if it
  // is needed.
  if (FVScrollBar) FVScrollBar->hide();
}

void TNvSkinMemo::showEvent(QShowEvent* AEvenement) {
  TMemoSkinneBase::showEvent(AEvenement);
  MAJScrollBar();
}

}  // namespace nv
