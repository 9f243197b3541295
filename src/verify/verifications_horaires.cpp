// The genre tables and the reference checks by genre of the timetable tables.
#include "verify/verifications_horaires.h"

#include <algorithm>

#include "core/conversion_dynamique.h"
#include "core/erreur.h"
#include "model/timetable/base_xi_zyv.h"

namespace nv {

// Resolves an enumeration value to its table in the base, tests references whose table depends on
// such a value, and merges overlapping intervals. A derived check fills in the table, number and
// exceptions, and the shared test decides from them.
TXiClientServeur_* TableDuGenre(TBaseXi* ABase, const TTypeInfo* AGenre, int64_t AValeur) {
  if (!ABase || !AGenre) return nullptr;
  const auto& associations = ABase->InfoParGenre().FAssoc;
  const auto tables = associations.find(AGenre);
  // With a minimum of 2, value 5 gives index 3.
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
  // 0 fails here, so it passes only through the exception above; an empty article of 0 excludes
  // nothing.
  if (ExisteDansTable(reference.Table, reference.Numero) &&
      (reference.ArticleVide == 0 || reference.Numero != reference.ArticleVide))
    return nullptr;
  return GenerationErreurStandard(std::string(Champ()) + " incorrect");
}

void FusionnerIntervallesChevauchants(const TCardinalDynArray& ACandidats, uint32_t ATeste, uint32_t& AMin,
                                      uint32_t& AMax, std::set<uint32_t>& AFusionnes,
                                      const std::function<bool(uint32_t, uint32_t&, uint32_t&)>& ABornes) {
  // From [5,6] with candidates [1,3] then [3,5], the first pass skips [1,3] and grows to [3,6];
  // the second takes [1,3], giving [1,6]. Each repeated pass has merged a new candidate, so the
  // loop ends.
  for (bool fusion = true; fusion;) {
    fusion = false;
    for (uint32_t autre : ACandidats) {
      uint32_t debut = 0, fin = 0;
      if (autre == ATeste || AFusionnes.count(autre) || !ABornes(autre, debut, fin) || debut > AMax || fin < AMin)
        continue;
      AMin = std::min(AMin, debut);
      AMax = std::max(AMax, fin);
      AFusionnes.insert(autre);
      fusion = true;
    }
  }
}

}  // namespace nv
