// Tests of the HLS colour helpers (text on a background, lighter, darker, against a reference), the
// text at an angle, the hatching lines, and the product's cursors counted and loaded once.
#include <gtest/gtest.h>

#include "ui/controls/skinned/curseurs_produit.h"
#include "ui/controls/skinned/outils_couleurs_dessin.h"
#include "ui/controls/support/application_qt.h"

using namespace nv;

namespace NV_FICHIER {

class OutilsCouleurs : public ::testing::Test {
 protected:
  void SetUp() override { test::AssurerApplicationQt(); }
};

TEST_F(OutilsCouleurs, ConversionsHLS) {
  struct TCas {
    TColor Couleur;
    TypeHLS HLS;
  };
  const TCas cas[] = {{clWhite, {160, 240, 0}},   {clBlack, {160, 0, 0}}, {clBlue, {160, 120, 240}},
                      {clYellow, {40, 120, 240}}, {clRed, {0, 120, 240}}, {0x808080, {160, 120, 0}}};
  for (const TCas& c : cas) {
    EXPECT_EQ(RGBToHLS(c.Couleur), c.HLS) << std::hex << c.Couleur;
    // The grey's lightness rounds down both ways.
    EXPECT_EQ(HLSToRGB(c.HLS), c.Couleur == 0x808080 ? 0x7F7F7F : c.Couleur) << std::hex << c.Couleur;
  }
}

TEST_F(OutilsCouleurs, TexteSurFond) {
  const struct {
    TColor Fond, Texte;
  } cas[] = {{clWhite, clBlack},
             {clBlack, clWhite},
             {clBlue, clWhite},
             {clYellow, clBlack},
             {RGB(100, 100, 100), clWhite},
             {RGB(200, 200, 200), clBlack},
             {clLime, clBlack},
             {clRed, clBlack}};
  for (const auto& c : cas) EXPECT_EQ(CouleurTexteSurFond(c.Fond), c.Texte) << std::hex << c.Fond;
}

TEST_F(OutilsCouleurs, EclaircirAssombrirSurReference) {
  // Black lightened to 120, white darkened to 140 (greys: saturation 0, hue undefined).
  EXPECT_EQ(EclaircirCouleur(true, clBlack), HLSToRGB({HLSUNDEFINED, 120, 0}));
  EXPECT_EQ(AssombrirCouleur(true, clWhite), HLSToRGB({HLSUNDEFINED, 140, 0}));
  EXPECT_EQ(EclaircirCouleur(false, 0x123456), 0x123456);
  EXPECT_EQ(AssombrirCouleur(false, clBtnFace), clBtnFace) << "a system colour unchanged when not applied";
  const TColor couleur = RGB(200, 80, 40);
  const TypeHLS hls = RGBToHLS(couleur);
  const TypeHLS sombre = RGBToHLS(CouleurSurReference(couleur, clBlack));
  EXPECT_NEAR(sombre.Luminosite, 210, 1);
  EXPECT_NEAR(sombre.Teinte, hls.Teinte, 2);
  EXPECT_NEAR(RGBToHLS(CouleurSurReference(couleur, clWhite)).Luminosite, hls.Luminosite - 30, 1);
  // Below 30 the lightness stops at 0 (black).
  EXPECT_EQ(CouleurSurReference(RGB(20, 0, 0), clWhite), clBlack);
  // A system colour is resolved first.
  EXPECT_FALSE(EstCouleurSysteme(EclaircirCouleur(true, clBtnFace)));
}

TEST_F(OutilsCouleurs, HachuresQuatreLignesAlternees) {
  QImage image(30, 30, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter peintre(&image);
  peintre.setPen(QColor(PixelDeCouleur(clRed)));
  // 10 x 10 at (10, 10), step 5: lines from X = 10, 15, 20, 25.
  DessinerHachures(peintre, QRect(10, 10, 10, 10), 5, clRed, clBlue);
  peintre.end();
  // Each line starts on the top edge one pixel left of its X (the first two) or on the right edge.
  EXPECT_EQ(CouleurDePixel(image.pixel(9, 10)), clRed);
  EXPECT_EQ(CouleurDePixel(image.pixel(14, 10)), clBlue);
  EXPECT_EQ(CouleurDePixel(image.pixel(19, 10)), clRed);
  EXPECT_EQ(CouleurDePixel(image.pixel(19, 15)), clBlue);
  EXPECT_EQ(CouleurDePixel(image.pixel(14, 20)), clBlue) << "the fourth line ends on the bottom edge";
}

TEST_F(OutilsCouleurs, TexteOriente) {
  QImage image(40, 60, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter peintre(&image);
  peintre.setPen(Qt::black);
  peintre.setFont(QFont("Arial", 10));
  DessinerTexteOriente(peintre, QRect(0, 0, 40, 60), 5, 2, 90, "Texte");
  peintre.end();
  // At 90 degrees the text runs upward from (5, 58): its pixels lie in a column right of x = 5.
  int yMin = 60, yMax = -1, xMin = 40;
  for (int y = 0; y < 60; ++y)
    for (int x = 0; x < 40; ++x)
      if (image.pixel(x, y) != qRgb(255, 255, 255)) {
        yMin = std::min(yMin, y);
        yMax = std::max(yMax, y);
        xMin = std::min(xMin, x);
      }
  ASSERT_GE(yMax, 0);
  EXPECT_GE(xMin, 5);
  EXPECT_LE(yMax, 58);
  EXPECT_GT(yMax - yMin, 20) << "taller than wide";
  const TPoliceOrientee police = CreerPoliceOrientee(QFont("Arial", 8, QFont::Bold), 45);
  EXPECT_EQ(police.Echappement, 450);
  EXPECT_EQ(police.Poids, 700);
}

TEST_F(OutilsCouleurs, CurseursComptesEtChargesUneFois) {
  EXPECT_EQ(NomRessourceCurseur(1), "CurseurDoubleClic");
  EXPECT_EQ(NomRessourceCurseur(31), "CurseurPeriodeCloturee");
  EXPECT_EQ(NomRessourceCurseur(32), "");
  ChargerCurseurs();
  int avecImage = 0;
  for (int32_t n = 1; n <= NombreCurseursProduit; ++n) avecImage += CurseurEcran(n).shape() == Qt::BitmapCursor;
  EXPECT_EQ(avecImage, NombreCurseursProduit);
  EXPECT_EQ(CurseurEcran(32).shape(), Qt::ArrowCursor);
  // A second user does not reload: a cursor replaced meanwhile stays.
  DefinirCurseurEcran(5, QCursor(Qt::WaitCursor));
  ChargerCurseurs();
  EXPECT_EQ(CurseurEcran(5).shape(), Qt::WaitCursor);
  EXPECT_EQ(CompteurCurseurs(), 2);
  LibererCurseurs();
  LibererCurseurs();
  EXPECT_EQ(CompteurCurseurs(), 0);
  EXPECT_EQ(CurseurEcran(5).shape(), Qt::WaitCursor) << "nothing is unloaded";
  ChargerCurseurs();
  EXPECT_EQ(CurseurEcran(5).shape(), Qt::BitmapCursor);
  LibererCurseurs();
}

TEST_F(OutilsCouleurs, FichierCurseur) {
  QImage image(32, 32, QImage::Format_ARGB32);
  image.fill(Qt::red);
  const std::optional<TCurseurLu> lu = LireCurseur(EcrireCurseur(image, QPoint(3, 7)));
  ASSERT_TRUE(lu);
  EXPECT_EQ(lu->PointChaud, QPoint(3, 7));
  EXPECT_EQ(lu->Image.size(), QSize(32, 32));
  EXPECT_FALSE(LireCurseur("pas un curseur"));
  QByteArray tronque = EcrireCurseur(image, QPoint(3, 7));
  tronque.truncate(40);
  EXPECT_FALSE(LireCurseur(tronque));
  EXPECT_FALSE(LireCurseur(EcrireCurseur(image, QPoint(40, 0)))) << "a hot spot outside the picture";
}

}  // namespace NV_FICHIER
