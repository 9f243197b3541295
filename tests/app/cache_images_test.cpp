// Tests of the image cache: keys, shared and copied images, treatments, missing resources and the
// purge of colour-dependent images.
#include <gtest/gtest.h>

#include <map>

#include "app/cache_images.h"
#include "core/extensions.h"

using namespace nv;

namespace NV_FICHIER {

// The tests tell images apart by a text written in them.
void Marquer(TGraphique& AImage, const std::string& ATexte) {
  // The mark sits in the text metadata of the image under the key "marque". Copies handed out by
  // the cache carry it too, so a copy can be compared with its source.
  AImage.Image().setText("marque", QString::fromStdString(ATexte));
}
std::string Marque(const TGraphique* AImage) { return AImage->Image().text("marque").toStdString(); }

// Adds no behaviour: its class name alone gives it other keys, such as "TAutreImage-#X".
class TAutreImage : public TGraphique {
  NV_CLASSE(TAutreImage, TGraphique)
};

// Draws its image itself instead of loading one, marks it with the text given at construction and
// counts each call, so a test can tell which treatment ran and how often.
class TTraitementTest : public TTraitementImage {
  NV_CLASSE(TTraitementTest, TTraitementImage)
 public:
  TTraitementTest(std::string ADonnees, int* AAppels) : FDonnees(std::move(ADonnees)), FAppels(AAppels) {}
  TGraphique* Traitement() override {
    ++*FAppels;
    TGraphique* g = Creer<TNvPngImage>();
    g->SetTaille(3, 4);
    Marquer(*g, FDonnees);
    return g;
  }

