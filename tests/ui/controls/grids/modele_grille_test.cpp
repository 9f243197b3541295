// Tests of the week grid's rules without a window: the layout table (cell sizes, visible counts, bars,
// a viewport hidden when no cell fits), the cell's pixels and the cell under a pixel clamped at every
// edge, the line styles drawn on a recording surface, the painting order of the cells with the data
// pointers, the titles on the lines (caBarre) and the tab separators, the scrolling that brings a cell
// or a block into view, and the snapping of a bar to cell boundaries.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/controls/grids/canevas_grille.h"
#include "ui/controls/grids/modele_grille.h"

using namespace nv;

namespace NV_FICHIER {

// A grid whose usable viewport is AUtileL × AUtileH pixels once the 30-pixel frames, the 4 pixels of
// the layout and the vertical bar (17) when shown are taken off.
QSize TaillePourUtile(int32_t AUtileL, int32_t AUtileH, bool ABarreV, bool ABarreH) {
  return {AUtileL + 30 + 4 + (ABarreV ? 17 : 0), AUtileH + 30 + 4 + (ABarreH ? 17 : 0)};
}

TEST(DispositionGrille, TableDesCas) {
  struct TCas {
    const char* Nom;
    int32_t ColCount, RowCount, MaxCol, MaxRow, MinCol, MinRow;
    QSize Taille;
    bool VueVisible;
    int32_t ColWidth, RowHeight, VisibleCol, VisibleRow;
    bool BarreH, BarreV;
  };
  const TCas cas[] = {
      {"6 x 20 en 300 x 200", 6, 20, 6, 6, 0, 0, TaillePourUtile(300, 200, true, false), true, 50, 33, 6, 6, false,
       true},
      {"hauteur minimale 40", 6, 20, 6, 6, 0, 40, TaillePourUtile(300, 200, true, false), true, 50, 40, 6, 5, false,
       true},
      {"tout visible, aucune barre", 6, 6, 6, 6, 0, 0, TaillePourUtile(300, 200, false, false), true, 50, 33, 6, 6,
       false, false},
      {"largeur minimale: moins de colonnes, barre horizontale", 6, 6, 6, 6, 80, 0,
       TaillePourUtile(300, 200, false, false), true, 100, 30, 3, 6, true,
       false},  // the horizontal bar now shown takes its height
      {"aucune ligne ne tient", 6, 20, 6, 6, 0, 300, TaillePourUtile(300, 200, true, false), false, 50, 300, 6, 0,
       false, true},
      {"trop petite pour une cellule", 6, 20, 6, 6, 0, 0, QSize(40, 40), false, 0, 0, 6, 6, false, true},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Nom);
    TReglagesGrille r;
    r.ColCount = c.ColCount;
    r.RowCount = c.RowCount;
    r.MaxVisibleCol = c.MaxCol;
    r.MaxVisibleRow = c.MaxRow;
    r.MinColWidth = c.MinCol;
    r.MinRowHeight = c.MinRow;
    const TDispositionGrille d = CalculerDisposition(r, c.Taille, 0, 17, 17);
    EXPECT_EQ(d.VueVisible, c.VueVisible);
    if (c.VueVisible || c.ColWidth > 0) {
      EXPECT_EQ(d.ColWidth, c.ColWidth);
      EXPECT_EQ(d.RowHeight, c.RowHeight);
    }
    EXPECT_EQ(d.VisibleCol, c.VisibleCol);
    EXPECT_EQ(d.VisibleRow, c.VisibleRow);
    EXPECT_EQ(d.BarreHorizontaleVisible, c.BarreH);
    EXPECT_EQ(d.BarreVerticaleVisible, c.BarreV);
  }
}

