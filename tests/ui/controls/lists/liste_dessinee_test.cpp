// Tests of the owner-drawn list widget on the offscreen platform: a list of three columns 50, 80 and
// 60 wide under one title row on a $00C0C0C0 list shows its data lines in $00808080 and its title
// lines in black exactly where the geometry puts them, row 2 in the selection colour and the area
// right of the columns in CouleurHorsListe; the owner's cursor is walked once per visible row; the
// colours of a list that is not skinned keep their fixed values; a scroll of one row moves the top row;
// a cell brought into view, the selection shown, the rows initialised; a row or a column painted again
// alone; a row dragged by its fixed cell with its line painted over the list, its height, the current
// cell and the anchor following it; the form that owns a list; the current cell refused by
// OnSelectCell or moved with what it changed painted again; a repaint freeing a ghost shown; the focus
// taken from the bars.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include <QImage>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>

#include "app/graphiques.h"
#include "ui/controls/dialogs/boite_dialogue.h"
#include "ui/controls/lists/fantome.h"
#include "ui/controls/lists/liste_dessinee.h"
#include "ui/controls/skinned/outils_couleurs_dessin.h"
#include "ui/controls/support/application_qt.h"
#include "ui/controls/support/liste_essai.h"

using namespace nv;

namespace NV_FICHIER {

using TCellules = std::set<std::pair<int, int>>;

struct TApplicationAvant {
  TApplicationAvant() { test::AssurerApplicationQt(); }
};

class ListeDessinee : public ::testing::Test, private TApplicationAvant {
 protected:
  ListeDessinee() {
    test::ListeSansCadreNiAscenseurs(FListe);
    TModeleListe& modele = FListe.Modele();
    modele.SetColCount(3);
    modele.SetFixedCols(0);
    modele.SetRowCount(5);
    modele.SetColWidths(0, 50);
    modele.SetColWidths(1, 80);
    modele.SetColWidths(2, 60);
    FListe.resize(300, 150);
    // Shown, so that the viewport takes the list's size.
    FListe.show();
  }
  QImage Rendu() { return FListe.viewport()->grab().toImage(); }
  // The cells the list paints again, once shown, after AAction.
  template <class F>
  TCellules Peintes(F AAction) {
    TCellules cellules;
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&FListe));
    QApplication::processEvents();
    FListe.OnDrawCell = [&](QObject*, int32_t ACol, int32_t ARow, QRect&, TListZyVDrawState) {
      cellules.insert({ACol, ARow});
    };
    AAction();
    QApplication::processEvents();
    FListe.OnDrawCell = nullptr;
    return cellules;
  }
  static TColor Pixel(const QImage& AImage, int X, int Y) { return CouleurDePixel(AImage.pixel(X, Y)); }
  TZyVDrawAbstractList FListe;
};

TEST_F(ListeDessinee, LignesSelectionEtHorsListe) {
  FListe.SetColor(clSilver);
  FListe.SetEstNvSkinListe(true);
  FListe.SetCouleurHorsListe(clWhite);
  FListe.Modele().AjouterSelection(2);
  const QImage rendu = Rendu();
  const TListZyVDrawInfo info = FListe.DrawInfo();
  ASSERT_EQ(info.ListBoundaryX, 193);
  // Data lines at the column and row boundaries; title lines in the fixed line colour.
  for (int x : {50, 131, 192}) {
    EXPECT_EQ(Pixel(rendu, x, 35), 0x808080) << x;
    EXPECT_EQ(Pixel(rendu, x, 10), clBlack) << x;
  }
  for (int y : {49, 99}) EXPECT_EQ(Pixel(rendu, 20, y), 0x808080) << y;
  EXPECT_EQ(Pixel(rendu, 20, 24), clBlack);
  EXPECT_EQ(Pixel(rendu, 20, 35), clSilver);
  EXPECT_EQ(Pixel(rendu, 49, 35), clSilver);
  // Row 2 (grid row 2) in the selection colour.
  EXPECT_EQ(Pixel(rendu, 20, 60), ColorToRGB(clHighlight));
  EXPECT_EQ(Pixel(rendu, 150, 60), ColorToRGB(clHighlight));
  // Right of the last column and below the last row.
  EXPECT_EQ(Pixel(rendu, 250, 60), clWhite);
  EXPECT_EQ(Pixel(rendu, 250, 10), clWhite);
  EXPECT_EQ(Pixel(rendu, 20, 140), clWhite);
  // Title cells in the fixed colour.
  EXPECT_EQ(Pixel(rendu, 20, 12), ColorToRGB(clBtnFace));
}

