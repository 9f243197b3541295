// The evaluation of a course on every place of the grid over weeks 1 to 52, on the placed generated base
// (base_generee_bench.h: 3,000 courses with parents and children, two-occurrence teachers, class parts,
// room groups), with one stage-3 rule: a resource holds one course at a time
// (engine/domain/support/evaluation_occupe.h: each cousin's span forbidden, the cousin as the blocker).
//   (a) every course evaluated by the course-constraint set (AppliquerContraintesCoursNumero) against the
//       naive evaluation of the same support file: per place, week, resource and placed course, an overlap
//       test over what scans of the course and relation tables give. Both give, per place, the impossible
//       weeks and the blockers with their weeks, compared through a digest: the naive side is also a
//       differential test. Goal: 10 times faster. Then the time a course takes, its median and its
//       maximum over the courses (aimed: 200 us and 2 ms, for interactive use), and the allocations of a
//       warm pass (this program counts its calls of operator new; aimed: none).
//   (b) one placed simple course in ten taken off its place, then each of them evaluated for its best place
//       (EvaluerCoursMeilleurePlace: the same set with the resource evaluation, then the scan of the places)
//       against its plain evaluation (EvaluerCours, possible places only), through the engine state of the
//       base holding that set and its values, each side timed over all its courses at once, a run passing
//       over them in turn until the plain side has taken some 30 ms (the time of a pass printed). Goal: at
//       most 1.5 times; the median a course (aimed: 1 ms) from a pass of its own, and the allocations of
//       a warm best place.
//       Twice: first with the bases' own calculator settings (every weight 0: the resource evaluation adds
//       nothing), then weighted as a new base is (the calculator's default weights), with a meal window of
//       two places mid-day (its first service one place long) and courses grouped around it.
// Both sides run in the same process, interleaved, three times, measured in the thread's CPU time; each
// line gives the minimum, median and maximum of the three runs. The same figures then for each example
// school of fet-data, a line a school (medians), then each figure over the schools, each ratio against its
// goal, which each school must meet. Run by hand on a Release build; no test checks the figures.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <stdexcept>
#include <string>
#include <vector>

#include "base_generee_bench.h"
#include "compteur_allocations_bench.h"
#include "engine/domain/domaines_evaluation.h"
#include "engine/domain/support/base_zyv_courante.h"
#include "engine/domain/support/evaluation_occupe.h"
#include "engine/domain/support/fichier_fet.h"
#include "engine/domain/support/import_fet.h"
#include "engine/placement/evaluation_cours.h"
#include "mesures_bench.h"
#include "model/params/parametres_annee.h"
#include "model/params/parametres_calculateur.h"
#include "model/params/parametres_grille.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/diagnostic.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_relation_cours_ressource.h"
#include "model/timetable/types_cours.h"

