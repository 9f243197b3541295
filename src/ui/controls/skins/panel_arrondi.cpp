// The rounded panel (see panel_arrondi.h).
#include "ui/controls/skins/panel_arrondi.h"

#include <QPaintEvent>
#include <QResizeEvent>

#include "ui/controls/skinned/outils_couleurs_dessin.h"

namespace nv {

// Paints a coloured panel in a fixed order: background, caption, then the outline that also masks
// the corners. The setters record a value and ask for a repaint. A resize only marks the mask
// region as stale, and it is brought up to date at the next paint, when FRegion goes through
// AppliquerArrondis.
TNvCustomPanelArrondi::TNvCustomPanelArrondi(QWidget* AParent) : QFrame(AParent), TArrondiDelegue(this) {
  setFrameShape(QFrame::NoFrame);
  setLineWidth(0);
  setContentsMargins(0, 0, 0, 0);
  SetPolice(FPolice);
  // The other settings are the outline's own after its construction.
  SetLargeurBordure(1);
}

TNvCustomPanelArrondi::~TNvCustomPanelArrondi() = default;

// Setting a colour also switches ParentColor off, because Peindre fills the background only then.
// A later SetParentColor(true) stops the fill but keeps FColor.
void TNvCustomPanelArrondi::SetColor(TColor AColor) {
  FColor = AColor;
  FParentColor = false;
  update();
}

void TNvCustomPanelArrondi::SetParentColor(bool AParentColor) {
  FParentColor = AParentColor;
  update();
}

void TNvCustomPanelArrondi::SetPolice(const TFont& APolice) {
  FPolice = APolice;
  setFont(APolice.EnQFont());
  QPalette palette = this->palette();
  palette.setColor(QPalette::WindowText, CouleurQt(APolice.Couleur));
  setPalette(palette);
  update();
}

void TNvCustomPanelArrondi::SetCaption(const std::string& ACaption) {
  FCaption = ACaption;
  update();
}

void TNvCustomPanelArrondi::SetAlignment(Qt::Alignment AAlignment) {
  FAlignment = AAlignment;
  update();
}

void TNvCustomPanelArrondi::SetVerticalAlignment(Qt::Alignment AVerticalAlignment) {
  FVerticalAlignment = AVerticalAlignment;
  update();
}

void TNvCustomPanelArrondi::Peindre(QPainter& APeintre) {
  if (!FParentColor) APeintre.fillRect(rect(), CouleurQt(FColor));
  if (FCaption.empty()) return;
  APeintre.setFont(font());
  APeintre.setPen(CouleurQt(FPolice.Couleur));
  APeintre.drawText(rect(), static_cast<int>(FAlignment | FVerticalAlignment) | Qt::TextSingleLine,
                    QString::fromStdString(FCaption));
}

void TNvCustomPanelArrondi::paintEvent(QPaintEvent*) {
  QPainter peintre(this);
  Peindre(peintre);
  // Comes after Peindre, so that the border lies over the background and the caption instead of
  // being covered by them.
  AppliquerArrondis(true, peintre, FRegion, rect(), true);
}

void TNvCustomPanelArrondi::resizeEvent(QResizeEvent* AEvenement) {
  SetMAJRegion(true);
  QFrame::resizeEvent(AEvenement);
}

}  // namespace nv
