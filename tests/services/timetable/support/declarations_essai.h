// What a service's proxy declares of a parameter: the table its values travel over (their numbers as
// idents, or whole records in the table's stored layout), for the tests that check a service's
// declarations against its tables. `ProxyGenerique` is the automatic proxy registered under a GUID on a
// list (nil for another kind of proxy); `VerifierDeclarations` checks a table of expected declarations
// over the automatic proxies of one list, each of the product's clients.
//
// Header only; no state.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "core/conversion_dynamique.h"
#include "kernel/proxies_services.h"
#include "net/services/proxies_generiques.h"
#include "net/services/serialisateurs_articles.h"
#include "net/services/services_invocables.h"

namespace nv::test {

inline TProxyGeneriqueServiceInvocable* ProxyGenerique(TListeProxiesServicesInvocables& AListe, const TGUID& AService) {
  return ConversionDynamique<TProxyGeneriqueServiceInvocable>(
      ConversionDynamique<TObject>(AListe.GetProxy(AService).get()));
}

struct TDeclarationParametre {
  TXiClientServeur_* Table = nullptr;  // nil: a plain value
  bool Article = false;                // a whole record rather than a number
};

// The declaration of that parameter of that method (ADD_FAILURE when the proxy has no such parameter).
inline TDeclarationParametre DeclarationDe(TProxyGeneriqueServiceInvocable& AProxy, const char* AMethode,
                                           const char* AParametre) {
  TInfoMethodeServiceInvocable* methode = AProxy.ChercherMethode(AMethode);
  TInfoParametreServiceInvocable* parametre = methode ? methode->Parametres()->ChercherParNom(AParametre) : nullptr;
  if (!parametre) {
    ADD_FAILURE() << "no parameter " << AMethode << "." << AParametre;
    return {};
  }
  auto* numero = ConversionDynamique<TSerialisateurNumeroArticle>(parametre->Serialisateur());
  auto* article = ConversionDynamique<TSerialisateurArticle>(parametre->Serialisateur());
  return {numero ? numero->XiClientServeur() : article ? article->XiClientServeur() : nullptr, article != nullptr};
}

// A parameter of a service's method and what its proxy should declare of it.
struct TDeclarationAttendue {
  TGUID Service;
  const char* Methode;
  const char* Parametre;
  TXiClientServeur_* Table;
  bool Article;  // a whole record rather than a number
};

// Each case's service has an automatic proxy on the list, of the product's visibility, which declares the
// parameter over the expected table, as a record or a number as expected.
inline void VerifierDeclarations(TListeProxiesServicesInvocables& AListe,
                                 std::initializer_list<TDeclarationAttendue> ACas) {
  for (const TDeclarationAttendue& c : ACas) {
    SCOPED_TRACE(std::string(c.Methode) + "." + c.Parametre);
    TProxyGeneriqueServiceInvocable* proxy = ProxyGenerique(AListe, c.Service);
    ASSERT_NE(proxy, nullptr);
    EXPECT_EQ(proxy->GetVisibilite(), VisibiliteProduit);
    const TDeclarationParametre d = DeclarationDe(*proxy, c.Methode, c.Parametre);
    EXPECT_EQ(d.Table, c.Table);
    EXPECT_EQ(d.Article, c.Article);
  }
}

}  // namespace nv::test
