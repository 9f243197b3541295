// Storage of the board and exit regimes, the pupil statuses and the pupils' former schools: the current
// layouts byte for byte (fixtures built by hand from their tables) and back, cut at any byte; the class
// chosen at the version boundaries; the older layouts, with the meals and boarding flag their labels
// stand for; a meal set out of range; the example board regimes and the empty exit regime.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "core/support/octets.h"
#include "core/support/versions.h"
#include "model/shared/table_drv_contraintes.h"
#include "model/shared/table_drv_historiques_eleves.h"
#include "model/shared/table_drv_provenance.h"
#include "model/shared/table_drv_regimes_examens.h"
#include "storage/shared/net_table_drv_regimes.h"
#include "storage/shared/support/base_tables_communes_essai.h"
#include "storage/shared/support/conformite_stockage.h"
#include "storage/shared/support/records_stockes.h"
#include "storage/shared/support/services_regimes_liens_essai.h"

namespace nv::test {
namespace NV_FICHIER {

// These four instantiators are handed to each TStockageTables below, and a test then reaches a
// table's storage object by its data name, such as f.NetXi("REGIMEELEVE"). A data name used in a
// test needs its instantiator in this list.
const std::vector<TNetBaseTables::TInstanciation> Tables = {
    &TInstanciateurRegimeEleve::Instancier, &TInstanciateurRegimeSortie::Instancier,
    &TInstanciateurStatutEleve::Instancier, &TInstanciateurProvenance::Instancier};

using G = TypeGenreRepasEleve;

// Passed to Lire for the older layouts, those of ZYV as well as those of TBX. The current layouts
// are read without it, so the formatter follows the age of the layout and not the product.
TFabriqueFormatter FormatterTBX() { return Formatter<TNetFormatterEssaiTBX>(); }

// A current board regime as the field-by-field layout writes it.
std::string NetRegimeEleve(uint32_t AIdent, const std::string& ACourt, const std::string& ALong, uint8_t ARepas,
                           bool AInternat, const std::string& ACode) {
  // This layout has no fixed offsets: the order of the concatenation is the format, and the length
  // of one text moves whatever follows it. The meals travel as one raw byte, where 1 is lunch
  // alone and 3 is lunch with dinner, and the boarding flag as a byte of 0 or 1. Marque wraps the
  // finished record, so it has to be applied last.
  return Marque(Entier(static_cast<int32_t>(AIdent)) + Compte(ACourt) + Compte(ALong) +
                std::string(1, static_cast<char>(ARepas)) + std::string(1, AInternat ? '\1' : '\0') + Compte(ACode));
}

TEST(StockageRegimes, CurrentLayoutsWrittenByteForByteThenReadBackAndCutAnywhere) {
  // Built without a product or version, the fixture works in the current layouts. The four tables
  // are filled first, since the comparisons and the round trips further down work on what they
  // hold.
  TStockageTables f(Tables);
  TypeRegimeEleve r;
  f.BaseXi->FRegimeEleve->InitialiserArticle(r);
  r.LibelleCourt = "INT";
  r.LibelleLong = "Interne";
  r.GenreRegime = TypeRepasEleve{G::RepasMidi, G::RepasSoir};
  r.Internat = true;
  r.CodeSconet = "2";
  f.BaseXi->FRegimeEleve->CreerCS(r);
  // The same variable serves for the second regime, so each field that the fixture shows is set
  // again; a forgotten one would keep the value of INT. The Ident is not set by hand: the expected
  // records carry 1 and 2, in order of creation.
  r.LibelleCourt = "DP";
  r.LibelleLong = "Demi-pensionnaire";
  r.GenreRegime = TypeRepasEleve{G::RepasMidi};
  r.Internat = false;
  // An empty code still takes its place in the record, as a counted text of length zero.
  r.CodeSconet = "";
  f.BaseXi->FRegimeEleve->CreerCS(r);
  // The exit regime, the status and the former school have texts of fixed capacity, unlike the
  // board regime. Their records are therefore blocks of constant size, whatever the texts hold.
  TypeRegimeSortie s;
  f.BaseXi->FRegimeSortie->InitialiserArticle(s);
  s.Code = TypeChaineCourte3("LIB");
  s.Description = TypeChaineCourte255("Sortie libre après le dernier cours");
  f.BaseXi->FRegimeSortie->CreerCS(s);
  TypeStatutEleve st;
  f.BaseXi->FStatutEleve->InitialiserArticle(st);
  st.LibelleLong = TypeChaineCourte40("Scolaire");
  st.LibelleCourt = TypeChaineCourte10("SCO");
  st.CodeSconet = TypeChaineCourte2("ST");
  f.BaseXi->FStatutEleve->CreerCS(st);
  TypeProvenance p;
  f.BaseXi->FProvenance->InitialiserArticle(p);
  p.LibelleLong = TypeChaineCourte40("Collège privé");
  p.LibelleCourt = TypeChaineCourte10("CLG");
  p.CodeSconet = TypeChaineCourte1("P");
  f.BaseXi->FProvenance->CreerCS(p);

  // The offsets follow from the capacities, with two bytes a character and one more unit per text.
  // For the exit regime, 4 + (3 + 1) * 2 = 12 is where the description starts, and 12 + (255 + 1)
  // * 2 = 524 is the size. For the status, 4 + 82 = 86, 86 + 22 = 108 and 108 + 6 = 114; the
  // former school's code holds one character less, hence 112.
  const struct {
    const char* Donnee;
    std::string Attendu;
  } cas[] = {
      {"REGIMEELEVE", Entete(2, 2) + NetRegimeEleve(1, "INT", "Interne", 3, true, "2") +
                          NetRegimeEleve(2, "DP", "Demi-pensionnaire", 1, false, "")},
      {"REGIMESORTIE", Entete(1, 1) + Marque(TRecord(524)
                                                 .A(0, Entier(1))
                                                 .A(4, Large(u"LIB"))
                                                 .A(12, Large(u"Sortie libre après le dernier cours"))
                                                 .Octets)},
      {"STATUTELEVE",
       Entete(1, 1) +
           Marque(
               TRecord(114).A(0, Entier(1)).A(4, Large(u"Scolaire")).A(86, Large(u"SCO")).A(108, Large(u"ST")).Octets)},
      {"PROVENANCE", Entete(1, 1) + Marque(TRecord(112)
                                               .A(0, Entier(1))
                                               .A(4, Large(u"Collège privé"))
                                               .A(86, Large(u"CLG"))
                                               .A(108, Large(u"P"))
                                               .Octets)},
  };
  // Both sides are compared in hexadecimal, so that a failure prints the differing bytes in
  // readable form, zero bytes included.
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Donnee);
    EXPECT_EQ(Hex(EcrireDonnee(*f.NetXi(c.Donnee), FormatterZYV())), Hex(c.Attendu));
  }
  // The byte comparison alone would only prove the writing. These calls take each filled table
  // with its own storage object and cover the reading of those same bytes, whole and cut short.
  VerifierStockage(*f.BaseXi->FRegimeEleve, *f.NetXi("REGIMEELEVE"), FormatterZYV());
  VerifierStockage(*f.BaseXi->FRegimeSortie, *f.NetXi("REGIMESORTIE"), FormatterZYV());
  VerifierStockage(*f.BaseXi->FStatutEleve, *f.NetXi("STATUTELEVE"), FormatterZYV());
  VerifierStockage(*f.BaseXi->FProvenance, *f.NetXi("PROVENANCE"), FormatterZYV());
}

