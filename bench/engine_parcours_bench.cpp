// The two busiest traversals of linked articles, against SQLite in memory holding the same rows.
// Data: the generated base (base_generee_bench.h), built identically on both sides.
//   (a) the normal courses of every resource on every week (ParcoursCoursDesStatutsDeRessourceSurDomaine),
//       against a prepared statement joining the relations and the courses, ordered as the resource index
//       orders them, the relations of a two-occurrence teacher in one course counted once (GROUP BY);
//   (b) the resources of every course on every week (ParcoursRessourcesDeCoursSurDomaine), against a
//       prepared statement on the relations ordered as the course index orders them, the consecutive rows
//       of a two-occurrence teacher counted once on the reading side.
// The SQLite tables carry the relation table's indexes (by resource and course, by course and resource)
// and the course's primary key. Both sides run in the same process, interleaved, three times each,
// measured in the thread's CPU time; each line gives the minimum, median and maximum in seconds, then
// the ratios. Goal: 5 times faster than SQLite. The answers of both sides are compared (a count and a
// checksum) so that neither does less work. Run by hand on a Release build; no test checks the figures.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdint>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

#include "base_generee_bench.h"
#include "engine/domain/parcours_articles.h"
#include "mesures_bench.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/types_cours.h"
#include "sqlite_bench.h"

namespace bench_parcours {
namespace {

using G = nv::TypeGenreRessource;
using nv_bench::Executer;

constexpr int NbMesures = 3;
// Each side's walk is repeated so that one measure lasts long enough to time.
constexpr int Repetitions = 20;

using namespace bench_base_generee;

using Total = bench::Total;

double CoursNous(Base& ABase, Total& ATotal) {
  const nv::TypeDomaine plein = nv::TypeDomaine::DomainePlein();
  const nv::TypeMasqueStatuts normaux = nv::MasqueStatut(nv::TypeStatutCours::EnseignementNormal);
  nv::TXiCours& cours = *ABase.B->FCours;
  const double debut = bench::TempsProcesseur();
  for (int r = 0; r < Repetitions; ++r)
    for (G genre : GenresAvecRessources)
      for (uint32_t ressource = 1; ressource <= NombreDuGenre(genre); ++ressource)
        nv::ParcoursCoursDesStatutsDeRessourceSurDomaine(*ABase.B, genre, ressource, normaux, plein, {}, [&] {
          ATotal.Ajouter(cours.NumArticleCourant());
          return false;
        });
  return bench::TempsProcesseur() - debut;
}

double RessourcesNous(Base& ABase, Total& ATotal) {
  const nv::TypeDomaine plein = nv::TypeDomaine::DomainePlein();
  const double debut = bench::TempsProcesseur();
  for (int r = 0; r < Repetitions; ++r)
    for (uint32_t cours = 1; cours <= NbCours; ++cours)
      nv::ParcoursRessourcesDeCoursSurDomaine(*ABase.B, cours, plein, {}, [&](nv::TypeRessourceParcourue& ARessource) {
        ATotal.Ajouter(ARessource.Numero);
        return false;
      });
  return bench::TempsProcesseur() - debut;
}

// --- SQLite's side ---

struct BaseSqlite : nv_bench::TBaseSqliteMemoire {
  explicit BaseSqlite(const Donnees& ADonnees) {
    Executer(Base,
             "CREATE TABLE cours (id INTEGER PRIMARY KEY, statut INTEGER);"
             "CREATE TABLE relation (id INTEGER PRIMARY KEY, cours INTEGER, ressource INTEGER, genre INTEGER, "
             "semaines INTEGER);"
             "CREATE INDEX r2 ON relation (genre, ressource, cours);"
             "CREATE INDEX r3 ON relation (cours, genre, ressource);");
    Executer(Base, "BEGIN");
    sqlite3_stmt* cours = Preparer("INSERT INTO cours VALUES (?, ?)");
    for (uint32_t i = 1; i <= NbCours; ++i) {
      sqlite3_bind_int64(cours, 1, i);
      sqlite3_bind_int(cours, 2,
                       static_cast<int>(ADonnees.Remplacement[i - 1] ? nv::TypeStatutCours::EnseignementRemplacement
                                                                     : nv::TypeStatutCours::EnseignementNormal));
      Pas(cours);
    }
    sqlite3_finalize(cours);
    sqlite3_stmt* relation = Preparer("INSERT INTO relation VALUES (?, ?, ?, ?, ?)");
    int64_t id = 0;
    for (const Relation& r : ADonnees.Relations) {
      sqlite3_bind_int64(relation, 1, ++id);
      sqlite3_bind_int64(relation, 2, r.Cours);
      sqlite3_bind_int64(relation, 3, r.Ressource);
      sqlite3_bind_int(relation, 4, static_cast<int>(r.Genre));
      sqlite3_bind_int64(relation, 5, static_cast<int64_t>(r.Semaines));
      Pas(relation);
    }
    sqlite3_finalize(relation);
    Executer(Base, "COMMIT");
    Executer(Base, "ANALYZE");
    CoursDeRessource = Preparer(
        "SELECT r.cours FROM relation r JOIN cours c ON c.id = r.cours "
        "WHERE r.genre = ?1 AND r.ressource = ?2 AND c.statut = 0 AND (r.semaines & ?3) <> 0 "
        "GROUP BY r.cours ORDER BY r.cours");
    CoursDeRessourceParRelation = Preparer(
        "SELECT r.cours FROM relation r JOIN cours c ON c.id = r.cours "
        "WHERE r.genre = ?1 AND r.ressource = ?2 AND c.statut = 0 AND (r.semaines & ?3) <> 0 "
        "ORDER BY r.cours, r.id");
    RessourcesDeCours = Preparer(
        "SELECT genre, ressource FROM relation WHERE cours = ?1 AND (semaines & ?2) <> 0 "
        "ORDER BY cours, genre, ressource, id");
  }
  ~BaseSqlite() {
    sqlite3_finalize(CoursDeRessource);
    sqlite3_finalize(CoursDeRessourceParRelation);
    sqlite3_finalize(RessourcesDeCours);
  }

