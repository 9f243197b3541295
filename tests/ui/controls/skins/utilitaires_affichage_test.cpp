// Tests of the display utilities: the sizes of buttons and combo boxes to their texts, the gradient
// and the hatching, the writing of a text in a rectangle, the doubled ampersands, the shortened texts
// and paths.
#include <gtest/gtest.h>

#include <QFontMetrics>

#include "core/formatter.h"
#include "ui/controls/skins/utilitaires_affichage.h"
#include "ui/controls/support/application_qt.h"

using namespace nv;

namespace NV_FICHIER {

class UtilitairesAffichage : public ::testing::Test {
 protected:
  void SetUp() override { test::AssurerApplicationQt(); }
};

int LargeurCharte(const std::string& ATexte) {
  return TNvRetaillageObjet::LargeurTexteSelonPolice(TFont("Arial", 8, {}, clBlack), ATexte);
}

TEST_F(UtilitairesAffichage, BoutonEtComboSelonLeurTexte) {
  QPushButton bouton;
  // A short text: at least 75; a long one: its width plus 30.
  const std::string court = "Ok", long_ = "Un texte bien plus long que le minimum";
  ASSERT_LT(LargeurCharte(court) + 30, 75);
  TNvRetaillageObjet::RetaillerBoutonPourTexte(bouton, court, true);
  EXPECT_EQ(bouton.width(), 75);
  EXPECT_EQ(bouton.height(), 26);
  ASSERT_GT(LargeurCharte(long_) + 30, 75);
  TNvRetaillageObjet::RetaillerBoutonPourTexte(bouton, long_, true);
  EXPECT_EQ(bouton.width(), LargeurCharte(long_) + 30);
  TNvRetaillageObjet::RetaillerBoutonPourTexte(bouton, long_, false);
  EXPECT_EQ(bouton.width(), QFontMetrics(bouton.font()).horizontalAdvance(QString::fromStdString(long_)));

  QComboBox combo;
  TNvRetaillageObjet::RetaillerComboFonctionContenu(combo, true);
  EXPECT_EQ(combo.width(), 25);
  EXPECT_EQ(combo.height(), 20);
  EXPECT_TRUE(combo.font().bold());
  combo.addItems({"a", "un élément plus large"});
  TNvRetaillageObjet::RetaillerComboFonctionContenu(combo, false);
  EXPECT_EQ(combo.width(), QFontMetrics(combo.font()).horizontalAdvance("un élément plus large") + 25);
}

TEST_F(UtilitairesAffichage, DegradeDeuxCouleurs) {
  QImage image(50, 10, QImage::Format_RGB32);
  image.fill(Qt::white);
  {
    QPainter peintre(&image);
    TNvDessinerObjet::DrawGradient(peintre, QRect(7, 3, 50, 10), {clRed, clBlue}, true);
  }
  // The rectangle's origin is not added: the gradient starts at 0, the first colour on the left.
  EXPECT_GT(RougeDe(CouleurDePixel(image.pixel(0, 5))), 245);
  EXPECT_LT(BleuDe(CouleurDePixel(image.pixel(0, 5))), 10);
  EXPECT_GT(BleuDe(CouleurDePixel(image.pixel(49, 5))), 240);
  EXPECT_EQ(CouleurDePixel(image.pixel(10, 0)), CouleurDePixel(image.pixel(10, 9)));
  QPainter peintre(&image);
  EXPECT_THROW(TNvDessinerObjet::DrawGradient(peintre, QRect(0, 0, 5, 5), {clRed, clBtnFace}, true), ERangeError);
}

TEST_F(UtilitairesAffichage, HachuresPixelParPixel) {
  TBitmap bitmap;
  bitmap.SetTaille(8, 3);
  TNvDessinerObjet::DessinerHachures(bitmap, QRect(0, 0, 8, 3), 2, 1, clBlack);
  // Each row: (y + 1) mod 3 pixels painted, then 1 left, 2 painted, 1 left...
  const char* const attendues[] = {"X.XX.XX.", "XX.XX.XX", ".XX.XX.X"};
  for (int y = 0; y < 3; ++y) {
    std::string ligne;
    for (int x = 0; x < 8; ++x) ligne += CouleurDePixel(bitmap.Image().pixel(x, y)) == clBlack ? 'X' : '.';
    EXPECT_EQ(ligne, attendues[y]) << y;
  }
  EXPECT_THROW(TNvDessinerObjet::DessinerHachures(bitmap, QRect(-1, 0, 3, 3), 2, 1, clBlack), ERangeError);
}

TEST_F(UtilitairesAffichage, TexteDansUnRectangle) {
  QImage image(100, 20, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter peintre(&image);
  peintre.setFont(TFont("Arial", 8, {}, clBlack).EnQFont());
  peintre.setPen(Qt::black);
  // Centred but wider than the rectangle: written from its left, 3 pixels inside.
  TNvEcrireTexte::AfficherChaineDansCanvas(peintre, QRect(20, 0, 20, 20), "WWWWWWWWWWWWWWWW", DT_CENTER | DT_VCENTER);
  peintre.end();
  int premier = -1;
  for (int x = 0; x < 100 && premier < 0; ++x)
    for (int y = 0; y < 20; ++y)
      if (image.pixel(x, y) != qRgb(255, 255, 255)) {
        premier = x;
        break;
      }
  EXPECT_GE(premier, 23);
  EXPECT_LE(premier, 25);
}

TEST_F(UtilitairesAffichage, EperluettesEtTextesRaccourcis) {
  EXPECT_EQ(TNvEcrireTexte::DoublerEperluette("Pierre & Paul"), "Pierre && Paul");
  EXPECT_EQ(TNvEcrireTexte::DoublerEperluette("&&"), "&&&&");
  QImage image(10, 10, QImage::Format_RGB32);
  QPainter peintre(&image);
  peintre.setFont(TFont("Arial", 8, {}, clBlack).EnQFont());
  const QFontMetrics mesure(peintre.font());
  std::string texte = "Un texte assez long";
  const int largeur = mesure.horizontalAdvance("Un texte") + 1;
  TNvEcrireTexte::Truncate(texte, &peintre, largeur, "...");
  EXPECT_LT(mesure.horizontalAdvance(QString::fromStdString(texte)), largeur);
  EXPECT_EQ(texte.substr(texte.size() - 3), "...");
  std::string court = "Court";
  TNvEcrireTexte::Truncate(court, &peintre, 500, "...");
  EXPECT_EQ(court, "Court");
  std::string vide = "abc";
  TNvEcrireTexte::Truncate(vide, &peintre, 0, "...");
  EXPECT_EQ(vide, "");
  std::string sansToile = "abc";
  TNvEcrireTexte::Truncate(sansToile, nullptr, 1, "...");
  EXPECT_EQ(sansToile, "abc");
  // A path: its middle folders give way to "...", its first component and its name stay.
  const std::string chemin = "C:\\Dossier\\Sous dossier\\Encore un autre\\fichier.txt";
  const int large = mesure.horizontalAdvance(QString::fromStdString(chemin));
  EXPECT_EQ(TNvEcrireTexte::TruncatePath(chemin, &peintre, large), chemin);
  const std::string raccourci = TNvEcrireTexte::TruncatePath(chemin, &peintre, large - 30);
  EXPECT_LT(mesure.horizontalAdvance(QString::fromStdString(raccourci)), large - 30);
  EXPECT_EQ(raccourci.substr(0, 3), "C:\\");
  EXPECT_NE(raccourci.find("..."), std::string::npos);
  EXPECT_EQ(raccourci.substr(raccourci.size() - 11), "fichier.txt");
}

}  // namespace NV_FICHIER
