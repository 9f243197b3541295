/*
 * Works out the geometry of a scrollable grid and paints its lines, outer frame and titles through
 * ICanevasGrille. CalculerDisposition supplies the cell sizes, visible counts and frame
 * rectangles; DisposerCadre reads that result, and the coordinate, line and cell functions take
 * the same kind of cell sizes as plain arguments. Nothing is kept between calls: the only running
 * state is the previous mark in TSeparateurs, which lives for one DessinerTitres call.
 * DessinerTitres also fills the list of rectangles that PointSurLibelle later searches. The last
 * functions turn bar positions in pixels into whole cells and back.
 */
#include "ui/controls/grids/modele_grille.h"

#include <algorithm>

#include "ui/controls/skins/utilitaires_affichage.h"

namespace nv {

namespace {

// A rectangle from its four edges, right and bottom exclusive.
QRect RectBords(int32_t ALeft, int32_t ATop, int32_t ARight, int32_t ABottom) {
  return {QPoint(ALeft, ATop), QSize(ARight - ALeft, ABottom - ATop)};
}

// QRect::right() and bottom() give the last pixel inside the rectangle, so these two helpers add
// the size to the origin to get the exclusive edges that RectBords takes.
int32_t Droite(const QRect& ARect) { return ARect.left() + ARect.width(); }
int32_t Bas(const QRect& ARect) { return ARect.top() + ARect.height(); }

// Steps 3 and 4 of the layout: the bars and the viewport, then the usable size.
void PlacerVue(const TReglagesGrille& AReglages, QSize ATaille, int32_t ABevel, int32_t ALargeurBarreV,
               int32_t AHauteurBarreH, TDispositionGrille& AD, int32_t& AW, int32_t& AH) {
  // A bar is needed as soon as fewer cells are visible than exist. Both flags must be set before
  // the usable size is computed below, since each bar takes its thickness from the other axis.
  AD.BarreHorizontaleVisible = AD.VisibleCol < AReglages.ColCount;
  AD.BarreVerticaleVisible = AD.VisibleRow < AReglages.RowCount;
  AD.Vue = QRect(ABevel + AReglages.EpaisseurTitreLignes, ABevel + AReglages.EpaisseurTitreColonnes,
                 ATaille.width() - AReglages.EpaisseurTitreLignes - 2 * ABevel - AReglages.MargeDroite - 4,
                 ATaille.height() - AReglages.EpaisseurTitreColonnes - 2 * ABevel - AReglages.MargeBasse - 4);
  AW = AD.Vue.width() - (AD.BarreVerticaleVisible ? ALargeurBarreV : 0);
  AH = AD.Vue.height() - (AD.BarreHorizontaleVisible ? AHauteurBarreH : 0);
}

}  // namespace

// Divides the usable size by the wanted number of visible cells, then lays out again with fewer
// cells if a minimum size is not met. With the default settings, 400 x 300 pixels, a bevel of 1
// and bars of 16, the view is first 364 x 264; 6 of 20 rows show, so the vertical bar leaves 348,
// and cells are 58 x 44. An early return leaves CadresPlaces false and the frames empty.
TDispositionGrille CalculerDisposition(const TReglagesGrille& AReglages, QSize ATaille, int32_t ABevel,
                                       int32_t ALargeurBarreVerticale, int32_t AHauteurBarreHorizontale) {
  TDispositionGrille d;
  // At least one cell an axis, so the divisions below cannot be by zero.
  d.VisibleCol = std::max(1, AReglages.MaxVisibleCol);
  d.VisibleRow = std::max(1, AReglages.MaxVisibleRow);
  int32_t w = 0;
  int32_t h = 0;
  PlacerVue(AReglages, ATaille, ABevel, ALargeurBarreVerticale, AHauteurBarreHorizontale, d, w, h);
  d.ColWidth = w / d.VisibleCol;
  d.RowHeight = h / d.VisibleRow;
  // The first two tests guarantee that a minimum larger than its computed size is above zero,
  // which the divisions by MinColWidth and MinRowHeight rely on. A grid with no room and no
  // minimum skips this block and is hidden further down.
  if ((d.ColWidth > 0 || AReglages.MinColWidth > 0) && (d.RowHeight > 0 || AReglages.MinRowHeight > 0) &&
      (d.ColWidth < AReglages.MinColWidth || d.RowHeight < AReglages.MinRowHeight)) {
    if (d.ColWidth < AReglages.MinColWidth) {
      d.ColWidth = AReglages.MinColWidth;
      // With w 348 and a minimum of 100, 3 columns remain; the 48 pixels left over are shared out
      // again below.
      d.VisibleCol = w / AReglages.MinColWidth;
    }
    if (d.RowHeight < AReglages.MinRowHeight) {
      d.RowHeight = AReglages.MinRowHeight;
      d.VisibleRow = h / AReglages.MinRowHeight;
    }
    // Fewer visible cells can bring up a bar that was not there. With 3 of 6 columns shown, the
    // horizontal bar appears and h falls from 264 to 248, so view and bars are placed again before
    // the sizes are recomputed.
    PlacerVue(AReglages, ATaille, ABevel, ALargeurBarreVerticale, AHauteurBarreHorizontale, d, w, h);
    // Not even one cell of the minimum size fits. Leaving here also protects the two divisions
    // that follow.
    if (d.VisibleCol < 1 || d.VisibleRow < 1) {
      d.VueVisible = false;
      return d;
    }
    d.ColWidth = w / d.VisibleCol;
    d.RowHeight = h / d.VisibleRow;
  }
  // The view shrinks to a whole number of cells, dropping the remainder of the division. The 2
  // extra pixels match those added to Zone and come out of the 4 that PlacerVue set aside: 6
  // columns of 58 with a 16-pixel bar give 366.
  d.Vue.setWidth(d.ColWidth * d.VisibleCol + 2 + (d.BarreVerticaleVisible ? ALargeurBarreVerticale : 0));
  d.Vue.setHeight(d.RowHeight * d.VisibleRow + 2 + (d.BarreHorizontaleVisible ? AHauteurBarreHorizontale : 0));
  // Integer division gives 0 when there are fewer pixels than visible cells, for example 5 pixels
  // for 6 columns.
  if (d.ColWidth < 1 || d.RowHeight < 1) {
    d.VueVisible = false;
    return d;
  }
  d.VueVisible = true;
  d.Zone = QSize(AReglages.ColCount * d.ColWidth + 2, AReglages.RowCount * d.RowHeight + 2);
  const int32_t hc = AReglages.EpaisseurTitreColonnes;
  const int32_t lr = AReglages.EpaisseurTitreLignes;
  // The frame with priority takes the full length of its side, corner included, and the other one
  // starts after it or below it. DisposerCadre makes up for the corner inside the priority frame.
  if (AReglages.CadrePrioritaire == TCadreStyle::ssHorizontal) {
    d.CadreColonnes = QRect(ABevel, ABevel, ATaille.width() - 2 * ABevel, hc);
    d.CadreLignes = QRect(ABevel, ABevel + hc, lr, ATaille.height() - hc - 2 * ABevel);
  } else {
    d.CadreLignes = QRect(ABevel, ABevel, lr, ATaille.height() - 2 * ABevel);
    d.CadreColonnes = QRect(ABevel + lr, ABevel, ATaille.width() - lr - 2 * ABevel, hc);
  }
  d.CadresPlaces = true;
  return d;
}

// Places the labels so that they line up with the cells. In caBarre mode a label marks a boundary
// between cells instead of a cell, so there is one label more than there are cells and everything
// moves back by half a cell.
TDispositionCadre DisposerCadre(TCadreStyle AStyle, const TReglagesGrille& AReglages,
                                const TDispositionGrille& ADisposition, const QRect& AZoneCellules, const QRect& ACadre,
                                int32_t ABevel) {
  TDispositionCadre d;
  if (AStyle == TCadreStyle::ssHorizontal) {
    const bool barre = AReglages.HorzCadreAdjust == TCadreAdjust::caBarre;
    // A priority frame also covers the corner, so its panel has to skip the thickness of the other
    // title; a frame without priority already begins past the corner.
    int32_t x = AReglages.CadrePrioritaire == TCadreStyle::ssHorizontal ? AReglages.EpaisseurTitreLignes + 1 : 1;
    int32_t largeurZone = AZoneCellules.width();
    if (barre) {
      // With columns of 58 and a row title of 30, x goes from 31 to 2 and the panel is 7 x 58 =
      // 406 pixels wide for 6 visible columns. The middle of each label then falls on a cell edge.
      x -= ADisposition.ColWidth / 2;
      largeurZone += ADisposition.ColWidth;
    }
    d.PanelInterieur =
        QRect(x, 1, (ADisposition.VisibleCol + (barre ? 1 : 0)) * ADisposition.ColWidth, ACadre.height() - 2);
    // The left edge follows the cell zone, so the labels scroll with the cells while the panel
    // stays in place and clips them.
    d.ZoneLibelles = QRect(AZoneCellules.left(), ACadre.top() - ABevel + 1, largeurZone, ACadre.height() - 4);
  } else {
    const bool barre = AReglages.VertCadreAdjust == TCadreAdjust::caBarre;
    int32_t y = AReglages.CadrePrioritaire == TCadreStyle::ssVertical ? AReglages.EpaisseurTitreColonnes + 1 : 1;
    int32_t hauteurZone = AZoneCellules.height();
    if (barre) {
      y -= ADisposition.RowHeight / 2;
      hauteurZone += ADisposition.RowHeight;
    }
    d.PanelInterieur =
        QRect(1, y, ACadre.width() - 2, (ADisposition.VisibleRow + (barre ? 1 : 0)) * ADisposition.RowHeight);
    d.ZoneLibelles = QRect(ACadre.left() - ABevel + 1, AZoneCellules.top(), ACadre.width() - 4, hauteurZone);
  }
  return d;
}

// The 1-pixel offset skips the zone's edge. Column 2, row 1 with cells of 58 x 44 gives left 117,
// top 45, right 175 and bottom 91.
QRect CoordToRect(TCoordonneeGrille ACoord, int32_t AColWidth, int32_t ARowHeight) {
  const int32_t gauche = ACoord.Colonne * AColWidth + 1;
  const int32_t haut = ACoord.Ligne * ARowHeight + 1;
  return RectBords(gauche, haut, gauche + AColWidth, haut + ARowHeight + 2);
}

TCoordonneeGrille PointToCoord(int32_t AX, int32_t AY, int32_t AColWidth, int32_t ARowHeight, int32_t AColCount,
                               int32_t ARowCount) {
  // Covers a layout that has no cell size yet, and protects the divisions.
  if (AColWidth <= 0 || ARowHeight <= 0) return {};
  TCoordonneeGrille c;
  // The inner max keeps the upper bound from falling below 0 for an empty grid, since std::clamp
  // requires ordered bounds. With 6 columns of 58, x = 130 gives column 2 and x = 400 gives 6,
  // brought back to 5.
  c.Colonne = std::clamp(AX / AColWidth, 0, std::max(0, AColCount - 1));
  c.Ligne = std::clamp(AY / ARowHeight, 0, std::max(0, ARowCount - 1));
  if (AX < 0) c.Colonne = 0;
  if (AY < 0) c.Ligne = 0;
  return c;
}

// The union of the two corner cells covers the whole block, and gives the same rectangle if the
// corners are passed in reverse order.
QRect GrilleRectToRect(const TGrilleRect& ABloc, int32_t AColWidth, int32_t ARowHeight) {
  return CoordToRect({ABloc.Left, ABloc.Top}, AColWidth, ARowHeight)
      .united(CoordToRect({ABloc.Right, ABloc.Bottom}, AColWidth, ARowHeight));
}

// With ACellules 4, indices 0 to 3 give ssPlein, ssTiers, ssDemi, ssTiers, and then the pattern
// repeats. The zero remainder must be tested first: with ACellules 1, half is also 0 and each line
// has to come out ssPlein.
TSeparateurGrille StyleParDefaut(int32_t AIndice, int32_t ACellules) {
  if (ACellules <= 0) return TSeparateurGrille::ssPlein;
  const int32_t reste = AIndice % ACellules;
  if (reste == 0) return TSeparateurGrille::ssPlein;
  if (reste == ACellules / 2) return TSeparateurGrille::ssDemi;
  return TSeparateurGrille::ssTiers;
}

// Walks the lines one cell apart, asks the owner for the style of each and falls back on
// StyleParDefaut. One body serves both directions: pas, travers, longueur and etendue are swapped
// once at the top, and segment turns positions along and across the line into x and y.
void DessinerLignes(ICanevasGrille& ACanevas, const TStyleLignes& AStyle, QSize AZone, TDirectionStyle ADirection,
                    const TRequeteSeparateur& ARequete) {
  const bool horizontal = ADirection == TDirectionStyle::ssHorizontal;
  const int32_t pas = horizontal ? AStyle.RowHeight : AStyle.ColWidth;      // between two lines
  const int32_t travers = horizontal ? AStyle.ColWidth : AStyle.RowHeight;  // across: the dashes' cells
  const int32_t longueur = horizontal ? AZone.width() : AZone.height();
  const int32_t etendue = horizontal ? AZone.height() : AZone.width();
  // Both values are loop steps below, so a step under 1 would keep a loop from ending.
  if (pas < 1 || travers < 1) return;
  // A segment along the line at position p, from a to b along the line, d pixels off it.
  auto segment = [&](int32_t p, int32_t a, int32_t b, int32_t d) {
    if (horizontal)
      ACanevas.Ligne(a, p + d, b, p + d);
    else
      ACanevas.Ligne(p + d, a, p + d, b);
  };
  const TColor couleur = ACanevas.CouleurStylo();
  // p is the line before a cell, so the far edge of the last cell gets none.
  for (int32_t p = 0; p <= etendue - pas; p += pas) {
    const TCoordonneeGrille cellule =
        horizontal ? PointToCoord(0, p, AStyle.ColWidth, AStyle.RowHeight, AStyle.ColCount, AStyle.RowCount)
                   : PointToCoord(p, 0, AStyle.ColWidth, AStyle.RowHeight, AStyle.ColCount, AStyle.RowCount);
    TSeparateurGrille style = ARequete ? ARequete(ADirection, cellule) : TSeparateurGrille::ssDefaut;
    if (style == TSeparateurGrille::ssDefaut)
      style = horizontal ? StyleParDefaut(cellule.Ligne, AStyle.CellulesParLigne)
                         : StyleParDefaut(cellule.Colonne, AStyle.CellulesParColonne);
    switch (style) {
      case TSeparateurGrille::ssSeparateur:
        // The line at 0 is the zone's own edge; the two solid styles leave it out.
        if (p > 0) {
          // The pen width is put back at once because the other styles draw with the caller's
          // width.
          const int32_t largeur = ACanevas.LargeurStylo();
          ACanevas.SetLargeurStylo(3);
          ACanevas.SetCouleurStylo(AStyle.Color);
          segment(p, 0, longueur, 0);
          ACanevas.SetLargeurStylo(largeur);
        }
        break;
      case TSeparateurGrille::ssPlein:
        if (p > 0) {
          ACanevas.SetCouleurStylo(AStyle.LinesColor);
          segment(p, 1, longueur - 1, 0);
          if (AStyle.Cell3D) {
            ACanevas.SetCouleurStylo(clBlack);
            segment(p, 1, longueur - 1, 1);
          }
        }
        break;
      case TSeparateurGrille::ssDemi:
      case TSeparateurGrille::ssTiers: {
        const bool demi = style == TSeparateurGrille::ssDemi;
        const int32_t l = demi ? travers / 2 : travers / 4;
        // Centres one dash in each cell crossed. With travers 58, the ssDemi dash is 29 long and
        // runs from 16 to 45, the ssTiers one is 14 long and runs from 23 to 37, and the next
        // cell's dashes begin 58 further on.
        for (int32_t debut = 1 + travers / 2 - l / 2; debut <= longueur; debut += travers) {
          if (demi) {
            ACanevas.SetCouleurStylo(AStyle.LinesColor);
            segment(p, debut, debut + l, 0);
          }
          // An ssTiers dash is only this black stroke, whatever Cell3D says; for ssDemi it is the
          // shadow under the light dash.
          if (!demi || AStyle.Cell3D) {
            ACanevas.SetCouleurStylo(clBlack);
            segment(p, debut, debut + l, 1);
          }
        }
        break;
      }
      // Not reached, as ssDefaut was replaced above and StyleParDefaut does not return it; the
      // case keeps the switch complete.
      case TSeparateurGrille::ssDefaut: break;
    }
  }
  ACanevas.SetCouleurStylo(couleur);
}

// The right and bottom edges are exclusive, hence the lines at r - 1 and b - 1. The 3-D form draws
// one ring per bevel pixel, each one pixel further in, and the caller's pen colour is restored at
// the end.
void DessinerCadreZone(ICanevasGrille& ACanevas, const QRect& AClient, int32_t ABevelWidth, TColor ACouleurCadre) {
  const TColor couleur = ACanevas.CouleurStylo();
  int32_t l = AClient.left();
  int32_t t = AClient.top();
  int32_t r = Droite(AClient);
  int32_t b = Bas(AClient);
  if (ABevelWidth < 1) {
    ACanevas.SetCouleurStylo(ACouleurCadre);
    ACanevas.Ligne(l, t, r, t);
    ACanevas.Ligne(r - 1, t, r - 1, b);
    ACanevas.Ligne(l, b - 1, r, b - 1);
    ACanevas.Ligne(l, t, l, b);
  } else {
    for (int32_t i = 0; i < ABevelWidth; ++i) {
      ACanevas.SetCouleurStylo(clBlack);
      ACanevas.Ligne(l, b - 1, l, t);
      ACanevas.Ligne(l, t, r - 1, t);
      ACanevas.SetCouleurStylo(clBtnHighlight);
      ACanevas.Ligne(r - 1, t, r - 1, b - 1);
      ACanevas.Ligne(r - 1, b - 1, l - 1, b - 1);
      ++l;
      ++t;
      --r;
      --b;
    }
  }
  ACanevas.SetCouleurStylo(couleur);
}

// Visits the cells along the priority axis and moves the owner's pointers at each step, including
// for cells that are not painted, so that the data stays level with the cell reached. Each axis is
// saved once before its first use, and restored only if it was saved: an empty zone triggers no
// call.
void ParcourirCellules(ICanevasGrille& ACanevas, TPrioriteAffichage APriorite, int32_t AColWidth, int32_t ARowHeight,
                       QSize AZone, const TPointeursGrille& APointeurs,
                       const std::function<void(int32_t AColonne, int32_t ALigne, const QRect& ARect)>& ADessiner) {
  // The sizes are the loop steps, so a value under 1 would loop without end.
  if (AColWidth < 1 || ARowHeight < 1) return;
  // Each pointer function is optional, and calling an empty std::function would throw.
  auto appeler = [](const std::function<void()>& f) {
    if (f) f();
  };
  auto appelerCellule = [](const std::function<void(TCoordonneeGrille)>& f, TCoordonneeGrille c) {
    if (f) f(c);
  };
  auto cellule = [&](int32_t c, int32_t r, int32_t x, int32_t y) {
    const QRect rect = RectBords(x - 1, y - 1, x + AColWidth - 1, y + ARowHeight - 1);
    if (ACanevas.Intersecte(rect) && ADessiner) ADessiner(c, r, rect);
  };
  bool ligneSauvee = false;
  bool colonneSauvee = false;
  if (APriorite == TPrioriteAffichage::paLignes) {
    int32_t r = 0;
    // Starting at 2 matches the 2 pixels that the layout adds to Zone: 20 rows of 44 make a height
    // of 882, y runs from 2 to 838, and exactly 20 rows are visited.
    for (int32_t y = 2; y < AZone.height(); y += ARowHeight, ++r) {
      if (r == 0) {
        appeler(APointeurs.SauverLigne);
        ligneSauvee = true;
        appelerCellule(APointeurs.PremierLigne, {0, r});
      } else {
        appelerCellule(APointeurs.AvancerLigne, {0, r});
      }
      int32_t c = 0;
      for (int32_t x = 2; x < AZone.width(); x += AColWidth, ++c) {
        // The column pointer is set on the very first cell only and is not rewound at each new
        // row. For 2 rows of 3 columns the owner gets one PremierColonne and five AvancerColonne,
        // and tells a change of row from the coordinates passed.
        if (!colonneSauvee) {
          appeler(APointeurs.SauverColonne);
          colonneSauvee = true;
          appelerCellule(APointeurs.PremierColonne, {c, r});
        } else {
          appelerCellule(APointeurs.AvancerColonne, {c, r});
        }
        cellule(c, r, x, y);
      }
    }
    if (ligneSauvee) appeler(APointeurs.RestaurerLigne);
    if (colonneSauvee) appeler(APointeurs.RestaurerColonne);
  } else {
    int32_t c = 0;
    for (int32_t x = 2; x < AZone.width(); x += AColWidth, ++c) {
      if (c == 0) {
        appeler(APointeurs.SauverColonne);
        colonneSauvee = true;
        appelerCellule(APointeurs.PremierColonne, {c, 0});
      } else {
        appelerCellule(APointeurs.AvancerColonne, {c, 0});
      }
      int32_t r = 0;
      for (int32_t y = 2; y < AZone.height(); y += ARowHeight, ++r) {
        // Same rule with the axes exchanged: here the row pointer runs on from one column to the
        // next.
        if (!ligneSauvee) {
          appeler(APointeurs.SauverLigne);
          ligneSauvee = true;
          appelerCellule(APointeurs.PremierLigne, {c, r});
        } else {
          appelerCellule(APointeurs.AvancerLigne, {c, r});
        }
        cellule(c, r, x, y);
      }
    }
    if (colonneSauvee) appeler(APointeurs.RestaurerColonne);
    if (ligneSauvee) appeler(APointeurs.RestaurerLigne);
  }
}

// Column titles sit in a band as high as the font size plus 10, ending 4 pixels above the zone's
// bottom; row titles take the zone's width. Numbers start at 1: with Taille 58, column title 2
// runs from 59 to 116.
QRect RectangleTitre(const TStyleTitres& AStyle, int32_t AIndice, int32_t ATaillePolice) {
  if (AStyle.Style == TCadreStyle::ssHorizontal) {
    const int32_t bas = AStyle.Zone.top() + AStyle.Zone.height() - 4;
    return RectBords(1 + (AIndice - 1) * AStyle.Taille, bas - ATaillePolice - 10, AIndice * AStyle.Taille, bas);
  }
  return RectBords(AStyle.Zone.left() + 1, 1 + (AIndice - 1) * AStyle.Taille,
                   AStyle.Zone.left() + AStyle.Zone.width() - 2, AIndice * AStyle.Taille + 1);
}

namespace {

// For row titles the adjustment works along the vertical axis, so caLeft becomes the bottom and
// caRight the top. caBarre centres on both axes, because its label has to stay in the middle of a
// slot that straddles a cell boundary.
uint16_t FormatsTitre(const TStyleTitres& AStyle) {
  uint16_t formats = DT_SINGLELINE;
  if (AStyle.Style == TCadreStyle::ssHorizontal) {
    formats |= DT_VCENTER;
    switch (AStyle.Adjust) {
      case TCadreAdjust::caLeft: formats |= DT_LEFT; break;
      case TCadreAdjust::caRight: formats |= DT_RIGHT; break;
      case TCadreAdjust::caCenter:
      case TCadreAdjust::caBarre: formats |= DT_CENTER; break;
    }
  } else {
    formats |= DT_CENTER;
    switch (AStyle.Adjust) {
      case TCadreAdjust::caLeft: formats |= DT_BOTTOM; break;
      case TCadreAdjust::caRight: formats |= DT_TOP; break;
      case TCadreAdjust::caCenter:
      case TCadreAdjust::caBarre: formats |= DT_VCENTER; break;
    }
  }
  return formats;
}

// The separators' marks: q the previous mark, a and c the zone's edges across the axis.
class TSeparateurs {
 public:
  // Avant is called once before the first title, Entre before each later one, and Apres once at
  // the end. FA and FC are the first and last pixels across the axis, both inside the zone. Canvas
  // and style are held by reference and must outlive the object.
  TSeparateurs(ICanevasGrille& ACanevas, const TStyleTitres& AStyle) : FCanevas(ACanevas), FStyle(AStyle) {
    const bool colonnes = AStyle.Style == TCadreStyle::ssHorizontal;
    FA = colonnes ? AStyle.Zone.top() : AStyle.Zone.left();
    FC = colonnes ? AStyle.Zone.top() + AStyle.Zone.height() - 1 : AStyle.Zone.left() + AStyle.Zone.width() - 1;
  }

