// The display engines joined to the application chain: the server's graphical application, given this
// library's engines, registers the display engine at its initialisation and the two parameter engines
// after it, over trees its makers made with it as their owner, and removes the three first at its
// finalisation; without them it registers none. A subclass's maker is the one the engine's tree comes
// from; an object of a class the engine cannot take is refused and freed. The parameter workgroups' colour
// set; the remembered display address the engines are given.
#include "ui/display/enregistrement_moteurs_affichage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/application_serveur_graphique.h"
#include "core/extensions.h"
#include "ui/display/moteurs_affichage_parametres.h"
#include "ui/display/support/affichage_essai.h"

namespace nv {
namespace NV_FICHIER {

bool Enregistre(const TGUID& AIdentite) { return TSingletonDictionnaireExtensions::GetExtension(AIdentite) != nullptr; }

// What the registry holds, in the order of the three engines' GUIDs: "P" main, "A" parameters,
// "F" preferences, "-" for one missing.
std::string Moteurs() {
  std::string etat;
  etat += Enregistre(IMoteurAffichage::IID) ? "P" : "-";
  etat += Enregistre(IMoteurAffichageParametre::IID) ? "A" : "-";
  etat += Enregistre(IMoteurAffichageParametresPref::IID) ? "F" : "-";
  return etat;
}

// The library's engines, each step tracing what was registered when it came.
TMoteursAffichageApplication MoteursTraces(std::vector<std::string>& ATrace) {
  TMoteursAffichageApplication moteurs = MoteursAffichageApplication();
  moteurs.EnregistrerMoteurAffichage = [&ATrace, enregistrer = moteurs.EnregistrerMoteurAffichage](
                                           TObject* AGroupes, TObject* AComposition) {
    ATrace.push_back("principal " + Moteurs());
    enregistrer(AGroupes, AComposition);
  };
  moteurs.CreerMoteursAffichageParametres = [&ATrace, creer = moteurs.CreerMoteursAffichageParametres](
                                                TObject* AParametres, TObject* APreferences) {
    ATrace.push_back("parametres " + Moteurs());
    creer(AParametres, APreferences);
  };
  moteurs.SupprimerMoteursAffichage = [&ATrace, supprimer = moteurs.SupprimerMoteursAffichage] {
    ATrace.push_back("suppression " + Moteurs() + (Enregistre(IGestionCacheImages::IID) ? " cache" : ""));
    supprimer();
  };
  return moteurs;
}

// The parameter workgroups of a subclass.
class TGroupesParametresEssai : public TGroupesParametres {
  NV_CLASSE(TGroupesParametresEssai, TGroupesParametres)
 public:
  using TGroupesParametres::TGroupesParametres;
};

// The server's graphical application; a subclass's makers when Substituer holds, or a workgroups maker
// of a class the engine cannot take when Refuser holds.
class TApplicationEssai : public TApplicationServeurGraphiqueZYV {
  NV_CLASSE(TApplicationEssai, TApplicationServeurGraphiqueZYV)
 public:
  using TApplicationServeurGraphiqueZYV::TApplicationServeurGraphiqueZYV;
  TFabriqueAffichage ClasseCompositionAffichage() override {
    return Substituer ? FabriqueAffichage<TCompositionEssai>()
                      : TApplicationServeurGraphiqueZYV::ClasseCompositionAffichage();
  }
  TFabriqueAffichage ClasseGroupesDeTravail() override {
    if (Refuser) return [](TObject*) -> TObject* { return Creer<TCollectionAffichage>(nullptr); };
    return Substituer ? FabriqueAffichage<TGroupesEssai>() : TApplicationServeurGraphiqueZYV::ClasseGroupesDeTravail();
  }
  TFabriqueAffichage ClasseGroupesParametres() override {
    return Substituer ? FabriqueAffichage<TGroupesParametresEssai>()
                      : TApplicationServeurGraphiqueZYV::ClasseGroupesParametres();
  }
  bool Substituer = false;
  bool Refuser = false;
};

class ApplicationAvecMoteurs : public ::testing::Test {
 protected:
  void SetUp() override {
    FApplication = Creer<TApplicationEssai>(std::vector<std::string>{"/chemin/serveur_test"});
    TInstanceApplicationNorvane::Enregistrer(FApplication);
  }
  void TearDown() override {
    InstallerMoteursAffichage(std::move(FPrecedents));
    TInstanceApplicationNorvane::Oublier();
    FApplication->Free();
  }
  void Installer(TMoteursAffichageApplication AMoteurs) {
    FPrecedents = InstallerMoteursAffichage(std::move(AMoteurs));
  }

