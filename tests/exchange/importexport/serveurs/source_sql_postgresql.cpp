// The SQL source on the PostgreSQL server its script started (serveurs_import.sh): the shared cases of
// the SQLite file, the queries that a read-only transaction refuses (a sequence moved, rows locked for
// update), the password file taking the place of a typed password, and bad connections.
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QVariant>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "cas_source_sql_essai.h"
#include "core/support/dossier_temporaire.h"

namespace nv::test {
namespace {

// The missing variable is caught here because building a std::string from a null pointer is
// undefined. The exception names the variable, so a run without the script stops with a clear
// cause.
std::string Variable(const char* ANom) {
  const char* valeur = std::getenv(ANom);
  if (!valeur) throw std::runtime_error(std::string(ANom) + " is not set: run through serveurs_import.sh");
  return valeur;
}

// The server's "personnes" and "vide", written by its superuser over a connection of the test's own.
class SourcePostgreSQL : public ::testing::Test {
 protected:
  // Runs once for the whole suite, so the tests share these tables and each must leave them as it
  // found them. Dropping before creating lets a second run on the same server start from the same
  // state.
  static void SetUpTestSuite() {
    QSqlDatabase base = Administration();
    ASSERT_TRUE(base.open()) << base.lastError().text().toStdString();
    QSqlQuery q(base);
    for (const char* sql :
         {"DROP TABLE IF EXISTS personnes", "DROP TABLE IF EXISTS vide", "DROP SEQUENCE IF EXISTS compteur",
          "CREATE TABLE personnes (id INTEGER, nom TEXT, ville TEXT)", "CREATE TABLE vide (id INTEGER)",
          "CREATE SEQUENCE compteur"})
      ASSERT_TRUE(q.exec(QString::fromUtf8(sql))) << sql;
    // arg() replaces each "%1" in the text, so i = 2 gives (2, 'Nom2', 'Ville2'). Inserting from
    // 10 down to 1 keeps the stored order different from the order of the ids.
    for (int i = 10; i >= 1; --i)
      ASSERT_TRUE(q.exec(QStringLiteral("INSERT INTO personnes VALUES (%1, 'Nom%1', 'Ville%1')").arg(i)));
  }
  // Qt keeps connections by name. The first call registers this one, the later calls get it back,
  // and QSqlDatabase::database() opens it if it is closed.
  static QSqlDatabase Administration() {
    const QString nom = QStringLiteral("essai_administration");
    if (QSqlDatabase::contains(nom)) return QSqlDatabase::database(nom);
    QSqlDatabase base = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), nom);
    const std::string connexion = Variable("NV_ESSAI_PG");
    const size_t port = connexion.find("PORT=");
    base.setHostName(QStringLiteral("127.0.0.1"));
    // stoi stops at the first character that is not a digit, so "PORT=5433;BASE=x" gives 5433
    // without cutting off the rest.
    base.setPort(std::stoi(connexion.substr(port + 5)));
    base.setDatabaseName(QStringLiteral("postgres"));
    base.setUserName(QString::fromStdString(Variable("NV_ESSAI_PG_ADMIN")));
    base.setPassword(QString::fromStdString(Variable("NV_ESSAI_PG_ADMIN_MDP")));
    return base;
  }
  // Every row, the sequence's next value not taken, and the tables.
  static std::string Etat() {
    QSqlQuery q(Administration());
    std::string etat;
    // ORDER BY inside string_agg fixes the order of the text, otherwise the same rows could give
    // two different states. The sequence is read as a table because nextval would move it. Its
    // is_called flag is needed too: the first nextval leaves last_value at 1 and just turns
    // "1:false" into "1:true".
    for (const char* sql :
         {"SELECT string_agg(id || ':' || nom || ':' || ville, ',' ORDER BY id) FROM personnes",
          "SELECT count(*) FROM vide", "SELECT last_value || ':' || is_called FROM compteur",
          "SELECT string_agg(tablename, ',' ORDER BY tablename) FROM pg_tables WHERE schemaname = 'public'"}) {
      if (!q.exec(QString::fromUtf8(sql)) || !q.next()) return "unreadable";
      etat += q.value(0).toString().toStdString() + "|";
    }
    return etat;
  }
  // Logs in as the superuser, so a refused query cannot be explained by missing rights on the
  // tables.
  static std::string Connexion() {
    return Variable("NV_ESSAI_PG") + ";UTILISATEUR=" + Variable("NV_ESSAI_PG_ADMIN") +
           ";MOTDEPASSE=" + Variable("NV_ESSAI_PG_ADMIN_MDP");
  }
};

