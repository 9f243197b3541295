// The exchange object database against SQLite on a large school's BEE data.
//   50,000 articles in one table (2,000 pupils, 4,000 responsibles, 4,000 addresses and 40,000
//   memberships, each record a key, a name, a structure number and a date): a unique key without case
//   (index 1) and a second index on the structure number (index 2). Inserted one by one through a working
//   article (`CreerArticle`, the duplicate test and both indexes kept at once), looked up by key in a
//   shuffled order (`ChercherRangArticle` on the unique index, then the article's number), and walked in
//   the order of the second index reading each name; against SQLite :memory: with the same table and the
//   same two indexes (the key COLLATE NOCASE), inserted by a prepared statement in one transaction, looked
//   up by a prepared SELECT and walked by SELECT ... ORDER BY the indexed column. Our second index is
//   sorted lazily: the first walk pays its sort, which SQLite paid in its inserts; both walks are shown,
//   the goal is the walk of the sorted index.
// Both sides run in the same process, interleaved, three times each, measured in the thread's CPU time;
// the lines give the minimum, median and maximum in milliseconds and the ratio of each run (ours over
// SQLite's). Goals: inserts at most 1.5 times SQLite, look-ups and the walk faster than SQLite (below 1).
// Run by hand on a Release build; no test checks the figures.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

#include "exchange/objectdb/base.h"
#include "mesures_bench.h"
#include "sqlite_schema_bench.h"

