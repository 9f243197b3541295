/*
 * Two stateless lookups serve the exchange: a record kind's ordinal gives its name through the
 * type information, and a processing gives the schema of its file.
 */
#include "exchange/gep/articles_sts.h"

namespace nv {

std::string GetNomTypeArticle(int32_t ATypeArticle) {
  if (ATypeArticle < 0 || ATypeArticle >= NombreTypesArticle) return {};
  return InfoType<TypeArticle>()->NomsValeurs[static_cast<size_t>(ATypeArticle)];
}

TypeSchemaImportExport SchemaDuTraitement(TypeTraitementGEP ATraitement) {
  using T = TypeTraitementGEP;
  switch (ATraitement) {
    case T::TG_ConstruireBase:
    case T::TG_ImporterBaseGEPSupplementaire:
    case T::TG_EtablirCorrespondances:
    case T::TG_ImporterVSEnseignants: return TypeSchemaImportExport::sieSTSVersZYV;
    // A processing added without a case above falls here.
    default: return TypeSchemaImportExport::sieZYVVersSTS;
  }
}

}  // namespace nv
