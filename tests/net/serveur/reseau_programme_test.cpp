// The server program's network side: the rights over the server information, held by the
// supervisor's logged-in connections alone until the users' groups exist.
#include "net/serveur/reseau_programme.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

#include "core/support/dossier_temporaire.h"
#include "net/serveur/support/serveur_essai.h"

namespace nv::test {
namespace {

TEST(DroitsInfosServeur, SeulesLesConnexionsLogueesDuSuperviseurOntLesDroits) {
  TComposantEssai E;
  E.FUtilisateurs.Ajouter("SPR", "maitre", GU_SuperUtilisateur);
  E.FUtilisateurs.Ajouter("DUPONT", "secret", GU_Standard);
  TDroitsInfosServeurSuperviseur droits(*E);

  TClientEssai superviseur("10.0.0.5"), dupont("10.0.0.6"), identifie("10.0.0.7"), connecte("10.0.0.8");
  for (TClientEssai* c : {&superviseur, &dupont, &identifie, &connecte}) E.Connecter(*c);
  superviseur.Login = "SPR";
  superviseur.MotDePasse = "maitre";
  ASSERT_EQ(E.Loguer(superviseur, DemandeModif).second, LoginOk);
  dupont.Login = "DUPONT";
  dupont.MotDePasse = "secret";
  ASSERT_EQ(E.Loguer(dupont, DemandeModif).second, LoginOk);
  // The supervisor's identities, never logged in.
  ASSERT_EQ(E.Identifier(identifie, "SPR", "maitre"), LoginOk);
  ASSERT_EQ(E.Authentifier(identifie), LoginOk);

  struct Cas {
    const char* Nom;
    int32_t Ident;
    bool Droit;
  };
  const Cas cas[] = {
      {"superviseur logué", superviseur.Ident, true},
      {"autre utilisateur logué", dupont.Ident, false},
      {"superviseur authentifié, pas logué", identifie.Ident, false},
      {"connexion sans identité", connecte.Ident, false},
      {"connexion inconnue", 999, false},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    EXPECT_EQ(droits.ADroit(static_cast<uint32_t>(c.Ident), "Déconnecter"), c.Droit);
  }
  // The table's current row is left where it was.
  ASSERT_TRUE(E->Tcp().TrouverClientConnecte(dupont.Ident));
  droits.ADroit(static_cast<uint32_t>(superviseur.Ident), "");
  EXPECT_EQ(E->Tcp().GetPointeurClientConnecte().IdentConnexion, dupont.Ident);
}

// With a data folder, the start runs the security settings' start-up over the component's blacklist and
// limiter before listening: the file is created with the defaults, level 3 is in force, the log armed.
TEST(ReseauServeurProgramme, StartAppliesTheSecuritySettingsOfTheDataFolder) {
  if (!QCoreApplication::instance()) {
    static int argc = 1;
    static char nom[] = "reseau_programme_test";
    static char* argv[] = {nom, nullptr};
    static QCoreApplication application(argc, argv);
  }
  DossierTemporaire d;
  ASSERT_TRUE(d.Valide());
  EcrireFichier(d / "serveur.txt", "version 1.0;NiveauSecurite:4;");
  UniqueObjet<TReseauServeurProgramme> reseau(Creer<TReseauServeurProgramme>());
  reseau->DefinirDossierDonnees(d / "");
  reseau->Demarrer("0", "", false);
  TParametreSecuriteClientServeur* p = reseau->ParametreSecurite();
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->FNiveauDeSecurite, 4u);
  EXPECT_TRUE(p->TimerActif());
  EXPECT_EQ(p->BlackListe(), &reseau->Serveur()->BlackListage());
  EXPECT_EQ(reseau->Serveur()->BlackListage().FLimiteNombreEnregistrementBlackList, 500u);
  EXPECT_EQ(reseau->Serveur()->Udp().GetLimitationDemandeDePresence().FNombreSignalerPresenceParSecondeMaximum, 50u);
  EXPECT_EQ(LireFichier(d / "serveur.txt"), "\xEF\xBB\xBFversion 1.0;NiveauSecurite:4;");
  reseau->Arreter();
  EXPECT_EQ(reseau->ParametreSecurite(), nullptr);

  // Without a data folder nothing is kept.
  UniqueObjet<TReseauServeurProgramme> sans(Creer<TReseauServeurProgramme>());
  sans->Demarrer("0", "", false);
  EXPECT_EQ(sans->ParametreSecurite(), nullptr);
  EXPECT_EQ(sans->Serveur()->BlackListage().FLimiteBlackListageIP, LimiteBlackListageProgramme);
  sans->Arreter();
}

}  // namespace
}  // namespace nv::test
