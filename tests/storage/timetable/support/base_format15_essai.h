// A base file of the 15 format made from a new base of the current format, for the tests of the loading
// of older bases: the 15 signature and the version in the file header, the parameter section in its
// older record (parametres_zyv_stockes.h), the shared parameter datum as it was, every table empty (the
// predefined articles are made again when a base before 16 loads), but the tables a test gives records of.
//
// Header only; one thread.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "core/octets.h"
#include "core/support/octets.h"
#include "core/type_version.h"
#include "storage/timetable/support/parametres_zyv_stockes.h"

namespace nv::test {

// The blocks of A16, the bytes of a file written in the current format, in their order: the parameter
// section (kind "PARAM", AContenu its bytes) and each datum (kind "DATA", its name and class, AContenu its
// size and its bytes). Layout after the 280 bytes of header: blocks of kind (counted string), then for a
// datum its name and class (counted strings), then the size (u32) and the content.
inline void ParcourirBlocs(
    const std::string& A16,
    const std::function<void(const std::string& AGenre, const std::string& ANom, const std::string& AClasse,
                             const std::string& AContenu)>& AAction) {
  size_t position = 280;
  auto compte = [&]() {
    const uint32_t n = LirePetitBoutiste<uint32_t>(A16.data() + position);
    std::string texte = A16.substr(position + 4, n);
    position += 4 + n;
    return texte;
  };
  while (position + 4 <= A16.size()) {
    const std::string genre = compte();
    if (genre == "PARAM") {
      const uint32_t taille = LirePetitBoutiste<uint32_t>(A16.data() + position);
      AAction(genre, {}, {}, A16.substr(position + 4, taille));
      position += 4 + taille;
      continue;
    }
    EXPECT_EQ(genre, "DATA");
    if (genre != "DATA") return;
    const std::string nom = compte();
    const std::string classe = compte();
    const uint32_t taille = LirePetitBoutiste<uint32_t>(A16.data() + position);
    const std::string contenu = A16.substr(position, 4 + taille);
    position += 4 + taille;
    AAction(genre, nom, classe, contenu);
  }
}

// The parameter section of an older file of that version (its older record), as a block.
inline std::string BlocParametresAncien(const TypeVersion& AVersion) {
  const std::string record = RecordAncien({AVersion});
  return Compte("PARAM") + Card(static_cast<uint32_t>(record.size())) + record;
}
// A datum of A16 emptied (ident counter and count 0), but the shared parameter blocks ("PARAMBASE"),
// which keep their content.
inline std::string BlocVide(const std::string& ANom, const std::string& AClasse, const std::string& AContenu) {
  return Compte("DATA") + Compte(ANom) + Compte(AClasse) +
         (ANom == "PARAMBASE" ? AContenu : Card(8) + Card(0) + Card(0));
}

// A datum of a 15 file given by a test: the storage class its block names and its content (the ident
// counter, the count of records, the records of the 15 layout, unmarked).
struct TDonnee15 {
  std::string Classe;
  std::string Contenu;
};

// The file of the 15 format of version AVersion made from A16, the bytes of a new base written in the
// current format. Layout: signature (u16), 2 bytes, the application's short string (256 bytes), the four
// version numbers (u32 each), the 4-byte base header, then blocks: kind, name and class (counted
// strings), size (u32), content; the content of an empty table is its ident counter and its count of
// records (u32 each). Every table is empty unless ADonnees gives it by name.
inline std::string FichierFormat15(const std::string& A16, const TypeVersion& AVersion,
                                   const std::map<std::string, TDonnee15>& ADonnees = {}) {
  std::string o = Mot16(3340) + A16.substr(2, 258) + Card(AVersion.NoVersion) + Card(AVersion.NoSousVersion) +
                  Card(AVersion.NoRelease) + Card(AVersion.NoSousRelease) + A16.substr(276, 4);
  ParcourirBlocs(A16, [&](const std::string& AGenre, const std::string& ANom, const std::string& AClasse,
                          const std::string& AContenu) {
    if (AGenre == "PARAM") {
      o += BlocParametresAncien(AVersion);
    } else if (auto d = ADonnees.find(ANom); d != ADonnees.end()) {
      o += Compte("DATA") + Compte(ANom) + Compte(d->second.Classe) +
           Card(static_cast<uint32_t>(d->second.Contenu.size())) + d->second.Contenu;
    } else {
      o += BlocVide(ANom, AClasse, AContenu);
    }
  });
  return o;
}

}  // namespace nv::test
