// The export diagnostics of courses against SQLite answering the same facts.
//   A large school (2,000 pupils, 150 teachers, 80 classes, 3,000 courses: one class each, one or two
//   teachers, a fifth of them sharing a week, a seventh with a week their class does not attend): the
//   general status of every course in turn (`StatutGeneralExportCoursCourant`, all twelve diagnostics),
//   counting the courses whose teachers share a week and those with a week without pupils; against
//   SQLite :memory: answering those two facts of every course in one query over the courses and their
//   relations (week sets as 52-bit integers). Goal: at most SQLite's time (SQLite / ours at least 1).
// Both sides run in the same process, interleaved, three times each, measured in the thread's CPU time;
// the lines give the minimum, median and maximum in seconds, then the ratio of each run. Run by hand on
// a Release build; no test checks the figures.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "engine/domain/support/base_zyv_courante.h"
#include "exchange/gep/diagnostics_export_cours.h"
#include "mesures_bench.h"
#include "model/shared/table_drv_professeur.h"
#include "model/timetable/table_zyv_classe.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_eleve.h"
#include "sqlite_bench.h"

namespace bench_gep_diagnostics {
namespace {

using namespace nv;
using bench::Total;
using D = TypeDiagnostiqueExportCours;
using G = TypeGenreRessource;

constexpr int NbMesures = 3;
constexpr uint32_t NbEleves = 2000, NbProfesseurs = 150, NbClasses = 80, NbCours = 3000;

TypeDomaine Semaines(int ADebut, int AFin) {
  TypeDomaine d;
  for (int w = ADebut; w <= AFin; ++w) d.Inclure(w);
  return d;
}

struct Ecole {
  test::TBaseZyvCourante Base;
  std::vector<uint32_t> Cours;
  nv_bench::TBaseSqliteMemoire Sqlite;

