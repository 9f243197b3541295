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
//   Every constraint: a set holding every rule of the meal, calendar, availability, substitution,
//   distribution, non-simultaneity, half-day and site families, each at its stage (0: the half-day and
//   meal information; 1: the course's availabilities, closed periods, holidays; 2: the resource's
//   availabilities, recesses, grouping of parts, week balance, absences, councils, replacement
//   priorities; 3: non-simultaneity, room groups, fortnight balance, meal services, the half-day limits,
//   sites, gaps, presence; 4: room groups), every reason active, against the non-simultaneity set alone,
//   course by course in turn. The generated base is given a meal window with two distributed services
//   (their filling that of its timetable) on every day, meal days and half-day limits on its teachers and
//   classes, Wednesday afternoon closed, a morning recess that its courses of two places respect, the
//   fortnight balance asked of the calculator, and week choices of both fortnights; each FET example
//   school of Debian's fet-data is measured as imported (its courses named their own fathers). Goal: the
//   whole set at most 3 times the non-simultaneity alone; the median time a course takes is printed
//   (aimed: 500 us).
// Both sides run in the same process, interleaved, three times, measured in the thread's CPU time; each
// line gives the minimum, median and maximum of the three runs. Run by hand on a Release build; no test
// checks the figures.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

#include "base_generee_bench.h"
#include "compteur_allocations_bench.h"
#include "engine/domain/support/import_fet.h"
#include "engine/placement/contrainte_site.h"
#include "engine/placement/contraintes_calendrier.h"
#include "engine/placement/contraintes_demi_journees.h"
#include "engine/placement/contraintes_demi_pension.h"
#include "engine/placement/contraintes_remplacement.h"
#include "engine/placement/contraintes_repartition.h"
#include "engine/placement/etat_moteur.h"
#include "engine/placement/remplissage_demi_pension.h"
#include "engine/placement/support/demi_journees_naive.h"
#include "engine/placement/support/disponibilites_naive.h"
#include "engine/placement/support/non_simultaneite_naive.h"
#include "mesures_bench.h"
#include "model/params/parametres_calculateur.h"
#include "model/params/parametres_grille.h"
#include "model/shared/table_drv_contraintes.h"
#include "model/shared/table_drv_professeur.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/diagnostic.h"
#include "model/timetable/table_zyv_classe.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_relation_cours_ressource.h"
#include "model/timetable/types_cours.h"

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
  bench::Ligne("allocations a course, warm", m.Allocations, 1, "", bench::Vise(m.Allocations, 0), "%.1f");
  AState.counters["rapport"] = m.Rapports.Mediane();
}
BENCHMARK(BM_NonSimultaneite)->Iterations(1)->Unit(benchmark::kSecond);

// --- every constraint against non-simultaneity alone -------------------------------------------------------

using D = nv::TypeDiagnostic;

constexpr nv::TypeDiagnostics Diagnostics(std::initializer_list<std::pair<D, D>> AIntervalles,
                                          std::initializer_list<D> AAutres = {}) {
  nv::TypeDiagnostics d;
  for (const auto& [premier, dernier] : AIntervalles)
    for (auto i = static_cast<size_t>(premier); i <= static_cast<size_t>(dernier); ++i) d.Inclure(static_cast<D>(i));
  for (D autre : AAutres) d.Inclure(autre);
  return d;
}
// The reasons of the half-day rules: the resources' and subjects' hour maxima, incompatible subjects,
// teaching weights, and the two meal reasons.
constexpr nv::TypeDiagnostics DiagnosticsDemiJournees =
    Diagnostics({{D::DiagMaximumHoraireRessourceJourneeAB, D::DiagMaximumHoraireRessourceMatinOuSoirQ},
                 {D::DiagMatieresIncompatiblesJournee, D::DiagMatieresIncompatiblesDeuxJours},
                 {D::DiagMaximumHoraireMatiereJourneeAB, D::DiagMaximumHoraireMatiereMatinOuSoirQ},
                 {D::DiagPoidsPedagogiquesJournee, D::DiagPoidsPedagogiquesMatinOuSoir}},
                {D::DiagDemiPensionPasDeService, D::DiagDemiPensionMaximaDepasses});