TEST_F(ListeDessinee, CouleursFixesSansSkin) {
  FListe.SetCouleurSelection(clRed);
  FListe.SetCouleurTrait(clRed);
  FListe.SetColor(clYellow);
  EXPECT_EQ(FListe.CouleurSelection(), clHighlight);
  EXPECT_EQ(FListe.CouleurTrait(), 0xC0C0C0);
  EXPECT_EQ(FListe.CouleurHorsListe(), clYellow);
  const QImage rendu = Rendu();
  EXPECT_EQ(Pixel(rendu, 50, 35), 0xC0C0C0);
  EXPECT_EQ(Pixel(rendu, 250, 60), clYellow);
}

TEST_F(ListeDessinee, CurseurDuProprietaireEtCellules) {
  std::vector<std::string> evenements;
  std::vector<std::pair<int, int>> cellules;
  FListe.SurSauverPointeurs = [&](QObject*) { evenements.push_back("sauver"); };
  FListe.SurAccederAuPremier = [&](QObject*, TListCoord ACellule) {
    evenements.push_back("premier " + std::to_string(ACellule.Y));
    return true;
  };
  FListe.SurAvancer = [&](QObject*, TListCoord ACellule) {
    evenements.push_back("avancer " + std::to_string(ACellule.Y));
    return true;
  };
  FListe.SurRestaurerPointeurs = [&](QObject*) { evenements.push_back("restaurer"); };
  FListe.OnDrawCell = [&](QObject* ASender, int32_t ACol, int32_t ARow, QRect& ARect, TListZyVDrawState) {
    EXPECT_EQ(ASender, &FListe);
    EXPECT_EQ(ARect.width(), FListe.Modele().ColWidths(ACol));
    cellules.push_back({ACol, ARow});
  };
  Rendu();
  EXPECT_EQ(evenements,
            (std::vector<std::string>{"sauver", "premier 1", "avancer 2", "avancer 3", "avancer 4", "restaurer"}));
  EXPECT_EQ(cellules.size(), 3u * 5u);
}

TEST_F(ListeDessinee, DefilementDUneLigne) {
  FListe.Modele().SetRowCount(50);
  int changements = 0;
  FListe.OnTopLeftChanged = [&](QObject*) { ++changements; };
  FListe.ModifyScrollBar(false, TScrollCode::scLineDown, 0);
  EXPECT_EQ(FListe.Modele().TopRow(), 2);
  FListe.ModifyScrollBar(false, TScrollCode::scBottom, 0);
  EXPECT_EQ(FListe.Modele().TopRow(), FListe.Modele().RowCount() - 5);
  FListe.ModifyScrollBar(false, TScrollCode::scTop, 0);
  EXPECT_EQ(FListe.Modele().TopRow(), 1);
  EXPECT_EQ(changements, 3);
  // Writing the top row scrolls.
  FListe.SetTopRow(7);
  EXPECT_EQ(FListe.Modele().TopRow(), 7);
  EXPECT_EQ(changements, 4);
  FListe.SetTopRow(1);
  // The bar's scale: the last top row at 32767.
  FListe.ModifyScrollBar(false, TScrollCode::scPosition, 32767);
  EXPECT_EQ(FListe.verticalScrollBar()->value(), 32767);
}

TEST_F(ListeDessinee, PorteesDesAscenseursSuiventLesDimensions) {
  // Every column fits: no horizontal range; more columns than fit: the whole scale.
  FListe.MettreAJourAscenseurs();
  EXPECT_EQ(FListe.horizontalScrollBar()->maximum(), 0);
  FListe.Modele().SetColCount(10);
  EXPECT_EQ(FListe.horizontalScrollBar()->maximum(), 32767);
  FListe.Modele().ChangerDimensions(3, 5);
  EXPECT_EQ(FListe.horizontalScrollBar()->maximum(), 0);
  EXPECT_EQ(FListe.verticalScrollBar()->maximum(), 0);
  FListe.Modele().ChangerDimensions(3, 100);
  EXPECT_EQ(FListe.verticalScrollBar()->maximum(), 32767);
}

