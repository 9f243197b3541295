// Storage of the family situations, professions and their links: the current layouts byte for byte
// (fixtures built by hand from their tables) and back, cut at any byte; the class chosen at the version
// boundaries (the two thresholds of a 14.0.99.5 file); the older layouts; the mandatory references of a
// link.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/support/octets.h"
#include "core/support/versions.h"
#include "model/shared/table_drv_profession.h"
#include "model/shared/table_drv_relation_profession_situation.h"
#include "model/shared/table_drv_situation.h"
#include "storage/shared/net_table_drv_situations.h"
#include "storage/shared/support/base_tables_communes_essai.h"
#include "storage/shared/support/conformite_stockage.h"
#include "storage/shared/support/records_stockes.h"

namespace nv::test {
namespace NV_FICHIER {

// Passed to each TStockageTables in these tests. The link comes after the two tables whose
// articles it refers to by Ident.
const std::vector<TNetBaseTables::TInstanciation> Tables = {&TInstanciateurProfession::Instancier,
                                                            &TInstanciateurSituation::Instancier,
                                                            &TInstanciateurRelationProfessionSituation::Instancier};

// Used for every older situation below, those of PNV_ZYV included; the profession read at the end
// keeps the default formatter of Lire.
TFabriqueFormatter FormatterTBX() { return Formatter<TNetFormatterEssaiTBX>(); }

TEST(StockageSituations, CurrentLayoutsWrittenByteForByteThenReadBackAndCutAnywhere) {
  TStockageTables f(Tables);
  TBaseXiDrv& b = *f.BaseXi;
  TypeSituation s;
  b.FSituation->InitialiserArticle(s);
  s.LibelleLong = "Mariés";
  s.LibelleCourt = "MAR";
  s.CodeSconet = "2";
  const uint32_t situation = b.FSituation->CreerCS(s);
  TypeProfession p;
  b.FProfession->InitialiserArticle(p);
  p.LibelleLong = TypeChaineCourte40("Employé");
  p.LibelleCourt = TypeChaineCourte10("EMP");
  p.CodeSconet = TypeChaineCourte2("52");
  const uint32_t profession = b.FProfession->CreerCS(p);
  TypeRelationProfessionSituation r;
  b.FRelationProfessionSituation->InitialiserArticle(r);
  // The article holds the numbers returned by CreerCS, while the stored record holds Idents, hence
  // the two trailing Entier(1) expected for the link.
  r.NumeroProfession = profession;
  r.NumeroSituation = situation;
  b.FRelationProfessionSituation->CreerCS(r);

  // Situation and link are runs of counted texts and integers, but a profession keeps fixed
  // places: a wide text of capacity n takes 2 * (n + 1) bytes. So 4 + 82 = 86 for the short label,
  // 86 + 22 = 108 for the code, and 108 + 6 = 114 for the whole record.
  const struct {
    const char* Donnee;
    std::string Attendu;
  } cas[] = {
      {"SITUATION", Entete(1, 1) + Marque(Entier(1) + Compte("Mariés") + Compte("MAR") + Compte("2"))},
      {"PROFESSION",
       Entete(1, 1) +
           Marque(
               TRecord(114).A(0, Entier(1)).A(4, Large(u"Employé")).A(86, Large(u"EMP")).A(108, Large(u"52")).Octets)},
      {"RELATIONPROFESSIONSITUATION", Entete(1, 1) + Marque(Entier(1) + Entier(1) + Entier(1))},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Donnee);
    EXPECT_EQ(Hex(EcrireDonnee(*f.NetXi(c.Donnee), FormatterZYV())), Hex(c.Attendu));
  }
  // The comparison above pins the written bytes to hand-built ones; a round trip alone would also
  // pass if reader and writer shared the same wrong layout.
  VerifierStockage(*b.FSituation, *f.NetXi("SITUATION"), FormatterZYV());
  VerifierStockage(*b.FProfession, *f.NetXi("PROFESSION"), FormatterZYV());
  VerifierStockage(*b.FRelationProfessionSituation, *f.NetXi("RELATIONPROFESSIONSITUATION"), FormatterZYV());
}

TEST(StockageSituations, TheLayoutFollowsTheProductAndVersion) {
  const struct {
    const char* Donnee;
    TypeProduitNorvane Produit;
    TypeVersion Version;
    // Needed beside the size, which cannot separate all classes: two ZYV professions both take 114
    // bytes, and all three link classes take 12.
    const char* Classe;
    int32_t Taille;
  } cas[] = {
      {"SITUATION", PNV_ZYV, Version("ZYV", 14, 0, 98, 9), "TNetSituationZYVAvant1500", 60},
      {"SITUATION", PNV_ZYV, Version("ZYV", 14, 0, 99, 5), "TNetSituationZYVAvant1600", 114},
      {"SITUATION", PNV_ZYV, Version("ZYV", 16, 0, 0, 0), "TNetSituation", 16},
      {"SITUATION", PNV_TAMBRIX, Version("TBX", 9, 9, 0, 0), "TNetSituationTBXAvant10_0_0", 52},
      {"SITUATION", PNV_TAMBRIX, Version("TBX", 10, 0, 0, 0), "TNetSituationTBXAvant11_0_0", 60},
      {"SITUATION", PNV_TAMBRIX, Version("TBX", 11, 0, 0, 0), "TNetSituationTBXAvant12_0_0", 112},
      {"SITUATION", PNV_TAMBRIX, Version("TBX", 12, 0, 0, 0), "TNetSituation", 16},
      {"PROFESSION", PNV_ZYV, Version("ZYV", 14, 0, 99, 5), "TNetProfessionZYVAvant1500", 60},
      {"PROFESSION", PNV_ZYV, Version("ZYV", 15, 0, 0, 0), "TNetProfessionZYVAvant1600", 114},
      {"PROFESSION", PNV_ZYV, Version("ZYV", 16, 0, 0, 0), "TNetProfession", 114},
      {"PROFESSION", PNV_TAMBRIX, Version("TBX", 10, 9, 0, 0), "TNetProfessionTBXAvant11_0_0", 60},
      {"PROFESSION", PNV_TAMBRIX, Version("TBX", 11, 0, 0, 0), "TNetProfession", 114},
      {"RELATIONPROFESSIONSITUATION", PNV_TAMBRIX, Version("TBX", 10, 9, 0, 0),
       "TNetRelationProfessionSituationTBXAvant11_0_0", 12},
      {"RELATIONPROFESSIONSITUATION", PNV_ZYV, Version("ZYV", 14, 0, 99, 5),
       "TNetRelationProfessionSituationZYVAvant1500", 12},
      {"RELATIONPROFESSIONSITUATION", PNV_ZYV, Version("ZYV", 15, 0, 0, 0), "TNetRelationProfessionSituation", 12},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Classe);
    // Product and version are given at construction, so each case needs its own storage.
    TStockageTables f(Tables, c.Produit, c.Version);
    EXPECT_EQ(f.NetXi(c.Donnee)->ClassName(), c.Classe);
    EXPECT_EQ(f.NetXi(c.Donnee)->TailleNetArticle(), c.Taille);
  }
  // The creation version of a profession depends on the product, 10 here but not in the default
  // storage below; that of a link is 10 in both.
  TStockageTables tbx(Tables, PNV_TAMBRIX, Version("TBX", 11, 0, 0, 0));
  EXPECT_EQ(tbx.NetXi("PROFESSION")->VersionCreation().NoVersion, 10u);
  EXPECT_EQ(tbx.NetXi("RELATIONPROFESSIONSITUATION")->VersionCreation().NoVersion, 10u);
  TStockageTables zyv(Tables);
  EXPECT_NE(zyv.NetXi("PROFESSION")->VersionCreation().NoVersion, 10u);
  EXPECT_EQ(zyv.NetXi("RELATIONPROFESSIONSITUATION")->VersionCreation().NoVersion, 10u);
}

