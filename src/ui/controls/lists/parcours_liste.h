// The owner-drawn list's painting walk, headless: the six zones of cells (fixed corner, titles over
// the scrolling columns, fixed columns over the scrolling rows, data, right fixed titles and columns)
// with their background and base state, and the walk that visits every cell of a zone that meets the
// clip while moving the owner's data cursor once per row: per zone that meets a data row, one save,
// one positioning on its first data row, one advance per further row, one restore.
//
// A zone with no width, or whose first column is past the last, visits nothing. Each cell is handed
// with its rectangle (exclusive edges), its state (gdFixed from its zone, gdSelected for a data row in
// the selection set unless SansSelection) and its zone. An `EExceptionArticleInexistant` raised
// while the owner draws a cell (its row vanished under the cursor) is absorbed by `ParcourirCellules`:
// the cell keeps the background the walk filled; any other exception goes on. Plain functions; no
// state.
#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include "core/couleurs.h"
#include "ui/controls/lists/geometrie_liste.h"

namespace nv {

enum TListZyVDrawStateBit : uint8_t { gdSelected = 1 << 0, gdFixed = 1 << 1 };
using TListZyVDrawState = uint8_t;

struct TZoneListe {
  TListCoord Premiere;
  int32_t XDebut = 0, YDebut = 0, XFin = 0, YFin = 0;
  TColor Couleur = clWindow;
  TListZyVDrawState Etat = 0;
};
inline constexpr size_t NombreZonesListe = 6;

std::array<TZoneListe, NombreZonesListe> ZonesCellules(const TModeleListe& AModele, const TListZyVDrawInfo& ADrawInfo,
                                                       TColor ACouleur, TColor AFixedColor);

struct TParcoursCellules {
  std::function<void()> SauverPointeurs;
  std::function<void(TListCoord ACellule)> AccederAuPremier;
  std::function<void(TListCoord ACellule)> Avancer;
  std::function<void()> RestaurerPointeurs;
  // Whether a cell's rectangle meets the region to paint; unset: every cell.
  std::function<bool(const TListRect& ARect)> Visible;
  // Fills the cell's background (before the owner draws it).
  std::function<void(int32_t ACol, int32_t ARow, const TListRect& ARect, TListZyVDrawState AEtat,
                     const TZoneListe& AZone)>
      Fond;
  // The owner's drawing of the cell.
  std::function<void(int32_t ACol, int32_t ARow, const TListRect& ARect, TListZyVDrawState AEtat)> Peindre;
};

void ParcourirCellules(const TModeleListe& AModele, const TListZyVDrawInfo& ADrawInfo, TColor ACouleur,
                       TColor AFixedColor, const TParcoursCellules& AParcours);

}  // namespace nv
