// The screen capture of the SCONET import window on the Xvfb display capture_ecran.sh starts: the pupils'
// file and a structures file exported a day later, the two dates in red in the list and OK disabled; then
// the structures file of the same day, no red left in the list.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "core/support/dossier_temporaire.h"
#include "ui/controls/lists/nv_skin_liste.h"
#include "ui/controls/skinned/nv_skin_button.h"
#include "ui/controls/support/application_qt.h"
#include "ui/server/fiche_import_sconet.h"

using namespace nv;

namespace {

std::string CheminFixture(const std::string& ARacine) {
  return std::string(NV_RACINE_SOURCES) + "/tests/exchange/national/fixtures/bee/" + ARacine + ".xml";
}

int PixelsRouges(const QImage& ACapture, QWidget& AFenetre, QWidget& AWidget) {
  const QRect r(AWidget.mapTo(&AFenetre, QPoint(0, 0)), AWidget.size());
  int n = 0;
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x) {
      if (!ACapture.rect().contains(x, y)) continue;
      const QRgb p = ACapture.pixel(x, y);
      if (qRed(p) > 180 && qGreen(p) < 80 && qBlue(p) < 80) ++n;
    }
  return n;
}

}  // namespace

TEST(CaptureEcran, ImportSconetDatesDUnJourDEcartEnRouge) {
  test::AssurerApplicationQt();
  ASSERT_EQ(QGuiApplication::platformName(), "xcb") << "run by capture_ecran.sh on its Xvfb display";
  test::DossierTemporaire dossier;
  std::ifstream source(CheminFixture("BEE_STRUCTURES"), std::ios::binary);
  std::string texte(std::istreambuf_iterator<char>(source), {});
  texte.replace(texte.find("<DATE_EXPORT>15/09/2009"), 23, "<DATE_EXPORT>16/09/2009");
  const std::string lendemain = dossier.Chemin() + "/structures_lendemain.xml";
  std::ofstream(lendemain, std::ios::binary) << texte;

  UniqueObjet<TBaseDbXMLSconet> base(Creer<TBaseDbXMLSconet>());
  base->OuvrirFichiers();
  TFicheImportSconet fiche(*base, base->FListeDesFichiers, false, 0x10, true, {});
  fiche.Modele().Message = [](const std::string&, const std::string&) {};
  fiche.move(10, 10);
  fiche.show();
  fiche.ChoisirFichiers({CheminFixture("BEE_ELEVES"), lendemain});
  ASSERT_TRUE(fiche.Modele().DatesIncoherentes());
  EXPECT_FALSE(fiche.BoutonCharger->isEnabled());
  const QImage incoherente = test::CaptureEcran(fiche);
  ASSERT_FALSE(incoherente.isNull());
  incoherente.save(QString::fromStdString(std::filesystem::current_path().string() + "/import_sconet_dates.png"));
  // Two dates of ten characters in red.
  EXPECT_GT(PixelsRouges(incoherente, fiche, *fiche.ListFichiers), 40);

  fiche.ChoisirFichiers({CheminFixture("BEE_STRUCTURES")});
  ASSERT_FALSE(fiche.Modele().DatesIncoherentes());
  EXPECT_TRUE(fiche.BoutonCharger->isEnabled());
  const QImage coherente = test::CaptureEcran(fiche);
  ASSERT_FALSE(coherente.isNull());
  EXPECT_EQ(PixelsRouges(coherente, fiche, *fiche.ListFichiers), 0);
}
