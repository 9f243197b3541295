// A base file of the 15 format made from a new base of the current format, for the tests of the loading
// of older bases: the 15 signature and the version in the file header, the parameter section in its
// older record (parametres_zyv_stockes.h), the shared parameter datum as it was, every table empty (the
// predefined articles are made again when a base before 16 loads), but the tables a test gives records of.
// Base files of the 16 versions before 16.0.3 made the same way: the version in the header, the older
// form of the parameter blocks and of the tables that changed since.
//
// Header only; one thread.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>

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
// records (u32 each); the base header is the count of data. Every table is empty unless ADonnees gives
// it by name. The data ADonnees gives of tables that only older files hold (the former establishments)
// follow the base establishments ("ETABLISSEMENTBASE"), which they become, before the tables that refer
// to them; the count of data counts them.
inline std::string FichierFormat15(const std::string& A16, const TypeVersion& AVersion,
                                   const std::map<std::string, TDonnee15>& ADonnees = {}) {
  std::map<std::string, TDonnee15> anciennes = ADonnees;
  ParcourirBlocs(A16, [&](const std::string&, const std::string& ANom, const std::string&, const std::string&) {
    anciennes.erase(ANom);
  });
  const auto bloc = [](const std::string& ANom, const TDonnee15& ADonnee) {
    return Compte("DATA") + Compte(ANom) + Compte(ADonnee.Classe) +
           Card(static_cast<uint32_t>(ADonnee.Contenu.size())) + ADonnee.Contenu;
  };
  std::string o = Mot16(3340) + A16.substr(2, 258) + Card(AVersion.NoVersion) + Card(AVersion.NoSousVersion) +
                  Card(AVersion.NoRelease) + Card(AVersion.NoSousRelease) +
                  Card(LirePetitBoutiste<uint32_t>(A16.data() + 276) + static_cast<uint32_t>(anciennes.size()));
  ParcourirBlocs(A16, [&](const std::string& AGenre, const std::string& ANom, const std::string& AClasse,
                          const std::string& AContenu) {
    if (AGenre == "PARAM") {
      o += BlocParametresAncien(AVersion);
    } else if (auto d = ADonnees.find(ANom); d != ADonnees.end()) {
      o += bloc(ANom, d->second);
    } else {
      o += BlocVide(ANom, AClasse, AContenu);
    }
    if (ANom == "ETABLISSEMENTBASE")
      for (const auto& [nom, donnee] : anciennes) o += bloc(nom, donnee);
  });
  return o;
}

// A datum of A16 (its size and content, as `ParcourirBlocs` gives it) in an older layout of its records:
// the datum of that name and class AClasse whose records are the current ones without their last
// AOctetsRetires bytes (AFin, when not empty, what those bytes must be). Its content: the ident counter
// and the count, then the records, each from its marker "ArTi" to the next one.
inline std::string DonneeSansFinDeRecords(const std::string& ANom, const std::string& AClasse,
                                          const std::string& AContenu, size_t AOctetsRetires,
                                          const std::string& AFin = {}) {
  std::string contenu = AContenu.substr(4, 8);
  size_t debut = AContenu.find("ArTi", 12);
  while (debut != std::string::npos) {
    const size_t suivant = AContenu.find("ArTi", debut + 4);
    const std::string record =
        AContenu.substr(debut, (suivant == std::string::npos ? AContenu.size() : suivant) - debut);
    EXPECT_GT(record.size(), 4 + AOctetsRetires) << ANom;
    if (!AFin.empty()) {
      EXPECT_EQ(record.substr(record.size() - AOctetsRetires), AFin) << ANom;
    }
    contenu += record.substr(0, record.size() - AOctetsRetires);
    debut = suivant;
  }
  return Compte("DATA") + Compte(ANom) + Compte(AClasse) + Card(static_cast<uint32_t>(contenu.size())) + contenu;
}

// The course-resource relations of A16 in the layout before 16.0.3: without the owner teacher (the
// cardinal that ends each record now).
inline std::string RelationsCoursRessourceAvant1603(const std::string& AContenu) {
  return DonneeSansFinDeRecords("RELATIONCOURSRESSOURCE", "TNetRelationCoursRessourceZYVAvant16_0_3", AContenu, 4);
}

// The file of a 16.0.2 version made from A16, the bytes of a base written in the current format: the
// version in the file header and the course-resource relations in their layout before 16.0.3 (the
// teacher authorisations of 16.0.2 versions before 16.0.2.4 are stored as the current ones).
inline std::string FichierFormat16Avant1603(const std::string& A16, const TypeVersion& AVersion) {
  std::string o = A16.substr(0, 260) + Card(AVersion.NoVersion) + Card(AVersion.NoSousVersion) +
                  Card(AVersion.NoRelease) + Card(AVersion.NoSousRelease) + A16.substr(276, 4);
  ParcourirBlocs(A16, [&](const std::string& AGenre, const std::string& ANom, const std::string& AClasse,
                          const std::string& AContenu) {
    if (AGenre == "PARAM")
      o += Compte("PARAM") + Card(static_cast<uint32_t>(AContenu.size())) + AContenu;
    else if (ANom == "RELATIONCOURSRESSOURCE")
      o += RelationsCoursRessourceAvant1603(AContenu);
    else
      o += Compte("DATA") + Compte(ANom) + Compte(AClasse) + AContenu;
  });
  return o;
}

