// The Qt controls of the display tree driven by a display engine over a small tree: a switch by address
// shows the widget of the display it names (made by the window's maker, once, again when forced), checks
// its workgroup's button and lists its workgroup's tabs; an address that names nothing accessible
// answers false and leaves everything as it was; the engine enables and shows the controls as the
// composition's zone says; a click on a button or a tab goes through the window's switch.
#include "ui/server/controles_affichage_qt.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/controls/support/application_qt.h"

namespace nv::test {
namespace NV_FICHIER {

class TCompositionEssai : public TNvCompositionAffichage {
 public:
  int32_t GenreComposition() const override { return 0; }
};

// G1 (tabs T1: D1, D2; T2: D3), G2 (tab T4: D4), G3 (tab T5: D5, inactive).
class TGroupesEssai : public TNvGroupesDeTravail {
 public:
  void Init() override {
    auto groupe = [this](const char* AID) { return Ajouter<TGroupeDeTravail>(AID)->FCollectionAffichageFils; };
    auto onglet = [](TCollectionAffichage* AGroupe, const char* AID, std::vector<const char*> AAffichages) {
      TCollectionAffichage* affichages = AGroupe->Ajouter<TOnglet>(AID)->FCollectionAffichageFils;
      for (const char* a : AAffichages) affichages->Ajouter<TAffichage>(a);
    };
    TCollectionAffichage* g1 = groupe("G1");
    onglet(g1, "T1", {"D1", "D2"});
    onglet(g1, "T2", {"D3"});
    onglet(groupe("G2"), "T4", {"D4"});
    onglet(groupe("G3"), "T5", {"D5"});
    Trouver("G3")->FActif = false;
  }
};

class ControlesAffichageQt : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { AssurerApplicationQt(); }
  void SetUp() override {
    Moteur = IPtr<IMoteurAffichage>(Creer<TMoteurAffichage>(Creer<TGroupesEssai>(), Creer<TCompositionEssai>(), ""));
    Onglets = new TControleOngletsEtAffichagesQt([this](TAffichage& A) {
      Faits.push_back(A.GetIDComplet());
      return new QWidget();
    });
    Groupes = std::make_unique<TControleGroupesDeTravailQt>(*Onglets);
    Onglets->setParent(Groupes.get());
    Onglets->SetMoteur(Moteur.get());
    Groupes->SetGroupesDeTravail(Moteur->GetGroupesDeTravail());
    Moteur->SetControles(Onglets, Groupes.get());
  }
  void TearDown() override {
    Moteur->SetControles(nullptr, nullptr);
    Onglets->SetMoteur(nullptr);
    Groupes.reset();
  }
  std::vector<std::string> TextesOnglets() const {
    std::vector<std::string> textes;
    for (int i = 0; i < Onglets->BarreOnglets()->count(); ++i)
      textes.push_back(Onglets->BarreOnglets()->tabText(i).toStdString());
    return textes;
  }

  IPtr<IMoteurAffichage> Moteur;
  TControleOngletsEtAffichagesQt* Onglets = nullptr;
  std::unique_ptr<TControleGroupesDeTravailQt> Groupes;
  std::vector<std::string> Faits;
};

TEST_F(ControlesAffichageQt, ASwitchByAddressShowsTheDisplayItNames) {
  struct Cas {
    const char* Adresse;
    const char* Affiche;
    std::vector<std::string> Onglets;
  };
  const Cas cas[] = {
      {"G1", "G1.T1.D1", {"T1", "T2"}}, {"G1.T2", "G1.T2.D3", {"T1", "T2"}},  {"G1.T1.D2", "G1.T1.D2", {"T1", "T2"}},
      {"G2.T4.D4", "G2.T4.D4", {"T4"}}, {"G1..D2", "G1.T1.D2", {"T1", "T2"}}, {"G2", "G2.T4.D4", {"T4"}},
      {"G1", "G1.T1.D2", {"T1", "T2"}},  // the workgroup's current tab and display
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Adresse);
    EXPECT_TRUE(Moteur->PermuterSurAffichage(c.Adresse, false));
    EXPECT_EQ(Moteur->GetIDAffichageCourant(), c.Affiche);
    ASSERT_NE(Onglets->AffichageMontre(), nullptr);
    EXPECT_EQ(Onglets->AffichageMontre()->GetIDComplet(), c.Affiche);
    EXPECT_EQ(Onglets->WidgetMontre(), Onglets->WidgetDe(Onglets->AffichageMontre()));
    EXPECT_EQ(TextesOnglets(), c.Onglets);
    const std::string groupe = std::string(c.Affiche).substr(0, 2);
    EXPECT_EQ(Onglets->BarreOnglets()->tabData(Onglets->BarreOnglets()->currentIndex()).toString().toStdString(),
              std::string(c.Affiche).substr(0, 5));
    for (const char* g : {"G1", "G2", "G3"}) EXPECT_EQ(Groupes->Bouton(g)->isChecked(), groupe == g) << g;
  }
  // Each display's widget made once.
  EXPECT_EQ(Faits, (std::vector<std::string>{"G1.T1.D1", "G1.T2.D3", "G1.T1.D2", "G2.T4.D4"}));
  EXPECT_EQ(Groupes->Bouton("G2")->objectName().toStdString(), "GroupeDeTravail_G2");
  EXPECT_FALSE(Groupes->Bouton("G3")->isEnabled());
}

