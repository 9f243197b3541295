// The SCONET import of a large school into a new base against SQLite storing the same rows.
//   The seven BEE files of ecole_bee_bench.h (2,000 pupils with their options and divisions, 4,000 responsibles
//   and their links, 80 divisions of 30 MEF, 40 subjects and their programmes), written untimed. Ours: the whole
//   import (`ImporterFichiersSconet`) into a new product base with its local services: the files loaded into the
//   BEE exchange base, each record found by its key through the services else created (the nomenclatures, GEP
//   subjects, MEF and their programmes, divisions and their MEF, GEP pupils with their options and divisions,
//   GEP responsibles and the responsible sets), then the transfer of the pupils to the timetable. SQLite
//   :memory: stores the same rows in one transaction, each after a SELECT by the same key, then an INSERT or an
//   UPDATE. Goal: at most 4 times SQLite's time (SQLite / ours at least 0.25).
// Both sides run in the same process, interleaved, three times each, measured in the thread's CPU time;
// the lines give the minimum, median and maximum in seconds, then the ratio of each run. Run by hand on
// a Release build; no test checks the figures.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "chiffrement_programme_bench.h"
#include "ecole_bee_bench.h"
#include "exchange/import_produit/support/base_import_essai.h"
#include "exchange/national/import_sconet.h"
#include "mesures_bench.h"
#include "model/shared/table_drv_contrat.h"
#include "model/shared/table_drv_division_gep.h"
#include "model/shared/table_drv_etablissement.h"
#include "model/shared/table_drv_etablissement_base.h"
#include "model/shared/table_drv_matiere_gep.h"
#include "model/shared/table_drv_nomenclatures_gep.h"
#include "model/shared/table_drv_regimes_examens.h"
#include "model/shared/table_drv_responsable_gep.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/table_zyv_eleve.h"
#include "model/timetable/table_zyv_eleve_gep.h"
#include "sqlite_bench.h"

