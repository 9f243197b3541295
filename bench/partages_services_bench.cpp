// Speed of a single-record change through a shared-table service, as a client's call reaches it: the
// calling-side proxy marshals the call, the serving proxy reads it, asks the rights of the request
// (a rights extension that answers yes, as for the supervisor), runs the standard modification (record
// read, changed, written back with its checks) and writes the reply; against SQLite in memory running
// the same number of one-row update transactions (BEGIN, UPDATE by primary key, COMMIT) over a table of
// the same rows.
//
// The web tables are stored (the record numbers travel as idents, the serialisers name their tables
// by their stored names), but the base has no file, so no command goes to a journal: what is measured
// is the service layer, the table and its storage's checks, not the file.
//
// BM_ModificationsContreSqlite runs both sides interleaved in slices of 10,000 changes, each slice
// timed on the thread's CPU time, in three runs, and prints the minimum, median and maximum of each
// side and of the ratio SQLite / ours (goal: at least 1, not slower).
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <string>
#include <vector>

#include "base_partagee_bench.h"
#include "mesures_bench.h"
#include "model/shared/table_drv_internet.h"
#include "net/services/droits_services.h"
#include "services/shared/services_internet.h"
#include "sqlite_bench.h"
#include "storage/shared/net_table_drv_internet.h"

using namespace nv;
using bench::Serie;
using bench::TempsProcesseur;

namespace {

constexpr int NbModifications = 10000;
constexpr int NbTranches = 3;
constexpr int NbRuns = 3;
constexpr int NbAliments = 1000;

void BM_ModificationsContreSqlite(benchmark::State& state) {
  nv_bench::TBasePartageeBanc b(
      {&TInstanciateurInternetAliment::Instancier, &TInstanciateurInternetEnumere::Instancier,
       &TInstanciateurInternetEvenement::Instancier, &TInstanciateurInternetListeReponse::Instancier,
       &TInstanciateurInternetRepas::Instancier, &TInstanciateurInternetRelationRepasAliment::Instancier});
  IPtr<IServiceInternetAliment> client = b.Client<IServiceInternetAliment>();

  std::vector<uint32_t> aliments;
  for (int i = 0; i < NbAliments; ++i) {
    uint32_t n = 0;
    client->Creer("Aliment " + std::to_string(i), TypeGenrePlat::Entree, n);
    aliments.push_back(n);
  }

  sqlite3* sqlite = nullptr;
  sqlite3_open(":memory:", &sqlite);
  nv_bench::Executer(sqlite,
                     "CREATE TABLE aliment (numero INTEGER PRIMARY KEY, ident INTEGER, nom TEXT, plat INTEGER)");
  nv_bench::Executer(sqlite, "BEGIN");
  sqlite3_stmt* insertion = nv_bench::Preparer(sqlite, "INSERT INTO aliment VALUES (?, ?, ?, 0)");
  for (int i = 0; i < NbAliments; ++i) {
    sqlite3_bind_int(insertion, 1, static_cast<int>(aliments[i]));
    sqlite3_bind_int(insertion, 2, i + 1);
    const std::string nom = "Aliment " + std::to_string(i);
    sqlite3_bind_text(insertion, 3, nom.c_str(), -1, SQLITE_TRANSIENT);
    nv_bench::Pas(sqlite, insertion);
  }
  sqlite3_finalize(insertion);
  nv_bench::Executer(sqlite, "COMMIT");
  sqlite3_stmt* debut = nv_bench::Preparer(sqlite, "BEGIN");
  sqlite3_stmt* maj = nv_bench::Preparer(sqlite, "UPDATE aliment SET nom = ? WHERE numero = ?");
  sqlite3_stmt* fin = nv_bench::Preparer(sqlite, "COMMIT");

  int tour = 0;
  auto nous = [&] {
    for (int k = 0; k < NbModifications; ++k) {
      const std::string nom = "Nom " + std::to_string(tour++);
      benchmark::DoNotOptimize(client->ModifierNom(aliments[k % NbAliments], nom));
    }
  };
  auto sqliteCote = [&] {
    for (int k = 0; k < NbModifications; ++k) {
      const std::string nom = "Nom " + std::to_string(tour++);
      nv_bench::Pas(sqlite, debut);
      sqlite3_bind_text(maj, 1, nom.c_str(), -1, SQLITE_TRANSIENT);
      sqlite3_bind_int(maj, 2, static_cast<int>(aliments[k % NbAliments]));
      nv_bench::Pas(sqlite, maj);
      nv_bench::Pas(sqlite, fin);
    }
  };
  for (auto _ : state) {
    Serie temps[2], rapport;
    for (int run = 0; run < NbRuns; ++run) {
      double t[2] = {};
      for (int tranche = 0; tranche < NbTranches; ++tranche) {
        double d = TempsProcesseur();
        nous();
        t[0] += TempsProcesseur() - d;
        d = TempsProcesseur();
        sqliteCote();
        t[1] += TempsProcesseur() - d;
      }
      temps[0].Ajouter(t[0] / NbTranches);
      temps[1].Ajouter(t[1] / NbTranches);
      rapport.Ajouter(t[1] / t[0]);
    }
    std::printf("%d single-record changes per slice, %d slices, %d runs (min / median / max)\n", NbModifications,
                NbTranches, NbRuns);
    bench::Ligne("through the local proxy (rights, change)", temps[0], 1e3, "ms");
    bench::Ligne("SQLite :memory: one-row update transactions", temps[1], 1e3, "ms");
    bench::Ligne("SQLite / ours", rapport, 1, "x", bench::Objectif(rapport, 1, false), "%.2f");
    state.counters["sqlite/nous"] = rapport.Mediane();
  }
  sqlite3_finalize(debut);
  sqlite3_finalize(maj);
  sqlite3_finalize(fin);
  sqlite3_close(sqlite);
}

}  // namespace

BENCHMARK(BM_ModificationsContreSqlite)->Iterations(1)->Unit(benchmark::kMillisecond);
