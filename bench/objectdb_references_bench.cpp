// The exchange object database's references against SQLite's foreign keys.
//   10,000 parent articles, each referenced by one article of each of two tables through an indexed
//   reference field under RSR_Suppression (20,000 referencing articles). The search of the articles that
//   reference each parent in turn (`TReferentiel::ChercherReferencants`, both fields, shuffled order),
//   then the deletion of every parent (`SupprimerArticle`: the test of the deletion rules, then the
//   cascade through both tables, 30,000 articles gone); against SQLite :memory: with the same three
//   tables, an index on each referencing column, `REFERENCES ... ON DELETE CASCADE` under
//   `PRAGMA foreign_keys = ON`, searched by a prepared SELECT on both tables and deleted by a prepared
//   DELETE in one transaction. The rows are made before the clock starts on both sides.
// Both sides run in the same process, interleaved, three times each, measured in the thread's CPU time;
// the lines give the minimum, median and maximum in milliseconds and the ratio of each run (ours over
// SQLite's). Goal: each at most twice SQLite's time.
// Run by hand on a Release build; no test checks the figures.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdint>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

#include "exchange/objectdb/base.h"
#include "exchange/objectdb/referentiel.h"
#include "mesures_bench.h"
#include "sqlite_schema_bench.h"

namespace bench_objectdb {

class TParentBench : public nv::TArticle {
  NV_ARTICLE(TParentBench, nv::TArticle, (0, Code, String))
};
class TEnfantABench : public nv::TArticle {
  NV_ARTICLE(TEnfantABench, nv::TArticle, (0, Code, String), (1, Parent, Objet<TParentBench>))
};
class TEnfantBBench : public nv::TArticle {
  NV_ARTICLE(TEnfantBBench, nv::TArticle, (0, Code, String), (1, Parent, Objet<TParentBench>))
};

namespace {

constexpr int NbMesures = 3;
constexpr int32_t NbParents = 10000;

struct Temps {
  double Recherche = 0;
  double Suppression = 0;
};

void ReglerCascade(nv::TypeClasseArticle AClasse) {
  nv::TReferentiel::DeclarerClasseArticle(AClasse);
  nv::TReferentiel::ConstruireListeChampsPublies(AClasse)[1]->SetRegleSuppressionReference(nv::RSR_Suppression);
}

nv::TypeNumeroArticle Ajouter(nv::TTable& ATable, const std::string& ACode, nv::TArticle* AParent) {
  nv::TArticle* article = nv::TArticle::CreerTransitoire(ATable.ClasseArticle(), nullptr, nv::AucunArticle);
  article->SetChampString(0, ACode);
  if (AParent) article->SetChampReference(1, AParent);
  const nv::TypeNumeroArticle numero = article->Creer(&ATable) ? nv::AucunArticle : article->NumeroArticle();
  article->LibererTransitoire();
  return numero;
}

Temps Nous(const std::vector<int32_t>& AOrdre) {
  Temps temps;
  ReglerCascade(&TEnfantABench::ClasseStatique());
  ReglerCascade(&TEnfantBBench::ClasseStatique());
  nv::UniqueObjet<nv::TBase> base(nv::Creer<nv::TBase>("References", false));
  nv::TTable* parents = base->DefinirTable(&TParentBench::ClasseStatique());
  nv::TTable* enfantsA = base->DefinirTable(&TEnfantABench::ClasseStatique());
  nv::TTable* enfantsB = base->DefinirTable(&TEnfantBBench::ClasseStatique());
  for (int32_t i = 0; i < NbParents; ++i) Ajouter(*parents, "P" + std::to_string(i), nullptr);
  for (int32_t i = 0; i < NbParents; ++i) {
    nv::TArticle* parent = parents->AccederParNumero(i + 1, nv::maTable);
    Ajouter(*enfantsA, "A" + std::to_string(i), parent);
    Ajouter(*enfantsB, "B" + std::to_string(i), parent);
  }
  int64_t somme = 0;
  double debut = bench::TempsProcesseur();
  for (int32_t i : AOrdre) {
    nv::UniqueObjet<nv::TListeArticles> liste(
        nv::TReferentiel::ChercherReferencants({i, parents}, nullptr, nullptr, true));
    for (int32_t j = 0; j < liste->NombreElements(); ++j) somme += liste->Reference(j).IndiceArticle;
  }
  temps.Recherche = bench::TempsProcesseur() - debut;
  debut = bench::TempsProcesseur();
  for (int32_t i : AOrdre)
    if (!parents->SupprimerArticle(i + 1)) throw std::runtime_error("suppression refusée");
  temps.Suppression = bench::TempsProcesseur() - debut;
  if (enfantsA->NombreArticles() != 0 || enfantsB->NombreArticles() != 0)
    throw std::runtime_error("cascade incomplète");
  benchmark::DoNotOptimize(somme);
  return temps;
}

Temps Sqlite(const std::vector<int32_t>& AOrdre) {
  Temps temps;
  std::vector<std::string> schema = {"PRAGMA foreign_keys = ON",
                                     "CREATE TABLE parent (id INTEGER PRIMARY KEY, code TEXT)"};
  for (const std::string nom : {"enfant_a", "enfant_b"}) {
    schema.push_back("CREATE TABLE " + nom +
                     " (id INTEGER PRIMARY KEY, code TEXT, parent INTEGER REFERENCES parent(id) ON DELETE CASCADE)");
    schema.push_back("CREATE INDEX " + nom + "_parent ON " + nom + " (parent)");
  }
  nv_bench::TBaseSqliteSchema base(schema);
  sqlite3_stmt* parent = base.Instruction("INSERT INTO parent (id, code) VALUES (?, ?)");
  sqlite3_stmt* enfantA = base.Instruction("INSERT INTO enfant_a (code, parent) VALUES (?, ?)");
  sqlite3_stmt* enfantB = base.Instruction("INSERT INTO enfant_b (code, parent) VALUES (?, ?)");
  sqlite3_stmt* chercher =
      base.Instruction("SELECT id FROM enfant_a WHERE parent = ?1 UNION ALL SELECT id FROM enfant_b WHERE parent = ?1");
  sqlite3_stmt* supprimer = base.Instruction("DELETE FROM parent WHERE id = ?");
  base.EnTransaction([&] {
    for (int32_t i = 0; i < NbParents; ++i) base.Inserer(parent, i, "P" + std::to_string(i));
    for (int32_t i = 0; i < NbParents; ++i) {
      base.Inserer(enfantA, "A" + std::to_string(i), i);
      base.Inserer(enfantB, "B" + std::to_string(i), i);
    }
  });
  int64_t somme = 0;
  double debut = bench::TempsProcesseur();
  for (int32_t i : AOrdre) {
    sqlite3_bind_int(chercher, 1, i);
    while (sqlite3_step(chercher) == SQLITE_ROW) somme += sqlite3_column_int64(chercher, 0);
    sqlite3_reset(chercher);
  }
  temps.Recherche = bench::TempsProcesseur() - debut;
  debut = bench::TempsProcesseur();
  base.EnTransaction([&] {
    for (int32_t i : AOrdre) base.Inserer(supprimer, i);
  });
  temps.Suppression = bench::TempsProcesseur() - debut;
  benchmark::DoNotOptimize(somme);
  return temps;
}

void BM_ReferencesContreSqlite(benchmark::State& AState) {
  std::vector<int32_t> ordre(NbParents);
  for (int32_t i = 0; i < NbParents; ++i) ordre[static_cast<size_t>(i)] = i;
  bench::Alea alea;
  for (size_t i = ordre.size() - 1; i > 0; --i) std::swap(ordre[i], ordre[alea.Suivant(static_cast<uint32_t>(i + 1))]);
  bench::Serie rchNous, rchSqlite, rchRapports, supNous, supSqlite, supRapports;
  for (auto _ : AState) {
    for (int i = 0; i < NbMesures; ++i) {
      const Temps nous = Nous(ordre);
      const Temps sqlite = Sqlite(ordre);
      rchNous.Ajouter(nous.Recherche);
      rchSqlite.Ajouter(sqlite.Recherche);
      rchRapports.Ajouter(nous.Recherche / sqlite.Recherche);
      supNous.Ajouter(nous.Suppression);
      supSqlite.Ajouter(sqlite.Suppression);
      supRapports.Ajouter(nous.Suppression / sqlite.Suppression);
    }
  }
  std::printf("10,000 parents each referenced from two tables (min / median / max of %d runs)\n", NbMesures);
  bench::Ligne("10,000 searches: ChercherReferencants", rchNous, 1e3, "ms");
  bench::Ligne("10,000 searches: SQLite SELECT on both tables", rchSqlite, 1e3, "ms");
  bench::Ligne("  ours / SQLite", rchRapports, 1, "x", bench::Objectif(rchRapports, 2), "%.2f");
  bench::Ligne("10,000 deletions, cascade to both tables", supNous, 1e3, "ms");
  bench::Ligne("10,000 deletions: SQLite ON DELETE CASCADE", supSqlite, 1e3, "ms");
  bench::Ligne("  ours / SQLite", supRapports, 1, "x", bench::Objectif(supRapports, 2), "%.2f");
  AState.counters["recherches"] = rchRapports.Mediane();
  AState.counters["suppressions"] = supRapports.Mediane();
}
BENCHMARK(BM_ReferencesContreSqlite)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace bench_objectdb
