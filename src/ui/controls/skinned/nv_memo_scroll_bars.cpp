// The memo with skinned scroll bars (see nv_memo_scroll_bars.h).
#include "ui/controls/skinned/nv_memo_scroll_bars.h"

#include <algorithm>

#include <QContextMenuEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QWheelEvent>

#include "app/application_norvane.h"
#include "ui/controls/skinned/limites_memo.h"
#include "ui/controls/skinned/menu_edition.h"
#include "ui/controls/skinned/nv_popup_menu.h"
#include "ui/controls/skins/nvbs_skin_data.h"

namespace nv {

namespace {

// Pairs a text edit that enforces line and length limits with a panel that drives two scroll bars
// of its own. Keys and pastes are checked before they touch the text, and TexteChange checks the
// result again, putting the last accepted text back if needed. The memo reports through
// SurChangementBarres; MAJScrollBars then copies its scroll state to the panel's bars and calls
// Disposer to place the children. In the other direction, a moved bar sets the value of the memo's
// hidden native one. FRestauration and FMAJEnCours keep these paths from re-entering themselves.
constexpr int32_t EpaisseurBarre = 16;

}  // namespace

// A line cut off at the bottom is not counted: 100 pixels at 16 a line give 6. A line height of 0
// or less gives 1 and avoids the division.
int32_t LignesVisiblesMemo(int32_t AHauteurClient, int32_t AHauteurLigne) {
  if (AHauteurLigne <= 0) return 1;
  return std::max(1, AHauteurClient / AHauteurLigne);
}

TEtatBarre EtatBarreVerticale(int32_t ALignesVisibles, int32_t ANbLignes, int32_t APremiereVisible) {
  if (ALignesVisibles >= ANbLignes) return {};
  return {0, ANbLignes, APremiereVisible, ALignesVisibles + 1, true};
}

// A hidden bar still gets a rectangle but takes no room from the memo. For a panel of 200 × 100
// with both 16-pixel bars shown, the memo is 182 × 82 at (1, 1), the vertical bar starts at x =
// 183 and the horizontal one at y = 83.
TDispositionMemo DisposerMemo(int32_t ALargeur, int32_t AHauteur, int32_t ALargeurBarreV, int32_t AHauteurBarreH,
                              bool ABarreVVisible, bool ABarreHVisible) {
  const int32_t vw = ABarreVVisible ? ALargeurBarreV : 0;
  const int32_t hh = ABarreHVisible ? AHauteurBarreH : 0;
  TDispositionMemo d;
  d.BarreHorizontale = QRect(1, AHauteur - AHauteurBarreH - 1, ALargeur - 2 - vw, AHauteurBarreH);
  d.BarreVerticale = QRect(ALargeur - ALargeurBarreV - 1, 1, ALargeurBarreV, AHauteur - 2 - hh);
  d.Memo = QRect(1, 1, ALargeur - 2 - vw, AHauteur - 2 - hh);
  return d;
}

// --- the memo ---

TMemoSkinneBase::TMemoSkinneBase(QWidget* AParent) : QPlainTextEdit(AParent), TArrondiDelegue(this) {
  setFrameShape(QFrame::NoFrame);
  // The native bars are not displayed but still hold the range and position of the text, which the
  // wheel and the panel work with.
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

int32_t TMemoSkinneBase::LignesVisibles() const {
  return LignesVisiblesMemo(viewport()->height(), QFontMetrics(font()).boundingRect(QStringLiteral("Wq")).height());
}

void TMemoSkinneBase::wheelEvent(QWheelEvent* AEvenement) {
  // One line per wheel event, whatever its delta.
  QScrollBar* barre = verticalScrollBar();
  barre->setValue(barre->value() + (AEvenement->angleDelta().y() > 0 ? -1 : 1));
  // Accepted even at the top or bottom of the text, so the wheel does not go on to scroll a
  // parent.
  AEvenement->accept();
}

void TMemoSkinneBase::contextMenuEvent(QContextMenuEvent* AEvenement) {
  auto* menu = new TNvSkinPopupMenu(this);
  // popup returns at once, so the menu has to outlive this method; closing it deletes it.
  menu->setAttribute(Qt::WA_DeleteOnClose);
  ConstruireMenuEdition(*menu, EtatEdition(*this), OperationsEdition(*this));
  if (OnPopup) OnPopup(menu);
  const QPoint point =
      AEvenement->reason() == QContextMenuEvent::Keyboard ? mapToGlobal(rect().center()) : AEvenement->globalPos();
  menu->popup(point);
}

TMemoArrondi::TMemoArrondi(QWidget* AParent) : TMemoSkinneBase(AParent) {
  SetParentRayonCourbure(false);
  SetParentCoinsArrondis(false);
  SetRayonCourbure(2);
  SetCoinsArrondis(QuatreCoinsArrondis);
  SetBordure(false);
  // Where a change begins: the caret goes back there when the change is undone.
  connect(document(), &QTextDocument::contentsChange, this, [this](int APosition, int, int) {
    if (!FRestauration) FPositionAcceptee = APosition;
  });
  // Qt emits contentsChange before textChanged, so FPositionAcceptee is already up to date when
  // TexteChange runs.
  connect(this, &QPlainTextEdit::textChanged, this, [this] { TexteChange(); });
  // Keys, the wheel or the caret can scroll the text without the panel's bar; this brings that bar
  // back in line.
  connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this] {
    if (SurChangementBarres) SurChangementBarres();
  });
  // Whether the horizontal bar is useful depends on this range, so its changes have to reach the
  // panel too.
  connect(horizontalScrollBar(), &QScrollBar::rangeChanged, this, [this] {
    if (SurChangementBarres) SurChangementBarres();
  });
}

