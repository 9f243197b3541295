// Generated part and rules of the GEP guardians table.
#include "model/shared/table_drv_responsable_gep.h"

#include "model/shared/recherche_sans_accents.h"
#include "model/shared/table_drv_civilite.h"
#include "model/shared/table_drv_pays.h"
#include "model/shared/table_drv_profession.h"
#include "model/shared/table_drv_situation.h"

namespace nv {

NV_TABLE_DEFINITIONS(ResponsableGEP)

uint32_t TXiResponsableGEP::TrouverNumeroDeNomEtPrenom(const std::string& ANom, const std::string& APrenom,
                                                       const std::string& AAdresse1, uint32_t ANumeroCivilite,
                                                       bool AAuxAccentsPre) {
  // The index is unique on these four values together, so at most one entry can answer; civility 0
  // matches only an entry without civility.
  if (!AAuxAccentsPre) return NumeroArticleDeNomEtPrenoms(ANom, APrenom, AAdresse1, ANumeroCivilite);
  using T = TypeResponsableGEP;
  // The criteria follow the field order of the index being walked. The address line counts here
  // too, so the same names at another first address line are not found.
  return TRechercheSansAccents<T>(FIndexParNomEtPrenoms)
      .Texte(&T::Nom, ANom)
      .Texte(&T::Prenoms, APrenom)
      .Texte(&T::Adresse1, AAdresse1)
      .Valeur(&T::NumeroCivilite, ANumeroCivilite)
      .Trouver();
}

}  // namespace nv
