// Storage of the national codes and constants ("AHE", "ALTERNANCEGEP", "CONSTANTEGEP", "CONTRAT"): the
// current block layouts byte for byte (fixtures built by hand from their tables) and back, cut at any
// byte; the older layouts of this product, their ANSI texts read into the current short strings; the class chosen
// at the version boundaries.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "core/support/octets.h"
#include "core/support/versions.h"
#include "model/shared/table_drv_alternance.h"
#include "model/shared/table_drv_contrat.h"
#include "model/shared/table_drv_nomenclatures_gep.h"
#include "storage/shared/net_table_drv_nomenclatures_gep.h"
#include "storage/shared/support/base_tables_communes_essai.h"
#include "storage/shared/support/conformite_stockage.h"
#include "storage/shared/support/records_stockes.h"
#include "storage/shared/support/services_vocabulaire_essai.h"

namespace nv::test {
namespace NV_FICHIER {

// Each test builds a stored byte stream or fills tables in memory, passes it through the storage
// classes listed here, and compares the bytes or articles that come out. Current layouts are
// written from filled tables. Older ones are read under their own version, then the version of the
// same storage is switched and the data is written again, so one test covers both the old reader
// and the current writer. Expected records are placed offset by offset, independently of the
// storage classes, so a moved field shows up as a byte difference. The last test checks nothing
// and only writes seed files.
const std::vector<TNetBaseTables::TInstanciation> Tables = {
    &TInstanciateurAHE::Instancier, &TInstanciateurAlternanceGEP::Instancier, &TInstanciateurConstanteGEP::Instancier,
    &TInstanciateurContrat::Instancier};

// Goes with the records of older versions, which these tests put straight after the header without
// Marque. Streams whose records are wrapped in Marque are read with the default formatter of Lire
// instead.
TFabriqueFormatter FormatterTBX() { return Formatter<TNetFormatterEssaiTBX>(); }

// The constants' record: ident, weeks, meal start and duration, then the 25 sequences (start 100 * i,
// duration 55 + i).
std::string NetConstante(uint32_t AIdent) {
  // The size is 16 bytes of leading numbers plus 25 sequences of 8 bytes: 16 + 200 = 216. The last
  // sequence, i = 24, starts at 16 + 192 = 208 and ends exactly at the end of the record.
  TRecord r(216);
  r.A(0, Entier(AIdent)).A(4, Entier(36)).A(8, Entier(720)).A(12, Entier(90));
  // Start and duration differ for each i, so a sequence that is shifted, swapped or skipped
  // changes the bytes: i = 0 gives 0 and 55, i = 3 gives 300 and 58.
  for (uint32_t i = 0; i < 25; ++i) r.A(16 + 8 * i, Entier(100 * i) + Entier(55 + i));
  return r.Octets;
}

// Creates one article in each of the four tables, with the same values as the hand-built records
// of the first test; changing a value here means changing it there. The idents are not set here:
// the expected records count on the first article created in an empty table receiving ident 1.
void Remplir(TStockageTables& F) {
  TypeAHE h;
  F.BaseXi->FAHE->InitialiserArticle(h);
  h.Code = TypeChaineCourte4("0751");
  h.Libelle = TypeChaineCourte10("Paris");
  // The accented letter matters: it has to come out as a single UTF-16 unit in the current record,
  // which a text limited to ASCII would not show.
  h.LibelleLong = TypeChaineCourte40("Académie de Paris");
  h.Genre = TypeGenreAHE::Academie;
  h.DepuisGEP = true;
  F.BaseXi->FAHE->CreerCS(h);
  TypeAlternanceGEP g;
  F.BaseXi->FAlternanceGEP->InitialiserArticle(g);
  g.Code = TypeChaineCourte3("Q1");
  g.Numerateur = 2;
  g.CodeOfficiel = TypeChaineCourte1("1");
  g.LibelleCourt = TypeChaineCourte10("Quinz. 1");
  g.LibelleLong = TypeChaineCourte40("Première quinzaine");
  F.BaseXi->FAlternanceGEP->CreerCS(g);
  TypeConstanteGEP k;
  F.BaseXi->FConstanteGEP->InitialiserArticle(k);
  k.NombreSemainesAnnuelles = 36;
  k.DebutSequenceRepas = 720;
  k.DureeSequenceRepas = 90;
  // Same formula as NetConstante, so that the table in memory and the record built by hand
  // describe the same 25 sequences.
  for (uint32_t i = 0; i < 25; ++i) k.SequenceEtDuree[i] = {100 * i, 55 + i};
  F.BaseXi->FConstanteGEP->CreerCS(k);
  TypeContrat c;
  F.BaseXi->FContrat->InitialiserArticle(c);
  c.Code = TypeChaineCourte1("T");
  c.CodeGestion = TypeChaineCourte2("TI");
  c.LabelCourt = TypeChaineCourte10("Titulaire");
  c.LabelLong = TypeChaineCourte40("Titulaire de l'éducation");
  F.BaseXi->FContrat->CreerCS(c);
}

TEST(StockageNomenclaturesGEP, CurrentLayoutsWrittenByteForByteThenReadBackAndCutAnywhere) {
  TStockageTables f(Tables);
  Remplir(f);
  // Text slots hold UTF-16 with room for a terminator, hence the offsets: a 4-character code takes
  // 5 * 2 = 10 bytes (4 to 14), a 10-character label 22 bytes (14 to 36), a 40-character one 82
  // bytes (36 to 118). In the alternation and the contract, the 1-character text takes 4 bytes.
  const struct {
    const char* Donnee;
    std::string Record;
  } cas[] = {
      {"AHE", TRecord(120)
                  .A(0, Entier(1))
                  .A(4, Large(u"0751"))
                  .A(14, Large(u"Paris"))
                  .A(36, Large(u"Académie de Paris"))
                  .A(118, H("01 01"))
                  .Octets},
      {"ALTERNANCEGEP", TRecord(124)
                            .A(0, Entier(1))
                            .A(4, Large(u"Q1"))
                            .A(12, Entier(2))
                            .A(16, Large(u"1"))
                            .A(20, Large(u"Quinz. 1"))
                            .A(42, Large(u"Première quinzaine"))
                            .Octets},
      {"CONSTANTEGEP", NetConstante(1)},
      {"CONTRAT", TRecord(118)
                      .A(0, Entier(1))
                      .A(4, Large(u"T"))
                      .A(8, Large(u"TI"))
                      .A(14, Large(u"Titulaire"))
                      .A(36, Large(u"Titulaire de l'éducation"))
                      .Octets},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Donnee);
    // Comparing hexadecimal text rather than raw strings makes a failure readable, since the
    // records are full of zero and non-printable bytes. In Entete(1, 1) the first number is the
    // ident counter and the second the number of records that follow.
    EXPECT_EQ(Hex(EcrireDonnee(*f.NetXi(c.Donnee), FormatterZYV())), Hex(Entete(1, 1) + Marque(c.Record)));
  }
  // Checks the fixture itself: an offset past the declared size would otherwise make the
  // comparison above harder to interpret.
  EXPECT_EQ(NetConstante(1).size(), 216u);
  // These calls need the tables filled by Remplir, and each pairs a table with the storage of the
  // same data; a mismatched pair would compare unrelated articles.
  VerifierStockage(*f.BaseXi->FAHE, *f.NetXi("AHE"), FormatterZYV());
  VerifierStockage(*f.BaseXi->FAlternanceGEP, *f.NetXi("ALTERNANCEGEP"), FormatterZYV());
  VerifierStockage(*f.BaseXi->FConstanteGEP, *f.NetXi("CONSTANTEGEP"), FormatterZYV());
  VerifierStockage(*f.BaseXi->FContrat, *f.NetXi("CONTRAT"), FormatterZYV());
}

TEST(StockageNomenclaturesGEP, TheLayoutFollowsTheVersion) {
  const struct {
    const char* Donnee;
    TypeVersion Version;
    const char* Classe;
    int32_t Taille;
  } cas[] = {
      {"AHE", Version("ZYV", 13, 0, 1, 9), "TNetAHEZYVAvant1302", 64},
      {"AHE", Version("ZYV", 13, 0, 2, 0), "TNetAHEZYVAvant1500", 64},
      {"AHE", Version("ZYV", 14, 0, 98, 0), "TNetAHEZYVAvant1500", 64},
      {"AHE", Version("ZYV", 14, 0, 99, 0), "TNetAHE", 120},
      {"ALTERNANCEGEP", Version("ZYV", 14, 0, 98, 0), "TNetAlternanceGEPZYVAvant1500", 68},
      {"ALTERNANCEGEP", Version("ZYV", 14, 0, 99, 0), "TNetAlternanceGEPZYVAvant1600", 125},
      {"ALTERNANCEGEP", Version("ZYV", 15, 99, 0, 0), "TNetAlternanceGEPZYVAvant1600", 125},
      {"ALTERNANCEGEP", Version("ZYV", 16, 0, 0, 0), "TNetAlternanceGEP", 124},
      {"CONSTANTEGEP", Version("ZYV", 14, 0, 98, 0), "TNetConstanteGEPZYVAvant1500", 216},
      {"CONSTANTEGEP", Version("ZYV", 14, 0, 99, 0), "TNetConstanteGEP", 216},
      {"CONTRAT", Version("ZYV", 14, 0, 98, 0), "TNetContratZYVAvant1500", 64},
      {"CONTRAT", Version("ZYV", 14, 0, 99, 0), "TNetContrat", 118},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Classe);
    // A new storage for each row, because the layout class follows from the version given to it.
    TStockageTables f(Tables, PNV_ZYV, c.Version);
    TNetXi* netXi = f.NetXi(c.Donnee);
    // Stops the test before the pointer is used, should the name not be found among the registered
    // tables.
    ASSERT_NE(netXi, nullptr);
    EXPECT_EQ(netXi->ClassName(), c.Classe);
    EXPECT_EQ(netXi->TailleNetArticle(), c.Taille);
  }
  // The boundaries apply to the ZYV product only. Version 9.0.0 is below all of them, yet under
  // the other product it must give the current class.
  TStockageTables tbx(Tables, PNV_TAMBRIX, Version("TBX", 9, 0, 0, 0));
  EXPECT_EQ(tbx.NetXi("AHE")->ClassName(), "TNetAHE");
}

