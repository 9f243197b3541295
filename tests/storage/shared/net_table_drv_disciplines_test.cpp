// Storage of the national disciplines, disciplines, national divisions and groups: the current layouts
// byte for byte (fixtures built by hand from their tables) and back, cut at any byte; the class chosen at
// the version boundaries; the older layouts; the former establishments of divisions and groups
// translated into base establishments; the contracts, mandatory as each layout says.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/support/octets.h"
#include "core/support/versions.h"
#include "kernel/convertisseurs.h"
#include "model/shared/table_drv_contrat.h"
#include "model/shared/table_drv_discipline.h"
#include "model/shared/table_drv_discipline_gep.h"
#include "model/shared/table_drv_division_gep.h"
#include "model/shared/table_drv_etablissement.h"
#include "model/shared/table_drv_etablissement_base.h"
#include "model/shared/table_drv_groupe_gep.h"
#include "storage/shared/net_table_drv_disciplines.h"
#include "storage/shared/support/base_tables_communes_essai.h"
#include "storage/shared/support/conformite_stockage.h"
#include "storage/shared/support/records_stockes.h"

namespace nv::test {
namespace NV_FICHIER {

// The net tables put in each test base. NetXi finds one by its stored name, such as DIVISIONGEP.
// Establishments, base establishments and contracts are not listed here: the tests fill them
// directly through BaseXi, only as targets for references.
const std::vector<TNetBaseTables::TInstanciation> Tables = {
    &TInstanciateurDisciplineGEP::Instancier, &TInstanciateurDiscipline::Instancier,
    &TInstanciateurDivisionGEP::Instancier, &TInstanciateurGroupeGEP::Instancier};

// Used by OlderDisciplines for all its cases, the ZYV 14 one included, whereas the written layouts
// go through FormatterZYV.
TFabriqueFormatter FormatterTBX() { return Formatter<TNetFormatterEssaiTBX>(); }

// The count of 1 is given explicitly, so a value of 0 still makes a string of one byte; built from
// a C string it would be empty and would shift whatever follows.
std::string Octet(uint8_t AValeur) { return std::string(1, static_cast<char>(AValeur)); }

// The base establishment (Ident 1) and the contract (Ident 1) the divisions and groups name.
struct TStructures {
  // Fills the base in the order of the references: the establishment first, as its number goes
  // into the base establishment, then the contract. The body runs once Base is built for the
  // product and version asked, and after the two numbers below have been set to 0, so what CreerCS
  // returns stays in them.
  explicit TStructures(TypeProduitNorvane AProduit = PNV_ZYV, const TypeVersion& AVersion = VersionEcritureEssai())
      : Base(Tables, AProduit, AVersion) {
    TBaseXiDrv& b = *Base.BaseXi;
    TypeEtablissement e;
    b.FEtablissement->InitialiserArticle(e);
    e.Nom = "Lycée";
    TypeEtablissementBase eb;
    b.FEtablissementBase->InitialiserArticle(eb);
    eb.NumeroEtablissement = b.FEtablissement->CreerCS(e);
    EtablissementBase = b.FEtablissementBase->CreerCS(eb);
    TypeContrat c;
    b.FContrat->InitialiserArticle(c);
    c.Code = TypeChaineCourte1("P");
    Contrat = b.FContrat->CreerCS(c);
  }
  // The former establishment 7 stands for the base establishment.
  void Traduire() {
    // The converters are fetched through the divisions but serve the whole base: the group test
    // below calls this same method and then expects a GROUPEGEP record to have its establishment 7
    // translated.
    TDictionnaireConvertisseurs* convertisseurs = Base.NetXi("DIVISIONGEP")->Convertisseurs();
    // A fatal gtest assertion leaves only this method, which is why it returns void. The calling
    // test goes on, and its reads then run without the translation.
    ASSERT_NE(convertisseurs, nullptr);
    // The translator is added under its name before the pair is added to it by that same name. The
    // pair reads 7 to 1: 7 is what the older records carry, 1 the Ident of the base establishment
    // made by the constructor. Any other former value, such as the 8 used below, has no
    // translation.
    convertisseurs->AjouterTranslateurCardinal(NomTranslateurSuppressionEtablissementZYV);
    convertisseurs->AjouterTranslation(NomTranslateurSuppressionEtablissementZYV, 7, 1);
  }
  TStockageTables Base;
  // The numbers CreerCS gave, to be set in new articles and compared after a read. They are
  // numbers in the table, while the stored records carry Idents.
  uint32_t EtablissementBase = 0;
  uint32_t Contrat = 0;
};

// One article per table is created through the model, written, and compared with bytes assembled
// by hand. The division and the group need the base establishment and the contract of TStructures,
// since their records end with both references.
TEST(StockageDisciplines, CurrentLayoutsWrittenByteForByteThenReadBackAndCutAnywhere) {
  TStructures f;
  TBaseXiDrv& b = *f.Base.BaseXi;
  TypeDisciplineGEP dg;
  b.FDisciplineGEP->InitialiserArticle(dg);
  dg.Nom = TypeChaineCourte5("L0422");
  dg.Libelle = TypeChaineCourte10("Lettres");
  const uint32_t disciplineGEP = b.FDisciplineGEP->CreerCS(dg);
  TypeDiscipline d;
  b.FDiscipline->InitialiserArticle(d);
  d.Nom = TypeChaineCourte8("LETTRES");
  // The national discipline has to exist first: its number is set here, and the record carries its
  // Ident, the Entier(1) at offset 22.
  d.NumeroDisciplineGEP = disciplineGEP;
  d.Libelle = TypeChaineCourte15("Lettres modern.");
  b.FDiscipline->CreerCS(d);
  TypeDivisionGEP dv;
  b.FDivisionGEP->InitialiserArticle(dv);
  dv.Nom = TypeChaineCourte16("2NDE A");
  dv.Effectif = 35;
  dv.Partie = true;
  dv.Traite = true;
  dv.ANFF = TypeChaineCourte4("2001");
  dv.NumeroEtablissementBase = f.EtablissementBase;
  dv.NumeroContrat = f.Contrat;
  b.FDivisionGEP->CreerCS(dv);
  TypeGroupeGEP g;
  b.FGroupeGEP->InitialiserArticle(g);
  g.Nom = TypeChaineCourte16("LATIN");
  g.Effectif = 12;
  // A false flag has nothing placed for it in the expected record: the group fixture goes from the
  // headcount at 38 to ANFF at 43 and leaves byte 42 as TRecord starts it. The division, with its
  // two flags true, places a 1 at 42 and at 47.
  g.Traite = false;
  g.ANFF = TypeChaineCourte4("3001");
  g.NumeroEtablissementBase = f.EtablissementBase;
  g.NumeroContrat = f.Contrat;
  b.FGroupeGEP->CreerCS(g);

  // A(offset, bytes) places a field in a record of fixed size. A wide text of n characters takes 2
  // * (n + 1) bytes whatever its content: the 8-character name of a discipline runs from 4 to 22,
  // its 15-character label from 26 to 58, the end of the record. Changing one length therefore
  // moves the offsets after it and the size given to TRecord.
  const struct {
    const char* Donnee;
    std::string Attendu;
  } cas[] = {
      {"DISCIPLINEGEP",
       Entete(1, 1) + Marque(TRecord(38).A(0, Entier(1)).A(4, Large(u"L0422")).A(16, Large(u"Lettres")).Octets)},
      {"DISCIPLINE", Entete(1, 1) + Marque(TRecord(58)
                                               .A(0, Entier(1))
                                               .A(4, Large(u"LETTRES"))
                                               .A(22, Entier(1))
                                               .A(26, Large(u"Lettres modern."))
                                               .Octets)},
      {"DIVISIONGEP", Entete(1, 1) + Marque(TRecord(66)
                                                .A(0, Entier(1))
                                                .A(4, Large(u"2NDE A"))
                                                .A(38, Entier(35))
                                                .A(42, Octet(1))
                                                .A(47, Octet(1))
                                                .A(48, Large(u"2001"))
                                                .A(58, Entier(1))
                                                .A(62, Entier(1))
                                                .Octets)},
      {"GROUPEGEP", Entete(1, 1) + Marque(TRecord(61)
                                              .A(0, Entier(1))
                                              .A(4, Large(u"LATIN"))
                                              .A(38, Entier(12))
                                              .A(43, Large(u"3001"))
                                              .A(53, Entier(1))
                                              .A(57, Entier(1))
                                              .Octets)},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Donnee);
    // Comparing in hexadecimal lets a failure show which bytes differ, which raw binary strings
    // would not do legibly.
    EXPECT_EQ(Hex(EcrireDonnee(*f.Base.NetXi(c.Donnee), FormatterZYV())), Hex(c.Attendu));
  }
  // The round trip comes on top of the comparison above, not in its place: a field misplaced in
  // the same way by the reading and the writing would still come back intact, and only the
  // hand-built bytes would show it.
  VerifierStockage(*b.FDisciplineGEP, *f.Base.NetXi("DISCIPLINEGEP"), FormatterZYV());
  VerifierStockage(*b.FDiscipline, *f.Base.NetXi("DISCIPLINE"), FormatterZYV());
  VerifierStockage(*b.FDivisionGEP, *f.Base.NetXi("DIVISIONGEP"), FormatterZYV());
  VerifierStockage(*b.FGroupeGEP, *f.Base.NetXi("GROUPEGEP"), FormatterZYV());
}

TEST(StockageDisciplines, TheLayoutFollowsTheProductAndVersion) {
  const struct {
    const char* Donnee;
    TypeProduitNorvane Produit;
    TypeVersion Version;
    const char* Classe;
    int32_t Taille;
  } cas[] = {
      {"DISCIPLINEGEP", PNV_ZYV, Version("ZYV", 14, 0, 98, 9), "TNetDisciplineGEPZYVAvant1500", 24},
      {"DISCIPLINEGEP", PNV_ZYV, Version("ZYV", 14, 0, 99, 0), "TNetDisciplineGEPZYVAvant1600", 39},
      {"DISCIPLINEGEP", PNV_ZYV, Version("ZYV", 16, 0, 0, 0), "TNetDisciplineGEP", 38},
      {"DISCIPLINE", PNV_ZYV, Version("ZYV", 14, 0, 98, 9), "TNetDisciplineZYVAvant1500", 56},
      {"DISCIPLINE", PNV_ZYV, Version("ZYV", 14, 0, 99, 0), "TNetDiscipline", 58},
      {"DISCIPLINE", PNV_TAMBRIX, Version("TBX", 10, 9, 9, 9), "TNetDisciplineTBXAvant11_0_0", 32},
      {"DISCIPLINE", PNV_TAMBRIX, Version("TBX", 11, 0, 0, 5), "TNetDisciplineTBXAvant12_0_0", 54},
      {"DISCIPLINE", PNV_TAMBRIX, Version("TBX", 12, 0, 0, 0), "TNetDiscipline", 58},
      {"DIVISIONGEP", PNV_ZYV, Version("ZYV", 14, 0, 0, 0), "TNetDivisionGEPZYVAvant1500", 52},
      {"DIVISIONGEP", PNV_ZYV, Version("ZYV", 15, 0, 0, 0), "TNetDivisionGEPZYVAvant1600", 66},
      {"DIVISIONGEP", PNV_ZYV, Version("ZYV", 16, 0, 0, 0), "TNetDivisionGEP", 66},
      {"GROUPEGEP", PNV_ZYV, Version("ZYV", 14, 0, 0, 0), "TNetGroupeGEPZYVAvant1500", 44},
      {"GROUPEGEP", PNV_ZYV, Version("ZYV", 15, 0, 0, 0), "TNetGroupeGEPZYVAvant1600", 61},
      {"GROUPEGEP", PNV_TAMBRIX, Version("TBX", 10, 0, 0, 0), "TNetGroupeGEP", 61},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Classe);
    // The layout depends on the product and version the base is built with, so each case builds
    // its own base.
    TStockageTables f(Tables, c.Produit, c.Version);
    EXPECT_EQ(f.NetXi(c.Donnee)->ClassName(), c.Classe);
    EXPECT_EQ(f.NetXi(c.Donnee)->TailleNetArticle(), c.Taille);
  }
}

