// Tests of the title strip: the layout (buttons from the right, the caption's width and height, the
// minimum height, the vertical alignments), the custom buttons' order, the toggle, the help button
// through the form assistant (a recording double) or its click event, hints of missing buttons, and
// the skinned strips' colours and pictures from a skin data.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QTest>

#include "ui/controls/skins/nvbs_skin_data.h"
#include "ui/controls/skins/panel_titre.h"
#include "ui/controls/skins/skin_panel_titre.h"
#include "ui/controls/support/application_qt.h"
#include "ui/controls/support/monsieur_fiche_essai.h"

using namespace nv;

namespace NV_FICHIER {

// Button lefts are listed from the right edge inward. The first is 300 - 26 = 274 and the next 274
// - 26 = 248, so an 18 pixel button leaves 8 pixels free on its right.
TEST(DispositionTitre, BoutonsEtLibelle) {
  const TDispositionTitre d = CalculerDispositionTitre(300, 22, 2, false, true, Qt::AlignTop, [](int) { return 13; });
  EXPECT_EQ(d.GaucheBoutons, (std::vector<int32_t>{274, 248}));
  EXPECT_EQ(d.GaucheLibelle, 8);
  // The caption runs from its left up to the last button placed: 248 - 8 = 240. With an image it
  // starts at 34, so the same right end leaves 248 - 34 = 214.
  EXPECT_EQ(d.LargeurLibelle, 240);
  EXPECT_EQ(d.HautBoutons, 2);
  EXPECT_EQ(d.HautLibelle, 4);
  // With an image the caption starts 26 further.
  const TDispositionTitre i = CalculerDispositionTitre(300, 22, 2, true, true, Qt::AlignTop, [](int) { return 13; });
  EXPECT_EQ(i.GaucheLibelle, 34);
  EXPECT_EQ(i.LargeurLibelle, 214);
}

// The fifth argument lets the height follow the caption: the measured text plus 8, but at least
// 22. So 39 gives 47, while 13 + 8 = 21 is raised to 22 and even shrinks a strip of 60. With
// false, the given 60 stays.
TEST(DispositionTitre, HauteurSelonLeLibelle) {
  EXPECT_EQ(CalculerDispositionTitre(300, 22, 0, false, true, Qt::AlignTop, [](int) { return 39; }).Hauteur, 47);
  EXPECT_EQ(CalculerDispositionTitre(300, 60, 0, false, true, Qt::AlignTop, [](int) { return 13; }).Hauteur, 22);
  EXPECT_EQ(CalculerDispositionTitre(300, 60, 0, false, false, Qt::AlignTop, [](int) { return 13; }).Hauteur, 60);
  // A strip narrower than its buttons: the caption has no width.
  EXPECT_EQ(CalculerDispositionTitre(30, 22, 2, false, true, Qt::AlignTop, nullptr).LargeurLibelle, 0);
}

// With 18 pixel buttons and a 13 pixel text in a height of 30, centring gives (30 - 18) / 2 = 6
// and (30 - 13) / 2 = 8, rounded down. At the bottom, the buttons keep 2 pixels below them (30 -
// 18 - 2 = 10) and the caption 4 (30 - 13 - 4 = 13).
TEST(DispositionTitre, AlignementsVerticaux) {
  const auto haut = [](Qt::Alignment AAlignement, int32_t AHauteur) {
    // The height must not follow the caption here, or the 30 and the 1 under test would be
    // replaced.
    return CalculerDispositionTitre(300, AHauteur, 1, false, false, AAlignement, [](int) { return 13; });
  };
  EXPECT_EQ(haut(Qt::AlignVCenter, 30).HautBoutons, 6);
  EXPECT_EQ(haut(Qt::AlignVCenter, 30).HautLibelle, 8);
  EXPECT_EQ(haut(Qt::AlignBottom, 30).HautBoutons, 10);
  EXPECT_EQ(haut(Qt::AlignBottom, 30).HautLibelle, 13);
  // In a strip only 1 high the buttons' top is 1, not the 2 they have at a height of 22.
  EXPECT_EQ(haut(Qt::AlignTop, 1).HautBoutons, 1);
}

class PanelTitre : public ::testing::Test {
 protected:
  void SetUp() override { test::AssurerApplicationQt(); }
};

TEST_F(PanelTitre, BoutonsFermerEtAide) {
  TNvPanelTitre titre;
  titre.resize(300, 22);
  titre.SetBoutonFermer(true);
  titre.SetBoutonAide(true);
  EXPECT_EQ(titre.ControleBouton(EnumBoutonTitre::Fermer)->geometry(), QRect(274, 2, 18, 18));
  EXPECT_EQ(titre.ControleBoutonAide()->geometry(), QRect(248, 2, 18, 18));
  EXPECT_EQ(titre.LabelTitre()->x(), 8);
  EXPECT_EQ(titre.LabelTitre()->width(), 240);
  EXPECT_EQ(titre.height(), 22) << "an empty caption keeps the minimum";
  // This position lies 8 pixels left of the leftmost button: 248 - 8 = 240.
  EXPECT_EQ(titre.PositionAvantPermierBouton(), 240);
  titre.SetBoutonFermer(false);
  EXPECT_FALSE(titre.BoutonFermer());
  // Removing the close button closes the gap: the help button slides from 248 to the outermost
  // place.
  EXPECT_EQ(titre.ControleBoutonAide()->x(), 274);
}

TEST_F(PanelTitre, HauteurSuitLeLibelle) {
  TNvPanelTitre titre;
  titre.resize(120, 22);
  int changements = 0;
  int32_t nouvelle = 0;
  int32_t ancienne = 0;
  // The handler is set after the resize, so the count covers caption changes only.
  titre.SurHauteurChange = [&](QObject* ASender, int32_t AAncienne, int32_t ANouvelle) {
    EXPECT_EQ(ASender, &titre);
    ancienne = AAncienne;
    nouvelle = ANouvelle;
    ++changements;
  };
  titre.SetCaption("Un titre assez long pour tenir sur plusieurs lignes de la bande");
  const QFontMetrics mesure(titre.LabelTitre()->font());
  const int32_t lignes =
      mesure.boundingRect(QRect(0, 0, 104, 0), Qt::TextWordWrap, QString::fromStdString(titre.Caption())).height();
  // Stops the test if the text fits on one line, since the height checks below would then prove
  // nothing about wrapping.
  ASSERT_GT(lignes, mesure.height());
  EXPECT_EQ(changements, 1);
  EXPECT_EQ(ancienne, 22);
  EXPECT_EQ(nouvelle, lignes + 8);
  EXPECT_EQ(titre.height(), lignes + 8);
  // Emptying the caption brings the strip back to its minimum, and this shrinking is notified like
  // the growth.
  titre.SetCaption("");
  EXPECT_EQ(titre.height(), 22);
  EXPECT_EQ(changements, 2);
}

TEST_F(PanelTitre, BoutonsPersonnalises) {
  TNvPanelTitre titre;
  titre.resize(300, 22);
  titre.SetBoutonFermer(true);
  TNvFlatBoutonImage* a = titre.AjouterUnBouton(-1, "A");
  // Index 0 inserts in front of A, which had been added with -1. The list's order is also the
  // order of placing, from the standard buttons leftwards: B at 274 - 26 = 248, then A at 222.
  TNvFlatBoutonImage* b = titre.AjouterUnBouton(0, "B");
  EXPECT_EQ(titre.BoutonsPerso(), (std::vector<TNvFlatBoutonImage*>{b, a}));
  EXPECT_EQ(b->x(), 248) << "just left of the standard buttons";
  EXPECT_EQ(a->x(), 222);
  EXPECT_EQ(titre.PositionAvantPermierBouton(), 214);
  EXPECT_TRUE(titre.BoutonPersoExiste("a"));
  // Names are matched without regard to case, so "a" removes the button added as "A".
  titre.SupprimerUnBouton("a");
  EXPECT_FALSE(titre.BoutonPersoExiste("A"));
  EXPECT_EQ(titre.BoutonsPerso(), (std::vector<TNvFlatBoutonImage*>{b}));
  // Removing an unknown name must simply return; an exception here would fail the test.
  titre.SupprimerUnBouton("absent");
}

TEST_F(PanelTitre, BasculeDesCours) {
  TNvPanelTitre titre;
  titre.SetBasculeCours(true);
  TNvFlatBoutonImage* bascule = titre.ControleBoutonBasculeCours();
  ASSERT_TRUE(bascule);
  // The button's down state is the opposite of AfficherCoursSelection: up while it is true, down
  // once it is false.
  EXPECT_FALSE(bascule->Down());
  int clics = 0;
  titre.OnBasculeCoursClick = [&](QObject*) {
    ++clics;
    // The property has already changed when the event runs, so a handler can read the new state.
    EXPECT_FALSE(titre.AfficherCoursSelection());
  };
  bascule->Click();
  EXPECT_FALSE(titre.AfficherCoursSelection());
  EXPECT_TRUE(bascule->Down());
  EXPECT_EQ(clics, 1);
  titre.SetAfficherCoursSelection(true);
  EXPECT_FALSE(bascule->Down());
  // Switching the toggle off takes its control away; the pointer kept in bascule is not used after
  // this.
  titre.SetBasculeCours(false);
  EXPECT_EQ(titre.ControleBoutonBasculeCours(), nullptr);
}

TEST_F(PanelTitre, AideParLAssistantSinonParLEvenement) {
  TNvPanelTitre titre;
  titre.SetBoutonAide(true);
  int clics = 0;
  titre.OnAideClick = [&](QObject*) { ++clics; };
  // Without an assistant: the event, whatever the identifier.
  titre.SetIdentifiantAide("AideFiche");
  titre.ControleBoutonAide()->Click();
  EXPECT_EQ(clics, 1);
  EXPECT_EQ(titre.HintBoutonAide(), "");
  {
    // The recording assistant is in place only for this block; the check after it verifies that
    // none remains.
    test::TEnregistrementMonsieurFiche enregistrement;
    enregistrement.Assistant().Titres["AideFiche"] = "Aide de la fiche";
    // Setting the same identifier again is not skipped: it fetches the title from the assistant,
    // which was absent the first time.
    titre.SetIdentifiantAide("AideFiche");
    EXPECT_EQ(titre.HintBoutonAide(), "Aide de la fiche");
    EXPECT_EQ(titre.ControleBoutonAide()->toolTip().toStdString(), "Aide de la fiche");
    titre.ControleBoutonAide()->Click();
    EXPECT_EQ(clics, 1) << "the assistant shows the help";
    // One title request in all: reading the hint uses the stored text and does not ask the
    // assistant again.
    EXPECT_EQ(enregistrement.Assistant().Appels,
              (std::vector<std::string>{"TitreAide AideFiche", "AfficherAide AideFiche"}));
    // Without an identifier: the event.
    titre.SetIdentifiantAide("");
    titre.ControleBoutonAide()->Click();
    EXPECT_EQ(clics, 2);
    EXPECT_FALSE(titre.ControleBoutonAide()->ShowHint());
  }
  EXPECT_FALSE(GetMonsieurFiche());
}

TEST_F(PanelTitre, BoutonsAbsentsEtEtats) {
  TNvPanelTitre titre;
  // The Contact button does not exist yet: setting its hint is accepted without effect, and its
  // states read as false.
  titre.SetHintBouton(EnumBoutonTitre::Contact, "Contact");
  EXPECT_FALSE(titre.BoutonDown(EnumBoutonTitre::Contact));
  EXPECT_FALSE(titre.BoutonEnabled(EnumBoutonTitre::Contact));
  titre.SetBouton(EnumBoutonTitre::Contact, true);
  titre.SetBoutonDown(EnumBoutonTitre::Contact, true);
  EXPECT_TRUE(titre.BoutonDown(EnumBoutonTitre::Contact)) << "a toggle of group 3";
  EXPECT_EQ(titre.ControleBouton(EnumBoutonTitre::Contact)->toolTip(), "") << "the earlier hint went nowhere";
  titre.SetBoutonMaximiser(true);
  EXPECT_TRUE(titre.BoutonMaximiser());
  // The strip is never shown, so isVisible would be false for both buttons; isVisibleTo tells
  // whether the button itself is hidden within the strip.
  EXPECT_FALSE(titre.ControleBoutonRestaurer()->isVisibleTo(&titre));
  titre.SetVisibiliteMaximiser(false);
  EXPECT_TRUE(titre.ControleBoutonRestaurer()->isVisibleTo(&titre));
  // Maximise and restore share one place and take turns being visible, and a click on restore
  // raises the maximise event.
  EXPECT_EQ(titre.ControleBoutonRestaurer()->x(), titre.ControleBoutonMaximiser()->x());
  int clics = 0;
  titre.OnMaximiserClick = [&](QObject*) { ++clics; };
  titre.ControleBoutonRestaurer()->Click();
  EXPECT_EQ(clics, 1);
}

// --- Skinned strips --------------------------------------------------------------------------------

class SkinPanelTitre : public PanelTitre {
 protected:
  void SetUp() override {
    // The base creates the Qt application, which must exist before the widgets of the tests.
    PanelTitre::SetUp();
    FSkin.reset(Creer<TNvbsSkinData>());
    auto* croix = Creer<TBitmap>();
    croix->SetTaille(108, 18);
    FSkin->AddImageASkinnee(croix, "CroixPourFermetureFenetre", false, nullptr);
    FSkin->SetSkinJeuxCouleurs(JeuxCouleursOlive());
    // The last colour set applied is the one the strips must show; the tests compare with Souris,
    // not Olive.
    FSkin->SetSkinJeuxCouleurs(JeuxCouleursSouris());
  }
  // The strips receive this object as a plain pointer. Being local to each test body, they are
  // destroyed before the fixture's skin.
  UniqueObjet<TNvbsSkinData> FSkin;
};

TEST_F(SkinPanelTitre, TitrePrincipalEtSecondaire) {
  TNvSkinPanelTitre titre;
  titre.SetBoutonFermer(true);
  EXPECT_EQ(titre.ControleBouton(EnumBoutonTitre::Fermer)->Bitmap(), nullptr) << "no picture without a skin";
  titre.SetNvSkinData(FSkin.get());
  const TJeuxCouleurs souris = JeuxCouleursSouris();
  EXPECT_EQ(titre.Color(), souris.CouleurFoncee);
  EXPECT_EQ(titre.CouleurDebutDegrade(), souris.CouleurFoncee);
  EXPECT_EQ(titre.CouleurFinDegrade(), souris.CouleurMoyen1);
  EXPECT_EQ(titre.Police(), FSkin->GetFont(EnumModeleFont::MF_PANELTITRE));
  // The button was made before the skin was given, so applying a skin must also update existing
  // buttons. The width of 108 identifies the fixture's picture.
  ASSERT_TRUE(titre.ControleBouton(EnumBoutonTitre::Fermer)->Bitmap());
  EXPECT_EQ(titre.ControleBouton(EnumBoutonTitre::Fermer)->Bitmap()->Largeur(), 108);
  EXPECT_FALSE(titre.GetParentRayonCourbure());
  // Changing the type takes effect at once, without giving the skin again.
  titre.SetTypeTitre(EnumTypeTitre::TT_Secondaire);
  EXPECT_EQ(titre.Color(), souris.CouleurMoyen1);
  EXPECT_EQ(titre.CouleurDebutDegrade(), souris.CouleurMoyen1);
  EXPECT_EQ(titre.Police(), FSkin->GetFont(EnumModeleFont::MF_PANELTITRESECONDAIRE));
}

TEST_F(SkinPanelTitre, TitreDeDialogueInactif) {
  TNvSkinPanelTitreDlg titre;
  EXPECT_FALSE(titre.Degrade());
  titre.SetNvSkinData(FSkin.get());
  const TJeuxCouleurs souris = JeuxCouleursSouris();
  EXPECT_EQ(titre.Color(), souris.CouleurFoncee);
  EXPECT_EQ(titre.Police().Couleur, clWhite);
  titre.SetActive(false);
  EXPECT_EQ(titre.Color(), souris.CouleurMoyen1);
  EXPECT_EQ(titre.Police().Couleur, souris.CouleurLight);
  // An inactive strip has the same colour at both ends of its gradient, so it would look flat even
  // if the gradient were drawn.
  EXPECT_EQ(titre.CouleurDebutDegrade(), souris.CouleurMoyen1);
  EXPECT_EQ(titre.CouleurFinDegrade(), souris.CouleurMoyen1);
}

}  // namespace NV_FICHIER
