// The drawing helpers of the skinned controls (buttons, scroll bars, gauges, panels, boxes, file and
// shell controls): the parent's background under a control, the placing and drawing of a button's
// glyph and caption, a dotted focus frame, and the window region of rounded or cut corners.
//
// Rectangles are taken with exclusive right and bottom edges: Right = left + width, Bottom = top +
// height, as the layouts below compute. Layouts: 0 glyph left of the caption, 1 right, 2 above, 3
// below. A margin of -1 centres glyph and caption together.
//
// Plain functions on a painter; no state. Main thread (they draw).
#pragma once

#include <cstdint>
#include <string>

#include <QPainter>
#include <QPoint>
#include <QRect>
#include <QRegion>
#include <QWidget>

#include "app/graphiques.h"
#include "core/couleurs.h"

namespace nv {

// Paints into the painter, in the control's coordinates, what the control's parent shows under it:
// its background and, with APeindre, its own painting (not its children). Nothing without a parent.
void PeindreFondParent(QPainter& ACanvas, QWidget* AControl, bool APeindre);

// The page of a tab widget that holds the control, when its parent is one; nullptr otherwise.
QWidget* FeuilleOngletParente(const QWidget* AControl);

// What lies behind a transparent control: under a tab page, the tab widget's own drawing under the
// control (the page's background is passed over); elsewhere its parent's (PeindreFondParent).
void PeindreFondDerriere(QPainter& ACanvas, QWidget* AControl, bool APeindre);

// A container's own colour carried in its palette, for the children that take their parent's
// (APropre false: the palette is its parent's again). Repaints the container.
void PorterCouleurPropre(QWidget& AControle, bool APropre, TColor AColor);

// The glyph's and the caption's top-left points.
void CalculerDispositionGlyphe(int32_t ALayout, const QRect& ARect, int32_t ALargeurGlyphe, int32_t AHauteurGlyphe,
                               int32_t ALargeurTexte, int32_t AHauteurTexte, int32_t AMargin, int32_t AEspacement,
                               QPoint& APositionGlyphe, QPoint& APositionTexte);

// The caption (transparent background, centred in its measured size widened by 2; an "&" underlines
// the accelerator's letter) then glyph number
// ANumeroGlyphe (from 1) of the strip of ANbGlyphes, drawn with its $00FF00FF pixels left out; one
// pixel right and down when pressed.
void DessinerGlypheEtTexte(QPainter& ACanvas, const QRect& ARect, bool AEnfonce, int32_t ANumeroGlyphe,
                           int32_t ANbGlyphes, const TBitmap* AGlyphe, const std::string& ATexte, int32_t ALayout,
                           int32_t AMargin, int32_t AEspacement);

// The next point of the rectangle's border, walking clockwise from the top-left corner.
QPoint PointSuivantContour(const QPoint& APoint, const QRect& ARect);

// Every other point of the border, the first one with ADebutTrace; nothing for an empty rectangle.
void DessinerRectanglePointille(QPainter& ACanvas, const QRect& ARect, TColor AColor, bool ADebutTrace);

// The window region of the control: 0 a rounded rectangle (corners of 5 by 5), 1 the rectangle with
// three pixels cut at each left corner and six at each right one, any other shape the plain rectangle.
QRegion CreerRegionControle(const QWidget* AControl, int32_t AType);

}  // namespace nv
