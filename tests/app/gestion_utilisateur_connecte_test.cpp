// The connected user over a users table in memory: login, identifier, super-user and the login check.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/gestion_utilisateur_connecte.h"
#include "app/support/utilisateurs_doubles.h"
#include "core/extensions.h"
#include "kernel/identifiants_cryptes.h"
#include "kernel/support/identifiants_doubles.h"

namespace nv {
namespace NV_FICHIER {

// Each test gets its own users table, management and connected user. The enciphering is
// process-wide, so the fixture swaps in the test's one and puts the former one back at the end.
class GestionUtilisateurConnecte : public ::testing::Test {
 protected:
  void SetUp() override {
    // Installed before anything else, because enciphering a login throws
    // ExceptionChiffrementAbsent when none is registered. The call answers the former enciphering,
    // kept here for TearDown.
    FChiffrementPrecedent = InstallerChiffrementIdentifiants(Creer<test::TChiffrementTest>());
    FGestion = IPtr<TGestionBaseUtilisateurs>(
        Creer<TGestionBaseUtilisateurs>(Creer<test::TInstanciateurBaseUtilisateursTest>(), ""));
    FGestion->InstancierBases();
    FUtilisateur = IPtr<TGestionUtilisateurConnecte>(Creer<TGestionUtilisateurConnecte>(FGestion.get()));
  }
  void TearDown() override {
    // Released in the reverse order of creation: the connected user was built on the raw pointer
    // of FGestion, so it goes first.
    FUtilisateur = nullptr;
    FGestion = nullptr;
    // The former enciphering may be null; installing null simply leaves none registered.
    InstallerChiffrementIdentifiants(FChiffrementPrecedent.get());
  }
  // Returned by reference: a test that adds or alters a row changes the very table FUtilisateur
  // reads.
  test::TTableUtilisateursTest& Table() {
    // varies: the management made its base through the instanciator it was given, the test's
    return dynamic_cast<test::TBaseXiUtilisateursTest*>(FGestion->GetBaseXiUTI())->Table();
  }

