/*
 * Converts between the list's cells and pixels, and computes scroll positions and column resizing
 * from the same measures. CalcDrawInfo comes first: it calls CalcFixedInfo, then fills in the
 * visible edges that the other functions read, so its result must be recomputed once sizes,
 * options or scrolling change. Horizontally, the left fixed columns start at 0, the scrolling ones
 * run from FixedBoundaryX to CoinFixeDroitX, and the right fixed ones follow; vertically, only the
 * top rows are fixed. The model is never modified here: new offsets, positions and widths are
 * returned for the caller to apply.
 */
#include "ui/controls/lists/geometrie_liste.h"

#include <algorithm>

namespace nv {

namespace {

// a * b / c rounded to the nearest, in 64 bits; -1 for a division by 0.
int32_t MulDiv(int32_t A, int32_t B, int32_t C) {
  if (C == 0) return -1;
  const int64_t produit = static_cast<int64_t>(A) * B;
  // Division truncates, so with a positive divisor half of it is first added away from zero: 5 x 1
  // / 2 gives (5 + 1) / 2 = 3, and -5 gives (-5 - 1) / 2 = -3.
  const int64_t demi = (produit < 0) != (C < 0) ? -(std::abs(static_cast<int64_t>(C)) / 2) : std::abs(C) / 2;
  return static_cast<int32_t>((produit + demi) / C);
}

int32_t LargeurAvecLigne(const TModeleListe& AModele, const TListZyVDrawInfo& AInfo, int32_t ACol) {
  return AModele.ColWidths(ACol) + AInfo.EffectiveHorzLineWidth;
}

int32_t HauteurAvecLigne(const TModeleListe& AModele, const TListZyVDrawInfo& AInfo, int32_t ARow) {
  return AModele.RowHeights(ARow) + AInfo.EffectiveVertLineWidth;
}

// The left edge of a column, false when it is not shown.
bool PositionColonne(const TModeleListe& AModele, const TListZyVDrawInfo& AInfo, int32_t ACol, int32_t& AX) {
  int32_t x = 0, debut = 0;
  // Fixed columns are measured from 0 whatever the scrolling; the others are measured from the
  // fixed boundary, starting at LeftCol, and those before LeftCol have no position.
  if (ACol >= AModele.FixedCols()) {
    if (ACol < AModele.LeftCol()) return false;
    x = AInfo.FixedBoundaryX;
    debut = AModele.LeftCol();
  }
  for (int32_t col = debut; col < ACol; ++col) {
    x += LargeurAvecLigne(AModele, AInfo, col);
    // Only the column's left edge is tested, so a column cut by the right limit still has a
    // position. AX is left untouched on failure.
    if (x > AInfo.CoinFixeDroitX) return false;
  }
  AX = x;
  return true;
}

// The same walk for rows, limited by the client height since no rows are fixed at the bottom.
bool PositionRangee(const TModeleListe& AModele, const TListZyVDrawInfo& AInfo, int32_t ARow, int32_t& AY) {
  int32_t y = 0, debut = 0;
  if (ARow >= AModele.FixedRows()) {
    if (ARow < AModele.TopRow()) return false;
    y = AInfo.FixedBoundaryY;
    debut = AModele.TopRow();
  }
  for (int32_t row = debut; row < ARow; ++row) {
    y += HauteurAvecLigne(AModele, AInfo, row);
    if (y > AInfo.ListHeight) return false;
  }
  AY = y;
  return true;
}

// The first index from ADebut whose end passes APosition, -1 when the scan runs out.
template <class TTaille>
int32_t Balayer(int32_t APosition, int32_t AOrigine, int32_t ADebut, int32_t AFin, TTaille ATaille) {
  int32_t bord = AOrigine;
  for (int32_t index = ADebut; index <= AFin; ++index) {
    bord += ATaille(index);
    // The comparison is strict, so a position on a boundary belongs to the next cell: with two
    // sizes of 50 from 0, 49 gives the first, 50 the second and 100 gives -1. Sizes include the
    // separator line, so a point on a line belongs to the cell before it.
    if (bord > APosition) return index;
  }
  return -1;
}

}  // namespace

void CalcFixedInfo(const TModeleListe& AModele, const TFenetreListe& AFenetre, TListZyVDrawInfo& ADrawInfo) {
  const TListOptions options = AModele.Options();
  // Horz here means measured along x: it is the thickness of the vertical lines, and Vert that of
  // the horizontal ones. Either option of a pair is enough to reserve the thickness for fixed and
  // scrolling cells alike. These two must be set before the sums below, which add them to each
  // cell.
  ADrawInfo.EffectiveHorzLineWidth = (options & (goFixedVertLine | goVertLine)) ? AModele.ListLineWidth() : 0;
  ADrawInfo.EffectiveVertLineWidth = (options & (goFixedHorzLine | goHorzLine)) ? AModele.ListLineWidth() : 0;
  ADrawInfo.FixedBoundaryX = 0;
  for (int32_t col = 0; col < AModele.FixedCols(); ++col)
    ADrawInfo.FixedBoundaryX += LargeurAvecLigne(AModele, ADrawInfo, col);
  ADrawInfo.FixedBoundaryY = 0;
  for (int32_t row = 0; row < AModele.FixedRows(); ++row)
    ADrawInfo.FixedBoundaryY += HauteurAvecLigne(AModele, ADrawInfo, row);
  ADrawInfo.CoinFixeDroitY = ADrawInfo.FixedBoundaryY;
  // The right limit starts from the window's width, not the client's, so the border and the
  // vertical scroll bar are taken off by hand.
  int32_t coin = AFenetre.Largeur;
  if (AFenetre.EstNvSkinListe) coin += ADrawInfo.EffectiveHorzLineWidth;
  if (AFenetre.BordureSimple) coin -= 4;
  coin -= AFenetre.LargeurAscenseurVertical;
  for (int32_t col = AModele.ColCount() - AModele.RightFixedCols(); col < AModele.ColCount(); ++col) {
    const int32_t largeur = LargeurAvecLigne(AModele, ADrawInfo, col);
    // Stops at the first right fixed column that would leave no room, which keeps a positive limit
    // positive. Example: from 300, two columns of 41 with their lines give 218.
    if (largeur >= coin) break;
    coin -= largeur;
  }
  ADrawInfo.CoinFixeDroitX = coin;
}

void CalcDrawInfo(const TModeleListe& AModele, const TFenetreListe& AFenetre, int32_t ALargeurClient,
                  int32_t AHauteurClient, TListZyVDrawInfo& ADrawInfo) {
  CalcFixedInfo(AModele, AFenetre, ADrawInfo);
  ADrawInfo.ListWidth = ALargeurClient;
  ADrawInfo.ListHeight = AHauteurClient;
  // With no scrolling column (row) fully shown, the full-visibility edge stays at the fixed boundary.
  ADrawInfo.FullVisBoundaryX = ADrawInfo.FixedBoundaryX;
  ADrawInfo.FullVisBoundaryY = ADrawInfo.FixedBoundaryY;
  int32_t x = ADrawInfo.FixedBoundaryX;
  // Starts at LeftCol, so the last fully visible column is never before the first one shown, even
  // when that one does not fit.
  ADrawInfo.LastFullVisibleCol = AModele.LeftCol();
  bool arrete = false;
  for (int32_t col = AModele.LeftCol(); col < AModele.ColCount(); ++col) {
    x += LargeurAvecLigne(AModele, ADrawInfo, col);
    // Example with no fixed column, widths of 101 with the line and a limit of 250: the ends are
    // 101, 202 and 303, so the second column is the last full one, FullVisBoundaryX is 202, and
    // the cut third column extends the list's boundary to its full width.
    if (x > ADrawInfo.CoinFixeDroitX) {
      ADrawInfo.ListBoundaryX = ADrawInfo.ListWidth;
      arrete = true;
      break;
    }
    ADrawInfo.LastFullVisibleCol = col;
    ADrawInfo.FullVisBoundaryX = x;
  }
  // When all the columns fit, the boundary is the end of the last one and the rest of the width is
  // empty.
  if (!arrete) ADrawInfo.ListBoundaryX = x;
  int32_t y = ADrawInfo.FixedBoundaryY;
  ADrawInfo.LastFullVisibleRow = AModele.TopRow();
  arrete = false;
  for (int32_t row = AModele.TopRow(); row < AModele.RowCount(); ++row) {
    y += HauteurAvecLigne(AModele, ADrawInfo, row);
    // A row still counts as full when only the line under it is cut: four rows of 25 with their
    // lines end at 100 and fit in a height of 99 with a line of 1.
    if (y > ADrawInfo.ListHeight + ADrawInfo.EffectiveVertLineWidth) {
      ADrawInfo.ListBoundaryY = ADrawInfo.ListHeight;
      arrete = true;
      break;
    }
    ADrawInfo.LastFullVisibleRow = row;
    ADrawInfo.FullVisBoundaryY = y;
  }
  if (!arrete) ADrawInfo.ListBoundaryY = y;
}

TListCoord CalcCoordFromPoint(const TModeleListe& AModele, int32_t X, int32_t Y, const TListZyVDrawInfo& ADrawInfo) {
  TListCoord resultat{-1, -1};
  if (X < 0 || Y < 0 || X > ADrawInfo.ListWidth || Y > ADrawInfo.ListHeight) return resultat;
  const auto largeur = [&](int32_t ACol) { return LargeurAvecLigne(AModele, ADrawInfo, ACol); };
  const auto hauteur = [&](int32_t ARow) { return HauteurAvecLigne(AModele, ADrawInfo, ARow); };
  const int32_t colCount = AModele.ColCount(), droite = AModele.RightFixedCols();
  if (X < ADrawInfo.FixedBoundaryX)
    resultat.X = Balayer(X, 0, 0, AModele.FixedCols() - 1, largeur);
  else if (X > ADrawInfo.CoinFixeDroitX)
    resultat.X = Balayer(X, ADrawInfo.CoinFixeDroitX, colCount - droite - 1, colCount - 1, largeur);
  else
    resultat.X = Balayer(X, ADrawInfo.FixedBoundaryX, AModele.LeftCol(), colCount - droite - 1, largeur);
  if (Y < ADrawInfo.FixedBoundaryY)
    resultat.Y = Balayer(Y, 0, 0, AModele.FixedRows() - 1, hauteur);
  else
    resultat.Y = Balayer(Y, ADrawInfo.FixedBoundaryY, AModele.TopRow(), AModele.RowCount() - 1, hauteur);
  // A point beyond the last row or column has only one valid index; both are then reset, so
  // testing either one is enough.
  if (resultat.X == -1 || resultat.Y == -1) return TListCoord{-1, -1};
  return resultat;
}

TListRect BoxRect(const TModeleListe& AModele, const TListZyVDrawInfo& ADrawInfo, int32_t ALeft, int32_t ATop,
                  int32_t ARight, int32_t ABottom, bool AAvecLignes) {
  const TListRect vide{};
  // One column or row past the last full one is accepted, since it may be partly visible.
  if (ARight < ALeft || ABottom < ATop || ALeft > ADrawInfo.LastFullVisibleCol + 1 ||
      ATop > ADrawInfo.LastFullVisibleRow + 1)
    return vide;
  int32_t gauche = ALeft, haut = ATop, droite = ARight, bas = ABottom;
  // Fixed cells are never scrolled away, so only a start among the scrolling columns is moved.
  // With 1 fixed column and LeftCol at 4, a box from 2 to 6 starts at 4, and one from 2 to 3 is
  // empty.
  if (gauche >= AModele.FixedCols() && gauche < AModele.LeftCol()) {
    if (droite < AModele.LeftCol()) return vide;
    gauche = AModele.LeftCol();
  }
  if (haut >= AModele.FixedRows() && haut < AModele.TopRow()) {
    if (bas < AModele.TopRow()) return vide;
    haut = AModele.TopRow();
  }
  if (droite > ADrawInfo.LastFullVisibleCol)
    droite = ADrawInfo.LastFullVisibleCol + 1 < AModele.ColCount() ? ADrawInfo.LastFullVisibleCol + 1
                                                                   : ADrawInfo.LastFullVisibleCol;
  if (bas > ADrawInfo.LastFullVisibleRow)
    bas = ADrawInfo.LastFullVisibleRow + 1 < AModele.RowCount() ? ADrawInfo.LastFullVisibleRow + 1
                                                                : ADrawInfo.LastFullVisibleRow;
  TListRect resultat;
  PositionColonne(AModele, ADrawInfo, gauche, resultat.Left);
  int32_t x = 0;
  // If the last column has no position on screen, the box falls back to the width of its first
  // column.
  resultat.Right = PositionColonne(AModele, ADrawInfo, droite, x) ? x + AModele.ColWidths(droite)
                                                                  : resultat.Left + AModele.ColWidths(gauche);
  resultat.Right = std::min(resultat.Right, ADrawInfo.ListWidth);
  if (AAvecLignes) resultat.Right += ADrawInfo.EffectiveHorzLineWidth;
  PositionRangee(AModele, ADrawInfo, haut, resultat.Top);
  int32_t y = 0;
  resultat.Bottom = PositionRangee(AModele, ADrawInfo, bas, y) ? y + AModele.RowHeights(bas)
                                                               : resultat.Top + AModele.RowHeights(haut);
  if (AAvecLignes) resultat.Bottom += ADrawInfo.EffectiveVertLineWidth;
  resultat.Bottom = std::min(resultat.Bottom, ADrawInfo.ListHeight);
  return resultat;
}

TListCoord CalculerHautGaucheMax(const TModeleListe& AModele, TListCoord ACoord, const TListZyVDrawInfo& ADrawInfo) {
  // Kept when even the cell at ACoord does not fit, so the result never goes past it.
  TListCoord resultat = ACoord;
  int32_t disponible = ADrawInfo.ListWidth - ADrawInfo.EffectiveHorzLineWidth;
  // The right fixed columns take their share of the width first, as they stay on screen whatever
  // the scrolling.
  for (int32_t col = AModele.ColCount() - AModele.RightFixedCols(); col < AModele.ColCount(); ++col) {
    const int32_t largeur = LargeurAvecLigne(AModele, ADrawInfo, col);
    if (largeur > disponible) break;
    disponible -= largeur;
  }
  for (int32_t col = ACoord.X - AModele.RightFixedCols(); col >= AModele.FixedCols(); --col) {
    disponible -= LargeurAvecLigne(AModele, ADrawInfo, col);
    if (disponible < ADrawInfo.FixedBoundaryX) break;
    resultat.X = col;
  }
  int32_t hauteur = ADrawInfo.ListHeight + ADrawInfo.EffectiveVertLineWidth;
  // Walks back from ACoord while whole rows still fit above the fixed boundary. Example: a height
  // of 100 with a line of 1, a boundary at 21 and rows of 25 with their lines, from row 9: 76, 51,
  // 26, then 1, which is too little, so the top row is 7.
  for (int32_t row = ACoord.Y; row >= AModele.FixedRows(); --row) {
    hauteur -= HauteurAvecLigne(AModele, ADrawInfo, row);
    if (hauteur < ADrawInfo.FixedBoundaryY) break;
    resultat.Y = row;
  }
  return resultat;
}

TDefilementListe CalculerDefilement(const TModeleListe& AModele, const TListZyVDrawInfo& ADrawInfo,
                                    TListCoord AAncien) {
  TDefilementListe resultat;
  // The model must already hold the new position; AAncien is the one before the scroll.
  const TListCoord nouveau = AModele.TopLeft();
  for (int32_t col = std::min(AAncien.X, nouveau.X); col < std::max(AAncien.X, nouveau.X); ++col)
    resultat.DX += LargeurAvecLigne(AModele, ADrawInfo, col);
  for (int32_t row = std::min(AAncien.Y, nouveau.Y); row < std::max(AAncien.Y, nouveau.Y); ++row)
    resultat.DY += HauteurAvecLigne(AModele, ADrawInfo, row);
  // Decided while DX and DY are still magnitudes: a move larger than the scrolling area leaves no
  // painted cell to reuse.
  resultat.ToutRepeindre = resultat.DX > ADrawInfo.CoinFixeDroitX - ADrawInfo.FixedBoundaryX ||
                           resultat.DY > ADrawInfo.ListBoundaryY - ADrawInfo.FixedBoundaryY;
  // Scrolling forward moves the content backward: going from column 2 to column 4 with widths of
  // 51 gives DX = -102.
  if (nouveau.X > AAncien.X) resultat.DX = -resultat.DX;
  if (nouveau.Y > AAncien.Y) resultat.DY = -resultat.DY;
  return resultat;
}

int32_t NouvelOffsetColonneUnique(const TModeleListe& AModele, int32_t ALargeurClient, int32_t ALargeurZero,
                                  TScrollCode ACode, int32_t APos) {
  // Never below 0, even when the column is narrower than the window, because std::clamp requires
  // its lower bound not to exceed the upper one.
  const int32_t maximum = std::max(0, AModele.ColWidths(0) - ALargeurClient);
  int32_t offset = AModele.ColOffset();
  switch (ACode) {
    case TScrollCode::scLineUp: offset -= ALargeurZero; break;
    case TScrollCode::scLineDown: offset += ALargeurZero; break;
    case TScrollCode::scPageUp: offset -= ALargeurClient; break;
    case TScrollCode::scPageDown: offset += ALargeurClient; break;
    // APos is an offset in pixels here, whereas NouvelleValeurDefilement takes it as a fraction of
    // 32767.
    case TScrollCode::scPosition: offset = APos; break;
    case TScrollCode::scTrack:
      if (AModele.Options() & goThumbTracking) offset = APos;
      break;
    case TScrollCode::scTop: offset = 0; break;
    case TScrollCode::scBottom: offset = AModele.ColWidths(0) - ALargeurClient; break;
    case TScrollCode::scEndScroll: break;
  }
  return std::clamp(offset, 0, maximum);
}

int32_t NouvelleValeurDefilement(const TModeleListe& AModele, const TListZyVDrawInfo& ADrawInfo, bool AHorizontal,
                                 TScrollCode ACode, int32_t APos) {
  const bool sansDonnee = AModele.RowCount() <= AModele.FixedRows();
  const TListCoord dernier{AModele.ColCount() - AModele.RightFixedCols() - 1,
                           sansDonnee ? AModele.RowCount() : AModele.RowCount() - 1};
  const TListCoord max = CalculerHautGaucheMax(AModele, dernier, ADrawInfo);
  const int32_t minimum = AHorizontal ? AModele.FixedCols() : AModele.FixedRows();
  // With no data row or too little content the computed maximum can fall below the minimum;
  // raising it gives a range of one position, and the final clamp stays valid.
  const int32_t maximum = std::max(minimum, AHorizontal ? max.X : max.Y);
  const int32_t courant = AHorizontal ? AModele.LeftCol() : AModele.TopRow();
  const int32_t dernierVisible = AHorizontal ? ADrawInfo.LastFullVisibleCol : ADrawInfo.LastFullVisibleRow;
  int32_t valeur = courant;
  switch (ACode) {
    case TScrollCode::scLineUp: valeur = courant - 1; break;
    case TScrollCode::scLineDown: valeur = courant + 1; break;
    case TScrollCode::scPageUp: {
      // Searches back from the current corner, so the present first row becomes the last one fully
      // shown: from row 9 in the example of CalculerHautGaucheMax, the page starts at 7. The step
      // is at least 1, so a cell larger than the window does not block the move.
      const TListCoord hautGauche = CalculerHautGaucheMax(AModele, AModele.TopLeft(), ADrawInfo);
      valeur = courant - std::max(1, courant - (AHorizontal ? hautGauche.X : hautGauche.Y));
      break;
    }
    // The last full row becomes the first: from 7 with 9 as the last full one, the new top is 9.
    case TScrollCode::scPageDown: valeur = courant + std::max(1, dernierVisible - courant); break;
    case TScrollCode::scTrack:
      // Without live tracking the position stays as it is during the drag.
      if (!(AModele.Options() & goThumbTracking)) break;
      [[fallthrough]];
    // With a range from 1 to 11, an APos of 16384 gives 1 + 5 = 6.
    case TScrollCode::scPosition: valeur = minimum + MulDiv(APos, maximum - minimum, 32767); break;
    case TScrollCode::scTop: valeur = minimum; break;
    case TScrollCode::scBottom: valeur = maximum; break;
    case TScrollCode::scEndScroll: break;
  }
  return std::clamp(valeur, minimum, maximum);
}

TEtatRedimensionnement CalculerEtatRedimensionnement(const TModeleListe& AModele, const TListZyVDrawInfo& ADrawInfo,
                                                     int32_t X, int32_t Y) {
  TEtatRedimensionnement etat;
  if (!(AModele.Options() & goColSizing)) return etat;
  // Resizing starts only in the fixed rows, above the scrolling columns; a list without fixed rows
  // offers none.
  if (Y >= ADrawInfo.FixedBoundaryY || X < ADrawInfo.FixedBoundaryX || X > ADrawInfo.CoinFixeDroitX) return etat;
  const int32_t ligne = ADrawInfo.EffectiveHorzLineWidth;
  // A thin line gets a wider grab zone centred on it. With a line of 1, w is 7 and o is 3, so an
  // edge at 100 is caught from 97 to 104.
  const int32_t w = ligne < 7 ? 7 : ligne;
  const int32_t o = ligne < 7 ? (7 - ligne) / 2 : 0;
  // A column's edge is the end of its cells, its line following.
  int32_t gauche = ADrawInfo.FixedBoundaryX;
  for (int32_t col = AModele.LeftCol(); col < AModele.ColCount() - AModele.RightFixedCols(); ++col) {
    const int32_t bord = gauche + AModele.ColWidths(col);
    // The first matching edge wins when narrow columns make the zones overlap. The last value is
    // the distance from the pointer to the edge, 2 for X = 98 and an edge at 100; adding it to the
    // mouse abscissa keeps the edge from jumping when the drag starts.
    if (X >= bord - o && X <= bord - o + w) return TEtatRedimensionnement{true, col, bord, bord - X};
    gauche = bord + ligne;
    if (gauche > ADrawInfo.CoinFixeDroitX) break;
  }
  return etat;
}

int32_t LargeurApresRedimensionnement(const TModeleListe& AModele, const TListZyVDrawInfo& ADrawInfo,
                                      int32_t ASizingIndex, int32_t ASizingPos) {
  // Rebuilds the left edge of the resized column, so LeftCol must be the same as when the drag
  // began. With a boundary at 30 and one column of 101 before it, the edge is 131, and a position
  // of 201 gives a width of 70. No minimum is applied: a position left of the edge gives a
  // negative width.
  int32_t gauche = ADrawInfo.FixedBoundaryX;
  for (int32_t col = AModele.LeftCol(); col < ASizingIndex; ++col) gauche += LargeurAvecLigne(AModele, ADrawInfo, col);
  return ASizingPos - gauche;
}

}  // namespace nv