namespace bench_sconet_import {
namespace {

using namespace nv;

// Three measures are what the report's minimum, median and maximum are drawn from, so with this
// value those figures are the three measures themselves. The closing line prints this constant as
// the number of runs.
constexpr int NbMesures = 3;

// A new base with its principal establishment of an empty national number (the files' UAJ fills it).
void PreparerBase(test::TBaseImportEssai& AEssai) {
  // The order of creation matters: the establishment comes first, because CreerCS returns the
  // number that the principal-rank record stores in NumeroEtablissement.
  TBaseXiZYV& b = AEssai.B();
  TypeEtablissement e;
  b.FEtablissement->InitialiserArticle(e);
  e.Nom = "COLLEGE";
  TypeEtablissementBase eb;
  b.FEtablissementBase->InitialiserArticle(eb);
  eb.Rang = TypeRangEtablissement::Et_Principal;
  eb.NumeroEtablissement = b.FEtablissement->CreerCS(e);
  b.FEtablissementBase->CreerCS(eb);
  // One contract is created with nothing set on it, and its number is then declared the empty
  // article of the table. The exit regimes get the same treatment below. Both must be in place
  // before the import starts.
  b.FContrat->SetNumeroArticleVide(AEssai.Base.Article(*b.FContrat, [](TypeContrat&) {}));
  b.FRegimeSortie->SetNumeroArticleVide(AEssai.Base.Article(*b.FRegimeSortie, [](TypeRegimeSortie&) {}));
}

// Runs one import and returns its CPU seconds. The clock surrounds the call to
// ImporterFichiersSconet alone: building the base, preparing it and counting its articles stay
// outside. The base is local to the call, so a run finds nothing left by the preceding one.
double ImporterNous(const std::vector<std::string>& AChemins, bench::Total& ATotal) {
  test::TBaseImportEssai essai;
  // The pupils' and responsibles' logins are made with the program's own enciphering (gone before the base).
  const bench::TChiffrementProgramme chiffrement(*essai.B().FAuthentifiant);
  PreparerBase(essai);
  TBaseXiZYV& b = essai.B();
  TParametresImportSconet p;
  p.Chemins = AChemins;
  const double debut = bench::TempsProcesseur();
  // The parameters carry the file paths but not the base, so essai must be alive and prepared at
  // this point: the import reaches its base through the local services.
  const TResultatImportSconet r = ImporterFichiersSconet(p);
  const double temps = bench::TempsProcesseur() - debut;
  // A refused import prints its lines and still goes on to the counts, which then go into the
  // total compared with SQLite's.
  if (!r.Reussi)
    for (const std::string& l : r.Lignes) std::printf("  %s\n", l.c_str());
  // These fourteen counts follow the order of the table names at the end of ImporterSqlite, from
  // FMatiereGEP facing matiere_gep to FResponsablesEleve facing responsables_eleve. A table added
  // to one list must be added at the same place in the other. One article of FMatiere is left out,
  // as the SQLite side writes no counterpart for it.
  for (uint32_t n :
       {b.FMatiereGEP->NombreArticles(), b.FMEFGEP->NombreArticles(), b.FRelationMatiereMEFGEP->NombreArticles(),
        b.FDivisionGEP->NombreArticles(), b.FRelationDivisionMEFGEP->NombreArticles(), b.FEleveGEP->NombreArticles(),
        b.FRelationMatiereEleveGEP->NombreArticles(), b.FResponsableGEP->NombreArticles(),
        b.FResponsablesEleveGEP->NombreArticles(), b.FMatiere->NombreArticles() - 1, b.FEleve->NombreArticles(),
        b.FRelationMatiereEleve->NombreArticles(), b.FResponsable->NombreArticles(),
        b.FResponsablesEleve->NombreArticles()})
    ATotal.Ajouter(n);
  return temps;
}

// The SQLite side: the same rows, each after a SELECT by its key, then an INSERT or an UPDATE.
class TImportSqlite : public nv_bench::TBaseSqliteMemoire {
 public:
  // Creates the schema before any statement is prepared, since SQLite checks table and column
  // names when it prepares. The UNIQUE constraints do two jobs: they refuse a second row for a
  // key, and the index behind them lets the SELECT by that key avoid scanning the table.
  TImportSqlite() {
    nv_bench::Executer(
        Base,
        "CREATE TABLE nomenclature(id INTEGER PRIMARY KEY, genre INTEGER, code TEXT, libelle TEXT,"
        " UNIQUE(genre, code));"
        "CREATE TABLE matiere_gep(id INTEGER PRIMARY KEY, code TEXT UNIQUE, code_matiere TEXT UNIQUE, libelle TEXT);"
        "CREATE TABLE mef_gep(id INTEGER PRIMARY KEY, code TEXT UNIQUE, formation TEXT, libelle TEXT);"
        "CREATE TABLE matiere_mef_gep(mef INTEGER, matiere INTEGER, horaire REAL, UNIQUE(mef, matiere));"
        "CREATE TABLE division_gep(id INTEGER PRIMARY KEY, code TEXT UNIQUE, contrat INTEGER, effectif INTEGER);"
        "CREATE TABLE division_mef_gep(division INTEGER, mef INTEGER, UNIQUE(division, mef));"
        "CREATE TABLE eleve_gep(id INTEGER PRIMARY KEY, sconet TEXT UNIQUE, elenoet TEXT, nom TEXT, prenom TEXT,"
        " naissance TEXT, pays INTEGER, regime INTEGER, mef INTEGER, division INTEGER, adresse TEXT, cp TEXT,"
        " ville INTEGER, responsables INTEGER);"
        "CREATE TABLE matiere_eleve_gep(eleve INTEGER, matiere INTEGER, modalite INTEGER, rang INTEGER,"
        " UNIQUE(eleve, matiere));"
        "CREATE TABLE responsable_gep(id INTEGER PRIMARY KEY, nom TEXT, prenoms TEXT, adresse TEXT, cp TEXT,"
        " ville INTEGER, profession INTEGER, UNIQUE(nom, prenoms, adresse));"
        "CREATE TABLE responsables_eleve_gep(id INTEGER PRIMARY KEY, eleve INTEGER UNIQUE, r1 INTEGER, r2 INTEGER,"
        " lien1 INTEGER, lien2 INTEGER);"
        "CREATE TABLE matiere(id INTEGER PRIMARY KEY, code TEXT UNIQUE, libelle TEXT, matiere_gep INTEGER);"
        "CREATE TABLE contrainte_matiere(matiere INTEGER UNIQUE);"
        "CREATE TABLE mef(id INTEGER PRIMARY KEY, code TEXT UNIQUE, libelle TEXT);"
        "CREATE TABLE coordonnees(id INTEGER PRIMARY KEY, adresse TEXT, cp TEXT, ville TEXT);"
        "CREATE TABLE authentifiant(id INTEGER PRIMARY KEY, login TEXT UNIQUE);"
        "CREATE TABLE eleve(id INTEGER PRIMARY KEY, nom TEXT, prenom TEXT, naissance TEXT, coordonnees INTEGER,"
        " login INTEGER, eleve_gep INTEGER);"
        "CREATE INDEX eleve_nom ON eleve(nom, prenom, naissance);"
        "CREATE TABLE matiere_eleve(eleve INTEGER, matiere INTEGER, UNIQUE(eleve, matiere));"
        "CREATE TABLE responsable(id INTEGER PRIMARY KEY, nom TEXT, prenoms TEXT, adresse TEXT, coordonnees INTEGER,"
        " login INTEGER, UNIQUE(nom, prenoms, adresse));"
        "CREATE TABLE responsables_eleve(eleve INTEGER UNIQUE, r1 INTEGER, r2 INTEGER);");
  }
  // This body runs before the destructor of the base class, so the statements are finalized while
  // the connection still exists. SQLite does not complete sqlite3_close on a connection that still
  // has prepared statements.
  ~TImportSqlite() {
    for (sqlite3_stmt* i : FInstructions) sqlite3_finalize(i);
  }
  // A copy would hold the same statement pointers and finalize them a second time.
  TImportSqlite(const TImportSqlite&) = delete;
  TImportSqlite& operator=(const TImportSqlite&) = delete;

