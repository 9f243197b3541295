// The screen-capture test of the owner-drawn list, on the Xvfb display capture_ecran.sh starts: a list
// of three columns 50, 80 and 60 wide under one title row, on $00C0C0C0, row 2 selected, its owner
// writing a title in each title cell; the screen shows the $00808080 data lines exactly at the
// boundaries the geometry gives, the titles' texts inside their cells, row 2 in the palette's
// highlight and the area right of the last column in CouleurHorsListe. Then an unskinned 300 x 200
// skinned list in its "Olive" colours: the inner list's white cells and light fixed cells, the right and
// bottom panels, the key and bin buttons drawn in the right one, and the two counters with their white
// digits.
#include <gtest/gtest.h>

#include <string>

#include <QGuiApplication>

#include "ui/controls/entry/dessin_texte.h"
#include "ui/controls/lists/liste_dessinee.h"
#include "ui/controls/lists/nv_skin_liste.h"
#include "ui/controls/lists/panneaux_defilement.h"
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

// Pixels of the capture inside ARect (capture coordinates) that are not AFond.
int PixelsDifferents(const QImage& ACapture, const QRect& ARect, TColor AFond) {
  int differents = 0;
  for (int y = ARect.top(); y <= ARect.bottom(); ++y)
    for (int x = ARect.left(); x <= ARect.right(); ++x) differents += test::CouleurAu(ACapture, x, y) != AFond;
  return differents;
}

TEST(CaptureEcran, ListeSkinneeOlive) {
  test::AssurerApplicationQt();
  ASSERT_EQ(QGuiApplication::platformName(), "xcb") << "run by capture_ecran.sh on its Xvfb display";
  TNvSkinListe liste;
  liste.SetAvecBoutonCle(true);
  liste.SetAvecBoutonPoubelle(true);
  liste.resize(300, 200);
  liste.move(40, 40);
  const QImage capture = test::CaptureEcran(liste);
  constexpr TColor light = 0x00E5FFFE, moyen1 = 0x0066CCC9, foncee = 0x001C8C89;
  EXPECT_EQ(liste.Liste().geometry(), QRect(1, 1, 282, 182));
  EXPECT_EQ(liste.PanelDroite().geometry(), QRect(283, 0, 17, 183));
  EXPECT_EQ(liste.PanelBas().geometry(), QRect(0, 183, 283, 17));
  // The inner list: a white data cell, a light title cell, light below the rows.
  const TListRect donnee = liste.Liste().CellRect(2, 2);
  EXPECT_EQ(test::CouleurAu(capture, 1 + donnee.Left + 10, 1 + donnee.Top + 8), clWhite);
  const TListRect titre = liste.Liste().CellRect(2, 0);
  EXPECT_EQ(test::CouleurAu(capture, 1 + titre.Left + 10, 1 + titre.Top + 8), light);
  EXPECT_EQ(test::CouleurAu(capture, 100, 170), light);
  // The panels, and the key and bin buttons drawn in the right one.
  EXPECT_EQ(test::CouleurAu(capture, 299, 120), moyen1);
  EXPECT_EQ(test::CouleurAu(capture, 283 + 8, 17), moyen1);
  EXPECT_EQ(test::CouleurAu(capture, 150, 199), moyen1);
  EXPECT_GT(PixelsDifferents(capture, QRect(284, 1, 15, 15), moyen1), 20);
  EXPECT_GT(PixelsDifferents(capture, QRect(284, 20, 15, 15), moyen1), 20);
  // The counters: grey and dark, each with its white digits.
  EXPECT_EQ(liste.PanelBas().LabelSelection().geometry(), QRect(1, 1, 20, 15));
  EXPECT_EQ(liste.PanelBas().LabelExtraction().geometry(), QRect(22, 1, 50, 15));
  EXPECT_EQ(test::CouleurAu(capture, 2, 185), 0x00808080);
  EXPECT_EQ(test::CouleurAu(capture, 24, 185), foncee);
  EXPECT_EQ(test::CouleurAu(capture, 21, 190), moyen1);
  int blancsSelection = 0, blancsLignes = 0;
  for (int y = 184; y < 199; ++y) {
    for (int x = 1; x < 21; ++x) blancsSelection += qGray(capture.pixel(x, y)) > 200;
    for (int x = 22; x < 72; ++x) blancsLignes += qGray(capture.pixel(x, y)) > 200;
  }
  EXPECT_EQ(liste.LibelleSelection().Caption(), "0");
  EXPECT_EQ(liste.LibelleExtraction().Caption(), "4");
  EXPECT_GT(blancsSelection, 3);
  EXPECT_GT(blancsLignes, 3);
}

}  // namespace
