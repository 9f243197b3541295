// Table unit of the guardians' employment situations of the national nomenclature (`TXiSituation`): a
// unique full label, a short label and a national code, all plain strings.
#pragma once

#include <cstdint>
#include <string>

#include "model/shared/table_declaration.h"

namespace nv {

#define NV_TABLE_Situation(E)                   \
  E(Champ, uint32_t, Ident)                     \
  E(Champ, std::string, LibelleLong)            \
  E(Champ, std::string, LibelleCourt)           \
  E(Champ, std::string, CodeSconet)             \
  E(Index, LibelleLong, Unique, "LibelleLong")  \
  E(Index, CodeSconet, NonUnique, "CodeSconet") \
  E(Cle, NumeroArticleDeLibelleLong, LibelleLong, LibelleLong)

NV_TABLE(Situation)

class TXiSituation : public TXiSituation_Base {
  NV_CLASSE(TXiSituation, TXiSituation_Base)
 public:
  TXiSituation() = default;

  // The full label; empty when the number designates none.
  std::string GetLibelleLong(uint32_t ANumero) const {
    const TArticleXi<TypeSituation>* article = GetArticle(ANumero);
    return article ? article->FContenu.LibelleLong : std::string();
  }
};

}  // namespace nv
