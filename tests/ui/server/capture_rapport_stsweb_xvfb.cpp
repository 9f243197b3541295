// The screen capture of an STS-Web build's report, on the Xvfb display capture_ecran.sh starts: the window
// shown with a main heading, the services' text and two sub-headings, its picture taken as the screen
// shows it and kept beside the test program (rapport_stsweb.png), drawn (dark text pixels in the band of
// each line, more than the background's colours) and the size the window took.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <set>

#include "ui/controls/support/application_qt.h"
#include "ui/server/fiche_rapport_stsweb.h"

using namespace nv;

namespace {

TEST(CaptureEcran, RapportDeConstructionSTSWEB) {
  test::AssurerApplicationQt();
  ASSERT_EQ(QGuiApplication::platformName(), "xcb") << "run by capture_ecran.sh on its Xvfb display";
  TFicheRapportSTSWEB fiche({{"12 classes et leurs services", true, true},
                             {"Les données complémentaires :", true, false},
                             {"  - les civilités", false, false},
                             {"  - les contrats", false, true}});
  fiche.move(20, 20);
  const QImage capture = test::CaptureEcran(fiche);
  ASSERT_FALSE(capture.isNull());
  EXPECT_EQ(capture.size(), fiche.size());
  std::set<QRgb> couleurs;
  for (int y = 0; y < capture.height(); y += 2)
    for (int x = 0; x < capture.width(); x += 2) couleurs.insert(capture.pixel(x, y));
  EXPECT_GT(couleurs.size(), 3u) << "the window drew its controls";
  // Every line written: dark pixels in its band.
  ASSERT_EQ(fiche.Lignes.size(), 4u);
  for (QLabel* ligne : fiche.Lignes) {
    const QRect r(ligne->mapTo(&fiche, QPoint(0, 0)), ligne->size());
    bool sombre = false;
    for (int y = r.top(); y <= r.bottom() && !sombre; ++y)
      for (int x = r.left(); x <= r.right() && !sombre; ++x) sombre = qGray(capture.pixel(x, y)) < 100;
    EXPECT_TRUE(sombre) << ligne->text().toStdString();
  }
  EXPECT_TRUE(fiche.Lignes[0]->font().bold());
  EXPECT_FALSE(fiche.Lignes[2]->font().bold());
  EXPECT_TRUE(capture.save(QCoreApplication::applicationDirPath() + "/rapport_stsweb.png", "PNG"));
}

}  // namespace
