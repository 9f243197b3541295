// Tests of the skinned push button: its rules (look, glyph, width for a caption, packing of an
// alignment group) and, under QTest, its width from the caption, groups packed both ways, a release
// outside without click, group buttons clicking on press, CanFocused off ignoring Space and Escape,
// Shift+Escape ignored, Enter on the active button, the dialog's result, and the plain look without a
// skin entry.
#include <gtest/gtest.h>

#include <QDialog>
#include <QFontMetrics>
#include <QLineEdit>
#include <QTest>

#include "ui/controls/skinned/nv_skin_button.h"
#include "ui/controls/skinned/outils_couleurs_dessin.h"
#include "ui/controls/skins/nvbs_skin_data.h"
#include "ui/controls/support/application_qt.h"

using namespace nv;

namespace NV_FICHIER {

TEST(BoutonSkinne, Regles) {
  // The second argument is the caption's length. Up to 25 characters the margin is 30, so 60 + 30
  // gives 90.
  EXPECT_EQ(LargeurBoutonPourTexte(60, 25), 90);
  // One character more doubles the margin to 60, so the same 60 pixels of text need 120.
  EXPECT_EQ(LargeurBoutonPourTexte(60, 26), 120);
  // 20 + 30 is only 50, and the width never goes below 75.
  EXPECT_EQ(LargeurBoutonPourTexte(20, 2), 75);
  using A = EnumAspectBouton;
  EXPECT_EQ(AspectBouton(true, 1, false, false, false, false, true), A::Enfonce) << "a down group button";
  EXPECT_EQ(AspectBouton(true, 0, true, false, true, true, true), A::Enfonce) << "held under the mouse";
  // This case and the next differ only in the sixth argument: true with the mouse outside gives
  // the normal look, false keeps the button pressed, since Space holds it whatever the mouse's
  // place.
  EXPECT_EQ(AspectBouton(true, 0, false, true, true, true, true), A::Normal) << "held and dragged out";
  EXPECT_EQ(AspectBouton(true, 0, false, true, true, false, true), A::Enfonce) << "Space on the focused one";
  EXPECT_EQ(AspectBouton(false, 0, true, false, true, false, true), A::Actif);
  EXPECT_EQ(AspectBouton(false, 0, false, false, true, false, false), A::Desactive);
  // The last argument is the number of pictures in the glyph. A state whose picture is not there
  // falls back to picture 1: the same flags give 4 out of 4 but 1 out of 3.
  EXPECT_EQ(NumeroGlypheBouton(true, true, false, 3), 3);
  EXPECT_EQ(NumeroGlypheBouton(false, true, false, 4), 4);
  EXPECT_EQ(NumeroGlypheBouton(false, true, false, 3), 1);
  EXPECT_EQ(NumeroGlypheBouton(false, false, true, 2), 2);
  EXPECT_EQ(NumeroGlypheBouton(false, false, true, 1), 1);
}

TEST(BoutonSkinne, RepartitionDesGroupes) {
  // Three buttons of 75 touching from 0; the middle one widened to 100 to the left (its right edge kept).
  const std::vector<TPlaceBouton> droite{{0, 75}, {50, 100}, {150, 75}};
  // The middle button now starts at 50, so the first must start at 50 - 75 = -25. Positions may go
  // below zero, and the third button keeps its place.
  EXPECT_EQ(RepartirGroupeAlignement(droite, 1, true), (std::vector<int32_t>{-25, 50, 150}));
  // Widened to the right: the ones after it move right.
  const std::vector<TPlaceBouton> gauche{{0, 75}, {75, 100}, {150, 75}};
  // The middle button ends at 75 + 100 = 175, which becomes the third one's left edge.
  EXPECT_EQ(RepartirGroupeAlignement(gauche, 1, false), (std::vector<int32_t>{0, 75, 175}));
  EXPECT_EQ(RepartirGroupeAlignement({{10, 75}}, 0, true), (std::vector<int32_t>{10}));
}

// The window owns the buttons created on it, so the tests keep plain pointers and delete nothing.
// Each test gets a new window.
class BoutonSousQTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Qt needs its application object before the first widget is built, so this call must stay
    // first.
    test::AssurerApplicationQt();
    FFenetre = std::make_unique<QWidget>();
    FFenetre->resize(400, 200);
  }
  // Focus and the keyboard tests rely on an active window. The ASSERT leaves only this helper: the
  // calling test still goes on after a failure here.
  static void Montrer(QWidget* AFenetre) {
    AFenetre->show();
    AFenetre->activateWindow();
    QApplication::setActiveWindow(AFenetre);
    ASSERT_TRUE(QTest::qWaitForWindowActive(AFenetre));
  }
  void Montrer() { Montrer(FFenetre.get()); }
  // The lambda keeps the counter's address, so the counter must live as long as the button may be
  // clicked. Several buttons can share one counter, which then gives the total of their clicks.
  TNvbsSkinButton* Bouton(const std::string& ACaption, int* AClics, QWidget* AParent = nullptr) {
    auto* bouton = new TNvbsSkinButton(AParent ? AParent : FFenetre.get());
    bouton->SetCaption(ACaption);
    bouton->OnClick = [AClics](QObject*) { ++*AClics; };
    return bouton;
  }
  std::unique_ptr<QWidget> FFenetre;
};

