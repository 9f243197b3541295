#include "ui/display/menu_affichage.h"

namespace nv {

void TElementMenuAffichage::Click() {
  if (FOnClick) FOnClick(*this);
}

TElementMenuAffichage* TElementMenuAffichage::Ajouter(std::unique_ptr<TElementMenuAffichage> AElement) {
  if (!AElement) return nullptr;
  AElement->FParent = this;
  FElements.push_back(std::move(AElement));
  return FElements.back().get();
}

std::unique_ptr<TElementMenuAffichage> CreerSeparateur() { return std::make_unique<TElementMenuAffichage>("-"); }

}  // namespace nv
