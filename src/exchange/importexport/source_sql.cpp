/*
 * Reads the rows of one SQL statement from a PostgreSQL or SQLite database and hands them, cell by
 * cell as text, to an import mapping. The connection text is split into settings that open a named
 * Qt connection, and the query then runs either through Qt or, for SQLite, through a statement
 * prepared directly on the driver's own handle. Both routes meet in `TConnexionSQL`, whose cursor
 * and column lookup hide which one is in use. Running the query is separate from reading it:
 * listing the fields runs it, and preparing the source reuses that run unless its cursor has
 * moved. Failures of the connection or the query go to the journal in detail, while the exception
 * carries a translated general message.
 */
#include "exchange/importexport/source_sql.h"

#include <sqlite3.h>
#include <QDate>
#include <QDateTime>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QString>
#include <QStringView>
#include <QVariant>

#include <atomic>
#include <cstring>
#include <utility>

#include "core/chaines.h"
#include "core/date_heure.h"
#include "core/encodage.h"
#include "core/formatter.h"
#include "core/journaux_evenements.h"
#include "core/textes_traduits.h"

namespace nv {

namespace {

const TChaineRessource& GMsgErreurConnexionSQL =
    DeclarerChaineRessource("ImportExport", "ErreurConnexionSQL", "Erreur durant la connection à la base de données.");
const TChaineRessource& GMsgErreurRequeteSQL =
    DeclarerChaineRessource("ImportExport", "ErreurRequeteSQL", "Erreur pendant la requete SQL.");
const TChaineRessource& GMsgChampSQLInconnu = DeclarerChaineRessource(
    "ImportExport", "ChampSQLInconnu", "Le champ \"%s\" ne figure pas dans le résultat de la requête.");

// Keys are compared after `LirePaires` has put them in upper case, so these constants must stay in
// upper case; "pilote=sqlite" is then accepted like "PILOTE=SQLITE".
constexpr std::string_view ClePilote = "PILOTE";
constexpr std::string_view CleBase = "BASE";
constexpr std::string_view CleHote = "HOTE";
constexpr std::string_view ClePort = "PORT";
constexpr std::string_view CleUtilisateur = "UTILISATEUR";
constexpr std::string_view CleMotDePasse = "MOTDEPASSE";

void JournaliserSQL(const std::string& ADescription, const std::string& ADetail) {
  try {
    if (IPtr<IJournauxEvenements> journaux = GetJournauxEvenements())
      journaux->AjouterEvenement("Import", PrioriteAvertissement, ADescription, ADetail, 1);
  } catch (...) {
    // Journalling never changes the failure reported.
  }
}

// Once a first non-blank is found, a last one must exist, so the subtraction can't wrap: for "  ab
// " the start is 2, the last is 3 and the length 3 - 2 + 1 = 2.
std::string SansBlancs(std::string_view ATexte) {
  const size_t debut = ATexte.find_first_not_of(" \t\r\n");
  if (debut == std::string_view::npos) return {};
  return std::string(ATexte.substr(debut, ATexte.find_last_not_of(" \t\r\n") - debut + 1));
}

// `Cle` and `Valeur` are trimmed for comparison and use; `Texte` keeps the user's spelling so that
// the connection text can be rebuilt from its pairs.
struct TPaireConnexion {
  std::string Cle;  // upper case
  std::string Valeur;
  std::string Texte;  // the pair as written
};

// The pairs of a connection text; false, with the reason, for a piece without "=".
bool LirePaires(std::string_view AConnexion, std::vector<TPaireConnexion>& APaires, std::string& ARaison) {
  size_t debut = 0;
  // The bound is inclusive because `debut` passes the size only after the last piece: "A=1;B=2"
  // has size 7, the pieces end at 3 and 7, and `debut` goes 0, 4, 8. Blank pieces, such as the one
  // after a final ";", are skipped.
  while (debut <= AConnexion.size()) {
    size_t fin = AConnexion.find(';', debut);
    if (fin == std::string_view::npos) fin = AConnexion.size();
    const std::string_view morceau = AConnexion.substr(debut, fin - debut);
    debut = fin + 1;
    if (SansBlancs(morceau).empty()) continue;
    // The split is at the first "=", so a value may itself contain "="; it can't contain ";",
    // which has no escape here.
    const size_t egal = morceau.find('=');
    if (egal == std::string_view::npos) {
      ARaison = "a connection setting without \"=\"";
      return false;
    }
    APaires.push_back({MajusculesAscii(SansBlancs(morceau.substr(0, egal))), SansBlancs(morceau.substr(egal + 1)),
                       std::string(morceau)});
  }
  return true;
}

// Callers rely on this not returning: they use what they have just checked without a further test.
// The detail is for the journal; the exception has the translated text alone.
[[noreturn]] void LeverConnexion(const std::string& ADetail) {
  JournaliserSQL("Connexion SQL impossible", ADetail);
  throw EErreurRechercheSQL(ChargerChaineRessource(GMsgErreurConnexionSQL));
}

[[noreturn]] void LeverRequete(const std::string& ADetail) {
  JournaliserSQL("Requête SQL refusée", ADetail);
  throw EErreurRechercheSQL(ChargerChaineRessource(GMsgErreurRequeteSQL));
}

std::string EnTexte(const QString& ATexte) { return ATexte.toStdString(); }

// One statement alone: its text without a final ";", or empty when it holds another ";".
std::string InstructionSeule(std::string_view ARequete) {
  // Exactly one final ";" is dropped, and any other one empties the result, even inside a quoted
  // literal: "SELECT 1;" gives "SELECT 1", while "SELECT 1;;" and "SELECT ';'" give an empty text,
  // which `EffectuerRequete` refuses.
  std::string texte = SansBlancs(ARequete);
  if (!texte.empty() && texte.back() == ';') texte = SansBlancs(std::string_view(texte).substr(0, texte.size() - 1));
  if (texte.find(';') != std::string::npos) return {};
  return texte;
}

// A value as text: NULL empty, dates in the short date format.
std::string ValeurEnTexte(const QVariant& AValeur) {
  if (AValeur.isNull()) return {};
  const int type = AValeur.typeId();
  // Turns Qt's Julian day into the day count `DateEnChaineCourte` receives: 1 January 1900 is
  // Julian day 2415021, hence 2.
  constexpr double DecalageJulien = 2415019.0;  // the Julian day of the date-time origin (30/12/1899)
  if (type == QMetaType::QDate)
    return DateEnChaineCourte(static_cast<double>(AValeur.toDate().toJulianDay()) - DecalageJulien);
  if (type == QMetaType::QDateTime) {
    const QDateTime moment = AValeur.toDateTime();
    std::string texte = DateEnChaineCourte(static_cast<double>(moment.date().toJulianDay()) - DecalageJulien);
    // Midnight is taken as a date without a time, so a timestamp at 00:00:00 reads as the date
    // alone; any other time is added to the second.
    if (moment.time() != QTime(0, 0)) texte += " " + EnTexte(moment.time().toString(QStringLiteral("HH:mm:ss")));
    return texte;
  }
  return EnTexte(AValeur.toString());
}

// The UTF-8 form of a text into ADestin, its storage kept from one value to the next.
void EnTexte(QStringView ATexte, std::string& ADestin) {
  ADestin.clear();
  const char16_t* c = ATexte.utf16();
  const char16_t* const fin = c + ATexte.size();
  while (c != fin && *c < 0x80) ADestin.push_back(static_cast<char>(*c++));
  // ASCII characters have been copied one by one, and Qt converts everything from the first other
  // character on. The cut can't fall inside a surrogate pair, since the unit before it is ASCII.
  // For "né", "n" is copied and "é" becomes two bytes.
  if (c != fin) ADestin += QStringView(c, fin).toUtf8().toStdString();
}

// The same into ADestin, a text read in place (toString() would copy it) and an integer written directly.
void ValeurEnTexteDans(const QVariant& AValeur, std::string& ADestin) {
  const int type = AValeur.typeId();
  // The type test is what makes the cast of `constData()` below valid. A null string goes on to
  // `ValeurEnTexte`, which gives the empty text.
  if (type == QMetaType::QString && !AValeur.isNull()) {
    EnTexte(*static_cast<const QString*>(AValeur.constData()), ADestin);
    return;
  }
  if (type == QMetaType::LongLong && !AValeur.isNull()) {
    ADestin = std::to_string(AValeur.toLongLong());
    return;
  }
  ADestin = ValeurEnTexte(AValeur);
}

// A cell of SQLite's row as the Qt driver would give it as text: NULL empty, an integer in decimal, a real
// as Qt writes a double, text and blobs as UTF-8 (ill-formed bytes replaced).
void ValeurSQLiteDans(sqlite3_stmt* AInstruction, int AColonne, std::string& ADestin) {
  // SQLite types each cell, not each column, so the test is made again for every value. It must
  // come before `sqlite3_column_text`, which may convert the cell and leave its type undefined.
  switch (sqlite3_column_type(AInstruction, AColonne)) {
    case SQLITE_NULL: ADestin.clear(); return;
    case SQLITE_INTEGER: ADestin = std::to_string(sqlite3_column_int64(AInstruction, AColonne)); return;
    // Goes through a `QVariant` so that a real is written in the same way on both routes.
    case SQLITE_FLOAT: ADestin = ValeurEnTexte(QVariant(sqlite3_column_double(AInstruction, AColonne))); return;
    default: {
      const unsigned char* texte = sqlite3_column_text(AInstruction, AColonne);
      // The size is asked after the text, as SQLite requires for it to be that of the UTF-8 form.
      // Using it rather than the terminator keeps NUL bytes inside a value.
      const auto taille = static_cast<size_t>(sqlite3_column_bytes(AInstruction, AColonne));
      const std::string_view octets(texte ? reinterpret_cast<const char*>(texte) : "", texte ? taille : 0);
      if (EstUtf8Valide(octets))
        ADestin.assign(octets);
      else
        ADestin = ReparerUtf8(octets);
    }
  }
}

// Qt finds connections by name across the whole process, so each source needs its own; the atomic
// increment keeps two threads from drawing the same number.
std::atomic<uint32_t> GNumeroConnexion{0};

}  // namespace

// For a text `LirePaires` can split, the other pairs are kept as written, trimmed and joined
// again: "Pilote=SQLITE; MotDePasse=x ;BASE=b" becomes "Pilote=SQLITE;BASE=b".
std::string ConnexionSansMotDePasse(std::string_view AConnexion) {
  std::vector<TPaireConnexion> paires;
  std::string raison;
  if (!LirePaires(AConnexion, paires, raison)) return std::string(AConnexion);
  std::string texte;
  for (const TPaireConnexion& paire : paires) {
    if (paire.Cle == CleMotDePasse) continue;
    if (!texte.empty()) texte += ';';
    texte += SansBlancs(paire.Texte);
  }
  return texte;
}

// One open database with at most one running query, held in `Instruction` for the direct SQLite
// route or in `Requete` for Qt's.
struct TSourceImportSQL::TConnexionSQL {
  TConnexionSQL() : Nom(QStringLiteral("nv_import_sql_%1").arg(++GNumeroConnexion)) {}
  ~TConnexionSQL() {
    // The order matters: the statement and the query must be gone before the database closes,
    // since SQLite won't close a handle with live statements.
    Liberer();
    Requete.reset();
    if (Base.isOpen()) {
      if (EnTransaction) Base.rollback();
      Base.close();
    }
    // The member's reference is dropped first, because `removeDatabase` expects no `QSqlDatabase`
    // object to be still using the name.
    Base = QSqlDatabase();
    QSqlDatabase::removeDatabase(Nom);
  }

