// The model of the owner-drawn list, plain and headless: the grid's counts (columns, rows, fixed
// columns at the left and right, title rows), the column widths and row heights, the top-left,
// current and anchor cells, the options, and the selection set of data row numbers. The widget stores
// no data of its owner: it paints from this model and the owner's cursor.
//
// Rows 0 .. FixedRows - 1 are title rows; data row number n (from 1) is grid row n + FixedRows - 1.
// Extent arrays exist only once a size differs from the default (`TTableauExtents`); a count of
// 134217726 or more is refused. The setters follow the list's rules: a negative column or row count
// counts as 1, a column count of 0 drops the fixed columns first, fixed counts are clamped by a size
// change but refused by their own setters ("Indice de grille hors limites", "Le nombre de colonnes
// fixes doit être inférieur au nombre de colonnes", "Le nombre de lignes fixes doit être inférieur au
// nombre de lignes"), all raised as EInvalidListOperation. A size change that fails puts the old
// counts and extents back before the error goes on.
//
// The widget is told through the hooks (`Repeindre`, `NombreLignesModifie`, `DimensionsModifiees`,
// `LargeursColonnesModifiees`, `HauteursLignesModifiees`, `PeutSelectionnerCellule`); an unset hook
// does nothing (a cell may then be selected). One thread: the widget's.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "core/listes.h"
#include "core/objet.h"

namespace nv {

NV_EXCEPTION(EInvalidListOperation, Exception)

inline constexpr const char* MsgIndiceGrilleHorsLimites = "Indice de grille hors limites";
inline constexpr const char* MsgColonnesFixesTropNombreuses =
    "Le nombre de colonnes fixes doit être inférieur au nombre de colonnes";
inline constexpr const char* MsgLignesFixesTropNombreuses =
    "Le nombre de lignes fixes doit être inférieur au nombre de lignes";
inline constexpr const char* MsgGrilleTropGrande = "Grille trop grande pour l'opération";
inline constexpr int32_t NombreMaxExtents = 134217726;
// The names of the sizes a form stores for a list.
inline constexpr const char* ProprieteColWidths = "ColWidths";
inline constexpr const char* ProprieteRowHeights = "RowHeights";

struct TListCoord {
  int32_t X = 0;
  int32_t Y = 0;
  bool operator==(const TListCoord&) const = default;
};

struct TListRect {
  int32_t Left = 0;
  int32_t Top = 0;
  int32_t Right = 0;
  int32_t Bottom = 0;
  bool operator==(const TListRect&) const = default;
};

// The grid options (a 16-bit set).
enum TListOption : uint16_t {
  goFixedVertLine = 1 << 0,
  goFixedHorzLine = 1 << 1,
  goVertLine = 1 << 2,
  goHorzLine = 1 << 3,
  goRangeSelect = 1 << 4,
  goRowSizing = 1 << 5,
  goColSizing = 1 << 6,
  goRowMoving = 1 << 7,
  goColMoving = 1 << 8,
  goEditing = 1 << 9,
  goTabs = 1 << 10,
  goThumbTracking = 1 << 11,
};
using TListOptions = uint16_t;

// The product's options (an 8-bit set).
enum TZyVOption : uint8_t {
  AvecMultiSelec = 1 << 0,
  AvecCreation = 1 << 1,
  AvecSuppression = 1 << 2,
  AvecModification = 1 << 3,
  SansSelection = 1 << 4,
  AvecToggle = 1 << 5,
  AvecDeplacement = 1 << 6,
};
using TZyVOptions = uint8_t;
// The running mode, named by one option: none idle, AvecCreation editing the creation row,
// AvecModification editing a row, AvecSuppression dragging to delete, AvecDeplacement dragging to move.
using TListZyVModeState = TZyVOptions;

// Column widths or row heights: none until a size differs from the default.
class TTableauExtents {
 public:
  bool Existe() const { return FExiste; }
  int32_t Nombre() const { return static_cast<int32_t>(FTailles.size()); }
  // The stored size below the count, else ADefaut.
  int32_t Taille(int32_t AIndex, int32_t ADefaut) const;
  void Ecrire(int32_t AIndex, int32_t ATaille) { FTailles[static_cast<size_t>(AIndex)] = ATaille; }
  // Created when absent; the existing sizes kept, new ones ADefaut; "Grille trop grande pour
  // l'opération" from 134217726 entries.
  void Redimensionner(int32_t ANombre, int32_t ADefaut);
  // Resized only when it exists.
  void RedimensionnerSiExiste(int32_t ANombre, int32_t ADefaut) {
    if (FExiste) Redimensionner(ANombre, ADefaut);
  }
  // The size at AOrigine moved to ADestination, those between shifted by one place.
  void Deplacer(int32_t AOrigine, int32_t ADestination);
  void Supprimer() {
    FExiste = false;
    FTailles.clear();
  }

