/*
 * Holds the grid's counts, sizes and cells and keeps them consistent with each other. The count
 * setters first bring the fixed counts into range, then go through ChangerDimensions, which
 * resizes the extent arrays and restores the former state if that fails. The fixed-count setters
 * check their value and then send the top-left, current and anchor cells back to the first free
 * cell through Initialiser. The size setters create an extent array at the first individual size.
 * Hooks run synchronously inside the setters, so a hook that calls back into the model re-enters
 * it.
 */
#include "ui/controls/lists/modele_liste.h"

#include <algorithm>

#include "core/garde_echec.h"

namespace nv {

// ---------------------------------------------------------------------------------------------------
// TTableauExtents

int32_t TTableauExtents::Taille(int32_t AIndex, int32_t ADefaut) const {
  // Reading outside the array gives the default, whereas Ecrire does no check and needs an index
  // its caller has tested.
  return FExiste && AIndex >= 0 && AIndex < Nombre() ? FTailles[static_cast<size_t>(AIndex)] : ADefaut;
}

void TTableauExtents::Redimensionner(int32_t ANombre, int32_t ADefaut) {
  // The refusal comes before any change, so a refused count leaves the array as it was.
  if (ANombre >= NombreMaxExtents) throw EInvalidListOperation(MsgGrilleTropGrande);
  FTailles.resize(static_cast<size_t>(std::max(ANombre, 0)), ADefaut);
  FExiste = true;
}

void TTableauExtents::Deplacer(int32_t AOrigine, int32_t ADestination) {
  // A move from or to a place outside the array is ignored without an error.
  if (!FExiste || AOrigine < 0 || ADestination < 0 || AOrigine >= Nombre() || ADestination >= Nombre()) return;
  // The rotation covers just the span between the two places. With 10, 20, 30, 40, moving 0 to 2
  // gives 20, 30, 10, 40, and moving 3 to 1 gives 10, 40, 20, 30.
  const auto debut = FTailles.begin();
  if (AOrigine < ADestination)
    std::rotate(debut + AOrigine, debut + AOrigine + 1, debut + ADestination + 1);
  else
    std::rotate(debut + ADestination, debut + AOrigine, debut + AOrigine + 1);
}

// ---------------------------------------------------------------------------------------------------
// TModeleListe

TModeleListe::TModeleListe() { Initialiser(); }

void TModeleListe::SetColCount(int32_t AValue) {
  if (AValue == FColCount) return;
  int32_t valeur = AValue;
  if (valeur == 0) {
    FFixedCols = 0;
    FRightFixedCols = 0;
  }
  // A value of -3 becomes one column, and a left fixed column is then dropped because a non-empty
  // grid must keep at least one column that scrolls.
  if (valeur < 0) valeur = 1;
  // With no column left there is no fixed column to keep below the count.
  if (valeur > 0 && FFixedCols >= valeur) FFixedCols = valeur - 1;
  // The right fixed columns are dropped altogether, not reduced. With one fixed on each side,
  // going from 5 columns to 2 keeps the left one and no right one.
  if (valeur > 0 && FRightFixedCols + FFixedCols >= valeur) FRightFixedCols = 0;
  ChangerDimensions(valeur, FRowCount);
}

void TModeleListe::SetRowCount(int32_t AValue) {
  if (AValue != FRowCount) {
    // Unlike columns, rows cannot fall to zero: 0 and negative values both give one row.
    const int32_t valeur = AValue <= 0 ? 1 : AValue;
    if (valeur < FFixedRows) FFixedRows = valeur;
    ChangerDimensions(FColCount, valeur);
  }
  // Sent even when the count is unchanged, unlike the other notifications of a size change.
  Signaler(NombreLignesModifie);
}

void TModeleListe::SetFixedCols(int32_t AValue) {
  if (AValue == FFixedCols) return;
  if (AValue < 0) throw EInvalidListOperation(MsgIndiceGrilleHorsLimites);
  // At least one column must remain between the fixed ones: with 5 columns and 1 fixed at the
  // right, 3 is accepted and 4 refused.
  if (AValue + FRightFixedCols >= FColCount) throw EInvalidListOperation(MsgColonnesFixesTropNombreuses);
  FFixedCols = AValue;
  // The starting cell depends on the fixed counts, so the scroll position, current cell and range
  // are all reset.
  Initialiser();
  Signaler(Repeindre);
}

void TModeleListe::SetRightFixedCols(int32_t AValue) {
  if (AValue == FRightFixedCols) return;
  if (AValue < 0) throw EInvalidListOperation(MsgIndiceGrilleHorsLimites);
  if (AValue + FFixedCols > FColCount) throw EInvalidListOperation(MsgColonnesFixesTropNombreuses);
  FRightFixedCols = AValue;
  Initialiser();
  Signaler(Repeindre);
}

void TModeleListe::SetFixedRows(int32_t AValue) {
  if (AValue == FFixedRows) return;
  if (AValue < 0) throw EInvalidListOperation(MsgIndiceGrilleHorsLimites);
  if (AValue > FRowCount) throw EInvalidListOperation(MsgLignesFixesTropNombreuses);
  FFixedRows = AValue;
  Initialiser();
  Signaler(Repeindre);
}

void TModeleListe::RedimensionnerExtents(int32_t AColCount, int32_t ARowCount) {
  // An absent array stays absent, so a grid with default sizes stores nothing however many rows it
  // has.
  FColWidths.RedimensionnerSiExiste(AColCount, FDefaultColWidth);
  FRowHeights.RedimensionnerSiExiste(ARowCount, FDefaultRowHeight);
  Signaler(Repeindre);
}

void TModeleListe::ChangerDimensions(int32_t ANewColCount, int32_t ANewRowCount) {
  const int32_t ancienColCount = FColCount, ancienRowCount = FRowCount;
  const int32_t ancienFixedCols = FFixedCols, ancienRightFixedCols = FRightFixedCols, ancienFixedRows = FFixedRows;
  FColCount = ANewColCount;
  FRowCount = ANewRowCount;
  // Direct callers don't pass through SetColCount, so the fixed columns are brought within the new
  // count here too.
  if (ANewColCount < FFixedCols + FRightFixedCols) {
    FFixedCols = ANewColCount;
    FRightFixedCols = 0;
  }
  if (ANewRowCount < FFixedRows) FFixedRows = ANewRowCount;
  {
    // The inner block ends the guard before the notifications, so an exception thrown by a hook
    // there does not undo a size change that held.
    auto retablissement = EnCasDEchec([&] {
      FColCount = ancienColCount;
      FRowCount = ancienRowCount;
      FFixedCols = ancienFixedCols;
      FRightFixedCols = ancienRightFixedCols;
      FFixedRows = ancienFixedRows;
      // Both arrays are resized back, since the columns may already have the new count when the
      // rows are refused.
      RedimensionnerExtents(FColCount, FRowCount);
    });
    RedimensionnerExtents(FColCount, FRowCount);
  }
  Signaler(DimensionsModifiees);
  Signaler(Repeindre);
}

void TModeleListe::SetDefaultColWidth(int32_t AValue) {
  // Every individual width is lost, even when the value equals the current default, which is why
  // there is no early return.
  FColWidths.Supprimer();
  FDefaultColWidth = std::max(AValue, FDefaultMinColWidth);
  Signaler(LargeursColonnesModifiees);
  Signaler(Repeindre);
}

void TModeleListe::SetDefaultRowHeight(int32_t AValue) {
  FRowHeights.Supprimer();
  FDefaultRowHeight = AValue;
  Signaler(HauteursLignesModifiees);
  Signaler(Repeindre);
}

void TModeleListe::SetDefaultMinColWidth(int32_t AValue) {
  if (AValue == FDefaultMinColWidth) return;
  // The default width is raised to the minimum in force before the change, not to the new one.
  if (FDefaultColWidth < FDefaultMinColWidth) FDefaultColWidth = FDefaultMinColWidth;
  // Each column needs a stored width before it can be raised on its own. Raising the minimum from
  // 5 to 80 with 5 columns at a default of 64 stores five widths of 80, while the default stays
  // 64.
  if (!FColWidths.Existe()) FColWidths.Redimensionner(FColCount, FDefaultColWidth);
  FDefaultMinColWidth = AValue;
  for (int32_t col = 0; col < FColWidths.Nombre(); ++col)
    if (FColWidths.Taille(col, FDefaultColWidth) < AValue) FColWidths.Ecrire(col, AValue);
  Signaler(LargeursColonnesModifiees);
  Signaler(Repeindre);
}

void TModeleListe::SetColWidths(int32_t ACol, int32_t AValue) {
  if (!FColWidths.Existe()) FColWidths.Redimensionner(FColCount, FDefaultColWidth);
  if (ACol < 0 || ACol >= FColWidths.Nombre()) throw EInvalidListOperation(MsgIndiceGrilleHorsLimites);
  // Sent before the write: a hook that read the size at once would still find the old one.
  Signaler(Repeindre);
  // A width below the minimum is raised to it, so 3 is stored as 5 when the minimum is 5. Row
  // heights have no such floor.
  FColWidths.Ecrire(ACol, std::max(AValue, FDefaultMinColWidth));
  Signaler(LargeursColonnesModifiees);
}

void TModeleListe::SetRowHeights(int32_t ARow, int32_t AValue) {
  if (!FRowHeights.Existe()) FRowHeights.Redimensionner(FRowCount, FDefaultRowHeight);
  if (ARow < 0 || ARow >= FRowHeights.Nombre()) throw EInvalidListOperation(MsgIndiceGrilleHorsLimites);
  Signaler(Repeindre);
  FRowHeights.Ecrire(ARow, AValue);
  Signaler(HauteursLignesModifiees);
}

std::optional<std::vector<int32_t>> TModeleListe::ExtentsSauves(bool AColonnes, const TModeleListe* AAncetre) const {
  const TTableauExtents& tableau = AColonnes ? FColWidths : FRowHeights;
  if (!tableau.Existe()) return std::nullopt;
  std::vector<int32_t> valeurs;
  const int32_t defaut = AColonnes ? FDefaultColWidth : FDefaultRowHeight;
  for (int32_t i = 0; i < tableau.Nombre(); ++i) valeurs.push_back(tableau.Taille(i, defaut));
  if (AAncetre) {
    // The ancestor is asked without an ancestor of its own, so its full sizes are compared. If it
    // stores none, this list's sizes are returned.
    const std::optional<std::vector<int32_t>> ancetre = AAncetre->ExtentsSauves(AColonnes);
    if (ancetre && *ancetre == valeurs) return std::nullopt;
  }
  return valeurs;
}

void TModeleListe::LireExtents(bool AColonnes, const std::vector<int32_t>& AValeurs) {
  // More values than columns or rows raise the index error at the first one too many, with the
  // earlier ones already applied.
  for (size_t i = 0; i < AValeurs.size(); ++i)
    if (AColonnes)
      SetColWidths(static_cast<int32_t>(i), AValeurs[i]);
    else
      SetRowHeights(static_cast<int32_t>(i), AValeurs[i]);
}

void TModeleListe::SetListLineWidth(int32_t AValue) {
  if (AValue == FListLineWidth) return;
  FListLineWidth = AValue;
  Signaler(Repeindre);
}

void TModeleListe::SetOptions(TListOptions AValue) {
  if (AValue == FOptions) return;
  FOptions = AValue;
  Signaler(Repeindre);
}

void TModeleListe::SetZyVOptions(TZyVOptions AValue) {
  if (AValue == FZyVOptions) return;
  TZyVOptions valeur = AValue;
  if (valeur & SansSelection) valeur = static_cast<TZyVOptions>(valeur & ~AvecMultiSelec);
  // A title row is made just when creation is being switched on. Going through SetFixedRows also
  // resets the cells, and if it throws the options keep their old value.
  if ((valeur & AvecCreation) && !(FZyVOptions & AvecCreation) && FFixedRows == 0) SetFixedRows(1);
  FZyVOptions = valeur;
}

TListRect TModeleListe::Selection() const {
  // Both corners are included. A current cell at (3,1) with the anchor at (1,4) gives left 1, top
  // 1, right 3, bottom 4.
  return TListRect{std::min(FCurrent.X, FAnchor.X), std::min(FCurrent.Y, FAnchor.Y), std::max(FCurrent.X, FAnchor.X),
                   std::max(FCurrent.Y, FAnchor.Y)};
}

bool TModeleListe::DeplacerCourante(int32_t ACol, int32_t ARow, bool ADeplacerAncre) {
  // The range is tested first, so PeutSelectionnerCellule receives valid cells.
  if (ACol < 0 || ARow < 0 || ACol >= FColCount || ARow >= FRowCount)
    throw EInvalidListOperation(MsgIndiceGrilleHorsLimites);
  if (PeutSelectionnerCellule && !PeutSelectionnerCellule(ACol, ARow)) return false;
  FCurrent = TListCoord{ACol, ARow};
  // Leaving the anchor behind is what stretches a range between it and the current cell.
  if (ADeplacerAncre || !(FOptions & goRangeSelect)) FAnchor = FCurrent;
  return true;
}

void TModeleListe::SuivreDeplacement(bool AColonnes, int32_t AOrigine, int32_t ADestination) {
  // Moving 1 to 3 turns index 1 into 3, 2 into 1 and 3 into 2, while 0 and 4 stay. This matches
  // the rotation in TTableauExtents::Deplacer.
  const auto suivre = [&](int32_t& AIndex) {
    if (AIndex == AOrigine)
      AIndex = ADestination;
    else if (AOrigine < ADestination && AIndex > AOrigine && AIndex <= ADestination)
      --AIndex;
    else if (AOrigine > ADestination && AIndex >= ADestination && AIndex < AOrigine)
      ++AIndex;
  };
  suivre(AColonnes ? FCurrent.X : FCurrent.Y);
  suivre(AColonnes ? FAnchor.X : FAnchor.Y);
}

void TModeleListe::Initialiser() {
  FTopLeft = TListCoord{FFixedCols, FFixedRows};
  FCurrent = FTopLeft;
  FAnchor = FTopLeft;
}

uint32_t TModeleListe::GetLigneSelectionnee(uint32_t AN) const {
  // AN counts from 1 and the set from 0, so AN 1 reads item 0. Testing 0 first keeps the unsigned
  // subtraction from wrapping.
  if (AN == 0 || AN > static_cast<uint32_t>(FTableSelection.Count())) return 0;
  return FTableSelection.GetItem(static_cast<int32_t>(AN - 1));
}

}  // namespace nv
