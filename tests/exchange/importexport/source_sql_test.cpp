// The SQL source on a real SQLite file made by the test: the row limits, the chosen columns, a column
// the result lacks ending the run, writing or joined statements refused with the file unchanged, bad
// connections, the progress of a run, each kind of cell read as the Qt driver gives it, a failing row, and
// the password kept out of the saved connection text. The shared cases run on a PostgreSQL server in
// source_sql_postgresql.cpp.
#include "exchange/importexport/source_sql.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/proprietes.h"
#include "cas_source_sql_essai.h"
#include "core/encodage.h"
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
      {"ATTACH DATABASE '" + FDossier.Chemin() + "/autre.sqlite' AS autre", "PRAGMA user_version = 7", "VACUUM",
       "INSERT INTO personnes (id, nom, ville) VALUES (11, 'X', 'Y') RETURNING id"});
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

// The file's rows are read through SQLite itself: each kind of cell gives the text the Qt driver gives.
TEST_F(SourceSQLite, ChaqueGenreDeValeurCommeLePiloteLaDonne) {
  const std::vector<std::string> expressions = {
      "0.1", "1e20",           "3.0", "-2.5e-7", "1.0/3", "9223372036854775807",
      "-42", "'Élève d''été'", "''",  "X'C3A9'", "NULL",  "CAST(x'41005A' AS TEXT)"};
  std::string requete = "SELECT ";
  std::vector<std::string> colonnes;
  for (size_t i = 0; i < expressions.size(); ++i) {
    colonnes.push_back("c" + std::to_string(i));
    requete += (i ? ", " : "") + expressions[i] + " AS " + colonnes.back();
  }
  std::vector<std::string> duPilote;
  {
    QSqlDatabase base = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("essai_lecture"));
    base.setDatabaseName(QString::fromStdString(FChemin));
    ASSERT_TRUE(base.open());
    QSqlQuery q(base);
    ASSERT_TRUE(q.exec(QString::fromStdString(requete)) && q.next());
    for (size_t i = 0; i < expressions.size(); ++i)
      duPilote.push_back(q.value(static_cast<int>(i)).toString().toStdString());
  }
  QSqlDatabase::removeDatabase(QStringLiteral("essai_lecture"));
  const auto lignes = LignesSQL(Connexion(), requete, -1, colonnes);
  ASSERT_EQ(lignes.size(), 1u);
  for (size_t i = 0; i < expressions.size(); ++i) EXPECT_EQ(lignes[0][i], duPilote[i]) << expressions[i];
  // Bytes that are not UTF-8 come as well-formed text.
  const auto malFormee = LignesSQL(Connexion(), "SELECT CAST(x'41FF42' AS TEXT) AS c", -1, {"c"});
  ASSERT_EQ(malFormee.size(), 1u);
  EXPECT_TRUE(EstUtf8Valide(malFormee[0][0]));
  EXPECT_EQ(malFormee[0][0],
            "A\xEF\xBF\xBD"
            "B");
}

// A row SQLite fails to compute ends the run with the query's error: the rows before it are not taken as
// the whole result (without ORDER BY the rows are computed one by one, in the file's order).
TEST_F(SourceSQLite, UneLigneEnEchecEstUneErreurDeLaRequete) {
  const std::string requete =
      "SELECT CASE WHEN id = 5 THEN abs(-9223372036854775807 - 1) ELSE id END AS id FROM personnes";
  TSourceImportSQL source(Connexion(), requete, nullptr);
  source.InitialiserListeChamps();
  source.FNombreLignes = -1;
  TCorrespondanceImport* corresp = nullptr;
  source.InitialiserCorrespondance(corresp);
  UniqueObjet<TCorrespondanceImport> possession(corresp);
  UniqueObjet<TImportLignes> table(Creer<TImportLignes>(std::vector<std::string>{"id"}));
  table->AssocierParNom(*corresp);
  try {
    table->LancerImport(&source, corresp, nullptr);
    ADD_FAILURE() << "the run ended as if the result were whole";
  } catch (const EErreurRechercheSQL& e) {
    EXPECT_STREQ(e.what(), "Erreur pendant la requete SQL.");
  }
  // The first row failing is the query's failure from the start.
  TSourceImportSQL premiere(Connexion(), "SELECT abs(-9223372036854775807 - 1) AS id", nullptr);
  EXPECT_THROW(premiere.InitialiserListeChamps(), EErreurRechercheSQL);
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
