// The menu of a display engine as a model without widgets: the items the menu engines fill and bring up
// to date, which a window shows in its main menu (ui/controls/skinned/nv_main_menu.h) and runs the
// clicks of.
//
// An item (`TNvMenuItem`, a menu item as the menu engines see it) has a caption, a checked and a visible flag, a bar
// break (the item starts a new column of its menu), a tag (the display object it stands for; nil for a separator or a
// plain item), a click handler, the context-menu flag (`MenuContextuel`) and its sub-items, which it owns,
// in order. A separator is an item whose caption is "-" (`CreerSeparateur`).
//
// Main thread only.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace nv {

class TObjetAffichage;

class TNvMenuItem {
 public:
  using TEvenementClic = std::function<void(TNvMenuItem& AElement)>;

  TNvMenuItem() = default;
  explicit TNvMenuItem(std::string ACaption) : FCaption(std::move(ACaption)) {}
  TNvMenuItem(const TNvMenuItem&) = delete;
  TNvMenuItem& operator=(const TNvMenuItem&) = delete;

  const std::string& Caption() const { return FCaption; }
  void SetCaption(std::string ACaption) { FCaption = std::move(ACaption); }
  bool Checked() const { return FChecked; }
  void SetChecked(bool AChecked) { FChecked = AChecked; }
  bool Visible() const { return FVisible; }
  void SetVisible(bool AVisible) { FVisible = AVisible; }
  bool BarBreak() const { return FBarBreak; }
  void SetBarBreak(bool ABarBreak) { FBarBreak = ABarBreak; }
  TObjetAffichage* Tag() const { return FTag; }
  void SetTag(TObjetAffichage* ATag) { FTag = ATag; }
  bool MenuContextuel() const { return FMenuContextuel; }
  void SetMenuContextuel(bool AMenuContextuel) { FMenuContextuel = AMenuContextuel; }
  const TEvenementClic& OnClick() const { return FOnClick; }
  void SetOnClick(TEvenementClic AOnClick) { FOnClick = std::move(AOnClick); }
  bool EstSeparateur() const { return FCaption == "-"; }

  // Runs the click handler; nothing without one.
  void Click();

  // Appends AElement (nil: nothing) to the sub-items and answers it.
  TNvMenuItem* Ajouter(std::unique_ptr<TNvMenuItem> AElement);
  size_t Count() const { return FElements.size(); }
  TNvMenuItem* Items(size_t AIndex) const { return FElements.at(AIndex).get(); }
  TNvMenuItem* Parent() const { return FParent; }
  // Frees every sub-item.
  void Vider() { FElements.clear(); }

 private:
  std::string FCaption;
  bool FChecked = false;
  bool FVisible = true;
  bool FBarBreak = false;
  bool FMenuContextuel = false;
  TObjetAffichage* FTag = nullptr;
  TEvenementClic FOnClick;
  TNvMenuItem* FParent = nullptr;
  std::vector<std::unique_ptr<TNvMenuItem>> FElements;
};

// A new separator: caption "-", no tag.
std::unique_ptr<TNvMenuItem> CreerSeparateur();

}  // namespace nv
