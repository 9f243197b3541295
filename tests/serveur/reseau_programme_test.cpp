// The server program's network side: the security settings of its data folder.
#include "serveur/reseau_programme.h"

#include <gtest/gtest.h>

#include "core/support/dossier_temporaire.h"
#include "serveur/support/serveur_essai.h"

namespace nv::test {
namespace NV_FICHIER {

// With a data folder, the start runs the security settings' start-up over the component's blacklist and
// limiter before listening: the file is created with the defaults, level 3 is in force, the log armed.
TEST(ReseauServeurProgramme, StartAppliesTheSecuritySettingsOfTheDataFolder) {
  AssurerApplicationQt("serveur_composant_tests");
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

}  // namespace NV_FICHIER
}  // namespace nv::test
