// Speed of a medical item's deletion through its service, as a client's call reaches it: `Supprimer` of an
// item linked to 3,000 medical files through the calling-side proxy of `IServiceInfoMedicale` (the call
// marshalled, read by the serving proxy, its rights asked of an extension that answers yes, then the
// deletion in one transaction: the item's 3,000 links deleted through the links' service, then the item);
// against SQLite in memory deleting the item and its 3,000 links by index, in one transaction (BEGIN,
// DELETE of the links by their indexed item, DELETE of the item by primary key, COMMIT).
//
// The base has no file, so no command goes to a journal: what is measured is the service layer, the
// tables and their transactions, not the file.
//
// BM_SupprimerInfoMedicaleContreSqlite links a new item to every file on both sides before each slice
// (untimed), then times one deletion of each side on the thread's CPU time, interleaved, three slices per
// run, three runs, and prints the minimum, median and maximum of each side and of the ratio ours / SQLite
// (goal: at most 2).
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <string>
#include <vector>

#include "base_partagee_bench.h"
#include "mesures_bench.h"
#include "model/shared/table_drv_medical.h"
#include "services/shared/services_medical.h"
#include "sqlite_bench.h"
#include "storage/shared/net_table_drv_medical.h"
#include "storage/shared/net_table_drv_relations.h"

using namespace nv;
using bench::Serie;
using bench::TempsProcesseur;