TEST_F(ListeDessinee, ClampInView) {
  TModeleListe& modele = FListe.Modele();
  modele.SetRowCount(50);
  modele.SetColCount(8);
  // Rows 25 pixels apart under a title of 25 in 150: rows 1 to 5 fully shown; columns 51, 81, 61 and
  // 65 wide with their lines: columns 0 to 3 in 300.
  ASSERT_EQ(FListe.DrawInfo().LastFullVisibleRow, 5);
  ASSERT_EQ(FListe.DrawInfo().LastFullVisibleCol, 3);
  // Each cell brought into view in turn, and the top-left it gives.
  const struct {
    TListCoord Cellule, HautGauche;
  } cas[] = {
      {{0, 20}, {0, 16}},  // below: the greatest top row that shows it
      {{0, 18}, {0, 16}},  // shown: nothing moves
      {{0, 3}, {0, 3}},    // above: on top
      {{0, 0}, {0, 1}},    // a title row counts as the first data row
      {{7, 1}, {4, 1}},    // right: the greatest left column that shows it
      {{1, 2}, {1, 1}},    // left: first
  };
  for (const auto& c : cas) {
    FListe.ClampInView(c.Cellule);
    EXPECT_EQ(modele.TopLeft(), c.HautGauche) << c.Cellule.X << "," << c.Cellule.Y;
    const TListZyVDrawInfo info = FListe.DrawInfo();
    EXPECT_LE(std::max(c.Cellule.Y, 1), info.LastFullVisibleRow);
    EXPECT_LE(c.Cellule.X, info.LastFullVisibleCol);
  }
}

TEST_F(ListeDessinee, AfficherLigneSelectionnee) {
  TModeleListe& modele = FListe.Modele();
  modele.SetRowCount(50);
  // Each step changes the selection (a row added, or taken off when negative), then brings it into
  // view, and the top row it gives.
  const struct {
    int32_t Changement, TopRow;
  } etapes[] = {
      {0, 1},    // nothing selected
      {60, 1},   // a row past the grid is not scrolled to
      {-60, 1},  // taken off again
      {30, 26},  // below: the greatest top row that shows it
      {40, 26},  // row 30 is shown: row 40 is not brought in
      {3, 26},   // row 30 is shown: the first, above, is not brought in
      {-30, 3},  // none shown: the first, above, on top
  };
  for (const auto& e : etapes) {
    if (e.Changement > 0) modele.AjouterSelection(static_cast<uint32_t>(e.Changement));
    if (e.Changement < 0) modele.EnleverSelection(static_cast<uint32_t>(-e.Changement));
    FListe.AfficherLigneSelectionnee();
    EXPECT_EQ(modele.TopRow(), e.TopRow) << e.Changement;
  }
}

TEST_F(ListeDessinee, InitialiserNombreLignes) {
  TModeleListe& modele = FListe.Modele();
  int changements = 0;
  FListe.OnRowCountChanged = [&](QObject*) { ++changements; };
  modele.AjouterSelection(60);
  FListe.InitialiserNombreLignes(100, 2, 0);
  EXPECT_EQ(modele.RowCount(), 101);
  EXPECT_EQ(changements, 1);
  EXPECT_EQ(modele.TopRow(), 56);
  FListe.InitialiserNombreLignes(100, 0, 10);
  EXPECT_EQ(modele.TopRow(), 10);
  // Under two title rows, data row 10 is grid row 11.
  modele.SetFixedRows(2);
  FListe.InitialiserNombreLignes(40, 1, 10);
  EXPECT_EQ(modele.RowCount(), 42);
  EXPECT_EQ(modele.TopRow(), 11);
  EXPECT_EQ(changements, 3);
}

TEST_F(ListeDessinee, LigneEtColonneRepeintes) {
  EXPECT_EQ(Peintes([&] { FListe.InvalidateRow(2); }), (TCellules{{0, 2}, {1, 2}, {2, 2}}));
  EXPECT_EQ(Peintes([&] { FListe.InvalidateCol(1); }), (TCellules{{1, 0}, {1, 1}, {1, 2}, {1, 3}, {1, 4}}));
  EXPECT_EQ(Peintes([&] { FListe.InvaliderCellule(2, 3); }), (TCellules{{2, 3}}));
}

