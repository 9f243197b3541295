// The check box and the radio button (see nv_check_box.h).
#include "ui/controls/skinned/nv_check_box.h"

#include <algorithm>
#include <vector>

#include <QApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QPainter>
#include <QShortcutEvent>

#include "ui/controls/skinned/dessin_controles_skinnes.h"
#include "ui/controls/skinned/outils_couleurs_dessin.h"
#include "ui/controls/skins/nvbs_skin_data.h"

namespace nv {

// Natural size of a check box or radio button, which both AjusterTaille methods and both paint
// methods derive from here. With a text of 40 × 14, a line of 14, a 13 × 13 box and an allocation
// of 14, the width is 40 + 13 + 14 = 67 and the height max(14 + 2, 13) + 4 = 20.
QSize TailleAutoCBRB(QSize ATexte, int32_t ALigne, int32_t ALargeurBoite, int32_t AHauteurBoite, int32_t AAllocation) {
  // An empty or very low text still counts as one line.
  const int32_t hauteurTexte = std::max(ATexte.height(), ALigne);
  return {ATexte.width() + ALargeurBoite + AAllocation, std::max(hauteurTexte + 2, AHauteurBoite) + 4};
}

namespace {

QString Q(const std::string& ATexte) { return QString::fromStdString(ATexte); }

// The focus rectangle's vertical span for a control of that height whose natural height is ANaturelle.
std::pair<int32_t, int32_t> SpanFocus(int32_t AHauteur, int32_t ANaturelle) {
  // Too low for its natural height: the span fills the control less one pixel at each end.
  // Otherwise the natural height is centred and drawn in by 2: a height of 30 with a natural 20
  // gives 7 to 23.
  if (AHauteur < ANaturelle) return {1, AHauteur - 1};
  return {(AHauteur - ANaturelle) / 2 + 2, (AHauteur + ANaturelle) / 2 - 2};
}

}  // namespace

// --- common base ---

TNvCustomCBRB::TNvCustomCBRB(QWidget* AParent) : QWidget(AParent) {
  // The widget is not declared opaque because the paint methods start from a transparent image and
  // may leave pixels unpainted.
  setAttribute(Qt::WA_OpaquePaintEvent, false);
  resize(93, 17);
  setFocusPolicy(Qt::StrongFocus);
  // While FEnCreation is set, SetPolice applies the font without calling AjusterTaille, which the
  // derived classes implement; their constructors clear the flag as their last step.
  SetPolice(FPolice);
}

// From here on SetState, SetCaption and SetPolice return at once and the focus handlers ask for no
// repaint.
TNvCustomCBRB::~TNvCustomCBRB() { FEnDestruction = true; }

// Sizing and painting share this line height: the top of the box is computed from it, so a
// different measure in one of them would put box and text out of line.
int32_t TNvCustomCBRB::HauteurLigne() const { return QFontMetrics(font()).boundingRect(QStringLiteral("W")).height(); }

// Without word wrap, gives the width of the caption on one line; with it, hands ALargeurTexte back
// unchanged as the width and measures only the height, so a wrapping control grows downwards.
QSize TNvCustomCBRB::MesureTexte(int32_t ALargeurTexte) const {
  const QFontMetrics mesure(font());
  const QString texte = Q(FCaption);
  // The '&' marks the shortcut letter and is not drawn, so "&Oui" is measured as "Oui".
  if (!FWordWrap) return {mesure.horizontalAdvance(QString(texte).remove(QLatin1Char('&'))), HauteurLigne()};
  // The width left for the text may be zero or negative in a narrow control, hence the minimum of
  // 1; 10000 just leaves the height free.
  const QRect rect = mesure.boundingRect(QRect(0, 0, std::max(1, ALargeurTexte), 10000),
                                         Qt::TextWordWrap | Qt::TextShowMnemonic, texte);
  return {ALargeurTexte, std::max(HauteurLigne(), texte.isEmpty() ? 0 : rect.height())};
}

void TNvCustomCBRB::SetChecked(bool AValue) {
  // cbGrayed goes with FChecked false, so without the second test SetChecked(false) could not take
  // a grayed control to cbUnchecked.
  if (AValue == FChecked && FState != TCheckBoxState::cbGrayed) return;
  FChecked = AValue;
  FState = AValue ? TCheckBoxState::cbChecked : TCheckBoxState::cbUnchecked;
  update();
  // Called once both fields and the repaint request are in place, so an OnClick handler reads the
  // new state. A change made from code therefore raises OnClick just as a user's click does.
  EtatChange();
}

// As SetChecked but without EtatChange: no OnClick, and a radio button neither unchecks its
// siblings nor changes its tab stop.
void TNvCustomCBRB::InitialiserChecked(bool AChecked) {
  if (AChecked == FChecked && FState != TCheckBoxState::cbGrayed) return;
  FChecked = AChecked;
  FState = AChecked ? TCheckBoxState::cbChecked : TCheckBoxState::cbUnchecked;
  update();
}

// There is no test for an unchanged value: setting the current state again runs EtatChange again,
// which for a check box raises OnClick.
void TNvCustomCBRB::SetState(TCheckBoxState AValue) {
  if (FEnDestruction) return;
  FState = AValue;
  // FChecked mirrors FState; cbGrayed counts as not checked.
  FChecked = AValue == TCheckBoxState::cbChecked;
  update();
  EtatChange();
}

// Silent form of SetState, for loading a value without raising OnClick.
void TNvCustomCBRB::InitialiserEtat(TCheckBoxState AState) {
  FState = AState;
  FChecked = AState == TCheckBoxState::cbChecked;
  update();
}

void TNvCustomCBRB::SetCaption(const std::string& ACaption) {
  if (FEnDestruction) return;
  FCaption = ACaption;
  MettreAJourRaccourci();
  if (!FEnCreation) AjusterTaille();
  update();
}

// Keeps one shortcut grabbed at most: the old one is released first, or the former letter would go
// on triggering the control. FRaccourci is 0 when the caption has no '&' letter, and event()
// relies on that.
void TNvCustomCBRB::MettreAJourRaccourci() {
  if (FRaccourci) releaseShortcut(FRaccourci);
  FRaccourci = 0;
  const QKeySequence sequence = QKeySequence::mnemonic(Q(FCaption));
  if (!sequence.isEmpty()) FRaccourci = grabShortcut(sequence);
}

// Switching it off leaves the control at its current size, since AjusterTaille then returns at
// once.
void TNvCustomCBRB::SetAutoSize(bool AValue) {
  FAutoSize = AValue;
  if (!FEnCreation) AjusterTaille();
}

void TNvCustomCBRB::SetWordWrap(bool AValue) {
  if (AValue == FWordWrap) return;
  FWordWrap = AValue;
  if (!FEnCreation) AjusterTaille();
}

void TNvCustomCBRB::SetTransparent(bool AValue) {
  FTransparent = AValue;
  update();
}

void TNvCustomCBRB::SetColor(TColor AValue) {
  FColor = AValue;
  // An explicit colour ends the use of the parent's. Callers that must keep the parent's colour
  // have to test ParentColor() before calling this, as the InitialiserSkinData methods do.
  FParentColor = false;
  update();
}

void TNvCustomCBRB::SetParentColor(bool AValue) {
  FParentColor = AValue;
  update();
}

void TNvCustomCBRB::SetCouleurCoche(TColor AValue) {
  FCouleurCoche = AValue;
  update();
}
void TNvCustomCBRB::SetCouleurCadre(TColor AValue) {
  FCouleurCadre = AValue;
  update();
}
void TNvCustomCBRB::SetCouleurFondcadre(TColor AValue) {
  FCouleurFondcadre = AValue;
  update();
}
void TNvCustomCBRB::SetCouleurInactive(TColor AValue) {
  FCouleurInactive = AValue;
  update();
}
void TNvCustomCBRB::SetCouleurClick(TColor AValue) {
  FCouleurClick = AValue;
  update();
}

void TNvCustomCBRB::SetPolice(const TFont& APolice) {
  if (FEnDestruction) return;
  FPolice = APolice;
  setFont(APolice.EnQFont());
  if (!FEnCreation) AjusterTaille();
  update();
}

// Without the tab stop the control can still take the focus by click or by setFocus, which the
// arrow keys of the radio buttons need.
void TNvCustomCBRB::SetTabStop(bool AValue) { setFocusPolicy(AValue ? Qt::StrongFocus : Qt::ClickFocus); }

// Mouse, keyboard, shortcut and the radio button's focus tracking all come through here, so
// Basculer alone decides what a click does.
void TNvCustomCBRB::Click() { Basculer(); }

void TNvCustomCBRB::PeindreFond(QPainter& APeintre) {
  // Order of precedence: transparency, then the parent's colour, then FColor. FColor also serves
  // when FParentColor is set but there is no parent.
  if (FTransparent) {
    PeindreFondParent(APeintre, this, true);
    return;
  }
  TColor couleur = FColor;
  if (FParentColor && parentWidget()) {
    APeintre.fillRect(rect(), parentWidget()->palette().color(parentWidget()->backgroundRole()));
    return;
  }
  APeintre.fillRect(rect(), CouleurQt(couleur));
}

void TNvCustomCBRB::mousePressEvent(QMouseEvent* AEvenement) {
  QWidget::mousePressEvent(AEvenement);
  if (AEvenement->button() == Qt::LeftButton) {
    // Remembered until the release, and meanwhile makes the paint methods use CouleurClick.
    FCliqueGauche = true;
    if (focusPolicy() != Qt::NoFocus && isEnabled() && isVisible()) setFocus(Qt::MouseFocusReason);
  }
  update();
}

void TNvCustomCBRB::mouseReleaseEvent(QMouseEvent* AEvenement) {
  // A click needs the left button pressed on this control and released inside it; dragging out
  // before the release cancels it.
  const bool clic = FCliqueGauche && AEvenement->button() == Qt::LeftButton && rect().contains(AEvenement->pos());
  if (clic) Click();
  QWidget::mouseReleaseEvent(AEvenement);
  // Cleared after Click, so handlers run with the flag still set. The release of any button clears
  // it: a right release while the left button is held cancels the pending click.
  FCliqueGauche = false;
  update();
}

void TNvCustomCBRB::keyReleaseEvent(QKeyEvent* AEvenement) {
  QWidget::keyReleaseEvent(AEvenement);
  const int touche = AEvenement->key();
  // The toggle comes on the release of the key, and auto-repeated releases are ignored, so holding
  // Space toggles once.
  if (!AEvenement->isAutoRepeat() && BasculeAuClavier() &&
      (touche == Qt::Key_Space || touche == Qt::Key_Return || touche == Qt::Key_Enter) && hasFocus() && isEnabled()) {
    update();
    Click();
  }
}

void TNvCustomCBRB::focusInEvent(QFocusEvent* AEvenement) {
  QWidget::focusInEvent(AEvenement);
  if (!FEnDestruction) update();
}

void TNvCustomCBRB::focusOutEvent(QFocusEvent* AEvenement) {
  QWidget::focusOutEvent(AEvenement);
  if (!FEnDestruction) update();
}

void TNvCustomCBRB::changeEvent(QEvent* AEvenement) {
  QWidget::changeEvent(AEvenement);
  // The paint methods choose their colours by isEnabled(), so the change must be repainted.
  if (AEvenement->type() == QEvent::EnabledChange) update();
}

bool TNvCustomCBRB::event(QEvent* AEvenement) {
  if (AEvenement->type() == QEvent::Shortcut) {
    auto* raccourci = static_cast<QShortcutEvent*>(AEvenement);
    // Several shortcuts may reach a widget, so the id is compared; 0 means that none is grabbed. A
    // disabled control leaves the event to QWidget.
    if (raccourci->shortcutId() == FRaccourci && FRaccourci != 0 && isEnabled()) {
      if (focusPolicy() != Qt::NoFocus) setFocus(Qt::ShortcutFocusReason);
      Click();
      return true;
    }
  }
  return QWidget::event(AEvenement);
}

// --- check box ---

TNvCustomCheckBox::TNvCustomCheckBox(QWidget* AParent) : TNvCustomCBRB(AParent) {
  SetPolice(TFont("Arial", 8, {}, clBlack));
  // From here on changes of caption, font, word wrap and auto size call AjusterTaille.
  FEnCreation = false;
}

// The four size setters keep the mark no larger than the frame by adjusting the other value. With
// a mark 7 high, a frame height of 5 brings the mark to 3; equal sizes are left alone. Minimums
// are 4 for the frame and 2 for the mark.
void TNvCustomCheckBox::SetHauteurCadre(int32_t AValue) {
  FHauteurDessinCadre = std::max(AValue, 4);
  if (FHauteurDessinCadre < FHauteurDessinCoche) FHauteurDessinCoche = std::max(FHauteurDessinCadre - 2, 2);
  update();
}
// Same rule for the widths, with minimums of 5 and 3: a request for 4 gives a frame of 5, and a
// mark of 9 then shrinks to 3.
void TNvCustomCheckBox::SetLargeurCadre(int32_t AValue) {
  FLargeurDessinCadre = std::max(AValue, 5);
  if (FLargeurDessinCadre < FLargeurDessinCoche) FLargeurDessinCoche = std::max(FLargeurDessinCadre - 2, 3);
  update();
}
// Here the frame gives way: in a frame 11 high, a mark of 12 enlarges the frame to 14.
void TNvCustomCheckBox::SetHauteurCoche(int32_t AValue) {
  FHauteurDessinCoche = std::max(AValue, 2);
  if (FHauteurDessinCoche > FHauteurDessinCadre) FHauteurDessinCadre = std::max(FHauteurDessinCoche + 2, 4);
  update();
}
void TNvCustomCheckBox::SetLargeurCoche(int32_t AValue) {
  FLargeurDessinCoche = std::max(AValue, 3);
  if (FLargeurDessinCoche > FLargeurDessinCadre) FLargeurDessinCadre = std::max(FLargeurDessinCoche + 2, 5);
  update();
}

void TNvCustomCheckBox::AjusterTaille() {
  if (!AutoSize()) return;
  // 2 pixels for the box's margins, plus 12 around the text when there is one.
  const int32_t allocation = 2 + (Caption().empty() ? 0 : 12);
  const QSize texte = MesureTexte(width() - FLargeurDessinCadre - allocation);
  const QSize taille = TailleAutoCBRB(texte, HauteurLigne(), FLargeurDessinCadre, FHauteurDessinCadre, allocation);
  // With word wrap the current width is the input of the measure, so only the height may change.
  resize(WordWrap() ? width() : taille.width(), taille.height());
  update();
}

// Every state change raises OnClick, unchecking and graying included.
void TNvCustomCheckBox::EtatChange() { RaiseOnClick(); }

void TNvCustomCheckBox::Basculer() {
  if (!isEnabled()) return;
  // With AllowGrayed the cycle is unchecked, grayed, checked, unchecked. Without it a box grayed
  // from code still leaves that state, by becoming checked.
  switch (State()) {
    case TCheckBoxState::cbUnchecked:
      SetState(AllowGrayed() ? TCheckBoxState::cbGrayed : TCheckBoxState::cbChecked);
      break;
    case TCheckBoxState::cbChecked: SetState(TCheckBoxState::cbUnchecked); break;
    case TCheckBoxState::cbGrayed: SetState(TCheckBoxState::cbChecked); break;
  }
  update();
}

// A second quick click is a click: the press of a double click presses again.
void TNvCustomCheckBox::mouseDoubleClickEvent(QMouseEvent* AEvenement) { mousePressEvent(AEvenement); }

void TNvCustomCheckBox::paintEvent(QPaintEvent*) {
  // Guards against re-entry while a paint is under way; the flag must be cleared on the way out or
  // the box would never be painted again.
  if (FDessinEnCours) return;
  FDessinEnCours = true;
  QImage tampon(size(), QImage::Format_ARGB32_Premultiplied);
  tampon.fill(Qt::transparent);
  {
    // This painter lives in an inner block so that it has finished with the image before the image
    // is drawn on the widget.
    QPainter peintre(&tampon);
    const int32_t H = HauteurLigne();
    // Centres the frame in H + 6, the natural height of a one-line control whose box is no higher
    // than H + 2. With H = 14 and a frame of 13, the top is (20 - 13) / 2 = 3. It doesn't follow
    // the height of the control.
    const int32_t B = (H + 6 - FHauteurDessinCadre) / 2;
    const int32_t allocation = 2 + (Caption().empty() ? 0 : 12);
    const QSize texte = MesureTexte(width() - FLargeurDessinCadre - 12);
    const QSize naturelle = TailleAutoCBRB(texte, H, FLargeurDessinCadre, FHauteurDessinCadre, allocation);
    PeindreFond(peintre);
    const bool droiteAGauche = layoutDirection() == Qt::RightToLeft;
    const int32_t x0 = droiteAGauche ? width() - FLargeurDessinCadre - 1 : 1;
    const QRect contour(x0, B, FLargeurDessinCadre, FHauteurDessinCadre);
    peintre.setPen(Qt::NoPen);
    // A disabled box that is not pressed gets no fill, so the background shows inside its frame.
    if (isEnabled() || CliqueGauche())
      peintre.fillRect(contour.adjusted(1, 1, -1, -1), CouleurQt(CliqueGauche() ? CouleurClick() : CouleurFondcadre()));
    peintre.setPen(CouleurQt(isEnabled() ? CouleurCadre() : CouleurInactive()));
    peintre.setBrush(Qt::NoBrush);
    // A one-pixel pen draws a rectangle one pixel wider and higher than asked, hence the reduction
    // that keeps the frame within contour.
    peintre.drawRect(contour.adjusted(0, 0, -1, -1));
    if (State() != TCheckBoxState::cbUnchecked) {
      const QRect coche(x0 + (FLargeurDessinCadre - FLargeurDessinCoche) / 2,
                        B + (FHauteurDessinCadre - FHauteurDessinCoche) / 2, FLargeurDessinCoche, FHauteurDessinCoche);
      const QColor couleur = CouleurQt(isEnabled() ? CouleurCoche() : CouleurInactive());
      if (State() == TCheckBoxState::cbChecked) {
        peintre.fillRect(coche, couleur);
      } else {
        peintre.save();
        // The grayed mark is a hatching of diagonals 3 pixels apart. They start one mark height to
        // the left so that the top-left corner is covered too (for a 7 × 7 mark, d = -7, -4, -1,
        // 2, 5), and the clip cuts what sticks out. The restore then frees the text from that
        // clip.
        peintre.setClipRect(coche);
        peintre.setPen(couleur);
        for (int32_t d = -coche.height(); d < coche.width(); d += 3)
          peintre.drawLine(coche.left() + d, coche.bottom(), coche.left() + d + coche.height(), coche.top());
        peintre.restore();
      }
    }
    QColor couleurTexte = CouleurQt(Police().Couleur);
    if (!isEnabled()) couleurTexte = CouleurQt(droiteAGauche ? CouleurCadre() : CouleurInactive());
    peintre.setPen(couleurTexte);
    peintre.setFont(font());
    // Centres the text vertically; text as high as the control or higher starts at 1.
    const int32_t TT = texte.height() < height() ? (height() - texte.height()) / 2 : 1;
    const int flags = Qt::TextShowMnemonic | (WordWrap() ? Qt::TextWordWrap : Qt::TextSingleLine) |
                      (droiteAGauche ? Qt::AlignRight : Qt::AlignLeft);
    const QRect zone = droiteAGauche ? QRect(QPoint(6, TT), QPoint(width() - FLargeurDessinCadre - 7, height() - 2))
                                     : QRect(QPoint(FLargeurDessinCadre + 6, TT), QPoint(width() - 7, height() - 2));
    peintre.drawText(zone, flags, Q(Caption()));
    if (AvecRectangleFocus()) {
      const auto [haut, bas] = SpanFocus(height(), naturelle.height());
      // Never wider than the control. For a 13-pixel box and a 40-pixel caption the natural width
      // is 67, and the rectangle ends at column 61, just past the text, which covers columns 19 to
      // 58.
      const int32_t large = std::min(naturelle.width(), width());
      const QRect focus = droiteAGauche
                              ? QRect(QPoint(width() - large + 5, haut), QPoint(width() - 1, bas - 1))
                              : QRect(QPoint(0, haut), QPoint(large + 1 - (Caption().empty() ? 0 : 6) - 1, bas - 1));
      DessinerRectanglePointille(peintre, focus, Police().Couleur, true);
    }
  }
  QPainter(this).drawImage(0, 0, tampon);
  FDessinEnCours = false;
}

// --- radio button ---

TNvCustomRadioButton::TNvCustomRadioButton(QWidget* AParent) : TNvCustomCBRB(AParent) {
  SetPolice(TFont("Arial", 8, {}, clBlack));
  // Checks the button when the focus comes to it from another radio button, which is how the arrow
  // keys select. Focus arriving from a widget of another class checks nothing, so tabbing into a
  // group leaves the choice as it is.
  FSuiviFocus = QObject::connect(qApp, &QApplication::focusChanged, this, [this](QWidget* AAncien, QWidget* ANouveau) {
    // varies: the focus leaves widgets of every class
    if (ANouveau == this && AAncien != this && dynamic_cast<TNvCustomRadioButton*>(AAncien)) Click();
  });
  FEnCreation = false;
}

// Cut before the base destructors run: the context object would end the connection only in
// QObject's destructor, when the lambda could no longer treat this as a radio button.
TNvCustomRadioButton::~TNvCustomRadioButton() { QObject::disconnect(FSuiviFocus); }

void TNvCustomRadioButton::SetDiametreBouton(int32_t AValue) {
  // The circle never goes below the mark, and SetDiametreCoche caps the mark at the circle; unlike
  // the check box, neither enlarges the other. To enlarge both, set the circle first: with a
  // circle of 12, asking for a mark of 14 gives 12.
  FDiametreCadre = std::max(AValue, FDiametreCoche);
  FDiametreCadre = std::max(FDiametreCadre, 0);
  update();
}

void TNvCustomRadioButton::SetDiametreCoche(int32_t AValue) {
  FDiametreCoche = std::min(std::max(AValue, 0), FDiametreCadre);
  update();
}

void TNvCustomRadioButton::AjusterTaille() {
  if (!AutoSize()) return;
  // The 12 pixels around the text are reserved even when the caption is empty, and paintEvent uses
  // the same figure.
  const QSize texte = MesureTexte(width() - FDiametreCadre - 12);
  const QSize taille = TailleAutoCBRB(texte, HauteurLigne(), FDiametreCadre, FDiametreCadre, 12);
  resize(WordWrap() ? width() : taille.width(), taille.height());
  update();
}

void TNvCustomRadioButton::EtatChange() {
  // Unchecking is silent. This also stops the chain started by DecocherGroupe, whose
  // SetChecked(false) calls come back here for each sibling it unchecks.
  if (!Checked()) return;
  SetTabStop(true);
  // The siblings are unchecked before OnClick, so a handler sees the group already settled.
  DecocherGroupe();
  RaiseOnClick();
}

void TNvCustomRadioButton::Basculer() {
  // A click never unchecks a radio button. It also makes the second call harmless when the focus
  // change has already checked the button at the press and the release clicks again.
  if (!Checked()) SetChecked(true);
  update();
}

void TNvCustomRadioButton::DecocherGroupe() {
  QWidget* parent = parentWidget();
  if (!parent) return;
  for (QObject* enfant : parent->children()) {
    // varies: a parent holds children of every class
    auto* radio = dynamic_cast<TNvCustomRadioButton*>(enfant);
    // A group is the direct children of one parent with the same GroupeIndex; a button without a
    // parent has no siblings to uncheck.
    if (!radio || radio == this || radio->GroupeIndex() != GroupeIndex()) continue;
    radio->SetChecked(false);
    // Removed even from siblings that were already unchecked, so that Tab stops at the checked
    // button of the group.
    radio->SetTabStop(false);
  }
}

void TNvCustomRadioButton::keyPressEvent(QKeyEvent* AEvenement) {
  const int touche = AEvenement->key();
  const bool suivant = touche == Qt::Key_Down || touche == Qt::Key_Right;
  const bool precedent = touche == Qt::Key_Up || touche == Qt::Key_Left;
  QWidget* parent = parentWidget();
  if ((!suivant && !precedent) || !parent) {
    TNvCustomCBRB::keyPressEvent(AEvenement);
    return;
  }
  std::vector<TNvCustomRadioButton*> freres;
  for (QObject* enfant : parent->children())
    // varies: a parent holds children of every class
    if (auto* radio = dynamic_cast<TNvCustomRadioButton*>(enfant); radio && radio->isEnabled() && radio->isVisible())
      freres.push_back(radio);
  const auto ici = std::find(freres.begin(), freres.end(), this);
  // Nothing to move to when this is the sole candidate.
  if (ici == freres.end() || freres.size() < 2) return;
  const size_t rang = static_cast<size_t>(ici - freres.begin());
  // Wraps at both ends: of three buttons, Down from 2 goes to 0 and Up from 0 to (0 + 3 - 1) % 3 =
  // 2. Adding the size first keeps the unsigned value from going below zero.
  const size_t cible = suivant ? (rang + 1) % freres.size() : (rang + freres.size() - 1) % freres.size();
  // Only the focus is moved here; the focusChanged connection of the target then clicks it.
  freres[cible]->setFocus(Qt::OtherFocusReason);
}

// The press is not passed on as it is for the check box, so FCliqueGauche stays false and the
// second release makes no click.
void TNvCustomRadioButton::mouseDoubleClickEvent(QMouseEvent*) {
  if (OnDblClick) OnDblClick(this);
}

void TNvCustomRadioButton::paintEvent(QPaintEvent*) {
  QImage tampon(size(), QImage::Format_ARGB32_Premultiplied);
  tampon.fill(Qt::transparent);
  {
    QPainter peintre(&tampon);
    peintre.setRenderHint(QPainter::Antialiasing, false);
    const int32_t H = HauteurLigne();
    const int32_t D = FDiametreCadre;
    const int32_t B = (H + 6 - D) / 2;
    const QSize texte = MesureTexte(width() - D - 12);
    const QSize naturelle = TailleAutoCBRB(texte, H, D, D, 12);
    PeindreFond(peintre);
    const bool droiteAGauche = layoutDirection() == Qt::RightToLeft;
    const int32_t x0 = droiteAGauche ? width() - D - 1 : 1;
    peintre.setPen(CouleurQt(isEnabled() ? CouleurCadre() : CouleurInactive()));
    // The pressed colour takes precedence over the enabled state, as in the check box.
    if (CliqueGauche())
      peintre.setBrush(CouleurQt(CouleurClick()));
    else if (isEnabled())
      peintre.setBrush(CouleurQt(CouleurFondcadre()));
    else
      peintre.setBrush(Qt::NoBrush);
    // The outline adds one pixel to the ellipse, so D - 1 gives a circle D pixels across.
    peintre.drawEllipse(QRect(x0, B, D - 1, D - 1));
    // A radio button in cbGrayed shows no mark.
    if (State() == TCheckBoxState::cbChecked) {
      const int32_t E = (D - FDiametreCoche) / 2;
      const QColor couleur = CouleurQt(isEnabled() ? CouleurCoche() : CouleurInactive());
      if (!droiteAGauche) peintre.setPen(couleur);
      peintre.setBrush(couleur);
      peintre.drawEllipse(QRect(x0 + E, B + E, FDiametreCoche - 1, FDiametreCoche - 1));
    }
    QColor couleurTexte = CouleurQt(Police().Couleur);
    if (!isEnabled()) couleurTexte = CouleurQt(droiteAGauche ? CouleurInactive() : CouleurCadre());
    peintre.setPen(couleurTexte);
    peintre.setFont(font());
    const int32_t TT = texte.height() < height() ? (height() - texte.height()) / 2 : 1;
    const int flags = Qt::TextShowMnemonic | (WordWrap() ? Qt::TextWordWrap : Qt::TextSingleLine) |
                      (droiteAGauche ? Qt::AlignRight : Qt::AlignLeft);
    const QRect zone = droiteAGauche ? QRect(QPoint(6, TT), QPoint(width() - D - 7, height() - 2))
                                     : QRect(QPoint(D + 6, TT), QPoint(width() - 7, height() - 2));
    peintre.drawText(zone, flags, Q(Caption()));
    if (AvecRectangleFocus()) {
      const auto [haut, bas] = SpanFocus(height(), naturelle.height());
      const int32_t large = std::min(naturelle.width(), width());
      const QRect focus = droiteAGauche ? QRect(QPoint(width() - large + 5, haut), QPoint(width() - 1, bas - 1))
                                        : QRect(QPoint(0, haut), QPoint(large - 6, bas - 1));
      DessinerRectanglePointille(peintre, focus, Police().Couleur, true);
    }
  }
  QPainter(this).drawImage(0, 0, tampon);
}

// --- skinned ---

namespace {

// Starts from the control's own font and takes only name, size, colour and style from the skin's
// model. SetPolice is called only if something differs, which spares a resize and a repaint.
void AppliquerPoliceSkin(TNvCustomCBRB& AControle, TNvbsSkinData* ASkinData, EnumModeleFont AModele) {
  const TFont& modele = ASkinData->GetFont(AModele);
  TFont police = AControle.Police();
  if (police.Nom != modele.Nom) police.Nom = modele.Nom;
  if (police.Taille != modele.Taille) police.Taille = modele.Taille;
  if (police.Couleur != modele.Couleur) police.Couleur = modele.Couleur;
  if (!(police.Style == modele.Style)) police.Style = modele.Style;
  if (!(police == AControle.Police())) AControle.SetPolice(police);
}

}  // namespace

TNvSkinCheckBox::TNvSkinCheckBox(QWidget* AParent) : TNvCustomCheckBox(AParent), TSkinnableDelegue(this) {
  Adaptateur().SetOnInitialiseSkinData([this](TNvbsSkinData* ASkin) { InitialiserSkinData(ASkin); });
}

void TNvSkinCheckBox::InitialiserSkinData(TNvbsSkinData* ASkinData) {
  const TJeuxCouleurs& jeu = ASkinData->SkinJeuxCouleurs();
  // The test must come first, because SetColor would clear ParentColor and cut the control off
  // from its parent's background.
  if (!ParentColor()) SetColor(jeu.CouleurLight);
  SetCouleurCoche(jeu.CouleurFoncee);
  SetCouleurClick(jeu.CouleurMoyen1);
  // Without UseSkinFont the control keeps its own font and takes only the colours.
  if (Adaptateur().GetUseSkinFont()) AppliquerPoliceSkin(*this, ASkinData, EnumModeleFont::MF_CHECKBOX);
}

TNvSkinRadioButton::TNvSkinRadioButton(QWidget* AParent) : TNvCustomRadioButton(AParent), TSkinnableDelegue(this) {
  Adaptateur().SetOnInitialiseSkinData([this](TNvbsSkinData* ASkin) { InitialiserSkinData(ASkin); });
}

void TNvSkinRadioButton::InitialiserSkinData(TNvbsSkinData* ASkinData) {
  const TJeuxCouleurs& jeu = ASkinData->SkinJeuxCouleurs();
  if (!ParentColor()) SetColor(jeu.CouleurLight);
  SetCouleurCoche(jeu.CouleurFoncee);
  if (Adaptateur().GetUseSkinFont()) AppliquerPoliceSkin(*this, ASkinData, EnumModeleFont::MF_RADIO);
}

}  // namespace nv
