// The skin engine's style (see style_skin.h).
#include "ui/controls/skins/style_skin.h"

#include <QPushButton>
#include <QStyleFactory>
#include <QStyleOption>

#include "ui/controls/skins/moteur_skin.h"

namespace nv {

// Draws panels and frames from skin entries over Qt's Fusion style, which the proxy owns.
// drawPrimitive turns the element into an entry name and the option's state into a look, and falls
// back to Fusion when either the entry or its drawing fails; polish sets push buttons' fonts.
TStyleSkin::TStyleSkin(const TDonneesSkin* ASkin) : QProxyStyle(QStyleFactory::create("Fusion")), FSkin(ASkin) {}

void TStyleSkin::drawPrimitive(PrimitiveElement AElement, const QStyleOption* AOption, QPainter* APeintre,
                               const QWidget* AWidget) const {
  const char* entree = nullptr;
  switch (AElement) {
    case PE_PanelButtonCommand: entree = "bouton"; break;
    case PE_PanelLineEdit: entree = "edit"; break;
    case PE_Frame:
    case PE_FrameGroupBox: entree = "cadre"; break;
    default: break;
  }
  if (entree && FSkin && AOption) {
    // The first match wins: a hovered button held down is Enfonce, a focused one under the mouse
    // is Survol, and a disabled one is Desactive whatever else is set.
    EnumAspectSkin aspect = EnumAspectSkin::Normal;
    if (!(AOption->state & State_Enabled))
      aspect = EnumAspectSkin::Desactive;
    else if (AOption->state & (State_Sunken | State_On))
      aspect = EnumAspectSkin::Enfonce;
    else if (AOption->state & State_MouseOver)
      aspect = EnumAspectSkin::Survol;
    else if (AOption->state & State_HasFocus)
      aspect = EnumAspectSkin::Focus;
    if (FSkin->DessinerEntree(*APeintre, AOption->rect, entree, aspect)) return;
  }
  QProxyStyle::drawPrimitive(AElement, AOption, APeintre, AWidget);
}

void TStyleSkin::polish(QWidget* AWidget) {
  QProxyStyle::polish(AWidget);
  const TEntreeSkin* entree = FSkin ? FSkin->ChercherEntree("bouton") : nullptr;
  // varies: the style polishes widgets of every class
  if (entree && entree->AvecPolice && qobject_cast<QPushButton*>(AWidget)) {
    QFont police(QString::fromStdString(entree->Police.Nom));
    police.setPointSize(entree->Police.Taille);
    police.setBold(entree->Police.Gras);
    police.setItalic(entree->Police.Italique);
    AWidget->setFont(police);
    // Works on a copy of the palette so that only ButtonText changes; setColor without a group
    // sets it for the disabled state too.
    QPalette palette = AWidget->palette();
    palette.setColor(QPalette::ButtonText, QColor(PixelDeCouleur(entree->Police.Couleur)));
    AWidget->setPalette(palette);
  }
}

}  // namespace nv
