// Tests of the colour dialog: the palette's geometry (zones, markers, the clamp into the square), the
// colour state in step between RGB and HSL, and Execute: validated it keeps the colour and the custom
// colours, cancelled it keeps those of before; a drag from the square stays in the square.
#include <gtest/gtest.h>

#include <QApplication>
#include <QSpinBox>
#include <QTest>
#include <QTimer>

#include "ui/controls/dialogs/dialogue_couleur.h"
#include "ui/controls/support/application_qt.h"

using namespace nv;

namespace {

TEST(DialogueCouleur, Geometrie) {
  EXPECT_EQ(ZonePalette({97, 97}), TZonePalette::czpspPCar);
  EXPECT_EQ(ZonePalette({44, 150}), TZonePalette::czpspPCar) << "the square's edges";
  EXPECT_EQ(ZonePalette({97, 5}), TZonePalette::czpspPCircle);
  EXPECT_EQ(ZonePalette({97, 30}), TZonePalette::czpspPnone);
  EXPECT_EQ(ZonePalette({1, 1}), TZonePalette::czpspPnone);
  EXPECT_EQ(BornerDansCarre({10, 300}), QPoint(44, 150));
  EXPECT_EQ(MarqueurCarre(1.0, 0.5), QPoint(150, 97));
  EXPECT_EQ(MarqueurTeinte(0), QPoint(97, 10)) << "hue 0 at the top";
  EXPECT_EQ(MarqueurTeinte(0.25), QPoint(10, 97)) << "0.25 at the left";
  EXPECT_EQ(MarqueurTeinte(0.5), QPoint(97, 184));
  EXPECT_NEAR(TeinteAuPoint({97, 5}), 1.0, 1e-9);
  double s = 0, l = 0;
  SaturationLuminanceAuPoint({500, -20}, s, l);
  EXPECT_EQ(s, 1.0);
  EXPECT_EQ(l, 0.0);
}

TEST(DialogueCouleur, RougeEnHSL) {
  TEtatCouleur etat;
  etat.SetRGB(255, 0, 0);
  EXPECT_EQ(etat.Teinte(), 0);
  EXPECT_EQ(etat.Saturation(), 100);
  EXPECT_EQ(etat.Luminance(), 50);
  EXPECT_EQ(MarqueurTeinte(etat.Teinte() / 359.0), QPoint(97, 10));
  etat.SetHSL(120, 100, 50);
  EXPECT_EQ(etat.Couleur(), 0x0000FF00u);
  EXPECT_EQ(etat.Vert(), 255);
}

class DialogueCouleurSousQt : public ::testing::Test {
 protected:
  void SetUp() override { test::AssurerApplicationQt(); }
  // Runs AAction on the dialog's form once it is shown.
  static void Pendant(std::function<void(QWidget&)> AAction) {
    QTimer::singleShot(50, [AAction] {
      QWidget* forme = QApplication::activeModalWidget();
      ASSERT_TRUE(forme);
      AAction(*forme);
    });
  }
  static void Cliquer(QWidget& AForme, const char* ANom) {
    auto* bouton = AForme.findChild<QWidget*>(QString::fromLatin1(ANom));
    ASSERT_TRUE(bouton);
    QTest::mouseClick(bouton, Qt::LeftButton);
  }
};

TEST_F(DialogueCouleurSousQt, AnnulerGardeValiderEnregistre) {
  TNvbsSkinColorDialog dialogue;
  dialogue.SetColor(0x00123456);
  Pendant([](QWidget& AForme) {
    AForme.findChild<QSpinBox*>(QStringLiteral("R"))->setValue(255);
    Cliquer(AForme, "Ajouter");
    Cliquer(AForme, "Annuler");
  });
  EXPECT_FALSE(dialogue.Execute(nullptr));
  EXPECT_EQ(dialogue.Color(), 0x00123456u) << "cancel keeps Color";
  EXPECT_EQ(dialogue.CustomColorsCount(), 0) << "and the custom colours";
  Pendant([](QWidget& AForme) {
    AForme.findChild<QSpinBox*>(QStringLiteral("R"))->setValue(255);
    AForme.findChild<QSpinBox*>(QStringLiteral("G"))->setValue(0);
    AForme.findChild<QSpinBox*>(QStringLiteral("B"))->setValue(0);
    EXPECT_EQ(AForme.findChild<QSpinBox*>(QStringLiteral("H"))->value(), 0);
    EXPECT_EQ(AForme.findChild<QSpinBox*>(QStringLiteral("S"))->value(), 100);
    EXPECT_EQ(AForme.findChild<QSpinBox*>(QStringLiteral("L"))->value(), 50);
    Cliquer(AForme, "Ajouter");
    Cliquer(AForme, "Valider");
  });
  EXPECT_TRUE(dialogue.Execute(nullptr));
  EXPECT_EQ(dialogue.Color(), 0x000000FFu);
  EXPECT_EQ(dialogue.CustomColorsCount(), 1);
  EXPECT_EQ(dialogue.CustomColors()[0], 0x000000FFu);
}

TEST_F(DialogueCouleurSousQt, GlisserDuCarreResteDansLeCarre) {
  TNvbsSkinColorDialog dialogue;
  dialogue.SetColor(0x000000FF);
  Pendant([](QWidget& AForme) {
    auto* palette = AForme.findChild<QWidget*>(QStringLiteral("Palette"));
    ASSERT_TRUE(palette);
    QTest::mousePress(palette, Qt::LeftButton, {}, QPoint(97, 97));
    // Onto the ring, beyond the square's top-right corner.
    QMouseEvent glisse(QEvent::MouseMove, QPointF(190, 2), palette->mapToGlobal(QPointF(190, 2)), Qt::NoButton,
                       Qt::LeftButton, {});
    QApplication::sendEvent(palette, &glisse);
    EXPECT_EQ(AForme.findChild<QSpinBox*>(QStringLiteral("S"))->value(), 100) << "clamped to the right edge";
    EXPECT_EQ(AForme.findChild<QSpinBox*>(QStringLiteral("L"))->value(), 0) << "clamped to the top edge";
    EXPECT_EQ(AForme.findChild<QSpinBox*>(QStringLiteral("H"))->value(), 0) << "the hue kept";
    QTest::mouseRelease(palette, Qt::LeftButton, {}, QPoint(190, 2));
    Cliquer(AForme, "Annuler");
  });
  EXPECT_FALSE(dialogue.Execute(nullptr));
}

}  // namespace
