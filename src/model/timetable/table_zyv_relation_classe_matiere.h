// Table unit of the subjects taught to each class (`TXiRelationClasseMatiere`): one record per class and
// subject (a subject is recorded at most once for a class), with the subject's weight for the class; a
// new record weighs 1. The class-subject service makes the records of a class from a list of subjects,
// skipping those the class already has; deleting a class or a subject deletes its records.
// The tables given to the constructor are borrowed. Threads: the base's.
#pragma once

#include <cstdint>

#include "core/listes.h"
#include "model/shared/table_declaration.h"

namespace nv {

#define NV_TABLE_RelationClasseMatiere(E)                                              \
  E(Champ, uint32_t, Ident)                                                            \
  E(Champ, uint32_t, NumeroClasse)                                                     \
  E(Champ, uint32_t, NumeroMatiere)                                                    \
  E(Champ, uint32_t, Poids)                                                            \
  E(Table, Classe)                                                                     \
  E(Table, Matiere)                                                                    \
  E(Index, ClasseEtMatiere, Unique, "NumeroClasse", "NumeroMatiere")                   \
  E(Index, MatiereEtClasse, NonUnique, "NumeroMatiere", "NumeroClasse")                \
  E(Reference, "NumeroClasse", Classe, NullInterdit)                                   \
  E(Reference, "NumeroMatiere", Matiere, NullInterdit)                                 \
  E(Cle, NumeroArticleDeClasseEtMatiere, ClasseEtMatiere, NumeroClasse, NumeroMatiere) \
  E(Liste, NumerosArticlesDeClasseNumero, NumeroClasse)                                \
  E(Liste, NumerosArticlesDeMatiereNumero, NumeroMatiere)

NV_TABLE(RelationClasseMatiere)

class TXiRelationClasseMatiere : public TXiRelationClasseMatiere_Base {
  NV_CLASSE(TXiRelationClasseMatiere, TXiRelationClasseMatiere_Base)
 public:
  using TXiRelationClasseMatiere_Base::TXiRelationClasseMatiere_Base;

  // Emptied record of weight 1.
  void InitialiserArticle(TypeRelationClasseMatiere& AArticle) override;
  // The record of that class and subject; 0 when none.
  uint32_t NumeroParClasseEtMatiere(uint32_t ANumeroClasse, uint32_t ANumeroMatiere) {
    return NumeroArticleDeClasseEtMatiere(ANumeroClasse, ANumeroMatiere);
  }
  // The subjects of a class, ascending; the classes of a subject, ascending.
  TCardinalDynArray NumerosMatieresDeClasseNumero(uint32_t ANumero);
  TCardinalDynArray NumerosClassesDeMatiereNumero(uint32_t ANumero);
};

}  // namespace nv
