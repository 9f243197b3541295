// The skinned panels (see nv_skin_panel.h).
#include "ui/controls/skinned/nv_skin_panel.h"

#include <algorithm>

#include <QPaintEvent>
#include <QPainter>

#include "ui/controls/skinned/dessin_controles_skinnes.h"
#include "ui/controls/skinned/outils_couleurs_dessin.h"
#include "ui/controls/skins/lecture_fiche.h"
#include "ui/controls/skins/nvbs_skin_data.h"

namespace nv {

// bvSpace counts like a drawn bevel. Border width 2, bevel width 1, outer raised, no inner, single
// frame: 2 + 1 + 1 = 4. Peindre takes off the same amounts, so both must change together.
int32_t LargeurBordPanel(int32_t ABorderWidth, int32_t ABevelWidth, TPanelBevel ABevelOuter, TPanelBevel ABevelInner,
                         TBorderStyle ABorderStyle) {
  int32_t largeur = ABorderWidth;
  if (ABevelOuter != TPanelBevel::bvNone) largeur += ABevelWidth;
  if (ABevelInner != TPanelBevel::bvNone) largeur += ABevelWidth;
  if (ABorderStyle == TBorderStyle::bsSingle) ++largeur;
  return largeur;
}

namespace {

// A bevel ALargeur pixels wide just inside ARect, which then shrinks by it.
void PeindreBiseau(QPainter& APeintre, QRect& ARect, TPanelBevel ABiseau, int32_t ALargeur) {
  if (ABiseau == TPanelBevel::bvNone) return;
  // bvSpace paints nothing but still takes its width from ARect at the end.
  if (ABiseau != TPanelBevel::bvSpace) {
    const bool releve = ABiseau == TPanelBevel::bvRaised;
    const QColor hautGauche = CouleurQt(releve ? clBtnHighlight : clBtnShadow);
    const QColor basDroit = CouleurQt(releve ? clBtnShadow : clBtnHighlight);
    for (int32_t i = 0; i < ALargeur; ++i) {
      // One ring per pixel of width: for a bevel of 2 on 100 by 50, the second ring is 98 by 48.
      const QRect r = ARect.adjusted(i, i, -i, -i);
      // A panel smaller than its bevels stops here, before an empty or negative rectangle is
      // filled.
      if (r.width() <= 0 || r.height() <= 0) break;
      APeintre.fillRect(QRect(r.left(), r.top(), r.width(), 1), hautGauche);
      APeintre.fillRect(QRect(r.left(), r.top(), 1, r.height()), hautGauche);
      // Painted after the top and left sides, so the two corners they share take the bottom and
      // right colour.
      APeintre.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), basDroit);
      APeintre.fillRect(QRect(r.right(), r.top(), 1, r.height()), basDroit);
    }
  }
  ARect.adjust(ALargeur, ALargeur, -ALargeur, -ALargeur);
}

}  // namespace

TNvCustomSkinPanel::TNvCustomSkinPanel(QWidget* AParent)
    : QFrame(AParent), TTransmetteurDelegue(this), TSkinnableDelegue(this) {
  // Qt's own frame is switched off: the border is painted in Peindre and its room is kept by the
  // contents margins.
  setFrameShape(QFrame::NoFrame);
  setLineWidth(0);
  // Goes through the virtual method, so a derived panel's override receives the event.
  Adaptateur().SetOnInitialiseSkinData([this](TNvbsSkinData* ASkin) { InitialiserSkinData(ASkin); });
  // Gives the widget the default FPolice at once: Peindre takes the font from the widget but the
  // text colour from FPolice.
  SetPolice(FPolice);
  MettreAJourMarges();
}

TNvCustomSkinPanel::~TNvCustomSkinPanel() = default;

void TNvCustomSkinPanel::MettreAJourMarges() {
  // Every setter that changes the frame's width ends here, which keeps the contents rectangle, and
  // the layouts that use it, inside the painted frame.
  const int32_t bord = LargeurBord();
  setContentsMargins(bord, bord, bord, bord);
  update();
}

void TNvCustomSkinPanel::SetBevelOuter(TPanelBevel AValue) {
  FBevelOuter = AValue;
  MettreAJourMarges();
}

void TNvCustomSkinPanel::SetBevelInner(TPanelBevel AValue) {
  FBevelInner = AValue;
  MettreAJourMarges();
}

void TNvCustomSkinPanel::SetBevelWidth(int32_t AValue) {
  // At least 1, so a width of 0 becomes 1; a bevel is removed with bvNone instead.
  FBevelWidth = std::max(1, AValue);
  MettreAJourMarges();
}

void TNvCustomSkinPanel::SetBorderWidth(int32_t AValue) {
  FBorderWidth = std::max(0, AValue);
  MettreAJourMarges();
}

void TNvCustomSkinPanel::SetBorderStyle(TBorderStyle AValue) {
  FBorderStyle = AValue;
  MettreAJourMarges();
}