namespace bench_evaluation_cours {
namespace {

namespace gen = bench_base_generee;

constexpr int NbMesures = 3;

// One run of both sides on a base: the times, the time of each course, the digests.
struct Passe {
  double Moteur = 0, Naif = 0;
  std::vector<double> ParCours;  // the engine's, in seconds
  uint64_t EmpreinteMoteur = 0, EmpreinteNaive = 0;
};

struct Mesures {
  bench::Serie Moteur, Naif, Rapports, Medianes, Maximums, Allocations;
  uint32_t Cours = 0;
};

struct MesuresMeilleurePlace {
  bench::Serie Simple, MeilleurePlace, Rapports, Medianes;
  uint32_t Cours = 0;
  double Allocations = 0;  // a course, warm
};
// Unweighted (the bases' settings), then weighted.
struct MesuresMeilleuresPlaces {
  MesuresMeilleurePlace SansPoids, AvecPoids;
};

std::vector<uint32_t> CoursDe(nv::TBaseXiZYV& B) {
  std::vector<uint32_t> cours;
  for (uint32_t k = 1; k <= B.FCours->NumeroMax(); ++k)
    if (B.FCours->GetArticle(k)) cours.push_back(k);
  return cours;
}

double MoteurSeul(nv::test::TEvaluationOccupee& AEvaluation, const std::vector<uint32_t>& ACours,
                  const nv::TypeDomaine& ASemaines, Passe& APasse) {
  APasse.ParCours.clear();
  double total = 0;
  for (uint32_t k : ACours) {
    const double debut = bench::TempsProcesseur();
    AEvaluation.Evaluer(k, ASemaines);
    const double duree = bench::TempsProcesseur() - debut;
    total += duree;
    APasse.ParCours.push_back(duree);
    APasse.EmpreinteMoteur = APasse.EmpreinteMoteur * 31 + nv::test::Empreinte(AEvaluation.Valeurs);
  }
  return total;
}

double NaifSeul(nv::TBaseXiZYV& B, const std::vector<uint32_t>& ACours, const nv::TypeDomaine& ASemaines,
                const nv::TypeInfoGrilleCalcul& AGrille, Passe& APasse) {
  nv::test::TEvaluationNaive travail;
  nv::test::TPlacesEvaluees places;
  double total = 0;
  for (uint32_t k : ACours) {
    const double debut = bench::TempsProcesseur();
    nv::test::EvaluerNaivement(B, k, ASemaines, AGrille, travail, places);
    total += bench::TempsProcesseur() - debut;
    APasse.EmpreinteNaive = APasse.EmpreinteNaive * 31 + nv::test::Empreinte(places);
  }
  return total;
}

Mesures Mesurer(nv::TBaseXiZYV& B) {
  const nv::TypeDomaine annee = nv::TypeDomaine::DomainePlein();
  nv::test::TEvaluationOccupee evaluation(B);
  const std::vector<uint32_t> cours = CoursDe(B);
  Mesures m;
  m.Cours = static_cast<uint32_t>(cours.size());
  {
    Passe chauffe;  // warms the pools, the tables and the values
    MoteurSeul(evaluation, cours, annee, chauffe);
  }
  for (int i = 0; i < NbMesures; ++i) {
    Passe p;
    p.Moteur = MoteurSeul(evaluation, cours, annee, p);
    p.Naif = NaifSeul(B, cours, annee, evaluation.Grille, p);
    if (p.EmpreinteMoteur != p.EmpreinteNaive)
      throw std::runtime_error("the engine and the naive evaluation found different places");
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

// --- (b) best place against the plain evaluation ---

// The engine state of the base: the course set with the rule and the resource evaluation, and its values.
nv::TObject* FabriquerJeu(nv::TBaseXiZYV& ABase, const nv::TypeInfoGrilleCalcul& AGrille) {
  auto* jeu = nv::Creer<nv::TJeuDeContraintesCours>(ABase, nv::Creer<nv::TContexteContraintesCours>(ABase, AGrille),
                                                    nv::TypeDiagnostics(), false);
  jeu->AjouterContraintes(3, {nv::Creer<nv::test::TContrainteOccupeEssai>(ABase)});
  jeu->SetFabriqueEvaluationMeilleurePlace(nv::FabriqueEvaluationRessourceCours());
  return jeu;
}
nv::TObject* FabriquerValeurs(nv::TBaseXiZYV& ABase, const nv::TypeInfoGrilleCalcul& AGrille) {
  return nv::Creer<nv::TValeursPlaces>(AGrille, nv::EtatMoteur(ABase).Reserves());
}

// One placed simple course in ten taken off its place (in failure at the grid's end); answers them.
std::vector<uint32_t> Deplacer(nv::TBaseXiZYV& B) {
  const uint32_t fin = nv::test::GrilleDeBase(B).PlacesParSemaine;
  std::vector<uint32_t> deplaces;
  uint32_t rang = 0;
  for (uint32_t k = 1; k <= B.FCours->NumeroMax(); ++k) {
    const auto* article = B.FCours->GetArticle(k);
    if (!article || article->FContenu.Parente != nv::TypeParenteCours::CoursSimple ||
        article->FContenu.Etat != nv::TypeEtatCours::Pose || rang++ % 10 != 0)
      continue;
    nv::TypeCours c = article->FContenu;
    c.Etat = nv::TypeEtatCours::EnEchec;
    c.Place = fin;
    B.FCours->ModifierArticle(k, c);
    deplaces.push_back(k);
  }
  return deplaces;
}

// The calculator weighted as a new base's (its default weights), a meal window of two places in the middle
// of the day on every day of the week (its first service the first of them) and courses grouped around it.
void Ponderer(nv::TBaseXiZYV& B) {
  nv::TParametresGrille& grille = *B.FParametresGrille;
  const uint32_t n = grille.PlacesParJour();
  nv::TypeDemiPension dp = grille.DemiPension();
  dp.FActivation = n >= 4;
  dp.FDebutDemiPension = n >= 4 ? n / 2 - 1 : 0;
  dp.FFinDemiPension = n >= 4 ? n / 2 + 1 : 0;
  dp.FServices[0].FDebutService = dp.FDebutDemiPension;
  dp.FServices[0].FFinService = dp.FDebutDemiPension + 1;
  dp.FServices[0].FServiceActif = true;
  grille.InitialiserDemiPension(dp);
  nv::TypeTableauJours jours{};
  for (uint32_t d = 0; d < jours.size(); ++d) jours[d] = d < grille.JoursParSemaine();
  grille.InitialiserJoursConcernesDemiPension(jours);
  B.FParametresCalculateur->Initialiser();
  B.FParametresCalculateur->SetRegrouperAutourDemiPension(true);
}

// Both sides over the courses taken off, through the engine state built for the base as it stands.
MesuresMeilleurePlace MesurerMeilleurePlace(nv::TBaseXiZYV& B, const std::vector<uint32_t>& ACours) {
  nv::TFabriquesObjetsMoteur fabriques{};
  fabriques[static_cast<size_t>(nv::TypeObjetMoteur::JeuDeContraintesCoursCourant)] = FabriquerJeu;
  fabriques[static_cast<size_t>(nv::TypeObjetMoteur::ValeursPlacesCourantes)] = FabriquerValeurs;
  nv::EtatMoteur(B).Construire(B, fabriques);
  const nv::TypeDomaine annee = nv::TypeDomaine::DomainePlein();
  MesuresMeilleurePlace m;
  m.Cours = static_cast<uint32_t>(ACours.size());
  nv::TypeResultatEvaluationCours resultat;
  const auto simple = [&] {
    const double debut = bench::TempsProcesseur();
    for (uint32_t k : ACours)
      nv::EvaluerCours(B, k, nv::TypeModeEvaluationCours::meEvaluerCoursPlacesPossibles, false, {}, annee, true,
                       resultat);
    return bench::TempsProcesseur() - debut;
  };
  // Both sides timed over all the courses at once: a reading of the thread's clock costs about a
  // microsecond here, as much as a few percent of a course.
  const auto meilleurePlace = [&] {
    const double debut = bench::TempsProcesseur();
    for (uint32_t k : ACours) nv::EvaluerCoursMeilleurePlace(B, k, annee, resultat);
    return bench::TempsProcesseur() - debut;
  };
  // The time of each course, in a pass of its own.
  const auto parCours = [&] {
    bench::Serie temps;
    for (uint32_t k : ACours) {
      const double debut = bench::TempsProcesseur();
      nv::EvaluerCoursMeilleurePlace(B, k, annee, resultat);
      temps.Ajouter((bench::TempsProcesseur() - debut) * 1e6);
    }
    return temps.Mediane();
  };
  // A run passes over the courses, both sides in turn, as many times as makes the plain side last some
  // 30 ms (a school's few courses take a millisecond: one pass would be the noise of the machine).
  const double chauffe = simple() + 1e-6;  // warms the tables, the values and the evaluation
  meilleurePlace();
  const int passes = std::clamp(static_cast<int>(0.03 / chauffe), 1, 100);
  for (int i = 0; i < NbMesures && !ACours.empty(); ++i) {
    double s = 0, mp = 0;
    for (int passe = 0; passe < passes; ++passe) {
      s += simple();
      mp += meilleurePlace();
    }
    m.Simple.Ajouter(s / passes);
    m.MeilleurePlace.Ajouter(mp / passes);
    m.Rapports.Ajouter(mp / s);
    m.Medianes.Ajouter(parCours());
  }
  // The allocations of a warm best place.
  const int64_t avant = GAllocations.load();
  for (uint32_t k : ACours) nv::EvaluerCoursMeilleurePlace(B, k, annee, resultat);
  m.Allocations =
      ACours.empty() ? 0 : static_cast<double>(GAllocations.load() - avant) / static_cast<double>(ACours.size());
  nv::EtatMoteur(B).Liberer();
  return m;
}

// (b) on the base's own settings, then weighted (the base is left weighted).
MesuresMeilleuresPlaces MesurerMeilleuresPlaces(nv::TBaseXiZYV& B) {
  bench_base_generee::AnneeComplete(B);
  nv::CalculerSemainesJumelles(B);
  const std::vector<uint32_t> cours = Deplacer(B);
  MesuresMeilleuresPlaces m;
  m.SansPoids = MesurerMeilleurePlace(B, cours);
  Ponderer(B);
  m.AvecPoids = MesurerMeilleurePlace(B, cours);
  return m;
}

void LignesMeilleurePlace(const char* AVariante, const MesuresMeilleurePlace& AMesures) {
  std::printf("(b) %s: %u courses taken off their place\n", AVariante, AMesures.Cours);
  bench::Ligne("(b) plain evaluation (EvaluerCours)", AMesures.Simple, 1, "s");
  bench::Ligne("(b) best place (EvaluerCoursMeilleurePlace)", AMesures.MeilleurePlace, 1, "s");
  bench::Ligne("  best place / plain", AMesures.Rapports, 1, "x", bench::Objectif(AMesures.Rapports, 1.5), "%.2f");
  bench::Ligne("(b) best place, a course: median", AMesures.Medianes, 1, "us",
               bench::Vise(AMesures.Medianes, 1000, {1, "us"}), "%.1f");
  std::printf("  %-44s %-32.1f %-4s %s\n", "(b) best place: allocations a course, warm", AMesures.Allocations, "",
              "aimed: none");
}

void BM_EvaluationCours(benchmark::State& AState) {
  bench::GarderLaMemoire();
  const gen::BasePlacee base(gen::TailleBench);
  nv::TBaseXiZYV& B = *base.B;
  Mesures m;
  for (auto _ : AState) m = Mesurer(B);
  std::printf(
      "Evaluation of every course, every place over 52 weeks, one stage-3 rule: %u courses, %u relations "
      "(min / median / max of %d runs)\n",
      m.Cours, B.FRelationCoursRessource->NumeroMax(), NbMesures);
  bench::Ligne("(a) engine, every course", m.Moteur, 1, "s");
  bench::Ligne("(a) naive overlap tests, the same", m.Naif, 1, "s");
  bench::Ligne("  naive / engine", m.Rapports, 1, "x", bench::Objectif(m.Rapports, 10, false), "%.1f");
  bench::Ligne("(a) engine, a course: median", m.Medianes, 1, "us", bench::Vise(m.Medianes, 200, {1, "us"}), "%.1f");
  bench::Ligne("(a) engine, a course: max", m.Maximums, 1, "us", bench::Vise(m.Maximums, 2000, {1, "us"}), "%.1f");
  bench::Ligne("(a) allocations a course, warm", m.Allocations, 1, "", bench::Vise(m.Allocations, 0), "%.1f");
  AState.counters["rapport_a"] = m.Rapports.Mediane();
  const MesuresMeilleuresPlaces mp = MesurerMeilleuresPlaces(B);
  LignesMeilleurePlace("unweighted", mp.SansPoids);
  LignesMeilleurePlace("weighted, meal window, grouping", mp.AvecPoids);
  AState.counters["rapport_b"] = mp.SansPoids.Rapports.Mediane();
  AState.counters["rapport_b_pondere"] = mp.AvecPoids.Rapports.Mediane();
}
BENCHMARK(BM_EvaluationCours)->Iterations(1)->Unit(benchmark::kSecond);

// The same on each example school of fet-data that imports: a line a school with the medians.
void BM_EvaluationCoursFet(benchmark::State& AState) {
  bench::GarderLaMemoire();
  std::printf(
      "Per example school (medians of %d runs): (a) courses; naive / engine; engine a course: median, max; "
      "allocations a course, warm | (b) courses taken off; best place / plain, unweighted and weighted; best "
      "place a course, weighted: median; allocations a course, weighted, warm\n",
      NbMesures);
  bench::Serie rapports, medianes, maximums, rapportsMeilleurePlace, medianesMeilleurePlace;
  bench::Serie rapportsPonderes, medianesPonderees, allocationsPonderees;
  for (auto _ : AState)
    nv::fet::PourChaqueEcoleExemple(
        [&](const std::string& AEcole, nv::TBaseXiZYV& B, const nv::TypeDomaine&) {
          const Mesures m = Mesurer(B);
          rapports.Ajouter(m.Rapports.Mediane());
          medianes.Ajouter(m.Medianes.Mediane());
          maximums.Ajouter(m.Maximums.Mediane());
          const MesuresMeilleuresPlaces mp = MesurerMeilleuresPlaces(B);
          rapportsMeilleurePlace.Ajouter(mp.SansPoids.Rapports.Mediane());
          medianesMeilleurePlace.Ajouter(mp.SansPoids.Medianes.Mediane());
          rapportsPonderes.Ajouter(mp.AvecPoids.Rapports.Mediane());
          medianesPonderees.Ajouter(mp.AvecPoids.Medianes.Mediane());
          allocationsPonderees.Ajouter(mp.AvecPoids.Allocations);
          std::printf("  %-96s %5u %6.1f x %7.1f us %8.1f us %7.1f | %4u %5.2f x %5.2f x %7.1f us %7.1f\n",
                      AEcole.c_str(), m.Cours, m.Rapports.Mediane(), m.Medianes.Mediane(), m.Maximums.Mediane(),
                      m.Allocations.Mediane(), mp.SansPoids.Cours, mp.SansPoids.Rapports.Mediane(),
                      mp.AvecPoids.Rapports.Mediane(), mp.AvecPoids.Medianes.Mediane(), mp.AvecPoids.Allocations);
          return true;
        },
        true);
  bench::Ligne("  (a) naive / engine over the schools", rapports, 1, "x", bench::ObjectifChacun(rapports, 10, false),
               "%.1f");
  bench::Ligne("  (a) engine, median a course over the schools", medianes, 1, "us", "", "%.1f");
  bench::Ligne("  (a) engine, max a course over the schools", maximums, 1, "us", "", "%.1f");
  bench::Ligne("  (b) best place / plain over the schools", rapportsMeilleurePlace, 1, "x",
               bench::ObjectifChacun(rapportsMeilleurePlace, 1.5), "%.2f");
  bench::Ligne("  (b) best place, median a course over the schools", medianesMeilleurePlace, 1, "us", "", "%.1f");
  bench::Ligne("  (b) weighted: best place / plain over the schools", rapportsPonderes, 1, "x",
               bench::ObjectifChacun(rapportsPonderes, 1.5), "%.2f");
  bench::Ligne("  (b) weighted: best place, median a course", medianesPonderees, 1, "us", "", "%.1f");
  bench::Ligne("  (b) weighted: allocations a course, warm", allocationsPonderees, 1, "", "aimed: none", "%.1f");
}
BENCHMARK(BM_EvaluationCoursFet)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace bench_evaluation_cours
