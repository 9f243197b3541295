// The merge framework's find-or-create against SQLite in memory on the same rows: 200,000 subjects of a
// source base brought into a destination, each looked up by its code in a destination index and created
// when absent, its translation source number -> destination number recorded. Two cases: an empty
// destination (every row created) and a destination already holding the same rows (every row found).
// SQLite's side runs, per row, an `INSERT OR IGNORE` into a table with a unique index on the code, then a
// `SELECT` of the row's number by that index, and keeps the pair in an array.
//
// Both sides run in one process, interleaved in slices of 20,000 rows (a slice of ours, then the same
// slice of SQLite), each slice timed on this thread's CPU time. Ours reads each source record out of its
// table, as the framework's walk does, and creates through the destination net table (a fresh ident, the
// change recorded). Three runs; each line gives minimum / median / maximum. Goal: ours within 2 times
// SQLite's time (SQLite / ours at least 0.5). Built and run by scripts/bench (Release); no test checks
// the figures.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "exchange/merge/fusion_bases.h"
#include "kernel/support/base_reseau_fixtures.h"
#include "mesures_bench.h"
#include "sqlite_bench.h"

namespace {

using bench::Serie;
using bench::TempsProcesseur;
using nv_test_reseau::TBaseReseauFixture;
using nv_test_reseau::TXiMatieresReseau;
using nv_test_xi::TIndexParChamps;
using nv_test_xi::TypeMatiereTest;

constexpr int32_t NbArticles = 200'000;
constexpr int32_t NbTranches = 10;
constexpr int32_t ParTranche = NbArticles / NbTranches;
constexpr int32_t NbRuns = 3;

std::string Code(int32_t AIndice) {
  char t[16];
  std::snprintf(t, sizeof t, "M%07d", AIndice);
  return t;
}

// The member: find or create by code; its tables bound by hand so that the slices can drive it.
class TFusionMatiereBench : public nv::TFusionTable<TypeMatiereTest, TXiMatieresReseau> {
 public:
  TFusionMatiereBench() : TFusionTable(nv::TypeModesFusion{nv::MF_Fusion}) {}
  void Lier(nv::TNetXi* ANetDest, nv::TIndexXi* AIndex) {
    InitialiserTables();
    SetNetTableDest(ANetDest);
    FIndex = AIndex;
  }
  uint32_t TrouverOuCreer(uint32_t ANumeroSrc, TypeMatiereTest& AArticle) {
    nv::IPtr<nv::IErreur> erreur;
    return TrouverOuCreerArticle(FIndex, ANumeroSrc, AArticle, 0, erreur);
  }

 protected:
  void FusionnerArticleT(uint32_t, TypeMatiereTest, nv::IPtr<nv::IErreur>&) override {}

 private:
  nv::TIndexXi* FIndex = nullptr;
};

class TFusionBench : public nv::TFusionBases {
  NV_CLASSE(TFusionBench, nv::TFusionBases)
 public:
  using TFusionBases::TFusionBases;
  TFusionMatiereBench* Membre = nullptr;

 protected:
  void DeclarerFusionTables() override {
    Membre = new TFusionMatiereBench();
    AjouterFusionTable(Membre);
  }
};

void CreerNet(TBaseReseauFixture& ABase, int32_t ANombre) {
  for (int32_t i = 0; i < ANombre; ++i) {
    TypeMatiereTest m{0, Code(i).c_str(), i % 7, i};
    uint32_t numero = 0;
    if (ABase.NetMatieres()->CreerArticle(&m, numero)) throw std::runtime_error("creation");
  }
}

// Ours: a source of the rows, a destination empty or holding them, the run's translator.
class CoteFusion {
 public:
  explicit CoteFusion(bool ADestinationPleine) : FSource(std::string(), 1), FDest(std::string(), 0) {
    CreerNet(FSource, NbArticles);
    FIndex = new TIndexParChamps(*FDest.Matieres(), 11, {"Code"}, true);
    if (ADestinationPleine) CreerNet(FDest, NbArticles);
    FFusion.reset(nv::Creer<TFusionBench>(FSource.NetBase, FDest.NetBase));
    FFusion->Membre->Lier(FDest.NetMatieres(), FIndex);
    FNumeros = FSource.Matieres()->IndexCreation()->NumerosArticles();
  }
  void Tranche(int32_t ATranche) {
    TypeMatiereTest tampon{};
    const double debut = TempsProcesseur();
    for (int32_t i = ATranche * ParTranche; i < (ATranche + 1) * ParTranche; ++i) {
      const uint32_t numero = FNumeros[static_cast<size_t>(i)];
      FSource.Matieres()->GetContenuArticle_(numero, &tampon);
      Total.Ajouter(FFusion->Membre->TrouverOuCreer(numero, tampon));
    }
    Temps += TempsProcesseur() - debut;
  }
  double Temps = 0;
  bench::Total Total;

