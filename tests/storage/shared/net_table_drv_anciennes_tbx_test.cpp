// Storage of the marks product's legacy tables ("ENUMERATION", "TEXTE"): the version gates, the
// 44-byte enumerations and 264-byte text pieces built by hand from their layout tables, the join of the
// pieces (chains, a missing next piece, loops, a continuation without its first piece, a tail two texts
// name), the field-by-field texts, the look-up by ident, and truncated or corrupted data.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "core/support/octets.h"
#include "core/support/versions.h"
#include "model/shared/table_drv_matiere.h"
#include "storage/shared/net_table_drv_anciennes_tbx.h"
#include "storage/shared/support/base_tables_communes_essai.h"
#include "storage/shared/support/records_stockes.h"

namespace nv::test {
namespace NV_FICHIER {

// Every fixture in these tests is built from this list, so a base holds at most these two tables.
// The product and version given to the fixture decide which of them is registered; outside its
// versions a table is absent and NetXi returns null for its name.
const std::vector<TNetBaseTables::TInstanciation> Anciennes = {&TInstanciateurEnumerationTbxAvant11_0_0::Instancier,
                                                               &TInstanciateurTexteTbxAvant1200::Instancier};

// All the reads in these tests go through this formatter, including the ones that must fail,
// because both legacy tables exist only for the marks product.
TFabriqueFormatter FormatterTBX() { return Formatter<TNetFormatterEssaiTBX>(); }

// The ident takes bytes 0 to 3, the label's length byte is at 4, its characters run from 5 to at
// most 39, and the genre is at 40. "Cadre" thus gives length 5 at byte 4 and characters in 5 to 9.
// Callers pass the label already in Windows-1252.
std::string Enumeration(uint32_t AIdent, const std::string& ALibelleAnsi, uint8_t AGenre) {
  return TRecord(44).A(0, Entier(AIdent)).A(4, Ansi(ALibelleAnsi)).A(40, std::string(1, char(AGenre))).Octets;
}
// The string field runs from 4 to 259: one length byte and room for 255 characters. The last four
// bytes hold the ident of the piece that continues this one, and 0 there ends the chain.
std::string Piece(uint32_t AIdent, const std::string& AChaineAnsi, uint32_t AIdentSuivant) {
  return TRecord(264).A(0, Entier(AIdent)).A(4, Ansi(AChaineAnsi)).A(260, Entier(AIdentSuivant)).Octets;
}

// Reads the table in memory, not the stored datum, so it still works once the datum has been
// dropped. A base without the table gives an empty map. Since the whole map is compared, a
// continuation left behind as an article of its own makes a test fail.
std::map<uint32_t, std::string> Textes(TStockageTables& F) {
  std::map<uint32_t, std::string> textes;
  auto* table = F.BaseXi->TableDeClasse<TXiTexteTbxAvant1200>();
  if (!table) return textes;
  for (const auto& [ident, texte] : ArticlesParIdent(*table)) textes[ident] = texte.Chaine;
  return textes;
}

// --- the version gates --------------------------------------------------------------------------------

TEST(StockageAnciennesTBX, EachFileRegistersTheLegacyTablesItHolds) {
  struct TCas {
    TypeProduitNorvane Produit;
    TypeVersion Version;
    const char* Enumeration;  // the class of "ENUMERATION", "" when not registered
    const char* Texte;
  };
  const TCas cas[] = {
      {PNV_TAMBRIX, Version("TBX", 9, 5, 0, 0), "TNetEnumerationTBXAvant11_0_0", "TNetTexteTBXAvant11_0_0"},
      {PNV_TAMBRIX, Version("TBX", 9, 99, 99, 99), "TNetEnumerationTBXAvant11_0_0", "TNetTexteTBXAvant11_0_0"},
      // The enumerations end with 10.0.0.0 although the class names say 11.
      {PNV_TAMBRIX, Version("TBX", 10, 0, 0, 0), "", "TNetTexteTBXAvant11_0_0"},
      {PNV_TAMBRIX, Version("TBX", 10, 99, 99, 99), "", "TNetTexteTBXAvant11_0_0"},
      {PNV_TAMBRIX, Version("TBX", 11, 0, 0, 0), "", "TNetTexteTbxAvant1200"},
      {PNV_TAMBRIX, Version("TBX", 11, 99, 99, 99), "", "TNetTexteTbxAvant1200"},
      {PNV_TAMBRIX, Version("TBX", 12, 0, 0, 0), "", ""},
      {PNV_TAMBRIX, Version("TBX", 12, 0, 0, 5), "", ""},
      {PNV_ZYV, Version("ZYV", 9, 0, 0, 0), "", ""},
      {PNV_ZYV, VersionEcritureEssai(), "", ""},
      {PNV_DRAVON, Version("DRV", 9, 0, 0, 0), "", ""},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(std::to_string(c.Produit) + " " + std::to_string(c.Version.NoVersion) + "." +
                 std::to_string(c.Version.NoSousVersion) + "." + std::to_string(c.Version.NoRelease) + "." +
                 std::to_string(c.Version.NoSousRelease));
    TStockageTables f(Anciennes, c.Produit, c.Version);
    TNetXi* enumerations = f.NetXi("ENUMERATION");
    TNetXi* textes = f.NetXi("TEXTE");
    // An absent table is compared as an empty class name, so one row can state both whether the
    // table is registered and which layout was chosen.
    EXPECT_EQ(enumerations ? enumerations->ClassName() : "", c.Enumeration);
    EXPECT_EQ(textes ? textes->ClassName() : "", c.Texte);
    // The in-memory table is in the base exactly when its datum is registered.
    EXPECT_EQ(f.BaseXi->TableDeClasse<TXiEnumerationTbxAvant11_0_0>() != nullptr, enumerations != nullptr);
    // Both text layouts fill the same class in memory; only the stored class changes at 11.0.0.
    // That is why one class is looked up here for every version.
    EXPECT_EQ(f.BaseXi->TableDeClasse<TXiTexteTbxAvant1200>() != nullptr, textes != nullptr);
    if (enumerations) {
      // The stored table must fill the very object the base hands out. With a second instance the
      // read would succeed and the articles would be found nowhere.
      EXPECT_EQ(enumerations->XiObj(), f.BaseXi->TableDeClasse<TXiEnumerationTbxAvant11_0_0>());
    }
  }
}

TEST(StockageAnciennesTBX, SwitchingToTheWritingVersionDropsTheLegacyDataKeepsTheArticles) {
  TStockageTables f(Anciennes, PNV_TAMBRIX, Version("TBX", 10, 5, 0, 0));
  ASSERT_EQ(Lire(f.NetXi("TEXTE"), Entete(1, 1) + Piece(1, "Texte", 0), FormatterTBX()), "");
  // The stored table is looked up again after this call rather than kept in a variable from
  // before, since the change of version removes it from the base. The articles belong to the table
  // in memory and outlive it.
  f.NetBase->SetVersion(VersionEcritureEssai(), false);
  EXPECT_EQ(f.NetXi("TEXTE"), nullptr);
  EXPECT_EQ(Textes(f), (std::map<uint32_t, std::string>{{1, "Texte"}}));
}

// --- the enumerations ---------------------------------------------------------------------------------

TEST(StockageAnciennesTBX, EnumerationsReadFrom44ByteBlocks) {
  TStockageTables f(Anciennes, PNV_TAMBRIX, Version("TBX", 9, 0, 0, 0));
  // No article marker; the label in Windows-1252, its unused bytes anything; three bytes of padding.
  std::string agriculteur = Enumeration(4, "Agriculteur", 0);
  // "Agriculteur" has 11 characters, so with its length byte at 4 it ends at byte 15. Bytes 16 to
  // 25 are therefore unused, and filling them with 0xAA shows that the length byte, not a zero or
  // the field's width, ends the label.
  agriculteur.replace(16, 10, std::string(10, '\xAA'));
  // Bytes 41 to 43 follow the genre. If the genre were read as a four-byte integer, these 0xFF
  // bytes would change its value; read as one byte it stays 0.
  agriculteur.replace(41, 3, "\xFF\xFF\xFF");
  const std::string donnee =
      Entete(9, 3) + agriculteur + Enumeration(7, "Grand-p\xE8re", 1) + Enumeration(9, std::string(35, 'x'), 3);
  // The header is two four-byte values, the second being the number of records, and the blocks
  // follow with nothing between them: 8 + 132 = 140 bytes. A marker before each record would break
  // this sum.
  ASSERT_EQ(donnee.size(), 8u + 3 * 44);
  ASSERT_EQ(Lire(f.NetXi("ENUMERATION"), donnee, FormatterTBX()), "");
  auto* table = f.BaseXi->TableDeClasse<TXiEnumerationTbxAvant11_0_0>();
  const auto articles = ArticlesParIdent(*table);
  ASSERT_EQ(articles.size(), 3u);
  EXPECT_EQ(articles.at(4).Libelle, "Agriculteur");
  EXPECT_EQ(articles.at(4).Genre, TypeGenreEnumerationAvant11_0_0::Profession);
  EXPECT_EQ(articles.at(7).Libelle, "Grand-père");
  EXPECT_EQ(articles.at(7).Genre, TypeGenreEnumerationAvant11_0_0::LienDeParente);
  // 35 characters fill the field to byte 39, right up to the genre at 40, so this row also shows
  // that a full label needs no terminator and does not swallow the genre, which is checked as 3
  // just after.
  EXPECT_EQ(articles.at(9).Libelle, std::string(35, 'x'));
  EXPECT_EQ(articles.at(9).Genre, TypeGenreEnumerationAvant11_0_0::StatutEleve);
  EXPECT_EQ(table->CompteurIdent(), 9u);
}

TEST(StockageAnciennesTBX, LegacyTablesAreNeverWritten) {
  TStockageTables f(Anciennes, PNV_TAMBRIX, Version("TBX", 9, 0, 0, 0));
  ASSERT_EQ(Lire(f.NetXi("ENUMERATION"), Entete(1, 1) + Enumeration(1, "Cadre", 0), FormatterTBX()), "");
  TNetXi* netXi = f.NetXi("ENUMERATION");
  TByteDynArray net;
  const void* article = nullptr;
  ASSERT_TRUE(netXi->ArticleExiste(1, article));
  EXPECT_EQ(netXi->SerialiserArticle_(article, net, TypeNetCommande::M, 1), nullptr);
  // The buffer was empty before the call, so the call has sized it to one record of 44 bytes and
  // left it all zero: the null result goes with no content of the article.
  EXPECT_EQ(net, TByteDynArray(44, 0));
}

// --- the text pieces ----------------------------------------------------------------------------------

TEST(StockageAnciennesTBX, PiecesAreJoinedIntoTheirFirstPiece) {
  struct TPiece {
    uint32_t Ident;
    std::string Chaine;
    uint32_t Suivant;
  };
  struct TCas {
    const char* Nom;
    std::vector<TPiece> Pieces;  // in file order
    std::map<uint32_t, std::string> Attendus;
  };
  // A chain starts at a piece no other piece names. In the loop reached from outside, 3 names 1, 1
  // names 2 and 2 names 1 again, so 3 collects c, a, b and stops at the piece already used. In the
  // loop without entry each piece is named by the other, no start exists, and both stay as they
  // were. For the shared tail, text 1 takes piece 3 first and text 2 keeps only its own "b".
  const TCas cas[] = {
      {"a chain of three", {{1, "Un ", 2}, {2, "deux ", 3}, {3, "trois", 0}}, {{1, "Un deux trois"}}},
      {"pieces stored before their first one",
       {{3, "trois", 0}, {2, "deux ", 3}, {1, "Un ", 2}},
       {{1, "Un deux trois"}}},
      {"two texts side by side", {{1, "A", 2}, {2, "B", 0}, {3, "C", 0}}, {{1, "AB"}, {3, "C"}}},
      {"a next piece that does not exist", {{1, "Seul", 9}}, {{1, "Seul"}}},
      {"a chain that loops back", {{3, "c", 1}, {1, "a", 2}, {2, "b", 1}}, {{3, "cab"}}},
      {"a loop without entry", {{1, "a", 2}, {2, "b", 1}}, {{1, "a"}, {2, "b"}}},
      {"a piece that names itself", {{1, "a", 1}}, {{1, "a"}}},
      // The first piece has ident 0: it is not created, its continuation stays on its own.
      {"a continuation without its first piece", {{0, "perdu", 2}, {2, "b", 3}, {3, "c", 0}}, {{2, "b"}, {3, "c"}}},
      {"a tail two texts name", {{1, "a", 3}, {2, "b", 3}, {3, "c", 0}}, {{1, "ac"}, {2, "b"}}},
      {"empty pieces", {{1, "", 2}, {2, "", 3}, {3, "fin", 0}}, {{1, "fin"}}},
      {"the longest piece",
       {{1, std::string(255, 'a'), 2}, {2, std::string(255, 'b'), 0}},
       {{1, std::string(255, 'a') + std::string(255, 'b')}}},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Nom);
    TStockageTables f(Anciennes, PNV_TAMBRIX, Version("TBX", 10, 5, 0, 0));
    std::string donnee = Entete(20, static_cast<uint32_t>(c.Pieces.size()));
    for (const TPiece& p : c.Pieces) donnee += Piece(p.Ident, p.Chaine, p.Suivant);
    // The result is kept instead of asserted at once, because the case with ident 0 may report an
    // error and its remaining pieces must still be compared below.
    const std::string erreur = Lire(f.NetXi("TEXTE"), donnee, FormatterTBX());
    // Only the ident 0 of the case without first piece is reported.
    if (c.Pieces.front().Ident != 0) {
      // Broken chains are accepted in silence: a missing next piece, a loop or a shared tail must
      // leave the error text empty, just like a sound chain.
      EXPECT_EQ(erreur, "");
    }
    EXPECT_EQ(Textes(f), c.Attendus);
  }
}

TEST(StockageAnciennesTBX, PiecesAreConvertedFromWindows1252) {
  TStockageTables f(Anciennes, PNV_TAMBRIX, Version("TBX", 10, 5, 0, 0));
  // Byte 0x80 is the euro sign in Windows-1252, and 0xE8 is an e with a grave accent; both need
  // several bytes in UTF-8. The blank that ends the first piece must survive, as it is the only
  // space between the two words once they are joined.
  ASSERT_EQ(Lire(f.NetXi("TEXTE"), Entete(2, 2) + Piece(1, "El\xE8ve ", 2) + Piece(2, "\x80 100", 0), FormatterTBX()),
            "");
  EXPECT_EQ(Textes(f), (std::map<uint32_t, std::string>{{1, "Elève € 100"}}));
}

TEST(StockageAnciennesTBX, AReadForgetsTheChainsOfTheReadBefore) {
  TStockageTables f(Anciennes, PNV_TAMBRIX, Version("TBX", 10, 5, 0, 0));
  ASSERT_EQ(Lire(f.NetXi("TEXTE"), Entete(2, 2) + Piece(1, "a", 2) + Piece(2, "b", 0), FormatterTBX()), "");
  // Emptying the table lets the second read use idents 1 and 2 afresh, so the final map shows that
  // read alone. The stored table is the same object for both reads; a link 1 to 2 kept from the
  // first would make text 2 vanish into text 1.
  f.BaseXi->TableDeClasse<TXiTexteTbxAvant1200>()->Vider();
  // Ident 2 was a continuation in the first read; here it is a text of its own.
  ASSERT_EQ(Lire(f.NetXi("TEXTE"), Entete(2, 2) + Piece(1, "x", 0) + Piece(2, "y", 0), FormatterTBX()), "");
  EXPECT_EQ(Textes(f), (std::map<uint32_t, std::string>{{1, "x"}, {2, "y"}}));
}

// --- the texts from 11.0.0 ----------------------------------------------------------------------------

TEST(StockageAnciennesTBX, TextsFrom11AreReadFieldByFieldAfterTheirMarker) {
  // The accented literal is split in two because the "c" that follows would otherwise be taken as
  // one more hexadecimal digit of the escape. The last string has 600 characters, more than the
  // 255 a piece can hold.
  TStockageTables f(Anciennes, PNV_TAMBRIX, Version("TBX", 11, 2, 0, 0));
  // The second article was not written by its program ("AnEc", no record); the strings counted in
  // bytes of Windows-1252.
  const std::string donnee = Entete(3, 3) +
                             Marque(Entier(1) + Compte("Appr\xE9"
                                                       "ciation")) +
                             "AnEc" + Marque(Entier(3) + Compte(std::string(600, 'z')));
  EXPECT_NE(Lire(f.NetXi("TEXTE"), donnee, FormatterTBX()), "");  // the article not written is reported
  // The article that was not written takes only its four marker bytes, so the next record starts
  // right after them. Taking it for a record would shift everything behind it, and text 3 would be
  // lost.
  EXPECT_EQ(Textes(f), (std::map<uint32_t, std::string>{{1, "Appréciation"}, {3, std::string(600, 'z')}}));
}

TEST(StockageAnciennesTBX, TextsFrom11AreNotJoined) {
  TStockageTables f(Anciennes, PNV_TAMBRIX, Version("TBX", 11, 0, 0, 0));
  ASSERT_EQ(Lire(f.NetXi("TEXTE"), Entete(2, 2) + Marque(Entier(1) + Compte("a")) + Marque(Entier(2) + Compte("b")),
                 FormatterTBX()),
            "");
  // This layout has no field for a next piece, so neighbouring idents mean nothing and each record
  // is a whole text.
  EXPECT_EQ(Textes(f), (std::map<uint32_t, std::string>{{1, "a"}, {2, "b"}}));
}

// --- the look-up by ident -----------------------------------------------------------------------------

TEST(StockageAnciennesTBX, ATextIsFoundByItsIdent) {
  TStockageTables f(Anciennes, PNV_TAMBRIX, Version("TBX", 10, 5, 0, 0));
  ASSERT_EQ(Lire(f.NetXi("TEXTE"), Entete(8, 3) + Piece(5, "Bon ", 8) + Piece(8, "travail", 0) + Piece(6, "Assez", 0),
                 FormatterTBX()),
            "");
  TXiClientServeur_* referencant = f.BaseXi->FMatiere;
  const struct {
    uint32_t Ident;
    // Ident 8 gives nothing because its piece was joined into 5 and is no longer an article. Ident
    // 0 and the unknown 99 give an empty string too, so a caller needs no check of its own before
    // asking.
    const char* Texte;
  } cas[] = {{5, "Bon travail"}, {6, "Assez"}, {0, ""}, {8, ""}, {99, ""}};
  for (const auto& c : cas) EXPECT_EQ(StrTexteDIdent(f.BaseXi, c.Ident, referencant), c.Texte) << "ident " << c.Ident;
  TStockageTables sans(Anciennes, PNV_ZYV, VersionEcritureEssai());
  // The base of this fixture has no text table at all, and the next check passes no base: both
  // must give an empty string instead of following a null pointer.
  EXPECT_EQ(StrTexteDIdent(sans.BaseXi, 5, referencant), "");
  EXPECT_EQ(StrTexteDIdent(nullptr, 5, referencant), "");
}

// --- bad input ----------------------------------------------------------------------------------------

TEST(StockageAnciennesTBX, TruncatedDataIsRefusedAndEarlierTablesStay) {
  struct TCas {
    const char* Nom;
    TypeVersion Version;
    std::string Donnee;
  };
  // The second record ends with four bytes of ident, four of count and the three characters "bcd",
  // 11 bytes after its marker. Cutting 10 leaves one byte of the ident; cutting 2 leaves "b" where
  // the count promises three characters.
  const std::string textes11 = Entete(2, 2) + Marque(Entier(1) + Compte("a")) + Marque(Entier(2) + Compte("bcd"));
  // In the first row the second piece keeps 100 of its 264 bytes. In the last, the count
  // 0x7FFFFFF0 is positive but only 15 below the largest signed 32-bit value, so a check that adds
  // a position to it may overflow; it must be compared with the bytes that remain.
  const TCas cas[] = {
      {"a piece cut short", Version("TBX", 9, 0, 0, 0),
       (Entete(2, 2) + Piece(1, "a", 2) + Piece(2, "b", 0)).substr(0, 8 + 264 + 100)},
      {"a count beyond the pieces", Version("TBX", 9, 0, 0, 0), Entete(2, 3) + Piece(1, "a", 2) + Piece(2, "b", 0)},
      {"a text cut in its ident", Version("TBX", 11, 0, 0, 0), textes11.substr(0, textes11.size() - 10)},
      {"a text cut in its string", Version("TBX", 11, 0, 0, 0), textes11.substr(0, textes11.size() - 2)},
      {"a string count beyond the data", Version("TBX", 11, 0, 0, 0),
       Entete(1, 1) + Marque(Entier(1) + Entier(0x7FFFFFF0) + "abc")},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Nom);
    TStockageTables f(Anciennes, PNV_TAMBRIX, c.Version);
    // Only the rows at 9.0 have this table. There it is filled first, so that the failed read of
    // the texts can be shown to leave its single article in place.
    if (TNetXi* enumerations = f.NetXi("ENUMERATION")) {
      ASSERT_EQ(Lire(enumerations, Entete(1, 1) + Enumeration(1, "Cadre", 0), FormatterTBX()), "");
    }
    EXPECT_THROW(LireDonnee(*f.NetXi("TEXTE"), c.Donnee, FormatterTBX()), EExceptionLectureFichier);
    if (f.NetXi("ENUMERATION")) {
      EXPECT_EQ(f.BaseXi->TableDeClasse<TXiEnumerationTbxAvant11_0_0>()->NombreArticles(), 1u);
    }
  }
}

