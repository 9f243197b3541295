// The screen-capture test of the owner-drawn list, on the Xvfb display capture_ecran.sh starts: a list
// of three columns 50, 80 and 60 wide under one title row, on $00C0C0C0, row 2 selected, its owner
// writing a title in each title cell; the screen shows the $00808080 data lines exactly at the
// boundaries the geometry gives, the titles' texts inside their cells, row 2 in the palette's
// highlight and the area right of the last column in CouleurHorsListe.
#include <gtest/gtest.h>

#include <string>

#include <QGuiApplication>

#include "ui/controls/entry/dessin_texte.h"
#include "ui/controls/lists/liste_dessinee.h"
#include "ui/controls/skinned/outils_couleurs_dessin.h"
#include "ui/controls/skins/utilitaires_affichage.h"
#include "ui/controls/support/application_qt.h"

using namespace nv;

namespace {

TEST(CaptureEcran, ListeDessineeTroisColonnes) {
  test::AssurerApplicationQt();
  ASSERT_EQ(QGuiApplication::platformName(), "xcb") << "run by capture_ecran.sh on its Xvfb display";
  TZyVDrawAbstractList liste;
  liste.setFrameShape(QFrame::NoFrame);
  liste.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  liste.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  TModeleListe& modele = liste.Modele();
  modele.SetColCount(3);
  modele.SetFixedCols(0);
  modele.SetRowCount(5);
  modele.SetColWidths(0, 50);
  modele.SetColWidths(1, 80);
  modele.SetColWidths(2, 60);
  modele.AjouterSelection(2);
  liste.SetColor(clSilver);
  liste.SetEstNvSkinListe(true);
  liste.SetCouleurHorsListe(clWhite);
  const std::string titres[] = {"Nom", "Prénom", "Classe"};
  liste.OnDrawCell = [&](QObject*, int32_t ACol, int32_t ARow, QRect& ARect, TListZyVDrawState) {
    if (ARow == 0) DessinerTexteAvecMarges(*liste.Canvas(), ARect, 3, 2, titres[ACol], DT_LEFT);
  };
  liste.resize(300, 150);
  liste.move(40, 40);
  const QImage capture = test::CaptureEcran(liste);
  const TListZyVDrawInfo info = liste.DrawInfo();
  ASSERT_EQ(info.ListBoundaryX, 193);
  for (int32_t col = 0; col < 3; ++col) {
    const TListRect cellule = CellRect(modele, info, col, 1);
    EXPECT_EQ(test::CouleurAu(capture, cellule.Right, 35), 0x808080) << "the line right of column " << col;
    EXPECT_EQ(test::CouleurAu(capture, cellule.Right - 1, 35), clSilver) << "column " << col;
    // The title's text: dark pixels inside its cell, none on its line.
    const TListRect titre = CellRect(modele, info, col, 0);
    int sombres = 0;
    for (int y = titre.Top + 1; y < titre.Bottom; ++y)
      for (int x = titre.Left + 1; x < titre.Right; ++x) sombres += qGray(capture.pixel(x, y)) < 100;
    EXPECT_GT(sombres, 5) << "title " << col;
  }
  for (int32_t row = 1; row < 4; ++row)
    EXPECT_EQ(test::CouleurAu(capture, 20, CellRect(modele, info, 0, row).Bottom), 0x808080) << "below row " << row;
  const TListRect deux = CellRect(modele, info, 1, 2);
  EXPECT_EQ(test::CouleurAu(capture, deux.Left + 5, deux.Top + 5), ColorToRGB(clHighlight));
  EXPECT_EQ(test::CouleurAu(capture, 250, 60), clWhite);
  EXPECT_EQ(test::CouleurAu(capture, 250, 5), clWhite);
}

}  // namespace
