// Generated part and rules of the departments table, and the department codes.
#include "model/shared/table_drv_departement.h"

#include <algorithm>
#include <string_view>

#include "core/chaines.h"

namespace nv {

NV_TABLE_DEFINITIONS(Departement)

void NormaliserCodeDepartement(TypeChaineCourte3& ACode) {
  if (ACode.FLongueur == 0) return;
  ACode = MajusculesLocale(Rogner(ACode.VersChaine()));
  std::string code = ACode.VersChaine();
  const bool numerique =
      !code.empty() && std::all_of(code.begin(), code.end(), [](char c) { return c >= '0' && c <= '9'; });
  if (!numerique) return;
  while (code.size() < 3) code.insert(0, 1, '0');
  ACode = code;
}

std::string CodeDepartementAffiche(const TypeChaineCourte3& ACode) {
  std::string code = ACode.VersChaine();
  if (ACode.FLongueur == 3 && code[0] == '0') return code.substr(1);
  return code;
}

uint32_t TXiDepartement::NumeroArticleDeCode(const TypeChaineCourte3& ACode) {
  TypeChaineCourte3 code = ACode;
  NormaliserCodeDepartement(code);
  return TXiDepartement_Base::NumeroArticleDeCode(code);
}

std::string TXiDepartement::StrCodeDepartement(uint32_t ANumeroDepartement) const {
  const TArticleXi<TypeDepartement>* article = GetArticle(ANumeroDepartement);
  return article ? article->FContenu.Code.VersChaine() : std::string();
}

std::string TXiDepartement::GetLibelleLong(uint32_t ANumero) const {
  const TArticleXi<TypeDepartement>* article = GetArticle(ANumero);
  return article ? article->FContenu.Libelle.VersChaine() : std::string();
}

}  // namespace nv
