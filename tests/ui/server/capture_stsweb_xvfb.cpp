// The screen captures of the STS-Web windows, on the Xvfb display capture_ecran.sh starts: the export
// assistant on a failing first page (the blue step panel, its title and findings drawn) and the viewer's
// dialog on an export file whose associated file is not an import file (the red warning drawn), their
// pictures kept beside the test program (assistant_stsweb.png, visionneur_stsweb.png).
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QGuiApplication>

#include "engine/domain/support/base_zyv_courante.h"
#include "exchange/national/import_export.h"
#include "model/shared/table_drv_etablissement.h"
#include "model/shared/table_drv_etablissement_base.h"
#include "ui/controls/support/application_qt.h"
#include "ui/server/fiche_assistant_gep.h"
#include "ui/server/fiches_stsweb.h"

using namespace nv;

namespace {

// Pixels of the rectangle of the widget (by default the whole widget) within the window's capture that
// AEst accepts.
template <class F>
int Pixels(const QImage& ACapture, QWidget& AFenetre, QWidget& AWidget, F AEst, QRect ADans = QRect()) {
  if (ADans.isNull()) ADans = AWidget.rect();
  const QRect r(AWidget.mapTo(&AFenetre, ADans.topLeft()), ADans.size());
  int n = 0;
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x)
      if (ACapture.rect().contains(x, y) && AEst(ACapture.pixel(x, y))) ++n;
  return n;
}

TEST(CaptureEcran, AssistantSTSWEBPremierePageEnEchec) {
  test::AssurerApplicationQt();
  ASSERT_EQ(QGuiApplication::platformName(), "xcb") << "run by capture_ecran.sh on its Xvfb display";
  test::TBaseZyvCourante base;
  test::DefinirSemaineEtAnneeEssai(base);
  TypeEtablissement e;
  base->FEtablissement->InitialiserArticle(e);
  e.NumeroRNE = "075001A";
  TypeEtablissementBase eb;
  base->FEtablissementBase->InitialiserArticle(eb);
  eb.Rang = TypeRangEtablissement::Et_Secondaire;
  eb.NumeroEtablissement = base->FEtablissement->CreerCS(e);
  const uint32_t n = base->FEtablissementBase->CreerCS(eb);
  sts::TImportExport moteur(TypeTraitementGEP::TG_ExporterAvecAssistant);
  TAssistantExportSTSWEB assistant(moteur, n);
  assistant.InitialiserPages(false);
  TFicheSTSWEBAssistantExport fiche(assistant);
  fiche.move(20, 20);
  const QImage capture = test::CaptureEcran(fiche);
  ASSERT_FALSE(capture.isNull());
  const int bleus = Pixels(capture, fiche, *fiche.PanelListeEtape,
                           [](QRgb p) { return qRed(p) < 40 && qGreen(p) > 80 && qGreen(p) < 125 && qBlue(p) > 180; });
  EXPECT_GT(bleus, fiche.PanelListeEtape->width() * fiche.PanelListeEtape->height() / 2) << "the step panel is blue";
  EXPECT_GT(Pixels(capture, fiche, *fiche.LabelTitrePage, [](QRgb p) { return qGray(p) < 100; }), 20);
  EXPECT_GT(Pixels(capture, fiche, *fiche.LabelConstats, [](QRgb p) { return qGray(p) < 100; }), 50);
  // The current step's label in black on the blue.
  EXPECT_GT(Pixels(
                capture, fiche, *fiche.PanelListeEtape, [](QRgb p) { return qGray(p) < 40; },
                fiche.PanelListeEtape->RectangleLibelle(0)),
            10);
  EXPECT_TRUE(capture.save(QCoreApplication::applicationDirPath() + "/assistant_stsweb.png", "PNG"));
}

TEST(CaptureEcran, VisionneurSTSWEBAvertissementRouge) {
  test::AssurerApplicationQt();
  ASSERT_EQ(QGuiApplication::platformName(), "xcb") << "run by capture_ecran.sh on its Xvfb display";
  const std::string fixtures = std::string(NV_RACINE_SOURCES) + "/tests/exchange/national/fixtures/sts/";
  TFicheVisionneurSTSWeb fiche;
  fiche.SetFichierChoisi(fixtures + "EDT_STS_attendu.xml");
  fiche.SetAssocier(true);
  fiche.SetFichierAssociationChoisi(fixtures + "EDT_STS_attendu.xml");
  fiche.move(20, 20);
  const QImage capture = test::CaptureEcran(fiche);
  ASSERT_FALSE(capture.isNull());
  EXPECT_GT(Pixels(capture, fiche, *fiche.LabelVerification,
                   [](QRgb p) { return qRed(p) > 180 && qGreen(p) < 80 && qBlue(p) < 80; }),
            20)
      << "the warning is drawn in red";
  EXPECT_FALSE(fiche.BtnVisionner->isEnabled());
  EXPECT_TRUE(capture.save(QCoreApplication::applicationDirPath() + "/visionneur_stsweb.png", "PNG"));
}

}  // namespace
