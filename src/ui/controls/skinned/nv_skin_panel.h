// The skinned panels (`TNvCustomSkinPanel`, `TNvSkinPanel`, `TNvSkinPanelTransparent`): the forms'
// container, a panel with bevels and a caption that takes its colour from the skin of its window,
// reports its resizes before and after they are handled, lets its form draw over it once it painted
// itself, and may pass its enabled state to every descendant.
//
// After construction: outer bevel raised, no inner bevel, bevel width 1, no border, no single frame,
// the caption centred both ways, GestionActivation off (a change of the enabled state stays the
// panel's own: its children keep theirs). `LargeurBord` is the frame's width: BorderWidth, plus
// BevelWidth per bevel, plus 1 with a single frame; the content rectangle (contentsRect) lies inside it.
//
// Events: OnPreResize and OnPostResize around the handling of a resize, except while the panel's form is
// being read (lecture_fiche.h); OnPaint after the panel painted itself; OnShowingChanged when it was shown
// or hidden; OnPostInitSkinData, with the skin data as sender, after a skin data was applied. A skin data
// gives the panel CouleurLight of its colour set; the panel takes the skin data of its nearest skinned
// parent when first shown, or when put on a parent outside a form's reading.
//
// The transparent panel, while Transparent (the default), paints over itself what its parent shows
// under it (on a tab page, what the tab widget shows there, not the page): its own caption, bevels and OnPaint drawing
// are covered; its children stay visible.
//
// Qt widgets (their parent deletes them). Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include <QFrame>

#include "core/couleurs.h"
#include "ui/controls/skins/evenements_controles.h"
#include "ui/controls/skins/nv_skinnable.h"
#include "ui/controls/skins/police.h"
#include "ui/controls/skins/transmetteur_activation.h"
#include "ui/controls/style_bordure.h"

namespace nv {

enum class TPanelBevel : uint8_t { bvNone, bvLowered, bvRaised, bvSpace };

// The width of a panel's frame.
int32_t LargeurBordPanel(int32_t ABorderWidth, int32_t ABevelWidth, TPanelBevel ABevelOuter, TPanelBevel ABevelInner,
                         TBorderStyle ABorderStyle);

// A skin data's event: the sender is the skin data.
using TEventSkinData = std::function<void(TNvbsSkinData* ASkinData)>;

class TNvCustomSkinPanel : public QFrame, public TTransmetteurDelegue, public TSkinnableDelegue<TNvCustomSkinnable> {
 public:
  explicit TNvCustomSkinPanel(QWidget* AParent = nullptr);
  ~TNvCustomSkinPanel() override;

  bool GestionActivation() const { return FGestionActivation; }
  void SetGestionActivation(bool AValue) { FGestionActivation = AValue; }
  TPanelBevel BevelOuter() const { return FBevelOuter; }
  void SetBevelOuter(TPanelBevel AValue);
  TPanelBevel BevelInner() const { return FBevelInner; }
  void SetBevelInner(TPanelBevel AValue);
  int32_t BevelWidth() const { return FBevelWidth; }
  void SetBevelWidth(int32_t AValue);
  int32_t BorderWidth() const { return FBorderWidth; }
  void SetBorderWidth(int32_t AValue);
  TBorderStyle BorderStyle() const { return FBorderStyle; }
  void SetBorderStyle(TBorderStyle AValue);
  int32_t LargeurBord() const {
    return LargeurBordPanel(FBorderWidth, FBevelWidth, FBevelOuter, FBevelInner, FBorderStyle);
  }
  // The panel's colour, painted when ParentColor is off (setting a colour turns it off).
  TColor Color() const { return FColor; }
  void SetColor(TColor AValue);
  bool ParentColor() const { return FParentColor; }
  void SetParentColor(bool AValue);
  const std::string& Caption() const { return FCaption; }
  void SetCaption(const std::string& ACaption);
  const TFont& Police() const { return FPolice; }
  void SetPolice(const TFont& APolice);
  Qt::Alignment Alignment() const { return FAlignment; }
  void SetAlignment(Qt::Alignment AValue);
  Qt::Alignment VerticalAlignment() const { return FVerticalAlignment; }
  void SetVerticalAlignment(Qt::Alignment AValue);
  TNvCustomSkinnable& NvSkinInformations() { return Adaptateur(); }

  TNotifyEventControle OnPreResize, OnPostResize, OnPaint, OnShowingChanged;
  TEventSkinData OnPostInitSkinData;

 protected:
  // The adapter's event: CouleurLight, then OnPostInitSkinData.
  virtual void InitialiserSkinData(TNvbsSkinData* ASkinData);
  virtual void DoPreResize() {
    if (OnPreResize) OnPreResize(this);
  }
  virtual void DoPostResize() {
    if (OnPostResize) OnPostResize(this);
  }
  // The panel's own painting: background, bevels, caption.
  virtual void Peindre(QPainter& APeintre);

  void paintEvent(QPaintEvent* AEvenement) override;
  void resizeEvent(QResizeEvent* AEvenement) override;
  void changeEvent(QEvent* AEvenement) override;
  void showEvent(QShowEvent* AEvenement) override;
  void hideEvent(QHideEvent* AEvenement) override;

 private:
  void MettreAJourMarges();

  bool FGestionActivation = false;
  TPanelBevel FBevelOuter = TPanelBevel::bvRaised;
  TPanelBevel FBevelInner = TPanelBevel::bvNone;
  int32_t FBevelWidth = 1;
  int32_t FBorderWidth = 0;
  TBorderStyle FBorderStyle = TBorderStyle::bsNone;
  TColor FColor = clBtnFace;
  bool FParentColor = false;
  std::string FCaption;
  TFont FPolice;
  Qt::Alignment FAlignment = Qt::AlignHCenter;
  Qt::Alignment FVerticalAlignment = Qt::AlignVCenter;
};

class TNvSkinPanel : public TNvCustomSkinPanel {
 public:
  using TNvCustomSkinPanel::TNvCustomSkinPanel;
};

class TNvSkinPanelTransparent : public TNvSkinPanel {
 public:
  using TNvSkinPanel::TNvSkinPanel;
  bool Transparent() const { return FTransparent; }
  // Repaints the panel, even when unchanged.
  void SetTransparent(bool AValue);

 protected:
  void paintEvent(QPaintEvent* AEvenement) override;

 private:
  bool FTransparent = true;
};

}  // namespace nv
