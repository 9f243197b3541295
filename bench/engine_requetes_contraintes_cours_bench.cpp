// The what-if queries of the course-constraint set against the plain evaluation of a course, on the placed
// generated base (base_generee_bench.h: 3,000 courses with parents and children, two-occurrence teachers,
// class parts, room groups), through the engine state of the base: its normal set holding one stage-3
// rule, a resource holds one course at a time (engine/domain/support/evaluation_occupe.h), its two
// diagnostics stores and its values.
//   (a) each placed course diagnosed at its own place (DiagnosticCoursASaPlace, a user pointing at the
//       course) against EvaluerCours of the same course over the grid (possible places, no diagnostics).
//       Goal: at most half the time; the median a course (aimed: 200 us).
//   (b) one placed simple course in ten: could a minimal course of its teacher, subject, duration and
//       week kind be created at its place (CoursMinimalCreable: a temporary course and relation written
//       into the tables, evaluated into temporary values and a temporary store, all undone), against
//       EvaluerCours of that course (a course of its size). Goal: at most 5 times; the median a query
//       (aimed: 2 ms).
// Both sides run in the same process, interleaved (one side's pass, then the other's), three times,
// measured in the thread's CPU time; each line gives the minimum, median and maximum of the three runs.
// Run by hand on a Release build; no test checks the figures.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <stdexcept>
#include <vector>

#include "base_generee_bench.h"
#include "engine/domain/domaines_evaluation.h"
#include "engine/domain/support/evaluation_occupe.h"
#include "engine/placement/diagnostics.h"
#include "engine/placement/evaluation_cours.h"
#include "mesures_bench.h"
#include "model/params/parametres_annee.h"
#include "model/shared/genres_semaines.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/diagnostic.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_relation_cours_ressource.h"
#include "model/timetable/types_cours.h"

