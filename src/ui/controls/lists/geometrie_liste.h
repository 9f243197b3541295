// The owner-drawn list's geometry, computed from its model and its window's sizes, never stored: the
// drawing geometry (`TListZyVDrawInfo`), the cell under a point, the rectangle of a block of cells,
// the greatest top-left at which a cell is still the last fully visible one, the pixel distances of a
// scroll, the single column's pixel offsets, and the grab zones of column sizing.
//
// Coordinates are client pixels; rectangles (`TListRect`) have exclusive right and bottom edges.
// Vertical lines between columns are `EffectiveHorzLineWidth` wide, horizontal lines between rows
// `EffectiveVertLineWidth`; a point on a line belongs to the cell left of (above) it. Right fixed
// columns are laid against `CoinFixeDroitX` (the system keeps their count at 0). Plain functions; no
// state.
#pragma once

#include <cstdint>

#include "ui/controls/lists/modele_liste.h"

namespace nv {

struct TListZyVDrawInfo {
  int32_t EffectiveHorzLineWidth = 0;
  int32_t EffectiveVertLineWidth = 0;
  int32_t FixedBoundaryX = 0;
  int32_t FixedBoundaryY = 0;
  int32_t ListBoundaryX = 0;
  int32_t ListBoundaryY = 0;
  int32_t CoinFixeDroitX = 0;
  int32_t CoinFixeDroitY = 0;
  int32_t ListHeight = 0;
  int32_t ListWidth = 0;
  int32_t LastFullVisibleCol = 0;
  int32_t LastFullVisibleRow = 0;
  int32_t FullVisBoundaryX = 0;
  int32_t FullVisBoundaryY = 0;
};

// What the geometry needs of the window besides the model.
struct TFenetreListe {
  int32_t Largeur = 0;                   // the control's width, its border included
  bool BordureSimple = true;             // bsSingle: 4 pixels of frame
  int32_t LargeurAscenseurVertical = 0;  // the vertical bar's width when it shows, else 0
  bool EstNvSkinListe = false;
};

void CalcFixedInfo(const TModeleListe& AModele, const TFenetreListe& AFenetre, TListZyVDrawInfo& ADrawInfo);
void CalcDrawInfo(const TModeleListe& AModele, const TFenetreListe& AFenetre, int32_t ALargeurClient,
                  int32_t AHauteurClient, TListZyVDrawInfo& ADrawInfo);
// (-1, -1) outside every cell.
TListCoord CalcCoordFromPoint(const TModeleListe& AModele, int32_t X, int32_t Y, const TListZyVDrawInfo& ADrawInfo);
// Empty (0, 0, 0, 0) for a block not shown; with AAvecLignes the lines right of and below it.
TListRect BoxRect(const TModeleListe& AModele, const TListZyVDrawInfo& ADrawInfo, int32_t ALeft, int32_t ATop,
                  int32_t ARight, int32_t ABottom, bool AAvecLignes = false);
inline TListRect CellRect(const TModeleListe& AModele, const TListZyVDrawInfo& ADrawInfo, int32_t ACol, int32_t ARow) {
  return BoxRect(AModele, ADrawInfo, ACol, ARow, ACol, ARow);
}
TListCoord CalculerHautGaucheMax(const TModeleListe& AModele, TListCoord ACoord, const TListZyVDrawInfo& ADrawInfo);

// The pixel distances the content moves when the top-left goes from AAncien to the model's (negative
// towards higher indices), and whether the whole list must be painted again instead (more than a
// screen passed over).
struct TDefilementListe {
  int32_t DX = 0;
  int32_t DY = 0;
  bool ToutRepeindre = false;
};
TDefilementListe CalculerDefilement(const TModeleListe& AModele, const TListZyVDrawInfo& ADrawInfo, TListCoord AAncien);

enum class TScrollCode : uint8_t {
  scLineUp,
  scLineDown,
  scPageUp,
  scPageDown,
  scPosition,
  scTrack,
  scTop,
  scBottom,
  scEndScroll
};
// The single column's new offset for a horizontal scroll action, within 0 .. max(0, width of column 0
// - client width): a line is ALargeurZero (the width of "0"), a page the client width.
int32_t NouvelOffsetColonneUnique(const TModeleListe& AModele, int32_t ALargeurClient, int32_t ALargeurZero,
                                  TScrollCode ACode, int32_t APos);
// The new top-left coordinate along one bar (AHorizontal: LeftCol) for a scroll action, within the
// minimum (the fixed count) and the greatest top-left.
int32_t NouvelleValeurDefilement(const TModeleListe& AModele, const TListZyVDrawInfo& ADrawInfo, bool AHorizontal,
                                 TScrollCode ACode, int32_t APos);

// The grab zone of a column's right edge under a point of the title rows (goColSizing).
struct TEtatRedimensionnement {
  bool Actif = false;
  int32_t SizingIndex = 0;
  int32_t SizingPos = 0;
  int32_t SizingOfs = 0;
};
TEtatRedimensionnement CalculerEtatRedimensionnement(const TModeleListe& AModele, const TListZyVDrawInfo& ADrawInfo,
                                                     int32_t X, int32_t Y);
// The width a sizing gesture ending at ASizingPos gives; it applies only when it exceeds 1.
int32_t LargeurApresRedimensionnement(const TModeleListe& AModele, const TListZyVDrawInfo& ADrawInfo,
                                      int32_t ASizingIndex, int32_t ASizingPos);

}  // namespace nv
