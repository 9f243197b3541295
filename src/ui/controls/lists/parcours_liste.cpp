/*
 * Splits the grid into six rectangular zones and walks their cells row by row, calling back to
 * fill and then draw them. `ParcourirCellules` takes the zones from `ZonesCellules` and hands them
 * in turn to `ParcourirZone`, which carries nothing over from one zone to the next. Three of the
 * zones start at the top row, so a list with fixed columns on both sides leads the owner's cursor
 * over its visible rows three times.
 */
#include "ui/controls/lists/parcours_liste.h"

#include "kernel/xi.h"

namespace nv {

std::array<TZoneListe, NombreZonesListe> ZonesCellules(const TModeleListe& AModele, const TListZyVDrawInfo& AInfo,
                                                       TColor ACouleur, TColor AFixedColor) {
  const int32_t droite = AModele.ColCount() - AModele.RightFixedCols();
  // The scrolling zones start this far left of the fixed boundary: with the boundary at 40 and an
  // offset of 5, the left column's rectangle begins at x 35.
  const int32_t decalage = AModele.ColOffset();
  return {
      TZoneListe{{0, 0}, 0, 0, AInfo.FixedBoundaryX, AInfo.FixedBoundaryY, AFixedColor, gdFixed},
      TZoneListe{{AModele.LeftCol(), 0},
                 AInfo.FixedBoundaryX - decalage,
                 0,
                 AInfo.CoinFixeDroitX,
                 AInfo.FixedBoundaryY,
                 AFixedColor,
                 gdFixed},
      TZoneListe{{0, AModele.TopRow()},
                 0,
                 AInfo.FixedBoundaryY,
                 AInfo.FixedBoundaryX,
                 AInfo.ListBoundaryY,
                 AFixedColor,
                 gdFixed},
      TZoneListe{{AModele.LeftCol(), AModele.TopRow()},
                 AInfo.FixedBoundaryX - decalage,
                 AInfo.FixedBoundaryY,
                 AInfo.CoinFixeDroitX,
                 AInfo.ListBoundaryY,
                 ACouleur,
                 0},
      TZoneListe{{droite, 0}, AInfo.CoinFixeDroitX, 0, AInfo.ListBoundaryX, AInfo.CoinFixeDroitY, AFixedColor, gdFixed},
      TZoneListe{{droite, AModele.TopRow()},
                 AInfo.CoinFixeDroitX,
                 AInfo.CoinFixeDroitY,
                 AInfo.ListBoundaryX,
                 AInfo.ListBoundaryY,
                 AFixedColor,
                 gdFixed},
  };
}

namespace {

void ParcourirZone(const TModeleListe& AModele, const TListZyVDrawInfo& AInfo, const TZoneListe& AZone,
                   const TParcoursCellules& AParcours) {
  if (AZone.Premiere.X >= AModele.ColCount() || AZone.XDebut >= AZone.XFin) return;
  const bool sansSelection = AModele.ZyVOptions() & SansSelection;
  bool donneeVue = false;
  int32_t y = AZone.YDebut;
  // Only a row's start is tested against the zone's end, so the last row, like the last column
  // below, may run past it; its rectangle is not cut.
  for (int32_t row = AZone.Premiere.Y; row < AModele.RowCount() && y < AZone.YFin; ++row) {
    const bool donnee = AModele.FixedRows() == 0 || row >= AModele.FixedRows();
    if (donnee) {
      // The cursor moves before any cell is tested for visibility, so it stays in step with `row`
      // even when the clip leaves out the whole row.
      const TListCoord premiere{AZone.Premiere.X, row};
      if (!donneeVue) {
        if (AParcours.SauverPointeurs) AParcours.SauverPointeurs();
        if (AParcours.AccederAuPremier) AParcours.AccederAuPremier(premiere);
        donneeVue = true;
      } else if (AParcours.Avancer)
        AParcours.Avancer(premiere);
    }
    const int32_t hauteur = AModele.RowHeights(row);
    // Fixed columns beside a selected data row carry both bits: gdFixed | gdSelected gives 3.
    const TListZyVDrawState etatLigne = static_cast<TListZyVDrawState>(
        AZone.Etat |
        (donnee && !sansSelection && AModele.LaLigneEstSelectionnee(AModele.NumeroDeLigne(row)) ? gdSelected : 0));
    int32_t x = AZone.XDebut;
    for (int32_t col = AZone.Premiere.X; col < AModele.ColCount() && x < AZone.XFin; ++col) {
      const int32_t largeur = AModele.ColWidths(col);
      const TListRect rect{x, y, x + largeur, y + hauteur};
      if (!AParcours.Visible || AParcours.Visible(rect)) {
        if (AParcours.Fond) AParcours.Fond(col, row, rect, etatLigne, AZone);
        // Guarded cell by cell, so the rest of the row is still visited after a failed drawing.
        try {
          if (AParcours.Peindre) AParcours.Peindre(col, row, rect, etatLigne);
        } catch (const EExceptionArticleInexistant&) {
          // The row vanished under the owner's cursor: the cell stays as filled.
        }
      }
      // The line lies outside the rectangles: a width of 50 and a line of 1 give 0..50, then
      // 51..101.
      x += largeur + AInfo.EffectiveHorzLineWidth;
    }
    y += hauteur + AInfo.EffectiveVertLineWidth;
  }
  if (donneeVue && AParcours.RestaurerPointeurs) AParcours.RestaurerPointeurs();
}

}  // namespace

void ParcourirCellules(const TModeleListe& AModele, const TListZyVDrawInfo& ADrawInfo, TColor ACouleur,
                       TColor AFixedColor, const TParcoursCellules& AParcours) {
  for (const TZoneListe& zone : ZonesCellules(AModele, ADrawInfo, ACouleur, AFixedColor))
    ParcourirZone(AModele, ADrawInfo, zone, AParcours);
}

}  // namespace nv
