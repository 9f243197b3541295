// An STS-Web engine of the tests with its tables made, records read from their tags (those of the
// engine's schema) or written as the writer writes them, and the fields of a record shown as texts.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "exchange/national/import_export.h"

namespace nv::test {

using TBalises = std::vector<std::pair<std::string, std::string>>;

struct TMoteurSTSEssai {
  sts::TImportExport E;
  // The messages of the statuses the last operations gave, in order.
  std::vector<std::string> Statuts;

  explicit TMoteurSTSEssai(TypeTraitementGEP AType = TypeTraitementGEP::TG_ConstruireBase);
  TTableImportExport* T(TypeArticle AType) const { return E.TrouverTableDeTypeArticle(AType); }
  // A record of that kind read from its tags (and linked to record AParent of kind ATypeParent when
  // given), created in its table: its number (AucunArticle when refused).
  uint32_t Lire(TypeArticle AType, const TBalises& ABalises, uint32_t AParent = 0,
                TypeArticle ATypeParent = TypeArticle::AR_AUCUN);
  // The tags the writer writes for the record, in order (an error stops them, its message kept).
  TBalises Ecrire(TypeArticle AType, uint32_t ANumero);
  // Field AChamp of the record as a text: a number in decimal, "true"/"false", a date yyyy-mm-dd, a
  // duration in hours.
  std::string Champ(TypeArticle AType, uint32_t ANumero, int32_t AChamp) const;
  // Sets fields of a record from texts through Convertir.
  void Modifier(TypeArticle AType, uint32_t ANumero, const std::vector<std::pair<int32_t, std::string>>& AValeurs);

 private:
  void Garder(const IPtr<IErreurStatut>& AStatut);
};

}  // namespace nv::test
