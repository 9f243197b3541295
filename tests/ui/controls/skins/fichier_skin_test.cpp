// Tests of the skin file: a description and its pictures read back, the entries drawn in their
// resize modes, and every kind of damaged file refused with its reason, nothing kept of it.
#include <gtest/gtest.h>

#include <QPainter>

#include "core/support/dossier_temporaire.h"
#include "ui/controls/skins/moteur_skin.h"
#include "ui/controls/support/application_qt.h"
#include "ui/controls/support/skin_essai.h"

using namespace nv;

namespace NV_FICHIER {

TEST(FichierSkin, LuEtDessine) {
  test::DossierTemporaire dossier;
  TDonneesSkin skin;
  skin.LoadFromCompressedFile(test::EcrireSkinEssai(dossier.Chemin()));
  ASSERT_EQ(skin.ActivePictures()->Count(), 4);
  EXPECT_EQ(skin.ActivePictureNames(), (std::vector<std::string>{"bouton", "fond_MASK", "ci_croix", "vide"}));
  EXPECT_EQ(skin.IndexEntree("panneau"), 1);
  EXPECT_EQ(skin.IndexEntree("absente"), -1);
  const TEntreeSkin* bouton = skin.ChercherEntree("bouton");
  ASSERT_TRUE(bouton);
  EXPECT_EQ(bouton->Rectangle(EnumAspectSkin::Survol), QRect(11, 0, 11, 4));
  ASSERT_TRUE(bouton->AvecPolice);
  EXPECT_EQ(bouton->Police.Nom, "Arial");
  EXPECT_EQ(bouton->Police.Taille, 9);
  EXPECT_TRUE(bouton->Police.Gras);
  EXPECT_EQ(bouton->Police.Couleur, 0x112233);
  ASSERT_TRUE(skin.Puce());
  EXPECT_EQ(skin.Puce()->NumeroImage, 2);
  // The corners mode keeps the corners: drawn 30 x 10, the first two columns are those of the picture,
  // and the $00FF00FF pixels are left out.
  QImage cible(30, 10, QImage::Format_RGB32);
  cible.fill(Qt::darkBlue);
  {
    QPainter peintre(&cible);
    ASSERT_TRUE(skin.DessinerEntree(peintre, QRect(0, 0, 30, 10), "panneau", EnumAspectSkin::Normal));
    EXPECT_FALSE(skin.DessinerEntree(peintre, QRect(0, 0, 30, 10), "absente", EnumAspectSkin::Normal));
  }
  EXPECT_EQ(CouleurDePixel(cible.pixel(0, 0)), JeuxCouleursOlive().CouleurLight);
  EXPECT_EQ(CouleurDePixel(cible.pixel(1, 0)), JeuxCouleursOlive().CouleurLegere);
  EXPECT_EQ(CouleurDePixel(cible.pixel(28, 0)), clBlack);
  EXPECT_EQ(CouleurDePixel(cible.pixel(29, 0)), test::GrisEssai);
  // The picture's column 7 ($00FF00FF) lies in the stretched middle: the background shows there.
  bool fondVisible = false;
  for (int x = 2; x < 28; ++x) fondVisible |= cible.pixel(x, 5) == QColor(Qt::darkBlue).rgb();
  EXPECT_TRUE(fondVisible);
}

TEST(FichierSkin, FichiersEndommagesRefuses) {
  test::DossierTemporaire dossier;
  const std::string fichier = dossier.Chemin() + "/abime.skn";
  const QImage image = test::ImageNuancier(test::CouleursNuancierOlive(), 4);
  struct TCas {
    const char* Description;
    const char* Raison;
  };
  const TCas cas[] = {
      {"[images]\np = images/p.bmp\n[bouton]\nimage = p\nnormal = 0,0,20,4\n", "rectangle hors de l'image"},
      {"[images]\np = images/p.bmp\n[bouton]\nimage = q\n", "image q inconnue"},
      {"[images]\np = images/absente.bmp\n", "entrée images/absente.bmp absente"},
      {"[images]\np = images/p.bmp\n[bouton]\nnormal = 0,0,2,2\n", "rectangle avant l'image"},
      {"[images]\np = images/p.bmp\n[bouton]\nimage = p\nretaillage = tordre\n", "retaillage tordre inconnu"},
      {"[images]\np = images/p.bmp\n[bouton]\nimage = p\npolice = Arial,huit,-,$00000000\n", "police incomprise"},
      {"[images]\np = images/p.bmp\n[bouton]\n", "entrée [bouton] sans image"},
      {"[images]\np = images/p.bmp\n[bouton]\nimage = p\n[bouton]\nimage = p\n", "section [bouton] en double"},
      {"cle = valeur\n", "ligne incomprise"},
      {"[images]\np = images/p.bmp\n[puce]\nimage = p\ntransparent = rose\n", "couleur incomprise"},
      {"[images]\np = images/p.bmp\n[bouton]\nimage = p\nnormal = 3,0,1,2\n", "rectangle incompris"},
  };
  for (const TCas& c : cas) {
    EcrireFichierSkin(fichier, c.Description, {{"p", image}});
    TDonneesSkin skin;
    try {
      skin.LoadFromCompressedFile(fichier);
      ADD_FAILURE() << "accepted: " << c.Description;
    } catch (const ESkinIllisible& e) {
      EXPECT_NE(e.Message().find(c.Raison), std::string::npos) << e.Message();
    }
    EXPECT_TRUE(skin.Vide());
  }
  // Not an archive, and a missing file.
  test::EcrireFichier(fichier, "PK\x03\x04 pas vraiment");
  TDonneesSkin skin;
  EXPECT_THROW(skin.LoadFromCompressedFile(fichier), ESkinIllisible);
  EXPECT_THROW(skin.LoadFromCompressedFile(dossier.Chemin() + "/absent.skn"), ESkinIllisible);
  // A picture that is not one.
  EcrireFichierSkin(fichier, "[images]\np = skin.txt\n", {});
  EXPECT_THROW(skin.LoadFromCompressedFile(fichier), ESkinIllisible);
  // A file that was read, then a damaged one: nothing of the first stays.
  skin.LoadFromCompressedFile(test::EcrireSkinEssai(dossier.Chemin()));
  EXPECT_FALSE(skin.Vide());
  EXPECT_THROW(skin.LoadFromCompressedFile(fichier), ESkinIllisible);
  EXPECT_TRUE(skin.Vide());
}

}  // namespace NV_FICHIER
