// Table unit of the situations allowed for each profession (`TXiRelationProfessionSituation`): one link
// per profession and situation, both required. The lists come from index 2 (by profession, ascending
// situation) and index 3 (by situation, ascending profession).
#pragma once

#include <cstdint>

#include "model/shared/table_declaration.h"

namespace nv {

#define NV_TABLE_RelationProfessionSituation(E)                                                          \
  E(Champ, uint32_t, Ident)                                                                              \
  E(Champ, uint32_t, NumeroProfession)                                                                   \
  E(Champ, uint32_t, NumeroSituation)                                                                    \
  E(Table, Profession)                                                                                   \
  E(Table, Situation)                                                                                    \
  E(Index, ProfessionEtSituation, Unique, "NumeroProfession", "NumeroSituation")                         \
  E(Index, SituationEtProfession, NonUnique, "NumeroSituation", "NumeroProfession")                      \
  E(Reference, "NumeroProfession", Profession, NullInterdit)                                             \
  E(Reference, "NumeroSituation", Situation, NullInterdit)                                               \
  E(Cle, NumeroArticleDeProfessionEtSituation, ProfessionEtSituation, NumeroProfession, NumeroSituation) \
  E(Liste, NumerosArticlesDeProfessionNumero, NumeroProfession)                                          \
  E(Liste, NumerosArticlesDeSituationNumero, NumeroSituation)

NV_TABLE(RelationProfessionSituation)

class TXiRelationProfessionSituation : public TXiRelationProfessionSituation_Base {
  NV_CLASSE(TXiRelationProfessionSituation, TXiRelationProfessionSituation_Base)
 public:
  using TXiRelationProfessionSituation_Base::TXiRelationProfessionSituation_Base;

  // The situations allowed for a profession, by ascending situation number.
  TCardinalDynArray NumerosSituationsDeProfessionNumero(uint32_t ANumero) {
    TCardinalDynArray situations;
    for (uint32_t lien : NumerosArticlesDeProfessionNumero(ANumero))
      situations.push_back(GetArticle(lien)->FContenu.NumeroSituation);
    return situations;
  }
  // The professions for which a situation is allowed, by ascending profession number.
  TCardinalDynArray NumerosProfessionsDeSituationNumero(uint32_t ANumero) {
    TCardinalDynArray professions;
    for (uint32_t lien : NumerosArticlesDeSituationNumero(ANumero))
      professions.push_back(GetArticle(lien)->FContenu.NumeroProfession);
    return professions;
  }
};

}  // namespace nv
