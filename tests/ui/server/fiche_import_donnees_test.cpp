// The import window offscreen on the product imports' test base: a file imported through its controls
// and its report shown, the format saved under the session value and read back by the next window, the
// clipboard with the tab and no file panel, a skip count outside 1 to 5 showing "2", the planning table
// swapping frames, the save prompt when the window hides, a failing import leaving the window usable, an
// SQL source through its connection panel.
#include "ui/server/fiche_import_donnees.h"

#include <gtest/gtest.h>

#include <QSqlDatabase>
#include <QSqlQuery>

#include <string>
#include <vector>

#include "core/support/dossier_temporaire.h"
#include "core/support/versions.h"
#include "core/valeurs_session.h"
#include "exchange/import_produit/support/base_import_essai.h"
#include "exchange/importexport/selection_champs.h"
#include "exchange/importexport/sources_texte.h"
#include "ui/controls/lists/nv_skin_liste.h"
#include "ui/controls/support/application_qt.h"

namespace nv::test {
namespace NV_FICHIER {

class FicheImportDonnees : public ::testing::Test {
 protected:
  FicheImportDonnees() {
    AssurerApplicationQt();
    InitialiserRegistreApplication(Version("X", 3, 2, 7), 10,
                                   TEmplacementsRegistre{D.Chemin() + "/m", D.Chemin() + "/u"});
  }
  ~FicheImportDonnees() override { LibererRegistreApplication(); }
  std::string Fichier(const std::string& ANom, const std::string& AContenu) {
    EcrireFichier(D.Chemin() + "/" + ANom, AContenu);
    return D.Chemin() + "/" + ANom;
  }
  // A window whose dialogs answer the test: the source file and the format's name given, the messages
  // kept, each question answered by `Reponse`.
  std::unique_ptr<TFicheNewImport> Fiche(bool AClipboard, const std::string& ASource) {
    auto fiche = std::make_unique<TFicheNewImport>(AClipboard, D.Chemin());
    fiche->ChoisirFichierSource = [ASource](std::string& AFichier) {
      AFichier = ASource;
      return true;
    };
    fiche->ChoisirFormatAEnregistrer = [this](std::string& AFichier) {
      AFichier = D.Chemin() + "/Import matières.XML";
      return true;
    };
    fiche->Message = [this](const std::string& ATitre, const std::string& ATexte) {
      Messages.push_back(ATitre + ": " + ATexte);
    };
    fiche->Confirmer = [this](const std::string& ATexte) {
      Questions.push_back(ATexte);
      return Reponse;
    };
    fiche->ChoisirTableSelonMode();
    if (!AClipboard) EXPECT_TRUE(fiche->ChoisirSource());
    fiche->Preparer();
    return fiche;
  }
  static void Associer(TFicheNewImport& AFiche, int32_t ACol, const char* APath) {
    AFiche.Modele().Colonnes()->ChoisirChamp(ACol,
                                             AFiche.Modele().ViewBase().FViewTable->GetPositionChampParNom(APath));
    AFiche.RafraichirApercu();
  }

