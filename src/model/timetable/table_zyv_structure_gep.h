// Table units of the class structure as the national files describe it:
// - `TXiRelationDivisionMEFGEP`: which national MEFs each national division follows.
// - `TXiRelationGroupeDivisionGEP`: a division and its parts (`tgr_ClassePartie`), a group and the
//   divisions that compose it (`tgr_GroupeComposante`); the group side is a reference that follows the
//   kind (a division for a part link, a group for a composition link).
//
// A new link is all zero (`tgr_ClassePartie`). Look-ups answer 0 or an empty list for a missing
// article. The tables given to the constructors are borrowed. Threads: the base's.
#pragma once

#include <cstdint>

#include "core/listes.h"
#include "model/shared/table_declaration.h"
#include "model/timetable/table_zyv_service_gep.h"

namespace nv {

#define NV_TABLE_RelationDivisionMEFGEP(E)                                                   \
  E(Champ, uint32_t, Ident)                                                                  \
  E(Champ, uint32_t, NumeroDivision)                                                         \
  E(Champ, uint32_t, NumeroMEF)                                                              \
  E(Table, DivisionGEP)                                                                      \
  E(Table, MEFGEP)                                                                           \
  E(Index, DivisionGEPEtMEFGEP, Unique, "NumeroDivision", "NumeroMEF")                       \
  E(Index, MEFGEPEtDivisionGEP, NonUnique, "NumeroMEF", "NumeroDivision")                    \
  E(Reference, "NumeroDivision", DivisionGEP, NullInterdit)                                  \
  E(Reference, "NumeroMEF", MEFGEP, NullInterdit)                                            \
  E(Cle, NumeroArticleDeDivisionGEPEtMEFGEP, DivisionGEPEtMEFGEP, NumeroDivision, NumeroMEF) \
  E(Liste, NumerosArticlesDeDivisionNumero, NumeroDivision)                                  \
  E(Liste, NumerosArticlesDeMEFNumero, NumeroMEF)

NV_TABLE(RelationDivisionMEFGEP)

class TXiRelationDivisionMEFGEP : public TXiRelationDivisionMEFGEP_Base {
  NV_CLASSE(TXiRelationDivisionMEFGEP, TXiRelationDivisionMEFGEP_Base)
 public:
  using TXiRelationDivisionMEFGEP_Base::TXiRelationDivisionMEFGEP_Base;

  // The MEFs of a division, ascending; the divisions of a MEF, ascending.
  TCardinalDynArray NumerosMEFDeDivisionNumero(uint32_t ANumero);
  TCardinalDynArray NumerosDivisionsDeMEFNumero(uint32_t ANumero);
};

#define NV_TABLE_RelationGroupeDivisionGEP(E)                                                                    \
  E(Champ, uint32_t, Ident)                                                                                      \
  E(Champ, TypeGenreRelationRessourceGEP, GenreRelationRessourceGEP)                                             \
  E(Champ, uint32_t, NumeroGroupe)                                                                               \
  E(Champ, uint32_t, NumeroDivision)                                                                             \
  E(Table, DivisionGEP)                                                                                          \
  E(Table, GroupeGEP)                                                                                            \
  E(Index, TypeGroupeEtComposante, Unique, "GenreRelationRessourceGEP", "NumeroGroupe", "NumeroDivision")        \
  E(Index, TypeComposanteEtGroupe, NonUnique, "GenreRelationRessourceGEP", "NumeroDivision", "NumeroGroupe")     \
  E(Reference, "NumeroDivision", DivisionGEP, NullInterdit)                                                      \
  E(ReferenceDuGenre, "NumeroGroupe", GenreRelationRessourceGEP, NullInterdit)                                   \
  E(Cle, NumeroArticleDeTypeGroupeEtComposante, TypeGroupeEtComposante, GenreRelationRessourceGEP, NumeroGroupe, \
    NumeroDivision)                                                                                              \
  E(Liste, NumerosArticlesDeDivisionNumero, NumeroDivision)

NV_TABLE(RelationGroupeDivisionGEP)

class TXiRelationGroupeDivisionGEP : public TXiRelationGroupeDivisionGEP_Base {
  NV_CLASSE(TXiRelationGroupeDivisionGEP, TXiRelationGroupeDivisionGEP_Base)
 public:
  using TXiRelationGroupeDivisionGEP_Base::TXiRelationGroupeDivisionGEP_Base;

  // The links of kind AGenre whose NumeroGroupe is n, in index 2 order.
  TCardinalDynArray NumerosArticlesDeGroupeNumeroEtGenre(uint32_t ANumero, TypeGenreRelationRessourceGEP AGenre);
  // The parts of a division, ascending (links of kind tgr_ClassePartie only).
  TCardinalDynArray NumerosPartiesGEPDeDivisionGEPNumero(uint32_t ANumeroDivisionGEP);
  // The division of which a division is a part (the lowest when several); 0 when none.
  uint32_t NumeroDivisionGEPDePartieGEPNumero(uint32_t ANumeroPartieGEP);
};

}  // namespace nv
