// The conformance checks of every table of the bases' manifests, one case per table row, walked from
// the manifests' typed lists: each declaration, and its indexes in step through changes and base
// rollbacks, on records made from the keys and references of the tables' design (the shared rows with
// model/shared/support/cles_references.h, the product's with model/timetable/support/cles_references_zyv.h).
// A new table is checked as soon as its row is in its manifest, and its case fails until the design's
// rows give its keys and references.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "bases/manifeste_zyv.h"
#include "model/shared/support/cles_references.h"
#include "model/timetable/support/cles_references_zyv.h"

namespace nv::test {
namespace NV_FICHIER {

struct TCasConformite {
  std::string Nom;
  void (*Verifier)();
};
// The case's name in the test's listing, rather than its bytes, which hold addresses and would name the
// case differently at each run.
void PrintTo(const TCasConformite& ACas, std::ostream* ASortie) { *ASortie << ACas.Nom; }

template <class L, const TJeuClesReferences& (*AJeu)()>
void VerifierLigne() {
  VerifierConformiteDeTable(L::Membre, AJeu());
}

// A table whose keys and references the design's rows do not give: nothing to make its records from.
template <class L>
void SansLignes() {
  ADD_FAILURE() << L::Table::ClasseStatique().Nom << " has no rows in the design's keys and references";
}

// One case per row of the list, named after its table class.
template <class TListe, const TJeuClesReferences& (*AJeu)()>
std::vector<TCasConformite> CasDe() {
  std::vector<TCasConformite> cas;
  const std::vector<std::string>& tables = AJeu().Tables;
  manifeste::ChaqueLigne<TListe>([&]<class L>(L) {
    const std::string classe = L::Table::ClasseStatique().Nom;
    const bool lignes = std::find(tables.begin(), tables.end(), classe) != tables.end();
    cas.push_back({classe.substr(3), lignes ? &VerifierLigne<L, AJeu> : &SansLignes<L>});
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

}  // namespace NV_FICHIER
}  // namespace nv::test