// A 13.0.1 base keeps a 3-character code (the label at 8), a 13.0.2 one a 4-character code (the label at
// 9); both are written again in the current layout.
TEST(StockageNomenclaturesGEP, AHECodeOf3CharactersBefore1302And4After) {
  // Both records have 64 bytes, so only the version tells them apart. With one byte per character
  // plus a terminator, a 3-character code fills 4 to 8 and a 4-character one 4 to 9, which moves
  // every later field by one: long label at 19 or 20, the two final bytes at 60 or 61. Reading
  // with the wrong class would cut or shift the texts.
  const struct {
    TypeVersion Version;
    std::string Record;
    const char* Code;
  } cas[] = {
      {Version("ZYV", 13, 0, 1, 0),
       TRecord(64)
           .A(0, Entier(7))
           .A(4, Ansi("075"))
           .A(8, Ansi("Paris"))
           .A(19, Ansi("Acad\xE9mie de Paris"))
           .A(60, H("01 01"))
           .Octets,
       "075"},
      {Version("ZYV", 13, 0, 2, 0),
       TRecord(64)
           .A(0, Entier(7))
           .A(4, Ansi("0751"))
           .A(9, Ansi("Paris"))
           .A(20, Ansi("Acad\xE9mie de Paris"))
           .A(61, H("01 01"))
           .Octets,
       "0751"},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Code);
    TStockageTables f(Tables, PNV_ZYV, c.Version);
    // Lire returns the error text, so an empty string means the read succeeded. The assertion
    // stops here on failure, as the write below would only report a misleading difference.
    ASSERT_EQ(Lire(f.NetXi("AHE"), Entete(7, 1) + c.Record, FormatterTBX()), "");
    // Must come after the read and before the write: the old version selects the class that
    // understands the input, the new one the class that writes the current layout. NetXi is
    // therefore asked for again below instead of keeping the earlier pointer.
    f.NetBase->SetVersion(VersionEcritureEssai(), false);
    // Widens the code one char to one UTF-16 unit, which is right only because the codes are plain
    // digits; an accented character would need a real conversion.
    std::u16string code(c.Code, c.Code + std::char_traits<char>::length(c.Code));
    EXPECT_EQ(Hex(EcrireDonnee(*f.NetXi("AHE"), FormatterZYV())),
              Hex(Entete(7, 1) + Marque(TRecord(120)
                                            .A(0, Entier(7))
                                            .A(4, Large(code))
                                            .A(14, Large(u"Paris"))
                                            .A(36, Large(u"Académie de Paris"))
                                            .A(118, H("01 01"))
                                            .Octets)));
  }
}

