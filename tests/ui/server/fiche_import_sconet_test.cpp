// The SCONET import window offscreen over the BEE fixtures: the seven rows' cells, the OK button with the
// options' boxes, OK without pupils keeping the window open, and OK handing the option word to the run;
// the folder buttons over the folders visited, the view menu's styles, the unpacking gauge, a chosen
// row's deletion, the hints and the trace switch given back.
#include "ui/server/fiche_import_sconet.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "core/flux.h"
#include "core/support/dossier_temporaire.h"
#include "kernel/compresseur_zip.h"
#include "ui/controls/dialogs/flat_bouton_image.h"
#include "ui/controls/dialogs/messages.h"
#include "ui/controls/lists/nv_skin_liste.h"
#include "ui/controls/skinned/nv_bs_controles.h"
#include "ui/controls/skinned/nv_bs_shell.h"
#include "ui/controls/skinned/nv_check_box.h"
#include "ui/controls/skinned/nv_popup_menu.h"
#include "ui/controls/skinned/nv_skin_button.h"
#include "ui/controls/support/application_qt.h"

namespace nv::test {
namespace NV_FICHIER {

// The path starts from NV_RACINE_SOURCES and not from the working directory, so the tests find
// their files wherever they are launched. ARacine comes without extension: "BEE_ELEVES" gives
// ".../fixtures/bee/BEE_ELEVES.xml".
std::string CheminFixture(const std::string& ARacine) {
  return std::string(NV_RACINE_SOURCES) + "/tests/exchange/national/fixtures/bee/" + ARacine + ".xml";
}

// One window is taken from its opening to a refused OK, an accepted OK and a reset. The steps
// build on each other, so moving one changes what the later checks see.
TEST(FicheImportSconet, LesLignesLesOptionsEtOK) {
  AssurerApplicationQt();
  // Declared before the window, which is built on this base and its list of files: locals are
  // destroyed in reverse order, so the base outlives the window.
  UniqueObjet<TBaseDbXMLSconet> base(Creer<TBaseDbXMLSconet>());
  base->OuvrirFichiers();
  // Each run adds its option word here, so the vector tells both how many times the run was
  // started and with what.
  std::vector<uint16_t> lancements;
  TFicheImportSconet fiche(*base, base->FListeDesFichiers, false, 0, true,
                           [&](uint16_t AOptions) { lancements.push_back(AOptions); });
  std::vector<std::string> messages;
  // Has to be in place before the first click on OK, whose refusal is read from this vector.
  fiche.Modele().Message = [&](const std::string& ATexte, const std::string&) { messages.push_back(ATexte); };
  EXPECT_EQ(fiche.windowTitle().toStdString(), "Récupération des élèves et de leurs données depuis SCONET");
  EXPECT_EQ(fiche.BoutonCharger->Caption(), "Importer");
  // Seven file rows plus row 0, which is why the pupils are at row 1 and the structures at row 3
  // below.
  EXPECT_EQ(fiche.ListFichiers->Liste().Modele().RowCount(), 8);
  EXPECT_EQ(fiche.ListFichiers->Liste().Modele().RowHeights(4), 72);
  // The arguments are column then row, and the answer is the cell's text cut into its lines.
  EXPECT_EQ(fiche.LignesCellule(0, 1), (std::vector<std::string>{"Elèves", "(avec ou sans", "adresses)"}));
  EXPECT_FALSE(fiche.PanelOptions->isHidden());
  // The caller gives no row: the window itself places the structures' file at row 3.
  fiche.ChoisirFichiers({CheminFixture("BEE_STRUCTURES")});
  EXPECT_EQ(fiche.LignesCellule(1, 3), std::vector<std::string>{"BEE_STRUCTURES.xml"});
  EXPECT_EQ(fiche.LignesCellule(3, 3), std::vector<std::string>{"0751234A"});
  // No option: OK stays off; the groups' box only with one.
  EXPECT_FALSE(fiche.BoutonCharger->isEnabled());
  EXPECT_FALSE(fiche.CBAvecGroupes->isEnabled());
  // One option is enough to turn OK on although no pupils' file is chosen yet; that lack is found
  // at the click, not by the button's state.
  fiche.CBImport->SetChecked(true);
  EXPECT_TRUE(fiche.BoutonCharger->isEnabled());
  EXPECT_TRUE(fiche.CBAvecGroupes->isEnabled());
  fiche.CBAvecGroupes->SetChecked(true);
  // Shown before the click, because a window never shown would be invisible whatever OK did, and
  // the isVisible check below would prove nothing.
  fiche.show();
  fiche.BoutonCharger->click();
  EXPECT_EQ(messages, std::vector<std::string>{"Le format xml contenant les élèves est obligatoire"});
  EXPECT_TRUE(lancements.empty());
  EXPECT_TRUE(fiche.isVisible());
  // With the pupils' file chosen and the boxes left as they were, the same click now reaches the
  // run.
  fiche.ChoisirFichiers({CheminFixture("BEE_ELEVES")});
  fiche.BoutonCharger->click();
  // The window was opened on option word 0, so the two bits 0x100 and 0x010 come from the boxes
  // ticked above. Comparing the whole vector also proves a single run: the refused click added
  // nothing.
  EXPECT_EQ(lancements, std::vector<uint16_t>{0x110});
  EXPECT_EQ(fiche.result(), 1);
  // Réinitialiser empties the rows.
  ASSERT_TRUE(fiche.BtnReinit->isEnabled());
  // The dialog has been accepted but the object still lives on the stack, so its button still
  // answers. A disabled button ignores click(), hence the assertion just before.
  fiche.BtnReinit->click();
  // An emptied cell answers one empty line, not an empty vector.
  EXPECT_EQ(fiche.LignesCellule(1, 1), std::vector<std::string>{""});
  EXPECT_FALSE(fiche.BtnReinit->isEnabled());
}

// The same window with its two flags the other way round, true then false. The run given is empty,
// so the test stops at the state of OK and does not click it.
TEST(FicheImportSconet, LaMiseAJourDesCodificationsSansOptions) {
  AssurerApplicationQt();
  UniqueObjet<TBaseDbXMLSconet> base(Creer<TBaseDbXMLSconet>());
  base->OuvrirFichiers();
  TFicheImportSconet fiche(*base, base->FListeDesFichiers, true, 0, false, {});
  EXPECT_EQ(fiche.BoutonCharger->Caption(), "Mettre à jour");
  EXPECT_TRUE(fiche.PanelOptions->isHidden());
  EXPECT_EQ(fiche.LignesCellule(0, 3), (std::vector<std::string>{"Structures", "(inutilisé pour", "cette commande)"}));
  fiche.ChoisirFichiers({CheminFixture("BEE_ELEVES")});
  // No box is ticked here: with the options hidden, a chosen file is enough for OK, unlike the
  // import above.
  EXPECT_TRUE(fiche.BoutonCharger->isEnabled());
}

// A window over a plain BEE base, its messages kept.
struct TFicheSconetEssai {
  // The order of the members matters: Fiche comes last and is therefore destroyed first, while the
  // base it was built on and the messages it writes to still exist.
  UniqueObjet<TBaseDbXMLSconet> Base{Creer<TBaseDbXMLSconet>()};
  std::vector<std::string> Messages;
  std::unique_ptr<TFicheImportSconet> Fiche;
  TFicheSconetEssai() {
    // A widget cannot be built before the application object, so Fiche stays null until this call
    // is made and is filled in the body.
    AssurerApplicationQt();
    Base->OuvrirFichiers();
    Fiche = std::make_unique<TFicheImportSconet>(*Base, Base->FListeDesFichiers, false, 0x10, true,
                                                 TModeleFicheImportSconet::TypeLancement{});
    // The function keeps this, so the object must stay where it was built; the tests hold it as a
    // local variable.
    Fiche->Modele().Message = [this](const std::string& ATexte, const std::string&) { Messages.push_back(ATexte); };
  }
};

// The table is one continuous walk, not independent cases: each step starts from the folder and
// the history left by the step before.
TEST(FicheImportSconet, LesBoutonsDeDossierSuiventLesDossiersVisites) {
  TFicheSconetEssai e;
  TFicheImportSconet& f = *e.Fiche;
  DossierTemporaire d;
  std::filesystem::create_directories(d / "a/b");
  const std::string racine = d.Chemin(), a = d / "a", b = d / "a/b";
  // Nothing visited yet: no previous folder.
  EXPECT_FALSE(f.BtnPrec->isEnabled());
  EXPECT_TRUE(f.Historique().Dossiers().empty());
  // Each step, then the folder shown, the previous button, the parent button and the folders recorded.
  struct TPas {
    const char* Action;
    std::string Dossier;
    bool Prec;
    size_t Enregistres;
  };
  // Opening "a" twice leaves 2 folders, since the current one is not recorded again. Going back
  // from "b" drops it, 3 to 2. The parent button counts as a visit: root, a, root makes 3, and two
  // steps back bring it to 1. The previous button is on from 2 folders.
  const std::vector<TPas> pas = {{"ouvrir", racine, false, 1}, {"ouvrir", a, true, 2},
                                 {"ouvrir", a, true, 2},       {"ouvrir", b, true, 3},
                                 {"precedent", a, true, 2},    {"parent", racine, true, 3},
                                 {"precedent", a, true, 2},    {"precedent", racine, false, 1}};
  for (const TPas& p : pas) {
    SCOPED_TRACE(std::string(p.Action) + " " + p.Dossier);
    if (std::string(p.Action) == "ouvrir") f.OuvrirDossier(p.Dossier);
    if (std::string(p.Action) == "precedent") f.BtnPrec->Click();
    if (std::string(p.Action) == "parent") f.BtnParent->Click();
    EXPECT_EQ(f.Dossier(), p.Dossier);
    EXPECT_EQ(f.BtnPrec->isEnabled(), p.Prec);
    EXPECT_TRUE(f.BtnParent->isEnabled());
    EXPECT_EQ(f.Historique().Dossiers().size(), p.Enregistres);
    // A change of folder takes back the choice of files.
    EXPECT_FALSE(f.BtnAssociation->isEnabled());
  }
  // The root has no parent.
  f.OuvrirDossier("/");
  EXPECT_FALSE(f.BtnParent->isEnabled());
  // The combo's choice, a folder under the root, opens it by its whole path.
  const QString tmp = QStringLiteral("tmp");
  // The combo's entries may arrive while events are processed, so the test waits in steps of 20
  // ms, 2 seconds at most, and the assertion below stops it if "tmp" has not come.
  for (int i = 0; i < 100 && f.ShellComboBox1->findText(tmp) < 0; ++i) QTest::qWait(20);
  const int index = f.ShellComboBox1->findText(tmp);
  ASSERT_GE(index, 0);
  // From another entry, so that the choice is a change.
  if (f.ShellComboBox1->currentIndex() == index) f.ShellComboBox1->setCurrentIndex(-1);
  // Puts the window on another folder first, so that "/tmp" below can come from the combo alone.
  f.OuvrirDossier(a);
  f.ShellComboBox1->setCurrentIndex(index);
  EXPECT_EQ(f.Dossier(), "/tmp");
  EXPECT_FALSE(f.BtnAssociation->isEnabled());
}

TEST(FicheImportSconet, LeMenuDAffichageChoisitLeStyleDeLaListe) {
  TFicheSconetEssai e;
  TFicheImportSconet& f = *e.Fiche;
  // The actions come in the menu's order, and the table below relies on it: actions[i] is checked
  // against cas[i].
  const QList<QAction*> actions = f.PopupAffichage->actions();
  ASSERT_EQ(actions.size(), 4);
  // The report style at first.
  EXPECT_EQ(f.Style(), TypeStyleVueSconet::Details);
  EXPECT_TRUE(actions[3]->isChecked());
  struct TCas {
    const char* Libelle;
    TypeStyleVueSconet Style;
    QListView::ViewMode Mode;
    bool Colonnes;
  };
  // View mode and wrapping do not tell the first two styles apart, both IconMode and wrapped, so
  // Style() is checked as well. The last two share ListMode and differ by wrapping.
  const TCas cas[] = {{"Mosaïques", TypeStyleVueSconet::Mosaiques, QListView::IconMode, true},
                      {"Icônes", TypeStyleVueSconet::Icones, QListView::IconMode, true},
                      {"Liste", TypeStyleVueSconet::Liste, QListView::ListMode, true},
                      {"Détails", TypeStyleVueSconet::Details, QListView::ListMode, false}};
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(cas[i].Libelle);
    EXPECT_EQ(actions[i]->text().toStdString(), cas[i].Libelle);
    // Acts as a choice in the menu without opening it, so no popup loop has to be left.
    actions[i]->trigger();
    EXPECT_EQ(f.Style(), cas[i].Style);
    EXPECT_EQ(f.ShellListView1->viewMode(), cas[i].Mode);
    EXPECT_EQ(f.ShellListView1->isWrapping(), cas[i].Colonnes);
    // The choice is exclusive: the action triggered is checked and the other three are not.
    for (int j = 0; j < 4; ++j) EXPECT_EQ(actions[j]->isChecked(), i == j);
  }
}

TEST(FicheImportSconet, LaJaugeDeDecompressionSuitLArchivePuisSeCache) {
  TFicheSconetEssai e;
  TFicheImportSconet& f = *e.Fiche;
  DossierTemporaire d;
  const std::string archive = d / "eleves.zip";
  {
    std::ifstream in(CheminFixture("BEE_ELEVES"), std::ios::binary);
    // The extra parentheses around the first iterator keep this line from being read as a function
    // declaration.
    TStringStream flux(std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()));
    TArchiveurZip zip;
    zip.SetNomFichier(archive);
    zip.AjouterFlux(flux, "BEE_ELEVES.xml");
    // Written inside this block, so that the archiver and both streams are gone before the window
    // opens the archive.
    zip.Sauver();
  }
  EXPECT_TRUE(f.GaugeDecompression->isHidden());
  std::vector<int> valeurs;
  // The gauge is hidden before and after the choice, so its progress can be seen only through its
  // signal.
  QObject::connect(f.GaugeDecompression, &QProgressBar::valueChanged, [&](int AValeur) { valeurs.push_back(AValeur); });
  f.ChoisirFichiers({archive});
  // The row shows the archive's name, not that of the XML entry inside it.
  EXPECT_EQ(f.LignesCellule(1, 1), std::vector<std::string>{"eleves.zip"});
  ASSERT_FALSE(valeurs.empty());
  EXPECT_NE(std::find(valeurs.begin(), valeurs.end(), 100), valeurs.end());
  EXPECT_TRUE(f.GaugeDecompression->isHidden());
  EXPECT_EQ(f.GaugeDecompression->format().toStdString(), "Décompression");
  // A plain XML file unpacks nothing.
  valeurs.clear();
  f.ChoisirFichiers({CheminFixture("BEE_STRUCTURES")});
  // Looks for 100 and not for an empty vector: the gauge may change value, but it must not reach
  // its end.
  EXPECT_EQ(std::count(valeurs.begin(), valeurs.end(), 100), 0);
}