TEST(StockageRegimes, TheLayoutFollowsTheProductAndVersion) {
  const struct {
    const char* Donnee;
    TypeProduitNorvane Produit;
    TypeVersion Version;
    const char* Classe;
    int32_t Taille;
  } cas[] = {
      {"REGIMEELEVE", PNV_TAMBRIX, Version("TBX", 9, 9, 9, 9), "TNetRegimeEleveTBXAvant10_0_0", 44},
      {"REGIMEELEVE", PNV_TAMBRIX, Version("TBX", 10, 0, 0, 0), "TNetRegimeEleveTBXAvant11_0_0", 60},
      {"REGIMEELEVE", PNV_TAMBRIX, Version("TBX", 11, 0, 0, 0), "TNetRegimeEleveTBXAvant12_0_0", 114},
      {"REGIMEELEVE", PNV_TAMBRIX, Version("TBX", 12, 0, 0, 0), "TNetRegimeEleve", 18},
      {"REGIMEELEVE", PNV_ZYV, Version("ZYV", 14, 0, 98, 9), "TNetRegimeZYVAvant1500", 60},
      {"REGIMEELEVE", PNV_ZYV, Version("ZYV", 14, 0, 99, 0), "TNetRegimeZYVAvant1600", 114},
      {"REGIMEELEVE", PNV_ZYV, Version("ZYV", 15, 99, 0, 0), "TNetRegimeZYVAvant1600", 114},
      {"REGIMEELEVE", PNV_ZYV, Version("ZYV", 16, 0, 0, 0), "TNetRegimeEleve", 18},
      {"REGIMESORTIE", PNV_ZYV, Version("ZYV", 14, 0, 98, 0), "TNetRegimeSortieZYVAvant1500", 264},
      {"REGIMESORTIE", PNV_ZYV, Version("ZYV", 14, 0, 99, 0), "TNetRegimeSortie", 524},
      {"REGIMESORTIE", PNV_TAMBRIX, Version("TBX", 9, 0, 0, 0), "TNetRegimeSortie", 524},
      {"STATUTELEVE", PNV_TAMBRIX, Version("TBX", 10, 9, 0, 0), "TNetStatutEleveAvantDravon", 60},
      {"STATUTELEVE", PNV_TAMBRIX, Version("TBX", 11, 0, 0, 0), "TNetStatutEleve", 114},
      {"STATUTELEVE", PNV_ZYV, Version("ZYV", 14, 0, 0, 0), "TNetStatutEleveAvantDravon", 60},
      {"STATUTELEVE", PNV_ZYV, Version("ZYV", 15, 0, 0, 0), "TNetStatutEleve", 114},
      {"PROVENANCE", PNV_ZYV, Version("ZYV", 14, 0, 98, 0), "TNetProvenanceAvantDravon", 60},
      {"PROVENANCE", PNV_TAMBRIX, Version("TBX", 10, 5, 0, 0), "TNetProvenanceAvantDravon", 60},
      {"PROVENANCE", PNV_TAMBRIX, Version("TBX", 11, 0, 0, 0), "TNetProvenance", 112},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Classe);
    // The product and version are given at construction, so each case needs its own fixture. The
    // size is checked besides the class because the fixtures of the older layouts rely on it, and
    // two classes can share one size, such as 60 or 114.
    TStockageTables f(Tables, c.Produit, c.Version);
    EXPECT_EQ(f.NetXi(c.Donnee)->ClassName(), c.Classe);
    EXPECT_EQ(f.NetXi(c.Donnee)->TailleNetArticle(), c.Taille);
  }
  // The creation version is asked of the classes chosen by default, that is the current ones, and
  // both lists give 10.
  TStockageTables f(Tables);
  EXPECT_EQ(f.NetXi("STATUTELEVE")->VersionCreation().NoVersion, 10u);
  EXPECT_EQ(f.NetXi("PROVENANCE")->VersionCreation().NoVersion, 10u);
}

