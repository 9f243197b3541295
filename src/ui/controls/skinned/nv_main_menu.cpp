// The library's menu bar (see nv_main_menu.h).
#include "ui/controls/skinned/nv_main_menu.h"

#include <QPainter>
#include <QPixmap>

namespace nv {

namespace {

// The tick mark of the own image list, 16 × 16 on a transparent background.
QIcon IconeCoche() {
  QPixmap image(16, 16);
  image.fill(Qt::transparent);
  QPainter peintre(&image);
  peintre.setPen(QPen(Qt::black, 2));
  peintre.drawPolyline(QPolygon({QPoint(3, 8), QPoint(6, 11), QPoint(12, 4)}));
  return QIcon(image);
}

}  // namespace

EnumGenreElementPrincipal GenreElementMenuPrincipal(bool ADansBarre, const std::string& ACaption, bool AAvecClic,
                                                    bool AAvecSousMenu) {
  if (ACaption == "-") return EnumGenreElementPrincipal::Separateur;
  if (ADansBarre) return EnumGenreElementPrincipal::Barre;
  if (!AAvecClic && !AAvecSousMenu) return EnumGenreElementPrincipal::Titre;
  return EnumGenreElementPrincipal::Normal;
}

TNvMainMenu::TNvMainMenu(QWidget* AParent) : QMenuBar(AParent), FImages(&FImagesPropres) {
  FHeight = 21;
  FSeparatorHeight = 10;
  FBarColor = clBtnFace;
  FBarWidth = 26;
  FColor = clWhite;
  FEndGradientColor = clBlack;
  FSeparatorColor = clGray;
  FSelectedBorderColor = clHighlight;
  FSelectedColor = clHighlight;
  FSelectedFontColor = clWhite;
  FFontColor = clWhite;
  FBorderColor = clBlack;
  FCheckedColor = clBlack;
  FFlatMenu = false;
  FFontName = "Arial";
  FFontSize = 9;
  FFontCharset = 1;
  FUseSystemFont = true;
  FRayonCourbure = 8;
  FDegrade = true;
  FMargeLargeur = 40;
  FFontMenuTitre = TFont("Arial", 8, {TFontStyle::fsBold}, clMenuText);
  FImagesPropres.push_back(IconeCoche());
  FRendu = std::make_unique<TRenduElementMenu>(this);
}

TNvMainMenu::~TNvMainMenu() {
  // The menus, children of the bar, outlive the renderer: they go back to the application's style.
  const std::function<void(QMenu*)> liberer = [&liberer](QMenu* AMenu) {
    if (!AMenu) return;
    AMenu->setStyle(nullptr);
    for (QAction* action : AMenu->actions()) liberer(action->menu());
  };
  for (QAction* action : actions()) liberer(action->menu());
}

QMenu* TNvMainMenu::AjouterMenu(const std::string& ACaption) {
  QMenu* menu = addMenu(QString::fromStdString(ACaption));
  TMenuUtilitaires::Menu_SetItemEvent(menu, FRendu.get());
  return menu;
}

QAction* TNvMainMenu::AjouterElement(QMenu* AMenu, const std::string& ACaption, std::function<void()> AOnClick) {
  if (!AMenu) return nullptr;
  switch (GenreElementMenuPrincipal(false, ACaption, static_cast<bool>(AOnClick), false)) {
    case EnumGenreElementPrincipal::Separateur: return AMenu->addSeparator();
    case EnumGenreElementPrincipal::Titre: return TMenuUtilitaires::AjouterTitre(AMenu, ACaption);
    default: break;
  }
  QAction* action = AMenu->addAction(QString::fromStdString(ACaption));
  QObject::connect(action, &QAction::triggered, action, [AOnClick] { AOnClick(); });
  return action;
}

void TNvMainMenu::MenuAdded() {
  for (QAction* action : actions()) TMenuUtilitaires::Menu_SetItemEvent(action->menu(), FRendu.get());
}

}  // namespace nv
