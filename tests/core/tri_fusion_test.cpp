// The sort that stays in range whatever the comparison answers: with an order it sorts as a stable
// sort does; with answers that are no order (random, or reals equal within a tolerance) every element
// still comes out exactly once.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <utility>
#include <vector>

#include "core/tri_fusion.h"

namespace nv {
namespace NV_FICHIER {

TEST(TriFusion, SortsAsAStableSortDoes) {
  std::mt19937 alea(3);
  for (size_t n : {0u, 1u, 2u, 3u, 17u, 64u, 65u, 1000u}) {
    SCOPED_TRACE(n);
    std::vector<std::pair<int, size_t>> elements;  // (key, original position)
    for (size_t i = 0; i < n; ++i) elements.emplace_back(static_cast<int>(alea() % 10), i);
    auto attendu = elements;
    auto avant = [](const auto& a, const auto& b) { return a.first < b.first; };
    std::stable_sort(attendu.begin(), attendu.end(), avant);
    TrierFusion(elements, avant);
    EXPECT_EQ(elements, attendu);
  }
}

TEST(TriFusion, AnswersThatAreNoOrderKeepEveryElementOnce) {
  std::mt19937 alea(9);
  std::vector<int> elements(2000);
  for (size_t i = 0; i < elements.size(); ++i) elements[i] = static_cast<int>(i);
  TrierFusion(elements, [&](int, int) { return alea() % 2 == 0; });
  std::vector<int> tries = elements;
  std::sort(tries.begin(), tries.end());
  for (size_t i = 0; i < tries.size(); ++i) ASSERT_EQ(tries[i], static_cast<int>(i));

  // A chain of reals, each equal to its neighbours within the tolerance but not to the next ones.
  std::vector<double> reels;
  for (int i = 0; i < 500; ++i) reels.push_back(1 + (i * 7919 % 500) * 0.6e-12);
  std::vector<double> avant = reels;
  TrierFusion(reels, [](double a, double b) { return std::fabs(a - b) > 1e-12 && a < b; });
  std::sort(avant.begin(), avant.end());
  std::sort(reels.begin(), reels.end());
  EXPECT_EQ(reels, avant);
}

}  // namespace NV_FICHIER
}  // namespace nv
