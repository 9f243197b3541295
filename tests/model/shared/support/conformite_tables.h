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
// Header only; gtest assertions; one thread.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "core/infos_champs.h"
#include "core/type_info.h"
#include "kernel/base_xi.h"
#include "kernel/index_xi.h"
#include "kernel/xi.h"
#include "kernel/xi_client_serveur.h"

namespace nv::test {

// Every numbered index in order and holding exactly the live articles it admits; each article of a
// unique index is found by its own key. The index order is checked with the kernel's own check.
template <class T>
void VerifierIndexesEnPhase(TXiClientServeur<T>& ATable) {
  const bool avant = TOptionsXi::CheckIndexes();
  TOptionsXi::SetCheckIndexes(true);
  std::vector<uint32_t> vivants = ATable.NumerosArticles();
  std::sort(vivants.begin(), vivants.end());
  for (int32_t n = 1; n <= ATable.NombreIndexesComparaison(); ++n) {
    TIndexComparaison_* index = ATable.IndexComparaison(n);
    if (!index) continue;
    SCOPED_TRACE(ATable.ClassName() + " index " + std::to_string(n));
    EXPECT_NO_THROW(index->VerifierOrdre());
    std::vector<uint32_t> indexes = index->NumerosArticles();
    std::sort(indexes.begin(), indexes.end());
    std::vector<uint32_t> admis;
    for (uint32_t numero : vivants)
      if (index->ModeIndexation(ATable.ContenuArticle_(numero)) != TypeModeIndexation::modeNonIndexe)
        admis.push_back(numero);
    EXPECT_EQ(indexes, admis);
    if (index->UniformementUnique()) {
      for (uint32_t numero : vivants) EXPECT_EQ(index->TrouverNumero_(ATable.ContenuArticle_(numero), 0), numero);
    }
  }
  TOptionsXi::SetCheckIndexes(avant);
}

// The declaration: fields, indexes, references.
template <class T>
void VerifierDeclaration(TXiClientServeur<T>& ATable, TBaseXi& ABase) {
  SCOPED_TRACE(ATable.ClassName());
  const TTypeInfo* info = InfoType<T>();
  ASSERT_FALSE(info->Champs.empty());
  if (ATable.IndexParIdent()) {
    EXPECT_STREQ(info->Champs.front().Nom, "Ident");
    EXPECT_EQ(info->Champs.front().Offset, 0u);
    EXPECT_EQ(info->Champs.front().Taille, 4u);
  } else {
    for (const TChampType& c : info->Champs) EXPECT_STRNE(c.Nom, "Ident");
    EXPECT_EQ(ATable.IndexComparaison(1), nullptr);
  }
  auto estChamp = [&](const TInfoChamp* AChamp) {
    for (const TChampType& c : info->Champs)
      if (AChamp && static_cast<size_t>(AChamp->Offset()) >= c.Offset &&
          static_cast<size_t>(AChamp->Offset()) < c.Offset + c.Taille)
        return true;
    return false;
  };
  for (int32_t n = 1; n <= ATable.NombreIndexesComparaison(); ++n) {
    if (TIndexComparaison_* index = ATable.IndexComparaison(n)) {
      for (const TInfoChamp* champ : index->ChampsCompares()) EXPECT_TRUE(estChamp(champ)) << "index " << n;
    }
  }
  for (const TReferencement* reference : ATable.Referencements()) {
    SCOPED_TRACE(reference->ToString());
    EXPECT_TRUE(estChamp(reference->FChamp));
    EXPECT_EQ(reference->FChamp->Size(), 4);
    bool dansLaBase = false;
    for (int32_t i = 0; i < ABase.NombreTables(); ++i)
      // varies: a table's references are simple or by genre
      if (const auto* simple = dynamic_cast<const TReferencementSimple*>(reference))
        dansLaBase = dansLaBase || ABase.TableDIndice(i) == simple->FTableDest;
      else
        dansLaBase = true;
    EXPECT_TRUE(dansLaBase);
  }
}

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
template <class T>
void DonnerIdent(T& AArticle, uint32_t AIdent) {
  if constexpr (requires { AArticle.Ident; }) AArticle.Ident = AIdent;
}

// Creations, modifications, deletions and rollbacks through base transactions, the indexes checked
// after each step. The table must be empty; AArticle(i) gives distinct valid records (i from 0).
template <class T>
void VerifierModifications(TXiClientServeur<T>& ATable, TBaseXi& ABase, const std::function<T(int)>& AArticle,
                           int ANombre = 12) {
  SCOPED_TRACE(ATable.ClassName());
  ASSERT_EQ(ATable.NombreArticles(), 0u);
  std::vector<uint32_t> numeros;
  for (int i = 0; i < ANombre; ++i) {
    T article = AArticle(i);
    DonnerIdent(article, 0);
    numeros.push_back(ATable.CreerCS(article));
    ASSERT_NE(numeros.back(), 0u) << "article " << i;
    VerifierIndexesEnPhase(ATable);
  }
  const auto avant = Articles(ATable);

  // A rolled-back transaction gives back every article as it was.
  {
    IPtr<ITransactionBase> transaction = ABase.CreerTransaction(false);
    for (int i = 0; i < ANombre / 3; ++i) {
      T article = AArticle(ANombre + i);
      DonnerIdent(article, IdentDe(ATable.Get(numeros[i])));
      ATable.ModifierCS(numeros[i], article);
      VerifierIndexesEnPhase(ATable);
    }
    for (int i = ANombre / 3; i < ANombre / 2; ++i) {
      ATable.DetruireCS(numeros[i]);
      VerifierIndexesEnPhase(ATable);
    }
    T nouveau = AArticle(2 * ANombre);
    DonnerIdent(nouveau, 0);
    EXPECT_NE(ATable.CreerCS(nouveau), 0u);
    VerifierIndexesEnPhase(ATable);
    transaction->Rollback();
  }
  VerifierIndexesEnPhase(ATable);
  VerifierMemesArticles(avant, Articles(ATable));

  // The same changes committed stay, in step.
  {
    IPtr<ITransactionBase> transaction = ABase.CreerTransaction(false);
    for (int i = 0; i < ANombre / 3; ++i) {
      T article = AArticle(ANombre + i);
      DonnerIdent(article, IdentDe(ATable.Get(numeros[i])));
      ATable.ModifierCS(numeros[i], article);
    }
    for (int i = ANombre / 3; i < ANombre / 2; ++i) ATable.DetruireCS(numeros[i]);
    transaction->Commit();
  }
  VerifierIndexesEnPhase(ATable);
  EXPECT_EQ(ATable.NombreArticles(), static_cast<uint32_t>(ANombre - (ANombre / 2 - ANombre / 3)));
}

}  // namespace nv::test