TEST(DispositionGrille, VueEtZoneEtCadres) {
  TReglagesGrille r;
  r.MinRowHeight = 40;
  const TDispositionGrille d = CalculerDisposition(r, TaillePourUtile(300, 200, true, false), 0, 17, 17);
  // The viewport: after the row frame and the column frame, cells plus the frame plus the bar.
  EXPECT_EQ(d.Vue, QRect(30, 30, 50 * 6 + 2 + 17, 40 * 5 + 2));
  EXPECT_EQ(d.Zone, QSize(6 * 50 + 2, 20 * 40 + 2));
  // Column titles over the whole width, row titles below them.
  EXPECT_EQ(d.CadreColonnes, QRect(0, 0, 351, 30));
  EXPECT_EQ(d.CadreLignes, QRect(0, 30, 30, 234 - 30));
  r.CadrePrioritaire = TCadreStyle::ssVertical;
  const TDispositionGrille v = CalculerDisposition(r, TaillePourUtile(300, 200, true, false), 2, 17, 17);
  EXPECT_EQ(v.CadreLignes, QRect(2, 2, 30, 234 - 4));
  EXPECT_EQ(v.CadreColonnes, QRect(32, 2, 351 - 30 - 4, 30));
}

TEST(DispositionGrille, CadreEnBarreDecaleDUneDemiCellule) {
  TReglagesGrille r;
  r.HorzCadreAdjust = TCadreAdjust::caBarre;
  const TDispositionGrille d = CalculerDisposition(r, TaillePourUtile(300, 200, true, false), 0, 17, 17);
  const TDispositionCadre sur =
      DisposerCadre(TCadreStyle::ssHorizontal, r, d, QRect(0, 0, d.Zone.width(), d.Zone.height()), d.CadreColonnes, 0);
  r.HorzCadreAdjust = TCadreAdjust::caLeft;
  const TDispositionCadre gauche =
      DisposerCadre(TCadreStyle::ssHorizontal, r, d, QRect(0, 0, d.Zone.width(), d.Zone.height()), d.CadreColonnes, 0);
  EXPECT_EQ(gauche.PanelInterieur.left(), 31);
  EXPECT_EQ(sur.PanelInterieur.left(), 31 - 25);
  EXPECT_EQ(sur.PanelInterieur.width(), 7 * 50);
  EXPECT_EQ(sur.ZoneLibelles.width(), d.Zone.width() + 50);
}

TEST(GeometrieGrille, CoordToRectDeuxPixelsPlusHaut) {
  EXPECT_EQ(CoordToRect({2, 3}, 50, 10), QRect(QPoint(101, 31), QSize(50, 12)));
  EXPECT_EQ(GrilleRectToRect({1, 1, 2, 2}, 50, 10), QRect(QPoint(51, 11), QSize(100, 22)));
}

TEST(GeometrieGrille, CelluleSousUnPixelBorneeAChaqueBord) {
  struct TCas {
    int32_t X, Y, Colonne, Ligne;
  };
  const TCas cas[] = {{0, 0, 0, 0},      {49, 9, 0, 0},    {50, 10, 1, 1},    {-5, -5, 0, 0},   {299, 199, 5, 19},
                      {300, 200, 5, 19}, {10000, 3, 5, 0}, {3, 10000, 0, 19}, {-1, 150, 0, 15}, {175, -1, 3, 0}};
  for (const TCas& c : cas) {
    SCOPED_TRACE(testing::Message() << c.X << "," << c.Y);
    EXPECT_EQ(PointToCoord(c.X, c.Y, 50, 10, 6, 20), (TCoordonneeGrille{c.Colonne, c.Ligne}));
  }
  EXPECT_EQ(PointToCoord(120, 20, 0, 10, 6, 20), (TCoordonneeGrille{}));
}