  // Draws the leading edge of the first tab; the other styles have nothing to draw here. FQ is set
  // in all cases, since the next outline starts from it.
  void Avant(int32_t AP) {
    const TypeSeparateur s = FStyle.Separateur;
    if (s == TypeSeparateur::sp_Onglet || s == TypeSeparateur::sp_OngletEspace) {
      if (Colonnes())
        Trait(AP, FC, AP, FA + 2);
      else if (s == TypeSeparateur::sp_Onglet)
        Trait(FA + 2, AP, FC - 2, AP);
      else
        Trait(FC, AP, FA + 2, AP);
    }
    FQ = AP;
  }

  void Entre(int32_t AP) { Marque(AP, true); }

  // Only tabs need closing; the simple line and the flat band stand between titles only.
  void Apres(int32_t AP) {
    const TypeSeparateur s = FStyle.Separateur;
    if (s == TypeSeparateur::sp_Onglet || s == TypeSeparateur::sp_OngletEspace) Marque(AP, false);
  }

 private:
  bool Colonnes() const { return FStyle.Style == TCadreStyle::ssHorizontal; }
  // A line in the axis's coordinates: (along, across) for rows, (across... ) given as plain x, y.
  void Trait(int32_t AX0, int32_t AY0, int32_t AX1, int32_t AY1) { FCanevas.Ligne(AX0, AY0, AX1, AY1); }
  // Successive points of an outline.
  void Contour(std::initializer_list<QPoint> APoints) {
    const QPoint* precedent = nullptr;
    for (const QPoint& p : APoints) {
      if (precedent) Trait(precedent->x(), precedent->y(), p.x(), p.y());
      precedent = &p;
    }
  }

