// The product base of the SCONET import's tests (`TBaseZYVSconetEssai`): the base of the product
// imports' tests (exchange/import_produit/support/base_import_essai.h), made current, whose principal
// establishment bears the RNE number given (the fixtures' UAJ by default; empty: none), with the empty
// contract and exit regime a pupil refers to. Header only; one thread.
#pragma once

#include <string>

#include "exchange/import_produit/support/base_import_essai.h"
#include "model/shared/table_drv_contrat.h"
#include "model/shared/table_drv_etablissement.h"
#include "model/shared/table_drv_etablissement_base.h"
#include "model/shared/table_drv_regimes_examens.h"

namespace nv::test {

struct TBaseZYVSconetEssai {
  TBaseImportEssai Essai;
  TBaseXiZYV& B = Essai.B();

  explicit TBaseZYVSconetEssai(const std::string& ARNE = "0751234A") {
    uint32_t principal = B.FEtablissementBase->NumeroPrincipal();
    if (!principal) {
      TypeEtablissement e;
      B.FEtablissement->InitialiserArticle(e);
      e.Nom = "COLLEGE";
      TypeEtablissementBase eb;
      B.FEtablissementBase->InitialiserArticle(eb);
      eb.Rang = TypeRangEtablissement::Et_Principal;
      eb.NumeroEtablissement = B.FEtablissement->CreerCS(e);
      principal = B.FEtablissementBase->CreerCS(eb);
    }
    const uint32_t etablissement = B.FEtablissementBase->Get(principal).NumeroEtablissement;
    TypeEtablissement e = B.FEtablissement->Get(etablissement);
    e.NumeroRNE = ARNE;
    B.FEtablissement->ModifierCS(etablissement, e);
    B.FContrat->SetNumeroArticleVide(Essai.Base.Article(*B.FContrat, [](TypeContrat&) {}));
    B.FRegimeSortie->SetNumeroArticleVide(Essai.Base.Article(*B.FRegimeSortie, [](TypeRegimeSortie&) {}));
  }
};

}  // namespace nv::test