TEST(FicheImportSconet, UneLigneChoisieSeSupprimeEtLesIndicationsEtLeFantomeDesCellules) {
  TFicheSconetEssai e;
  TFicheImportSconet& f = *e.Fiche;
  f.ChoisirFichiers({CheminFixture("BEE_ELEVES")});
  // The list grants the deletion of a chosen row only.
  ASSERT_TRUE(f.ListFichiers->SurRequeteSuppression);
  // Row 2 has no file, so the list's request is refused; the direct call below refuses it too.
  EXPECT_FALSE(f.ListFichiers->SurRequeteSuppression(f.ListFichiers, TListCoord{0, 2}));
  EXPECT_FALSE(f.SupprimerLigne(2));
  struct TCas {
    int32_t Colonne, Ligne;
    std::string Hint;
  };
  // The hint of column 1 gives the whole path where the cell shows the file's name, and nothing
  // when the row has no file. In column 4 row 2 has a message and row 1 has none.
  for (const TCas& c : {TCas{1, 1, CheminFixture("BEE_ELEVES")}, TCas{4, 2, MsgSconetResponsablesSansEleves},
                        TCas{0, 1, ""}, TCas{1, 2, ""}, TCas{4, 1, ""}})
    EXPECT_EQ(f.HintCellule(c.Colonne, c.Ligne), c.Hint) << c.Colonne << " " << c.Ligne;
  // A row dragged shows its chosen file's name.
  ASSERT_TRUE(f.ListFichiers->SurAccederInfoFantome);
  EXPECT_EQ(f.ListFichiers->SurAccederInfoFantome(f.ListFichiers, 1, 1), "BEE_ELEVES.xml");
  EXPECT_EQ(f.ListFichiers->SurAccederInfoFantome(f.ListFichiers, 1, 2), "");
  ASSERT_TRUE(f.ListFichiers->SurRequeteSuppression(f.ListFichiers, TListCoord{0, 1}));
  // This call names no row: the request just before did, so the two go together and in this order.
  f.ListFichiers->SurSuppression(f.ListFichiers);
  EXPECT_EQ(f.LignesCellule(1, 1), std::vector<std::string>{""});
  // The deleted row held the one file chosen, so nothing is left to reset.
  EXPECT_FALSE(f.BtnReinit->isEnabled());
  EXPECT_EQ(f.HintCellule(1, 1), "");
}