// The older board regimes: the marks product's copied (its boarding byte before 10 aside: the label
// decides), this product's meals and boarding derived from the label, case aside.
TEST(StockageRegimes, OlderBoardRegimes) {
  // Before TBX 10 the label must be exactly "Interne": "Pensionnaire" with its byte at 41 set
  // reads as not boarding, and so does "INTERNE". In the ZYV layouts case does not matter but the
  // rest of the label does: "interne" gives meals 3 and boarding, "Demi-Pensionnaire" gives meals
  // 1, and " INTERNE" with its leading space gives neither. The TBX records have no short label,
  // so it is expected empty.
  const struct {
    const char* Cas;
    TypeProduitNorvane Produit;
    TypeVersion Version;
    // The record is stored as the layout has it, marks included. Among these cases only the TBX 11
    // one is wrapped by Marque; the 15 format has the same 114 bytes but goes without.
    std::string Record;
    const char* Long;
    const char* Court;
    uint8_t Repas;
    bool Internat;
    const char* Code;
  } cas[] = {
      {"marks 9, boarding label", PNV_TAMBRIX, Version("TBX", 9, 5, 0, 0),
       TRecord(44).A(0, Entier(1)).A(4, Ansi("Interne")).A(40, H("01")).Octets, "Interne", "", 1, true, ""},
      {"marks 9, boarding byte set", PNV_TAMBRIX, Version("TBX", 9, 5, 0, 0),
       TRecord(44).A(0, Entier(1)).A(4, Ansi("Pensionnaire")).A(40, H("03")).A(41, H("01")).Octets, "Pensionnaire", "",
       3, false, ""},
      {"marks 9, label in other case", PNV_TAMBRIX, Version("TBX", 9, 5, 0, 0),
       TRecord(44).A(0, Entier(1)).A(4, Ansi("INTERNE")).A(41, H("01")).Octets, "INTERNE", "", 0, false, ""},
      {"marks 10", PNV_TAMBRIX, Version("TBX", 10, 5, 0, 0),
       TRecord(60).A(0, Entier(2)).A(4, Ansi("Interne")).A(55, H("03")).A(56, H("01")).A(57, Ansi("12")).Octets,
       "Interne", "", 3, true, "12"},
      {"marks 11", PNV_TAMBRIX, Version("TBX", 11, 5, 0, 0),
       Marque(TRecord(114).A(0, Entier(3)).A(4, Large(u"Demi-pension")).A(106, H("01")).A(108, Large(u"21")).Octets),
       "Demi-pension", "", 1, false, "21"},
      {"14 format, boarding in lower case", PNV_ZYV, Version("ZYV", 14, 0, 0, 0),
       TRecord(60).A(0, Entier(4)).A(4, Ansi("interne")).A(45, Ansi("INT")).A(56, Ansi("3")).Octets, "interne", "INT",
       3, true, "3"},
      {"15 format, half board in mixed case", PNV_ZYV, Version("ZYV", 15, 0, 0, 0),
       TRecord(114).A(0, Entier(5)).A(4, Large(u"Demi-Pensionnaire")).A(86, Large(u"DP")).A(108, Large(u"2")).Octets,
       "Demi-Pensionnaire", "DP", 1, false, "2"},
      {"15 format, another label", PNV_ZYV, Version("ZYV", 15, 0, 0, 0),
       TRecord(114).A(0, Entier(6)).A(4, Large(u" INTERNE")).A(86, Large(u"EXT")).Octets, " INTERNE", "EXT", 0, false,
       ""},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Cas);
    TStockageTables f(Tables, c.Produit, c.Version);
    // The header announces one record and a first number of 9, above the Idents 1 to 6 used here.
    // An empty result means that the read reported no error; the test stops otherwise, since the
    // fields would tell nothing.
    ASSERT_EQ(Lire(f.NetXi("REGIMEELEVE"), Entete(9, 1) + c.Record, FormatterTBX()), "");
    ASSERT_EQ(f.BaseXi->FRegimeEleve->NombreArticles(), 1u);
    // The table is addressed by its own article numbers, which are not the Idents of the records,
    // so the number is taken from the list. The count checked just before guarantees that this
    // list has a first element.
    const TypeRegimeEleve r = f.BaseXi->FRegimeEleve->Get(f.BaseXi->FRegimeEleve->NumerosArticles().at(0));
    EXPECT_EQ(r.LibelleLong, c.Long);
    EXPECT_EQ(r.LibelleCourt, c.Court);
    // The raw byte of the set is compared, which would also show a bit that is neither lunch nor
    // dinner.
    EXPECT_EQ(r.GenreRegime.Octets[0], c.Repas);
    EXPECT_EQ(r.Internat, c.Internat);
    EXPECT_EQ(r.CodeSconet, c.Code);
  }
}

