// The screen-capture test of the endless wait window, on the Xvfb display capture_ecran.sh starts: the
// window of the skinned wait hook is at least 400 x 80, its logo square at the left, the gauge's blocks
// (its picture recoloured to $000000FF) on $00FFFFFF; while the processing keeps the main thread for a
// second, a test thread takes two captures of the screen 100 ms apart over an X connection of its
// own: they differ inside the gauge and nowhere else, since only the gauge's thread draws meanwhile.
#include <gtest/gtest.h>

#include <xcb/xcb.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include <QApplication>
#include <QGuiApplication>
#include <QImage>
#include <QWindow>

#include "ui/controls/dialogs/jauge_infinie.h"
#include "ui/controls/dialogs/patienter.h"
#include "ui/controls/support/application_qt.h"

using namespace nv;

namespace {

// The screen's pixels in ARect, read over the connection.
QImage CaptureX(xcb_connection_t* AConnexion, const QRect& ARect) {
  const xcb_screen_t* ecran = xcb_setup_roots_iterator(xcb_get_setup(AConnexion)).data;
  xcb_get_image_reply_t* reponse = xcb_get_image_reply(
      AConnexion,
      xcb_get_image(AConnexion, XCB_IMAGE_FORMAT_Z_PIXMAP, ecran->root, static_cast<int16_t>(ARect.x()),
                    static_cast<int16_t>(ARect.y()), static_cast<uint16_t>(ARect.width()),
                    static_cast<uint16_t>(ARect.height()), ~0u),
      nullptr);
  if (!reponse) return {};
  QImage image(xcb_get_image_data(reponse), ARect.width(), ARect.height(), ARect.width() * 4, QImage::Format_RGB32);
  QImage copie = image.copy();
  free(reponse);
  return copie;
}

TNvSkinPatience* PatienceMontree() {
  for (QWidget* w : QApplication::topLevelWidgets())
    // varies: the program's top-level windows are of every class
    if (auto* p = dynamic_cast<TNvSkinPatience*>(w); p && p->isVisible()) return p;
  return nullptr;
}

TEST(CaptureEcran, FenetreDAttenteSansFinAnimeeQuandLeThreadPrincipalEstOccupe) {
  test::AssurerApplicationQt();
  ASSERT_EQ(QGuiApplication::platformName(), "xcb") << "run by capture_ecran.sh on its Xvfb display";
  InstallerCrochetsPatienceSkinnes();
  QImage premiere, seconde;
  QRect fenetre, jauge, logo;
  ProcPatienter()("Traitement en cours ...", [&] {
    TNvSkinPatience* patience = PatienceMontree();
    ASSERT_NE(patience, nullptr);
    test::CaptureFenetreMontree(*patience);  // shown and drawn
    fenetre = QRect(patience->mapToGlobal(QPoint(0, 0)), patience->size());
    jauge = QRect(patience->JaugeInfinie()->mapToGlobal(QPoint(0, 0)), patience->JaugeInfinie()->size());
    logo = QRect(patience->Image()->mapToGlobal(QPoint(0, 0)), patience->Image()->size());
    EXPECT_GE(patience->ClientWidth(), 400);
    EXPECT_GE(patience->ClientHeight(), 80);
    EXPECT_EQ(logo.width(), logo.height());
    EXPECT_LT(logo.right(), jauge.left());
    std::thread capture([&] {
      xcb_connection_t* connexion = xcb_connect(nullptr, nullptr);
      if (xcb_connection_has_error(connexion)) return;
      std::this_thread::sleep_for(std::chrono::milliseconds(200));
      premiere = CaptureX(connexion, fenetre);
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
      seconde = CaptureX(connexion, fenetre);
      xcb_disconnect(connexion);
    });
    // The processing keeps the main thread: no event is processed for a second.
    std::this_thread::sleep_for(std::chrono::seconds(1));
    capture.join();
  });
  ASSERT_FALSE(premiere.isNull());
  ASSERT_EQ(premiere.size(), seconde.size());
  const QRect dansJauge = jauge.translated(-fenetre.topLeft());
  const QRect dansLogo = logo.translated(-fenetre.topLeft());
  EXPECT_EQ(CouleurDePixel(premiere.pixel(dansLogo.center())), 0x00A06020u) << "the logo's disc";
  int rouges = 0, blancs = 0, differences = 0, dehors = 0;
  for (int y = 0; y < premiere.height(); ++y)
    for (int x = 0; x < premiere.width(); ++x) {
      const bool dedans = dansJauge.contains(x, y);
      if (dedans && CouleurDePixel(premiere.pixel(x, y)) == clRed) ++rouges;
      if (dedans && CouleurDePixel(premiere.pixel(x, y)) == clWhite) ++blancs;
      if (premiere.pixel(x, y) != seconde.pixel(x, y)) {
        ++differences;
        if (!dedans) ++dehors;
      }
    }
  EXPECT_GT(rouges, 0) << "the blocks, recoloured to red";
  EXPECT_GT(blancs, rouges) << "on white";
  EXPECT_GT(differences, 0) << "the gauge moved while the main thread slept";
  EXPECT_EQ(dehors, 0) << "nothing else changed";
}

}  // namespace