void TMemoArrondi::SetTexte(const QString& ATexte) {
  // The flag makes TexteChange and the position recorder ignore this change. Signals are not
  // blocked, so the panel's OnChange is still raised.
  FRestauration = true;
  setPlainText(ATexte);
  FRestauration = false;
  // Stored by hand because TexteChange returned early. It is read back from the memo so that line
  // endings have the form later comparisons use.
  FTexteAccepte = toPlainText();
  if (SurChangementBarres) SurChangementBarres();
}

void TMemoArrondi::Signaler(const QString& AMessage) {
  if (!AMessage.isEmpty()) ApplicationCourante().AfficherMessageSimple({}, AMessage.toStdString());
}

// A line that does not exist leaves the caret where it is.
void TMemoArrondi::PlacerCurseur(int32_t ALigne, int32_t AColonne) {
  const QTextBlock bloc = document()->findBlockByNumber(ALigne);
  if (!bloc.isValid()) return;
  QTextCursor curseur = textCursor();
  // A block's length counts its separator: "abc" has length 4, so the last column is 3.
  curseur.setPosition(bloc.position() + std::min(AColonne, bloc.length() - 1));
  setTextCursor(curseur);
}

void TMemoArrondi::keyPressEvent(QKeyEvent* AEvenement) {
  TToucheLimite touche = TToucheLimite::tlAutre;
  const int cle = AEvenement->key();
  // The named keys are tested before the character case, since Delete may carry a text of code
  // 127, which would pass the test for 32 and above. Control combinations stay tlAutre, so
  // shortcuts skip this check; a paste is checked in insertFromMimeData.
  if (cle == Qt::Key_Backspace)
    touche = TToucheLimite::tlRetourArriere;
  else if (cle == Qt::Key_Return || cle == Qt::Key_Enter)
    touche = TToucheLimite::tlEntree;
  else if (cle == Qt::Key_Delete)
    touche = TToucheLimite::tlSuppr;
  else if (!AEvenement->text().isEmpty() && AEvenement->text().at(0).unicode() >= 32 &&
           !(AEvenement->modifiers() & Qt::ControlModifier))
    touche = TToucheLimite::tlCaractere;
  if (touche != TToucheLimite::tlAutre && !isReadOnly()) {
    const QTextCursor curseur = textCursor();
    const TDecisionLimite decision = DecisionToucheMemo(Lignes(), curseur.blockNumber(), curseur.positionInBlock(),
                                                        touche, FNbMaxLignes, FNbMaxCharParLigne);
    if (decision.Refusee) {
      // A negative line means that the refusal leaves the caret in place.
      if (decision.LigneCurseur >= 0) PlacerCurseur(decision.LigneCurseur, decision.ColonneCurseur);
      Signaler(decision.Message);
      AEvenement->accept();
      return;
    }
  }
  QPlainTextEdit::keyPressEvent(AEvenement);
  // Even a key that changes no text may have scrolled the memo.
  if (SurChangementBarres) SurChangementBarres();
}