// The handled flag of the older national alternations is not kept: the written record has no place for it.
TEST(StockageNomenclaturesGEP, OlderNationalAlternationsDropTheirHandledFlag) {
  // One expected result for both inputs. The record ends at 124, right after the 82 bytes of the
  // long label (42 + 82), and that is where the 125-byte layout keeps its flag.
  const std::string attendu = Entete(2, 1) + Marque(TRecord(124)
                                                        .A(0, Entier(2))
                                                        .A(4, Large(u"H"))
                                                        .A(12, Entier(1))
                                                        .A(16, Large(u"0"))
                                                        .A(20, Large(u"Hebdo"))
                                                        .A(42, Large(u"Toutes les semaines"))
                                                        .Octets);
  // The two inputs carry the same alternation, once in ANSI and once in UTF-16, each with the flag
  // set to 01. In the first, the flag is at 66 and byte 67 is FF, so a reader that let this
  // trailing byte reach a field would no longer give the expected record.
  const struct {
    TypeVersion Version;
    std::string Record;
  } cas[] = {
      {Version("ZYV", 14, 0, 0, 0), TRecord(68)
                                        .A(0, Entier(2))
                                        .A(4, Ansi("H"))
                                        .A(8, Entier(1))
                                        .A(12, Ansi("0"))
                                        .A(14, Ansi("Hebdo"))
                                        .A(25, Ansi("Toutes les semaines"))
                                        .A(66, H("01 FF"))
                                        .Octets},
      {Version("ZYV", 15, 0, 99, 0), TRecord(125)
                                         .A(0, Entier(2))
                                         .A(4, Large(u"H"))
                                         .A(12, Entier(1))
                                         .A(16, Large(u"0"))
                                         .A(20, Large(u"Hebdo"))
                                         .A(42, Large(u"Toutes les semaines"))
                                         .A(124, H("01"))
                                         .Octets},
  };
  for (const auto& c : cas) {
    // The record size, 68 or 125, is enough to name the failing layout.
    SCOPED_TRACE(c.Record.size());
    TStockageTables f(Tables, PNV_ZYV, c.Version);
    ASSERT_EQ(Lire(f.NetXi("ALTERNANCEGEP"), Entete(2, 1) + c.Record, FormatterTBX()), "");
    f.NetBase->SetVersion(VersionEcritureEssai(), false);
    EXPECT_EQ(Hex(EcrireDonnee(*f.NetXi("ALTERNANCEGEP"), FormatterZYV())), Hex(attendu));
  }
}

