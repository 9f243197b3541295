// The evaluation of a course with only the limits of the half-day occupation (guaranteed free days and
// half-days, maxima of worked half-days and work by half-days, guaranteed shortened days), on the placed
// generated base (base_generee_bench.h: 3,000 courses with parents and children, two-occurrence
// teachers, class parts) given a meal window, a closed half-day and a mix of limits on its teachers and
// classes (engine/placement/support/demi_journees_naive.h).
//   Every course evaluated on every place over weeks 1 to 52 by a course-constraint set of those three
// constraints (AppliquerContraintesCoursNumero) against the naive reference of the same support file:
// per resource, its placed courses enumerated from scans of the course and relation tables, then week by
// week and place by place the rules applied. Both give, per place, the impossible weeks and the weeks of
// each cause, compared through a digest: the naive side is also a differential test. A parent is
// evaluated with diagnostics (no place is then left unjudged as blocked by a cousin, which the reference
// does not model), every other course without. Goal: 10 times faster. Then the time a course takes, its
// median and maximum over the courses, and the allocations of a warm pass (this program counts its calls
// of operator new; aimed: none).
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
#include "engine/placement/contexte_contraintes.h"
#include "engine/placement/contraintes_demi_journees.h"
#include "engine/placement/etat_moteur.h"
#include "engine/placement/support/demi_journees_naive.h"
#include "engine/placement/valeurs_places.h"
#include "mesures_bench.h"
#include "model/params/parametres_grille.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/diagnostic.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/types_cours.h"

namespace bench_contraintes_demi_journees {
namespace {

namespace gen = bench_base_generee;
using D = nv::TypeDiagnostic;

constexpr int NbMesures = 3;

nv::TypeInfoGrilleCalcul GrilleDe(nv::TBaseXiZYV& B) {
  nv::TypeInfoGrilleCalcul g{};
  B.FParametresGrille->ExtractInfosBase(g);
  return g;
}

// The set of the three limits and the values it fills.
struct Evaluation {
  // AVide: the set without any constraint (its own walk of the resources and cousins).
  explicit Evaluation(nv::TBaseXiZYV& ABase, bool AVide = false)
      : Grille(GrilleDe(ABase)),
        Jeu(nv::Creer<nv::TJeuDeContraintesCours>(ABase, nv::Creer<nv::TContexteContraintesCours>(ABase, Grille),
                                                  nv::TypeDiagnostics(), false)),
        Valeurs(Grille, nv::EtatMoteur(ABase).Reserves()) {
    if (AVide) return;
    Jeu->AjouterContraintes(
        3, {nv::Creer<nv::TContraintePlagesHorairesGaranties>(
                &ABase, nv::TypeDiagnostics({D::DiagPlageHoraireGarantie}), D::DiagPlageHoraireGarantie, nullptr),
            nv::Creer<nv::TContrainteJoursEcourtesGarantis>(&ABase, nv::TypeDiagnostics({D::DiagJoursEcourtesGarantis}),
                                                            D::DiagJoursEcourtesGarantis, nullptr),
            nv::Creer<nv::TContrainteMaxDemiJourneesTravaillees>(
                &ABase, nv::TypeDiagnostics({D::DiagDemiJourneeTravaillee}), D::DiagDemiJourneeTravaillee, nullptr)});
  }
  void Evaluer(uint32_t ACours, bool AAvecDiagnostic) {
    Jeu->AppliquerContraintesCoursNumero(ACours, nv::TypeDomaine::DomainePlein(),
                                         nv::TypeModeEvaluationCours::meEvaluerCoursPlacesPossibles, AAvecDiagnostic,
                                         {}, Valeurs);
  }

