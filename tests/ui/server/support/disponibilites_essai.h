// What the standard grid's tests read back of a base: the availability rows of one article as
// "start-end/kind:weeks", sorted, so that a table of cases compares them as texts.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/table_zyv_disponibilite.h"

namespace nv::test {

inline std::vector<std::string> LignesDisponibilites(const TBaseXiZYV& ABase, uint32_t AArticle,
                                                     TypeGenreArticleDispo AGenre) {
  std::vector<std::string> lignes;
  for (uint32_t n : ABase.FDisponibilite->NumerosArticlesDArticleNumeroEtGenre(AArticle, AGenre)) {
    const TypeDisponibilite d = ABase.FDisponibilite->Get(n);
    lignes.push_back(std::to_string(d.PlaceDebut) + "-" + std::to_string(d.PlaceFin) + "/" +
                     std::to_string(static_cast<int>(d.GenreDisponibilite)) + ":" + d.DomaineDisponibilite.ToString());
  }
  std::sort(lignes.begin(), lignes.end());
  return lignes;
}

}  // namespace nv::test
