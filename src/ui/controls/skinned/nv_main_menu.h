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
// nil then; setting nil gives the own list back. The system's menu animation is not switched: Qt has
// none to switch.
//
// A Qt widget (its parent deletes it; the menus it creates are its children). Main thread only.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include <QMenuBar>

#include "ui/controls/skinned/menu_utilitaires.h"

namespace nv {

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

 private:
  TListeImagesMenu FImagesPropres;
  const TListeImagesMenu* FImages;
  std::unique_ptr<TRenduElementMenu> FRendu;
};

}  // namespace nv