  QString Nom;
  QSqlDatabase Base;
  bool Postgres = false;
  // Set once a transaction has begun; `FermerRequete` and the destructor use it to know that a
  // rollback is due.
  bool EnTransaction = false;
  std::unique_ptr<QSqlQuery> Requete;
  bool Parcourue = false;  // the query's cursor has moved
  // A SQLite file is read through its own statement on the driver's connection, without Qt's values.
  sqlite3* Sqlite = nullptr;
  // Owned here and finalized by `Liberer`, whereas `Sqlite` is borrowed from Qt's driver, which
  // closes it.
  sqlite3_stmt* Instruction = nullptr;
  int EtatPas = SQLITE_DONE;  // the last step's answer
  std::vector<QString> NomsColonnes;

  // Stays true after the last row, until the query is closed; it says that a query has been run,
  // not that rows remain.
  bool EnCours() const { return Instruction || Requete; }
  void Liberer() {
    if (Instruction) sqlite3_finalize(Instruction);
    Instruction = nullptr;
  }
  // The next row: false at the end; a failing step is an error of the query.
  bool Suivant() {
    if (!Instruction) return Requete->next();
    // `PreparerSQLite` has already made the first step, so the first call returns that row without
    // stepping; otherwise row one would be lost. After `SQLITE_DONE` no step is made, as another
    // could start the statement afresh.
    if (EtatPas == SQLITE_ROW && Parcourue) EtatPas = sqlite3_step(Instruction);
    Parcourue = true;
    if (EtatPas == SQLITE_ROW) return true;
    if (EtatPas != SQLITE_DONE) LeverRequete(sqlite3_errmsg(Sqlite));
    return false;
  }
  // Case is ignored, the first of several columns with the same name wins, and -1 means that there
  // is none.
  int IndexColonne(const std::string& ANom) const {
    if (!Instruction) return Requete->record().indexOf(QString::fromStdString(ANom));
    const QString nom = QString::fromStdString(ANom);
    for (size_t i = 0; i < NomsColonnes.size(); ++i)
      if (NomsColonnes[i].compare(nom, Qt::CaseInsensitive) == 0) return static_cast<int>(i);
    return -1;
  }
};

// Connects at once, so a bad connection text or an unreachable database throws from the
// constructor; the query itself waits for a later call.
TSourceImportSQL::TSourceImportSQL(std::string AConnectionString, std::string ARequeteSQL,
                                   const TOptionsFormatImportExport* AOptionsFormat)
    : FConnectionString(std::move(AConnectionString)), FRequeteSQL(std::move(ARequeteSQL)) {
  FOptionsFormat = AOptionsFormat;
  Connexion();
}

// Defined here because destroying `FConnexion` needs the complete `TConnexionSQL`.
TSourceImportSQL::~TSourceImportSQL() = default;

void TSourceImportSQL::Connexion() {
  // The old connection goes first, so a failure below leaves the source with none, and
  // `EffectuerRequete` will try again.
  FConnexion.reset();
  std::vector<TPaireConnexion> paires;
  std::string raison;
  if (!LirePaires(FConnectionString, paires, raison)) LeverConnexion(raison);
  std::string pilote, base, hote, port, utilisateur, motDePasse;
  for (const TPaireConnexion& paire : paires) {
    std::string* cible = paire.Cle == ClePilote        ? &pilote
                         : paire.Cle == CleBase        ? &base
                         : paire.Cle == CleHote        ? &hote
                         : paire.Cle == ClePort        ? &port
                         : paire.Cle == CleUtilisateur ? &utilisateur
                         : paire.Cle == CleMotDePasse  ? &motDePasse
                                                       : nullptr;
    // An unknown key is an error rather than being ignored, so a misspelt setting is noticed. A
    // key given twice keeps its last value.
    if (!cible) LeverConnexion("unknown connection setting \"" + paire.Cle + "\"");
    *cible = paire.Valeur;
  }
  pilote = MajusculesAscii(pilote);
  const bool postgres = pilote == "POSTGRESQL";
  if (!postgres && pilote != "SQLITE") LeverConnexion("unknown or missing driver \"" + pilote + "\"");
  const QString nomPilote = postgres ? QStringLiteral("QPSQL") : QStringLiteral("QSQLITE");
  if (!QSqlDatabase::isDriverAvailable(nomPilote)) LeverConnexion("Qt Sql driver " + EnTexte(nomPilote) + " missing");
  if (base.empty()) LeverConnexion("no database named");

  // Held locally until it is open: a throw from the port check or from `open()` destroys it, which
  // also removes its name from Qt's list.
  auto connexion = std::make_unique<TConnexionSQL>();
  connexion->Postgres = postgres;
  connexion->Base = QSqlDatabase::addDatabase(nomPilote, connexion->Nom);
  connexion->Base.setDatabaseName(QString::fromStdString(base));
  // Host, port, user and password are used for PostgreSQL alone; with SQLite they are accepted and
  // have no effect.
  if (postgres) {
    if (!hote.empty()) connexion->Base.setHostName(QString::fromStdString(hote));
    if (!port.empty()) {
      bool ok = false;
      const int numero = QString::fromStdString(port).toInt(&ok);
      if (!ok || numero <= 0 || numero > 65535) LeverConnexion("bad port \"" + port + "\"");
      connexion->Base.setPort(numero);
    }
    if (!utilisateur.empty()) connexion->Base.setUserName(QString::fromStdString(utilisateur));
    if (!motDePasse.empty()) connexion->Base.setPassword(QString::fromStdString(motDePasse));
    // Every transaction of the session read-only unless one asks otherwise; each query's own below.
    connexion->Base.setConnectOptions(
        QStringLiteral("connect_timeout=10;options='-c default_transaction_read_only=on'"));
  } else {
    connexion->Base.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
  }
  if (!connexion->Base.open()) LeverConnexion(EnTexte(connexion->Base.lastError().text()));
  FConnexion = std::move(connexion);
}

// Ends the query but keeps the connection for the next one. The transaction only ever served for
// reading, so it is rolled back, after its statement has been released. Calling this with nothing
// running is harmless.
void TSourceImportSQL::FermerRequete() {
  if (!FConnexion) return;
  FConnexion->Liberer();
  if (FConnexion->Requete) {
    FConnexion->Requete->finish();
    FConnexion->Requete.reset();
  }
  if (FConnexion->EnTransaction) {
    FConnexion->Base.rollback();
    FConnexion->EnTransaction = false;
  }
}

void TSourceImportSQL::EffectuerRequete() {
  FermerRequete();
  if (!FConnexion) Connexion();
  const std::string instruction = InstructionSeule(FRequeteSQL);
  if (instruction.empty()) LeverRequete("empty query, or more than one statement: " + FRequeteSQL);
  TConnexionSQL& cnx = *FConnexion;
  if (cnx.Postgres) {
    // A read-only transaction whose snapshot is taken cannot be made read-write by the query.
    if (!cnx.Base.transaction()) LeverRequete(EnTexte(cnx.Base.lastError().text()));
    // Set before the two preparatory statements, so that the transaction is still rolled back
    // later if one of them fails.
    cnx.EnTransaction = true;
    QSqlQuery preparation(cnx.Base);
    if (!preparation.exec(QStringLiteral("SET TRANSACTION READ ONLY")) || !preparation.exec(QStringLiteral("SELECT 1")))
      LeverRequete(EnTexte(preparation.lastError().text()));
  }
  // A new run may give other columns or another order, so the positions remembered by
  // `IndexColonnes` no longer hold.
  FNomsIndexes.clear();
  FIndexes.clear();
  if (!cnx.Postgres && PreparerSQLite(instruction)) return;
  auto requete = std::make_unique<QSqlQuery>(cnx.Base);
  // Qt then needn't keep the rows already read, at the price that going back to the start means
  // running the query again.
  requete->setForwardOnly(true);
  std::string echec;
  if (!requete->prepare(QString::fromStdString(instruction)) || !requete->exec())
    echec = EnTexte(requete->lastError().text());
  else if (!requete->isSelect())
    echec = "the statement gives no rows: " + instruction;
  if (!echec.empty()) {
    // The failed transaction ends before its statement is freed.
    FermerRequete();
    requete.reset();
    LeverRequete(echec);
  }
  cnx.Requete = std::move(requete);
  cnx.Parcourue = false;
}

// Returns false when the driver gives no usable SQLite handle, and the caller then runs the query
// through Qt; a refused statement throws instead.
bool TSourceImportSQL::PreparerSQLite(const std::string& AInstruction) {
  TConnexionSQL& cnx = *FConnexion;
  const QVariant poignee = cnx.Base.driver()->handle();
  // The type name is checked because the cast below reads the variant's raw storage as a
  // `sqlite3*`.
  if (!poignee.isValid() || std::strcmp(poignee.typeName(), "sqlite3*") != 0) return false;
  cnx.Sqlite = *static_cast<sqlite3* const*>(poignee.constData());
  if (!cnx.Sqlite) return false;
  const char* reste = nullptr;
  if (sqlite3_prepare_v2(cnx.Sqlite, AInstruction.c_str(), static_cast<int>(AInstruction.size()) + 1, &cnx.Instruction,
                         &reste) != SQLITE_OK) {
    // The message is copied before `Liberer`, since SQLite may overwrite its text at the next call
    // on the connection.
    const std::string echec = sqlite3_errmsg(cnx.Sqlite);
    cnx.Liberer();
    LeverRequete(echec);
  }
  // A text holding nothing but a comment prepares without error yet gives a null statement, hence
  // the first test.
  if (!cnx.Instruction || sqlite3_column_count(cnx.Instruction) == 0 || !sqlite3_stmt_readonly(cnx.Instruction)) {
    cnx.Liberer();
    LeverRequete("the statement gives no rows, or writes: " + AInstruction);
  }
  // The first step runs the query, so that its failure is the query's, as with the driver.
  cnx.EtatPas = sqlite3_step(cnx.Instruction);
  if (cnx.EtatPas != SQLITE_ROW && cnx.EtatPas != SQLITE_DONE) {
    const std::string echec = sqlite3_errmsg(cnx.Sqlite);
    cnx.Liberer();
    LeverRequete(echec);
  }
  // Double quotes are removed from the names kept here. The field list and `IndexColonne` both use
  // these names, so a listed field is found again.
  cnx.NomsColonnes.clear();
  for (int i = 0; i < sqlite3_column_count(cnx.Instruction); ++i)
    cnx.NomsColonnes.push_back(QString::fromUtf8(sqlite3_column_name(cnx.Instruction, i)).remove(QLatin1Char('"')));
  // The row of the first step is waiting but not yet given out; `Suivant` relies on this to return
  // it.
  cnx.Parcourue = false;
  return true;
}

// The columns are known only by running the query. It is left before its first row, so
// `InitialiserSource` can use the same run. All the columns start out selected.
void TSourceImportSQL::InitialiserListeChamps() {
  FTousChampSource.clear();
  FChampSource.clear();
  EffectuerRequete();
  if (FConnexion->Instruction) {
    for (const QString& nom : FConnexion->NomsColonnes) FTousChampSource.push_back(EnTexte(nom));
  } else {
    const QSqlRecord colonnes = FConnexion->Requete->record();
    for (int i = 0; i < colonnes.count(); ++i) FTousChampSource.push_back(EnTexte(colonnes.fieldName(i)));
  }
  FChampSource = FTousChampSource;
}

void TSourceImportSQL::InitialiserSource() {
  FDonneesEnCours = false;
  FEnFin = false;
  // A forward cursor starts again by running the query again.
  if (!FConnexion || !FConnexion->EnCours() || FConnexion->Parcourue) EffectuerRequete();
  // The row count is needed for the progress display alone; without one, the cost of counting is
  // avoided.
  if (!FProgression) return;
  int32_t nombre = FConnexion->Requete ? FConnexion->Requete->size() : -1;
  // A negative size means unknown, as on the direct SQLite route, so the rows are counted by
  // reading them to the end. That uses up the cursor, hence the second run of the query.
  if (nombre < 0) {
    nombre = 0;
    while (FConnexion->Suivant()) ++nombre;
    EffectuerRequete();
  }
  FProgression->SetValeurMax(static_cast<uint32_t>(nombre));
  FProgression->SetValeur(0);
}

// `FNombreLignes` is the row limit, -1 meaning none. With a limit of 2, the calls set `FCompteur`
// to 1, 2 and 3; the third makes no step and returns false. With 0, the first call already returns
// false.
bool TSourceImportSQL::ProchainTupleImport() {
  if (!FConnexion || !FConnexion->EnCours()) EffectuerRequete();
  TConnexionSQL& cnx = *FConnexion;
  if (!FDonneesEnCours) {
    FEnFin = !cnx.Suivant();
    // `Suivant` sets this itself on the SQLite route but not on Qt's; without it,
    // `InitialiserSource` would take a half-read query for a fresh one.
    cnx.Parcourue = true;
    FDonneesEnCours = true;
    FCompteur = 1;
  } else {
    ++FCompteur;
    if (FNombreLignes == -1 || FNombreLignes >= FCompteur) FEnFin = !cnx.Suivant();
  }
  return !((FNombreLignes != -1 && FNombreLignes < FCompteur) || FEnFin);
}

// Finds columns by name once rather than for every row. The result stays valid while the mapping's
// source names are the same, in the same order; a changed name rebuilds the whole list, with -1
// for a column not in the result.
const std::vector<int32_t>& TSourceImportSQL::IndexColonnes(const TCorrespondanceImport* ACorresp) {
  const int32_t n = ACorresp->NbChampsSources();
  bool memes = static_cast<int32_t>(FNomsIndexes.size()) == n;
  for (int32_t i = 0; memes && i < n; ++i) memes = ACorresp->Entrees()[static_cast<size_t>(i)].Nom == FNomsIndexes[i];
  if (memes) return FIndexes;
  FNomsIndexes.clear();
  FIndexes.clear();
  for (int32_t i = 0; i < n; ++i) {
    FNomsIndexes.push_back(ACorresp->Entrees()[static_cast<size_t>(i)].Nom);
    FIndexes.push_back(FConnexion->IndexColonne(FNomsIndexes.back()));
  }
  return FIndexes;
}

void TSourceImportSQL::ImporterTuple(TCorrespondanceImport* ACorresp) {
  // Must come first: it also fills `FNomsIndexes`, which the loop reads at the same positions.
  const std::vector<int32_t>& indexes = IndexColonnes(ACorresp);
  TConnexionSQL& cnx = *FConnexion;
  for (size_t i = 0; i < indexes.size(); ++i) {
    const std::string& nom = FNomsIndexes[i];
    // Tested before the association, so a source name missing from the result stops the import
    // even when nothing is mapped to it.
    if (indexes[i] < 0) throw EChampSQLInconnu(FormaterMessage(ChargerChaineRessource(GMsgChampSQLInconnu), {nom}));
    // A field with no associated target is skipped before its value is read, which saves the
    // conversion.
    if (!ACorresp->GetAssocie(static_cast<int32_t>(i))) continue;
    if (cnx.Instruction)
      ValeurSQLiteDans(cnx.Instruction, indexes[i], FValeur);
    else
      ValeurEnTexteDans(cnx.Requete->value(indexes[i]), FValeur);
    ACorresp->NotifierDonneeImport(static_cast<int32_t>(i), FOptionsFormat, FValeur);
  }
  if (FProgression) FProgression->SetValeur(static_cast<uint32_t>(FCompteur));
}

// The class is checked at run time, which makes the `static_cast` below valid; an absent source
// raises the same exception as one of another class.
TSourceImportSQL* TViewSourceImportSQL::SourceSQL() const {
  if (!FSource || !FSource->InheritsFrom(TSourceImportSQL::ClasseStatique()))
    throw EInvalidCast("La source n'est pas une source SQL");
  return static_cast<TSourceImportSQL*>(FSource);
}

}  // namespace nv