TEST_F(SourcePostgreSQL, NombreLignes) { CasNombreLignesSQL(Connexion()); }
TEST_F(SourcePostgreSQL, ListeDesChampsChoisis) { CasListeChampsSQL(Connexion()); }
TEST_F(SourcePostgreSQL, ColonneInconnueFinitLaCourse) { CasColonneInconnueSQL(Connexion()); }

// The first two are SELECT statements in form, yet PostgreSQL refuses both in a read-only
// transaction. The next two try to leave that transaction, and the last hides a DELETE inside a
// WITH. Etat reads the data over the administration connection, apart from the source under test.
TEST_F(SourcePostgreSQL, RequetesQuiEcriventOuSEnchainentRefusees) {
  // The superuser's session: only the read-only transaction stands between the query and the data.
  CasRequetesRefuseesSQL(
      Connexion(), [] { return Etat(); },
      {"SELECT nextval('compteur')", "SELECT id FROM personnes FOR UPDATE", "SET TRANSACTION READ WRITE", "COMMIT",
       "WITH d AS (DELETE FROM personnes RETURNING id) SELECT id FROM d"});
}

TEST_F(SourcePostgreSQL, FichierDeMotsDePasse) {
  DossierTemporaire dossier;
  const std::string fichier = dossier.Chemin() + "/pgpass";
  const std::string connexion = Variable("NV_ESSAI_PG");
  // Takes what lies between "PORT=" and ";BASE", so BASE must come right after PORT. In
  // "PORT=5433;BASE=x" the positions are 0 and 9, and 9 - 0 - 5 leaves the four digits.
  const std::string port =
      connexion.substr(connexion.find("PORT=") + 5, connexion.find(";BASE") - connexion.find("PORT=") - 5);
  // libpq's line format is host:port:database:user:password, and "*" matches whichever database is
  // asked for.
  EcrireFichier(fichier, "127.0.0.1:" + port + ":*:" + Variable("NV_ESSAI_PG_ADMIN") + ":" +
                             Variable("NV_ESSAI_PG_ADMIN_MDP") + "\n");
  // On Unix, libpq ignores a password file that the group or others can access, so the rights are
  // narrowed before the connection.
  std::filesystem::permissions(fichier, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
  // libpq looks this variable up when it connects. The connection text below has no MOTDEPASSE, so
  // the password has to come from the file.
  setenv("PGPASSFILE", fichier.c_str(), 1);
  const auto lignes = LignesSQL(connexion + ";UTILISATEUR=" + Variable("NV_ESSAI_PG_ADMIN"),
                                "SELECT id, nom, ville FROM personnes WHERE id = 2", -1);
  // The environment belongs to the whole process, so the variable is removed before the tests that
  // follow.
  unsetenv("PGPASSFILE");
  EXPECT_EQ(lignes, (std::vector<std::vector<std::string>>{Personne(2)}));
}

// In order: a wrong password, an unknown role, a port other than the server's, a port above the
// limit of 65535, and a database that does not exist. The last text carries the right password, so
// that its refusal comes from the BASE added at its end.
TEST_F(SourcePostgreSQL, ConnexionsRefusees) {
  const std::string serveur = Variable("NV_ESSAI_PG");
  const std::string admin = ";UTILISATEUR=" + Variable("NV_ESSAI_PG_ADMIN");
  CasConnexionsRefuseesSQL({
      serveur + admin + ";MOTDEPASSE=faux",
      serveur + ";UTILISATEUR=inconnu;MOTDEPASSE=x",
      "PILOTE=POSTGRESQL;HOTE=127.0.0.1;PORT=1;BASE=postgres" + admin + ";MOTDEPASSE=x",
      "PILOTE=POSTGRESQL;HOTE=127.0.0.1;PORT=99999;BASE=postgres",
      serveur + admin + ";MOTDEPASSE=" + Variable("NV_ESSAI_PG_ADMIN_MDP") + ";BASE=absente",
  });
}

}  // namespace
}  // namespace nv::test
