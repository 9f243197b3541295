// Tests of the popup menus and their helpers: the settings after construction, the items' heights
// (the first one 4 higher), titles (centred, never highlighted), the skin's gradient colours, the
// visible items and the last of a column, the rounded window region and the placement at a monitor's
// edge, and the popup's events.
#include <gtest/gtest.h>

#include <QStyleOptionMenuItem>
#include <QTimer>

#include "ui/controls/skinned/menu_utilitaires.h"
#include "ui/controls/skinned/nv_popup_menu.h"
#include "ui/controls/skinned/outils_couleurs_dessin.h"
#include "ui/controls/skins/nv_skinnable.h"
#include "ui/controls/skins/nvbs_skin_data.h"
#include "ui/controls/skins/utilitaires_couleur.h"
#include "ui/controls/support/application_qt.h"

using namespace nv;

namespace NV_FICHIER {

// The application is created in SetUp, which is early enough here: the menus and widgets are
// locals of the test bodies, and the fixture has no widget member.
class Menus : public ::testing::Test {
 protected:
  void SetUp() override { test::AssurerApplicationQt(); }
};

// A minimal control that can carry skin data. QWidget comes first among the bases, so the widget
// part is already built when the delegate receives the pointer to it.
class TPanneauSkinnable : public QWidget, public TSkinnableDelegue<TNvCustomSkinnable> {
 public:
  TPanneauSkinnable() : TSkinnableDelegue(this) {}
};

TEST_F(Menus, ReglagesApresConstruction) {
  TNvPopupMenu menu;
  EXPECT_EQ(menu.MenuItemHeight(), 21);
  EXPECT_EQ(menu.SeparatorHeight(), 21);
  EXPECT_EQ(menu.FBarWidth, 20);
  EXPECT_EQ(menu.FColor, clGreen);
  EXPECT_EQ(menu.FEndGradientColor, clBlack);
  EXPECT_EQ(menu.FSelectedColor, clRed);
  EXPECT_EQ(menu.FSelectedBorderColor, clFuchsia);
  EXPECT_EQ(menu.FSeparatorColor, clBlue);
  EXPECT_TRUE(menu.FDegrade);
  EXPECT_TRUE(menu.FFlatMenu);
  EXPECT_EQ(menu.FRayonCourbure, 8);
  EXPECT_EQ(menu.FFontName, "Arial");
  EXPECT_EQ(menu.FFontSize, 9);
  EXPECT_TRUE(menu.FFontMenuTitre.Style.Contient(TFontStyle::fsBold));
  // These two settings are fixed: the setters accept a value and change nothing, so the menu
  // remains owner-drawn and without animation.
  menu.SetOwnerDraw(false);
  menu.SetMenuAnimation(TMenuAnimationKind::maTopToBottom);
  EXPECT_TRUE(menu.OwnerDraw());
  EXPECT_EQ(menu.MenuAnimation(), TMenuAnimationKind::maNone);
}

// The geometries asked of the menu come from the sizes its style gives. The first item measures 21
// + 4 = 25, the others 21.
TEST_F(Menus, HauteursDesElements) {
  TNvPopupMenu menu;
  QAction* premier = menu.addAction("Premier");
  QAction* second = menu.addAction("Second");
  QAction* separateur = menu.addSeparator();
  QAction* titre = TMenuUtilitaires::AjouterTitre(&menu, "Titre");
  EXPECT_EQ(menu.actionGeometry(premier).height(), 25);
  EXPECT_EQ(menu.actionGeometry(second).height(), 21);
  EXPECT_EQ(menu.actionGeometry(separateur).height(), 21);
  EXPECT_EQ(menu.actionGeometry(titre).height(), 21);
  const QFontMetrics mesure(menu.font());
  // The items of a column share a width, so the second is at least as wide as the longer caption
  // "Premier", plus 20 for the bar and 20 more.
  EXPECT_GE(menu.actionGeometry(second).width(), mesure.horizontalAdvance("Premier") + 20 + 20);
  // The context menus' heights.
  menu.SetMenuItemHeight(20);
  menu.SetSeparatorHeight(10);
  menu.setStyle(nullptr);
  // The items were already measured above and the menu keeps those geometries. Taking the style
  // off and setting it again sends a style change, which makes QMenu measure them anew with the
  // heights just set.
  menu.setStyle(menu.Rendu());
  EXPECT_EQ(menu.actionGeometry(second).height(), 20);
  EXPECT_EQ(menu.actionGeometry(separateur).height(), 10);
}

TEST_F(Menus, GenresEtTitres) {
  TNvPopupMenu menu;
  menu.resize(200, 100);
  QAction* normal = menu.addAction("&Normal");
  QAction* titre = TMenuUtilitaires::AjouterTitre(&menu, "&Titre");
  QAction* separateur = menu.addSeparator();
  QAction* avecSousMenu = menu.addMenu(new TMenuDessine("Sous", &menu));
  // Marked as a title although it opens a sub-menu: the mark must have no effect on its kind.
  TMenuUtilitaires::MarquerTitre(avecSousMenu, true);
  EXPECT_EQ(TMenuUtilitaires::Genre(normal), EnumGenreElementMenu::Normal);
  EXPECT_EQ(TMenuUtilitaires::Genre(titre), EnumGenreElementMenu::Titre);
  EXPECT_EQ(TMenuUtilitaires::Genre(separateur), EnumGenreElementMenu::Separateur);
  EXPECT_EQ(TMenuUtilitaires::Genre(avecSousMenu), EnumGenreElementMenu::Normal) << "a title has no sub-menu";
  // A selected item is drawn in the selection colour, a selected title is not.
  menu.FDegrade = false;
  // Draws one item offscreen in the selected state and returns a pixel near the right edge, x 196
  // at mid height, away from a caption starting on the left. The gradient is off, so the
  // background is one flat colour and a single pixel is enough.
  const auto fond = [&](QAction* AAction) {
    QImage image(200, 40, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter peintre(&image);
    QStyleOptionMenuItem option;
    option.initFrom(&menu);
    // The item's action travels in styleObject. Both calls give the same state and the same item
    // type, so this is what lets the renderer tell a title from a normal item.
    option.styleObject = AAction;
    option.rect = QRect(0, 0, 200, 21);
    option.state = QStyle::State_Selected | QStyle::State_Enabled;
    option.menuItemType = QStyleOptionMenuItem::Normal;
    option.text = AAction->text();
    menu.Rendu()->drawControl(QStyle::CE_MenuItem, &option, &peintre, &menu);
    peintre.end();
    return CouleurDePixel(image.pixel(199 - 3, 10));
  };
  EXPECT_EQ(fond(normal), clRed);
  EXPECT_EQ(fond(titre), clGreen) << "never highlighted";
}

TEST_F(Menus, CouleursDuSkin) {
  // Declared before the panel and the menu, hence destroyed after them: the panel is handed a bare
  // pointer to it. Two colour sets are applied in turn, and the colours expected below are those
  // of the second.
  UniqueObjet<TNvbsSkinData> skin(Creer<TNvbsSkinData>());
  skin->SetSkinJeuxCouleurs(JeuxCouleursOlive());
  skin->SetSkinJeuxCouleurs(JeuxCouleursMenthe());
  TPanneauSkinnable panneau;
  // The menu is attached to a plain child, not to the panel itself, so the skin has to be found by
  // way of the child's parent. The panel owns the child and deletes it.
  auto* controle = new QWidget(&panneau);
  TNvSkinPopupMenu menu;
  // No skin data: the menu keeps its colours.
  menu.SetPopupComponent(controle);
  menu.AppliquerCouleursSkin();
  EXPECT_EQ(menu.FColor, clGreen);
  EXPECT_EQ(menu.FBarWidth, 20);
  panneau.SetNvSkinData(skin.get());
  menu.AppliquerCouleursSkin();
  const TJeuxCouleurs menthe = JeuxCouleursMenthe();
  double h, s, l;
  // The expected colours are rebuilt from the set: the light shade loses 0.3 of saturation and
  // 0.07 of lightness for the start of the gradient, and the middle shade gains as much for its
  // end. The variables h, s and l are reused, so each check must follow its own conversion.
  TUtilitairesCouleur::RGBtoHSL(menthe.CouleurLight, h, s, l);
  EXPECT_EQ(menu.FColor, TUtilitairesCouleur::HSLtoRGB(h, s - 0.3, l - 0.07));
  EXPECT_EQ(menu.FBarColor, menu.FColor);
  TUtilitairesCouleur::RGBtoHSL(menthe.CouleurMoyen1, h, s, l);
  EXPECT_EQ(menu.FEndGradientColor, TUtilitairesCouleur::HSLtoRGB(h, s + 0.3, l + 0.07));
  // Applying a skin also halves the bar, from 20 to 10.
  EXPECT_EQ(menu.FBarWidth, 10);
  EXPECT_EQ(menu.FSelectedColor, menthe.CouleurFoncee);
  EXPECT_EQ(menu.FSelectedBorderColor, menthe.CouleurMoyen1);
  EXPECT_EQ(menu.FSeparatorColor, menthe.CouleurFoncee);
  // Without the gradient: the set's middle shade.
  menu.FDegrade = false;
  menu.AppliquerCouleursSkin();
  EXPECT_EQ(menu.FColor, menthe.CouleurMoyen1);
  EXPECT_EQ(menu.FBarColor, menthe.CouleurMoyen1);
}

TEST_F(Menus, ElementsVisiblesEtDernierDeColonne) {
  using E = TEtatElementMenu;
  // Each element is a pair: visible, then starting a column. From index 1 the search skips the
  // hidden 2 and meets 3, which opens a column, so 1 is the last of its own. From index 4 it finds
  // just the hidden 5.
  const std::vector<E> elements{{true, false}, {true, false}, {false, false},
                                {true, true},  {true, false}, {false, false}};
  EXPECT_FALSE(TMenuUtilitaires::IsLastMenuVisible(elements, 0));
  EXPECT_TRUE(TMenuUtilitaires::IsLastMenuVisible(elements, 1)) << "the next visible one starts a column";
  EXPECT_FALSE(TMenuUtilitaires::IsLastMenuVisible(elements, 2)) << "hidden";
  EXPECT_TRUE(TMenuUtilitaires::IsLastMenuVisible(elements, 4)) << "nothing visible after it";
  TNvPopupMenu menu;
  // The menu is, by index: 0 hidden, 1 "a", 2 "b", 3 hidden. The first and last visible indexes
  // must therefore be 1 and 2, with hidden actions still counted in the numbering.
  QAction* cache = menu.addAction("caché");
  cache->setVisible(false);
  QAction* a = menu.addAction("a");
  QAction* b = menu.addAction("b");
  menu.addAction("fin")->setVisible(false);
  // The column break on "b" makes "a" the last of the first column, while "b" ends the second
  // because what follows it is hidden.
  TMenuUtilitaires::SetSautColonne(b, true);
  EXPECT_EQ(TMenuUtilitaires::GetFirstVisibleMenuIndex(&menu), 1);
  EXPECT_EQ(TMenuUtilitaires::GetLastVisibleMenuIndex(&menu), 2);
  EXPECT_TRUE(TMenuUtilitaires::IsLastMenuVisible(&menu, a));
  EXPECT_TRUE(TMenuUtilitaires::IsLastMenuVisible(&menu, b));
  EXPECT_FALSE(TMenuUtilitaires::IsLastMenuVisible(&menu, cache));
  // A null menu answers 0, which is also a valid index: the result alone does not tell the two
  // apart.
  EXPECT_EQ(TMenuUtilitaires::GetLastVisibleMenuIndex(nullptr), 0);
}

TEST_F(Menus, RegionEtPlacementDeLaFenetre) {
  // Three corners are rounded and the top-left one is kept. Without rounding, the last argument
  // decides between the full rectangle and an empty region.
  const QRegion arrondie = TMenuUtilitaires::RegionMenu(QRect(0, 0, 100, 60), true, 8, false);
  EXPECT_TRUE(arrondie.contains(QPoint(0, 0))) << "the top-left corner stays square";
  EXPECT_FALSE(arrondie.contains(QPoint(99, 0)));
  EXPECT_FALSE(arrondie.contains(QPoint(0, 59)));
  EXPECT_FALSE(arrondie.contains(QPoint(99, 59)));
  EXPECT_TRUE(arrondie.contains(QPoint(50, 30)));
  EXPECT_EQ(TMenuUtilitaires::RegionMenu(QRect(0, 0, 100, 60), false, 8, true), QRegion(0, 0, 100, 60));
  EXPECT_TRUE(TMenuUtilitaires::RegionMenu(QRect(0, 0, 100, 60), false, 8, false).isEmpty());
  QPoint position;
  // 950 + 120 = 1070 passes the edge at 1024, so x becomes 1024 - 120 = 904 and y is kept. The
  // result says whether the menu has to be moved: at x 100 it ends at 220, fits, and the answer is
  // false.
  EXPECT_TRUE(
      TMenuUtilitaires::PlacementMenuBarre(QPoint(950, 40), QSize(120, 200), QRect(0, 0, 1024, 768), true, position));
  EXPECT_EQ(position, QPoint(904, 40)) << "it ends at the monitor's edge";
  EXPECT_FALSE(
      TMenuUtilitaires::PlacementMenuBarre(QPoint(100, 40), QSize(120, 200), QRect(0, 0, 1024, 768), true, position));
  // With false the menu extends to the left of the point: 50 - 120 = -70 falls outside the
  // monitor, so x is held at 0.
  EXPECT_TRUE(
      TMenuUtilitaires::PlacementMenuBarre(QPoint(50, 40), QSize(120, 200), QRect(0, 0, 1024, 768), false, position));
  EXPECT_EQ(position, QPoint(0, 40));
}

TEST_F(Menus, LigneDuSeparateur) {
  QImage image(40, 10, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter peintre(&image);
  // The line lies at mid height, y 10 / 2 = 5. Pixels 14 and 37 are on it and 38 is not, which
  // leaves the last two columns clear.
  TMenuUtilitaires::Menu_DrawLineItem(peintre, QRect(0, 0, 40, 10), clBlue, 10, true);
  peintre.end();
  EXPECT_EQ(CouleurDePixel(image.pixel(13, 4)), clWhite);
  EXPECT_EQ(CouleurDePixel(image.pixel(14, 5)), clBlue);
  EXPECT_EQ(CouleurDePixel(image.pixel(37, 5)), clBlue);
  EXPECT_EQ(CouleurDePixel(image.pixel(38, 5)), clWhite);
}

TEST_F(Menus, EvenementsDuPopup) {
  TNvPopupMenu menu;
  menu.addAction("Un");
  std::vector<std::string> evenements;
  menu.OnInitBeforePopup = [&](QObject*) { evenements.push_back("avant"); };
  menu.OnPopupClosed = [&](QObject*) { evenements.push_back("fermé"); };
  // The animation needs both flags: Qt reports an individual effect as enabled only while the
  // general one is on too.
  QApplication::setEffectEnabled(Qt::UI_General, true);
  QApplication::setEffectEnabled(Qt::UI_AnimateMenu, true);
  // If the effect could not be turned on, finding it off during the popup would prove nothing, so
  // the test stops here.
  ASSERT_TRUE(QApplication::isEffectEnabled(Qt::UI_AnimateMenu));
  // Queued before Popup, which returns once the menu is closed: the callback runs from the popup's
  // own event loop, looks at the state while the menu is open, then closes it. Without it the call
  // below would wait for a user.
  QTimer::singleShot(50, &menu, [&] {
    EXPECT_TRUE(menu.isVisible());
    EXPECT_FALSE(QApplication::isEffectEnabled(Qt::UI_AnimateMenu));
    menu.close();
  });
  menu.Popup(100, 100);
  // Read after Popup has returned, so both events must have been raised by then, each once and in
  // this order.
  EXPECT_EQ(evenements, (std::vector<std::string>{"avant", "fermé"}));
  EXPECT_TRUE(QApplication::isEffectEnabled(Qt::UI_AnimateMenu)) << "the animation back on";
  // The effects belong to the whole application, not to the menu; they are switched off so that
  // later tests in the same process do not run with them on.
  QApplication::setEffectEnabled(Qt::UI_AnimateMenu, false);
  QApplication::setEffectEnabled(Qt::UI_General, false);
}

}  // namespace NV_FICHIER