void TMemoArrondi::TexteChange() {
  if (FRestauration) return;
  const QString texte = toPlainText();
  // The change is undone only if the accepted text was itself within the limits. With a limit of 3
  // lines, going from 3 to 4 is undone; but if SetTexte put in 5, edits are accepted, so that the
  // user can shorten the text.
  if (DepasseLimites(texte.split(QLatin1Char('\n')), FNbMaxLignes, FNbMaxCharParLigne) &&
      !DepasseLimites(FTexteAccepte.split(QLatin1Char('\n')), FNbMaxLignes, FNbMaxCharParLigne)) {
    // A change that passes a limit is undone whole: what was there before stays.
    FRestauration = true;
    // This raises textChanged again; the nested call returns at once because of FRestauration. It
    // also sends the caret to the start, hence the repositioning below.
    setPlainText(FTexteAccepte);
    QTextCursor curseur = textCursor();
    curseur.setPosition(std::min(FPositionAcceptee, static_cast<int32_t>(FTexteAccepte.size())));
    setTextCursor(curseur);
    FRestauration = false;
  } else {
    FTexteAccepte = texte;
  }
  if (SurChangementBarres) SurChangementBarres();
  viewport()->update();
}

// Qt asks this to know whether a paste or a drop is possible.
bool TMemoArrondi::canInsertFromMimeData(const QMimeData* ASource) const {
  return !FInterdireEvtColler && ASource && ASource->hasText();
}

void TMemoArrondi::insertFromMimeData(const QMimeData* ASource) {
  if (FInterdireEvtColler || !ASource || !ASource->hasText() || isReadOnly()) return;
  const QString texte = ASource->text();
  QTextCursor curseur = textCursor();
  // Only the length of lines is checked here, from the caret's line and the pasted text. The
  // number of lines is left to TexteChange, which runs during the insertion.
  const TDecisionLimite decision = DecisionCollage(curseur.block().text(), texte, FNbMaxCharParLigne);
  if (decision.Refusee) {
    Signaler(decision.Message);
    return;
  }
  // Replaces the selection, if there is one, with plain text.
  curseur.insertText(texte);
  setTextCursor(curseur);
}

void TMemoArrondi::resizeEvent(QResizeEvent* AEvenement) {
  SetMAJRegion(true);
  QPlainTextEdit::resizeEvent(AEvenement);
  // A new height changes the number of visible lines, and so the vertical bar.
  if (SurChangementBarres) SurChangementBarres();
}

void TMemoArrondi::paintEvent(QPaintEvent* AEvenement) {
  QPlainTextEdit::paintEvent(AEvenement);
  // The memo's own corners, without a border, as its mask.
  QPainter peintre(viewport());
  AppliquerArrondis(true, peintre, FRegion, rect(), true);
}

// --- the panel ---

TNvSkinMemoScrollBars::TNvSkinMemoScrollBars(QWidget* AParent)
    : TNvPanelArrondi(AParent),
      TSkinnableDelegue(this),
      FMemo(new TMemoArrondi(this)),
      FHScrollBar(new TNvbsSkinScrollBar(this)),
      FVScrollBar(new TNvbsSkinScrollBar(this)) {
  SetCaption({});
  Adaptateur().SetOnInitialiseSkinData(
      [this](TNvbsSkinData* ASkin) { SetColor(ASkin->SkinJeuxCouleurs().CouleurMoyen1); });
  SetParentRayonCourbure(false);
  SetParentCoinsArrondis(false);
  SetCoinsArrondis(QuatreCoinsArrondis);
  SetRayonCourbure(2);
  SetBordure(true);
  SetLargeurBordure(1);
  GetCouleurBordure()->SetCouleurActive(CouleurBordureArrondi);
  GetCouleurBordure()->SetCouleurInactive(CouleurBordureArrondi);
  FVScrollBar->setObjectName(QStringLiteral("FVScroll"));
  FVScrollBar->setOrientation(Qt::Vertical);
  FVScrollBar->setFocusPolicy(Qt::NoFocus);
  // Only the thickness counts here: Disposer reads the width of this bar and the height of the
  // other, then sets their lengths.
  FVScrollBar->resize(EpaisseurBarre, EpaisseurBarre);
  FVScrollBar->hide();
  FHScrollBar->setObjectName(QStringLiteral("FHScroll"));
  FHScrollBar->setOrientation(Qt::Horizontal);
  FHScrollBar->setFocusPolicy(Qt::NoFocus);
  FHScrollBar->resize(EpaisseurBarre, EpaisseurBarre);
  FHScrollBar->hide();
  FMemo->setFocusPolicy(Qt::StrongFocus);
  SetWordWrap(true);
  FMemo->SurChangementBarres = [this] { MAJScrollBars(); };
  // Connected after the memo's own handler, so OnChange reads the text once TexteChange has
  // accepted it or put the old one back.
  connect(FMemo, &QPlainTextEdit::textChanged, this, [this] {
    if (OnChange) OnChange(this);
  });
  // Keys, focus and the mouse's entry reach the memo; buttons and moves its text area.
  FMemo->installEventFilter(this);
  // Qt delivers the mouse events of a scroll area to its viewport, so a filter on the memo alone
  // would miss them.
  FMemo->viewport()->installEventFilter(this);
  // Without tracking, moves arrive only while a button is held.
  FMemo->viewport()->setMouseTracking(true);
  // The bars scroll the memo.
  connect(FVScrollBar, &QScrollBar::valueChanged, FMemo,
          [this](int AValeur) { FMemo->verticalScrollBar()->setValue(AValeur); });
  connect(FHScrollBar, &QScrollBar::valueChanged, FMemo,
          [this](int AValeur) { FMemo->horizontalScrollBar()->setValue(AValeur); });
  MAJScrollBars();
}