 private:
  TBaseReseauFixture FSource, FDest;
  TIndexParChamps* FIndex;
  nv::UniqueObjet<TFusionBench> FFusion;
  std::vector<uint32_t> FNumeros;
};

// SQLite: the same rows, the same destination, the pairs in an array.
class CoteSqlite {
 public:
  explicit CoteSqlite(bool ADestinationPleine) : FTranslations(NbArticles + 1) {
    nv_bench::Executer(FBase.Base,
                       "CREATE TABLE matiere (numero INTEGER PRIMARY KEY, ident INTEGER, code TEXT, groupe INTEGER, "
                       "ordre INTEGER)");
    nv_bench::Executer(FBase.Base, "CREATE UNIQUE INDEX par_code ON matiere(code)");
    FInserer = FBase.Preparer("INSERT OR IGNORE INTO matiere (ident, code, groupe, ordre) VALUES (?, ?, ?, ?)");
    FChercher = FBase.Preparer("SELECT numero FROM matiere WHERE code = ?");
    for (int32_t i = 0; i < NbArticles; ++i) FCodes.push_back(Code(i));
    if (ADestinationPleine) {
      nv_bench::Executer(FBase.Base, "BEGIN");
      for (int32_t i = 0; i < NbArticles; ++i) Inserer(i);
      nv_bench::Executer(FBase.Base, "COMMIT");
    }
  }
  ~CoteSqlite() {
    sqlite3_finalize(FInserer);
    sqlite3_finalize(FChercher);
  }
  CoteSqlite(const CoteSqlite&) = delete;
  CoteSqlite& operator=(const CoteSqlite&) = delete;

  void Tranche(int32_t ATranche) {
    const double debut = TempsProcesseur();
    nv_bench::Executer(FBase.Base, "BEGIN");
    for (int32_t i = ATranche * ParTranche; i < (ATranche + 1) * ParTranche; ++i) {
      Inserer(i);
      sqlite3_bind_text(FChercher, 1, FCodes[static_cast<size_t>(i)].c_str(), -1, SQLITE_STATIC);
      uint32_t numero = 0;
      if (sqlite3_step(FChercher) == SQLITE_ROW) numero = static_cast<uint32_t>(sqlite3_column_int(FChercher, 0));
      sqlite3_reset(FChercher);
      FTranslations[static_cast<size_t>(i) + 1] = numero;
      Total.Ajouter(numero);
    }
    nv_bench::Executer(FBase.Base, "COMMIT");
    Temps += TempsProcesseur() - debut;
  }
  double Temps = 0;
  bench::Total Total;

 private:
  void Inserer(int32_t AIndice) {
    sqlite3_bind_int(FInserer, 1, AIndice + 1);
    sqlite3_bind_text(FInserer, 2, FCodes[static_cast<size_t>(AIndice)].c_str(), -1, SQLITE_STATIC);
    sqlite3_bind_int(FInserer, 3, AIndice % 7);
    sqlite3_bind_int(FInserer, 4, AIndice);
    FBase.Pas(FInserer);
  }

  nv_bench::TBaseSqliteMemoire FBase;
  sqlite3_stmt* FInserer = nullptr;
  sqlite3_stmt* FChercher = nullptr;
  std::vector<std::string> FCodes;
  std::vector<uint32_t> FTranslations;
};

void Comparer(const char* ANom, bool ADestinationPleine) {
  Serie nous, sqlite;
  for (int32_t run = 0; run < NbRuns; ++run) {
    CoteFusion fusion(ADestinationPleine);
    CoteSqlite base(ADestinationPleine);
    for (int32_t t = 0; t < NbTranches; ++t) {
      fusion.Tranche(t);
      base.Tranche(t);
    }
    bench::Comparer(ANom, fusion.Total, base.Total);
    nous.Ajouter(fusion.Temps);
    sqlite.Ajouter(base.Temps);
  }
  std::printf("%s (%d rows, s):\n", ANom, NbArticles);
  bench::RapportContreSqlite("find or create, ours", "INSERT OR IGNORE + SELECT, SQLite", nous, sqlite, 0.5);
}

void BM_TrouverOuCreerContreSqlite(benchmark::State& AState) {
  bench::GarderLaMemoire();
  for (auto _ : AState) {
    Comparer("empty destination", false);
    Comparer("identical destination", true);
  }
}

}  // namespace

BENCHMARK(BM_TrouverOuCreerContreSqlite)->Iterations(1)->Unit(benchmark::kSecond);
