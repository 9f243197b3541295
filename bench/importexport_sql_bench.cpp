// The SQL source against SQLite's own reading of the same rows.
//   100,000 rows of 5 columns in a SQLite file made here; ours: `TSourceImportSQL` (Qt Sql, the file opened
//   read-only, its rows read through a statement on the driver's connection) run by `LancerImport` into five string
//   fields, each tuple kept by the table (a checksum); SQLite's: the same query through a prepared statement, each
//   row's five values read as text into the same checksum.
// Both sides run in the same process, interleaved, three times each, measured in the thread's CPU time;
// the lines give the minimum, median and maximum in seconds, then the ratio of each run (ours over
// SQLite's). Goal: at most 3 times SQLite. Run by hand on a Release build; no test checks the figures.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "exchange/importexport/champs_types_import.h"
#include "exchange/importexport/source_sql.h"
#include "mesures_bench.h"

namespace bench_import_sql {
namespace {

constexpr int32_t NbLignes = 100'000;
constexpr int NbColonnes = 5;
constexpr int NbMesures = 3;
const char* const Requete = "SELECT nom, prenom, classe, age, ville FROM eleve ORDER BY rowid";

void Executer(sqlite3* ABase, const char* ASql) {
  char* erreur = nullptr;
  if (sqlite3_exec(ABase, ASql, nullptr, nullptr, &erreur) != SQLITE_OK) {
    const std::string texte = erreur ? erreur : "?";
    sqlite3_free(erreur);
    throw std::runtime_error(texte);
  }
}

// The file of the pupils' rows, in a folder of its own.
std::string Fichier() {
  char modele[] = "/tmp/nv_bench_sql_XXXXXX";
  if (!mkdtemp(modele)) throw std::runtime_error("mkdtemp");
  const std::string chemin = std::string(modele) + "/eleves.sqlite";
  sqlite3* base = nullptr;
  if (sqlite3_open(chemin.c_str(), &base) != SQLITE_OK) throw std::runtime_error("sqlite3_open");
  Executer(base, "CREATE TABLE eleve (nom TEXT, prenom TEXT, classe TEXT, age INTEGER, ville TEXT)");
  Executer(base, "BEGIN");
  sqlite3_stmt* inserer = nullptr;
  sqlite3_prepare_v2(base, "INSERT INTO eleve VALUES (?, ?, ?, ?, ?)", -1, &inserer, nullptr);
  bench::Alea alea;
  for (int32_t i = 0; i < NbLignes; ++i) {
    const std::string nom = "Élève " + std::to_string(i), prenom = "Prénom " + std::to_string(alea.Suivant(100000)),
                      classe = std::to_string(3 + alea.Suivant(4)) + "e" + std::string(1, char('A' + alea.Suivant(6))),
                      ville = "Ville " + std::to_string(alea.Suivant(500));
    sqlite3_bind_text(inserer, 1, nom.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(inserer, 2, prenom.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(inserer, 3, classe.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_int(inserer, 4, static_cast<int>(11 + alea.Suivant(8)));
    sqlite3_bind_text(inserer, 5, ville.c_str(), -1, SQLITE_TRANSIENT);
    if (sqlite3_step(inserer) != SQLITE_DONE) throw std::runtime_error("insert");
    sqlite3_reset(inserer);
  }
  sqlite3_finalize(inserer);
  Executer(base, "COMMIT");
  sqlite3_close(base);
  return chemin;
}

uint32_t Somme(const std::string& ATexte) {
  uint32_t somme = static_cast<uint32_t>(ATexte.size());
  for (const char c : ATexte) somme = somme * 31 + static_cast<unsigned char>(c);
  return somme;
}

// The pupils' table: five string fields, each tuple kept as a checksum of its values.
class TImportEleves : public nv::TImport {
  NV_CLASSE(TImportEleves, nv::TImport)
 public:
  void DeclarerChamps() override {
    for (const char* nom : {"nom", "prenom", "classe", "age", "ville"})
      AjouterChamp(nv::Creer<nv::TChampImportString>(nom, false, 60));
  }
  void DebuterImport(nv::TCorrespondanceImport*) override { FTotal = {}; }
  bool ValiderTuple(int32_t, nv::TCorrespondanceImport*, const nv::TypeHandlerImportExport&) override {
    for (int32_t i = 0; i < NbColonnes; ++i)
      FTotal.Ajouter(Somme(static_cast<nv::TChampImportString*>(GetChamp(i))->FVal));
    return true;
  }
  void ValiderEtTransfererImport(nv::TCorrespondanceImport*, const nv::TypeHandlerImportExport&) override {}
  bench::Total FTotal;
};

double Importer(const std::string& AFichier, bench::Total& ATotal) {
  nv::TOptionsFormatImportExport options;
  nv::UniqueObjet<TImportEleves> table(nv::Creer<TImportEleves>());
  const double debut = bench::TempsProcesseur();
  nv::TSourceImportSQL source("PILOTE=SQLITE;BASE=" + AFichier, Requete, &options);
  source.InitialiserListeChamps();
  source.FNombreLignes = -1;
  nv::TCorrespondanceImport* corresp = nullptr;
  source.InitialiserCorrespondance(corresp);
  nv::UniqueObjet<nv::TCorrespondanceImport> possede(corresp);
  for (int32_t i = 0; i < NbColonnes; ++i)
    corresp->Associer(source.GetListeChamps()[static_cast<size_t>(i)],
                      static_cast<nv::TChampImport*>(table->GetChamp(i)));
  const int32_t acceptes = table->LancerImport(&source, corresp, nullptr);
  const double duree = bench::TempsProcesseur() - debut;
  if (acceptes != NbLignes) throw std::runtime_error("import incomplet");
  ATotal = table->FTotal;
  return duree;
}

double LireSqlite(const std::string& AFichier, bench::Total& ATotal) {
  const double debut = bench::TempsProcesseur();
  sqlite3* base = nullptr;
  if (sqlite3_open_v2(AFichier.c_str(), &base, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK)
    throw std::runtime_error("sqlite3_open_v2");
  sqlite3_stmt* lire = nullptr;
  sqlite3_prepare_v2(base, Requete, -1, &lire, nullptr);
  bench::Total total;
  int32_t lignes = 0;
  while (sqlite3_step(lire) == SQLITE_ROW) {
    for (int i = 0; i < NbColonnes; ++i) {
      const auto* texte = reinterpret_cast<const char*>(sqlite3_column_text(lire, i));
      total.Ajouter(Somme(std::string(texte ? texte : "", static_cast<size_t>(sqlite3_column_bytes(lire, i)))));
    }
    ++lignes;
  }
  sqlite3_finalize(lire);
  sqlite3_close(base);
  const double duree = bench::TempsProcesseur() - debut;
  if (lignes != NbLignes) throw std::runtime_error("lecture incomplète");
  ATotal = total;
  return duree;
}

void BM_SourceSQLContreSqlite(benchmark::State& AState) {
  const std::string fichier = Fichier();
  bench::Serie nous, sqlite, rapports;
  for (auto _ : AState) {
    for (int i = 0; i < NbMesures; ++i) {
      bench::Total total, attendu;
      nous.Ajouter(Importer(fichier, total));
      sqlite.Ajouter(LireSqlite(fichier, attendu));
      bench::Comparer("source SQL", total, attendu);
      rapports.Ajouter(nous.Valeurs.back() / sqlite.Valeurs.back());
    }
  }
  std::remove(fichier.c_str());
  rmdir(fichier.substr(0, fichier.rfind('/')).c_str());
  std::printf("100,000 rows x 5 columns of a SQLite file (min / median / max of %d runs)\n", NbMesures);
  bench::Ligne("TSourceImportSQL into string fields", nous, 1, "s");
  bench::Ligne("SQLite, the same query by a prepared statement", sqlite, 1, "s");
  bench::Ligne("  ours / SQLite", rapports, 1, "x", bench::Objectif(rapports, 3), "%.2f");
  AState.counters["rapport"] = rapports.Mediane();
}
BENCHMARK(BM_SourceSQLContreSqlite)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace bench_import_sql
