// The memo with skinned scroll bars (`TNvSkinMemoScrollBars`): a rounded panel holding a memo with
// rounded corners (`TMemoArrondi`) and two skinned scroll bars that the panel shows, hides, enables and
// places itself; the panel shows the memo's properties as its own, so a form treats the whole as one
// memo.
//
// Layout (`DisposerMemo`, a plain function of the panel's size and the bars' thickness and visibility):
// the horizontal bar at the bottom, the vertical one at the right, each 1 pixel inside the panel, the
// memo at (1, 1) filling the rest: the panel's colour (CouleurMoyen1 of its skin) is a 1-pixel frame
// around it. The bars are 16 pixels thick.
//
// The bars (`EtatBarreVerticale`): with V the visible lines (the memo's height over the height of "Wq",
// 1 at the least), N the lines and F the first visible one, the vertical bar gets 0 to N, position F
// and page V + 1 and shows when V < N; otherwise 0, 0, 0, 0, hidden. The horizontal bar follows the
// memo's own horizontal range. With ScrollBarsTjsVisible the bars that ScrollBars names stay visible,
// disabled when useless. A bar moved scrolls the memo; each wheel event scrolls the memo by one line.
//
// Limits (limites_memo.h): NombreMaxLignes and NombreMaxCaracteresParLigne (0: none) refuse the keys,
// pastes and changes that would pass them, with their message through the application's simple message
// (empty title); InterdireEvenementColler makes every paste (keys, menu) do nothing. A refused paste
// leaves the text and the selection as they were; text already typed is never deleted to enforce a
// limit: a change that passes one is undone as a whole. The memo's context menu is the French edit
// menu (menu_edition.h); OnPopup receives the menu before it shows.
//
// Events: the memo's change, click, double click, focus in and out, keys, mouse buttons, moves, entry
// and exit are raised as the panel's events, with the panel as sender and the positions in the memo's
// coordinates; a key handler that sets the key to 0 keeps the key from the memo.
//
// Qt widgets (their parent deletes them; the panel owns its memo and bars). Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include <QPlainTextEdit>
#include <QTextBlock>

#include "ui/controls/skinned/nv_bs_controles.h"
#include "ui/controls/skins/evenements_controles.h"
#include "ui/controls/skins/nv_arrondi.h"
#include "ui/controls/skins/nv_skinnable.h"
#include "ui/controls/skins/panel_arrondi.h"
#include "ui/controls/style_defilement.h"

class QMenu;

namespace nv {

struct TEtatBarre {
  int32_t Minimum = 0, Maximum = 0, Position = 0, Page = 0;
  bool Utile = false;  // the bar has something to scroll
  bool operator==(const TEtatBarre&) const = default;
};

// The visible lines of a memo of that height whose "Wq" is that high (1 at the least).
int32_t LignesVisiblesMemo(int32_t AHauteurClient, int32_t AHauteurLigne);
TEtatBarre EtatBarreVerticale(int32_t ALignesVisibles, int32_t ANbLignes, int32_t APremiereVisible);

struct TDispositionMemo {
  QRect Memo, BarreVerticale, BarreHorizontale;
};
TDispositionMemo DisposerMemo(int32_t ALargeur, int32_t AHauteur, int32_t ALargeurBarreV, int32_t AHauteurBarreH,
                              bool ABarreVVisible, bool ABarreHVisible);

// A menu about to be shown, given to the form.
using TEventMenu = std::function<void(QMenu* AMenu)>;

// What both memos share: no frame and no scroll bars of their own, a rounded outline, one line per
// wheel event, the French edit menu (OnPopup receives it before it shows), the visible lines.
class TMemoSkinneBase : public QPlainTextEdit, public TArrondiDelegue {
 public:
  explicit TMemoSkinneBase(QWidget* AParent = nullptr);
  int32_t LignesVisibles() const;
  int32_t PremiereLigneVisible() const { return firstVisibleBlock().isValid() ? firstVisibleBlock().blockNumber() : 0; }

  TEventMenu OnPopup;

 protected:
  void wheelEvent(QWheelEvent* AEvenement) override;
  void contextMenuEvent(QContextMenuEvent* AEvenement) override;
};

class TMemoArrondi : public TMemoSkinneBase {
 public:
  explicit TMemoArrondi(QWidget* AParent = nullptr);

  int32_t NbMaxLignes() const { return FNbMaxLignes; }
  void SetNbMaxLignes(int32_t AValue) { FNbMaxLignes = AValue; }
  int32_t NbMaxCharParLigne() const { return FNbMaxCharParLigne; }
  void SetNbMaxCharParLigne(int32_t AValue) { FNbMaxCharParLigne = AValue; }
  bool InterdireEvtColler() const { return FInterdireEvtColler; }
  void SetInterdireEvtColler(bool AValue) { FInterdireEvtColler = AValue; }
  // The text set from code: no limit applies to it.
  void SetTexte(const QString& ATexte);
  QStringList Lignes() const { return toPlainText().split(QLatin1Char('\n')); }

