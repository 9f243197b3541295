// The server's users base as the program builds it: a new ".profils" gets its built-in records through
// the services of the base's local proxies list, the list answers the five services, the accessors change
// users through the user service, and the supervisor's first password goes through it too.
#include "users/instanciateur_base_utilisateurs.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/gestion_base_utilisateurs.h"
#include "core/support/dossier_temporaire.h"
#include "core/support/octets.h"
#include "services/shared/support/base_utilisateurs_essai.h"
#include "users/objets_serveur_programme.h"

namespace nv::test {
namespace {

class InstanciateurBaseUtilisateurs : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(FDossier.Valide());
    FChiffrementPrecedent = InstallerChiffrementReel();
    InstallerTablesUtilisateurs();
    FCreationPrecedente = DefinirCreationServicesLocauxUTI(&CreerServicesBaseUtilisateurs);
    FFichier = FDossier / "Base.profils";
  }
  void TearDown() override {
    DefinirCreationServicesLocauxUTI(std::move(FCreationPrecedente));
    InstallerChiffrementIdentifiants(FChiffrementPrecedent.get());
  }
  IPtr<TGestionBaseUtilisateurs> Gestionnaire() {
    IPtr<TGestionBaseUtilisateurs> g(
        Creer<TGestionBaseUtilisateurs>(Creer<TInstanciateurBaseUTIZYVServeur>(modeSrv), FFichier));
    g->InstancierBases();
    return g;
  }
  static uint32_t NumeroDeLogin(TXiUtilisateur& ATable, const std::string& ALogin) {
    for (uint32_t n : ATable.NumerosArticles())
      if (LoginCrypteVersChaine(ATable.Get(n).LoginUtilisateur) == ALogin) return n;
    return 0;
  }

  DossierTemporaire FDossier;
  std::string FFichier;
  IPtr<IChiffrementIdentifiants> FChiffrementPrecedent;
  TCreationServicesLocauxUTI FCreationPrecedente;
  TExtensionEssai<TAppelantEssai, IGestionUtilisateurConnecte> FAppelant;
};

TEST_F(InstanciateurBaseUtilisateurs, ANewFileGetsItsBuiltInRecordsThroughTheServicesAndKeepsThem) {
  {
    auto g = Gestionnaire();
    ASSERT_TRUE(g->OuvrirBase(true));
  }
  // Read back from the file alone: what the managers created was stored.
  auto g = Gestionnaire();
  ASSERT_TRUE(g->OuvrirBase(false));
  TBaseXiUtilisateurs& base = *g->GetBaseXiUTI();
  EXPECT_EQ(base.FXiProfilServeur->NombreArticles(), 1u);
  EXPECT_EQ(base.FXiProfilServeur->Get(base.FXiProfilServeur->NumeroMonoProfil()).Nom, "MonoProfil");
  EXPECT_EQ(base.FXiUtilisateur->NombreArticles(), 2u);
  EXPECT_NE(base.FXiUtilisateur->NumeroSuperviseur(), 0u);
  EXPECT_NE(base.FXiUtilisateur->NumeroInvite(), 0u);
  EXPECT_EQ(base.FXiGroupeUtilisateurs->NombreArticles(), 3u);
  EXPECT_NE(base.FXiGroupeUtilisateurs->NumeroGroupeAdministration(), 0u);
  EXPECT_EQ(base.FXiAffectationUtilisateur->NombreArticles(), 2u);
}

TEST_F(InstanciateurBaseUtilisateurs, TheLocalListAnswersTheFiveServicesAndNoOther) {
  auto g = Gestionnaire();
  ASSERT_TRUE(g->OuvrirBase(true));
  TListeProxiesServicesInvocables* liste = g->GetBaseXiUTI()->ListeProxies();
  ASSERT_NE(liste, nullptr);
  EXPECT_NE(GetServiceUtilisateur(liste), nullptr);
  IPtr<IServiceGroupeUtilisateurs> groupes;
  IPtr<IServiceProfilServeur> profils;
  IPtr<IServiceAffectationUtilisateur> affectations;
  IPtr<IServiceImportBaseUtilisateurs> import;
  GetService(liste, groupes);
  GetService(liste, profils);
  GetService(liste, affectations);
  GetService(liste, import);
  EXPECT_TRUE(groupes && profils && affectations && import);
  IPtr<IServeurClientsConnectes> autre;
  EXPECT_THROW(GetService(liste, autre), EServiceInvocable);
  EXPECT_THROW(GetServiceUtilisateur(nullptr), EServiceInvocable);
}

TEST_F(InstanciateurBaseUtilisateurs, AccessorsChangeUsersThroughTheUserService) {
  EXPECT_FALSE(ModifierNomUtilisateur(1, "Personne"));  // no manager registered
  IPtr<IGestionBaseUtilisateurs> g(Gestionnaire());
  ASSERT_TRUE(g->OuvrirBase(true));
  TSingletonDictionnaireExtensions::AjouterExtension(IGestionBaseUtilisateurs::IID, g.get());
  TXiUtilisateur& utilisateurs = *g->GetBaseXiUTI()->FXiUtilisateur;
  const uint32_t invite = NumeroDeLogin(utilisateurs, "INV");
  ASSERT_NE(invite, 0u);
  FAppelant.Objet.SuperUtilisateur = true;

  EXPECT_TRUE(ModifierNomUtilisateur(invite, "Visiteur"));
  EXPECT_EQ(utilisateurs.Get(invite).NomUtilisateur, "Visiteur");
  EXPECT_FALSE(ModifierNomUtilisateur(99, "Personne"));
  const bool adminPotentiel = utilisateurs.Get(invite).AdminPotentiel;
  EXPECT_TRUE(ModifierAdminPotentielUtilisateur(invite, !adminPotentiel));
  EXPECT_EQ(utilisateurs.Get(invite).AdminPotentiel, !adminPotentiel);
  EXPECT_TRUE(ModifierMDPModifiableUtilisateur(invite, false));

  TypeMotDePasseCrypte motDePasse{};
  ChaineVersMotDePasseCrypte(motDePasse, "abc");
  ASSERT_FALSE(utilisateurs.Get(invite).MDPModifiable);
  EXPECT_FALSE(ModifierMotDePasseUtilisateur(invite, motDePasse, false));
  EXPECT_EQ(MotDePasseCrypteVersChaine(utilisateurs.Get(invite).MotDePasse), "");
  EXPECT_TRUE(ModifierMotDePasseUtilisateur(invite, motDePasse, true));
  EXPECT_EQ(MotDePasseCrypteVersChaine(utilisateurs.Get(invite).MotDePasse), "ABC");
  // The service's own refusal: the guest cannot be deleted.
  EXPECT_FALSE(SupprimerUtilisateur(invite));
  EXPECT_EQ(utilisateurs.NombreArticles(), 2u);
  TSingletonDictionnaireExtensions::SupprimerExtension(IGestionBaseUtilisateurs::IID);
  g->LibererBases();
}

