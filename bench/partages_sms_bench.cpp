// Speed of a whole-table deletion through a letter-and-SMS service, as a client's call reaches it:
// `SupprimerTous` of 10,000 sent SMS through the calling-side proxy of `IServiceSMSEnvoyeDRV` (the call
// marshalled, read by the serving proxy, its rights asked of an extension that answers yes, then the
// array algorithm deleting every SMS, each in a transaction of its own); against SQLite in memory
// deleting 10,000 rows, one transaction each (BEGIN, DELETE by primary key, COMMIT).
//
// The tables the proxy's description names are stored (the record numbers travel as idents), but the
// base has no file, so no command goes to a journal: what is measured is the service layer, the table
// and its transactions, not the file.
//
// BM_SupprimerTousContreSqlite refills both sides before each slice (untimed), then times one slice of
// each side on the thread's CPU time, interleaved, three slices per run, three runs, and prints the
// minimum, median and maximum of each side and of the ratio SQLite / ours (goal: at least 1, ours not
// slower).
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <string>
#include <vector>

#include "base_partagee_bench.h"
#include "mesures_bench.h"
#include "model/shared/messages_cp.h"
#include "model/shared/table_cp_sms.h"
#include "model/timetable/resultat_operation_tableau.h"
#include "net/services/droits_services.h"
#include "services/shared/services_messages.h"
#include "sqlite_bench.h"
#include "storage/shared/net_table_drv_fonctions.h"
#include "storage/shared/net_table_drv_professeur.h"
#include "storage/shared/net_table_drv_responsable.h"
#include "storage/shared/net_table_drv_sms.h"

using namespace nv;
using bench::Serie;
using bench::TempsProcesseur;

namespace {

constexpr int NbSMS = 10000;
constexpr int NbTranches = 3;
constexpr int NbRuns = 3;

void BM_SupprimerTousContreSqlite(benchmark::State& state) {
  nv_bench::TBasePartageeBanc b({&TInstanciateurSMSType::Instancier, &TInstanciateurSMSEnvoye::Instancier,
                                 &TInstanciateurProfesseur::Instancier, &TInstanciateurResponsable::Instancier,
                                 &TInstanciateurInspecteurPedagogique::Instancier});
  TBaseXiDrv* base = b.Base;
  IPtr<IServiceSMSEnvoyeDRV> client = b.Client<IServiceSMSEnvoyeDRV>();

  // The server's own services fill the table between slices.
  IPtr<IServiceSMSTypeDRV> modeles = b.Service<IServiceSMSTypeDRV>();
  IPtr<IServiceSMSEnvoyeDRV> serveur = b.Service<IServiceSMSEnvoyeDRV>();
  uint32_t modele = 0;
  modeles->Creer(TypeOrigineCreationSMSType::OCSMST_Utilisateur, TypeGenreIndividuMessage::GIM_Responsable,
                 TypeCategorieMessage::CM_Absence, "Absence", "Votre enfant est absent", {}, {}, modele);
  int envoi = 0;
  auto remplirNous = [&] {
    for (int i = 0; i < NbSMS; ++i) {
      uint32_t n = 0;
      serveur->Creer("SMS" + std::to_string(envoi++), 46000, TypeGenreIndividuMessage::GIM_MaitreDeStage, "Cible", "3A",
                     1, TypeGenreIndividuMessage::GIM_MaitreDeStage, "Dest", "0600000000", 1, "Absence", modele,
                     "Votre enfant est absent", PNV_ZYV, n);
    }
  };

  sqlite3* sqlite = nullptr;
  sqlite3_open(":memory:", &sqlite);
  nv_bench::Executer(sqlite,
                     "CREATE TABLE sms (numero INTEGER PRIMARY KEY, ident INTEGER, tbsmid TEXT UNIQUE, tel TEXT, "
                     "texte TEXT, modele INTEGER)");
  sqlite3_stmt* insertion = nv_bench::Preparer(sqlite, "INSERT INTO sms VALUES (?, ?, ?, '0600000000', ?, 1)");
  auto remplirSqlite = [&] {
    nv_bench::Executer(sqlite, "BEGIN");
    for (int i = 0; i < NbSMS; ++i) {
      sqlite3_bind_int(insertion, 1, i + 1);
      sqlite3_bind_int(insertion, 2, envoi);
      const std::string id = "SMS" + std::to_string(envoi++);
      sqlite3_bind_text(insertion, 3, id.c_str(), -1, SQLITE_TRANSIENT);
      sqlite3_bind_text(insertion, 4, "Votre enfant est absent", -1, SQLITE_STATIC);
      nv_bench::Pas(sqlite, insertion);
    }
    nv_bench::Executer(sqlite, "COMMIT");
  };
  sqlite3_stmt* debut = nv_bench::Preparer(sqlite, "BEGIN");
  sqlite3_stmt* suppression = nv_bench::Preparer(sqlite, "DELETE FROM sms WHERE numero = ?");
  sqlite3_stmt* fin = nv_bench::Preparer(sqlite, "COMMIT");

  auto nous = [&] {
    benchmark::DoNotOptimize(client->SupprimerTous(TypeOptionOperationTableau::OOT_AnnulerSiErreur));
    if (base->FSMSEnvoye->NombreArticles() != 0) std::printf("SMS left after SupprimerTous!\n");
  };
  auto sqliteCote = [&] {
    for (int k = 1; k <= NbSMS; ++k) {
      nv_bench::Pas(sqlite, debut);
      sqlite3_bind_int(suppression, 1, k);
      nv_bench::Pas(sqlite, suppression);
      nv_bench::Pas(sqlite, fin);
    }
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
      rapport.Ajouter(t[1] / t[0]);
    }
    std::printf("SupprimerTous of %d sent SMS per slice, %d slices, %d runs (min / median / max)\n", NbSMS, NbTranches,
                NbRuns);
    bench::Ligne("through the local proxy (rights, array deletion)", temps[0], 1e3, "ms");
    bench::Ligne("SQLite :memory: one-row delete transactions", temps[1], 1e3, "ms");
    bench::Ligne("SQLite / ours", rapport, 1, "x", bench::Objectif(rapport, 1, false), "%.2f");
    state.counters["sqlite/nous"] = rapport.Mediane();
  }
  sqlite3_finalize(insertion);
  sqlite3_finalize(debut);
  sqlite3_finalize(suppression);
  sqlite3_finalize(fin);
  sqlite3_close(sqlite);
}

}  // namespace

BENCHMARK(BM_SupprimerTousContreSqlite)->Iterations(1)->Unit(benchmark::kMillisecond);
