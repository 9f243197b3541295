// The colour grids of the colour dialog (`TGrilleCouleurs`): a framed grid of colour cells, a click on
// a cell selects it and raises OnChange with its colour. The basic grid holds 8 rows of 6 colours
// (`CouleurDeBase`: for rows 0 to 6 the six hues 0, 60, ... 300 at full saturation and luminance
// 12.5 % × (row + 1), the last row six greys from black to white); the custom grid holds twelve colours
// (2 rows of 6) and the number of them added, the next one added going at that number (the first cell
// again once all twelve were added).
//
// Geometry (`CelluleGrille`, `CelluleAuPoint`, plain functions of the grid's size): a 4-pixel margin
// inside the frame, the cells sharing the rest with 2 pixels between them. The frame is the skin's
// CouleurMoyen1 (the button shadow without skin data); the selected cell is framed black inside white.
//
// A Qt widget (its parent deletes it). Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include <QRect>
#include <QWidget>

#include "core/couleurs.h"

namespace nv {

TColor CouleurDeBase(int32_t ALigne, int32_t AColonne);

// The cell of that index (row by row) in a grid of that size; empty past the cells.
QRect CelluleGrille(const QSize& ATaille, int32_t ALignes, int32_t AColonnes, int32_t AIndex);
// The index of the cell under the point, -1 between the cells or outside.
int32_t CelluleAuPoint(const QSize& ATaille, int32_t ALignes, int32_t AColonnes, const QPoint& APoint);

class TGrilleCouleurs : public QWidget {
 public:
  TGrilleCouleurs(QWidget* AParent, int32_t ALignes, int32_t AColonnes, std::vector<TColor> ACouleurs);

  const std::vector<TColor>& Couleurs() const { return FCouleurs; }
  int32_t Selection() const { return FSelection; }
  // The colour shown: the first cell of that colour selected, none when no cell holds it.
  void SetCouleur(TColor AColor);
  // The custom grid's added colours.
  int32_t Nombre() const { return FNombre; }
  void SetNombre(int32_t AValue) { FNombre = AValue; }
  void AjouterCouleur(TColor AColor);
  void SetCouleurCadre(TColor AColor);

  std::function<void(TColor AColor)> OnChange;

 protected:
  void paintEvent(QPaintEvent* AEvenement) override;
  void mousePressEvent(QMouseEvent* AEvenement) override;

 private:
  int32_t FLignes, FColonnes;
  std::vector<TColor> FCouleurs;
  int32_t FSelection = -1;
  int32_t FNombre = 0;
  TColor FCouleurCadre;
};

}  // namespace nv
