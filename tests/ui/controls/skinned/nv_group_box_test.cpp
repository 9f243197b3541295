// Tests of the group boxes: the floor of BorderWidth, the title band and its colour, the activation
// passed or not to the children, the title's check box under QTest (a click, a double click, the silent
// setter), and the skinned boxes' colours and fonts from a skin data.
#include <gtest/gtest.h>

#include <set>

#include <QImage>
#include <QTest>

#include "ui/controls/skinned/nv_group_box.h"
#include "ui/controls/skins/nvbs_skin_data.h"
#include "ui/controls/support/application_qt.h"
#include "ui/controls/support/fenetre_essai.h"

using namespace nv;

namespace NV_FICHIER {

// The floor is the border's thickness plus 0.3 times the corner radius, rounded.
TEST(GroupBox, BorderWidthMinimal) {
  EXPECT_EQ(BorderWidthMinimal(1, 8), 3) << "1 + Round(2.4)";
  EXPECT_EQ(BorderWidthMinimal(1, 10), 4) << "1 + 3";
  EXPECT_EQ(BorderWidthMinimal(1, 5), 3) << "1.5 rounds to even: 2";
  // This case fixes the rounding rule: 2 + 4 = 6, where rounding halves up would give 7. The 1.5
  // above gives 2 either way.
  EXPECT_EQ(BorderWidthMinimal(2, 15), 6) << "4.5 rounds to even: 4";
}

// Supplies the window that the boxes take as parent, and Montrer for the test that needs it on
// screen.
class GroupBoxSousQTest : public test::TFenetreSousQTest {};

TEST_F(GroupBoxSousQTest, BorderWidthEtBandeDuTitre) {
  TNvCustomGroupBox boite(FFenetre.get());
  EXPECT_EQ(boite.BorderWidth(), 10);
  // A value under the floor is raised to it, not refused: 2 becomes 3.
  boite.SetBorderWidth(2);
  EXPECT_EQ(boite.BorderWidth(), 3);
  // The floor rises with the radius: 1 + 0.3 × 10 = 4, so the same request for 2 now gives 4.
  boite.SetRayonCourbure(10);
  boite.SetBorderWidth(2);
  EXPECT_EQ(boite.BorderWidth(), 4);
  EXPECT_TRUE(boite.GetBordure());
  EXPECT_EQ(boite.GetLargeurBordure(), 1u);
  EXPECT_EQ(boite.GetCouleurBordure()->CouleurActive(), 0x00B3B3B3u);
  // Children are laid out inside these margins. Three sides would need just BorderWidth; the top
  // adds the height of the title's line, or the content would run under the title.
  const QMargins marges = boite.contentsMargins();
  EXPECT_EQ(marges.left(), 4);
  EXPECT_EQ(marges.bottom(), 4);
  EXPECT_EQ(marges.top(), 4 + boite.HauteurLigne()) << "the title band lies above the content";
}

TEST_F(GroupBoxSousQTest, TitreNoirPuisGrisInactif) {
  TNvCustomGroupBox boite(FFenetre.get());
  TFont rouge = boite.Police();
  // Red differs from both colours a title may take, so any red pixel would betray the font's
  // colour being used.
  rouge.Couleur = clRed;
  boite.SetPolice(rouge);
  EXPECT_EQ(boite.CouleurTitre(), clBlack) << "whatever the font's colour";
  boite.SetCaption("WWW");
  boite.resize(120, 60);
  // The colours the title's pixels take, the outline's below the band left out.
  const auto couleursDuTitre = [&boite] {
    // Renders the box into an image, so no window has to be shown.
    QImage image(boite.size(), QImage::Format_RGB32);
    // A new QImage has undefined contents; without this fill, leftover pixels could pass for title
    // colours.
    image.fill(Qt::white);
    boite.render(&image);
    std::set<QRgb> couleurs;
    // Rows stop at the title's line height and columns at 39. The mask removes the alpha byte that
    // RGB32 pixels carry, so the set can be searched with bare RGB values.
    for (int y = 0; y < boite.HauteurLigne(); ++y)
      for (int x = 2; x < 40; ++x) couleurs.insert(image.pixel(x, y) & 0xFFFFFFu);
    return couleurs;
  };
  EXPECT_TRUE(couleursDuTitre().count(0x000000u));
  EXPECT_FALSE(couleursDuTitre().count(0xFF0000u));
  // The lambda renders again at each call, so the next checks see the disabled title.
  boite.setEnabled(false);
  EXPECT_EQ(boite.CouleurTitre(), 0x00B3B3B3u);
  EXPECT_TRUE(couleursDuTitre().count(0xB3B3B3u));
  EXPECT_FALSE(couleursDuTitre().count(0x000000u));
}

TEST_F(GroupBoxSousQTest, GestionActivation) {
  // The same steps run with the management on and off; off is the control case that shows which
  // effects come from it.
  for (const bool gestion : {true, false}) {
    TNvCustomGroupBox boite(FFenetre.get());
    boite.SetGestionActivation(gestion);
    auto* enfant = new QWidget(&boite);
    // A grandchild is included because the activation must go down the whole tree, not just to
    // direct children.
    auto* petitEnfant = new QWidget(enfant);
    int activations = 0;
    boite.SetSurActivation([&activations](QObject*) { ++activations; });
    boite.setEnabled(false);
    // Qt reports the children of a disabled parent as disabled in any case, so isEnabled would not
    // tell the two modes apart. This attribute marks a widget disabled explicitly.
    EXPECT_EQ(enfant->testAttribute(Qt::WA_ForceDisabled), gestion) << gestion;
    EXPECT_EQ(petitEnfant->testAttribute(Qt::WA_ForceDisabled), gestion) << gestion;
    boite.setEnabled(true);
    EXPECT_TRUE(enfant->isEnabled());
    // One call for the two changes of state: disabling raises nothing, and without the management
    // enabling raises nothing either.
    EXPECT_EQ(activations, gestion ? 1 : 0) << "SurActivation on enabling again";
  }
}

TEST_F(GroupBoxSousQTest, BandeDeLaCaseALaHauteurDeSonCadre) {
  TNvCustomCheckBoxGroupBox boite(FFenetre.get());
  TFont police = boite.Police();
  // A font whose "W" is 13 pixels high.
  for (int taille = 4; taille < 40 && boite.HauteurLigne() != 13; ++taille) {
    police.Taille = taille;
    boite.SetPolice(police);
  }
  // Line heights differ with the fonts installed, so the size is searched for, not written down.
  // If no size gives 13 the figures below have no meaning, and the test stops.
  ASSERT_EQ(boite.HauteurLigne(), 13);
  boite.SetHauteurCadreCB(11);
  // The band is the taller of the line and the check box's frame: 13 against 11 gives 13, and 13
  // against 16 gives 16. The top margin follows it.
  EXPECT_EQ(boite.HauteurBandeTitre(), 13);
  EXPECT_EQ(boite.contentsMargins().top(), boite.BorderWidth() + 13);
  boite.SetHauteurCadreCB(16);
  EXPECT_EQ(boite.HauteurBandeTitre(), 16);
  EXPECT_EQ(boite.contentsMargins().top(), boite.BorderWidth() + 16);
}

TEST_F(GroupBoxSousQTest, CaseDuTitreSousQTest) {
  auto* boite = new TNvCustomCheckBoxGroupBox(FFenetre.get());
  boite->setGeometry(10, 10, 200, 120);
  auto* enfant = new QWidget(boite);
  EXPECT_TRUE(boite->Caption().empty());
  int clics = 0;
  boite->SetOnCBClick([&clics](QObject*) { ++clics; });
  Montrer();
  TNvCustomCheckBox* cb = boite->CheckBox();
  EXPECT_EQ(cb->y(), 0) << "in the title band, above the content";
  // The added 1 makes this "at most": the frame may end exactly where the content begins.
  EXPECT_LT(cb->y() + cb->HauteurCadre(), boite->contentsRect().top() + 1);
  EXPECT_FALSE(cb->TabStop());
  const QPoint sur(cb->width() / 2, cb->height() / 2);
  QTest::mouseClick(cb, Qt::LeftButton, {}, sur);
  EXPECT_TRUE(boite->CBChecked()) << "an empty caption still shows its check box";
  EXPECT_EQ(clics, 1);
  EXPECT_TRUE(enfant->isEnabled()) << "the box changes nothing else";
  // Unchecks the box and brings the count to 2, so the double click that follows starts from
  // unchecked.
  QTest::mouseClick(cb, Qt::LeftButton, {}, sur);
  // A double click: press, release, then the second press arrives as a double click before its release.
  QTest::mousePress(cb, Qt::LeftButton, {}, sur);
  QTest::mouseRelease(cb, Qt::LeftButton, {}, sur);
  QMouseEvent dbl(QEvent::MouseButtonDblClick, QPointF(sur), cb->mapToGlobal(QPointF(sur)), Qt::LeftButton,
                  Qt::LeftButton, {});
  // The first press and release have already checked the box, for a count of 3. This event and its
  // release must add nothing, unlike on a check box used alone, where a double click toggles
  // twice.
  QApplication::sendEvent(cb, &dbl);
  QTest::mouseRelease(cb, Qt::LeftButton, {}, sur);
  EXPECT_TRUE(boite->CBChecked()) << "a double click toggles once";
  EXPECT_EQ(clics, 3);
  EXPECT_FALSE(cb->CliqueGauche()) << "the box is up again";
  // The silent setter leaves the box unchecked, so SetCBChecked below is a real change and raises
  // the fourth click.
  boite->InitialiserChecked(false);
  EXPECT_FALSE(boite->CBChecked());
  EXPECT_EQ(clics, 3) << "InitialiserChecked is silent";
  boite->SetCBChecked(true);
  EXPECT_EQ(clics, 4);
  // The title is drawn by the check box, so the caption has to reach it as well as being returned
  // by the group box.
  boite->SetCaption("Options");
  EXPECT_EQ(cb->Caption(), "Options");
  EXPECT_EQ(boite->Caption(), "Options");
}

TEST_F(GroupBoxSousQTest, BoitesSkinnees) {
  UniqueObjet<TNvbsSkinData> skin(Creer<TNvbsSkinData>());
  const TJeuxCouleurs menthe = JeuxCouleursMenthe();
  skin->SetSkinJeuxCouleurs(menthe);
  // The two fonts differ in name, size and colour, so a box that took the other one's font would
  // fail the comparison.
  TFont groupe("Tahoma", 10, {}, 0x00123456);
  TFont caseACocher("Verdana", 9, {}, 0x00654321);
  // GetFont gives access to the skin's own font, so assigning to it changes the skin. This is done
  // before any box receives the skin.
  skin->GetFont(EnumModeleFont::MF_GROUPBOX) = groupe;
  skin->GetFont(EnumModeleFont::MF_CHECKBOX) = caseACocher;

  TNvSkinGroupBox boite(FFenetre.get());
  boite.SetNvSkinData(skin.get());
  EXPECT_EQ(boite.GetCouleurBordure()->CouleurActive(), menthe.CouleurMoyen1);
  EXPECT_EQ(boite.Police(), groupe);
  TNvSkinGroupBox sansPolice(FFenetre.get());
  // Set before the skin arrives, since that is when the font would be taken; the box then keeps
  // its Arial.
  sansPolice.NvSkinInformations().SetUseSkinFont(false);
  sansPolice.SetNvSkinData(skin.get());
  EXPECT_EQ(sansPolice.Police().Nom, "Arial");

  TNvSkinCheckBoxGroupBox cbBoite(FFenetre.get());
  // The same refusal has no effect on this kind of box: the check box font is still taken, both by
  // the group box and by the check box in its title.
  cbBoite.NvSkinInformations().SetUseSkinFont(false);
  cbBoite.SetNvSkinData(skin.get());
  EXPECT_EQ(cbBoite.Color(), menthe.CouleurLight);
  EXPECT_EQ(cbBoite.CouleurCocheCB(), menthe.CouleurFoncee);
  EXPECT_EQ(cbBoite.CouleurClickCB(), menthe.CouleurMoyen1);
  EXPECT_EQ(cbBoite.GetCouleurBordure()->CouleurActive(), menthe.CouleurMoyen1);
  EXPECT_EQ(cbBoite.Police(), caseACocher) << "whatever UseSkinFont says";
  EXPECT_EQ(cbBoite.CheckBox()->Police(), caseACocher);
}

}  // namespace NV_FICHIER
