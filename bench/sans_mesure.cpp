// Linked into every benchmark compiled without optimisation (NV_BENCH_MESURES=OFF, as scripts/test builds
// them): such a program is there to show that the benchmark still compiles and links, and what it would
// measure would mean nothing, so it stops before main with a word of where the real one comes from.
#include <cstdio>
#include <cstdlib>

namespace {

const bool Arret = [] {
  std::fputs(
      "this benchmark was compiled without optimisation, only to check that it compiles "
      "(NV_BENCH_MESURES=OFF, as scripts/test builds it): run it with scripts/bench\n",
      stderr);
  std::_Exit(2);
  return true;
}();

}  // namespace
