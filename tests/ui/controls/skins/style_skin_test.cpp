// Tests of the skin engine's style and controls: a push button drawn from the skin's "bouton" entry,
// its pictures followed when the colour set changes, what the skin has no entry for left to the
// platform's style, and a skin engine control painting its entry.
#include <gtest/gtest.h>

#include <QPushButton>

#include "core/support/dossier_temporaire.h"
#include "ui/controls/skins/controles_skin.h"
#include "ui/controls/skins/nvbs_skin_data.h"
#include "ui/controls/skins/style_skin.h"
#include "ui/controls/support/application_qt.h"
#include "ui/controls/support/skin_essai.h"

using namespace nv;

namespace NV_FICHIER {

class StyleSkin : public ::testing::Test {
 protected:
  void SetUp() override {
    test::AssurerApplicationQt();
    FSkin.reset(Creer<TNvbsSkinData>());
    FSkin->LoadFromCompressedFile(test::EcrireSkinEssai(FDossier.Chemin()));
    FSkin->SetSkinJeuxCouleurs(JeuxCouleursOlive());
  }
  test::DossierTemporaire FDossier;
  UniqueObjet<TNvbsSkinData> FSkin;
};

TEST_F(StyleSkin, BoutonDessineDepuisLeSkinEtSesCouleurs) {
  TStyleSkin style(FSkin.get());
  QPushButton bouton;
  bouton.setStyle(&style);
  bouton.resize(110, 40);
  // The "bouton" entry's normal look (the Olive shades) stretched over the button: its first tenth is
  // the lightest shade.
  QImage image = bouton.grab().toImage();
  EXPECT_EQ(CouleurDePixel(image.pixel(2, 20)), JeuxCouleursOlive().CouleurLight);
  EXPECT_EQ(CouleurDePixel(image.pixel(35, 20)), JeuxCouleursOlive().CouleurMoyen1);
  // The entry's font.
  EXPECT_TRUE(bouton.font().bold());
  EXPECT_EQ(bouton.font().pointSize(), 9);
  FSkin->SetSkinJeuxCouleurs(JeuxCouleurs(EnumJeuCouleurs::Fraise));
  image = bouton.grab().toImage();
  EXPECT_EQ(CouleurDePixel(image.pixel(2, 20)), JeuxCouleurs(EnumJeuCouleurs::Fraise).CouleurLight);
  EXPECT_EQ(CouleurDePixel(image.pixel(35, 20)), JeuxCouleurs(EnumJeuCouleurs::Fraise).CouleurMoyen1);
  // Pressed: the entry's third look.
  bouton.setDown(true);
  image = bouton.grab().toImage();
  EXPECT_EQ(CouleurDePixel(image.pixel(2, 20)), JeuxCouleurs(EnumJeuCouleurs::Fraise).CouleurLight);
}

TEST_F(StyleSkin, SansEntreeLeStyleDeLaPlateforme) {
  UniqueObjet<TNvbsSkinData> vide(Creer<TNvbsSkinData>());
  TStyleSkin style(vide.get());
  QPushButton bouton;
  bouton.setStyle(&style);
  bouton.resize(110, 40);
  const QImage image = bouton.grab().toImage();
  EXPECT_NE(CouleurDePixel(image.pixel(55, 20)), JeuxCouleursOlive().CouleurLight);
  EXPECT_FALSE(bouton.font().bold());
}

TEST_F(StyleSkin, ControleDuMoteurPeintSonEntree) {
  TSkinControleFenetre controle(nullptr, "panneau");
  controle.resize(30, 10);
  controle.SetSkinData(FSkin.get());
  EXPECT_EQ(controle.NumeroObjetSkin(), FSkin->IndexEntree("panneau"));
  const QImage image = controle.grab().toImage();
  EXPECT_EQ(CouleurDePixel(image.pixel(0, 0)), JeuxCouleursOlive().CouleurLight);
  EXPECT_EQ(CouleurDePixel(image.pixel(29, 0)), test::GrisEssai);
  TSkinEdit edition;
  edition.SetSkinData(FSkin.get());
  EXPECT_NE(dynamic_cast<TStyleSkin*>(edition.style()), nullptr);  // varies: the widget's style is any
  edition.SetSkinData(nullptr);
  EXPECT_EQ(dynamic_cast<TStyleSkin*>(edition.style()), nullptr);  // varies: the widget's style is any
}

}  // namespace NV_FICHIER
