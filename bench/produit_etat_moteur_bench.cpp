// Building the engine's objects of the main base (`ConstruireObjetsMoteur` on rank 0) against loading
// that base from its file: the building runs after each load, so it must cost little beside it.
//
// The file: a new product base (with the predefined articles of its tables) into which the placed
// generated base is written (base_generee_bench.h: 3,000 courses on a grid of 5 days of 10 places over
// 36 weeks, parents with their children, room groups, availabilities), checked for a resource held twice
// at a place, then saved whole. The base read back is checked the same way and must hold as many
// courses and relations. The differential size (300 courses) is drawn and checked too, on a product
// base read back and on a bare base, so that a draw that no longer places its courses stops the
// benchmark.
//
// BM_EtatContreChargement: three runs of interleaved slices in this process (the file in the page
// cache, the memory the process freed kept for reuse); each slice opens a new base on the file (timed),
// then builds the engine's objects of the base just read many times (timed, per build), then closes
// it; each side is timed on this thread's CPU time. Goal: a build at most 0.1x a load. The lines give
// minimum / median / maximum over the runs. The file lives in NV_BENCH_DOSSIER when set, else in the
// system's temporary folder. Built and run by scripts/bench (Release); no test checks the figures.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <system_error>
#include <type_traits>

#include "base_generee_bench.h"
#include "base_placee_saine_bench.h"
#include "base_produit_bench.h"
#include "engine/domain/parametrage_creation_base.h"
#include "engine/placement/etat_moteur.h"
#include "mesures_bench.h"

namespace bench_etat_moteur {
namespace {

using bench::Serie;
using bench::TempsProcesseur;
namespace gen = bench_base_generee;

constexpr int NbRuns = 3;
constexpr int Tranches = 4;
// The building alone lasts too little to time once.
constexpr int Constructions = 2000;

// A product base on a file of its own holding the placed generated base; the folder goes with it.
struct Fichier {
  bench::TDossierTemporaire Lieu{"nv_bench_etat_"};
  std::string Nom = Lieu.Chemin + "/Base.zyv";
  gen::BilanPlacee Bilan;
  explicit Fichier(const gen::TaillePlacee& ATaille) {
    const gen::Plan plan = gen::Planifier(ATaille);
    bench_base_zyv::Base base(Nom);
    bench_base_saine::Ecrire(base, Nom, plan);
    Bilan = gen::VerifierSansConflit(*base.BaseXi);
    nv::IPtr<nv::IErreur> erreur;
    base.NetBase->EcrireBase(nullptr, nullptr, nullptr, erreur);
    bench_base_zyv::Verifier(erreur, "enregistrement de la base");
  }
};

// Opens the base on its file; std::runtime_error with the whole error when the reading gives up.
void OuvrirBase(bench_base_zyv::Base& ABase, const std::string& ANom) {
  try {
    bench_base_zyv::Ouvrir(ABase, ANom);
  } catch (const std::runtime_error&) {
    throw;
  } catch (const std::exception& e) {
    throw std::runtime_error("lecture de la base: " + nv::test::TexteException(e));
  }
}

// The base read back holds the same placed courses, still without a resource held twice.
void VerifierRelue(const Fichier& AFichier) {
  bench_base_zyv::Base relue(AFichier.Nom);
  OuvrirBase(relue, AFichier.Nom);
  const gen::BilanPlacee bilan = gen::VerifierSansConflit(*relue.BaseXi);
  if (bilan.Cours != AFichier.Bilan.Cours || bilan.Relations != AFichier.Bilan.Relations ||
      bilan.Tenues != AFichier.Bilan.Tenues)
    throw std::runtime_error("la base relue diffère de la base écrite");
}

void BM_EtatContreChargement(benchmark::State& AState) {
  bench::GarderLaMemoire();
  {
    // The differential size, on a product base and on a bare one alike.
    const Fichier petit(gen::TailleDifferentielle);
    VerifierRelue(petit);
    const gen::BasePlacee nue(gen::TailleDifferentielle, 1);
    const gen::BilanPlacee& bilan = nue.Bilan;
    if (bilan.Cours != petit.Bilan.Cours || bilan.Relations != petit.Bilan.Relations ||
        bilan.Tenues != petit.Bilan.Tenues)
      throw std::runtime_error("la base nue diffère de la base de produit");
    std::printf("differential size: %u courses (%u parents), %u relations, on a product base and a bare one\n",
                bilan.Cours, bilan.Familles, bilan.Relations);
  }
  const Fichier f(gen::TailleBench);
  VerifierRelue(f);
  std::printf("placed base: %u courses (%u parents), %u relations, %u holdings checked, file %.1f MB\n", f.Bilan.Cours,
              f.Bilan.Familles, f.Bilan.Relations, f.Bilan.Tenues,
              static_cast<double>(std::filesystem::file_size(f.Nom)) / 1e6);
  for (auto _ : AState) {
    Serie chargement, etat, rapports;
    for (int run = 0; run < NbRuns; ++run) {
      double tChargement = 0, tEtat = 0;
      for (int tranche = 0; tranche < Tranches; ++tranche) {
        bench_base_zyv::Base base(f.Nom);
        double debut = TempsProcesseur();
        OuvrirBase(base, f.Nom);
        tChargement += TempsProcesseur() - debut;
        debut = TempsProcesseur();
        for (int i = 0; i < Constructions; ++i) nv::ConstruireObjetsMoteur(*base.BaseXi, 0);
        tEtat += (TempsProcesseur() - debut) / Constructions;
        if (nv::EtatMoteur(*base.BaseXi).InfoGrilleCalcul().PlacesParSemaine != gen::PlacesSemainePlacee)
          throw std::runtime_error("l'état du moteur n'a pas lu la grille de la base");
        nv::LibererObjetsMoteur(*base.BaseXi, 0);
      }
      chargement.Ajouter(tChargement / Tranches);
      etat.Ajouter(tEtat / Tranches);
      rapports.Ajouter(tEtat / tChargement);
    }
    std::printf(
        "engine state against loading its base, thread CPU time, %d runs of %d interleaved slices "
        "(min / median / max)\n",
        NbRuns, Tranches);
    bench::Ligne("load of the base from its file", chargement, 1e3, "ms");
    bench::Ligne("engine state built (ConstruireObjetsMoteur)", etat, 1e6, "us");
    bench::Ligne("ratio state / load", rapports, 1, "x", bench::Objectif(rapports, 0.1), "%.2e");
    AState.counters["chargement_ms"] = chargement.Mediane() * 1e3;
    AState.counters["rapport"] = rapports.Mediane();
  }
}
BENCHMARK(BM_EtatContreChargement)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace bench_etat_moteur