namespace bench_objectdb {

class TEnregistrementBee : public nv::TArticle {
  NV_ARTICLE(TEnregistrementBee, nv::TArticle, (0, Cle, String), (1, Nom, String), (2, Structure, Integer),
             (3, Date, DateTime))
 public:
  static void DeclarerIndexParDefaut(nv::TTable& ATable) {
    ATable.AjouterIndex("Cle", {{0, nv::dtTriCroissant, 0}}, nv::ruiCleUnique);
    ATable.AjouterIndex("Structure", {{2, nv::dtTriCroissant, 0}}, nv::ruiSansRegle);
  }
};

namespace {

constexpr int NbMesures = 3;

struct TEnregistrement {
  std::string Cle;
  std::string Nom;
  int32_t Structure;
  double Date;
};

// The records in the order a BEE file gives them (kinds mixed, keys unordered).
std::vector<TEnregistrement> Donnees() {
  struct Genre {
    const char* Prefixe;
    int32_t Nombre;
  };
  bench::Alea alea;
  std::vector<TEnregistrement> donnees;
  for (const Genre& g : {Genre{"ELE", 2000}, Genre{"RES", 4000}, Genre{"ADR", 4000}, Genre{"APP", 40000}}) {
    for (int32_t i = 0; i < g.Nombre; ++i) {
      char cle[32];
      std::snprintf(cle, sizeof cle, "%s%07u-%d", g.Prefixe, alea.Suivant(10000000), i);
      donnees.push_back({cle, "Nom " + std::to_string(alea.Suivant(100000)), static_cast<int32_t>(alea.Suivant(400)),
                         40000.0 + alea.Suivant(6000)});
    }
  }
  for (size_t i = donnees.size() - 1; i > 0; --i)
    std::swap(donnees[i], donnees[alea.Suivant(static_cast<uint32_t>(i + 1))]);
  return donnees;
}

struct Temps {
  double Insertion = 0;
  double Recherche = 0;
  double PremierParcours = 0;
  double Parcours = 0;
};

Temps Nous(const std::vector<TEnregistrement>& ADonnees, const std::vector<size_t>& AOrdre) {
  Temps temps;
  nv::UniqueObjet<nv::TBase> base(nv::Creer<nv::TBase>("BEE", false));
  nv::TTable* table = base->DefinirTable(&TEnregistrementBee::ClasseStatique());
  auto* travail = static_cast<TEnregistrementBee*>(
      nv::TArticle::CreerTransitoire(&TEnregistrementBee::ClasseStatique(), nullptr, nv::AucunArticle));
  double debut = bench::TempsProcesseur();
  for (const TEnregistrement& e : ADonnees) {
    travail->DereferencerArticle();
    travail->SetCle(e.Cle);
    travail->SetNom(e.Nom);
    travail->SetStructure(e.Structure);
    travail->SetDate(e.Date);
    if (table->CreerArticle(travail) == nv::AucunArticle) throw std::runtime_error("insertion refusée");
  }
  temps.Insertion = bench::TempsProcesseur() - debut;

  travail->DereferencerArticle();
  debut = bench::TempsProcesseur();
  int64_t somme = 0;
  for (size_t i : AOrdre) {
    travail->SetCle(ADonnees[i].Cle);
    nv::TypeResultatRecherche resultat = nv::rrPasTrouve;
    const nv::TypeRangArticle rang = table->ChercherRangArticle(travail, 1, resultat);
    if (resultat != nv::rrExact) throw std::runtime_error("clé introuvable");
    somme += table->NumeroDuRang(rang, 1);
  }
  temps.Recherche = bench::TempsProcesseur() - debut;

  auto* nom = static_cast<nv::TChampString*>(table->Champ(1));
  size_t longueur = 0;
  // The first walk sorts the second index, which the inserts left pending; the second walks it sorted.
  for (double* duree : {&temps.PremierParcours, &temps.Parcours}) {
    debut = bench::TempsProcesseur();
    nv::UniqueObjet<nv::TListeArticles> liste(table->ListeArticles(2));
    liste->SetEstTemporaire(false);
    for (int32_t i = 0; i < liste->NombreElements(); ++i)
      longueur += nom->LireValeur(liste->Reference(i).IndiceArticle).size();
    *duree = bench::TempsProcesseur() - debut;
  }
  travail->LibererTransitoire();
  benchmark::DoNotOptimize(somme);
  benchmark::DoNotOptimize(longueur);
  return temps;
}

Temps Sqlite(const std::vector<TEnregistrement>& ADonnees, const std::vector<size_t>& AOrdre) {
  Temps temps;
  nv_bench::TBaseSqliteSchema base(
      {"CREATE TABLE bee (id INTEGER PRIMARY KEY, cle TEXT NOT NULL COLLATE NOCASE, nom TEXT, "
       "structure INTEGER, date REAL)",
       "CREATE UNIQUE INDEX bee_cle ON bee (cle)", "CREATE INDEX bee_structure ON bee (structure)"});
  sqlite3_stmt* inserer = base.Instruction("INSERT INTO bee (cle, nom, structure, date) VALUES (?, ?, ?, ?)");
  sqlite3_stmt* chercher = base.Instruction("SELECT id FROM bee WHERE cle = ?");
  sqlite3_stmt* parcourir = base.Instruction("SELECT nom FROM bee ORDER BY structure");
  double debut = bench::TempsProcesseur();
  base.EnTransaction([&] {
    for (const TEnregistrement& e : ADonnees) base.Inserer(inserer, e.Cle, e.Nom, e.Structure, e.Date);
  });
  temps.Insertion = bench::TempsProcesseur() - debut;

  debut = bench::TempsProcesseur();
  int64_t somme = 0;
  for (size_t i : AOrdre) {
    sqlite3_bind_text(chercher, 1, ADonnees[i].Cle.data(), static_cast<int>(ADonnees[i].Cle.size()), SQLITE_STATIC);
    if (sqlite3_step(chercher) != SQLITE_ROW) throw std::runtime_error("clé introuvable");
    somme += sqlite3_column_int64(chercher, 0);
    sqlite3_reset(chercher);
  }
  temps.Recherche = bench::TempsProcesseur() - debut;

  debut = bench::TempsProcesseur();
  size_t longueur = 0;
  while (sqlite3_step(parcourir) == SQLITE_ROW) longueur += static_cast<size_t>(sqlite3_column_bytes(parcourir, 0));
  sqlite3_reset(parcourir);
  temps.Parcours = bench::TempsProcesseur() - debut;
  benchmark::DoNotOptimize(somme);
  benchmark::DoNotOptimize(longueur);
  return temps;
}

void BM_BaseDEchangeContreSqlite(benchmark::State& AState) {
  const std::vector<TEnregistrement> donnees = Donnees();
  std::vector<size_t> ordre(donnees.size());
  for (size_t i = 0; i < ordre.size(); ++i) ordre[i] = i;
  bench::Alea alea;
  for (size_t i = ordre.size() - 1; i > 0; --i) std::swap(ordre[i], ordre[alea.Suivant(static_cast<uint32_t>(i + 1))]);
  bench::Serie insNous, insSqlite, insRapports, rchNous, rchSqlite, rchRapports, parNous, parSqlite, parRapports;
  bench::Serie premNous, premRapports;
  for (auto _ : AState) {
    for (int i = 0; i < NbMesures; ++i) {
      const Temps nous = Nous(donnees, ordre);
      const Temps sqlite = Sqlite(donnees, ordre);
      insNous.Ajouter(nous.Insertion);
      insSqlite.Ajouter(sqlite.Insertion);
      insRapports.Ajouter(nous.Insertion / sqlite.Insertion);
      rchNous.Ajouter(nous.Recherche);
      rchSqlite.Ajouter(sqlite.Recherche);
      rchRapports.Ajouter(nous.Recherche / sqlite.Recherche);
      premNous.Ajouter(nous.PremierParcours);
      premRapports.Ajouter(nous.PremierParcours / sqlite.Parcours);
      parNous.Ajouter(nous.Parcours);
      parSqlite.Ajouter(sqlite.Parcours);
      parRapports.Ajouter(nous.Parcours / sqlite.Parcours);
    }
  }
  std::printf("50,000 BEE records, a unique key and a second index (min / median / max of %d runs)\n", NbMesures);
  bench::Ligne("inserts: CreerArticle, both indexes kept", insNous, 1e3, "ms");
  bench::Ligne("inserts: SQLite :memory:, one transaction", insSqlite, 1e3, "ms");
  bench::Ligne("  ours / SQLite", insRapports, 1, "x", bench::Objectif(insRapports, 1.5), "%.2f");
  bench::Ligne("look-ups by key: ChercherRangArticle", rchNous, 1e3, "ms");
  bench::Ligne("look-ups by key: SQLite SELECT", rchSqlite, 1e3, "ms");
  bench::Ligne("  ours / SQLite", rchRapports, 1, "x", bench::Objectif(rchRapports, 1), "%.2f");
  bench::Ligne("first walk by the second index (its sort)", premNous, 1e3, "ms");
  bench::Ligne("  ours / SQLite's walk", premRapports, 1, "x", "", "%.2f");
  bench::Ligne("walk by the second index, each name read", parNous, 1e3, "ms");
  bench::Ligne("walk: SQLite SELECT ... ORDER BY", parSqlite, 1e3, "ms");
  bench::Ligne("  ours / SQLite", parRapports, 1, "x", bench::Objectif(parRapports, 1), "%.2f");
  AState.counters["insertions"] = insRapports.Mediane();
  AState.counters["recherches"] = rchRapports.Mediane();
  AState.counters["parcours"] = parRapports.Mediane();
}
BENCHMARK(BM_BaseDEchangeContreSqlite)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace bench_objectdb
