// Tests of the creation row of the owner-drawn lists: its pictures loaded once with $00C0C0C0 made
// transparent, the caption's rectangle (after the start picture when the first column shows, before
// the right arrow when the last one does, to the list's edge when columns go on), its long or short
// text; then on the offscreen platform a string list drawing its creation cells between the pictures
// and its caption over the row on the inner list of a skinned list, not while the row is edited.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <QImage>

#include "app/graphiques.h"
#include "ui/controls/lists/ligne_creation.h"
#include "ui/controls/lists/liste_chaines.h"
#include "ui/controls/skinned/outils_couleurs_dessin.h"
#include "ui/controls/support/application_qt.h"
#include "ui/controls/support/liste_essai.h"

using namespace nv;

namespace NV_FICHIER {

struct TApplicationAvant {
  TApplicationAvant() { test::AssurerApplicationQt(); }
};

class LigneCreation : public ::testing::Test, private TApplicationAvant {
 protected:
  LigneCreation() {
    FModele.SetColCount(3);
    FModele.SetFixedCols(0);
    FModele.SetFixedRows(2);
    FModele.SetZyVOptions(AvecCreation);
    FModele.SetColWidths(0, 50);
    FModele.SetColWidths(1, 80);
    FModele.SetColWidths(2, 60);
    ChargerBitmapsCreation(FImages);
  }
  TListZyVDrawInfo Info(int32_t ALargeur) const {
    TListZyVDrawInfo info;
    CalcDrawInfo(FModele, TFenetreListe{ALargeur, false, 0, true}, ALargeur, 150, info);
    return info;
  }
  TModeleListe FModele;
  TImagesCreation FImages;
};

TEST_F(LigneCreation, ImagesTransparentes) {
  ASSERT_TRUE(FImages.Chargees);
  for (const QImage* image : {&FImages.Gauche, &FImages.Droite, &FImages.Plus}) {
    EXPECT_GT(image->width(), 2);
    // The corners are the transparent silver; some pixel is drawn.
    EXPECT_EQ(qAlpha(image->pixel(0, 0)), 0);
    bool dessine = false;
    for (int y = 0; y < image->height(); ++y)
      for (int x = 0; x < image->width(); ++x) dessine = dessine || qAlpha(image->pixel(x, y)) != 0;
    EXPECT_TRUE(dessine);
  }
  EXPECT_EQ(ImageDebutCreation(FImages, TCreateBitmap::cbIndicators, nullptr), &FImages.Gauche);
  EXPECT_EQ(ImageDebutCreation(FImages, TCreateBitmap::cbPlus, nullptr), &FImages.Plus);
  const QImage propre(4, 4, QImage::Format_ARGB32);
  EXPECT_EQ(ImageDebutCreation(FImages, TCreateBitmap::cbCustom, &propre), &propre);
  EXPECT_EQ(ImageDebutCreation(FImages, TCreateBitmap::cbNone, &propre), nullptr);
}

TEST_F(LigneCreation, RectangleDuLibelle) {
  const int32_t g = FImages.Gauche.width() + 2, d = FImages.Droite.width() + 2;
  // Every column shows: up to the last one's line, less the pictures.
  EXPECT_EQ(RectangleLibelleCreation(FModele, Info(300), TCreateBitmap::cbNone, nullptr, nullptr),
            QRect(0, 25, 192, 24));
  EXPECT_EQ(RectangleLibelleCreation(FModele, Info(300), TCreateBitmap::cbIndicators, &FImages.Gauche, &FImages.Droite),
            QRect(g, 25, 192 - d - g, 24));
  EXPECT_EQ(RectangleLibelleCreation(FModele, Info(300), TCreateBitmap::cbPlus, &FImages.Plus, &FImages.Droite),
            QRect(FImages.Plus.width() + 2, 25, 192 - FImages.Plus.width() - 2, 24));
  // The last column cut off: to the list's edge, no right arrow.
  EXPECT_EQ(RectangleLibelleCreation(FModele, Info(150), TCreateBitmap::cbIndicators, &FImages.Gauche, &FImages.Droite),
            QRect(g, 25, 149 - g, 24));
  // Scrolled (the first column hidden): from the edge.
  FModele.SetTopLeft({1, 2});
  EXPECT_EQ(RectangleLibelleCreation(FModele, Info(300), TCreateBitmap::cbIndicators, &FImages.Gauche, &FImages.Droite)
                .left(),
            0);
}

TEST_F(LigneCreation, TexteDuLibelle) {
  const QFontMetrics mesure{QFont()};
  EXPECT_EQ(TexteLibelleCreation("court", "un libellé long", mesure, 1000), "< un libellé long >");
  EXPECT_EQ(TexteLibelleCreation("court", "un libellé long", mesure, 20), "< court >");
  EXPECT_EQ(TexteLibelleCreation("court", "", mesure, 1000), "< court >");
}

TEST_F(LigneCreation, CellulesEntreLesImagesEtLibelle) {
  TZyVStringList liste;
  test::ListeSansCadreNiAscenseurs(liste);
  liste.Modele().SetFixedCols(0);
  liste.Modele().SetRowCount(4);
  liste.Modele().SetFixedRows(2);
  liste.Modele().SetZyVOptions(AvecCreation);
  std::vector<std::pair<int, QRect>> cellules;
  const auto creation = [&](QObject*, int32_t ACol, int32_t, QRect& ARect, TListZyVDrawState) {
    cellules.push_back({ACol, ARect});
  };
  for (auto [nom, largeur] : {std::pair{"A", 50}, {"B", 80}, {"C", 60}})
    liste.DefinirColonne(nom, largeur, nullptr, creation, nullptr, nullptr);
  liste.resize(300, 150);
  liste.show();
  QImage rendu = liste.viewport()->grab().toImage();
  const int32_t g = FImages.Gauche.width() + 2, d = FImages.Droite.width() + 2;
  ASSERT_EQ(cellules.size(), 3u);
  EXPECT_EQ(cellules[0].second, QRect(g, 25, 50 - g, 24));
  EXPECT_EQ(cellules[1].second, QRect(51, 25, 80, 24));
  EXPECT_EQ(cellules[2].second, QRect(132, 25, 60 - d, 24));
  // The arrows drawn 1 pixel inside both ends, vertically centred.
  const auto dessine = [&](int AX, int AY, const QImage& AImage) {
    for (int y = 0; y < AImage.height(); ++y)
      for (int x = 0; x < AImage.width(); ++x)
        if (qAlpha(AImage.pixel(x, y)) == 255 &&
            CouleurDePixel(rendu.pixel(AX + x, AY + y)) != CouleurDePixel(AImage.pixel(x, y)))
          return false;
    return true;
  };
  EXPECT_TRUE(dessine(1, 25 + (24 - FImages.Gauche.height()) / 2, FImages.Gauche));
  EXPECT_TRUE(dessine(192 - FImages.Droite.width() - 1, 25 + (24 - FImages.Droite.height()) / 2, FImages.Droite));
  // The caption: not on a list that is not the inner list of a skinned list, nor while the creation
  // row is edited. Counted in the first column, after the arrow.
  const auto ecrits = [&] {
    rendu = liste.viewport()->grab().toImage();
    int n = 0;
    for (int x = g; x < 49; ++x)
      for (int y = 26; y < 48; ++y) n += CouleurDePixel(rendu.pixel(x, y)) != liste.CreateColor();
    return n;
  };
  EXPECT_EQ(ecrits(), 0);
  liste.SetLibelleCreationCourt("Créer");
  EXPECT_EQ(ecrits(), 0);
  liste.SetEstNvSkinListe(true);
  EXPECT_GT(ecrits(), 10);
  liste.Modele().SetModeState(AvecCreation);
  EXPECT_EQ(ecrits(), 0);
}

}  // namespace NV_FICHIER
