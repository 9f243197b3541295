// Walks of the timetable's link tables: the other side of the links of one article (a pupil's groups, a
// class's MEFs, a course's national services...), read from an index whose first field is that
// article's, the articles a condition keeps, in creation order, and the entries of one key of an index
// gathered with no allocation but the result.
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

// The entries of AIndex from the first one not below AMasque on its first ANiveau fields, while
// AMemeCle holds, that AGarder keeps, in index order. The result is the only allocation: up to 64
// numbers are gathered on the stack first; beyond, a second walk fills a result reserved once.
template <class T, class FMemeCle, class FGarder>
TCardinalDynArray NumerosDeLaCle(TIndexComparaison<T>& AIndex, const T& AMasque, int32_t ANiveau, FMemeCle AMemeCle,
                                 FGarder AGarder) {
  auto parcourir = [&](auto AFaire) {
    TypeIter<T> iter = AIndex.InitSearch(AMasque, ANiveau);
    while (iter.Suivant() && AMemeCle(iter.FArticle->FContenu))
      if (AGarder(iter.FArticle->FContenu)) AFaire(iter.Numero());
  };
  constexpr size_t TailleTampon = 64;
  uint32_t tampon[TailleTampon];
  size_t nombre = 0;
  parcourir([&](uint32_t ANumero) {
    if (nombre < TailleTampon) tampon[nombre] = ANumero;
    ++nombre;
  });
  TCardinalDynArray numeros;
  if (nombre <= TailleTampon) {
    numeros.assign(tampon, tampon + nombre);
    return numeros;
  }
  numeros.reserve(nombre);
  parcourir([&](uint32_t ANumero) { numeros.push_back(ANumero); });
  return numeros;
}

// The same entries written into ANumeros, emptied first: a caller that keeps ANumeros between calls
// allocates nothing once it has grown to the largest answer.
template <class T, class FMemeCle, class FGarder>
void NumerosDeLaCleDans(TIndexComparaison<T>& AIndex, const T& AMasque, int32_t ANiveau, FMemeCle AMemeCle,
                        FGarder AGarder, TCardinalDynArray& ANumeros) {
  ANumeros.clear();
  TypeIter<T> iter = AIndex.InitSearch(AMasque, ANiveau);
  while (iter.Suivant() && AMemeCle(iter.FArticle->FContenu))
    if (AGarder(iter.FArticle->FContenu)) ANumeros.push_back(iter.Numero());
}

}  // namespace nv