// Wrapping at the widget's width normally leaves no horizontal range, so the horizontal bar then
// has no use.
void TNvSkinMemoScrollBars::SetWordWrap(bool AValue) {
  FMemo->setLineWrapMode(AValue ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
  MAJScrollBars();
}

void TNvSkinMemoScrollBars::SetScrollBars(TScrollStyle AValue) {
  FScrollBars = AValue;
  ReinitialiserVisibilite();
  MAJScrollBars();
  update();
}

void TNvSkinMemoScrollBars::SetScrollBarsTjsVisible(bool AValue) {
  FScrollBarsTjsVisible = AValue;
  ReinitialiserVisibilite();
  MAJScrollBars();
  update();
}

// AppliquerEtat changes only the enabled state of a named bar in the permanent mode, and only its
// visibility otherwise. This resets both when the mode changes: a bar disabled in the permanent
// mode would otherwise stay disabled once it is shown on demand.
void TNvSkinMemoScrollBars::ReinitialiserVisibilite() {
  const bool vertical = FScrollBars == TScrollStyle::ssVertical || FScrollBars == TScrollStyle::ssBoth;
  const bool horizontal = FScrollBars == TScrollStyle::ssHorizontal || FScrollBars == TScrollStyle::ssBoth;
  FVScrollBar->setVisible(FScrollBarsTjsVisible && vertical);
  FHScrollBar->setVisible(FScrollBarsTjsVisible && horizontal);
  FVScrollBar->setEnabled(!FScrollBarsTjsVisible);
  FHScrollBar->setEnabled(!FScrollBarsTjsVisible);
}

void TNvSkinMemoScrollBars::AppliquerEtat(TNvbsSkinScrollBar* ABarre, const TEtatBarre& AEtat, bool ANommee) {
  // Without this, setting the value would raise valueChanged and scroll the memo from its own
  // update.
  const QSignalBlocker bloqueur(ABarre);
  // The range comes before the value, because setValue clamps: position 12 set while the range is
  // still 0 to 0 would become 0.
  ABarre->setRange(AEtat.Minimum, AEtat.Maximum);
  ABarre->setValue(AEtat.Position);
  ABarre->setPageStep(AEtat.Page);
  if (!ANommee)
    ABarre->setVisible(false);
  else if (FScrollBarsTjsVisible)
    ABarre->setEnabled(AEtat.Utile);
  else
    ABarre->setVisible(AEtat.Utile);
}

void TNvSkinMemoScrollBars::MAJScrollBars() {
  // Scrolling or a range change in the memo may call back here during an update.
  if (FMAJEnCours || !FMemo || !FVScrollBar || !FHScrollBar) return;
  FMAJEnCours = true;
  const bool vertical = FScrollBars == TScrollStyle::ssVertical || FScrollBars == TScrollStyle::ssBoth;
  const bool horizontal = FScrollBars == TScrollStyle::ssHorizontal || FScrollBars == TScrollStyle::ssBoth;
  // isHidden tells whether the memo itself was hidden; isVisible would also be false as long as
  // the panel is not shown.
  const TEtatBarre etatV = FMemo->isHidden() ? TEtatBarre{}
                                             : EtatBarreVerticale(FMemo->LignesVisibles(), FMemo->blockCount(),
                                                                  FMemo->PremiereLigneVisible());
  AppliquerEtat(FVScrollBar, etatV, vertical && !FMemo->isHidden());
  const QScrollBar* interne = FMemo->horizontalScrollBar();
  // The native bar's own figures are reused: a maximum of 120 with a page of 300 gives 0 to 120,
  // page 300, while a maximum of 0 gives the empty state.
  const TEtatBarre etatH = interne->maximum() > 0
                               ? TEtatBarre{0, interne->maximum(), interne->value(), interne->pageStep(), true}
                               : TEtatBarre{};
  AppliquerEtat(FHScrollBar, etatH, horizontal);
  // Released before Disposer, since resizing the memo there calls this method again through its
  // resizeEvent. That second pass is needed: it computes the bars from the memo's new size.
  FMAJEnCours = false;
  Disposer();
}

void TNvSkinMemoScrollBars::Disposer() {
  const TDispositionMemo d = DisposerMemo(width(), height(), FVScrollBar->width(), FHScrollBar->height(),
                                          !FVScrollBar->isHidden(), !FHScrollBar->isHidden());
  FHScrollBar->setGeometry(d.BarreHorizontale);
  FVScrollBar->setGeometry(d.BarreVerticale);
  // This test ends the chain from Disposer to the memo's resize and back: once the rectangle no
  // longer changes, nothing is resized.
  if (FMemo->geometry() != d.Memo) FMemo->setGeometry(d.Memo);
}

bool TNvSkinMemoScrollBars::eventFilter(QObject* AObjet, QEvent* AEvenement) {
  if (AObjet == FMemo) {
    switch (AEvenement->type()) {
      case QEvent::KeyPress:
      case QEvent::KeyRelease: {
        auto* touche = static_cast<QKeyEvent*>(AEvenement);
        const TKeyEventControle& evenement = AEvenement->type() == QEvent::KeyPress ? OnKeyDown : OnKeyUp;
        if (!evenement) break;
        // A copy for the handler to change. Only 0 has an effect: with another value the original
        // key still goes on to the memo.
        int32_t cle = touche->key();
        evenement(this, cle, touche->modifiers());
        // Stops the key before keyPressEvent, so neither the limits nor the text see it.
        if (cle == 0) return true;
        break;
      }
      case QEvent::FocusIn:
        if (OnEnter) OnEnter(this);
        break;
      case QEvent::FocusOut:
        if (OnExit) OnExit(this);
        break;
      case QEvent::Enter:
        if (OnMouseEnter) OnMouseEnter(this);
        break;
      case QEvent::Leave:
        if (OnMouseLeave) OnMouseLeave(this);
        break;
      default: break;
    }
  } else if (AObjet == FMemo->viewport()) {
    // Positions arrive relative to the viewport and are given to handlers relative to the memo.
    const auto position = [this](const QMouseEvent* ASouris) {
      return FMemo->viewport()->mapTo(FMemo, ASouris->position().toPoint());
    };
    switch (AEvenement->type()) {
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonRelease: {
        auto* souris = static_cast<QMouseEvent*>(AEvenement);
        const bool enfonce = AEvenement->type() == QEvent::MouseButtonPress;
        const QPoint p = position(souris);
        if (const TMouseEventControle& evenement = enfonce ? OnMouseDown : OnMouseUp)
          evenement(this, souris->button(), souris->modifiers(), p.x(), p.y());
        // A click: the left button released over the memo.
        if (!enfonce && souris->button() == Qt::LeftButton && FMemo->rect().contains(p) && OnClick) OnClick(this);
        break;
      }
      // Qt sends this in place of the second press, so OnMouseDown is not raised for it; the
      // release that follows still raises OnMouseUp and OnClick.
      case QEvent::MouseButtonDblClick:
        if (OnDblClick) OnDblClick(this);
        break;
      case QEvent::MouseMove: {
        auto* souris = static_cast<QMouseEvent*>(AEvenement);
        const QPoint p = position(souris);
        if (OnMouseMove) OnMouseMove(this, souris->modifiers(), p.x(), p.y());
        break;
      }
      default: break;
    }
  }
  // Apart from a key set to 0, events go on to the base filter, and the handlers above only
  // observe them.
  return TNvPanelArrondi::eventFilter(AObjet, AEvenement);
}

void TNvSkinMemoScrollBars::resizeEvent(QResizeEvent* AEvenement) {
  TNvPanelArrondi::resizeEvent(AEvenement);
  // The bars are first computed from the memo's old size; Disposer then resizes the memo, which
  // brings them up to date.
  MAJScrollBars();
}

}  // namespace nv
