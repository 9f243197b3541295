// Tests of the main menu: the kinds of item, the measures of its drop-down items (21, 4 more for the
// first, separators 10, the caption plus the bar and 40), its own image list given back by nil, the
// flat drop-down window's square top-left corner, the menu loop switching the menu animation off and
// back as it was, the backgrounds of the bar and its menus, and the tick taken from the tick list.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QPixmap>
#include <QTest>

#include "ui/controls/skinned/nv_main_menu.h"
#include "ui/controls/skinned/outils_couleurs_dessin.h"
#include "ui/controls/support/application_qt.h"

using namespace nv;
using G = EnumGenreElementPrincipal;

namespace NV_FICHIER {

// The cases fix which test comes first. A caption of "-" gives a separator even on the bar and
// even with a handler, so it is looked at before anything else; then the bar flag decides. Below
// the bar, an item with neither handler (third argument) nor sub-menu (fourth) is a title, and
// having either one makes it normal.
TEST(MainMenu, GenresDesElements) {
  EXPECT_EQ(GenreElementMenuPrincipal(true, "Fichier", false, true), G::Barre);
  EXPECT_EQ(GenreElementMenuPrincipal(true, "-", false, false), G::Separateur);
  EXPECT_EQ(GenreElementMenuPrincipal(false, "-", true, false), G::Separateur);
  EXPECT_EQ(GenreElementMenuPrincipal(false, "Options", false, false), G::Titre);
  EXPECT_EQ(GenreElementMenuPrincipal(false, "Ouvrir", true, false), G::Normal);
  EXPECT_EQ(GenreElementMenuPrincipal(false, "Récents", false, true), G::Normal) << "a sub-menu";
}

// Widgets cannot be built before a QApplication exists, so tests that create them go through this
// fixture. The kinds test above works on plain values and does without it.
class MainMenuSousQt : public ::testing::Test {
 protected:
  void SetUp() override { test::AssurerApplicationQt(); }
};

// The window is declared before the bar so that the bar, its child, is destroyed first and leaves
// its parent; the other order would have the window delete an object on the stack.
TEST_F(MainMenuSousQt, MesuresDesElements) {
  QWidget fenetre;
  TNvMainMenu barre(&fenetre);
  QMenu* menu = barre.AjouterMenu("Fichier");
  QAction* premier = barre.AjouterElement(menu, "Ouvrir", [] {});
  QAction* separateur = barre.AjouterElement(menu, "-", nullptr);
  // No handler and no sub-menu: this is what turns the item into a title, as in the table of
  // kinds.
  QAction* titre = barre.AjouterElement(menu, "Récents", nullptr);
  QAction* dernier = barre.AjouterElement(menu, "Quitter", [] {});
  EXPECT_TRUE(separateur->isSeparator());
  EXPECT_EQ(TMenuUtilitaires::Genre(titre), EnumGenreElementMenu::Titre);
  EXPECT_EQ(TMenuUtilitaires::Genre(premier), EnumGenreElementMenu::Normal);
  EXPECT_EQ(menu->style(), barre.Rendu());
  // The menu is never popped up here, so polishing and sizing are asked for by hand before the
  // item rectangles are read.
  menu->ensurePolished();
  menu->adjustSize();
  EXPECT_EQ(menu->actionGeometry(premier).height(), 25) << "21 + 4 for the first";
  EXPECT_EQ(menu->actionGeometry(separateur).height(), 10);
  EXPECT_EQ(menu->actionGeometry(dernier).height(), 21);
  const int largeurTexte = QFontMetrics(menu->font()).horizontalAdvance(QStringLiteral("Quitter"));
  // A minimum and not an exact width, because QMenu gives the items of a column the width of the
  // widest one.
  EXPECT_GE(menu->actionGeometry(dernier).width(), largeurTexte + 26 + 40) << "caption + bar + 40";
}

TEST_F(MainMenuSousQt, ImagesNilRendLaListePropre) {
  TNvMainMenu barre;
  EXPECT_EQ(barre.Images(), nullptr);
  ASSERT_TRUE(barre.ImagesUtilisees());
  ASSERT_EQ(barre.ImagesUtilisees()->size(), 1u) << "the tick mark";
  EXPECT_EQ(barre.ImagesUtilisees()->front().availableSizes().value(0), QSize(16, 16));
  const TListeImagesMenu autres(3);
  // The bar keeps the address of the list, not a copy, so the list must stay alive while it is
  // set. Setting nullptr below lets go of it before it is destroyed.
  barre.SetImages(&autres);
  EXPECT_EQ(barre.Images(), &autres);
  barre.SetImages(nullptr);
  EXPECT_EQ(barre.Images(), nullptr);
  EXPECT_EQ(barre.ImagesUtilisees()->size(), 1u);
}

// The mask is read once the window is exposed. Its corners are tested at width - 1 and height - 1,
// the last pixels inside the menu, so a missing pixel there means a rounded corner and not a point
// outside the window.
TEST_F(MainMenuSousQt, MenuPlatAuCoinHautGaucheCarre) {
  QWidget fenetre;
  TNvMainMenu barre(&fenetre);
  barre.FFlatMenu = true;
  QMenu* menu = barre.AjouterMenu("Fichier");
  barre.AjouterElement(menu, "Ouvrir", [] {});
  barre.AjouterElement(menu, "Quitter", [] {});
  menu->popup(QPoint(20, 20));
  ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
  const QRegion masque = menu->mask();
  ASSERT_FALSE(masque.isEmpty());
  EXPECT_TRUE(masque.contains(QPoint(0, 0))) << "the top-left corner square";
  EXPECT_FALSE(masque.contains(QPoint(menu->width() - 1, 0)));
  EXPECT_FALSE(masque.contains(QPoint(menu->width() - 1, menu->height() - 1)));
  EXPECT_FALSE(masque.contains(QPoint(0, menu->height() - 1)));
  menu->hide();
}

TEST_F(MainMenuSousQt, BoucleDeMenuEtAnimation) {
  QWidget fenetre;
  TNvMainMenu barre(&fenetre);
  QMenu* fichier = barre.AjouterMenu("Fichier");
  barre.AjouterElement(fichier, "Ouvrir", [] {});
  QMenu* edition = barre.AjouterMenu("Edition");
  barre.AjouterElement(edition, "Copier", [] {});
  // Qt reports the separate effects as disabled while UI_General is off, so it must be on for the
  // menu animation to be readable as on.
  QApplication::setEffectEnabled(Qt::UI_General, true);
  for (const bool animation : {true, false}) {
    TMenuUtilitaires::SetAnimationMenus(animation);
    ASSERT_EQ(TMenuUtilitaires::AnimationMenus(), animation);
    EXPECT_EQ(barre.Rendu()->styleHint(QStyle::SH_Menu_FadeOutOnHide, nullptr, fichier, nullptr) != 0, animation)
        << "the renderer fades a menu out only with the animation on";
    // Emptied so that the popup has to fill it in. In the second round this also drops the first
    // round's handler, which refers to a vector that no longer exists.
    barre.NotifyEnterLoop = nullptr;
    std::vector<std::string> boucle;
    fichier->popup(QPoint(10, 30));
    ASSERT_TRUE(barre.NotifyEnterLoop) << "the standard handler given at the start of the loop";
    EXPECT_TRUE(barre.EnBoucle());
    EXPECT_FALSE(TMenuUtilitaires::AnimationMenus()) << "off within the loop";
    EXPECT_EQ(barre.Rendu()->styleHint(QStyle::SH_Menu_FadeOutOnHide, nullptr, fichier, nullptr), 0);
    const TNotifyLoopEvent standard = barre.NotifyEnterLoop;
    // The wrapper notes the call and passes it on, since the standard handler is what puts the
    // animation back at the end of the loop.
    barre.NotifyEnterLoop = [&](bool AEntree) {
      boucle.push_back(AEntree ? "entree" : "sortie");
      standard(AEntree);
    };
    // From one menu of the bar to the next: the same loop.
    fichier->hide();
    // The second menu opens before events are processed, so hiding the first does not end the
    // loop. After the last hide, processing events with no menu open does end it.
    edition->popup(QPoint(60, 30));
    QApplication::processEvents();
    EXPECT_TRUE(barre.EnBoucle());
    EXPECT_FALSE(TMenuUtilitaires::AnimationMenus());
    edition->hide();
    QApplication::processEvents();
    EXPECT_FALSE(barre.EnBoucle());
    // The entry is absent because it took place during the first popup, before the wrapper was
    // assigned.
    EXPECT_EQ(boucle, (std::vector<std::string>{"sortie"}));
    EXPECT_EQ(TMenuUtilitaires::AnimationMenus(), animation) << "back on only when it was on";
  }
  // The effect belongs to the whole application, so it is put back for the tests that follow.
  QApplication::setEffectEnabled(Qt::UI_General, false);
}

TEST_F(MainMenuSousQt, BoucleFinieALaDestruction) {
  QApplication::setEffectEnabled(Qt::UI_General, true);
  TMenuUtilitaires::SetAnimationMenus(true);
  // Declared outside the block because the handler still writes to it while the bar is being
  // destroyed.
  std::vector<bool> boucle;
  {
    QWidget fenetre;
    TNvMainMenu barre(&fenetre);
    QMenu* fichier = barre.AjouterMenu("Fichier");
    barre.AjouterElement(fichier, "Ouvrir", [] {});
    barre.NotifyEnterLoop = [&](bool AEntree) {
      boucle.push_back(AEntree);
      // An assigned handler replaces the standard one, so it has to call it for the animation to
      // be switched off and restored.
      barre.StdNotifyEnterLoop(AEntree);
    };
    fichier->popup(QPoint(10, 30));
    EXPECT_FALSE(TMenuUtilitaires::AnimationMenus());
  }
  EXPECT_EQ(boucle, (std::vector<bool>{true, false})) << "an assigned handler is kept";
  EXPECT_TRUE(TMenuUtilitaires::AnimationMenus());
  TMenuUtilitaires::SetAnimationMenus(false);
  QApplication::setEffectEnabled(Qt::UI_General, false);
}

TEST_F(MainMenuSousQt, FondsDeLaBarreEtDesMenus) {
  QWidget fenetre;
  TNvMainMenu barre(&fenetre);
  barre.AjouterMenu("Fichier");
  barre.FColor = clRed;
  barre.FEndGradientColor = clBlue;
  barre.AppliquerFonds();
  EXPECT_EQ(barre.Brush().color(), CouleurQt(clRed));
  EXPECT_EQ(barre.BrushSubMenu().color(), CouleurQt(clBlue)) << "EndGradientColor with the gradient";
  barre.FDegrade = false;
  // AppliquerFonds is not called again after this change: the rendering below must pick up the new
  // colour, so the brush is checked after it.
  barre.FColor = clLime;
  barre.resize(300, 24);
  QImage image(barre.size(), QImage::Format_RGB32);
  barre.render(&image);
  EXPECT_EQ(barre.BrushSubMenu().color(), CouleurQt(clLime)) << "Color without, taken when the bar is painted";
  // x 290 of 300 lies far to the right of the single short entry, so the pixel shows background
  // and no caption.
  EXPECT_EQ(image.pixelColor(290, 12), CouleurQt(clLime)) << "the bar's background";
}

TEST_F(MainMenuSousQt, CocheDeLaListePropre) {
  QWidget fenetre;
  TNvMainMenu barre(&fenetre);
  EXPECT_EQ(barre.FImagesCoche, barre.ImagesUtilisees()) << "the own list is the tick list";
  const TListeImagesMenu autres(2);
  barre.SetImages(&autres);
  // SetImages changes the list in use but leaves FImagesCoche on the bar's own list, so the two
  // pointers now differ.
  EXPECT_NE(barre.FImagesCoche, barre.ImagesUtilisees()) << "the tick stays the own list's";
  // A tick list whose mark is a red square shows where the tick goes.
  QPixmap rouge(16, 16);
  rouge.fill(Qt::red);
  const TListeImagesMenu coche{QIcon(rouge)};
  barre.FImagesCoche = &coche;
  barre.FDegrade = false;
  QMenu* menu = barre.AjouterMenu("Fichier");
  barre.AjouterElement(menu, "Ouvrir", [] {});
  QAction* cochee = barre.AjouterElement(menu, "Cochée", [] {});
  cochee->setCheckable(true);
  cochee->setChecked(true);
  menu->ensurePolished();
  menu->adjustSize();
  QImage image(menu->size(), QImage::Format_RGB32);
  menu->render(&image);
  const QRect r = menu->actionGeometry(cochee);
  // The tick is drawn at (left + 4, top + 3) and is 16 pixels wide and high; adding 8 each way
  // reads its centre.
  EXPECT_EQ(image.pixelColor(r.left() + 4 + 8, r.top() + 3 + 8), QColor(Qt::red)) << "the tick at (x, top + 3)";
  barre.FImagesCoche = &autres;
  barre.SetImages(nullptr);
}

}  // namespace NV_FICHIER
