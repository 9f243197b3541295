// Tests of the skinned controls' drawing helpers: the glyph and caption layouts, the border walk and
// the dotted frame, the regions of rounded and cut corners, the parent's background under a control.
#include <gtest/gtest.h>

#include "ui/controls/skinned/dessin_controles_skinnes.h"
#include "ui/controls/support/application_qt.h"
#include "ui/controls/support/skin_essai.h"

using namespace nv;

namespace NV_FICHIER {

// Disposition 0 puts the glyph left of the text, 1 right, 2 above and 3 below. A margin of 5 is
// counted from the edge on the glyph's side; -1 centres the pair as a block.
TEST(DessinControlesSkinnes, DispositionDuGlypheEtDuTexte) {
  // Rectangle (10, 20) 100 x 40: centre (60, 40); glyph 16 x 12, text 30 x 10, spacing 4.
  const QRect rect(10, 20, 100, 40);
  struct TCas {
    int32_t Disposition, Marge;
    QPoint Glyphe, Texte;
  };
  // Disposition 0, margin 5: glyph x 10 + 5 = 15, text x 15 + 16 + 4 = 35. Margin -1: the block is
  // 16 + 4 + 30 = 50 wide and starts at 60 - 25 = 35, so the text is at 55. Disposition 3, margin
  // 5: glyph y 60 - 5 - 12 = 43, text y 43 - 4 - 10 = 29. Across the other axis each part is
  // centred by itself: glyph y 40 - 6 = 34, text y 40 - 5 = 35.
  const TCas cas[] = {
      {0, 5, {15, 34}, {35, 35}},  {1, 5, {89, 34}, {55, 35}},  {2, 5, {52, 25}, {45, 41}},
      {3, 5, {52, 43}, {45, 29}},  {0, -1, {35, 34}, {55, 35}}, {1, -1, {69, 34}, {35, 35}},
      {2, -1, {52, 27}, {45, 43}}, {3, -1, {52, 41}, {45, 27}},
  };
  for (const TCas& c : cas) {
    QPoint glyphe, texte;
    CalculerDispositionGlyphe(c.Disposition, rect, 16, 12, 30, 10, c.Marge, 4, glyphe, texte);
    EXPECT_EQ(glyphe, c.Glyphe) << c.Disposition << " " << c.Marge;
    EXPECT_EQ(texte, c.Texte) << c.Disposition << " " << c.Marge;
  }
}

TEST(DessinControlesSkinnes, ParcoursDuContourEtPointilles) {
  // The walk includes the column x 3 and the row y 2, one past the pixels QRect itself contains,
  // which gives 2 x (3 + 2) = 10 points.
  const QRect rect(0, 0, 3, 2);  // Right 3, Bottom 2
  QPoint p(0, 0);
  std::vector<QPoint> parcours;
  do {
    parcours.push_back(p);
    // The size limit stops the loop if the walk never comes back to its start; the comparison then
    // fails instead of the test hanging.
    p = PointSuivantContour(p, rect);
  } while (p != QPoint(0, 0) && parcours.size() < 20);
  EXPECT_EQ(parcours,
            (std::vector<QPoint>{{0, 0}, {1, 0}, {2, 0}, {3, 0}, {3, 1}, {3, 2}, {2, 2}, {1, 2}, {0, 2}, {0, 1}}));
  // The flag chooses which half of the walk is coloured: the even positions when true, the odd
  // ones when false. With 10 points the alternation also holds where the walk closes, between the
  // last point and the first.
  for (bool debut : {true, false}) {
    QImage image(5, 4, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter peintre(&image);
    DessinerRectanglePointille(peintre, rect, clRed, debut);
    peintre.end();
    for (size_t i = 0; i < parcours.size(); ++i)
      EXPECT_EQ(CouleurDePixel(image.pixel(parcours[i])) == clRed, (i % 2 == 0) == debut) << i << " " << debut;
  }
  QImage image(5, 4, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter peintre(&image);
  // A rectangle of zero width draws nothing, not even its starting point.
  DessinerRectanglePointille(peintre, QRect(0, 0, 0, 3), clRed, true);
  peintre.end();
  EXPECT_EQ(image.pixel(0, 0), qRgb(255, 255, 255));
}

TEST(DessinControlesSkinnes, RegionsDesCoins) {
  test::AssurerApplicationQt();
  QWidget controle;
  controle.resize(20, 10);
  // Cut corners: 3 pixels at each left corner, 6 at each right one.
  const QRegion coupee = CreerRegionControle(&controle, 1);
  // Counts the pixels left out over the whole control: 2 x 3 on the left and 2 x 6 on the right
  // make 18. The probes after it locate the cuts: on the left the top row loses x 0 and 1, on the
  // right the last column loses y 0 to 2.
  int dehors = 0;
  for (int y = 0; y < 10; ++y)
    for (int x = 0; x < 20; ++x) dehors += !coupee.contains(QPoint(x, y));
  EXPECT_EQ(dehors, 18);
  EXPECT_FALSE(coupee.contains(QPoint(1, 0)));
  EXPECT_TRUE(coupee.contains(QPoint(2, 0)));
  EXPECT_FALSE(coupee.contains(QPoint(19, 2)));
  EXPECT_TRUE(coupee.contains(QPoint(19, 3)));
  // Rounded: the corners out, the middle in, one pixel more each way.
  const QRegion arrondie = CreerRegionControle(&controle, 0);
  EXPECT_FALSE(arrondie.contains(QPoint(0, 0)));
  EXPECT_TRUE(arrondie.contains(QPoint(10, 0)));
  EXPECT_TRUE(arrondie.contains(QPoint(20, 5)));
  // A kind that is neither 0 nor 1 gives the control's full rectangle.
  EXPECT_EQ(CreerRegionControle(&controle, 7), QRegion(0, 0, 20, 10));
}

TEST(DessinControlesSkinnes, GlypheEtTexteDessines) {
  test::AssurerApplicationQt();
  QImage image(60, 20, QImage::Format_RGB32);
  image.fill(Qt::white);
  // A strip of two glyphs 4 x 4: the second drawn; its $00FF00FF pixels left out.
  UniqueObjet<TBitmap> bande(test::NuancierDe({clRed, clRed, clRed, clRed, clBlue, clFuchsia, clBlue, clBlue}, 4));
  QPainter peintre(&image);
  // The glyph lands at x 2, the margin, and at y (20 - 4) / 2 = 8. Its top row is blue, fuchsia,
  // blue, blue, so x 3 keeps the white background. Red at x 2 would mean that the first glyph was
  // drawn.
  DessinerGlypheEtTexte(peintre, QRect(0, 0, 60, 20), false, 2, 2, bande.get(), "", 0, 2, 0);
  peintre.end();
  EXPECT_EQ(CouleurDePixel(image.pixel(2, 8)), clBlue);
  EXPECT_EQ(CouleurDePixel(image.pixel(3, 8)), clWhite);
  EXPECT_EQ(CouleurDePixel(image.pixel(4, 8)), clBlue);
}

TEST(DessinControlesSkinnes, FondDuParent) {
  test::AssurerApplicationQt();
  QWidget parent;
  parent.resize(50, 50);
  QPalette palette = parent.palette();
  palette.setColor(QPalette::Window, QColor(10, 200, 30));
  parent.setPalette(palette);
  // Declared after its parent, so destroyed first: it leaves the parent's children before the
  // parent would delete them, which matters for a widget on the stack.
  QWidget controle(&parent);
  controle.setGeometry(10, 10, 20, 20);
  QImage image(20, 20, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter peintre(&image);
  PeindreFondParent(peintre, &controle, false);
  peintre.end();
  EXPECT_EQ(CouleurDePixel(image.pixel(5, 5)), RGB(10, 200, 30));
  QWidget orphelin;
  QImage rien(5, 5, QImage::Format_RGB32);
  rien.fill(Qt::white);
  QPainter autre(&rien);
  // A control with no parent has no background to take, so the image stays white.
  PeindreFondParent(autre, &orphelin, true);
  autre.end();
  EXPECT_EQ(rien.pixel(2, 2), qRgb(255, 255, 255));
}

// A parent drawing green left of x 30 and red from there on.
class TParentDeuxCouleurs : public QWidget {
 protected:
  // Two flat areas with a sharp limit make a shift of a single pixel visible to the test below.
  void paintEvent(QPaintEvent*) override {
    QPainter peintre(this);
    peintre.fillRect(rect(), QColor(0, 255, 0));
    peintre.fillRect(QRect(30, 0, width() - 30, height()), QColor(255, 0, 0));
  }
};

TEST(DessinControlesSkinnes, DessinDuParentALaPlaceDuControle) {
  test::AssurerApplicationQt();
  TParentDeuxCouleurs parent;
  parent.resize(60, 40);
  QWidget controle(&parent);
  // The control starts at the parent's x 20, so the parent's limit at 30 must appear at 30 - 20 =
  // 10 in the control's image. Pixels 9 and 10, on either side of it, check the shift exactly.
  controle.setGeometry(20, 10, 20, 20);
  QImage image(20, 20, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter peintre(&image);
  PeindreFondParent(peintre, &controle, true);
  peintre.end();
  EXPECT_EQ(image.pixelColor(9, 5), QColor(0, 255, 0));
  EXPECT_EQ(image.pixelColor(10, 5), QColor(255, 0, 0)) << "the parent's x 30 at the control's x 10";
  // The parent is a plain widget and not a tab sheet, so the search finds none.
  EXPECT_EQ(FeuilleOngletParente(&controle), nullptr);
}

}  // namespace NV_FICHIER
