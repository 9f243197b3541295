// The conformance checks of every table of the bases' manifests, one case per table row, walked from
// the manifests' typed lists: each declaration, and its indexes in step through changes and base
// rollbacks, on records made from the keys and references of the tables' design (the shared rows with
// model/shared/support/cles_references.h, the product's with model/timetable/support/cles_references_zyv.h).
// A new table is checked as soon as its row is in its manifest.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "bases/manifeste_zyv.h"
#include "model/shared/support/cles_references.h"
#include "model/timetable/support/cles_references_zyv.h"

namespace nv::test {
namespace {

struct TCasConformite {
  std::string Nom;
  void (*Verifier)();
};

template <class L, const TJeuClesReferences& (*AJeu)()>
void VerifierLigne() {
  VerifierConformiteDeTable(L::Membre, AJeu());
}

// One case per row of the list whose table the design's rows give, named after its table class (the
// other tables are checked with their stored layouts, tests/storage/shared/conformite_test.cpp).
template <class TListe, const TJeuClesReferences& (*AJeu)()>
std::vector<TCasConformite> CasDe() {
  std::vector<TCasConformite> cas;
  const std::vector<std::string>& tables = AJeu().Tables;
  manifeste::ChaqueLigne<TListe>([&]<class L>(L) {
    const std::string classe = L::Table::ClasseStatique().Nom;
    if (std::find(tables.begin(), tables.end(), classe) != tables.end())
      cas.push_back({classe.substr(3), &VerifierLigne<L, AJeu>});
  });
  return cas;
}

std::string NomDuCas(const ::testing::TestParamInfo<TCasConformite>& ACas) { return ACas.param.Nom; }

class ConformiteManifeste : public ::testing::TestWithParam<TCasConformite> {};

TEST_P(ConformiteManifeste, DeclarationAndIndexesThroughChangesAndRollbacks) { GetParam().Verifier(); }

INSTANTIATE_TEST_SUITE_P(Drv, ConformiteManifeste,
                         ::testing::ValuesIn(CasDe<manifeste::TablesDrv<TBaseXiDrv>, &JeuDrv>()), NomDuCas);
INSTANTIATE_TEST_SUITE_P(ZYV, ConformiteManifeste,
                         ::testing::ValuesIn(CasDe<manifeste::TablesZYV<TBaseXiZYV>, &JeuZYV>()), NomDuCas);

}  // namespace
}  // namespace nv::test