// A meal set holding a bit beyond lunch and dinner is an error of the read, field by field and in a block.
TEST(StockageRegimes, AMealSetOutOfRangeIsAReadError) {
  // Lunch is 1 and dinner 2, so 3 is the highest valid value and 4 the first bit outside. The
  // second case uses 5, that is 4 + 1: a valid lunch bit beside the stray one does not save the
  // record. Only part of the message is searched for, as the text may say more.
  TStockageTables courant(Tables);
  EXPECT_NE(Lire(courant.NetXi("REGIMEELEVE"), Entete(1, 1) + NetRegimeEleve(1, "", "X", 4, false, ""))
                .find("Erreur de lecture du flux"),
            std::string::npos);
  TStockageTables dix(Tables, PNV_TAMBRIX, Version("TBX", 10, 5, 0, 0));
  EXPECT_NE(
      Lire(dix.NetXi("REGIMEELEVE"), Entete(1, 1) + TRecord(60).A(0, Entier(1)).A(55, H("05")).Octets, FormatterTBX())
          .find("Erreur de lecture du flux"),
      std::string::npos);
}

// The older exit regimes, statuses and former schools: texts cut to the current capacities.
TEST(StockageRegimes, OlderCodedListsAndExitRegimes) {
  {
    // The description fills its field: it starts at 8 and its 255 characters end at 263 in a
    // record of 264 bytes. This shows that the longest text comes through without losing its last
    // character.
    TStockageTables f(Tables, PNV_ZYV, Version("ZYV", 14, 0, 0, 0));
    ASSERT_EQ(
        Lire(f.NetXi("REGIMESORTIE"),
             Entete(1, 1) + TRecord(264).A(0, Entier(1)).A(4, Ansi("ABC")).A(8, Ansi(std::string(255, 'd'))).Octets,
             FormatterTBX()),
        "");
    const auto regimes = ArticlesParIdent(*f.BaseXi->FRegimeSortie);
    EXPECT_EQ(static_cast<std::string>(regimes.at(1).Code), "ABC");
    EXPECT_EQ(static_cast<std::string>(regimes.at(1).Description), std::string(255, 'd'));
  }
  // The same 60-byte record serves both lists, with "123" as its code at offset 56. The status
  // keeps two characters and the former school one, hence "12" and "1". The long label takes its
  // full 40 characters, from 4 to 44, right up against the short one at 45.
  const struct {
    const char* Donnee;
    TypeProduitNorvane Produit;
    TypeVersion Version;
    const char* Code;
  } cas[] = {
      {"STATUTELEVE", PNV_ZYV, Version("ZYV", 14, 0, 0, 0), "12"},
      {"STATUTELEVE", PNV_TAMBRIX, Version("TBX", 10, 5, 0, 0), "12"},
      {"PROVENANCE", PNV_ZYV, Version("ZYV", 14, 0, 0, 0), "1"},
      {"PROVENANCE", PNV_TAMBRIX, Version("TBX", 10, 5, 0, 0), "1"},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Donnee);
    TStockageTables f(Tables, c.Produit, c.Version);
    ASSERT_EQ(Lire(f.NetXi(c.Donnee),
                   Entete(3, 1) + TRecord(60)
                                      .A(0, Entier(3))
                                      .A(4, Ansi(std::string(40, 'L')))
                                      .A(45, Ansi("COURT"))
                                      .A(56, Ansi("123"))
                                      .Octets,
                   FormatterTBX()),
              "");
    // The version is changed only after the read, so that the articles come in by the older layout
    // and go out by the current one. NetXi is asked again afterwards, because the storage class
    // depends on the version.
    f.NetBase->SetVersion(VersionEcritureEssai(), false);
    // The characters are widened one by one to UTF-16, which is right for the plain digits used
    // here but would not convert accented UTF-8 text.
    const std::string code = Large(std::u16string(c.Code, c.Code + std::char_traits<char>::length(c.Code)));
    const bool statut = std::string(c.Donnee) == "STATUTELEVE";
    EXPECT_EQ(Hex(EcrireDonnee(*f.NetXi(c.Donnee), FormatterZYV())),
              Hex(Entete(3, 1) + Marque(TRecord(statut ? 114 : 112)
                                            .A(0, Entier(3))
                                            .A(4, Large(std::u16string(40, u'L')))
                                            .A(86, Large(u"COURT"))
                                            .A(108, code)
                                            .Octets)));
  }
}

