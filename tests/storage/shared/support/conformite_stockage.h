// The conformance of a table's stored side, which every stored table passes with no code of its own:
// its articles written through its storage object, then read back into the emptied table, are the same
// articles (by ident) and write the same bytes again; the stored data cut at any byte after its header
// is refused with EExceptionLectureFichier. The formatter is a database-file formatter on the stream
// (the data header is the 8-byte one). The reads are made as a client's (the initial articles are only
// looked for), so that the articles read are exactly those written. A storage that says its conversion
// writes every field of the record (which a load trusts to convert into a new article's record without
// the table's set-up) converts each article's stored record into a record holding other values as into
// a fresh one. A table read in series, given more articles than a series holds, reads back the same
// articles, ident counter, index orders and bytes.
// Header only; gtest assertions; one thread.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <type_traits>
#include <vector>

#include "core/exceptions_serialisables.h"
#include "core/flux.h"
#include "core/support/textes_erreurs.h"
#include "kernel/index_xi.h"
#include "kernel/net_donnees.h"
#include "model/shared/support/conformite_tables.h"

namespace nv::test {

using TFabriqueFormatter = std::function<IPtr<IFormatter>(TStream&)>;

// The bytes of the datum as its storage object writes them.
inline std::string EcrireDonnee(TCustomNetDonnee& ADonnee, const TFabriqueFormatter& AFormatter) {
  TStringStream flux;
  {
    IPtr<IFormatter> formatter = AFormatter(flux);
    ADonnee.SerialiserTout(formatter.get(), nullptr);
  }
  return flux.DataString();
}

// Reads the bytes into the datum (exceptions go through).
inline void LireDonnee(TCustomNetDonnee& ADonnee, const std::string& AOctets, const TFabriqueFormatter& AFormatter) {
  TStringStream flux(AOctets);
  IPtr<IFormatter> formatter = AFormatter(flux);
  ADonnee.DeserialiserTout(formatter.get(), nullptr);
}

template <class T>
std::map<uint32_t, T> ArticlesParIdent(TXiClientServeur<T>& ATable) {
  std::map<uint32_t, T> articles;
  for (uint32_t numero : ATable.NumerosArticles()) {
    const T article = ATable.Get(numero);
    articles.emplace(article.Ident, article);
  }
  return articles;
}

// When the storage says its conversion writes every field (TNetXi::ConversionEcritChaqueChamp): each
// article's stored record converted into the table's set-up of a new record, and for a record of plain
// bytes into one whose every byte is 0xA5, gives the record it gives converted into a fresh record (field
// by field), with the same error.
template <class T>
void VerifierConversionDeChaqueChamp(TXiClientServeur<T>& ATable, TNetXi& ANetXi) {
  if (!ANetXi.ConversionEcritChaqueChamp()) return;
  for (uint32_t numero : ATable.NumerosArticles()) {
    SCOPED_TRACE("article " + std::to_string(numero));
    TByteDynArray net;
    // An article its storage does not write is not read either.
    if (ANetXi.SerialiserArticle_(ATable.ContenuArticle_(numero), net, TypeNetCommande::C, numero)) {
      ANetXi.ClearNetArticle(net, false, 0);
      continue;
    }
    const auto convertir = [&](T& AArticle) {
      IPtr<IErreur> erreur =
          ANetXi.DeserialiserArticle_(TOctetsNetArticle(net.data(), net.size()), &AArticle, TypeNetCommande::C);
      return erreur ? TexteErreur(erreur) : std::string();
    };
    T neuf{};
    const std::string erreur = convertir(neuf);
    T misEnPlace{};
    ATable.InitialiserArticle_(&misEnPlace);
    EXPECT_EQ(convertir(misEnPlace), erreur);
    EXPECT_TRUE(MemesEnregistrements(neuf, misEnPlace)) << "over the table's set-up";
    if constexpr (std::is_trivially_copyable_v<T>) {
      T autre;
      std::memset(static_cast<void*>(&autre), 0xA5, sizeof(T));
      EXPECT_EQ(convertir(autre), erreur);
      EXPECT_TRUE(MemesEnregistrements(neuf, autre)) << "over bytes 0xA5";
    }
    ANetXi.ClearNetArticle(net, false, 0);
  }
}

template <class T>
void VerifierStockage(TXiClientServeur<T>& ATable, TNetXi& ANetXi, const TFabriqueFormatter& AFormatter) {
  SCOPED_TRACE(ANetXi.NomDonnee());
  ASSERT_GT(ATable.NombreArticles(), 0u);
  VerifierConversionDeChaqueChamp(ATable, ANetXi);
  const auto avant = ArticlesParIdent(ATable);
  const uint32_t compteur = ATable.CompteurIdent();
  const std::string octets = EcrireDonnee(ANetXi, AFormatter);
  TNetBase* base = ANetXi.NetBase();
  ASSERT_NE(base, nullptr);
  const bool client = base->EstDansEtat(ebEnChargementDepuisStream);
  base->ActiverEtatBase(ebEnChargementDepuisStream);

  ATable.Vider();
  ASSERT_NO_THROW(LireDonnee(ANetXi, octets, AFormatter));
  const auto apres = ArticlesParIdent(ATable);
  ASSERT_EQ(apres.size(), avant.size());
  for (const auto& [ident, article] : avant) {
    auto it = apres.find(ident);
    ASSERT_NE(it, apres.end()) << "ident " << ident;
    EXPECT_TRUE(MemesEnregistrements(article, it->second)) << "ident " << ident;
  }
  EXPECT_EQ(ATable.CompteurIdent(), compteur);
  EXPECT_EQ(EcrireDonnee(ANetXi, AFormatter), octets);

  for (size_t coupure = 8; coupure < octets.size(); ++coupure) {
    ATable.Vider();
    EXPECT_THROW(LireDonnee(ANetXi, octets.substr(0, coupure), AFormatter), EExceptionLectureFichier)
        << "cut at " << coupure << " of " << octets.size();
  }
  ATable.Vider();
  LireDonnee(ANetXi, octets, AFormatter);
  if (!client) base->DesactiverEtatBase(ebEnChargementDepuisStream);
}

// The idents of the table's articles in the order of each of its indexes (the creation index first).
template <class T>
std::vector<std::vector<uint32_t>> IdentsParIndex(TXiClientServeur<T>& ATable) {
  std::vector<std::vector<uint32_t>> ordres;
  for (int32_t i = 0; i <= ATable.NombreIndexesComparaison(); ++i) {
    TIndexXi* index = ATable.IndexParNumero(i);
    if (!index) continue;
    std::vector<uint32_t>& idents = ordres.emplace_back();
    for (uint32_t numero : index->NumerosArticles()) idents.push_back(ATable.NumeroEnIdent(numero));
  }
  return ordres;
}

// The table, read in series, from more articles than one series holds: the articles read back are the
// same (by ident), with the same ident counter, index orders and written bytes.
template <class T>
void VerifierLectureEnSerie(TXiClientServeur<T>& ATable, TNetXi& ANetXi, const TFabriqueFormatter& AFormatter) {
  SCOPED_TRACE(ANetXi.NomDonnee());
  ASSERT_TRUE(ANetXi.LectureEnSerie());
  ASSERT_GT(ATable.NombreArticles(), 600u);
  const auto avant = ArticlesParIdent(ATable);
  const auto ordres = IdentsParIndex(ATable);
  const uint32_t compteur = ATable.CompteurIdent();
  const std::string octets = EcrireDonnee(ANetXi, AFormatter);
  TNetBase* base = ANetXi.NetBase();
  ASSERT_NE(base, nullptr);
  const bool client = base->EstDansEtat(ebEnChargementDepuisStream);
  base->ActiverEtatBase(ebEnChargementDepuisStream);
  ATable.Vider();
  ASSERT_NO_THROW(LireDonnee(ANetXi, octets, AFormatter));
  if (!client) base->DesactiverEtatBase(ebEnChargementDepuisStream);
  const auto apres = ArticlesParIdent(ATable);
  ASSERT_EQ(apres.size(), avant.size());
  for (const auto& [ident, article] : avant) {
    auto it = apres.find(ident);
    ASSERT_NE(it, apres.end()) << "ident " << ident;
    EXPECT_TRUE(MemesEnregistrements(article, it->second)) << "ident " << ident;
  }
  EXPECT_EQ(ATable.CompteurIdent(), compteur);
  EXPECT_EQ(IdentsParIndex(ATable), ordres);
  EXPECT_EQ(EcrireDonnee(ANetXi, AFormatter), octets);
}

}  // namespace nv::test
