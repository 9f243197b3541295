// Display utilities the controls share: measuring a text in a font and sizing a combo box or a button
// to its content (`TNvRetaillageObjet`), painting a parent's background under a control, gradients
// and hatching (`TNvDessinerObjet`), writing a text in a rectangle, doubling ampersands and shortening
// a text or a path to a width (`TNvEcrireTexte`).
//
// Rectangles are taken with exclusive right and bottom edges where the drawing counts pixels. Colours
// must be plain: a system colour given to a gradient, or a rectangle with a negative coordinate given
// to the hatching, raises ERangeError. Class operations only; no state. Main thread (they measure and
// draw with fonts).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <QComboBox>
#include <QPainter>
#include <QPushButton>
#include <QRect>
#include <QWidget>

#include "app/graphiques.h"
#include "ui/controls/skins/police.h"

namespace nv {

class TNvRetaillageObjet {
 public:
  TNvRetaillageObjet() = delete;
  static int32_t LargeurTexteSelonPolice(const TFont& AFont, const std::string& ATexte);
  static int32_t HauteurTexteSelonPolice(const TFont& AFont, const std::string& ATexte);
  // With ASelonCharte the font "Arial" bold 8 and the height 20; the width: the widest item (or the
  // text when no item is selected) plus 25.
  static void RetaillerComboFonctionContenu(QComboBox& ACombo, bool ASelonCharte);
  // With ASelonCharte the font "Arial" 8, the height 26 and the width max(text + 30, 75); otherwise
  // the width of the text.
  static void RetaillerBoutonPourTexte(QPushButton& ABouton, const std::string& ATexte, bool ASelonCharte);
};

// Text formats of `AfficherChaineDansCanvas` and of the text-drawing routines (or'ed; DT_LEFT and
// DT_TOP are the defaults).
inline constexpr uint16_t DT_LEFT = 0x0000;
inline constexpr uint16_t DT_TOP = 0x0000;
inline constexpr uint16_t DT_CENTER = 0x0001;
inline constexpr uint16_t DT_RIGHT = 0x0002;
inline constexpr uint16_t DT_VCENTER = 0x0004;
inline constexpr uint16_t DT_BOTTOM = 0x0008;
inline constexpr uint16_t DT_WORDBREAK = 0x0010;
inline constexpr uint16_t DT_SINGLELINE = 0x0020;
inline constexpr uint16_t DT_EXPANDTABS = 0x0040;
inline constexpr uint16_t DT_CALCRECT = 0x0400;
inline constexpr uint16_t DT_NOPREFIX = 0x0800;

class TNvDessinerObjet {
 public:
  TNvDessinerObjet() = delete;
  // The control's parent painted under it (its background, and with APaint its own painting).
  static void DoTrans(QPainter& ACanvas, QWidget* AControl, bool APaint);
  // Colours from one vertex to the next, horizontally (along x) or vertically; the rectangle's origin
  // is not added (client rectangles).
  static void DrawGradient(QPainter& ACanvas, const QRect& ARect, const std::vector<TColor>& ACouleurs,
                           bool AHorizontal);
  // Diagonal stripes AEspacement pixels wide separated by AEpaisseur pixels, painted pixel by pixel.
  static void DessinerHachures(TBitmap& ABitmap, const QRect& ARect, uint32_t AEspacement, uint32_t AEpaisseur,
                               TColor ACouleur);
};

class TNvEcrireTexte {
 public:
  TNvEcrireTexte() = delete;
  // The text in the rectangle, no background, on one line unless word wrap is asked; a centred text
  // wider than the rectangle is written from the left, 3 pixels inside.
  static void AfficherChaineDansCanvas(QPainter& ACanvas, const QRect& ARect, const std::string& AText,
                                       uint16_t AFormat);
  static std::string DoublerEperluette(const std::string& ACaption);
  // Shortened, with the suffix, until narrower than ATaille (the canvas's font).
  static void Truncate(std::string& AChaine, const QPainter* ACanvas, int32_t ATaille,
                       const std::string& AStrAAjouterSiDepassement);
  // A path shortened in its middle folders with "...".
  static std::string TruncatePath(const std::string& APath, const QPainter* ACanvas, int32_t ATaille);
};

}  // namespace nv