// The three example board regimes, only in a table that held no article before; a failing service
// leaves them absent and the load goes on.
TEST(StockageRegimes, ExampleBoardRegimesOnlyInAnEmptyTable) {
  {
    // The services are registered before the read because the example regimes are asked for during
    // the load. Each recorded call gives the label, the meals as a number and the boarding flag:
    // "Interne 3 1" is lunch and dinner with boarding.
    TStockageTables f(Tables);
    TServicesRegimesLiensEssai services;
    services.Enregistrer(f.NetBase, f.BaseXi);
    ASSERT_EQ(Lire(f.NetXi("REGIMEELEVE"), Entete(0, 0)), "");
    EXPECT_EQ(services.Appels,
              (std::vector<std::string>{"RegimeEleve.Creer Demi-pensionnaire 1 0", "RegimeEleve.Creer Externe 0 0",
                                        "RegimeEleve.Creer Interne 3 1"}));
    EXPECT_EQ(f.BaseXi->FRegimeEleve->NombreArticles(), 3u);
    const TypeRegimeEleve interne =
        f.BaseXi->FRegimeEleve->Get(f.BaseXi->FRegimeEleve->NumeroArticleDeLibelleLong("Interne"));
    EXPECT_TRUE(interne.Internat);
    EXPECT_EQ(interne.GenreRegime, (TypeRepasEleve{G::RepasMidi, G::RepasSoir}));
  }
  {
    // One stored regime is enough to stop the examples, even though its label, "Externat", is none
    // of theirs. What counts is that the table was not empty, not which regimes are missing.
    TStockageTables f(Tables);
    TServicesRegimesLiensEssai services;
    services.Enregistrer(f.NetBase, f.BaseXi);
    ASSERT_EQ(Lire(f.NetXi("REGIMEELEVE"), Entete(4, 1) + NetRegimeEleve(4, "", "Externat", 0, false, "")), "");
    EXPECT_TRUE(services.Appels.empty());
    EXPECT_EQ(f.BaseXi->FRegimeEleve->NombreArticles(), 1u);
  }
  {
    // Three calls are still expected: the failure of the first does not stop the next two, and
    // Lire returns no error for it.
    TStockageTables f(Tables);
    TServicesRegimesLiensEssai services;
    services.Enregistrer(f.NetBase, f.BaseXi);
    services.Echec = true;
    ASSERT_EQ(Lire(f.NetXi("REGIMEELEVE"), Entete(0, 0)), "");
    EXPECT_EQ(services.Appels.size(), 3u);
    EXPECT_EQ(f.BaseXi->FRegimeEleve->NombreArticles(), 0u);
  }
}