TEST_F(ListeDessinee, LigneDeplaceeParSaCelluleFixe) {
  TModeleListe& modele = FListe.Modele();
  modele.SetFixedCols(1);
  modele.SetOptions(modele.Options() | goRowMoving);
  modele.SetRowHeights(2, 30);
  ASSERT_TRUE(modele.DeplacerCourante(1, 2, true));
  ASSERT_TRUE(modele.DeplacerCourante(1, 4, false));
  std::vector<std::pair<int, int>> deplacements;
  int hauteurs = 0;
  FListe.OnRowMoved = [&](QObject*, int32_t AFrom, int32_t ATo) { deplacements.push_back({AFrom, ATo}); };
  FListe.OnRowHeightsChanged = [&](QObject*) { ++hauteurs; };
  // Row 2 spans 50 .. 80, row 4 106 .. 130.
  QTest::mousePress(FListe.viewport(), Qt::LeftButton, {}, QPoint(20, 60));
  EXPECT_EQ(FListe.ListState(), TListState::gsRowMoving);
  QTest::mouseMove(FListe.viewport(), QPoint(20, 110));
  // Moving down: the line at the bottom of the target row, dotted over the cells.
  EXPECT_EQ(FListe.LigneDeGeste(), QRect(0, 128, 300, 5));
  QImage rendu = Rendu();
  EXPECT_EQ(Pixel(rendu, 100, 128), clBlack);
  EXPECT_EQ(Pixel(rendu, 101, 128), clWhite);
  QTest::mouseRelease(FListe.viewport(), Qt::LeftButton, {}, QPoint(20, 110));
  EXPECT_EQ(FListe.ListState(), TListState::gsNormal);
  EXPECT_TRUE(FListe.LigneDeGeste().isEmpty());
  rendu = Rendu();
  EXPECT_EQ(Pixel(rendu, 100, 128), clWhite);
  EXPECT_EQ(deplacements, (std::vector<std::pair<int, int>>{{2, 4}}));
  EXPECT_EQ(hauteurs, 1);
  EXPECT_EQ(modele.RowHeights(4), 30);
  EXPECT_EQ(modele.RowHeights(2), 24);
  // The anchor was on the moved row; the current row, passed over, comes one nearer its old place.
  EXPECT_EQ(modele.Anchor(), (TListCoord{1, 4}));
  EXPECT_EQ(modele.Row(), 3);
  // Moving up: the line at the top of the target row; a title row is no target.
  QTest::mousePress(FListe.viewport(), Qt::LeftButton, {}, QPoint(20, 110));
  QTest::mouseMove(FListe.viewport(), QPoint(20, 5));
  // Row 4, now 30 high, spans 100 .. 130.
  EXPECT_EQ(FListe.LigneDeGeste(), QRect(0, 98, 300, 5));
  QTest::mouseMove(FListe.viewport(), QPoint(20, 30));
  QTest::mouseRelease(FListe.viewport(), Qt::LeftButton, {}, QPoint(20, 30));
  EXPECT_EQ(deplacements.back(), (std::pair<int, int>{4, 1}));
  // Without the option a fixed cell moves nothing.
  modele.SetOptions(modele.Options() & ~goRowMoving);
  QTest::mousePress(FListe.viewport(), Qt::LeftButton, {}, QPoint(20, 60));
  EXPECT_EQ(FListe.ListState(), TListState::gsNormal);
  QTest::mouseRelease(FListe.viewport(), Qt::LeftButton, {}, QPoint(20, 60));
}

