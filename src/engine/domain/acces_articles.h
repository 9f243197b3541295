// The small accesses to a table's articles that the domain routines share: the current article and an
// article by number (nil without table or article), and positioning the table on a number (0 or no
// table positions nothing).
//
// No state. Threads: the thread that works on the base.
#pragma once

#include <cstdint>

#include "kernel/xi_courant.h"

namespace nv {

template <class TTable>
auto* Courant(TTable* ATable) {
  return ATable ? ATable->GetArticle(ATable->NumArticleCourant()) : nullptr;
}

template <class TTable>
auto* Article(TTable* ATable, uint32_t ANumero) {
  return ATable ? ATable->GetArticle(ANumero) : nullptr;
}

// Answers whether the table now stands on that number.
inline bool Positionner(TXiCourant& ATable, uint32_t ANumero) {
  return ANumero != 0 && ATable.AccederParNumero(ANumero);
}
inline bool Positionner(TXiCourant* ATable, uint32_t ANumero) { return ATable && Positionner(*ATable, ANumero); }

}  // namespace nv
