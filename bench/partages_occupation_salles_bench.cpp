// The occupancy of a group of rooms (`OccupationMaxSalle`, services/shared/groupes_de_salles.h) against
// SQLite in memory computing the same maximum.
// Data: a bare product base of the placed grid (5 days of 10 places), a group of 20 rooms (20 occurrences)
// and 2,000 normal courses placed at random places for 1 or 2 places on a random span of weeks, each in one
// of the group's rooms or in the group itself (one in ten).
//   ours: the largest number of uses at one place in one week of the group and every room in it, over
//     every week (both passes: the courses placed, then their cancellations and the replacement and
//     permanence courses, none here);
//   SQLite: one row per (room, place, week) use, indexed by room, grouped by (place, week) over the group's
//     rooms, the largest count.
// Both sides run in the same process, interleaved, three times each, each on the thread's CPU time; each
// line gives the minimum, median and maximum in seconds, then the ratio ours / SQLite (goal: at most 0.2).
// The maxima both sides find are compared so that neither does less work. Run by hand on a Release build
// (scripts/bench); no test checks the figures.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdint>
#include <cstdio>
#include <stdexcept>
#include <vector>

#include "base_generee_bench.h"
#include "mesures_bench.h"
#include "model/shared/table_drv_relation_salles.h"
#include "model/shared/table_drv_salle.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_relation_cours_ressource.h"
#include "model/timetable/types_cours.h"
#include "services/shared/groupes_de_salles.h"
#include "sqlite_bench.h"