// The server's own code sets it as the supervisor, whoever is registered as the connected user (put
// back after).
TEST_F(InstanciateurBaseUtilisateurs, TheSupervisorsFirstPasswordGoesThroughTheUserService) {
  FAppelant.Objet.SuperUtilisateur = false;
  IPtr<TObjetsServeurUtilisateurs> objets(Creer<TObjetsServeurUtilisateurs>());
  objets->OuvrirBaseUtilisateurs(FFichier);
  objets->DefinirPremierMotDePasseSuperviseur("Secret-1");
  EXPECT_EQ(GetExtensionGestionUtilisateurConnecte().get(),
            static_cast<IGestionUtilisateurConnecte*>(&FAppelant.Objet));
  AttendreErreur<Exception>([&] { objets->DefinirPremierMotDePasseSuperviseur("Autre"); },
                            "Le mot de passe du superviseur est déjà défini");
  objets->Retirer();
  auto g = Gestionnaire();
  ASSERT_TRUE(g->OuvrirBase(false));
  TXiUtilisateur& utilisateurs = *g->GetBaseXiUTI()->FXiUtilisateur;
  EXPECT_EQ(MotDePasseCrypteVersChaine(utilisateurs.Get(NumeroDeLogin(utilisateurs, "SPR")).MotDePasse), "SECRET-1");
}

// A change through the services is written when its transaction commits; one that cannot be written
// is refused and rolled back: memory and file keep agreeing.
TEST_F(InstanciateurBaseUtilisateurs, AChangeIsWrittenAtItsCommitOrRolledBackWhenTheFileCannotBeRewritten) {
  {
    IPtr<IGestionBaseUtilisateurs> g(Gestionnaire());
    ASSERT_TRUE(g->OuvrirBase(true));
    TSingletonDictionnaireExtensions::AjouterExtension(IGestionBaseUtilisateurs::IID, g.get());
    const uint32_t invite = NumeroDeLogin(*g->GetBaseXiUTI()->FXiUtilisateur, "INV");
    EXPECT_TRUE(ModifierNomUtilisateur(invite, "Visiteur"));
    TSingletonDictionnaireExtensions::SupprimerExtension(IGestionBaseUtilisateurs::IID);
    g->LibererBases();
  }
  const std::string avant = LireFichier(FFichier);
  auto g = Gestionnaire();
  ASSERT_TRUE(g->OuvrirBase(false));
  TXiUtilisateur& utilisateurs = *g->GetBaseXiUTI()->FXiUtilisateur;
  const uint32_t invite = NumeroDeLogin(utilisateurs, "INV");
  EXPECT_EQ(utilisateurs.Get(invite).NomUtilisateur, "Visiteur");
  g->LibererBases();

  // Opened for reading only: the file cannot be replaced.
  auto lecture = Gestionnaire();
  TNetBaseUtilisateurs& net = *lecture->GetNetBaseUTI();
  net.LireBaseDepuisFichiers(FFichier, {GOF_LectureSeule});
  if (!lecture->GetBaseXiUTI()->ListeProxies()) {
    IPtr<TInstanciateurBaseUTIZYVServeur> instanciateur(Creer<TInstanciateurBaseUTIZYVServeur>(modeSrv));
    instanciateur->DefinirProxiesServicesLocaux(&net);
  }
  TSingletonDictionnaireExtensions::AjouterExtension(IGestionBaseUtilisateurs::IID, lecture.get());
  TXiUtilisateur& lues = *lecture->GetBaseXiUTI()->FXiUtilisateur;
  EXPECT_FALSE(ModifierNomUtilisateur(invite, "Autre"));
  EXPECT_EQ(lues.Get(invite).NomUtilisateur, "Visiteur");
  const bool adminPotentiel = lues.Get(invite).AdminPotentiel;
  EXPECT_FALSE(ModifierAdminPotentielUtilisateur(invite, !adminPotentiel));
  EXPECT_EQ(lues.Get(invite).AdminPotentiel, adminPotentiel);
  // The service's own error reaches a direct caller.
  AttendreErreur<Exception>(
      [&] { GetServiceUtilisateur(lecture->GetBaseXiUTI()->ListeProxies())->ModifierNom(invite, "Autre"); },
      "Erreur écriture base");
  EXPECT_EQ(lues.Get(invite).NomUtilisateur, "Visiteur");
  TSingletonDictionnaireExtensions::SupprimerExtension(IGestionBaseUtilisateurs::IID);
  EXPECT_EQ(LireFichier(FFichier), avant);
}

}  // namespace
}  // namespace nv::test