// The older constants have the current layout; the older contracts' texts are ANSI slots as wide as the
// current short strings.
TEST(StockageNomenclaturesGEP, OlderConstantsAndContractsRead) {
  // One storage under one old version reads both tables, since 14.0.0 is before the boundary of
  // each.
  TStockageTables f(Tables, PNV_ZYV, Version("ZYV", 14, 0, 0, 0));
  ASSERT_EQ(Lire(f.NetXi("CONSTANTEGEP"), Entete(1, 1) + NetConstante(1), FormatterTBX()), "");
  // The slots follow one another at 4, 6, 9 and 20, with widths of 2, 3, 11 and 41 bytes,
  // terminator included. "Contractu." has exactly 10 characters and so fills its slot to the last
  // usable byte. The literal of the long label is split after \xE9 because the next letter, d, is
  // a hexadecimal digit and would be taken into the escape.
  ASSERT_EQ(Lire(f.NetXi("CONTRAT"),
                 Entete(3, 1) + TRecord(64)
                                    .A(0, Entier(3))
                                    .A(4, Ansi("C"))
                                    .A(6, Ansi("CD"))
                                    .A(9, Ansi("Contractu."))
                                    .A(20, Ansi("Contractuel de l'\xE9"
                                                "ducation"))
                                    .Octets,
                 FormatterTBX()),
            "");
  const auto constantes = ArticlesParIdent(*f.BaseXi->FConstanteGEP);
  ASSERT_EQ(constantes.size(), 1u);
  EXPECT_EQ(constantes.at(1).NombreSemainesAnnuelles, 36u);
  // The last sequence is the one to check: 100 * 24 = 2400 and 55 + 24 = 79. An error in the width
  // of a sequence adds up along the array and is largest here.
  EXPECT_EQ(constantes.at(1).SequenceEtDuree[24].HeureDebut, 2400u);
  EXPECT_EQ(constantes.at(1).SequenceEtDuree[24].Duree, 79u);
  const auto contrats = ArticlesParIdent(*f.BaseXi->FContrat);
  ASSERT_EQ(contrats.size(), 1u);
  EXPECT_EQ(static_cast<std::string>(contrats.at(3).CodeGestion), "CD");
  EXPECT_EQ(static_cast<std::string>(contrats.at(3).LabelCourt), "Contractu.");
  // The ANSI byte E9 has become the accented letter of the current short strings, which convert
  // back to the same text as this literal.
  EXPECT_EQ(static_cast<std::string>(contrats.at(3).LabelLong), "Contractuel de l'éducation");
  f.NetBase->SetVersion(VersionEcritureEssai(), false);
  // For the constants, old input and current output hold the same 216 bytes; only the Marque
  // around the record differs.
  EXPECT_EQ(Hex(EcrireDonnee(*f.NetXi("CONSTANTEGEP"), FormatterZYV())), Hex(Entete(1, 1) + Marque(NetConstante(1))));
}

