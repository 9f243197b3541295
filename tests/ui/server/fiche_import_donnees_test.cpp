// The import window offscreen on the product imports' test base: a file imported through its controls
// and its report shown, the format saved under the session value and read back by the next window, the
// clipboard with the tab and no file panel, a skip count outside 1 to 5 showing "2", the planning table
// swapping frames, the save prompt when the window hides, a failing import leaving the window usable, an
// SQL source through its connection panel; the window's smallest size, the first column and row in view
// kept across re-readings, the deletion drag's ghost, the column choice from the scroll bar's button, the
// hand over the planning's place headers.
#include "ui/server/fiche_import_donnees.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <string>
#include <vector>

#include "core/support/dossier_temporaire.h"
#include "core/support/versions.h"
#include "core/valeurs_session.h"
#include "exchange/import_produit/support/base_import_essai.h"
#include "exchange/importexport/selection_champs.h"
#include "exchange/importexport/sources_texte.h"
#include "ui/controls/dialogs/flat_bouton_image.h"
#include "ui/controls/lists/nv_skin_liste.h"
#include "ui/controls/lists/panneaux_defilement.h"
#include "ui/controls/support/application_qt.h"
#include "ui/server/fiche_import_selection_champs.h"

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
  // An SQLite file of one table m (libelle, code, note) and one row; its connection's text.
  std::string ConnexionSQLite() {
    const std::string chemin = D.Chemin() + "/matieres.sqlite";
    {
      QSqlDatabase base = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("essai_fiche"));
      base.setDatabaseName(QString::fromStdString(chemin));
      EXPECT_TRUE(base.open());
      QSqlQuery q(base);
      EXPECT_TRUE(q.exec(QStringLiteral("CREATE TABLE m (libelle TEXT, code TEXT, note TEXT)")));
      EXPECT_TRUE(q.exec(QStringLiteral("INSERT INTO m VALUES ('HISTOIRE', 'HG', 'x')")));
      base.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("essai_fiche"));
    return "PILOTE=SQLITE;BASE=" + chemin;
  }
  // A window on an SQL source previewing the three columns of m.
  std::unique_ptr<TFicheNewImport> FicheSQL() {
    const std::string connexion = ConnexionSQLite();
    auto fiche = std::make_unique<TFicheNewImport>(tsiSQL, D.Chemin());
    fiche->Confirmer = [this](const std::string& ATexte) {
      Questions.push_back(ATexte);
      return false;
    };
    fiche->ChoisirTableSelonMode();
    fiche->Preparer();
    fiche->EditConnexion->setText(QString::fromStdString(connexion));
    fiche->EditRequete->setText("SELECT libelle, code, note FROM m");
    fiche->ValiderReglagesSource();
    EXPECT_EQ(fiche->AffListe->Liste().Modele().ColCount(), 3);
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
  const TLecteurPressePapiers precedent =
      DefinirLecteurPressePapiers([] { return std::string("MUSIQUE\tMU\r\nDESSIN\tDS\r\n"); });
  auto fiche = Fiche(true, "");
  EXPECT_TRUE(fiche->PanelChoixSource->isHidden());
  EXPECT_TRUE(fiche->SelTab->isChecked());
  EXPECT_EQ(fiche->AffListe->Liste().Modele().ColCount(), 2);
  // Imported into the base through the window, its report shown.
  if (fiche->CBChampsPremiereLigne->isChecked()) fiche->CBChampsPremiereLigne->click();
  Associer(*fiche, 0, "LIBELLE");
  Associer(*fiche, 1, "CODE");
  fiche->BtnImporter->click();
  DefinirLecteurPressePapiers(precedent);
  ASSERT_EQ(Messages.size(), 1u);
  EXPECT_NE(Messages[0].find("Rapport d'import: "), std::string::npos);
  EXPECT_NE(Messages[0].find("- 2 matières ont été ajoutées"), std::string::npos) << Messages[0];
  std::vector<std::string> matieres;
  for (uint32_t m : E.B().FMatiere->NumerosArticles()) matieres.push_back(std::string(E.B().FMatiere->Get(m).Libelle));
  EXPECT_NE(std::find(matieres.begin(), matieres.end(), "DESSIN"), matieres.end());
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
  const std::string connexion = ConnexionSQLite();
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
  fiche.EditConnexion->setText(QString::fromStdString(connexion));
  fiche.EditRequete->setText("SELECT libelle, code, note FROM m");
  fiche.ValiderReglagesSource();
  ASSERT_EQ(fiche.AffListe->Liste().Modele().ColCount(), 3);
  EXPECT_EQ(fiche.NbLignesEntete(), 2);
  EXPECT_EQ(fiche.TexteEntete(0, 0), "libelle");
  EXPECT_EQ(fiche.DessinCellule(1, 0).Texte, "HG");
  fiche.SelectionnerColonne(2);
  fiche.SupprimerColonneSelectionnee();
  ASSERT_EQ(fiche.AffListe->Liste().Modele().ColCount(), 2);
  fiche.BtnSelect->Click();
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

// The operator's resizing stops at the width of the table and format panels + 25 and the height of the
// top, preview title and bottom panels + 160; a request above both bounds stands; the current size is no
// change. The clipboard's window, without its file panel, may be lower.
TEST_F(FicheImportDonnees, LaFenetreNeSeRetaillePasSousSesPanneaux) {
  auto fiche = Fiche(false, Fichier("m.txt", "a;b\r\n"));
  const QSize client = fiche->TailleClientMinimale();
  const int32_t cadreL = fiche->width() - fiche->ClientWidth(), cadreH = fiche->height() - fiche->ClientHeight();
  const int32_t minL = client.width() + cadreL, minH = client.height() + cadreH;
  EXPECT_GE(client.height(), 160 + fiche->PanelBas->sizeHint().height());
  fiche->resize(minL + 300, minH + 200);
  struct TCas {
    int32_t Largeur, Hauteur, LargeurObtenue, HauteurObtenue;
    bool Acceptee;
  };
  const TCas cas[] = {
      {100, 100, minL, minH, true},
      {minL - 1, minH + 50, minL, minH + 50, true},
      {minL + 40, 10, minL + 40, minH, true},
      {minL + 300, minH + 200, minL + 300, minH + 200, false},
      {minL + 310, minH + 200, minL + 310, minH + 200, true},
  };
  for (const TCas& c : cas) {
    int32_t largeur = c.Largeur, hauteur = c.Hauteur;
    EXPECT_EQ(fiche->FormCanResize(largeur, hauteur), c.Acceptee) << c.Largeur << " x " << c.Hauteur;
    EXPECT_EQ(largeur, c.LargeurObtenue);
    EXPECT_EQ(hauteur, c.HauteurObtenue);
  }
  // A resize below the bounds ends at them.
  fiche->resize(50, 50);
  EXPECT_EQ(fiche->size(), QSize(minL, minH));

  auto pressePapiers = Fiche(true, std::string());
  EXPECT_LT(pressePapiers->TailleClientMinimale().height(), client.height());
  EXPECT_EQ(pressePapiers->TailleClientMinimale().height(),
            pressePapiers->PanelHaut->sizeHint().height() + pressePapiers->PanelHautVisualisation->sizeHint().height() +
                pressePapiers->PanelBas->sizeHint().height() + 160);
}

// Scrolled to a column and a row, the preview keeps them when the source is read again, and falls back to
// the first ones when the new preview no longer has that column.
TEST_F(FicheImportDonnees, LaPremiereColonneEtLaPremiereLigneVuesSurviventALaRelecture) {
  std::string contenu;
  for (int ligne = 0; ligne < 30; ++ligne) {
    for (int col = 0; col < 12; ++col)
      contenu += (col ? ";" : "") + std::string("valeur-longue-") + std::to_string(col);
    contenu += "\r\n";
  }
  auto fiche = Fiche(false, Fichier("large.txt", contenu));
  fiche->SelPointVirgule->click();
  fiche->CBToutVisualiser->click();
  fiche->show();
  fiche->resize(fiche->minimumSize());
  QCoreApplication::processEvents();
  TZyVStringList& liste = fiche->AffListe->Liste();
  ASSERT_EQ(liste.Modele().ColCount(), 12);
  ASSERT_GE(liste.Modele().RowCount(), 25);
  liste.DeplacerHautGauche(3, 6);
  ASSERT_EQ(liste.Modele().LeftCol(), 3);
  ASSERT_EQ(liste.Modele().TopRow(), 6);
  fiche->CBChampsPremiereLigne->click();
  EXPECT_EQ(liste.Modele().LeftCol(), 3);
  EXPECT_EQ(liste.Modele().TopRow(), 6);
  fiche->Modele().Rafraichir(true);
  fiche->RafraichirApercu();
  EXPECT_EQ(liste.Modele().LeftCol(), 3);
  EXPECT_EQ(liste.Modele().TopRow(), 6);
  // With the comma the file has one column: the fourth is gone, the first comes back.
  fiche->SelVirgule->click();
  ASSERT_EQ(liste.Modele().ColCount(), 1);
  EXPECT_EQ(liste.Modele().LeftCol(), 0);
  fiche->hide();
}

// In deletion mode (an SQL source) a column dragged out of the preview is left out: the list takes the
// deletion drag and its ghost names the source column; a file's preview has neither.
TEST_F(FicheImportDonnees, LeFantomeDUneColonneEnModeSuppressionNommeSaColonne) {
  auto sql = FicheSQL();
  TZyVStringList& liste = sql->AffListe->Liste();
  EXPECT_NE(liste.Modele().ZyVOptions() & AvecSuppression, 0);
  ASSERT_TRUE(liste.SurAccederInfoFantome);
  // Asked by the inner list's drag gesture, as the ghost shows.
  EXPECT_EQ(liste.SurAccederInfoFantome(&liste, 1, 1), "code");
  EXPECT_EQ(liste.SurAccederInfoFantome(&liste, 2, 0), "note");
  // The drop outside the list: the list's own delete command on the selected column.
  sql->SelectionnerColonne(0);
  ASSERT_TRUE(liste.SurSuppression);
  liste.SurSuppression(&liste);
  ASSERT_EQ(liste.Modele().ColCount(), 2);
  EXPECT_EQ(liste.SurAccederInfoFantome(&liste, 0, 1), "code");

  auto texte = Fiche(false, Fichier("m.txt", "a;b\r\n"));
  TZyVStringList& listeTexte = texte->AffListe->Liste();
  EXPECT_EQ(listeTexte.Modele().ZyVOptions() & AvecSuppression, 0);
  EXPECT_EQ(listeTexte.SurAccederInfoFantome(&listeTexte, 0, 1), "");
  EXPECT_FALSE(texte->BtnSelect->isVisibleTo(texte.get()));
}

// The key button on the preview's scroll bar, shown on an SQL source, opens the column choice at the
// button, every column of the query listed with the chosen ones checked; a click on the header's box
// checks all, one on a row's check leaves its column out, "Valider" keeps the checked ones in the query's
// order; "Annuler" keeps the preview as it was.
TEST_F(FicheImportDonnees, LeBoutonDeLAscenseurOuvreLeChoixDesColonnes) {
  auto fiche = FicheSQL();
  ASSERT_TRUE(fiche->BtnSelect->isVisibleTo(fiche.get()));
  EXPECT_EQ(fiche->BtnSelect->parentWidget(), static_cast<QWidget*>(&fiche->AffListe->PanelDroite()));
  fiche->SelectionnerColonne(2);
  fiche->SupprimerColonneSelectionnee();
  ASSERT_EQ(fiche->AffListe->Liste().Modele().ColCount(), 2);
  fiche->show();
  QCoreApplication::processEvents();

  const auto clicCoche = [](TFicheImportSelectionChamps& AFiche, int32_t ARow) {
    TZyVStringList& l = AFiche.ListeSelection->Liste();
    const TListRect r = l.CellRect(0, ARow);
    QTest::mouseClick(l.viewport(), Qt::LeftButton, Qt::NoModifier,
                      QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
  };
  std::vector<std::string> vu;
  bool valider = true;
  const auto repondre = [&] {
    TFicheImportSelectionChamps* choix = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
      // varies: the open windows are of every class; the column choice is looked for among them
      if (auto* f = dynamic_cast<TFicheImportSelectionChamps*>(w); f && f->isVisible()) choix = f;
    if (!choix) {
      vu.push_back("pas de fenêtre");
      if (QWidget* modale = QApplication::activeModalWidget()) modale->close();
      return;
    }
    vu.push_back(choix->Caption());
    vu.push_back(std::to_string(choix->width()) + "x" + std::to_string(choix->height()));
    vu.push_back(std::to_string(choix->ListeSelection->Liste().Modele().RowCount()));
    vu.push_back(std::to_string(choix->ListeSelection->height()));
    const QRect ancrage(fiche->BtnSelect->mapToGlobal(QPoint(0, 0)), QSize(10, 20));
    vu.push_back(choix->Ancrage() == ancrage ? "ancrée" : "ailleurs");
    const QRect ecran = QGuiApplication::primaryScreen()->geometry();
    vu.push_back(choix->pos() == PlaceFicheAncree(ancrage, choix->size(), ecran) ? "placée" : "déplacée");
    vu.push_back(choix->ImageEntete());
    clicCoche(*choix, 0);
    vu.push_back(choix->ImageEntete());
    clicCoche(*choix, 1);
    vu.push_back(choix->ImageEntete());
    (valider ? choix->ButtonOK : choix->ButtonAnnuler)->click();
  };
  QTimer::singleShot(0, fiche.get(), repondre);
  fiche->BtnSelect->Click();
  const std::vector<std::string> attendu = {"Sélection des champs à importer",
                                            "250x397",
                                            "4",
                                            "150",
                                            "ancrée",
                                            "placée",
                                            "CocheGriseAvecCadre",
                                            "CocheVerteAvecCadre",
                                            "CocheGriseAvecCadre"};
  EXPECT_EQ(vu, attendu);
  // Every column but the first, in the query's order.
  ASSERT_EQ(fiche->AffListe->Liste().Modele().ColCount(), 2);
  EXPECT_EQ(fiche->TexteEntete(0, 0), "code");
  EXPECT_EQ(fiche->TexteEntete(1, 0), "note");

  vu.clear();
  valider = false;
  QTimer::singleShot(0, fiche.get(), repondre);
  fiche->BtnSelect->Click();
  EXPECT_EQ(vu.size(), attendu.size());
  ASSERT_EQ(fiche->AffListe->Liste().Modele().ColCount(), 2);
  EXPECT_EQ(fiche->TexteEntete(0, 0), "code");
  fiche->hide();
}

// Over the two header rows of a planning place the preview's pointer is a hand (a double click there
// switches it); over its cells, or over a leading column's header, the usual arrow.
TEST_F(FicheImportDonnees, LaMainSurLesEntetesDesPlacesDuPlanning) {
  auto fiche = Fiche(false, Fichier("p.txt", "a;b;c\r\na;b;c\r\na;b;c\r\na;b;c\r\n"));
  fiche->CBChoixDonnees->setCurrentIndex(fiche->Modele().ViewBase().GetPositionParNomRefTable("Planning"));
  ASSERT_TRUE(fiche->Modele().EstPlanning());
  fiche->show();
  QCoreApplication::processEvents();
  TZyVStringList& liste = fiche->AffListe->Liste();
  const auto survoler = [&liste](int32_t ACol, int32_t ARow) {
    const TListRect r = liste.CellRect(ACol, ARow);
    const QPoint p((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
    QMouseEvent mouvement(QEvent::MouseMove, QPointF(p), QPointF(liste.viewport()->mapToGlobal(p)), Qt::NoButton,
                          Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(liste.viewport(), &mouvement);
    return liste.viewport()->cursor().shape();
  };
  ASSERT_GT(liste.Modele().RowCount(), 2);
  EXPECT_EQ(survoler(2, 0), Qt::PointingHandCursor);
  EXPECT_EQ(survoler(3, 1), Qt::PointingHandCursor);
  EXPECT_NE(survoler(3, 2), Qt::PointingHandCursor);
  EXPECT_EQ(survoler(2, 1), Qt::PointingHandCursor);
  EXPECT_NE(survoler(0, 0), Qt::PointingHandCursor);
  fiche->hide();
}

}  // namespace NV_FICHIER
}  // namespace nv::test
