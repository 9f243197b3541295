// The search of base files (`ParcourirEnLargeur`, the walk of `TRechercheFichiers`) against nftw()
// walking the same tree without following links, each side matching every name against "*.zyv": a tree
// of 100,000 files (1,000 folders three levels deep, a hundred files each, one in ten a base file) made
// in a temporary folder and removed at the end. Both sides run in the same process, interleaved, three
// times each, timed on the thread's CPU time, and must find the same files; the lines give the minimum,
// median and maximum in seconds, then the ratio of each run. Goal: at most 1.5 times nftw(). Run by
// hand on a Release build; no test checks the figures.
#include <benchmark/benchmark.h>
#include <fnmatch.h>
#include <ftw.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <stdexcept>
#include <string>

#include "app/recherche_fichiers.h"
#include "mesures_bench.h"

namespace bench_recherche_fichiers {
namespace {

constexpr int NbMesures = 3;
constexpr int Largeur = 10;              // folders per folder, three levels: 1,000 at the bottom
constexpr int FichiersParDossier = 100;  // in each bottom folder: 100,000 files

void CreerArbre(const std::string& ARacine) {
  for (int a = 0; a < Largeur; ++a)
    for (int b = 0; b < Largeur; ++b)
      for (int c = 0; c < Largeur; ++c) {
        const std::string dossier =
            ARacine + "/n" + std::to_string(a) + "/n" + std::to_string(b) + "/n" + std::to_string(c);
        std::filesystem::create_directories(dossier);
        for (int f = 0; f < FichiersParDossier; ++f)
          std::ofstream(dossier + "/f" + std::to_string(f) + (f % 10 == 0 ? ".zyv" : ".txt"));
      }
}

bench::Total GTotalNftw;

int VoirEntree(const char* AChemin, const struct stat* AEtat, int AGenre, FTW* AFtw) {
  if (AGenre == FTW_F && fnmatch("*.zyv", AChemin + AFtw->base, FNM_CASEFOLD) == 0)
    GTotalNftw.Ajouter(static_cast<uint32_t>(AEtat->st_size) + static_cast<uint32_t>(AFtw->level));
  return 0;
}

double Nftw(const std::string& ARacine, bench::Total& ATotal) {
  GTotalNftw = {};
  const double debut = bench::TempsProcesseur();
  if (nftw(ARacine.c_str(), VoirEntree, 64, FTW_PHYS) != 0) throw std::runtime_error("nftw");
  const double duree = bench::TempsProcesseur() - debut;
  ATotal = GTotalNftw;
  return duree;
}

double Nous(const std::string& ARacine, bench::Total& ATotal) {
  bench::Total total;
  const double debut = bench::TempsProcesseur();
  nv::ParcourirEnLargeur(ARacine, "*.zyv", [&](const nv::TypeLigne& l) {
    int niveau = 1;
    for (size_t i = ARacine.size(); i < l.Dossier.size(); ++i) niveau += l.Dossier[i] == '/';
    total.Ajouter(static_cast<uint32_t>(l.Taille) + static_cast<uint32_t>(niveau));
  });
  const double duree = bench::TempsProcesseur() - debut;
  ATotal = total;
  return duree;
}

void BM_RechercheContreNftw(benchmark::State& AState) {
  bench::TDossierTemporaire dossier("nv_recherche_");
  CreerArbre(dossier.Chemin);
  bench::Serie nous, nftw;
  for (auto _ : AState) {
    bench::Total tn, tf;
    Nous(dossier.Chemin, tn);  // both warm: the folders in the cache
    Nftw(dossier.Chemin, tf);
    for (int i = 0; i < NbMesures; ++i) {
      nous.Ajouter(Nous(dossier.Chemin, tn));
      nftw.Ajouter(Nftw(dossier.Chemin, tf));
      if (tn.Nombre != tf.Nombre || tn.Nombre != Largeur * Largeur * Largeur * FichiersParDossier / 10)
        throw std::runtime_error("the two walks found different files");
    }
  }
  std::printf("%d files in %d folders, the base files among them found (min / median / max of %d runs)\n",
              Largeur * Largeur * Largeur * FichiersParDossier, Largeur * Largeur * Largeur, NbMesures);
  bench::Ligne("ParcourirEnLargeur, \"*.zyv\"", nous, 1, "s");
  bench::Ligne("nftw(FTW_PHYS) + fnmatch, the same tree", nftw, 1, "s");
  bench::Serie rapports;
  for (size_t i = 0; i < nous.Valeurs.size(); ++i) rapports.Ajouter(nous.Valeurs[i] / nftw.Valeurs[i]);
  bench::Ligne("  ours / nftw", rapports, 1, "x", bench::Objectif(rapports, 1.5), "%.2f");
}
BENCHMARK(BM_RechercheContreNftw)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace bench_recherche_fichiers