 private:
  std::string FDonnees;
  // Not owned: the counter belongs to the test and must still exist whenever the treatment runs.
  int* FAppels;
};

class CacheImages : public ::testing::Test {
 protected:
  void SetUp() override {
    // The loader writes the name and the colour mode in the image, and counts its calls.
    DefinirChargeurRessource([this](TClasseGraphique AClasse, const std::string& ANom) {
      // Counted by name alone, so loads of one name for two classes add up in the same entry.
      ++FChargements[ANom];
      TGraphique* g = AClasse->Creer();
      g->SetTaille(16, 16);
      // The mode is read at load time. An image that stays in the cache therefore keeps the mark
      // of the mode it was loaded in, which is how the purge test sees a reload.
      Marquer(*g, ANom + (ModeDaltonien() ? "/daltonien" : "/normal"));
      return g;
    });
    FCache = Creer<TGestionCacheImages>();
  }
  void TearDown() override {
    // The loader captures this fixture, so it must be removed before the fixture dies.
    DefinirChargeurRessource({});
    // The mode outlives the fixture, and the purge test leaves it on.
    DefinirModeDaltonien(false);
  }
  std::map<std::string, int> FChargements;
  IPtr<IGestionCacheImages> FCache;
};

TEST_F(CacheImages, Cles) {
  // A null class counts as TNvPngImage, so both calls give the same key: class name, "-#", then
  // resource name.
  EXPECT_EQ(FCache->CleImage("CoursFixe", nullptr), "TNvPngImage-#CoursFixe");
  EXPECT_EQ(FCache->CleImage("CoursFixe", ClasseGraphique<TNvPngImage>()), "TNvPngImage-#CoursFixe");
  EXPECT_EQ(FCache->CleImage("X", ClasseGraphique<TAutreImage>()), "TAutreImage-#X");
}

TEST_F(CacheImages, ImagePartageeOuCopiee) {
  // With false the cache hands out its own shared object, which the caller must not free; with
  // true each call gives a new object that the caller owns, hence UniqueObjet below.
  TGraphique* a = FCache->GetGraphique(nullptr, "CoursFixe", false);
  TGraphique* b = FCache->GetGraphique(ClasseGraphique<TNvPngImage>(), "CoursFixe", false);
  EXPECT_EQ(a, b);
  EXPECT_EQ(FChargements["CoursFixe"], 1);
  UniqueObjet<TGraphique> c1(FCache->GetGraphique(nullptr, "CoursFixe", true));
  UniqueObjet<TGraphique> c2(FCache->GetGraphique(nullptr, "CoursFixe", true));
  EXPECT_NE(c1.get(), a);
  EXPECT_NE(c1.get(), c2.get());
  EXPECT_EQ(Marque(c1.get()), Marque(a));
  EXPECT_EQ(c2->Largeur(), 16);
  // Another class is another image.
  UniqueObjet<TGraphique> autre(FCache->GetGraphique(ClasseGraphique<TAutreImage>(), "CoursFixe", true));
  EXPECT_EQ(autre->ClassName(), "TAutreImage");
  // The copies c1 and c2 loaded nothing. The second load comes from the TAutreImage key, counted
  // under the same name.
  EXPECT_EQ(FChargements["CoursFixe"], 2);
}

TEST_F(CacheImages, Traitements) {
  int premier = 0, second = 0;
  FCache->AjouterTraitementSurImage("TNvPngImage-#Lettre", Creer<TTraitementTest>("premier", &premier));
  // A second treatment on the same key does not replace the first: only "premier" runs, and only
  // once, because its result is then cached.
  FCache->AjouterTraitementSurImage("TNvPngImage-#Lettre", Creer<TTraitementTest>("second", &second));
  TGraphique* g = FCache->GetGraphique(nullptr, "Lettre", false);
  EXPECT_EQ(Marque(g), "premier");
  EXPECT_EQ(FCache->GetGraphique(nullptr, "Lettre", false), g);
  EXPECT_EQ(premier, 1);
  EXPECT_EQ(second, 0);
  // A treatment takes the place of the loader. count() is used because operator[] would insert a
  // zero entry.
  EXPECT_EQ(FChargements.count("Lettre"), 0u);
}

TEST_F(CacheImages, PurgeDesImagesDependantesDesCouleurs) {
  DeclarerImageDependanteCouleurs(nullptr, "Alerte");
  EXPECT_TRUE(EstImageDependanteCouleurs("TNvPngImage-#Alerte"));
  EXPECT_FALSE(EstImageDependanteCouleurs("TNvPngImage-#Fixe"));
  TGraphique* fixe = FCache->GetGraphique(nullptr, "Fixe", false);
  EXPECT_EQ(Marque(FCache->GetGraphique(nullptr, "Alerte", false)), "Alerte/normal");
  DefinirModeDaltonien(true);
  // Drops "Alerte", which the next request loads again in the new mode, making two loads. "Fixe"
  // was not declared dependent, so it keeps both its object and its single load.
  FCache->PurgerImagesDependantesCouleurs();
  EXPECT_EQ(Marque(FCache->GetGraphique(nullptr, "Alerte", false)), "Alerte/daltonien");
  EXPECT_EQ(FChargements["Alerte"], 2);
  EXPECT_EQ(FCache->GetGraphique(nullptr, "Fixe", false), fixe);
  EXPECT_EQ(FChargements["Fixe"], 1);
}

TEST_F(CacheImages, RessourceAbsenteEtCacheEnregistre) {
  // Without a loader no resource can be found, and the cache answers with a 2 x 2 image whose
  // pixel (1, 1) is white. That substitute is cached like any other image, so a second request
  // returns the same object.
  DefinirChargeurRessource({});
  TGraphique* g = FCache->GetGraphique(nullptr, "N'existe pas", false);
  EXPECT_EQ(g->Largeur(), 2);
  EXPECT_EQ(g->Hauteur(), 2);
  EXPECT_EQ(g->Image().pixel(1, 1), qRgb(255, 255, 255));
  EXPECT_EQ(FCache->GetGraphique(nullptr, "N'existe pas", false), g);

  // ChargerGraphique finds the cache through the extension dictionary, not through FCache: it
  // gives null until the cache is registered there.
  EXPECT_EQ(ChargerGraphique("Fixe", nullptr, false), nullptr);
  TSingletonDictionnaireExtensions::AjouterExtension(IGestionCacheImages::IID, FCache.get());
  EXPECT_EQ(ChargerGraphique("N'existe pas", nullptr, false), g);
  // Removed before the fixture lets go of its cache, so that later tests do not find it
  // registered.
  TSingletonDictionnaireExtensions::SupprimerExtension(IGestionCacheImages::IID);
}

}  // namespace NV_FICHIER

namespace NV_FICHIER {

// The resource a picture is loaded from: its colour-blind variant only in colour-blind mode and for a
// class and name that have one.
TEST(NomRessourceGraphique, VarianteDaltonienSeulementEnregistree) {
  DeclarerImageDependanteCouleurs(ClasseGraphique<TNvPngImage>(), "AvecVariante");
  struct TCas {
    bool Daltonien;
    TClasseGraphique Classe;
    const char* Nom;
    const char* Ressource;
  };
  const TCas cas[] = {
      {false, ClasseGraphique<TNvPngImage>(), "AvecVariante", "AvecVariante"},
      {true, ClasseGraphique<TNvPngImage>(), "AvecVariante", "DaltonienAvecVariante"},
      {true, nullptr, "AvecVariante", "DaltonienAvecVariante"},
      // The key holds the class: the same name as a bitmap has no variant.
      {true, ClasseGraphique<TBitmap>(), "AvecVariante", "AvecVariante"},
      {true, ClasseGraphique<TNvPngImage>(), "SansVariante", "SansVariante"},
  };
  for (const TCas& c : cas) {
    // Set again for each row, since the mode is global and the rows differ in it.
    DefinirModeDaltonien(c.Daltonien);
    EXPECT_EQ(NomRessourceGraphique(c.Classe, c.Nom), c.Ressource) << c.Nom << " " << c.Daltonien;
  }
  // This test has no fixture to restore the mode, so it does so itself.
  DefinirModeDaltonien(false);
}

}  // namespace NV_FICHIER