  // Prepares a statement once for the whole run and keeps ownership of it: callers must not
  // finalize what they get. The pointer stays valid when the vector grows, because the vector
  // stores pointers and not the statements.
  sqlite3_stmt* Instruction(const char* ASql) {
    FInstructions.push_back(Preparer(ASql));
    return FInstructions.back();
  }
  // SQLITE_TRANSIENT makes SQLite take its own copy of the text. Most values come from temporaries
  // such as CodeBEE("G", i), which are gone after the calling statement, while a binding outlives
  // sqlite3_reset.
  static void Lier(sqlite3_stmt* AInstruction, int ARang, const std::string& AValeur) {
    sqlite3_bind_text(AInstruction, ARang, AValeur.c_str(), static_cast<int>(AValeur.size()), SQLITE_TRANSIENT);
  }
  // Plain int values come here too, widened to 64 bits.
  static void Lier(sqlite3_stmt* AInstruction, int ARang, sqlite3_int64 AValeur) {
    sqlite3_bind_int64(AInstruction, ARang, AValeur);
  }
  template <class... V>
  static void LierTout(sqlite3_stmt* AInstruction, const V&... AValeurs) {
    // SQLite numbers its parameters from 1, hence the increment before use. The fold over the
    // comma runs from left to right, so the values land on the question marks in the order
    // written. Pass as many values as there are question marks: a reset does not clear bindings,
    // and one left out would keep its value from the preceding call.
    int rang = 0;
    (Lier(AInstruction, ++rang, AValeurs), ...);
  }
  // The first column of the row the SELECT finds, 0 for none.
  template <class... V>
  sqlite3_int64 Chercher(sqlite3_stmt* AInstruction, const V&... AValeurs) {
    // The result 0 can stand for "none" because the ids SQLite assigns in these tables start at 1.
    // A step that ends in an error also gives 0, like a missing row.
    LierTout(AInstruction, AValeurs...);
    const sqlite3_int64 n = sqlite3_step(AInstruction) == SQLITE_ROW ? sqlite3_column_int64(AInstruction, 0) : 0;
    // The column has to be read before this reset, which ends the row. Without the reset the next
    // binding on the statement would be refused, as SQLite does not rebind a statement that is
    // still on a row.
    sqlite3_reset(AInstruction);
    return n;
  }
  template <class... V>
  sqlite3_int64 Ecrire(sqlite3_stmt* AInstruction, const V&... AValeurs) {
    // The returned id has a meaning after an INSERT. An UPDATE leaves sqlite3_last_insert_rowid as
    // it was, so the callers that update ignore the result.
    LierTout(AInstruction, AValeurs...);
    Pas(AInstruction);
    return sqlite3_last_insert_rowid(Base);
  }
  // The row found by the SELECT, else inserted.
  template <class... V>
  sqlite3_int64 TrouverOuCreer(sqlite3_stmt* ASelect, sqlite3_stmt* AInsert, const V&... AValeurs) {
    // The same values are bound to both statements, so the SELECT and the INSERT must take the
    // same parameters in the same order. Where the row holds more than its key, as for the
    // subjects, the callers pair Chercher with Ecrire themselves.
    const sqlite3_int64 n = Chercher(ASelect, AValeurs...);
    return n ? n : Ecrire(AInsert, AValeurs...);
  }
  // A table name cannot be a bound parameter, so it is joined to the text; the names come from the
  // fixed list in ImporterSqlite. This statement is not put in FInstructions, so it is finalized
  // here.
  sqlite3_int64 Compter(const char* ATable) {
    sqlite3_stmt* compte = Preparer((std::string("SELECT COUNT(*) FROM ") + ATable).c_str());
    sqlite3_step(compte);
    const sqlite3_int64 n = sqlite3_column_int64(compte, 0);
    sqlite3_finalize(compte);
    return n;
  }

