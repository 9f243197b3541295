// The SCONET import window offscreen over the BEE fixtures: the seven rows' cells, the OK button with the
// options' boxes, OK without pupils keeping the window open, and OK handing the option word to the run.
#include "ui/server/fiche_import_sconet.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "core/support/dossier_temporaire.h"
#include "ui/controls/dialogs/messages.h"
#include "ui/controls/lists/nv_skin_liste.h"
#include "ui/controls/skinned/nv_check_box.h"
#include "ui/controls/skinned/nv_skin_button.h"
#include "ui/controls/support/application_qt.h"

namespace nv::test {
namespace NV_FICHIER {

std::string CheminFixture(const std::string& ARacine) {
  return std::string(NV_RACINE_SOURCES) + "/tests/exchange/national/fixtures/bee/" + ARacine + ".xml";
}

TEST(FicheImportSconet, LesLignesLesOptionsEtOK) {
  AssurerApplicationQt();
  UniqueObjet<TBaseDbXMLSconet> base(Creer<TBaseDbXMLSconet>());
  base->OuvrirFichiers();
  std::vector<uint16_t> lancements;
  TFicheImportSconet fiche(*base, base->FListeDesFichiers, false, 0, true,
                           [&](uint16_t AOptions) { lancements.push_back(AOptions); });
  std::vector<std::string> messages;
  fiche.Modele().Message = [&](const std::string& ATexte, const std::string&) { messages.push_back(ATexte); };
  EXPECT_EQ(fiche.windowTitle().toStdString(), "Récupération des élèves et de leurs données depuis SCONET");
  EXPECT_EQ(fiche.BoutonCharger->Caption(), "Importer");
  EXPECT_EQ(fiche.ListFichiers->Liste().Modele().RowCount(), 8);
  EXPECT_EQ(fiche.ListFichiers->Liste().Modele().RowHeights(4), 72);
  EXPECT_EQ(fiche.LignesCellule(0, 1), (std::vector<std::string>{"Elèves", "(avec ou sans", "adresses)"}));
  EXPECT_FALSE(fiche.PanelOptions->isHidden());
  fiche.ChoisirFichiers({CheminFixture("BEE_STRUCTURES")});
  EXPECT_EQ(fiche.LignesCellule(1, 3), std::vector<std::string>{"BEE_STRUCTURES.xml"});
  EXPECT_EQ(fiche.LignesCellule(3, 3), std::vector<std::string>{"0751234A"});
  // No option: OK stays off; the groups' box only with one.
  EXPECT_FALSE(fiche.BoutonCharger->isEnabled());
  EXPECT_FALSE(fiche.CBAvecGroupes->isEnabled());
  fiche.CBImport->SetChecked(true);
  EXPECT_TRUE(fiche.BoutonCharger->isEnabled());
  EXPECT_TRUE(fiche.CBAvecGroupes->isEnabled());
  fiche.CBAvecGroupes->SetChecked(true);
  fiche.show();
  fiche.BoutonCharger->click();
  EXPECT_EQ(messages, std::vector<std::string>{"Le format xml contenant les élèves est obligatoire"});
  EXPECT_TRUE(lancements.empty());
  EXPECT_TRUE(fiche.isVisible());
  fiche.ChoisirFichiers({CheminFixture("BEE_ELEVES")});
  fiche.BoutonCharger->click();
  EXPECT_EQ(lancements, std::vector<uint16_t>{0x110});
  EXPECT_EQ(fiche.result(), 1);
  // Réinitialiser empties the rows.
  ASSERT_TRUE(fiche.BtnReinit->isEnabled());
  fiche.BtnReinit->click();
  EXPECT_EQ(fiche.LignesCellule(1, 1), std::vector<std::string>{""});
  EXPECT_FALSE(fiche.BtnReinit->isEnabled());
}

TEST(FicheImportSconet, LaMiseAJourDesCodificationsSansOptions) {
  AssurerApplicationQt();
  UniqueObjet<TBaseDbXMLSconet> base(Creer<TBaseDbXMLSconet>());
  base->OuvrirFichiers();
  TFicheImportSconet fiche(*base, base->FListeDesFichiers, true, 0, false, {});
  EXPECT_EQ(fiche.BoutonCharger->Caption(), "Mettre à jour");
  EXPECT_TRUE(fiche.PanelOptions->isHidden());
  EXPECT_EQ(fiche.LignesCellule(0, 3), (std::vector<std::string>{"Structures", "(inutilisé pour", "cette commande)"}));
  fiche.ChoisirFichiers({CheminFixture("BEE_ELEVES")});
  EXPECT_TRUE(fiche.BoutonCharger->isEnabled());
}

}  // namespace NV_FICHIER
}  // namespace nv::test