// The empty contract: created with an empty code when missing, found when there.
TEST(StockageNomenclaturesGEP, EmptyContractCreatedOrFound) {
  TStockageTables f(Tables);
  TServicesVocabulaireEssai services;
  // The services have to be registered before the read, as it is the read that calls on them to
  // create the empty contract.
  services.Enregistrer(f.NetBase, f.BaseXi);
  services.Cible = "Contrat";
  // The only contract stored has a code, "T", so the table lacks an empty one after its records
  // are loaded.
  const std::string titulaire = TRecord(118).A(0, Entier(1)).A(4, Large(u"T")).Octets;
  ASSERT_EQ(Lire(f.NetXi("CONTRAT"), Entete(1, 1) + Marque(titulaire)), "");
  // Exactly one call is expected, and nothing follows the space in its text because the code asked
  // for is empty.
  EXPECT_EQ(services.Appels, (std::vector<std::string>{"Contrat.Creer "}));
  const uint32_t vide = f.BaseXi->FContrat->NumeroArticleVide();
  // Stops here when there is no empty contract, before 0 is used as an article number.
  ASSERT_NE(vide, 0u);
  EXPECT_EQ(static_cast<std::string>(f.BaseXi->FContrat->Get(vide).Code), "");

  services.Appels.clear();
  // These bytes now hold two contracts, "T" with ident 1 and the empty one that was just created.
  const std::string octets = EcrireDonnee(*f.NetXi("CONTRAT"), FormatterZYV());
  // A separate storage with its own services: in the first one the empty contract is already in
  // memory, which would prove nothing about finding it in the stored data.
  TStockageTables g(Tables);
  TServicesVocabulaireEssai autres;
  autres.Enregistrer(g.NetBase, g.BaseXi);
  autres.Cible = "Contrat";
  ASSERT_EQ(Lire(g.NetXi("CONTRAT"), octets), "");
  EXPECT_TRUE(autres.Appels.empty());
  // Ident 2 is the one given at creation, so the article found is the stored one and not a new
  // one.
  EXPECT_EQ(g.BaseXi->FContrat->Get(g.BaseXi->FContrat->NumeroArticleVide()).Ident, 2u);
}