  // A two-occurrence teacher's relations of one course make one answer; the other resources' each one.
  sqlite3_stmt* CoursDeRessource = nullptr;
  sqlite3_stmt* CoursDeRessourceParRelation = nullptr;
  sqlite3_stmt* RessourcesDeCours = nullptr;
};

double CoursSqlite(BaseSqlite& ABase, Total& ATotal) {
  const auto semaines = static_cast<int64_t>(nv::TypeDomaine::DomainePlein().ValeurMasquee());
  const double debut = bench::TempsProcesseur();
  for (int r = 0; r < Repetitions; ++r)
    for (G genre : GenresAvecRessources)
      for (uint32_t ressource = 1; ressource <= NombreDuGenre(genre); ++ressource) {
        const bool fusion = genre == G::Professeur && ressource <= NbProfsDoubles;
        sqlite3_stmt* s = fusion ? ABase.CoursDeRessource : ABase.CoursDeRessourceParRelation;
        sqlite3_bind_int(s, 1, static_cast<int>(genre));
        sqlite3_bind_int64(s, 2, ressource);
        sqlite3_bind_int64(s, 3, semaines);
        while (sqlite3_step(s) == SQLITE_ROW) ATotal.Ajouter(static_cast<uint32_t>(sqlite3_column_int64(s, 0)));
        sqlite3_reset(s);
      }
  return bench::TempsProcesseur() - debut;
}

double RessourcesSqlite(BaseSqlite& ABase, Total& ATotal) {
  const auto semaines = static_cast<int64_t>(nv::TypeDomaine::DomainePlein().ValeurMasquee());
  sqlite3_stmt* s = ABase.RessourcesDeCours;
  const double debut = bench::TempsProcesseur();
  for (int r = 0; r < Repetitions; ++r)
    for (uint32_t cours = 1; cours <= NbCours; ++cours) {
      sqlite3_bind_int64(s, 1, cours);
      sqlite3_bind_int64(s, 2, semaines);
      int genrePrecedent = -1;
      uint32_t ressourcePrecedente = 0;
      while (sqlite3_step(s) == SQLITE_ROW) {
        const int genre = sqlite3_column_int(s, 0);
        const auto ressource = static_cast<uint32_t>(sqlite3_column_int64(s, 1));
        const bool double_ = genre == static_cast<int>(G::Professeur) && ressource <= NbProfsDoubles;
        if (!(double_ && genre == genrePrecedent && ressource == ressourcePrecedente)) ATotal.Ajouter(ressource);
        genrePrecedent = genre;
        ressourcePrecedente = ressource;
      }
      sqlite3_reset(s);
    }
  return bench::TempsProcesseur() - debut;
}

using bench::Comparer;

void BM_ParcoursContreSqlite(benchmark::State& AState) {
  bench::GarderLaMemoire();
  const Donnees donnees = Construire();
  Base base(donnees);
  BaseSqlite sqlite(donnees);
  bench::Serie coursNous, coursSqlite, ressourcesNous, ressourcesSqlite;
  for (auto _ : AState) {
    for (int m = 0; m < NbMesures; ++m) {
      Total nous, eux;
      coursNous.Ajouter(CoursNous(base, nous));
      coursSqlite.Ajouter(CoursSqlite(sqlite, eux));
      Comparer("(a)", nous, eux);
      Total nous2, eux2;
      ressourcesNous.Ajouter(RessourcesNous(base, nous2));
      ressourcesSqlite.Ajouter(RessourcesSqlite(sqlite, eux2));
      Comparer("(b)", nous2, eux2);
    }
  }
  std::printf("Traversals: %zu relations, %u courses, %d walks of each per run (min / median / max of %d runs)\n",
              donnees.Relations.size(), NbCours, Repetitions, NbMesures);
  bench::RapportContreSqlite("(a) courses of every resource", "(a) SQLite, the same", coursNous, coursSqlite);
  bench::RapportContreSqlite("(b) resources of every course", "(b) SQLite, the same", ressourcesNous, ressourcesSqlite);
  AState.counters["rapport_a"] = coursSqlite.Mediane() / coursNous.Mediane();
  AState.counters["rapport_b"] = ressourcesSqlite.Mediane() / ressourcesNous.Mediane();
}
BENCHMARK(BM_ParcoursContreSqlite)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace bench_parcours
