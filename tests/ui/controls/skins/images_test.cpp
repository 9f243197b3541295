// Tests of the program's pictures: every name of the manifest loads from the resources with its kind,
// the colour-blind variant only when the mode is on and the variant registered for that class, a
// missing picture as 2 x 2, PNG alpha flattened over the transparent colour, the text written at the
// centre of a picture, and the skin file the build wrote.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include <QPainter>

#include "app/application_serveur_graphique.h"
#include "app/cache_images.h"
#include "core/jeux_couleurs.h"
#include "ui/controls/skins/ecriture_graphique.h"
#include "ui/controls/skins/moteur_skin.h"
#include "ui/controls/support/application_qt.h"

using namespace nv;

namespace NV_FICHIER {

// These tests load pictures by class and name through one helper and then read sizes and pixels
// back as TColor values. Sizes tell a real picture from the 2 x 2 placeholder, while pixel colours
// tell which variant was loaded, how alpha was flattened and where text was written. The
// colour-blind mode, the registered names and the letter painter are state outside the fixture, so
// the order of calls inside a test matters, and the mode is switched off after each one.
struct TLigneManifeste {
  std::string Genre, Nom;
  int Largeur, Hauteur;
};

// Splits each line on white space into kind, name, width and height. A file that cannot be opened
// gives an empty list, which the caller's size assertion turns into a failure.
std::vector<TLigneManifeste> LignesManifeste() {
  std::ifstream fichier(NV_RACINE_SOURCES "/src/ui/controls/skins/manifeste_images.txt");
  std::vector<TLigneManifeste> lignes;
  std::string texte;
  while (std::getline(fichier, texte)) {
    std::istringstream flux(texte);
    TLigneManifeste ligne;
    // A blank line fails the extraction and is skipped. The first character is read only after a
    // successful extraction, when the kind holds at least one.
    if (!(flux >> ligne.Genre) || ligne.Genre[0] == '#') continue;
    flux >> ligne.Nom >> ligne.Largeur >> ligne.Hauteur;
    lignes.push_back(ligne);
  }
  return lignes;
}

// The callers own the returned picture: each one puts it straight into a UniqueObjet.
TGraphique* Charger(TClasseGraphique AClasse, const std::string& ANom) {
  return ChargerGraphiqueDepuisRessource(AClasse, ANom);
}

class Images : public ::testing::Test {
 protected:
  void SetUp() override { test::AssurerApplicationQt(); }
  // The mode outlives a test, and one of them ends with it on; without this reset the next would
  // load variants.
  void TearDown() override { DefinirModeDaltonien(false); }
};

TEST_F(Images, ChaqueNomDuManifesteSeCharge) {
  const std::vector<TLigneManifeste> lignes = LignesManifeste();
  ASSERT_GT(lignes.size(), 100u);
  int images = 0;
  for (const TLigneManifeste& ligne : lignes) {
    // Only "bmp" and "png" lines name a picture class here; any other kind gives nullptr and is
    // passed over.
    TClasseGraphique classe = ligne.Genre == "bmp"   ? ClasseGraphique<TBitmap>()
                              : ligne.Genre == "png" ? ClasseGraphique<TNvPngImage>()
                                                     : nullptr;
    if (!classe) continue;
    UniqueObjet<TGraphique> image(Charger(classe, ligne.Nom));
    // A name absent from the resources does not fail at loading: it comes back as 2 x 2, so
    // comparing with the manifest's size is what reveals it.
    EXPECT_EQ(image->Largeur(), ligne.Largeur) << ligne.Nom;
    EXPECT_EQ(image->Hauteur(), ligne.Hauteur) << ligne.Nom;
    ++images;
  }
  // The earlier assertion counts lines of every kind; this one counts the pictures really
  // compared, so a manifest whose lines were all passed over cannot succeed.
  EXPECT_GT(images, 100);
  // Every picture the skin manager adds is in the manifest.
  for (const std::string& nom : TApplicationServeurGraphiqueZYV::ImagesDependantesCouleurs()) {
    UniqueObjet<TGraphique> image(Charger(ClasseGraphique<TNvPngImage>(), nom));
    EXPECT_EQ(image->Largeur(), 16) << nom;
    // The mode is off here, so the variant is asked for by its full resource name, the prefix
    // "Daltonien" followed by the plain name.
    UniqueObjet<TGraphique> variante(Charger(ClasseGraphique<TNvPngImage>(), "Daltonien" + nom));
    EXPECT_EQ(variante->Largeur(), 16) << nom;
  }
}

TEST_F(Images, PicturesDessineesEnOliveAvecFuchsia) {
  // A skinned picture holds only shades of "Olive", $00FF00FF, white and black.
  UniqueObjet<TGraphique> croix(Charger(ClasseGraphique<TBitmap>(), "CroixPourFermetureFenetre"));
  const std::vector<TColor> permises = {JeuxCouleursOlive().CouleurFoncee,
                                        JeuxCouleursOlive().CouleurSombre,
                                        JeuxCouleursOlive().CouleurMoyen1,
                                        JeuxCouleursOlive().CouleurMoyen2,
                                        JeuxCouleursOlive().CouleurClaire,
                                        JeuxCouleursOlive().CouleurLegere,
                                        JeuxCouleursOlive().CouleurLight,
                                        clFuchsia,
                                        clWhite,
                                        clBlack};
  bool fuchsia = false;
  for (int y = 0; y < croix->Hauteur(); ++y)
    for (int x = 0; x < croix->Largeur(); ++x) {
      const TColor c = CouleurDePixel(croix->Image().pixel(x, y));
      EXPECT_NE(std::find(permises.begin(), permises.end(), c), permises.end()) << std::hex << c;
      // The comparison binds tighter than the assignment: the flag becomes true at the first
      // fuchsia pixel and stays so.
      fuchsia |= c == clFuchsia;
    }
  EXPECT_TRUE(fuchsia);
}

TEST_F(Images, VarianteSeulementActiveEtEnregistreePourLaClasse) {
  const auto couleur = [](TClasseGraphique AClasse, const std::string& ANom) {
    UniqueObjet<TGraphique> image(Charger(AClasse, ANom));
    return CouleurDePixel(image->Image().pixel(8, 12));
  };
  const TColor normale = couleur(ClasseGraphique<TNvPngImage>(), "VerrouRouge");
  const TColor daltonien = couleur(ClasseGraphique<TNvPngImage>(), "DaltonienVerrouRouge");
  // If both pictures had the same colour at the sampled pixel, the checks below could not tell
  // which one was loaded.
  ASSERT_NE(normale, daltonien);
  DefinirModeDaltonien(true);
  // Not registered yet: the plain picture.
  EXPECT_EQ(couleur(ClasseGraphique<TNvPngImage>(), "VerrouRouge"), normale);
  // Mode and registration are both needed. Registering after the mode is switched on is enough,
  // since the next load already gives the variant.
  DeclarerImageDependanteCouleurs(ClasseGraphique<TNvPngImage>(), "VerrouRouge");
  EXPECT_EQ(couleur(ClasseGraphique<TNvPngImage>(), "VerrouRouge"), daltonien);
  DefinirModeDaltonien(false);
  EXPECT_EQ(couleur(ClasseGraphique<TNvPngImage>(), "VerrouRouge"), normale);
  // Registered for the PNG class only: loading the name as a bitmap asks for the plain name (there is
  // no bitmap of it: the placeholder).
  DefinirModeDaltonien(true);
  UniqueObjet<TGraphique> bitmap(Charger(ClasseGraphique<TBitmap>(), "VerrouRouge"));
  EXPECT_EQ(bitmap->Largeur(), 2);
  // The placeholder's width does not say which name was looked up, so the resolved name is checked
  // as well.
  EXPECT_EQ(NomRessourceGraphique(ClasseGraphique<TBitmap>(), "VerrouRouge"), "VerrouRouge");
}

TEST_F(Images, AbsenteDeuxSurDeuxEtClassesSansRessource) {
  for (TClasseGraphique classe : {ClasseGraphique<TBitmap>(), ClasseGraphique<TNvPngImage>(), ClasseGraphique<TIcon>(),
                                  ClasseGraphique<TJPEGImage>()}) {
    UniqueObjet<TGraphique> image(Charger(classe, "N'existe pas"));
    EXPECT_EQ(image->Largeur(), 2) << classe->Nom;
    EXPECT_EQ(image->Hauteur(), 2) << classe->Nom;
    // The placeholder is an object of the class asked for, not of one common class.
    EXPECT_EQ(image->ClassName(), classe->Nom);
  }
  // A class without resources is answered empty.
  UniqueObjet<TGraphique> autre(Charger(ClasseGraphique<TGraphique>(), "CroixPourFermetureFenetre"));
  // The name is that of a picture the bitmap class can load, so the empty answer comes from the
  // class.
  EXPECT_TRUE(autre->Vide());
}

TEST_F(Images, AlphaAplatiSurLaCouleurTransparente) {
  TNvPngImage png;
  // This format keeps colours unmultiplied by alpha, so the three pixels are the same red at full,
  // half and zero opacity.
  QImage pixels(3, 1, QImage::Format_ARGB32);
  pixels.setPixel(0, 0, qRgba(255, 0, 0, 255));
  pixels.setPixel(1, 0, qRgba(255, 0, 0, 128));
  pixels.setPixel(2, 0, qRgba(255, 0, 0, 0));
  png.SetImage(pixels);
  TBitmap bitmap;
  png.InitTransparentBitmap(bitmap, clFuchsia);
  EXPECT_TRUE(bitmap.Transparent);
  EXPECT_EQ(bitmap.TransparentColor, clFuchsia);
  EXPECT_EQ(CouleurDePixel(bitmap.Image().pixel(0, 0)), clRed);
  // Half transparent: between red and magenta.
  const TColor milieu = CouleurDePixel(bitmap.Image().pixel(1, 0));
  EXPECT_EQ(RougeDe(milieu), 255);
  EXPECT_EQ(VertDe(milieu), 0);
  // Blue comes only from the magenta behind: 255 x (255 - 128) / 255 = 127. The bounds leave room
  // for rounding.
  EXPECT_GT(BleuDe(milieu), 100);
  EXPECT_LT(BleuDe(milieu), 155);
  EXPECT_EQ(CouleurDePixel(bitmap.Image().pixel(2, 0)), clFuchsia);
}

TEST_F(Images, TexteEcritAuCentre) {
  // Halves round up: (40 - 14) / 2 = 13 and (20 - 13) / 2 = 3.5 gives 4. Below, 4.5 gives 5 and
  // 2.5 gives 3.
  EXPECT_EQ(PositionTexteDansGraphique(QSize(40, 20), QSize(14, 13)), QPoint(13, 4));
  EXPECT_EQ(PositionTexteDansGraphique(QSize(16, 16), QSize(7, 11)), QPoint(5, 3));
  // Written on a PNG image: over $00FF00FF, the text's pixels near the middle.
  TNvPngImage png;
  png.SetTaille(40, 20);
  png.Image().fill(Qt::transparent);
  EcrireTexteDansGraphique(png, "W", "Arial", {TFontStyle::fsBold}, clBlack, 9);
  EXPECT_EQ(png.TransparentColor, clFuchsia);
  // Both start outside the columns 0 to 39, so the first written pixel replaces them, and xMax
  // stays at -1 when nothing was written.
  int xMin = 40, xMax = -1;
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 40; ++x)
      if (CouleurDePixel(png.Image().pixel(x, y)) != clFuchsia) {
        xMin = std::min(xMin, x);
        xMax = std::max(xMax, x);
      }
  ASSERT_GE(xMax, 0) << "nothing written";
  // Ink from column 14 to 25, for instance, has its middle at 39 / 2 = 19, within the two columns
  // allowed around 20.
  EXPECT_LE(std::abs((xMin + xMax) / 2 - 20), 2);
  EXPECT_EQ(CouleurDePixel(png.Image().pixel(0, 0)), clFuchsia);
}