  TApplicationEssai* FApplication = nullptr;
  TMoteursAffichageApplication FPrecedents;
};

TEST_F(ApplicationAvecMoteurs, InitializeEnregistreLePrincipalPuisLesParametresFinalizeLesRetireDAbord) {
  std::vector<std::string> trace;
  Installer(MoteursTraces(trace));
  FApplication->Initialize();
  EXPECT_EQ(trace, (std::vector<std::string>{"principal ---", "parametres P--"}));
  EXPECT_EQ(Moteurs(), "PAF");
  IPtr<IMoteurAffichage> principal = GetMoteurAffichage();
  ASSERT_TRUE(principal);
  // The library's own classes, made with the application as owner.
  TNvGroupesDeTravail* groupes = principal->GetGroupesDeTravail();
  EXPECT_EQ(&groupes->ClassType(), &TNvGroupesDeTravail::ClasseStatique());
  EXPECT_EQ(groupes->Owner(), FApplication);
  EXPECT_EQ(&principal->GetCompositionAffichage()->ClassType(), &TNvCompositionAffichage::ClasseStatique());
  EXPECT_EQ(principal->GetCompositionAffichage()->GenreComposition(), GenreCompositionPrincipale);
  IPtr<IMoteurAffichageParametre> parametres = GetMoteurAffichageParametre();
  ASSERT_TRUE(parametres);
  EXPECT_EQ(&parametres->GetGroupesDeTravail()->ClassType(), &TGroupesParametres::ClasseStatique());
  EXPECT_EQ(parametres->GetGroupesDeTravail()->Owner(), FApplication);
  IPtr<IMoteurAffichageParametresPref> preferences = Supports<IMoteurAffichageParametresPref>(
      TSingletonDictionnaireExtensions::GetExtension(IMoteurAffichageParametresPref::IID));
  ASSERT_TRUE(preferences);
  EXPECT_EQ(&preferences->GetGroupesDeTravail()->ClassType(), &TNvGroupesDeTravail::ClasseStatique());
  EXPECT_EQ(preferences->GetGroupesDeTravail()->Owner(), FApplication);
  principal = nullptr;
  parametres = nullptr;
  preferences = nullptr;
  trace.clear();

  // The engines go before the rest of the graphical finalisation (the image cache still there).
  FApplication->Finalize();
  EXPECT_EQ(trace, std::vector<std::string>{"suppression PAF cache"});
  EXPECT_EQ(Moteurs(), "---");
}

TEST_F(ApplicationAvecMoteurs, SansMoteursInstallesAucunNEstEnregistre) {
  Installer({});
  EXPECT_FALSE(FApplication->ClasseGroupesDeTravail());
  FApplication->Initialize();
  EXPECT_EQ(Moteurs(), "---");
  FApplication->Finalize();
  EXPECT_EQ(Moteurs(), "---");
}

TEST_F(ApplicationAvecMoteurs, LesFabriquesDUneSousClasseFontLesArbresDesMoteurs) {
  Installer(MoteursAffichageApplication());
  FApplication->Substituer = true;
  FApplication->Initialize();
  IPtr<IMoteurAffichage> principal = GetMoteurAffichage();
  ASSERT_TRUE(principal);
  EXPECT_EQ(&principal->GetGroupesDeTravail()->ClassType(), &TGroupesEssai::ClasseStatique());
  EXPECT_EQ(principal->GetCompositionAffichage()->GenreComposition(), 7);
  // The tree the subclass's workgroups build is the engine's.
  EXPECT_NE(principal->GetGroupesDeTravail()->Trouver("G"), nullptr);
  IPtr<IMoteurAffichageParametre> parametres = GetMoteurAffichageParametre();
  ASSERT_TRUE(parametres);
  EXPECT_EQ(&parametres->GetGroupesDeTravail()->ClassType(), &TGroupesParametresEssai::ClasseStatique());
  EXPECT_EQ(parametres->GetGroupesDeTravail()->Owner(), FApplication);
  principal = nullptr;
  parametres = nullptr;
  FApplication->Finalize();
  EXPECT_EQ(Moteurs(), "---");
}

TEST_F(ApplicationAvecMoteurs, UnObjetQueLeMoteurNePeutPrendreEstRefuse) {
  Installer(MoteursAffichageApplication());
  FApplication->Refuser = true;
  EXPECT_THROW(FApplication->Initialize(), EInvalidCast);
  EXPECT_EQ(Moteurs(), "---");
  FApplication->Finalize();
}

TEST(GroupesParametres, JeuxCouleursCopieDuJeuParDefautPuisDonneAChaqueGroupe) {
  EXPECT_TRUE(JeuxCouleursParDefaut().MemesCouleurs(JeuxCouleursSouris()));
  DefinirJeuxCouleursParDefaut(JeuxCouleurs(EnumJeuCouleurs::Fraise));
  UniqueObjet<TGroupesParametres> groupes(Creer<TGroupesParametres>());
  TGroupeDeTravail* gen = groupes->Ajouter<TGroupeDeTravail>("GEN");
  TGroupeDeTravail* etab = groupes->Ajouter<TGroupeDeTravail>("ETAB");
  TOnglet* page = etab->FCollectionAffichageFils->Ajouter<TOnglet>("IDENT");
  // A copy: the default set changed afterwards leaves it as it was.
  DefinirJeuxCouleursParDefaut(JeuxCouleurs(EnumJeuCouleurs::Azur));
  EXPECT_TRUE(groupes->JeuxCouleurs().MemesCouleurs(JeuxCouleurs(EnumJeuCouleurs::Fraise)));
  EXPECT_TRUE(gen->JeuxCouleurs().EstVide());
  DefinirJeuxCouleursParDefaut(JeuxCouleursSouris());

  const TJeuxCouleurs menthe = JeuxCouleursMenthe();
  groupes->SetJeuxCouleurs(menthe);
  EXPECT_TRUE(groupes->JeuxCouleurs().MemesCouleurs(menthe));
  for (TGroupeDeTravail* groupe : {gen, etab}) {
    EXPECT_TRUE(groupe->JeuxCouleurs().MemesCouleurs(menthe)) << groupe->FID;
    EXPECT_EQ(groupe->JeuxCouleurs().Nom, menthe.Nom);
  }
  EXPECT_EQ(page->Collection()->Proprietaire(), etab);
}

TEST(AdresseAffichageMemorisee, LAdresseMemoriseeEstCelleQueValeurAffichageCourantDonneSansAffichage) {
  const std::string precedente = AdresseAffichageMemorisee();
  TMoteursAffichageApplication precedents = InstallerMoteursAffichage(MoteursAffichageApplication());
  // No engine registered: the remembered address.
  MemoriserAdresseAffichage("ZYVANNUEL.SALLE.LISTE");
  EXPECT_EQ(TUtilitaireMoteurAffichage::ValeurAffichageCourant(), "ZYVANNUEL.SALLE.LISTE");
  // An engine registered, no display shown yet: the remembered address still.
  CreerEtEnregistrerMoteurAffichage(Creer<TGroupesEssai>(), Creer<TCompositionEssai>());
  EXPECT_EQ(TUtilitaireMoteurAffichage::ValeurAffichageCourant(), "ZYVANNUEL.SALLE.LISTE");
  SupprimerMoteursAffichage();
  // Without the engines given, nothing is remembered.
  InstallerMoteursAffichage({});
  MemoriserAdresseAffichage("AUTRE");
  EXPECT_EQ(AdresseAffichageMemorisee(), "ZYVANNUEL.SALLE.LISTE");
  InstallerMoteursAffichage(std::move(precedents));
  DefinirAdresseAffichageMemorisee(precedente);
}

}  // namespace NV_FICHIER
}  // namespace nv
