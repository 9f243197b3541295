// The library's popup menus (see nv_popup_menu.h).
#include "ui/controls/skinned/nv_popup_menu.h"

#include <QActionEvent>
#include <QApplication>
#include <QScreen>
#include <QStyleOptionMenuItem>

#include "core/garde_echec.h"
#include "ui/controls/skins/nv_skinnable.h"
#include "ui/controls/skins/nvbs_skin_data.h"

namespace nv {

void TMenuDessine::initStyleOption(QStyleOptionMenuItem* AOption, const QAction* AAction) const {
  QMenu::initStyleOption(AOption, AAction);
  AOption->styleObject = const_cast<QAction*>(AAction);
}

TNvPopupMenu::TNvPopupMenu(QWidget* AParent)
    : TMenuDessine(AParent), FRendu(std::make_unique<TRenduElementMenu>(this)) {
  // The bottom margin the last item's background runs into.
  setContentsMargins(0, 0, 0, 7);
  setStyle(FRendu.get());
}

TNvPopupMenu::~TNvPopupMenu() {
  // The renderer goes before the widgets: they give it back first.
  for (QMenu* sousMenu : findChildren<QMenu*>())
    if (sousMenu->style() == FRendu.get()) sousMenu->setStyle(nullptr);
  setStyle(nullptr);
}

void TNvPopupMenu::MenuAdded() { TMenuUtilitaires::Menu_SetItemEvent(this, FRendu.get()); }

void TNvPopupMenu::actionEvent(QActionEvent* AEvenement) {
  TMenuDessine::actionEvent(AEvenement);
  if (AEvenement->type() == QEvent::ActionAdded && AEvenement->action()->menu())
    TMenuUtilitaires::Menu_SetItemEvent(AEvenement->action()->menu(), FRendu.get());
}

void TNvPopupMenu::DoPopupClosed() {
  if (OnPopupClosed) OnPopupClosed(this);
}

void TNvPopupMenu::Popup(int32_t X, int32_t Y) {
  if (OnInitBeforePopup) OnInitBeforePopup(this);
  MenuAdded();
  FPlacementWindow = true;
  FPointPopup = QPoint(X, Y);
  const bool animation = TMenuUtilitaires::AnimationMenus();
  if (animation) TMenuUtilitaires::SetAnimationMenus(false);
  const auto terminer = [&] {
    if (animation) TMenuUtilitaires::SetAnimationMenus(true);
    DoPopupClosed();
  };
  {
    auto fin = EnCasDEchec([&] { terminer(); });
    exec(FPointPopup);
  }
  terminer();
}

void TNvPopupMenu::showEvent(QShowEvent* AEvenement) {
  TMenuDessine::showEvent(AEvenement);
  if (!FPlacementWindow) return;
  FPlacementWindow = false;
  if (!FPositionnementLikeBarMenu) return;
  QScreen* ecran = QGuiApplication::screenAt(FPointPopup);
  if (!ecran) ecran = screen();
  QPoint position;
  if (ecran && TMenuUtilitaires::PlacementMenuBarre(FPointPopup, size(), ecran->geometry(),
                                                    layoutDirection() == Qt::LeftToRight, position))
    move(position);
}

void TNvSkinPopupMenu::AppliquerCouleursSkin() {
  QWidget* controle = PopupComponent() ? PopupComponent() : parentWidget();
  MenuAdded();
  TNvbsSkinData* skin = nullptr;
  if (!controle || !TOutilSkinnable::ChercherSkinData(controle, skin) || !skin) return;
  const TJeuxCouleurs& jeu = skin->SkinJeuxCouleurs();
  if (FDegrade) {
    TMenuUtilitaires::CouleursDegrade(jeu, FColor, FEndGradientColor);
    FBarColor = FColor;
  } else {
    FColor = FBarColor = jeu.CouleurMoyen1;
  }
  FBarWidth = 10;
  FSelectedColor = jeu.CouleurFoncee;
  FSelectedBorderColor = jeu.CouleurMoyen1;
  FSeparatorColor = jeu.CouleurFoncee;
}

void TNvSkinPopupMenu::Popup(int32_t X, int32_t Y) {
  AppliquerCouleursSkin();
  TNvPopupMenu::Popup(X, Y);
}

}  // namespace nv
