// The comparison of two short strings of the same capacity ignoring case, as the national-data
// correspondences compare codes: 0 when the two values are byte-for-byte identical (a damaged one
// too, before any text is read); otherwise the locale comparison of their texts ignoring case, accents
// counting (`ComparerTextes`): -1, 0 or 1. A damaged value that is not identical to the other raises as
// its text form does.
//
// No state. Threads: any.
#pragma once

#include <cstddef>

#include "core/chaine_courte.h"

namespace nv {

template <size_t N>
int ComparerChainesCourtesSansCasse(const TChaineCourte<N>& A, const TChaineCourte<N>& B) {
  if (A == B) return 0;
  int resultat = 0;
  ComparerTextes(A.VersChaine(), B.VersChaine(), resultat);
  return resultat;
}

}  // namespace nv
