// Table unit of the pupil origins (`TXiProvenance`) of the national nomenclature: a unique full label,
// a short label and a one-character national code. No rules of its own.
#pragma once

#include <cstdint>

#include "core/chaine_courte.h"
#include "model/shared/table_declaration.h"

namespace nv {

// The declaration of a coded list of the national pupil files, which the pupil origins, the exit
// reasons, the kinship links and the pupil statuses share: a unique long label (40 characters), a short
// label (10) and a national code of the given short-string type, which several articles may share.
#define NV_TABLE_LISTE_CODEE(E, TypeCode)       \
  E(Champ, uint32_t, Ident)                     \
  E(Champ, TypeChaineCourte40, LibelleLong)     \
  E(Champ, TypeChaineCourte10, LibelleCourt)    \
  E(Champ, TypeCode, CodeSconet)                \
  E(Index, LibelleLong, Unique, "LibelleLong")  \
  E(Index, CodeSconet, NonUnique, "CodeSconet") \
  E(Cle, NumeroArticleDeLibelleLong, LibelleLong, LibelleLong)

#define NV_TABLE_Provenance(E) NV_TABLE_LISTE_CODEE(E, TypeChaineCourte1)

NV_TABLE(Provenance)

class TXiProvenance : public TXiProvenance_Base {
  NV_CLASSE(TXiProvenance, TXiProvenance_Base)
 public:
  TXiProvenance() = default;
};

}  // namespace nv
