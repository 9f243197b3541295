// Table unit of the groups of the national GEP data (`TXiGroupeGEP`): a group name occurs once per base
// establishment, and each group has a contract. A new group takes the base's main establishment and
// the empty contract, so that it satisfies both required references as soon as the base has them; on a
// base without establishment it has none and is refused by CreerCS.
// Threads: the table's (main thread only).
#pragma once

#include <cstdint>

#include "core/chaine_courte.h"
#include "model/shared/table_declaration.h"

namespace nv {

#define NV_TABLE_GroupeGEP(E)                                                                        \
  E(Champ, uint32_t, Ident)                                                                          \
  E(Champ, TypeChaineCourte16, Nom)                                                                  \
  E(Champ, uint32_t, Effectif)                                                                       \
  E(Champ, bool, Traite)                                                                             \
  E(Champ, TypeChaineCourte4, ANFF)                                                                  \
  E(Champ, uint32_t, NumeroEtablissementBase)                                                        \
  E(Champ, uint32_t, NumeroContrat)                                                                  \
  E(Table, Contrat)                                                                                  \
  E(Table, EtablissementBase)                                                                        \
  E(Index, EtablissementBaseEtNom, Unique, "NumeroEtablissementBase", "Nom")                         \
  E(Reference, "NumeroContrat", Contrat, NullInterdit)                                               \
  E(Reference, "NumeroEtablissementBase", EtablissementBase, NullInterdit)                           \
  E(Cle, NumeroArticleDEtablissementBaseEtNom, EtablissementBaseEtNom, NumeroEtablissementBase, Nom) \
  E(Liste, NumerosArticlesDEtablissementBaseNumero, NumeroEtablissementBase)                         \
  E(Liste, NumerosArticlesDeContratNumero, NumeroContrat)

NV_TABLE(GroupeGEP)

class TXiGroupeGEP : public TXiGroupeGEP_Base {
  NV_CLASSE(TXiGroupeGEP, TXiGroupeGEP_Base)
 public:
  using TXiGroupeGEP_Base::TXiGroupeGEP_Base;

  // Emptied record, then the main establishment of the base and the empty contract (0 while either
  // is missing).
  void InitialiserArticle(TypeGroupeGEP& AGroupeGEP) override;
};

}  // namespace nv
