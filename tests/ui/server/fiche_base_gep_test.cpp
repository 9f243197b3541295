// The GEP files window offscreen over a folder written by python3-dbf: the list's rows and cells, the
// state label, a click on the selection column and on a file column, and the button running the
// processing with the entry's option word.
#include "ui/server/fiche_base_gep.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/support/dossier_temporaire.h"
#include "core/textes_traduits.h"
#include "exchange/gep/support/dossiers_gep.h"
#include "ui/controls/lists/nv_skin_liste.h"
#include "ui/controls/skinned/nv_skin_button.h"
#include "ui/controls/support/application_qt.h"

namespace nv::test {
namespace NV_FICHIER {

TEST(FicheBasesGEP1, LaListeLesEtatsEtLeChargement) {
  AssurerApplicationQt();
  const THookTexteTraduit textes = InstallerHookTexteTraduit([](const std::string& ACle) { return ACle; });
  DossierTemporaire gep;
  ASSERT_TRUE(EcrireDossierGEP(
      gep.Chemin(), {"F_UAA.DBF=0123456A", "F_TMT.DBF=MATH", "F_DIV.DBF=3A", "F_MEF.DBF", "F_DAF.DBF", "F_PRG.DBF",
                     "F_GRO.DBF=G1", "F_GPD.DBF=G1", "F_ERE.DBF", "F_ELE.DBF", "F_EAG.DBF"}));
  std::vector<uint16_t> options;
  TFicheBasesGEP1 fiche(true, [&](const std::string&, uint16_t AOptions, const TChoixImportGEP&,
                                  std::vector<std::string>&, std::string&) {
    options.push_back(AOptions);
    return true;
  });
  ASSERT_TRUE(fiche.Modele().ChoisirEtChargerBase(5, TypeModeImportExport::ImportGEP));
  fiche.AppliquerEntree();
  EXPECT_EQ(fiche.BoutonCharger->Caption(), "FicBaseGep1MettreAJour");
  fiche.ChangerRepertoire(gep.Chemin());
  EXPECT_EQ(fiche.LabelTitre->text().toStdString(), gep.Chemin());
  const size_t lignes = fiche.Modele().Lignes().size();
  ASSERT_GT(lignes, 3u);
  EXPECT_EQ(fiche.ListFichiers->Liste().Modele().RowCount(), static_cast<int32_t>(lignes) + 1);
  EXPECT_EQ(fiche.TexteCellule(1, 0), "FicBaseGep1FichierDonnee");
  int32_t eleves = 0;
  int32_t classes = 0;
  for (size_t i = 0; i < lignes; ++i) {
    if (fiche.Modele().Lignes()[i].Donnee == "Elèves") eleves = static_cast<int32_t>(i + 1);
    if (fiche.Modele().Lignes()[i].Donnee == "Classes") classes = static_cast<int32_t>(i + 1);
  }
  ASSERT_GT(eleves, 0);
  ASSERT_GT(classes, 0);
  EXPECT_EQ(fiche.TexteCellule(0, eleves), "\u2714");
  EXPECT_EQ(fiche.TexteCellule(2, classes).rfind("F_DIV.DBF", 0), 0u);
  // The pupils' row folded shows its count of files, unfolded one line per file.
  const std::string replie = fiche.TexteCellule(3, eleves);
  EXPECT_NE(replie.find("FicBaseGEP1Fichier"), std::string::npos) << replie;
  EXPECT_NE(replie.find("FicBaseGEP1FichierManquants"), std::string::npos) << replie;
  fiche.CliquerCellule(3, eleves);
  EXPECT_NE(fiche.TexteCellule(3, eleves).find("\n+"), std::string::npos);
  EXPECT_GT(fiche.ListFichiers->Liste().Modele().RowHeights(eleves), 20);
  // The class row unticked: the label says the selection is read.
  fiche.CliquerCellule(0, classes);
  EXPECT_EQ(fiche.TexteCellule(0, classes), "");
  EXPECT_FALSE(fiche.LabelBaseTrouvee->isHidden() && fiche.LabelBasePartielle->isHidden());
  ASSERT_TRUE(fiche.BoutonCharger->isEnabled());
  fiche.show();
  fiche.BoutonCharger->click();
  EXPECT_EQ(options, std::vector<uint16_t>{32});
  EXPECT_EQ(fiche.result(), 1);
  InstallerHookTexteTraduit(textes);
}

TEST(FicheBasesGEP1, UnDossierVideLaisseLeBoutonInactif) {
  AssurerApplicationQt();
  const THookTexteTraduit textes = InstallerHookTexteTraduit([](const std::string& ACle) { return ACle; });
  DossierTemporaire vide;
  TFicheBasesGEP1 fiche(false);
  ASSERT_TRUE(fiche.Modele().ChoisirEtChargerBase(0, TypeModeImportExport::ImportGEP));
  fiche.ChangerRepertoire(vide.Chemin());
  EXPECT_FALSE(fiche.BoutonCharger->isEnabled());
  EXPECT_FALSE(fiche.LabelBasePartielle->isHidden());
  EXPECT_TRUE(fiche.LabelBaseTrouvee->isHidden());
  EXPECT_EQ(fiche.LabelBasePartielle->text().toStdString(), "FicBaseGEP1AucunFichierTrouve");
  // The three-column layout.
  EXPECT_EQ(fiche.ListFichiers->Liste().Modele().ColCount(), 3);
  InstallerHookTexteTraduit(textes);
}

}  // namespace NV_FICHIER
}  // namespace nv::test