 private:
  bool FExiste = false;
  std::vector<int32_t> FTailles;
};

class TModeleListe {
 public:
  TModeleListe();

  int32_t ColCount() const { return FColCount; }
  void SetColCount(int32_t AValue);
  int32_t RowCount() const { return FRowCount; }
  void SetRowCount(int32_t AValue);
  int32_t FixedCols() const { return FFixedCols; }
  void SetFixedCols(int32_t AValue);
  int32_t RightFixedCols() const { return FRightFixedCols; }
  void SetRightFixedCols(int32_t AValue);
  int32_t FixedRows() const { return FFixedRows; }
  void SetFixedRows(int32_t AValue);
  // Both counts at once, undone when it fails.
  void ChangerDimensions(int32_t ANewColCount, int32_t ANewRowCount);

  int32_t DefaultColWidth() const { return FDefaultColWidth; }
  void SetDefaultColWidth(int32_t AValue);
  int32_t DefaultRowHeight() const { return FDefaultRowHeight; }
  void SetDefaultRowHeight(int32_t AValue);
  int32_t DefaultMinColWidth() const { return FDefaultMinColWidth; }
  void SetDefaultMinColWidth(int32_t AValue);
  int32_t ColWidths(int32_t ACol) const { return FColWidths.Taille(ACol, FDefaultColWidth); }
  void SetColWidths(int32_t ACol, int32_t AValue);
  int32_t RowHeights(int32_t ARow) const { return FRowHeights.Taille(ARow, FDefaultRowHeight); }
  void SetRowHeights(int32_t ARow, int32_t AValue);
  const TTableauExtents& TableauLargeurs() const { return FColWidths; }
  const TTableauExtents& TableauHauteurs() const { return FRowHeights; }
  // The column widths (AColonnes) or row heights a form stores for the list, one per column (row):
  // none unless they are stored and, for a list of an inherited form, they differ from those of its
  // ancestor's list (AAncetre) in count or values.
  std::optional<std::vector<int32_t>> ExtentsSauves(bool AColonnes, const TModeleListe* AAncetre = nullptr) const;
  // Stored sizes read back, each in order through SetColWidths (SetRowHeights).
  void LireExtents(bool AColonnes, const std::vector<int32_t>& AValeurs);
  // A column or row moved to another place, its size with it.
  void DeplacerLargeur(int32_t AOrigine, int32_t ADestination) { FColWidths.Deplacer(AOrigine, ADestination); }
  void DeplacerHauteur(int32_t AOrigine, int32_t ADestination) { FRowHeights.Deplacer(AOrigine, ADestination); }

  int32_t ListLineWidth() const { return FListLineWidth; }
  void SetListLineWidth(int32_t AValue);
  TListOptions Options() const { return FOptions; }
  void SetOptions(TListOptions AValue);
  TZyVOptions ZyVOptions() const { return FZyVOptions; }
  // SansSelection takes AvecMultiSelec off; AvecCreation without a title row makes one.
  void SetZyVOptions(TZyVOptions AValue);

  TListZyVModeState ModeState() const { return FModeState; }
  void SetModeState(TListZyVModeState AValue) { FModeState = AValue; }

