// The table kernel against SQLite in memory on the same work: 1,000,000 creations into a table with
// two secondary indexes (a unique one on the code, a non-unique one on the group), 1,000,000 point
// look-ups by code, then one full walk in code order.
//
// Both sides run in one process, interleaved in slices of 100,000 operations (a slice of the kernel,
// then the same slice of SQLite), each slice timed on this thread's CPU time; the kernel's pending
// non-unique articles are placed in its last creation slice. Three runs; each line gives minimum /
// median / maximum. Goal: the kernel at least 5 times faster than SQLite on the creations and on the
// look-ups. Memory: the kernel's bytes per article (the growth of the heap in use, as malloc counts it,
// during the kernel's own slices: SQLite's allocations fall between them) beside SQLite's own count of
// the memory it uses, in the same run.
// Both kernel indexes keep the image of their integer key next to each entry (DefinirPrefixe), as
// indexes over integer fields should: the memory figure counts those images (4 bytes per entry).
// Built and run by scripts/bench (Release); no test checks the figures.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <random>
#include <stdexcept>
#include <vector>

#include "core/infos_champs.h"
#include "core/type_info.h"
#include "kernel/index_xi.h"
#include "kernel/xi.h"
#include "mesures_bench.h"
#include "sqlite_bench.h"

namespace bench_xi {

struct TypeArticleBench {
  uint32_t Ident;
  int32_t Code;
  int32_t Groupe;
  int32_t Valeur;
};

}  // namespace bench_xi

NV_RECORD(bench_xi::TypeArticleBench, Ident, Code, Groupe, Valeur)

namespace {

using bench::Serie;
using bench::TempsProcesseur;
using bench_xi::TypeArticleBench;

constexpr int32_t NbArticles = 1'000'000;
constexpr int32_t NbTranches = 10;
constexpr int32_t ParTranche = NbArticles / NbTranches;
constexpr int32_t NbRuns = 3;

// A comparison index over named fields, as the typed tables declare theirs.
class TIndexBench : public nv::TIndexComparaison_ {
 public:
  TIndexBench(nv::TXi& AXi, int32_t ANum, const char* AChamp, bool AUnique)
      : TIndexComparaison_(AXi, ANum, ProcModeIndexationParDefaut(AUnique)) {
    FComparateur.CreateParNoms({AChamp}, AXi.GetInfosChamps());
    // The entries keep the image of the (integer) key: searches read no article.
    DefinirPrefixe(FComparateur.Prefixe());
  }
  int ComparaisonArticles(const void* A, const void* B, int32_t ANiveau) override {
    return FComparateur.Comparer(A, B, ANiveau <= 0 ? 0 : ANiveau);
  }
  std::vector<nv::TInfoChamp*> ChampsCompares() const override { return FComparateur.GetChamps(); }

 private:
  nv::TypeComparateurChamps FComparateur;
};

int64_t OctetsAlloues() {
  const struct mallinfo2 m = mallinfo2();
  return static_cast<int64_t>(m.uordblks + m.hblkhd);
}

// The same data for both sides: codes created in ascending order, groups pseudo-random, look-ups in a
// shuffled order.
struct Donnees {
  std::vector<int32_t> Groupes;
  std::vector<int32_t> Recherches;
  Donnees() : Groupes(NbArticles), Recherches(NbArticles) {
    std::mt19937 alea(42);
    for (int32_t i = 0; i < NbArticles; ++i) {
      Groupes[static_cast<size_t>(i)] = static_cast<int32_t>(alea() % 1000);
      Recherches[static_cast<size_t>(i)] = i;
    }
    std::shuffle(Recherches.begin(), Recherches.end(), alea);
  }
};

// Times of one side in one run, and what its work added up to (both sides must agree).
struct Mesures {
  double Creation = 0, Recherche = 0, Parcours = 0;
  int64_t SommeRecherches = 0, SommeParcours = 0;
  double OctetsParArticle = 0;
};

template <class F>
double Chronometrer(F&& ATravail) {
  const double debut = TempsProcesseur();
  ATravail();
  return TempsProcesseur() - debut;
}

// The kernel's side: a table with the two indexes, worked on slice by slice.
class CoteNoyau {
 public:
  explicit CoteNoyau(const Donnees& AData) : FData(AData) {
    const int64_t avant = OctetsAlloues();
    FTable = nv::Creer<nv::TXiType<TypeArticleBench>>();
    FParCode = new TIndexBench(*FTable, 1, "Code", true);
    new TIndexBench(*FTable, 2, "Groupe", false);
    FOctets = OctetsAlloues() - avant;
  }
  ~CoteNoyau() { FTable->Free(); }
  CoteNoyau(const CoteNoyau&) = delete;
  CoteNoyau& operator=(const CoteNoyau&) = delete;

