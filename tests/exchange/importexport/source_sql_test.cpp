// The SQL source on a real SQLite file made by the test: the row limits, the chosen columns, a column
// the result lacks ending the run, writing or joined statements refused with the file unchanged, bad
// connections, the progress of a run, and the password kept out of the saved connection text. The same
// cases run on a PostgreSQL server in source_sql_postgresql.cpp.
#include "exchange/importexport/source_sql.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/proprietes.h"
#include "cas_source_sql_essai.h"
#include "core/support/dossier_temporaire.h"
#include "exchange/importexport/simulation_import.h"
#include "kernel/support/progression_espion.h"

namespace nv::test {
namespace NV_FICHIER {

// A SQLite file of the shared cases' tables, written through a connection of the test's own.
class SourceSQLite : public ::testing::Test {
 protected:
  void SetUp() override {
    FChemin = FDossier.Chemin() + "/base.sqlite";
    {
      QSqlDatabase base = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("essai_ecriture"));
      base.setDatabaseName(QString::fromStdString(FChemin));
      ASSERT_TRUE(base.open());
      QSqlQuery q(base);
      ASSERT_TRUE(q.exec(QStringLiteral("CREATE TABLE personnes (id INTEGER, nom TEXT, ville TEXT)")));
      ASSERT_TRUE(q.exec(QStringLiteral("CREATE TABLE vide (id INTEGER)")));
      for (int i = 10; i >= 1; --i)
        ASSERT_TRUE(q.exec(QStringLiteral("INSERT INTO personnes VALUES (%1, 'Nom%1', 'Ville%1')").arg(i)));
      base.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("essai_ecriture"));
  }
  std::string Connexion() const { return "PILOTE=SQLITE;BASE=" + FChemin; }
  std::string Etat() const { return LireFichier(FChemin); }

  DossierTemporaire FDossier;
  std::string FChemin;
};

TEST_F(SourceSQLite, NombreLignes) { CasNombreLignesSQL(Connexion()); }
TEST_F(SourceSQLite, ListeDesChampsChoisis) { CasListeChampsSQL(Connexion()); }
TEST_F(SourceSQLite, ColonneInconnueFinitLaCourse) { CasColonneInconnueSQL(Connexion()); }

TEST_F(SourceSQLite, RequetesQuiEcriventOuSEnchainentRefusees) {
  CasRequetesRefuseesSQL(
      Connexion(), [this] { return Etat(); },
      {"ATTACH DATABASE '" + FDossier.Chemin() + "/autre.sqlite' AS autre", "PRAGMA user_version = 7", "VACUUM"});
  EXPECT_FALSE(std::filesystem::exists(FDossier.Chemin() + "/autre.sqlite"));
}

TEST_F(SourceSQLite, ConnexionsRefusees) {
  CasConnexionsRefuseesSQL({
      "PILOTE=SQLITE;BASE=" + FDossier.Chemin() + "/absente.sqlite",
      "PILOTE=SQLITE",
      "PILOTE=ODBC;BASE=" + FChemin,
      "BASE=" + FChemin,
      "PILOTE=SQLITE;BASE=" + FChemin + ";INCONNUE=1",
      "PILOTE=SQLITE;" + FChemin,
      "",
  });
  // The missing file was not made by the read-only opening.
  EXPECT_FALSE(std::filesystem::exists(FDossier.Chemin() + "/absente.sqlite"));
  // Keys and driver without regard to case, spaces around them dropped.
  EXPECT_NO_THROW(TSourceImportSQL(" pilote = sqlite ; base = " + FChemin + " ;", "SELECT 1", nullptr));
}

TEST_F(SourceSQLite, ProgressionDUneCourse) {
  TSourceImportSQL source(Connexion(), "SELECT id FROM personnes WHERE id <= 7", nullptr);
  source.InitialiserListeChamps();
  source.FNombreLignes = -1;
  std::vector<std::string> trace;
  auto* progression = Creer<TProgressionEspion>(trace);
  source.FProgression = IPtr<IProgression>(progression);
  TCorrespondanceImport* corresp = nullptr;
  source.InitialiserCorrespondance(corresp);
  UniqueObjet<TCorrespondanceImport> possession(corresp);
  UniqueObjet<TImportLignes> table(Creer<TImportLignes>(std::vector<std::string>{"id"}));
  table->AssocierParNom(*corresp);
  EXPECT_EQ(table->LancerImport(&source, corresp, nullptr), 7);
  EXPECT_EQ(progression->ValeurMax, 7u);
  EXPECT_EQ(progression->Valeur, 7u);
  EXPECT_EQ(table->FLignes.size(), 7u);  // counted first, then every row read
}

TEST_F(SourceSQLite, ValeursEnTexte) {
  const auto lignes = LignesSQL(Connexion(), "SELECT 42 AS id, NULL AS nom, 1.5 AS ville", -1);
  EXPECT_EQ(lignes, (std::vector<std::vector<std::string>>{{"42", "", "1.5"}}));
}

TEST(ConnexionSQL, LeMotDePasseNEstJamaisEnregistre) {
  const std::vector<std::pair<std::string, std::string>> cas = {
      {"PILOTE=POSTGRESQL;HOTE=h;MOTDEPASSE=secret;UTILISATEUR=u", "PILOTE=POSTGRESQL;HOTE=h;UTILISATEUR=u"},
      {"pilote=sqlite; motdepasse = x ;base=f", "pilote=sqlite;base=f"},
      {"PILOTE=SQLITE;BASE=f", "PILOTE=SQLITE;BASE=f"},
  };
  for (const auto& [connexion, enregistree] : cas) EXPECT_EQ(ConnexionSansMotDePasse(connexion), enregistree);
  // The saved format's "CONNEXION" holds no password.
  TViewImportSimulation vue(tsiSQL);
  vue.FConnexion = cas[0].first;
  TProprietes general;
  vue.EcrireOptions(&general);
  EXPECT_EQ(general.Get("CONNEXION", ""), cas[0].second);
}

}  // namespace NV_FICHIER
}  // namespace nv::test
