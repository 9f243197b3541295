// The fixture of the product tables' storage tests: a product base of the instantiators given, opened as
// a file of the version given, with an empty list of service proxies (for the doubles a test puts on it)
// and read as a client's (the initial articles are only looked for, so that the articles read are those
// given; a test runs a manager itself). Beside it, the record maker of the timetable tables and the
// small accesses the tests share: a new article's Ident, a civility of a name, the datum read, an
// article by Ident.
//
// Ownership: the fixture owns the base (TStockageZYV) and the record maker. Header only; one thread.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "model/shared/support/cles_references.h"
#include "model/shared/table_drv_civilite.h"
#include "model/timetable/support/cles_references_zyv.h"
#include "storage/shared/support/conformite_stockage.h"
#include "storage/timetable/support/base_stockage_zyv_essai.h"

namespace nv::test {

struct TTablesZYVEssai {
  TTablesZYVEssai(std::vector<TNetBaseTables::TInstanciation> AInstanciations, const TypeVersion& AVersion)
      : F(std::move(AInstanciations), AVersion), Fabrique(*F.BaseXi, JeuZYV()) {
    F.NetBase->SetProxiesServicesLocaux(Creer<TListeProxiesServicesInvocables>());
    F.NetBase->ActiverEtatBase(ebEnChargementDepuisStream);
  }
  // The Ident of a new article of that table.
  uint32_t Ident(std::string_view AClasse) {
    const uint32_t numero = Fabrique.Creer(AClasse, true);
    EXPECT_NE(numero, 0u) << AClasse;
    return Fabrique.Table(AClasse).NumeroEnIdent(numero);
  }
  // The Ident of a new civility of that name.
  uint32_t Civilite(const std::string& ANom) {
    const uint32_t numero = Fabrique.Creer("TXiCivilite", true);
    TypeCivilite c = F.BaseXi->FCivilite->Get(numero);
    c.Nom = ANom;
    F.BaseXi->FCivilite->ModifierCS(numero, c);
    return F.BaseXi->FCivilite->NumeroEnIdent(numero);
  }
  // The records read as the datum of that name (marked when the file's layouts are): the error's text.
  std::string Lire(const std::string& ANom, uint32_t ACompteur, const std::vector<std::string>& ARecords) {
    TNetXi* netXi = F.NetXi(ANom);
    return test::Lire(netXi, Donnee(ACompteur, ARecords, netXi->InfosArticle().GestionCanaryArticle));
  }
  template <class T>
  T Article(TXiClientServeur<T>* ATable, uint32_t AIdent) {
    for (uint32_t n : ATable->NumerosArticles())
      if (ATable->Get(n).Ident == AIdent) return ATable->Get(n);
    ADD_FAILURE() << "no article of ident " << AIdent;
    return {};
  }

  TStockageZYV F;
  TFabriqueArticles Fabrique;
};

// One stored byte.
inline std::string Octet(uint8_t AValeur) { return std::string(1, static_cast<char>(AValeur)); }
// A string of a field-by-field record: its byte count, then its UTF-8 bytes.
inline std::string Texte(const std::string& ATexte) { return Entier(static_cast<int32_t>(ATexte.size())) + ATexte; }

}  // namespace nv::test