// A set holding every rule of the families measured, each at its stage.
struct EvaluationToutes {
  explicit EvaluationToutes(nv::TBaseXiZYV& ABase)
      : Grille(nv::test::GrilleDeBase(ABase)),
        Jeu(nv::Creer<nv::TJeuDeContraintesCours>(ABase, nv::Creer<nv::TContexteContraintesCours>(ABase, Grille),
                                                  nv::TypeDiagnostics(), false)),
        Valeurs(Grille, nv::EtatMoteur(ABase).Reserves()) {
    using nv::Creer;
    nv::TBaseXiZYV* B = &ABase;
    Jeu->AjouterContraintes(0, {Creer<nv::TContrainteInitialisationInfosDJ>(B, DiagnosticsDemiJournees),
                                Creer<nv::TContrainteInitialisationInfosDP>(B, DiagnosticsDemiJournees)});
    Jeu->AjouterContraintes(
        1, {Creer<nv::TContraintePeriodesClotureesCours>(
                B, nv::TypeDiagnostics{D::DiagChoixSemaineCours, D::DiagPeriodeCloturee}, D::DiagAucun, nullptr),
            Creer<nv::TContrainteIndisponibilitesEtVoeuxCours>(B, nv::test::DiagnosticsDisponibilitesCours,
                                                               D::DiagAucun, nullptr),
            Creer<nv::TContrainteJoursFeries>(B, nv::TypeDiagnostics{D::DiagJourFerie}, D::DiagAucun, nullptr)});
    Jeu->AjouterContraintes(
        2,
        {Creer<nv::TContrainteIndisponibilitesEtVoeuxRessource>(B, nv::test::DiagnosticsDisponibilitesRessource, false,
                                                                D::DiagAucun, nullptr),
         Creer<nv::TContrainteRecreation>(B, nv::TypeDiagnostics{D::DiagRecreation}, D::DiagAucun, nullptr),
         Creer<nv::TContrainteRegroupementCoursDePartie>(B, nv::TypeDiagnostics{D::DiagAucun}, D::DiagAucun, nullptr),
         Creer<nv::TContrainteRepartitionSemaine>(B, nv::TypeDiagnostics{D::DiagAucun}, D::DiagAucun, nullptr),
         Creer<nv::TContrainteAbsenceRessource>(B, nv::TypeDiagnostics{D::DiagAbsenceRessource}, D::DiagAucun, nullptr),
         Creer<nv::TContrainteConseilDeClasse>(B, nv::TypeDiagnostics{D::DiagPresenceConseil}, D::DiagAucun, nullptr),
         Creer<nv::TContraintePrioriteRemplacementProf>(
             B, nv::TypeDiagnostics{D::DiagRemplacementHorsPriorite1, D::DiagRemplacementHorsPriorite2}, D::DiagAucun,
             nullptr)});
    Jeu->AjouterContraintes(
        3,
        {Creer<nv::TContrainteNonSimultaneiteRessource>(B, nv::test::DiagnosticsOccupation, D::DiagAucun, nullptr),
         Creer<nv::TContrainteNonSimultaneiteGroupeDeSalles>(B, nv::test::DiagnosticsGroupeDeSalles,
                                                             D::DiagPicOccupation, nullptr),
         Creer<nv::TContrainteRepartitionQuinzaineMemeMatiere>(B, nv::TypeDiagnostics{D::DiagRepartitionQuinzaine},
                                                               D::DiagAucun, nullptr),
         Creer<nv::TContrainteDeDemiPension>(B, DiagnosticsDemiJournees, D::DiagDemiPensionPasDeService, nullptr),
         Creer<nv::TContraintePlagesHorairesGaranties>(B, nv::TypeDiagnostics{D::DiagPlageHoraireGarantie},
                                                       D::DiagPlageHoraireGarantie, nullptr),
         Creer<nv::TContrainteJoursEcourtesGarantis>(B, nv::TypeDiagnostics{D::DiagJoursEcourtesGarantis},
                                                     D::DiagJoursEcourtesGarantis, nullptr),
         Creer<nv::TContrainteMaxDemiJourneesTravaillees>(B, nv::TypeDiagnostics{D::DiagDemiJourneeTravaillee},
                                                          D::DiagDemiJourneeTravaillee, nullptr),
         Creer<nv::TContrainteSite>(
             B,
             nv::TypeDiagnostics{D::DiagSitesIncompatiblesHeureTransition, D::DiagSitesIncompatiblesDureeTrajet,
                                 D::DiagSitesIncompatiblesNbTransitions},
             D::DiagSitesIncompatiblesHeureTransition, nullptr),
         Creer<nv::TContrainteRemplacementDansTrou>(B, nv::TypeDiagnostics{D::DiagRemplacementHorsTrou}, D::DiagAucun,
                                                    nullptr),
         Creer<nv::TContrainteRemplacementOuDejaPresent>(
             B, nv::TypeDiagnostics{D::DiagRemplacementHorsJourneePresence, D::DiagRemplacementHorsDemiJourneePresence},
             D::DiagAucun, nullptr)});
    Jeu->AjouterContraintes(4, {Creer<nv::TContrainteNonSimultaneiteGroupeDeSalles>(
                                   B, nv::test::DiagnosticsGroupeDeSalles, D::DiagPicOccupation, nullptr)});
  }
  void Evaluer(uint32_t ACours, const nv::TypeDomaine& ASemaines) {
    Jeu->AppliquerContraintesCoursNumero(ACours, ASemaines, nv::TypeModeEvaluationCours::meEvaluerCoursPlacesPossibles,
                                         false, {}, Valeurs);
  }

