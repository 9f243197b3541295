// The library's popup menus: `TNvPopupMenu`, a QMenu whose items are drawn by the menus' renderer
// (menu_utilitaires.h) with its own drawing settings, and `TNvSkinPopupMenu`, which takes its colours
// from the skin of the control it pops up for at each popup. `TMenuDessine` is the QMenu that names
// each item to the renderer (their sub-menus are made of it).
//
// The settings are public fields (`TParametresDessinMenu`): the skin manager and the context menus
// assign them directly (gestion_skin.h); they take effect at the next drawing. After construction:
// items 21 high, separators 21, a gradient from green to black, a side bar 20 wide in the button
// face colour, red selection framed in fuchsia, the font "Arial" 9 (the desktop's menu font while
// UseSystemFont), titles in "Arial" 8 bold, three rounded corners of radius 8.
//
// `Popup` (X, Y) shows the menu modally at that point of the screen: OnInitBeforePopup, the menu
// animation off while it is shown, then OnPopupClosed, also when an error ends it. With
// PositionnementLikeBarMenu the menu is moved, once per popup, so as not to leave the monitor. The
// menu is always owner-drawn and never animated (OwnerDraw, MenuAnimation keep their values).
//
// Qt widgets (their parent deletes them); a menu owns its renderer, its items and their sub-menus.
// Main thread only.
#pragma once

#include <cstdint>
#include <memory>

#include <QMenu>
#include <QPointer>

#include "ui/controls/skinned/menu_utilitaires.h"
#include "ui/controls/skins/evenements_controles.h"

namespace nv {

// A QMenu whose items tell the renderer which item they are.
class TMenuDessine : public QMenu {
 public:
  using QMenu::QMenu;

 protected:
  void initStyleOption(QStyleOptionMenuItem* AOption, const QAction* AAction) const override;
};

enum class TMenuAnimationKind : uint8_t { maNone, maLeftToRight, maRightToLeft, maTopToBottom, maBottomToTop };

class TNvPopupMenu : public TMenuDessine, public TParametresDessinMenu {
 public:
  explicit TNvPopupMenu(QWidget* AParent = nullptr);
  ~TNvPopupMenu() override;

  int32_t MenuItemHeight() const { return FHeight; }
  void SetMenuItemHeight(int32_t AValue) { FHeight = AValue; }
  int32_t SeparatorHeight() const { return FSeparatorHeight; }
  void SetSeparatorHeight(int32_t AValue) { FSeparatorHeight = AValue; }
  bool OwnerDraw() const { return true; }
  void SetOwnerDraw(bool) {}
  TMenuAnimationKind MenuAnimation() const { return TMenuAnimationKind::maNone; }
  void SetMenuAnimation(TMenuAnimationKind) {}
  // The control the menu pops up for (the skin menu takes its colours from its skin).
  QWidget* PopupComponent() const { return FPopupComponent; }
  void SetPopupComponent(QWidget* AControle) { FPopupComponent = AControle; }
  // The pictures its items refer to by number, nil when none (not owned).
  const TListeImagesMenu* Images() const { return FImages; }
  void SetImages(const TListeImagesMenu* AImages) { FImages = AImages; }

  // Shows the menu at that point of the screen and returns once it is closed.
  virtual void Popup(int32_t X, int32_t Y);
  // Every item and sub-menu drawn by the renderer.
  void MenuAdded();
  TRenduElementMenu* Rendu() const { return FRendu.get(); }

  TNotifyEventControle OnPopupClosed;
  TNotifyEventControle OnInitBeforePopup;

 protected:
  virtual void DoPopupClosed();
  void actionEvent(QActionEvent* AEvenement) override;
  void showEvent(QShowEvent* AEvenement) override;

 private:
  std::unique_ptr<TRenduElementMenu> FRendu;
  QPointer<QWidget> FPopupComponent;
  const TListeImagesMenu* FImages = nullptr;
  bool FPlacementWindow = false;
  QPoint FPointPopup;
};

class TNvSkinPopupMenu : public TNvPopupMenu {
 public:
  using TNvPopupMenu::TNvPopupMenu;
  void Popup(int32_t X, int32_t Y) override;
  // The skin's colours of the control (or of the menu's parent), when it has skin data.
  void AppliquerCouleursSkin();
};

}  // namespace nv
