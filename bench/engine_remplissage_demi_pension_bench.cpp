// The half-board service filling on the placed generated base (base_generee_bench.h: 3,000 courses, 60
// classes of 3 parts, a grid of 5 days of 10 places, 36 weeks), given a half-board: places 3 to 6 of the
// day, two active services (3-4 and 5-6), the filling kept.
//   the incremental update after a placement (ControlerDemiPensionDesClasses, increment), for courses of
//   a class or a class part taken off and placed again on a place of the window, the update alone timed;
//   against the full recomputation (CalculerRemplissageDemiPension, comparing only: nothing stored).
// Both sides in the same process, interleaved, three times, measured in the thread's CPU time; each line
// gives the minimum, median and maximum. Goal: the incremental update 100 times faster than the full
// recomputation (whose time is printed, 50 ms aimed). After each slice of placements the incrementally
// kept table is checked against a recomputation (a placement that asks for one gets it, untimed), so
// that the incremental side does its whole work. Run by hand on a Release build; no test checks the
// figures.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <stdexcept>
#include <vector>

#include "base_generee_bench.h"
#include "engine/placement/etat_moteur.h"
#include "engine/placement/remplissage_demi_pension.h"
#include "mesures_bench.h"
#include "model/params/parametres_grille.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/table_zyv_classe.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_relation_cours_ressource.h"
#include "model/timetable/types_cours.h"

