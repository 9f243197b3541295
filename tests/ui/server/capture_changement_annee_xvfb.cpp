// The screen capture of the change-of-school-year window, on the Xvfb display capture_ecran.sh starts: the
// window shown with its defaults for the test school's year, its picture taken as the screen shows it
// and kept beside the test program (changement_annee.png), drawn (more than the background's colours),
// the size the window took, and the dots of the two buttons that open the standard grid where they stand.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <set>

#include "engine/domain/support/base_zyv_courante.h"
#include "ui/controls/support/application_qt.h"
#include "ui/server/fiche_changement_annee.h"

using namespace nv;

namespace {

TEST(CaptureEcran, FicheChangementAnneeScolaire) {
  test::AssurerApplicationQt();
  ASSERT_EQ(QGuiApplication::platformName(), "xcb") << "run by capture_ecran.sh on its Xvfb display";
  test::TBaseZyvCourante base;
  test::DefinirSemaineEtAnneeEssai(base);
  TFicheChangementAnneeScolaire fiche(*base.operator->(), test::JourEssai(2025, 6, 18));
  fiche.move(20, 20);
  const QImage capture = test::CaptureEcran(fiche);
  ASSERT_FALSE(capture.isNull());
  EXPECT_EQ(capture.size(), fiche.size());
  std::set<QRgb> couleurs;
  for (int y = 0; y < capture.height(); y += 2)
    for (int x = 0; x < capture.width(); x += 2) couleurs.insert(capture.pixel(x, y));
  EXPECT_GT(couleurs.size(), 3u) << "the window drew its controls";
  // The two buttons that open the standard grid, drawn where they stand: their three dots on screen.
  for (const TNvFlatBoutonImage* bouton : {fiche.BtnShowGrilleProfs, fiche.BtnShowGrilleClasses}) {
    ASSERT_NE(bouton->Bitmap(), nullptr);
    const QRgb point = bouton->Bitmap()->Image().pixel(5, 9);
    const QPoint origine = bouton->mapTo(&fiche, QPoint(0, 0));
    EXPECT_EQ(capture.pixel(origine + QPoint(5, 9)), point) << bouton->objectName().toStdString();
    EXPECT_EQ(capture.pixel(origine + QPoint(13, 9)), point) << bouton->objectName().toStdString();
  }
  EXPECT_TRUE(capture.save(QCoreApplication::applicationDirPath() + "/changement_annee.png", "PNG"));
}

}  // namespace