TEST(LignesGrille, StylesParLigneSurLeCanevasEnregistreur) {
  TStyleLignes s;
  s.ColWidth = 40;
  s.RowHeight = 10;
  s.ColCount = 2;
  s.RowCount = 9;
  s.CellulesParLigne = 4;
  s.Cell3D = true;
  s.LinesColor = clWhite;
  const QSize zone(2 * 40 + 2, 9 * 10 + 2);
  TCanevasEnregistreur canevas;
  DessinerLignes(canevas, s, zone, TDirectionStyle::ssHorizontal, nullptr);
  std::vector<TTraceGrille> attendu;
  auto ligne = [&](TColor c, int32_t x0, int32_t y0, int32_t x1, int32_t y1) {
    TTraceGrille t;
    t.Couleur = c;
    t.X0 = x0;
    t.Y0 = y0;
    t.X1 = x1;
    t.Y1 = y1;
    attendu.push_back(t);
  };
  // Quarter dashes: 10 pixels (40 div 4) centred in each column, black, one pixel low.
  auto tiers = [&](int32_t y) {
    for (int32_t debut = 1 + 20 - 5; debut <= 82; debut += 40) ligne(clBlack, debut, y + 1, debut + 10, y + 1);
  };
  // Half dashes: 20 pixels in the line colour with their black shadow.
  auto demi = [&](int32_t y) {
    for (int32_t debut = 1 + 20 - 10; debut <= 82; debut += 40) {
      ligne(clWhite, debut, y, debut + 20, y);
      ligne(clBlack, debut, y + 1, debut + 20, y + 1);
    }
  };
  auto plein = [&](int32_t y) {
    ligne(clWhite, 1, y, 81, y);
    ligne(clBlack, 1, y + 1, 81, y + 1);
  };
  // Row 0: full, but none at y = 0.
  tiers(10);
  demi(20);
  tiers(30);
  plein(40);
  tiers(50);
  demi(60);
  tiers(70);
  plein(80);
  EXPECT_EQ(canevas.Lignes(), attendu);
}

TEST(LignesGrille, LeProprietaireChoisitEtSeparateurEpais) {
  TStyleLignes s;
  s.ColWidth = 20;
  s.RowHeight = 10;
  s.ColCount = 3;
  s.RowCount = 2;
  s.CellulesParColonne = 1;
  s.Color = clSilver;
  const QSize zone(62, 22);
  TCanevasEnregistreur canevas;
  std::vector<TCoordonneeGrille> demandes;
  DessinerLignes(canevas, s, zone, TDirectionStyle::ssVertical,
                 [&](TDirectionStyle ADirection, TCoordonneeGrille ACoord) {
                   EXPECT_EQ(ADirection, TDirectionStyle::ssVertical);
                   demandes.push_back(ACoord);
                   return ACoord.Colonne == 2 ? TSeparateurGrille::ssSeparateur : TSeparateurGrille::ssDefaut;
                 });
  EXPECT_EQ(demandes, (std::vector<TCoordonneeGrille>{{0, 0}, {1, 0}, {2, 0}}));
  const std::vector<TTraceGrille> lignes = canevas.Lignes();
  ASSERT_EQ(lignes.size(), 3u);
  EXPECT_EQ(lignes[0].X0, 20);  // full at column 1, shadow one pixel right
  EXPECT_EQ(lignes[1].X0, 21);
  EXPECT_EQ(lignes[2].X0, 40);
  EXPECT_EQ(lignes[2].Largeur, 3);
  EXPECT_EQ(lignes[2].Couleur, clSilver);
  EXPECT_EQ(canevas.LargeurStylo(), 1);
}