// The 14 record holds an 11-character name, MATHEMATIQU, of which 8 are kept. In the marks 10
// record the single byte E9 must come back as é in UTF-8. The marks 11 record is wide and marked
// but has no national discipline: its label starts at 22 instead of 26, hence 54 bytes instead of
// 58.
TEST(StockageDisciplines, OlderDisciplines) {
  const struct {
    const char* Cas;
    TypeProduitNorvane Produit;
    TypeVersion Version;
    std::string Record;
    const char* Nom;
    const char* Libelle;
  } cas[] = {
      {"14 format, name cut to 8", PNV_ZYV, Version("ZYV", 14, 0, 0, 0),
       TRecord(56).A(0, Entier(1)).A(4, Ansi("MATHEMATIQU")).A(36, Entier(0)).A(40, Ansi("Mathematiques")).Octets,
       "MATHEMAT", "Mathematiques"},
      {"marks 10", PNV_TAMBRIX, Version("TBX", 10, 0, 0, 0),
       TRecord(32).A(0, Entier(1)).A(4, Ansi("HG")).A(13, Ansi("Histoire-g\xE9o")).Octets, "HG", "Histoire-géo"},
      {"marks 11", PNV_TAMBRIX, Version("TBX", 11, 0, 0, 5),
       Marque(TRecord(54).A(0, Entier(1)).A(4, Large(u"SVT")).A(22, Large(u"Sciences vie")).Octets), "SVT",
       "Sciences vie"},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Cas);
    TStockageTables f(Tables, c.Produit, c.Version);
    // Lire returns the text of the error, so an empty string means that the read succeeded. The
    // assertion is fatal because the lines after it fetch the article.
    ASSERT_EQ(Lire(f.NetXi("DISCIPLINE"), Entete(1, 1) + c.Record, FormatterTBX()), "");
    // The record gives an Ident, Get takes a number: IdentEnNumero goes from one to the other.
    const TypeDiscipline d = f.BaseXi->FDiscipline->Get(f.BaseXi->FDiscipline->IdentEnNumero(1));
    EXPECT_EQ(static_cast<std::string>(d.Nom), c.Nom);
    EXPECT_EQ(static_cast<std::string>(d.Libelle), c.Libelle);
    EXPECT_EQ(d.NumeroDisciplineGEP, 0u);
  }
}