  TBaseImportEssai E;
  DossierTemporaire D;
  std::vector<std::string> Messages, Questions;
  bool Reponse = false;
};

TEST_F(FicheImportDonnees, UnFichierImporteParSesControlesPuisSonFormatRelu) {
  auto fiche = Fiche(false, Fichier("matieres.txt", "Libellé;Code\r\nHISTOIRE;HG\r\nPHYSIQUE;PC\r\n"));
  EXPECT_FALSE(fiche->PanelChoixSource->isHidden());
  EXPECT_EQ(fiche->CBChoixDonnees->currentText().toStdString(), "Matières");
  fiche->SelPointVirgule->click();
  ASSERT_EQ(fiche->AffListe->Liste().Modele().ColCount(), 2);
  EXPECT_EQ(fiche->DessinCellule(0, 0).Texte, "HISTOIRE");
  EXPECT_EQ(fiche->LabelMessageErreur->text().toStdString().find("champ(s) manquant(s)."), 2u);
  Associer(*fiche, 0, "LIBELLE");
  Associer(*fiche, 1, "CODE");
  EXPECT_EQ(fiche->LabelMessageErreur->text().toStdString(), "");
  EXPECT_EQ(fiche->TexteEntete(0, 0).rfind("* ", 0), 0u);
  fiche->BtnImporter->click();
  ASSERT_EQ(Messages.size(), 1u);
  EXPECT_NE(Messages[0].find("Rapport d'import: "), std::string::npos);
  EXPECT_NE(Messages[0].find("- 2 matières ont été ajoutées"), std::string::npos) << Messages[0];
  EXPECT_TRUE(fiche->isVisible() || !fiche->Modele().FermerApresImport());
  fiche->BtnSaveFormat->click();
  EXPECT_EQ(fiche->LabelNomFormat->text().toStdString(), "Import matières");
  EXPECT_EQ(LireValeurSession(ValeurSessionFormatImport), D.Chemin() + "/Import matières.XML");
  fiche.reset();
  auto relue = Fiche(false, D.Chemin() + "/matieres.txt");
  EXPECT_EQ(relue->LabelNomFormat->text().toStdString(), "Import matières");
  EXPECT_TRUE(relue->SelPointVirgule->isChecked());
  EXPECT_EQ(relue->AffListe->Liste().Modele().ColCount(), 2);
  EXPECT_EQ(relue->LabelMessageErreur->text().toStdString(), "");
}

TEST_F(FicheImportDonnees, LePressePapiersSansPanneauDeFichierAvecLaTabulation) {
  const TLecteurPressePapiers precedent = DefinirLecteurPressePapiers([] { return std::string("A\tB\r\nC\tD\r\n"); });
  auto fiche = Fiche(true, "");
  DefinirLecteurPressePapiers(precedent);
  EXPECT_TRUE(fiche->PanelChoixSource->isHidden());
  EXPECT_TRUE(fiche->SelTab->isChecked());
  EXPECT_EQ(fiche->AffListe->Liste().Modele().ColCount(), 2);
}

TEST_F(FicheImportDonnees, LignesIgnoreesHorsDeUnACinqMontrentDeux) {
  EcrireValeurSession(ValeurSessionFormatImport,
                      Fichier("sept.XML",
                              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<IMPORT><Proprietes nom=\"GENERAL\">"
                              "<Integer nom=\"LIGNESENTETE\" val=\"7\"/></Proprietes></IMPORT>\n"));
  auto fiche = Fiche(false, Fichier("m.txt", "a;b\r\n"));
  EXPECT_EQ(fiche->ComboLignesIgnorees->currentText().toStdString(), "2");
  EXPECT_EQ(fiche->Modele().ViewSimul().GetViewSourceTxt()->FNePasImporterXPremieresLignes, 7);
}

TEST_F(FicheImportDonnees, LePlanningChangeDeCadreEtLInviteAEnregistrerALaFermeture) {
  auto fiche = Fiche(false, Fichier("p.txt", "a;b;c\r\n"));
  fiche->CBChoixDonnees->setCurrentIndex(fiche->Modele().ViewBase().GetPositionParNomRefTable("Planning"));
  EXPECT_TRUE(fiche->Modele().EstPlanning());
  const int32_t g = fiche->Modele().Planning()->NbColGrille();
  EXPECT_EQ(fiche->AffListe->Liste().Modele().ColCount(), 2 + g + fiche->Modele().Planning()->NbColApresGrille());
  fiche->CBChoixDonnees->setCurrentIndex(fiche->Modele().ViewBase().GetPositionParNomRefTable("Classes"));
  EXPECT_FALSE(fiche->Modele().EstPlanning());
  // Hidden with the settings modified: the question, answered no, saves nothing.
  fiche->show();
  fiche->CBToutVisualiser->click();
  fiche->BtnFermer->click();
  ASSERT_EQ(Questions.size(), 1u);
  EXPECT_FALSE(std::filesystem::exists(D.Chemin() + "/Import matières.XML"));
  // Answered yes, the format is saved.
  auto autre = Fiche(false, D.Chemin() + "/p.txt");
  autre->show();
  autre->CBToutVisualiser->click();
  Reponse = true;
  autre->BtnFermer->click();
  EXPECT_EQ(Questions.size(), 2u);
  EXPECT_TRUE(std::filesystem::exists(D.Chemin() + "/Import matières.XML"));
}

TEST_F(FicheImportDonnees, UnImportEnEchecLaisseLaFenetreUtilisable) {
  auto fiche = Fiche(false, Fichier("m.txt", "Libellé;Code\r\nHISTOIRE;HG\r\n"));
  fiche->SelPointVirgule->click();
  Associer(*fiche, 0, "LIBELLE");
  Associer(*fiche, 1, "CODE");
  const std::vector<std::string> images = E.Images();
  EcrireFichier(D.Chemin() + "/m.txt", std::string("Libellé;Code\r\nHIS\0TOIRE;HG\r\n", 29));
  ASSERT_TRUE(fiche->ChoisirSource());
  EXPECT_THROW(fiche->BtnImporterClick(), ETexteImportIllisible);
  EXPECT_TRUE(Messages.empty());  // no report
  EXPECT_EQ(E.Images(), images);
  // A sound file again: the same window imports it.
  EcrireFichier(D.Chemin() + "/m.txt", "Libellé;Code\r\nHISTOIRE;HG\r\n");
  ASSERT_TRUE(fiche->ChoisirSource());
  fiche->Modele().Rafraichir(true);
  ASSERT_EQ(fiche->Modele().Colonnes()->NbColonnes(), 2);
  EXPECT_EQ(fiche->Modele().Colonnes()->Entetes(1).front(), "Code");
  EXPECT_EQ(fiche->Modele().Colonnes()->NbLignes(), 1);
  fiche->BtnImporterClick();
  ASSERT_EQ(Messages.size(), 1u);
  EXPECT_NE(Messages[0].find("- Une matière a été ajoutée"), std::string::npos) << Messages[0];
  // A file of its heading line alone: nothing to import, said in the report.
  EcrireFichier(D.Chemin() + "/m.txt", "Libellé;Code\r\n");
  ASSERT_TRUE(fiche->ChoisirSource());
  fiche->BtnImporterClick();
  ASSERT_EQ(Messages.size(), 2u);
  EXPECT_NE(Messages[1].find("Aucune nouvelle donnée n'a été importée"), std::string::npos) << Messages[1];
}

// On an SQL source: the connection's panel in place of the file's, the column's name above its field,
// Delete leaving the selected column out, the column choice bringing it back, a refused connection's
// message in the preview's label.
TEST_F(FicheImportDonnees, UneSourceSQLParSonPanneauDeConnexion) {
  const std::string chemin = D.Chemin() + "/matieres.sqlite";
  {
    QSqlDatabase base = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("essai_fiche"));
    base.setDatabaseName(QString::fromStdString(chemin));
    ASSERT_TRUE(base.open());
    QSqlQuery q(base);
    ASSERT_TRUE(q.exec(QStringLiteral("CREATE TABLE m (libelle TEXT, code TEXT, note TEXT)")));
    ASSERT_TRUE(q.exec(QStringLiteral("INSERT INTO m VALUES ('HISTOIRE', 'HG', 'x')")));
    base.close();
  }
  QSqlDatabase::removeDatabase(QStringLiteral("essai_fiche"));
  TFicheNewImport fiche(tsiSQL, D.Chemin());
  int32_t choix = 0;
  fiche.ChoisirColonnes = [&choix](TModeleChoixColonnes& AChoix) {
    ++choix;
    AChoix.BasculerTout();
    return true;
  };
  fiche.ChoisirTableSelonMode();
  fiche.Preparer();
  EXPECT_TRUE(fiche.PanelChoixSource->isHidden());
  EXPECT_FALSE(fiche.PanelConnexion->isHidden());
  EXPECT_TRUE(fiche.PanelAnnuaire->isHidden());
  EXPECT_TRUE(fiche.SelTab->isHidden());
  fiche.EditConnexion->setText(QString::fromStdString("PILOTE=SQLITE;BASE=" + chemin));
  fiche.EditRequete->setText("SELECT libelle, code, note FROM m");
  fiche.ValiderReglagesSource();
  ASSERT_EQ(fiche.AffListe->Liste().Modele().ColCount(), 3);
  EXPECT_EQ(fiche.NbLignesEntete(), 2);
  EXPECT_EQ(fiche.TexteEntete(0, 0), "libelle");
  EXPECT_EQ(fiche.DessinCellule(1, 0).Texte, "HG");
  fiche.SelectionnerColonne(2);
  fiche.SupprimerColonneSelectionnee();
  ASSERT_EQ(fiche.AffListe->Liste().Modele().ColCount(), 2);
  fiche.BtnColonnes->click();
  EXPECT_EQ(choix, 1);
  EXPECT_EQ(fiche.AffListe->Liste().Modele().ColCount(), 3);