namespace {

constexpr int NbDossiers = 3000;
constexpr int NbTranches = 3;
constexpr int NbRuns = 3;

void BM_SupprimerInfoMedicaleContreSqlite(benchmark::State& state) {
  nv_bench::TBasePartageeBanc b({&TInstanciateurInfoMedicale::Instancier, &TInstanciateurDossierMedical::Instancier,
                                 &TInstanciateurRelationDossierInfoMedical::Instancier});
  TBaseXiDrv* base = b.Base;
  IPtr<IServiceInfoMedicale> client = b.Client<IServiceInfoMedicale>();

  // The server's own services make the files once, and a new item linked to every file before each slice.
  IPtr<IServiceInfoMedicale> infos = b.Service<IServiceInfoMedicale>();
  IPtr<IServiceDossierMedical> dossiers = b.Service<IServiceDossierMedical>();
  IPtr<IServiceRelationDossierInfoMedical> liens = b.Service<IServiceRelationDossierInfoMedical>();
  std::vector<uint32_t> numerosDossiers;
  for (int i = 0; i < NbDossiers; ++i) {
    uint32_t n = 0;
    dossiers->Creer("Docteur " + std::to_string(i), n);
    numerosDossiers.push_back(n);
  }
  int genere = 0;
  uint32_t item = 0;
  auto remplirNous = [&] {
    infos->Creer(TypeGenreInfoMedicale::IFM_Allergie, "Allergie " + std::to_string(genere++), false, item);
    for (uint32_t dossier : numerosDossiers) {
      uint32_t n = 0;
      liens->Creer(dossier, item, n);
    }
  };

  sqlite3* sqlite = nullptr;
  sqlite3_open(":memory:", &sqlite);
  nv_bench::Executer(sqlite, "CREATE TABLE info (numero INTEGER PRIMARY KEY, libelle TEXT UNIQUE, genre INTEGER)");
  nv_bench::Executer(sqlite, "CREATE TABLE dossier (numero INTEGER PRIMARY KEY, medecin TEXT)");
  nv_bench::Executer(sqlite,
                     "CREATE TABLE lien (numero INTEGER PRIMARY KEY, dossier INTEGER, info INTEGER, rappel REAL, "
                     "UNIQUE (dossier, info))");
  nv_bench::Executer(sqlite, "CREATE INDEX lien_info ON lien (info)");
  nv_bench::Executer(sqlite, "BEGIN");
  for (int i = 1; i <= NbDossiers; ++i)
    nv_bench::Executer(sqlite, ("INSERT INTO dossier VALUES (" + std::to_string(i) + ", 'Docteur')").c_str());
  nv_bench::Executer(sqlite, "COMMIT");
  sqlite3_stmt* insertionInfo = nv_bench::Preparer(sqlite, "INSERT INTO info VALUES (?, ?, 1)");
  sqlite3_stmt* insertionLien = nv_bench::Preparer(sqlite, "INSERT INTO lien (dossier, info) VALUES (?, ?)");
  int itemSqlite = 0;
  auto remplirSqlite = [&] {
    nv_bench::Executer(sqlite, "BEGIN");
    ++itemSqlite;
    sqlite3_bind_int(insertionInfo, 1, itemSqlite);
    const std::string libelle = "Allergie " + std::to_string(itemSqlite);
    sqlite3_bind_text(insertionInfo, 2, libelle.c_str(), -1, SQLITE_TRANSIENT);
    nv_bench::Pas(sqlite, insertionInfo);
    for (int d = 1; d <= NbDossiers; ++d) {
      sqlite3_bind_int(insertionLien, 1, d);
      sqlite3_bind_int(insertionLien, 2, itemSqlite);
      nv_bench::Pas(sqlite, insertionLien);
    }
    nv_bench::Executer(sqlite, "COMMIT");
  };
  sqlite3_stmt* debut = nv_bench::Preparer(sqlite, "BEGIN");
  sqlite3_stmt* suppressionLiens = nv_bench::Preparer(sqlite, "DELETE FROM lien WHERE info = ?");
  sqlite3_stmt* suppressionInfo = nv_bench::Preparer(sqlite, "DELETE FROM info WHERE numero = ?");
  sqlite3_stmt* fin = nv_bench::Preparer(sqlite, "COMMIT");

  auto nous = [&] {
    benchmark::DoNotOptimize(client->Supprimer(item));
    if (base->FRelationDossierInfoMedical->NombreArticles() != 0) std::printf("links left after Supprimer!\n");
  };
  auto sqliteCote = [&] {
    nv_bench::Pas(sqlite, debut);
    sqlite3_bind_int(suppressionLiens, 1, itemSqlite);
    nv_bench::Pas(sqlite, suppressionLiens);
    sqlite3_bind_int(suppressionInfo, 1, itemSqlite);
    nv_bench::Pas(sqlite, suppressionInfo);
    nv_bench::Pas(sqlite, fin);
  };
  for (auto _ : state) {
    Serie temps[2], rapport;
    for (int run = 0; run < NbRuns; ++run) {
      double t[2] = {};
      for (int tranche = 0; tranche < NbTranches; ++tranche) {
        remplirNous();
        double d = TempsProcesseur();
        nous();
        t[0] += TempsProcesseur() - d;
        remplirSqlite();
        d = TempsProcesseur();
        sqliteCote();
        t[1] += TempsProcesseur() - d;
      }
      temps[0].Ajouter(t[0] / NbTranches);
      temps[1].Ajouter(t[1] / NbTranches);
      rapport.Ajouter(t[0] / t[1]);
    }
    std::printf("Supprimer of a medical item linked to %d files, %d slices, %d runs (min / median / max)\n", NbDossiers,
                NbTranches, NbRuns);
    bench::Ligne("through the local proxy (rights, links, item)", temps[0], 1e3, "ms");
    bench::Ligne("SQLite :memory: links and item by index", temps[1], 1e3, "ms");
    bench::Ligne("ours / SQLite", rapport, 1, "x", bench::Objectif(rapport, 2, true), "%.2f");
    state.counters["nous/sqlite"] = rapport.Mediane();
  }
  sqlite3_finalize(insertionInfo);
  sqlite3_finalize(insertionLien);
  sqlite3_finalize(debut);
  sqlite3_finalize(suppressionLiens);
  sqlite3_finalize(suppressionInfo);
  sqlite3_finalize(fin);
  sqlite3_close(sqlite);
}

}  // namespace

BENCHMARK(BM_SupprimerInfoMedicaleContreSqlite)->Iterations(1)->Unit(benchmark::kMillisecond);
