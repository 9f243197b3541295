// The genre tables and the reference checks by genre of the timetable tables.
#include "verify/verifications_horaires.h"

#include "core/conversion_dynamique.h"
#include "core/erreur.h"
#include "model/timetable/base_xi_zyv.h"

namespace nv {

TXiClientServeur_* TableDuGenre(TBaseXi* ABase, const TTypeInfo* AGenre, int64_t AValeur) {
  if (!ABase || !AGenre) return nullptr;
  const auto& associations = ABase->InfoParGenre().FAssoc;
  const auto tables = associations.find(AGenre);
  const int64_t ordinal = AValeur - AGenre->Min;
  if (tables == associations.end() || ordinal < 0 || ordinal >= static_cast<int64_t>(tables->second.size()))
    return nullptr;
  return tables->second[static_cast<size_t>(ordinal)];
}

TBaseXiZYV& BaseZYVDe(const TVerificationArticle& ACheck) {
  auto* base = ConversionDynamique<TBaseXiZYV>(ACheck.BaseXi());
  if (!base) throw EIntfCastError("Transtypage de classe incorrect");
  return *base;
}

IPtr<IErreur> TVerificationReferenceDuGenre::Tester(TOptionsVerificationArticle*) {
  const void* contenu = ContenuArticleCourant();
  TReferenceDuGenre reference;
  if (!contenu || !Reference(contenu, reference)) return nullptr;
  if (reference.ZeroAdmis && reference.Numero == 0) return nullptr;
  if (ExisteDansTable(reference.Table, reference.Numero) &&
      (reference.ArticleVide == 0 || reference.Numero != reference.ArticleVide))
    return nullptr;
  return GenerationErreurStandard(std::string(Champ()) + " incorrect");
}

}  // namespace nv
