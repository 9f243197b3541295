// The label with margins: the text rectangle narrowed by each margin as a table of cases; margins of 0
// draw exactly as the platform's label, margins wider than the label draw no text; a new label does not
// size itself, one that does takes its text's size.
#include "ui/controls/skinned/nv_label.h"

#include <gtest/gtest.h>

#include <QImage>

#include "ui/controls/support/application_qt.h"

namespace nv::test {
namespace NV_FICHIER {

QImage Image(QWidget& AWidget) { return AWidget.grab().toImage(); }

TEST(NvLabel, LesMargesRetrecissentLeRectangleDuTexte) {
  AssurerApplicationQt();
  struct Cas {
    const char* Nom;
    int32_t Haut, Gauche, Bas, Droite;
    QRect Attendu;
  };
  const Cas cas[] = {
      {"none", 0, 0, 0, 0, QRect(0, 0, 100, 20)},
      {"top and left", 3, 5, 0, 0, QRect(5, 3, 95, 17)},
      {"bottom and right", 0, 0, 4, 10, QRect(0, 0, 90, 16)},
      {"all four", 2, 2, 2, 2, QRect(2, 2, 96, 16)},
      {"wider than the label", 0, 60, 0, 60, QRect()},
      {"higher than the label", 12, 0, 9, 0, QRect()},
  };
  for (const Cas& c : cas) {
    TNvLabel label;
    label.resize(100, 20);
    label.Marges().SetTop(c.Haut);
    label.Marges().SetLeft(c.Gauche);
    label.Marges().SetBottom(c.Bas);
    label.Marges().SetRight(c.Droite);
    EXPECT_EQ(label.RectangleTexte(), c.Attendu) << c.Nom;
  }
}

TEST(NvLabel, SansMargeIlDessineCommeLeLabelDeLaPlateforme) {
  AssurerApplicationQt();
  QLabel plateforme("Cumul par : ");
  TNvLabel label;
  label.setText("Cumul par : ");
  for (QLabel* l : {&plateforme, static_cast<QLabel*>(&label)}) l->resize(90, 18);
  EXPECT_EQ(Image(label), Image(plateforme));
  // Margins wider than the label: what a label without text draws.
  label.Marges().SetLeft(50);
  label.Marges().SetRight(50);
  QLabel vide;
  vide.resize(90, 18);
  EXPECT_EQ(Image(label), Image(vide));
  label.Marges().SetLeft(0);
  label.Marges().SetRight(0);
  EXPECT_EQ(Image(label), Image(plateforme)) << "the margins taken back";
}

TEST(NvLabel, LaTailleSuitLeTexteSeulementQuandOnLeDemande) {
  AssurerApplicationQt();
  TNvLabel label;
  label.resize(10, 10);
  label.SetCaption("Nom (Initiale)");
  EXPECT_EQ(label.size(), QSize(10, 10));
  label.SetAutoSize(true);
  EXPECT_GT(label.width(), 30);
  const int32_t largeur = label.width();
  label.Marges().SetLeft(7);
  EXPECT_EQ(label.width(), largeur + 7);
}

}  // namespace NV_FICHIER
}  // namespace nv::test
