// Storage of the external files ("FICHIEREXTERNE"): the article field by field byte for byte (built by
// hand from its table, a 5 GB size included) with and without article marker, the marker rule by
// product and version, the root folders by kind, the configuration made again after a read and a save
// under another name, and when the external-file service's double is asked to re-apply or empty the
// pending files.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "core/support/octets.h"
#include "core/support/versions.h"
#include "model/shared/support/configuration_fichiers_essai.h"
#include "model/shared/table_cp_fichier_externe.h"
#include "storage/shared/net_table_cp_fichier_externe.h"
#include "storage/shared/support/base_tables_communes_essai.h"
#include "storage/shared/support/records_stockes.h"

namespace nv::test {
namespace NV_FICHIER {

// Builds external-file articles in memory, writes them through the net table, and compares the
// bytes with fixtures assembled by hand from the helpers below. The same fixtures are then fed
// back to fresh bases, so writing and reading are checked against one description of the layout.
// Product, version and base states are given when the TStockageTables is constructed, and they
// decide both the marker and the side effects. Those side effects are observed through two
// doubles: the service's list of calls and the configuration maker's counter, which has to be
// installed before the read or write it counts.
const std::vector<TNetBaseTables::TInstanciation> Fichiers = {&TInstanciateurFichierExterneDRV::Instancier};

// Needs more than 32 bits: 5368709120 is 0x140000000, and keeping only the low half would give
// 1073741824. The LL suffix makes the product 64-bit from the first multiplication, where plain
// int would overflow.
constexpr int64_t CinqGo = 5LL * 1024 * 1024 * 1024;
const std::string Empreinte = "0123456789ABCDEF0123456789ABCDEF";

// Eight bytes, lowest first: CinqGo gives 00 00 00 40 01 00 00 00.
std::string Int64(int64_t AValeur) {
  std::string octets;
  AjouterPetitBoutiste(octets, static_cast<uint64_t>(AValeur));
  return octets;
}
// The stored article in its order: ident, kind, path, size, digest.
std::string NetFichier(uint32_t AIdent, uint32_t AGenre, const std::string& AChemin, int64_t ATaille,
                       const std::string& AChecksum) {
  // The two strings vary in length, so the position of the size and of the digest depends on the
  // path. Any change of order here must follow the stored layout.
  return Entier(AIdent) + Entier(AGenre) + Compte(AChemin) + Int64(ATaille) + Compte(AChecksum);
}

// Initialises the article before setting its fields, so the values given here are the ones that
// reach CreerCS. In a new base the first two calls yield idents 1 and 2, which the expected bytes
// rely on.
uint32_t Fichier(TStockageTables& F, uint32_t AGenre, const std::string& AChemin, int64_t ATaille,
                 const std::string& AChecksum) {
  TypeFichierExterne fichier;
  F.BaseXi->FFichierExterne->InitialiserArticle(fichier);
  fichier.Genre = AGenre;
  fichier.CheminRelatif = AChemin;
  fichier.Taille = ATaille;
  fichier.Checksum = AChecksum;
  return F.BaseXi->FFichierExterne->CreerCS(fichier);
}

// Gives null when the base was built with another class for this table, so F must come from the
// Fichiers list.
TNetFichiersExternesDRV* NetFichiers(TStockageTables& F) {
  // varies: the net base names its net tables, each of its own class
  return dynamic_cast<TNetFichiersExternesDRV*>(F.NetXi("FICHIEREXTERNE"));
}

// The kinds are set by their constants but expected as the literals 2 and 3, which pins the stored
// numbers. The two paths use different separators and both must come back unchanged. The second
// article covers a zero size and an empty digest.
TEST(StockageFichierExterne, ArticlesWrittenFieldByFieldThenReadBack) {
  TStockageTables f(Fichiers);
  Fichier(f, GFEX_LettreType, "Modeles\\Convocation.rtf", CinqGo, Empreinte);
  Fichier(f, GFEX_LettreEnvoyee, "2024/Bulletin élève.pdf", 0, "");
  const std::string attendu = Entete(2, 2) + Marque(NetFichier(1, 2, "Modeles\\Convocation.rtf", CinqGo, Empreinte)) +
                              Marque(NetFichier(2, 3, "2024/Bulletin élève.pdf", 0, ""));
  const std::string octets = EcrireDonnee(*f.NetXi("FICHIEREXTERNE"), FormatterZYV());
  EXPECT_EQ(Hex(octets), Hex(attendu));
  // The fixed part alone: ident 4, kind 4, path count 4, size 8 and digest count 4 make 24,
  // whatever the strings hold.
  EXPECT_EQ(f.NetXi("FICHIEREXTERNE")->TailleNetArticle(), 24);

  TStockageTables g(Fichiers);
  ASSERT_EQ(Lire(g.NetXi("FICHIEREXTERNE"), octets), "");
  const auto fichiers = ArticlesParIdent(*g.BaseXi->FFichierExterne);
  ASSERT_EQ(fichiers.size(), 2u);
  EXPECT_EQ(fichiers.at(1).Taille, CinqGo);
  EXPECT_EQ(fichiers.at(1).CheminRelatif, "Modeles\\Convocation.rtf");
  EXPECT_EQ(fichiers.at(1).Checksum, Empreinte);
  EXPECT_EQ(fichiers.at(2).Genre, GFEX_LettreEnvoyee);
  EXPECT_EQ(fichiers.at(2).CheminRelatif, "2024/Bulletin élève.pdf");
  // Writing again what was read must give the same bytes, which also covers the fields not
  // compared one by one above.
  EXPECT_EQ(EcrireDonnee(*g.NetXi("FICHIEREXTERNE"), FormatterZYV()), octets);
}

TEST(StockageFichierExterne, TheMarkerFollowsTheProductAndVersion) {
  const struct {
    TypeProduitNorvane Produit;
    TypeVersion Version;
    bool Marque;
  } cas[] = {
      {PNV_ZYV, Version("ZYV", 15, 9, 9, 9), false},
      {PNV_ZYV, Version("ZYV", 16, 0, 0, 0), true},
      {PNV_ZYV, Version("ZYV", 16, 0, 0, 7), true},
      {PNV_TAMBRIX, Version("TBX", 10, 99, 99, 99), false},
      {PNV_TAMBRIX, Version("TBX", 11, 0, 0, 0), true},
      // The shared school product's other tables have markers; this one has none.
      {PNV_DRAVON, Version("DRV", 20, 0, 0, 0), false},
      {PNV_QV, Version("QV", 9, 0, 0, 0), false},
      {PNV_NONASSIGNE, Version("", 16, 0, 3, 1), false},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(std::to_string(c.Produit) + " " + std::to_string(c.Version.NoVersion));
    TStockageTables f(Fichiers, c.Produit, c.Version);
    ASSERT_NE(f.NetXi("FICHIEREXTERNE"), nullptr);
    EXPECT_EQ(f.NetXi("FICHIEREXTERNE")->InfosArticle().GestionCanaryArticle, c.Marque);
    // The same article read with the marker the rule says, or without.
    const std::string article = NetFichier(4, 2, "a.rtf", CinqGo, Empreinte);
    // The header announces 4 as the last ident and one article. With the wrong rule, the marker's
    // bytes would be taken for the ident, or the ident for a marker, so the lookup of article 4
    // below depends on the rule being applied.
    ASSERT_EQ(Lire(f.NetXi("FICHIEREXTERNE"), Entete(4, 1) + (c.Marque ? Marque(article) : article)), "");
    const auto fichiers = ArticlesParIdent(*f.BaseXi->FFichierExterne);
    ASSERT_EQ(fichiers.size(), 1u);
    EXPECT_EQ(fichiers.at(4).Taille, CinqGo);
  }
}

// Same product at a version where the class used by the other tests expects a marker; here the
// other instantiator is given, so the difference comes from the class and not from the version.
TEST(StockageFichierExterne, TheProductsClassHasNoMarker) {
  TStockageTables f({&TInstanciateurFichierExterne::Instancier}, PNV_ZYV, VersionEcritureEssai());
  TNetXi* netXi = f.NetXi("FICHIEREXTERNE");
  ASSERT_NE(netXi, nullptr);
  EXPECT_EQ(netXi->ClassName(), "TNetFichierExterne");
  EXPECT_FALSE(netXi->InfosArticle().GestionCanaryArticle);
}

TEST(StockageFichierExterne, RootFolderOfEachKind) {
  TStockageTables f(Fichiers);
  InstallerConfigurationEssai(*f.BaseXi->FFichierExterne, "/srv/base");
  const struct {
    uint32_t Genre;
    bool Resultat;
    const char* Chemin;
  } cas[] = {
      {0, false, ""}, {1, true, ""}, {2, true, "/srv/base/Modeles"}, {3, true, "/srv/base/Envoyees"}, {4, false, ""}};
  for (const auto& c : cas) {
    // Starts non-empty to show that a refused kind clears the output as well. Kind 1 succeeds with
    // an empty folder, so a caller must look at the result and not at the path to tell it from
    // kinds 0 and 4.
    std::string chemin = "avant";
    EXPECT_EQ(NetFichiers(f)->CheminRacinePourGenre(c.Genre, chemin), c.Resultat) << c.Genre;
    EXPECT_EQ(chemin, c.Chemin) << c.Genre;
  }
}

// --- the configuration and the pending files ----------------------------------------------------------

TEST(StockageFichierExterne, TheServiceReappliesThePendingFilesAfterAReadOfTheCurrentVersionOnly) {
  const std::string article = NetFichier(1, 2, "a.rtf", 10, Empreinte);
  const struct {
    const char* Nom;
    TypeVersion Version;
    TypeEtatsBase Etats;
    bool AvecService;
    std::vector<std::string> Appels;
  } cas[] = {
      {"the version written", VersionEcritureEssai(), {}, true, {"Restaurer 2"}},
      {"its fourth number aside", Version("ZYV", 16, 0, 3, 9), {}, true, {"Restaurer 2"}},
      {"an older version", Version("ZYV", 16, 0, 2, 0), {}, true, {}},
      {"a newer version", Version("ZYV", 16, 1, 0, 0), {}, true, {}},
      {"a load from a stream", VersionEcritureEssai(), TypeEtatsBase{ebEnChargementDepuisStream}, true, {}},
      {"no service registered", VersionEcritureEssai(), {}, false, {}},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Nom);
    TStockageTables f(Fichiers, PNV_ZYV, c.Version, c.Etats, c.AvecService);
    // Installed before the read so that its counter starts from zero and sees the configuration
    // made by that read.
    auto* instanciateur = InstallerConfigurationEssai(*f.BaseXi->FFichierExterne, "/srv/base");
    ASSERT_EQ(Lire(f.NetXi("FICHIEREXTERNE"),
                   Entete(2, 2) + Marque(article) + Marque(NetFichier(2, 3, "b.pdf", 20, Empreinte))),
              "");
    // Called once the articles are in memory.
    EXPECT_EQ(f.Service->Appels, c.Appels);
    // The configuration is made again for the base after every read.
    EXPECT_EQ(instanciateur->FNombre, 1);
    // Stops here on null, since the next line dereferences it.
    ASSERT_NE(instanciateur->FDerniere, nullptr);
    EXPECT_EQ(instanciateur->FDerniere->FNomBase, f.NetBase->GetNomBase());
  }
}

// The number in "Vider 1" matches the single article created. The configuration is made again when
// saving under another name, but not for an ordinary save.
TEST(StockageFichierExterne, AWriteEmptiesThePendingFilesUnlessTheCopyIsNotOwned) {
  const struct {
    const char* Nom;
    TypeEtatsBase Etats;
    std::vector<std::string> Appels;
    int Configurations;
  } cas[] = {
      {"a save", {}, {"Vider 1"}, 0},
      {"a save under another name", TypeEtatsBase{ebEnEnregistrerSous}, {"Vider 1"}, 1},
      {"a copy not owned", TypeEtatsBase{ebCopieNonProprietaire}, {}, 0},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Nom);
    TStockageTables f(Fichiers, PNV_ZYV, VersionEcritureEssai(), c.Etats);
    auto* instanciateur = InstallerConfigurationEssai(*f.BaseXi->FFichierExterne, "/srv/base");
    Fichier(f, 2, "a.rtf", 1, "");
    // Taken just before the write, so that the difference counts the configurations made by the
    // write alone.
    const int avant = instanciateur->FNombre;
    // The bytes are dropped: what matters here is what the write asks of the doubles.
    EcrireDonnee(*f.NetXi("FICHIEREXTERNE"), FormatterZYV());
    EXPECT_EQ(f.Service->Appels, c.Appels);
    EXPECT_EQ(instanciateur->FNombre - avant, c.Configurations);
  }
}

