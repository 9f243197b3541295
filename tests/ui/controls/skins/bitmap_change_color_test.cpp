// Tests of the recolouring: the piecewise curves and lines, and pictures drawn in "Olive" recoloured
// into every set (its seven shades exact, the colours it keeps), the other colours painted in the
// destination hue, and an empty picture refused.
#include <gtest/gtest.h>

#include "ui/controls/skins/bitmap_change_color.h"
#include "ui/controls/support/skin_essai.h"

using namespace nv;

namespace NV_FICHIER {

TEST(DroitesParMorceaux, InterpolationEtExtrapolation) {
  TDroitesParMorceaux courbe;
  double y = 0;
  EXPECT_FALSE(courbe.CalculeYFromX(10, y)) << "fewer than two points";
  courbe.AjoutePoint(100, 100);
  courbe.AjoutePoint(0, 0);
  courbe.AjoutePoint(50, 80);
  // A point with an X already there keeps the first one.
  courbe.AjoutePoint(50, 10);
  EXPECT_EQ(courbe.NombrePoints(), 3);
  const struct { double X, Y; } cas[] = {{25, 40}, {75, 90}, {120, 108}, {-10, -16}, {0, 0}, {50, 80}, {100, 100}};
  for (const auto& c : cas) {
    ASSERT_TRUE(courbe.CalculeYFromX(c.X, y)) << c.X;
    EXPECT_NEAR(y, c.Y, 1e-9) << c.X;
  }
  // A point added empties the lines: the next value follows the new point.
  courbe.AjoutePoint(25, 0);
  ASSERT_TRUE(courbe.CalculeYFromX(25, y));
  EXPECT_NEAR(y, 0, 1e-9);
}

TEST(Droite2D, EquationsEtIntersections) {
  const TPoint2D a(0, 0), b(10, 5);
  const TDroite2D d(a, b, false);
  double y = 0, x = 0;
  ASSERT_TRUE(d.CalcYFromX(4, y));
  EXPECT_NEAR(y, 2, 1e-9);
  ASSERT_TRUE(d.CalcXFromY(2, x));
  EXPECT_NEAR(x, 4, 1e-9);
  const TDroite2D verticale(TPoint2D(3, 0), TPoint2D(3, 7), false);
  EXPECT_FALSE(verticale.CalcYFromX(3, y));
  EXPECT_TRUE(d.IsPointBelongTo(TPoint2D(20, 10)));
  TPoint2D p;
  ASSERT_TRUE(d.GetPointIntersection(verticale, p));
  EXPECT_NEAR(p.X(), 3, 1e-9);
  EXPECT_NEAR(p.Y(), 1.5, 1e-9);
  // Parallels, and lines of opposite directions (not parallel by the test, yet they never meet), have
  // no intersection.
  const TDroite2D parallele(TPoint2D(0, 1), TPoint2D(10, 6), false);
  EXPECT_TRUE(d.EstParallele(parallele));
  EXPECT_FALSE(d.GetPointIntersection(parallele, p));
  const TDroite2D opposee(TPoint2D(10, 6), TPoint2D(0, 1), false);
  EXPECT_FALSE(d.EstParallele(opposee));
  EXPECT_FALSE(d.GetPointIntersection(opposee, p));
  const TDroite2D nulle(TPoint2D(1, 1), TPoint2D(1, 1), false);
  EXPECT_FALSE(d.GetPointIntersection(nulle, p));
  double distance = 0;
  TPoint2D pied;
  ASSERT_TRUE(TDroite2D(TPoint2D(0, 0), TPoint2D(10, 0), false).DistancePoint(TPoint2D(4, 3), distance, &pied));
  EXPECT_NEAR(distance, 3, 1e-9);
  EXPECT_NEAR(pied.X(), 4, 1e-9);
}

TEST(Point2D, VecteursNormauxEtTournes) {
  TPoint2D v(3, 4), n;
  EXPECT_EQ(v.Norme(), 5);
  ASSERT_TRUE(v.GetVecteurNormal(&n, true));
  EXPECT_NEAR(n.X(), 0.8, 1e-9);
  EXPECT_NEAR(n.Y(), -0.6, 1e-9);
  EXPECT_FALSE(TPoint2D().GetVecteurNormal(&n, false));
  EXPECT_FALSE(v.GetVecteurNormal(nullptr, false));
  TPoint2D t;
  ASSERT_TRUE(TPoint2D(1, 0).GetVecteurRotated(&t, 3.14159265358979323846 / 2));
  EXPECT_NEAR(t.X(), 0, 1e-9);
  EXPECT_NEAR(t.Y(), 1, 1e-9);
  TPoint2D u(2, 2);
  UniqueObjet<TPoint2D> d(u.Divise(0));
  EXPECT_TRUE(d->EstEgalA(u));
  EXPECT_FALSE(TPoint2D(1e-10, 0).Normalise());
}

// The recolourer of "Olive" into a set, as the skin data build it.
void Correspondances(TBitmapChangeColor& ARecoloreur, const TJeuxCouleurs& ADestination) {
  const std::vector<TColor> sources = test::TeintesDe(JeuxCouleursOlive()),
                            destinations = test::TeintesDe(ADestination);
  for (size_t i = sources.size(); i-- > 0;) ARecoloreur.AjouterCouleursEnCorrespondance(sources[i], destinations[i]);
}

TEST(BitmapChangeColor, OliveDansChaqueJeu) {
  for (int32_t j = 0; j < NombreJeuxCouleursPredefinis; ++j) {
    const TJeuxCouleurs jeu = JeuxCouleurs(static_cast<EnumJeuCouleurs>(j));
    UniqueObjet<TBitmap> image(test::NuancierOlive(2));
    TBitmapChangeColor recoloreur;
    Correspondances(recoloreur, jeu);
    ASSERT_TRUE(recoloreur.ChangeImage(*image)) << jeu.Nom;
    const std::vector<TColor> attendues = test::TeintesDe(jeu);
    for (int x = 0; x < 7; ++x)
      for (int y = 0; y < 2; ++y)
        EXPECT_EQ(CouleurDePixel(image->Image().pixel(x, y)), attendues[static_cast<size_t>(x)]) << jeu.Nom << " " << x;
    // $00FF00FF, white, black and the grey stay.
    const TColor gardees[] = {clFuchsia, clWhite, clBlack, test::GrisEssai};
    for (int x = 7; x < 11; ++x) EXPECT_EQ(CouleurDePixel(image->Image().pixel(x, 0)), gardees[x - 7]) << jeu.Nom;
  }
}

TEST(BitmapChangeColor, GrisSeulementSansIgnorerLesGris) {
  UniqueObjet<TBitmap> image(test::NuancierDe({test::GrisEssai, clWhite, clBlack}));
  TBitmapChangeColor recoloreur;
  recoloreur.SetIgnoreNiveauxGris(false);
  Correspondances(recoloreur, JeuxCouleursMenthe());
  ASSERT_TRUE(recoloreur.ChangeImage(*image));
  EXPECT_NE(CouleurDePixel(image->Image().pixel(0, 0)), test::GrisEssai);
  EXPECT_EQ(CouleurDePixel(image->Image().pixel(1, 0)), clWhite);
  EXPECT_EQ(CouleurDePixel(image->Image().pixel(2, 0)), clBlack);
}

TEST(BitmapChangeColor, AutresCouleursDansLaTeinteDeDestination) {
  // A colour outside the set takes the hue of the first correspondence (lowest source) whose
  // destination hue is not 0; with only the set's colours, it stays.
  const TColor autre = 0x2080C0;
  UniqueObjet<TBitmap> image(test::NuancierDe({autre, autre}));
  TBitmapChangeColor recoloreur;
  Correspondances(recoloreur, JeuxCouleurs(EnumJeuCouleurs::Fraise));
  ASSERT_TRUE(recoloreur.ChangeImage(*image));
  double h, s, v, hf, sf, vf;
  TUtilitairesCouleur::RGBtoHSV(CouleurDePixel(image->Image().pixel(0, 0)), h, s, v);
  TUtilitairesCouleur::RGBtoHSV(JeuxCouleurs(EnumJeuCouleurs::Fraise).CouleurSombre, hf, sf, vf);
  EXPECT_NEAR(h, hf, 1.5);
  EXPECT_EQ(recoloreur.TeinteDestination(), hf);

  UniqueObjet<TBitmap> seules(test::NuancierDe({autre, JeuxCouleursOlive().CouleurMoyen1}));
  TBitmapChangeColor seulement;
  seulement.SetChangeSeulementCouleursDuJeuDeCouleur(true);
  Correspondances(seulement, JeuxCouleurs(EnumJeuCouleurs::Fraise));
  ASSERT_TRUE(seulement.ChangeImage(*seules));
  EXPECT_EQ(CouleurDePixel(seules->Image().pixel(0, 0)), autre);
  EXPECT_EQ(CouleurDePixel(seules->Image().pixel(1, 0)), JeuxCouleurs(EnumJeuCouleurs::Fraise).CouleurMoyen1);
}

TEST(BitmapChangeColor, ImageVideRefusee) {
  UniqueObjet<TBitmap> vide(Creer<TBitmap>());
  TBitmapChangeColor recoloreur;
  Correspondances(recoloreur, JeuxCouleursMenthe());
  EXPECT_FALSE(recoloreur.ChangeImage(*vide));
  vide->SetTaille(0, 5);
  EXPECT_FALSE(recoloreur.ChangeImage(*vide));
  // A destination of black removes the source.
  recoloreur.AjouterCouleursEnCorrespondance(JeuxCouleursOlive().CouleurMoyen1, clBlack);
  UniqueObjet<TBitmap> image(test::NuancierDe({JeuxCouleursOlive().CouleurMoyen1}));
  ASSERT_TRUE(recoloreur.ChangeImage(*image));
  EXPECT_NE(CouleurDePixel(image->Image().pixel(0, 0)), clBlack);
}

}  // namespace NV_FICHIER