  nv::TypeInfoGrilleCalcul Grille;
  nv::UniqueObjet<nv::TJeuDeContraintesCours> Jeu;
  nv::TValeursPlaces Valeurs;
};

// Every course holds both fortnights in its week choice.
void PreparerCours(nv::TBaseXiZYV& B) {
  for (uint32_t k = 1; k <= B.FCours->NumeroMax(); ++k) {
    const auto* article = B.FCours->GetArticle(k);
    if (!article) continue;
    nv::TypeCours c = article->FContenu;
    c.ChoixSemaine = {nv::TypeSemaineFrequence::S1, nv::TypeSemaineFrequence::S2};
    B.FCours->ModifierArticle(k, c);
  }
}

// The generated base made to give the rules work (see the opening comment).
void PreparerBaseGeneree(nv::TBaseXiZYV& B) {
  PreparerCours(B);
  nv::test::PoserLimitesDemiJournees(B);  // the window on slots 4 and 5, Wednesday afternoon closed, limits
  nv::TParametresGrille& grille = *B.FParametresGrille;
  nv::TypeDemiPension dp = grille.DemiPension();
  dp.FActivation = true;
  dp.FActivationRepartition = true;
  for (nv::TypeServiceDemiPension& s : dp.FServices) s = {};
  dp.FServices[0] = {4, 5, 30, {}, true};
  dp.FServices[1] = {5, 6, 30, {}, true};
  grille.InitialiserDemiPension(dp);
  grille.InitialiserJoursConcernesDemiPension({true, true, true, true, true, false, false});
  // The services' filling, that of the timetable.
  nv::CalculerRemplissageDemiPension(B, false);
  const nv::TypeTableauRemplissage remplissage = nv::EtatMoteur(B).RemplissageDemiPension();
  for (uint32_t i = 0; i < nv::NombreServicesDemiPension; ++i) dp.FServices[i].FRemplissage = remplissage[i];
  grille.InitialiserDemiPension(dp);
  // Every teacher and class eats on the meal days.
  const nv::TypeJoursSemaine jours{0, 1, 2, 3, 4};
  for (uint32_t n = 1; n <= B.FProfesseur->NumeroMax(); ++n) {
    const auto* p = B.FProfesseur->GetArticle(n);
    if (!p) continue;
    nv::TypeContraintesProfesseur c;
    if (B.FContraintesProfesseur->TryGet(p->FContenu.NumeroContraintes, c)) {
      c.JoursConcernesDemiPension = jours;
      B.FContraintesProfesseur->ModifierArticle(p->FContenu.NumeroContraintes, c);
    } else {
      nv::test::PoserContraintesProfesseur(B, n, [&](auto& AC) { AC.JoursConcernesDemiPension = jours; });
    }
  }
  for (uint32_t n = 1; n <= B.FClasse->NumeroMax(); ++n) {
    const auto* k = B.FClasse->GetArticle(n);
    if (!k) continue;
    nv::TypeContraintesClasse c;
    if (B.FContraintesClasse->TryGet(k->FContenu.NumeroContraintes, c)) {
      c.JoursConcernesDemiPension = jours;
      B.FContraintesClasse->ModifierArticle(k->FContenu.NumeroContraintes, c);
    } else {
      nv::test::PoserContraintesClasse(B, n, [&](auto& AC) { AC.JoursConcernesDemiPension = jours; });
    }
  }
  // A recess after the second place of the morning, which the courses of two places keep to.
  nv::TypeInterClasse recreations;
  recreations.FActive[0] = true;
  recreations.FPlace[0] = 2;
  grille.InitialiserInterClasse(recreations);
  for (uint32_t k = 1; k <= B.FCours->NumeroMax(); ++k) {
    const auto* article = B.FCours->GetArticle(k);
    if (!article || article->FContenu.Duree < 2) continue;
    nv::TypeCours c = article->FContenu;
    c.AvecInterClasse = true;
    B.FCours->ModifierArticle(k, c);
  }
  B.FParametresCalculateur->SetOptionsCalculQuinzaines(
      nv::TypeOptionsCalculQuinzaines{nv::TypeOptionCalculQuinzaines::oqRepartirQuinzaineMemeMatiere});
}

