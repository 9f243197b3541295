// Table unit of the MEFs each class follows (`TXiRelationClasseMEF`): one link per class and MEF (a
// class follows a MEF at most once). A new link is all zero. The tables given to the constructor are
// borrowed. Threads: the base's.
#pragma once

#include <cstdint>

#include "core/listes.h"
#include "model/shared/table_declaration.h"

namespace nv {

#define NV_TABLE_RelationClasseMEF(E)                                      \
  E(Champ, uint32_t, Ident)                                                \
  E(Champ, uint32_t, NumeroClasse)                                         \
  E(Champ, uint32_t, NumeroMEF)                                            \
  E(Table, Classe)                                                         \
  E(Table, MEF)                                                            \
  E(Index, ClasseEtMEF, Unique, "NumeroClasse", "NumeroMEF")               \
  E(Index, MEFEtClasse, NonUnique, "NumeroMEF", "NumeroClasse")            \
  E(Reference, "NumeroClasse", Classe, NullInterdit)                       \
  E(Reference, "NumeroMEF", MEF, NullInterdit)                             \
  E(Cle, NumeroArticleDeClasseEtMEF, ClasseEtMEF, NumeroClasse, NumeroMEF) \
  E(Liste, NumerosArticlesDeClasseNumero, NumeroClasse)                    \
  E(Liste, NumerosArticlesDeMEFNumero, NumeroMEF)

NV_TABLE(RelationClasseMEF)

class TXiRelationClasseMEF : public TXiRelationClasseMEF_Base {
  NV_CLASSE(TXiRelationClasseMEF, TXiRelationClasseMEF_Base)
 public:
  using TXiRelationClasseMEF_Base::TXiRelationClasseMEF_Base;

  // The MEFs of a class, ascending; the classes of a MEF, ascending.
  TCardinalDynArray NumerosMEFDeClasseNumero(uint32_t ANumero);
  TCardinalDynArray NumerosClassesDeMEFNumero(uint32_t ANumero);
};

}  // namespace nv
