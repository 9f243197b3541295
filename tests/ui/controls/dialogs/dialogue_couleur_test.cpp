// Tests of the colour dialog: the palette's geometry (zones, markers, the clamp into the square), the
// colour state in step between RGB and HSL, and Execute: validated it keeps the colour and the custom
// colours, cancelled it keeps those of before; a drag from the square stays in the square; the grids
// of basic and custom colours, the exact layout, and the markers drawn over the palette.
#include <gtest/gtest.h>

#include <QApplication>
#include <QSpinBox>
#include <QTest>
#include <QTimer>

#include "ui/controls/dialogs/dialogue_couleur.h"
#include "ui/controls/dialogs/form_arrondie.h"
#include "ui/controls/dialogs/grille_couleurs.h"
#include "ui/controls/skinned/outils_couleurs_dessin.h"
#include "ui/controls/support/application_qt.h"

using namespace nv;

namespace NV_FICHIER {

// Checks the colour dialog from its pure functions up to the whole modal form. Plain tests call
// the geometry, colour state and grid functions with hand-computed points. The form tests queue an
// action with Pendant, then call Execute, which blocks until that action clicks Annuler or
// Valider; controls are reached by object name. A change made in a spin box, a grid or the palette
// has to show in the others, and only a validated run may alter what the dialog object holds for
// the next one.
TEST(DialogueCouleur, Geometrie) {
  EXPECT_EQ(ZonePalette({97, 97}), TZonePalette::czpspPCar);
  EXPECT_EQ(ZonePalette({44, 150}), TZonePalette::czpspPCar) << "the square's edges";
  // The centre is (97, 97) and the square runs from 44 to 150. (97, 5) is 92 pixels from the
  // centre, on the ring; (97, 30) is 67 away, in the gap between square and ring; (1, 1) is beyond
  // the ring.
  EXPECT_EQ(ZonePalette({97, 5}), TZonePalette::czpspPCircle);
  EXPECT_EQ(ZonePalette({97, 30}), TZonePalette::czpspPnone);
  EXPECT_EQ(ZonePalette({1, 1}), TZonePalette::czpspPnone);
  EXPECT_EQ(BornerDansCarre({10, 300}), QPoint(44, 150));
  // Saturation runs left to right and luminance top to bottom: 44 + 1.0 * 106 = 150 and 44 + 0.5 *
  // 106 = 97.
  EXPECT_EQ(MarqueurCarre(1.0, 0.5), QPoint(150, 97));
  EXPECT_EQ(MarqueurTeinte(0), QPoint(97, 10)) << "hue 0 at the top";
  EXPECT_EQ(MarqueurTeinte(0.25), QPoint(10, 97)) << "0.25 at the left";
  EXPECT_EQ(MarqueurTeinte(0.5), QPoint(97, 184));
  // The top of the ring is both ends of the hue scale. The marker for 0 is drawn there, but
  // reading the point back gives 1.0.
  EXPECT_NEAR(TeinteAuPoint({97, 5}), 1.0, 1e-9);
  double s = 0, l = 0;
  // A point outside the square is clamped before it is read: x = 500 counts as the right edge, y =
  // -20 as the top edge.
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
  // Dividing by 359.0 turns whole degrees into the fraction MarqueurTeinte takes, so 359 becomes
  // 1.0 and meets 0 at the top.
  EXPECT_EQ(MarqueurTeinte(etat.Teinte() / 359.0), QPoint(97, 10));
  etat.SetHSL(120, 100, 50);
  // A TColor keeps red in the low byte, green in the middle and blue above, so pure green is
  // 0x0000FF00 and pure red 0x000000FF.
  EXPECT_EQ(etat.Couleur(), 0x0000FF00u);
  EXPECT_EQ(etat.Vert(), 255);
}

class DialogueCouleurSousQt : public ::testing::Test {
 protected:
  void SetUp() override { test::AssurerApplicationQt(); }
  // Runs AAction on the dialog's form once it is shown.
  static void Pendant(std::function<void(QWidget&)> AAction) {
    // Has to be called before Execute, which blocks; the timer then fires inside the dialog's
    // modal loop. The action must end with a click that closes the form, or Execute does not
    // return.
    QTimer::singleShot(50, [AAction] {
      // Execute gives no access to its form, so the form is picked up as the application's active
      // modal window.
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
  // This is red 0x56, green 0x34 and blue 0x12. Setting R to 255 below would make it 0x001234FF,
  // so a cancelled edit that leaked out would show.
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
    // Only after all three channels are set is the colour pure red. H, S and L must have followed
    // by themselves, as nothing here writes to them.
    EXPECT_EQ(AForme.findChild<QSpinBox*>(QStringLiteral("H"))->value(), 0);
    EXPECT_EQ(AForme.findChild<QSpinBox*>(QStringLiteral("S"))->value(), 100);
    EXPECT_EQ(AForme.findChild<QSpinBox*>(QStringLiteral("L"))->value(), 50);
    Cliquer(AForme, "Ajouter");
    Cliquer(AForme, "Valider");
  });
  EXPECT_TRUE(dialogue.Execute(nullptr));
  EXPECT_EQ(dialogue.Color(), 0x000000FFu);
  // One and not two: the colour added during the cancelled run must not come back when the same
  // dialog object is executed again.
  EXPECT_EQ(dialogue.CustomColorsCount(), 1);
  EXPECT_EQ(dialogue.CustomColors()[0], 0x000000FFu);
}

TEST_F(DialogueCouleurSousQt, GlisserDuCarreResteDansLeCarre) {
  TNvbsSkinColorDialog dialogue;
  dialogue.SetColor(0x000000FF);
  Pendant([](QWidget& AForme) {
    auto* palette = AForme.findChild<QWidget*>(QStringLiteral("Palette"));
    ASSERT_TRUE(palette);
    // The zone under the press decides what the whole drag changes. Starting at the square's
    // centre, it must go on setting saturation and luminance wherever the pointer goes.
    QTest::mousePress(palette, Qt::LeftButton, {}, QPoint(97, 97));
    // Onto the ring, beyond the square's top-right corner.
    QMouseEvent glisse(QEvent::MouseMove, QPointF(190, 2), palette->mapToGlobal(QPointF(190, 2)), Qt::NoButton,
                       Qt::LeftButton, {});
    // The event is built by hand with the left button held, and sendEvent handles it before
    // returning, so the spin boxes can be read at once.
    QApplication::sendEvent(palette, &glisse);
    EXPECT_EQ(AForme.findChild<QSpinBox*>(QStringLiteral("S"))->value(), 100) << "clamped to the right edge";
    EXPECT_EQ(AForme.findChild<QSpinBox*>(QStringLiteral("L"))->value(), 0) << "clamped to the top edge";
    EXPECT_EQ(AForme.findChild<QSpinBox*>(QStringLiteral("H"))->value(), 0) << "the hue kept";
    QTest::mouseRelease(palette, Qt::LeftButton, {}, QPoint(190, 2));
    Cliquer(AForme, "Annuler");
  });
  EXPECT_FALSE(dialogue.Execute(nullptr));
}

TEST(DialogueCouleur, GrillesDeCouleurs) {
  // The arguments are row and column: row 3 holds the pure hues, with red, green and blue in
  // columns 0, 2 and 4, and row 7 goes from black to white.
  EXPECT_EQ(CouleurDeBase(3, 0), 0x000000FFu) << "red";
  EXPECT_EQ(CouleurDeBase(3, 2), 0x0000FF00u);
  EXPECT_EQ(CouleurDeBase(3, 4), 0x00FF0000u);
  EXPECT_EQ(CouleurDeBase(7, 0), 0x00000000u);
  EXPECT_EQ(CouleurDeBase(7, 5), 0x00FFFFFFu);
  const QSize taille(165, 180);
  EXPECT_EQ(CelluleGrille(taille, 8, 6, 0), QRect(4, 4, 24, 19));
  // With six columns, index 7 is row 1, column 1. Cells are 24 x 19 with 2 pixels between them, so
  // it starts at 4 + 26 = 30 and 4 + 21 = 25.
  EXPECT_EQ(CelluleGrille(taille, 8, 6, 7), QRect(30, 25, 24, 19)) << "row 1, column 1";
  // 8 * 6 = 48 is one past the last index and must give an empty rectangle.
  EXPECT_TRUE(CelluleGrille(taille, 8, 6, 48).isEmpty());
  EXPECT_EQ(CelluleAuPoint(taille, 8, 6, {31, 26}), 7);
  // Cell 0 covers x from 4 to 27 and the next column starts at 30, so x = 28 belongs to no cell.
  EXPECT_EQ(CelluleAuPoint(taille, 8, 6, {28, 26}), -1) << "between two cells";
  EXPECT_EQ(CelluleAuPoint(taille, 8, 6, {1, 1}), -1);
}

class GrilleSousQt : public ::testing::Test {
 protected:
  void SetUp() override { test::AssurerApplicationQt(); }
};

TEST_F(GrilleSousQt, AjoutsAuxCouleursPersonnalisees) {
  TGrilleCouleurs grille(nullptr, 2, 6, std::vector<TColor>(12, 0x00FFFFFF));
  // Colours 1 to 12 fill cells 0 to 11 in order, so each colour's cell is its value minus one.
  for (TColor c = 1; c <= 12; ++c) grille.AjouterCouleur(c);
  EXPECT_EQ(grille.Nombre(), 12);
  EXPECT_EQ(grille.Couleurs()[11], 12u);
  grille.AjouterCouleur(99);
  EXPECT_EQ(grille.Couleurs()[0], 99u) << "the first cell again once all twelve were added";
  // The count stops at the number of cells, even though a thirteenth colour was added.
  EXPECT_EQ(grille.Nombre(), 12);
  // Setting a colour looks it up in the cells: 5 was the fifth added, so index 4 is selected. A
  // colour found nowhere clears the selection to -1.
  grille.SetCouleur(5);
  EXPECT_EQ(grille.Selection(), 4);
  grille.SetCouleur(0x00123456);
  EXPECT_EQ(grille.Selection(), -1);
}

TEST_F(DialogueCouleurSousQt, DispositionExacte) {
  TNvbsSkinColorDialog dialogue;
  Pendant([](QWidget& AForme) {
    // A control that is not found is reported by name and yields an empty rectangle, so the
    // remaining checks can still run.
    const auto g = [&AForme](const char* ANom) {
      auto* controle = AForme.findChild<QWidget*>(QString::fromLatin1(ANom));
      EXPECT_TRUE(controle) << ANom;
      return controle ? controle->geometry() : QRect();
    };
    const QRect base = g("EtiquetteBase"), perso = g("EtiquettePersonnalisees");
    // Label heights depend on the font, so the positions below are derived from the measured
    // labels rather than fixed.
    const int lh = base.height();
    EXPECT_EQ(base.topLeft(), QPoint(5, 5));
    // The label's height cancels out: 10 + lh + 190 - lh = 200, the same bottom edge as the
    // palette's 5 + 195.
    EXPECT_EQ(g("GrilleBase"), QRect(5, 5 + lh + 5, 165, 195 - lh - 5));
    EXPECT_EQ(perso.topLeft(), QPoint(5, 205));
    // The grid takes what its label leaves of 68 pixels, so it ends at 205 + 5 + 68 = 278 in any
    // font. The preview is a square with this same side.
    const int hPerso = 68 - perso.height();
    EXPECT_EQ(g("GrillePersonnalisees"), QRect(5, 205 + perso.height() + 5, 165, hPerso));
    EXPECT_EQ(g("Palette"), QRect(175, 5, 195, 195));
    EXPECT_EQ(g("Apercu"), QRect(175, 205 + perso.height() + 5, hPerso, hPerso));
    const QRect r = g("R"), etiquetteR = g("EtiquetteR");
    EXPECT_EQ(etiquetteR.left(), 175 + hPerso + 25);
    EXPECT_EQ(r, QRect(etiquetteR.left() + etiquetteR.width() + 2, 210, 40, 21));
    EXPECT_EQ(etiquetteR.top(), 210 + (21 - etiquetteR.height()) / 2) << "centred on its edit";
    // Labels may differ in width, so each is placed by its right edge, 2 pixels before the edits,
    // which share one left edge.
    EXPECT_EQ(g("EtiquetteB").left() + g("EtiquetteB").width() + 2, r.left());
    // Rows are 29 pixels apart, an edit of 21 and a gap of 8: 210, 239, 268.
    EXPECT_EQ(g("G"), QRect(r.left(), 239, 40, 21));
    EXPECT_EQ(g("B"), QRect(r.left(), 268, 40, 21));
    EXPECT_EQ(g("EtiquetteH").left(), r.left() + 40 + 5);
    EXPECT_EQ(g("L").top(), 268);
    const QRect ajouter = g("Ajouter"), valider = g("Valider"), annuler = g("Annuler");
    EXPECT_EQ(ajouter.height(), 25);
    EXPECT_EQ(ajouter.top(), 268 + 21 + 3);
    EXPECT_EQ(ajouter.left() + ajouter.width(), 378 - 5);
    EXPECT_EQ(valider.left() + valider.width(), 378 - 5);
    // Ajouter starts at 268 + 21 + 3 = 292, so Valider starts at 292 + 25 + 5 = 322.
    EXPECT_EQ(valider.top(), ajouter.top() + 25 + 5);
    EXPECT_EQ(annuler.left() + annuler.width(), valider.left()) << "packed against Valider";
    // varies: the active modal window is any widget
    auto* forme = dynamic_cast<TNvSkinFormArrondie*>(&AForme);
    ASSERT_TRUE(forme);
    EXPECT_EQ(forme->ClientWidth(), 378);
    EXPECT_EQ(forme->ClientHeight(), valider.top() + valider.height() + 5);
    Cliquer(AForme, "Annuler");
  });
  EXPECT_FALSE(dialogue.Execute(nullptr));
}

TEST_F(DialogueCouleurSousQt, GrillesEtCouleursPersonnalisees) {
  TNvbsSkinColorDialog dialogue;
  Pendant([](QWidget& AForme) {
    auto* grille = AForme.findChild<TGrilleCouleurs*>(QStringLiteral("GrilleBase"));
    ASSERT_TRUE(grille);
    // Index 18 is row 3, column 0, pure red. The cell is computed from the grid's actual size
    // because its height varies with the label's font.
    QTest::mouseClick(grille, Qt::LeftButton, {}, CelluleGrille(grille->size(), 8, 6, 3 * 6).center());
    EXPECT_EQ(AForme.findChild<QSpinBox*>(QStringLiteral("R"))->value(), 255);
    EXPECT_EQ(AForme.findChild<QSpinBox*>(QStringLiteral("G"))->value(), 0);
    EXPECT_EQ(AForme.findChild<QSpinBox*>(QStringLiteral("H"))->value(), 0);
    EXPECT_EQ(AForme.findChild<QSpinBox*>(QStringLiteral("S"))->value(), 100);
    EXPECT_EQ(AForme.findChild<QSpinBox*>(QStringLiteral("L"))->value(), 50);
    EXPECT_EQ(AForme.findChild<QWidget*>(QStringLiteral("Apercu"))->palette().color(QPalette::Window),
              QColor(255, 0, 0));
    Cliquer(AForme, "Ajouter");
    // Typed, the colour found in the basic grid is selected there.
    AForme.findChild<QSpinBox*>(QStringLiteral("B"))->setValue(255);
    EXPECT_EQ(grille->Selection(), 3 * 6 + 5) << "magenta";
    AForme.findChild<QSpinBox*>(QStringLiteral("B"))->setValue(128);
    EXPECT_EQ(grille->Selection(), -1) << "no basic colour";
    // R goes to 0 while B is still 128; only with B at 255 does the colour match a basic cell,
    // index 18 + 4 = 22.
    AForme.findChild<QSpinBox*>(QStringLiteral("R"))->setValue(0);
    AForme.findChild<QSpinBox*>(QStringLiteral("B"))->setValue(255);
    EXPECT_EQ(grille->Selection(), 3 * 6 + 4) << "blue";
    Cliquer(AForme, "Ajouter");
    Cliquer(AForme, "Valider");
  });
  ASSERT_TRUE(dialogue.Execute(nullptr));
  EXPECT_EQ(dialogue.CustomColorsCount(), 2);
  EXPECT_EQ(dialogue.CustomColors()[0], 0x000000FFu);
  EXPECT_EQ(dialogue.CustomColors()[1], 0x00FF0000u);
  // The list is longer than the count: cells not yet filled stay white, so CustomColorsCount tells
  // which entries were added.
  EXPECT_EQ(dialogue.CustomColors()[2], 0x00FFFFFFu);
  Pendant([](QWidget& AForme) {
    auto* perso = AForme.findChild<TGrilleCouleurs*>(QStringLiteral("GrillePersonnalisees"));
    ASSERT_TRUE(perso);
    EXPECT_EQ(perso->Couleurs()[1], 0x00FF0000u) << "the custom colours of before";
    EXPECT_EQ(perso->Nombre(), 2);
    QTest::mouseClick(perso, Qt::LeftButton, {}, CelluleGrille(perso->size(), 2, 6, 0).center());
    EXPECT_EQ(AForme.findChild<QSpinBox*>(QStringLiteral("R"))->value(), 255);
    Cliquer(AForme, "Valider");
  });
  ASSERT_TRUE(dialogue.Execute(nullptr));
  // The previous run ended on blue, so red here proves that a click on a custom cell makes its
  // colour the current one.
  EXPECT_EQ(dialogue.Color(), 0x000000FFu);
}

TEST_F(DialogueCouleurSousQt, MarqueursPardessusLaPalette) {
  TNvbsSkinColorDialog dialogue;
  dialogue.SetColor(0x000000FF);
  Pendant([](QWidget& AForme) {
    auto* palette = AForme.findChild<QWidget*>(QStringLiteral("Palette"));
    ASSERT_TRUE(palette);
    QImage attendue;
    // A reference palette for hue 0, painted without markers, to compare with what the widget
    // shows.
    PeindrePalette(attendue, clBtnFace, 0, true);
    const QImage avant = palette->grab().toImage();
    // Red: the square's marker at (150, 97), the hue's at the top of the ring.
    EXPECT_EQ(avant.pixelColor(155, 97), QColor(Qt::white)) << "the square's marker";
    // The hue marker's centre is (97, 10), so this pixel is on its outline, 5 pixels above; (155,
    // 97) lies likewise 5 pixels to the right of the square's marker.
    EXPECT_EQ(avant.pixelColor(97, 5), QColor(Qt::white)) << "the hue's marker";
    // (120, 120) is inside the square and away from both markers, so it must equal the reference.
    EXPECT_EQ(avant.pixel(120, 120), attendue.pixel(120, 120)) << "the palette under the markers";
    EXPECT_EQ(avant.pixelColor(2, 2), CouleurQt(clBtnFace)) << "the button face without skin data";
    // Saturation 0 moves the square's marker from x = 150 to x = 44, so its outline is now looked
    // for at 44 + 5 = 49.
    AForme.findChild<QSpinBox*>(QStringLiteral("S"))->setValue(0);
    const QImage apres = palette->grab().toImage();
    EXPECT_EQ(apres.pixel(155, 97), attendue.pixel(155, 97)) << "the palette again where the marker was";
    EXPECT_EQ(apres.pixelColor(49, 97), QColor(Qt::white)) << "the marker at saturation 0";
    Cliquer(AForme, "Annuler");
  });
  EXPECT_FALSE(dialogue.Execute(nullptr));
}

}  // namespace NV_FICHIER
