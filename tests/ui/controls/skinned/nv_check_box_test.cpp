// Tests of the check box and the radio button: the auto size and the box sizes' limits, then under
// QTest the grayed cycle, the setters with and without their click, one OnClick per group change and
// groups per parent, Space on release, the double click, the accelerator.
#include <gtest/gtest.h>

#include <QTest>

#include "ui/controls/skinned/nv_check_box.h"
#include "ui/controls/skins/nvbs_skin_data.h"
#include "ui/controls/support/application_qt.h"
#include "ui/controls/support/fenetre_essai.h"

using namespace nv;
using S = TCheckBoxState;

namespace NV_FICHIER {

// The width is caption + box + gap. The height is the largest of the caption's height + 2, the
// line's height + 2 and the box's height, plus 4: a line of 14 gives 16 + 4 = 20.
TEST(CaseACocher, TailleAutomatique) {
  // The default box (11) and a line of 14: 20 high; an empty caption leaves the box and 2 pixels.
  EXPECT_EQ(TailleAutoCBRB(QSize(0, 14), 14, 11, 11, 2), QSize(13, 20));
  // 40 + 11 + 14 = 65; the last argument is the gap between box and caption.
  EXPECT_EQ(TailleAutoCBRB(QSize(40, 14), 14, 11, 11, 14), QSize(65, 20));
  EXPECT_EQ(TailleAutoCBRB(QSize(0, 14), 14, 11, 11, 12).width(), 23) << "an empty radio button";
  // The caption, 40 high, exceeds the line of 14 and decides: 40 + 2 + 4 = 46.
  EXPECT_EQ(TailleAutoCBRB(QSize(30, 40), 14, 11, 11, 14).height(), 46) << "a wrapped caption";
  // The box, 30 high, exceeds 10 + 2 and decides: 30 + 4 = 34.
  EXPECT_EQ(TailleAutoCBRB(QSize(0, 10), 10, 11, 30, 2).height(), 34) << "a box taller than the text";
}

// The base supplies the window FFenetre, parent of the controls, and Montrer to show it. Controls
// declared on the stack are destroyed before the window and leave its list of children; those made
// with new are deleted by their parent.
class CaseSousQTest : public test::TFenetreSousQTest {};

TEST_F(CaseSousQTest, CouleursDuSkin) {
  UniqueObjet<TNvbsSkinData> skin(Creer<TNvbsSkinData>());
  const TJeuxCouleurs menthe = JeuxCouleursMenthe();
  skin->SetSkinJeuxCouleurs(menthe);
  TNvSkinCheckBox boite(FFenetre.get());
  TNvSkinRadioButton radio(FFenetre.get());
  // Read before the skin is applied, so that it can be compared afterwards without writing the
  // default colour here.
  const TColor clicRadio = radio.CouleurClick();
  boite.SetNvSkinData(skin.get());
  radio.SetNvSkinData(skin.get());
  EXPECT_EQ(boite.CouleurCoche(), menthe.CouleurFoncee);
  EXPECT_EQ(boite.CouleurClick(), menthe.CouleurMoyen1);
  EXPECT_EQ(radio.CouleurCoche(), menthe.CouleurFoncee);
  EXPECT_EQ(radio.CouleurClick(), clicRadio) << "the radio button keeps its pressed colour";
  EXPECT_TRUE(boite.ParentColor());
  EXPECT_EQ(boite.Color(), 0x00F2F2F2u) << "the parent's colour shows: its own is left alone";
}

TEST_F(CaseSousQTest, LimitesDesTailles) {
  TNvCustomCheckBox boite(FFenetre.get());
  // The height stops at 4, and the mark keeps one pixel free on each side: 4 - 2 = 2.
  boite.SetHauteurCadre(3);
  EXPECT_EQ(boite.HauteurCadre(), 4);
  EXPECT_EQ(boite.HauteurCoche(), 2) << "the mark follows the box down";
  TNvCustomCheckBox autre(FFenetre.get());
  // Here the larger mark pushes the box up instead of being held back: 20 + 2 = 22.
  autre.SetHauteurCoche(20);
  EXPECT_EQ(autre.HauteurCadre(), 22);
  // The width has its own floor, 5 and not 4, and the mark follows it to 5 - 2 = 3.
  autre.SetLargeurCadre(1);
  EXPECT_EQ(autre.LargeurCadre(), 5);
  EXPECT_EQ(autre.LargeurCoche(), 3);
  TNvCustomRadioButton radio(FFenetre.get());
  // The ring and the dot do not push each other as the check box's sizes do: each stops at the
  // other, so both end at 5.
  radio.SetDiametreBouton(2);
  EXPECT_EQ(radio.DiametreBouton(), 5) << "never below the dot";
  radio.SetDiametreCoche(9);
  EXPECT_EQ(radio.DiametreCoche(), 5) << "never above the ring";
  // Auto size from the caption with the control's own line height.
  TNvCustomCheckBox vide(FFenetre.get());
  // Setting the caption recomputes the size: 0 + 11 + 2 = 13 wide. The height depends on the font,
  // so it is compared through the control's own line height.
  vide.SetCaption("");
  EXPECT_EQ(vide.width(), 13);
  EXPECT_EQ(vide.height(), std::max(vide.HauteurLigne() + 2, 11) + 4);
}

TEST_F(CaseSousQTest, CycleGriseEtSetters) {
  TNvCustomCheckBox boite(FFenetre.get());
  int clics = 0;
  boite.OnClick = [&clics](QObject*) { ++clics; };
  // Allows the third state; the clicks then go round from unchecked to grayed, checked and
  // unchecked again.
  boite.SetAllowGrayed(true);
  Montrer();
  std::vector<S> etats;
  for (int i = 0; i < 3; ++i) {
    QTest::mouseClick(&boite, Qt::LeftButton, {}, QPoint(5, 5));
    etats.push_back(boite.State());
  }
  EXPECT_EQ(etats, (std::vector<S>{S::cbGrayed, S::cbChecked, S::cbUnchecked}));
  EXPECT_EQ(clics, 3);
  // SetChecked clicks only on a change, whereas SetState, called next, clicks even with the state
  // already in force. Callers must not treat the two as equivalent.
  boite.SetChecked(false);
  EXPECT_EQ(clics, 3) << "no change, no click";
  boite.SetState(S::cbUnchecked);
  EXPECT_EQ(clics, 4) << "the state written again clicks";
  // The two Initialiser methods do change the state, from unchecked to grayed and then checked,
  // but leave the count at 4.
  boite.InitialiserEtat(S::cbGrayed);
  boite.InitialiserChecked(true);
  EXPECT_EQ(clics, 4);
  EXPECT_TRUE(boite.Checked());
  // A grayed box set to false still changes state, from grayed to unchecked, so this case clicks
  // where the same call on an unchecked box did not.
  boite.InitialiserEtat(S::cbGrayed);
  boite.SetChecked(false);
  EXPECT_EQ(clics, 5) << "a grayed box unchecked clicks";
  EXPECT_EQ(boite.State(), S::cbUnchecked);
}

TEST_F(CaseSousQTest, GroupesDeBoutonsRadio) {
  auto* panneau = new QWidget(FFenetre.get());
  std::vector<TNvCustomRadioButton*> radios;
  std::vector<int> clics(4, 0);
  for (int i = 0; i < 3; ++i) {
    // The first two buttons share the window and the third sits in the panel; the parent alone
    // decides the group.
    auto* radio = new TNvCustomRadioButton(i < 2 ? FFenetre.get() : panneau);
    // The index is captured by value because it changes with the loop, the counters by reference
    // because they are read at the end.
    radio->OnClick = [&clics, i](QObject*) { ++clics[static_cast<size_t>(i)]; };
    radios.push_back(radio);
  }
  // Two buttons of one group can be checked together this way: the silent setter does not uncheck
  // the others, so a caller must initialise just one of them.
  radios[0]->InitialiserChecked(true);
  radios[1]->InitialiserChecked(true);
  EXPECT_TRUE(radios[0]->Checked()) << "silent: the group is left alone";
  // Unchecked first, because the next call needs a real change to clear the group. This step
  // raises no click: the total for the button ends at 1.
  radios[1]->SetChecked(false);
  radios[1]->SetChecked(true);
  EXPECT_FALSE(radios[0]->Checked());
  // A button cleared by its group also gives up its tab stop, and its own OnClick stays silent.
  EXPECT_FALSE(radios[0]->TabStop());
  EXPECT_EQ(clics, (std::vector<int>{0, 1, 0, 0})) << "one click, on the button checked";
  radios[2]->SetChecked(true);
  EXPECT_TRUE(radios[1]->Checked()) << "another parent, another group";
  Montrer();
  radios[1]->move(0, 50);
  QTest::mouseClick(radios[1], Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_EQ(clics[1], 1) << "a checked radio button clicked changes nothing";
  int doubles = 0;
  radios[1]->OnDblClick = [&doubles](QObject*) { ++doubles; };
  QTest::mouseDClick(radios[1], Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_EQ(doubles, 1);
}

TEST_F(CaseSousQTest, LesFlechesPassentAuBoutonVoisin) {
  std::vector<TNvCustomRadioButton*> radios;
  for (int i = 0; i < 3; ++i) {
    radios.push_back(new TNvCustomRadioButton(FFenetre.get()));
    radios.back()->move(0, 20 * i);
  }
  // The window is shown before the focus is used, since the arrows act on the button that has it.
  Montrer();
  radios[0]->SetChecked(true);
  radios[0]->setFocus();
  // Down moves from button 0 to button 1, Up returns to 0, and a further Up goes round to 2. Each
  // move checks the button it reaches, with no Space or click.
  QTest::keyClick(radios[0], Qt::Key_Down);
  EXPECT_TRUE(radios[1]->hasFocus());
  EXPECT_TRUE(radios[1]->Checked()) << "the focus taken from a radio button clicks it";
  EXPECT_FALSE(radios[0]->Checked());
  QTest::keyClick(radios[1], Qt::Key_Up);
  EXPECT_TRUE(radios[0]->Checked());
  QTest::keyClick(radios[0], Qt::Key_Up);
  EXPECT_TRUE(radios[2]->Checked()) << "round from the first to the last";
}

TEST_F(CaseSousQTest, EspaceAuRelachementDoubleClicEtAccelerateur) {
  auto* boite = new TNvCustomCheckBox(FFenetre.get());
  boite->SetCaption("&Accepter");
  auto* radio = new TNvCustomRadioButton(FFenetre.get());
  radio->move(0, 40);
  Montrer();
  boite->setFocus();
  QTest::keyPress(boite, Qt::Key_Space);
  EXPECT_FALSE(boite->Checked()) << "the press alone does nothing";
  QTest::keyRelease(boite, Qt::Key_Space);
  EXPECT_TRUE(boite->Checked());
  // The focus comes from a check box here, not from another radio button, so receiving it must not
  // check the button either.
  radio->setFocus();
  QTest::keyClick(radio, Qt::Key_Space);
  EXPECT_FALSE(radio->Checked()) << "a radio button ignores Space";
  int clics = 0;
  boite->OnClick = [&clics](QObject*) { ++clics; };
  // A second quick click arrives as a double click between its press and its release.
  QTest::mouseClick(boite, Qt::LeftButton, {}, QPoint(5, 5));
  // Built and sent by hand because the event has to stand alone, between the click above and the
  // release below, in place of a second press.
  QMouseEvent dbl(QEvent::MouseButtonDblClick, QPointF(5, 5), boite->mapToGlobal(QPointF(5, 5)), Qt::LeftButton,
                  Qt::LeftButton, {});
  QApplication::sendEvent(boite, &dbl);
  QTest::mouseRelease(boite, Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_EQ(clics, 2) << "a double click toggles twice";
  EXPECT_TRUE(boite->Checked());
  // The key goes to the window, not to the box: the accelerator, the letter after the ampersand in
  // the caption, must find the box, toggle it and give it the focus.
  QTest::keyClick(FFenetre.get(), Qt::Key_A, Qt::AltModifier);
  EXPECT_FALSE(boite->Checked());
  EXPECT_TRUE(boite->hasFocus());
}

}  // namespace NV_FICHIER