TEST(FicheImportSconet, LOuvertureRendLInterrupteurDeTraceCache) {
  AssurerApplicationQt();
  UniqueObjet<TBaseDbXMLSconet> base(Creer<TBaseDbXMLSconet>());
  base->OuvrirFichiers();
  for (const bool trace : {true, false}) {
    SCOPED_TRACE(trace);
    bool vu = false, cache = false;
    // Posted before the modal call and run by its event loop. It has to close the window from
    // there, or the call below would not return.
    QTimer::singleShot(0, [&] {
      // varies: the active modal window is the import window once its loop runs.
      auto* fiche = dynamic_cast<TFicheImportSconet*>(QApplication::activeModalWidget());
      if (!fiche) return;
      // Both flags start false and are set from the window itself, so a callback that does not
      // find it fails the checks below.
      vu = fiche->CBAvecTraces->Checked() == trace;
      cache = fiche->CBAvecTraces->isHidden();
      fiche->BtnAnnuler->click();
    });
    // Passed by pointer: it sets the hidden box at opening and receives the switch back, here
    // unchanged after Cancel for both values.
    bool avecTrace = trace;
    EXPECT_FALSE(OuvrirFicheImportSconet(*base, base->FListeDesFichiers, false, 0x30, true, std::string(), {}, nullptr,
                                         &avecTrace));
    EXPECT_TRUE(vu);
    EXPECT_TRUE(cache);
    EXPECT_EQ(avecTrace, trace);
  }
}

}  // namespace NV_FICHIER
}  // namespace nv::test
