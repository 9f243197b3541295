// Table unit of the teaching modalities of courses (`TXiModalite`), each with a code unique in the table
// and optionally the national modality it stands for. Two articles are reserved: the empty modality
// (empty code, `FNumeroArticleVide`) and the general-course modality (`FNumeroCG`), the modality of a
// new course; both are registered by the initial-articles manager and can be neither modified nor
// deleted.
//
// Invariants: both numbers are 0 after construction and Vider and follow rollbacks. The national
// modality table is borrowed. Threads: the base's.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "core/chaine_courte.h"
#include "model/shared/protections.h"
#include "model/shared/table_declaration.h"

namespace nv {

#define NV_TABLE_Modalite(E)                                   \
  E(Champ, uint32_t, Ident)                                    \
  E(Champ, uint32_t, NumeroModaliteGEP)                        \
  E(Champ, TypeChaineCourte2, Code)                            \
  E(Champ, TypeChaineCourte15, Libelle)                        \
  E(Table, ModaliteGEP)                                        \
  E(Index, Code, Unique, "Code")                               \
  E(Index, ModaliteGEP, NonUnique, "NumeroModaliteGEP")        \
  E(Reference, "NumeroModaliteGEP", ModaliteGEP, NullAutorise) \
  E(Cle, NumeroArticleDeCode, Code, Code)                      \
  E(Liste, NumerosArticlesDeModaliteGEPNumero, NumeroModaliteGEP)

NV_TABLE(Modalite)

class TXiModalite : public TAvecArticleVide<TXiModalite_Base> {
  NV_CLASSE(TXiModalite, TXiModalite_Base)
 public:
  using TAvecArticleVide<TXiModalite_Base>::TAvecArticleVide;

  uint32_t GetNumeroParCode(const TypeChaineCourte2& ACode) { return NumeroArticleDeCode(ACode); }

  // The general-course modality (0 while unknown).
  uint32_t NumeroCG() const { return FNumeroCG; }
  void SetNumeroCG(uint32_t ANumero) {
    AvantChangementEtatPropre();
    FNumeroCG = ANumero;
  }

  // Emptied record, no national modality.
  void InitialiserArticle(TypeModalite& AArticle) override {
    ViderArticle(AArticle);
    AArticle.NumeroModaliteGEP = 0;
  }
  // The empty and the general-course modalities are protected.
  bool EstModifiable(uint32_t ANumero) override {
    return ANumero != FNumeroCG && TAvecArticleVide<TXiModalite_Base>::EstModifiable(ANumero);
  }
  bool EstSupprimable(uint32_t ANumero) override {
    return ANumero != FNumeroCG && TAvecArticleVide<TXiModalite_Base>::EstSupprimable(ANumero);
  }
  void Vider() override {
    TAvecArticleVide<TXiModalite_Base>::Vider();
    FNumeroCG = 0;
  }

  uint32_t FNumeroCG = 0;

 protected:
  void SauverEtatPropre(std::vector<std::function<void()>>& ARestaurations) const override {
    TAvecArticleVide<TXiModalite_Base>::SauverEtatPropre(ARestaurations);
    auto* table = const_cast<TXiModalite*>(this);
    ARestaurations.push_back([table, numero = FNumeroCG] { table->FNumeroCG = numero; });
  }
};

}  // namespace nv
