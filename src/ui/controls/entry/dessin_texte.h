// The product's text-drawing routines for cells and panels, on a painter whose brush fills and whose
// pen colour is the font's colour:
// - `DrawTextZyV` draws (or with DT_CALCRECT measures) a text with the DT_* formats of
//   ui/controls/skins/utilitaires_affichage.h: DT_VCENTER and DT_BOTTOM apply to a single line; without
//   DT_NOPREFIX an "&" underlines the next character ("&&" is one "&").
// - `DessinerTexte` draws without filling, "&" literally, on one line unless DT_WORDBREAK; a centred
//   text wider than the cell less 4 pixels starts 3 pixels inside the left edge instead (with
//   DT_WORDBREAK it stays centred, 3 pixels inside each edge, and wraps).
// - `DessinerTexteAvecMarges` fills the cell, then draws it so, narrowed by MargeH on the left and the
//   right and by MargeV at the top.
// - `DessinerTexteCentre` fills the cell and draws the text wrapped and centred, engraved (highlight
//   offset by one pixel under shadow) when not active; the pen is then left in the shadow colour.
// Rectangles have exclusive right and bottom edges in the drawing's arithmetic (QRect's width and
// height). The painter's background mode is restored. Plain functions; no state. Main thread.
#pragma once

#include <cstdint>
#include <string>

#include <QPainter>
#include <QRect>
#include <QString>

namespace nv {

// The rectangle the text took with DT_CALCRECT (its width and height from ARect's top-left), else ARect.
QRect DrawTextZyV(QPainter& ACanvas, const QRect& ARect, const QString& ATexte, uint16_t AFlags);
void DessinerTexte(QPainter& ACanvas, const QRect& ARect, const std::string& ATexte, uint16_t AFlags);
void DessinerTexteAvecMarges(QPainter& ACanvas, const QRect& ARect, int32_t AMargeH, int32_t AMargeV,
                             const std::string& ATexte, uint16_t AFlags);
void DessinerTexteCentre(QPainter& ACanvas, const QRect& ARect, const std::string& ATexte, bool AActif);

}  // namespace nv