  void Creer(int32_t ATranche) {
    const int64_t avant = OctetsAlloues();
    FMesures.Creation += Chronometrer([&] {
      for (int32_t i = ATranche * ParTranche; i < (ATranche + 1) * ParTranche; ++i) {
        const TypeArticleBench article{static_cast<uint32_t>(i + 1), i, FData.Groupes[static_cast<size_t>(i)], i};
        FTable->CreerArticle_Untyped(&article);
      }
      if (ATranche == NbTranches - 1) {
        FParCode->NombreArticlesIndex();  // places the pending articles
        FTable->IndexComparaison(2)->NombreArticlesIndex();
      }
    });
    FOctets += OctetsAlloues() - avant;
    if (ATranche == NbTranches - 1) FMesures.OctetsParArticle = static_cast<double>(FOctets) / NbArticles;
  }
  void Chercher(int32_t ATranche) {
    TypeArticleBench masque{};
    FMesures.Recherche += Chronometrer([&] {
      for (int32_t i = ATranche * ParTranche; i < (ATranche + 1) * ParTranche; ++i) {
        masque.Code = FData.Recherches[static_cast<size_t>(i)];
        FMesures.SommeRecherches += FParCode->TrouverNumero_(&masque, 0);
      }
    });
  }
  void Parcourir() {
    int32_t visites = 0;
    FMesures.Parcours += Chronometrer([&] {
      uint32_t rang = 1, numero = FParCode->NumeroDuRang(1);
      for (; numero != 0; FParCode->ParcoursSuivant(rang, numero), ++visites)
        FMesures.SommeParcours += static_cast<const TypeArticleBench*>(FTable->ContenuArticle_(numero))->Valeur;
    });
    if (visites != NbArticles) throw std::runtime_error("parcours incomplet");
  }
  const Mesures& Resultat() const { return FMesures; }

 private:
  const Donnees& FData;
  nv::TXiType<TypeArticleBench>* FTable;
  TIndexBench* FParCode;
  int64_t FOctets = 0;  // the heap's growth during this side's own work
  Mesures FMesures;
};

void Verifier(int ACode, sqlite3* ABase) {
  if (ACode != SQLITE_OK && ACode != SQLITE_DONE && ACode != SQLITE_ROW)
    throw std::runtime_error(sqlite3_errmsg(ABase));
}

// SQLite's side: the same table and indexes in a memory database.
class CoteSqlite {
 public:
  explicit CoteSqlite(const Donnees& AData) : FData(AData) {
    FAvant = sqlite3_memory_used();
    Verifier(sqlite3_open(":memory:", &FBase), FBase);
    Executer(
        "CREATE TABLE article (numero INTEGER PRIMARY KEY, ident INTEGER, code INTEGER, groupe INTEGER, valeur "
        "INTEGER)");
    Executer("CREATE UNIQUE INDEX par_code ON article(code)");
    Executer("CREATE INDEX par_groupe ON article(groupe)");
    Verifier(sqlite3_prepare_v2(FBase, "INSERT INTO article (ident, code, groupe, valeur) VALUES (?, ?, ?, ?)", -1,
                                &FInserer, nullptr),
             FBase);
    Verifier(sqlite3_prepare_v2(FBase, "SELECT numero FROM article WHERE code = ?", -1, &FChercher, nullptr), FBase);
    Verifier(sqlite3_prepare_v2(FBase, "SELECT valeur FROM article ORDER BY code", -1, &FParcourir, nullptr), FBase);
  }
  ~CoteSqlite() {
    sqlite3_finalize(FInserer);
    sqlite3_finalize(FChercher);
    sqlite3_finalize(FParcourir);
    sqlite3_close(FBase);
  }
  CoteSqlite(const CoteSqlite&) = delete;
  CoteSqlite& operator=(const CoteSqlite&) = delete;

  void Creer(int32_t ATranche) {
    FMesures.Creation += Chronometrer([&] {
      Executer("BEGIN");
      for (int32_t i = ATranche * ParTranche; i < (ATranche + 1) * ParTranche; ++i) {
        sqlite3_bind_int(FInserer, 1, i + 1);
        sqlite3_bind_int(FInserer, 2, i);
        sqlite3_bind_int(FInserer, 3, FData.Groupes[static_cast<size_t>(i)]);
        sqlite3_bind_int(FInserer, 4, i);
        Verifier(sqlite3_step(FInserer), FBase);
        sqlite3_reset(FInserer);
      }
      Executer("COMMIT");
    });
    if (ATranche == NbTranches - 1)
      FMesures.OctetsParArticle = static_cast<double>(sqlite3_memory_used() - FAvant) / NbArticles;
  }
  void Chercher(int32_t ATranche) {
    FMesures.Recherche += Chronometrer([&] {
      for (int32_t i = ATranche * ParTranche; i < (ATranche + 1) * ParTranche; ++i) {
        sqlite3_bind_int(FChercher, 1, FData.Recherches[static_cast<size_t>(i)]);
        if (sqlite3_step(FChercher) == SQLITE_ROW) FMesures.SommeRecherches += sqlite3_column_int(FChercher, 0);
        sqlite3_reset(FChercher);
      }
    });
  }
  void Parcourir() {
    FMesures.Parcours += Chronometrer([&] {
      while (sqlite3_step(FParcourir) == SQLITE_ROW) FMesures.SommeParcours += sqlite3_column_int(FParcourir, 0);
      sqlite3_reset(FParcourir);
    });
  }
  const Mesures& Resultat() const { return FMesures; }

