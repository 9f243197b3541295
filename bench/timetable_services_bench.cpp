// Speed of an array deletion through a product-table service, as a client's call reaches the server:
// `SupprimerTableau` of 100,000 incompatible-teacher pairs with `OOT_ContinuerSiErreur`, through the
// calling-side proxy of `IServiceRelationProfsIncompatibles` (the 100,000 numbers marshalled as idents,
// read back by the serving proxy, the rights of the request asked of an extension that answers yes,
// then each pair deleted alone: reference checked, record destroyed, the deletion journalled), the whole bracketed as a
// request of the server (the journal flushed at its end); against SQLite in memory deleting the same number of rows by
// primary key with one prepared statement in one transaction, from a table with the same indexes (the pair unique, the
// reverse pair).
//
// The base: a product base made as the product benchmarks make it (base_produit_bench.h: a new base with
// the predefined articles of its tables, saved on its file; filled with valid records up to --articles
// N, none by default), then 400 teachers made by the tests' maker of records and saved; the services are the product's
// local proxy list built from the registration table, as the server builds it. The base lives on its
// file with its journal, so every committed deletion is appended to the journal as on the server.
//
// BM_SupprimerTableauContreSqlite refills both sides before each slice (untimed: 100,000 pairs made in
// one transaction), then times one deletion of the 100,000 on each side on the thread's CPU time,
// interleaved, two slices per run, three runs; it prints the minimum, median and maximum of each side and
// of the ratio ours / SQLite (goal: at most 1). The numbers go in ascending order, as a client's
// selection gives them, on both sides. Two more lines, for the reader of the figures: the same array
// deletion asked of the server's service directly (no marshalling, no rights) shows what the call layer
// adds; the same through the proxy with the numbers in descending order shows what the table's indexes
// cost by the position of the deleted entries (their entries are sorted arrays).
//
// Options before Google Benchmark's: --articles N (0: the articles the maker adds before the teachers).
// The files go to NV_BENCH_DOSSIER when set, else to the system's temporary folder. Built and run by
// scripts/bench (Release); no test checks the figures.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

#include "base_produit_bench.h"
#include "core/binary_formatter.h"
#include "core/erreur.h"
#include "core/flux.h"
#include "core/serialisation.h"
#include "droits_accordes_bench.h"
#include "invocateur_local_bench.h"
#include "kernel/proxies_services.h"
#include "mesures_bench.h"
#include "model/shared/table_drv_professeur.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/resultat_operation_tableau.h"
#include "model/timetable/service_zyv_relations_professeur.h"
#include "model/timetable/table_zyv_relations_professeur.h"
#include "net/services/droits_services.h"
#include "net/services/exceptions_services.h"
#include "net/services/proxies_generiques.h"
#include "net/services/proxies_services_locaux.h"
#include "sqlite_bench.h"

namespace bench_services_zyv {
namespace {

using bench::Serie;
using bench::TempsProcesseur;

constexpr uint32_t NbSuppressions = 100'000;
constexpr uint32_t NbProfesseurs = 400;  // 160,000 ordered pairs
constexpr int NbTranches = 2;
constexpr int NbRuns = 3;
uint32_t GArticles = 0;

// Our side: the product base on its file, the teachers of the pairs, the product's services.
struct Produit {
  explicit Produit(const std::string& ANom) : B(ANom) {
    bench_base_zyv::RemplirBase(B, ANom, GArticles);
    nv::test::TFabriqueArticles fabrique(*B.BaseXi, nv::test::JeuZYV());
    for (uint32_t i = 0; i < NbProfesseurs; ++i) Professeurs.push_back(fabrique.Creer("TXiProfesseur", true));
    // The teachers folded into the file, so that the journal holds only the pairs.
    nv::IPtr<nv::IErreur> erreur;
    B.NetBase->EcrireBase(nullptr, nullptr, nullptr, erreur);
    bench_base_zyv::Verifier(erreur, "enregistrement des professeurs");
    Liste = nv::UniqueObjet<nv::TProxiesServicesLocauxZYV>(
        nv::Creer<nv::TProxiesServicesLocauxZYV>(B.BaseXi, static_cast<nv::TNetBase*>(B.NetBase)));
    Initiales = Table()->NombreArticles();
  }
  ~Produit() { Liste.reset(); }
  Produit(const Produit&) = delete;
  Produit& operator=(const Produit&) = delete;

  nv::TXiRelationProfsIncompatibles* Table() const { return B.BaseXi->FRelationProfsIncompatibles; }