  TListCoord TopLeft() const { return FTopLeft; }
  int32_t LeftCol() const { return FTopLeft.X; }
  int32_t TopRow() const { return FTopLeft.Y; }
  // Stored as given; the widget scrolls.
  void SetTopLeft(TListCoord AValue) { FTopLeft = AValue; }
  int32_t ColOffset() const { return FColOffset; }
  void SetColOffset(int32_t AValue) { FColOffset = AValue; }
  int32_t Col() const { return FCurrent.X; }
  int32_t Row() const { return FCurrent.Y; }
  TListCoord Anchor() const { return FAnchor; }
  // The rectangle spanned by the current cell and the anchor.
  TListRect Selection() const;
  // The cell made current ("Indice de grille hors limites" outside the grid) unless refused; the
  // anchor follows it with ADeplacerAncre or without goRangeSelect. False when refused.
  bool DeplacerCourante(int32_t ACol, int32_t ARow, bool ADeplacerAncre);
  // A column (AColonnes) or a row moved from AOrigine to ADestination: the current cell and the anchor
  // follow it, those between shifting by one towards its old place.
  void SuivreDeplacement(bool AColonnes, int32_t AOrigine, int32_t ADestination);
  // Top-left, current cell and anchor on (FixedCols, FixedRows).
  void Initialiser();

  // The selection set of data row numbers.
  bool AjouterSelection(uint32_t ANoLigne) { return FTableSelection.Add(ANoLigne); }
  bool EnleverSelection(uint32_t ANoLigne) { return FTableSelection.Remove(ANoLigne); }
  void DeselectionnerLignes() { FTableSelection.Clear(); }
  bool LaLigneEstSelectionnee(uint32_t ANumeroLigne) const { return FTableSelection.Contains(ANumeroLigne); }
  int32_t NombreLignesSelectionnees() const { return FTableSelection.Count(); }
  // The AN-th selected row number in increasing order (from 1); 0 for 0 or beyond the count.
  uint32_t GetLigneSelectionnee(uint32_t AN) const;
  const EnsembleCardinal& TableSelection() const { return FTableSelection; }
  // Grid row of a data row number and back.
  int32_t LigneDeNumero(uint32_t ANoLigne) const { return static_cast<int32_t>(ANoLigne) + FFixedRows - 1; }
  uint32_t NumeroDeLigne(int32_t ARow) const { return static_cast<uint32_t>(ARow - FFixedRows + 1); }

  std::function<void()> Repeindre;
  std::function<void()> NombreLignesModifie;
  // The counts changed (after a size change that held): the bars' ranges follow.
  std::function<void()> DimensionsModifiees;
  std::function<void()> LargeursColonnesModifiees;
  std::function<void()> HauteursLignesModifiees;
  std::function<bool(int32_t ACol, int32_t ARow)> PeutSelectionnerCellule;

 private:
  void Signaler(const std::function<void()>& AHook) const {
    if (AHook) AHook();
  }
  void RedimensionnerExtents(int32_t AColCount, int32_t ARowCount);

  int32_t FColCount = 5;
  int32_t FRowCount = 5;
  int32_t FFixedCols = 1;
  int32_t FRightFixedCols = 0;
  int32_t FFixedRows = 1;
  int32_t FDefaultColWidth = 64;
  int32_t FDefaultRowHeight = 24;
  int32_t FDefaultMinColWidth = 5;
  int32_t FListLineWidth = 1;
  TListOptions FOptions = goFixedVertLine | goFixedHorzLine | goVertLine | goHorzLine | goRangeSelect | goThumbTracking;
  TZyVOptions FZyVOptions = AvecMultiSelec;
  TListZyVModeState FModeState = 0;
  TTableauExtents FColWidths;
  TTableauExtents FRowHeights;
  TListCoord FTopLeft;
  TListCoord FCurrent;
  TListCoord FAnchor;
  int32_t FColOffset = 0;
  EnsembleCardinal FTableSelection;
};

}  // namespace nv
