// The skinned memo (`TNvSkinMemo`): a memo without frame or scroll bars of its own, a thin rounded
// outline (radius 2, four corners, border 1 in $00B3B3B3, not following its parent), a skinned vertical
// scroll bar that the form places beside it (`SetVScrollBar`, nil accepted) kept in step with the text,
// one line scrolled per wheel event and the French edit menu (nv_memo_scroll_bars.h, `TMemoSkinneBase`).
//
// The bar (`EtatBarreVerticale`): 0 to the line count, the first visible line, page the visible lines
// + 1, shown when the lines do not all fit; otherwise 0, 0, 0, 0 and hidden; hidden with the memo. A bar
// moved scrolls the memo to that line. The skin adapter's event does nothing: the memo only carries
// the skin data for the controls inside it.
//
// A Qt widget (its parent deletes it); the bar is not owned and may go first. Main thread only.
#pragma once

#include <QPointer>

#include "ui/controls/skinned/nv_bs_controles.h"
#include "ui/controls/skinned/nv_memo_scroll_bars.h"
#include "ui/controls/skins/nv_skinnable.h"

namespace nv {

class TNvSkinMemo : public TMemoSkinneBase, public TSkinnableDelegue<TNvCustomSkinnable> {
 public:
  explicit TNvSkinMemo(QWidget* AParent = nullptr);
  TNvCustomSkinnable& NvSkinInformations() { return Adaptateur(); }

  TNvbsSkinScrollBar* VScrollBar() const { return FVScrollBar; }
  void SetVScrollBar(TNvbsSkinScrollBar* ABarre);
  // Brings the bar up to date with the text.
  void MAJScrollBar();

 protected:
  void resizeEvent(QResizeEvent* AEvenement) override;
  void paintEvent(QPaintEvent* AEvenement) override;
  void hideEvent(QHideEvent* AEvenement) override;
  void showEvent(QShowEvent* AEvenement) override;

 private:
  QPointer<TNvbsSkinScrollBar> FVScrollBar;
  QMetaObject::Connection FConnexionBarre;
  QRegion FRegion;
};

}  // namespace nv
