// The engine's normal course set (ConstruireJeuDeContraintesCours) on the placed generated base
// (base_generee_bench.h: 3,000 courses with parents and children, two-occurrence teachers, class parts,
// room groups, unavailabilities and wishes) given subjects and ten subject rules of mixed kinds per class
// (engine/placement/support/matieres_naive.h: the maxima of a day and of a half-day, same day, same
// half-day, two days, a forbidden and an imposed succession, a weekly order, the symmetric ones with
// their mirror), every course evaluated on every place of the grid over weeks 1 to 52.
//   Restricted: the whole set with every reason switched off but those the naive references implement
//   (non-simultaneity, availabilities, the subjects' day maxima and same-day rule: the other rules leave
//   the set through their admission rule or their couple), against those references
//   (disponibilites_naive.h, matieres_naive.h: per start place and week, from plain scans of the course,
//   relation, availability and subject-rule tables). Both give the impossible weeks of every place,
//   compared through a digest. Goal: the engine 10 times faster.
//   Interactive (a course dragged over the grid: its evaluation on every place): the whole normal set,
//   every reason active, against that restricted set, course by course in turn, the first of them
//   alternating. Goal: at most 3 times; the median and the maximum time a course takes (aimed: 1 ms and
//   10 ms) and the allocations of a warm pass of the whole set (this program counts its calls of
//   operator new; aimed: none).
// Then the same for each example school of Debian's fet-data (imported, given the same subjects and
// rules), a line a school, then each ratio over the schools (their median runs) against its goal, which
// each school must meet: the interactive one, and the generated base's for the naive references (a school
// they do not cover is left out). $NV_BENCH_ECOLE, when set, keeps only the schools whose name holds it
// (one school under a profiler).
// Both sides run in the same process, interleaved, three times, measured in the thread's CPU time; each
// line gives the minimum, median and maximum of the three runs. Run by hand on a Release build; no test
// checks the figures.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

#include "base_generee_bench.h"
#include "compteur_allocations_bench.h"
#include "engine/domain/support/import_fet.h"
#include "engine/placement/support/matieres_naive.h"
#include "mesures_bench.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/diagnostic.h"
#include "model/timetable/table_zyv_contrainte_matiere_classe.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_relation_cours_ressource.h"

