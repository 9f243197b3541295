// The course constraints on the placed generated base (base_generee_bench.h: 3,000 courses with parents
// and children, two-occurrence teachers, class parts, room groups and outer groups), every course
// evaluated on every place of the grid over weeks 1 to 52.
//   Non-simultaneity: a set holding only the two non-simultaneity rules as the engine's set holds them
//   (engine/placement/support/non_simultaneite_naive.h: stage 3 the resource rule and the room-group
//   rule, stage 4 a second room-group rule), evaluated by the course-constraint set
//   (AppliquerContraintesCoursNumero), against the naive reference of the same support file: per start
//   place and week, the placed courses enumerated from scans of the course and relation tables, without
//   cousin search or counters. Both give, per place, the impossible weeks and the weeks of each cause,
//   compared through a digest. Goal: the engine 10 times faster. Then the time a course takes (median
//   and maximum over the courses) and the allocations of a warm pass (this program counts its calls of
//   operator new; aimed: none).
// Both sides run in the same process, interleaved, three times, measured in the thread's CPU time; each
// line gives the minimum, median and maximum of the three runs. Run by hand on a Release build; no test
// checks the figures.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <stdexcept>
#include <vector>

#include "base_generee_bench.h"
#include "compteur_allocations_bench.h"
#include "engine/placement/support/non_simultaneite_naive.h"
#include "mesures_bench.h"
#include "model/timetable/base_xi_zyv.h"

namespace bench_contraintes_cours {
namespace {

namespace gen = bench_base_generee;

constexpr int NbMesures = 3;

// One run of both sides: the times, the time of each course, the digests.
struct Passe {
  double Moteur = 0, Naif = 0;
  std::vector<double> ParCours;  // the engine's, in seconds
  uint64_t EmpreinteMoteur = 0, EmpreinteNaive = 0;
};

struct Mesures {
  bench::Serie Moteur, Naif, Rapports, Medianes, Maximums, Allocations;
  uint32_t Cours = 0, Refuses = 0;
};

std::vector<uint32_t> CoursDe(nv::TBaseXiZYV& B) {
  std::vector<uint32_t> cours;
  for (uint32_t k = 1; k <= B.FCours->NumeroMax(); ++k)
    if (B.FCours->GetArticle(k)) cours.push_back(k);
  return cours;
}

double MoteurSeul(nv::test::TEvaluationNonSimultaneite& AEvaluation, const std::vector<uint32_t>& ACours,
                  const nv::TypeDomaine& ASemaines, Passe& APasse) {
  APasse.ParCours.clear();
  double total = 0;
  for (uint32_t k : ACours) {
    const double debut = bench::TempsProcesseur();
    AEvaluation.Evaluer(k, ASemaines);
    const double duree = bench::TempsProcesseur() - debut;
    total += duree;
    APasse.ParCours.push_back(duree);
    APasse.EmpreinteMoteur = APasse.EmpreinteMoteur * 31 + nv::test::EmpreinteCauses(AEvaluation.Valeurs);
  }
  return total;
}

double NaifSeul(nv::TBaseXiZYV& B, const std::vector<uint32_t>& ACours, const nv::TypeDomaine& ASemaines,
                const nv::TypeInfoGrilleCalcul& AGrille, Passe& APasse) {
  nv::test::TNonSimultaneiteNaive travail;
  nv::test::TPlacesCausees places;
  double total = 0;
  for (uint32_t k : ACours) {
    const double debut = bench::TempsProcesseur();
    nv::test::EvaluerNonSimultaneiteNaivement(B, k, ASemaines, AGrille, travail, places);
    total += bench::TempsProcesseur() - debut;
    APasse.EmpreinteNaive = APasse.EmpreinteNaive * 31 + nv::test::EmpreinteCauses(places);
  }
  return total;
}

Mesures Mesurer(nv::TBaseXiZYV& B) {
  const nv::TypeDomaine annee = nv::TypeDomaine::DomainePlein();
  nv::test::TEvaluationNonSimultaneite evaluation(B);
  const std::vector<uint32_t> cours = CoursDe(B);
  Mesures m;
  m.Cours = static_cast<uint32_t>(cours.size());
  {
    Passe chauffe;  // warms the pools, the tables and the values
    MoteurSeul(evaluation, cours, annee, chauffe);
  }
  for (uint32_t k : cours) {
    evaluation.Evaluer(k, annee);
    for (uint32_t p = 0; p < evaluation.Grille.PlacesParSemaine; ++p)
      m.Refuses += !evaluation.Valeurs.DomaineDuDiagnostic(p, nv::TypeDiagnostic::DiagOccupe).EstVide();
  }
  for (int i = 0; i < NbMesures; ++i) {
    Passe p;
    p.Moteur = MoteurSeul(evaluation, cours, annee, p);
    p.Naif = NaifSeul(B, cours, annee, evaluation.Grille, p);
    if (p.EmpreinteMoteur != p.EmpreinteNaive)
      throw std::runtime_error("the engine and the naive reference found different places or causes");
    m.Moteur.Ajouter(p.Moteur);
    m.Naif.Ajouter(p.Naif);
    m.Rapports.Ajouter(p.Naif / p.Moteur);
    bench::Serie parCours;
    for (double t : p.ParCours) parCours.Ajouter(t);
    m.Medianes.Ajouter(parCours.Mediane() * 1e6);
    m.Maximums.Ajouter(parCours.Max() * 1e6);
    // The allocations of a warm pass of the engine alone.
    const int64_t avant = GAllocations.load();
    for (uint32_t k : cours) evaluation.Evaluer(k, annee);
    m.Allocations.Ajouter(static_cast<double>(GAllocations.load() - avant) / static_cast<double>(cours.size()));
  }
  return m;
}

void BM_NonSimultaneite(benchmark::State& AState) {
  bench::GarderLaMemoire();
  const gen::BasePlacee base(gen::TailleBench);
  nv::TBaseXiZYV& B = *base.B;
  Mesures m;
  for (auto _ : AState) m = Mesurer(B);
  std::printf(
      "Non-simultaneity of every course, every place over 52 weeks: %u courses, %u relations, %u places "
      "occupied in all (min / median / max of %d runs)\n",
      m.Cours, B.FRelationCoursRessource->NumeroMax(), m.Refuses, NbMesures);
  bench::Ligne("engine, every course", m.Moteur, 1, "s");
  bench::Ligne("naive reference, the same", m.Naif, 1, "s");
  bench::Ligne("  naive / engine", m.Rapports, 1, "x", bench::Objectif(m.Rapports, 10, false), "%.1f");
  bench::Ligne("engine, a course: median", m.Medianes, 1, "us", "", "%.1f");
  bench::Ligne("engine, a course: max", m.Maximums, 1, "us", "", "%.1f");
  bench::Ligne("allocations a course, warm", m.Allocations, 1, "", "aimed: none", "%.1f");
  AState.counters["rapport"] = m.Rapports.Mediane();
}
BENCHMARK(BM_NonSimultaneite)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace bench_contraintes_cours
