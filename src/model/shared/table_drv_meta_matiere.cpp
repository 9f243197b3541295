// Generated part and rules of the meta-subjects table.
#include "model/shared/table_drv_meta_matiere.h"

#include <string_view>

#include "core/chaines.h"

namespace nv {

NV_TABLE_DEFINITIONS(MetaMatiere)

uint32_t TXiMetaMatiere::TrouverNumeroDeLibelle(const std::string& ALibelle, bool AAuxAccentsPre) {
  if (!AAuxAccentsPre) return NumeroArticleDeLibelle(TypeChaineCourte30(ALibelle));
  TypeMetaMatiere masque{};
  masque.Libelle = ConvertirSelonEncodage(ALibelle, *EncodageDepuisPageDeCode(20127));
  TypeIter<TypeMetaMatiere> iter = FIndexParLibelle->InitSearch(masque);
  if (!iter.Suivant()) return 0;
  const std::string trouve = iter.FArticle->FContenu.Libelle.VersChaine();
  // Labels are compared without the blanks at both ends.
  return ComparerChainesLocale(Rogner(trouve), Rogner(ALibelle)) == 0 ? iter.Numero() : 0;
}

}  // namespace nv
