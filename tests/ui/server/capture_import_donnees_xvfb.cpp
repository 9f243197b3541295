// The screen captures of the import window's preview, on the Xvfb display capture_ecran.sh starts, over
// the product imports' test base: a file of subjects mapped without its mandatory label (every row red
// and bold, the missing-field count shown), then mapped whole with a label too long (that cell red and
// italic); the pictures kept beside the test program (import_manquant.png, import_modifie.png), red drawn.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QGuiApplication>

#include "core/support/dossier_temporaire.h"
#include "core/support/versions.h"
#include "core/valeurs_session.h"
#include "exchange/import_produit/support/base_import_essai.h"
#include "ui/controls/lists/nv_skin_liste.h"
#include "ui/controls/support/application_qt.h"
#include "ui/server/fiche_import_donnees.h"

using namespace nv;

namespace {

bool ContientDuRouge(const QImage& AImage) {
  for (int y = 0; y < AImage.height(); ++y)
    for (int x = 0; x < AImage.width(); ++x) {
      const QColor c = AImage.pixelColor(x, y);
      if (c.red() > 180 && c.green() < 90 && c.blue() < 90) return true;
    }
  return false;
}

TEST(CaptureEcran, FicheImportDonnees) {
  test::AssurerApplicationQt();
  ASSERT_EQ(QGuiApplication::platformName(), "xcb") << "run by capture_ecran.sh on its Xvfb display";
  test::TBaseImportEssai base;
  test::DossierTemporaire dossier;
  InitialiserRegistreApplication(test::Version("X", 3, 2, 7), 10,
                                 TEmplacementsRegistre{dossier.Chemin() + "/m", dossier.Chemin() + "/u"});
  const std::string fichier = dossier.Chemin() + "/matieres.txt";
  test::EcrireFichier(fichier, "Libellé;Code\r\nHISTOIRE-GEOGRAPHIE-EDUCATION-CIVIQUE-ET-MORALE;HG\r\nPHYSIQUE;PC\r\n");
  TFicheNewImport fiche(false, dossier.Chemin());
  fiche.ChoisirFichierSource = [&fichier](std::string& AFichier) {
    AFichier = fichier;
    return true;
  };
  fiche.ChoisirTableSelonMode();
  ASSERT_TRUE(fiche.ChoisirSource());
  fiche.Preparer();
  fiche.SelPointVirgule->click();
  TViewImportExportTable& vue = *fiche.Modele().ViewBase().FViewTable;
  fiche.Modele().Colonnes()->ChoisirChamp(1, vue.GetPositionChampParNom("CODE"));
  fiche.RafraichirApercu();
  fiche.resize(900, 520);
  fiche.move(20, 20);
  const QImage manquant = test::CaptureEcran(fiche);
  ASSERT_FALSE(manquant.isNull());
  EXPECT_EQ(fiche.LabelMessageErreur->text().toStdString(), "1 champ(s) manquant(s).");
  EXPECT_TRUE(fiche.DessinCellule(1, 0).Gras);
  EXPECT_TRUE(ContientDuRouge(manquant)) << "the refused rows drawn in red";
  EXPECT_TRUE(manquant.save(QCoreApplication::applicationDirPath() + "/import_manquant.png", "PNG"));

  fiche.Modele().Colonnes()->ChoisirChamp(0, vue.GetPositionChampParNom("LIBELLE"));
  fiche.RafraichirApercu();
  const QImage modifie = test::CaptureEcran(fiche);
  EXPECT_EQ(fiche.LabelMessageErreur->text().toStdString(), "");
  const TypeCelluleSelection trop = fiche.Modele().Colonnes()->Cellule(0, 0);
  EXPECT_TRUE(trop.Rouge);
  EXPECT_EQ(fiche.DessinCellule(0, 0).Italique, trop.Italique);
  EXPECT_EQ(fiche.DessinCellule(0, 0).Gras, trop.Gras);
  EXPECT_FALSE(fiche.DessinCellule(0, 1).Italique);
  EXPECT_TRUE(ContientDuRouge(modifie));
  EXPECT_TRUE(modifie.save(QCoreApplication::applicationDirPath() + "/import_modifie.png", "PNG"));
  LibererRegistreApplication();
}

}  // namespace