TEST(StockageAnciennesTBX, ALengthOrGenreBeyondItsFieldIsAnErrorOfTheRecord) {
  TStockageTables f(Anciennes, PNV_TAMBRIX, Version("TBX", 9, 0, 0, 0));
  // Length byte 36 in a field of 35 characters; genre 4 of four values 0 to 3.
  std::string longueur = Enumeration(1, "Cadre", 0);
  // Index 4 is the length byte. With 36, the characters would run from 5 to 40 and take in the
  // genre.
  longueur[4] = 36;
  const std::string donnee = Entete(3, 3) + longueur + Enumeration(2, "Employ\xE9", 4) + Enumeration(3, "Ouvrier", 0);
  EXPECT_NE(Lire(f.NetXi("ENUMERATION"), donnee, FormatterTBX()), "");
  // The good record is read; nothing was read past its field.
  const auto articles = ArticlesParIdent(*f.BaseXi->TableDeClasse<TXiEnumerationTbxAvant11_0_0>());
  // Records 1 and 2 are the faulty ones, and whether they are kept is left open here. What matters
  // is that record 3 is still found at its place, since blocks have a fixed size, and that no
  // label kept exceeds its field.
  ASSERT_TRUE(articles.contains(3));
  EXPECT_EQ(articles.at(3).Libelle, "Ouvrier");
  for (const auto& [ident, article] : articles) EXPECT_LE(article.Libelle.size(), 35u) << ident;
}

