// Storage of the staff and teachers' functions, the grades, the company functions, the professional
// fields and the inspectors: the codecs made from the declarations and the origins of older labels.
#include "storage/shared/net_table_drv_fonctions.h"

#include "core/chaines.h"

namespace nv {

namespace {

// The origin of the first word equal to the label, case aside; the user origin (0) when none.
template <class O, size_t N>
O OrigineDeLibelle(const std::string& ALibelle, const char* const (&AMots)[N]) {
  for (size_t i = 0; i < N; ++i)
    if (ComparerChainesSelonLocale(ALibelle, AMots[i], TypeComparaisonLocale::IgnorerCasse) == 0)
      return static_cast<O>(i + 1);
  return O{};
}

}  // namespace

TypeOrigineCreationFonctionProf OrigineCreationFonctionProfDeLibelle(const std::string& ALibelle) {
  static constexpr const char* mots[] = {"ENSEIGNT", "DIRECTION", "SURVEILL.", "EDUCATION", "DOCUMENT", "ASSIST ETR"};
  return OrigineDeLibelle<TypeOrigineCreationFonctionProf>(ALibelle, mots);
}

TypeOrigineCreationGrade OrigineCreationGradeDeLibelle(const std::string& ALibelle) {
  static constexpr const char* mots[] = {"PEGC", "AGREGE", "AE"};
  return OrigineDeLibelle<TypeOrigineCreationGrade>(ALibelle, mots);
}

void TReglesNetFonctionProf::LibelleAncien(stockage::TContexteCodec&, const std::string& ALibelle,
                                           TypeFonctionProf& AArticle) {
  AArticle.Libelle = TypeChaineCourte25(ALibelle);
  AArticle.OrigineCreation = OrigineCreationFonctionProfDeLibelle(static_cast<std::string>(AArticle.Libelle));
}

void TReglesNetGrade::LibelleAncien(stockage::TContexteCodec&, const std::string& ALibelle, TypeGrade& AArticle) {
  AArticle.Libelle = TypeChaineCourte25(ALibelle);
  AArticle.OrigineCreation = OrigineCreationGradeDeLibelle(static_cast<std::string>(AArticle.Libelle));
}

NV_STOCKAGE_DEFINITIONS(FonctionPersonnel)
NV_STOCKAGE_DEFINITIONS(FonctionProf)
NV_STOCKAGE_DEFINITIONS(Grade)
NV_STOCKAGE_DEFINITIONS(FonctionEntreprise)
NV_STOCKAGE_DEFINITIONS(DomaineProfessionnel)
NV_STOCKAGE_DEFINITIONS(InspecteurPedagogique)

}  // namespace nv
