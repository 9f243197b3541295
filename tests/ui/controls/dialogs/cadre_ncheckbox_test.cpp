// Tests of the message frame with choices, with a text height the test gives: the minimum height and
// the bottom check box stuck to the bottom, the scroll bar past the maximum, the order of the choices
// added, a choice found by its caption, and the adapter's counting of the visible choices.
#include <gtest/gtest.h>

#include "ui/controls/dialogs/cadre_ncheckbox.h"
#include "ui/controls/support/application_qt.h"

using namespace nv;

namespace NV_FICHIER {

// 14 pixels a line, a line every 40 characters.
int32_t Mesure(const std::string& ATexte, int32_t, bool) {
  return 14 * static_cast<int32_t>((ATexte.size() + 39) / 40);
}

class CadreNCheckBox : public ::testing::Test {
 protected:
  void SetUp() override {
    test::AssurerApplicationQt();
    FCadre = std::make_unique<TFrameNCheckBox>();
    FCadre->SetMesureTexte(Mesure);
  }
  std::unique_ptr<TFrameNCheckBox> FCadre;
};

TEST_F(CadreNCheckBox, HauteurMinimaleEtCaseDuBas) {
  FCadre->SetTexteMessage("Une ligne.");
  EXPECT_EQ(FCadre->height(), 118);
  EXPECT_EQ(FCadre->LabelMessage()->height(), 14);
  FCadre->SetTexteCheckBoxBas("Ne plus afficher");
  const int32_t h = FCadre->CheckBoxBas()->height();
  EXPECT_EQ(FCadre->CheckBoxBas()->y(), 118 - h - 4);
  EXPECT_EQ(FCadre->height(), 118);
  EXPECT_FALSE(FCadre->ScrollBar()->isVisibleTo(FCadre.get()));
  // A title without text under it: the question starts 15 pixels under the title.
  FCadre->SetTitreQuestion("Question");
  EXPECT_EQ(FCadre->LabelTitreQuestion()->y(), 14 + 15);
}

TEST_F(CadreNCheckBox, BarreDeDefilementAuDelaDuMaximum) {
  FCadre->SetTexteMessage(std::string(40 * 40, 'x'));  // 40 lines: 560 pixels
  ASSERT_TRUE(FCadre->ScrollBar()->isVisibleTo(FCadre.get()));
  EXPECT_EQ(FCadre->ScrollBar()->x(), 400);
  EXPECT_EQ(FCadre->height(), 418);
  EXPECT_EQ(FCadre->LabelMessage()->width(), 418 - (19 + 2) - 30);
  EXPECT_EQ(FCadre->ScrollBar()->maximum(), 560 + 15 - 418) << "the content: the text and its 15 pixels";
  FCadre->ScrollBar()->setValue(100);
  EXPECT_EQ(FCadre->PanelMessages()->y(), -100);
  FCadre->SetTexteMessage("Court.");
  EXPECT_FALSE(FCadre->ScrollBar()->isVisibleTo(FCadre.get()));
  EXPECT_EQ(FCadre->LabelMessage()->width(), 418 - 30);
}

std::vector<std::string> Noms(const TFrameNCheckBox& ACadre) {
  std::vector<std::string> noms;
  for (const auto& [nom, controle] : ACadre.ListeChoix()) noms.push_back(nom);
  return noms;
}

TEST_F(CadreNCheckBox, OrdreDesChoix) {
  for (const char* nom : {"a", "b", "c"}) FCadre->AjouterUneCheckBox(nom, nom, -1, 0, false, {});
  FCadre->AjouterUnRadioButton("Premier", "", 0, 1, true, {});
  FCadre->AjouterUnBouton("Dernier", "fin", 10, {});
  EXPECT_EQ(Noms(*FCadre), (std::vector<std::string>{"Premier", "a", "b", "c", "fin"}));
  QWidget* premier = FCadre->Choix("PREMIER");
  ASSERT_NE(premier, nullptr) << "found by its caption, case ignored";
  EXPECT_EQ(premier->x(), 8);
  EXPECT_EQ(FCadre->Choix("a")->y(), premier->height() + 4);
  FCadre->SupprimerUneCkeckBox("B");
  EXPECT_EQ(Noms(*FCadre), (std::vector<std::string>{"Premier", "a", "c", "fin"}));
}

TEST_F(CadreNCheckBox, AdaptateurSurLesChoixVisibles) {
  TNvSkinBoiteDeDialogue boite(nullptr, {TNvBDBouton::NvBOK}, "", ClasseCadre<TFrameNCheckBox>(), nullptr);
  TNvCustomNCheckBox adaptateur(&boite);
  adaptateur.AjouterUneCheckBox("Un", 0, "un", -1, false, {});
  adaptateur.AjouterUnRadioButton("Deux", 0, "deux", -1, true, {});
  adaptateur.AjouterUneCheckBox("Trois", 0, "trois", -1, false, {});
  // varies: the box hosts the frame its class was given
  auto* cadre = dynamic_cast<TFrameNCheckBox*>(boite.Cadre());
  ASSERT_NE(cadre, nullptr);
  cadre->Choix("un")->hide();
  EXPECT_EQ(adaptateur.GetNbCheckBox(), 2u);
  EXPECT_EQ(adaptateur.GetNomCheckBox(1), "deux");
  EXPECT_EQ(adaptateur.GetNomCheckBox(2), "trois");
  EXPECT_EQ(adaptateur.GetNomCheckBox(3), "");
  EXPECT_EQ(adaptateur.GetNomCheckBox(0), "");
  EXPECT_TRUE(adaptateur.GetCheckBoxChecked("Deux"));
  adaptateur.SetCheckBoxChecked("trois", true);
  EXPECT_TRUE(adaptateur.GetCheckBoxChecked("trois"));
  EXPECT_FALSE(adaptateur.GetCheckBoxChecked("absent"));
  adaptateur.SetTexteMessage("Texte");
  EXPECT_EQ(boite.ClientHeightInterieur(), cadre->height()) << "the box follows its frame";
  TNvSkinBoiteDeDialogue autre(nullptr, {}, "", {}, nullptr);
  TNvCustomNCheckBox sansCadre(&autre);
  sansCadre.SetTexteMessage("rien");
  EXPECT_EQ(sansCadre.GetTexteMessage(), "");
  EXPECT_EQ(sansCadre.GetNbCheckBox(), 0u);
}

}  // namespace NV_FICHIER
