// The STS-Web windows offscreen: the viewer's dialog showing and enabling its controls as its model says
// (an import file hides the option group, a checked association waits for an import file, a file that is
// not one shows the red warning), "&Annuler" rejecting; the assistant's window on a failing first page (its
// title, its findings, only "Interrompre l'export vers STSWEB"), its step labels those of the page list.
#include "ui/server/fiches_stsweb.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/domain/support/base_zyv_courante.h"
#include "exchange/national/import_export.h"
#include "model/shared/table_drv_etablissement.h"
#include "model/shared/table_drv_etablissement_base.h"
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
  EXPECT_EQ(assistant.BtnFermer().Texte, "Interrompre l'export vers STSWEB");
  EXPECT_TRUE(fiche.BtnSuivant->isHidden());
  ASSERT_EQ(fiche.LabelsEtapes.size(), assistant.Pages().size());
  EXPECT_EQ(fiche.LabelsEtapes[0]->text().toStdString(), "1. Contrôle de l'année scolaire et du numéro établissement");
  EXPECT_TRUE(fiche.LabelsEtapes[1]->isHidden());  // the welcome page has no step
  fiche.hide();
}

}  // namespace NV_FICHIER
}  // namespace nv::test
