// Tests of the skin manager on a test skin: the catalogue and its lookups, the skin data by number and
// their images, the default sets, the colour event followed by skin 1 only, the missing and damaged
// skin file told once, the menu colours, the forms made and skinned.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/application_serveur_graphique.h"
#include "core/extensions.h"
#include "core/fichiers.h"
#include "core/support/dossier_temporaire.h"
#include "core/support/journaux_espion.h"
#include "ui/controls/skinned/nv_popup_menu.h"
#include "ui/controls/skins/gestion_skin.h"
#include "ui/controls/skins/nv_skinnable.h"
#include "ui/controls/skins/utilitaires_couleur.h"
#include "ui/controls/support/application_qt.h"
#include "ui/controls/support/skin_essai.h"

using namespace nv;

namespace NV_FICHIER {

// A form that takes part in skinning.
class TFicheSkinnee : public QWidget, public TSkinnableDelegue<TNvCustomSkinnable> {
 public:
  explicit TFicheSkinnee(QWidget* AOwner) : QWidget(AOwner, Qt::Window), TSkinnableDelegue(this) {}
};

class TFicheSimple : public QWidget {
 public:
  explicit TFicheSimple(QWidget* AOwner) : QWidget(AOwner, Qt::Window) {}
};

class GestionSkin : public ::testing::Test {
 protected:
  void SetUp() override {
    test::AssurerApplicationQt();
    FDossierPrecedent = DossierProgramme();
    DefinirDossierProgramme(FDossier.Chemin());
    test::EcrireSkinEssai(FDossier.Chemin());
  }
  void TearDown() override { DefinirDossierProgramme(FDossierPrecedent); }
  IPtr<IGestionSkin> Creer(TMulticastEventsManager* AEvenements = nullptr) {
    return IPtr<IGestionSkin>(nv::Creer<TGestionSkinServeurGraphiqueZYV>("ZYVSkin2010.skn", AEvenements));
  }
  test::DossierTemporaire FDossier;
  std::string FDossierPrecedent;
};

TEST_F(GestionSkin, Catalogue) {
  IPtr<IGestionSkin> gestion = Creer();
  EXPECT_EQ(gestion->GetNombreJeuxCouleurs(), 21);
  const char* const attendus[] = {"Amande",  "Ardoise",  "Azur",   "Banquise", "Bleuet", "Bonbon",    "Caramel",
                                  "Chamois", "Chocolat", "Fraise", "Givré",    "Iris",   "Mandarine", "Mauve",
                                  "Menthe",  "Noisette", "Olive",  "Prairie",  "Souris", "Tomette",   "Violette"};
  for (int32_t i = 0; i < 21; ++i) {
    std::string nom;
    gestion->GetNomJeuxCouleurs(i, nom);
    EXPECT_EQ(nom, attendus[i]) << i;
    TJeuxCouleurs jeu;
    gestion->GetJeuxCouleurs(i, jeu);
    EXPECT_EQ(jeu.Nom, attendus[i]);
  }
  std::string nom = "x";
  gestion->GetNomJeuxCouleurs(21, nom);
  EXPECT_EQ(nom, "");
  TJeuxCouleurs jeu;
  gestion->GetJeuxCouleurs(21, jeu);
  EXPECT_EQ(jeu.Nom, "Souris");
  EXPECT_TRUE(jeu.MemesCouleurs(JeuxCouleursSouris()));
  EXPECT_THROW(gestion->GetJeuxCouleurs(-1, jeu), EListError);
  EXPECT_THROW(gestion->GetNomJeuxCouleurs(-1, nom), EListError);
  // Lookup ignoring case.
  ASSERT_TRUE(gestion->ChercherJeuxCouleurs("menthe", jeu));
  EXPECT_EQ(jeu.Nom, "Menthe");
  ASSERT_TRUE(gestion->ChercherJeuxCouleurs("GIVRÉ", jeu));
  EXPECT_EQ(jeu.Nom, "Givré");
  TJeuxCouleurs intact = JeuxCouleursOlive();
  EXPECT_FALSE(gestion->ChercherJeuxCouleurs("Cerise", intact));
  EXPECT_EQ(intact.Nom, "Olive");
}

TEST_F(GestionSkin, SkinDataParNumeroEtImages) {
  IPtr<IGestionSkin> gestion = Creer();
  EXPECT_EQ(gestion->GetSkinDataCourant(), gestion->GetSkinData(1));
  EXPECT_NE(gestion->GetSkinData(0), gestion->GetSkinData(1));
  EXPECT_THROW(gestion->GetSkinData(2), EListError);
  EXPECT_THROW(gestion->GetSkinData(-1), EListError);
  // Both loaded from the test skin, in the reference set, with the product's then the common images.
  for (int32_t n : {0, 1}) {
    TNvbsSkinData* skin = gestion->GetSkinData(n);
    EXPECT_EQ(skin->ActivePictures()->Count(), 4);
    EXPECT_FALSE(skin->SkinEffects());
    EXPECT_EQ(skin->SkinJeuxCouleurs().Nom, "Olive");
    const auto& produit = TGestionSkinServeurGraphiqueZYV::ImagesProduit(n);
    const auto& communes = TGestionSkin::ImagesCommunes();
    ASSERT_EQ(skin->ListeBitmapSkinnes().Count(), static_cast<int32_t>(produit.size() + communes.size()));
    EXPECT_EQ(skin->ListeBitmapSkinnes().Noms(0), produit[0]);
    EXPECT_EQ(skin->ListeBitmapSkinnes().Noms(static_cast<int32_t>(produit.size())), communes[0]);
    for (const std::string& nom : communes) EXPECT_EQ(gestion->GetImageSkinnee(nom, n), skin->GetImageSkinnee(nom));
  }
  EXPECT_TRUE(gestion->GetImageSkinnee("SystemeListe", 0));
  EXPECT_FALSE(gestion->GetImageSkinnee("SystemeListe", 1));
  EXPECT_TRUE(gestion->GetImageSkinnee("choixFamille", 1));
  EXPECT_EQ(gestion->GetImageSkinnee("Absente", 1), nullptr);
  EXPECT_EQ(TGestionSkinServeurGraphiqueZYV::ImagesProduit(2).size(), 0u);
  // A skin data made on demand is the caller's, loaded the same way.
  UniqueObjet<TNvbsSkinData> nouvelle(gestion->CreerSkinData());
  EXPECT_EQ(nouvelle->ActivePictures()->Count(), 4);
  EXPECT_TRUE(nouvelle->SkinJeuxCouleurs().EstVide());
}

TEST_F(GestionSkin, JeuxParDefaut) {
  IPtr<IGestionSkin> gestion = Creer();
  TJeuxCouleurs jeu;
  EXPECT_THROW(gestion->GetJeuxCouleursParDefaut(1, jeu), EListError);
  gestion->SetJeuxCouleursParDefaut(1, JeuxCouleurs(EnumJeuCouleurs::Fraise));
  gestion->GetJeuxCouleursParDefaut(1, jeu);
  EXPECT_EQ(jeu.Nom, "Fraise");
  gestion->GetJeuxCouleursSkin(1, jeu);
  EXPECT_EQ(jeu.Nom, "Fraise");
  // The pictures followed.
  EXPECT_EQ(CouleurDePixel(gestion->GetSkinData(1)->ActivePicture(0)->Image().pixel(3, 0)),
            JeuxCouleurs(EnumJeuCouleurs::Fraise).CouleurMoyen1);
  gestion->GetJeuxCouleursSkin(0, jeu);
  EXPECT_EQ(jeu.Nom, "Olive");
  EXPECT_THROW(gestion->GetJeuxCouleursParDefaut(5, jeu), EListError);
  EXPECT_THROW(gestion->SetJeuxCouleursParDefaut(5, jeu), EListError);
  // A bitmap resource recoloured to the skin's set; the caller's.
  UniqueObjet<TBitmap> bitmap(gestion->CreerBitmapSkinne("CroixPourFermetureFenetre", 1, false));
  EXPECT_GT(bitmap->Largeur(), 2);
  UniqueObjet<TBitmap> absent(gestion->CreerBitmapSkinne("Absente", 1, false));
  EXPECT_EQ(absent->Largeur(), 2);
}

TEST_F(GestionSkin, EvenementDeJeuDeCouleursSuiviParLeSkinUn) {
  TMulticastEventsManager evenements;
  {
    IPtr<IGestionSkin> gestion = Creer(&evenements);
    EXPECT_EQ(evenements.Event<TJeuCouleursFenetreChangeEvent>()->Count(), 1);
    evenements.Event<TJeuCouleursFenetreChangeEvent>()->Invoke(JeuxCouleurs(EnumJeuCouleurs::Azur));
    TJeuxCouleurs jeu;
    gestion->GetJeuxCouleursSkin(1, jeu);
    EXPECT_EQ(jeu.Nom, "Azur");
    gestion->GetJeuxCouleursSkin(0, jeu);
    EXPECT_EQ(jeu.Nom, "Olive");
  }
  // Its destruction unsubscribed it.
  EXPECT_EQ(evenements.Event<TJeuCouleursFenetreChangeEvent>()->Count(), 0);
  IPtr<IGestionSkin> sansBus = Creer();
  EXPECT_EQ(evenements.Event<TJeuCouleursFenetreChangeEvent>()->Count(), 0);
}

TEST_F(GestionSkin, FichierAbsentUnMessageEtSkinsVides) {
  TJournauxEspionEnregistre journaux;
  std::remove((FDossier.Chemin() + "/ZYVSkin2010.skn").c_str());
  auto* gestion = nv::Creer<TGestionSkinServeurGraphiqueZYV>("ZYVSkin2010.skn", nullptr);
  IPtr<IGestionSkin> reference(gestion);
  EXPECT_EQ(journaux->Textes({&TEvenementEspion::Categorie, &TEvenementEspion::Detail}),
            (std::vector<std::string>{"Application|Le fichier de skin n'est pas installé !"}));
  EXPECT_EQ(gestion->NomFileSkin(), "");
  EXPECT_TRUE(gestion->GetSkinData(1)->Vide());
  UniqueObjet<TNvbsSkinData> vide(gestion->CreerSkinData());
  EXPECT_TRUE(vide->Vide());
  // The images are there all the same.
  EXPECT_TRUE(gestion->GetImageSkinnee("crayon", 1));
  EXPECT_EQ(journaux->Evenements.size(), 1u);
}

TEST_F(GestionSkin, FichierEndommageDitUneFois) {
  TJournauxEspionEnregistre journaux;
  test::EcrireFichier(FDossier.Chemin() + "/ZYVSkin2010.skn", "pas une archive");
  IPtr<IGestionSkin> gestion = Creer();
  ASSERT_EQ(journaux->Evenements.size(), 1u);
  EXPECT_NE(journaux->Evenements[0].Detail.find("illisible"), std::string::npos);
  EXPECT_TRUE(gestion->GetSkinData(0)->Vide());
  EXPECT_TRUE(gestion->GetSkinData(1)->Vide());
}

TEST_F(GestionSkin, CouleursDesMenus) {
  IPtr<IGestionSkin> gestion = Creer();
  gestion->SetJeuxCouleursParDefaut(1, JeuxCouleursMenthe());
  const TJeuxCouleurs menthe = JeuxCouleursMenthe();
  TNvPopupMenu menu;
  gestion->InitialiserCouleursMenu(&menu, 1);
  EXPECT_FALSE(menu.FDegrade);
  EXPECT_EQ(menu.FColor, menthe.CouleurMoyen1);
  EXPECT_EQ(menu.FBarColor, menthe.CouleurMoyen1);
  EXPECT_EQ(menu.FSelectedBorderColor, menthe.CouleurMoyen1);
  EXPECT_EQ(menu.FSelectedColor, menthe.CouleurFoncee);
  EXPECT_EQ(menu.FSeparatorColor, menthe.CouleurFoncee);
  gestion->InitialiserCouleursMenuDegrade(&menu, 1);
  EXPECT_TRUE(menu.FDegrade);
  EXPECT_EQ(menu.FBarWidth, 10);
  // The shifts are fractions of a percentage point: the colours are the set's through the HSL
  // conversion's rounding.
  double h, s, l;
  TUtilitairesCouleur::RGBtoHSL(menthe.CouleurLight, h, s, l);
  EXPECT_EQ(menu.FColor, TUtilitairesCouleur::HSLtoRGB(h, s - 0.3, l - 0.07));
  TUtilitairesCouleur::RGBtoHSL(menthe.CouleurMoyen1, h, s, l);
  EXPECT_EQ(menu.FEndGradientColor, TUtilitairesCouleur::HSLtoRGB(h, s + 0.3, l + 0.07));
  // A number without skin data leaves the menu alone.
  menu.FBarWidth = 3;
  gestion->InitialiserCouleursMenuDegrade(&menu, 4);
  EXPECT_EQ(menu.FBarWidth, 3);
}

TEST_F(GestionSkin, FichesCreeesEtSkinnees) {
  IPtr<IGestionSkin> gestion = Creer();
  std::unique_ptr<QWidget> fiche(gestion->CreerFiche(ClasseFiche<TFicheSkinnee>("TFicheSkinnee"), nullptr, 1));
  ASSERT_TRUE(SkinnableDe(fiche.get()));
  EXPECT_EQ(SkinnableDe(fiche.get())->GetNvSkinData(), gestion->GetSkinData(1));
  EXPECT_FALSE(fiche->isVisible());
  QWidget* application = nullptr;
  gestion->CreerFicheApplication(ClasseFiche<TFicheSkinnee>("TFicheSkinnee"), application);
  std::unique_ptr<QWidget> garde(application);
  EXPECT_EQ(SkinnableDe(application)->GetNvSkinData(), gestion->GetSkinData(1));
  gestion->AppliquerSkin(application, 0);
  EXPECT_EQ(SkinnableDe(application)->GetNvSkinData(), gestion->GetSkinData(0));
  TFicheSimple simple(nullptr);
  EXPECT_THROW(gestion->AppliquerSkin(&simple, 1), EIntfCastError);
  EXPECT_THROW(gestion->CreerFiche(ClasseFiche<TFicheSimple>("TFicheSimple"), &simple, 1), EIntfCastError);
}

TEST_F(GestionSkin, EnregistrementEtCreateurDuServeur) {
  EXPECT_FALSE(GetGestionSkin());
  InstallerGestionSkinServeur();
  TCreateurGestionSkin createur = InstallerCreateurGestionSkin({});
  ASSERT_TRUE(createur);
  TGestionSkinCreee creee = createur("ZYVSkin2010.skn");
  EXPECT_EQ(creee.Identite, IGestionSkin::IID);
  TSingletonDictionnaireExtensions::AjouterExtension(creee.Identite, creee.Gestion.get());
  IPtr<IGestionSkin> gestion = GetGestionSkin();
  ASSERT_TRUE(gestion);
  TJeuxCouleurs jeu;
  gestion->GetJeuxCouleursParDefaut(0, jeu);
  EXPECT_EQ(jeu.Nom, "Menthe");
  gestion->GetJeuxCouleursParDefaut(1, jeu);
  EXPECT_EQ(jeu.Nom, "Souris");
  TSingletonDictionnaireExtensions::SupprimerExtension(IGestionSkin::IID);
  // A registered object without the interface.
  IPtr<IInterface> autre(nv::Creer<TObjetInterfacable>(true));
  TSingletonDictionnaireExtensions::AjouterExtension(IGestionSkin::IID, autre.get());
  EXPECT_THROW(GetGestionSkin(), EIntfCastError);
  TSingletonDictionnaireExtensions::SupprimerExtension(IGestionSkin::IID);
}

}  // namespace NV_FICHIER