 private:
  // Owned statements, in order of preparation, released by the destructor.
  std::vector<sqlite3_stmt*> FInstructions;
};

// Plays the import by hand on a new in-memory database and returns its CPU seconds. It reads no
// XML: the values are recomputed with CodeBEE. The passes depend on one another: nomenclatures,
// subjects, MEF and divisions must exist before the pupils and links that store their ids, and the
// transfer at the end looks up the GEP rows.
double ImporterSqlite(bench::Total& ATotal) {
  using bench::CodeBEE;
  using std::to_string;
  TImportSqlite s;
  // From here on, a name ending in De is in general the lookup that goes with the INSERT of the
  // same name.
  sqlite3_stmt* nomenclatureDe = s.Instruction("SELECT id FROM nomenclature WHERE genre = ? AND code = ?");
  sqlite3_stmt* nomenclature = s.Instruction("INSERT INTO nomenclature(genre, code) VALUES(?, ?)");
  sqlite3_stmt* matiereGEPDe = s.Instruction("SELECT id FROM matiere_gep WHERE code = ?");
  // Subjects have two keys: their own code, prefixed G, and code_matiere, prefixed 03. Programmes
  // and options reach a subject through the second one.
  sqlite3_stmt* matiereGEPDeCode = s.Instruction("SELECT id FROM matiere_gep WHERE code_matiere = ?");
  sqlite3_stmt* matiereGEP = s.Instruction("INSERT INTO matiere_gep(code, code_matiere, libelle) VALUES(?, ?, 'MAT')");
  sqlite3_stmt* mefGEPDe = s.Instruction("SELECT id FROM mef_gep WHERE code = ?");
  sqlite3_stmt* mefGEP = s.Instruction("INSERT INTO mef_gep(code, formation, libelle) VALUES(?, ?, 'MEF')");
  sqlite3_stmt* programmeDe = s.Instruction("SELECT mef FROM matiere_mef_gep WHERE mef = ? AND matiere = ?");
  sqlite3_stmt* programme = s.Instruction("INSERT INTO matiere_mef_gep(mef, matiere, horaire) VALUES(?, ?, 1.5)");
  sqlite3_stmt* divisionDe = s.Instruction("SELECT id FROM division_gep WHERE code = ?");
  sqlite3_stmt* division = s.Instruction("INSERT INTO division_gep(code, contrat, effectif) VALUES(?, ?, 0)");
  sqlite3_stmt* divisionMEFDe = s.Instruction("SELECT division FROM division_mef_gep WHERE division = ? AND mef = ?");
  sqlite3_stmt* divisionMEF = s.Instruction("INSERT INTO division_mef_gep(division, mef) VALUES(?, ?)");
  sqlite3_stmt* eleveGEPDe = s.Instruction("SELECT id FROM eleve_gep WHERE sconet = ?");
  // Eight values are bound; the first name, birth date and postcode are constants in the text. The
  // columns division and responsables stay NULL until eleveDivision and eleveFamille fill them in
  // later passes.
  sqlite3_stmt* eleveGEP = s.Instruction(
      "INSERT INTO eleve_gep(sconet, elenoet, nom, prenom, naissance, pays, regime, mef, adresse, cp, ville)"
      " VALUES(?, ?, ?, 'PRENOM', '12/03/1998', ?, ?, ?, ?, '75003', ?)");
  sqlite3_stmt* optionDe = s.Instruction("SELECT eleve FROM matiere_eleve_gep WHERE eleve = ? AND matiere = ?");
  sqlite3_stmt* option =
      s.Instruction("INSERT INTO matiere_eleve_gep(eleve, matiere, modalite, rang) VALUES(?, ?, ?, 1)");
  sqlite3_stmt* eleveDivision = s.Instruction("UPDATE eleve_gep SET division = ? WHERE id = ?");
  sqlite3_stmt* responsableGEPDe =
      s.Instruction("SELECT id FROM responsable_gep WHERE nom = ? AND prenoms = ? AND adresse = ?");
  sqlite3_stmt* responsableGEP = s.Instruction(
      "INSERT INTO responsable_gep(nom, prenoms, adresse, cp, ville, profession) VALUES(?, ?, ?, '75003', ?, ?)");
  sqlite3_stmt* responsableGEPModifie = s.Instruction("UPDATE responsable_gep SET profession = ? WHERE id = ?");
  sqlite3_stmt* familleGEPDe = s.Instruction("SELECT id FROM responsables_eleve_gep WHERE eleve = ?");
  sqlite3_stmt* familleGEP = s.Instruction("INSERT INTO responsables_eleve_gep(eleve, r1, lien1) VALUES(?, ?, ?)");
  // Completes a family inserted with its first responsible: familleGEP leaves r2 and lien2 NULL.
  sqlite3_stmt* familleGEPModifiee = s.Instruction("UPDATE responsables_eleve_gep SET r2 = ?, lien2 = ? WHERE id = ?");
  sqlite3_stmt* eleveFamille = s.Instruction("UPDATE eleve_gep SET responsables = ? WHERE id = ?");
  sqlite3_stmt* matiereDe = s.Instruction("SELECT id FROM matiere WHERE code = ?");
  sqlite3_stmt* matiere = s.Instruction("INSERT INTO matiere(code, libelle, matiere_gep) VALUES(?, 'MAT', ?)");
  // The column matiere_gep has no index, so this lookup scans the table, which stays small at 40
  // subjects.
  sqlite3_stmt* matiereDeGEP = s.Instruction("SELECT id FROM matiere WHERE matiere_gep = ?");
  sqlite3_stmt* contrainte = s.Instruction("INSERT INTO contrainte_matiere(matiere) VALUES(?)");
  sqlite3_stmt* mefDe = s.Instruction("SELECT id FROM mef WHERE code = ?");
  sqlite3_stmt* mef = s.Instruction("INSERT INTO mef(code, libelle) VALUES(?, 'MEF')");
  sqlite3_stmt* eleveDe = s.Instruction("SELECT id FROM eleve WHERE nom = ? AND prenom = ? AND naissance = ?");
  sqlite3_stmt* coordonnees = s.Instruction("INSERT INTO coordonnees(adresse, cp, ville) VALUES(?, '75003', 'PARIS')");
  sqlite3_stmt* loginDe = s.Instruction("SELECT id FROM authentifiant WHERE login = ?");
  sqlite3_stmt* login = s.Instruction("INSERT INTO authentifiant(login) VALUES(?)");
  sqlite3_stmt* eleve = s.Instruction(
      "INSERT INTO eleve(nom, prenom, naissance, coordonnees, login, eleve_gep) VALUES(?, 'PRENOM', '12/03/1998', ?,"
      " ?, ?)");
  sqlite3_stmt* matiereEleve = s.Instruction("INSERT INTO matiere_eleve(eleve, matiere) VALUES(?, ?)");
  sqlite3_stmt* responsableDe =
      s.Instruction("SELECT id FROM responsable WHERE nom = ? AND prenoms = ? AND adresse = ?");
  sqlite3_stmt* responsable =
      s.Instruction("INSERT INTO responsable(nom, prenoms, adresse, coordonnees, login) VALUES(?, 'PRENOM', ?, ?, ?)");
  sqlite3_stmt* familleDe = s.Instruction("SELECT eleve FROM responsables_eleve WHERE eleve = ?");
  sqlite3_stmt* famille = s.Instruction("INSERT INTO responsables_eleve(eleve, r1, r2) VALUES(?, ?, ?)");
  const auto rue = [](int ANumero) { return to_string(ANumero) + " RUE DES ESSAIS"; };

  // The clock starts once the schema and all the statements are ready, as the other side starts
  // its own once the base is prepared.
  const double debut = bench::TempsProcesseur();
  // Without an explicit transaction each write would be committed on its own.
  nv_bench::Executer(s.Base, "BEGIN");
  // The nomenclatures: country, town, profession, regime, contract, kinship, modality.
  const char* const nomenclatures[] = {"100", "75056", "10", "2", "10", "10", "O"};
  sqlite3_int64 nomenclature_[7] = {};
  // The index g is also the genre stored with the code. The code "10" occurs at 2, 4 and 5 and so
  // gives three separate rows, since uniqueness bears on the pair (genre, code).
  for (sqlite3_int64 g = 0; g < 7; ++g)
    nomenclature_[g] = s.TrouverOuCreer(nomenclatureDe, nomenclature, g, std::string(nomenclatures[g]));
  const sqlite3_int64 pays = nomenclature_[0], ville = nomenclature_[1], profession = nomenclature_[2],
                      regime = nomenclature_[3], contrat = nomenclature_[4], parente = nomenclature_[5],
                      modalite = nomenclature_[6];
  // The INSERT takes two codes where the SELECT takes one, so TrouverOuCreer does not fit here.
  for (int i = 0; i < bench::NbMatieresBEE; ++i)
    if (!s.Chercher(matiereGEPDe, CodeBEE("G", i))) s.Ecrire(matiereGEP, CodeBEE("G", i), CodeBEE("03", i));
  for (int i = 0; i < bench::NbMEFBEE; ++i)
    if (!s.Chercher(mefGEPDe, CodeBEE("1001", i))) s.Ecrire(mefGEP, CodeBEE("1001", i), CodeBEE("F", i));
  // Each MEF receives the first ten subjects, so 30 MEF give 300 programme rows.
  for (int i = 0; i < bench::NbMEFBEE; ++i)
    for (int j = 0; j < 10; ++j) {
      // The MEF is looked up again for each subject, so a programme costs three SELECTs and one
      // INSERT.
      const sqlite3_int64 m = s.Chercher(mefGEPDe, CodeBEE("1001", i));
      const sqlite3_int64 g = s.Chercher(matiereGEPDeCode, CodeBEE("03", j));
      s.TrouverOuCreer(programmeDe, programme, m, g);
    }
  for (int i = 0; i < bench::NbDivisionsBEE; ++i) {
    const std::string code = CodeBEE("D", i);
    sqlite3_int64 d = s.Chercher(divisionDe, code);
    if (!d) d = s.Ecrire(division, code, contrat);
    // MEF are dealt out in turn: with 30 of them, division 35 gets MEF 5.
    s.TrouverOuCreer(divisionMEFDe, divisionMEF, d, s.Chercher(mefGEPDe, CodeBEE("1001", i % bench::NbMEFBEE)));
  }
  for (int i = 0; i < bench::NbElevesBEE; ++i) {
    const std::string id = CodeBEE("E", i);
    if (s.Chercher(eleveGEPDe, id)) continue;
    const sqlite3_int64 m = s.Chercher(mefGEPDe, CodeBEE("1001", i % bench::NbMEFBEE));
    // Two consecutive pupils share an address: 10 and 11 both live at "5 RUE DES ESSAIS".
    s.Ecrire(eleveGEP, id, to_string(i), CodeBEE("NOM", i), pays, regime, m, rue(i / 2), ville);
  }
  // One option per pupil, taken in turn: with 40 subjects, pupil 85 gets subject 5. This pass
  // finds the pupil again by key instead of keeping the id from the INSERT.
  for (int i = 0; i < bench::NbElevesBEE; ++i) {
    const sqlite3_int64 e = s.Chercher(eleveGEPDe, CodeBEE("E", i));
    const sqlite3_int64 g = s.Chercher(matiereGEPDeCode, CodeBEE("03", i % bench::NbMatieresBEE));
    if (!s.Chercher(optionDe, e, g)) s.Ecrire(option, e, g, modalite);
  }
  for (int i = 0; i < bench::NbElevesBEE; ++i) {
    const sqlite3_int64 e = s.Chercher(eleveGEPDe, CodeBEE("E", i));
    // The division comes first and the pupil second, following the question marks of the UPDATE.
    // With 80 divisions, pupil 165 goes to division 5, and 2,000 pupils make 25 per division.
    s.Ecrire(eleveDivision, s.Chercher(divisionDe, CodeBEE("D", i % bench::NbDivisionsBEE)), e);
  }
  // Row id of each responsible by position k, filled by the next loop and read by the one that
  // builds the families.
  std::vector<sqlite3_int64> personnes(bench::NbResponsablesBEE);
  for (int k = 0; k < bench::NbResponsablesBEE; ++k) {
    // Responsibles 2j and 2j+1 have the same name, first name and address, hence the same key.
    // Number 6 inserts NOM 3 at "3 RUE DES ESSAIS"; number 7 finds that row and updates its
    // profession. The 4,000 responsibles therefore leave 2,000 rows.
    const std::string nom = CodeBEE("NOM", k / 2), adresse = rue(k / 2);
    personnes[static_cast<size_t>(k)] = s.Chercher(responsableGEPDe, nom, std::string("PRENOM"), adresse);
    if (personnes[static_cast<size_t>(k)])
      s.Ecrire(responsableGEPModifie, profession, personnes[static_cast<size_t>(k)]);
    else
      personnes[static_cast<size_t>(k)] =
          s.Ecrire(responsableGEP, nom, std::string("PRENOM"), adresse, ville, profession);
  }
  for (int k = 0; k < bench::NbResponsablesBEE; ++k) {
    const sqlite3_int64 e = s.Chercher(eleveGEPDe, CodeBEE("E", k / 2));
    // The even k finds no family and creates it with r1; the odd k that follows finds it and sets
    // r2. For pupil 3, these are k = 6 and k = 7, and both columns receive the same person.
    const sqlite3_int64 f = s.Chercher(familleGEPDe, e);
    if (f)
      s.Ecrire(familleGEPModifiee, personnes[static_cast<size_t>(k)], parente, f);
    else
      s.Ecrire(eleveFamille, s.Ecrire(familleGEP, e, personnes[static_cast<size_t>(k)], parente), e);
  }
  // The transfer to the timetable: subjects, MEF, pupils with their options, responsibles and families.
  for (int i = 0; i < bench::NbMatieresBEE; ++i) {
    const sqlite3_int64 g = s.Chercher(matiereGEPDe, CodeBEE("G", i));
    // The constraint row needs the id of the timetable subject, so the subject is inserted first,
    // as the inner call.
    if (!s.Chercher(matiereDe, CodeBEE("G", i))) s.Ecrire(contrainte, s.Ecrire(matiere, CodeBEE("G", i), g));
  }
  for (int i = 0; i < bench::NbMEFBEE; ++i) s.TrouverOuCreer(mefDe, mef, CodeBEE("1001", i));
  for (int i = 0; i < bench::NbElevesBEE; ++i) {
    const std::string nom = CodeBEE("NOM", i);
    // The key is name, first name and birth date. The last two are constant here, so the name
    // built from i is what tells the pupils apart.
    if (s.Chercher(eleveDe, nom, std::string("PRENOM"), std::string("12/03/1998"))) continue;
    const std::string identifiant = "eleve." + to_string(i);
    // A login already taken leaves the pupil out altogether, with no option and no family.
    if (s.Chercher(loginDe, identifiant)) continue;
    // The address and login rows are written while the arguments are evaluated, before the pupil's
    // row that refers to them. Their order between themselves does not matter: each Ecrire reads
    // its own row id before another one starts.
    const sqlite3_int64 e = s.Ecrire(eleve, nom, s.Ecrire(coordonnees, rue(i / 2)), s.Ecrire(login, identifiant),
                                     s.Chercher(eleveGEPDe, CodeBEE("E", i)));
    const sqlite3_int64 g = s.Chercher(matiereGEPDeCode, CodeBEE("03", i % bench::NbMatieresBEE));
    // Goes from the GEP subject to the timetable subject created from it, the id stored in
    // matiere_eleve being that of the latter.
    s.Ecrire(matiereEleve, e, s.Chercher(matiereDeGEP, g));
    sqlite3_int64 r = 0;
    const std::string parent = CodeBEE("NOM", i);
    // The parent's address is rue(i) and not rue(i / 2) as for the pupil: it is the one given
    // above to responsibles 2i and 2i+1. Each pupil thus has a parent row of its own.
    r = s.Chercher(responsableDe, parent, std::string("PRENOM"), rue(i));
    if (!r) {
      const std::string identifiantParent = "parent." + to_string(i);
      // When the parent's login is already taken, no row is written and r stays 0.
      if (!s.Chercher(loginDe, identifiantParent))
        r = s.Ecrire(responsable, parent, rue(i), s.Ecrire(coordonnees, rue(i)), s.Ecrire(login, identifiantParent));
    }
    // The same person fills both places, as in the GEP family, whose two links lead to a single
    // row.
    if (!s.Chercher(familleDe, e)) s.Ecrire(famille, e, r, r);
  }
  // The commit is part of the measured time; the counts that follow are not.
  nv_bench::Executer(s.Base, "COMMIT");
  const double temps = bench::TempsProcesseur() - debut;
  // In the order of the counts in ImporterNous. With the sizes above, the expected rows are 40,
  // 30, 300, 80, 80, four times 2,000, 40, then four times 2,000. The nomenclatures, addresses,
  // logins, constraints and timetable MEF are written but not counted.
  for (const char* table : {"matiere_gep", "mef_gep", "matiere_mef_gep", "division_gep", "division_mef_gep",
                            "eleve_gep", "matiere_eleve_gep", "responsable_gep", "responsables_eleve_gep", "matiere",
                            "eleve", "matiere_eleve", "responsable", "responsables_eleve"})
    ATotal.Ajouter(static_cast<uint32_t>(s.Compter(table)));
  return temps;
}

void BM_ImportSconetContreSqlite(benchmark::State& AState) {
  bench::GarderLaMemoire();
  // Declared outside the measuring loop so that the folder lasts for all the runs, which read the
  // same files.
  bench::TDossierTemporaire dossier("sconet_import_bench");
  std::vector<std::string> chemins;
  for (const auto& [racine, contenu] : bench::FichiersEcoleBEE()) {
    chemins.push_back(dossier.Chemin + "/" + racine + ".xml");
    // The stream is a temporary, closed at the end of this statement, so the contents are flushed
    // before an import opens the file. Binary mode writes the bytes unchanged.
    std::ofstream(chemins.back(), std::ios::binary) << contenu;
  }
  bench::Serie nous, sqlite;
  for (auto _ : AState) {
    for (int i = 0; i < NbMesures; ++i) {
      // New totals for each measure, so that the counts of one run do not add to those of the
      // next.
      bench::Total totalNous, totalSqlite;
      // The two sides alternate within a measure, so a slow spell of the machine tends to weigh on
      // both.
      nous.Ajouter(ImporterNous(chemins, totalNous));
      sqlite.Ajouter(ImporterSqlite(totalSqlite));
      bench::Comparer("import SCONET", totalNous, totalSqlite);
    }
  }
  std::printf(
      "The seven BEE files of %d pupils, %d responsibles, %d divisions, %d MEF and %d subjects (min / median / max "
      "of %d runs)\n",
      bench::NbElevesBEE, bench::NbResponsablesBEE, bench::NbDivisionsBEE, bench::NbMEFBEE, bench::NbMatieresBEE,
      NbMesures);
  // The last argument is the lowest SQLite / ours ratio accepted: 0.6 s against 2 s gives 0.3 and
  // meets the goal. It is written 1.0 / 4 because 1 / 4 would be an integer division giving 0.
  bench::RapportContreSqlite("ImporterFichiersSconet into a new base, over the local services",
                             "SQLite :memory:, SELECT by key then INSERT or UPDATE in one transaction", nous, sqlite,
                             1.0 / 4);
}
// One iteration, since the function repeats the measure itself. A second one would add three more
// values to the same series, while the report would still announce NbMesures runs.
BENCHMARK(BM_ImportSconetContreSqlite)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace bench_sconet_import
