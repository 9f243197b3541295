// The title strip (see panel_titre.h): painting, enabled state, mouse tracking and the hints of its
// buttons.
#include <QCursor>
#include <QMouseEvent>

#include "ui/controls/skinned/outils_couleurs_dessin.h"
#include "ui/controls/skins/panel_titre.h"
#include "ui/controls/skins/utilitaires_affichage.h"

namespace nv {

// Paints the gradient over the rounded panel, passes the enabled state to the content and follows
// the mouse for the strip's own hints. Enter and Leave events and the owner's MouseMoveNonClient
// all end in SuivreControle, which records the control under the mouse in FControlSourisActuel,
// drops the former hint and starts FTimerHint. AfficherHintControle reads the same field to build
// the window, and DetruireHint removes it.
void TNvCustomPanelTitre::Peindre(QPainter& APeintre) {
  TNvCustomPanelArrondi::Peindre(APeintre);
  if (FDegrade)
    TNvDessinerObjet::DrawGradient(APeintre, rect(), {ColorToRGB(FCouleurDebutDegrade), ColorToRGB(FCouleurFinDegrade)},
                                   true);
}

void TNvCustomPanelTitre::changeEvent(QEvent* AEvenement) {
  TNvCustomPanelArrondi::changeEvent(AEvenement);
  if (AEvenement->type() == QEvent::EnabledChange) MAJActivationDesDescandants(isEnabled());
}

void TNvCustomPanelTitre::mousePressEvent(QMouseEvent* AEvenement) {
  const QPoint p = AEvenement->position().toPoint();
  if (OnMouseDown) OnMouseDown(this, AEvenement->button(), AEvenement->modifiers(), p.x(), p.y());
}

void TNvCustomPanelTitre::mouseReleaseEvent(QMouseEvent* AEvenement) {
  if (AEvenement->button() == Qt::LeftButton && rect().contains(AEvenement->position().toPoint()) && OnClick)
    OnClick(this);
}

// Qt sends this in place of the second press, so a left double-click gives OnMouseDown once,
// OnClick twice (at each release) and OnDblClick once.
void TNvCustomPanelTitre::mouseDoubleClickEvent(QMouseEvent*) {
  if (OnDblClick) OnDblClick(this);
}

QWidget* TNvCustomPanelTitre::ChercherControlALaPosition(int32_t X, int32_t Y) const {
  // childAt returns the deepest visible child, so the parent test rejects a widget nested inside
  // one of the strip's controls.
  QWidget* controle = childAt(X, Y);
  return controle && controle->isEnabled() && controle->parentWidget() == this ? controle : nullptr;
}

bool TNvCustomPanelTitre::MouseMoveNonClient(int32_t X, int32_t Y) {
  return SuivreControle(ChercherControlALaPosition(X, Y), true);
}

namespace {

TNvFlatBoutonImage* BoutonDe(QWidget* AControle) {
  // varies: the strip's children are its label, its image and its buttons
  return dynamic_cast<TNvFlatBoutonImage*>(AControle);
}

}  // namespace

bool TNvCustomPanelTitre::SuivreControle(QWidget* ACible, bool AEnvoyerMessages) {
  // Staying on the same control must change nothing: restarting FTimerHint at each move would keep
  // putting the hint off.
  if (ACible == FControlSourisActuel.data()) return false;
  bool resultat = false;
  if (QWidget* actuel = FControlSourisActuel.data()) {
    TNvFlatBoutonImage* bouton = BoutonDe(actuel);
    if (AEnvoyerMessages && bouton) bouton->MouseLeave();
    FTimerHint.stop();
    FTimerHideHint.stop();
    DetruireHint();
    resultat = bouton != nullptr;
  }
  FControlSourisActuel = ACible;
  if (!ACible) return resultat;
  TNvFlatBoutonImage* bouton = BoutonDe(ACible);
  if (AEnvoyerMessages && bouton) bouton->MouseEnter();
  FTimerHint.start();
  // Label to button gives true by the second term, button to nothing returned true above, label to
  // image gives false.
  return resultat || bouton != nullptr;
}

bool TNvCustomPanelTitre::eventFilter(QObject* AObjet, QEvent* AEvenement) {
  if (!AObjet->isWidgetType() || static_cast<QWidget*>(AObjet)->parentWidget() != this)
    return TNvCustomPanelArrondi::eventFilter(AObjet, AEvenement);
  auto* controle = static_cast<QWidget*>(AObjet);
  switch (AEvenement->type()) {
    case QEvent::Enter: SuivreControle(controle->isEnabled() ? controle : nullptr, false); break;
    case QEvent::Leave:
      // A Leave that comes after another control was recorded is ignored, or it would cancel that
      // control's hint.
      if (controle == FControlSourisActuel.data()) SuivreControle(nullptr, false);
      break;
    // The strip shows its children's hints itself.
    case QEvent::ToolTip: return true;
    default: break;
  }
  return false;
}

void TNvCustomPanelTitre::AfficherHintControle() {
  FTimerHint.stop();
  QWidget* controle = FControlSourisActuel.data();
  if (!controle || controle->isHidden() || controle->toolTip().isEmpty() || !FHintWindowClass) return;
  DetruireHint();
  // Started after DetruireHint, which stops this same timer.
  FTimerHideHint.start();
  const std::string hint = controle->toolTip().toStdString();
  auto donnees = std::make_unique<TNvHintData>(TNvHintData{&FHintPropriete, controle});
  THintWindow* fenetre = FHintWindowClass->Creer(controle);
  fenetre->SetColor(clInfoBk);
  // The rectangle is moved by the cursor's screen position: a corner at (0, 0) with the cursor at
  // (400, 300) lands at (400, 300).
  const QRect rect = fenetre->CalcHintRect(250, hint, donnees.get()).translated(QCursor::pos());
  FHintWindow = fenetre;
  // The hint data are given away here, so CalcHintRect had to use them first.
  fenetre->ActivateHintData(rect, hint, std::move(donnees));
}

void TNvCustomPanelTitre::DetruireHint() {
  FTimerHideHint.stop();
  // The QPointer is null when the window is already gone, and deleting null does nothing.
  THintWindow* fenetre = FHintWindow.data();
  FHintWindow = nullptr;
  delete fenetre;
}

}  // namespace nv
