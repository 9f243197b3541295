// Tests of the colour conversions: pixel order, HSL and HSV both ways (the hue of 360 as 0), greys,
// equality without the reserved byte, the dominant colour and its tie.
#include <gtest/gtest.h>

#include "ui/controls/skins/utilitaires_couleur.h"
#include "ui/controls/support/skin_essai.h"

using namespace nv;

namespace NV_FICHIER {

TEST(UtilitairesCouleur, OrdreDesOctetsDUnPixel) {
  const TypeCouleurRGB rgb = TUtilitairesCouleur::GetRGB(0x00112233);
  EXPECT_EQ(rgb.Rouge, 0x33);
  EXPECT_EQ(rgb.Vert, 0x22);
  EXPECT_EQ(rgb.Bleu, 0x11);
  EXPECT_EQ(rgb.Reserved, 0);
  EXPECT_EQ(TUtilitairesCouleur::SetRGB(rgb), 0x00112233);
  // The high byte is ignored.
  EXPECT_EQ(TUtilitairesCouleur::SetRGB(TUtilitairesCouleur::GetRGB(static_cast<int32_t>(0xFF112233u))), 0x00112233);
}

TEST(UtilitairesCouleur, VersHSLEtHSV) {
  struct TCas {
    TColor Couleur;
    double H, S, L;    // HSL
    double Hv, Sv, V;  // HSV
  };
  const TCas cas[] = {
      {clRed, 0, 100, 50, 0, 100, 100},      {clLime, 120, 100, 50, 120, 100, 100},
      {clBlue, 240, 100, 50, 240, 100, 100}, {0x808080, 0, 0, 50, 0, 0, 50},
      {clWhite, 0, 0, 100, 0, 0, 100},       {clBlack, 0, 0, 0, 0, 0, 0},
      {clYellow, 60, 100, 50, 60, 100, 100}, {0x0A6663, 62, 82, 22, 62, 90, 40},
  };
  for (const TCas& c : cas) {
    double h, s, l;
    TUtilitairesCouleur::RGBtoHSL(c.Couleur, h, s, l);
    EXPECT_EQ(h, c.H) << std::hex << c.Couleur;
    EXPECT_EQ(s, c.S) << std::hex << c.Couleur;
    EXPECT_EQ(l, c.L) << std::hex << c.Couleur;
    TUtilitairesCouleur::RGBtoHSV(c.Couleur, h, s, l);
    EXPECT_EQ(h, c.Hv) << std::hex << c.Couleur;
    EXPECT_EQ(s, c.Sv) << std::hex << c.Couleur;
    EXPECT_EQ(l, c.V) << std::hex << c.Couleur;
  }
}

TEST(UtilitairesCouleur, DepuisHSLEtHSV) {
  EXPECT_EQ(TUtilitairesCouleur::HSLtoRGB(0, 100, 50), 0x000000FF);
  EXPECT_EQ(TUtilitairesCouleur::HSLtoRGB(120, 100, 50), 0x0000FF00);
  EXPECT_EQ(TUtilitairesCouleur::HSLtoRGB(0, 0, 50), 0x00808080);
  EXPECT_EQ(TUtilitairesCouleur::HSVtoRGB(120, 100, 100), 0x0000FF00);
  EXPECT_EQ(TUtilitairesCouleur::HSVtoRGB(240, 100, 100), 0x00FF0000);
  // A hue of 360 counts as 0.
  EXPECT_EQ(TUtilitairesCouleur::HSVtoRGB(360, 100, 100), 0x000000FF);
  EXPECT_EQ(TUtilitairesCouleur::HSVtoRGB(0, 100, 100), 0x000000FF);
  EXPECT_EQ(TUtilitairesCouleur::HSVtoRGB(0, 0, 100), 0x00FFFFFF);
  // Each shade of the reference set comes back through HSL within the rounding of its components.
  for (TColor c : test::TeintesDe(JeuxCouleursOlive())) {
    double h, s, l;
    TUtilitairesCouleur::RGBtoHSL(c, h, s, l);
    const TypeCouleurRGB a = TUtilitairesCouleur::GetRGB(c),
                         b = TUtilitairesCouleur::GetRGB(TUtilitairesCouleur::HSLtoRGB(h, s, l));
    EXPECT_LE(std::abs(a.Rouge - b.Rouge), 4) << std::hex << c;
    EXPECT_LE(std::abs(a.Vert - b.Vert), 4) << std::hex << c;
    EXPECT_LE(std::abs(a.Bleu - b.Bleu), 4) << std::hex << c;
  }
}

TEST(UtilitairesCouleur, GrisEtEgalite) {
  EXPECT_TRUE(TUtilitairesCouleur::EstUnNiveauDeGris(0x00808080));
  EXPECT_FALSE(TUtilitairesCouleur::EstUnNiveauDeGris(0x00808081));
  TypeCouleurRGB a = TUtilitairesCouleur::GetRGB(0x123456), b = a;
  b.Reserved = 0xFF;
  EXPECT_TRUE(TUtilitairesCouleur::CouleursIdentique(a, b));
  b.Bleu ^= 1;
  EXPECT_FALSE(TUtilitairesCouleur::CouleursIdentique(a, b));
}

TEST(UtilitairesCouleur, CouleurDominante) {
  // Three red then three blue in memory: red reaches the top count first.
  UniqueObjet<TBitmap> egalite(test::NuancierDe({clRed, clRed, clRed, clBlue, clBlue, clBlue}));
  EXPECT_EQ(TUtilitairesCouleur::CouleurDominante(*egalite), clRed);
  UniqueObjet<TBitmap> entrelace(test::NuancierDe({clBlue, clRed, clRed, clBlue, clRed, clBlue, clBlue}));
  EXPECT_EQ(TUtilitairesCouleur::CouleurDominante(*entrelace), clBlue);
  UniqueObjet<TBitmap> vide(Creer<TBitmap>());
  EXPECT_EQ(TUtilitairesCouleur::CouleurDominante(*vide), clBlack);
}

}  // namespace NV_FICHIER
