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
// gtest assertions; one thread.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/flux.h"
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

// The stored side of the table: its articles written, read back into the emptied table (same articles
// by ident, same ident counter, same bytes written again), then the data cut at every byte after its
// header refused. First, when the storage says its conversion writes every field
// (TNetXi::ConversionEcritChaqueChamp): each article's stored record converted into the table's set-up of
// a new record, and for a record of plain bytes into one whose every byte is 0xA5, gives the record it
// gives converted into a fresh record (field by field), with the same error. Compiled once, over the
// untyped table (conformite_stockage.cpp).
void VerifierStockage(TXiClientServeur_& ATable, TNetXi& ANetXi, const TFabriqueFormatter& AFormatter);

// The table, read in series, from more articles than one series holds: the articles read back are the
// same (by ident), with the same ident counter, index orders and written bytes.
void VerifierLectureEnSerie(TXiClientServeur_& ATable, TNetXi& ANetXi, const TFabriqueFormatter& AFormatter);

}  // namespace nv::test
