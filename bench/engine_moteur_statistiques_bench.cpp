// The statistics of every teacher computed cold (the cache cleared, each teacher's record computed from
// the base: `TMoteurV15::GetStatsRessource`), against the naive reference over sorted intervals a day of
// statistiques_naives_bench.h, shared with the violation manager's benchmark: each teacher's relations
// scanned, its placed courses and hard unavailabilities as intervals, and on each analysed week and open
// day the intervals met sorted, the day's free places between its first and last courses (the meal window
// taken) counted as gaps and a day without course as free. Both sides report,
// teacher by teacher, the total gap duration, the gaps and the free days (a count and a checksum compared
// each run, so that neither does less): our side computes the whole record besides (isolated courses,
// free half-days, wasted time, fortnight imbalance, day span, excess gaps).
// On the placed generated base (base_generee_bench.h), then on each example school of fet-data (as
// imported: odd weeks A, even weeks B), each school judged on its own. Both sides in the same process, interleaved,
// three runs, on the thread's CPU time, after one untimed pass of each side alike (the first look-up of a resource's
// availabilities places the articles the base was filled with in the availabilities' index, a cost paid
// once in the base's life that would else fall on the first run of our side, and the engine's picture
// and cache grow their storage once); each line gives the minimum, median and maximum, then the ratio. Goal: 3
// times faster than the naive side. Run by hand on a Release build; no test checks the figures.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "base_generee_bench.h"
#include "engine/domain/domaines_evaluation.h"
#include "engine/domain/support/base_zyv_courante.h"
#include "engine/domain/support/fichier_fet.h"
#include "engine/domain/support/import_fet.h"
#include "engine/placement/moteur_statistiques.h"
#include "engine/placement/types_moteur.h"
#include "mesures_bench.h"
#include "model/params/parametres_annee.h"
#include "model/params/parametres_grille.h"
#include "model/shared/table_drv_professeur.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_disponibilite.h"
#include "model/timetable/table_zyv_relation_cours_ressource.h"
#include "model/timetable/types_cours.h"
#include "statistiques_naives_bench.h"

namespace bench_moteur_statistiques {
namespace {

using G = nv::TypeGenreRessource;
using bench::Total;
namespace gen = bench_base_generee;

constexpr int NbMesures = 3;
// Each side's work is repeated so that one measure lasts long enough to time.
constexpr int Repetitions = 20;

double Nous(nv::TBaseXiZYV& B, const std::vector<uint32_t>& AProfs, Total& ATotal) {
  nv::TMoteurV15& moteur = nv::MoteurStatistiques(B);
  const double debut = bench::TempsProcesseur();
  for (int r = 0; r < Repetitions; ++r) {
    moteur.ClearStats();
    for (uint32_t p : AProfs) {
      const nv::TypeStatistique s = moteur.GetStatsRessource(0, p);
      if (r != 0) continue;
      ATotal.Ajouter(nv::DureeTotaleTrous(s));
      ATotal.Ajouter(s.FTrousGlobal);
      ATotal.Ajouter(s.JoursLibres);
    }
  }
  return bench::TempsProcesseur() - debut;
}

// The naive side: the teachers' hard unavailabilities read once a pass, then each teacher's statistics.
double Naif(nv::TBaseXiZYV& B, const std::vector<uint32_t>& AProfs, Total& ATotal) {
  const double debut = bench::TempsProcesseur();
  for (int r = 0; r < Repetitions; ++r) {
    const nv::TypeDomaine semaines = bench::SemainesAnalysees(B);
    const std::vector<std::vector<bench::Intervalle>> indispos = bench::IndisponibilitesProfesseurs(B);
    for (uint32_t p : AProfs) {
      Total sansCompte;
      bench::StatistiquesNaives(B, p, indispos[p], semaines, r == 0 ? ATotal : sansCompte);
    }
  }
  return bench::TempsProcesseur() - debut;
}

struct Mesures {
  bench::Serie NousS, NaifS;
  double Rapport() const { return NaifS.Mediane() / NousS.Mediane(); }
};

Mesures Mesurer(nv::TBaseXiZYV& B) {
  std::vector<uint32_t> profs;
  nv::TMoteurV15& moteur = nv::MoteurStatistiques(B);
  for (uint32_t p : B.FProfesseur->NumerosArticles())
    if (moteur.RessourceAvecStatistiques(0, p)) profs.push_back(p);
  Mesures m;
  {
    Total nous, naif;  // the warm-up pass, untimed
    Nous(B, profs, nous);
    Naif(B, profs, naif);
    bench::Comparer("statistics", nous, naif);
  }
  for (int i = 0; i < NbMesures; ++i) {
    Total nous, naif;
    m.NousS.Ajouter(Nous(B, profs, nous));
    m.NaifS.Ajouter(Naif(B, profs, naif));
    bench::Comparer("statistics", nous, naif);
  }
  return m;
}

void BM_StatistiquesProfesseurs(benchmark::State& AState) {
  bench::GarderLaMemoire();
  const gen::BasePlacee base(gen::TailleBench);
  nv::TBaseXiZYV& B = *base.B;
  Mesures m;
  for (auto _ : AState) m = Mesurer(B);
  std::printf(
      "Every teacher's statistics, cold, x%d a run: %u teachers over %d weeks (min / median / max of %d runs, "
      "after one untimed warm-up pass of each side)\n",
      Repetitions, B.FProfesseur->NumeroMax(), bench::SemainesAnalysees(B).NombreSemaines(), NbMesures);
  bench::Ligne("ours", m.NousS, 1, "s");
  bench::Ligne("naive sorted intervals", m.NaifS, 1, "s");
  bench::Serie rapports;
  for (size_t i = 0; i < m.NousS.Valeurs.size(); ++i) rapports.Ajouter(m.NaifS.Valeurs[i] / m.NousS.Valeurs[i]);
  bench::Ligne("  naive / ours", rapports, 1, "x", bench::Objectif(rapports, 3, false), "%.1f");
  bench::Ligne("ours, a teacher", m.NousS, 1e6 / (Repetitions * B.FProfesseur->NumeroMax()), "us");
  AState.counters["rapport"] = m.Rapport();
}
BENCHMARK(BM_StatistiquesProfesseurs)->Iterations(1)->Unit(benchmark::kSecond);

void BM_StatistiquesProfesseursFet(benchmark::State& AState) {
  bench::GarderLaMemoire();
  std::printf("Per example school (medians of %d runs after a warm-up pass): teachers, naive / ours, ours a teacher\n",
              NbMesures);
  bench::Serie rapports;
  for (auto _ : AState)
    nv::fet::PourChaqueEcoleExemple(
        [&](const std::string& AEcole, nv::TBaseXiZYV& B, const nv::TypeDomaine&) {
          const Mesures m = Mesurer(B);
          rapports.Ajouter(m.Rapport());
          std::printf("  %-60s %4u  %5.1f x %7.1f us\n", AEcole.c_str(), B.FProfesseur->NumeroMax(), m.Rapport(),
                      m.NousS.Mediane() * 1e6 / (Repetitions * B.FProfesseur->NumeroMax()));
          return true;
        },
        true);
  bench::Ligne("  naive / ours over the schools", rapports, 1, "x", bench::ObjectifChacun(rapports, 3, false), "%.1f");
}
BENCHMARK(BM_StatistiquesProfesseursFet)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace bench_moteur_statistiques
