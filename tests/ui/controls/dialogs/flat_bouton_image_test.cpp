// Tests of the flat image button: the frame of each state, the size taken from the strip, the picture
// of the current look, groups (one down at most, AllowAllUp), a button outside a group never down,
// the image mode, and the mouse under QTest (press, release inside or outside).
#include <gtest/gtest.h>

#include <QTest>

#include "ui/controls/dialogs/flat_bouton_image.h"
#include "ui/controls/support/application_qt.h"

using namespace nv;

namespace NV_FICHIER {

using S = TEStateBouton;

// A strip of six frames of AW x AH pixels, frame k in the colour k + 1 (red byte).
TBitmap* Bande(int AW, int AH, int ALargeurTotale = 0) {
  QImage image(ALargeurTotale ? ALargeurTotale : 6 * AW, AH, QImage::Format_RGB32);
  for (int x = 0; x < image.width(); ++x)
    for (int y = 0; y < AH; ++y) image.setPixel(x, y, qRgb(std::min(x / AW + 1, 255), 0, 0));
  auto* bande = Creer<TBitmap>();
  bande->SetImage(image);
  return bande;
}

int ImageAffichee(const TNvFlatBoutonImage& ABouton) { return qRed(ABouton.BitmapActif()->Image().pixel(1, 1)) - 1; }

class BoutonImage : public ::testing::Test {
 protected:
  void SetUp() override { test::AssurerApplicationQt(); }
};

TEST(NumeroImageEtat, TableDesEtats) {
  struct Cas {
    bool Actif;
    TEStatesBouton Etat;
    int Image;
  } const cas[] = {
      {false, {S::TE_Down, S::TE_MouseOn}, 1},
      {true, {S::TE_Down, S::TE_MouseOn}, 5},
      {true, {S::TE_Down, S::TE_Click}, 3},
      {true, {S::TE_Click, S::TE_MouseOn}, 2},
      {true, {S::TE_MouseOn}, 4},
      {true, {S::TE_Normal}, 0},
  };
  for (const Cas& c : cas) EXPECT_EQ(NumeroImageEtat(c.Actif, c.Etat), c.Image) << c.Image;
}

TEST_F(BoutonImage, TailleEtImageDeLEtat) {
  TNvFlatBoutonImage bouton;
  UniqueObjet<TBitmap> bande(Bande(20, 20));
  bouton.SetGraphic(bande.get());
  EXPECT_EQ(bouton.size(), QSize(20, 20));
  EXPECT_EQ(ImageAffichee(bouton), 0);
  bouton.SetMouseOn(true);
  EXPECT_EQ(ImageAffichee(bouton), 4);
  bouton.SetGroupIndex(2);
  bouton.SetDown(true);
  EXPECT_EQ(ImageAffichee(bouton), 5);
  bouton.SetMouseOn(false);
  EXPECT_EQ(ImageAffichee(bouton), 3);
  bouton.setEnabled(false);
  EXPECT_EQ(ImageAffichee(bouton), 1);
  EXPECT_TRUE(bouton.State().Contient(S::TE_Disabled));
  // A width that is not a multiple of 6 loses the rest at the right.
  UniqueObjet<TBitmap> large(Bande(20, 16, 125));
  bouton.SetGraphic(large.get());
  EXPECT_EQ(bouton.size(), QSize(20, 16));
  bouton.SetGraphic(nullptr);
  EXPECT_EQ(bouton.Bitmap(), nullptr);
}

TEST_F(BoutonImage, GroupesEtAllowAllUp) {
  QWidget parent;
  auto* a = new TNvFlatBoutonImage(&parent);
  auto* b = new TNvFlatBoutonImage(&parent);
  auto* ailleurs = new TNvFlatBoutonImage(&parent);
  a->SetGroupIndex(3);
  b->SetGroupIndex(3);
  ailleurs->SetGroupIndex(4);
  ailleurs->SetDown(true);
  a->SetDown(true);
  b->SetDown(true);
  EXPECT_FALSE(a->Down()) << "one down at most in the group";
  EXPECT_TRUE(b->Down());
  EXPECT_TRUE(ailleurs->Down()) << "another group";
  // A click on the down one leaves it down, unless AllowAllUp (passed on to the group).
  b->Click();
  EXPECT_TRUE(b->Down());
  b->SetAllowAllUp(true);
  EXPECT_TRUE(a->AllowAllUp());
  b->Click();
  EXPECT_FALSE(b->Down());
  a->Click();
  EXPECT_TRUE(a->Down());
}

TEST_F(BoutonImage, HorsGroupeJamaisEnfonce) {
  TNvFlatBoutonImage bouton;
  int clics = 0;
  bouton.OnClick = [&](QObject*) { ++clics; };
  bouton.SetDown(true);
  EXPECT_FALSE(bouton.Down());
  bouton.Click();
  EXPECT_FALSE(bouton.Down());
  EXPECT_EQ(clics, 1);
}

TEST_F(BoutonImage, ModeImageInerte) {
  TNvFlatBoutonImage bouton;
  UniqueObjet<TBitmap> bande(Bande(10, 10));
  bouton.SetGraphic(bande.get());
  bouton.SetModeImage(true);
  int evenements = 0;
  bouton.OnClick = bouton.OnMouseEnter = bouton.OnMouseLeave = [&](QObject*) { ++evenements; };
  bouton.MouseEnter();
  bouton.Click();
  QTest::mouseClick(&bouton, Qt::LeftButton);
  bouton.MouseLeave();
  EXPECT_EQ(evenements, 0);
  EXPECT_EQ(bouton.State(), TEStatesBouton{S::TE_Normal});
}

TEST_F(BoutonImage, SourisSousQTest) {
  TNvFlatBoutonImage bouton;
  UniqueObjet<TBitmap> bande(Bande(20, 20));
  bouton.SetGraphic(bande.get());
  int clics = 0;
  bouton.OnClick = [&](QObject* ASender) {
    EXPECT_EQ(ASender, &bouton);
    ++clics;
  };
  bouton.show();
  QTest::mousePress(&bouton, Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_EQ(ImageAffichee(bouton), 2) << "held down";
  QTest::mouseRelease(&bouton, Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_EQ(clics, 1);
  EXPECT_EQ(ImageAffichee(bouton), 0);
  QTest::mousePress(&bouton, Qt::LeftButton, {}, QPoint(5, 5));
  QTest::mouseRelease(&bouton, Qt::LeftButton, {}, QPoint(40, 5));
  EXPECT_EQ(clics, 1) << "released outside";
}

}  // namespace NV_FICHIER
