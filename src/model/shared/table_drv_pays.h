// Table unit of the countries (`TXiPays`): code, name and nationality word. Names and nationalities
// are unique (without regard to case), codes may repeat. The base has no default country.
#pragma once

#include <cstdint>
#include <string>

#include "core/chaine_courte.h"
#include "model/shared/table_declaration.h"

namespace nv {

#define NV_TABLE_Pays(E)                       \
  E(Champ, uint32_t, Ident)                    \
  E(Champ, TypeChaineCourte3, Code)            \
  E(Champ, TypeChaineCourte30, Nom)            \
  E(Champ, TypeChaineCourte30, Nationalite)    \
  E(Index, Nom, Unique, "Nom")                 \
  E(Index, Code, NonUnique, "Code")            \
  E(Index, Nationalite, Unique, "Nationalite") \
  E(Cle, NumeroArticleDeNom, Nom, Nom)         \
  E(Cle, NumeroArticleDeNationalite, Nationalite, Nationalite)

NV_TABLE(Pays)

class TXiPays : public TXiPays_Base {
  NV_CLASSE(TXiPays, TXiPays_Base)
 public:
  TXiPays() = default;

  // Always 0: the base has no default country.
  uint32_t NumeroArticleParDefaut() const { return 0; }
  // The country's name; empty when the number designates none.
  std::string GetNom(uint32_t ANumero) const;
};

}  // namespace nv
