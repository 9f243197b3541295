// The screen-capture test of the standard grid's cells, on the Xvfb display capture_ecran.sh starts: a
// skinned week grid of 2 days of 2 places painted from a fixture buffer shows, for each accessibility
// mode, its fully covered cells filled in their category's colour at the centre of the rectangle the
// layout gives each cell, its partly covered cell hatched in the hatch colour on the pixels of its
// first hatch line and in the grid's colour between the lines, and its empty cell in the grid's colour.
#include <gtest/gtest.h>

#include <QGuiApplication>

#include "ui/controls/grids/canevas_grille.h"
#include "ui/controls/grids/nv_grille.h"
#include "ui/controls/support/application_qt.h"
#include "ui/server/grille_standard.h"

using namespace nv;

namespace {

TEST(CaptureEcran, GrilleStandardPleineEtHachuree) {
  test::AssurerApplicationQt();
  ASSERT_EQ(QGuiApplication::platformName(), "xcb") << "run by capture_ecran.sh on its Xvfb display";
  TypeDomaine edition;
  edition.InclureIntervalle(1, 4);
  TypeDomaine deux;
  deux.InclureIntervalle(1, 2);
  TAffZYV_EditionIndispo donnees(2, 2, edition);
  donnees.SetDomaine(0, TypeAffDispo::indDure, edition);  // day 0, place 0: filled
  donnees.SetDomaine(2, TypeAffDispo::indVoeu, edition);  // day 1, place 0: filled
  donnees.SetDomaine(1, TypeAffDispo::indSouple, deux);   // day 0, place 1: hatched
  for (bool accessibilite : {false, true}) {
    SCOPED_TRACE(accessibilite);
    const TCouleursDispo couleurs = CouleursDispo(accessibilite);
    TNvCustomGrille grille;
    grille.SetColCount(2);
    grille.SetRowCount(2);
    grille.SetVisibleCol(2);
    grille.SetVisibleRow(2);
    grille.SetGrilleColor(clSilver);
    grille.SetLinesColor(clBlack);
    grille.resize(2 * 80 + 30 + 4, 2 * 40 + 30 + 4);
    grille.move(40, 40);
    grille.OnDrawCell = [&](QObject*, ICanevasGrille& ACanevas, int32_t ACol, int32_t ARow, const QRect& ARect) {
      DessinerCelluleStandard(ACanevas, ARect, donnees, ACol, ARow, couleurs);
    };
    grille.RecalculerPositions();
    ASSERT_EQ(grille.ColWidth(), 80);
    ASSERT_EQ(grille.RowHeight(), 40);
    const QImage capture = test::CaptureEcran(grille);
    auto pixel = [&](QPoint ADansZone) {
      const QPoint p = grille.ZoneCliente->mapTo(&grille, ADansZone);
      return test::CouleurAu(capture, p.x(), p.y());
    };
    auto centre = [&](int32_t ACol, int32_t ARow) {
      const QRect r = grille.CoordToRect({ACol, ARow});
      return QPoint(r.left() + r.width() / 2, r.top() + r.height() / 2 - 1);
    };
    EXPECT_EQ(pixel(centre(0, 0)), couleurs.Plein[2]);
    EXPECT_EQ(pixel(centre(1, 0)), couleurs.Plein[0]);
    EXPECT_EQ(pixel(centre(1, 1)), clSilver);
    // The hatched cell: its first line's pixels in the hatch colour, the grid's colour beside them.
    TCanevasEnregistreur lignes;
    // The cell rectangle of day 0, place 1 as the painting gives it.
    const QRect cellule(1, 1 + grille.RowHeight(), grille.ColWidth(), grille.RowHeight());
    HachurerCellule(lignes, cellule, 0, 1, {clNone, couleurs.Hachure[1], clNone});
    ASSERT_FALSE(lignes.Lignes().empty());
    const TTraceGrille premiere = lignes.Lignes()[2];
    const int32_t pasX = premiere.X1 > premiere.X0 ? 1 : -1;
    const int32_t pasY = premiere.Y1 > premiere.Y0 ? 1 : -1;
    for (int32_t k = 2; k <= 6; ++k)
      EXPECT_EQ(pixel(QPoint(premiere.X0 + k * pasX, premiere.Y0 + k * pasY)), couleurs.Hachure[1]) << k;
    EXPECT_EQ(pixel(QPoint(premiere.X0 + 4 * pasX + 5, premiere.Y0 + 4 * pasY)), clSilver);
  }
}

}  // namespace
