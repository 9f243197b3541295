// The courses under a class's absence of the whole year (`TInfosAbsences`, services/timetable/infos_absences.h)
// against SQLite in memory finding the same (course, week) pairs.
// Data: the placed base of the benchmarks (bench/base_generee_bench.h: 3,000 placed courses, 60 classes of
// 3 parts, the classes' and parts' courses on weeks A, B or every week of a 36-week year), each class in
// turn absent from the first place of week 1 to the last of week 52 (its parts counting, as the absences'
// service asks).
//   ours: the object made for the absence and its parts walked (every course of the class or of a part
//     whose relation meets a week of the absence and whose weeks hold it, its real place on that week
//     inside the absence, its day no bank holiday), each part counted as its (course, week);
//   SQLite: the course-resource rows of the class or of its parts joined with a table of the weeks 1 to
//     52 on the relation's and the course's week bits (64-bit integers), the council courses left out,
//     each (course, week) once, by course then week; the same rows and indexes as ours (relations by
//     resource and course, parts by class).
// Both sides run in the same process, interleaved, three times each, each on the thread's CPU time; each
// line gives the minimum, median and maximum in seconds, then the ratio ours / SQLite (goal: below 1). The
// pairs both sides find are compared (a count and a checksum) so that neither does less work. Run by hand on
// a Release build (scripts/bench); no test checks the figures.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdint>
#include <cstdio>
#include <stdexcept>
#include <vector>

#include "base_generee_bench.h"
#include "mesures_bench.h"
#include "model/timetable/table_zyv_absences.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_partie_de_classe.h"
#include "model/timetable/table_zyv_relation_cours_ressource.h"
#include "model/timetable/types_cours.h"
#include "services/timetable/infos_absences.h"
#include "sqlite_bench.h"

namespace bench_infos_absences {
namespace {

namespace gen = bench_base_generee;
using G = nv::TypeGenreRessource;

constexpr int NbTours = 5;  // each class's absence walked this many times per measure
constexpr int NbMesures = 3;
constexpr uint32_t Semaines = 52;

// The placed base with one absence of the whole year per class.
struct BaseAbsences {
  BaseAbsences() : P(gen::TailleBench) {
    nv::TBaseXiZYV& b = *P.B;
    const uint32_t psc = b.FParametresGrille->PlacesParSemaineComplete();
    for (uint32_t classe : P.Numeros.Classes) {
      nv::TypeAbsenceRessource a;
      b.FAbsenceRessource->InitialiserArticle(a);
      a.Ident = 2'000'000 + classe;
      a.GenreRessource = G::Classe;
      a.NumeroRessource = classe;
      a.NumeroMotif = 1;
      a.PlaceDebut = 0;
      a.PlaceFin = Semaines * psc - 1;
      const uint32_t numero = b.FAbsenceRessource->CreerArticle(a);
      if (numero == 0) throw std::runtime_error("absence refusée");
      Absences.push_back(numero);
    }
  }
  gen::BasePlacee P;
  std::vector<uint32_t> Absences;
};

double Nous(BaseAbsences& ABase, bench::Total& ATotal) {
  const nv::TypeEnsembleStatut statuts{
      nv::TypeStatutCours::EnseignementNormal, nv::TypeStatutCours::EnseignementRemplacement,
      nv::TypeStatutCours::EnseignementAnnule, nv::TypeStatutCours::EnseignementPermanence};
  const double debut = bench::TempsProcesseur();
  for (int tour = 0; tour < NbTours; ++tour)
    for (uint32_t absence : ABase.Absences) {
      nv::TInfosAbsences infos(
          *ABase.P.B, absence, false,
          nv::TypeOptionsParcoursAbsenceRessource{nv::TypeOptionParcoursAbsenceRessource::opaAvecComposantes});
      infos.ParcourirCours(
          [&](uint32_t ACours, const nv::TInfosCoursSurAbsence& AInfos, uint32_t) {
            ATotal.Ajouter(ACours * 64 + AInfos.Semaine);
            return false;
          },
          statuts);
    }
  return bench::TempsProcesseur() - debut;
}

struct BaseSqlite : nv_bench::TBaseSqliteMemoire {
  explicit BaseSqlite(BaseAbsences& ABase) {
    nv::TBaseXiZYV& b = *ABase.P.B;
    nv_bench::Executer(Base,
                       "CREATE TABLE cours (id INTEGER PRIMARY KEY, statut INTEGER, place INTEGER, duree INTEGER, "
                       "semaines INTEGER);"
                       "CREATE TABLE relation (id INTEGER PRIMARY KEY, cours INTEGER, genre INTEGER, ressource "
                       "INTEGER, semaines INTEGER);"
                       "CREATE INDEX r2 ON relation (genre, ressource, cours);"
                       "CREATE TABLE partie (id INTEGER PRIMARY KEY, classe INTEGER);"
                       "CREATE INDEX p2 ON partie (classe);"
                       "CREATE TABLE semaine (w INTEGER PRIMARY KEY);");
    nv_bench::Executer(Base, "BEGIN");
    sqlite3_stmt* cours = Preparer("INSERT INTO cours VALUES (?, ?, ?, ?, ?)");
    for (uint32_t n : b.FCours->NumerosArticles()) {
      const nv::TypeCours& c = b.FCours->GetArticle(n)->FContenu;
      sqlite3_bind_int64(cours, 1, n);
      sqlite3_bind_int(cours, 2, static_cast<int>(c.StatutCours));
      sqlite3_bind_int64(cours, 3, c.Place);
      sqlite3_bind_int64(cours, 4, c.Duree);
      sqlite3_bind_int64(cours, 5, static_cast<int64_t>(c.DomaineCours.ValeurMasquee()));
      Pas(cours);
    }
    sqlite3_finalize(cours);
    sqlite3_stmt* relation = Preparer("INSERT INTO relation VALUES (?, ?, ?, ?, ?)");
    for (uint32_t n : b.FRelationCoursRessource->NumerosArticles()) {
      const nv::TypeRelationCoursRessource& r = b.FRelationCoursRessource->GetArticle(n)->FContenu;
      sqlite3_bind_int64(relation, 1, n);
      sqlite3_bind_int64(relation, 2, r.NumeroCours);
      sqlite3_bind_int(relation, 3, static_cast<int>(r.GenreRessource));
      sqlite3_bind_int64(relation, 4, r.NumeroRessource);
      sqlite3_bind_int64(relation, 5, static_cast<int64_t>(r.DomaineRelation.ValeurMasquee()));
      Pas(relation);
    }
    sqlite3_finalize(relation);
    sqlite3_stmt* partie = Preparer("INSERT INTO partie VALUES (?, ?)");
    for (uint32_t n : b.FPartieDeClasse->NumerosArticles()) {
      sqlite3_bind_int64(partie, 1, n);
      sqlite3_bind_int64(partie, 2, b.FPartieDeClasse->GetArticle(n)->FContenu.NumeroClasse);
      Pas(partie);
    }
    sqlite3_finalize(partie);
    sqlite3_stmt* semaine = Preparer("INSERT INTO semaine VALUES (?)");
    for (uint32_t w = 1; w <= Semaines; ++w) {
      sqlite3_bind_int64(semaine, 1, w);
      Pas(semaine);
    }
    sqlite3_finalize(semaine);
    nv_bench::Executer(Base, "COMMIT");
    nv_bench::Executer(Base, "ANALYZE");
    Paires = Preparer(
        "SELECT r.cours, s.w FROM relation r JOIN cours c ON c.id = r.cours JOIN semaine s "
        "ON ((r.semaines >> s.w) & 1) = 1 AND ((c.semaines >> s.w) & 1) = 1 "
        "WHERE ((r.genre = 2 AND r.ressource = ?1) OR "
        "(r.genre = 3 AND r.ressource IN (SELECT id FROM partie WHERE classe = ?1))) AND c.statut <> 1 "
        "GROUP BY r.cours, s.w ORDER BY r.cours, s.w");
    for (uint32_t absence : ABase.Absences) Classes.push_back(b.FAbsenceRessource->Get(absence).NumeroRessource);
  }
  ~BaseSqlite() { sqlite3_finalize(Paires); }

