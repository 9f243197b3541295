// Table unit of the towns (`TXiVille`): a name, at most one department, the commune's national
// statistics code. Two towns may share a name only in different departments (index 2 orders by name
// without regard to case, then by department number).
//
// `NumeroVilleUniqueDeLibelle` finds the town that a name designates without ambiguity: the first town
// of index 2 from the name must carry that name exactly (same case, cut at 30 characters), and the next
// one must not; so two towns of one name in two departments give 0, and a town stored in capitals meets
// a search in mixed case first and refuses it.
#pragma once

#include <cstdint>
#include <string>

#include "core/chaine_courte.h"
#include "model/shared/table_declaration.h"

namespace nv {

#define NV_TABLE_Ville(E)                                                                       \
  E(Champ, uint32_t, Ident)                                                                     \
  E(Champ, std::string, Libelle)                                                                \
  E(Champ, uint32_t, NumeroDepartement)                                                         \
  E(Champ, std::string, CodeCommuneInsee)                                                       \
  E(Table, Departement)                                                                         \
  E(Index, LibelleEtDepartement, Unique, "Libelle", "NumeroDepartement")                        \
  E(Reference, "NumeroDepartement", Departement, NullAutorise)                                  \
  E(Cle, NumeroArticleDeLibelleEtDepartement, LibelleEtDepartement, Libelle, NumeroDepartement) \
  E(Liste, NumerosArticlesDeDepartementNumero, NumeroDepartement)

NV_TABLE(Ville)

class TXiVille : public TXiVille_Base {
  NV_CLASSE(TXiVille, TXiVille_Base)
 public:
  using TXiVille_Base::TXiVille_Base;

  // Both answer the town's name; empty when the number designates none.
  std::string GetLibelle(uint32_t ANumero) const;
  std::string GetLibelleLong(uint32_t ANumero) const { return GetLibelle(ANumero); }
  // The code of the town's department as text (empty when it has none); EExceptionArticleInexistant
  // for a missing town.
  std::string CodeDepartementDeArticleNumero(uint32_t ANumero) const;
  // The town that the name designates alone (see the top of this file); with ASansCodeDepartement the
  // town must also have no department. 0 when none or ambiguous.
  uint32_t NumeroVilleUniqueDeLibelle(const TypeChaineCourte30& ALibelle, bool ASansCodeDepartement);
  // The town of that name in the department of that code (normalised); a code that matches no
  // department looks for the town of that name without department.
  uint32_t NumeroArticleParLibelleEtCodeDepartement(const TypeChaineCourte30& ALibelle,
                                                    const TypeChaineCourte3& ACodeDpt);
};

}  // namespace nv
