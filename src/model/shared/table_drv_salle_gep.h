// Table unit of the rooms of the national (GEP) data (`TXiSalleGEP`): a unique name and a processed
// mark. No rules of its own.
#pragma once

#include <cstdint>

#include "core/chaine_courte.h"
#include "model/shared/table_declaration.h"

namespace nv {

#define NV_TABLE_SalleGEP(E)        \
  E(Champ, uint32_t, Ident)         \
  E(Champ, TypeChaineCourte15, Nom) \
  E(Champ, bool, Traite)            \
  E(Index, Nom, Unique, "Nom")      \
  E(Cle, NumeroArticleDeNom, Nom, Nom)

NV_TABLE(SalleGEP)

class TXiSalleGEP : public TXiSalleGEP_Base {
  NV_CLASSE(TXiSalleGEP, TXiSalleGEP_Base)
 public:
  TXiSalleGEP() = default;
};

}  // namespace nv
