// The screen capture of the export dialog of the dBase export to a folder, on the Xvfb display
// capture_ecran.sh starts: the dialog over the engine on the test school's base, its picture taken as the
// screen shows it and kept beside the test program (exportation_dbase.png), drawn (more than the
// background's colours) and the size the window took.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <set>

#include "engine/domain/support/base_zyv_courante.h"
#include "exchange/transfert/exportation_base.h"
#include "ui/controls/support/application_qt.h"
#include "ui/server/fiche_exportation.h"

using namespace nv;

namespace {

TEST(CaptureEcran, FicheExportationDBase) {
  test::AssurerApplicationQt();
  ASSERT_EQ(QGuiApplication::platformName(), "xcb") << "run by capture_ecran.sh on its Xvfb display";
  test::TBaseZyvCourante base;
  test::DefinirSemaineEtAnneeEssai(base);
  TVueExportationSansOperateur vue;
  TEnvironnementExportationBase environnement(vue, "/programme");
  TExportation exportation(environnement, TypeModeImportExport::ExportDBase);
  TModeleFicheExportation modele(exportation, {}, 0, ListePartenairesENT());
  modele.Chemin = "/exports/tambrix/";
  TFicheExportation fiche(modele);
  fiche.move(20, 20);
  const QImage capture = test::CaptureEcran(fiche);
  ASSERT_FALSE(capture.isNull());
  EXPECT_EQ(capture.size(), fiche.size());
  std::set<QRgb> couleurs;
  for (int y = 0; y < capture.height(); y += 2)
    for (int x = 0; x < capture.width(); x += 2) couleurs.insert(capture.pixel(x, y));
  EXPECT_GT(couleurs.size(), 3u) << "the window drew its controls";
  EXPECT_TRUE(fiche.BtnExporter->isEnabled());
  EXPECT_TRUE(capture.save(QCoreApplication::applicationDirPath() + "/exportation_dbase.png", "PNG"));
}

}  // namespace