TEST_F(ControlesAffichageQt, AnAddressThatNamesNothingAccessibleChangesNothing) {
  ASSERT_TRUE(Moteur->PermuterSurAffichage("G1.T2.D3", false));
  QWidget* widget = Onglets->WidgetMontre();
  Moteur->GetGroupesDeTravail()
      ->Trouver("G2")
      ->FCollectionAffichageFils->Items(0)
      ->FCollectionAffichageFils->Items(0)
      ->FVisible = false;
  for (const char* adresse : {"", "X", "G3", "G3.T5.D5", "G1.X", "G1.T1.X", "G1.T1.D1.Z", "G2.T4.D4", "T9.D1"}) {
    SCOPED_TRACE(adresse);
    EXPECT_FALSE(Moteur->PermuterSurAffichage(adresse, false));
    EXPECT_EQ(Groupes->PermuterSurAffichage(adresse, false), nullptr);
    EXPECT_EQ(Moteur->GetIDAffichageCourant(), "G1.T2.D3");
    EXPECT_EQ(Onglets->WidgetMontre(), widget);
    EXPECT_TRUE(Groupes->Bouton("G1")->isChecked());
  }
  // Within the shown workgroup, the tabs control takes "tab.display" when the workgroups control refuses.
  EXPECT_TRUE(Moteur->PermuterSurAffichage("Z.T1.D2", false));
  EXPECT_EQ(Moteur->GetIDAffichageCourant(), "G1.T1.D2");
}

TEST_F(ControlesAffichageQt, AForcedSwitchMakesTheWidgetAgain) {
  ASSERT_TRUE(Moteur->PermuterSurAffichage("G2", false));
  QWidget* premier = Onglets->WidgetMontre();
  ASSERT_TRUE(Moteur->PermuterSurAffichage("G2", false));
  EXPECT_EQ(Onglets->WidgetMontre(), premier);
  ASSERT_TRUE(Moteur->PermuterSurAffichage("G2", true));
  EXPECT_NE(Onglets->WidgetMontre(), premier);
  EXPECT_EQ(Faits, (std::vector<std::string>{"G2.T4.D4", "G2.T4.D4"}));
}

TEST_F(ControlesAffichageQt, TheEngineEnablesAndShowsTheControlsAsTheZoneSays) {
  ASSERT_TRUE(Moteur->PermuterSurAffichage("G1", false));
  EXPECT_TRUE(Groupes->GetEnabled());
  EXPECT_TRUE(Onglets->GetVisible());
  Moteur->ChangerAffichage(nullptr, nullptr);
  EXPECT_FALSE(Groupes->GetEnabled());
  EXPECT_FALSE(Groupes->isEnabled());
  EXPECT_FALSE(Onglets->GetVisible());
  ASSERT_TRUE(Moteur->PermuterSurAffichage("G2", false));
  EXPECT_TRUE(Groupes->isEnabled());
  EXPECT_TRUE(Onglets->GetVisible());
}

TEST_F(ControlesAffichageQt, ClicksGoThroughTheWindowsSwitch) {
  std::vector<std::string> choix;
  const auto surChoix = [&](const std::string& AAdresse) {
    choix.push_back(AAdresse);
    Moteur->PermuterSurAffichage(AAdresse, false);
  };
  Groupes->SetSurChoix(surChoix);
  Onglets->SetSurChoix(surChoix);
  Groupes->Bouton("G1")->click();
  Onglets->BarreOnglets()->setCurrentIndex(1);
  Groupes->Bouton("G2")->click();
  EXPECT_EQ(choix, (std::vector<std::string>{"G1", "G1.T2", "G2"}));
  EXPECT_EQ(Moteur->GetIDAffichageCourant(), "G2.T4.D4");
  EXPECT_TRUE(Groupes->Bouton("G2")->isChecked());
  EXPECT_FALSE(Groupes->Bouton("G1")->isChecked());
}

// A workgroup made inaccessible is refreshed on its button; a new workgroup gets one on a complete refresh.
TEST_F(ControlesAffichageQt, TheButtonsFollowTheTree) {
  TNvGroupesDeTravail* arbre = Moteur->GetGroupesDeTravail();
  arbre->Trouver("G2")->FActif = false;
  arbre->Trouver("G3")->FVisible = false;
  Groupes->Actualiser(false);
  EXPECT_FALSE(Groupes->Bouton("G2")->isEnabled());
  EXPECT_TRUE(Groupes->Bouton("G3")->isHidden());
  EXPECT_FALSE(Moteur->PermuterSurAffichage("G2", false));
  arbre->Ajouter<TGroupeDeTravail>("G4");
  EXPECT_EQ(Groupes->Bouton("G4"), nullptr);
  Groupes->Actualiser(true);
  ASSERT_NE(Groupes->Bouton("G4"), nullptr);
  EXPECT_FALSE(Groupes->Bouton("G2")->isEnabled());
}

}  // namespace NV_FICHIER
}  // namespace nv::test
