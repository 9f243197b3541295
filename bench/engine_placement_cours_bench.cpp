// Placing and removing a course against what a user waits for before dropping it: the evaluation of the
// course on every place of the grid over the year (EvaluerCours, possible places), on the placed generated
// base (base_generee_bench.h: 3,000 courses, no resource held twice) with one stage-3 rule (a resource
// holds one course at a time, engine/domain/support/evaluation_occupe.h). One placed simple course in ten
// is taken in turn: its evaluation on one side; on the other its removal (DeposerCours) then its placement
// back at its place in manual mode (PlacerCours with every follow-up: the room looked for, the split, the
// writes, the half-board filling when kept, the resource follow-up, the marks), the course services being
// the tests' recording doubles in the same process, which apply their writes. The violation manager is not
// built here (its updates are measured with it). Goals: the placement at most twice the evaluation (its
// median and maximum a course printed, 20 ms and 100 ms aimed), the removal at most once (its median
// printed, 10 ms aimed).
// Both sides run in the same process, interleaved course by course, three times, measured in the thread's
// CPU time; each line gives the minimum, median and maximum of the three runs. The same on GYR (fet-data's
// German secondary school, placed as fet-cl solves it: fet-cl and fet-data missing, that part stops), then
// the same ratios for each example school of fet-data (medians), which each school must meet. Run by hand on a Release
// build; no test checks the figures.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

#include "base_generee_bench.h"
#include "engine/domain/codes_refus.h"
#include "engine/domain/domaines_evaluation.h"
#include "engine/domain/support/base_zyv_courante.h"
#include "engine/domain/support/evaluation_occupe.h"
#include "engine/domain/support/import_fet.h"
#include "engine/domain/support/solution_fet.h"
#include "engine/placement/analyseur_superposition.h"
#include "engine/placement/evaluation_cours.h"
#include "engine/placement/placement_cours.h"
#include "engine/placement/support/services_placement_essai.h"
#include "mesures_bench.h"
#include "model/params/parametres_grille.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/diagnostic.h"
#include "model/timetable/place_et_duree.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/types_cours.h"

