// What the tests of the timetable's stored tables share: a product base registering the tables a test
// gives, opened as a file of a version, with a maker of the articles the records refer to; the Ident of
// a new article; a datum of records read through a table's storage object (marked as the version wants);
// the article of an Ident; the storage class a version chooses; a record read, then written back byte for
// byte.
//
// Ownership: the fixture owns its base. Header only; gtest assertions; one thread.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "core/support/octets.h"
#include "core/support/textes_erreurs.h"
#include "kernel/proxies_services.h"
#include "model/shared/support/cles_references.h"
#include "model/timetable/support/cles_references_zyv.h"
#include "storage/shared/support/conformite_stockage.h"
#include "storage/shared/support/records_stockes.h"
#include "storage/timetable/support/base_stockage_zyv_essai.h"

namespace nv::test {

inline std::string Octet(uint8_t AValeur) { return std::string(1, static_cast<char>(AValeur)); }

struct TTablesZYVEssai {
  explicit TTablesZYVEssai(const std::vector<TNetBaseTables::TInstanciation>& AInstanciations,
                           const TypeVersion& AVersion = VersionEcritureZYV())
      : F(AInstanciations, AVersion), Fabrique(*F.BaseXi, JeuZYV()) {
    // The proxy list the doubles of the services go on (none registered: a service is missing).
    F.NetBase->SetProxiesServicesLocaux(Creer<TListeProxiesServicesInvocables>());
  }

  // The Ident of a new article of that table.
  uint32_t Ident(std::string_view AClasse) {
    const uint32_t numero = Fabrique.Creer(AClasse, true);
    EXPECT_NE(numero, 0u) << AClasse;
    return Fabrique.Table(AClasse).NumeroEnIdent(numero);
  }
  // The number of the article of that Ident in that table.
  uint32_t Numero(std::string_view AClasse, uint32_t AIdent) { return Fabrique.Table(AClasse).IdentEnNumero(AIdent); }
  // The records read as the datum of the table (marked when the file's version has markers); the
  // error's text, "" when none.
  std::string Lire(const std::string& ANom, uint32_t ACompteur, const std::vector<std::string>& ARecords) {
    TNetXi* netXi = F.NetXi(ANom);
    EXPECT_NE(netXi, nullptr) << ANom;
    if (!netXi) return "no table";
    return test::Lire(netXi, Donnee(ACompteur, ARecords, netXi->InfosArticle().GestionCanaryArticle));
  }
  template <class T>
  T Article(TXiClientServeur<T>* ATable, uint32_t AIdent) {
    for (uint32_t n : ATable->NumerosArticles())
      if (ATable->Get(n).Ident == AIdent) return ATable->Get(n);
    ADD_FAILURE() << "no article of ident " << AIdent;
    return {};
  }
  // The current record (its Ident first) read without error, then written back: the same bytes.
  void AllerRetour(const std::string& ANom, const std::string& ARecord) {
    SCOPED_TRACE(ANom);
    TNetXi* netXi = F.NetXi(ANom);
    ASSERT_NE(netXi, nullptr);
    const uint32_t ident = LirePetitBoutiste<uint32_t>(ARecord.data());
    const std::string octets = Donnee(ident, {ARecord});
    ASSERT_EQ(test::Lire(netXi, octets), "");
    EXPECT_EQ(Hex(EcrireDonnee(*netXi, FormatterZYV())), Hex(octets));
  }

  // The record converted for writing by the table's storage object: the error's text ("" when none) and
  // the stored bytes in ANet.
  template <class T>
  std::string Serialiser(const std::string& ANom, const T& AArticle, std::string& ANet) {
    TByteDynArray net;
    IPtr<IErreur> erreur = F.NetXi(ANom)->SerialiserArticle_(&AArticle, net, TypeNetCommande::M, 1);
    ANet.assign(net.begin(), net.end());
    return erreur ? TexteErreur(erreur) : "";
  }
  // The stored bytes converted into the record with that command: the error's text, "" when none.
  template <class T>
  std::string Deserialiser(const std::string& ANom, const std::string& ANet, T& AArticle,
                           TypeNetCommande ACommande = TypeNetCommande::C) {
    IPtr<IErreur> erreur = F.NetXi(ANom)->DeserialiserArticle_(
        {reinterpret_cast<const uint8_t*>(ANet.data()), ANet.size()}, &AArticle, ACommande);
    return erreur ? TexteErreur(erreur) : "";
  }

  TStockageZYV F;
  TFabriqueArticles Fabrique;
};

// The storage class that a file of that version gets for the stored name.
inline std::string ClasseLue(const std::vector<TNetBaseTables::TInstanciation>& AInstanciations,
                             const std::string& ANom, const TypeVersion& AVersion) {
  TStockageZYV f(AInstanciations, AVersion);
  TNetXi* netXi = f.NetXi(ANom);
  return netXi ? netXi->ClassName() : "";
}

// A stored name, a file's version and the storage class expected for it.
struct TClasseAttendue {
  const char* Nom;
  TypeVersion Version;
  const char* Classe;
};
inline void VerifierClassesLues(const std::vector<TNetBaseTables::TInstanciation>& AInstanciations,
                                const std::vector<TClasseAttendue>& ACas) {
  for (const TClasseAttendue& c : ACas) {
    SCOPED_TRACE(std::string(c.Nom) + " " + c.Classe);
    EXPECT_EQ(ClasseLue(AInstanciations, c.Nom, c.Version), c.Classe);
  }
}

}  // namespace nv::test
