// Tests of the skinned panels: the frame's width, the resize events (none while the form is read), the
// skin's colour and OnPostInitSkinData at first show, the activation kept or passed to the children,
// OnPaint after the panel's painting, and the transparent panel showing its parent, or the tab widget
// behind its tab page.
#include <gtest/gtest.h>

#include <QTest>

#include "ui/controls/skinned/nv_skin_panel.h"
#include "ui/controls/skinned/outils_couleurs_dessin.h"
#include "ui/controls/skins/lecture_fiche.h"
#include "ui/controls/skins/nvbs_skin_data.h"
#include "ui/controls/support/application_qt.h"
#include "ui/controls/support/fenetre_essai.h"

using namespace nv;
using B = TPanelBevel;

namespace NV_FICHIER {

TEST(SkinPanel, LargeurBord) {
  // Border 3, one bevel of 2 and 1 for the single border style make 6. The second bevel is none
  // and adds nothing.
  EXPECT_EQ(LargeurBordPanel(3, 2, B::bvRaised, B::bvNone, TBorderStyle::bsSingle), 6);
  EXPECT_EQ(LargeurBordPanel(0, 1, B::bvRaised, B::bvNone, TBorderStyle::bsNone), 1) << "the defaults";
  // The bevel width counts only for a bevel that is drawn: with both at none, the 2 is ignored.
  EXPECT_EQ(LargeurBordPanel(0, 2, B::bvNone, B::bvNone, TBorderStyle::bsNone), 0);
  // A bvSpace bevel takes its width as well: 1 + 2 + 2 = 5.
  EXPECT_EQ(LargeurBordPanel(1, 2, B::bvLowered, B::bvSpace, TBorderStyle::bsNone), 5);
}

class SkinPanelSousQt : public ::testing::Test {
 protected:
  void SetUp() override {
    test::AssurerApplicationQt();
    FFiche = std::make_unique<QWidget>();
    FFiche->resize(300, 200);
  }
  std::unique_ptr<QWidget> FFiche;
};

// A skinned form: a panel of its own with a skin data, under which the tested panels sit.
class TFicheSkinnee : public TNvSkinPanel {
 public:
  using TNvSkinPanel::TNvSkinPanel;
};

TEST_F(SkinPanelSousQt, LargeurBordEtMarges) {
  // A panel on the stack may have the form as parent because it is destroyed first and then leaves
  // the form's list of children.
  TNvSkinPanel panneau(FFiche.get());
  EXPECT_EQ(panneau.LargeurBord(), 1);
  panneau.SetBevelWidth(2);
  panneau.SetBorderWidth(3);
  panneau.SetBorderStyle(TBorderStyle::bsSingle);
  EXPECT_EQ(panneau.LargeurBord(), 6);
  // The frame is taken off the contents on all four sides, so that the children's layout stays
  // inside it.
  EXPECT_EQ(panneau.contentsRect(), panneau.rect().adjusted(6, 6, -6, -6));
}

TEST_F(SkinPanelSousQt, RedimensionnementsSaufEnLecture) {
  TNvSkinPanel panneau(FFiche.get());
  std::vector<std::string> evenements;
  // The width is recorded when the event runs: even the "pre" event already sees the new one.
  panneau.OnPreResize = [&](QObject*) { evenements.push_back("pre " + std::to_string(panneau.width())); };
  panneau.OnPostResize = [&](QObject*) { evenements.push_back("post " + std::to_string(panneau.width())); };
  {
    // The form counts as being read until the closing brace, which is why the resize and the first
    // show stand inside it.
    TLectureFiche lecture(FFiche.get());
    panneau.resize(120, 40);
    // Qt holds back the resize event of a hidden widget until it is shown. Showing the form here
    // makes that event arrive during the reading; later it would be reported as an ordinary
    // resize.
    FFiche->show();
    QApplication::processEvents();
  }
  EXPECT_TRUE(evenements.empty());
  panneau.resize(150, 40);
  QApplication::processEvents();
  EXPECT_EQ(evenements, (std::vector<std::string>{"pre 150", "post 150"}));
}

TEST_F(SkinPanelSousQt, CouleurDuSkinAuPremierAffichage) {
  UniqueObjet<TNvbsSkinData> skin(Creer<TNvbsSkinData>());
  const TJeuxCouleurs menthe = JeuxCouleursMenthe();
  skin->SetSkinJeuxCouleurs(menthe);
  auto* fiche = new TFicheSkinnee(FFiche.get());
  fiche->resize(300, 200);
  fiche->SetNvSkinData(skin.get());
  // Created without a parent, so it has no skin to find yet. The skin data is never set on it: it
  // has to come from the parent.
  auto* panneau = new TNvSkinPanel();
  TNvbsSkinData* recu = nullptr;
  panneau->OnPostInitSkinData = [&recu](TNvbsSkinData* ASkin) { recu = ASkin; };
  {
    TLectureFiche lecture(FFiche.get());
    // During a reading, the new parent alone does not start the initialization, which waits for
    // the first show.
    panneau->setParent(fiche);
  }
  EXPECT_FALSE(panneau->IsInitialized()) << "nothing while the form is read";
  FFiche->show();
  QApplication::processEvents();
  EXPECT_TRUE(panneau->IsInitialized());
  EXPECT_EQ(panneau->Color(), menthe.CouleurLight);
  EXPECT_EQ(recu, skin.get());
  // Put on a skinned parent outside a reading, a panel takes its skin data at once.
  auto* second = new TNvSkinPanel();
  // This panel is never shown: getting the parent is enough.
  second->setParent(fiche);
  EXPECT_TRUE(second->IsInitialized());
}

TEST_F(SkinPanelSousQt, GestionActivation) {
  TNvSkinPanel panneau(FFiche.get());
  auto* enfant = new QWidget(&panneau);
  int activations = 0;
  panneau.SetSurActivation([&activations](QObject*) { ++activations; });
  panneau.setEnabled(false);
  // Qt disables the children of a disabled parent in any case, so isEnabled() would tell nothing.
  // This attribute is set only on a child that was disabled explicitly.
  EXPECT_FALSE(enfant->testAttribute(Qt::WA_ForceDisabled)) << "off by default: the children keep theirs";
  panneau.setEnabled(true);
  EXPECT_EQ(activations, 0);
  panneau.SetGestionActivation(true);
  panneau.setEnabled(false);
  EXPECT_TRUE(enfant->testAttribute(Qt::WA_ForceDisabled));
  panneau.setEnabled(true);
  EXPECT_FALSE(enfant->testAttribute(Qt::WA_ForceDisabled));
  // One disabling and one enabling gave a single call, and the earlier pair, made with the option
  // off, gave none.
  EXPECT_EQ(activations, 1);
}

TEST_F(SkinPanelSousQt, OnPaintEtTransparence) {
  QPalette palette = FFiche->palette();
  // Blue behind and red for the panel itself, so that the pixel read at its centre tells which of
  // the two was painted.
  palette.setColor(QPalette::Window, QColor(0, 0, 255));
  FFiche->setPalette(palette);
  FFiche->setAutoFillBackground(true);
  TNvSkinPanelTransparent panneau(FFiche.get());
  panneau.setGeometry(10, 10, 60, 30);
  panneau.SetColor(clRed);
  int peintures = 0;
  panneau.OnPaint = [&peintures](QObject*) { ++peintures; };
  QImage image(panneau.size(), QImage::Format_RGB32);
  panneau.render(&image);
  // A lower bound only, as Qt does not promise a single paint per rendering.
  EXPECT_GE(peintures, 1);
  EXPECT_EQ(image.pixelColor(30, 15), QColor(0, 0, 255)) << "the parent shows through";
  panneau.SetTransparent(false);
  panneau.render(&image);
  EXPECT_EQ(image.pixelColor(30, 15), CouleurQt(clRed)) << "its own colour again";
}

TEST_F(SkinPanelSousQt, TransparentSurUnePageDOnglets) {
  test::TOngletsDeuxCouleurs onglets;
  onglets.show();
  // The place of the page within the tab widget is settled only once the window is laid out and on
  // screen.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&onglets));
  // Declared after the tab widget so that it is destroyed first: the page would otherwise try to
  // delete an object on the stack.
  TNvSkinPanelTransparent panneau(onglets.FPage);
  panneau.SetColor(clYellow);
  // The panel straddles the tab widget's x 100.
  panneau.setGeometry(onglets.XDuPartage() - 20, 10, 40, 20);
  // The panel starts 20 pixels before the colour change, so x = 19 is the last column of the first
  // colour and x = 20 the first of the second. A shift of one pixel would fail.
  QImage image(panneau.size(), QImage::Format_RGB32);
  panneau.render(&image);
  EXPECT_EQ(image.pixelColor(19, 10), QColor(0, 255, 0)) << "the tab widget behind the page, not the page";
  EXPECT_EQ(image.pixelColor(20, 10), QColor(255, 0, 0)) << "at the control's place in the tab widget";
  panneau.SetTransparent(false);
  panneau.render(&image);
  EXPECT_EQ(image.pixelColor(20, 10), CouleurQt(clYellow));
}

}  // namespace NV_FICHIER
