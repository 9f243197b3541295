// Generated part and rules of the countries table.
#include "model/shared/table_drv_pays.h"

namespace nv {

NV_TABLE_DEFINITIONS(Pays)

std::string TXiPays::GetNom(uint32_t ANumero) const {
  const TArticleXi<TypePays>* article = GetArticle(ANumero);
  return article ? article->FContenu.Nom.VersChaine() : std::string();
}

}  // namespace nv