  Ecole() {
    bench::Alea alea;
    std::vector<uint32_t> classes, professeurs;
    for (uint32_t i = 0; i < NbClasses; ++i)
      classes.push_back(
          Base.Article(*Base->FClasse, [&](TypeClasse& c) { c.Nom = TypeChaineCourte16("C" + std::to_string(i)); }));
    for (uint32_t i = 0; i < NbProfesseurs; ++i)
      professeurs.push_back(
          Base.Article(*Base->FProfesseur, [&](TypeProfesseur& p) { p.Nom = "PROF" + std::to_string(i); }));
    for (uint32_t i = 0; i < NbEleves; ++i) {
      const uint32_t e = Base.Article(*Base->FEleve, [&](TypeEleve& x) { x.Nom = "ELEVE" + std::to_string(i); });
      Base.Membre(G::Classe, classes[i % NbClasses], e);
    }
    nv_bench::Executer(Sqlite.Base,
                       "CREATE TABLE cours(id INTEGER PRIMARY KEY, potentiel INTEGER);"
                       "CREATE TABLE relation(id INTEGER PRIMARY KEY, cours INTEGER, genre INTEGER, ressource INTEGER,"
                       " semaines INTEGER);"
                       "CREATE INDEX relation_cours ON relation(cours, genre);");
    sqlite3_stmt* cours = Sqlite.Preparer("INSERT INTO cours VALUES(?, ?)");
    sqlite3_stmt* relation =
        Sqlite.Preparer("INSERT INTO relation(cours, genre, ressource, semaines) VALUES(?, ?, ?, ?)");
    nv_bench::Executer(Sqlite.Base, "BEGIN");
    const auto relier = [&](uint32_t ACours, G AGenre, uint32_t ARessource, const TypeDomaine& ASemaines) {
      Base.Relation(ACours, AGenre, ARessource, ASemaines);
      sqlite3_bind_int64(relation, 1, ACours);
      sqlite3_bind_int(relation, 2, static_cast<int>(AGenre));
      sqlite3_bind_int64(relation, 3, ARessource);
      sqlite3_bind_int64(relation, 4, static_cast<sqlite3_int64>(ASemaines.ValeurMasquee()));
      Sqlite.Pas(relation);
    };
    for (uint32_t i = 0; i < NbCours; ++i) {
      const uint32_t c = Base.Article(*Base->FCours, [](TypeCours& x) {
        x.StatutCours = TypeStatutCours::EnseignementNormal;
        x.Etat = TypeEtatCours::Pose;
        x.Duree = 1;
        x.DomaineCours = TypeDomaine::DomainePlein();
        x.DomainePotentiel = TypeDomaine::DomainePlein();
      });
      Cours.push_back(c);
      sqlite3_bind_int64(cours, 1, c);
      sqlite3_bind_int64(cours, 2, static_cast<sqlite3_int64>(TypeDomaine::DomainePlein().ValeurMasquee()));
      Sqlite.Pas(cours);
      relier(c, G::Classe, classes[alea.Suivant(NbClasses)],
             i % 7 == 3 ? Semaines(1, 51) : TypeDomaine::DomainePlein());
      const uint32_t p1 = professeurs[alea.Suivant(NbProfesseurs)];
      if (i % 3 == 0) {
        relier(c, G::Professeur, p1, TypeDomaine::DomainePlein());
        continue;
      }
      const uint32_t p2 = professeurs[(p1 + 1 + alea.Suivant(NbProfesseurs - 1)) % NbProfesseurs];
      const bool partagent = i % 5 == 1;
      relier(c, G::Professeur, p1, Semaines(1, 26));
      relier(c, G::Professeur, p2, partagent ? Semaines(26, 52) : Semaines(27, 52));
    }
    nv_bench::Executer(Sqlite.Base, "COMMIT");
    sqlite3_finalize(cours);
    sqlite3_finalize(relation);
  }
};

void Nous(Ecole& AEcole, Total& ATotal) {
  TXiCours& cours = *AEcole.Base->FCours;
  for (uint32_t c : AEcole.Cours) {
    cours.AccederParNumero(c);
    TypeDiagnostiquesExportCours d;
    TImportExport_Base::StatutGeneralExportCoursCourant(d);
    ATotal.Ajouter(d.Contient(D::decCoursComplexe) || d.Contient(D::decCoursCoEnseignement));
    ATotal.Ajouter(d.Contient(D::decSansEleves) ? 2 : 0);
  }
}

void SQLite(Ecole& AEcole, sqlite3_stmt* AInstruction, Total& ATotal) {
  while (sqlite3_step(AInstruction) == SQLITE_ROW) {
    ATotal.Ajouter(static_cast<uint64_t>(sqlite3_column_int(AInstruction, 0)));
    ATotal.Ajouter(sqlite3_column_int(AInstruction, 1) ? 2 : 0);
  }
  sqlite3_reset(AInstruction);
  (void)AEcole;
}

void BM_StatutGeneralContreSqlite(benchmark::State& AState) {
  Ecole ecole;
  // Per course: two teacher relations sharing a week; its potential weeks less the weeks of its class
  // relations (one each here) not empty.
  sqlite3_stmt* requete = ecole.Sqlite.Preparer(
      "SELECT EXISTS(SELECT 1 FROM relation a JOIN relation b ON b.cours = a.cours AND b.genre = 0 AND b.id > a.id"
      "               WHERE a.cours = c.id AND a.genre = 0 AND (a.semaines & b.semaines) != 0),"
      "       (c.potentiel & ~COALESCE((SELECT semaines FROM relation r WHERE r.cours = c.id AND r.genre = 2), 0)) != 0"
      " FROM cours c ORDER BY c.id");
  bench::Serie nous, sqlite;
  for (auto _ : AState) {
    for (int i = 0; i < NbMesures; ++i) {
      Total totalNous, totalSqlite;
      double debut = bench::TempsProcesseur();
      Nous(ecole, totalNous);
      nous.Ajouter(bench::TempsProcesseur() - debut);
      debut = bench::TempsProcesseur();
      SQLite(ecole, requete, totalSqlite);
      sqlite.Ajouter(bench::TempsProcesseur() - debut);
      bench::Comparer("teachers sharing a week and weeks without class", totalNous, totalSqlite);
    }
  }
  sqlite3_finalize(requete);
  std::printf("The general export status of %u courses (min / median / max of %d runs)\n", NbCours, NbMesures);
  bench::RapportContreSqlite("ours, every course", "SQLite, the two facts in one query", nous, sqlite, 1);
}
BENCHMARK(BM_StatutGeneralContreSqlite)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace bench_gep_diagnostics