void TNvCustomSkinPanel::SetColor(TColor AValue) {
  FColor = AValue;
  FParentColor = false;
  PorterCouleurPropre(*this, true, AValue);
}

void TNvCustomSkinPanel::SetParentColor(bool AValue) {
  // FColor is kept while the parent's colour is used, so turning ParentColor off again brings back
  // the last colour set.
  FParentColor = AValue;
  PorterCouleurPropre(*this, !AValue, FColor);
}

void TNvCustomSkinPanel::SetCaption(const std::string& ACaption) {
  FCaption = ACaption;
  update();
}

void TNvCustomSkinPanel::SetPolice(const TFont& APolice) {
  FPolice = APolice;
  setFont(APolice.EnQFont());
  update();
}

void TNvCustomSkinPanel::SetAlignment(Qt::Alignment AValue) {
  FAlignment = AValue;
  update();
}

void TNvCustomSkinPanel::SetVerticalAlignment(Qt::Alignment AValue) {
  FVerticalAlignment = AValue;
  update();
}

void TNvCustomSkinPanel::InitialiserSkinData(TNvbsSkinData* ASkinData) {
  // Applying a skin replaces the panel's colour and turns ParentColor off. The event comes
  // afterwards, so a handler can still choose another colour.
  SetColor(ASkinData->SkinJeuxCouleurs().CouleurLight);
  if (OnPostInitSkinData) OnPostInitSkinData(ASkinData);
}

void TNvCustomSkinPanel::Peindre(QPainter& APeintre) {
  // The zone shrinks at each step, from the frame inwards, and what is left at the end holds the
  // caption; the order of the steps sets the order of the borders.
  QRect zone = rect();
  if (!FParentColor) APeintre.fillRect(zone, CouleurQt(FColor));
  if (FBorderStyle == TBorderStyle::bsSingle) {
    APeintre.setPen(CouleurQt(clBlack));
    // A one pixel pen draws a rectangle one pixel wider and higher than its size, hence the -1 to
    // stay inside the panel.
    APeintre.drawRect(zone.adjusted(0, 0, -1, -1));
    zone.adjust(1, 1, -1, -1);
  }
  PeindreBiseau(APeintre, zone, FBevelOuter, FBevelWidth);
  zone.adjust(FBorderWidth, FBorderWidth, -FBorderWidth, -FBorderWidth);
  PeindreBiseau(APeintre, zone, FBevelInner, FBevelWidth);
  if (FCaption.empty()) return;
  APeintre.setFont(font());
  APeintre.setPen(CouleurQt(FPolice.Couleur));
  APeintre.drawText(zone, static_cast<int>(FAlignment | FVerticalAlignment) | Qt::TextSingleLine,
                    QString::fromStdString(FCaption));
}

void TNvCustomSkinPanel::paintEvent(QPaintEvent*) {
  {
    // The painter is closed before OnPaint, because a widget accepts one active painter at a time
    // and the handler may open its own.
    QPainter peintre(this);
    Peindre(peintre);
  }
  if (OnPaint) OnPaint(this);
}

void TNvCustomSkinPanel::resizeEvent(QResizeEvent* AEvenement) {
  // Read once, so that the two events come as a pair or not at all, even if the reading state
  // changes during the resize.
  const bool signaler = !EnLectureFiche(this);
  if (signaler) DoPreResize();
  QFrame::resizeEvent(AEvenement);
  if (signaler) DoPostResize();
}

void TNvCustomSkinPanel::changeEvent(QEvent* AEvenement) {
  QFrame::changeEvent(AEvenement);
  // The state passed down is the effective one, which also depends on the panel's parents.
  if (AEvenement->type() == QEvent::EnabledChange && FGestionActivation) MAJActivationDesDescandants(isEnabled());
  if (AEvenement->type() == QEvent::ParentChange && !EnLectureFiche(this)) Adaptateur().InitSiNecessaire();
}

void TNvCustomSkinPanel::showEvent(QShowEvent* AEvenement) {
  QFrame::showEvent(AEvenement);
  if (OnShowingChanged) OnShowingChanged(this);
}

void TNvCustomSkinPanel::hideEvent(QHideEvent* AEvenement) {
  QFrame::hideEvent(AEvenement);
  if (OnShowingChanged) OnShowingChanged(this);
}

void TNvSkinPanelTransparent::SetTransparent(bool AValue) {
  FTransparent = AValue;
  update();
}

void TNvSkinPanelTransparent::paintEvent(QPaintEvent* AEvenement) {
  // The full painting runs even when it is about to be covered, so OnPaint is called in both
  // modes.
  TNvSkinPanel::paintEvent(AEvenement);
  if (!FTransparent) return;
  // What lies behind: the parent's background and painting, or under a tab page the tab widget's.
  QPainter peintre(this);
  PeindreFondDerriere(peintre, this, true);
}

}  // namespace nv
