// Table unit of the guardians' professions of the national nomenclature (`TXiProfession`): a unique
// full label, a short label and a two-character national code.
#pragma once

#include <cstdint>
#include <string>

#include "core/chaine_courte.h"
#include "model/shared/table_declaration.h"

namespace nv {

#define NV_TABLE_Profession(E)                  \
  E(Champ, uint32_t, Ident)                     \
  E(Champ, TypeChaineCourte40, LibelleLong)     \
  E(Champ, TypeChaineCourte10, LibelleCourt)    \
  E(Champ, TypeChaineCourte2, CodeSconet)       \
  E(Index, LibelleLong, Unique, "LibelleLong")  \
  E(Index, CodeSconet, NonUnique, "CodeSconet") \
  E(Cle, NumeroArticleDeLibelleLong, LibelleLong, LibelleLong)

NV_TABLE(Profession)

class TXiProfession : public TXiProfession_Base {
  NV_CLASSE(TXiProfession, TXiProfession_Base)
 public:
  TXiProfession() = default;

  // The full label; empty when the number designates none.
  std::string GetLibelleLong(uint32_t ANumero) const {
    const TArticleXi<TypeProfession>* article = GetArticle(ANumero);
    return article ? article->FContenu.LibelleLong.VersChaine() : std::string();
  }
};

}  // namespace nv
