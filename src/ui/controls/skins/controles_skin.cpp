// The skin engine's controls (see controles_skin.h).
#include "ui/controls/skins/controles_skin.h"

#include <QPainter>

#include "ui/controls/skins/nvbs_skin_data.h"
#include "ui/controls/skins/style_skin.h"

namespace nv {

// Ties a control to one named entry of skin data: SetSkinData looks up the entry's position, swaps
// the style for an edit or list view and requests a repaint, while paintEvent finds the entry
// again by name.
TControleSkin::TControleSkin(QWidget* AControle, EnumGenre AGenre, std::string AEntree)
    : FControle(AControle), FGenre(AGenre), FEntree(std::move(AEntree)) {}

TControleSkin::~TControleSkin() = default;

void TControleSkin::SetSkinData(TNvbsSkinData* ASkinData) {
  FSkinData = ASkinData;
  if (ASkinData) FNumeroObjetSkin = ASkinData->IndexEntree(FEntree);
  if (FGenre == EnumGenre::Edition || FGenre == EnumGenre::ListeVue) {
    // The old style lives in this local until setStyle has replaced it, because QWidget does not
    // own its style and would keep a dangling pointer. With nil, FStyle stays empty and the
    // control returns to the application's style.
    std::unique_ptr<TStyleSkin> ancien = std::move(FStyle);
    if (ASkinData) FStyle = std::make_unique<TStyleSkin>(ASkinData);
    FControle->setStyle(FStyle.get());
  }
  SurSkinData();
  FControle->update();
}

const TEntreeSkin* TControleSkin::EntreeSkin() const {
  return FSkinData ? FSkinData->ChercherEntree(FEntree) : nullptr;
}

bool TControleSkin::PeindreEntree(QWidget* AControle) const {
  if (!FSkinData) return false;
  QPainter peintre(AControle);
  return FSkinData->DessinerEntree(peintre, AControle->rect(), FEntree, EnumAspectSkin::Normal);
}

void TSkinControleFenetre::paintEvent(QPaintEvent* AEvenement) {
  if (!PeindreEntree(this)) QWidget::paintEvent(AEvenement);
}

void TSkinControleGraphique::paintEvent(QPaintEvent* AEvenement) {
  if (!PeindreEntree(this)) QWidget::paintEvent(AEvenement);
}

}  // namespace nv