// The constants' layouts, current and older, are the record byte for byte (numbers into fields of their
// own type, the sequences as raw bytes): the kernel is told so and loads them by copy. A layout holding
// short strings (or truth values, enumerations) converts its records and says nothing.
TEST(StockageNomenclaturesGEP, OnlyALayoutThatIsTheRecordSaysItsStoredRecordIsTheRecord) {
  // The older constants are in the list as well as the current ones, because both classes must
  // make the declaration. The alternation also appears in two layouts, neither of which may make
  // it.
  const struct {
    const char* Donnee;
    TypeVersion Version;
    bool EstLeRecord;
  } cas[] = {
      {"CONSTANTEGEP", Version("ZYV", 14, 0, 99, 0), true},   {"CONSTANTEGEP", Version("ZYV", 14, 0, 98, 0), true},
      {"AHE", Version("ZYV", 14, 0, 99, 0), false},           {"ALTERNANCEGEP", Version("ZYV", 16, 0, 0, 0), false},
      {"ALTERNANCEGEP", Version("ZYV", 14, 0, 98, 0), false}, {"CONTRAT", Version("ZYV", 14, 0, 99, 0), false},
  };
  for (const auto& c : cas) {
    TStockageTables f(Tables, PNV_ZYV, c.Version);
    TNetXi* netXi = f.NetXi(c.Donnee);
    ASSERT_NE(netXi, nullptr);
    SCOPED_TRACE(netXi->ClassName());
    EXPECT_EQ(netXi->InfosArticle().NetArticleEstLeRecord, c.EstLeRecord);
    // The first check is on what the layout declares, this one on the decision the loader draws
    // from it; they must agree for each row.
    EXPECT_EQ(netXi->NetArticleCopiable(), c.EstLeRecord);
  }
}

// The constants loaded by copy as their conversion loads them: every byte of the stored records (the
// sequences' too), whatever stops a run of copies (ident 0, an ident in double, a first byte 0xFF, an
// article cut short): the same articles, records, counter and error.
TEST(StockageNomenclaturesGEP, ConstantsLoadedByCopyAsByTheirConversion) {
  // The ident in bytes 0 to 3 stays 4 and the other 212 bytes receive a pattern from 0x80 to 0xE0
  // (i = 4 gives 0x84, i = 96 gives 0xE0, i = 97 starts again at 0x80). Neighbouring bytes differ,
  // so bytes swapped or moved within a number are noticed, and high bits are set in every one of
  // them.
  std::string motif = NetConstante(4);
  for (size_t i = 4; i < motif.size(); ++i) motif[i] = static_cast<char>(0x80 + i % 97);
  // Each faulty case begins with a good record, so that a run of copies has started when it meets
  // the obstacle. Ident 255 is what puts 0xFF in the first byte of a record; its header counter,
  // 300, is above every ident present. In the last case only 4 of the 216 bytes of the third
  // record are there.
  const std::pair<const char*, std::string> cas[] = {
      {"à la suite", Entete(3, 3) + Marque(NetConstante(1)) + Marque(NetConstante(2)) + Marque(NetConstante(3))},
      {"chaque octet", Entete(4, 2) + Marque(NetConstante(1)) + Marque(motif)},
      {"ident nul", Entete(3, 3) + Marque(NetConstante(1)) + Marque(NetConstante(0)) + Marque(NetConstante(3))},
      {"ident en double", Entete(3, 3) + Marque(NetConstante(1)) + Marque(NetConstante(1)) + Marque(NetConstante(3))},
      {"premier octet 0xFF", Entete(300, 2) + Marque(NetConstante(1)) + Marque(NetConstante(255))},
      {"article coupé", Entete(3, 3) + Marque(NetConstante(1)) + Marque(NetConstante(2)) + "ArTi" + "1234"},
  };
  // All that a read leaves behind: the error text, the article numbers, the bytes of each article
  // and the ident counter. The defaulted comparison covers every field, so a field added here is
  // compared without further change.
  struct Lecture {
    std::string Erreur;
    std::vector<uint32_t> Numeros;
    std::vector<std::string> Records;
    uint32_t Compteur = 0;
    bool operator==(const Lecture&) const = default;
  };
  for (const auto& [nom, octets] : cas) {
    Lecture lectures[2];
    // The flag also serves as the index: lectures[0] is the conversion, lectures[1] the copy.
    for (const bool copie : {false, true}) {
      SCOPED_TRACE(std::string(nom) + (copie ? " (copie)" : " (conversion)"));
      TStockageTables f(Tables);
      TNetXi* netXi = f.NetXi("CONSTANTEGEP");
      // Has to be set before the read, as it selects the way the records are loaded. The storage
      // is new on each pass, so the second read does not add to the articles of the first.
      netXi->InfosArticleModifiables().NetArticleEstLeRecord = copie;
      // Confirms that the change took effect; otherwise both passes would load the same way and
      // the comparison would pass without testing anything.
      ASSERT_EQ(netXi->NetArticleCopiable(), copie);
      Lecture& lu = lectures[copie];
      // The error is kept rather than asserted empty, because some inputs are faulty on purpose
      // and what counts is that both ways report the same text.
      lu.Erreur = Lire(netXi, octets);
      TXiConstanteGEP& table = *f.BaseXi->FConstanteGEP;
      lu.Numeros = table.NumerosArticles();
      for (const uint32_t n : lu.Numeros) {
        const TypeConstanteGEP& k = table.Get(n);
        std::string record(sizeof(k), '\0');
        // Copies the article as it lies in memory, so the comparison covers all 25 sequences
        // without naming a field. This holds as long as the type stays trivially copyable; a
        // member owning memory would make equal articles differ by their pointers.
        std::memcpy(record.data(), &k, sizeof(k));
        lu.Records.push_back(std::move(record));
      }
      lu.Compteur = table.CompteurIdent();
    }
    EXPECT_TRUE(lectures[1] == lectures[0]) << nom << ": " << lectures[0].Erreur << " / " << lectures[1].Erreur;
    // Two empty reads would be equal as well. Every case has a valid first record, so at least one
    // article must have been loaded.
    EXPECT_FALSE(lectures[0].Numeros.empty()) << nom;
  }
}

