// A sort that stays within its range whatever the comparison answers (`TrierFusion`): the sorted
// indexes order articles by comparisons that need not be a consistent order (reals compared within a
// tolerance are not transitive; a table's own comparison method may be anything), and the standard
// sorts are undefined for such comparisons (they may read past the range). This one is a bottom-up
// merge sort: stable, O(n log n) comparisons whatever the input, one buffer of n elements; it only ever
// compares two elements of the range and moves each element to a place inside it, so every element
// comes out exactly once. With a consistent order it sorts as a stable sort does (about 1.1 times the
// standard sort's time on an index's placement: bench/tri_fusion_bench.cpp).
//
// AAvant(a, b): true when a must come before b. Pure; any thread.
#pragma once

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

namespace nv {

template <class T, class F>
void TrierFusion(std::vector<T>& AElements, F&& AAvant) {
  const size_t n = AElements.size();
  if (n < 2) return;
  std::vector<T> tampon(n);
  std::vector<T>* source = &AElements;
  std::vector<T>* cible = &tampon;
  for (size_t largeur = 1; largeur < n; largeur *= 2) {
    for (size_t debut = 0; debut < n; debut += 2 * largeur) {
      const size_t milieu = std::min(debut + largeur, n), fin = std::min(debut + 2 * largeur, n);
      size_t i = debut, j = milieu, k = debut;
      // The right element goes first only when it must come before the left one: equal ones keep
      // their order.
      while (i < milieu && j < fin)
        (*cible)[k++] = std::move(AAvant((*source)[j], (*source)[i]) ? (*source)[j++] : (*source)[i++]);
      while (i < milieu) (*cible)[k++] = std::move((*source)[i++]);
      while (j < fin) (*cible)[k++] = std::move((*source)[j++]);
    }
    std::swap(source, cible);
  }
  if (source != &AElements) AElements = std::move(*source);
}

}  // namespace nv
