/*
 * Draws a Qt label inside four inner margins. A margin that really changes makes its label pass
 * all four to Qt, resize when AutoSize is on, and repaint. Painting is left to QLabel unless the
 * margins leave no room.
 */
#include "ui/controls/skinned/nv_label.h"

#include <algorithm>

namespace nv {

void TNvMarges::Changer(size_t APosition, int32_t AValeur) {
  if (FValeurs[APosition] == AValeur) return;
  FValeurs[APosition] = AValeur;
  FOwner.MargesChangees();
}

TNvCustomLabel::TNvCustomLabel(QWidget* AOwner) : QLabel(AOwner), FMarges(*this) {}

void TNvCustomLabel::SetAutoSize(bool AValeur) {
  FAutoSize = AValeur;
  if (FAutoSize) adjustSize();
}

void TNvCustomLabel::SetCaption(const QString& ACaption) {
  setText(ACaption);
  if (FAutoSize) adjustSize();
}

QRect TNvCustomLabel::RectangleTexte() const {
  const QRect r = rect();
  const int32_t haut = std::max(r.top(), FMarges.Top());
  const int32_t bas = std::min(r.bottom() + 1, height() - FMarges.Bottom());
  const int32_t gauche = std::max(r.left(), FMarges.Left());
  const int32_t droite = std::min(r.right() + 1, width() - FMarges.Right());
  if (bas <= haut || droite <= gauche) return {};
  // QRect's corners are inclusive, hence the -1: a 100 by 20 label with margins left 5, top 2,
  // right 5, bottom 3 gives x 5 to 94, y 2 to 16.
  return QRect(QPoint(gauche, haut), QPoint(droite - 1, bas - 1));
}

void TNvCustomLabel::MargesChangees() {
  setContentsMargins(FMarges.Left(), FMarges.Top(), FMarges.Right(), FMarges.Bottom());
  if (FAutoSize) adjustSize();
  update();
}

void TNvCustomLabel::paintEvent(QPaintEvent* AEvenement) {
  // The platform's label draws in its contents rectangle, which the margins narrow; nothing when they
  // leave no room.
  if (RectangleTexte().isEmpty()) return;
  QLabel::paintEvent(AEvenement);
}

}  // namespace nv
