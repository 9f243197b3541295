// What the tests of a stored table build its data with, byte by byte from the layout tables: the data
// header of a database file's datum, the marker before each record, a record of a block layout built as
// its size in zeros with fields put at their offsets, short strings (ANSI and wide) and numbers as they
// are stored; then the datum read through the table's storage object, the error's text as the result.
// Header only; one thread.
#pragma once

#include <bit>
#include <cstdint>
#include <exception>
#include <string>

#include "core/support/octets.h"
#include "core/support/textes_erreurs.h"
#include "storage/shared/support/base_stockage_essai.h"
#include "storage/shared/support/conformite_stockage.h"

namespace nv::test {

// The data header of a database file's datum: the ident counter, then the number of articles.
inline std::string Entete(uint32_t ACompteur, uint32_t ANombre) {
  return Entier(static_cast<int32_t>(ACompteur)) + Entier(static_cast<int32_t>(ANombre));
}

// A record as the current base writes it: the article marker "ArTi" before it.
inline std::string Marque(const std::string& ARecord) { return "ArTi" + ARecord; }

// A 2-byte word and an 8-byte double, low byte first.
inline std::string Mot(uint16_t AValeur) {
  std::string octets;
  AjouterPetitBoutiste(octets, AValeur);
  return octets;
}
inline std::string Double(double AValeur) {
  std::string octets;
  AjouterPetitBoutiste(octets, std::bit_cast<uint64_t>(AValeur));
  return octets;
}

// A record of a block layout: its size in zeros, then fields put at their offsets.
struct TRecord {
  explicit TRecord(size_t ATaille) : Octets(ATaille, '\0') {}
  TRecord& A(size_t AOffset, const std::string& AOctets) {
    Octets.replace(AOffset, AOctets.size(), AOctets);
    return *this;
  }
  std::string Octets;
};

// An ANSI short string: its length byte and its Windows-1252 bytes.
inline std::string Ansi(const std::string& AOctets) {
  return std::string(1, static_cast<char>(AOctets.size())) + AOctets;
}
// A wide short string: its length word and its UTF-16 units, low byte first (only the length written:
// the record's zeros are the rest of the capacity).
inline std::string Large(const std::u16string& ATexte) {
  std::string octets = Mot(static_cast<uint16_t>(ATexte.size()));
  for (char16_t unite : ATexte) octets += Mot(static_cast<uint16_t>(unite));
  return octets;
}

// The database formatter of the class F, as the conformance and the read functions take it.
template <class F>
TFabriqueFormatter Formatter() {
  return [](TStream& AFlux) { return FormatterBase<F>(AFlux); };
}
// This product's files (UTF-8).
inline TFabriqueFormatter FormatterZYV() { return Formatter<TNetFormatterEssaiZYV>(); }

// Reads the datum through its storage object; the text of the error raised, "" when none.
inline std::string Lire(TNetXi* ANetXi, const std::string& AOctets,
                        const TFabriqueFormatter& AFormatter = FormatterZYV()) {
  try {
    LireDonnee(*ANetXi, AOctets, AFormatter);
  } catch (const std::exception& e) {
    return TexteException(e);
  }
  return "";
}

}  // namespace nv::test
