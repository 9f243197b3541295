// The one find-or-create walk every helper of recherches_import.h runs, fed by the helper's row: where to
// look (an index of a table of the current base, the mask of the names, the leading key fields that must
// be equal: 0 for all), how to create (the guarded wrapper of the table's service, answering whether the
// service answered) and what follows a creation. Included only by the helpers' units.
//
// The walk: the record found answers at once, not created; else the creation, then the same look-up, whose
// record answers, created; nothing found after it answers 0. Whatever raises in the look-ups or the
// creation is caught: 0, not created; what raises after a creation leaves the record created.
#pragma once

#include <cstdint>
#include <type_traits>
#include <utility>

#include "engine/domain/parcours_articles.h"
#include "model/shared/table_famille.h"
#include "model/timetable/base_xi_zyv.h"
#include "net/services/appels_services.h"

namespace nv::recherches {

// The base the helpers work on: the current one; nullptr when the current rank holds no product base.
inline TBaseXiZYV* Base() { return BaseZyvCourante(); }

// Where a helper looks, with the mask its names fill; no index when there is no current product base.
template <class T>
struct TLigneRecherche {
  TIndexComparaison<T>* Index;
  int32_t Niveau;  // leading key fields that must be equal, 0: all
  T Masque{};

  uint32_t Trouver() const { return Index ? Index->TrouverNumero(Masque, Niveau) : 0; }
};

template <class T>
T ArticleDe(TIndexComparaison<T>*);

// The row of the index AIndex(base) answers in the current base, its mask filled by ARemplir(mask).
template <class FIndex, class F>
auto Ligne(FIndex&& AIndex, int32_t ANiveau, F&& ARemplir) {
  using T = decltype(ArticleDe(AIndex(std::declval<TBaseXiZYV&>())));
  TBaseXiZYV* base = Base();
  TLigneRecherche<T> ligne{base ? AIndex(*base) : nullptr, ANiveau};
  ARemplir(ligne.Masque);
  return ligne;
}

// A creation that does nothing after it.
inline void RienApres(uint32_t) {}

// The walk. ACreer(): whether the service answered (a `Numero` wrapper's number is not 0, a `Cree` or
// `Appel` one's answer); AApres(number): what follows a creation found again.
template <class T, class FCreer, class FApres = void (*)(uint32_t)>
uint32_t TrouverOuCreer(const TLigneRecherche<T>& ALigne, FCreer&& ACreer, bool& ACree, FApres&& AApres = &RienApres) {
  ACree = false;
  uint32_t cree = 0;
  if (!ALigne.Index) return 0;
  try {
    if (const uint32_t trouve = ALigne.Trouver()) return trouve;
    if (!ACreer()) return 0;
    cree = ALigne.Trouver();
  } catch (...) {
    return 0;
  }
  if (cree == 0) return 0;
  ACree = true;
  // The record exists: a failure of what follows leaves it created.
  try {
    AApres(cree);
  } catch (...) {
  }
  return cree;
}

// A look-up without creation, guarded alike.
template <class T>
uint32_t Trouver(const TLigneRecherche<T>& ALigne) {
  try {
    return ALigne.Trouver();
  } catch (...) {
    return 0;
  }
}

}  // namespace nv::recherches
