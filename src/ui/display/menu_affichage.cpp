/*
 * Runs a menu item's click handler and attaches sub-items, setting their parent and taking
 * ownership.
 */
#include "ui/display/menu_affichage.h"

namespace nv {

void TNvMenuItem::Click() {
  if (FOnClick) FOnClick(*this);
}

TNvMenuItem* TNvMenuItem::Ajouter(std::unique_ptr<TNvMenuItem> AElement) {
  if (!AElement) return nullptr;
  AElement->FParent = this;
  FElements.push_back(std::move(AElement));
  // The items are held by pointer, so this address stays valid when the vector grows.
  return FElements.back().get();
}

std::unique_ptr<TNvMenuItem> CreerSeparateur() { return std::make_unique<TNvMenuItem>("-"); }

}  // namespace nv
