// Tests of the file and shell wrappers: their heights, the skin of their form taken at their first
// show, the mask only with a skin entry, the skinned bar and drop-down list, and their contents.
#include <gtest/gtest.h>

#include <QDir>
#include <QTest>

#include "core/support/dossier_temporaire.h"
#include "ui/controls/skinned/nv_bs_saisies.h"
#include "ui/controls/skinned/nv_bs_shell.h"
#include "ui/controls/skinned/nv_skin_panel.h"
#include "ui/controls/skins/nvbs_skin_data.h"
#include "ui/controls/support/application_qt.h"
#include "ui/controls/support/skin_essai.h"

using namespace nv;

namespace NV_FICHIER {

// SetUp obtains the QApplication that Qt requires before the first widget, so each test may
// declare its controls straight away.
class EnveloppesShell : public ::testing::Test {
 protected:
  void SetUp() override { test::AssurerApplicationQt(); }
};

TEST_F(EnveloppesShell, SkinneesAuPremierAffichage) {
  test::DossierTemporaire dossier;
  // Declared before the form, so it is destroyed after it: the form and its children keep no skin
  // that has already gone.
  UniqueObjet<TNvbsSkinData> skin(Creer<TNvbsSkinData>());
  skin->LoadFromCompressedFile(test::EcrireSkinEssai(dossier.Chemin()));
  TNvSkinPanel fiche;
  fiche.resize(400, 300);
  // The form receives its skin while it has no children yet, so handing it on at this moment could
  // not reach the three controls created next. They have to fetch it themselves.
  fiche.SetNvSkinData(skin.get());
  auto* dossiers = new TNvbsSkinDirectoryListBox(&fiche);
  auto* lecteurs = new TNvbsSkinShellDriveComboBox(&fiche);
  auto* shell = new TNvbsSkinShellComboBox(&fiche);
  for (QWidget* c : std::initializer_list<QWidget*>{dossiers, lecteurs, shell})
    EXPECT_EQ(c->height(), HauteurControleSkinne);
  // The sizes place the points tested later: the corner, the middle at (50, 8) and the last
  // column, 99.
  dossiers->resize(100, 17);
  lecteurs->resize(100, 17);
  // The check before show pairs with the skin checks after it: nothing is initialised by
  // construction or by having a parent.
  EXPECT_FALSE(dossiers->IsInitialized());
  fiche.show();
  // The first display is what triggers the work, so nothing below means anything until the window
  // is exposed.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&fiche));
  EXPECT_EQ(dossiers->GetNvSkinData(), skin.get()) << "without any call from the form";
  EXPECT_EQ(lecteurs->GetNvSkinData(), skin.get());
  EXPECT_EQ(shell->GetNvSkinData(), skin.get());
  EXPECT_FALSE(dossiers->mask().contains(QPoint(0, 0))) << "rounded";
  EXPECT_TRUE(dossiers->mask().contains(QPoint(50, 8)));
  EXPECT_FALSE(lecteurs->mask().contains(QPoint(99, 0))) << "notched";
  // varies: Qt hands back the bar and the list as their base classes
  EXPECT_TRUE(dynamic_cast<TNvbsSkinScrollBar*>(dossiers->verticalScrollBar()));
  // varies: as above
  EXPECT_TRUE(dynamic_cast<TNvbsPopupListBox*>(lecteurs->view()));
  // varies: as above
  EXPECT_TRUE(dynamic_cast<TNvbsPopupListBox*>(shell->view()));
  EXPECT_GE(lecteurs->count(), 1) << "the root file system at least";
}

TEST_F(EnveloppesShell, SansEntreePasDeMasque) {
  // This skin loads no file and so has no entries. It differs from having no skin at all: the
  // controls do receive one, and must still stay rectangular.
  UniqueObjet<TNvbsSkinData> vide(Creer<TNvbsSkinData>());
  TNvbsSkinDirectoryListBox dossiers;
  TNvbsSkinShellDriveComboBox lecteurs;
  dossiers.resize(100, 17);
  lecteurs.resize(100, 17);
  dossiers.SetNvSkinData(vide.get());
  lecteurs.SetNvSkinData(vide.get());
  EXPECT_TRUE(dossiers.mask().isEmpty());
  EXPECT_TRUE(lecteurs.mask().isEmpty());
}

TEST_F(EnveloppesShell, DossiersDuDossierCourant) {
  test::DossierTemporaire dossier;
  // Gives the folder one subfolder, so the list is pointed at a directory that is not empty.
  QDir(QString::fromStdString(dossier.Chemin())).mkdir(QStringLiteral("sous"));
  TNvbsSkinDirectoryListBox dossiers;
  dossiers.SetDossier(dossier.Chemin());
  EXPECT_EQ(dossiers.Dossier(), dossier.Chemin());
  // Dossier alone could just return the stored text; going through the root index shows that the
  // view itself moved to that folder.
  EXPECT_EQ(dossiers.Modele()->filePath(dossiers.rootIndex()).toStdString(), dossier.Chemin());
  TNvbsSkinFileListView fichiers;
  TNvbsSkinDirTreeView arbre;
  // Neither view is given a folder or a skin: each must already have its model once constructed.
  EXPECT_TRUE(fichiers.model());
  EXPECT_TRUE(arbre.model());
}

}  // namespace NV_FICHIER
