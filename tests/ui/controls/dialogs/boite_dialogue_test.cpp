// Tests of the dialog boxes: the kinds' modal results, the bar's order and packing, Escape's answer
// for each set of buttons, the buttons that close without a result, the inner size without a frame
// and with one, the title hidden keeping the frame's area, and the box found from a control on its
// frame.
#include <gtest/gtest.h>

#include <QTest>
#include <QTimer>

#include "ui/controls/dialogs/boite_dialogue.h"
#include "ui/controls/skinned/nv_skin_button.h"
#include "ui/controls/skins/nvbs_skin_data.h"
#include "ui/controls/support/application_qt.h"

using namespace nv;
using B = TNvBDBouton;

namespace NV_FICHIER {

// Builds real boxes and compares their buttons, sizes and modal results with fixed numbers. The
// fixture queues an action, enters the box's modal loop and returns what ShowModal gives, so each
// queued action has to end by closing the box. Results alone do not identify the button, since
// several kinds share 0 or 1; tests that need to know read DernierBoutonClique as well. The layout
// tests need no loop: they read the geometry straight after construction.
TEST(BoiteDeDialogue, BoutonEnModalResult) {
  const std::vector<std::pair<B, int32_t>> table{{B::NvBAucun, 0}, {B::NvBYes, 6},         {B::NvBYesToAll, 10},
                                                 {B::NvBNo, 7},    {B::NvBNoToAll, 9},     {B::NvBCancel, 2},
                                                 {B::NvBOK, 1},    {B::NvBRetry, 4},       {B::NvBFermer, 1},
                                                 {B::NvBCreer, 0}, {B::NvBInterrompre, 0}, {B::NvBExporter, 1}};
  for (const auto& [bouton, resultat] : table)
    EXPECT_EQ(BoutonEnModalResult(bouton), resultat) << static_cast<int>(bouton);
  // A value cast from outside the table has to fall back to 0, the result that stands for no
  // answer.
  EXPECT_EQ(BoutonEnModalResult(static_cast<B>(40)), 0);
  EXPECT_EQ(TitreBoutonStandard(B::NvBRetry), "&Réessayer");
  EXPECT_EQ(TitreBoutonStandard(B::NvBAucun), "");
}

class BoiteSousQTest : public ::testing::Test {
 protected:
  // Qt needs its application object before the first widget, and each test body builds its box
  // right after this.
  void SetUp() override { test::AssurerApplicationQt(); }
  // Runs the box's modal loop; AAction acts on it once it is shown.
  static int32_t Executer(TNvCustomBoiteDeDialogue& ABoite, std::function<void()> AAction) {
    // Queued before ShowModal because that call blocks; the timer can only fire once the modal
    // loop runs. With the box as context object, the action is dropped if the box is destroyed
    // first.
    QTimer::singleShot(0, &ABoite, [&ABoite, AAction] {
      [[maybe_unused]] const bool expose = QTest::qWaitForWindowExposed(&ABoite);
      AAction();
    });
    // Returns only after the action has closed the box; an action that leaves it open would keep
    // the test here.
    return ABoite.ShowModal();
  }
};

TEST_F(BoiteSousQTest, OuiNonAnnulerDansCetOrdreEtEchap) {
  // The buttons are listed in the reverse of the order expected on the bar, so the order must come
  // from the box and not from the caller.
  TNvSkinBoiteDeDialogue boite(nullptr, {B::NvBCancel, B::NvBNo, B::NvBYes}, "Titre", {}, nullptr);
  TNvbsSkinButton* oui = boite.Bouton(B::NvBYes);
  TNvbsSkinButton* non = boite.Bouton(B::NvBNo);
  TNvbsSkinButton* annuler = boite.Bouton(B::NvBCancel);
  ASSERT_TRUE(oui && non && annuler);
  EXPECT_EQ(oui->Caption(), "&Oui");
  EXPECT_EQ(non->Caption(), "&Non");
  EXPECT_EQ(annuler->Caption(), "&Annuler");
  // Packed against the right edge, 2 pixels apart without skin data.
  EXPECT_EQ(annuler->x() + annuler->width(), boite.PanelBoutons()->width());
  // x() + width() is the first pixel past a button, so adding 2 gives the left edge of its
  // right-hand neighbour.
  EXPECT_EQ(non->x() + non->width() + 2, annuler->x());
  EXPECT_EQ(oui->x() + oui->width() + 2, non->x());
  EXPECT_EQ(boite.PanelBoutons()->height(), 30);
  // Escape is sent to the No button, yet the result must be Cancel's 2 and not No's 7: the button
  // that receives the key does not decide the answer.
  EXPECT_EQ(Executer(boite, [&boite] { QTest::keyClick(boite.Bouton(B::NvBNo), Qt::Key_Escape); }), 2);
  EXPECT_EQ(boite.DernierBoutonClique(), B::NvBCancel);
}

TEST_F(BoiteSousQTest, EchapSelonLesBoutons) {
  // Without Cancel, Escape answers No (7), and NoToAll (9) wins over No when both are present.
  // Close or OK alone gives 1, and so does a box with no button.
  const std::vector<std::pair<TNvBDBoutons, int32_t>> table{{{B::NvBYes, B::NvBNo}, 7},
                                                            {{B::NvBYes, B::NvBNoToAll, B::NvBNo}, 9},
                                                            {{B::NvBFermer}, 1},
                                                            {{B::NvBOK}, 1},
                                                            {{}, 1}};
  for (const auto& [boutons, resultat] : table) {
    TNvSkinBoiteDeDialogue boite(nullptr, boutons, "", {}, nullptr);
    EXPECT_EQ(Executer(boite, [&boite] { QTest::keyClick(&boite, Qt::Key_Escape); }), resultat);
  }
}

TEST_F(BoiteSousQTest, CreerEtInterrompreFermentSansResultat) {
  for (B kind : {B::NvBCreer, B::NvBInterrompre}) {
    TNvSkinBoiteDeDialogue boite(nullptr, {kind, B::NvBOK}, "", {}, nullptr);
    int extra = 0;
    // The handler comes on top of the button's own action: the box must still close, and the
    // handler must run exactly once.
    boite.SetOnBoutonClick(kind, [&extra](QObject*) { ++extra; });
    EXPECT_EQ(Executer(boite, [&boite, kind] { boite.Bouton(kind)->click(); }), 0);
    // The result 0 also means closed without a button, so only the last clicked button tells the
    // two cases apart.
    EXPECT_EQ(boite.DernierBoutonClique(), kind);
    EXPECT_EQ(extra, 1);
  }
  // The same two buttons answer 7 to Escape, while closing the window gives 0.
  TNvSkinBoiteDeDialogue boite(nullptr, {B::NvBYes, B::NvBNo}, "", {}, nullptr);
  EXPECT_EQ(Executer(boite, [&boite] { boite.close(); }), 0) << "closed without a button";
}

TEST_F(BoiteSousQTest, AvecSkinLesBoutonsSeTouchent) {
  // Declared before the box, which receives a raw pointer to it, so that the skin data is
  // destroyed after the box.
  UniqueObjet<TNvbsSkinData> skin(Creer<TNvbsSkinData>());
  const TJeuxCouleurs menthe = JeuxCouleursMenthe();
  skin->SetSkinJeuxCouleurs(menthe);
  TNvSkinBoiteDeDialogue boite(nullptr, {B::NvBYes, B::NvBNo}, "", {}, skin.get());
  TNvbsSkinButton* oui = boite.Bouton(B::NvBYes);
  TNvbsSkinButton* non = boite.Bouton(B::NvBNo);
  EXPECT_EQ(oui->x() + oui->width(), non->x());
  EXPECT_EQ(boite.minimumWidth(), 1 + boite.TailleBouton(B::NvBYes) + boite.TailleBouton(B::NvBNo) + 16)
      << "the bar's width, without 2 pixels per button with skin data";
  EXPECT_EQ(boite.Couleur(), menthe.CouleurLight);
  EXPECT_EQ(boite.GetCouleurBordure()->CouleurActive(), menthe.CouleurFoncee);
  TNvSkinBoiteDeDialogue sansSkin(nullptr, {B::NvBYes, B::NvBNo}, "", {}, nullptr);
  // With null skin data the colour comes from the violet set's CouleurClaire, whereas the skinned
  // box above takes CouleurLight from its own set.
  EXPECT_EQ(sansSkin.Couleur(), JeuxCouleurs(EnumJeuCouleurs::Violette).CouleurClaire);
  // Each button brings 2 more pixels here, so for equal button sizes two buttons make the bar 4
  // pixels wider than with skin data.
  EXPECT_EQ(sansSkin.minimumWidth(),
            1 + sansSkin.TailleBouton(B::NvBYes) + 2 + sansSkin.TailleBouton(B::NvBNo) + 2 + 16);
}

// A frame of known size, set in its constructor, from which the box must take its inner size. Its
// child widget gives the parent search a starting point below the frame.
class CadreEssai : public TNvFrame {
 public:
  explicit CadreEssai(QWidget* AOwner) : TNvFrame(AOwner) {
    resize(250, 150);
    Champ = new QWidget(this);
  }
  QWidget* Champ;
};

TEST_F(BoiteSousQTest, TailleInterieure) {
  // With neither frame nor buttons the inner area falls back to 300 x 100.
  TNvSkinBoiteDeDialogue vide(nullptr, {}, "", {}, nullptr);
  EXPECT_EQ(vide.ClientWidthInterieur(), 300);
  EXPECT_EQ(vide.ClientHeightInterieur(), 100);
  EXPECT_EQ(vide.PanelBoutons()->size(), QSize(0, 0)) << "no button: a bar that takes no room";
  EXPECT_EQ(vide.ClientHeightInterieur(), vide.ClientHeight() - vide.Titre()->height() - 4);

  TNvSkinBoiteDeDialogue boite(nullptr, {B::NvBOK}, "", ClasseCadre<CadreEssai>(), nullptr);
  ASSERT_NE(boite.Cadre(), nullptr);
  EXPECT_EQ(boite.ClientWidthInterieur(), 250);
  EXPECT_EQ(boite.ClientHeightInterieur(), 150);
  EXPECT_EQ(boite.Cadre()->size(), QSize(250, 150));
  // The two margins of 4, the frame's 150 and the bar's 30 add up to 188 pixels besides the title.
  // The empty box above counts only one margin.
  EXPECT_EQ(boite.ClientHeight(), boite.Titre()->height() + 4 + 150 + 30 + 4);
  // The search starts at a grandchild of the box's content, so it has to climb past the frame to
  // reach the box.
  EXPECT_EQ(TNvCustomBoiteDeDialogue::GetBoiteDeDialogueParent(static_cast<CadreEssai*>(boite.Cadre())->Champ), &boite);
  QWidget seul;
  // This child has a parent but no box above it, so the climb must end in null. It is deleted with
  // its parent.
  QWidget* enfant = new QWidget(&seul);
  EXPECT_EQ(TNvCustomBoiteDeDialogue::GetBoiteDeDialogueParent(enfant), nullptr);
  EXPECT_EQ(TNvCustomBoiteDeDialogue::GetBoiteDeDialogueParent(nullptr), nullptr);
}

TEST_F(BoiteSousQTest, TitreMasqueGardeLAireDuCadre) {
  TNvSkinBoiteDeDialogue boite(nullptr, {B::NvBOK}, "Titre", ClasseCadre<CadreEssai>(), nullptr);
  const int32_t client = boite.ClientHeight();
  // The band runs from the top of the box to 4 pixels under the title. It is measured before the
  // title is hidden, as is the client height, so both describe the full layout.
  const int32_t bande = boite.Titre()->y() + boite.Titre()->height() + 4;
  boite.SetAvecTitre(false);
  EXPECT_EQ(boite.ClientHeightInterieur(), 150);
  // The box shrinks by the whole band, which is what leaves the frame its 150 pixels.
  EXPECT_EQ(boite.ClientHeight(), client - bande);
  boite.SetAvecTitre(true);
  EXPECT_EQ(boite.ClientHeight(), client);
}

}  // namespace NV_FICHIER