// The seeds of fuzz/storage_tables_communes_fuzz.cpp for the national codes and constants (first bytes
// 23 to 32), written into the folder named by NV_CORPUS_STOCKAGE_TABLES_COMMUNES.
TEST(StockageNomenclaturesGEP, DISABLED_WriteFuzzSeeds) {
  const char* dossier = std::getenv("NV_CORPUS_STOCKAGE_TABLES_COMMUNES");
  // Without the variable, getenv returns null, from which a std::string must not be built below.
  ASSERT_NE(dossier, nullptr);
  // The first byte selects the table and version, in hexadecimal: 17 is 23 and 20 is 32. The rest
  // is a stored stream as in the tests above, with Marque around the record for the current
  // layouts and the bare record for the older ones. A new layout needs its own first byte here and
  // in the fuzz target.
  const std::vector<std::pair<const char*, std::string>> graines = {
      {"ahe_courant.bin", H("17") + Entete(1, 1) + Marque(TRecord(120).A(0, Entier(1)).A(4, Large(u"0751")).Octets)},
      {"ahe_zyv_avant_1302.bin", H("18") + Entete(1, 1) + TRecord(64).A(0, Entier(1)).A(4, Ansi("075")).Octets},
      {"ahe_zyv_avant_1500.bin", H("19") + Entete(1, 1) + TRecord(64).A(0, Entier(1)).A(4, Ansi("0751")).Octets},
      {"alternance_gep_courante.bin",
       H("1A") + Entete(1, 1) + Marque(TRecord(124).A(0, Entier(1)).A(4, Large(u"H")).Octets)},
      {"alternance_gep_zyv_avant_1500.bin",
       H("1B") + Entete(1, 1) + TRecord(68).A(0, Entier(1)).A(4, Ansi("Q")).A(66, H("01")).Octets},
      {"alternance_gep_zyv_avant_1600.bin",
       H("1C") + Entete(1, 1) + TRecord(125).A(0, Entier(1)).A(4, Large(u"Q2")).A(124, H("01")).Octets},
      {"constante_gep_courante.bin", H("1D") + Entete(1, 1) + Marque(NetConstante(1))},
      {"constante_gep_zyv_avant_1500.bin", H("1E") + Entete(1, 1) + NetConstante(1)},
      {"contrat_courant.bin", H("1F") + Entete(1, 1) + Marque(TRecord(118).A(0, Entier(1)).A(4, Large(u"T")).Octets)},
      {"contrat_zyv_avant_1500.bin", H("20") + Entete(1, 1) + TRecord(64).A(0, Entier(1)).A(6, Ansi("CD")).Octets},
  };
  // Binary mode keeps a 0x0A byte from being turned into two bytes on Windows. Each temporary
  // stream is closed at the end of its statement. The stream creates files but no folders, so the
  // folder must exist already, and a file of the same name is overwritten.
  for (const auto& [nom, octets] : graines) std::ofstream(std::string(dossier) + "/" + nom, std::ios::binary) << octets;
}

}  // namespace NV_FICHIER
}  // namespace nv::test