  std::function<void()> SurChangementBarres;  // after what may change the bars

 protected:
  void keyPressEvent(QKeyEvent* AEvenement) override;
  void resizeEvent(QResizeEvent* AEvenement) override;
  void paintEvent(QPaintEvent* AEvenement) override;
  bool canInsertFromMimeData(const QMimeData* ASource) const override;
  void insertFromMimeData(const QMimeData* ASource) override;

 private:
  void Signaler(const QString& AMessage);
  void TexteChange();
  void PlacerCurseur(int32_t ALigne, int32_t AColonne);

  int32_t FNbMaxLignes = 0;
  int32_t FNbMaxCharParLigne = 0;
  bool FInterdireEvtColler = false;
  bool FRestauration = false;
  QString FTexteAccepte;
  int32_t FPositionAcceptee = 0;  // where the last change began
  QRegion FRegion;
};

class TNvSkinMemoScrollBars : public TNvPanelArrondi, public TSkinnableDelegue<TNvCustomSkinnable> {
 public:
  explicit TNvSkinMemoScrollBars(QWidget* AParent = nullptr);
  TNvCustomSkinnable& NvSkinInformations() { return Adaptateur(); }

  TMemoArrondi* Memo() const { return FMemo; }
  TNvbsSkinScrollBar* VScrollBar() const { return FVScrollBar; }
  TNvbsSkinScrollBar* HScrollBar() const { return FHScrollBar; }
  int32_t NombreMaxLignes() const { return FMemo->NbMaxLignes(); }
  void SetNombreMaxLignes(int32_t AValue) { FMemo->SetNbMaxLignes(AValue); }
  int32_t NombreMaxCaracteresParLigne() const { return FMemo->NbMaxCharParLigne(); }
  void SetNombreMaxCaracteresParLigne(int32_t AValue) { FMemo->SetNbMaxCharParLigne(AValue); }
  bool InterdireEvenementColler() const { return FMemo->InterdireEvtColler(); }
  void SetInterdireEvenementColler(bool AValue) { FMemo->SetInterdireEvtColler(AValue); }
  TScrollStyle ScrollBars() const { return FScrollBars; }
  void SetScrollBars(TScrollStyle AValue);
  bool ScrollBarsTjsVisible() const { return FScrollBarsTjsVisible; }
  void SetScrollBarsTjsVisible(bool AValue);
  bool WordWrap() const { return FMemo->lineWrapMode() != QPlainTextEdit::NoWrap; }
  void SetWordWrap(bool AValue);
  bool ReadOnly() const { return FMemo->isReadOnly(); }
  void SetReadOnly(bool AValue) { FMemo->setReadOnly(AValue); }
  std::string Text() const { return FMemo->toPlainText().toStdString(); }
  void SetText(const std::string& ATexte) { FMemo->SetTexte(QString::fromStdString(ATexte)); }
  void Clear() { FMemo->SetTexte({}); }
  void SelectAll() { FMemo->selectAll(); }
  void SetOnPopup(TEventMenu AEvent) { FMemo->OnPopup = std::move(AEvent); }

  TNotifyEventControle OnChange;
  TNotifyEventControle OnClick;
  TNotifyEventControle OnDblClick;
  TNotifyEventControle OnEnter;
  TNotifyEventControle OnExit;
  TKeyEventControle OnKeyDown;
  TKeyEventControle OnKeyUp;
  TMouseEventControle OnMouseDown;
  TMouseEventControle OnMouseUp;
  TNotifyEventControle OnMouseEnter;
  TNotifyEventControle OnMouseLeave;
  TMouseMoveEventControle OnMouseMove;

  // Brings the bars up to date with the memo, then lays the children out.
  void MAJScrollBars();
  void Disposer();

 protected:
  void resizeEvent(QResizeEvent* AEvenement) override;
  // The memo's events raised as the panel's.
  bool eventFilter(QObject* AObjet, QEvent* AEvenement) override;

 private:
  void ReinitialiserVisibilite();
  // Shows the state on the bar: shown (or enabled) when useful, else hidden (or disabled).
  void AppliquerEtat(TNvbsSkinScrollBar* ABarre, const TEtatBarre& AEtat, bool ANommee);

  TMemoArrondi* FMemo;
  TNvbsSkinScrollBar* FHScrollBar;
  TNvbsSkinScrollBar* FVScrollBar;
  TScrollStyle FScrollBars = TScrollStyle::ssNone;
  bool FScrollBarsTjsVisible = false;
  bool FMAJEnCours = false;
};

}  // namespace nv
