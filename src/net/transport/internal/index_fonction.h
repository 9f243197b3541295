// A comparison index of a kernel table ordered by a plain function over its records: the tables of
// the transport (orders, protocol trace, blacklist) are small and keyed by a few fields, so each index
// is one function rather than a list of named fields.
//
// The index registers itself with its table as comparison index ANumero; the table owns and frees it.
#pragma once

#include <cstdint>

#include "kernel/index_xi.h"

namespace nv::internal {

template <class T>
class TIndexParFonction : public TIndexComparaison_ {
 public:
  // Negative, 0 or positive: A against B on the first ANiveau compared fields (all for ANiveau <= 0).
  using TComparaison = int (*)(const T& A, const T& B, int32_t ANiveau);

  TIndexParFonction(TXi& AXi, int32_t ANumero, bool AUnique, TComparaison AComparaison)
      : TIndexComparaison_(AXi, ANumero, ProcModeIndexationParDefaut(AUnique)), FComparaison(AComparaison) {}

  int ComparaisonArticles(const void* AContenuA, const void* AContenuB, int32_t ANiveau) override {
    return FComparaison(*static_cast<const T*>(AContenuA), *static_cast<const T*>(AContenuB), ANiveau);
  }

 private:
  TComparaison FComparaison;
};

// -1, 0 or 1 for two values of an ordered type.
template <class V>
int Comparer(const V& A, const V& B) {
  return A < B ? -1 : (B < A ? 1 : 0);
}

}  // namespace nv::internal
