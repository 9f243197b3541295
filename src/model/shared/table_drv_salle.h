// Table unit of the rooms (`TXiSalle`): single rooms, and groups of rooms (an article of two or more
// occurrences whose members are listed by `TXiRelationSalles`). A room lies on a site (required, the
// main site by default) and may correspond to a national room. The empty room (`NumeroArticleVide`,
// recorded by the initial-articles manager) can be neither modified nor deleted.
#pragma once

#include <cstdint>
#include <string>

#include "model/shared/protections.h"
#include "model/shared/table_declaration.h"

namespace nv {

#define NV_TABLE_Salle(E)                                   \
  E(Champ, uint32_t, Ident)                                 \
  E(Champ, std::string, Nom)                                \
  E(Champ, uint32_t, NombreDOccurences)                     \
  E(Champ, uint32_t, Capacite)                              \
  E(Champ, uint32_t, NumeroSite)                            \
  E(Champ, uint32_t, NumeroSalleGEP)                        \
  E(Champ, bool, EstExtraite)                               \
  E(Champ, std::string, Infos)                              \
  E(Champ, std::string, EmailResponsable)                   \
  E(Table, SalleGEP)                                        \
  E(Table, Site)                                            \
  E(Index, Nom, Unique, "Nom")                              \
  E(Index, ExtraitEtNom, NonUnique, "!EstExtraite", "Nom")  \
  E(Index, SalleGEP, NonUnique, "NumeroSalleGEP")           \
  E(Reference, "NumeroSalleGEP", SalleGEP, NullAutorise)    \
  E(Reference, "NumeroSite", Site, NullInterdit)            \
  E(Cle, NumeroArticleDeNom, Nom, Nom)                      \
  E(Liste, NumerosArticlesDeSalleGEPNumero, NumeroSalleGEP) \
  E(Liste, NumerosArticlesDeSiteNumero, NumeroSite)

NV_TABLE(Salle)

class TXiSalle : public TAvecArticleVide<TXiSalle_Base> {
  NV_CLASSE(TXiSalle, TXiSalle_Base)
 public:
  using TAvecArticleVide<TXiSalle_Base>::TAvecArticleVide;

  // Emptied record; one occurrence, on the main site, no national room.
  void InitialiserArticle(TypeSalle& AArticle) override;
  // True when the room exists and has two or more occurrences.
  bool EstUnGroupeDeSalles(uint32_t ANumero) const {
    const TArticleXi<TypeSalle>* article = GetArticle(ANumero);
    return article && article->FContenu.NombreDOccurences >= 2;
  }
};

}  // namespace nv