  nv::TypeInfoGrilleCalcul Grille;
  nv::UniqueObjet<nv::TJeuDeContraintesCours> Jeu;
  nv::TValeursPlaces Valeurs;
};

struct Cours {
  uint32_t Numero;
  bool Pere;
};

std::vector<Cours> CoursDe(nv::TBaseXiZYV& B) {
  std::vector<Cours> cours;
  for (uint32_t k = 1; k <= B.FCours->NumeroMax(); ++k)
    if (const auto* article = B.FCours->GetArticle(k))
      cours.push_back({k, article->FContenu.Parente == nv::TypeParenteCours::CoursPere});
  return cours;
}

// One run of both sides: the times, the time of each course, the digests.
struct Passe {
  double Moteur = 0, Naif = 0;
  bench::Serie ParCours;  // the engine's, in microseconds
  uint64_t EmpreinteMoteur = 0, EmpreinteNaive = 0;
  uint64_t Interdites = 0;  // places with one of the causes, over the courses (the naive's count)
};

double MoteurSeul(Evaluation& AEvaluation, const std::vector<Cours>& ACours, Passe& APasse) {
  double total = 0;
  for (const Cours& k : ACours) {
    const double debut = bench::TempsProcesseur();
    AEvaluation.Evaluer(k.Numero, k.Pere);
    const double duree = bench::TempsProcesseur() - debut;
    total += duree;
    APasse.ParCours.Ajouter(duree * 1e6);
    APasse.EmpreinteMoteur = APasse.EmpreinteMoteur * 31 + nv::test::EmpreinteDemiJournees(AEvaluation.Valeurs);
  }
  return total;
}

double NaifSeul(nv::TBaseXiZYV& B, const std::vector<Cours>& ACours, const nv::TypeInfoGrilleCalcul& AGrille,
                Passe& APasse) {
  nv::test::TTravailDemiJourneesNaif travail;
  nv::test::TDemiJourneesEvaluees places;
  double total = 0;
  for (const Cours& k : ACours) {
    const double debut = bench::TempsProcesseur();
    nv::test::EvaluerDemiJourneesNaivement(B, k.Numero, nv::TypeDomaine::DomainePlein(), AGrille, travail, places);
    total += bench::TempsProcesseur() - debut;
    APasse.EmpreinteNaive = APasse.EmpreinteNaive * 31 + nv::test::Empreinte(places);
    for (const auto& causes : places.Causes)
      for (const nv::TypeDomaine& c : causes) APasse.Interdites += !c.EstVide();
  }
  return total;
}

struct Mesures {
  bench::Serie Moteur, Naif, Rapports, Medianes, Maximums, Allocations, Vide;
  uint32_t Cours = 0;
  uint64_t Interdites = 0;
};

Mesures Mesurer(nv::TBaseXiZYV& B) {
  Evaluation evaluation(B), vide(B, true);
  const std::vector<Cours> cours = CoursDe(B);
  Mesures m;
  m.Cours = static_cast<uint32_t>(cours.size());
  {
    Passe chauffe;  // warms the pools, the tables and the values
    MoteurSeul(evaluation, cours, chauffe);
  }
  for (int i = 0; i < NbMesures; ++i) {
    Passe p;
    p.Moteur = MoteurSeul(evaluation, cours, p);
    p.Naif = NaifSeul(B, cours, evaluation.Grille, p);
    if (p.EmpreinteMoteur != p.EmpreinteNaive)
      throw std::runtime_error("the engine and the naive reference found different places or causes");
    m.Interdites = p.Interdites;
    m.Moteur.Ajouter(p.Moteur);
    m.Naif.Ajouter(p.Naif);
    m.Rapports.Ajouter(p.Naif / p.Moteur);
    m.Medianes.Ajouter(p.ParCours.Mediane());
    m.Maximums.Ajouter(p.ParCours.Max());
    // The set's own part of the engine's time.
    const double debutVide = bench::TempsProcesseur();
    for (const Cours& k : cours) vide.Evaluer(k.Numero, k.Pere);
    m.Vide.Ajouter(bench::TempsProcesseur() - debutVide);
    const int64_t avant = GAllocations.load();
    for (const Cours& k : cours) evaluation.Evaluer(k.Numero, k.Pere);
    m.Allocations.Ajouter(static_cast<double>(GAllocations.load() - avant) / static_cast<double>(cours.size()));
  }
  return m;
}

void BM_LimitesDemiJournees(benchmark::State& AState) {
  bench::GarderLaMemoire();
  const gen::BasePlacee base(gen::TailleBench);
  nv::TBaseXiZYV& B = *base.B;
  nv::test::PoserLimitesDemiJournees(B);
  Mesures m;
  for (auto _ : AState) m = Mesurer(B);
  std::printf(
      "Evaluation of every course, every place over 52 weeks, the three half-day limits only: %u courses, %llu "
      "places refused with a cause (min / median / max of %d runs)\n",
      m.Cours, static_cast<unsigned long long>(m.Interdites), NbMesures);
  bench::Ligne("engine, every course", m.Moteur, 1, "s");
  bench::Ligne("naive reference, the same", m.Naif, 1, "s");
  bench::Ligne("  naive / engine", m.Rapports, 1, "x", bench::Objectif(m.Rapports, 10, false), "%.1f");
  bench::Ligne("the set without constraints, the same", m.Vide, 1, "s", "(its walk of resources and cousins)");
  bench::Ligne("engine, a course: median", m.Medianes, 1, "us", "", "%.1f");
  bench::Ligne("engine, a course: max", m.Maximums, 1, "us", "", "%.1f");
  bench::Ligne("allocations a course, warm", m.Allocations, 1, "", "aimed: none", "%.1f");
  AState.counters["rapport"] = m.Rapports.Mediane();
}
BENCHMARK(BM_LimitesDemiJournees)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace bench_contraintes_demi_journees
