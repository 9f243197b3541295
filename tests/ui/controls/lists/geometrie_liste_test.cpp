// Tests of the owner-drawn list's geometry on a list of three columns 50, 80 and 60 wide under one
// title row: the cell under a point (lines belonging to the left and upper cells, nothing right of the
// columns), the cell and block rectangles and their empty cases, the greatest top-left, the distances
// of a scroll, the single column's pixel offsets and the grab zones of column sizing.
#include <gtest/gtest.h>

#include "ui/controls/lists/geometrie_liste.h"

using namespace nv;

namespace NV_FICHIER {

class GeometrieListe : public ::testing::Test {
 protected:
  GeometrieListe() {
    FModele.SetColCount(3);
    FModele.SetFixedCols(0);
    FModele.SetRowCount(10);
    FModele.SetColWidths(0, 50);
    FModele.SetColWidths(1, 80);
    FModele.SetColWidths(2, 60);
    FFenetre.Largeur = 300;
    FFenetre.BordureSimple = false;
  }
  TListZyVDrawInfo Info(int32_t ALargeur = 300, int32_t AHauteur = 100) const {
    TListZyVDrawInfo info;
    CalcDrawInfo(FModele, FFenetre, ALargeur, AHauteur, info);
    return info;
  }
  TModeleListe FModele;
  TFenetreListe FFenetre;
};

TEST_F(GeometrieListe, DrawInfo) {
  const TListZyVDrawInfo info = Info();
  EXPECT_EQ(info.EffectiveHorzLineWidth, 1);
  EXPECT_EQ(info.FixedBoundaryX, 0);
  EXPECT_EQ(info.FixedBoundaryY, 25);
  EXPECT_EQ(info.CoinFixeDroitX, 300);
  EXPECT_EQ(info.ListBoundaryX, 193);
  EXPECT_EQ(info.LastFullVisibleCol, 2);
  EXPECT_EQ(info.FullVisBoundaryX, 193);
  // Rows 1 to 3 fill 100 pixels with their lines; row 4 is cut.
  EXPECT_EQ(info.LastFullVisibleRow, 3);
  EXPECT_EQ(info.ListBoundaryY, 100);
  // A single border and a vertical bar narrow the right corner.
  FFenetre.BordureSimple = true;
  FFenetre.LargeurAscenseurVertical = 17;
  EXPECT_EQ(Info().CoinFixeDroitX, 279);
  // Without lines nothing is added.
  FModele.SetOptions(0);
  EXPECT_EQ(Info().FixedBoundaryY, 24);
  EXPECT_EQ(Info().ListBoundaryX, 190);
}

TEST_F(GeometrieListe, CelluleSousUnPoint) {
  const TListZyVDrawInfo info = Info();
  struct TCas {
    int32_t X, Y;
    TListCoord Attendu;
  };
  for (const TCas& cas :
       {TCas{0, 0, {0, 0}}, TCas{49, 30, {0, 1}}, TCas{50, 30, {0, 1}}, TCas{51, 30, {1, 1}}, TCas{131, 24, {1, 0}},
        TCas{131, 25, {1, 1}}, TCas{192, 99, {2, 3}}, TCas{193, 30, {-1, -1}}, TCas{250, 30, {-1, -1}},
        TCas{-1, 30, {-1, -1}}, TCas{301, 30, {-1, -1}}, TCas{10, 101, {-1, -1}}})
    EXPECT_EQ(CalcCoordFromPoint(FModele, cas.X, cas.Y, info), cas.Attendu) << cas.X << "," << cas.Y;
  // Past the last row.
  FModele.SetRowCount(3);
  EXPECT_EQ(CalcCoordFromPoint(FModele, 10, 80, Info()), (TListCoord{-1, -1}));
}

TEST_F(GeometrieListe, RectanglesDesCellules) {
  const TListZyVDrawInfo info = Info();
  EXPECT_EQ(CellRect(FModele, info, 0, 0), (TListRect{0, 0, 50, 24}));
  EXPECT_EQ(CellRect(FModele, info, 1, 1), (TListRect{51, 25, 131, 49}));
  EXPECT_EQ(BoxRect(FModele, info, 0, 1, 2, 2), (TListRect{0, 25, 192, 74}));
  EXPECT_EQ(BoxRect(FModele, info, 0, 1, 2, 2, true), (TListRect{0, 25, 193, 75}));
  // The partly shown row 4 is cut at the client's bottom.
  EXPECT_EQ(CellRect(FModele, info, 0, 4), (TListRect{0, 100, 50, 100}));
  // Empty: reversed, or beyond the last visible cell plus one.
  EXPECT_EQ(BoxRect(FModele, info, 2, 1, 1, 1), TListRect{});
  EXPECT_EQ(BoxRect(FModele, info, 0, 2, 0, 1), TListRect{});
  EXPECT_EQ(CellRect(FModele, info, 0, 5), TListRect{});
  // A block entirely left of LeftCol, right of the fixed columns.
  FModele.SetColCount(6);
  FModele.SetFixedCols(1);
  FModele.SetTopLeft({3, 1});
  const TListZyVDrawInfo defile = Info();
  EXPECT_EQ(BoxRect(FModele, defile, 1, 1, 2, 1), TListRect{});
  EXPECT_EQ(BoxRect(FModele, defile, 2, 1, 3, 1).Left, 51);
}

TEST_F(GeometrieListe, HautGaucheMaxEtDefilementDUneLigne) {
  const TListZyVDrawInfo info = Info();
  const TListCoord max = CalculerHautGaucheMax(FModele, {2, 9}, info);
  EXPECT_EQ(max.Y, 7);
  EXPECT_EQ(max.X, 0);
  FModele.SetTopLeft({0, 7});
  EXPECT_EQ(Info().LastFullVisibleRow, 9);
  // One row down: the content moves up by the row's height plus its line.
  FModele.SetTopLeft({0, 2});
  TDefilementListe defilement = CalculerDefilement(FModele, Info(), {0, 1});
  EXPECT_EQ(defilement.DY, -25);
  EXPECT_EQ(defilement.DX, 0);
  EXPECT_FALSE(defilement.ToutRepeindre);
  defilement = CalculerDefilement(FModele, Info(), {0, 3});
  EXPECT_EQ(defilement.DY, 25);
  // More than a screen: everything painted again.
  FModele.SetTopLeft({0, 8});
  EXPECT_TRUE(CalculerDefilement(FModele, Info(), {0, 2}).ToutRepeindre);
  // The bar's actions, kept within the fixed rows and the greatest top-left.
  FModele.SetTopLeft({0, 1});
  EXPECT_EQ(NouvelleValeurDefilement(FModele, Info(), false, TScrollCode::scLineDown, 0), 2);
  EXPECT_EQ(NouvelleValeurDefilement(FModele, Info(), false, TScrollCode::scLineUp, 0), 1);
  EXPECT_EQ(NouvelleValeurDefilement(FModele, Info(), false, TScrollCode::scBottom, 0), 7);
  EXPECT_EQ(NouvelleValeurDefilement(FModele, Info(), false, TScrollCode::scPageDown, 0), 3);
  EXPECT_EQ(NouvelleValeurDefilement(FModele, Info(), false, TScrollCode::scPosition, 32767), 7);
}

TEST_F(GeometrieListe, DefilementEnPixelsDUneColonneUnique) {
  FModele.SetColCount(1);
  FModele.SetColWidths(0, 500);
  EXPECT_EQ(NouvelOffsetColonneUnique(FModele, 200, 7, TScrollCode::scBottom, 0), 300);
  EXPECT_EQ(NouvelOffsetColonneUnique(FModele, 200, 7, TScrollCode::scTop, 0), 0);
  EXPECT_EQ(NouvelOffsetColonneUnique(FModele, 200, 7, TScrollCode::scLineDown, 0), 7);
  EXPECT_EQ(NouvelOffsetColonneUnique(FModele, 200, 7, TScrollCode::scLineUp, 0), 0);
  EXPECT_EQ(NouvelOffsetColonneUnique(FModele, 200, 7, TScrollCode::scPosition, 1000), 300);
  FModele.SetColOffset(250);
  EXPECT_EQ(NouvelOffsetColonneUnique(FModele, 200, 7, TScrollCode::scPageDown, 0), 300);
  EXPECT_EQ(NouvelOffsetColonneUnique(FModele, 200, 7, TScrollCode::scPageUp, 0), 50);
  FModele.SetColOffset(0);
  FModele.SetColWidths(0, 100);
  for (TScrollCode code : {TScrollCode::scBottom, TScrollCode::scPageDown, TScrollCode::scLineDown})
    EXPECT_EQ(NouvelOffsetColonneUnique(FModele, 200, 7, code, 0), 0);
}

TEST_F(GeometrieListe, ZonesDeRedimensionnement) {
  EXPECT_FALSE(CalculerEtatRedimensionnement(FModele, Info(), 50, 10).Actif);
  FModele.SetOptions(FModele.Options() | goColSizing);
  const TListZyVDrawInfo info = Info();
  const TEtatRedimensionnement etat = CalculerEtatRedimensionnement(FModele, info, 47, 10);
  EXPECT_TRUE(etat.Actif);
  EXPECT_EQ(etat.SizingIndex, 0);
  EXPECT_EQ(etat.SizingPos, 50);
  EXPECT_EQ(etat.SizingOfs, 3);
  EXPECT_FALSE(CalculerEtatRedimensionnement(FModele, info, 46, 10).Actif);
  EXPECT_EQ(CalculerEtatRedimensionnement(FModele, info, 54, 10).SizingIndex, 0);
  EXPECT_FALSE(CalculerEtatRedimensionnement(FModele, info, 56, 10).Actif);
  EXPECT_EQ(CalculerEtatRedimensionnement(FModele, info, 132, 10).SizingIndex, 1);
  // Only in the title rows.
  EXPECT_FALSE(CalculerEtatRedimensionnement(FModele, info, 50, 25).Actif);
  EXPECT_EQ(LargeurApresRedimensionnement(FModele, info, 1, 131 + 20), 100);
  EXPECT_EQ(LargeurApresRedimensionnement(FModele, info, 0, 1), 1);
}

}  // namespace NV_FICHIER