TEST_F(BoutonSousQTest, LargeurSelonLaLegende) {
  int clics = 0;
  TNvbsSkinButton* bouton = Bouton("OK", &clics);
  EXPECT_EQ(bouton->size(), QSize(75, 26));
  // Measured with the button's own font, so the expected widths hold whatever font the machine
  // supplies.
  const QFontMetrics mesure(bouton->font());
  bouton->SetCaption(std::string(25, 'm'));
  EXPECT_EQ(bouton->width(), mesure.horizontalAdvance(QString(25, QLatin1Char('m'))) + 30);
  bouton->SetCaption(std::string(26, 'm'));
  EXPECT_EQ(bouton->width(), mesure.horizontalAdvance(QString(26, QLatin1Char('m'))) + 60);
  // From here the width stops following the caption: "OK" would otherwise bring it back to 75.
  bouton->SetCharteGraphique(false);
  bouton->SetCaption("OK");
  EXPECT_GT(bouton->width(), 75) << "no longer follows";
}

TEST_F(BoutonSousQTest, GroupeDAlignementDesDeuxCotes) {
  int clics = 0;
  TNvbsSkinButton* a = Bouton("A", &clics);
  TNvbsSkinButton* b = Bouton("B", &clics);
  TNvbsSkinButton* c = Bouton("C", &clics);
  // The three start edge to edge: each is 75 wide, at 100, 175 and 250.
  a->move(100, 10);
  b->move(175, 10);
  c->move(250, 10);
  for (TNvbsSkinButton* bouton : {a, b, c}) bouton->SetGroupeAlignementIndex(1);
  b->SetCaption(std::string(30, 'x'));
  const int w = b->width();
  // Without this guard, a button that did not widen would still pass the position checks below, as
  // they already hold at the start.
  ASSERT_GT(w, 75);
  // 250 is the right edge it had before, 175 + 75.
  EXPECT_EQ(b->x() + w, 250) << "widened to the left";
  EXPECT_EQ(a->x() + a->width(), b->x()) << "the one on the left moved and touches";
  EXPECT_EQ(c->x(), 250);
  // Packed to the left: copied to the group, the ones on the right move.
  b->SetGroupeAlignementDroite(false);
  // Set on one button and read on another, to show that the side belongs to the whole group.
  EXPECT_FALSE(a->GroupeAlignementDroite());
  b->SetCaption("B");
  // Shrinking back to 75 keeps the left edge against its neighbour, and the third button closes
  // the gap.
  EXPECT_EQ(b->x(), a->x() + a->width());
  EXPECT_EQ(c->x(), b->x() + 75);
}

TEST_F(BoutonSousQTest, RelacheDehorsSansClic) {
  int clics = 0;
  TNvbsSkinButton* bouton = Bouton("OK", &clics);
  Montrer();
  QTest::mousePress(bouton, Qt::LeftButton, {}, QPoint(10, 10));
  EXPECT_TRUE(bouton->Down());
  // x = 200 lies past the button's 75 pixels. The release is still sent to the button that was
  // pressed, so it is the position that must prevent the click.
  QTest::mouseMove(bouton, QPoint(200, 10));
  QTest::mouseRelease(bouton, Qt::LeftButton, {}, QPoint(200, 10));
  EXPECT_EQ(clics, 0);
  EXPECT_FALSE(bouton->Down());
  // A normal press and release after the drag shows that no pressed state was left behind: the
  // total is 1.
  QTest::mousePress(bouton, Qt::LeftButton, {}, QPoint(10, 10));
  QTest::mouseRelease(bouton, Qt::LeftButton, {}, QPoint(10, 10));
  EXPECT_EQ(clics, 1);
  EXPECT_FALSE(bouton->Down());
  EXPECT_TRUE(bouton->hasFocus()) << "a press takes the focus";
}