  void Marque(int32_t AP, bool AEntre) {
    const int32_t a = FA;
    const int32_t c = FC;
    const int32_t q = FQ;
    switch (FStyle.Separateur) {
      case TypeSeparateur::sp_SimpleTrait:
        if (Colonnes())
          Trait(AP, a, AP, c);
        else
          Trait(a, AP, c, AP);
        break;
      case TypeSeparateur::sp_Onglet:
        // The outline runs from the previous mark to this one with corners cut by 2 pixels: from 0
        // to 58 with a = 0, it goes (0,2), (2,0), (56,0), (58,2), then down to c. Its last side is
        // also the first side of the next tab.
        if (Colonnes())
          Contour({{q, a + 2}, {q + 2, a}, {AP - 2, a}, {AP, a + 2}, {AP, c}});
        else
          Contour({{a + 2, q}, {a, q + 2}, {a, AP - 2}, {a + 2, AP}, {c - 2, AP}});
        FQ = AP;
        break;
      case TypeSeparateur::sp_OngletEspace:
        if (Colonnes()) {
          // Each tab ends one pixel before the mark and the next begins one pixel after it, which
          // leaves the gap. AEntre is false on the closing mark, where no further tab has to be
          // opened.
          Contour({{q, a + 2}, {q + 2, a}, {AP - 3, a}, {AP - 1, a + 2}, {AP - 1, c}});
          if (AEntre) Trait(AP + 1, c, AP + 1, a + 2);
        } else {
          Contour({{a + 2, q}, {a, q + 2}, {a, AP - 3}, {a + 2, AP - 1}, {AEntre ? c + 2 : c, AP - 1}});
          if (AEntre) Trait(a + 2, AP + 1, c + 2, AP + 1);
        }
        // The next outline has to start from the leading edge just drawn, not from the mark
        // itself.
        FQ = AP + 1;
        break;
      case TypeSeparateur::sp_Aplat:
        if (Colonnes())
          FCanevas.Remplir(RectBords(AP - 3, a, AP + 2, c), FStyle.CouleurFond);
        else
          FCanevas.Remplir(RectBords(a, AP - 3, c, AP + 2), FStyle.CouleurFond);
        break;
      case TypeSeparateur::sp_Aucun: break;
    }
  }