namespace bench_remplissage_demi_pension {
namespace {

using G = nv::TypeGenreRessource;
namespace gen = bench_base_generee;

constexpr int NbMesures = 3;
constexpr int PlacementsParTranche = 1000;
constexpr int RecalculsParTranche = 20;

void ActiverDemiPension(nv::TBaseXiZYV& B) {
  nv::TypeDemiPension dp = B.FParametresGrille->DemiPension();
  dp.FActivation = true;
  dp.FActivationRepartition = true;
  dp.FDebutDemiPension = 3;
  dp.FFinDemiPension = 7;
  for (nv::TypeServiceDemiPension& s : dp.FServices) s.FServiceActif = false;
  dp.FServices[0] = {3, 5, 0, {}, true};
  dp.FServices[1] = {5, 7, 0, {}, true};
  B.FParametresGrille->InitialiserDemiPension(dp);
}

// The simple courses holding a class or a class part, with their relations.
struct CoursMesure {
  uint32_t Cours;
  nv::TCardinalDynArray Relations;
};
std::vector<CoursMesure> CoursDeClasses(nv::TBaseXiZYV& B) {
  std::vector<CoursMesure> cours;
  for (uint32_t n = 1; n <= B.FCours->NumeroMax(); ++n) {
    const auto* article = B.FCours->GetArticle(n);
    if (!article || article->FContenu.Parente != nv::TypeParenteCours::CoursSimple) continue;
    nv::TCardinalDynArray relations = B.FRelationCoursRessource->NumerosArticlesDeCoursNumero(n);
    for (uint32_t r : relations) {
      const G genre = B.FRelationCoursRessource->Get(r).GenreRessource;
      if (genre == G::Classe || genre == G::PartieDivision) {
        cours.push_back({n, std::move(relations)});
        break;
      }
    }
  }
  return cours;
}

// Every course over the half-board window taken off it (a parent with its children), so that every
// class has its lunch break (each service free); the number taken off.
uint32_t LibererFenetre(nv::TBaseXiZYV& B) {
  const uint32_t horsGrille = B.FParametresGrille->PlacesParSemaine();
  uint32_t otes = 0;
  for (uint32_t n = 1; n <= B.FCours->NumeroMax(); ++n) {
    const auto* article = B.FCours->GetArticle(n);
    if (!article || article->FContenu.Parente == nv::TypeParenteCours::CoursFils) continue;
    nv::TypeCours c = article->FContenu;
    const uint32_t dansJour = c.Place % gen::PlacesParJourPlaces;
    if (c.Place >= horsGrille || dansJour + c.Duree <= 3 || dansJour >= 7) continue;
    c.Place = horsGrille;
    c.Etat = nv::TypeEtatCours::APoser;
    B.FCours->ModifierArticle(n, c);
    ++otes;
  }
  return otes;
}

void Poser(nv::TBaseXiZYV& B, uint32_t ACours, nv::TypeCours& ACopie, uint32_t APlace) {
  ACopie.Place = APlace;
  ACopie.Etat = APlace < B.FParametresGrille->PlacesParSemaine() ? nv::TypeEtatCours::Pose : nv::TypeEtatCours::APoser;
  B.FCours->ModifierArticle(ACours, ACopie);
}

struct Tranche {
  double Secondes = 0;
  uint32_t Placements = 0, Recalculs = 0, JoursComptes = 0;
};

// The class-days the working table counts.
uint32_t JoursComptes(nv::TBaseXiZYV& B) {
  uint32_t jours = 0;
  for (const nv::TypeRemplissage& service : nv::EtatMoteur(B).RemplissageDemiPension())
    for (const auto& semaine : service)
      for (uint32_t n : semaine) jours += n;
  return jours;
}

// A slice of placements: a course taken off is placed at the start of a service on a day, the increment
// after the placement timed; then it is taken off again (its removal counted out, untimed), so that
// each placement finds the classes' lunch break free. A course already placed is moved the same way.
Tranche Placements(nv::TBaseXiZYV& B, const std::vector<CoursMesure>& ACours, bench::Alea& AAlea) {
  Tranche t;
  const uint32_t horsGrille = B.FParametresGrille->PlacesParSemaine();
  // The course moved to a place, its removal counted out before and its placement counted in after (a
  // problem recomputes the table once the course is where it goes); the problem of the placement.
  const auto deplacer = [&](const CoursMesure& m, nv::TypeCours& c, uint32_t APlace, bool AChronometrer) {
    bool probleme = c.Place < horsGrille && nv::ControlerDemiPensionDesClasses(B, m.Relations, c.Place, c.Duree,
                                                                               c.DomaineCours, false, c.DomaineCours);
    Poser(B, m.Cours, c, APlace);
    bool problemePose = false;
    if (APlace < horsGrille) {
      const uint32_t avant = AChronometrer ? JoursComptes(B) : 0;
      const double debut = bench::TempsProcesseur();
      problemePose =
          nv::ControlerDemiPensionDesClasses(B, m.Relations, APlace, c.Duree, c.DomaineCours, true, c.DomaineCours);
      if (AChronometrer) {
        t.Secondes += bench::TempsProcesseur() - debut;
        if (!problemePose) t.JoursComptes += JoursComptes(B) - avant;
      }
    }
    if (probleme || problemePose) nv::CalculerRemplissageDemiPension(B, true);
    return problemePose;
  };
  for (int i = 0; i < PlacementsParTranche; ++i) {
    const CoursMesure& m = ACours[AAlea.Suivant(static_cast<uint32_t>(ACours.size()))];
    nv::TypeCours c = B.FCours->Get(m.Cours);
    const uint32_t place = c.Place;
    deplacer(m, c, horsGrille, false);
    t.Recalculs +=
        deplacer(m, c, AAlea.Suivant(gen::JoursPlaces) * gen::PlacesParJourPlaces + (AAlea.Suivant(2) ? 3 : 5), true);
    ++t.Placements;
    deplacer(m, c, horsGrille, false);
    deplacer(m, c, place, false);
  }
  const nv::TypeTableauRemplissage incrementale = nv::EtatMoteur(B).RemplissageDemiPension();
  nv::CalculerRemplissageDemiPension(B, true);
  if (!(nv::EtatMoteur(B).RemplissageDemiPension() == incrementale))
    throw std::runtime_error("the incremental filling is not the recomputed one");
  return t;
}

double Recalculs(nv::TBaseXiZYV& B) {
  const double debut = bench::TempsProcesseur();
  for (int i = 0; i < RecalculsParTranche; ++i) nv::CalculerRemplissageDemiPension(B, true);
  return (bench::TempsProcesseur() - debut) / RecalculsParTranche;
}

void BM_RemplissageDemiPension(benchmark::State& AState) {
  bench::GarderLaMemoire();
  const gen::BasePlacee base(gen::TailleBench);
  nv::TBaseXiZYV& B = *base.B;
  ActiverDemiPension(B);
  if (!nv::RemplissageDemiPensionMaintenu(B)) throw std::runtime_error("half-board filling not kept");
  const std::vector<CoursMesure> cours = CoursDeClasses(B);
  const uint32_t otes = LibererFenetre(B);
  nv::CalculerRemplissageDemiPension(B, true);
  bench::Alea alea;
  bench::Serie incrementale, complete, rapports;
  uint32_t placements = 0, recalculs = 0, joursComptes = 0;
  for (auto _ : AState)
    for (int i = 0; i < NbMesures; ++i) {
      const Tranche t = Placements(B, cours, alea);
      placements += t.Placements;
      recalculs += t.Recalculs;
      joursComptes += t.JoursComptes;
      incrementale.Ajouter(t.Secondes / t.Placements);
      complete.Ajouter(Recalculs(B));
      rapports.Ajouter(complete.Valeurs.back() / incrementale.Valeurs.back());
    }
  std::printf(
      "Half-board filling: %u courses, %u classes, %zu simple courses of a class or part; %u courses and families "
      "taken off the window; "
      "%u placements, %u of them asking for a recomputation, the others counting %u class-days in (min / median / "
      "max of %d runs)\n",
      B.FCours->NumeroMax(), B.FClasse->NombreArticles(), cours.size(), otes, placements, recalculs, joursComptes,
      NbMesures);
  bench::Ligne("incremental update after a placement", incrementale, 1e6, "us");
  bench::Ligne("full recomputation", complete, 1e3, "ms", bench::Vise(complete, 0.050, {1e3, "ms"}));
  bench::Ligne("  full / incremental", rapports, 1, "x", bench::Objectif(rapports, 100, false), "%.1f");
  AState.counters["rapport"] = rapports.Mediane();
}
BENCHMARK(BM_RemplissageDemiPension)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace bench_remplissage_demi_pension
