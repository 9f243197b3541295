// A base file of the paged format of versions 10 to 13 written by hand, for the tests of its reader and
// of the loading of such bases: the bytes laid out field by field from the format's description (not
// from the reader's structures), so that a reader that strays from the layout fails its tests.
//
// Layout (little-endian, packed): 20 bytes of sizes (signature 0xBDED, 2 unread bytes, the sizes of the
// base header, of the parameter section, of a table header (208) and of a page header (8)); the base
// header (the version: the application's ANSI short string of capacity 255, four u32; then the number of
// tables N, of which the reader takes N - 1); the parameter section; the table headers (name as an ANSI
// short string of capacity 131, the record size, the offsets of the first and last pages, 16 u32 of
// which the first is the ident counter); then the pages of each table in order: the page's size (header
// included), the offset of the next page (0 for the last), the records back to back.
//
// Header only; one thread.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/support/octets.h"
#include "core/type_version.h"

namespace nv::test {

// A table of a version-10 file: its stored name, its ident counter, the records of each of its pages in
// chain order (each record of the table's storage size), and the record size its header states (the
// reader does not use it; 0: the size of the table's first record).
struct TTable10 {
  std::string Nom;
  uint32_t Compteur = 0;
  std::vector<std::vector<std::string>> Pages;
  uint32_t TailleArticle = 0;
};

namespace format10 {
inline std::string Mot16(uint16_t AValeur) {
  std::string o;
  AjouterPetitBoutiste(o, AValeur);
  return o;
}
// An ANSI short string of capacity N: its length byte, its bytes, zeros (a longer text is cut).
inline std::string Courte(const std::string& ATexte, size_t N) {
  const std::string texte = ATexte.substr(0, N);
  return std::string(1, static_cast<char>(texte.size())) + texte + std::string(N - texte.size(), '\0');
}
}  // namespace format10

// The 272 bytes of a version as the base header holds it.
inline std::string Version10(const TypeVersion& AVersion) {
  return format10::Courte(NomApplicationEnString(AVersion), 255) + Entier(static_cast<int32_t>(AVersion.NoVersion)) +
         Entier(static_cast<int32_t>(AVersion.NoSousVersion)) + Entier(static_cast<int32_t>(AVersion.NoRelease)) +
         Entier(static_cast<int32_t>(AVersion.NoSousRelease));
}

// The file of version AVersion announcing ANombreTables tables, with the parameter section AParametres,
// the headers of ATables in their order, then their pages one after the other. ATailleEnteteBase is the
// base header's size the file states (276 unless a test gives a damaged one).
inline std::string Fichier10(const TypeVersion& AVersion, uint32_t ANombreTables, const std::vector<TTable10>& ATables,
                             const std::string& AParametres = {}, int32_t ATailleEnteteBase = 276) {
  std::string o = format10::Mot16(0xBDED) + format10::Mot16(0) + Entier(ATailleEnteteBase) +
                  Entier(static_cast<int32_t>(AParametres.size())) + Entier(208) + Entier(8);
  o += Version10(AVersion) + Entier(static_cast<int32_t>(ANombreTables)) + AParametres;
  int32_t position = static_cast<int32_t>(o.size() + 208 * ATables.size());
  std::string pages;
  for (const TTable10& t : ATables) {
    const int32_t premiere = t.Pages.empty() ? 0 : position;
    int32_t derniere = 0;
    for (size_t p = 0; p < t.Pages.size(); ++p) {
      std::string contenu;
      for (const std::string& r : t.Pages[p]) contenu += r;
      const int32_t taille = static_cast<int32_t>(8 + contenu.size());
      const bool fin = p + 1 == t.Pages.size();
      pages += Entier(taille) + Entier(fin ? 0 : position + taille) + contenu;
      derniere = position;
      position += taille;
    }
    uint32_t tailleArticle = t.TailleArticle;
    if (tailleArticle == 0 && !t.Pages.empty() && !t.Pages.front().empty())
      tailleArticle = static_cast<uint32_t>(t.Pages.front().front().size());
    o += format10::Courte(t.Nom, 131) + Entier(static_cast<int32_t>(tailleArticle)) + Entier(premiere) +
         Entier(derniere) + Entier(static_cast<int32_t>(t.Compteur)) + std::string(15 * 4, '\0');
  }
  return o + pages;
}

}  // namespace nv::test