// Both sets over the courses, three times, course by course in turn.
struct MesuresToutes {
  bench::Serie Toutes, Seule, Rapports, Medianes, MedianesSeule;
  uint32_t Cours = 0;
  uint64_t PossiblesToutes = 0, PossiblesSeule = 0;  // possible places over the courses, each set's
  uint64_t Empreinte = 0;                            // of what the whole set found: impossible weeks, causes and values
};

// The impossible weeks, the causes and the values of every place and week.
uint64_t EmpreinteValeurs(const nv::TValeursPlaces& AValeurs) {
  uint64_t e = nv::test::EmpreinteCauses(AValeurs);
  for (uint32_t p = 0; p < AValeurs.InfoBase().PlacesParSemaine; ++p)
    for (int w = 1; w <= nv::TypeDomaine::SemaineMax; ++w)
      if (const int32_t v = AValeurs.GetValeur(w, p); v != 0)
        e += nv::test::MelangeEmpreinte((uint64_t{p} << 8 | static_cast<uint64_t>(w)) ^
                                        (static_cast<uint64_t>(static_cast<uint32_t>(v)) << 20));
  return e;
}

MesuresToutes MesurerToutes(nv::TBaseXiZYV& B, const nv::TypeDomaine& ASemaines) {
  EvaluationToutes toutes(B);
  nv::test::TEvaluationNonSimultaneite seule(B);
  const std::vector<uint32_t> cours = CoursDe(B);
  MesuresToutes m;
  m.Cours = static_cast<uint32_t>(cours.size());
  for (uint32_t k : cours) {  // warms the pools, the tables and the values; counts what each set leaves
    const nv::TypeDomaine semaines = B.FCours->Get(k).DomainePotentiel * ASemaines;
    toutes.Evaluer(k, ASemaines);
    m.PossiblesToutes += toutes.Valeurs.NombrePlacesPossibles(semaines);
    m.Empreinte = m.Empreinte * 31 + EmpreinteValeurs(toutes.Valeurs);
    seule.Evaluer(k, ASemaines);
    m.PossiblesSeule += seule.Valeurs.NombrePlacesPossibles(semaines);
  }
  for (int i = 0; i < NbMesures; ++i) {
    double tempsToutes = 0, tempsSeule = 0;
    bench::Serie parCours, parCoursSeule;
    for (size_t n = 0; n < cours.size(); ++n) {
      // Each course in turn with both sets, the first of them alternating.
      double debut = 0, duree = 0, dureeSeule = 0;
      for (int cote = 0; cote < 2; ++cote) {
        const bool lesToutes = (cote == 0) == (n % 2 == 0);
        debut = bench::TempsProcesseur();
        if (lesToutes)
          toutes.Evaluer(cours[n], ASemaines);
        else
          seule.Evaluer(cours[n], ASemaines);
        (lesToutes ? duree : dureeSeule) = bench::TempsProcesseur() - debut;
      }
      tempsToutes += duree;
      tempsSeule += dureeSeule;
      parCours.Ajouter(duree * 1e6);
      parCoursSeule.Ajouter(dureeSeule * 1e6);
    }
    m.Toutes.Ajouter(tempsToutes);
    m.Seule.Ajouter(tempsSeule);
    m.Rapports.Ajouter(tempsToutes / tempsSeule);
    m.Medianes.Ajouter(parCours.Mediane());
    m.MedianesSeule.Ajouter(parCoursSeule.Mediane());
  }
  return m;
}