  sqlite3_stmt* Paires = nullptr;
  std::vector<uint32_t> Classes;
};

double Sqlite(BaseSqlite& ABase, bench::Total& ATotal) {
  const double debut = bench::TempsProcesseur();
  for (int tour = 0; tour < NbTours; ++tour)
    for (uint32_t classe : ABase.Classes) {
      sqlite3_bind_int64(ABase.Paires, 1, classe);
      while (sqlite3_step(ABase.Paires) == SQLITE_ROW)
        ATotal.Ajouter(
            static_cast<uint32_t>(sqlite3_column_int64(ABase.Paires, 0) * 64 + sqlite3_column_int64(ABase.Paires, 1)));
      sqlite3_reset(ABase.Paires);
    }
  return bench::TempsProcesseur() - debut;
}

void BM_InfosAbsencesContreSqlite(benchmark::State& AState) {
  bench::GarderLaMemoire();
  BaseAbsences base;
  BaseSqlite sqlite(base);
  bench::Serie nous, eux;
  uint64_t paires = 0;
  for (auto _ : AState) {
    for (int m = 0; m < NbMesures; ++m) {
      bench::Total n, e;
      nous.Ajouter(Nous(base, n));
      eux.Ajouter(Sqlite(sqlite, e));
      bench::Comparer("(course, week) pairs", n, e);
      paires = n.Nombre;
    }
  }
  std::printf(
      "Courses under a class's absence of the whole year: %zu classes, %u courses, %llu (course, week) pairs a run "
      "(min / median / max of %d runs, %d rounds each)\n",
      base.Absences.size(), base.P.B->FCours->NombreArticles(), static_cast<unsigned long long>(paires), NbMesures,
      NbTours);
  bench::Ligne("ours: TInfosAbsences walked", nous, 1, "s");
  bench::Ligne("SQLite: the relations joined with the weeks", eux, 1, "s");
  bench::Serie rapports;
  for (size_t i = 0; i < nous.Valeurs.size(); ++i) rapports.Ajouter(nous.Valeurs[i] / eux.Valeurs[i]);
  bench::Ligne("  ours / SQLite", rapports, 1, "x", bench::Objectif(rapports, 1), "%.2f");
  AState.counters["rapport"] = nous.Mediane() / eux.Mediane();
}
BENCHMARK(BM_InfosAbsencesContreSqlite)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace bench_infos_absences
