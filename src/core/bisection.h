// Binary searches over positions 0 .. ANombre-1 of a sorted sequence, shared by the sorted containers.
//
// AComparer(p) compares the searched item with the element at position p: negative when the item comes
// before it, 0 when equal, positive when after.
#pragma once

#include <cstdint>

namespace nv {

// The first position whose element is not below the item (where the item would be inserted), and
// whether an element equal to it exists.
template <class F>
bool BisectionPremier(int32_t ANombre, F&& AComparer, int32_t& APosition) {
  bool trouve = false;
  int32_t lo = 0, hi = ANombre - 1;
  while (lo <= hi) {
    const int32_t mid = (lo + hi) / 2;
    const int c = AComparer(mid);
    if (c > 0) {
      lo = mid + 1;
    } else {
      hi = mid - 1;
      if (c == 0) trouve = true;
    }
  }
  APosition = lo;
  return trouve;
}

// True with the position of an element equal to the item (any of them); false with the insertion
// position otherwise.
template <class F>
bool BisectionExacte(int32_t ANombre, F&& AComparer, int32_t& APosition) {
  int32_t lo = 0, hi = ANombre - 1;
  while (lo <= hi) {
    const int32_t mid = (lo + hi) / 2;
    const int c = AComparer(mid);
    if (c > 0) {
      lo = mid + 1;
    } else if (c < 0) {
      hi = mid - 1;
    } else {
      APosition = mid;
      return true;
    }
  }
  APosition = lo;
  return false;
}

}  // namespace nv
