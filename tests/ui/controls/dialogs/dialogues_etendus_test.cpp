// Tests of the extended file dialogs on the offscreen platform: the containers above the standard
// controls and between the file list and the file name row, as wide as the dialog when it is resized;
// the check boxes shown and the middle container's height; the zip copy's base chosen and its name
// proposed; the OK button relabelled whole; the folder chooser's folder with its trailing delimiter.
#include <gtest/gtest.h>

#include <filesystem>

#include <QApplication>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include "core/support/dossier_temporaire.h"
#include "ui/controls/dialogs/dialogues_etendus.h"
#include "ui/controls/entry/zyv_panel.h"
#include "ui/controls/support/application_qt.h"

using namespace nv;

namespace NV_FICHIER {

// Builds the extended dialogs directly and checks their real widgets on the offscreen platform.
// Most tests show the dialog without blocking, let Qt process events for a few milliseconds, then
// read positions, sizes and texts. The folder chooser is run through its blocking Execute instead,
// with a timer set beforehand to confirm it. The fixture makes sure that the Qt application
// exists, which must come before any widget is built.
class DialoguesEtendus : public ::testing::Test {
 protected:
  void SetUp() override { test::AssurerApplicationQt(); }
};

// Widgets with different parents have unrelated local coordinates, so they are compared on screen.
// QRect::bottom() is top + height - 1, so two widgets that touch still pass a strict comparison.
QRect Globale(QWidget* AWidget) { return QRect(AWidget->mapToGlobal(QPoint(0, 0)), AWidget->size()); }

TEST_F(DialoguesEtendus, LesConteneursAuDessusEtEntreLaListeEtLeNom) {
  TCustomConteneursOpenDialog dialogue;
  dialogue.show();
  test::TraiterEvenementsPendant(50);
  // These are the object names Qt gives to parts of its own file dialog. A native dialog would not
  // offer them, hence the null check before use.
  QWidget* liste = dialogue.findChild<QWidget*>("splitter");
  QWidget* nom = dialogue.findChild<QWidget*>("fileNameEdit");
  ASSERT_TRUE(liste && nom);
  EXPECT_EQ(dialogue.ConteneurHaut()->objectName(), "MonConteneurHaut");
  EXPECT_EQ(dialogue.ConteneurHaut()->height(), 50);
  EXPECT_LT(Globale(dialogue.ConteneurHaut()).bottom(), Globale(liste).top());
  EXPECT_GT(Globale(dialogue.ConteneurMilieu()).top(), Globale(liste).bottom());
  EXPECT_LT(Globale(dialogue.ConteneurMilieu()).bottom(), Globale(nom).top());
  int redimensionnements = 0;
  dialogue.OnResize = [&](QObject*) { ++redimensionnements; };
  const int avant = dialogue.ConteneurMilieu()->width();
  dialogue.resize(dialogue.width() + 120, dialogue.height());
  test::TraiterEvenementsPendant(50);
  // The growth is compared, not the full width, so the margins around the container do not matter.
  EXPECT_EQ(dialogue.ConteneurMilieu()->width(), avant + 120);
  EXPECT_GT(redimensionnements, 0);
}

TEST_F(DialoguesEtendus, LesCasesMontreesEtLaHauteurDuConteneur) {
  struct TCas {
    uint32_t Demande, Montrees;
    int Hauteur;
  };
  // Each row gives the count requested, the count kept and the height, 30 + 20 per box: 11 is
  // brought down to 10, which gives 30 + 200 = 230.
  for (const TCas& c : {TCas{0, 0, 30}, TCas{3, 3, 90}, TCas{11, 10, 230}}) {
    SCOPED_TRACE(c.Demande);
    TCheckBoxOpenDialog dialogue;
    EXPECT_EQ(TCheckBoxOpenDialog().NombreDeParametre(), 2u);
    dialogue.SetNombreDeParametre(c.Demande);
    EXPECT_EQ(dialogue.NombreDeParametre(), c.Montrees);
    dialogue.show();
    test::TraiterEvenementsPendant(20);
    EXPECT_EQ(dialogue.ConteneurMilieu()->height(), c.Hauteur);
    EXPECT_TRUE(dialogue.ConteneurHaut()->isHidden());
    // Boxes are numbered from 1. isVisible() is true for a child only once its window is shown, so
    // this loop has to follow show().
    for (uint32_t i = 1; i <= NombreCheckBoxDialogue; ++i)
      EXPECT_EQ(dialogue.Parametre(i)->isVisible(), i <= c.Montrees);
    if (c.Montrees >= 3) {
      EXPECT_EQ(dialogue.Parametre(3)->y(), 60);
    }
    EXPECT_EQ(dialogue.Parametre(1)->text(), "Parametre 1");
    EXPECT_EQ(dialogue.GroupBoxParametre()->title(), "Paramètres");
  }
}

TEST_F(DialoguesEtendus, LaCopieCompacteeProposeSonNomDepuisLaBase) {
  TParametreZipSaveDialog dialogue;
  // This callback stands in for choosing a base: it writes the path into its argument and returns
  // true to confirm.
  dialogue.ChoisirBase = [](std::string& ABase) {
    ABase = "/ecole/Lycee.zyv";
    return true;
  };
  dialogue.ParcourirBase();
  // The caption has a leading space that must not reach the proposed name checked next.
  EXPECT_EQ(dialogue.EditBaseACompacter()->Caption(), " /ecole/Lycee.zyv");
  EXPECT_EQ(dialogue.NomPropose(), "/ecole/Lycee(zyv).zip");
  EXPECT_EQ(dialogue.Parametre(3)->text(), "Avec les courriers archivés");
  EXPECT_EQ(dialogue.NombreDeParametre(), 4u);
  dialogue.show();
  test::TraiterEvenementsPendant(20);
  EXPECT_EQ(dialogue.GroupBoxParametre()->title(), "Options de compactage");
  EXPECT_EQ(dialogue.ConteneurHaut()->height(), 25);
  EXPECT_FALSE(dialogue.ConteneurHaut()->isHidden());
}

TEST_F(DialoguesEtendus, LeBoutonOKRenommeEnEntier) {
  const std::string libelle(100, 'x');
  // The dialog keeps the pointer itself, as the next check shows, so the string must outlive it.
  // Declared first, it is destroyed last. It is also const, so the callback may read it but not
  // write to it.
  TCustomizeSaveDialog dialogue(nullptr, const_cast<std::string*>(&libelle), RenommerBoutonOK);
  EXPECT_EQ(dialogue.PointeurObject(), &libelle);
  dialogue.show();
  test::TraiterEvenementsPendant(20);
  auto* boutons = dialogue.findChild<QDialogButtonBox*>("buttonBox");
  ASSERT_NE(boutons, nullptr);
  bool trouve = false;
  for (QAbstractButton* b : boutons->buttons()) trouve |= b->text().toStdString() == libelle;
  EXPECT_TRUE(trouve) << "no 80-character cut";
}

TEST_F(DialoguesEtendus, LeChoixDeRepertoireRendLeDossierAvecDelimiteur) {
  test::DossierTemporaire dossier;
  std::filesystem::create_directories(dossier.Chemin() + "/sous");
  // The current directory belongs to the whole process. It is noted here to prove that browsing
  // with the update switched off leaves it alone.
  const std::filesystem::path courant = std::filesystem::current_path();
  TChoixRepertoireDialog dialogue;
  dialogue.SetLabelToButtonAction("Valider");
  dialogue.SetActualiseCurrentDir(false);
  dialogue.setDirectory(QString::fromStdString(dossier.Chemin()));
  // Execute blocks, so the confirmation is queued first. Nothing is selected by then, and the
  // result is the open folder itself, not its subfolder.
  QTimer::singleShot(50, &dialogue, [&] { dialogue.ValiderRepertoire(); });
  EXPECT_TRUE(dialogue.Execute());
  EXPECT_EQ(dialogue.FullPath(), dossier.Chemin() + "/");
  EXPECT_EQ(std::filesystem::current_path(), courant);
}

}  // namespace NV_FICHIER