// The seeds of fuzz/storage_tables_communes_fuzz.cpp for the legacy layouts (first byte 0 to 2).
TEST(StockageAnciennesTBX, DISABLED_WriteFuzzSeeds) {
  // The variable names the folder to write to, which must already exist, as opening a file does
  // not create it. The test is disabled, so it runs only when asked for explicitly.
  const char* dossier = std::getenv("NV_CORPUS_STOCKAGE_TABLES_COMMUNES");
  ASSERT_NE(dossier, nullptr);
  // The first byte selects the layout and the rest is an ordinary datum. The pieces include both a
  // sound chain, 1 to 2, and a loop between 3 and 5.
  const std::vector<std::pair<const char*, std::string>> graines = {
      {"enumeration.bin", H("00") + Entete(7, 2) + Enumeration(4, "Agriculteur", 0) + Enumeration(7, "P\xE8re", 1)},
      {"texte_pieces.bin",
       H("01") + Entete(5, 4) + Piece(1, "Un ", 2) + Piece(2, "deux", 0) + Piece(3, "a", 5) + Piece(5, "b", 3)},
      {"texte_champs.bin", H("02") + Entete(2, 2) +
                               Marque(Entier(1) + Compte("Appr\xE9"
                                                         "ciation")) +
                               "AnEc"},
  };
  for (const auto& [nom, octets] : graines) std::ofstream(std::string(dossier) + "/" + nom, std::ios::binary) << octets;
}

}  // namespace NV_FICHIER
}  // namespace nv::test
