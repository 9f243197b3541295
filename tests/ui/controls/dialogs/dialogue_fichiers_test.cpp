// Tests of the file dialog service, most with a scripted dialog: the proposed file name, the folders
// prepared and removed (never one that was there before), the pdf title and filter, the check boxes'
// container, the removal of files, the browser refused on a missing folder, the compacted copy's name,
// and the program's own dialog (non-native, our check boxes below it) on the offscreen platform.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <QApplication>
#include <QCheckBox>
#include <QFileDialog>
#include <QTimer>

#include "core/support/dossier_temporaire.h"
#include "ui/controls/dialogs/dialogue_fichiers.h"
#include "ui/controls/support/application_qt.h"

using namespace nv;
namespace fs = std::filesystem;

namespace NV_FICHIER {

// Calls the static functions of the file dialog service with no user present: the fixture fills a
// global hook with a lambda that records the question and returns a prepared answer. A test
// scripts that answer, calls the service, then checks the strings changed in place, the recorded
// question and the state of the disk. Files and folders are made below a temporary folder owned by
// the fixture, and the hook is emptied after each test. The last test leaves it empty, which lets
// a real Qt dialog open, and a timer closes it.
class DialogueFichiers : public ::testing::Test {
 protected:
  void SetUp() override {
    test::AssurerApplicationQt();
    ASSERT_TRUE(FDossier.Valide());
  }
  // The hook outlives the fixture while its lambda holds this. Left in place, it would write
  // FDemande into a destroyed object at the next dialog, and the test that needs the real dialog
  // would get a scripted answer.
  void TearDown() override { ExecuteurDialogueFichiers() = nullptr; }
  // The dialog answers AFichier (empty: cancelled) and keeps the question.
  void Scripter(const std::string& AFichier, std::vector<bool> ACoches = {}) {
    // AFichier and ACoches are captured by copy because the lambda runs after this method has
    // returned.
    ExecuteurDialogueFichiers() = [this, AFichier, ACoches](const TDemandeDialogue& ADemande,
                                                            TReponseDialogue& AReponse) {
      FDemande = ADemande;
      AReponse.Confirme = !AFichier.empty();
      if (AReponse.Confirme) AReponse.Fichiers = {AFichier};
      // The check box answers are filled in even when the dialog is cancelled; the file list is
      // not.
      AReponse.Coches = ACoches;
    };
  }
  test::DossierTemporaire FDossier;
  TDemandeDialogue FDemande;
};

TEST_F(DialogueFichiers, LeNomProposeEtLeTitreEtLeFiltreDuPdf) {
  // The braces give an empty path, hence a cancelled dialog. The question is recorded before the
  // answer is built, so it can still be checked after a false result.
  Scripter({});
  std::string repertoire = FDossier.Chemin(), fichier = "Emploi du temps / 2e";
  EXPECT_FALSE(TNvDialogueFichiers::EnregistrerLeFichierSous(repertoire, fichier, true, "pdf", "pdf"));
  // The slash is dropped and each space becomes an underscore, so the two spaces around the slash
  // leave two underscores in a row. The caller's string takes the same form even though the dialog
  // was cancelled.
  EXPECT_EQ(FDemande.NomFichier, "Emploi_du_temps__2e");
  EXPECT_EQ(fichier, "Emploi_du_temps__2e");
  EXPECT_EQ(FDemande.Titre, "Enregistrer les fichiers *pdf sous :");
  EXPECT_EQ(FDemande.Filtre, "Fichiers PDF|*pdf");
  EXPECT_EQ(FDemande.Extension, "pdf");
  // The question carries the folder with a closing slash, which the string passed in did not have.
  EXPECT_EQ(FDemande.RepertoireInitial, FDossier.Chemin() + "/");
  EXPECT_TRUE(FDemande.Options.Contient(TOpenOption::ofOverwritePrompt));
  EXPECT_EQ(FiltreQt(FDemande.Filtre), "Fichiers PDF (*pdf)");
  // Labels and masks alternate between bars. Each pair becomes "label (masks)", semicolons inside
  // the masks turn into spaces, and the pairs are joined by two semicolons as Qt expects.
  EXPECT_EQ(FiltreQt("Bases|*.zyv;*.zyw|Tous|*.*"), "Bases (*.zyv *.zyw);;Tous (*.*)");
}

TEST_F(DialogueFichiers, AnnulerRetireLeDossierCreeJamaisUnDossierExistant) {
  Scripter({});
  std::string cree = FDossier.Chemin() + "/nouveau/sous", fichier = "a";
  EXPECT_FALSE(TNvDialogueFichiers::EnregistrerLeFichierSous(cree, fichier, false, "pdf", "pdf"));
  EXPECT_FALSE(fs::exists(FDossier.Chemin() + "/nouveau/sous"));
  // The caller's folder string is emptied along with the removal, so it does not name a folder
  // that is gone.
  EXPECT_EQ(cree, "");
  std::string existant = FDossier.Chemin();
  EXPECT_FALSE(TNvDialogueFichiers::EnregistrerLeFichierSous(existant, fichier, false, "pdf", "pdf"));
  EXPECT_TRUE(fs::exists(FDossier.Chemin()));
}

TEST_F(DialogueFichiers, EnregistrerAilleursRetireLeDossierPrepareSIlLAFait) {
  // The folder of the answer is created beforehand, but edt.pdf is not: the service is expected to
  // accept a file that does not exist yet.
  fs::create_directories(FDossier.Chemin() + "/ailleurs");
  Scripter(FDossier.Chemin() + "/ailleurs/edt.pdf");
  std::string repertoire = FDossier.Chemin() + "/prepare", fichier = "edt";
  EXPECT_TRUE(TNvDialogueFichiers::EnregistrerLeFichierSous(repertoire, fichier, false, "pdf", "pdf"));
  EXPECT_EQ(repertoire, FDossier.Chemin() + "/ailleurs");
  // The file comes back with its full path and without its extension, unlike the bare name that
  // went in.
  EXPECT_EQ(fichier, FDossier.Chemin() + "/ailleurs/edt");
  EXPECT_FALSE(fs::exists(FDossier.Chemin() + "/prepare"));

  // The prepared folder is now also the chosen one. It stays although it is still empty, since the
  // caller is about to write there.
  Scripter(FDossier.Chemin() + "/garde/edt.pdf");
  repertoire = FDossier.Chemin() + "/garde";
  EXPECT_TRUE(TNvDialogueFichiers::EnregistrerLeFichierSous(repertoire, fichier, false, "pdf", "pdf"));
  EXPECT_TRUE(fs::is_directory(FDossier.Chemin() + "/garde")) << "chosen inside it: kept";
}

TEST_F(DialogueFichiers, EnregistrerLesFichiersDansRendLeDossierSansDelimiteur) {
  fs::create_directories(FDossier.Chemin() + "/choisi");
  Scripter(FDossier.Chemin() + "/choisi");
  std::string repertoire = FDossier.Chemin() + "/prepare";
  EXPECT_TRUE(TNvDialogueFichiers::EnregistrerLesFichiersDans(repertoire, "csv", false));
  EXPECT_EQ(repertoire, FDossier.Chemin() + "/choisi");
  EXPECT_EQ(FDemande.Titre, "Enregistrer dans");
  EXPECT_EQ(FDemande.LibelleBouton, "Valider");
  EXPECT_FALSE(fs::exists(FDossier.Chemin() + "/prepare"));
  std::string p = FDossier.Chemin();
  // The same scripted answer serves both functions, which shows that the closing slash comes from
  // ChoisirRepertoire and not from the dialog.
  EXPECT_TRUE(TNvDialogueFichiers::ChoisirRepertoire(p, "", "", false));
  EXPECT_EQ(p, FDossier.Chemin() + "/choisi/") << "with its trailing delimiter";
  Scripter({});
  repertoire = FDossier.Chemin();
  EXPECT_FALSE(TNvDialogueFichiers::EnregistrerLesFichiersDans(repertoire, "csv", false));
  EXPECT_EQ(repertoire, FDossier.Chemin()) << "unchanged when cancelled";
}

TEST_F(DialogueFichiers, TroisParametres) {
  Scripter(FDossier.Chemin() + "/copie.zip", {true, false, true});
  std::string fichier;
  // Each flag starts at the opposite of its scripted answer, so a value that was not written back
  // would fail the checks below.
  bool a = false, b = true, c = false;
  EXPECT_TRUE(TNvDialogueFichiers::ChoisirFichierPourSauvegardeAvec3Parametres(
      fichier, "Zip|*.zip", "zip", "Options", 3, "A", a, "B", b, "C", c, FDossier.Chemin(), "Titre", {}));
  EXPECT_EQ(fichier, FDossier.Chemin() + "/copie.zip");
  EXPECT_TRUE(a);
  EXPECT_FALSE(b);
  EXPECT_TRUE(c);
  EXPECT_EQ(FDemande.TitreGroupe, "Options");
  ASSERT_EQ(FDemande.Parametres.size(), 3u);
  EXPECT_EQ(FDemande.Parametres[1].Titre, "B");
  // The question holds the value B had before the call, true, whereas the variable is false by
  // now.
  EXPECT_TRUE(FDemande.Parametres[1].Coche);
  EXPECT_EQ(HauteurConteneurParametres(0), 30);
  // The height is 30 plus 20 for each box: 3 boxes give 30 + 60 = 90.
  EXPECT_EQ(HauteurConteneurParametres(3), 90);
  EXPECT_EQ(HauteurConteneurParametres(11), HauteurConteneurParametres(10)) << "at most 10 boxes";
}

TEST_F(DialogueFichiers, SupprimerEtExplorer) {
  const std::string fichier = FDossier.Chemin() + "/f.txt";
  EXPECT_FALSE(TNvDialogueFichiers::SupprimerFichierExistant(fichier)) << "missing";
  // The unnamed stream is closed at the end of this statement, so the file is written and released
  // before it is removed.
  std::ofstream(fichier) << "x";
  EXPECT_TRUE(TNvDialogueFichiers::SupprimerFichierExistant(fichier));
  EXPECT_FALSE(fs::exists(fichier));
  fs::create_directories(FDossier.Chemin() + "/d");
  EXPECT_FALSE(TNvDialogueFichiers::SupprimerFichierExistant(FDossier.Chemin() + "/d")) << "a folder stays";
  EXPECT_TRUE(fs::exists(FDossier.Chemin() + "/d"));
  EXPECT_FALSE(TNvDialogueFichiers::OuvertureExplorateur(FDossier.Chemin() + "/absent"));
  EXPECT_FALSE(TNvDialogueFichiers::OuvertureExplorateur(""));
}

TEST_F(DialogueFichiers, LeNomDeLaCopieCompacteeGardeLExtension) {
  // The extension moves into the brackets without its dot, which keeps two bases that differ by
  // extension alone from sharing one archive name. With no extension the brackets stay, empty.
  EXPECT_EQ(NomZipDeBase("/b/Lycee.zyv"), "/b/Lycee(zyv).zip");
  EXPECT_EQ(NomZipDeBase("/b/base.db"), "/b/base(db).zip");
  EXPECT_EQ(NomZipDeBase("/b/sans"), "/b/sans().zip");
}

TEST_F(DialogueFichiers, LeDossierParDefautEstDansLesDocuments) {
  const std::string d = TNvDialogueFichiers::RepertoireFichierLocalParDefaut("pdf");
  EXPECT_EQ(d.substr(d.size() - 4), "/PDF");
  EXPECT_EQ(d.find("C:"), std::string::npos);
}

TEST_F(DialogueFichiers, LeDialogueDuProgrammeNonNatifAvecNosCasesDessous) {
  bool vu = false;
  // The timer has to be set before the call below, which blocks in the dialog's own event loop.
  // The lambda runs inside that loop, so its references to local variables are still valid.
  QTimer::singleShot(100, [&] {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* d = qobject_cast<QFileDialog*>(w); d && d->isVisible()) {
        vu = true;
        EXPECT_TRUE(d->testOption(QFileDialog::DontUseNativeDialog));
        EXPECT_EQ(d->directory().absolutePath().toStdString(), FDossier.Chemin());
        // The search for children also returns hidden boxes, so they are filtered by visibility
        // before being counted.
        std::vector<QCheckBox*> cases;
        for (QCheckBox* c : d->findChildren<QCheckBox*>())
          if (c->isVisible()) cases.push_back(c);
        ASSERT_EQ(cases.size(), 2u);
        EXPECT_EQ(cases[0]->text(), "A");
        EXPECT_EQ(cases[0]->parentWidget()->property("title").toString(), "Options") << "the caller's title";
        d->reject();
      }
  });
  std::string fichier;
  bool a = false, b = false, c = false;
  // Three boxes are described but the count is 2, so C must not appear.
  EXPECT_FALSE(TNvDialogueFichiers::ChoisirFichierPourSauvegardeAvec3Parametres(
      fichier, "Zip|*.zip", "zip", "Options", 2, "A", a, "B", b, "C", c, FDossier.Chemin(), "Titre", {}));
  // A dialog that failed to open could return false as well; this flag proves that the checks in
  // the timer were reached.
  EXPECT_TRUE(vu);
}

}  // namespace NV_FICHIER
