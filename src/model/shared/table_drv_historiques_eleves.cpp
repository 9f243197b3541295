// Generated part and look-up of the pupils' history and status tables.
#include "model/shared/table_drv_historiques_eleves.h"

#include "model/shared/recherche_sans_accents.h"

namespace nv {

NV_TABLE_DEFINITIONS(ClasseHistorique)
NV_TABLE_DEFINITIONS(EleveHistorique)
NV_TABLE_DEFINITIONS(StatutEleve)

uint32_t TXiClasseHistorique::TrouverNumeroDeNom(const std::string& ANom, bool AAuxAccentsPre) {
  if (!AAuxAccentsPre) return NumeroArticleDeNom(ANom);
  return TRechercheSansAccents<TypeClasseHistorique>(FIndexParNom)
      .Texte(&TypeClasseHistorique::Nom, ANom)
      .SansRogner()
      .Trouver();
}

}  // namespace nv