// The empty exit regime: created with an empty code when missing, found when there, looked for only in
// a search-only pass.
TEST(StockageRegimes, EmptyExitRegimeCreatedOrFound) {
  // In the first case the header's last number is 1, so the created regime gets Ident 2. In the
  // second, record 5 has a description, "Aucun", but no code: the code alone makes it the empty
  // regime, and the service is not called.
  const struct {
    std::string Donnee;
    std::vector<std::string> Appels;
    uint32_t IdentVide;
  } cas[] = {
      {Entete(1, 1) + Marque(TRecord(524).A(0, Entier(1)).A(4, Large(u"LIB")).Octets), {"RegimeSortie.Creer '' ''"}, 2},
      {Entete(5, 2) + Marque(TRecord(524).A(0, Entier(1)).A(4, Large(u"LIB")).Octets) +
           Marque(TRecord(524).A(0, Entier(5)).A(12, Large(u"Aucun")).Octets),
       {},
       5},
  };
  for (const auto& c : cas) {
    TStockageTables f(Tables);
    TServicesRegimesLiensEssai services;
    services.Enregistrer(f.NetBase, f.BaseXi);
    ASSERT_EQ(Lire(f.NetXi("REGIMESORTIE"), c.Donnee), "");
    EXPECT_EQ(services.Appels, c.Appels);
    // Zero stands for no such article, so it is ruled out before Get is called with the number.
    const uint32_t vide = f.BaseXi->FRegimeSortie->NumeroArticleVide();
    ASSERT_NE(vide, 0u);
    EXPECT_EQ(f.BaseXi->FRegimeSortie->Get(vide).Ident, c.IdentVide);
  }
  // Here the manager is driven directly, without a load, on a table with no exit regime. With true
  // it may only search: nothing is found, the service is not called and the number of the empty
  // regime stays 0.
  TStockageTables f(Tables);
  TServicesRegimesLiensEssai services;
  services.Enregistrer(f.NetBase, f.BaseXi);
  IPtr<TGestionnaireArticlesInitiauxRegimeSortie> gestionnaire(
      Creer<TGestionnaireArticlesInitiauxRegimeSortie>(f.BaseXi));
  gestionnaire->GererArticleVide(true);
  EXPECT_TRUE(services.Appels.empty());
  EXPECT_EQ(f.BaseXi->FRegimeSortie->NumeroArticleVide(), 0u);
}

