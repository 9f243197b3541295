// Table unit of the links between the school's subjects and the subjects of the national (GEP) data
// (`TXiRelationMatiereMatiereGEP`), many to many: one link per pair, a link naming its school subject
// and, optionally, a national subject (0: none), with the national code and matricule recorded with it.
//
// Invariants: none beyond the articles. The two subject tables are borrowed. Threads: the base's.
#pragma once

#include <cstdint>

#include "core/chaine_courte.h"
#include "model/shared/table_declaration.h"

namespace nv {

#define NV_TABLE_RelationMatiereMatiereGEP(E)                                                      \
  E(Champ, uint32_t, Ident)                                                                        \
  E(Champ, uint32_t, NumeroMatiere)                                                                \
  E(Champ, uint32_t, NumeroMatiereGEP)                                                             \
  E(Champ, TypeChaineCourte6, CodeMatiereGEP)                                                      \
  E(Champ, TypeChaineCourte6, MatriculeMatiereGEP)                                                 \
  E(Table, Matiere)                                                                                \
  E(Table, MatiereGEP)                                                                             \
  E(Index, MatiereEtMatiereGEP, Unique, "NumeroMatiere", "NumeroMatiereGEP")                       \
  E(Index, MatiereGEPEtMatiere, Unique, "NumeroMatiereGEP", "NumeroMatiere")                       \
  E(Reference, "NumeroMatiere", Matiere, NullInterdit)                                             \
  E(Reference, "NumeroMatiereGEP", MatiereGEP, NullAutorise)                                       \
  E(Cle, NumeroArticleDeMatiereEtMatiereGEP, MatiereEtMatiereGEP, NumeroMatiere, NumeroMatiereGEP) \
  E(Cle, NumeroArticleDeMatiereGEPEtMatiere, MatiereGEPEtMatiere, NumeroMatiereGEP, NumeroMatiere) \
  E(Liste, NumerosArticlesDeMatiereNumero, NumeroMatiere)                                          \
  E(Liste, NumerosArticlesDeMatiereGEPNumero, NumeroMatiereGEP)                                    \
  E(Parcours, ParcoursDeMatiere, MatiereEtMatiereGEP, NumeroMatiere)                               \
  E(Parcours, ParcoursDeMatiereGEP, MatiereGEPEtMatiere, NumeroMatiereGEP)

NV_TABLE(RelationMatiereMatiereGEP)

class TXiRelationMatiereMatiereGEP : public TXiRelationMatiereMatiereGEP_Base {
  NV_CLASSE(TXiRelationMatiereMatiereGEP, TXiRelationMatiereMatiereGEP_Base)
 public:
  using TXiRelationMatiereMatiereGEP_Base::TXiRelationMatiereMatiereGEP_Base;

  // The national subjects linked to a school subject, by ascending number (0 included when a link
  // names none).
  TCardinalDynArray NumerosMatieresGEPDeMatiereNumero(uint32_t ANumero);
  // The school subjects linked to a national subject, by ascending number.
  TCardinalDynArray NumerosMatieresDeMatiereGEPNumero(uint32_t ANumero);
  // Among the national subjects linked to the school subject (links to none skipped), the lowest
  // numbered one of that establishment; 0 when none.
  uint32_t NumeroMatiereGEPDeMatiereEtDEtablissement(uint32_t ANumeroMatiere, uint32_t ANumeroEtablissement);
};

}  // namespace nv
