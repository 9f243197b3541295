// Generated part and rules of the former teachers table.
#include "model/shared/table_drv_professeur_historique.h"

#include "model/shared/recherche_sans_accents.h"
#include "model/shared/table_drv_civilite.h"

namespace nv {

// Finds former teachers by surname and first name, either through the unique key or with accents
// set aside.
NV_TABLE_DEFINITIONS(ProfesseurHistorique)

uint32_t TXiProfesseurHistorique::TrouverNumeroDeNomEtPrenom(const std::string& ANom, const std::string& APrenom,
                                                             bool AAuxAccentsPre) {
  // The fields are plain strings, so the names go to the key at full length, with no capacity to
  // cut them to.
  if (!AAuxAccentsPre) return NumeroArticleDeNomEtPrenom(ANom, APrenom);
  return TRechercheSansAccents<TypeProfesseurHistorique>(FIndexParNomEtPrenom)
      .Texte(&TypeProfesseurHistorique::Nom, ANom)
      .Texte(&TypeProfesseurHistorique::Prenom, APrenom)
      .SansRogner()
      .Trouver();
}

}  // namespace nv