  ICanevasGrille& FCanevas;
  const TStyleTitres& FStyle;
  int32_t FA = 0;
  int32_t FC = 0;
  int32_t FQ = 0;
};

// The clickable part of a drawn title.
QRect RectangleCliquable(const QRect& ARect, int32_t AHauteurTexte, uint16_t AFormats) {
  if (AHauteurTexte >= ARect.height()) return ARect;
  if ((AFormats & DT_VCENTER) != 0) {
    const int32_t haut = ARect.top() + ARect.height() / 2 - AHauteurTexte / 2 - 2;
    return RectBords(ARect.left(), haut, Droite(ARect), haut + AHauteurTexte + 4);
  }
  if ((AFormats & DT_BOTTOM) != 0)
    return RectBords(ARect.left(), Bas(ARect) - AHauteurTexte - 3, Droite(ARect), Bas(ARect));
  return RectBords(ARect.left(), ARect.top(), Droite(ARect), ARect.top() + AHauteurTexte + 3);
}

}  // namespace

// For each title: find its slot, draw the separator that comes before it, let the owner or the
// default code paint it, then record its clickable rectangle. Separators depend on the last title
// handled, so the titles have to be taken in order.
void DessinerTitres(ICanevasGrille& ACanevas, const TStyleTitres& AStyle, const std::vector<std::string>& ATitres,
                    const TDessinTitre& ADessin, std::vector<QRect>& ARectangles) {
  const TColor couleur = ACanevas.CouleurStylo();
  ACanevas.SetCouleurStylo(AStyle.CouleurSeparateur);
  if (AStyle.Separateur == TypeSeparateur::sp_Aplat) ACanevas.Remplir(AStyle.Zone, AStyle.CouleurSeparateur);
  const bool barre = AStyle.Adjust == TCadreAdjust::caBarre;
  const bool colonnes = AStyle.Style == TCadreStyle::ssHorizontal;
  const int32_t nombre = AStyle.Nombre + (barre ? 1 : 0);
  const uint16_t formats = FormatsTitre(AStyle);
  const int32_t o = std::max(0, AStyle.Origine);
  // An empty QRect contains no point, so a title that is not drawn cannot be hit in
  // PointSurLibelle.
  ARectangles.assign(ATitres.size(), QRect());
  TSeparateurs separateurs(ACanevas, AStyle);
  int32_t precedent = 0;  // the last title drawn, from 1
  auto separateur = [&](int32_t k) {
    if (AStyle.Separateur == TypeSeparateur::sp_Aucun) return;
    if (precedent == 0)
      separateurs.Avant(o);
    else
      separateurs.Entre(o + ((precedent + k - 1) / 2) * AStyle.Taille);
  };
  for (int32_t k = 1; k <= nombre; ++k) {
    QRect rect = RectangleTitre(AStyle, k, ACanevas.TaillePolice());
    // A title outside the painted region can be skipped only when there are no separators;
    // otherwise it still has to draw its mark and move precedent on for the titles after it.
    if (!ACanevas.Intersecte(rect) && AStyle.Separateur == TypeSeparateur::sp_Aucun) continue;
    // There may be fewer texts than slots, notably with the extra slot of caBarre.
    if (k > static_cast<int32_t>(ATitres.size())) continue;
    const bool selectionne = k == AStyle.Selection;
    if (ADessin) {
      // The separator is drawn before precedent changes, because its position is computed from the
      // previous title.
      separateur(k);
      bool dessine = false;
      ADessin(rect, k, selectionne, dessine);
      // rect is read after the call, so the clickable area follows any change the owner made to
      // it.
      if (AStyle.AvecDoubleClic && dessine) ARectangles[k - 1] = rect;
      precedent = k;
      continue;
    }
    const std::string& texte = ATitres[k - 1];
    // An empty text draws no separator and leaves precedent alone, so the next mark is placed
    // across the gap.
    if (texte.empty()) continue;
    separateur(k);
    precedent = k;
    const int32_t largeurTexte = ACanevas.LargeurTexte(texte);
    if (AStyle.Transparent) {
      if (colonnes) {
        // A transparent title may spill over its neighbours, equally on both sides: a text of 80
        // in a slot of 58 gives d = 13, and the rectangle grows from 57 to 83.
        const int32_t d = (largeurTexte + 5 - AStyle.Taille) / 2;
        if (d > 0) rect.adjust(-d, 0, d, 0);
        if (rect.width() < largeurTexte) rect.setWidth(largeurTexte);
      } else if (AStyle.Orientation < 1) {
        const int32_t d = (1 - ACanevas.HauteurTexte() - AStyle.Taille) / 2;
        if (d > 0) rect.adjust(0, -d, 0, d);
      }
    } else {
      ACanevas.Remplir(rect, AStyle.CouleurFond);
    }
    if (!colonnes && AStyle.Orientation >= 1) {
      // Centres turned text along the row. A text of 30 in a height of 44 gives a margin of 6; one
      // of 60 gives -8, which lengthens the rectangle instead of cutting the text.
      const int32_t marge = (rect.height() - largeurTexte - 1) / 2;
      const QRect reduit = RectBords(rect.left(), rect.top() + marge, Droite(rect), Bas(rect) - marge);
      ACanevas.TexteOriente(reduit, 0, texte, AStyle.Orientation, 0);
    } else {
      ACanevas.Texte(rect, texte, formats);
    }
    if (AStyle.AvecDoubleClic) ARectangles[k - 1] = RectangleCliquable(rect, ACanevas.HauteurTexte(), formats);
  }
  // The closing mark goes at the end of the last slot, not after the last title drawn, so the last
  // tab stretches over any empty titles behind it. For columns it moves back one pixel: 6 slots of
  // 58 from 0 close at 347.
  if (precedent > 0 && AStyle.Separateur != TypeSeparateur::sp_Aucun)
    separateurs.Apres(colonnes ? o + nombre * AStyle.Taille - 1 : o + nombre * AStyle.Taille);
  ACanevas.SetCouleurStylo(couleur);
}

// The index counts from 0, so title k is found at k - 1. Widened transparent titles can overlap,
// and then the lowest index wins.
int32_t PointSurLibelle(const std::vector<QRect>& ARectangles, int32_t AX, int32_t AY) {
  for (size_t i = 0; i < ARectangles.size(); ++i)
    if (ARectangles[i].contains(AX, AY)) return static_cast<int32_t>(i);
  return -1;
}

// Moves by the fewest cells that bring the cell into view. At position 116 with cells of 58 and 3
// visible, cells 2 to 4 show; cell 6 gives 232 and cell 1 gives 58. A cell already in view still
// aligns the position to a boundary, so 130 becomes 116.
int32_t PositionPourCellule(int32_t APosition, int32_t ATailleCellule, int32_t AVisibles, int32_t ACellule) {
  if (ATailleCellule <= 0) return APosition;
  if (ACellule < 0) return APosition;
  int32_t premiere = APosition / ATailleCellule;
  const int32_t derniere = premiere + AVisibles - 1;
  if (ACellule > derniere)
    premiere += ACellule - derniere;
  else if (ACellule < premiere)
    premiere -= premiere - ACellule;
  return premiere * ATailleCellule;
}

// Unlike PositionPourCellule, returns the position untouched, even between two boundaries, when no
// move is needed.
int32_t PositionPourBloc(int32_t APosition, int32_t ATailleCellule, int32_t AVisibles, int32_t APremiere,
                         int32_t ADerniere) {
  if (ATailleCellule <= 0 || APremiere < 0 || ADerniere < 0) return APosition;
  const int32_t premiere = APosition / ATailleCellule;
  const int32_t derniere = premiere + AVisibles - 1;
  int32_t decalage = 0;
  if (APremiere < premiere) decalage = APremiere - premiere;
  if (ADerniere > derniere) {
    decalage = ADerniere - derniere;
    // A shift longer than AVisibles - 1 puts the first cell at the leading edge instead. From
    // position 0 with 3 visible cells of 58, the block 2 to 4 shifts by 2 and gives 116; the block
    // 1 to 5 would shift by 3, so it starts at cell 1 and gives 58.
    if (decalage > AVisibles - 1) decalage = APremiere - premiere;
  }
  if (decalage == 0) return APosition;
  return (premiere + decalage) * ATailleCellule;
}

// Adding half a cell before dividing rounds to the nearest: with cells of 58, position 90 gives 2,
// where TopLeftTronque gives 1. An axis whose cell size is 0 stays at 0.
TGrilleCoord TopLeftArrondi(int32_t APositionH, int32_t APositionV, int32_t AColWidth, int32_t ARowHeight) {
  TGrilleCoord c;
  if (AColWidth > 0) c.X = (APositionH + AColWidth / 2) / AColWidth;
  if (ARowHeight > 0) c.Y = (APositionV + ARowHeight / 2) / ARowHeight;
  return c;
}

TGrilleCoord TopLeftTronque(int32_t APositionH, int32_t APositionV, int32_t AColWidth, int32_t ARowHeight) {
  TGrilleCoord c;
  if (AColWidth > 0) c.X = APositionH / AColWidth;
  if (ARowHeight > 0) c.Y = APositionV / ARowHeight;
  return c;
}

// Compares the cell numbers before and after the move. With APas 58, going from 50 to 130 passes
// from cell 0 to cell 2 and gives 116; going from 50 to 116 gives -1. ACorrigee is left untouched
// when the result is false.
bool CorrigerChangementBarre(int32_t AAncienne, int32_t APosition, int32_t APas, int32_t& ACorrigee) {
  if (APas <= 0 || AAncienne / APas == APosition / APas) return false;
  const int32_t borne = (APosition / APas) * APas;
  ACorrigee = borne == APosition ? -1 : borne;
  return true;
}

}  // namespace nv