  // The 100,000 pairs made again in one committed (journalled) transaction; their numbers in Numeros.
  void Remplir() {
    Numeros.clear();
    Numeros.reserve(NbSuppressions);
    nv::IPtr<nv::ITransactionBase> transaction = B.BaseXi->CreerTransaction(false);
    for (uint32_t k = 0; k < NbSuppressions; ++k) {
      nv::TypeRelationProfsIncompatibles paire;
      Table()->InitialiserArticle(paire);
      paire.NumeroProf1 = Professeurs[k / NbProfesseurs];
      paire.NumeroProf2 = Professeurs[k % NbProfesseurs];
      Numeros.push_back(Table()->CreerCS(paire));
    }
    transaction->Commit();
    Requete([] {});
  }
  // AFaire as the server runs a request: the journal's flush at its end.
  template <class F>
  void Requete(F AFaire) {
    bench_base_zyv::Requete(B, AFaire);
  }
  void VerifierVide(const char* ACote) const {
    if (Table()->NombreArticles() != Initiales)
      throw std::runtime_error(std::string(ACote) + ": pairs left after SupprimerTableau");
  }

  bench_base_zyv::Base B;
  std::vector<uint32_t> Professeurs;
  nv::UniqueObjet<nv::TProxiesServicesLocauxZYV> Liste;
  nv::TCardinalDynArray Numeros;
  uint64_t Initiales = 0;
};

// A calling-side proxy of the service registered under I::IID on AListe, read from the serving proxy's
// description in the base's context, its calls handed to the serving proxy.
template <class I>
nv::IPtr<I> Client(nv::TListeProxiesServicesInvocables* AListe, nv::IContexteSerialisation* AContexte,
                   nv::IPtr<nv::TProxyServiceInvocable>& AProxy) {
  nv::TMemoryStream description;
  nv::IPtr<nv::IBinaryFormatter> ecriture(nv::Creer<nv::TBinaryFormatter>(nullptr, true, &description, false));
  ecriture->SerialiserObjet(nv::ConversionDynamique<nv::TObject>(AListe->GetProxy(I::IID).get()),
                            nv::TFSComplet::ClasseFormat());
  description.Seek(0, nv::soBeginning);
  nv::IPtr<nv::IBinaryFormatter> lecture(nv::Creer<nv::TBinaryFormatter>(nullptr, true, &description, false));
  lecture->SetContexte(AContexte);
  AProxy = nv::LireProxyServiceInvocable(lecture.get());
  AProxy->SetInvocateur(nv::IPtr<nv::IInvocateurService>(nv::Creer<nv::TInvocateurLocalBanc>(AListe, AContexte)));
  return nv::As<I>(AProxy.get());
}

// SQLite's side: the same pairs by primary key, the pair unique, the reverse pair indexed.
struct Reference : nv_bench::TBaseSqliteMemoire {
  Reference() {
    nv_bench::Executer(Base,
                       "CREATE TABLE incompatibles (numero INTEGER PRIMARY KEY, prof1 INTEGER NOT NULL, "
                       "prof2 INTEGER NOT NULL, UNIQUE (prof1, prof2));"
                       "CREATE INDEX incompatibles_prof2 ON incompatibles (prof2, prof1);");
    Insertion = Preparer("INSERT INTO incompatibles VALUES (?, ?, ?)");
    Suppression = Preparer("DELETE FROM incompatibles WHERE numero = ?");
    Debut = Preparer("BEGIN");
    Fin = Preparer("COMMIT");
  }
  ~Reference() {
    for (sqlite3_stmt* s : {Insertion, Suppression, Debut, Fin}) sqlite3_finalize(s);
  }
  void Remplir() {
    Pas(Debut);
    for (uint32_t k = 0; k < NbSuppressions; ++k) {
      sqlite3_bind_int(Insertion, 1, static_cast<int>(k + 1));
      sqlite3_bind_int(Insertion, 2, static_cast<int>(k / NbProfesseurs + 1));
      sqlite3_bind_int(Insertion, 3, static_cast<int>(k % NbProfesseurs + 1));
      Pas(Insertion);
    }
    Pas(Fin);
  }
  void Supprimer() {
    const int avant = sqlite3_total_changes(Base);
    Pas(Debut);
    for (uint32_t k = 0; k < NbSuppressions; ++k) {
      sqlite3_bind_int(Suppression, 1, static_cast<int>(k + 1));
      Pas(Suppression);
    }
    Pas(Fin);
    if (sqlite3_total_changes(Base) - avant != static_cast<int>(NbSuppressions))
      throw std::runtime_error("SQLite: rows left after the deletion");
  }
  sqlite3_stmt* Insertion = nullptr;
  sqlite3_stmt* Suppression = nullptr;
  sqlite3_stmt* Debut = nullptr;
  sqlite3_stmt* Fin = nullptr;
};

void BM_SupprimerTableauContreSqlite(benchmark::State& state) {
  bench::GarderLaMemoire();
  nv::DeclarerProxiesGeneriques();
  nv::DeclarerExceptionsServices();
  nv::DeclarerResultats();
  bench::TDossierTemporaire dossier{"nv_bench_services_zyv_"};
  const std::string nom = dossier.Chemin + "/Base.zyv";
  nv_bench::TDroitsAccordesInstalles droits;
  try {
    Produit produit(nom);
    nv::IPtr<nv::IServiceRelationProfsIncompatibles> service;
    nv::GetService(produit.Liste.get(), service);
    nv::IPtr<nv::TProxyServiceInvocable> proxy;
    nv::IPtr<nv::IServiceRelationProfsIncompatibles> client = Client<nv::IServiceRelationProfsIncompatibles>(
        produit.Liste.get(), produit.B.NetBase->ContexteSerialisation(), proxy);
    Reference sqlite;
    std::printf("base: %.1f MB, %llu articles, %u teachers of the pairs\n",
                static_cast<double>(std::filesystem::file_size(nom)) / 1e6,
                static_cast<unsigned long long>(produit.B.Lignes()), NbProfesseurs);

    // One side's array deletion, timed as a request of the server.
    auto supprimer = [&](nv::IServiceRelationProfsIncompatibles& AService, const char* ACote,
                         bool ADecroissant = false) {
      produit.Remplir();
      if (ADecroissant) std::reverse(produit.Numeros.begin(), produit.Numeros.end());
      const double debut = TempsProcesseur();
      nv::IPtr<nv::IResultat> resultat;
      produit.Requete([&] {
        resultat = AService.SupprimerTableau(produit.Numeros, nv::TypeOptionOperationTableau::OOT_ContinuerSiErreur);
      });
      const double temps = TempsProcesseur() - debut;
      if (resultat) throw std::runtime_error(std::string(ACote) + ": " + resultat->GetMessage());
      produit.VerifierVide(ACote);
      return temps;
    };
    for (auto _ : state) {
      Serie nous, direct, decroissant, reference, rapport;
      for (int run = 0; run < NbRuns; ++run) {
        double t[4] = {};
        for (int tranche = 0; tranche < NbTranches; ++tranche) {
          t[0] += supprimer(*client, "through the proxy");
          sqlite.Remplir();
          const double debut = TempsProcesseur();
          sqlite.Supprimer();
          t[1] += TempsProcesseur() - debut;
          t[2] += supprimer(*service, "the service directly");
          t[3] += supprimer(*client, "descending numbers", true);
        }
        nous.Ajouter(t[0] / NbTranches);
        reference.Ajouter(t[1] / NbTranches);
        direct.Ajouter(t[2] / NbTranches);
        decroissant.Ajouter(t[3] / NbTranches);
        rapport.Ajouter(t[0] / t[1]);
      }
      std::printf(
          "SupprimerTableau of %u incompatible-teacher pairs (OOT_ContinuerSiErreur), %d slices, %d runs "
          "(min / median / max)\n",
          NbSuppressions, NbTranches, NbRuns);
      bench::Ligne("through the proxy (marshalled, rights, journal)", nous, 1e3, "ms");
      bench::Ligne("SQLite :memory: DELETE by key, one transaction", reference, 1e3, "ms");
      bench::Ligne("the server's service directly (journal)", direct, 1e3, "ms");
      bench::Ligne("through the proxy, numbers descending", decroissant, 1e3, "ms");
      bench::Ligne("ours (proxy) / SQLite", rapport, 1, "x", bench::Objectif(rapport, 1, true), "%.2f");
      state.counters["nous/sqlite"] = rapport.Mediane();
    }
    client = nullptr;
    proxy = nullptr;
    service = nullptr;
  } catch (const std::exception& e) {
    state.SkipWithError(e.what());
  }
}

}  // namespace
}  // namespace bench_services_zyv

BENCHMARK(bench_services_zyv::BM_SupprimerTableauContreSqlite)->Iterations(1)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) { return bench_base_zyv::MainAvecArticles(argc, argv, bench_services_zyv::GArticles); }
