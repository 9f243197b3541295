// The flat image button (`TNvFlatBoutonImage`): a button drawn entirely from one picture, a strip of
// six equal frames, one per look: normal, disabled, pressed, down, hovered, down and hovered
// (`NumeroImageEtat`, first match: disabled 1, down and hovered 5, down 3, pressed 2, hovered 4, else
// 0). An optional caption is drawn over the frame, centred on one line. Giving it a picture sizes it
// to one frame (the picture's width divided by 6, the remainder lost at the right).
//
// Groups: buttons of one parent with the same group number (not 0) act as toggles of which at most
// one is down; a click on the down one releases it only with AllowAllUp. A button outside a group never
// stays down. In image mode it is a plain picture: the mouse changes nothing and raises nothing.
//
// The picture of the current look (`BitmapActif`) is a cache rebuilt at every change of state,
// caption or picture, and dropped by a change of transparency or size. Its hint (`Hint`, shown when
// ShowHint is on) is the widget's tool tip.
//
// A Qt widget (its parent deletes it); it owns its strip, its look's picture and its font. Main
// thread only.
#pragma once

#include <cstdint>
#include <string>

#include <QRect>
#include <QWidget>

#include "app/graphiques.h"
#include "core/objet.h"
#include "core/type_info.h"
#include "ui/controls/skins/evenements_controles.h"
#include "ui/controls/skins/police.h"

namespace nv {

enum class TEStateBouton : uint8_t { TE_Normal, TE_Disabled, TE_Click, TE_Down, TE_MouseOn };
using TEStatesBouton = TEnsemble<TEStateBouton, 5>;

// The frame of the strip that shows the state.
int32_t NumeroImageEtat(bool AEnabled, TEStatesBouton AState);

class TNvFlatBoutonImage : public QWidget {
 public:
  explicit TNvFlatBoutonImage(QWidget* AParent = nullptr);
  ~TNvFlatBoutonImage() override;

  // The strip: nil frees it; a PNG picture, with Transparent on, is blended over TransparentColor.
  void SetGraphic(const TGraphique* AGraphic);
  const TBitmap* Bitmap() const { return FBitmap.get(); }
  const TBitmap* BitmapActif() const { return FBitmapEtat.get(); }
  // Load the resource (its colour-blind variant when there is one) and take it as the strip.
  void AffecterGlyphDepuisRessourcePng(const std::string& ANomRessource);
  void AffecterGlyphDepuisRessourceBmp(const std::string& ANomRessource);
  // The strip given again: size and look recomputed.
  void Refresh();

  TEStatesBouton State() const { return FState; }
  bool Down() const { return FState.Contient(TEStateBouton::TE_Down); }
  void SetDown(bool AValue);
  bool MouseOn() const { return FState.Contient(TEStateBouton::TE_MouseOn); }
  void SetMouseOn(bool AValue);
  int32_t GroupIndex() const { return FGroupIndex; }
  void SetGroupIndex(int32_t AValue) { FGroupIndex = AValue; }
  bool AllowAllUp() const { return FAllowAllUp; }
  void SetAllowAllUp(bool AValue);
  TColor TransparentColor() const { return FTransparentColor; }
  void SetTransparentColor(TColor AValue);
  bool Transparent() const { return FTransparent; }
  void SetTransparent(bool AValue);
  const std::string& Caption() const { return FCaption; }
  void SetCaption(const std::string& AValue);
  const TFont& Police() const { return FFont; }
  void SetPolice(const TFont& AValue) { FFont = AValue; }
  // Empty (less than a pixel wide or high): the whole button.
  QRect CaptionRect() const { return FCaptionRect; }
  void SetCaptionRect(const QRect& AValue) { FCaptionRect = AValue; }
  bool ModeImage() const { return FModeImage; }
  void SetModeImage(bool AValue) { FModeImage = AValue; }
  const std::string& Hint() const { return FHint; }
  void SetHint(const std::string& AValue);
  bool ShowHint() const { return FShowHint; }
  void SetShowHint(bool AValue);

  TNotifyEventControle OnClick;
  TNotifyEventControle OnMouseEnter;
  TNotifyEventControle OnMouseLeave;
  TMouseEventControle OnMouseDown;

  // The mouse entering and leaving the button (its own enter and leave events, or a container that
  // tracks the mouse for it).
  void MouseEnter();
  void MouseLeave();
  // A click: the group's rules, then OnClick; nothing in image mode.
  void Click();

 protected:
  void paintEvent(QPaintEvent* AEvenement) override;
  void mousePressEvent(QMouseEvent* AEvenement) override;
  void mouseReleaseEvent(QMouseEvent* AEvenement) override;
  void enterEvent(QEnterEvent* AEvenement) override;
  void leaveEvent(QEvent* AEvenement) override;
  void changeEvent(QEvent* AEvenement) override;
  void resizeEvent(QResizeEvent* AEvenement) override;

 private:
  void MettreAJourBitmapEtat();
  void NotifierGroupe();
  // A button of the group was pressed (or changed its state).
  void BoutonDuGroupePresse(int32_t AGroupe, TNvFlatBoutonImage* ASender);
  void AppliquerHint();

  UniqueObjet<TBitmap> FBitmap;
  UniqueObjet<TBitmap> FBitmapEtat;
  bool FDragging = false;
  bool FPresse = false;  // the left button went down on it: a release inside clicks
  TEStatesBouton FState{TEStateBouton::TE_Normal};
  int32_t FGroupIndex = 0;
  bool FAllowAllUp = false;
  TColor FTransparentColor = clFuchsia;
  std::string FCaption;
  QRect FCaptionRect;
  TFont FFont;
  bool FTransparent = true;
  bool FModeImage = false;
  std::string FHint;
  bool FShowHint = false;
};

}  // namespace nv