TEST(StockageSituations, OlderSituationsAndProfessions) {
  const struct {
    const char* Cas;
    TypeProduitNorvane Produit;
    TypeVersion Version;
    // Raw record with Ident 1. Narrow texts hold one byte per accented letter, so \xE9 must come
    // back as the two-byte UTF-8 é of the expected label. Only the marks 11 record is wrapped in
    // Marque.
    std::string Situation;
    const char* Long;
    const char* Court;
    // Empty for marks 9, whose record has just two texts: the short label at 4, then the long one
    // at 9.
    const char* Code;
  } situations[] = {
      {"marks 9: the code is the short label", PNV_TAMBRIX, Version("TBX", 9, 5, 0, 0),
       TRecord(52).A(0, Entier(1)).A(4, Ansi("CEL")).A(9, Ansi("C\xE9libataire")).Octets, "Célibataire", "CEL", ""},
      {"marks 10", PNV_TAMBRIX, Version("TBX", 10, 5, 0, 0),
       TRecord(60).A(0, Entier(1)).A(4, Ansi("Veuf")).A(45, Ansi("VEU")).A(56, Ansi("5")).Octets, "Veuf", "VEU", "5"},
      {"marks 11", PNV_TAMBRIX, Version("TBX", 11, 5, 0, 0),
       Marque(TRecord(112).A(0, Entier(1)).A(4, Large(u"Pacsé")).A(86, Large(u"PAC")).A(108, Large(u"7")).Octets),
       "Pacsé", "PAC", "7"},
      {"14 format", PNV_ZYV, Version("ZYV", 14, 0, 0, 0),
       TRecord(60).A(0, Entier(1)).A(4, Ansi("Divorc\xE9")).A(45, Ansi("DIV")).A(56, Ansi("4")).Octets, "Divorcé",
       "DIV", "4"},
      {"15 format", PNV_ZYV, Version("ZYV", 14, 0, 99, 5),
       TRecord(114).A(0, Entier(1)).A(4, Large(u"Séparé")).A(86, Large(u"SEP")).A(108, Large(u"6")).Octets, "Séparé",
       "SEP", "6"},
  };
  for (const auto& c : situations) {
    SCOPED_TRACE(c.Cas);
    TStockageTables f(Tables, c.Produit, c.Version);
    // An empty result means that no error was reported; the assertion stops here because the lines
    // below need the article to exist.
    ASSERT_EQ(Lire(f.NetXi("SITUATION"), Entete(1, 1) + c.Situation, FormatterTBX()), "");
    // Get takes a number, so the Ident read from the file is translated first.
    const TypeSituation s = f.BaseXi->FSituation->Get(f.BaseXi->FSituation->IdentEnNumero(1));
    EXPECT_EQ(s.LibelleLong, c.Long);
    EXPECT_EQ(s.LibelleCourt, c.Court);
    EXPECT_EQ(s.CodeSconet, c.Code);
  }
  // A 14.0.99.5 profession is read in the ANSI layout; a code of three characters keeps two.
  TStockageTables f(Tables, PNV_ZYV, Version("ZYV", 14, 0, 99, 5));
  // The header announces one record and its first value follows the Ident, 2 here. The code starts
  // at 56, after 4 + 41 + 11 bytes, and "231" fills the three bytes there; CodeSconet holds two
  // characters, which leaves "23".
  ASSERT_EQ(
      Lire(f.NetXi("PROFESSION"),
           Entete(2, 1) + TRecord(60).A(0, Entier(2)).A(4, Ansi("Cadre")).A(45, Ansi("CAD")).A(56, Ansi("231")).Octets),
      "");
  const TypeProfession p = f.BaseXi->FProfession->Get(f.BaseXi->FProfession->IdentEnNumero(2));
  EXPECT_EQ(static_cast<std::string>(p.LibelleLong), "Cadre");
  EXPECT_EQ(static_cast<std::string>(p.LibelleCourt), "CAD");
  EXPECT_EQ(static_cast<std::string>(p.CodeSconet), "23");
}

// Both references of a link are mandatory: an Ident 0 reports the unresolved reference.
TEST(StockageSituations, ALinkNeedsItsProfessionAndSituation) {
  TStockageTables f(Tables);
  // No profession or situation is created, and both references are 0.
  const std::string texte =
      Lire(f.NetXi("RELATIONPROFESSIONSITUATION"), Entete(1, 1) + Marque(Entier(1) + Entier(0) + Entier(0)));
  // Both class names must appear in the same text, so a failure on the first reference must not
  // hide the second.
  for (const char* attendu : {"TXiProfession", "TXiSituation", "IDENT = 0"})
    EXPECT_NE(texte.find(attendu), std::string::npos) << texte;
}

}  // namespace NV_FICHIER
}  // namespace nv::test
