// The table kernel against SQLite in memory on the same work: 1,000,000 creations into a table with
// two secondary indexes (a unique one on the code, a non-unique one on the group), 1,000,000 point
// look-ups by code, then one full walk in code order. Each benchmark runs once and reports both times,
// their ratio (kernel / SQLite) and the kernel's memory per article against the raw record size.
// Both kernel indexes keep the image of their integer key next to each entry (DefinirPrefixe), as
// indexes over integer fields should: the memory figure counts those images (4 bytes per entry).
// Run by hand on a Release build; the figures are not checked by any test.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <random>
#include <stdexcept>
#include <vector>

#include "core/infos_champs.h"
#include "core/type_info.h"
#include "kernel/index_xi.h"
#include "kernel/xi.h"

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

using bench_xi::TypeArticleBench;
using Horloge = std::chrono::steady_clock;

constexpr int32_t NbArticles = 1'000'000;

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

size_t OctetsAlloues() {
  const struct mallinfo2 m = mallinfo2();
  return m.uordblks + m.hblkhd;
}

double Secondes(Horloge::time_point ADebut) { return std::chrono::duration<double>(Horloge::now() - ADebut).count(); }

// The same data for both engines: codes created in ascending order, groups pseudo-random, look-ups
// in a shuffled order.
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

struct Mesures {
  double Creation = 0, Recherche = 0, Parcours = 0;
  double Total() const { return Creation + Recherche + Parcours; }
};

Mesures MesurerNoyau(const Donnees& AData, double& AOctetsParArticle, int64_t& ASomme) {
  Mesures m;
  const size_t avant = OctetsAlloues();
  auto* table = nv::Creer<nv::TXiType<TypeArticleBench>>();
  auto* parCode = new TIndexBench(*table, 1, "Code", true);
  new TIndexBench(*table, 2, "Groupe", false);
  auto debut = Horloge::now();
  for (int32_t i = 0; i < NbArticles; ++i) {
    const TypeArticleBench article{static_cast<uint32_t>(i + 1), i, AData.Groupes[static_cast<size_t>(i)], i};
    table->CreerArticle_Untyped(&article);
  }
  parCode->NombreArticlesIndex();  // places the pending articles
  table->IndexComparaison(2)->NombreArticlesIndex();
  m.Creation = Secondes(debut);
  AOctetsParArticle = static_cast<double>(OctetsAlloues() - avant) / NbArticles;

  TypeArticleBench masque{};
  debut = Horloge::now();
  for (int32_t code : AData.Recherches) {
    masque.Code = code;
    ASomme += parCode->TrouverNumero_(&masque, 0);
  }
  m.Recherche = Secondes(debut);

  debut = Horloge::now();
  uint32_t rang = 1, numero = parCode->NumeroDuRang(1);
  int32_t visites = 0;
  for (; numero != 0; parCode->ParcoursSuivant(rang, numero), ++visites)
    ASomme += static_cast<const TypeArticleBench*>(table->ContenuArticle_(numero))->Valeur;
  m.Parcours = Secondes(debut);
  if (visites != NbArticles) throw std::runtime_error("parcours incomplet");
  table->Free();
  return m;
}

void Verifier(int ACode, sqlite3* ABase) {
  if (ACode != SQLITE_OK && ACode != SQLITE_DONE && ACode != SQLITE_ROW)
    throw std::runtime_error(sqlite3_errmsg(ABase));
}

Mesures MesurerSqlite(const Donnees& AData, int64_t& ASomme) {
  Mesures m;
  sqlite3* base = nullptr;
  Verifier(sqlite3_open(":memory:", &base), base);
  auto executer = [&](const char* ASql) { Verifier(sqlite3_exec(base, ASql, nullptr, nullptr, nullptr), base); };
  executer(
      "CREATE TABLE article (numero INTEGER PRIMARY KEY, ident INTEGER, code INTEGER, groupe INTEGER, valeur INTEGER)");
  executer("CREATE UNIQUE INDEX par_code ON article(code)");
  executer("CREATE INDEX par_groupe ON article(groupe)");
  sqlite3_stmt *inserer = nullptr, *chercher = nullptr, *parcourir = nullptr;
  Verifier(sqlite3_prepare_v2(base, "INSERT INTO article (ident, code, groupe, valeur) VALUES (?, ?, ?, ?)", -1,
                              &inserer, nullptr),
           base);
  Verifier(sqlite3_prepare_v2(base, "SELECT numero FROM article WHERE code = ?", -1, &chercher, nullptr), base);
  Verifier(sqlite3_prepare_v2(base, "SELECT valeur FROM article ORDER BY code", -1, &parcourir, nullptr), base);

  auto debut = Horloge::now();
  executer("BEGIN");
  for (int32_t i = 0; i < NbArticles; ++i) {
    sqlite3_bind_int(inserer, 1, i + 1);
    sqlite3_bind_int(inserer, 2, i);
    sqlite3_bind_int(inserer, 3, AData.Groupes[static_cast<size_t>(i)]);
    sqlite3_bind_int(inserer, 4, i);
    Verifier(sqlite3_step(inserer), base);
    sqlite3_reset(inserer);
  }
  executer("COMMIT");
  m.Creation = Secondes(debut);

  debut = Horloge::now();
  for (int32_t code : AData.Recherches) {
    sqlite3_bind_int(chercher, 1, code);
    if (sqlite3_step(chercher) == SQLITE_ROW) ASomme += sqlite3_column_int(chercher, 0);
    sqlite3_reset(chercher);
  }
  m.Recherche = Secondes(debut);

  debut = Horloge::now();
  while (sqlite3_step(parcourir) == SQLITE_ROW) ASomme += sqlite3_column_int(parcourir, 0);
  m.Parcours = Secondes(debut);

  sqlite3_finalize(inserer);
  sqlite3_finalize(chercher);
  sqlite3_finalize(parcourir);
  sqlite3_close(base);
  return m;
}

void BM_XiContreSqlite(benchmark::State& AState) {
  const Donnees data;
  for (auto _ : AState) {
    double octets = 0;
    int64_t sommeNoyau = 0, sommeSqlite = 0;
    const Mesures noyau = MesurerNoyau(data, octets, sommeNoyau);
    const Mesures sqlite = MesurerSqlite(data, sommeSqlite);
    benchmark::DoNotOptimize(sommeNoyau);
    benchmark::DoNotOptimize(sommeSqlite);
    std::printf("%-12s %10s %10s %8s\n", "phase", "noyau s", "sqlite s", "ratio");
    const auto ligne = [](const char* AEtape, double ANoyau, double ASqlite) {
      std::printf("%-12s %10.3f %10.3f %8.2f\n", AEtape, ANoyau, ASqlite, ANoyau / ASqlite);
    };
    ligne("creation", noyau.Creation, sqlite.Creation);
    ligne("recherche", noyau.Recherche, sqlite.Recherche);
    ligne("parcours", noyau.Parcours, sqlite.Parcours);
    ligne("total", noyau.Total(), sqlite.Total());
    std::printf("memoire noyau : %.1f octets par article (enregistrement brut : %zu octets)\n", octets,
                sizeof(TypeArticleBench));
    AState.counters["noyau_s"] = noyau.Total();
    AState.counters["sqlite_s"] = sqlite.Total();
    AState.counters["ratio"] = noyau.Total() / sqlite.Total();
    AState.counters["octets_par_article"] = octets;
  }
}
BENCHMARK(BM_XiContreSqlite)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
