// The parents'-meeting solver on a generated evening of 400 meetings (rencontres_essai.h: 20 teachers, 200
// pupils meeting two teachers each, 5 or 10 minutes, gaps, a break, some people away for half an hour):
//   (a) one evaluation of a meeting (the meeting set writing its values over the day) for every meeting of
//       the session once placed by the calculation, in both modes, against the naive reference
//       (rencontres_naif.h: start by start, each minute, cousin and unavailability tested); the possible
//       places, values and reasons of every start compared (a count and a checksum). Goal: 5 times
//       faster; 1 ms aimed for one evaluation.
//   (b) `LancerCalcul` of the session from scratch, against the same calculation on the naive reference's
//       evaluations; the places and states found compared. Goal: 5 times faster; 10 s aimed.
// Both sides of each run in the same process, interleaved, three times, measured in the thread's CPU
// time; each line gives the minimum, median and maximum. Run by hand on a Release build; no test checks
// the figures.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/placement/etat_moteur.h"
#include "engine/placement/rencontres_calculateur.h"
#include "engine/placement/support/rencontres_essai.h"
#include "engine/placement/support/rencontres_naif.h"
#include "engine/placement/valeurs_places.h"
#include "mesures_bench.h"
#include "model/timetable/diagnostic.h"
#include "model/timetable/table_zyv_rencontres.h"
#include "model/timetable/types_cours.h"

namespace bench_rencontres {
namespace {

using bench::Total;
using nv::TypeEtatCours;
using M = nv::TypeModeEvaluationRencontre;

constexpr int NbMesures = 3;

struct Soiree {
  nv::test::TBaseRencontresEssai B;
  uint32_t Session = B.GenererSession(20, 200, 2, 11);
  std::vector<uint32_t> Rencontres = B->FRencontre->NumerosArticlesDeSessionRencontreNumero(Session);

