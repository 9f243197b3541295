// The users bases of the server's ranks: a base opened at a rank gets its user base, the supervisor (by
// its kind) logs in locally, the status follows, and without a supervisor the login fails with a reason.
#include "serveur/bases_utilisateurs_serveur.h"

#include <gtest/gtest.h>

#include <string>

#include "core/extensions.h"
#include "kernel/identifiants_cryptes.h"
#include "users/bases_utilisateurs_zyv.h"
#include "users/chiffrement_identifiants.h"
#include "users/support/bases_utilisateurs_essai.h"

namespace nv {
namespace NV_FICHIER {

class BasesUtilisateursServeur : public ::testing::Test {
 protected:
  void SetUp() override {
    FChiffrementPrecedent = InstallerChiffrementReel();
    FGestion = test::GestionnaireUtilisateursEssai(modeSrv);
    test::EnregistrerGestionnaireUtilisateurs(FGestion.get());
    EnregistrerUtilisateursBasesServeur();
    FBases = GetUtilisateursBasesServeur();
  }
  void TearDown() override {
    FBases = nullptr;
    TSingletonDictionnaireExtensions::SupprimerExtension(IUtilisateursBasesServeur::IID);
    TBasesUtilisateurs::Liberer();
    test::EnregistrerGestionnaireUtilisateurs(nullptr);
    InstallerChiffrementIdentifiants(FChiffrementPrecedent.get());
  }
  void AjouterSuperviseur(const std::string& ALogin) {
    TypeUtilisateur u;
    u.Ident = 1;
    u.NomUtilisateur = "Superviseur";
    u.GenreUtilisateur = GU_SuperUtilisateur;
    u.LoginUtilisateur = LoginCrypteDe(ALogin);
    u.MotDePasse = MotDePasseCrypteDe("maitre");
    u.Synchronise = true;
    ASSERT_NE(FGestion->GetBaseXiUTI()->FXiUtilisateur->CreerArticle_Untyped(&u), 0u);
  }

  IPtr<IChiffrementIdentifiants> FChiffrementPrecedent;
  IPtr<IGestionBaseUtilisateurs> FGestion;
  IPtr<IUtilisateursBasesServeur> FBases;
};

TEST_F(BasesUtilisateursServeur, LeSuperviseurRenommeSeConnecteSurChaqueRang) {
  ASSERT_TRUE(FBases);
  AjouterSuperviseur("DIRECTION");
  std::string message = "ancien";
  // No user base at the rank yet.
  EXPECT_EQ(FBases->LoginLocalBase(1, message), NonAutorise);
  for (uint32_t rang : {0u, 1u, 3u}) {
    FBases->CreerBaseUtilisateurs(rang);
    EXPECT_EQ(FBases->LoginLocalBase(rang, message), AutoriseModif) << rang;
    EXPECT_EQ(message, "") << rang;
    EXPECT_EQ(FBases->StatutConnexion(rang), AutoriseModif) << rang;
    EXPECT_EQ(LoginCrypteVersChaine(TBasesUtilisateurs::GetLoginUtilisateur(rang)), "DIRECTION") << rang;
  }
  // The application's slot and beyond are no database ranks.
  FBases->CreerBaseUtilisateurs(4);
  EXPECT_EQ(TBasesUtilisateurs::Base(4), nullptr);
  EXPECT_EQ(FBases->LoginLocalBase(4, message), NonAutorise);
  FBases->LibererBaseUtilisateurs(1);
  EXPECT_EQ(TBasesUtilisateurs::Base(1), nullptr);
  EXPECT_EQ(FBases->StatutConnexion(1), NonAutorise);
  EXPECT_EQ(FBases->StatutConnexion(0), AutoriseModif);
}

TEST_F(BasesUtilisateursServeur, SansSuperviseurLeLoginLocalEchoueAvecSaRaison) {
  FBases->CreerBaseUtilisateurs(0);
  std::string message;
  EXPECT_EQ(FBases->LoginLocalBase(0, message), NonAutorise);
  EXPECT_FALSE(message.empty());
  EXPECT_EQ(FBases->StatutConnexion(0), NonAutorise);
  EXPECT_TRUE(TBasesUtilisateurs::GetInfoUtilisateurLogue(0)->Fictif());
}

}  // namespace NV_FICHIER
}  // namespace nv