namespace bench_placement_cours {
namespace {

namespace gen = bench_base_generee;

constexpr int NbMesures = 3;

struct Mesures {
  bench::Serie Evaluation, Placement, Depose, RapportsPlacement, RapportsDepose, MedianesPlacement, MaximumsPlacement,
      MedianesDepose;
  uint32_t Cours = 0;
};

nv::TObject* FabriquerJeu(nv::TBaseXiZYV& ABase, const nv::TypeInfoGrilleCalcul& AGrille) {
  auto* jeu = nv::Creer<nv::TJeuDeContraintesCours>(ABase, nv::Creer<nv::TContexteContraintesCours>(ABase, AGrille),
                                                    nv::TypeDiagnostics(), false);
  jeu->AjouterContraintes(3, {nv::Creer<nv::test::TContrainteOccupeEssai>(ABase)});
  return jeu;
}
nv::TObject* FabriquerValeurs(nv::TBaseXiZYV& ABase, const nv::TypeInfoGrilleCalcul& AGrille) {
  return nv::Creer<nv::TValeursPlaces>(AGrille, nv::EtatMoteur(ABase).Reserves());
}

// One placed simple course in ten with nothing in the way at its place.
std::vector<uint32_t> CoursMesures(nv::TBaseXiZYV& B) {
  nv::TAnalyseurSuperposition analyseur(B, nv::TypeEnsembleStatut{nv::TypeStatutCours::EnseignementNormal});
  std::vector<uint32_t> cours;
  uint32_t rang = 0;
  for (uint32_t k = 1; k <= B.FCours->NumeroMax(); ++k) {
    const auto* article = B.FCours->GetArticle(k);
    if (!article || article->FContenu.Parente != nv::TypeParenteCours::CoursSimple ||
        article->FContenu.StatutCours != nv::TypeStatutCours::EnseignementNormal ||
        article->FContenu.Etat != nv::TypeEtatCours::Pose || article->FContenu.Duree == 0 || rang++ % 10 != 0)
      continue;
    const nv::TypeCours& c = article->FContenu;
    analyseur.ChercherGenants(k, nv::TypePlaceEtDuree::Create(c.Place, c.Duree, c.Periode, c.DomaineCours), {});
    if (analyseur.GetListeGenantsSimples().empty()) cours.push_back(k);
  }
  return cours;
}

Mesures Mesurer(nv::TBaseXiZYV& B) {
  nv::TFabriquesObjetsMoteur fabriques{};
  fabriques[static_cast<size_t>(nv::TypeObjetMoteur::JeuDeContraintesCoursCourant)] = FabriquerJeu;
  fabriques[static_cast<size_t>(nv::TypeObjetMoteur::ValeursPlacesCourantes)] = FabriquerValeurs;
  nv::EtatMoteur(B).Construire(B, fabriques);
  nv::test::TServicesPlacementEssai services;
  services.Enregistrer(&B);
  const nv::TypeDomaine annee = nv::TypeDomaine::DomainePlein();
  const std::vector<uint32_t> cours = CoursMesures(B);
  Mesures m;
  m.Cours = static_cast<uint32_t>(cours.size());
  nv::TypeResultatEvaluationCours evaluation;
  // One course: its evaluation, its removal, its placement back; the three times added to the totals.
  double tEvaluation = 0, tPlacement = 0, tDepose = 0;
  bench::Serie placements, deposes;
  const auto unCours = [&](uint32_t k) {
    const nv::TypeCours c = B.FCours->Get(k);
    double debut = bench::TempsProcesseur();
    nv::EvaluerCours(B, k, nv::TypeModeEvaluationCours::meEvaluerCoursPlacesPossibles, false, {}, annee, true,
                     evaluation);
    const double e = bench::TempsProcesseur() - debut;
    nv::TypeRefus refus;
    debut = bench::TempsProcesseur();
    nv::DeposerCours(B, k, annee, refus, false, false, false);
    const double d = bench::TempsProcesseur() - debut;
    nv::TypeResultatPlacement resultat;
    debut = bench::TempsProcesseur();
    nv::PlacerCours(B, k, c.Place, resultat, {nv::TypeOptionPlacementCours::cAutoriserFairePlaceVerrouilles}, 0,
                    c.DomaineCours, c.Periode);
    const double p = bench::TempsProcesseur() - debut;
    if (!refus.EstVide() || nv::PlacementRefuse(resultat) || B.FCours->Get(k).Place != c.Place ||
        !nv::EstPlace(B.FCours->Get(k).Etat))
      throw std::runtime_error("course " + std::to_string(k) + " not placed back");
    services.Appels.clear();
    tEvaluation += e;
    tDepose += d;
    tPlacement += p;
    placements.Ajouter(p);
    deposes.Ajouter(d);
  };
  for (uint32_t k : cours) unCours(k);  // warms the tables, the values and the pools
  for (int i = 0; i < NbMesures && !cours.empty(); ++i) {
    tEvaluation = tPlacement = tDepose = 0;
    placements = deposes = {};
    for (uint32_t k : cours) unCours(k);
    m.Evaluation.Ajouter(tEvaluation);
    m.Placement.Ajouter(tPlacement);
    m.Depose.Ajouter(tDepose);
    m.RapportsPlacement.Ajouter(tPlacement / tEvaluation);
    m.RapportsDepose.Ajouter(tDepose / tEvaluation);
    m.MedianesPlacement.Ajouter(placements.Mediane() * 1e3);
    m.MaximumsPlacement.Ajouter(placements.Max() * 1e3);
    m.MedianesDepose.Ajouter(deposes.Mediane() * 1e3);
  }
  nv::EtatMoteur(B).Liberer();
  return m;
}

// The figures of a base and their goals.
void Imprimer(const char* ABase, const Mesures& m) {
  std::printf("%s, removing and placing back one placed course in ten: %u courses (min / median / max of %d runs)\n",
              ABase, m.Cours, NbMesures);
  bench::Ligne("evaluation over the grid (EvaluerCours)", m.Evaluation, 1, "s");
  bench::Ligne("placement, every follow-up (PlacerCours)", m.Placement, 1, "s");
  bench::Ligne("removal (DeposerCours)", m.Depose, 1, "s");
  bench::Ligne("  placement / evaluation", m.RapportsPlacement, 1, "x", bench::Objectif(m.RapportsPlacement, 2),
               "%.2f");
  bench::Ligne("  removal / evaluation", m.RapportsDepose, 1, "x", bench::Objectif(m.RapportsDepose, 1), "%.2f");
  bench::Ligne("placement, a course: median", m.MedianesPlacement, 1, "ms",
               bench::Vise(m.MedianesPlacement, 20, {1, "ms"}), "%.3f");
  bench::Ligne("placement, a course: max", m.MaximumsPlacement, 1, "ms",
               bench::Vise(m.MaximumsPlacement, 100, {1, "ms"}), "%.3f");
  bench::Ligne("removal, a course: median", m.MedianesDepose, 1, "ms", bench::Vise(m.MedianesDepose, 10, {1, "ms"}),
               "%.3f");
}

// A placed base over the whole year measured, its figures printed and its ratios given to the benchmark.
void MesurerBase(benchmark::State& AState, const char* ANom, nv::TBaseXiZYV& B) {
  gen::AnneeComplete(B);
  nv::CalculerSemainesJumelles(B);
  Mesures m;
  for (auto _ : AState) m = Mesurer(B);
  Imprimer(ANom, m);
  AState.counters["placement_sur_evaluation"] = m.RapportsPlacement.Mediane();
  AState.counters["depose_sur_evaluation"] = m.RapportsDepose.Mediane();
}

void BM_PlacementCours(benchmark::State& AState) {
  bench::GarderLaMemoire();
  const gen::BasePlacee base(gen::TailleBench);
  MesurerBase(AState, "The generated base", *base.B);
}
BENCHMARK(BM_PlacementCours)->Iterations(1)->Unit(benchmark::kSecond);

// The same on GYR, fet-data's German secondary school, placed as fet-cl solves it.
void BM_PlacementCoursGyr(benchmark::State& AState) {
  bench::GarderLaMemoire();
  const bench::TDossierTemporaire dossier("nv-placement-gyr-");
  const nv::fet::TSolutionFet solution = nv::fet::ResoudreAvecFetCl(
      std::string(nv::fet::DossierExemples) + "/FET-5-official/Germany/secondary-school-2/GYR.fet", dossier.Chemin,
      600);
  nv::test::TBaseZyvCourante base;
  nv::TBaseXiZYV& B = *base.B;
  nv::fet::ImporterFet(solution.Donnees, B, nv::fet::SemainesDeLAnnee(B));
  MesurerBase(AState, "GYR", B);
}
BENCHMARK(BM_PlacementCoursGyr)->Iterations(1)->Unit(benchmark::kSecond);

// The same on each example school of fet-data that imports (a school holding a resource twice is left out):
// a line a school with the medians.
void BM_PlacementCoursFet(benchmark::State& AState) {
  bench::GarderLaMemoire();
  std::printf(
      "Per example school (medians of %d runs): courses; placement / evaluation; removal / evaluation; "
      "placement a course: median, max; removal a course: median\n",
      NbMesures);
  bench::Serie placements, deposes;
  for (auto _ : AState)
    nv::fet::PourChaqueEcoleExemple(
        [&](const std::string& AEcole, nv::TBaseXiZYV& B, const nv::TypeDomaine&) {
          if (!nv::fet::RessourcesEnDouble(B).empty()) return true;
          gen::AnneeComplete(B);
          nv::CalculerSemainesJumelles(B);
          const Mesures m = Mesurer(B);
          placements.Ajouter(m.RapportsPlacement.Mediane());
          deposes.Ajouter(m.RapportsDepose.Mediane());
          std::printf("  %-96s %5u %6.2f x %6.2f x %8.3f ms %8.3f ms %8.3f ms\n", AEcole.c_str(), m.Cours,
                      m.RapportsPlacement.Mediane(), m.RapportsDepose.Mediane(), m.MedianesPlacement.Mediane(),
                      m.MaximumsPlacement.Mediane(), m.MedianesDepose.Mediane());
          return true;
        },
        true);
  bench::Ligne("  placement / evaluation over the schools", placements, 1, "x", bench::ObjectifChacun(placements, 2),
               "%.2f");
  bench::Ligne("  removal / evaluation over the schools", deposes, 1, "x", bench::ObjectifChacun(deposes, 1), "%.2f");
}
BENCHMARK(BM_PlacementCoursFet)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace bench_placement_cours
