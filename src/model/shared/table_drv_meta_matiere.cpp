// Generated part and rules of the meta-subjects table.
#include "model/shared/table_drv_meta_matiere.h"

#include "model/shared/recherche_sans_accents.h"

namespace nv {

NV_TABLE_DEFINITIONS(MetaMatiere)

uint32_t TXiMetaMatiere::TrouverNumeroDeLibelle(const std::string& ALibelle, bool AAuxAccentsPre) {
  if (!AAuxAccentsPre) return NumeroArticleDeLibelle(TypeChaineCourte30(ALibelle));
  return TRechercheSansAccents<TypeMetaMatiere>(FIndexParLibelle).Texte(&TypeMetaMatiere::Libelle, ALibelle).Trouver();
}

}  // namespace nv
