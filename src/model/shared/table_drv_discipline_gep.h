// Table unit of the national disciplines of the GEP data (`TXiDisciplineGEP`): one article per national
// discipline code. No references; the hand-written class adds nothing.
#pragma once

#include "core/chaine_courte.h"
#include "model/shared/table_declaration.h"

namespace nv {

#define NV_TABLE_DisciplineGEP(E)       \
  E(Champ, uint32_t, Ident)             \
  E(Champ, TypeChaineCourte5, Nom)      \
  E(Champ, TypeChaineCourte10, Libelle) \
  E(Index, Nom, Unique, "Nom")          \
  E(Cle, NumeroArticleDeNom, Nom, Nom)

NV_TABLE(DisciplineGEP)

class TXiDisciplineGEP : public TXiDisciplineGEP_Base {
  NV_CLASSE(TXiDisciplineGEP, TXiDisciplineGEP_Base)
 public:
  using TXiDisciplineGEP_Base::TXiDisciplineGEP_Base;
};

}  // namespace nv