TEST(CellulesGrille, OrdreDesPointeursEtRectangles) {
  struct TCas {
    TPrioriteAffichage Priorite;
    std::vector<std::string> Attendu;
  };
  const TCas cas[] = {
      {TPrioriteAffichage::paLignes,
       {"SL", "PL0,0", "SC", "PC0,0", "D0,0", "AC1,0", "D1,0", "AL0,1", "AC0,1", "D0,1", "AC1,1", "D1,1", "RL", "RC"}},
      {TPrioriteAffichage::paColonnes,
       {"SC", "PC0,0", "SL", "PL0,0", "D0,0", "AL0,1", "D0,1", "AC1,0", "AL1,0", "D1,0", "AL1,1", "D1,1", "RC", "RL"}},
  };
  for (const TCas& c : cas) {
    std::vector<std::string> appels;
    auto nom = [&](const char* ANom) { return [&appels, ANom] { appels.emplace_back(ANom); }; };
    auto cellule = [&](const char* ANom) {
      return [&appels, ANom](TCoordonneeGrille ACoord) {
        appels.push_back(std::string(ANom) + std::to_string(ACoord.Colonne) + "," + std::to_string(ACoord.Ligne));
      };
    };
    TPointeursGrille p{nom("SL"),     nom("SC"),     nom("RL"),     nom("RC"),
                       cellule("PL"), cellule("PC"), cellule("AL"), cellule("AC")};
    TCanevasEnregistreur canevas;
    std::vector<QRect> rects;
    ParcourirCellules(canevas, c.Priorite, 30, 10, QSize(62, 22), p,
                      [&](int32_t ACol, int32_t ARow, const QRect& ARect) {
                        appels.push_back("D" + std::to_string(ACol) + "," + std::to_string(ARow));
                        rects.push_back(ARect);
                      });
    EXPECT_EQ(appels, c.Attendu);
    ASSERT_FALSE(rects.empty());
    EXPECT_EQ(rects.front(), QRect(1, 1, 30, 10));
  }
  // Only the cells meeting the painted region are drawn.
  TCanevasEnregistreur canevas;
  canevas.SetZone(QRect(35, 12, 5, 5));
  std::vector<TCoordonneeGrille> dessinees;
  ParcourirCellules(canevas, TPrioriteAffichage::paLignes, 30, 10, QSize(62, 22), {},
                    [&](int32_t ACol, int32_t ARow, const QRect&) {
                      dessinees.push_back({ACol, ARow});
                    });
  EXPECT_EQ(dessinees, (std::vector<TCoordonneeGrille>{{1, 1}}));
}

TStyleTitres StyleColonnes(TCadreAdjust AAdjust, TypeSeparateur ASeparateur) {
  TStyleTitres s;
  s.Style = TCadreStyle::ssHorizontal;
  s.Adjust = AAdjust;
  s.Separateur = ASeparateur;
  s.Nombre = 3;
  s.Taille = 40;
  s.Zone = QRect(0, 0, 3 * 40 + 2 + 40, 26);
  s.CouleurSeparateur = clBlack;
  return s;
}

TEST(TitresGrille, EnBarreUnTitreDePlusCentreSurChaqueLigne) {
  TStyleTitres s = StyleColonnes(TCadreAdjust::caBarre, TypeSeparateur::sp_Aucun);
  s.Transparent = true;
  TCanevasEnregistreur canevas(6, 13, 8);
  std::vector<QRect> rects;
  DessinerTitres(canevas, s, {"8h", "9h", "10h", "11h"}, nullptr, rects);
  const std::vector<TTraceGrille> textes = canevas.Textes();
  ASSERT_EQ(textes.size(), 4u);  // ColCount + 1
  // The label zone starts half a cell left of the cells: title i is centred on the line before column i.
  for (size_t i = 0; i < textes.size(); ++i) {
    SCOPED_TRACE(i);
    const QRect& r = textes[i].Rect;
    EXPECT_EQ(r.left() + r.width() / 2 - 20, static_cast<int32_t>(i) * 40);
    EXPECT_NE(textes[i].Formats & 0x0001, 0);  // centred
  }
}

TEST(TitresGrille, SeparateursEnOnglet) {
  TCanevasEnregistreur canevas;
  std::vector<QRect> rects;
  DessinerTitres(canevas, StyleColonnes(TCadreAdjust::caLeft, TypeSeparateur::sp_Onglet), {"a", "b", "c"}, nullptr,
                 rects);
  auto segment = [](int32_t x0, int32_t y0, int32_t x1, int32_t y1) {
    TTraceGrille t;
    t.X0 = x0;
    t.Y0 = y0;
    t.X1 = x1;
    t.Y1 = y1;
    return t;
  };
  // a = 0, c = 25: the first mark at 0, the tabs at 40, 80, the last at 3 × 40 - 1.
  auto onglet = [&](int32_t q, int32_t x) {
    return std::vector<TTraceGrille>{segment(q, 2, q + 2, 0), segment(q + 2, 0, x - 2, 0), segment(x - 2, 0, x, 2),
                                     segment(x, 2, x, 25)};
  };
  std::vector<TTraceGrille> attendu{segment(0, 25, 0, 2)};
  for (auto [q, x] : {std::pair{0, 40}, std::pair{40, 80}, std::pair{80, 119}}) {
    auto o = onglet(q, x);
    attendu.insert(attendu.end(), o.begin(), o.end());
  }
  EXPECT_EQ(canevas.Lignes(), attendu);

  TCanevasEnregistreur espace;
  DessinerTitres(espace, StyleColonnes(TCadreAdjust::caLeft, TypeSeparateur::sp_OngletEspace), {"a", "b"}, nullptr,
                 rects);
  std::vector<TTraceGrille> attenduEspace{
      segment(0, 25, 0, 2),
      // between a and b at 40: the tab to 39, then the second line at 41
      segment(0, 2, 2, 0), segment(2, 0, 37, 0), segment(37, 0, 39, 2), segment(39, 2, 39, 25), segment(41, 25, 41, 2),
      // after the last at 119 (3 × 40 - 1), from q = 41, ending at 118
      segment(41, 2, 43, 0), segment(43, 0, 116, 0), segment(116, 0, 118, 2), segment(118, 2, 118, 25)};
  EXPECT_EQ(espace.Lignes(), attenduEspace);
}

