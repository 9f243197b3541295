// Tests of the product's panel and of the text-drawing routines: the frame's thickness and the
// children aligned inside it, disabling reaching the children, the disabled colour, the resize events,
// the parameters handed down the subtree; a centred text that does not fit starting 3 pixels inside,
// the margins, and the centred routine's fill, engraving and pen.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/controls/entry/dessin_texte.h"
#include "ui/controls/entry/zyv_panel.h"
#include "ui/controls/skinned/outils_couleurs_dessin.h"
#include "ui/controls/skins/utilitaires_affichage.h"
#include "ui/controls/support/application_qt.h"

using namespace nv;

namespace NV_FICHIER {

// As a base of the fixtures it creates the application before their members, which a widget such
// as FPanel requires.
struct TApplicationAvant {
  TApplicationAvant() { test::AssurerApplicationQt(); }
};

class ZyVPanel : public ::testing::Test, private TApplicationAvant {
 protected:
  // What the panel paints.
  static QImage Rendu(QWidget& AWidget) { return AWidget.grab().toImage(); }
  // Has no parent and keeps its default size of 185 by 41, which the pixel positions below rely
  // on.
  TZyVPanel FPanel;
};

// LargeurBord adds up the parts of the frame. At first there is only the outer bevel, 1 pixel.
// Then two bevels of 2, a border of 3 and the single line of 1 make 8; without the outer bevel 6
// remain.
TEST_F(ZyVPanel, LargeurBordEtAlignementDesEnfants) {
  EXPECT_EQ(FPanel.width(), 185);
  EXPECT_EQ(FPanel.height(), 41);
  EXPECT_EQ(FPanel.LargeurBord(), 1);
  FPanel.SetBevelInner(TBevelCut::bvLowered);
  FPanel.SetBevelWidth(2);
  FPanel.SetBorderWidth(3);
  FPanel.SetBorderStyle(TBorderStyleZyV::bsSingle);
  EXPECT_EQ(FPanel.LargeurBord(), 8);
  auto* disposition = new QVBoxLayout(&FPanel);
  disposition->setSpacing(0);
  // No margins of the layout's own, so the distances measured below come from the panel alone.
  disposition->setContentsMargins(0, 0, 0, 0);
  auto* enfant = new QWidget();
  disposition->addWidget(enfant);
  FPanel.resize(100, 60);
  // Applies the layout at once, since the panel is never shown in this test.
  disposition->activate();
  const QRect client = FPanel.RectangleClient();
  // 7 and not 8, because the single line lies outside the client rectangle.
  EXPECT_EQ(enfant->geometry().left() - client.left(), 7);
  EXPECT_EQ(enfant->geometry().top() - client.top(), 7);
  EXPECT_EQ(client.right() - enfant->geometry().right(), 7);
  EXPECT_EQ(FPanel.RectangleAlignement(), client.adjusted(7, 7, -7, -7));
  FPanel.SetBevelOuter(TBevelCut::bvNone);
  EXPECT_EQ(FPanel.LargeurBord(), 6);
}

TEST_F(ZyVPanel, DesactivationEtCouleurs) {
  auto* bouton = new QPushButton(&FPanel);
  auto* sousPanel = new TZyVPanel(&FPanel);
  FPanel.SetColor(clRed);
  FPanel.SetDisabledColor(clBlue);
  FPanel.setEnabled(false);
  EXPECT_FALSE(bouton->isEnabled());
  // isEnabledTo leaves the panel's own state out, so false means that the child itself was
  // disabled and does not merely inherit it.
  EXPECT_FALSE(bouton->isEnabledTo(&FPanel));
  EXPECT_FALSE(sousPanel->isEnabledTo(&FPanel));
  // Hidden so that the children do not paint over the pixel sampled near the middle of the panel.
  bouton->hide();
  sousPanel->hide();
  EXPECT_EQ(CouleurDePixel(Rendu(FPanel).pixel(90, 20)), clBlue);
  // clNone means no special colour: the panel is still disabled but is painted with its normal
  // one.
  FPanel.SetDisabledColor(clNone);
  EXPECT_EQ(CouleurDePixel(Rendu(FPanel).pixel(90, 20)), clRed);
  FPanel.setEnabled(true);
  EXPECT_TRUE(bouton->isEnabled());
  // The raised outer bevel: light on the top-left, shadow on the bottom-right.
  const QImage rendu = Rendu(FPanel);
  // Columns 0 and 184 are the first and last of the 185, at mid-height, away from the corners.
  EXPECT_EQ(CouleurDePixel(rendu.pixel(0, 20)), ColorToRGB(clBtnHighlight));
  EXPECT_EQ(CouleurDePixel(rendu.pixel(184, 20)), ColorToRGB(clBtnShadow));
}

// Qt holds back the resize event of a hidden widget until it is shown, hence show() before the
// check. Both handlers already see the new width, 50, and a single resize gives a single pair.
TEST_F(ZyVPanel, RedimensionnementEtParametres) {
  std::vector<std::string> evenements;
  FPanel.OnPreResize = [&](QObject*) { evenements.push_back("avant " + std::to_string(FPanel.width())); };
  FPanel.OnPostResize = [&](QObject*) { evenements.push_back("après " + std::to_string(FPanel.width())); };
  FPanel.resize(50, 20);
  FPanel.show();
  EXPECT_EQ(evenements, (std::vector<std::string>{"avant 50", "après 50"}));
  auto* fils = new TZyVPanel(&FPanel);
  auto* petitFils = new TZyVPanel(fils);
  // Set on the root only; the value must reach the grandchild through the panel in between.
  FPanel.SetParamWidth(4);
  FPanel.SetParamHeight(5);
  EXPECT_EQ(petitFils->ParamWidth(), 4);
  EXPECT_EQ(petitFils->ParamHeight(), 5);
  FPanel.hide();
}

TEST_F(ZyVPanel, LegendeAbsenteQuandLaLigneNeTientPas) {
  FPanel.SetColor(clWhite);
  FPanel.SetCaption("WWWW");
  // Renders again on each call, so it follows the current size. The outermost pixel on each side
  // is skipped, so that the bevel's shadow is not counted as text.
  const auto sombres = [&] {
    const QImage rendu = Rendu(FPanel);
    int nombre = 0;
    for (int y = 1; y < rendu.height() - 1; ++y)
      for (int x = 1; x < rendu.width() - 1; ++x) nombre += qGray(rendu.pixel(x, y)) < 128;
    return nombre;
  };
  EXPECT_GT(sombres(), 0);
  // The width stays the same and only the height falls below a line of text: the caption must
  // vanish entirely, not be clipped.
  FPanel.resize(185, QFontMetrics(FPanel.font()).height() - 3);
  EXPECT_EQ(sombres(), 0);
}

// A white canvas with a black pen, for the text routines.
class DessinTexte : public ::testing::Test, private TApplicationAvant {
 protected:
  // A new QImage holds undefined pixels, so it is filled before anything is measured on it.
  DessinTexte() : FImage(200, 40, QImage::Format_RGB32) { FImage.fill(Qt::white); }
  // The leftmost column holding a pixel darker than ASeuil, -1 when none.
  int PremiereColonneSombre(int ASeuil = 128) const {
    // Columns form the outer loop, so the first dark pixel found is in the leftmost dark column,
    // whatever its row.
    for (int x = 0; x < FImage.width(); ++x)
      for (int y = 0; y < FImage.height(); ++y)
        if (qGray(FImage.pixel(x, y)) < ASeuil) return x;
    return -1;
  }
  QImage FImage;
};

TEST_F(DessinTexte, CentreQuiNeTientPasPartDeLaGauche) {
  const std::string texte = "WWWWWWWWWWWWWWWW";
  {
    QPainter canvas(&FImage);
    canvas.setPen(Qt::black);
    // The rectangle is exactly as wide as the text, which leaves no room for margins. The text
    // must then start 3 pixels inside the left edge: 20 + 3 = 23, with up to 2 more for the blank
    // before the first glyph.
    const int largeur = QFontMetrics(canvas.font()).horizontalAdvance(QString::fromStdString(texte));
    DessinerTexte(canvas, QRect(20, 0, largeur, 20), texte, DT_CENTER);
  }
  const int colonne = PremiereColonneSombre();
  EXPECT_GE(colonne, 23);
  EXPECT_LE(colonne, 25);
}

TEST_F(DessinTexte, CentreQuiTientResteCentre) {
  QPainter canvas(&FImage);
  canvas.setPen(Qt::black);
  DessinerTexte(canvas, QRect(0, 0, 200, 20), "W", DT_CENTER);
  // Ends the painting before the image is read.
  canvas.end();
  EXPECT_GT(PremiereColonneSombre(), 80);
}

// The fill covers columns 10 to 109 and rows 5 to 34, so (110, 35) stays white. The text starts at
// 10 + 6 = 16. Yellow has a grey value of about 215, well above the threshold of 128, so the fill
// is not taken for text.
TEST_F(DessinTexte, MargesEtRemplissage) {
  {
    QPainter canvas(&FImage);
    canvas.setPen(Qt::black);
    canvas.setBrush(QColor(Qt::yellow));
    DessinerTexteAvecMarges(canvas, QRect(10, 5, 100, 30), 6, 2, "&W", DT_LEFT);
  }
  EXPECT_EQ(FImage.pixel(10, 5), QColor(Qt::yellow).rgb());
  EXPECT_EQ(FImage.pixel(109, 34), QColor(Qt::yellow).rgb());
  EXPECT_EQ(FImage.pixel(110, 35), QColor(Qt::white).rgb());
  // "&" drawn literally, from the margin.
  const int colonne = PremiereColonneSombre();
  EXPECT_GE(colonne, 16);
  EXPECT_LE(colonne, 18);
}

// An empty text leaves the pen as it was, while the engraved one leaves it at the shadow colour,
// so a caller that draws afterwards must set its pen again.
TEST_F(DessinTexte, CentreVideOuGrave) {
  QPainter canvas(&FImage);
  canvas.setPen(Qt::black);
  canvas.setBrush(QColor(Qt::white));
  DessinerTexteCentre(canvas, QRect(0, 0, 200, 40), "", false);
  EXPECT_EQ(canvas.pen().color(), QColor(Qt::black));
  DessinerTexteCentre(canvas, QRect(0, 0, 200, 40), "W", false);
  EXPECT_EQ(canvas.pen().color(), CouleurQt(clBtnShadow));
  canvas.end();
  // Engraved text is lighter than black, so the threshold is raised to 250; the white fill still
  // lies above it.
  const int colonne = PremiereColonneSombre(250);
  EXPECT_GT(colonne, 80);
  EXPECT_LT(colonne, 110);
}

}  // namespace NV_FICHIER