// A former establishment with a translation gives its base establishment; without one, 0 and the error.
TEST(StockageDisciplines, FormerEstablishmentsOfDivisionsAndGroupsAreTranslated) {
  // A division of the 15 layout has the offsets of the current one, but its integer at 58 is a
  // former establishment and the record has no mark. The contract at 62 is always the existing
  // one, so that only the establishment can make the read fail.
  const auto division15 = [](uint32_t AIdent, uint32_t AEtablissement) {
    return TRecord(66)
        .A(0, Entier(static_cast<int32_t>(AIdent)))
        .A(4, Large(u"3E B"))
        .A(38, Entier(28))
        .A(58, Entier(static_cast<int32_t>(AEtablissement)))
        .A(62, Entier(1))
        .Octets;
  };
  // The 14 layout of a group has one-byte characters, which brings the establishment down to 36
  // and the contract to 40. The contract is a parameter here because this layout accepts 0 for it.
  const auto groupe14 = [](uint32_t AIdent, uint32_t AEtablissement, uint32_t AContrat) {
    return TRecord(44)
        .A(0, Entier(static_cast<int32_t>(AIdent)))
        .A(4, Ansi("ALL2"))
        .A(24, Entier(20))
        .A(29, Ansi("4002"))
        .A(36, Entier(static_cast<int32_t>(AEtablissement)))
        .A(40, Entier(static_cast<int32_t>(AContrat)))
        .Octets;
  };
  {
    TStructures f(PNV_ZYV, Version("ZYV", 15, 0, 0, 0));
    f.Traduire();
    ASSERT_EQ(Lire(f.Base.NetXi("DIVISIONGEP"), Entete(1, 1) + division15(1, 7)), "");
    const TypeDivisionGEP d = f.Base.BaseXi->FDivisionGEP->Get(f.Base.BaseXi->FDivisionGEP->IdentEnNumero(1));
    EXPECT_EQ(d.NumeroEtablissementBase, f.EtablissementBase);
    EXPECT_EQ(d.NumeroContrat, f.Contrat);
    EXPECT_EQ(d.Effectif, 28u);
    EXPECT_EQ(static_cast<std::string>(d.Nom), "3E B");
    // A second read into the same base, with Ident 2 beside the article already there. Entete(2,
    // 1) announces the highest Ident, then the count of records. Establishment 8 has no
    // translation, becomes 0, and the error names that 0.
    const std::string texte = Lire(f.Base.NetXi("DIVISIONGEP"), Entete(2, 1) + division15(2, 8));
    EXPECT_NE(texte.find("IDENT = 0"), std::string::npos) << texte;
  }
  {
    TStructures f(PNV_ZYV, Version("ZYV", 14, 0, 0, 0));
    f.Traduire();
    ASSERT_EQ(Lire(f.Base.NetXi("GROUPEGEP"), Entete(1, 1) + groupe14(1, 7, 0)), "");
    const TypeGroupeGEP g = f.Base.BaseXi->FGroupeGEP->Get(f.Base.BaseXi->FGroupeGEP->IdentEnNumero(1));
    EXPECT_EQ(g.NumeroEtablissementBase, f.EtablissementBase);
    EXPECT_EQ(g.NumeroContrat, 0u);
    EXPECT_EQ(static_cast<std::string>(g.ANFF), "4002");
  }
  {
    // No translator at all: the reference 0 and the error.
    TStructures f(PNV_ZYV, Version("ZYV", 14, 0, 0, 0));
    // The contract is 1, which exists, so the error can only come from the establishment. Traduire
    // has not been called on this base: even 7 finds nothing.
    const std::string texte = Lire(f.Base.NetXi("GROUPEGEP"), Entete(1, 1) + groupe14(1, 7, 1));
    EXPECT_NE(texte.find("TXiEtablissementBase"), std::string::npos) << texte;
  }
}

