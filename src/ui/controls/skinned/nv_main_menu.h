// The library's menu bar (`TNvMainMenu`): a form's main menu whose drop-down items are all drawn by the
// menus' one item renderer (menu_utilitaires.h) with the main menu's own settings: items 21 high (4
// more for the first of a menu), separators 10, a bar 26 wide in clBtnFace, the gradient from white to
// black, items as wide as their caption and shortcut plus the bar and 40, the title font "Arial" 8
// bold; the colours are the menu's own, nothing comes from the skin. With FlatMenu a drop-down window
// has no border and three rounded corners (radius RayonCourbure), its top-left one square.
//
// Kinds of item (`GenreElementMenuPrincipal`): a separator has the caption "-"; an item of the bar is
// a bar item; an item of a drop-down menu without click, sub-menu or "-" is a title; every other one
// is a normal item. `AjouterElement` adds an item and marks its kind; `MenuAdded` gives every
// drop-down menu the renderer (menus added later get it when their parent is measured).
//
// Images: the menu keeps its own list (the tick mark, 16 × 16) while no other is given: Images answers
// nil then; setting nil gives the own list back. The own list is the renderer's tick list: a ticked
// item without a picture shows its tick mark.
//
// Backgrounds (`AppliquerFonds`, run when the bar is painted and when one of its menus opens): the bar's
// brush takes Color, the drop-down menus' brush EndGradientColor with Degrade, Color without; the
// renderer paints the bar and every drop-down below it with them.
//
// The menu loop: from the opening of one of the bar's menus to the closing of the last one open (moving
// from one menu of the bar to the next stays within the loop), `BoucleMenu` raises NotifyEnterLoop with
// true, then false, giving it `StdNotifyEnterLoop` first when it is unassigned at the start of a loop.
// `StdNotifyEnterLoop` keeps the system's menu animation (TMenuUtilitaires::AnimationMenus) and switches
// it off for the loop, and back on at its end only when it was on at its start. A bar destroyed within a
// loop ends it.
//
// A Qt widget (its parent deletes it; the menus it creates are its children). Main thread only.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include <QBrush>
#include <QMenuBar>

#include "ui/controls/skinned/menu_utilitaires.h"

namespace nv {

using TNotifyLoopEvent = std::function<void(bool AEnterLoop)>;

enum class EnumGenreElementPrincipal : uint8_t { Barre, Separateur, Titre, Normal };

EnumGenreElementPrincipal GenreElementMenuPrincipal(bool ADansBarre, const std::string& ACaption, bool AAvecClic,
                                                    bool AAvecSousMenu);

class TNvMainMenu : public QMenuBar, public TParametresDessinMenu {
 public:
  explicit TNvMainMenu(QWidget* AParent = nullptr);
  ~TNvMainMenu() override;

  // Nil while the own list is in use.
  const TListeImagesMenu* Images() const { return FImages == &FImagesPropres ? nullptr : FImages; }
  void SetImages(const TListeImagesMenu* AImages) { FImages = AImages ? AImages : &FImagesPropres; }
  const TListeImagesMenu* ImagesUtilisees() const { return FImages; }

  // A drop-down menu of the bar.
  QMenu* AjouterMenu(const std::string& ACaption);
  // An item of a drop-down menu: a separator for "-", a title without click or sub-menu.
  QAction* AjouterElement(QMenu* AMenu, const std::string& ACaption, std::function<void()> AOnClick);
  // Every drop-down menu, and every one below it, drawn by the renderer.
  void MenuAdded();
  TRenduElementMenu* Rendu() const { return FRendu.get(); }

  // The backgrounds of the bar and of its drop-down menus, from the current colours.
  void AppliquerFonds();
  const QBrush& Brush() const { return FBrush; }
  const QBrush& BrushSubMenu() const { return FBrushSubMenu; }

  // Raised with true when a menu loop starts, false when it ends.
  TNotifyLoopEvent NotifyEnterLoop;
  void StdNotifyEnterLoop(bool AEnterLoop);
  // The start (true) or the end of the bar's menu loop, as its window reports it.
  void BoucleMenu(bool AEntree);
  bool EnBoucle() const { return FEnBoucle; }

 protected:
  void actionEvent(QActionEvent* AEvenement) override;
  void paintEvent(QPaintEvent* AEvenement) override;

 private:
  // The renderer and the loop's watch for the menu and every menu below it.
  void Preparer(QMenu* AMenu);
  void VerifierFinBoucle();

  TListeImagesMenu FImagesPropres;
  const TListeImagesMenu* FImages;
  std::unique_ptr<TRenduElementMenu> FRendu;
  QBrush FBrush;
  QBrush FBrushSubMenu;
  bool FMenuAnimation = false;
  bool FEnBoucle = false;
};

}  // namespace nv