// The seeds of fuzz/storage_tables_communes_fuzz.cpp for these tables (first bytes 100 to 111), written into
// the folder named by NV_CORPUS_STOCKAGE_TABLES_COMMUNES.
TEST(StockageRegimes, DISABLED_WriteFuzzSeeds) {
  // The DISABLED_ prefix makes GoogleTest skip this in a normal run; it has to be asked for with
  // --gtest_also_run_disabled_tests. The assertion stops the test when the variable is not set,
  // before the null pointer could be made into a string.
  const char* dossier = std::getenv("NV_CORPUS_STOCKAGE_TABLES_COMMUNES");
  ASSERT_NE(dossier, nullptr);
  // There is one seed for each storage class of these four tables. The first byte is the selector,
  // from 0x64, which is 100, to 0x6F, which is 111; the rest is a header and one record as Lire
  // would receive them. A changed selector must be changed in the fuzz target too.
  const std::vector<std::pair<const char*, std::string>> graines = {
      {"regime_eleve_courant.bin", H("64") + Entete(1, 1) + NetRegimeEleve(1, "INT", "Interne", 3, true, "2")},
      {"regime_eleve_tbx_avant_10_0_0.bin",
       H("65") + Entete(1, 1) + TRecord(44).A(0, Entier(1)).A(4, Ansi("Interne")).A(40, H("01")).Octets},
      {"regime_eleve_tbx_avant_11_0_0.bin",
       H("66") + Entete(1, 1) + TRecord(60).A(0, Entier(1)).A(4, Ansi("Interne")).A(55, H("03")).Octets},
      {"regime_eleve_tbx_avant_12_0_0.bin",
       H("67") + Entete(1, 1) + Marque(TRecord(114).A(0, Entier(1)).A(4, Large(u"DP")).A(106, H("01")).Octets)},
      {"regime_zyv_avant_1500.bin", H("68") + Entete(1, 1) + TRecord(60).A(0, Entier(1)).A(4, Ansi("INTERNE")).Octets},
      {"regime_zyv_avant_1600.bin",
       H("69") + Entete(1, 1) + TRecord(114).A(0, Entier(1)).A(4, Large(u"DEMI-PENSIONNAIRE")).Octets},
      {"regime_sortie_courant.bin",
       H("6A") + Entete(1, 1) + Marque(TRecord(524).A(0, Entier(1)).A(4, Large(u"LIB")).Octets)},
      {"regime_sortie_zyv_avant_1500.bin",
       H("6B") + Entete(1, 1) + TRecord(264).A(0, Entier(1)).A(4, Ansi("LIB")).Octets},
      {"statut_eleve_courant.bin",
       H("6C") + Entete(1, 1) + Marque(TRecord(114).A(0, Entier(1)).A(4, Large(u"Scolaire")).Octets)},
      {"statut_eleve_avant_dravon.bin",
       H("6D") + Entete(1, 1) + TRecord(60).A(0, Entier(1)).A(4, Ansi("Scolaire")).A(56, Ansi("12")).Octets},
      {"provenance_courante.bin",
       H("6E") + Entete(1, 1) + Marque(TRecord(112).A(0, Entier(1)).A(4, Large(u"Collège")).Octets)},
      {"provenance_avant_dravon.bin",
       H("6F") + Entete(1, 1) + TRecord(60).A(0, Entier(1)).A(4, Ansi("CLG")).A(56, Ansi("12")).Octets},
  };
  // Binary mode keeps a 0x0A byte from being translated on Windows. Each stream is a temporary,
  // closed before the next file is opened, and it does not create the folder, which must exist.
  for (const auto& [nom, octets] : graines) std::ofstream(std::string(dossier) + "/" + nom, std::ios::binary) << octets;
}

}  // namespace NV_FICHIER
}  // namespace nv::test
