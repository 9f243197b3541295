// The product's popup menu (`TNvPopupMenu`): a QMenu with the colours its owner-drawn items take from
// the skin's colour set (the skin manager assigns them, gestion_skin.h). The fields are only read at
// the menu's next drawing; assigning them repaints nothing.
//
// Main thread only.
#pragma once

#include <cstdint>

#include <QMenu>

#include "core/couleurs.h"

namespace nv {

class TNvPopupMenu : public QMenu {
 public:
  using QMenu::QMenu;

  bool FDegrade = false;  // the background is a gradient from FColor to FEndGradientColor
  TColor FColor = clWhite;
  TColor FEndGradientColor = clWhite;
  TColor FBarColor = clBtnFace;  // the band at the items' left
  int32_t FBarWidth = 0;
  TColor FSelectedColor = clHighlight;
  TColor FSelectedBorderColor = clHighlight;
  TColor FSeparatorColor = clBtnShadow;
};

}  // namespace nv
