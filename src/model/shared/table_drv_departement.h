// Table unit of the departments (`TXiDepartement`), keyed by a three-character code held in its
// normalised form, and the two routines on department codes that the storage layer and the displays
// share:
// - `NormaliserCodeDepartement`: trimmed, upper case (French rules), and a code made of digits padded
//   with leading zeros to three characters (" 1" gives "001", "2a" "2A", "971" stays);
// - `CodeDepartementAffiche`: the code as users see it (a three-character code starting with "0"
//   loses that zero: "075" shows "75").
// `TXiDepartement::NumeroArticleDeCode` normalises the code it is given (user or imported text); the
// generated `TXiDepartement_Base::NumeroArticleDeCode` looks the code up as it is.
#pragma once

#include <cstdint>
#include <string>

#include "core/chaine_courte.h"
#include "model/shared/table_declaration.h"

namespace nv {

void NormaliserCodeDepartement(TypeChaineCourte3& ACode);
std::string CodeDepartementAffiche(const TypeChaineCourte3& ACode);

#define NV_TABLE_Departement(E)         \
  E(Champ, uint32_t, Ident)             \
  E(Champ, TypeChaineCourte3, Code)     \
  E(Champ, TypeChaineCourte30, Libelle) \
  E(Index, Code, Unique, "Code")        \
  E(Cle, NumeroArticleDeCode, Code, Code)

NV_TABLE(Departement)

class TXiDepartement : public TXiDepartement_Base {
  NV_CLASSE(TXiDepartement, TXiDepartement_Base)
 public:
  TXiDepartement() = default;

  // The department of a code given in any form: normalised first, then looked up; 0 when none.
  uint32_t NumeroArticleDeCode(const TypeChaineCourte3& ACode);
  // The code as text; empty when the number designates no department.
  std::string StrCodeDepartement(uint32_t ANumeroDepartement) const;
  // The department's name; empty when none.
  std::string GetLibelleLong(uint32_t ANumero) const;
};

}  // namespace nv
