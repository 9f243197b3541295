// The STS-Web windows offscreen: the viewer's dialog showing and enabling its controls as its model says
// (an import file hides the option group, a checked association waits for an import file, a file that is
// not one shows the red warning), "&Annuler" rejecting; the assistant's window on a failing first page (its
// title, its findings, only "Interrompre l'export vers STSWEB", the fixing button its fault enables), its
// step labels those of the page list; the pages' own controls, each page's alone: the MEF choices, the
// group page's button to the modified groups and their list's cells, the services' filters and list, the
// save dialog's path, the service's host; the sending's wait window, whose "&Interrompre" aborts the wait.
#include "ui/server/fiches_stsweb.h"

#include <gtest/gtest.h>

#include <QTest>
#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/domain/support/base_zyv_courante.h"
#include "exchange/national/import_export.h"
#include "exchange/national/services_sts_liste.h"
#include "model/shared/table_drv_etablissement.h"
#include "model/shared/table_drv_etablissement_base.h"
#include "model/timetable/table_zyv_groupe.h"
#include "ui/controls/dialogs/patience.h"
#include "ui/controls/lists/nv_skin_liste.h"
#include "ui/controls/support/application_qt.h"

namespace nv::test {
namespace NV_FICHIER {

const std::string Fixtures = std::string(NV_RACINE_SOURCES) + "/tests/exchange/national/fixtures/sts/";

TEST(FichesSTSWEB, DialogueDuVisionneur) {
  AssurerApplicationQt();
  TFicheVisionneurSTSWeb fiche;
  EXPECT_FALSE(fiche.BtnVisionner->isEnabled());
  EXPECT_TRUE(fiche.GroupBoxOption->isHidden());
  fiche.SetFichierChoisi(Fixtures + "sts_edt.xml");
  EXPECT_TRUE(fiche.GroupBoxOption->isHidden());
  EXPECT_TRUE(fiche.BtnVisionner->isEnabled());
  fiche.SetFichierChoisi(Fixtures + "EDT_STS_attendu.xml");
  EXPECT_FALSE(fiche.GroupBoxOption->isHidden());
  EXPECT_TRUE(fiche.BtnVisionner->isEnabled());
  fiche.CheckBoxAssocier->setChecked(true);
  EXPECT_FALSE(fiche.BtnVisionner->isEnabled());
  EXPECT_TRUE(fiche.BtnParcourirAssocier->isEnabled());
  fiche.ChoisirFichier = [](const std::string&) { return Fixtures + "EDT_STS_attendu.xml"; };
  fiche.BtnParcourirAssocier->OnClick(fiche.BtnParcourirAssocier);
  EXPECT_FALSE(fiche.LabelVerification->isHidden());
  EXPECT_FALSE(fiche.BtnVisionner->isEnabled());
  fiche.SetFichierAssociationChoisi(Fixtures + "sts_edt.xml");
  EXPECT_TRUE(fiche.LabelVerification->isHidden());
  EXPECT_TRUE(fiche.BtnVisionner->isEnabled());
  fiche.BtnAnnuler->OnClick(fiche.BtnAnnuler);
  EXPECT_EQ(fiche.result(), QDialog::Rejected);
}

TEST(FichesSTSWEB, AssistantSurUnePremierePageEnEchec) {
  AssurerApplicationQt();
  TBaseZyvCourante base;
  DefinirSemaineEtAnneeEssai(base);
  TypeEtablissement e;
  base->FEtablissement->InitialiserArticle(e);
  e.NumeroRNE = "075001A";
  TypeEtablissementBase eb;
  base->FEtablissementBase->InitialiserArticle(eb);
  eb.Rang = TypeRangEtablissement::Et_Secondaire;
  eb.NumeroEtablissement = base->FEtablissement->CreerCS(e);
  const uint32_t n = base->FEtablissementBase->CreerCS(eb);
  sts::TImportExport moteur(TypeTraitementGEP::TG_ExporterAvecAssistant);
  TAssistantExportSTSWEB assistant(moteur, n);
  assistant.InitialiserPages(false);
  TFicheSTSWEBAssistantExport fiche(assistant);
  fiche.show();
  EXPECT_EQ(fiche.LabelTitrePage->text().toStdString(), "ETAPE 1.  CONTROLE DE L'ANNEE SCOLAIRE ET DU NUMERO RNE");
  EXPECT_NE(fiche.LabelConstats->text().toStdString().find("doit comporter 8 caractères"), std::string::npos);
  EXPECT_FALSE(fiche.BtnFermer->isHidden());
  EXPECT_EQ(assistant.Bouton(TypeGenreBoutonEtape::Fermer).Texte, "Interrompre l'export vers STSWEB");
  EXPECT_TRUE(fiche.BtnSuivant->isHidden());
  ASSERT_GE(assistant.Libelles().size(), 2u);
  EXPECT_EQ(assistant.Libelles()[0].Texte, "1. Contrôle de l'année scolaire et du numéro établissement");
  EXPECT_EQ(assistant.Libelles()[1].Tag, 2);  // the welcome page has no step
  // A 7-character number: only the number's button does something; it closes on the identification.
  EXPECT_TRUE(fiche.BtnChangerRNE->isVisible());
  EXPECT_TRUE(fiche.BtnChangerRNE->isEnabled());
  EXPECT_FALSE(fiche.BtnChangerAnneeScolaire->isEnabled());
  EXPECT_FALSE(fiche.RadiosCtrlMEF[0]->isVisible());
  fiche.BtnChangerAnneeScolaire->OnClick(fiche.BtnChangerAnneeScolaire);
  EXPECT_FALSE(assistant.Ferme());
  fiche.BtnChangerRNE->OnClick(fiche.BtnChangerRNE);
  EXPECT_TRUE(assistant.Ferme());
  EXPECT_EQ(assistant.ActionApresFermeture(), TypeActionApresAssistantSTSWEB::AAS_ParametresIdentification);
  fiche.hide();
}

// The assistant's window over a base of one establishment, every check passing but those told to fail.
class PagesFicheSTSWEB : public ::testing::Test {
 protected:
  PagesFicheSTSWEB() {
    AssurerApplicationQt();
    DefinirSemaineEtAnneeEssai(Base);
    TypeEtablissement e;
    Base->FEtablissement->InitialiserArticle(e);
    e.NumeroRNE = "0750001A";
    TypeEtablissementBase eb;
    Base->FEtablissementBase->InitialiserArticle(eb);
    eb.Rang = TypeRangEtablissement::Et_Secondaire;
    eb.NumeroEtablissement = Base->FEtablissement->CreerCS(e);
    Numero = Base->FEtablissementBase->CreerCS(eb);
    Moteur.SetNumeroEtablissementBase(Numero);
  }
  void Preparer(TAssistantExportSTSWEB& AAssistant, std::vector<TypePageAssistantSTSWEB> AEchecs) {
    AAssistant.InitialiserPages(false);
    for (const TDefinitionComportementPage& d : AAssistant.Pages())
      if (d.FTraitement && d.FPageAssistant != TypePageAssistantSTSWEB::PA_EcritureFichier &&
          d.FPageAssistant != TypePageAssistantSTSWEB::PA_EnvoieDonnees) {
        const bool echec = std::find(AEchecs.begin(), AEchecs.end(), d.FPageAssistant) != AEchecs.end();
        AAssistant.DefinirTraitement(d.FPageAssistant, [echec] { return !echec; });
      }
  }
  TBaseZyvCourante Base;
  sts::TImportExport Moteur{TypeTraitementGEP::TG_ExporterAvecAssistant};
  uint32_t Numero = 0;
};

TEST_F(PagesFicheSTSWEB, MEFGroupesServicesEtFichier) {
  // A group of 120 pupils fails the group page's own check.
  TypeGroupe g;
  Base->FGroupe->InitialiserArticle(g);
  g.Nom = "LATIN";
  g.Effectif = 120;
  ASSERT_NE(Base->FGroupe->CreerCS(g), 0u);
  TAssistantExportSTSWEB assistant(Moteur, Numero);
  assistant.InitialiserPages(false);
  for (const TypePageAssistantSTSWEB p :
       {TypePageAssistantSTSWEB::PA_AnneeRNE, TypePageAssistantSTSWEB::PA_CtrlCours,
        TypePageAssistantSTSWEB::PA_CtrlDate, TypePageAssistantSTSWEB::PA_CtrlConformite,
        TypePageAssistantSTSWEB::PA_CtrlARE})
    assistant.DefinirTraitement(p, [] { return true; });
  assistant.DefinirTraitement(TypePageAssistantSTSWEB::PA_CtrlMEF, [] { return false; });
  TFicheSTSWEBAssistantExport fiche(assistant);
  fiche.show();
  fiche.BtnSuivant->OnClick(fiche.BtnSuivant);
  // The MEF page: its choices alone, the engine's test unset, the third one disabling "Suivant".
  ASSERT_EQ(assistant.PageAffichee()->FPageAssistant, TypePageAssistantSTSWEB::PA_CtrlMEF);
  EXPECT_TRUE(fiche.RadiosCtrlMEF[0]->isVisible());
  EXPECT_TRUE(fiche.RadiosCtrlMEF[0]->isChecked());
  EXPECT_FALSE(fiche.CtrlServices_Liste->isVisible());
  fiche.RadiosCtrlMEF[2]->click();
  EXPECT_FALSE(fiche.BtnSuivant->isEnabled());
  fiche.RadiosCtrlMEF[1]->click();
  EXPECT_TRUE(fiche.BtnSuivant->isEnabled());
  EXPECT_TRUE(Moteur.TestConformiteAuxMEFs());
  assistant.AllerALaPage(1);
  fiche.Rafraichir();
  // The group page's button leads to the modified groups, their list's two title rows.
  ASSERT_EQ(assistant.PageAffichee()->FPageAssistant, TypePageAssistantSTSWEB::PA_CtrlGroupe);
  ASSERT_TRUE(fiche.BtnCtrlGroupeShow->isVisible());
  fiche.BtnCtrlGroupeShow->OnClick(fiche.BtnCtrlGroupeShow);
  ASSERT_EQ(assistant.PageAffichee()->FPageAssistant, TypePageAssistantSTSWEB::PA_CorrectionGroupe);
  EXPECT_TRUE(fiche.ListeCorrectionGroupe->isVisible());
  EXPECT_FALSE(fiche.BtnCtrlGroupeShow->isVisible());
  EXPECT_EQ(fiche.ListeCorrectionGroupe->Liste().Modele().RowCount(),
            2 + static_cast<int32_t>(assistant.FGroupesModifies.size()));
  ASSERT_EQ(assistant.FGroupesModifies.size(), 1u);
  EXPECT_EQ(fiche.TexteCelluleCorrectionGroupe(2, 0), "LATIN");
  EXPECT_EQ(fiche.TexteCelluleCorrectionGroupe(2, 3), "99");
  EXPECT_EQ(fiche.TexteCelluleCorrectionGroupe(0, 1), TAssistantExportSTSWEB::TitreCorrectionGroupe(0, 0));
  EXPECT_EQ(fiche.TexteCelluleCorrectionGroupe(1, 3), "Eff.");
  EXPECT_EQ(fiche.RadioCorrectionGroupeNon->isChecked(), !RenommerGroupesSelonSTSWEB());
  // Its cells drawn, the first row's title centred over each half, across the half's inner border (the
  // grid lines left out).
  const QImage groupes = fiche.ListeCorrectionGroupe->grab().toImage();
  const int32_t bords[5] = {0, 156, 187, 343, 374};
  for (int32_t moitie = 0; moitie < 2; ++moitie) {
    int32_t premier = 10000, dernier = -1;
    for (int32_t y = 4; y < std::min(groupes.height(), 24); ++y)
      for (int32_t x = bords[2 * moitie] + 3; x < bords[2 * moitie + 2] - 3 && x < groupes.width(); ++x)
        if (std::abs(x - bords[2 * moitie + 1]) > 2 && qGray(groupes.pixel(x, y)) < 170) {
          premier = std::min(premier, x);
          dernier = std::max(dernier, x);
        }
    ASSERT_GE(dernier, 0) << moitie;
    EXPECT_NEAR((premier + dernier) / 2, (bords[2 * moitie] + bords[2 * moitie + 2]) / 2, 8) << moitie;
  }
  fiche.BtnSuivant->OnClick(fiche.BtnSuivant);
  // The services: the filters' first items, one title row over the rows, the columns' titles.
  ASSERT_EQ(assistant.PageAffichee()->FPageAssistant, TypePageAssistantSTSWEB::PA_ControleServices);
  ASSERT_NE(assistant.TableServicesSTS(), nullptr);
  EXPECT_TRUE(fiche.CtrlServices_Liste->isVisible());
  EXPECT_EQ(fiche.CtrlServices_CbbProfs->itemText(0).toStdString(), "<Tous>");
  EXPECT_EQ(fiche.CtrlServices_CbbClasses->itemText(0).toStdString(), "<Toutes>");
  EXPECT_EQ(fiche.CtrlServices_Liste->Liste().Modele().RowCount(),
            1 + static_cast<int32_t>(assistant.TableServicesSTS()->NombreLignes()));
  EXPECT_FALSE(fiche.grab().isNull());  // the list and its titles drawn
  // Its one sort on "Prof", another column chosen on the sort bar.
  EXPECT_EQ(fiche.CtrlServices_Liste->GetNomColonneTri(1), "Prof");
  const int32_t duree = fiche.CtrlServices_Liste->PositionColParNom("Duree");  // its left, in pixels
  ASSERT_GT(duree, 0);
  fiche.CtrlServices_Liste->ClicBandeauTri(duree + 6);
  EXPECT_EQ(fiche.CtrlServices_Liste->GetNomColonneTri(1), "Duree");
  EXPECT_EQ(assistant.ColonneTriServices(), "Duree");
  for (size_t c = 0; c < ColonnesServicesSTS().size(); ++c) {
    EXPECT_EQ(fiche.CtrlServices_Liste->GetNomColonne(static_cast<uint32_t>(c + 1)), ColonnesServicesSTS()[c].Nom);
    EXPECT_EQ(fiche.TexteCelluleServices(0, static_cast<int32_t>(c)), ColonnesServicesSTS()[c].Titre);
  }
  fiche.BtnSuivant->OnClick(fiche.BtnSuivant);
  // The file: the default path, the save dialog's choice taken, its cancel leaving it.
  ASSERT_EQ(assistant.PageAffichee()->FPageAssistant, TypePageAssistantSTSWEB::PA_ChoixFichier);
  EXPECT_EQ(fiche.EditChoixFichierFilePath->text().toStdString(), assistant.FFilePathToExport);
  std::string propose;
  fiche.ChoisirFichierExport = [&](const std::string& AChemin) {
    propose = AChemin;
    return std::string("/tmp/l'export.xml");
  };
  const std::string defaut = assistant.FFilePathToExport;
  fiche.BtnChoixFichierParcourir->OnClick(fiche.BtnChoixFichierParcourir);
  EXPECT_EQ(propose, defaut);
  EXPECT_EQ(assistant.FFilePathToExport, "/tmp/l'export.xml");
  EXPECT_EQ(fiche.EditChoixFichierFilePath->text().toStdString(), "/tmp/l'export.xml");
  fiche.ChoisirFichierExport = [](const std::string&) { return std::string(); };
  fiche.BtnChoixFichierParcourir->OnClick(fiche.BtnChoixFichierParcourir);
  EXPECT_EQ(assistant.FFilePathToExport, "/tmp/l'export.xml");
  fiche.hide();
}

TEST_F(PagesFicheSTSWEB, HoteDuServiceEtFenetreDAttente) {
  TAssistantExportSTSWEB assistant(Moteur, Numero);
  assistant.SetPourSynchroSTSWEB(true);
  Preparer(assistant, {});
  TFicheSTSWEBAssistantExport fiche(assistant);
  fiche.show();
  fiche.BtnSuivant->OnClick(fiche.BtnSuivant);
  fiche.BtnSuivant->OnClick(fiche.BtnSuivant);
  ASSERT_EQ(assistant.PageAffichee()->FPageAssistant, TypePageAssistantSTSWEB::PA_ParametresConnexion);
  EXPECT_TRUE(fiche.EditAcademie->isVisible());
  EXPECT_EQ(fiche.EditAcademie->text().toStdString(), assistant.FParametresEnvoi.Hote);
  fiche.EditAcademie->setText(" synchro.academie.test ");
  emit fiche.EditAcademie->editingFinished();
  EXPECT_EQ(assistant.FParametresEnvoi.Hote, "synchro.academie.test");
  // A host still being typed when the sending starts is the one sent to.
  assistant.DefinirTraitement(TypePageAssistantSTSWEB::PA_EnvoieDonnees, [] { return false; });
  fiche.EditAcademie->setText("autre.academie.test");
  fiche.BtnSuivant->OnClick(fiche.BtnSuivant);
  EXPECT_EQ(assistant.PageAffichee()->FPageAssistant, TypePageAssistantSTSWEB::PA_EnvoieDonnees);
  EXPECT_EQ(assistant.FParametresEnvoi.Hote, "autre.academie.test");
  fiche.hide();
  // The sending's wait window: its interrupt (Escape clicks its button) aborts the next step.
  ASSERT_TRUE(assistant.FCreerPatience);
  IPtr<IProgression> patience = assistant.FCreerPatience();
  ASSERT_TRUE(patience);
  // varies: the window the assistant's window makes, seen through its progress interface
  auto* fenetre = dynamic_cast<TNvMerePatience*>(patience.get());
  ASSERT_NE(fenetre, nullptr);
  EXPECT_EQ(fenetre->Caption(), TitrePatienceEnvoiSTSWEB);
  ASSERT_NE(fenetre->BoutonInterrompre(), nullptr);
  IPtr<IAttenteRetourAsynchrone> attente = CreerAttenteSurPatience(*patience, CreerAttenteRetourAsynchrone());
  EXPECT_EQ(attente->Etape(), 0);
  patience->Afficher();
  QTest::keyClick(fenetre, Qt::Key_Escape);
  EXPECT_TRUE(patience->Interruption());
  EXPECT_THROW(attente->Etape(), EInterruptionSynchro);
  patience->Masquer();
}

}  // namespace NV_FICHIER
}  // namespace nv::test