  fiche.EditConnexion->setText(QString::fromStdString("PILOTE=SQLITE;BASE=" + D.Chemin() + "/absente.sqlite"));
  fiche.ValiderReglagesSource();
  EXPECT_EQ(fiche.AffListe->Liste().Modele().ColCount(), 0);
  EXPECT_EQ(fiche.LabelMessageErreur->text().toStdString(), "Erreur durant la connection à la base de données.");
}

TEST_F(FicheImportDonnees, UneLargeurDonneeSurvitALaRelecture) {
  auto fiche = Fiche(false, Fichier("m.txt", "Libellé;Code\r\nHISTOIRE;HG\r\n"));
  fiche->SelPointVirgule->click();
  TNvSkinListe& liste = *fiche->AffListe;
  ASSERT_EQ(liste.Liste().Modele().ColCount(), 2);
  const int32_t autre = liste.GetLargeurColonne(1);
  liste.SetColWidths(1, 173);  // as a drag of its edge
  fiche->SelVirgule->click();
  fiche->SelPointVirgule->click();
  ASSERT_EQ(liste.Liste().Modele().ColCount(), 2);
  EXPECT_EQ(liste.GetLargeurColonne(2), 173);
  EXPECT_EQ(liste.GetLargeurColonne(1), autre);
}

TEST_F(FicheImportDonnees, LePlanningADeuxLignesDEnteteEtGardeSesLargeurs) {
  auto fiche = Fiche(false, Fichier("p.txt", "a;b;c\r\n"));
  fiche->CBChoixDonnees->setCurrentIndex(fiche->Modele().ViewBase().GetPositionParNomRefTable("Planning"));
  ASSERT_TRUE(fiche->Modele().EstPlanning());
  TModeleSelectionPlanning& planning = *fiche->Modele().Planning();
  ASSERT_GT(planning.NbColGrille(), 0);
  EXPECT_EQ(fiche->NbLignesEntete(), 2);
  EXPECT_EQ(fiche->AffListe->Liste().Modele().FixedRows(), 2);
  // The leading columns one box over both rows; a place its day above its sequence.
  EXPECT_EQ(fiche->TexteEntete(0, 0), fiche->TexteEntete(0, 1));
  EXPECT_EQ(fiche->TexteEntete(2, 0), planning.NomJour(2, false));
  EXPECT_EQ(fiche->TexteEntete(2, 1), planning.NomSequence(2));
  EXPECT_EQ(fiche->AffListe->GetLargeurColonne(1), 120);
  EXPECT_EQ(fiche->AffListe->GetLargeurColonne(3), 30);
  fiche->AffListe->SetColWidths(2, 44);
  fiche->Modele().Rafraichir(true);
  fiche->RafraichirApercu();
  EXPECT_EQ(fiche->AffListe->GetLargeurColonne(3), 44);
}

TEST_F(FicheImportDonnees, LaFenetreRouvreOuLOperateurLaLaissee) {
  const QRect place(40, 50, 760, 540);
  {
    auto fiche = Fiche(false, Fichier("m.txt", "a;b\r\n"));
    fiche->setGeometry(place);
  }
  auto relue = Fiche(false, D.Chemin() + "/m.txt");
  EXPECT_EQ(relue->geometry(), place);
}

}  // namespace NV_FICHIER
}  // namespace nv::test