TEST(ListeDessineeFiche, BordureEtAscenseurs) {
  test::AssurerApplicationQt();
  TZyVDrawAbstractList liste;
  EXPECT_EQ(liste.size(), QSize(320, 120));
  EXPECT_EQ(liste.BorderStyle(), TBorderStyle::bsSingle);
  EXPECT_EQ(liste.ScrollBars(), TScrollStyle::ssBoth);
  liste.SetBorderStyle(TBorderStyle::bsNone);
  EXPECT_EQ(liste.frameShape(), QFrame::NoFrame);
  liste.SetScrollBars(TScrollStyle::ssVertical);
  EXPECT_EQ(liste.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
  EXPECT_EQ(liste.verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
  EXPECT_EQ(liste.ScrollBars(), TScrollStyle::ssVertical);
  liste.SetScrollBars(TScrollStyle::ssNone);
  EXPECT_EQ(liste.ScrollBars(), TScrollStyle::ssNone);
  // The viewport is the whole list without its frame and bars.
  liste.show();
  EXPECT_EQ(liste.DrawInfo().ListWidth, 320);
  liste.SetBorderStyle(TBorderStyle::bsSingle);
  EXPECT_LT(liste.DrawInfo().ListWidth, 320);
}

TEST(ListeDessineeFiche, OwnerForm) {
  test::AssurerApplicationQt();
  QWidget fiche;
  QWidget panneau(&fiche);
  auto* liste = new TZyVDrawAbstractList(&panneau);
  EXPECT_EQ(liste->OwnerForm(), &fiche);
  EXPECT_EQ(TZyVCustomAbstractList::GetOwnerForm(liste), &fiche);
  EXPECT_EQ(TZyVCustomAbstractList::GetOwnerForm(&panneau), nullptr);
  EXPECT_EQ(TZyVCustomAbstractList::GetOwnerForm(nullptr), nullptr);
  // A dialog frame owns the lists placed on it.
  auto* cadre = new TNvFrame(&panneau);
  auto* surCadre = new TZyVDrawAbstractList(new QWidget(cadre));
  EXPECT_EQ(surCadre->OwnerForm(), cadre);
  TZyVDrawAbstractList seule;
  EXPECT_EQ(seule.OwnerForm(), nullptr);
}

TEST_F(ListeDessinee, CelluleCourante) {
  TModeleListe& modele = FListe.Modele();
  FListe.OnSelectCell = [](QObject*, int32_t ACol, int32_t ARow, bool& ACanSelect) {
    ACanSelect = !(ACol == 0 && ARow == 4);
  };
  EXPECT_EQ(Peintes([&] { EXPECT_FALSE(FListe.DeplacerCourante(0, 4, true)); }), TCellules{});
  EXPECT_EQ(modele.Row(), 1);
  EXPECT_EQ(Peintes([&] { EXPECT_TRUE(FListe.DeplacerCourante(1, 3, true)); }), (TCellules{{0, 1}, {1, 3}}));
  // With goRangeSelect the anchor stays: the new rectangle is painted.
  EXPECT_EQ(Peintes([&] { EXPECT_TRUE(FListe.DeplacerCourante(2, 4, false)); }),
            (TCellules{{1, 3}, {2, 3}, {1, 4}, {2, 4}}));
  EXPECT_EQ(modele.Selection(), (TListRect{1, 3, 2, 4}));
  EXPECT_THROW(FListe.DeplacerCourante(3, 1, true), EInvalidListOperation);
  int32_t col = 0, row = 0;
  FListe.MouseToCell(60, 30, col, row);
  EXPECT_EQ(col, 1);
  EXPECT_EQ(row, 1);
}

TEST_F(ListeDessinee, RepeindreLibereLeFantome) {
  CreerFantomeListe(FListe, true);
  FListe.InvaliderListe();
  // Hidden, it stays.
  ASSERT_NE(Fantome(), nullptr);
  Fantome()->show();
  FListe.InvaliderListe();
  EXPECT_EQ(Fantome(), nullptr);
}

TEST_F(ListeDessinee, FocusParLesAscenseurs) {
  QWidget fiche;
  QLineEdit autre(&fiche);
  FListe.setParent(&fiche);
  FListe.move(0, 30);
  fiche.show();
  fiche.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&fiche));
  autre.setFocus();
  FListe.Modele().SetRowCount(50);
  FListe.Modele().SetZyVOptions(AvecModification);
  FListe.ModifyScrollBar(false, TScrollCode::scLineDown, 0);
  EXPECT_TRUE(autre.hasFocus());
  FListe.Modele().SetZyVOptions(0);
  FListe.ModifyScrollBar(false, TScrollCode::scLineDown, 0);
  EXPECT_TRUE(FListe.hasFocus());
  FListe.setParent(nullptr);
}

}  // namespace NV_FICHIER
