// Speed of the recolouring of the skin's pictures (the active pictures of the skin file the build
// wrote and the skinned images of skin number 1, as the skin manager makes them) into each of the 21
// colour sets, against memcpy of the same pixels: one round gives the skin data every set in turn
// (reference mode: each change restores the pictures as loaded, then recolours them), the other copies
// each picture's pixels as many times. Both sides run interleaved, round by round, on the thread's CPU
// time, three runs; the goal is a ratio "recoloration / memcpy" of at most 20. Run by hand:
//   build/bench/ui_recoloration_bench
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include "core/fichiers.h"
#include "mesures_bench.h"
#include "ui/controls/skins/gestion_skin.h"

namespace {

using namespace nv;

// The pixels of every picture of the skin data, picture by picture.
std::vector<const QImage*> Images(TNvbsSkinData& ASkin) {
  std::vector<const QImage*> images;
  for (TObject* image : ASkin.ActivePictures()->Elements()) images.push_back(&static_cast<TBitmap*>(image)->Image());
  for (int32_t i = 0; i < ASkin.ListeBitmapSkinnes().Count(); ++i)
    images.push_back(&ASkin.ListeBitmapSkinnes().Objects(i)->Image());
  return images;
}

void BM_RecolorationContreMemcpy(benchmark::State& state) {
  DefinirDossierProgramme(NV_DOSSIER_SKIN);
  IPtr<IGestionSkin> gestion(Creer<TGestionSkinServeurGraphiqueZYV>("ZYVSkin2010.skn", nullptr));
  TNvbsSkinData* skin = gestion->GetSkinData(1);
  if (skin->Vide()) {
    state.SkipWithError("the skin file of the build is missing");
    return;
  }
  std::vector<TJeuxCouleurs> jeux;
  for (int32_t j = 0; j < NombreJeuxCouleursPredefinis; ++j)
    jeux.push_back(JeuxCouleurs(static_cast<EnumJeuCouleurs>(j)));
  size_t octets = 0, pixels = 0;
  for (const QImage* image : Images(*skin)) {
    octets = std::max(octets, static_cast<size_t>(image->sizeInBytes()));
    pixels += static_cast<size_t>(image->width()) * static_cast<size_t>(image->height());
  }
  std::vector<uchar> cible(octets);

  // Three runs of ToursParRun rounds, each side timed round by round.
  constexpr int NbRuns = 3, ToursParRun = 3;
  bench::Serie recoloration, copie, rapports;
  for (auto _ : state)
    for (int run = 0; run < NbRuns; ++run) {
      double tempsRecoloration = 0, tempsCopie = 0;
      for (int tour = 0; tour < ToursParRun; ++tour) {
        double t0 = bench::TempsProcesseur();
        for (const TJeuxCouleurs& jeu : jeux) skin->SetSkinJeuxCouleurs(jeu);
        tempsRecoloration += bench::TempsProcesseur() - t0;
        const std::vector<const QImage*> images = Images(*skin);
        t0 = bench::TempsProcesseur();
        for (size_t j = 0; j < jeux.size(); ++j)
          for (const QImage* image : images) {
            std::memcpy(cible.data(), image->constBits(), static_cast<size_t>(image->sizeInBytes()));
            benchmark::ClobberMemory();
          }
        tempsCopie += bench::TempsProcesseur() - t0;
        benchmark::DoNotOptimize(cible.data());
      }
      recoloration.Ajouter(tempsRecoloration / ToursParRun);
      copie.Ajouter(tempsCopie / ToursParRun);
      rapports.Ajouter(tempsCopie > 0 ? tempsRecoloration / tempsCopie : 0);
    }
  std::printf("recolouring into %zu colour sets, %zu pixels, %d rounds a run, %d runs (min / median / max)\n",
              jeux.size(), pixels, ToursParRun, NbRuns);
  bench::Ligne("recolouring, a round", recoloration, 1e6, "us");
  bench::Ligne("memcpy of the same pixels, a round", copie, 1e6, "us");
  bench::Ligne("  recoloration / memcpy", rapports, 1, "x", bench::Objectif(rapports, 20), "%.1f");
  state.counters["recoloration/memcpy"] = rapports.Mediane();
  state.counters["recoloration_us"] = recoloration.Mediane() * 1e6;
  state.counters["memcpy_us"] = copie.Mediane() * 1e6;
  state.counters["pixels"] = static_cast<double>(pixels);
}
BENCHMARK(BM_RecolorationContreMemcpy)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