 private:
  void Executer(const char* ASql) { nv_bench::Executer(FBase, ASql); }

  const Donnees& FData;
  sqlite3* FBase = nullptr;
  sqlite3_stmt *FInserer = nullptr, *FChercher = nullptr, *FParcourir = nullptr;
  int64_t FAvant;
  Mesures FMesures;
};

void BM_XiContreSqlite(benchmark::State& AState) {
  bench::GarderLaMemoire();
  const Donnees data;
  for (auto _ : AState) {
    Serie creationNoyau, creationSqlite, rechercheNoyau, rechercheSqlite, parcoursNoyau, parcoursSqlite;
    Serie rapportCreation, rapportRecherche, rapportParcours, octetsNoyau, octetsSqlite;
    for (int32_t run = 0; run < NbRuns; ++run) {
      CoteNoyau noyau(data);
      CoteSqlite sqlite(data);
      for (int32_t t = 0; t < NbTranches; ++t) {
        noyau.Creer(t);
        sqlite.Creer(t);
      }
      for (int32_t t = 0; t < NbTranches; ++t) {
        noyau.Chercher(t);
        sqlite.Chercher(t);
      }
      noyau.Parcourir();
      sqlite.Parcourir();
      const Mesures& n = noyau.Resultat();
      const Mesures& s = sqlite.Resultat();
      // Article numbers and SQLite's row numbers both start at 1 in creation order.
      if (n.SommeRecherches != s.SommeRecherches || n.SommeParcours != s.SommeParcours)
        std::printf("WARNING: the kernel and SQLite found different articles\n");
      creationNoyau.Ajouter(n.Creation);
      creationSqlite.Ajouter(s.Creation);
      rechercheNoyau.Ajouter(n.Recherche);
      rechercheSqlite.Ajouter(s.Recherche);
      parcoursNoyau.Ajouter(n.Parcours);
      parcoursSqlite.Ajouter(s.Parcours);
      rapportCreation.Ajouter(s.Creation / n.Creation);
      rapportRecherche.Ajouter(s.Recherche / n.Recherche);
      rapportParcours.Ajouter(s.Parcours / n.Parcours);
      octetsNoyau.Ajouter(n.OctetsParArticle);
      octetsSqlite.Ajouter(s.OctetsParArticle);
    }
    std::printf("1,000,000 articles, %d interleaved slices, thread CPU time, %d runs (min / median / max)\n",
                NbTranches, NbRuns);
    bench::Ligne("kernel: creations", creationNoyau, 1e3, "ms");
    bench::Ligne("SQLite :memory:: creations", creationSqlite, 1e3, "ms");
    bench::Ligne("kernel: look-ups by code", rechercheNoyau, 1e3, "ms");
    bench::Ligne("SQLite :memory:: look-ups by code", rechercheSqlite, 1e3, "ms");
    bench::Ligne("kernel: walk in code order", parcoursNoyau, 1e3, "ms");
    bench::Ligne("SQLite :memory:: walk in code order", parcoursSqlite, 1e3, "ms");
    bench::Ligne("SQLite / kernel: creations", rapportCreation, 1, "", bench::Objectif(rapportCreation, 5, false));
    bench::Ligne("SQLite / kernel: look-ups", rapportRecherche, 1, "", bench::Objectif(rapportRecherche, 5, false));
    bench::Ligne("SQLite / kernel: walk", rapportParcours, 1, "");
    bench::Ligne("kernel: heap bytes per article", octetsNoyau, 1, "B", "raw record: 16 bytes", "%.1f");
    bench::Ligne("SQLite: its memory per article", octetsSqlite, 1, "B", {}, "%.1f");
    AState.counters["creation_sqlite_sur_noyau"] = rapportCreation.Mediane();
    AState.counters["recherche_sqlite_sur_noyau"] = rapportRecherche.Mediane();
  }
}
BENCHMARK(BM_XiContreSqlite)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