TEST(StockageFichierExterne, ANewBaseMakesItsConfiguration) {
  TStockageTables f(Fichiers);
  auto* instanciateur = InstallerConfigurationEssai(*f.BaseXi->FFichierExterne, "/srv/base");
  // Called directly, with no read or write before it, so the single configuration can come from
  // nowhere else.
  f.NetXi("FICHIEREXTERNE")->ConfigurationSurCreationBase();
  EXPECT_EQ(instanciateur->FNombre, 1);
  EXPECT_TRUE(f.Service->Appels.empty());
}

TEST(StockageFichierExterne, TruncatedArticlesAreRefused) {
  const std::string donnee = Entete(2, 2) + Marque(NetFichier(1, 2, "a.rtf", CinqGo, Empreinte)) +
                             Marque(NetFichier(2, 2, "b.rtf", 1, Empreinte));
  // The three cuts fall in different fields: the last byte of the digest; the middle of the second
  // size, since the digest and its count take 36 of the 40 bytes removed; and the kind of the
  // first article, 6 bytes after the 8-byte header and the 4-byte marker.
  for (size_t coupure : {donnee.size() - 1, donnee.size() - 40, size_t{8 + 4 + 6}}) {
    TStockageTables f(Fichiers);
    EXPECT_THROW(LireDonnee(*f.NetXi("FICHIEREXTERNE"), donnee.substr(0, coupure), FormatterZYV()),
                 EExceptionLectureFichier)
        << coupure;
    // Nothing was asked of the service for a refused read.
    EXPECT_TRUE(f.Service->Appels.empty());
  }
}

// The seeds of fuzz/storage_tables_communes_fuzz.cpp for the external files (first byte 5 and 6).
TEST(StockageFichierExterne, DISABLED_WriteFuzzSeeds) {
  // The DISABLED_ prefix keeps this out of normal runs; it has to be requested explicitly, with
  // the variable naming an existing folder, because ofstream creates files but not directories.
  const char* dossier = std::getenv("NV_CORPUS_STOCKAGE_TABLES_COMMUNES");
  ASSERT_NE(dossier, nullptr);
  const std::string article = NetFichier(1, 2, "Modeles\\a.rtf", CinqGo, Empreinte);
  const std::vector<std::pair<const char*, std::string>> graines = {
      {"fichier_marque.bin", H("05") + Entete(1, 1) + Marque(article)},
      {"fichier_sans_marque.bin", H("06") + Entete(1, 1) + article},
  };
  // Binary mode keeps the bytes as they are on platforms that translate line ends.
  for (const auto& [nom, octets] : graines) std::ofstream(std::string(dossier) + "/" + nom, std::ios::binary) << octets;
}

}  // namespace NV_FICHIER
}  // namespace nv::test