  // Every meeting back to place, extracted, with no best place nor urgency.
  void Reinitialiser() {
    for (uint32_t n : Rencontres) {
      nv::TypeRencontre r = B.R(n);
      r.Etat = TypeEtatCours::APoser;
      r.Place = r.MeilleurePlace = nv::MinutesParJour;
      r.NonUrgence = 0;
      r.EstExtraite = true;
      B->FRencontre->ModifierArticle(n, r);
    }
  }
  void Resultat(Total& ATotal) const {
    for (uint32_t n : Rencontres) {
      ATotal.Ajouter(B.R(n).Place);
      ATotal.Ajouter(static_cast<uint32_t>(B.R(n).Etat));
    }
  }
};

// Every meeting evaluated in both modes into the values; the answers of every start noted.
void Evaluer(Soiree& ASoiree, nv::TJeuDeContraintesRencontres& AJeu, nv::TValeursPlaces& AValeurs, Total& ATotal,
             double& ATemps) {
  nv::TXiRencontre& rencontres = *ASoiree.B->FRencontre;
  for (uint32_t n : ASoiree.Rencontres)
    for (M mode : {M::meEvaluerRencontreMeilleurePlace, M::meEvaluerRencontreSolutionEchec}) {
      rencontres.AccederParNumero(n);
      const double t0 = bench::TempsProcesseur();
      AJeu.AppliquerContraintesRencontreCourante(mode, nullptr, nv::TypeDiagnostics(), AValeurs);
      ATemps += bench::TempsProcesseur() - t0;
      for (uint32_t p = 0; p < nv::MinutesParJour; ++p) {
        ATotal.Ajouter(AValeurs.Possible(1, p));
        ATotal.Ajouter(static_cast<uint32_t>(AValeurs.GetValeur(1, p)));
        const nv::TypeDiagnostics causes = AValeurs.DiagnosticsSemainePlace(1, p);
        for (uint8_t octet : causes.Octets) ATotal.Ajouter(octet);
      }
    }
}

void BM_Evaluation(benchmark::State& AState) {
  bench::GarderLaMemoire();
  Soiree soiree;
  nv::CreerCalculateurRencontres(*soiree.B).LancerCalcul(soiree.Session, nullptr, false);
  nv::TEtatMoteur& etat = nv::EtatMoteur(*soiree.B);
  nv::TJeuDeContraintesRencontres* nous = nv::ConstruireJeuDeContraintesRencontres(*soiree.B);
  nv::test::TJeuDeContraintesRencontresNaif naif(*soiree.B);
  nv::TValeursPlaces vNous(nv::InfoGrilleRencontres(), etat.Reserves()),
      vNaif(nv::InfoGrilleRencontres(), etat.Reserves());
  const double evaluations = 2.0 * soiree.Rencontres.size();
  bench::Serie sNous, sNaif;
  for (auto _ : AState)
    for (int m = 0; m < NbMesures; ++m) {
      Total tNous, tNaif;
      double tempsNous = 0, tempsNaif = 0;
      Evaluer(soiree, *nous, vNous, tNous, tempsNous);
      Evaluer(soiree, naif, vNaif, tNaif, tempsNaif);
      bench::Comparer("evaluations", tNous, tNaif);
      sNous.Ajouter(tempsNous / evaluations * 1e3);
      sNaif.Ajouter(tempsNaif / evaluations * 1e3);
    }
  nous->Free();
  std::printf("Meetings: one evaluation of a meeting of a placed 400-meeting evening (min / median / max of %d runs)\n",
              NbMesures);
  bench::Ligne("  meeting set", sNous, 1, "ms", bench::Vise(sNous, 1, {1, "ms"}));
  bench::Ligne("  naive reference", sNaif, 1, "ms");
  bench::Serie rapports;
  for (int m = 0; m < NbMesures; ++m) rapports.Ajouter(sNaif.Valeurs[m] / sNous.Valeurs[m]);
  bench::Ligne("  naive / ours", rapports, 1, "x", bench::Objectif(rapports, 5, false), "%.1f");
  AState.counters["rapport_evaluation"] = rapports.Mediane();
}
BENCHMARK(BM_Evaluation)->Iterations(1)->Unit(benchmark::kSecond);

void BM_LancerCalcul(benchmark::State& AState) {
  bench::GarderLaMemoire();
  Soiree soiree;
  nv::TReservesValeurs& reserves = nv::EtatMoteur(*soiree.B).Reserves();
  nv::TCalculateurRencontres* nous =
      new nv::TCalculateurRencontres(nv::ConstruireJeuDeContraintesRencontres(*soiree.B), reserves);
  nv::TCalculateurRencontres* naif =
      new nv::TCalculateurRencontres(new nv::test::TJeuDeContraintesRencontresNaif(*soiree.B), reserves);
  bench::Serie sNous, sNaif;
  uint32_t posees = 0;
  for (auto _ : AState)
    for (int m = 0; m < NbMesures; ++m) {
      Total tNous, tNaif;
      soiree.Reinitialiser();
      double t0 = bench::TempsProcesseur();
      nous->LancerCalcul(soiree.Session, nullptr, false);
      sNous.Ajouter(bench::TempsProcesseur() - t0);
      soiree.Resultat(tNous);
      posees = 0;
      for (uint32_t n : soiree.Rencontres) posees += soiree.B.R(n).Etat == TypeEtatCours::Pose;
      soiree.Reinitialiser();
      t0 = bench::TempsProcesseur();
      naif->LancerCalcul(soiree.Session, nullptr, false);
      sNaif.Ajouter(bench::TempsProcesseur() - t0);
      soiree.Resultat(tNaif);
      bench::Comparer("calculation", tNous, tNaif);
    }
  nous->Free();
  naif->Free();
  std::printf("Meetings: LancerCalcul of a 400-meeting evening, %u meetings placed (min / median / max of %d runs)\n",
              posees, NbMesures);
  bench::Ligne("  meeting set", sNous, 1, "s", bench::Vise(sNous, 10, {1, "s"}));
  bench::Ligne("  naive reference's evaluations", sNaif, 1, "s");
  bench::Serie rapports;
  for (int m = 0; m < NbMesures; ++m) rapports.Ajouter(sNaif.Valeurs[m] / sNous.Valeurs[m]);
  bench::Ligne("  naive / ours", rapports, 1, "x", bench::Objectif(rapports, 5, false), "%.1f");
  AState.counters["rapport_calcul"] = rapports.Mediane();
}
BENCHMARK(BM_LancerCalcul)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace bench_rencontres
