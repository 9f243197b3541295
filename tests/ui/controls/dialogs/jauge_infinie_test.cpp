// Tests of the endless gauge: the blocks of a step without a picture and the restart of a pass, the
// strip built from a picture and its recolouring, and the animation thread: steps drawn while the main
// thread is busy, paused by Stop (position 2, empty frame), resumed by Start on the same thread, and a
// paused gauge destroyed without a hang.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>

#include <QImage>

#include "ui/controls/dialogs/jauge_infinie.h"
#include "ui/controls/skins/utilitaires_couleur.h"
#include "ui/controls/support/application_qt.h"

using namespace nv;

namespace NV_FICHIER {

class JaugeInfinie : public ::testing::Test {
 protected:
  void SetUp() override { test::AssurerApplicationQt(); }
  // A shown gauge 100 x 16 without a picture (blocks of side 12).
  std::unique_ptr<TNvGaugeInfinie> JaugeSansImage() {
    auto jauge = std::make_unique<TNvGaugeInfinie>();
    jauge->SetStartAuto(false);
    jauge->SetGlyph(TBitmap());
    jauge->resize(100, 16);
    jauge->show();
    return jauge;
  }
  // Waits (without processing events) until the gauge has drawn more than ASteps steps; false after 2 s.
  static bool AttendreEtapes(TNvGaugeInfinie& AJauge, uint64_t ASteps) {
    for (int i = 0; i < 200 && AJauge.NombreEtapes() <= ASteps; ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return AJauge.NombreEtapes() > ASteps;
  }
};

bool Rouge(const QImage& AImage, int AX, int AY) { return CouleurDePixel(AImage.pixel(AX, AY)) == clRed; }

TEST_F(JaugeInfinie, SansImageDesCarresDe12Tous14PixelsEtUnePasseQuiRepartA40) {
  auto jauge = JaugeSansImage();
  {
    std::lock_guard verrou(jauge->Section());
    jauge->Thread().SetHauteurCarre(12);
    jauge->Thread().SetLargeurCarre(12);
    jauge->Thread().SetPosition(4);
    jauge->Thread().DessinerEtape();
  }
  const QImage etape = jauge->Etape();
  ASSERT_EQ(etape.size(), QSize(96, 12));
  for (int bloc = 0; bloc < 3; ++bloc) {
    SCOPED_TRACE(bloc);
    const int x = 5 + bloc * 14;
    EXPECT_FALSE(Rouge(etape, x - 1, 6));
    for (int i = 0; i < 12; ++i) EXPECT_TRUE(Rouge(etape, x + i, 6)) << i;
    EXPECT_FALSE(Rouge(etape, x + 12, 6));
    EXPECT_TRUE(Rouge(etape, x + 6, 0) && Rouge(etape, x + 6, 11));
    EXPECT_FALSE(Rouge(etape, x, 0)) << "rounded corner";
  }
  EXPECT_FALSE(Rouge(etape, 50, 6));
  {
    std::lock_guard verrou(jauge->Section());
    jauge->Thread().SetPosition(97);
    jauge->Thread().DessinerEtape();
    EXPECT_EQ(jauge->Thread().Position(), -40) << "2 - 3 x 14";
  }
}

TEST_F(JaugeInfinie, UneImageDonneLaHauteurEtLaBandeEtSeRecolore) {
  TNvGaugeInfinie jauge;
  ASSERT_FALSE(jauge.Glyph().Vide()) << "the program's picture";
  EXPECT_EQ(jauge.height(), jauge.Glyph().Hauteur() + 4);
  TBitmap image;
  image.SetTaille(10, 8);
  image.Image().fill(PixelDeCouleur(0x00C08000));
  jauge.SetGlyph(image);
  EXPECT_EQ(jauge.height(), 12);
  ASSERT_NE(jauge.Cursor(), nullptr);
  EXPECT_EQ(jauge.Cursor()->Largeur(), 3 * 12 - 2);
  jauge.SetNbImage(2);
  EXPECT_EQ(jauge.Cursor()->Largeur(), 2 * 12 - 2);

  jauge.SetCouleur(0x00C08000);
  jauge.SetChangeCouleurPicture(true);
  EXPECT_EQ(TUtilitairesCouleur::CouleurDominante(const_cast<TBitmap&>(jauge.Glyph())), 0x00C08000u)
      << "the colour the picture has already";
  jauge.SetCouleur(clRed);
  EXPECT_EQ(TUtilitairesCouleur::CouleurDominante(const_cast<TBitmap&>(jauge.Glyph())), clRed);
  EXPECT_EQ(CouleurDePixel(jauge.Cursor()->Image().pixel(13, 4)), clRed);

  jauge.SetGlyph(TBitmap());
  EXPECT_EQ(jauge.Cursor(), nullptr);
}

TEST_F(JaugeInfinie, LeThreadDessineQuandLeThreadPrincipalEstOccupe) {
  auto jauge = JaugeSansImage();
  jauge->Start();
  // The main thread sleeps: no event is processed, the steps go on.
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  EXPECT_GE(jauge->NombreEtapes(), 5u);
  EXPECT_FALSE(jauge->Etape().isNull());
}

TEST_F(JaugeInfinie, StopSuspendVideEtStartRepartSurLeMemeThread) {
  auto jauge = JaugeSansImage();
  jauge->Start();
  ASSERT_TRUE(AttendreEtapes(*jauge, 2));
  const std::thread::id premier = jauge->Thread().Identifiant();
  jauge->Stop();
  EXPECT_EQ(jauge->Thread().Position(), 2);
  EXPECT_TRUE(jauge->Etape().isNull()) << "an empty frame at the next paint";
  const uint64_t arretees = jauge->NombreEtapes();
  std::this_thread::sleep_for(std::chrono::milliseconds(60));
  EXPECT_EQ(jauge->NombreEtapes(), arretees);
  jauge->Start();
  EXPECT_TRUE(AttendreEtapes(*jauge, arretees));
  EXPECT_EQ(jauge->Thread().Identifiant(), premier);
}

TEST_F(JaugeInfinie, UneJaugeArreteeSeDetruitSansAttendre) {
  auto jauge = JaugeSansImage();
  jauge->Start();
  ASSERT_TRUE(AttendreEtapes(*jauge, 0));
  jauge->Stop();
  const auto debut = std::chrono::steady_clock::now();
  jauge.reset();
  EXPECT_LT(std::chrono::steady_clock::now() - debut, std::chrono::seconds(1));
}

TEST_F(JaugeInfinie, StartAvantLaFenetreNeFaitRienStartAutoDemarreAuShow) {
  TNvGaugeInfinie jauge;
  jauge.Start();
  EXPECT_FALSE(jauge.Thread().Demarre()) << "no window yet";
  jauge.show();
  EXPECT_TRUE(jauge.Thread().Demarre()) << "StartAuto starts it when shown";
  ASSERT_TRUE(AttendreEtapes(jauge, 0));
}

}  // namespace NV_FICHIER
