// Tests of the product's skin data: the first set only recorded, reference mode without drift, store
// mode restoring the first set, on-the-fly mode recolouring the last pictures, the pictures named to
// keep their colours, the skinned images and their reference copies, the recolouring's dispatch and
// its stop at an empty picture, the fonts.
#include <gtest/gtest.h>

#include "core/support/dossier_temporaire.h"
#include "ui/controls/skins/geometrie_2d.h"
#include "ui/controls/skins/nvbs_skin_data.h"
#include "ui/controls/support/skin_essai.h"

using namespace nv;

namespace NV_FICHIER {

std::vector<TColor> Pixels(const TBitmap& ABitmap) {
  std::vector<TColor> pixels;
  for (int y = 0; y < ABitmap.Hauteur(); ++y)
    for (int x = 0; x < ABitmap.Largeur(); ++x) pixels.push_back(CouleurDePixel(ABitmap.Image().pixel(x, y)));
  return pixels;
}

TJeuxCouleurs Jeu(EnumJeuCouleurs AJeu) { return JeuxCouleurs(AJeu); }

class SkinData : public ::testing::Test {
 protected:
  void SetUp() override {
    FSkin.reset(Creer<TNvbsSkinData>());
    FSkin->LoadFromCompressedFile(test::EcrireSkinEssai(FDossier.Chemin()));
    FSkin->AddImageASkinnee(test::NuancierOlive(), "Image", false, nullptr);
  }
  TBitmap* Active(int32_t ANumero) { return FSkin->ActivePicture(ANumero); }
  test::DossierTemporaire FDossier;
  UniqueObjet<TNvbsSkinData> FSkin;
};

TEST_F(SkinData, PremierJeuSeulementEnregistre) {
  EXPECT_TRUE(FSkin->SkinJeuxCouleurs().EstVide());
  const std::vector<TColor> avant = Pixels(*Active(0));
  FSkin->SetSkinJeuxCouleurs(JeuxCouleursOlive());
  EXPECT_EQ(FSkin->SkinJeuxCouleurs().Nom, JeuxCouleursOlive().Nom);
  EXPECT_EQ(Pixels(*Active(0)), avant);
}

TEST_F(SkinData, ModeReferenceSansDerive) {
  FSkin->SetSkinJeuxCouleurs(JeuxCouleursOlive());
  const std::vector<TColor> bouton = Pixels(*Active(0)), image = Pixels(*FSkin->GetImageSkinnee("Image"));
  // Through every set and back: the pictures are recoloured from those as loaded each time.
  for (int32_t j = 0; j < NombreJeuxCouleursPredefinis; ++j)
    FSkin->SetSkinJeuxCouleurs(Jeu(static_cast<EnumJeuCouleurs>(j)));
  FSkin->SetSkinJeuxCouleurs(Jeu(EnumJeuCouleurs::Fraise));
  const std::vector<TColor> fraise = Pixels(*Active(0));
  FSkin->SetSkinJeuxCouleurs(Jeu(EnumJeuCouleurs::Fraise));
  EXPECT_EQ(Pixels(*Active(0)), fraise) << "the same set twice ends as once";
  const std::vector<TColor> teintes = test::TeintesDe(Jeu(EnumJeuCouleurs::Fraise));
  for (size_t i = 0; i < teintes.size(); ++i) EXPECT_EQ(fraise[i], teintes[i]);
  FSkin->SetSkinJeuxCouleurs(JeuxCouleursOlive());
  EXPECT_EQ(Pixels(*Active(0)), bouton);
  EXPECT_EQ(Pixels(*FSkin->GetImageSkinnee("Image")), image);
}

TEST_F(SkinData, ModeALaVoleeRecoloreLesDernieresImages) {
  FSkin->SetModeGestionImage({EnumModeImageChangementCouleur::MICC_VOLEE});
  FSkin->SetSkinJeuxCouleurs(JeuxCouleursOlive());
  FSkin->SetSkinJeuxCouleurs(Jeu(EnumJeuCouleurs::Fraise));
  FSkin->SetSkinJeuxCouleurs(Jeu(EnumJeuCouleurs::Azur));
  // Fraise's shades are the sources now: they map to Azur's.
  const std::vector<TColor> azur = test::TeintesDe(Jeu(EnumJeuCouleurs::Azur));
  const std::vector<TColor> pixels = Pixels(*Active(0));
  for (size_t i = 0; i < azur.size(); ++i) EXPECT_EQ(pixels[i], azur[i]);
}

TEST_F(SkinData, ModeStockageRestaureLePremierJeu) {
  FSkin->SetModeGestionImage({EnumModeImageChangementCouleur::MICC_STORE});
  FSkin->SetSkinJeuxCouleurs(JeuxCouleursOlive());
  const std::vector<TColor> bouton = Pixels(*Active(0));
  FSkin->SetSkinJeuxCouleurs(Jeu(EnumJeuCouleurs::Fraise));
  FSkin->SetSkinJeuxCouleurs(Jeu(EnumJeuCouleurs::Iris));
  EXPECT_NE(Pixels(*Active(0)), bouton);
  FSkin->SetSkinJeuxCouleurs(JeuxCouleursOlive());
  EXPECT_EQ(Pixels(*Active(0)), bouton);
  EXPECT_EQ(FSkin->SkinJeuxCouleurs().Nom, JeuxCouleursOlive().Nom);
  // The skinned images follow on the fly (no reference): Iris's shades to Olive's.
  const std::vector<TColor> olive = test::TeintesDe(JeuxCouleursOlive());
  const std::vector<TColor> image = Pixels(*FSkin->GetImageSkinnee("Image"));
  for (size_t i = 0; i < olive.size(); ++i) EXPECT_EQ(image[i], olive[i]);
}

TEST_F(SkinData, MasquesEtCIGardentLeursCouleurs) {
  FSkin->SetSkinJeuxCouleurs(JeuxCouleursOlive());
  const std::vector<TColor> masque = Pixels(*Active(1)), ci = Pixels(*Active(2));
  FSkin->SetSkinJeuxCouleurs(Jeu(EnumJeuCouleurs::Fraise));
  EXPECT_EQ(FSkin->ActivePictureNames()[1], "fond_MASK");
  EXPECT_EQ(Pixels(*Active(1)), masque);
  EXPECT_EQ(FSkin->ActivePictureNames()[2], "ci_croix");
  EXPECT_EQ(Pixels(*Active(2)), ci);
  EXPECT_NE(Pixels(*Active(3)), masque) << "the same picture under another name is recoloured";
}

TEST_F(SkinData, ImagesSkinnees) {
  EXPECT_EQ(FSkin->GetImageSkinnee("image"), FSkin->GetImageSkinnee("Image"));
  EXPECT_EQ(FSkin->GetImageSkinnee("Absente"), nullptr);
  EXPECT_TRUE(FSkin->GetImageSkinnee("Image")->Transparent);
  EXPECT_EQ(FSkin->GetImageSkinnee("Image")->TransparentColor, clFuchsia);
  FSkin->SetSkinJeuxCouleurs(JeuxCouleursOlive());
  // Added with recolouring once the reference exists: recoloured now, and its Olive copy kept in the
  // reference images (each list owning its own bitmap) so that later changes start from it.
  FSkin->SetSkinJeuxCouleurs(Jeu(EnumJeuCouleurs::Menthe));
  FSkin->AddImageASkinnee(test::NuancierOlive(), "Ajoutee", true, nullptr);
  const std::vector<TColor> menthe = test::TeintesDe(Jeu(EnumJeuCouleurs::Menthe));
  EXPECT_EQ(Pixels(*FSkin->GetImageSkinnee("Ajoutee"))[3], menthe[3]);
  FSkin->SetSkinJeuxCouleurs(Jeu(EnumJeuCouleurs::Azur));
  EXPECT_EQ(Pixels(*FSkin->GetImageSkinnee("Ajoutee"))[3], Jeu(EnumJeuCouleurs::Azur).CouleurMoyen1);
}

TEST(SkinDataSansFichier, ImagesSkinneesRecoloreesDepuisOlive) {
  UniqueObjet<TNvbsSkinData> skin(Creer<TNvbsSkinData>());
  EXPECT_TRUE(skin->Vide());
  skin->AddImageASkinnee(test::NuancierOlive(), "Image", false, nullptr);
  // The first set is only recorded; the images are then taken from "Olive" to it on demand.
  skin->SetSkinJeuxCouleurs(JeuxCouleurs(EnumJeuCouleurs::Menthe));
  EXPECT_EQ(Pixels(*skin->GetImageSkinnee("Image"))[0], JeuxCouleursOlive().CouleurLight);
  skin->ChangeCouleurImagesSkinnes(nullptr);
  EXPECT_EQ(
      Pixels(*skin->GetImageSkinnee("Image")),
      (std::vector<TColor>{
          JeuxCouleurs(EnumJeuCouleurs::Menthe).CouleurLight, JeuxCouleurs(EnumJeuCouleurs::Menthe).CouleurLegere,
          JeuxCouleurs(EnumJeuCouleurs::Menthe).CouleurClaire, JeuxCouleurs(EnumJeuCouleurs::Menthe).CouleurMoyen1,
          JeuxCouleurs(EnumJeuCouleurs::Menthe).CouleurMoyen2, JeuxCouleurs(EnumJeuCouleurs::Menthe).CouleurFoncee,
          JeuxCouleurs(EnumJeuCouleurs::Menthe).CouleurSombre, clFuchsia, clWhite, clBlack, test::GrisEssai}));
}

TEST_F(SkinData, ChangeCouleurBitmapSelonLObjet) {
  const TJeuxCouleurs olive = JeuxCouleursOlive(), fraise = Jeu(EnumJeuCouleurs::Fraise);
  UniqueObjet<TBitmap> seul(test::NuancierOlive());
  EXPECT_TRUE(FSkin->ChangeCouleurBitmap(seul.get(), olive, &fraise, false));
  EXPECT_EQ(Pixels(*seul)[0], fraise.CouleurLight);
  // A list of lists: each recoloured; an empty picture stops the call there.
  TObjectList premiere(true), seconde(true), deux(false);
  premiere.Add(test::NuancierOlive());
  premiere.Add(Creer<TBitmap>());
  premiere.Add(test::NuancierOlive());
  seconde.Add(test::NuancierOlive());
  deux.Add(&premiere);
  deux.Add(&seconde);
  EXPECT_FALSE(FSkin->ChangeCouleurBitmap(&deux, olive, &fraise, false));
  EXPECT_EQ(Pixels(*static_cast<TBitmap*>(premiere.Items(0)))[0], fraise.CouleurLight);
  EXPECT_EQ(Pixels(*static_cast<TBitmap*>(premiere.Items(2)))[0], olive.CouleurLight);
  EXPECT_EQ(Pixels(*static_cast<TBitmap*>(seconde.Items(0)))[0], olive.CouleurLight);
  // Any other object is refused; an empty list is recoloured (nothing to do).
  TPoint2D autre;
  EXPECT_FALSE(FSkin->ChangeCouleurBitmap(&autre, olive, &fraise, false));
  TObjectList vide(true);
  EXPECT_TRUE(FSkin->ChangeCouleurBitmap(&vide, olive.CouleurMoyen1, fraise.CouleurMoyen1, false));
  // One correspondence.
  UniqueObjet<TBitmap> un(test::NuancierOlive());
  EXPECT_TRUE(FSkin->ChangeCouleurBitmap(un.get(), olive.CouleurMoyen1, fraise.CouleurMoyen1, true));
  EXPECT_EQ(Pixels(*un)[3], fraise.CouleurMoyen1);
  EXPECT_EQ(Pixels(*un)[0], olive.CouleurLight);
}

TEST_F(SkinData, Polices) {
  EXPECT_EQ(FSkin->GetFont(EnumModeleFont::MF_PANELTITRE), TFont("Arial", 8, {TFontStyle::fsBold}, clWhite));
  EXPECT_EQ(FSkin->GetFont(EnumModeleFont::MF_RADIO), TFont("Arial", 8, {}, clBlack));
  EXPECT_EQ(FSkin->GetFont(EnumModeleFont::MF_PANELTITRESECONDAIRE), TFont("Arial", 8, {TFontStyle::fsBold}, clBlack));
  EXPECT_EQ(FSkin->GetFont(EnumModeleFont::MF_PANELTITREDESACTIVE).Couleur, clWindowText);
}

TEST(CleJeuxCouleurs, OliveEtJeuVide) {
  EXPECT_EQ(CleJeuxCouleurs(JeuxCouleursOlive()), "A66631C8C893EB3AF66CCC98DD9D6C2F2F1E5FFFE");
  EXPECT_EQ(CleJeuxCouleurs(TJeuxCouleurs()), "0000000");
  EXPECT_TRUE(TJeuxCouleurs().EstVide());
  EXPECT_FALSE(JeuxCouleursSouris().EstVide());
  EXPECT_EQ(JeuxCouleursSouris().Nom, "Souris");
  EXPECT_EQ(JeuxCouleurs(EnumJeuCouleurs::Givre).Nom, "Givré");
}

}  // namespace NV_FICHIER