void ImprimerToutes(const MesuresToutes& AM) {
  bench::Ligne("every constraint, every course", AM.Toutes, 1, "s");
  bench::Ligne("non-simultaneity alone, the same", AM.Seule, 1, "s");
  bench::Ligne("  every constraint / non-simultaneity", AM.Rapports, 1, "x", bench::Objectif(AM.Rapports, 3), "%.2f");
  bench::Ligne("every constraint, a course: median", AM.Medianes, 1, "us", bench::Vise(AM.Medianes, 500, {1, "us"}),
               "%.1f");
  bench::Ligne("non-simultaneity alone, a course: median", AM.MedianesSeule, 1, "us", "", "%.1f");
}

void BM_ToutesLesContraintes(benchmark::State& AState) {
  bench::GarderLaMemoire();
  const gen::BasePlacee base(gen::TailleBench);
  nv::TBaseXiZYV& B = *base.B;
  PreparerBaseGeneree(B);
  MesuresToutes m;
  for (auto _ : AState) m = MesurerToutes(B, nv::TypeDomaine::DomainePlein());
  std::printf(
      "Every constraint against non-simultaneity alone, every course, every place over 52 weeks: %u courses; "
      "possible places over the courses %llu with every constraint, %llu with non-simultaneity alone; digest of "
      "what every constraint found %016llx (min / median / max of %d runs)\n",
      m.Cours, static_cast<unsigned long long>(m.PossiblesToutes), static_cast<unsigned long long>(m.PossiblesSeule),
      static_cast<unsigned long long>(m.Empreinte), NbMesures);
  ImprimerToutes(m);
  AState.counters["rapport"] = m.Rapports.Mediane();
}
BENCHMARK(BM_ToutesLesContraintes)->Iterations(1)->Unit(benchmark::kSecond);

void BM_ToutesLesContraintesFet(benchmark::State& AState) {
  bench::GarderLaMemoire();
  bench::Serie rapports;
  for (auto _ : AState) {
    std::printf(
        "Every constraint against non-simultaneity alone, each FET example school, every course, every place of "
        "the school year (min / median / max of %d runs)\n",
        NbMesures);
    nv::fet::PourChaqueEcoleExemple(
        [&](const std::string& AEcole, nv::TBaseXiZYV& B, const nv::TypeDomaine& ASemaines) {
          PreparerCours(B);
          const MesuresToutes m = MesurerToutes(B, ASemaines);
          std::printf(
              "%s: %u courses; possible places %llu with every constraint, %llu with non-simultaneity; digest "
              "%016llx\n",
              AEcole.c_str(), m.Cours, static_cast<unsigned long long>(m.PossiblesToutes),
              static_cast<unsigned long long>(m.PossiblesSeule), static_cast<unsigned long long>(m.Empreinte));
          ImprimerToutes(m);
          rapports.Ajouter(m.Rapports.Mediane());
          return true;
        },
        true);
  }
  std::printf("Over the %zu schools (their median runs):\n", rapports.Valeurs.size());
  bench::Ligne("  every constraint / non-simultaneity", rapports, 1, "x", bench::ObjectifChacun(rapports, 3), "%.2f");
  AState.counters["rapport"] = rapports.Max();
}
BENCHMARK(BM_ToutesLesContraintesFet)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace bench_contraintes_cours