// The contract of a group: accepted at 0 in the 14 format, reported in the 15 format. A division's is
// reported only on writing.
TEST(StockageDisciplines, ContractsAreMandatoryAsEachLayoutSays) {
  TStructures f(PNV_ZYV, Version("ZYV", 15, 0, 0, 0));
  f.Traduire();
  // Establishment 7 is translated by the call above, which leaves the contract 0 as the only
  // reference that can be reported.
  const std::string texte =
      Lire(f.Base.NetXi("GROUPEGEP"),
           Entete(1, 1) + TRecord(61).A(0, Entier(1)).A(4, Large(u"LATIN")).A(53, Entier(7)).A(57, Entier(0)).Octets);
  EXPECT_NE(texte.find("TXiContrat"), std::string::npos) << texte;

  // Built at the current version: the integer at 58 is now directly the Ident of the base
  // establishment, so 1 is given without any translation.
  TStructures g;
  EXPECT_EQ(
      Lire(g.Base.NetXi("DIVISIONGEP"),
           Entete(1, 1) +
               Marque(TRecord(66).A(0, Entier(1)).A(4, Large(u"1ERE S")).A(58, Entier(1)).A(62, Entier(0)).Octets)),
      "");
  // The division without a contract really is in the table; otherwise the write below would have
  // nothing to refuse.
  ASSERT_EQ(g.Base.BaseXi->FDivisionGEP->NombreArticles(), 1u);
  // Stays empty if the write throws nothing, and the search for the message then fails. The write
  // reports a Numero where a read reports an IDENT, because it starts from the number held in the
  // article.
  std::string ecriture;
  try {
    EcrireDonnee(*g.Base.NetXi("DIVISIONGEP"), FormatterZYV());
  } catch (const std::exception& e) {
    ecriture = TexteException(e);
  }
  EXPECT_NE(ecriture.find("Numero = 0"), std::string::npos) << ecriture;
}

}  // namespace NV_FICHIER
}  // namespace nv::test
