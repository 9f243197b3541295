// Table unit of the disciplines of the base (`TXiDiscipline`): short name, label and an optional national
// discipline. The hand-written class sets the defaults of a new discipline and finds the empty
// discipline that bases of older versions carry.
#pragma once

#include "core/chaine_courte.h"
#include "model/shared/table_declaration.h"

namespace nv {

#define NV_TABLE_Discipline(E)                                     \
  E(Champ, uint32_t, Ident)                                        \
  E(Champ, TypeChaineCourte8, Nom)                                 \
  E(Champ, uint32_t, NumeroDisciplineGEP)                          \
  E(Champ, TypeChaineCourte15, Libelle)                            \
  E(Table, DisciplineGEP)                                          \
  E(Index, Nom, Unique, "Nom")                                     \
  E(Index, DisciplineGEP, NonUnique, "NumeroDisciplineGEP")        \
  E(Index, Libelle, NonUnique, "Libelle")                          \
  E(Index, LibelleEtNom, NonUnique, "Libelle", "Nom")              \
  E(Reference, "NumeroDisciplineGEP", DisciplineGEP, NullAutorise) \
  E(Cle, NumeroArticleDeNom, Nom, Nom)                             \
  E(Liste, NumerosArticlesDeDisciplineGEPNumero, NumeroDisciplineGEP)

NV_TABLE(Discipline)

class TXiDiscipline : public TXiDiscipline_Base {
  NV_CLASSE(TXiDiscipline, TXiDiscipline_Base)
 public:
  using TXiDiscipline_Base::TXiDiscipline_Base;

  // Emptied record: empty name, no national discipline.
  void InitialiserArticle(TypeDiscipline& ADiscipline) override { ViderArticle(ADiscipline); }
  // The discipline of empty name (0 when none), which the converters of older bases look up.
  uint32_t NumeroAncienArticleVideZYV() { return NumeroArticleDeNom(TypeChaineCourte8()); }
};

}  // namespace nv
