// Storage of the medical acts ("ACTEMEDICAL"): the 86-byte current layout byte for byte and back
// (fixtures built by hand from its table, an empty label included), the 48-byte layout of the marks
// product's bases older than 11.0.0 (labels cut to 40 characters), the class chosen at the boundary,
// the datum's creation version, and bad input.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "core/support/octets.h"
#include "core/support/versions.h"
#include "model/shared/table_drv_medical.h"
#include "storage/shared/net_table_drv_acte_medical.h"
#include "storage/shared/support/base_tables_communes_essai.h"
#include "storage/shared/support/records_stockes.h"

namespace nv::test {
namespace NV_FICHIER {

// Checks the two stored layouts of a medical act, an ident followed by a label, against records
// built by hand at fixed offsets. The product and version given to the base choose the net class,
// and with it the record size, the label's encoding and whether articles carry a marker. Data goes
// from the model to bytes and back for the current layout; the older one is read, then written
// again in the current form. Damaged input takes one of two paths: a bad length is reported as a
// message while reading goes on, and missing bytes raise an exception.
const std::vector<TNetBaseTables::TInstanciation> Actes = {&TInstanciateurActeMedical::Instancier};

// Reads the older product's data, whose labels are single-byte text; the error tests also use it
// on current records.
TFabriqueFormatter FormatterTBX() { return Formatter<TNetFormatterEssaiTBX>(); }

// The label starts right after the 4-byte ident: a 2-byte count and 40 characters of 2 bytes give
// 4 + 2 + 80 = 86. A shorter label leaves the record size unchanged.
std::string NetActe(uint32_t AIdent, const std::u16string& ALibelle) {
  return TRecord(86).A(0, Entier(AIdent)).A(4, Large(ALibelle)).Octets;
}
// Here the count takes one byte and the slot holds 43 characters: 4 + 1 + 43 = 48. The model's
// label stops at 40, hence the cut on reading.
std::string NetActeTBX(uint32_t AIdent, const std::string& ALibelleAnsi) {
  return TRecord(48).A(0, Entier(AIdent)).A(4, Ansi(ALibelleAnsi)).Octets;
}

// Idents follow the order of creation from 1 in a new base, and the expected records count on it.
uint32_t Acte(TStockageTables& F, const std::string& ALibelle) {
  TypeActeMedical a;
  F.BaseXi->FActeMedical->InitialiserArticle(a);
  a.Libelle = ALibelle;
  return F.BaseXi->FActeMedical->CreerCS(a);
}

// Forty Z fill the label exactly. The accented label is 20 characters in the stored form though
// longer in UTF-8, so a count taken in bytes would show up in the comparison.
TEST(StockageActeMedical, ActsWrittenIn86ByteBlocksThenReadBack) {
  TStockageTables f(Actes);
  Acte(f, "Vaccin BCG");
  Acte(f, "");
  Acte(f, std::string(40, 'Z'));
  Acte(f, "Éducation à la santé");
  const std::string attendu = Entete(4, 4) + Marque(NetActe(1, u"Vaccin BCG")) + Marque(NetActe(2, u"")) +
                              Marque(NetActe(3, std::u16string(40, u'Z'))) +
                              Marque(NetActe(4, u"Éducation à la santé"));
  const std::string octets = EcrireDonnee(*f.NetXi("ACTEMEDICAL"), FormatterZYV());
  EXPECT_EQ(Hex(octets), Hex(attendu));

  TStockageTables g(Actes);
  ASSERT_EQ(Lire(g.NetXi("ACTEMEDICAL"), octets), "");
  const auto actes = ArticlesParIdent(*g.BaseXi->FActeMedical);
  ASSERT_EQ(actes.size(), 4u);
  EXPECT_EQ(static_cast<std::string>(actes.at(1).Libelle), "Vaccin BCG");
  EXPECT_EQ(static_cast<std::string>(actes.at(2).Libelle), "");
  EXPECT_EQ(static_cast<std::string>(actes.at(3).Libelle), std::string(40, 'Z'));
  EXPECT_EQ(static_cast<std::string>(actes.at(4).Libelle), "Éducation à la santé");
  // A second write from the base just read must reproduce the first, byte for byte.
  EXPECT_EQ(EcrireDonnee(*g.NetXi("ACTEMEDICAL"), FormatterZYV()), octets);
}

// The older layout depends on the product as well as the number: version 10 of one product uses
// it, while version 10 of another and version 9 of a third use the current class.
TEST(StockageActeMedical, TheLayoutFollowsTheProductAndVersion) {
  const struct {
    TypeProduitNorvane Produit;
    TypeVersion Version;
    const char* Classe;
  } cas[] = {
      {PNV_TAMBRIX, Version("TBX", 10, 9, 0, 0), "TNetActeMedicalTBXAvant11_0_0"},
      {PNV_TAMBRIX, Version("TBX", 10, 99, 99, 99), "TNetActeMedicalTBXAvant11_0_0"},
      {PNV_TAMBRIX, Version("TBX", 11, 0, 0, 0), "TNetActeMedical"},
      {PNV_TAMBRIX, Version("TBX", 12, 1, 0, 0), "TNetActeMedical"},
      {PNV_ZYV, Version("ZYV", 10, 0, 0, 0), "TNetActeMedical"},
      {PNV_ZYV, Version("ZYV", 15, 9, 0, 0), "TNetActeMedical"},
      {PNV_DRAVON, Version("DRV", 9, 0, 0, 0), "TNetActeMedical"},
  };
  for (const auto& c : cas) {
    TStockageTables f(Actes, c.Produit, c.Version);
    TNetXi* netXi = f.NetXi("ACTEMEDICAL");
    ASSERT_NE(netXi, nullptr);
    EXPECT_EQ(netXi->ClassName(), c.Classe) << c.Version.NoVersion << "." << c.Version.NoSousVersion;
    // The conversion to std::string makes this a comparison of text; two const char* would be
    // compared by address.
    EXPECT_EQ(netXi->TailleNetArticle(), std::string(c.Classe) == "TNetActeMedical" ? 86 : 48);
    const TypeVersion creation = netXi->VersionCreation();
    EXPECT_EQ(
        (std::vector<uint32_t>{creation.NoVersion, creation.NoSousVersion, creation.NoRelease, creation.NoSousRelease}),
        (std::vector<uint32_t>{10, 0, 0, 0}));
  }
}

TEST(StockageActeMedical, OldLabelsAreReadFromWindows1252AndCutTo40Characters) {
  TStockageTables f(Actes, PNV_TAMBRIX, Version("TBX", 10, 9, 0, 0));
  // No article marker before 11.0.0; the 43 characters a field can hold, 41, 40, and a converted one.
  const std::string donnee = Entete(5, 4) + NetActeTBX(1, std::string(43, 'a')) +
                             NetActeTBX(2, std::string(40, 'b') + "c") + NetActeTBX(3, std::string(40, 'd')) +
                             NetActeTBX(5,
                                        "\xC9"
                                        "chographie");
  // Confirms that each fixture fills exactly 48 bytes, 200 in all with the header. The last label
  // is written as two literals because the c after \xC9 is itself a hexadecimal digit and would be
  // absorbed into the escape.
  ASSERT_EQ(donnee.size(), 8u + 4 * 48);
  ASSERT_EQ(Lire(f.NetXi("ACTEMEDICAL"), donnee, FormatterTBX()), "");
  const auto actes = ArticlesParIdent(*f.BaseXi->FActeMedical);
  ASSERT_EQ(actes.size(), 4u);
  // 43 characters come back as 40; the next label loses just its final c, and the third, already
  // at the limit, is untouched.
  EXPECT_EQ(static_cast<std::string>(actes.at(1).Libelle), std::string(40, 'a'));
  EXPECT_EQ(static_cast<std::string>(actes.at(2).Libelle), std::string(40, 'b'));
  EXPECT_EQ(static_cast<std::string>(actes.at(3).Libelle), std::string(40, 'd'));
  EXPECT_EQ(static_cast<std::string>(actes.at(5).Libelle), "Échographie");
  // Read with the older layout, written with the current one.
  f.NetBase->SetVersion(VersionEcritureEssai(), false);
  // The net table is fetched again after the version change, so the current class does the
  // writing. The header still says last ident 5 for four articles: the gap at 4 is kept, and the
  // labels are those already cut by the read.
  EXPECT_EQ(EcrireDonnee(*f.NetXi("ACTEMEDICAL"), FormatterZYV()),
            Entete(5, 4) + Marque(NetActe(1, std::u16string(40, u'a'))) + Marque(NetActe(2, std::u16string(40, u'b'))) +
                Marque(NetActe(3, std::u16string(40, u'd'))) + Marque(NetActe(5, u"Échographie")));
}

TEST(StockageActeMedical, BadRecordsAreErrorsNeverReadsPastTheirField) {
  // A length beyond the field: 44 in the old 44-byte slot, 41 in the current 40-character label. The
  // record is reported, the others are read.
  std::string vieux = NetActeTBX(1, "x");
  // Offset 4 is the count byte, just after the ident; 44 is one more than the 43 characters that
  // follow it.
  vieux[4] = 44;
  std::string courant = NetActe(1, u"x");
  // Changes the low byte of the 2-byte count; the high byte is already zero for a one-character
  // label, so the count becomes 41.
  courant[4] = 41;
  const struct {
    const char* Nom;
    TypeProduitNorvane Produit;
    TypeVersion Version;
    std::string Donnee;
  } cas[] = {
      {"old", PNV_TAMBRIX, Version("TBX", 10, 0, 0, 0), Entete(2, 2) + vieux + NetActeTBX(2, "Bon")},
      {"current", PNV_ZYV, VersionEcritureEssai(), Entete(2, 2) + Marque(courant) + Marque(NetActe(2, u"Bon"))},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Nom);
    TStockageTables f(Actes, c.Produit, c.Version);
    // The second record can still be found because records have a fixed size: its position does
    // not depend on the bad count.
    EXPECT_NE(Lire(f.NetXi("ACTEMEDICAL"), c.Donnee, FormatterTBX()), "");
    const auto actes = ArticlesParIdent(*f.BaseXi->FActeMedical);
    // Checked first because at() would throw if the record were absent.
    ASSERT_TRUE(actes.contains(2));
    EXPECT_EQ(static_cast<std::string>(actes.at(2).Libelle), "Bon");
  }
}

// Unlike a bad count, missing bytes end the read. The cuts leave 187 of 188 bytes, then 50 bytes
// of the first 86-byte record, then, in the older layout, 84 of 104 bytes, which is one whole
// record and 28 bytes of the next.
TEST(StockageActeMedical, TruncatedRecordsAreRefused) {
  const std::string courant = Entete(2, 2) + Marque(NetActe(1, u"a")) + Marque(NetActe(2, u"b"));
  const std::string vieux = Entete(2, 2) + NetActeTBX(1, "a") + NetActeTBX(2, "b");
  const struct {
    TypeProduitNorvane Produit;
    TypeVersion Version;
    std::string Donnee;
  } cas[] = {
      {PNV_ZYV, VersionEcritureEssai(), courant.substr(0, courant.size() - 1)},
      {PNV_ZYV, VersionEcritureEssai(), courant.substr(0, 8 + 4 + 50)},
      {PNV_TAMBRIX, Version("TBX", 10, 0, 0, 0), vieux.substr(0, vieux.size() - 20)},
  };
  for (const auto& c : cas) {
    TStockageTables f(Actes, c.Produit, c.Version);
    EXPECT_THROW(LireDonnee(*f.NetXi("ACTEMEDICAL"), c.Donnee, FormatterTBX()), EExceptionLectureFichier)
        << c.Donnee.size();
  }
}

// The seeds of fuzz/storage_tables_communes_fuzz.cpp for the medical acts (first byte 3 and 4).
TEST(StockageActeMedical, DISABLED_WriteFuzzSeeds) {
  // Read from the environment, so a run without the variable stops at the assertion before writing
  // anything.
  const char* dossier = std::getenv("NV_CORPUS_STOCKAGE_TABLES_COMMUNES");
  ASSERT_NE(dossier, nullptr);
  const std::vector<std::pair<const char*, std::string>> graines = {
      {"acte_courant.bin", H("03") + Entete(2, 2) + Marque(NetActe(1, u"Vaccin")) + Marque(NetActe(2, u""))},
      {"acte_tbx_avant_11_0_0.bin",
       H("04") + Entete(2, 2) + NetActeTBX(1, std::string(41, 'a')) + NetActeTBX(2, "\xC9")},
  };
  // Each file is the selecting first byte followed by the data as a read would receive it. The
  // older seed has a 41-character label, one over the cut, and a lone accented byte to convert.
  for (const auto& [nom, octets] : graines) std::ofstream(std::string(dossier) + "/" + nom, std::ios::binary) << octets;
}

}  // namespace NV_FICHIER
}  // namespace nv::test
