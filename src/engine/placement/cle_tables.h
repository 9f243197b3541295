// `TCleTables`: the change stamps (kernel/xi.h, `TXi::Estampille`) of the tables an engine cache reads,
// kept when the cache was last found valid. A cache of what it computed from those tables stands while
// every one of them still holds the stamp kept: any creation, modification, deletion, emptying or rollback
// in one of them, in its base, gives it a new stamp, and no other table (of this base or of another,
// made later included) ever holds a stamp given before. A table missing from its base counts with the
// stamp 0, which no table holds.
//
// Ownership: a plain value kept by the cache's owner; the tables are only read. Threads: that of the
// base.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "kernel/xi.h"

namespace nv {

template <size_t N>
class TCleTables {
 public:
  // Whether the tables (null for a missing one) still hold the stamps kept; when they do not, their
  // stamps are kept from now on and the answer is false (a new key never answers true).
  bool Valide(const std::array<const TXi*, N>& ATables) {
    bool valide = FPrise;
    for (size_t i = 0; i < N; ++i) {
      const uint64_t estampille = ATables[i] ? ATables[i]->Estampille() : 0;
      valide = valide && FEstampilles[i] == estampille;
      FEstampilles[i] = estampille;
    }
    FPrise = true;
    return valide;
  }
  // The next Valide answers false.
  void Oublier() { FPrise = false; }

 private:
  std::array<uint64_t, N> FEstampilles{};
  bool FPrise = false;
};

}  // namespace nv