// Row titles turned by an angle: each drawn at that angle from the bottom-left of its row's rectangle (x 1 to
// the zone's width - 2, y 1 + (j - 1) x 40 to j x 40 + 1) shrunk at both ends to the text's length,
// (height - text width - 1) div 2 off each; an opaque frame fills the whole rectangle first, a transparent
// one nothing. An empty title draws nothing.
TEST(TitresGrille, TitresDeLignesTournes) {
  struct Cas {
    bool Transparent;
    int32_t Angle;
  };
  for (const Cas& c : {Cas{true, 90}, Cas{false, 90}, Cas{false, 45}}) {
    SCOPED_TRACE(testing::Message() << c.Transparent << " " << c.Angle);
    TStyleTitres s;
    s.Style = TCadreStyle::ssVertical;
    s.Adjust = TCadreAdjust::caCenter;
    s.Orientation = c.Angle;
    s.Transparent = c.Transparent;
    s.Nombre = 3;
    s.Taille = 40;
    s.Zone = QRect(0, 0, 30, 3 * 40 + 2);
    s.CouleurFond = clYellow;
    TCanevasEnregistreur canevas(6, 13, 8);
    std::vector<QRect> rects;
    DessinerTitres(canevas, s, {"8h", "", "10h30"}, nullptr, rects);
    // "8h" 12 pixels wide: 13 off each end of rows 1 to 41; "10h30" 30 wide: 4 off each end of 81 to 121.
    const std::vector<TTraceGrille> textes = canevas.Textes();
    ASSERT_EQ(textes.size(), 2u);
    EXPECT_EQ(textes[0].Texte, "8h");
    EXPECT_EQ(textes[0].Rect, QRect(QPoint(1, 14), QPoint(27, 27)));
    EXPECT_EQ(textes[1].Rect, QRect(QPoint(1, 85), QPoint(27, 116)));
    for (const TTraceGrille& t : textes) EXPECT_EQ(t.Formats, c.Angle);  // kept as the angle
    std::vector<QRect> remplis;
    for (const TTraceGrille& t : canevas.Traces())
      if (t.Genre == TTraceGrille::EnumGenre::Remplissage && t.Couleur == clYellow) remplis.push_back(t.Rect);
    if (c.Transparent)
      EXPECT_TRUE(remplis.empty());
    else
      EXPECT_EQ(remplis,
                (std::vector<QRect>{QRect(QPoint(1, 1), QPoint(27, 40)), QRect(QPoint(1, 81), QPoint(27, 120))}));
  }
}