TEST_F(BoutonSousQTest, GroupeCliqueALaPression) {
  int clics = 0;
  TNvbsSkinButton* a = Bouton("A", &clics);
  TNvbsSkinButton* b = Bouton("B", &clics);
  b->move(100, 0);
  a->SetGroupIndex(2);
  b->SetGroupIndex(2);
  // Nobody turned the focus off here: belonging to a group is enough.
  EXPECT_FALSE(a->CanFocused());
  Montrer();
  QTest::mousePress(a, Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_EQ(clics, 1) << "on press";
  QTest::mouseRelease(a, Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_EQ(clics, 1);
  EXPECT_TRUE(a->Down());
  QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_TRUE(b->Down());
  EXPECT_FALSE(a->Down()) << "AllowAllUp off releases the others";
  // AllowAllUp: pressing the down one again and releasing inside raises it and clicks.
  b->SetAllowAllUp(true);
  // The button is already down, so this time the click comes with the release.
  QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_FALSE(b->Down());
  // One click from the first button's press, one from the second's press, one from raising it.
  EXPECT_EQ(clics, 3);
}

TEST_F(BoutonSousQTest, SansFocusIgnoreEspaceEtEchap) {
  int clics = 0;
  TNvbsSkinButton* bouton = Bouton("Annuler", &clics);
  bouton->SetCancel(true);
  bouton->SetModalResult(2);
  bouton->SetCanFocused(false);
  auto* saisie = new QLineEdit(FFenetre.get());
  saisie->move(0, 100);
  Montrer();
  saisie->setFocus();
  // Sent straight to the button although the edit has the focus, so the button itself has to
  // ignore the key.
  QTest::keyClick(bouton, Qt::Key_Space);
  // The edit makes no use of Escape, so the key goes on to the window, where a cancel button could
  // answer it.
  QTest::keyClick(saisie, Qt::Key_Escape);
  EXPECT_EQ(clics, 0);
  // Enter only as the default button.
  QTest::keyClick(saisie, Qt::Key_Return);
  EXPECT_EQ(clics, 0);
  bouton->SetDefault(true);
  QTest::keyClick(saisie, Qt::Key_Return);
  EXPECT_EQ(clics, 1);
  // In a dialog: the click gives it no result.
  QDialog dialogue;
  dialogue.resize(200, 100);
  TNvbsSkinButton* ok = Bouton("OK", &clics, &dialogue);
  ok->SetModalResult(1);
  ok->SetCanFocused(false);
  Montrer(&dialogue);
  // Called directly, without mouse or keys: OnClick still runs, but the modal result 1 is not
  // passed on and the dialog stays open.
  ok->ButtonClick();
  EXPECT_EQ(clics, 2);
  EXPECT_EQ(dialogue.result(), 0);
  EXPECT_TRUE(dialogue.isVisible());
}

TEST_F(BoutonSousQTest, EchapAvecShiftIgnoreEtResultatDuDialogue) {
  int clics = 0;
  QDialog dialogue;
  dialogue.resize(200, 150);
  TNvbsSkinButton* annuler = Bouton("Annuler", &clics, &dialogue);
  annuler->SetCancel(true);
  annuler->SetModalResult(2);
  auto* saisie = new QLineEdit(&dialogue);
  saisie->move(0, 100);
  Montrer(&dialogue);
  saisie->setFocus();
  QTest::keyClick(saisie, Qt::Key_Escape, Qt::ShiftModifier);
  EXPECT_EQ(clics, 0);
  EXPECT_TRUE(dialogue.isVisible());
  QTest::keyClick(saisie, Qt::Key_Escape);
  EXPECT_EQ(clics, 1);
  // The value matters: QDialog's own answer to Escape is to reject, which would leave 0. A result
  // of 2 proves that the button closed the dialog.
  EXPECT_EQ(dialogue.result(), 2);
  EXPECT_FALSE(dialogue.isVisible()) << "closed with the button's result";
}

TEST_F(BoutonSousQTest, EspaceEtEntreeSurLeBoutonActif) {
  int clics = 0;
  TNvbsSkinButton* bouton = Bouton("OK", &clics);
  TNvbsSkinButton* autre = Bouton("Autre", &clics);
  autre->move(100, 0);
  bouton->SetDefault(true);
  Montrer();
  autre->setFocus();
  EXPECT_TRUE(autre->Active());
  EXPECT_FALSE(bouton->Active()) << "the focused button takes Enter";
  // Press and release are sent apart so that the pressed state can be read between them.
  QTest::keyPress(autre, Qt::Key_Space);
  EXPECT_TRUE(autre->Down());
  QTest::keyRelease(autre, Qt::Key_Space);
  EXPECT_EQ(clics, 1);
  auto* saisie = new QLineEdit(FFenetre.get());
  saisie->move(0, 100);
  // A child added to a window already on screen stays hidden until shown, and a hidden widget
  // cannot receive the focus.
  saisie->show();
  saisie->setFocus();
  EXPECT_TRUE(bouton->Active()) << "no button has the focus: the default one";
  QTest::keyClick(saisie, Qt::Key_Return);
  EXPECT_EQ(clics, 2);
}

TEST_F(BoutonSousQTest, AspectSimpleSansEntreeDeSkin) {
  int clics = 0;
  TNvbsSkinButton* bouton = Bouton("OK", &clics);
  // Grabbing paints the button without showing its window. Pixel (0, 13) is on the left edge at
  // mid-height, and (3, 3) is inside the face.
  const QImage image = bouton->grab().toImage();
  // The constants are system colours, so they are resolved to real RGB values before being
  // compared with pixels.
  EXPECT_EQ(CouleurDePixel(image.pixel(0, 13)), ColorToRGB(clBtnShadow));
  EXPECT_EQ(CouleurDePixel(image.pixel(3, 3)), ColorToRGB(clBtnFace));
  // A skin data without the button's entry: the plain look still.
  UniqueObjet<TNvbsSkinData> skin(Creer<TNvbsSkinData>());
  bouton->SetNvSkinData(skin.get());
  EXPECT_EQ(bouton->EntreeSkin(), nullptr);
  EXPECT_EQ(CouleurDePixel(bouton->grab().toImage().pixel(3, 3)), ColorToRGB(clBtnFace));
}

}  // namespace NV_FICHIER
