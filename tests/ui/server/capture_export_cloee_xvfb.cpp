// The screen capture of the week-choice window of the export by week, on the Xvfb display
// capture_ecran.sh starts: the window shown for the test school's year with weeks 1 to 5 and 8 chosen, its
// picture taken as the screen shows it and kept beside the test program (export_cloee.png), drawn (more
// than the background's colours) and the size the window took.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <set>

#include "engine/domain/support/base_zyv_courante.h"
#include "ui/controls/support/application_qt.h"
#include "ui/server/fiche_export_cloee.h"

using namespace nv;

namespace {

TEST(CaptureEcran, FicheExportCloeeActualise) {
  test::AssurerApplicationQt();
  ASSERT_EQ(QGuiApplication::platformName(), "xcb") << "run by capture_ecran.sh on its Xvfb display";
  test::TBaseZyvCourante base;
  test::DefinirSemaineEtAnneeEssai(base);
  TFicheExportCloeeActualise fiche(*base.operator->());
  TypeDomaine semaines;
  semaines.InclureIntervalle(1, 5);
  semaines.Inclure(8);
  fiche.SetDomaine(semaines);
  fiche.move(20, 20);
  const QImage capture = test::CaptureEcran(fiche);
  ASSERT_FALSE(capture.isNull());
  EXPECT_EQ(capture.size(), fiche.size());
  std::set<QRgb> couleurs;
  for (int y = 0; y < capture.height(); y += 2)
    for (int x = 0; x < capture.width(); x += 2) couleurs.insert(capture.pixel(x, y));
  EXPECT_GT(couleurs.size(), 3u) << "the window drew its controls";
  EXPECT_TRUE(fiche.BtnExporter->isEnabled());
  EXPECT_TRUE(capture.save(QCoreApplication::applicationDirPath() + "/export_cloee.png", "PNG"));
}

}  // namespace
