// The dumps the verifiers' tests compare a base with before and after a verification: a table's live
// articles in number order, each with every field as text (`Image`), and every table of a base but one
// (`Images`).
// Threads: the base's.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/infos_champs.h"
#include "kernel/base_xi.h"
#include "kernel/xi_client_serveur.h"

namespace nv::test {

inline std::string Image(TXiClientServeur_& ATable) {
  std::string image;
  TInfosChamps* infos = ATable.GetInfosChamps();
  for (uint32_t n : ATable.NumerosArticles()) {
    image += std::to_string(n) + ":";
    for (const std::string& champ : infos->StrContenu(ATable.ContenuArticle_(n), true)) image += champ + ";";
    image += "\n";
  }
  return image;
}

inline std::vector<std::string> Images(TBaseXi& ABase, const TXiClientServeur_* ASauf) {
  std::vector<std::string> images;
  for (int32_t i = 0; i < ABase.NombreTables(); ++i)
    if (ABase.TableDIndice(i) != ASauf) images.push_back(Image(*ABase.TableDIndice(i)));
  return images;
}

}  // namespace nv::test