// The file of a 16 version before 16.0.2 made from A16, the bytes of a base written in the current
// format: the version in the file header, and the parameter section in the form of those versions (its
// other blocks as they are): the properties block ("PROP") without the identity card, canary, reserve
// and canary that end it now; the automatic tasks block ("PTA") without its two exports of the ENT (what
// follows its sixth canary); the labels block ("LIBL") with the extraction labels after the canary that
// ends its hours: ANombreLibellesExtraction empty texts and a canary. Each block runs from its counted
// name to the counted name of the block that follows it in the section. The tables whose layout changed
// since in their older layout: a base establishment without its digital-workspace folder (the empty
// counted text that ends each record now), a teacher's authorisation without its automatic
// disconnection and its delay (the flag and the cardinal that end each record now), the course-resource
// relations as before 16.0.3; the others as they are.
inline std::string FichierFormat16Avant1602(const std::string& A16, const TypeVersion& AVersion,
                                            size_t ANombreLibellesExtraction) {
  const auto bloc = [](const std::string& AParametres, const char* ANom, const char* ASuivant) {
    const size_t debut = AParametres.find(Compte(ANom));
    const size_t fin = AParametres.find(Compte(ASuivant), debut);
    EXPECT_NE(debut, std::string::npos) << ANom;
    EXPECT_NE(fin, std::string::npos) << ASuivant;
    return std::pair<size_t, size_t>(debut, fin);
  };
  // The position just past the canary of rank ARang (from 1) of [ADebut, AFin); npos when fewer.
  const auto apresCanary = [](const std::string& AParametres, size_t ADebut, size_t AFin, int ARang) {
    size_t position = ADebut;
    for (int rang = 1; rang <= ARang; ++rang) {
      position = AParametres.find(Canary, position);
      if (position == std::string::npos || position >= AFin) return std::string::npos;
      position += Canary.size();
    }
    return position;
  };
  const auto ancienne = [&](std::string AParametres) {
    // From the last block to the first, so that each block's bounds hold when it is changed.
    const auto [libelles, finLibelles] = bloc(AParametres, "LIBL", "RESS");
    const size_t apresHoraires = apresCanary(AParametres, libelles, finLibelles, 2);
    EXPECT_NE(apresHoraires, std::string::npos) << "LIBL";
    std::string extraction;
    for (size_t i = 0; i < ANombreLibellesExtraction; ++i) extraction += Compte("");
    AParametres.insert(apresHoraires, extraction + Canary);
    const auto [taches, finTaches] = bloc(AParametres, "PTA", "PGEP");
    const size_t apresArchivage = apresCanary(AParametres, taches, finTaches, 6);
    EXPECT_NE(apresArchivage, std::string::npos) << "PTA";
    AParametres.erase(apresArchivage, finTaches - apresArchivage);
    const auto [proprietes, finProprietes] = bloc(AParametres, "PROP", "GRL");
    // The end: the card (a counted text), a canary, the reserve (an empty counted text), a canary.
    const std::string fin = Canary + Compte("") + Canary;
    EXPECT_EQ(AParametres.substr(finProprietes - fin.size(), fin.size()), fin) << "PROP";
    const size_t finCarte = finProprietes - fin.size();
    size_t carte = std::string::npos;
    for (size_t position = proprietes; position + 4 <= finCarte; ++position)
      if (LirePetitBoutiste<uint32_t>(AParametres.data() + position) == finCarte - position - 4) carte = position;
    EXPECT_NE(carte, std::string::npos) << "PROP";
    AParametres.erase(carte, finProprietes - carte);
    return AParametres;
  };
  std::string o = A16.substr(0, 260) + Card(AVersion.NoVersion) + Card(AVersion.NoSousVersion) +
                  Card(AVersion.NoRelease) + Card(AVersion.NoSousRelease) + A16.substr(276, 4);
  ParcourirBlocs(A16, [&](const std::string& AGenre, const std::string& ANom, const std::string& AClasse,
                          const std::string& AContenu) {
    if (AGenre == "PARAM") {
      const std::string parametres = ancienne(AContenu);
      o += Compte("PARAM") + Card(static_cast<uint32_t>(parametres.size())) + parametres;
    } else if (ANom == "ETABLISSEMENTBASE") {
      o += DonneeSansFinDeRecords(ANom, "TNetEtablissementBaseAvant1602", AContenu, 4, Compte(""));
    } else if (ANom == "AUTORISATIONPROFESSEUR") {
      o += DonneeSansFinDeRecords(ANom, "TNetAutorisationProfesseurZYVAvant1602", AContenu, 5);
    } else if (ANom == "RELATIONCOURSRESSOURCE") {
      o += RelationsCoursRessourceAvant1603(AContenu);
    } else {
      o += Compte("DATA") + Compte(ANom) + Compte(AClasse) + AContenu;
    }
  });
  return o;
}

}  // namespace nv::test
