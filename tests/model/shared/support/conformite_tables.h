// The conformance checks that every declared table passes with no code of its own, so that a table's
// own tests cover only its own rules. Given the table in its base and a maker of distinct valid records
// (`Article(i)`, references 0 or valid):
// - the declaration is consistent: the record's first field is `Ident` (a table that keeps no idents
//   has no such field and no index 1), every numbered index compares fields of the record, every reference is a 32-bit
//   field of the record towards a table of the base;
// - creations, modifications, deletions and rollbacks of a base transaction keep every numbered index
//   in step with the articles (in order, holding the live articles it admits, finding each unique one
//   by its key), and a rollback gives back exactly the articles that were there.
// The stored side of a table is checked by storage/shared/support/conformite_stockage.h.
// The checks are compiled once (conformite_tables.cpp), over the untyped table; gtest assertions; one
// thread.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "core/infos_champs.h"
#include "core/type_info.h"
#include "kernel/base_xi.h"
#include "kernel/xi.h"
#include "kernel/xi_client_serveur.h"

namespace nv::test {

// Every numbered index in order and holding exactly the live articles it admits; each article of a
// unique index is found by its own key. The index order is checked with the kernel's own check.
void VerifierIndexesEnPhase(TXiClientServeur_& ATable);

// The declaration: fields, indexes, references.
void VerifierDeclaration(TXiClientServeur_& ATable, TBaseXi& ABase);

// The live articles, in number order, as copies of their records.
template <class T>
std::vector<std::pair<uint32_t, T>> Articles(TXiClientServeur<T>& ATable) {
  std::vector<std::pair<uint32_t, T>> articles;
  for (uint32_t numero : ATable.NumerosArticles()) articles.emplace_back(numero, ATable.Get(numero));
  return articles;
}

// Two values of a type equal: texts exactly, the elements of arrays (static or dynamic) and the fields
// of records each by their own type (so texts nested in them too), every other value byte for byte
// (padding aside).
inline bool MemesValeurs(const uint8_t* A, const uint8_t* B, const TTypeInfo* AType, size_t ATaille) {
  if (AType == InfoType<std::string>())
    return *reinterpret_cast<const std::string*>(A) == *reinterpret_cast<const std::string*>(B);
  if (AType && AType->Kind == TTypeKind::tkDynArray && AType->Longueur && AType->TypeElement) {
    const size_t longueur = AType->Longueur(A);
    if (longueur != AType->Longueur(B)) return false;
    const auto taille = static_cast<size_t>(AType->TypeElement->Taille);
    auto* a = const_cast<uint8_t*>(A);
    auto* b = const_cast<uint8_t*>(B);
    for (size_t i = 0; i < longueur; ++i)
      if (!MemesValeurs(static_cast<const uint8_t*>(AType->Element(a, i)),
                        static_cast<const uint8_t*>(AType->Element(b, i)), AType->TypeElement, taille))
        return false;
    return true;
  }
  if (AType && AType->Kind == TTypeKind::tkArray && AType->NbElements > 0) {
    const size_t pas = ATaille / static_cast<size_t>(AType->NbElements);
    for (int32_t i = 0; i < AType->NbElements; ++i)
      if (!MemesValeurs(A + i * pas, B + i * pas, AType->TypeElement, pas)) return false;
    return true;
  }
  if (AType && AType->Kind == TTypeKind::tkRecord && !AType->Champs.empty()) {
    for (const TChampType& c : AType->Champs)
      if (!MemesValeurs(A + c.Offset, B + c.Offset, c.Type, c.Taille)) return false;
    return true;
  }
  return std::memcmp(A, B, ATaille) == 0;
}

// Records equal field by field (MemesValeurs).
template <class T>
bool MemesEnregistrements(const T& A, const T& B) {
  return MemesValeurs(reinterpret_cast<const uint8_t*>(&A), reinterpret_cast<const uint8_t*>(&B), InfoType<T>(),
                      sizeof(T));
}

template <class T>
void VerifierMemesArticles(const std::vector<std::pair<uint32_t, T>>& AAvant,
                           const std::vector<std::pair<uint32_t, T>>& AApres) {
  ASSERT_EQ(AAvant.size(), AApres.size());
  for (size_t i = 0; i < AAvant.size(); ++i) {
    EXPECT_EQ(AAvant[i].first, AApres[i].first);
    EXPECT_TRUE(MemesEnregistrements(AAvant[i].second, AApres[i].second)) << "article " << AAvant[i].first;
  }
}

// The ident of a record, for the records that have one.
template <class T>
uint32_t IdentDe(const T& AArticle) {
  if constexpr (requires { AArticle.Ident; })
    return AArticle.Ident;
  else
    return 0;
}

// Creations, modifications, deletions and rollbacks through base transactions, the indexes checked
// after each step. The table must be empty; AArticle(i, AContenu) writes distinct valid records (i from
// 0) over a record of the table's defaults. Compiled once for every table: the records are the table's
// own, through its management of contents.
void VerifierModificationsArticles(TXiClientServeur_& ATable, TBaseXi& ABase,
                                   const std::function<void(int, void*)>& AArticle, int ANombre = 12);

// The same, with a maker of typed records.
template <class T>
void VerifierModifications(TXiClientServeur<T>& ATable, TBaseXi& ABase, const std::function<T(int)>& AArticle,
                           int ANombre = 12) {
  VerifierModificationsArticles(
      ATable, ABase, [&](int i, void* AContenu) { *static_cast<T*>(AContenu) = AArticle(i); }, ANombre);
}

}  // namespace nv::test
