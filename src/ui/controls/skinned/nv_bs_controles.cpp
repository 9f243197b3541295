// The wrappers of the skin engine's controls (see nv_bs_controles.h).
#include "ui/controls/skinned/nv_bs_controles.h"

#include <algorithm>

#include <QPainter>
#include <QSignalBlocker>

#include "ui/controls/skinned/outils_couleurs_dessin.h"
#include "ui/controls/skins/nvbs_skin_data.h"
#include "ui/controls/skins/utilitaires_couleur.h"

namespace nv {

namespace {

using EnumGenre = TControleSkin::EnumGenre;

// The control's background in the lightest shade of its skin's set.
void FondClair(QWidget* AControl, TNvbsSkinData* ASkin) {
  // The palette is a copy and takes effect only once set back. A child widget does not paint its
  // Window colour by itself, hence the auto-fill. The colour is read at this call, so another set
  // shows only after a new one.
  QPalette palette = AControl->palette();
  palette.setColor(QPalette::Window, CouleurQt(ASkin->SkinJeuxCouleurs().CouleurLight));
  AControl->setPalette(palette);
  AControl->setAutoFillBackground(true);
}

}  // namespace

// ---------------------------------------------------------------------------------------------------
// TNvbsSkinScrollBar

TNvbsSkinScrollBar::TNvbsSkinScrollBar(QWidget* AParent) : TNvbsSkinnable(AParent, 0, EnumGenre::Fenetre, "barre") {}

QRect TNvbsSkinScrollBar::DisabledSkinRect() const {
  const TEntreeSkin* entree = EntreeSkin();
  return entree ? entree->Rectangle(EnumAspectSkin::Desactive) : QRect();
}

void TNvbsSkinScrollBar::paintEvent(QPaintEvent* AEvenement) {
  // Having an entry is tested before SkinData() is used. The painter lives in this block so that
  // it is closed before QScrollBar paints: a widget takes one active painter at a time.
  if (!isEnabled() && EntreeSkin()) {
    QPainter peintre(this);
    if (SkinData()->DessinerEntree(peintre, rect(), Entree(), EnumAspectSkin::Desactive)) return;
  }
  QScrollBar::paintEvent(AEvenement);
}

// ---------------------------------------------------------------------------------------------------
// TNvbsSkinGauge

TNvbsSkinGauge::TNvbsSkinGauge(QWidget* AParent)
    : TNvbsSkinnable(AParent, HauteurControleSkinne, EnumGenre::Fenetre, "jauge"), FBitmap(Creer<TBitmap>()) {
  setTextVisible(false);
}

void TNvbsSkinGauge::SurSkinData() {
  TNvbsSkinnable::SurSkinData();
  const TEntreeSkin* entree = EntreeSkin();
  const TBitmap* image = entree ? SkinData()->ActivePicture(entree->NumeroImage) : nullptr;
  if (!image || image->Vide()) return;
  // The gauge's own copy: recolouring it never touches the skin's picture.
  if (FBitmap->Vide()) FBitmap->Assign(*image);
  // The dominant colour is measured on the fill part alone, so the gauge's background does not
  // weigh in, while the recolouring is applied to the whole copy.
  TBitmap partie;
  partie.SetImage(FBitmap->Image().copy(entree->Rectangle(EnumAspectSkin::Enfonce)));
  FCouleurDef = TUtilitairesCouleur::CouleurDominante(partie);
  if (FCouleur != FCouleurDef) SkinData()->ChangeCouleurBitmap(FBitmap.get(), FCouleurDef, FCouleur, false);
}

void TNvbsSkinGauge::SetNvCouleur(TColor AValue) {
  if (AValue == FCouleur) return;
  // Recolouring goes from the colour the copy wears now, so FCouleur must change only afterwards.
  // Without a loaded skin the colour is just remembered, and SurSkinData applies it.
  if (SkinData() && !SkinData()->Vide() && !FBitmap->Vide())
    SkinData()->ChangeCouleurBitmap(FBitmap.get(), FCouleur, AValue, false);
  FCouleur = AValue;
  update();
}

void TNvbsSkinGauge::InitialiserLimites(int32_t AMin, int32_t AMax, int32_t AVal) {
  {
    // Keeps listeners from hearing the intermediate values of setRange and setValue; the block
    // ends before the repaint is asked for.
    const QSignalBlocker silence(this);
    // Reversed limits collapse to AMin, since std::clamp needs its low bound not above the high
    // one: 10, 5 with value 7 gives the range 10 to 10 and the value 10.
    const int32_t maximum = AMax < AMin ? AMin : AMax;
    setRange(AMin, maximum);
    setValue(std::clamp(AVal, AMin, maximum));
  }
  update();
}

void TNvbsSkinGauge::paintEvent(QPaintEvent* AEvenement) {
  const TEntreeSkin* entree = EntreeSkin();
  if (!entree || FBitmap->Vide()) {
    QProgressBar::paintEvent(AEvenement);
    return;
  }
  QPainter peintre(this);
  peintre.setRenderHint(QPainter::SmoothPixmapTransform, false);
  SkinData()->DessinerEntree(peintre, rect(), Entree(), EnumAspectSkin::Normal);
  // 64 bits, because the span of two 32-bit limits can overflow 32. An empty span shows the
  // background only and avoids a division by zero.
  const int64_t etendue = static_cast<int64_t>(maximum()) - minimum();
  if (etendue <= 0) return;
  // Multiplied before dividing: 200 pixels, range 0 to 100 and value 25 give 50. After a reset()
  // the value lies below the minimum, the width is not positive and no fill is drawn.
  const auto largeur = static_cast<int32_t>(width() * (static_cast<int64_t>(value()) - minimum()) / etendue);
  const QRect source = entree->Rectangle(EnumAspectSkin::Enfonce);
  // The fill part is stretched to that width over the background already drawn; smoothing is off
  // so that its pixels are not blended.
  if (largeur > 0 && !source.isEmpty())
    peintre.drawImage(QRect(0, 0, largeur, height()), ImageTransparente(*FBitmap, source, clFuchsia));
}

// ---------------------------------------------------------------------------------------------------
// Panels, slider, spin edit, scroll box

TNvbsSkinPanel::TNvbsSkinPanel(QWidget* AParent) : TNvbsSkinnable(AParent, HauteurControleSkinne, "panneau") {}

TNvbsSkinPanelEdit::TNvbsSkinPanelEdit(QWidget* AParent) : TNvbsSkinPanel(AParent) {
  setFont(TFont("Arial", 8, {TFontStyle::fsBold}, clBlack).EnQFont());
}

QRect TNvbsSkinPanelEdit::ClientRectEdit(EnumTypeEdition AEnumTypeEdition) const {
  const QRect client = rect();
  // A panel of 100 by 20 gives 98 by 18 at (2, 2) for a string and 97 by 19 at (2, 1) for the
  // other types.
  if (AEnumTypeEdition == EnumTypeEdition::TE_CHAINE) return client.adjusted(2, 2, 0, 0);
  return client.adjusted(2, 1, -1, 0);
}

TNvbsSkinSlider::TNvbsSkinSlider(QWidget* AParent)
    : TNvbsSkinnable(AParent, HauteurControleSkinne, EnumGenre::Fenetre, "curseur") {
  // A Qt slider is vertical unless told otherwise.
  setOrientation(Qt::Horizontal);
  SetOnInitialiseSkinData([this](TNvbsSkinData* ASkin) { FondClair(this, ASkin); });
}

TNvbsSkinSpinEdit::TNvbsSkinSpinEdit(QWidget* AParent)
    : TNvbsSkinnable(AParent, HauteurControleSkinne, EnumGenre::Fenetre, "edit") {}

// Raised before the base classes are torn down; paintEvent draws nothing once it is set.
TNvbsSkinSpinEdit::~TNvbsSkinSpinEdit() { FDestruction = true; }

void TNvbsSkinSpinEdit::paintEvent(QPaintEvent* AEvenement) {
  if (!FDestruction) QSpinBox::paintEvent(AEvenement);
}

TNvbsSkinScrollBox::TNvbsSkinScrollBox(QWidget* AParent) : TNvbsSkinnable(AParent, 0, EnumGenre::Fenetre, "cadre") {
  // The viewport covers the inside of a scroll area, so it is the viewport that gets the colour
  // and not the box itself.
  SetOnInitialiseSkinData([this](TNvbsSkinData* ASkin) { FondClair(viewport(), ASkin); });
}

}  // namespace nv