namespace bench_requetes_contraintes_cours {
namespace {

namespace gen = bench_base_generee;

constexpr int NbMesures = 3;

struct Mesures {
  bench::Serie Requete, Evaluation, Rapports, Medianes;
  uint32_t Nombre = 0;
};

// The engine state of the base: the normal set with the rule, the two stores, the values.
nv::TObject* FabriquerJeu(nv::TBaseXiZYV& ABase, const nv::TypeInfoGrilleCalcul& AGrille) {
  auto* jeu = nv::Creer<nv::TJeuDeContraintesCours>(ABase, nv::Creer<nv::TContexteContraintesCours>(ABase, AGrille),
                                                    nv::TypeDiagnostics(), false);
  jeu->AjouterContraintes(3, {nv::Creer<nv::test::TContrainteOccupeEssai>(ABase)});
  return jeu;
}
nv::TObject* FabriquerValeurs(nv::TBaseXiZYV& ABase, const nv::TypeInfoGrilleCalcul& AGrille) {
  return nv::Creer<nv::TValeursPlaces>(AGrille, nv::EtatMoteur(ABase).Reserves());
}

bool EstPlace(const nv::TypeCours& ACours) {
  return ACours.Etat == nv::TypeEtatCours::Pose || ACours.Etat == nv::TypeEtatCours::Impose;
}

// The placed courses of normal teaching with a duration.
std::vector<uint32_t> CoursPlaces(nv::TBaseXiZYV& B) {
  std::vector<uint32_t> cours;
  for (uint32_t k = 1; k <= B.FCours->NumeroMax(); ++k) {
    const auto* article = B.FCours->GetArticle(k);
    if (article && EstPlace(article->FContenu) && article->FContenu.Duree > 0 &&
        article->FContenu.StatutCours == nv::TypeStatutCours::EnseignementNormal)
      cours.push_back(k);
  }
  return cours;
}

// A minimal course to ask for: the teacher, subject, place, duration and week kind of a placed course.
struct Demande {
  uint32_t Cours, Professeur, Matiere, Place, Duree;
  nv::TypeGenrePeriode Periode;
};

std::vector<Demande> Demandes(nv::TBaseXiZYV& B, const std::vector<uint32_t>& ACours) {
  std::vector<Demande> demandes;
  uint32_t rang = 0;
  for (uint32_t k : ACours) {
    const nv::TypeCours c = B.FCours->Get(k);
    if (c.Parente != nv::TypeParenteCours::CoursSimple || rang++ % 10 != 0) continue;
    for (uint32_t r : B.FRelationCoursRessource->NumerosArticlesDeCoursNumero(k)) {
      const nv::TypeRelationCoursRessource relation = B.FRelationCoursRessource->Get(r);
      if (relation.GenreRessource != nv::TypeGenreRessource::Professeur) continue;
      demandes.push_back({k, relation.NumeroRessource, c.NumeroMatiere, c.Place, c.Duree, c.Periode});
      break;
    }
  }
  return demandes;
}

void BM_RequetesContraintesCours(benchmark::State& AState) {
  bench::GarderLaMemoire();
  const gen::BasePlacee base(gen::TailleBench);
  nv::TBaseXiZYV& B = *base.B;
  nv::TFabriquesObjetsMoteur fabriques{};
  fabriques[static_cast<size_t>(nv::TypeObjetMoteur::JeuDeContraintesCoursCourant)] = FabriquerJeu;
  fabriques[static_cast<size_t>(nv::TypeObjetMoteur::DiagnosticsCourants)] = nv::FabriquerDiagnosticsMoteur;
  fabriques[static_cast<size_t>(nv::TypeObjetMoteur::DiagnosticsAssouplis)] = nv::FabriquerDiagnosticsMoteur;
  fabriques[static_cast<size_t>(nv::TypeObjetMoteur::ValeursPlacesCourantes)] = FabriquerValeurs;
  nv::EtatMoteur(B).Construire(B, fabriques);
  bench_base_generee::AnneeComplete(B);
  nv::CalculerSemainesJumelles(B);
  nv::TJeuDeContraintesCours& jeu = *nv::JeuDeContraintesCoursDeBase(B, false);
  nv::TValeursPlaces valeurs(nv::EtatMoteur(B).InfoGrilleCalcul(), nv::EtatMoteur(B).Reserves());
  const nv::TypeDomaine annee = nv::TypeDomaine::DomainePlein();
  const std::vector<uint32_t> cours = CoursPlaces(B);
  const std::vector<Demande> demandes = Demandes(B, cours);
  nv::TypeResultatEvaluationCours resultat;

  const auto evaluer = [&](uint32_t ACours) {
    nv::EvaluerCours(B, ACours, nv::TypeModeEvaluationCours::meEvaluerCoursPlacesPossibles, false, {}, annee, true,
                     resultat);
  };
  // One pass of a side: its total, and each call's time into the series given (microseconds).
  const auto passe = [](const auto& AListe, const auto& AAppel, bench::Serie* AParAppel) {
    double total = 0;
    for (const auto& element : AListe) {
      const double debut = bench::TempsProcesseur();
      AAppel(element);
      const double duree = bench::TempsProcesseur() - debut;
      total += duree;
      if (AParAppel) AParAppel->Ajouter(duree * 1e6);
    }
    return total;
  };
  const auto diagnostic = [&](uint32_t ACours) { jeu.DiagnosticCoursASaPlace(ACours, annee, valeurs, {}); };
  uint32_t creables = 0;
  const auto minimal = [&](const Demande& ADemande) {
    nv::TypeDiagnostics trouves;
    creables += jeu.CoursMinimalCreable(nv::TypeGenreRessource::Professeur, ADemande.Professeur, ADemande.Matiere,
                                        ADemande.Place, ADemande.Duree, ADemande.Periode, annee, {}, trouves);
  };
  const auto evaluerDemande = [&](const Demande& ADemande) { evaluer(ADemande.Cours); };

  Mesures a, b;
  a.Nombre = static_cast<uint32_t>(cours.size());
  b.Nombre = static_cast<uint32_t>(demandes.size());
  for (auto _ : AState) {
    // Warm: the pools, the tables, the values.
    passe(cours, diagnostic, nullptr);
    passe(cours, evaluer, nullptr);
    passe(demandes, minimal, nullptr);
    for (int i = 0; i < NbMesures; ++i) {
      bench::Serie parCours, parDemande;
      const double d = passe(cours, diagnostic, &parCours), e = passe(cours, evaluer, nullptr);
      a.Requete.Ajouter(d);
      a.Evaluation.Ajouter(e);
      a.Rapports.Ajouter(d / e);
      a.Medianes.Ajouter(parCours.Mediane());
      const double m = passe(demandes, minimal, &parDemande), f = passe(demandes, evaluerDemande, nullptr);
      b.Requete.Ajouter(m);
      b.Evaluation.Ajouter(f);
      b.Rapports.Ajouter(m / f);
      b.Medianes.Ajouter(parDemande.Mediane());
    }
  }
  nv::EtatMoteur(B).Liberer();

  std::printf("What-if queries against the plain evaluation, one stage-3 rule (min / median / max of %d runs)\n",
              NbMesures);
  std::printf("(a) %u placed courses, each at its own place\n", a.Nombre);
  bench::Ligne("(a) DiagnosticCoursASaPlace, every course", a.Requete, 1, "s");
  bench::Ligne("(a) EvaluerCours, the same courses", a.Evaluation, 1, "s");
  bench::Ligne("  diagnostic / evaluation", a.Rapports, 1, "x", bench::Objectif(a.Rapports, 0.5), "%.2f");
  bench::Ligne("(a) diagnostic, a course: median", a.Medianes, 1, "us", bench::Vise(a.Medianes, 200, {1, "us"}),
               "%.1f");
  std::printf("(b) %u minimal courses asked (%u creatable in a run)\n", b.Nombre, creables / (NbMesures + 1));
  bench::Ligne("(b) CoursMinimalCreable, every request", b.Requete, 1, "s");
  bench::Ligne("(b) EvaluerCours, a course of each size", b.Evaluation, 1, "s");
  bench::Ligne("  minimal course / evaluation", b.Rapports, 1, "x", bench::Objectif(b.Rapports, 5), "%.2f");
  bench::Ligne("(b) minimal course, a request: median", b.Medianes, 1, "us", bench::Vise(b.Medianes, 2000, {1, "us"}),
               "%.1f");
  AState.counters["rapport_a"] = a.Rapports.Mediane();
  AState.counters["rapport_b"] = b.Rapports.Mediane();
}
BENCHMARK(BM_RequetesContraintesCours)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace bench_requetes_contraintes_cours
