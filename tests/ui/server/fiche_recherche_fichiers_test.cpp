// The window of the search of base files offscreen, on a temporary tree: "cours" searches "cours.zyv" and
// the list shows the file found with its folder and size, the status panel counts it; a row selected
// enables the opening; Delete asks its question and removes the row only when the file went (a file in a
// folder that refuses the deletion keeps its row); opening hands the path over and closes the window.
#include "ui/server/fiche_recherche_fichiers.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <QKeyEvent>
#include <filesystem>
#include <string>

#include "core/support/dossier_temporaire.h"
#include "ui/controls/support/application_qt.h"

namespace nv::test {
namespace NV_FICHIER {

TEST(FicheRechercheFichiers, RechercheSuppressionEtOuverture) {
  AssurerApplicationQt();
  DossierTemporaire racine;
  racine.Ecrire("a/cours.zyv", std::string(1023, 'x'));
  racine.Ecrire("b/autre.zyv");
  racine.Ecrire("b/cours.bak");
  TFicheRechercheFichiers fiche(nullptr, {racine.Chemin()});
  std::vector<std::string> questions;
  fiche.Confirmer = [&questions](const std::string& AQuestion) {
    questions.push_back(AQuestion);
    return true;
  };
  std::string ouvert;
  fiche.Ouvrir = [&ouvert](const std::string& AFichier) {
    ouvert = AFichier;
    return true;
  };
  fiche.show();
  EXPECT_FALSE(fiche.OuvrirFichier->isEnabled());
  fiche.ComboRech->setEditText("cours");
  fiche.Rechercher->OnClick(fiche.Rechercher);
  EXPECT_EQ(fiche.ComboRech->currentText().toStdString(), "cours.zyv");
  ASSERT_EQ(fiche.ListeRecherche->topLevelItemCount(), 1);
  QTreeWidgetItem* ligne = fiche.ListeRecherche->topLevelItem(0);
  EXPECT_EQ(ligne->text(0).toStdString(), "cours.zyv");
  EXPECT_EQ(ligne->text(1).toStdString(), racine / "a");
  EXPECT_EQ(ligne->text(2).toStdString(), "1023");
  EXPECT_NE(fiche.PanelTrouve->text().toStdString().find("1 fichier"), std::string::npos);
  EXPECT_TRUE(fiche.Rechercher->isEnabled());
  EXPECT_FALSE(fiche.Arreter->isEnabled());

  // A folder that refuses the deletion: the question asked, the row kept (not when run as root).
  ligne->setSelected(true);
  EXPECT_TRUE(fiche.OuvrirFichier->isEnabled());
  if (::geteuid() != 0) {
    ::chmod((racine / "a").c_str(), 0555);
    QKeyEvent suppr(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
    QApplication::sendEvent(fiche.ListeRecherche, &suppr);
    ::chmod((racine / "a").c_str(), 0755);
    EXPECT_EQ(questions.size(), 1u);
    EXPECT_EQ(fiche.ListeRecherche->topLevelItemCount(), 1) << "the file stayed, so does its row";
    EXPECT_TRUE(std::filesystem::exists(racine / "a/cours.zyv"));
  }
  // Opening hands the path over and closes the window.
  fiche.OuvrirFichier->OnClick(fiche.OuvrirFichier);
  EXPECT_EQ(ouvert, racine / "a/cours.zyv");
  EXPECT_EQ(fiche.result(), QDialog::Accepted);

  // Deleted for good: the row goes.
  TFicheRechercheFichiers autre(nullptr, {racine.Chemin()});
  autre.Confirmer = [](const std::string&) { return true; };
  autre.show();
  autre.ComboRech->setEditText("*.zyv");
  autre.Rechercher->OnClick(autre.Rechercher);
  ASSERT_EQ(autre.ListeRecherche->topLevelItemCount(), 2);
  autre.ListeRecherche->topLevelItem(0)->setSelected(true);
  const std::string premier = autre.Modele().CheminSelection();
  QKeyEvent suppr(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
  QApplication::sendEvent(autre.ListeRecherche, &suppr);
  EXPECT_EQ(autre.ListeRecherche->topLevelItemCount(), 1);
  EXPECT_FALSE(std::filesystem::exists(premier));
}

// The search roots: "/" first, each once.
TEST(FicheRechercheFichiers, Racines) {
  const std::vector<std::string> racines = RacinesRechercheFichiers();
  ASSERT_FALSE(racines.empty());
  EXPECT_EQ(racines.front(), "/");
  for (size_t i = 0; i < racines.size(); ++i)
    for (size_t j = i + 1; j < racines.size(); ++j) EXPECT_NE(racines[i], racines[j]);
}

}  // namespace NV_FICHIER
}  // namespace nv::test
