// The GEP export assistant's window offscreen over its page machine with a fake base: the step column and
// the first panel at the show, Next walking to step 7 with its four places, the network place opening its
// folder panel with "&Parcourir" and the three buttons in their order, Back, the counts of step 4 in their
// grid with the faulty ones marked, and the window closing with the machine.
#include "ui/server/fiche_assistant_gep.h"

#include <gtest/gtest.h>

#include <QShowEvent>
#include <string>
#include <utility>
#include <vector>

#include "engine/domain/etablissements.h"
#include "ui/controls/support/application_qt.h"

namespace nv::test {
namespace NV_FICHIER {

using F = TFenetre;

class TBaseFenetre : public IBaseAssistantGEP {
 public:
  bool PlusieursEtablissements() override { return false; }
  bool VersionGEP13() override { return true; }
  uint32_t NombreSemainesAnnee() override { return 36; }
  std::string AnneeCourte() override { return "07"; }
  std::string CheminBaseGEPRetenu() override { return Retenu; }
  bool SemainesDifferentes() override { return false; }
  void EtablirCorrespondances() override {}
  void CoursComplexes(TCardinalDynArray&, const std::function<void(uint32_t)>& AJauge) override { AJauge(100); }
  void CoursSansAlternance(TCardinalDynArray&, const std::function<void(uint32_t)>&) override {}
  bool FichiersNationauxDuJour(std::string&) override { return true; }
  std::array<uint32_t, 3> NombresRessources() override { return {12, 30, 8}; }
  void ControlerConformite(IVueControlesGEP& AVue) override {
    for (uint32_t m : Matieres) AVue.AjouterNonConforme(TypeControleGEP::ControleMatieres, m);
    AVue.AfficherNombreNonConformes(TypeControleGEP::ControleMatieres);
    AVue.DeplacerJauge(TypeControleGEP::ControleMatieres, 100);
  }
  void CoursNonConformesMEF(TCardinalDynArray&, const std::function<void(uint32_t)>&) override {}
  std::vector<std::pair<std::string, std::string>> GroupesRenommes() override { return {}; }
  std::vector<std::pair<std::string, std::string>> SallesRenommees() override { return {}; }
  bool EcrireFichiers(const std::string&, IVueTransfertGEP&) override { return true; }
  void ExtraireCours(const TCardinalDynArray&, bool) override {}
  void ExtraireDonnees(const TCardinalDynArray&, const TCardinalDynArray&, const TCardinalDynArray&) override {
    ++Extractions;
  }
  void Afficher(const std::string&, const std::string&, const std::string&) override {}
  void Terminer() override {}
  TCardinalDynArray Matieres;
  std::string Retenu;
  int Extractions = 0;
};

class AssistantGEPFenetre : public ::testing::Test {
 protected:
  AssistantGEPFenetre() {
    AssurerApplicationQt();
    FixerChainesImportExport("GEP", "");
    Assistant.SetModeExport(TypeModeImportExport::ExportGEP);
  }
  ~AssistantGEPFenetre() override { FixerChainesImportExport("", ""); }
  F Affiche() const { return static_cast<F>(Assistant.PanelAffiche()); }

  TBaseFenetre Base;
  TVueTransfertGEPOperateur Operateur;
  TEtapeGep Assistant{Base, Operateur, TypeDossiersGEP{"/absent/gep/", "/absent/d/", "/absent/r/", "/absent/m/", "/"}};
};

TEST_F(AssistantGEPFenetre, DuPremierPanneauAuDossierDuReseau) {
  TFicheEtapeGep fiche(Assistant);
  fiche.show();
  EXPECT_EQ(Affiche(), F::P0A) << "the show puts the first panel in view";
  EXPECT_EQ(fiche.LabelTitre->text().toStdString(), "ATTENTION : TRAVAILLEZ SUR UNE COPIE DE VOTRE BASE");
  EXPECT_NE(fiche.LabelTextes->text().toStdString().find("La procédure de transfert vers GEP"), std::string::npos);
  EXPECT_FALSE(fiche.BtnRetour->isVisible());
  EXPECT_EQ(fiche.BtnSuivant->Caption(), "&Suivant >");
  fiche.BtnSuivant->OnClick(fiche.BtnSuivant);
  ASSERT_EQ(Affiche(), F::P7A);
  EXPECT_TRUE(fiche.PanelChoixGep->isVisible());
  EXPECT_TRUE(fiche.RadiosGep[0]->Checked());
  fiche.RadiosGep[2]->OnClick(fiche.RadiosGep[2]);
  EXPECT_EQ(Assistant.ChoixGep(), TypeChoixGep::Reseau);
  fiche.BtnSuivant->OnClick(fiche.BtnSuivant);
  ASSERT_EQ(Affiche(), F::P8B);
  EXPECT_TRUE(fiche.PanelDossier->isVisible());
  EXPECT_EQ(fiche.EditDossier->text().toStdString(), "/") << "no network folder: the fallback";
  EXPECT_TRUE(fiche.BtnRetour->isVisible());
  // From the right edge: write, back, close.
  EXPECT_GT(fiche.BtnSuivant->x(), fiche.BtnRetour->x());
  EXPECT_GT(fiche.BtnRetour->x(), fiche.Fermer->x());
  fiche.ChoisirDossier = [](const std::string&) { return std::string("/tmp"); };
  fiche.BtnParcourir->OnClick(fiche.BtnParcourir);
  EXPECT_EQ(Assistant.DossierCourant(), "/tmp");
  EXPECT_EQ(Assistant.Texte("Label164"), "/tmp");
  fiche.BtnRetour->OnClick(fiche.BtnRetour);
  EXPECT_EQ(Affiche(), F::P7A);
  EXPECT_FALSE(fiche.BtnRetour->isVisible());
  fiche.Fermer->OnClick(fiche.Fermer);
  EXPECT_TRUE(Assistant.Ferme());
  EXPECT_FALSE(fiche.isVisible());
}

TEST_F(AssistantGEPFenetre, ComptesDeLEtape4) {
  Base.Matieres = {2, 3};
  TFicheEtapeGep fiche(Assistant);
  fiche.show();
  fiche.BtnSuivant->OnClick(fiche.BtnSuivant);
  ASSERT_EQ(Affiche(), F::P4B);
  EXPECT_TRUE(fiche.PanelComptes->isVisible());
  EXPECT_EQ(fiche.Comptes[0]->text().toStdString(), "12");
  EXPECT_EQ(fiche.Comptes[1]->text().toStdString(), "2");
  EXPECT_EQ(fiche.Comptes[3]->text().toStdString(), "0");
  EXPECT_NE(fiche.Comptes[1]->palette().color(QPalette::Window), fiche.Comptes[3]->palette().color(QPalette::Window));
  EXPECT_EQ(fiche.BtnSuivant->Caption(), "Extraire toutes les données non conformes");
  EXPECT_EQ(fiche.Fermer->Caption(), "Interrompre l'export vers GEP");
  // The step column marks step 4.
  EXPECT_TRUE(Assistant.EstEtapeCourante(3));
  fiche.BtnSuivant->OnClick(fiche.BtnSuivant);
  EXPECT_EQ(Base.Extractions, 1);
  EXPECT_FALSE(fiche.isVisible());
}

}  // namespace NV_FICHIER
}  // namespace nv::test
