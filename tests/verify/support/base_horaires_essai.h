// The base of the timetable tables' catalogue tests: the shared catalogues' fixture (a product base made
// current, its week and year set, the local proxies a server gives it, the real services of the shared
// and timetable tables behind the guarded wrappers, the verifier tree), a maker of valid records of any
// table of the product base, the dumps of every table but those a test changes, and runs without the
// services.
// Ownership: the fixture owns the tree and the proxies it installs. Header only; one thread.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "model/shared/support/cles_references.h"
#include "model/timetable/support/cles_references_zyv.h"
#include "verify/support/catalogue_partage_essai.h"
#include "verify/support/images_tables.h"

namespace nv::test {

struct BaseHorairesEssai : CataloguePartageEssai {
  TFabriqueArticles F{static_cast<TBaseXi&>(B()), JeuZYV()};

  // The dumps of every table but those given (an empty line in their places).
  std::vector<std::string> Images(const std::vector<const TXiClientServeur_*>& ASauf = {}) {
    std::vector<std::string> images;
    for (int32_t i = 0; i < B().NombreTables(); ++i) {
      TXiClientServeur_* table = B().TableDIndice(i);
      bool sauf = false;
      for (const TXiClientServeur_* s : ASauf) sauf = sauf || s == table;
      images.push_back(sauf ? std::string() : Image(*table));
    }
    return images;
  }
  // AFaire run with no service on the current base's list (the guarded calls then fail).
  template <class F>
  void SansServices(F AFaire) {
    Net->SetProxiesServicesLocaux(Creer<TListeProxiesServicesInvocables>());
    AFaire();
    Net->SetProxiesServicesLocaux(Creer<TProxiesServicesLocauxZYV>(static_cast<TBaseXi*>(Base.operator->()), Net));
  }
  // A reference check by its field, any other check by its class, in the order the table's verifier
  // of the tree runs them.
  std::vector<std::string> Checks(TXiClientServeur_* ATable) {
    std::vector<std::string> checks;
    for (const TVerificationArticle* check : Arbre->GetVerificateurTable(ATable)->VerificationsArticles()) {
      const TDescriptionReference* d = DescriptionDeVerification(check);
      checks.push_back(
          d && std::string(check->ClassName()).rfind("TVerificationReference", 0) == 0 ? d->Champ : check->ClassName());
    }
    return checks;
  }
};

}  // namespace nv::test