namespace bench_occupation_salles {
namespace {

namespace gen = bench_base_generee;
using G = nv::TypeGenreRessource;

constexpr uint32_t NbSallesGroupe = 20;
constexpr uint32_t NbCoursGroupe = 2000;
constexpr int NbTours = 20;  // the occupancy computed this many times per measure
constexpr int NbMesures = 3;

struct BaseSalles {
  BaseSalles() : B(nv::Creer<nv::TBaseXiZYV>(0)) {
    gen::DefinirGrillePlacee(*B);
    uint32_t ident = 0;
    auto salle = [&](uint32_t AOccurrences) {
      nv::TypeSalle s;
      B->FSalle->InitialiserArticle(s);
      s.Ident = ++ident;
      s.Nom = "S" + std::to_string(ident);
      s.NombreDOccurences = AOccurrences;
      const uint32_t n = B->FSalle->CreerArticle(s);
      if (n == 0) throw std::runtime_error("salle refusée");
      return n;
    };
    Groupe = salle(NbSallesGroupe);
    Salles.push_back(Groupe);
    for (uint32_t i = 0; i < NbSallesGroupe; ++i) {
      const uint32_t membre = salle(1);
      Salles.push_back(membre);
      nv::TypeRelationSalles r;
      B->FRelationSalles->InitialiserArticle(r);
      r.Ident = ++ident;
      r.NumeroGroupe = Groupe;
      r.NumeroSalle = membre;
      r.PrioriteSalle = i + 1;
      if (B->FRelationSalles->CreerArticle(r) == 0) throw std::runtime_error("lien refusé");
    }
    gen::Alea alea;
    const uint32_t places = B->FParametresGrille->PlacesParSemaine();
    for (uint32_t i = 0; i < NbCoursGroupe; ++i) {
      const int debut = 1 + static_cast<int>(alea.Suivant(30));
      const int fin = debut + 5 + static_cast<int>(alea.Suivant(18));
      nv::TypeCours c;
      B->FCours->InitialiserArticle(c);
      c.Ident = ++ident;
      c.StatutCours = nv::TypeStatutCours::EnseignementNormal;
      c.Duree = 1 + alea.Suivant(2);
      c.Place = alea.Suivant(places - 1);
      c.DomaineCours = gen::DomaineDeBits(gen::SemainesDe(debut, fin));
      c.DomainePotentiel = c.DomaineCours;
      const uint32_t cours = B->FCours->CreerArticle(c);
      if (cours == 0) throw std::runtime_error("cours refusé");
      nv::TypeRelationCoursRessource r;
      B->FRelationCoursRessource->InitialiserArticle(r);
      r.Ident = ++ident;
      r.NumeroCours = cours;
      r.GenreRessource = G::Salle;
      r.NumeroRessource = alea.Suivant(10) == 0 ? Groupe : Salles[1 + alea.Suivant(NbSallesGroupe)];
      r.DomaineRelation = c.DomaineCours;
      if (B->FRelationCoursRessource->CreerArticle(r) == 0) throw std::runtime_error("relation refusée");
    }
  }
  nv::UniqueObjet<nv::TBaseXiZYV> B;
  uint32_t Groupe = 0;
  std::vector<uint32_t> Salles;  // the group, then its rooms
};

double Nous(BaseSalles& ABase, bench::Total& ATotal) {
  const double debut = bench::TempsProcesseur();
  for (int tour = 0; tour < NbTours; ++tour)
    ATotal.Ajouter(
        static_cast<uint32_t>(nv::OccupationMaxSalle(*ABase.B, ABase.Groupe, nv::TypeDomaine::DomainePlein())));
  return bench::TempsProcesseur() - debut;
}

struct BaseSqlite : nv_bench::TBaseSqliteMemoire {
  explicit BaseSqlite(BaseSalles& ABase) {
    nv::TBaseXiZYV& b = *ABase.B;
    nv_bench::Executer(Base,
                       "CREATE TABLE occupation (salle INTEGER, place INTEGER, semaine INTEGER);"
                       "CREATE INDEX o1 ON occupation (salle);"
                       "CREATE TABLE groupe (salle INTEGER PRIMARY KEY);");
    nv_bench::Executer(Base, "BEGIN");
    sqlite3_stmt* usage = Preparer("INSERT INTO occupation VALUES (?, ?, ?)");
    for (uint32_t n : b.FRelationCoursRessource->NumerosArticles()) {
      const nv::TypeRelationCoursRessource& r = b.FRelationCoursRessource->GetArticle(n)->FContenu;
      const nv::TypeCours& c = b.FCours->GetArticle(r.NumeroCours)->FContenu;
      const nv::TypeDomaine semaines = r.DomaineRelation * c.DomaineCours;
      for (uint32_t p = c.Place; p < c.Place + c.Duree; ++p)
        for (int w = 1; w <= nv::TypeDomaine::SemaineMax; ++w) {
          if (!semaines.Contient(w)) continue;
          sqlite3_bind_int64(usage, 1, r.NumeroRessource);
          sqlite3_bind_int64(usage, 2, p);
          sqlite3_bind_int64(usage, 3, w);
          Pas(usage);
        }
    }
    sqlite3_finalize(usage);
    sqlite3_stmt* groupe = Preparer("INSERT INTO groupe VALUES (?)");
    for (uint32_t s : ABase.Salles) {
      sqlite3_bind_int64(groupe, 1, s);
      Pas(groupe);
    }
    sqlite3_finalize(groupe);
    nv_bench::Executer(Base, "COMMIT");
    nv_bench::Executer(Base, "ANALYZE");
    Maximum = Preparer(
        "SELECT MAX(n) FROM (SELECT COUNT(*) AS n FROM occupation WHERE salle IN (SELECT salle FROM groupe) "
        "GROUP BY place, semaine)");
  }
  ~BaseSqlite() { sqlite3_finalize(Maximum); }
  sqlite3_stmt* Maximum = nullptr;
};

double Sqlite(BaseSqlite& ABase, bench::Total& ATotal) {
  const double debut = bench::TempsProcesseur();
  for (int tour = 0; tour < NbTours; ++tour) {
    while (sqlite3_step(ABase.Maximum) == SQLITE_ROW)
      ATotal.Ajouter(static_cast<uint32_t>(sqlite3_column_int64(ABase.Maximum, 0)));
    sqlite3_reset(ABase.Maximum);
  }
  return bench::TempsProcesseur() - debut;
}

void BM_OccupationGroupeContreSqlite(benchmark::State& AState) {
  bench::GarderLaMemoire();
  BaseSalles base;
  BaseSqlite sqlite(base);
  bench::Serie nous, eux;
  const int32_t maximum = nv::OccupationMaxSalle(*base.B, base.Groupe, nv::TypeDomaine::DomainePlein());
  for (auto _ : AState) {
    for (int m = 0; m < NbMesures; ++m) {
      bench::Total n, e;
      nous.Ajouter(Nous(base, n));
      eux.Ajouter(Sqlite(sqlite, e));
      bench::Comparer("the group's highest occupancy", n, e);
    }
  }
  std::printf(
      "Occupancy of a group of %u rooms under %u courses: highest %d (min / median / max of %d runs, %d "
      "rounds each)\n",
      NbSallesGroupe, NbCoursGroupe, maximum, NbMesures, NbTours);
  bench::Ligne("ours: OccupationMaxSalle", nous, 1, "s");
  bench::Ligne("SQLite: the uses grouped by place and week", eux, 1, "s");
  bench::Serie rapports;
  for (size_t i = 0; i < nous.Valeurs.size(); ++i) rapports.Ajouter(nous.Valeurs[i] / eux.Valeurs[i]);
  bench::Ligne("  ours / SQLite", rapports, 1, "x", bench::Objectif(rapports, 0.2), "%.3f");
  AState.counters["rapport"] = nous.Mediane() / eux.Mediane();
}
BENCHMARK(BM_OccupationGroupeContreSqlite)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace bench_occupation_salles
