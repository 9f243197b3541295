// Table unit of the kinds of teaching contract (`TXiContrat`), one per one-character code, that the
// product's groups and the national groups and divisions point to. The empty contract (empty code,
// `NumeroArticleVide`, recorded by the initial-articles manager) stands for no contract: it cannot be
// deleted but stays modifiable. When a contract is deleted its service first moves the articles that use
// it to the empty contract (`NumerosArticlesDeContratNumero` of the referencing tables lists them).
//
// Invariants: `FNumeroArticleVide` is 0 until recorded (every contract is then deletable), 0 again after
// Vider, and follows rollbacks. Threads: the table's (main thread only).
#pragma once

#include <cstdint>

#include "core/chaine_courte.h"
#include "model/shared/protections.h"
#include "model/shared/table_declaration.h"

namespace nv {

#define NV_TABLE_Contrat(E)                \
  E(Champ, uint32_t, Ident)                \
  E(Champ, TypeChaineCourte1, Code)        \
  E(Champ, TypeChaineCourte2, CodeGestion) \
  E(Champ, TypeChaineCourte10, LabelCourt) \
  E(Champ, TypeChaineCourte40, LabelLong)  \
  E(Index, Code, Unique, "Code")           \
  E(Cle, NumeroArticleDeCode, Code, Code)

NV_TABLE(Contrat)

class TXiContrat : public TAvecArticleVide<TXiContrat_Base> {
  NV_CLASSE(TXiContrat, TXiContrat_Base)
 public:
  TXiContrat() = default;

  // The look-up the contract queries use.
  uint32_t NumeroParCode(const TypeChaineCourte1& ACode) { return NumeroArticleDeCode(ACode); }
  // The empty contract stays modifiable (only its deletion is refused).
  bool EstModifiable(uint32_t /*ANumero*/) override { return true; }
};

}  // namespace nv
