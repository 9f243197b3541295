// Table unit of the pupil origins (`TXiProvenance`) of the national nomenclature: a unique full label,
// a short label and a one-character national code. No rules of its own.
#pragma once

#include <cstdint>

#include "core/chaine_courte.h"
#include "model/shared/table_declaration.h"

namespace nv {

#define NV_TABLE_Provenance(E)                  \
  E(Champ, uint32_t, Ident)                     \
  E(Champ, TypeChaineCourte40, LibelleLong)     \
  E(Champ, TypeChaineCourte10, LibelleCourt)    \
  E(Champ, TypeChaineCourte1, CodeSconet)       \
  E(Index, LibelleLong, Unique, "LibelleLong")  \
  E(Index, CodeSconet, NonUnique, "CodeSconet") \
  E(Cle, NumeroArticleDeLibelleLong, LibelleLong, LibelleLong)

NV_TABLE(Provenance)

class TXiProvenance : public TXiProvenance_Base {
  NV_CLASSE(TXiProvenance, TXiProvenance_Base)
 public:
  TXiProvenance() = default;
};

}  // namespace nv
