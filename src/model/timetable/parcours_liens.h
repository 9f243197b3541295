// Walks of the timetable's link tables: the other side of the links of one article (a pupil's groups, a
// class's MEFs, a course's national services...), read from an index whose first field is that
// article's, and the articles a condition keeps, in creation order.
// No state. Threads: the table's.
#pragma once

#include <cstdint>

#include "core/listes.h"
#include "model/shared/table_famille.h"

namespace nv {

// The field ASecond of each link whose field APremier is ANumero, in the order of AIndex (whose first
// field is APremier).
template <class T>
TCardinalDynArray ChampsDesLiensDe(TIndexComparaison<T>& AIndex, uint32_t ANumero, uint32_t T::*APremier,
                                   uint32_t T::*ASecond) {
  T masque{};
  masque.*APremier = ANumero;
  TCardinalDynArray numeros;
  TypeIter<T> iter = AIndex.InitSearch(masque, 1);
  while (iter.Suivant() && iter.FArticle->FContenu.*APremier == ANumero)
    numeros.push_back(iter.FArticle->FContenu.*ASecond);
  return numeros;
}

// The articles that AGarder keeps, in ascending number (a walk of the creation order).
template <class T, class FGarder>
TCardinalDynArray ArticlesTels(TIndexCreation<T>& AIndexCreation, FGarder AGarder) {
  TCardinalDynArray numeros;
  TypeIter<T> iter = AIndexCreation.FromStart();
  while (iter.Suivant())
    if (AGarder(iter.FArticle->FContenu)) numeros.push_back(iter.Numero());
  return numeros;
}

}  // namespace nv
