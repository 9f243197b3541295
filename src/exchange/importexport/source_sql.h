// The source of an SQL query's rows (`TSourceImportSQL`): each column of the result is a source field,
// each row a tuple, read through Qt Sql (the SQLite and PostgreSQL drivers; a SQLite file's rows through a
// statement of our own on the driver's connection, each cell given as the driver would give it as text).
//
// Connection: "CONNEXION", a text of "KEY=value" pairs separated by ";" (keys without regard to case,
// spaces around keys and values dropped, a value cannot hold ";"):
//   PILOTE       "SQLITE" or "POSTGRESQL" (required)
//   BASE         the SQLite file, or the PostgreSQL database
//   HOTE, PORT   the PostgreSQL server (libpq's defaults when absent)
//   UTILISATEUR  the PostgreSQL role
//   MOTDEPASSE   a password typed for this run only: never saved (`ConnexionSansMotDePasse`); without
//                one, PostgreSQL takes its password file
// An unknown key, a missing or unknown driver, or a driver that cannot connect: "Erreur durant la
// connection à la base de données." (the driver's own text goes to the journal only).
//
// The query is the operator's: running it is the job, but it runs read-only and alone. The SQLite file
// is opened read-only; a PostgreSQL session reads in a read-only transaction that has already taken its
// snapshot (so it cannot be turned read-write), each run in a new one. The text is one statement, never
// joined to any other text: a ";" anywhere but at its end is refused before the driver sees it. Any
// refusal or failure: "Erreur pendant la requete SQL.", the driver's text to the journal; so is a row the
// database fails to compute in the middle of a run (the rows before it are not the whole result).
//
// Rows: `NombreLignes` -1 all, N > 0 at most N, 0 (after construction) none. Values are given as text
// (NULL as the empty text). A selected column that the result lacks ends the run with `EChampSQLInconnu`,
// outside the engine's family.
//
// Ownership: the source owns its connection and query; the format options are the caller's. Threads: the
// main thread.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "exchange/importexport/import_export.h"
#include "exchange/importexport/views_import_export.h"

namespace nv {

NV_EXCEPTION(EErreurRechercheSQL, EExceptionImportExport)
// A selected column the query's result does not hold.
NV_EXCEPTION(EChampSQLInconnu, Exception)

// The connection text without its "MOTDEPASSE" pair, as it may be saved.
std::string ConnexionSansMotDePasse(std::string_view AConnexion);

class TSourceImportSQL : public TSourceImportChampsNommes {
  NV_CLASSE(TSourceImportSQL, TSourceImportChampsNommes)
 public:
  TSourceImportSQL(std::string AConnectionString, std::string ARequeteSQL,
                   const TOptionsFormatImportExport* AOptionsFormat);
  ~TSourceImportSQL() override;

  void Connexion();
  void EffectuerRequete();
  void FermerRequete();
  void InitialiserListeChamps();

  void InitialiserSource() override;
  bool ProchainTupleImport() override;
  void ImporterTuple(TCorrespondanceImport* ACorresp) override;

  int32_t FNombreLignes = 0;  // -1: every row

 private:
  struct TConnexionSQL;
  // The result's column of each of the correspondence's names, found again when the names change.
  const std::vector<int32_t>& IndexColonnes(const TCorrespondanceImport* ACorresp);
  // The query run on a SQLite connection through its own statement; false when the driver gives no handle.
  bool PreparerSQLite(const std::string& AInstruction);

  std::string FConnectionString;
  std::string FRequeteSQL;
  std::unique_ptr<TConnexionSQL> FConnexion;
  bool FDonneesEnCours = false;
  bool FEnFin = false;
  int32_t FCompteur = 0;
  std::vector<std::string> FNomsIndexes;
  std::vector<int32_t> FIndexes;
  std::string FValeur;  // the cell being given to its field
};

// The user's settings for an SQL source.
class TViewSourceImportSQL : public TViewImportSource {
  NV_CLASSE(TViewSourceImportSQL, TViewImportSource)
 public:
  // EInvalidCast when the source is of another class (or absent).
  TSourceImportSQL* SourceSQL() const;

  std::string FConnectionString;
  std::string FRequeteSQL;
};

}  // namespace nv
