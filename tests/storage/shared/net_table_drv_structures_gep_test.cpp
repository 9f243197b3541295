// Storage of the national structure tables: the current layouts byte for byte (fixtures built by hand
// from their tables) and back, cut at any byte; the class chosen at the version boundaries; the older
// modules' group codes looked up; the older national subjects' establishments.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "core/support/octets.h"
#include "core/support/versions.h"
#include "model/shared/table_drv_etablissement_base.h"
#include "model/shared/table_drv_matiere_gep.h"
#include "model/shared/table_drv_nomenclatures_gep.h"
#include "storage/shared/net_table_drv_structures_gep.h"
#include "storage/shared/support/base_tables_communes_essai.h"
#include "storage/shared/support/conformite_stockage.h"
#include "storage/shared/support/records_stockes.h"

namespace nv::test {
namespace NV_FICHIER {

// Feeds hand-built octets to the storage objects of a fresh TStockageTables, then checks the
// tables they fill and the octets written back. The version given to the base decides which class
// stands behind a datum name, so one name is read from several layouts. Groups are read before
// modules, because a module refers to its group by ident in the current layout and by code in the
// older ones. Lire answers the error text, so an empty answer means a clean read. The last test
// only writes seed files for the fuzzer.
const std::vector<TNetBaseTables::TInstanciation> Tables = {
    &TInstanciateurMEFStat4GEP::Instancier, &TInstanciateurMEFGEP::Instancier, &TInstanciateurModaliteGEP::Instancier,
    &TInstanciateurMatiereGEP::Instancier};

// Fixtures read through this formatter have no Marque around their records, while those read with
// the default one or written by FormatterZYV do.
TFabriqueFormatter FormatterTBX() { return Formatter<TNetFormatterEssaiTBX>(); }

// The code has bytes 4 to 13: "2111" takes eight of them in UTF-16, which leaves two before the
// flag in the last byte, 14.
std::string NetGroupe(uint32_t AIdent, const std::u16string& ACode, bool AIndemnite) {
  return TRecord(15).A(0, Entier(AIdent)).A(4, Large(ACode)).A(14, AIndemnite ? H("01") : H("00")).Octets;
}
// Only the ident, the code at 28 and the group at 154 vary between modules. AGroupe is the ident
// of a group, 0 for none, and fills the last four bytes: 154 + 4 = 158.
std::string NetModule(uint32_t AIdent, const std::u16string& ACode, uint32_t AGroupe) {
  return TRecord(158)
      .A(0, Entier(AIdent))
      .A(4, Large(u"2111000111A"))
      .A(28, Large(ACode))
      .A(42, Large(u"21110"))
      .A(54, Large(u"2NDE"))
      .A(68, Large(u"Seconde générale"))
      .A(150, Entier(30))
      .A(154, Entier(AGroupe))
      .Octets;
}

TEST(StockageStructuresGEP, CurrentLayoutsWrittenByteForByteThenReadBackAndCutAnywhere) {
  TStockageTables f(Tables);
  ASSERT_EQ(Lire(f.NetXi("MEFSTAT4GEP"),
                 Entete(2, 2) + Marque(NetGroupe(1, u"2111", true)) + Marque(NetGroupe(2, u"2112", false))),
            "");
  // Entete takes the highest ident, then the number of records: idents 3 and 4 give Entete(4, 2).
  // Module 3 names group 2, which the read above has already put in its table.
  ASSERT_EQ(Lire(f.NetXi("MEFGEP"), Entete(4, 2) + Marque(NetModule(3, u"A", 2)) + Marque(NetModule(4, u"B", 0))), "");
  // The handled flag alone, then the co-teaching flag alone: each stays in its own byte.
  const std::string modalites = Entete(2, 2) +
                                Marque(TRecord(12).A(0, Entier(1)).A(4, Large(u"S")).A(10, H("01")).Octets) +
                                Marque(TRecord(12).A(0, Entier(2)).A(4, Large(u"CO")).A(11, H("01")).Octets);
  ASSERT_EQ(Lire(f.NetXi("MODALITEGEP"), modalites), "");
  const auto m = ArticlesParIdent(*f.BaseXi->FModaliteGEP);
  // A reader and a writer that both swapped bytes 10 and 11 would still give back the same octets,
  // so the fields are checked on their own before the round trip.
  EXPECT_TRUE(m.at(1).Traite);
  EXPECT_FALSE(m.at(1).CoEns);
  EXPECT_FALSE(m.at(2).Traite);
  EXPECT_TRUE(m.at(2).CoEns);
  EXPECT_EQ(Hex(EcrireDonnee(*f.NetXi("MODALITEGEP"), FormatterZYV())), Hex(modalites));
  const auto modules = ArticlesParIdent(*f.BaseXi->FMEFGEP);
  // The octets hold the group's ident, but the field in memory holds its record number. The test
  // goes through Get and compares idents, so it does not depend on how the table numbers its
  // records.
  EXPECT_EQ(f.BaseXi->FMEFStat4GEP->Get(modules.at(3).NumeroMEFStat4).Ident, 2u);
  EXPECT_EQ(modules.at(4).NumeroMEFStat4, 0u);
  EXPECT_EQ(Hex(EcrireDonnee(*f.NetXi("MEFGEP"), FormatterZYV())),
            Hex(Entete(4, 2) + Marque(NetModule(3, u"A", 2)) + Marque(NetModule(4, u"B", 0))));
  VerifierStockage(*f.BaseXi->FMEFGEP, *f.NetXi("MEFGEP"), FormatterZYV());
  VerifierStockage(*f.BaseXi->FModaliteGEP, *f.NetXi("MODALITEGEP"), FormatterZYV());
  // The groups alone (the modules refer to them).
  TStockageTables g(Tables);
  const std::string groupes = Entete(2, 2) + Marque(NetGroupe(1, u"2111", true)) + Marque(NetGroupe(2, u"2112", false));
  ASSERT_EQ(Lire(g.NetXi("MEFSTAT4GEP"), groupes), "");
  EXPECT_EQ(Hex(EcrireDonnee(*g.NetXi("MEFSTAT4GEP"), FormatterZYV())), Hex(groupes));
  VerifierStockage(*g.BaseXi->FMEFStat4GEP, *g.NetXi("MEFSTAT4GEP"), FormatterZYV());
}

TEST(StockageStructuresGEP, TheLayoutFollowsTheVersion) {
  const struct {
    const char* Donnee;
    TypeVersion Version;
    const char* Classe;
    int32_t Taille;
  } cas[] = {
      {"MEFGEP", Version("ZYV", 15, 0, 99, 0), "TNetMEFGEP", 158},
      {"MATIEREGEP", Version("ZYV", 15, 0, 99, 0), "TNetMatiereGEPZYVAvant1600", 172},
      {"MEFGEP", Version("ZYV", 15, 0, 98, 9), "TNetMEFGEPZYVAvant1600", 164},
      {"MEFGEP", Version("ZYV", 14, 0, 98, 0), "TNetMEFGEPZYVAvant1500", 92},
      {"MATIEREGEP", Version("ZYV", 14, 0, 98, 0), "TNetMatiereGEPZYVAvant1500", 92},
      {"MEFGEP", Version("ZYV", 16, 0, 0, 0), "TNetMEFGEP", 158},
      {"MATIEREGEP", Version("ZYV", 16, 0, 0, 0), "TNetMatiereGEP", 172},
      {"MEFSTAT4GEP", Version("ZYV", 14, 0, 98, 0), "TNetMEFStat4GEPZYVAvant1500", 12},
      {"MEFSTAT4GEP", Version("ZYV", 14, 0, 99, 0), "TNetMEFStat4GEP", 15},
      {"MODALITEGEP", Version("ZYV", 14, 0, 98, 0), "TNetModaliteGEPZYVAvant1500", 12},
      {"MODALITEGEP", Version("ZYV", 14, 0, 99, 0), "TNetModaliteGEP", 12},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(std::string(c.Donnee) + " " + c.Classe);
    TStockageTables f(Tables, PNV_ZYV, c.Version);
    // The size alone would not tell the layouts apart: both MODALITEGEP classes take 12 bytes, and
    // two of the MATIEREGEP classes take 172. The class name settles it.
    EXPECT_EQ(f.NetXi(c.Donnee)->ClassName(), c.Classe);
    EXPECT_EQ(f.NetXi(c.Donnee)->TailleNetArticle(), c.Taille);
  }
}

// An older module's group code: found gives the group, empty gives none silently, unknown gives none
// with its error; in both older layouts.
TEST(StockageStructuresGEP, OlderModulesLookTheirGroupUpByCode) {
  const struct {
    TypeVersion Version;
    // A lambda without captures converts to a plain function pointer, so each version carries the
    // builder of its own record layout.
    std::string (*Record)(uint32_t, const char*);
  } cas[] = {
      {Version("ZYV", 14, 0, 0, 0),
       [](uint32_t I, const char* C) {
         // Here the group's code is single-byte text in the last eight bytes, 84 to 91.
         return TRecord(92).A(0, Entier(I)).A(16, Ansi("A" + std::to_string(I))).A(84, Ansi(C)).Octets;
       }},
      {Version("ZYV", 15, 0, 0, 0),
       [](uint32_t I, const char* C) {
         return TRecord(164)
             .A(0, Entier(I))
             .A(28, Large(u"A" + std::u16string(1, static_cast<char16_t>(u'0' + I))))
             .A(154, Large(std::u16string(C, C + std::char_traits<char>::length(C))))
             .Octets;
       }},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Version.NoVersion);
    TStockageTables f(Tables, PNV_ZYV, c.Version);
    // The groups must be in the layout of the same version: 12 bytes with a single-byte code for
    // 14, 15 bytes with a wide code for 15.
    const std::string groupes = c.Version.NoVersion == 14
                                    ? Entete(1, 1) + TRecord(12).A(0, Entier(1)).A(4, Ansi("2111")).Octets
                                    : Entete(1, 1) + TRecord(15).A(0, Entier(1)).A(4, Large(u"2111")).Octets;
    // Without the groups in place first, "2111" would be unknown as well and module 1 would get no
    // group.
    ASSERT_EQ(Lire(f.NetXi("MEFSTAT4GEP"), groupes, FormatterTBX()), "");
    // The result is kept and not asserted empty, since the code "9999" of module 3 must be
    // reported.
    const std::string erreur = Lire(
        f.NetXi("MEFGEP"), Entete(3, 3) + c.Record(1, "2111") + c.Record(2, "") + c.Record(3, "9999"), FormatterTBX());
    EXPECT_NE(erreur.find(MsgCodeMEFStat4Inexistant), std::string::npos) << erreur;
    const auto modules = ArticlesParIdent(*f.BaseXi->FMEFGEP);
    // An unknown code does not reject the record: all three modules are in the table, module 3
    // simply without a group.
    ASSERT_EQ(modules.size(), 3u);
    // The table holds a single group, so a number other than 0 is enough to show that the code was
    // found.
    EXPECT_NE(modules.at(1).NumeroMEFStat4, 0u);
    EXPECT_EQ(modules.at(2).NumeroMEFStat4, 0u);
    EXPECT_EQ(modules.at(3).NumeroMEFStat4, 0u);
    // Only the unknown code is reported.
    EXPECT_EQ(erreur.find(MsgCodeMEFStat4Inexistant), erreur.rfind(MsgCodeMEFStat4Inexistant)) << erreur;
  }
}

// An older national subject whose establishment has no translation reads no establishment, with the
// unresolved mandatory reference of Ident 0.
TEST(StockageStructuresGEP, OlderNationalSubjectWithoutTranslatedEstablishment) {
  TStockageTables f(Tables, PNV_ZYV, Version("ZYV", 15, 0, 0, 0));
  // The establishment is the 9 in the last four bytes, from 168. The test loads no establishment,
  // so nothing can translate it.
  const std::string record = TRecord(172)
                                 .A(0, Entier(1))
                                 .A(4, Large(u"030100"))
                                 .A(18, Large(u"FRANC"))
                                 .A(32, Large(u"Français"))
                                 .A(166, H("01 01"))
                                 .A(168, Entier(9))
                                 .Octets;
  const std::string erreur = Lire(f.NetXi("MATIEREGEP"), Entete(1, 1) + record, FormatterTBX());
  // The message names ident 0 and not the 9 of the record, which shows that the translation comes
  // first and that the reference is checked on its result.
  EXPECT_NE(erreur.find("Article inexistant TXiEtablissementBase - IDENT = 0"), std::string::npos) << erreur;
  const auto matieres = ArticlesParIdent(*f.BaseXi->FMatiereGEP);
  // The subject is kept in spite of the error; only its establishment is left at 0.
  ASSERT_EQ(matieres.size(), 1u);
  EXPECT_EQ(static_cast<std::string>(matieres.at(1).Libelle), "Français");
  EXPECT_TRUE(matieres.at(1).ETP);
  EXPECT_EQ(matieres.at(1).NumeroEtablissementBase, 0u);
}

// The seeds of fuzz/storage_tables_communes_fuzz.cpp for these tables (first bytes 47 to 56), written into
// the folder named by NV_CORPUS_STOCKAGE_TABLES_COMMUNES.
TEST(StockageStructuresGEP, DISABLED_WriteFuzzSeeds) {
  const char* dossier = std::getenv("NV_CORPUS_STOCKAGE_TABLES_COMMUNES");
  // Stops here when the variable is not set, because the path below is built from this pointer and
  // a null one cannot make a std::string.
  ASSERT_NE(dossier, nullptr);
  // Each seed starts with its selector byte in hexadecimal, from 2F (47) to 38 (56), followed by a
  // header for one record of ident 1. Seeds of the current layouts wrap the record in Marque,
  // those of the older layouts do not.
  const std::vector<std::pair<const char*, std::string>> graines = {
      {"matiere_gep_courante.bin", H("2F") + Entete(1, 1) + Marque(TRecord(172).A(0, Entier(1)).Octets)},
      {"matiere_gep_zyv_avant_1500.bin",
       H("30") + Entete(1, 1) + TRecord(92).A(0, Entier(1)).A(18, Ansi("Maths")).Octets},
      {"matiere_gep_zyv_avant_1600.bin",
       H("31") + Entete(1, 1) + TRecord(172).A(0, Entier(1)).A(168, Entier(3)).Octets},
      {"mef_gep_courant.bin", H("32") + Entete(1, 1) + Marque(NetModule(1, u"A", 0))},
      {"mef_gep_zyv_avant_1500.bin", H("33") + Entete(1, 1) + TRecord(92).A(0, Entier(1)).A(84, Ansi("2111")).Octets},
      {"mef_gep_zyv_avant_1600.bin",
       H("34") + Entete(1, 1) + TRecord(164).A(0, Entier(1)).A(154, Large(u"2111")).Octets},
      {"mefstat4_gep_courant.bin", H("35") + Entete(1, 1) + Marque(NetGroupe(1, u"2111", true))},
      {"mefstat4_gep_zyv_avant_1500.bin",
       H("36") + Entete(1, 1) + TRecord(12).A(0, Entier(1)).A(4, Ansi("2111")).Octets},
      {"modalite_gep_courante.bin", H("37") + Entete(1, 1) + Marque(TRecord(12).A(0, Entier(1)).A(10, H("01")).Octets)},
      {"modalite_gep_zyv_avant_1500.bin", H("38") + Entete(1, 1) + TRecord(12).A(0, Entier(1)).A(8, H("01")).Octets},
  };
  // Binary mode keeps a 0A byte from being changed on platforms that translate line ends. Each
  // stream is a temporary, closed at the end of its statement. The folder must already exist,
  // since ofstream creates files but no folders.
  for (const auto& [nom, octets] : graines) std::ofstream(std::string(dossier) + "/" + nom, std::ios::binary) << octets;
}

}  // namespace NV_FICHIER
}  // namespace nv::test
