// The flat image button (see flat_bouton_image.h).
#include "ui/controls/dialogs/flat_bouton_image.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

#include "app/cache_images.h"
#include "ui/controls/skins/moteur_skin.h"
#include "ui/controls/skins/utilitaires_affichage.h"

namespace nv {

// TE_Disabled and TE_Normal in the set play no part here: only AEnabled decides the disabled
// frame. The order of the tests is the priority, so a pressed button that is also down shows 3 and
// not 2, and a disabled one shows 1 even while down.
int32_t NumeroImageEtat(bool AEnabled, TEStatesBouton AState) {
  const bool bas = AState.Contient(TEStateBouton::TE_Down), survol = AState.Contient(TEStateBouton::TE_MouseOn);
  if (!AEnabled) return 1;
  if (bas && survol) return 5;
  if (bas) return 3;
  if (AState.Contient(TEStateBouton::TE_Click)) return 2;
  if (survol) return 4;
  return 0;
}

TNvFlatBoutonImage::TNvFlatBoutonImage(QWidget* AParent) : QWidget(AParent) {
  resize(20, 20);
  setAttribute(Qt::WA_Hover, false);
}

TNvFlatBoutonImage::~TNvFlatBoutonImage() = default;

// AGraphic is only read, copied or blended into FBitmap, so the caller keeps its ownership.
void TNvFlatBoutonImage::SetGraphic(const TGraphique* AGraphic) {
  if (!AGraphic) {
    FBitmap.reset();
    FBitmapEtat.reset();
    update();
    return;
  }
  if (!FBitmap) FBitmap.reset(Creer<TBitmap>());
  // The PNG test comes before the plain copy because only a PNG is blended over the transparent
  // colour. The second test leaves the pixels alone when Refresh passes FBitmap itself back in.
  if (FTransparent && AGraphic->InheritsFrom(TNvPngImage::ClasseStatique()))
    static_cast<const TNvPngImage*>(AGraphic)->InitTransparentBitmap(*FBitmap, FTransparentColor);
  else if (AGraphic != FBitmap.get())
    FBitmap->Assign(*AGraphic);
  // Dropped by hand because resize raises no event when the size is unchanged, and the old look
  // would then survive a new strip.
  FBitmapEtat.reset();
  // A strip 120 wide gives a button 20 wide; 125 gives 20 as well and the last 5 columns are not
  // shown.
  resize(AGraphic->Largeur() / 6, AGraphic->Hauteur());
  // The resize dropped nothing more: the look is rebuilt at the new size.
  MettreAJourBitmapEtat();
}

// The loaded picture lives only for this call: SetGraphic takes what it needs before the local
// owner frees it. The same holds for the bitmap variant below.
void TNvFlatBoutonImage::AffecterGlyphDepuisRessourcePng(const std::string& ANomRessource) {
  UniqueObjet<TGraphique> image(ChargerGraphiqueDepuisRessource(ClasseGraphique<TNvPngImage>(), ANomRessource));
  SetGraphic(image.get());
}

void TNvFlatBoutonImage::AffecterGlyphDepuisRessourceBmp(const std::string& ANomRessource) {
  UniqueObjet<TGraphique> image(ChargerGraphiqueDepuisRessource(ClasseGraphique<TBitmap>(), ANomRessource));
  SetGraphic(image.get());
}

void TNvFlatBoutonImage::Refresh() {
  if (FBitmap) SetGraphic(FBitmap.get());
}

// Redraws the cached look from FBitmap, FState and the caption, then asks for a repaint. Without a
// strip it does nothing, so state changes before SetGraphic are kept in FState and show once a
// strip is given.
void TNvFlatBoutonImage::MettreAJourBitmapEtat() {
  if (!FBitmap) return;
  const int32_t k = NumeroImageEtat(isEnabled(), FState);
  const int32_t w = width(), h = height();
  // Size, Transparent and TransparentColor are set only when the cache is created, so changing one
  // of them has to drop FBitmapEtat first; a change of state redraws in the existing bitmap.
  if (!FBitmapEtat) {
    FBitmapEtat.reset(Creer<TBitmap>());
    FBitmapEtat->SetTaille(w, h);
    FBitmapEtat->Transparent = FTransparent;
    FBitmapEtat->TransparentColor = FTransparentColor;
  }
  if (!FBitmapEtat->Vide()) {
    QPainter peintre(&FBitmapEtat->Image());
    // Source mode replaces the pixels, alpha included. With blending, the previous look would show
    // through wherever the new frame is translucent.
    peintre.setCompositionMode(QPainter::CompositionMode_Source);
    // What the strip does not cover shows as transparent.
    peintre.fillRect(QRect(0, 0, w, h), QColor(PixelDeCouleur(FTransparentColor)));
    // Frames are stepped by the button's width: at 20 pixels wide, look 5 is read from x = 100 to
    // 119.
    peintre.drawImage(QRect(0, 0, w, h), FBitmap->Image(), QRect(k * w, 0, w, h));
    peintre.setCompositionMode(QPainter::CompositionMode_SourceOver);
    if (!FCaption.empty()) {
      peintre.setFont(FFont.EnQFont());
      peintre.setPen(QColor(PixelDeCouleur(EstCouleurSysteme(FFont.Couleur) ? clBlack : FFont.Couleur)));
      const QRect zone = FCaptionRect.width() < 1 || FCaptionRect.height() < 1 ? QRect(0, 0, w, h) : FCaptionRect;
      TNvEcrireTexte::AfficherChaineDansCanvas(peintre, zone, FCaption, DT_CENTER | DT_VCENTER);
    }
  }
  update();
}

void TNvFlatBoutonImage::paintEvent(QPaintEvent*) {
  // A dropped cache is rebuilt at the first paint that needs it. The rebuild calls update(), which
  // asks for one more paint; that one finds the cache and goes no further.
  if (!FBitmapEtat) MettreAJourBitmapEtat();
  if (!FBitmapEtat || FBitmapEtat->Vide()) return;
  QPainter peintre(this);
  const QRect tout(0, 0, FBitmapEtat->Largeur(), FBitmapEtat->Hauteur());
  if (FTransparent)
    peintre.drawImage(QPoint(0, 0), ImageTransparente(*FBitmapEtat, tout, FTransparentColor));
  else
    peintre.drawImage(QPoint(0, 0), FBitmapEtat->Image());
}

void TNvFlatBoutonImage::resizeEvent(QResizeEvent* AEvenement) {
  // The look's picture has the button's size: made again at the new one.
  FBitmapEtat.reset();
  QWidget::resizeEvent(AEvenement);
}

// The state and the look are settled before the handler runs, so it reads the new State(), and
// nothing touches the button after it returns.
void TNvFlatBoutonImage::MouseEnter() {
  if (FModeImage) return;
  FState.Inclure(TEStateBouton::TE_MouseOn);
  MettreAJourBitmapEtat();
  if (OnMouseEnter) OnMouseEnter(this);
}

void TNvFlatBoutonImage::MouseLeave() {
  if (FModeImage) return;
  FState.Exclure(TEStateBouton::TE_MouseOn);
  MettreAJourBitmapEtat();
  if (OnMouseLeave) OnMouseLeave(this);
}

void TNvFlatBoutonImage::enterEvent(QEnterEvent* AEvenement) {
  QWidget::enterEvent(AEvenement);
  MouseEnter();
}

void TNvFlatBoutonImage::leaveEvent(QEvent* AEvenement) {
  QWidget::leaveEvent(AEvenement);
  MouseLeave();
}

void TNvFlatBoutonImage::mousePressEvent(QMouseEvent* AEvenement) {
  if (FModeImage) return;
  const bool gauche = AEvenement->button() == Qt::LeftButton;
  // FPresse notes any left press, even on a button already down, so that its release can click.
  // FDragging is set only when the pressed look was put on and has to be taken off.
  if (gauche) FPresse = true;
  if (gauche && isEnabled() && !Down()) {
    FState.Inclure(TEStateBouton::TE_Click);
    // Hover is cleared too, so after the release the look is 0, or 3 for a button that went down
    // in its group, until the mouse enters again.
    FState.Exclure(TEStateBouton::TE_MouseOn);
    MettreAJourBitmapEtat();
    FDragging = true;
  }
  const QPoint position = AEvenement->position().toPoint();
  if (OnMouseDown) OnMouseDown(this, AEvenement->button(), AEvenement->modifiers(), position.x(), position.y());
}

// A release outside the button raises no click but still takes the pressed look off. The guard
// turns null if a click handler deletes the button, and the members are not touched after that.
void TNvFlatBoutonImage::mouseReleaseEvent(QMouseEvent* AEvenement) {
  if (FModeImage) return;
  if (AEvenement->button() != Qt::LeftButton) return;
  const QPointer<TNvFlatBoutonImage> garde(this);
  if (FPresse) {
    FPresse = false;
    // The click may close the form that holds the button.
    if (rect().contains(AEvenement->position().toPoint())) Click();
    if (!garde) return;
  }
  if (FDragging) {
    FDragging = false;
    FState.Exclure(TEStateBouton::TE_Click);
    MettreAJourBitmapEtat();
  }
}

// In a group, clicking the down button without AllowAllUp leaves it down, yet OnClick is still
// raised. The state and the siblings are settled before OnClick, which comes last because its
// handler may delete the button.
void TNvFlatBoutonImage::Click() {
  if (FModeImage) return;
  if (FGroupIndex == 0)
    FState.Exclure(TEStateBouton::TE_Down);
  else if (!Down())
    FState.Inclure(TEStateBouton::TE_Down);
  else if (FAllowAllUp)
    FState.Exclure(TEStateBouton::TE_Down);
  MettreAJourBitmapEtat();
  NotifierGroupe();
  if (OnClick) OnClick(this);
}

// Qt also sends EnabledChange when a parent is enabled or disabled, so the look follows the parent
// too.
void TNvFlatBoutonImage::changeEvent(QEvent* AEvenement) {
  QWidget::changeEvent(AEvenement);
  if (AEvenement->type() != QEvent::EnabledChange) return;
  if (isEnabled())
    FState.Exclure(TEStateBouton::TE_Disabled);
  else
    FState.Inclure(TEStateBouton::TE_Disabled);
  MettreAJourBitmapEtat();
}

// Reaches only direct children of the same parent, this button included; BoutonDuGroupePresse
// ignores the sender.
void TNvFlatBoutonImage::NotifierGroupe() {
  QWidget* parent = parentWidget();
  if (FGroupIndex == 0 || !parent) return;
  for (QObject* objet : parent->children())
    // varies: the parent's children are controls of every kind
    if (auto* bouton = dynamic_cast<TNvFlatBoutonImage*>(objet)) bouton->BoutonDuGroupePresse(FGroupIndex, this);
}

// The sender has already changed its own state, so a button gives way only if both are down.
// AllowAllUp is written straight to the field: going through SetAllowAllUp would notify the group
// again from each sibling.
void TNvFlatBoutonImage::BoutonDuGroupePresse(int32_t AGroupe, TNvFlatBoutonImage* ASender) {
  if (AGroupe != FGroupIndex || ASender == this) return;
  if (Down() && ASender->Down()) {
    FState.Exclure(TEStateBouton::TE_Down);
    MettreAJourBitmapEtat();
  }
  FAllowAllUp = ASender->FAllowAllUp;
}

// Sets the state without raising OnClick. Outside a group, true falls through and releases the
// button like false does; false releases a grouped button even without AllowAllUp.
void TNvFlatBoutonImage::SetDown(bool AValue) {
  if (FGroupIndex != 0 && AValue) {
    if (Down()) return;
    FState.Inclure(TEStateBouton::TE_Down);
    MettreAJourBitmapEtat();
    NotifierGroupe();
    return;
  }
  if (Down()) {
    FState.Exclure(TEStateBouton::TE_Down);
    MettreAJourBitmapEtat();
  }
}

// Unlike MouseEnter and MouseLeave, this raises no event and also acts in image mode. Siblings
// react only to Down and AllowAllUp, so their hover is left as it is.
void TNvFlatBoutonImage::SetMouseOn(bool AValue) {
  if (AValue) {
    if (MouseOn()) return;
    FState.Inclure(TEStateBouton::TE_MouseOn);
    MettreAJourBitmapEtat();
    NotifierGroupe();
    return;
  }
  if (MouseOn()) {
    FState.Exclure(TEStateBouton::TE_MouseOn);
    MettreAJourBitmapEtat();
  }
}

void TNvFlatBoutonImage::SetAllowAllUp(bool AValue) {
  if (AValue == FAllowAllUp) return;
  FAllowAllUp = AValue;
  NotifierGroupe();
}

// Only the look is dropped. A PNG is blended in SetGraphic, so its colour has to be set before the
// picture is given.
void TNvFlatBoutonImage::SetTransparentColor(TColor AValue) {
  FTransparentColor = AValue;
  FBitmapEtat.reset();
  update();
}

void TNvFlatBoutonImage::SetTransparent(bool AValue) {
  if (AValue == FTransparent) return;
  FTransparent = AValue;
  FBitmapEtat.reset();
  update();
}

void TNvFlatBoutonImage::SetCaption(const std::string& AValue) {
  if (AValue == FCaption) return;
  FCaption = AValue;
  MettreAJourBitmapEtat();
}

void TNvFlatBoutonImage::SetHint(const std::string& AValue) {
  FHint = AValue;
  AppliquerHint();
}

void TNvFlatBoutonImage::SetShowHint(bool AValue) {
  FShowHint = AValue;
  AppliquerHint();
}

void TNvFlatBoutonImage::AppliquerHint() { setToolTip(FShowHint ? QString::fromStdString(FHint) : QString()); }

}  // namespace nv
