// Tests of the drag ghost: its place by the pointer (the bubble's flip at the monitor's edge, the
// 3-pixel margins, three quarters of its height above the pointer), its corners, the widest of its
// lines, and the single instance made, coloured by the drop place and freed; a title-hint bubble fitting
// itself to its text when painted, its right or bottom edge kept; the ghost's own font.
#include <gtest/gtest.h>

#include <QFont>
#include <QImage>
#include <QPainter>

#include "ui/controls/entry/dessin_texte.h"
#include "ui/controls/lists/fantome.h"
#include "ui/controls/lists/liste_dessinee.h"
#include "ui/controls/skins/utilitaires_affichage.h"
#include "ui/controls/support/application_qt.h"

using namespace nv;

namespace NV_FICHIER {

const QRect Ecran(0, 0, 1024, 768);

TEST(PlaceFantome, BulleRetourneeAuBordDuMoniteur) {
  TPlaceFantome place = CalculerPlaceFantome({1000, 100}, true, true, true, true, 100, 20, 80, Ecran);
  EXPECT_TRUE(place.InverserBulle);
  EXPECT_EQ(place.Width, 106);
  EXPECT_EQ(place.Left, 1000 - 106);
  EXPECT_EQ(place.Top, 105);
  place = CalculerPlaceFantome({100, 100}, true, true, true, true, 100, 20, 80, Ecran);
  EXPECT_FALSE(place.InverserBulle);
  EXPECT_EQ(place.Left, 100);
  // Kept 3 pixels inside the monitor.
  place = CalculerPlaceFantome({-50, 760}, true, true, true, true, 100, 20, 80, Ecran);
  EXPECT_EQ(place.Left, 3);
  EXPECT_EQ(place.Top, 768 - 20 - 3);
  // A monitor that does not start at 0.
  place = CalculerPlaceFantome({1100, 10}, false, true, true, false, 100, 20, 80, QRect(1024, 0, 800, 600));
  EXPECT_EQ(place.Left, 1100);
  place = CalculerPlaceFantome({1000, 10}, false, true, true, false, 100, 20, 80, QRect(1024, 0, 800, 600));
  EXPECT_EQ(place.Left, 1027);
}

TEST(PlaceFantome, MargesEtTroisQuarts) {
  // A list ghost: 3 pixels off the pointer, and 3 pixels above the desktop's bottom past it.
  TPlaceFantome place = CalculerPlaceFantome({100, 100}, false, false, true, false, 64, 24, 50, Ecran);
  EXPECT_EQ(place.Left, 103);
  EXPECT_EQ(place.Top, 103);
  EXPECT_EQ(place.Width, 60);
  place = CalculerPlaceFantome({100, 800}, false, false, true, false, 64, 24, 50, Ecran);
  EXPECT_EQ(place.Top, 768 - 24 - 3);
  place = CalculerPlaceFantome({-5, -5}, false, false, true, false, 64, 24, 50, Ecran);
  EXPECT_EQ(place.Left, 3);
  EXPECT_EQ(place.Top, 3);
  // Another ghost: three quarters of its height above the pointer.
  place = CalculerPlaceFantome({100, 100}, false, false, false, false, 64, 20, 50, Ecran);
  EXPECT_EQ(place.Top, 85);
  place = CalculerPlaceFantome({100, -1}, false, false, false, false, 64, 20, 50, Ecran);
  EXPECT_EQ(place.Top, 15);
  place = CalculerPlaceFantome({100, 100}, false, true, false, false, 64, 20, 50, Ecran);
  EXPECT_EQ(place.Top, 85);
}

TEST(PlaceFantome, CoinsEtLignes) {
  EXPECT_EQ(DiametreCoinsFantome(50, 10), 10);
  EXPECT_EQ(DiametreCoinsFantome(12, 30), 12);
  EXPECT_EQ(DiametreCoinsFantome(50, 30), 16);
  test::AssurerApplicationQt();
  const QFontMetrics mesure{QFont()};
  EXPECT_EQ(LargeurMaxLignes(&mesure, "a\r\nWWWW"), mesure.horizontalAdvance("WWWW"));
  EXPECT_EQ(LargeurMaxLignes(&mesure, ""), 0);
  EXPECT_EQ(LargeurMaxLignes(nullptr, "abc"), 0);
  // A skinned ghost's window keeps its rounded corners out.
  const QRegion region = RegionFantome(100, 30, false, false);
  EXPECT_FALSE(region.contains(QPoint(0, 0)));
  EXPECT_TRUE(region.contains(QPoint(50, 15)));
  const QRegion bulle = RegionFantome(100, 30, true, true);
  EXPECT_TRUE(bulle.contains(QPoint(98, 28)));
  EXPECT_FALSE(RegionFantome(100, 30, true, false).contains(QPoint(98, 28)));
}

class TListeEssai : public TZyVCustomAbstractList {
 protected:
  void PeindreCellule(int32_t, int32_t, QRect&, TListZyVDrawState) override {}
};

TEST(InstanceFantome, CreationCouleurEtLiberation) {
  test::AssurerApplicationQt();
  LibererFantome();
  EXPECT_EQ(Fantome(), nullptr);
  TListeEssai liste;
  TFantome* fantome = CreerFantomeListe(liste, true);
  EXPECT_EQ(Fantome(), fantome);
  EXPECT_EQ(fantome->Caption(), "Sélection");
  EXPECT_EQ(fantome->Color(), clRed);
  EXPECT_EQ(fantome->size(), QSize(64, 24));
  EXPECT_EQ(CreerFantomeListe(liste, false)->Color(), clGreen);
  ColorerFantomeSelonPosition({10, 10}, {5, 5}, 20, 20);
  EXPECT_EQ(Fantome()->Color(), clYellow);
  EXPECT_EQ(Fantome()->CouleurTexte(), clBlack);
  ColorerFantomeSelonPosition({10, 10}, {25, 5}, 20, 20);
  EXPECT_EQ(Fantome()->Color(), clRed);
  liste.SetEstNvSkinListe(true);
  EXPECT_EQ(CreerFantomeBulle(liste, true)->size(), QSize(85, 29));
  EXPECT_EQ(Fantome()->Color(), clWhite);
  LibererFantome();
  EXPECT_EQ(Fantome(), nullptr);
}

TEST(PlaceFantome, BornesDeLaBulle) {
  const QRect actuelles(100, 200, 85, 29);
  // Plain: the text and its margins from the same top-left.
  EXPECT_EQ(BornesBulle(actuelles, QSize(50, 14), false, false, false), QRect(100, 200, 56, 18));
  EXPECT_EQ(BornesBulle(actuelles, QSize(50, 14), false, true, true), QRect(100, 200, 56, 18));
  // Skinned: the tail and frame too; the right edge kept with the tail at the right, the bottom edge
  // with ABasFixe.
  EXPECT_EQ(BornesBulle(actuelles, QSize(50, 14), true, false, false), QRect(100, 200, 77, 23));
  EXPECT_EQ(BornesBulle(actuelles, QSize(50, 14), true, true, false), QRect(108, 200, 77, 23));
  EXPECT_EQ(BornesBulle(actuelles, QSize(50, 14), true, false, true), QRect(100, 206, 77, 23));
  EXPECT_EQ(BornesBulle(actuelles, QSize(58, 20), true, true, true), actuelles);
}

TEST(InstanceFantome, BulleAjusteeASonTexteEtPolice) {
  test::AssurerApplicationQt();
  LibererFantome();
  TListeEssai liste;
  TFantome* fantome = CreerFantomeBulle(liste, false);
  EXPECT_EQ(fantome->font().family(), "Arial");
  fantome->SetCaption("Une aide assez longue pour le titre");
  fantome->move(300, 300);
  QImage image(10, 10, QImage::Format_RGB32);
  QPainter peintre(&image);
  peintre.setFont(fantome->font());
  const QRect mesure = DrawTextZyV(peintre, QRect(0, 0, fantome->width(), 0),
                                   QString::fromStdString(fantome->Caption()), DT_CALCRECT | DT_WORDBREAK);
  peintre.end();
  fantome->grab();
  EXPECT_EQ(fantome->geometry(), QRect(300, 300, mesure.width() + 6, mesure.height() + 4));
  // Painted again, it keeps its size.
  const QRect ajustee = fantome->geometry();
  fantome->grab();
  EXPECT_EQ(fantome->geometry(), ajustee);
  LibererFantome();
  // The ghost's own font before a creation routine gives it another.
  TFantome seul;
  EXPECT_EQ(seul.font().family(), "System");
  EXPECT_EQ(seul.font().pixelSize(), 13);
  EXPECT_EQ(seul.size(), QSize(132, 23));
}

}  // namespace NV_FICHIER
