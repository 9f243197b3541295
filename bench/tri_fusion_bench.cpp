// Speed of the sort the indexes place their pending articles with (`TrierFusion`, which stays in range
// whatever the comparison answers) against the standard sort it replaced, on the work of a placement:
// 200,000 entries (article number, record address) ordered by a text key compared through a call, as
// an index over a text field compares, ties by number. Both sides sort copies of the same entries in
// each iteration, timed apart on the thread's CPU time; BM_TriFusionContreStdSort reports the ratio
// "fusion/std" and the time of one round of each side ("*_ms"). Run by hand:
//   build/bench/tri_fusion_bench --benchmark_repetitions=3 --benchmark_min_time=2
#include <benchmark/benchmark.h>

#include <time.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "core/tri_fusion.h"

namespace {

constexpr size_t NbEntrees = 200'000;

struct TypeEntree {
  uint32_t Numero = 0;
  const std::string* Contenu = nullptr;
};

// The comparison of an index's entries, through a call the compiler cannot see through.
[[gnu::noinline]] int Comparer(const std::string* A, const std::string* B) { return A->compare(*B); }

bool Avant(const TypeEntree& A, const TypeEntree& B) {
  const int c = Comparer(A.Contenu, B.Contenu);
  return c != 0 ? c < 0 : A.Numero < B.Numero;
}

double TempsProcesseur() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

void BM_TriFusionContreStdSort(benchmark::State& state) {
  std::mt19937 alea(17);
  std::vector<std::string> contenus(NbEntrees);
  for (std::string& c : contenus) c = "Code" + std::to_string(alea() % 50'000);
  std::vector<TypeEntree> entrees(NbEntrees);
  for (size_t i = 0; i < NbEntrees; ++i) entrees[i] = {static_cast<uint32_t>(i + 1), &contenus[i]};

  double fusion = 0, standard = 0;
  for (auto _ : state) {
    std::vector<TypeEntree> a = entrees, b = entrees;
    double t0 = TempsProcesseur();
    nv::TrierFusion(a, Avant);
    fusion += TempsProcesseur() - t0;
    t0 = TempsProcesseur();
    std::sort(b.begin(), b.end(), Avant);
    standard += TempsProcesseur() - t0;
    benchmark::DoNotOptimize(a.data());
    benchmark::DoNotOptimize(b.data());
    if (a.front().Numero != b.front().Numero) state.SkipWithError("the two sorts disagree");
  }
  const double rounds = static_cast<double>(std::max<int64_t>(1, state.iterations()));
  state.counters["fusion/std"] = standard > 0 ? fusion / standard : 0;
  state.counters["fusion_ms"] = fusion * 1e3 / rounds;
  state.counters["std_ms"] = standard * 1e3 / rounds;
}
BENCHMARK(BM_TriFusionContreStdSort)->Unit(benchmark::kMillisecond);

}  // namespace
