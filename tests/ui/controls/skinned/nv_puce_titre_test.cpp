// Tests of the bullet titles: the layout both ways (the line's ends, a wide text right to left), the
// automatic height, nothing painted without a size, and the skinned bullet: the grey disc without a
// "puce" entry, the skin's bullet with its transparent colour or opaque under colour 0, and the colours
// and font a skin data gives; transparent on a tab page, the tab widget behind the page.
#include <gtest/gtest.h>

#include <QImage>
#include <QTest>

#include "core/support/dossier_temporaire.h"
#include "ui/controls/skinned/nv_puce_titre.h"
#include "ui/controls/skinned/outils_couleurs_dessin.h"
#include "ui/controls/skins/fichier_skin.h"
#include "ui/controls/skins/nvbs_skin_data.h"
#include "ui/controls/support/application_qt.h"
#include "ui/controls/support/fenetre_essai.h"

using namespace nv;

namespace NV_FICHIER {

QRect Bords(int l, int t, int r, int b) { return {l, t, r - l, b - t}; }

TEST(PuceTitre, DispositionGaucheADroite) {
  // 200 × 16, "W" 13 high, a caption 30 wide, an 8 × 8 bullet, a line 1 thick.
  const TDispositionPuce d = CalculerDispositionPuce(200, 16, 13, 30, 8, 8, 1, false);
  EXPECT_EQ(d.Puce, Bords(0, 6, 14, 14));
  EXPECT_EQ(d.Texte, Bords(14, 3, 44, 16));
  EXPECT_EQ(d.Trait, Bords(46, 12, 200, 13)) << "2 after the text, 1 thick, 3 above the bottom";
  EXPECT_EQ(CalculerDispositionPuce(200, 16, 13, 30, 0, 0, 1, false).Texte.left(), 6) << "no bullet";
  EXPECT_EQ(CalculerDispositionPuce(200, 20, 13, 30, 8, 8, 2, false).Trait, Bords(46, 15, 200, 17));
}

TEST(PuceTitre, DispositionDroiteAGauche) {
  const TDispositionPuce d = CalculerDispositionPuce(200, 16, 13, 30, 8, 8, 1, true);
  EXPECT_EQ(d.Puce, Bords(186, 6, 199, 14));
  EXPECT_EQ(d.Texte, Bords(156, 3, 186, 16));
  EXPECT_EQ(d.Trait, Bords(0, 12, 151, 16)) << "5 before the text, down to the bottom";
  const TDispositionPuce large = CalculerDispositionPuce(200, 16, 13, 300, 8, 8, 1, true);
  EXPECT_EQ(large.Texte.left(), 0) << "a wide text starts at 0";
  EXPECT_LE(large.Trait.width(), 0) << "no room for the line";
}

class PuceTitreSousQt : public ::testing::Test {
 protected:
  void SetUp() override { test::AssurerApplicationQt(); }
  // A font whose "W" is 13 pixels high.
  static void Police13(TNvCustomPuceTitre& ATitre) {
    TFont police = ATitre.Police();
    for (int taille = 4; taille < 40; ++taille) {
      police.Taille = taille;
      ATitre.SetPolice(police);
      if (QFontMetrics(ATitre.font()).boundingRect(QStringLiteral("W")).height() == 13) return;
    }
    FAIL() << "no font size gives a W 13 pixels high";
  }
};

TEST_F(PuceTitreSousQt, HauteurAutomatiqueEtTrait) {
  TNvSkinPuceTitre titre;
  Police13(titre);
  titre.SetCaption("W");
  titre.resize(200, 40);
  const QImage image = titre.Dessiner();
  EXPECT_EQ(titre.height(), 16) << "max(8, 13) + 3";
  ASSERT_EQ(image.size(), QSize(200, 16));
  EXPECT_EQ(image.pixel(199, 12) & 0xFFFFFFu, CouleurQt(0x00B3B3B3).rgb() & 0xFFFFFFu) << "the line to the right edge";
  // The 8 × 8 grey disc at (0, 6): its centre grey.
  EXPECT_EQ(image.pixel(4, 10) & 0xFFFFFFu, 0xB3B3B3u);
  titre.SetVertAutoSize(false);
  titre.resize(200, 40);
  EXPECT_EQ(titre.Dessiner().height(), 40);
}

TEST_F(PuceTitreSousQt, SansTailleRienNestPeint) {
  TNvPuceTitre titre;
  titre.SetCaption("Titre");
  titre.resize(0, 16);
  EXPECT_TRUE(titre.Dessiner().isNull());
  titre.resize(100, 0);
  titre.SetVertAutoSize(false);
  EXPECT_TRUE(titre.Dessiner().isNull());
}

TEST_F(PuceTitreSousQt, DisqueGrisSansEntreePuce) {
  TNvSkinPuceTitre titre;
  EXPECT_EQ(titre.LargeurPuce(), 8);
  EXPECT_EQ(titre.HauteurPuce(), 8);
  const QImage* puce = titre.GraphiquePuce();
  ASSERT_TRUE(puce);
  EXPECT_EQ(puce->size(), QSize(8, 8));
  EXPECT_EQ(qAlpha(puce->pixel(0, 0)), 0) << "a transparent background";
  EXPECT_EQ(puce->pixel(4, 4), 0xFFB3B3B3u);
}

TEST_F(PuceTitreSousQt, PuceDuSkinEtSaCouleurTransparente) {
  test::DossierTemporaire dossier;
  QImage image(2, 1, QImage::Format_RGB32);
  image.setPixel(0, 0, 0xFFFF00FFu);
  image.setPixel(1, 0, 0xFF000000u);
  struct TCas {
    const char* Transparent;
    QRgb Gauche;
  };
  for (const TCas c : {TCas{"$00FF00FF", 0u}, TCas{"$00000000", 0xFFFF00FFu}}) {
    const std::string fichier = dossier.Chemin() + "/puce.skn";
    EcrireFichierSkin(fichier,
                      std::string("[images]\np = images/p.bmp\n[puce]\nimage = p\nrect = 0,0,2,1\ntransparent = ") +
                          c.Transparent + "\n",
                      {{"p", image}});
    UniqueObjet<TNvbsSkinData> skin(Creer<TNvbsSkinData>());
    skin->LoadFromCompressedFile(fichier);
    TNvSkinPuceTitre titre;
    titre.SetNvSkinData(skin.get());
    ASSERT_TRUE(titre.PuceTrouvee());
    EXPECT_EQ(titre.LargeurPuce(), 2);
    EXPECT_EQ(titre.HauteurPuce(), 1);
    const QImage* puce = titre.GraphiquePuce();
    ASSERT_TRUE(puce);
    EXPECT_EQ(puce->pixel(0, 0), c.Gauche) << c.Transparent;
    EXPECT_EQ(puce->pixel(1, 0), 0xFF000000u) << c.Transparent;
    // The entry found is kept, even under a skin data without one.
    UniqueObjet<TNvbsSkinData> autre(Creer<TNvbsSkinData>());
    titre.SetNvSkinData(autre.get());
    EXPECT_EQ(titre.LargeurPuce(), 2);
    titre.SetNvSkinData(nullptr);
  }
}

TEST_F(PuceTitreSousQt, CouleursEtPoliceDuSkin) {
  UniqueObjet<TNvbsSkinData> skin(Creer<TNvbsSkinData>());
  const TJeuxCouleurs menthe = JeuxCouleursMenthe();
  skin->SetSkinJeuxCouleurs(menthe);
  const TFont modele("Tahoma", 11, {}, 0x00102030);
  skin->GetFont(EnumModeleFont::MF_PUCETITRE) = modele;
  TNvSkinPuceTitre titre;
  titre.SetNvSkinData(skin.get());
  EXPECT_EQ(titre.Color(), menthe.CouleurLight);
  EXPECT_EQ(titre.CouleurTrait(), menthe.CouleurMoyen1);
  EXPECT_EQ(titre.Police(), modele);
  EXPECT_FALSE(titre.PuceTrouvee()) << "an empty skin data has no bullet";
}

TEST_F(PuceTitreSousQt, TransparentSurUnePageDOnglets) {
  test::TOngletsDeuxCouleurs onglets;
  onglets.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&onglets));
  TNvPuceTitre titre(onglets.FPage);
  titre.SetVertAutoSize(false);
  titre.SetTransparent(true);
  // Straddling the tab widget's x 100, the caption and line kept away from row 2.
  titre.setGeometry(onglets.XDuPartage() - 20, 10, 40, 30);
  const QImage image = titre.Dessiner();
  EXPECT_EQ(image.pixelColor(19, 2), QColor(0, 255, 0)) << "the tab widget behind the page, not the page";
  EXPECT_EQ(image.pixelColor(20, 2), QColor(255, 0, 0));
}

}  // namespace NV_FICHIER
