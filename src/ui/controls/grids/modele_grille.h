// The week grid's rules without a window: its option types, the layout of the viewport, the cells and
// the two title frames from the grid's size, the cell under a pixel and the pixels of a cell, the style
// and drawing of the lines between cells, the cells' painting order with the owner's data pointers, the
// outer frame, the titles with their separators and clickable rectangles, the scrolling that brings a
// cell or a block into view, the selection rules by option and the snapping of a bar to cell
// boundaries. The widgets of grille.h and nv_grille.h apply these; the tests check them headless on a
// recording surface (canevas_grille.h).
//
// Cells count from 0; the selected row and column count from 1 (0 = none). Pixel rectangles are QRects
// (exclusive right and bottom in the drawing's arithmetic: left, top, width, height). Plain functions
// and values; no state. Main thread.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <QRect>
#include <QSize>

#include "core/couleurs.h"
#include "ui/controls/grids/canevas_grille.h"

namespace nv {

enum class TGrilleOption : uint8_t { go_NoSelection, go_RowSelection, go_ColSelection, go_Selection };
enum class TScrollingOption : uint8_t { so_Continu, so_Increments };
enum class TEscapeOption : uint8_t { es_Clavier, es_ClickAilleurs };
// A set of escape options: bit n is the option of ordinal n.
using TEscapeOptions = uint8_t;
constexpr TEscapeOptions EnsembleEscape(TEscapeOption AOption) {
  return static_cast<TEscapeOptions>(1u << static_cast<uint8_t>(AOption));
}
constexpr bool ContientEscape(TEscapeOptions AEnsemble, TEscapeOption AOption) {
  return (AEnsemble & EnsembleEscape(AOption)) != 0;
}
enum class TPrioriteAffichage : uint8_t { paLignes, paColonnes };
enum class TSeparateurGrille : uint8_t { ssDefaut, ssSeparateur, ssPlein, ssDemi, ssTiers };
enum class TCadreAdjust : uint8_t { caBarre, caLeft, caCenter, caRight };
enum class TypeSeparateur : uint8_t { sp_Aucun, sp_SimpleTrait, sp_Onglet, sp_OngletEspace, sp_Aplat };
enum class TDirectionStyle : uint8_t { ssHorizontal = 1, ssVertical = 2 };
using TCadreStyle = TDirectionStyle;
enum class TypeModeCreationBlocManuelle : uint8_t { MCBM_Indetermine, MCBM_Inactif, MCBM_Actif };

struct TCoordonneeGrille {
  int32_t Colonne = 0;
  int32_t Ligne = 0;
  friend bool operator==(const TCoordonneeGrille&, const TCoordonneeGrille&) = default;
};
// A cell from its row and its column, in that order.
constexpr TCoordonneeGrille CoordonneeGrille(int32_t ALigne, int32_t AColonne) { return {AColonne, ALigne}; }

// The top-left visible cell: X the column, Y the row.
struct TGrilleCoord {
  int32_t X = 0;
  int32_t Y = 0;
  friend bool operator==(const TGrilleCoord&, const TGrilleCoord&) = default;
};

// A block of cells: Left/Top the first column/row, Right/Bottom the last.
struct TGrilleRect {
  int32_t Left = 0;
  int32_t Top = 0;
  int32_t Right = 0;
  int32_t Bottom = 0;
  friend bool operator==(const TGrilleRect&, const TGrilleRect&) = default;
};

// What the layout reads of the grid.
struct TReglagesGrille {
  int32_t ColCount = 6;
  int32_t RowCount = 20;
  int32_t MaxVisibleCol = 6;
  int32_t MaxVisibleRow = 6;
  int32_t MinColWidth = 0;
  int32_t MinRowHeight = 0;
  int32_t MargeDroite = 0;
  int32_t MargeBasse = 0;
  int32_t EpaisseurTitreColonnes = 30;
  int32_t EpaisseurTitreLignes = 30;
  TCadreStyle CadrePrioritaire = TCadreStyle::ssHorizontal;
  TCadreAdjust HorzCadreAdjust = TCadreAdjust::caLeft;
  TCadreAdjust VertCadreAdjust = TCadreAdjust::caLeft;
};

// The layout's answer, in the grid's pixels.
struct TDispositionGrille {
  bool VueVisible = false;
  int32_t ColWidth = 0;
  int32_t RowHeight = 0;
  int32_t VisibleCol = 0;
  int32_t VisibleRow = 0;
  bool BarreHorizontaleVisible = false;
  bool BarreVerticaleVisible = false;
  QRect Vue;   // the viewport, bars included
  QSize Zone;  // the full cell zone
  QRect CadreColonnes;
  QRect CadreLignes;
  bool CadresPlaces = false;  // false when the layout stopped before placing the frames
};

// The layout of a grid of ATaille pixels whose bevels take ABevel pixels a side; the bars' thickness
// when shown.
TDispositionGrille CalculerDisposition(const TReglagesGrille& AReglages, QSize ATaille, int32_t ABevel,
                                       int32_t ALargeurBarreVerticale, int32_t AHauteurBarreHorizontale);

// A title frame's pieces, in the frame's pixels: the inner panel that clips the labels, and the label
// zone inside the inner panel.
struct TDispositionCadre {
  QRect PanelInterieur;
  QRect ZoneLibelles;
};
// AZoneCellules: the cell zone in the viewport's pixels (negative left/top once scrolled); ACadre: the
// frame's rectangle in the grid.
TDispositionCadre DisposerCadre(TCadreStyle AStyle, const TReglagesGrille& AReglages,
                                const TDispositionGrille& ADisposition, const QRect& AZoneCellules, const QRect& ACadre,
                                int32_t ABevel);

// The pixels of a cell in the cell zone (two pixels taller than a row).
QRect CoordToRect(TCoordonneeGrille ACoord, int32_t AColWidth, int32_t ARowHeight);
// The cell under a pixel of the cell zone, clamped into the grid; (0, 0) while a cell size is 0.
TCoordonneeGrille PointToCoord(int32_t AX, int32_t AY, int32_t AColWidth, int32_t ARowHeight, int32_t AColCount,
                               int32_t ARowCount);
QRect GrilleRectToRect(const TGrilleRect& ABloc, int32_t AColWidth, int32_t ARowHeight);

// The style a line gets by default: ssPlein every ACellules, ssDemi half-way, ssTiers otherwise.
TSeparateurGrille StyleParDefaut(int32_t AIndice, int32_t ACellules);

// What the line drawing reads of the grid.
struct TStyleLignes {
  int32_t ColWidth = 0;
  int32_t RowHeight = 0;
  int32_t ColCount = 0;
  int32_t RowCount = 0;
  int32_t CellulesParLigne = 2;
  int32_t CellulesParColonne = 1;
  bool Cell3D = true;
  TColor LinesColor = clWhite;
  TColor Color = clBtnFace;  // the grid's colour: the separators' lines
};
// The owner's answer for the line before a cell, ssDefaut for the default rule; none: the default.
using TRequeteSeparateur = std::function<TSeparateurGrille(TDirectionStyle ADirection, TCoordonneeGrille ACoord)>;
// The lines across the rows (ssHorizontal) or down the columns (ssVertical) of a cell zone of AZone.
void DessinerLignes(ICanevasGrille& ACanevas, const TStyleLignes& AStyle, QSize AZone, TDirectionStyle ADirection,
                    const TRequeteSeparateur& ARequete);
// The zone's outer frame: flat in ACouleurCadre below a bevel width of 1, else a 3-D frame (black at the
// top and left, highlight at the bottom and right).
void DessinerCadreZone(ICanevasGrille& ACanevas, const QRect& AClient, int32_t ABevelWidth, TColor ACouleurCadre);

// The owner's data pointers kept in step with the cells' painting.
struct TPointeursGrille {
  std::function<void()> SauverLigne, SauverColonne, RestaurerLigne, RestaurerColonne;
  std::function<void(TCoordonneeGrille)> PremierLigne, PremierColonne, AvancerLigne, AvancerColonne;
};
// Every cell of the zone in the painting order, its rectangle, and the pointer calls around; ADessiner
// receives only the cells whose rectangle meets the surface's painted region.
void ParcourirCellules(ICanevasGrille& ACanevas, TPrioriteAffichage APriorite, int32_t AColWidth, int32_t ARowHeight,
                       QSize AZone, const TPointeursGrille& APointeurs,
                       const std::function<void(int32_t AColonne, int32_t ALigne, const QRect& ARect)>& ADessiner);

// What a label zone's painting reads.
struct TStyleTitres {
  TCadreStyle Style = TCadreStyle::ssHorizontal;
  TCadreAdjust Adjust = TCadreAdjust::caLeft;
  TypeSeparateur Separateur = TypeSeparateur::sp_Aucun;
  bool Transparent = false;
  int32_t Orientation = 0;
  int32_t Nombre = 0;     // ColCount, resp. RowCount
  int32_t Taille = 0;     // ColWidth, resp. RowHeight
  int32_t Selection = 0;  // ColSelection, resp. RowSelection
  QRect Zone;             // the label zone's client rectangle
  int32_t Origine = 0;    // the cell zone's origin less the label zone's along the axis (at least 0)
  TColor CouleurFond = clBtnFace;
  TColor CouleurSeparateur = clBlack;
  bool AvecDoubleClic = false;
};
// The owner's painting of title k (from 1): it may change the rectangle, answers whether it drew.
using TDessinTitre = std::function<void(QRect& ARect, int32_t AIndice, bool ASelectionne, bool& ADraw)>;
// The titles painted; ARectangles receives the clickable rectangle of each title (index from 0),
// empty for a title not drawn.
void DessinerTitres(ICanevasGrille& ACanevas, const TStyleTitres& AStyle, const std::vector<std::string>& ATitres,
                    const TDessinTitre& ADessin, std::vector<QRect>& ARectangles);
// The rectangle of title k (from 1) in the label zone.
QRect RectangleTitre(const TStyleTitres& AStyle, int32_t AIndice, int32_t ATaillePolice);
// The number of the first title whose rectangle holds the point, or -1.
int32_t PointSurLibelle(const std::vector<QRect>& ARectangles, int32_t AX, int32_t AY);

// One axis of ClampInView: the bar position that shows cell ACellule (none asked when negative).
int32_t PositionPourCellule(int32_t APosition, int32_t ATailleCellule, int32_t AVisibles, int32_t ACellule);
// One axis of ScrollInView: the bar position that shows cells APremiere to ADerniere (the first when
// they do not fit; nothing asked when either is negative).
int32_t PositionPourBloc(int32_t APosition, int32_t ATailleCellule, int32_t AVisibles, int32_t APremiere,
                         int32_t ADerniere);

// The top-left visible cell from the bars' positions, rounded to the nearest cell.
TGrilleCoord TopLeftArrondi(int32_t APositionH, int32_t APositionV, int32_t AColWidth, int32_t ARowHeight);
// The same truncated to the cell the position is in.
TGrilleCoord TopLeftTronque(int32_t APositionH, int32_t APositionV, int32_t AColWidth, int32_t ARowHeight);

// A bar moved from AAncienne to APosition with cells APas pixels long: false when no cell boundary
// was crossed; otherwise ACorrigee is the position snapped down to a boundary, or -1 when the
// position is on one already.
bool CorrigerChangementBarre(int32_t AAncienne, int32_t APosition, int32_t APas, int32_t& ACorrigee);

// The selection rules: the row (resp. column) selection the option lets change.
constexpr bool OptionSelectionneLignes(TGrilleOption AOption) {
  return AOption == TGrilleOption::go_RowSelection || AOption == TGrilleOption::go_Selection;
}
constexpr bool OptionSelectionneColonnes(TGrilleOption AOption) {
  return AOption == TGrilleOption::go_ColSelection || AOption == TGrilleOption::go_Selection;
}

}  // namespace nv
