// Tests of the main menu: the kinds of item, the measures of its drop-down items (21, 4 more for the
// first, separators 10, the caption plus the bar and 40), its own image list given back by nil, and the
// flat drop-down window's square top-left corner.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QTest>

#include "ui/controls/skinned/nv_main_menu.h"
#include "ui/controls/support/application_qt.h"

using namespace nv;
using G = EnumGenreElementPrincipal;

namespace {

TEST(MainMenu, GenresDesElements) {
  EXPECT_EQ(GenreElementMenuPrincipal(true, "Fichier", false, true), G::Barre);
  EXPECT_EQ(GenreElementMenuPrincipal(true, "-", false, false), G::Separateur);
  EXPECT_EQ(GenreElementMenuPrincipal(false, "-", true, false), G::Separateur);
  EXPECT_EQ(GenreElementMenuPrincipal(false, "Options", false, false), G::Titre);
  EXPECT_EQ(GenreElementMenuPrincipal(false, "Ouvrir", true, false), G::Normal);
  EXPECT_EQ(GenreElementMenuPrincipal(false, "Récents", false, true), G::Normal) << "a sub-menu";
}

class MainMenuSousQt : public ::testing::Test {
 protected:
  void SetUp() override { test::AssurerApplicationQt(); }
};

TEST_F(MainMenuSousQt, MesuresDesElements) {
  QWidget fenetre;
  TNvMainMenu barre(&fenetre);
  QMenu* menu = barre.AjouterMenu("Fichier");
  QAction* premier = barre.AjouterElement(menu, "Ouvrir", [] {});
  QAction* separateur = barre.AjouterElement(menu, "-", nullptr);
  QAction* titre = barre.AjouterElement(menu, "Récents", nullptr);
  QAction* dernier = barre.AjouterElement(menu, "Quitter", [] {});
  EXPECT_TRUE(separateur->isSeparator());
  EXPECT_EQ(TMenuUtilitaires::Genre(titre), EnumGenreElementMenu::Titre);
  EXPECT_EQ(TMenuUtilitaires::Genre(premier), EnumGenreElementMenu::Normal);
  EXPECT_EQ(menu->style(), barre.Rendu());
  menu->ensurePolished();
  menu->adjustSize();
  EXPECT_EQ(menu->actionGeometry(premier).height(), 25) << "21 + 4 for the first";
  EXPECT_EQ(menu->actionGeometry(separateur).height(), 10);
  EXPECT_EQ(menu->actionGeometry(dernier).height(), 21);
  const int largeurTexte = QFontMetrics(menu->font()).horizontalAdvance(QStringLiteral("Quitter"));
  EXPECT_GE(menu->actionGeometry(dernier).width(), largeurTexte + 26 + 40) << "caption + bar + 40";
}

TEST_F(MainMenuSousQt, ImagesNilRendLaListePropre) {
  TNvMainMenu barre;
  EXPECT_EQ(barre.Images(), nullptr);
  ASSERT_TRUE(barre.ImagesUtilisees());
  ASSERT_EQ(barre.ImagesUtilisees()->size(), 1u) << "the tick mark";
  EXPECT_EQ(barre.ImagesUtilisees()->front().availableSizes().value(0), QSize(16, 16));
  const TListeImagesMenu autres(3);
  barre.SetImages(&autres);
  EXPECT_EQ(barre.Images(), &autres);
  barre.SetImages(nullptr);
  EXPECT_EQ(barre.Images(), nullptr);
  EXPECT_EQ(barre.ImagesUtilisees()->size(), 1u);
}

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

}  // namespace