  IPtr<IChiffrementIdentifiants> FChiffrementPrecedent;
  IPtr<TGestionBaseUtilisateurs> FGestion;
  IPtr<TGestionUtilisateurConnecte> FUtilisateur;
};

TEST_F(GestionUtilisateurConnecte, VerificationPourConnexion) {
  // The super-user takes the first row, so a check that merely answered the first user would give
  // the wrong number for DUPONT.
  Table().Ajouter("SPR", "Maitre", GU_SuperUtilisateur);
  const uint32_t dupont = Table().Ajouter("DUPONT", "secret", GU_Standard);
  struct Cas {
    std::string Login, MotDePasse;
    bool Resultat;
    TypeResultatReponseLogin Cause;
    uint32_t Numero;
  };
  // An unknown login answers number 0, whereas a wrong password still answers the number of the
  // user whose login matched.
  const std::vector<Cas> cas = {
      {"INCONNU", "secret", false, LoginInconnu, 0},      {"DUPONT", "faux", false, MotDePasseIncorrect, dupont},
      {"DUPONT", "", false, MotDePasseIncorrect, dupont}, {"DUPONT", "secret", true, LoginOk, dupont},
      {"  dupont ", "SECRET", true, LoginOk, dupont},  // logins trimmed, both upper-cased when enciphered
  };
  for (const Cas& c : cas) {
    // 99 is no expected number, so the INCONNU row proves that the check writes 0 itself on
    // failure. Likewise the cause starts at LoginOk, which each refused row must overwrite.
    uint32_t numero = 99;
    TypeResultatReponseLogin cause = LoginOk;
    EXPECT_EQ(FUtilisateur->VerifierUtilisateurPourConnexion(LoginCrypteDe(c.Login), MotDePasseCrypteDe(c.MotDePasse),
                                                             numero, cause),
              c.Resultat)
        << c.Login << "/" << c.MotDePasse;
    EXPECT_EQ(cause, c.Cause) << c.Login << "/" << c.MotDePasse;
    EXPECT_EQ(numero, c.Numero) << c.Login << "/" << c.MotDePasse;
  }
}

TEST_F(GestionUtilisateurConnecte, IdentifiantCalculeQuandLaTableAUnContenu) {
  FUtilisateur->SetGenreConnexion(DemandeConsult);
  // The login is set while the table is still empty, so the identifier stays 0. Once the row is
  // added, the same call finds it without the login being set again: a 0 is not remembered as a
  // final answer.
  FUtilisateur->SetValeurLogin("spr");
  EXPECT_EQ(FUtilisateur->GetIdent(), 0u);  // no user loaded yet
  const uint32_t numero = Table().Ajouter("SPR", "", GU_SuperUtilisateur);
  EXPECT_EQ(FUtilisateur->GetIdent(), Table().Utilisateurs[0].Ident);
  EXPECT_EQ(FUtilisateur->GetNumero(), numero);
  EXPECT_TRUE(FUtilisateur->EstSuperUtilisateur());
  EXPECT_TRUE(LoginsCryptesEgaux(FUtilisateur->GetLogin(), LoginCrypteDe("SPR")));
  EXPECT_NO_THROW(FUtilisateur->TestSynchroLoginIdent());

  // Reset forgets the login, the kind of user and the super-user state, but not the kind of
  // connection.
  FUtilisateur->Reset();
  EXPECT_EQ(FUtilisateur->GetGenreConnexion(), DemandeConsult);  // kept by Reset
  EXPECT_EQ(FUtilisateur->GetGenre(), 0);
  EXPECT_TRUE(LoginsCryptesEgaux(FUtilisateur->GetLogin(), LoginCrypteDe("")));
  EXPECT_FALSE(FUtilisateur->EstSuperUtilisateur());
}

TEST_F(GestionUtilisateurConnecte, LoginEtIdentifiantDesynchronises) {
  Table().Ajouter("DUPONT", "", GU_Standard);
  FUtilisateur->SetValeurLogin("DUPONT");
  // This call also matters for what follows: it makes the user take its identifier while login and
  // row still agree.
  ASSERT_NE(FUtilisateur->GetIdent(), 0u);
  EXPECT_FALSE(FUtilisateur->EstSuperUtilisateur());
  // The row is renamed behind the user's back. The user still holds DUPONT with the identifier of
  // a row now named DURAND, which TestSynchroLoginIdent must refuse.
  Table().Utilisateurs[0].LoginUtilisateur = LoginCrypteDe("DURAND");
  EXPECT_THROW(FUtilisateur->TestSynchroLoginIdent(), Exception);
}

TEST(ChiffrementIdentifiants, AbsentRefuseDeStockerEnClair) {
  // Holding the answer in an IPtr keeps the former enciphering alive while it is not registered.
  IPtr<IChiffrementIdentifiants> precedent = InstallerChiffrementIdentifiants(nullptr);
  TypeLoginCrypte login;
  EXPECT_THROW(ChaineVersLoginCrypte(login, "SPR"), ExceptionChiffrementAbsent);
  // Nor is anything deciphered without it.
  EXPECT_THROW(LoginCrypteVersChaine(login), ExceptionChiffrementAbsent);
  InstallerChiffrementIdentifiants(precedent.get());
}

TEST(ChiffrementIdentifiants, EstUneExtension) {
  IPtr<IChiffrementIdentifiants> precedent = InstallerChiffrementIdentifiants(nullptr);
  // A lambda rather than a value, so that the dictionary is asked again at the moment of the
  // check.
  auto enregistre = [] { return TSingletonDictionnaireExtensions::GetExtension(IChiffrementIdentifiants::IID); };

  // The users database registers its enciphering as an extension: the routines use it.
  IPtr<test::TChiffrementTest> chiffrement(Creer<test::TChiffrementTest>());
  IChiffrementIdentifiants* interface = chiffrement.get();
  // Registered straight in the dictionary, not through InstallerChiffrementIdentifiants, to show
  // that both ways share one registration.
  TSingletonDictionnaireExtensions::AjouterExtension(IChiffrementIdentifiants::IID, interface);
  TypeLoginCrypte login, attendu;
  ChaineVersLoginCrypte(login, " spr ");
  // The same text enciphered by the object directly: equal results show that the free routine
  // passes through the registered extension.
  chiffrement->ChaineVersLoginCrypte(attendu, " spr ");
  EXPECT_TRUE(LoginsCryptesEgaux(login, attendu));
  EXPECT_EQ(LoginCrypteVersChaine(login), "SPR");  // back as the base keeps it: trimmed, upper-cased

  // Installing nil removes the registration and answers the former enciphering.
  EXPECT_EQ(InstallerChiffrementIdentifiants(nullptr).get(), interface);
  EXPECT_FALSE(enregistre());
  EXPECT_THROW(ChaineVersLoginCrypte(login, "SPR"), ExceptionChiffrementAbsent);

  InstallerChiffrementIdentifiants(precedent.get());
}

}  // namespace NV_FICHIER
}  // namespace nv
