// The product's panel (`TZyVCustomPanel`, published as `TZyVPanel`): drawn entirely by itself, from the
// outside in: an outer bevel, a band of Color BorderWidth wide, an inner bevel, the inside in Color
// (DisabledColor when disabled, unless clNone), and a one-line caption centred vertically (none when
// the line does not fit); "&" marks an accelerator unless AvecEtCommercial.
//
// LargeurBord, read by the panels built on it, is BorderWidth + BevelWidth per bevel that is drawn +
// 1 for a single border; it is recomputed whenever one of them changes. The children are aligned
// inside the frame: the panel's contents margins are the frame's thickness, so a layout set on it or
// `RectangleAlignement` keeps them off the bevels. A single border is drawn one pixel wide outside
// the client rectangle (`RectangleClient`). Disabling the panel disables each direct child; a resize
// raises OnPreResize and OnPostResize around the widget's own handling. ParamWidth and ParamHeight
// reach every panel of the subtree.
//
// Ownership: a widget owned by its parent. Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include <QWidget>

#include "core/couleurs.h"
#include "ui/controls/skins/evenements_controles.h"

namespace nv {

enum class TBevelCut : uint8_t { bvNone, bvLowered, bvRaised, bvSpace };
enum class TBorderStyleZyV : uint8_t { bsNone, bsSingle };
enum class TAlignmentZyV : uint8_t { taLeftJustify, taRightJustify, taCenter };

// A 3-D frame AEpaisseur pixels wide along ARect's inside edges, ARect then shrunk by it.
void Frame3DZyV(class QPainter& ACanvas, class QRect& ARect, TColor AHautGauche, TColor ABasDroite, int32_t AEpaisseur);

class TZyVCustomPanel : public QWidget {
 public:
  explicit TZyVCustomPanel(QWidget* AParent = nullptr);

  TAlignmentZyV Alignment() const { return FAlignment; }
  void SetAlignment(TAlignmentZyV AValue);
  TColor Color() const { return FColor; }
  void SetColor(TColor AValue);
  TColor DisabledColor() const { return FDisabledColor; }
  void SetDisabledColor(TColor AValue);
  TColor BevelInnerLightColor() const { return FBevelInnerLightColor; }
  void SetBevelInnerLightColor(TColor AValue);
  TColor BevelInnerShadowColor() const { return FBevelInnerShadowColor; }
  void SetBevelInnerShadowColor(TColor AValue);
  TColor BevelOuterLightColor() const { return FBevelOuterLightColor; }
  void SetBevelOuterLightColor(TColor AValue);
  TColor BevelOuterShadowColor() const { return FBevelOuterShadowColor; }
  void SetBevelOuterShadowColor(TColor AValue);
  TBevelCut BevelInner() const { return FBevelInner; }
  void SetBevelInner(TBevelCut AValue);
  TBevelCut BevelOuter() const { return FBevelOuter; }
  void SetBevelOuter(TBevelCut AValue);
  int32_t BevelWidth() const { return FBevelWidth; }
  void SetBevelWidth(int32_t AValue);
  int32_t BorderWidth() const { return FBorderWidth; }
  void SetBorderWidth(int32_t AValue);
  TBorderStyleZyV BorderStyle() const { return FBorderStyle; }
  void SetBorderStyle(TBorderStyleZyV AValue);
  bool Locked() const { return FLocked; }
  void SetLocked(bool AValue) { FLocked = AValue; }
  const std::string& Caption() const { return FCaption; }
  void SetCaption(const std::string& AValue);
  bool AvecEtCommercial() const { return FAvecEtCommercial; }
  void SetAvecEtCommercial(bool AValue);
  int32_t LargeurBord() const { return FLargeurBord; }
  int32_t ParamWidth() const { return FParamWidth; }
  void SetParamWidth(int32_t AValue);
  int32_t ParamHeight() const { return FParamHeight; }
  void SetParamHeight(int32_t AValue);

  // The widget less its single border.
  QRect RectangleClient() const;
  // The client rectangle less the band and the bevels: where the children are aligned.
  QRect RectangleAlignement() const;
  void InvalidateChilds();

  TNotifyEventControle OnPreResize;
  TNotifyEventControle OnPostResize;

 protected:
  virtual void DoPreResize();
  virtual void DoPostResize();
  void paintEvent(QPaintEvent* AEvenement) override;
  void resizeEvent(QResizeEvent* AEvenement) override;
  void changeEvent(QEvent* AEvenement) override;

 private:
  void MettreAJourLargeurBord();
  void SetCouleur(TColor& AChamp, TColor AValue);

  TColor FColor = clBtnFace;
  TColor FDisabledColor = clBtnFace;
  TColor FBevelInnerLightColor = clBtnHighlight;
  TColor FBevelInnerShadowColor = clBtnShadow;
  TColor FBevelOuterLightColor = clBtnHighlight;
  TColor FBevelOuterShadowColor = clBtnShadow;
  TBevelCut FBevelInner = TBevelCut::bvNone;
  TBevelCut FBevelOuter = TBevelCut::bvRaised;
  int32_t FBevelWidth = 1;
  int32_t FBorderWidth = 0;
  TBorderStyleZyV FBorderStyle = TBorderStyleZyV::bsNone;
  bool FLocked = false;
  int32_t FLargeurBord = 1;
  int32_t FParamWidth = 1;
  int32_t FParamHeight = 1;
  TAlignmentZyV FAlignment = TAlignmentZyV::taCenter;
  bool FAvecEtCommercial = false;
  std::string FCaption;
};

class TZyVPanel : public TZyVCustomPanel {
 public:
  using TZyVCustomPanel::TZyVCustomPanel;
};

}  // namespace nv