namespace bench_jeu_contraintes {
namespace {

namespace gen = bench_base_generee;

constexpr int NbMesures = 3;

std::vector<uint32_t> CoursDe(nv::TBaseXiZYV& B) {
  std::vector<uint32_t> cours;
  for (uint32_t k = 1; k <= B.FCours->NumeroMax(); ++k)
    if (B.FCours->GetArticle(k)) cours.push_back(k);
  return cours;
}

// The impossible weeks of every place, read straight from the values (nothing allocated).
uint64_t EmpreinteImpossibles(const nv::TValeursPlaces& AValeurs) {
  uint64_t e = 0;
  for (uint32_t p = 0; p < AValeurs.InfoBase().PlacesParSemaine; ++p)
    e += nv::test::EmpreintePlace(p, AValeurs.DomaineImpossible(p));
  return e;
}
uint64_t EmpreinteImpossibles(const nv::test::TPlacesCausees& APlaces) {
  uint64_t e = 0;
  for (uint32_t p = 0; p < APlaces.Impossibles.size(); ++p) e += nv::test::EmpreintePlace(p, APlaces.Impossibles[p]);
  return e;
}

struct Mesures {
  // The restricted set against the naive references.
  bench::Serie Moteur, Naif, Rapports, Medianes, Maximums, SansMatieres;
  // The whole set against the restricted one, course by course.
  bench::Serie Entier, Restreint, RapportsEntier, MedianesEntier, MaximumsEntier, Allocations, AllocationsRestreint;
  uint32_t Cours = 0;
  uint64_t ImpossiblesRestreint = 0, ImpossiblesEntier = 0;  // (place, week) pairs over the courses
  bool NaifCouvert = true;
  bool Ecart = false;  // the two sides found different impossible weeks
  // The slowest course of the whole set in the last run: its number, time, relations and children.
  uint32_t PlusLent = 0, RelationsPlusLent = 0, FilsPlusLent = 0;
  double TempsPlusLent = 0;
  std::string Raison;  // why the naive references do not cover the base
};

Mesures Mesurer(nv::TBaseXiZYV& B, const nv::TypeDomaine& ASemaines, bool AAvecNaif) {
  const nv::TypeDiagnostics restreints = nv::test::DiagnosticsHorsReferences();
  nv::TypeDiagnostics sansMatieres = restreints;  // the subjects' reasons off too
  for (size_t d = 0; d < nv::NombreDiagnostics; ++d)
    if (nv::test::DiagnosticsMatieresNaives.Contient(static_cast<nv::TypeDiagnostic>(d)))
      sansMatieres.Inclure(static_cast<nv::TypeDiagnostic>(d));
  nv::test::TEvaluationJeuNormal restreint(B), entier(B);
  const std::vector<uint32_t> cours = CoursDe(B);
  const nv::TypeInfoGrilleCalcul& grille = restreint.Grille;
  Mesures m;
  m.Cours = static_cast<uint32_t>(cours.size());
  const auto impossibles = [&](const nv::TValeursPlaces& V) {
    uint64_t n = 0;
    for (uint32_t p = 0; p < grille.PlacesParSemaine; ++p)
      n += static_cast<uint64_t>(V.DomaineImpossible(p).NombreSemaines());
    return n;
  };
  for (uint32_t k : cours) {  // warms the pools, the tables and the values; counts what each set forbids
    restreint.Evaluer(k, ASemaines, restreints);
    m.ImpossiblesRestreint += impossibles(restreint.Valeurs);
    entier.Evaluer(k, ASemaines);
    m.ImpossiblesEntier += impossibles(entier.Valeurs);
  }

  nv::test::TNonSimultaneiteNaive travail;
  nv::test::TMatieresNaives travailMatieres;
  nv::test::TPlacesCausees places;
  for (int i = 0; i < NbMesures; ++i) {
    // The restricted set, then the naive references, over every course.
    if (AAvecNaif && m.NaifCouvert) {
      uint64_t empreinteMoteur = 0, empreinteNaive = 0;
      double moteur = 0, naif = 0;
      bench::Serie parCours;
      for (uint32_t k : cours) {
        const double debut = bench::TempsProcesseur();
        restreint.Evaluer(k, ASemaines, restreints);
        const double duree = bench::TempsProcesseur() - debut;
        moteur += duree;
        parCours.Ajouter(duree * 1e6);
        empreinteMoteur = empreinteMoteur * 31 + EmpreinteImpossibles(restreint.Valeurs);
      }
      // The share of the subjects' rules: the same set without them.
      const double debutSans = bench::TempsProcesseur();
      for (uint32_t k : cours) restreint.Evaluer(k, ASemaines, sansMatieres);
      const double sans = bench::TempsProcesseur() - debutSans;
      try {
        for (uint32_t k : cours) {
          const double debut = bench::TempsProcesseur();
          nv::test::EvaluerDisponibilitesNaivement(B, k, ASemaines, grille, restreints, travail, places);
          nv::test::EvaluerMatieresNaivement(B, k, ASemaines, grille, travailMatieres, places);
          naif += bench::TempsProcesseur() - debut;
          empreinteNaive = empreinteNaive * 31 + EmpreinteImpossibles(places);
        }
      } catch (const std::logic_error& e) {
        m.NaifCouvert = false;
        m.Raison = e.what();
      }
      if (m.NaifCouvert) {
        if (empreinteMoteur != empreinteNaive) {
          m.Ecart = true;
          m.NaifCouvert = false;
          m.Raison = "DIFFERENT impossible weeks found";
        } else {
          m.Moteur.Ajouter(moteur);
          m.Naif.Ajouter(naif);
          m.SansMatieres.Ajouter(sans);
          m.Rapports.Ajouter(naif / moteur);
          m.Medianes.Ajouter(parCours.Mediane());
          m.Maximums.Ajouter(parCours.Max());
        }
      }
    }
    // The whole set and the restricted one, each course in turn with both, the first of them alternating.
    double tempsEntier = 0, tempsRestreint = 0;
    bench::Serie parCours;
    for (size_t n = 0; n < cours.size(); ++n) {
      double duree = 0, dureeRestreint = 0;
      for (int cote = 0; cote < 2; ++cote) {
        const bool lEntier = (cote == 0) == (n % 2 == 0);
        const double debut = bench::TempsProcesseur();
        if (lEntier)
          entier.Evaluer(cours[n], ASemaines);
        else
          restreint.Evaluer(cours[n], ASemaines, restreints);
        (lEntier ? duree : dureeRestreint) = bench::TempsProcesseur() - debut;
      }
      tempsEntier += duree;
      tempsRestreint += dureeRestreint;
      parCours.Ajouter(duree * 1e6);
      if (duree > m.TempsPlusLent) {
        m.TempsPlusLent = duree;
        m.PlusLent = cours[n];
      }
    }
    m.Entier.Ajouter(tempsEntier);
    m.Restreint.Ajouter(tempsRestreint);
    m.RapportsEntier.Ajouter(tempsEntier / tempsRestreint);
    m.MedianesEntier.Ajouter(parCours.Mediane());
    m.MaximumsEntier.Ajouter(parCours.Max());
    // The allocations of a warm pass of each set alone.
    const auto allocations = [&](auto&& AEvaluer) {
      const int64_t avant = GAllocations.load();
      for (uint32_t k : cours) AEvaluer(k);
      return cours.empty() ? 0.0 : static_cast<double>(GAllocations.load() - avant) / static_cast<double>(cours.size());
    };
    m.Allocations.Ajouter(allocations([&](uint32_t k) { entier.Evaluer(k, ASemaines); }));
    m.AllocationsRestreint.Ajouter(allocations([&](uint32_t k) { restreint.Evaluer(k, ASemaines, restreints); }));
  }
  if (m.PlusLent != 0) {
    m.RelationsPlusLent =
        static_cast<uint32_t>(B.FRelationCoursRessource->NumerosArticlesDeCoursNumero(m.PlusLent).size());
    m.FilsPlusLent = static_cast<uint32_t>(B.FCours->ListeFils(m.PlusLent).size());
  }
  return m;
}

// AObjectifNaif: the naive references' ratio is judged against its goal (the generated base).
void Imprimer(const Mesures& AM, bool AObjectifNaif) {
  if (!AM.Moteur.Valeurs.empty()) {
    bench::Ligne("restricted set, every course", AM.Moteur, 1, "s");
    bench::Ligne("  of which without the subjects' rules", AM.SansMatieres, 1, "s");
    bench::Ligne("naive references, the same", AM.Naif, 1, "s");
    bench::Ligne("  naive / restricted", AM.Rapports, 1, "x",
                 AObjectifNaif ? bench::Objectif(AM.Rapports, 10, false) : std::string(), "%.1f");
    bench::Ligne("restricted set, a course: median", AM.Medianes, 1, "us", "", "%.1f");
    bench::Ligne("restricted set, a course: max", AM.Maximums, 1, "us", "", "%.1f");
  } else if (!AM.NaifCouvert) {
    std::printf("  naive references: not covered (%s)\n", AM.Raison.c_str());
  }
  bench::Ligne("whole normal set, every course", AM.Entier, 1, "s");
  bench::Ligne("restricted set, the same in turn", AM.Restreint, 1, "s");
  bench::Ligne("  whole / restricted", AM.RapportsEntier, 1, "x", bench::Objectif(AM.RapportsEntier, 3), "%.2f");
  bench::Ligne("whole set, a course: median", AM.MedianesEntier, 1, "us",
               bench::Vise(AM.MedianesEntier, 1000, {1, "us"}), "%.1f");
  bench::Ligne("whole set, a course: max", AM.MaximumsEntier, 1, "us", bench::Vise(AM.MaximumsEntier, 10000, {1, "us"}),
               "%.1f");
  std::printf("  slowest course of the whole set: %u (%.1f us; %u relations, %u children)\n", AM.PlusLent,
              AM.TempsPlusLent * 1e6, AM.RelationsPlusLent, AM.FilsPlusLent);
  bench::Ligne("whole set: allocations a course, warm", AM.Allocations, 1, "", bench::Vise(AM.Allocations, 0), "%.1f");
  bench::Ligne("restricted set: allocations a course, warm", AM.AllocationsRestreint, 1, "",
               bench::Vise(AM.AllocationsRestreint, 0), "%.1f");
}

void BM_JeuNormal(benchmark::State& AState) {
  bench::GarderLaMemoire();
  const gen::BasePlacee base(gen::TailleBench);
  nv::TBaseXiZYV& B = *base.B;
  nv::test::PoserMatieresEtRegles(B);
  Mesures m;
  for (auto _ : AState) m = Mesurer(B, nv::TypeDomaine::DomainePlein(), true);
  if (m.Ecart) throw std::runtime_error("the restricted set and the naive references found different impossible weeks");
  std::printf(
      "Normal course set with subject rules, every course, every place over 52 weeks: %u courses, %u relations, %u "
      "subject rules; impossible place-weeks over the courses %llu restricted, %llu whole (min / median / max of %d "
      "runs)\n",
      m.Cours, B.FRelationCoursRessource->NumeroMax(), B.FContrainteMatiereClasse->NumeroMax(),
      static_cast<unsigned long long>(m.ImpossiblesRestreint), static_cast<unsigned long long>(m.ImpossiblesEntier),
      NbMesures);
  Imprimer(m, true);
  AState.counters["naif_restreint"] = m.Rapports.Mediane();
  AState.counters["entier_restreint"] = m.RapportsEntier.Mediane();
}
BENCHMARK(BM_JeuNormal)->Iterations(1)->Unit(benchmark::kSecond);

void BM_JeuNormalFet(benchmark::State& AState) {
  bench::GarderLaMemoire();
  bench::Serie rapports, rapportsNaifs;
  const char* filtre = std::getenv("NV_BENCH_ECOLE");
  for (auto _ : AState) {
    std::printf(
        "Normal course set with subject rules, each FET example school, every course, every place of the school "
        "year (min / median / max of %d runs)\n",
        NbMesures);
    nv::fet::PourChaqueEcoleExemple(
        [&](const std::string& AEcole, nv::TBaseXiZYV& B, const nv::TypeDomaine& ASemaines) {
          if (filtre && AEcole.find(filtre) == std::string::npos) return true;
          nv::test::PoserMatieresEtRegles(B);
          const Mesures m = Mesurer(B, ASemaines, true);
          std::printf("%s: %u courses; impossible place-weeks %llu restricted, %llu whole\n", AEcole.c_str(), m.Cours,
                      static_cast<unsigned long long>(m.ImpossiblesRestreint),
                      static_cast<unsigned long long>(m.ImpossiblesEntier));
          Imprimer(m, false);
          rapports.Ajouter(m.RapportsEntier.Mediane());
          if (!m.Rapports.Valeurs.empty()) rapportsNaifs.Ajouter(m.Rapports.Mediane());
          return true;
        },
        true);
  }
  std::printf("Over the %zu schools (their median runs):\n", rapports.Valeurs.size());
  bench::Ligne("  naive / restricted", rapportsNaifs, 1, "x", bench::ObjectifChacun(rapportsNaifs, 10, false), "%.1f");
  bench::Ligne("  whole / restricted", rapports, 1, "x", bench::ObjectifChacun(rapports, 3), "%.2f");
  AState.counters["entier_restreint"] = rapports.Max();
}
BENCHMARK(BM_JeuNormalFet)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace bench_jeu_contraintes
