// Storage of the six web publication tables: every current block byte for byte (207, 47, 662, 74, 315
// and 12 bytes, fixtures built by hand from their tables) and back; the older aligned blocks of the
// marks product (the older events for the parents only); the class chosen at 11.0.0; the mandatory
// references; a deletion command that converts nothing; records cut anywhere.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "core/support/octets.h"
#include "core/support/versions.h"
#include "model/shared/table_drv_internet.h"
#include "storage/shared/net_table_drv_internet.h"
#include "storage/shared/support/base_tables_communes_essai.h"
#include "storage/shared/support/conformite_stockage.h"
#include "storage/shared/support/records_stockes.h"

namespace nv::test {
namespace NV_FICHIER {

// Pairs hand-built stored bytes with what a TStockageTables reads and writes for the six web
// tables. Noms, DonneesCourantes and the size arrays of the layout test are indexed by the same
// position as this list, so a table added or moved here must be added or moved in each of them.
// The order also puts questions before answers, and meals and foods before their links, because a
// read looks up references among the articles the same base already holds.
const std::vector<TNetBaseTables::TInstanciation> Tables = {
    &TInstanciateurInternetAliment::Instancier,   &TInstanciateurInternetEnumere::Instancier,
    &TInstanciateurInternetEvenement::Instancier, &TInstanciateurInternetListeReponse::Instancier,
    &TInstanciateurInternetRepas::Instancier,     &TInstanciateurInternetRelationRepasAliment::Instancier};

const char* const Noms[] = {"INTERNETALIMENT",      "INTERNETENUMERE", "INTERNETEVENEMENT",
                            "INTERNETLISTEREPONSE", "INTERNETREPAS",   "INTERNETRELATIONREPASALIMENT"};

TFabriqueFormatter FormatterTBX() { return Formatter<TNetFormatterEssaiTBX>(); }

// The count-and-character constructor is needed for zero: Octet(0) is a string of one zero byte,
// not an empty string, so the fields after it keep their offsets.
std::string Octet(uint8_t AValeur) { return std::string(1, static_cast<char>(AValeur)); }

// The current blocks.
std::string NetAliment(uint32_t AIdent, const std::u16string& ANom, uint8_t APlat) {
  // The name has bytes 4 to 205, room for 101 UTF-16 units; APlat is the last byte, 206, which
  // gives the 207 bytes.
  return TRecord(207).A(0, Entier(AIdent)).A(4, Large(ANom)).A(206, Octet(APlat)).Octets;
}
std::string NetEnumere(uint32_t AIdent, const std::u16string& ANom, bool AMultiple) {
  // The name has 42 bytes, 4 to 45, so the flag at 46 closes the record; the bool reaches Octet as
  // 0 or 1.
  return TRecord(47).A(0, Entier(AIdent)).A(4, Large(ANom)).A(46, Octet(AMultiple)).Octets;
}
std::string NetEvenement(uint32_t AIdent, const std::u16string& ATitre, uint32_t ASession, uint8_t APublics) {
  // Fields follow one another without padding: the single byte at 138 puts the colour at the odd
  // offset 139 and the long text at 143, where it has 512 bytes up to 654. The tail is the
  // published flag (655), the kind (656), the session Ident (657 to 660) and the audiences (661),
  // one bit for each audience.
  return TRecord(662)
      .A(0, Entier(AIdent))
      .A(4, Large(ATitre))
      .A(106, Double(46000))
      .A(114, Double(46001))
      .A(122, Double(0.25))
      .A(130, Double(0.5))
      .A(138, Octet(1))
      .A(139, Entier(0x00FF8040))
      .A(143, Large(u"Apporter un pique-nique"))
      .A(655, Octet(1))
      .A(656, Octet(1))
      .A(657, Entier(ASession))
      .A(661, Octet(APublics))
      .Octets;
}
std::string NetReponse(uint32_t AIdent, uint32_t AEnumere, uint32_t ARang, const std::u16string& ATexte) {
  // The text has 62 bytes, 12 to 73, which is 31 UTF-16 units: one more than the 30 characters a
  // read keeps.
  return TRecord(74).A(0, Entier(AIdent)).A(4, Entier(AEnumere)).A(8, Entier(ARang)).A(12, Large(ATexte)).Octets;
}
std::string NetRepas(uint32_t AIdent, double ADate, const std::u16string& ANom, bool APublie) {
  // The date starts at 4, straight after the Ident; NetRepas11 leaves four bytes free there to
  // align it on 8.
  return TRecord(315).A(0, Entier(AIdent)).A(4, Double(ADate)).A(12, Large(ANom)).A(314, Octet(APublie)).Octets;
}
std::string NetRelation(uint32_t AIdent, uint32_t ARepas, uint32_t AAliment) {
  // Three four-byte integers need no padding in either layout, so this builder also serves the
  // older data of the marks product.
  return TRecord(12).A(0, Entier(AIdent)).A(4, Entier(ARepas)).A(8, Entier(AAliment)).Octets;
}
// The older blocks.
std::string NetAliment11(uint32_t AIdent, const std::string& ANom, uint8_t APlat) {
  // With one byte per character the name ends at 104 and APlat is at 105; two unused bytes then
  // bring the size to 108, a multiple of 4.
  return TRecord(108).A(0, Entier(AIdent)).A(4, Ansi(ANom)).A(105, Octet(APlat)).Octets;
}
std::string NetEnumere11(uint32_t AIdent, const std::string& ANom, bool AMultiple) {
  return TRecord(28).A(0, Entier(AIdent)).A(4, Ansi(ANom)).A(25, Octet(AMultiple)).Octets;
}
std::string NetEvenement11(uint32_t AIdent, const std::string& ATitre, bool APublie) {
  // The doubles force the alignment: the title's area ends at 32, the integer after the byte at 64
  // waits until 68, and seven unused bytes follow the flag at 328 to reach 336, a multiple of 8.
  // There is no field for the kind, the session or the audiences, so a read has to supply them.
  return TRecord(336)
      .A(0, Entier(AIdent))
      .A(4, Ansi(ATitre))
      .A(32, Double(46000))
      .A(40, Double(46001))
      .A(48, Double(0.25))
      .A(56, Double(0.5))
      .A(64, Octet(0))
      .A(68, Entier(255))
      .A(72, Ansi("F\xEAte"))
      .A(328, Octet(APublie))
      .Octets;
}
std::string NetReponse11(uint32_t AIdent, uint32_t AEnumere, uint32_t ARang, const std::string& ATexte) {
  // The text has 32 bytes, 12 to 43, enough for the 31 characters that the older-blocks test
  // stores to see them shortened.
  return TRecord(44).A(0, Entier(AIdent)).A(4, Entier(AEnumere)).A(8, Entier(ARang)).A(12, Ansi(ATexte)).Octets;
}
std::string NetRepas11(uint32_t AIdent, double ADate, const std::string& ANom, bool APublie) {
  // Bytes 4 to 7 stay unused so that the date starts on a multiple of 8; the flag at 167 then ends
  // the record exactly at 168.
  return TRecord(168).A(0, Entier(AIdent)).A(8, Double(ADate)).A(16, Ansi(ANom)).A(167, Octet(APublie)).Octets;
}

// The six data of one base, in registration order.
std::vector<std::string> DonneesCourantes() {
  // Each data is an 8-byte header, then each record behind the 4 bytes that Marque adds; the older
  // data have the header but no such mark. The references hold together inside the set: both
  // answers name question 1, and the links join meal 1 to foods 1 and 2.
  return {Entete(2, 2) + Marque(NetAliment(1, u"Carottes râpées", 0)) + Marque(NetAliment(2, u"Brie", 5)),
          Entete(1, 1) + Marque(NetEnumere(1, u"Menu préféré", true)),
          Entete(1, 1) + Marque(NetEvenement(1, u"Sortie au musée", 77, 0x89)),
          Entete(2, 2) + Marque(NetReponse(1, 1, 2, u"Oui")) + Marque(NetReponse(2, 1, 1, u"Non")),
          Entete(1, 1) + Marque(NetRepas(1, 46002, u"Déjeuner", true)),
          Entete(2, 2) + Marque(NetRelation(1, 1, 1)) + Marque(NetRelation(2, 1, 2))};
}

TEST(StockageInternet, CurrentBlocksReadThenWrittenByteForByte) {
  const std::vector<std::string> donnees = DonneesCourantes();
  // Two marked foods: 8 + 2 * 211 = 430 bytes.
  EXPECT_EQ(donnees[0].size(), 8u + 2 * (4 + 207));
  EXPECT_EQ(donnees[2].size(), 8u + 4 + 662);
  TStockageTables f(Tables);
  // ASSERT stops at the first table that fails, since the answers and links read later depend on
  // the earlier tables.
  for (size_t i = 0; i < donnees.size(); ++i) ASSERT_EQ(Lire(f.NetXi(Noms[i]), donnees[i]), "") << Noms[i];
  const TypeInternetEvenement ev = ArticlesParIdent(*f.BaseXi->FInternetEvenement).at(1);
  EXPECT_EQ(static_cast<std::string>(ev.Titre), "Sortie au musée");
  EXPECT_EQ(ev.IdentZYVSession, 77u);  // no session of that ident: kept as stored
  EXPECT_EQ(ev.Genre, TypeGenreInternetEvenement::GIE_ConseilDeClasse);
  // 0x89 has bits 0, 3 and 7 set, hence exactly three audiences; bit 3 is the parents, as the 08
  // written by the older-blocks test shows.
  EXPECT_TRUE(ev.ListePublics.Contient(TypeGenreInternetPublic::InternetPublic_Classe));
  EXPECT_TRUE(ev.ListePublics.Contient(TypeGenreInternetPublic::InternetPublic_Parent));
  EXPECT_TRUE(ev.ListePublics.Contient(TypeGenreInternetPublic::InternetPublic_Personnel));
  EXPECT_EQ(ev.Couleur, 0x00FF8040);
  EXPECT_EQ(ev.HeureDeFin, 0.5);
  const auto relations = ArticlesParIdent(*f.BaseXi->FInternetRelationRepasAliment);
  // The stored Ident 2 has become an article number, so the food is fetched through Get and
  // recognised by its name.
  EXPECT_EQ(f.BaseXi->FInternetAliment->Get(relations.at(2).NumeroInternetAliment).Nom, TypeChaineCourte100("Brie"));
  for (size_t i = 0; i < donnees.size(); ++i)
    EXPECT_EQ(Hex(EcrireDonnee(*f.NetXi(Noms[i]), FormatterZYV())), Hex(donnees[i])) << Noms[i];
  // The answers and the links, the two tables with mandatory references, have only the byte
  // comparison above.
  VerifierStockage(*f.BaseXi->FInternetAliment, *f.NetXi(Noms[0]), FormatterZYV());
  VerifierStockage(*f.BaseXi->FInternetEnumere, *f.NetXi(Noms[1]), FormatterZYV());
  VerifierStockage(*f.BaseXi->FInternetEvenement, *f.NetXi(Noms[2]), FormatterZYV());
  VerifierStockage(*f.BaseXi->FInternetRepas, *f.NetXi(Noms[4]), FormatterZYV());
}

TEST(StockageInternet, TheLayoutFollowsTheProductAndVersion) {
  const int32_t courantes[] = {207, 47, 662, 74, 315, 12};
  const int32_t anciennes[] = {108, 28, 336, 44, 168, 12};
  const struct {
    TypeProduitNorvane Produit;
    TypeVersion Version;
    bool Ancienne;
  } cas[] = {
      {PNV_TAMBRIX, Version("TBX", 10, 99, 99, 99), true},
      {PNV_TAMBRIX, Version("TBX", 11, 0, 0, 0), false},
      {PNV_ZYV, Version("ZYV", 10, 0, 0, 0), false},
  };
  // The boundary belongs to the marks product: ZYV 10 already has the current layouts. For the
  // links both sizes are 12, so the class name alone tells the two layouts apart.
  for (const auto& c : cas) {
    TStockageTables f(Tables, c.Produit, c.Version);
    for (size_t i = 0; i < 6; ++i) {
      TNetXi* netXi = f.NetXi(Noms[i]);
      ASSERT_NE(netXi, nullptr);
      EXPECT_EQ(netXi->TailleNetArticle(), c.Ancienne ? anciennes[i] : courantes[i]) << Noms[i];
      EXPECT_EQ(std::string(netXi->ClassName()).ends_with("TBXAvant11_0_0"), c.Ancienne) << Noms[i];
    }
  }
}

// The older blocks: aligned, Windows-1252 strings; an older event is for the parents only, of kind
// "other", without session; the older data written back in the current layouts.
TEST(StockageInternet, OlderBlocksReadAndWrittenInTheCurrentLayouts) {
  TStockageTables f(Tables, PNV_TAMBRIX, Version("TBX", 10, 5, 0, 0));
  // The literals are cut after \xE9 because a hexadecimal escape takes in every hexadecimal digit
  // that follows: the "e" of "es" and the "f" of "féré" would otherwise join it.
  const std::vector<std::string> donnees = {Entete(1, 1) + NetAliment11(1,
                                                                        "Carottes r\xE2p\xE9"
                                                                        "es",
                                                                        0),
                                            Entete(1, 1) + NetEnumere11(1,
                                                                        "Menu pr\xE9"
                                                                        "f\xE9r\xE9",
                                                                        true),
                                            Entete(1, 1) + NetEvenement11(1, "Sortie", true),
                                            Entete(1, 1) + NetReponse11(1, 1, 2, std::string(31, 'r')),
                                            Entete(1, 1) + NetRepas11(1, 46002, "D\xE9jeuner", true),
                                            Entete(1, 1) + NetRelation(1, 1, 1)};
  for (size_t i = 0; i < donnees.size(); ++i)
    ASSERT_EQ(Lire(f.NetXi(Noms[i]), donnees[i], FormatterTBX()), "") << Noms[i];
  const TypeInternetEvenement ev = ArticlesParIdent(*f.BaseXi->FInternetEvenement).at(1);
  EXPECT_EQ(static_cast<std::string>(ev.Commentaire), "Fête");
  EXPECT_EQ(ev.Genre, TypeGenreInternetEvenement::GIE_Autres);
  EXPECT_EQ(ev.IdentZYVSession, 0u);
  TypeListeInternetPublics parents;
  parents.Inclure(TypeGenreInternetPublic::InternetPublic_Parent);
  EXPECT_EQ(ev.ListePublics, parents);
  EXPECT_TRUE(ev.Publie);
  // The answer's 31 characters are kept to 30.
  EXPECT_EQ(static_cast<std::string>(ArticlesParIdent(*f.BaseXi->FInternetListeReponse).at(1).Texte),
            std::string(30, 'r'));

  // The net base still carries TBX 10.5 from the read; the writing version must be set before the
  // writes below, which expect the current layouts.
  f.NetBase->SetVersion(VersionEcritureEssai(), false);
  EXPECT_EQ(EcrireDonnee(*f.NetXi("INTERNETALIMENT"), FormatterZYV()),
            Entete(1, 1) + Marque(NetAliment(1, u"Carottes râpées", 0)));
  EXPECT_EQ(EcrireDonnee(*f.NetXi("INTERNETREPAS"), FormatterZYV()),
            Entete(1, 1) + Marque(NetRepas(1, 46002, u"Déjeuner", true)));
  const std::string evenement = EcrireDonnee(*f.NetXi("INTERNETEVENEMENT"), FormatterZYV());
  ASSERT_EQ(evenement.size(), 8u + 4 + 662);
  // 12 is the header plus the mark, 8 + 4. From offset 655 of the record come published 01, kind
  // 00 ("other"), session 0 on four bytes, then 08, the parents alone.
  EXPECT_EQ(evenement.substr(12 + 655), H("01") + H("00") + Entier(0) + H("08"));
}

// Mandatory references: an answer without its question, a link without its food, is loaded with 0 and
// reported; writing one reports and writes 0.
TEST(StockageInternet, MissingReferencesAreReportedBothWays) {
  TStockageTables f(Tables);
  EXPECT_NE(Lire(f.NetXi("INTERNETLISTEREPONSE"), Entete(1, 1) + Marque(NetReponse(1, 5, 1, u"Oui"))), "");
  EXPECT_EQ(ArticlesParIdent(*f.BaseXi->FInternetListeReponse).at(1).NumeroEnumere, 0u);
  // Neither meal 0 nor food 3 exists here, yet the link stays in the table with its error
  // reported.
  EXPECT_NE(Lire(f.NetXi("INTERNETRELATIONREPASALIMENT"), Entete(1, 1) + Marque(NetRelation(1, 0, 3))), "");
  ASSERT_EQ(f.BaseXi->FInternetRelationRepasAliment->NombreArticles(), 1u);
  // On the writing side the unresolved references surface as an exception from EcrireDonnee.
  EXPECT_ANY_THROW(EcrireDonnee(*f.NetXi("INTERNETRELATIONREPASALIMENT"), FormatterZYV()));
}

// A deletion command converts nothing either way.
TEST(StockageInternet, ADeletionCommandConvertsNothing) {
  TStockageTables f(Tables);
  // varies: the net base names its net tables, each of its own class
  auto* aliments = dynamic_cast<TNetInternetAliment*>(f.NetXi("INTERNETALIMENT"));
  ASSERT_NE(aliments, nullptr);
  const std::string net = NetAliment(1, u"Pain", 2);
  TypeInternetAliment a;
  f.BaseXi->FInternetAliment->InitialiserArticle(a);
  a.Nom = TypeChaineCourte100("garde");
  // Both commands return null, so the result cannot tell them apart: the name "garde" left in
  // place is the proof that S copied nothing.
  EXPECT_EQ(aliments->DeserialiserArticle(reinterpret_cast<const uint8_t*>(net.data()), a, TypeNetCommande::S).get(),
            nullptr);
  EXPECT_EQ(static_cast<std::string>(a.Nom), "garde");
  // The buffer has the full 207 bytes of a record, the size the conversion works on, and is zeroed
  // so that a single written byte would show.
  std::string vide(207, '\0');
  EXPECT_EQ(aliments->SerialiserArticle(a, reinterpret_cast<uint8_t*>(vide.data()), TypeNetCommande::S, 1).get(),
            nullptr);
  EXPECT_EQ(vide, std::string(207, '\0'));
  // The same bytes under command C do replace the name, which shows that the S result above came
  // from the command and not from the record.
  EXPECT_EQ(aliments->DeserialiserArticle(reinterpret_cast<const uint8_t*>(net.data()), a, TypeNetCommande::C).get(),
            nullptr);
  EXPECT_EQ(static_cast<std::string>(a.Nom), "Pain");
}

TEST(StockageInternet, RecordsCutAnywhereStopTheRead) {
  const std::vector<std::string> courantes = DonneesCourantes();
  for (size_t i = 0; i < courantes.size(); ++i)
    for (size_t taille : {size_t{9}, size_t{12}, size_t{13}, courantes[i].size() / 2, courantes[i].size() - 1}) {
      // A new base for each cut keeps articles of an interrupted read out of the next one. The
      // cuts fall one byte after the header (9), right after the mark (12), one byte into the
      // record (13), at half, and one byte before the end.
      TStockageTables f(Tables);
      EXPECT_THROW(LireDonnee(*f.NetXi(Noms[i]), courantes[i].substr(0, taille), FormatterZYV()),
                   EExceptionLectureFichier)
          << Noms[i] << " " << taille;
    }
  const std::string vieux = Entete(1, 1) + NetEvenement11(1, "Sortie", true);
  // The data has 8 + 336 = 344 bytes; steps of 7 from the bare header give 48 cuts, up to 337, and
  // fall on every position relative to the 8-byte alignment.
  for (size_t taille = 8; taille < vieux.size(); taille += 7) {
    TStockageTables f(Tables, PNV_TAMBRIX, Version("TBX", 10, 0, 0, 0));
    EXPECT_THROW(LireDonnee(*f.NetXi("INTERNETEVENEMENT"), vieux.substr(0, taille), FormatterTBX()),
                 EExceptionLectureFichier)
        << taille;
  }
}

// The seeds of fuzz/storage_tables_communes_fuzz.cpp for the web tables (current, then older, by table).
TEST(StockageInternet, DISABLED_WriteFuzzSeeds) {
  // The DISABLED_ prefix keeps this out of ordinary runs; it has to be asked for explicitly, with
  // the variable naming the destination folder.
  const char* dossier = std::getenv("NV_CORPUS_STOCKAGE_TABLES_COMMUNES");
  ASSERT_NE(dossier, nullptr);
  const std::vector<std::string> courantes = DonneesCourantes();
  const std::vector<std::string> anciennes = {
      Entete(1, 1) + NetAliment11(1, "Pain", 0),          Entete(1, 1) + NetEnumere11(1, "Q", true),
      Entete(1, 1) + NetEvenement11(1, "Sortie", true),   Entete(1, 1) + NetReponse11(1, 1, 2, "Oui"),
      Entete(1, 1) + NetRepas11(1, 46002, "Repas", true), Entete(1, 1) + NetRelation(1, 1, 1)};
  // The first byte selects the case, two values per table: foods take 0xD7 (current) and 0xD8
  // (older), links 0xE1 and 0xE2. Changing the table order changes these numbers.
  for (size_t i = 0; i < 6; ++i) {
    const std::string nom = std::string(dossier) + "/internet_" + std::to_string(i);
    std::ofstream(nom + "_courant.bin", std::ios::binary) << Octet(static_cast<uint8_t>(0xD7 + 2 * i)) + courantes[i];
    std::ofstream(nom + "_tbx_avant_11.bin", std::ios::binary)
        << Octet(static_cast<uint8_t>(0xD8 + 2 * i)) + anciennes[i];
  }
}

}  // namespace NV_FICHIER
}  // namespace nv::test