TEST(TitresGrille, RectanglesCliquablesEtTitresVides) {
  TStyleTitres s = StyleColonnes(TCadreAdjust::caCenter, TypeSeparateur::sp_Aucun);
  s.AvecDoubleClic = true;
  TCanevasEnregistreur canevas(6, 13, 8);
  std::vector<QRect> rects;
  DessinerTitres(canevas, s, {"Lundi", "", "Mercredi"}, nullptr, rects);
  ASSERT_EQ(rects.size(), 3u);
  // Title 1: x 1..40, bottom 26 - 4 = 22, top 22 - 8 - 10 = 4; vertically centred text of 13 pixels.
  const int32_t haut = 4 + 18 / 2 - 13 / 2 - 2;
  EXPECT_EQ(rects[0], QRect(QPoint(1, haut), QSize(39, 13 + 4)));
  EXPECT_TRUE(rects[1].isNull());
  EXPECT_EQ(PointSurLibelle(rects, 10, 10), 0);
  EXPECT_EQ(PointSurLibelle(rects, 50, 10), -1);  // the empty title
  EXPECT_EQ(PointSurLibelle(rects, 90, 10), 2);
  // The owner's painting: it may move the rectangle, and only what it says it drew is clickable.
  std::vector<int32_t> indices;
  DessinerTitres(
      canevas, s, {"x", "y"},
      [&](QRect& ARect, int32_t AIndice, bool, bool& ADraw) {
        indices.push_back(AIndice);
        ARect.adjust(0, 2, 0, 0);
        ADraw = AIndice == 2;
      },
      rects);
  EXPECT_EQ(indices, (std::vector<int32_t>{1, 2}));
  EXPECT_TRUE(rects[0].isNull());
  EXPECT_EQ(rects[1].top(), 4 + 2);
}

TEST(DefilementGrille, ClampInViewEtScrollInView) {
  struct TCasCellule {
    int32_t Position, Cellule, Attendu;
  };
  // 50-pixel cells, 3 visible.
  const TCasCellule cellules[] = {{0, 1, 0},     {0, 2, 0},    {0, 3, 50},     {0, 7, 250},
                                  {250, 4, 200}, {250, 1, 50}, {250, -1, 250}, {260, 5, 250}};
  for (const TCasCellule& c : cellules) {
    SCOPED_TRACE(testing::Message() << c.Position << " " << c.Cellule);
    EXPECT_EQ(PositionPourCellule(c.Position, 50, 3, c.Cellule), c.Attendu);
  }
  EXPECT_EQ(PositionPourCellule(120, 0, 3, 5), 120);
  struct TCasBloc {
    int32_t Position, Premiere, Derniere, Attendu;
  };
  const TCasBloc blocs[] = {
      {0, 1, 2, 0},     // already in view
      {0, 2, 4, 100},   // the last brought last
      {250, 1, 2, 50},  // the first brought first
      {0, 5, 10, 250},  // wider than the view: its first column first
      {100, 1, 9, 50},  // wider, starting before: its first first
      {0, -1, 4, 0},    // nothing asked
  };
  for (const TCasBloc& c : blocs) {
    SCOPED_TRACE(testing::Message() << c.Position << " " << c.Premiere << ".." << c.Derniere);
    EXPECT_EQ(PositionPourBloc(c.Position, 50, 3, c.Premiere, c.Derniere), c.Attendu);
  }
}

TEST(DefilementGrille, CoinEtBornesDesBarres) {
  EXPECT_EQ(TopLeftArrondi(24, 4, 50, 10), (TGrilleCoord{0, 0}));
  EXPECT_EQ(TopLeftArrondi(25, 5, 50, 10), (TGrilleCoord{1, 1}));
  EXPECT_EQ(TopLeftTronque(99, 19, 50, 10), (TGrilleCoord{1, 1}));
  struct TCas {
    int32_t Ancienne, Position;
    bool Franchie;
    int32_t Corrigee;
  };
  const TCas cas[] = {
      {0, 20, false, 0}, {20, 49, false, 0}, {20, 70, true, 50}, {70, 100, true, -1}, {120, 30, true, 0}};
  for (const TCas& c : cas) {
    SCOPED_TRACE(testing::Message() << c.Ancienne << " -> " << c.Position);
    int32_t corrigee = 12345;
    EXPECT_EQ(CorrigerChangementBarre(c.Ancienne, c.Position, 50, corrigee), c.Franchie);
    if (c.Franchie) {
      EXPECT_EQ(corrigee, c.Corrigee);
    }
  }
}

}  // namespace NV_FICHIER