TEST_F(Images, TraitementDesLettresParLePeintre) {
  // The painter is shared by the whole class. The previous one is kept for the last line to put
  // back, and the slot is emptied so that the letter depends on the installation that follows.
  TTraitementImageEcriture::TPeintre precedent = TTraitementImageEcriture::SetPeintre({});
  InstallerPeintreEcriture();
  TTraitementImageEcriture traitement(ClasseGraphique<TNvPngImage>(), "CoursFixe", "F", "Arial", 9, clWhite,
                                      {TFontStyle::fsBold});
  UniqueObjet<TGraphique> image(traitement.Traitement());
  ASSERT_EQ(image->Largeur(), 16);
  bool blanc = false;
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) blanc |= CouleurDePixel(image->Image().pixel(x, y)) == clWhite;
  EXPECT_TRUE(blanc) << "the letter is written";
  TTraitementImageEcriture::SetPeintre(std::move(precedent));
}

TEST_F(Images, FichierDeSkinDeLaConstruction) {
  TDonneesSkin skin;
  // The skin is read from the build folder, so the build must have written it before this test
  // runs.
  skin.LoadFromCompressedFile(NV_DOSSIER_CONSTRUCTION "/ZYVSkin2010.skn");
  EXPECT_EQ(skin.ActivePictures()->Count(), 10);
  for (const char* entree : {"bouton", "cadre", "panneau", "edit", "liste", "fermeture", "barre", "jauge"})
    EXPECT_TRUE(skin.ChercherEntree(entree)) << entree;
  ASSERT_TRUE(skin.Puce());
  EXPECT_EQ(skin.Puce()->SkinRect, QRect(0, 0, 9, 9));
  const TEntreeSkin* bouton = skin.ChercherEntree("bouton");
  // The pressed button starts at x = 40 and is 20 wide and 21 high, so it covers columns 40 to 59.
  EXPECT_EQ(bouton->Rectangle(EnumAspectSkin::Enfonce), QRect(40, 0, 20, 21));
  EXPECT_EQ(bouton->Rectangle(EnumAspectSkin::Desactive), bouton->Rectangle(EnumAspectSkin::Normal));
}

}  // namespace NV_FICHIER
