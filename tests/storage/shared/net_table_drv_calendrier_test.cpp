// Storage of the calendars and the alternations: the current layouts byte for byte (fixtures built by
// hand from their tables) and back, cut at any byte; the older layouts (the calendar models shifted, the
// 7-byte week sets, the origins given back from code, numerator and country); the class chosen at the
// version boundaries.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "core/pays_distribution.h"
#include "core/support/octets.h"
#include "core/support/versions.h"
#include "model/params/parametres_annee.h"
#include "model/shared/genres_semaines.h"
#include "model/shared/table_drv_alternance.h"
#include "model/shared/table_drv_calendrier.h"
#include "storage/shared/net_table_drv_calendrier.h"
#include "storage/shared/support/base_tables_communes_essai.h"
#include "storage/shared/support/conformite_stockage.h"
#include "storage/shared/support/records_stockes.h"
#include "storage/shared/support/services_vocabulaire_essai.h"

namespace nv::test {
namespace NV_FICHIER {

const std::vector<TNetBaseTables::TInstanciation> Tables = {&TInstanciateurCalendrier::Instancier,
                                                            &TInstanciateurAlternance::Instancier};
using O = TypeOrigineCreationAlternance;

TFabriqueFormatter FormatterTBX() { return Formatter<TNetFormatterEssaiTBX>(); }

// Weeks 1, 2 and 40 of the year, and the domain's last byte.
const std::string Semaines7 = H("06 00 00 00 00 01 00");
// Bit n stands for week n and the lowest byte is stored first: weeks 1 and 2 give 2 + 4 = 06 in
// byte 0, and week 40 = 5 * 8 gives bit 0 of byte 5, which is Semaines7. FEmpty is the eighth
// byte, outside the 7-byte sets.
TypeDomaine Domaine(uint8_t ADernier) {
  TypeDomaine d = TypeDomaine::DepuisValeur((1ull << 1) | (1ull << 2) | (1ull << 40));
  d.FEmpty = ADernier;
  return d;
}

// The bytes are compared with hand-built ones before the round trip, because a writer and a reader
// sharing the same wrong offset would pass a round trip. The test sets no ident, yet both expected
// records start with ident 1.
TEST(StockageCalendrier, CurrentLayoutsWrittenByteForByteThenReadBackAndCutAnywhere) {
  TStockageTables f(Tables);
  TypeCalendrier c;
  f.BaseXi->FCalendrier->InitialiserArticle(c);
  c.Libelle = TypeChaineCourte25("Année 2026");
  c.ModeleCalendrier = TypeModeleCalendrier::Personnalise;
  // Four different bytes show the byte order: the value must come out as 04 03 02 01, lowest byte
  // first.
  c.Rang = 0x01020304;
  f.BaseXi->FCalendrier->CreerCS(c);
  TypeAlternance a;
  f.BaseXi->FAlternance->InitialiserArticle(a);
  a.OrigineCreation = O::OCA_Pre_Q1;
  a.Code = TypeChaineCourte3("Q1");
  a.Numerateur = 18;
  a.ChoixFrequence = TypeChoixFrequencePlace{TypeFrequencePlace::QZ1};
  a.DomaineAlternance = Domaine(0);
  f.BaseXi->FAlternance->CreerCS(a);

  // The 61 bytes have no gaps: ident at 0, label at 4 in 52 bytes (a two-byte length and 25
  // two-byte characters), model at 56, rank at 57. Entete takes the highest ident and then the
  // number of records, and Marque adds 4 bytes to a record.
  const std::string calendrier =
      Entete(1, 1) +
      Marque(TRecord(61).A(0, Entier(1)).A(4, Large(u"Année 2026")).A(56, H("03")).A(57, H("04 03 02 01")).Octets);
  // Here too the fields touch: ident 4 bytes, origin 1, code 8 (length and three characters),
  // numerator 4, frequency choice 1, domain 8, in all 26. Semaines7 fills bytes 18 to 24 only;
  // byte 25 keeps the zero of the blank record, which is the last byte of Domaine(0).
  const std::string alternance = Entete(1, 1) + Marque(TRecord(26)
                                                           .A(0, Entier(1))
                                                           .A(4, H("04"))
                                                           .A(5, Large(u"Q1"))
                                                           .A(13, Entier(18))
                                                           .A(17, H("02"))
                                                           .A(18, Semaines7)
                                                           .Octets);
  EXPECT_EQ(Hex(EcrireDonnee(*f.NetXi("CALENDRIER"), FormatterZYV())), Hex(calendrier));
  EXPECT_EQ(Hex(EcrireDonnee(*f.NetXi("ALTERNANCE"), FormatterZYV())), Hex(alternance));
  VerifierStockage(*f.BaseXi->FCalendrier, *f.NetXi("CALENDRIER"), FormatterZYV());
  VerifierStockage(*f.BaseXi->FAlternance, *f.NetXi("ALTERNANCE"), FormatterZYV());
}

TEST(StockageCalendrier, TheLayoutFollowsTheVersion) {
  const struct {
    const char* Donnee;
    TypeProduitNorvane Produit;
    TypeVersion Version;
    const char* Classe;
    int32_t Taille;
  } cas[] = {
      {"CALENDRIER", PNV_ZYV, Version("ZYV", 14, 0, 98, 9), "TNetCalendrierZYVAvant1500", 36},
      {"CALENDRIER", PNV_ZYV, Version("ZYV", 14, 0, 99, 0), "TNetCalendrier", 61},
      {"CALENDRIER", PNV_TAMBRIX, Version("TBX", 9, 0, 0, 0), "TNetCalendrier", 61},
      {"ALTERNANCE", PNV_ZYV, Version("ZYV", 14, 0, 98, 9), "TNetAlternanceZYVAvant1500", 20},
      {"ALTERNANCE", PNV_ZYV, Version("ZYV", 14, 0, 99, 0), "TNetAlternanceZYVAvant1600", 25},
      {"ALTERNANCE", PNV_ZYV, Version("ZYV", 15, 0, 98, 0), "TNetAlternanceZYVAvant1600", 25},
      {"ALTERNANCE", PNV_ZYV, Version("ZYV", 15, 0, 99, 0), "TNetAlternance", 26},
      {"ALTERNANCE", PNV_TAMBRIX, Version("TBX", 9, 0, 0, 0), "TNetAlternance", 26},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Classe);
    TStockageTables f(Tables, c.Produit, c.Version);
    TNetXi* netXi = f.NetXi(c.Donnee);
    ASSERT_NE(netXi, nullptr);
    EXPECT_EQ(netXi->ClassName(), c.Classe);
    // The alternation sizes follow from the fields: 4 + 4 + 4 + 1 + 7 = 20 with the narrow code
    // and the short week set, 4 + 8 + 4 + 1 + 8 = 25 with the wide code and the full domain, and
    // one byte more for the origin in the current form.
    EXPECT_EQ(netXi->TailleNetArticle(), c.Taille);
  }
}

// The older models had no weekly model: 0 and 1 stay, 2 is the custom model, 3 is unknown.
TEST(StockageCalendrier, OlderCalendarModelsShiftPastTheWeeklyModel) {
  // The model stands at 30 and the rank at 32, so byte 31 is unused. The name's literal is split
  // after \xE9 because a hex escape takes all the hex digits that follow, and the final e would be
  // swallowed by it.
  const auto record = [](uint32_t AIdent, uint8_t AModele, uint32_t ARang) {
    return TRecord(36)
        .A(0, Entier(AIdent))
        .A(4, Ansi("Ann\xE9"
                   "e"))
        .A(30, std::string(1, static_cast<char>(AModele)))
        .A(32, Entier(ARang))
        .Octets;
  };
  TStockageTables f(Tables, PNV_ZYV, Version("ZYV", 14, 0, 0, 0));
  const std::string erreur =
      Lire(f.NetXi("CALENDRIER"),
           Entete(4, 4) + record(1, 0, 10) + record(2, 1, 11) + record(3, 2, 12) + record(4, 3, 13), FormatterTBX());
  EXPECT_NE(erreur.find("Valeur 3 inconnue du champ ModeleCalendrier"), std::string::npos) << erreur;
  const auto calendriers = ArticlesParIdent(*f.BaseXi->FCalendrier);
  ASSERT_GE(calendriers.size(), 3u);
  EXPECT_EQ(calendriers.at(1).ModeleCalendrier, TypeModeleCalendrier::Trimestriel);
  EXPECT_EQ(calendriers.at(2).ModeleCalendrier, TypeModeleCalendrier::Semestriel);
  EXPECT_EQ(calendriers.at(3).ModeleCalendrier, TypeModeleCalendrier::Personnalise);
  EXPECT_EQ(static_cast<std::string>(calendriers.at(3).Libelle), "Année");
  EXPECT_EQ(calendriers.at(3).Rang, 12u);
}

TEST(StockageCalendrier, OriginOfAnOlderAlternationByCodeNumeratorAndCountry) {
  // Many cases differ from a neighbour in one thing. Q1 with 18 is predefined under FRANCE but the
  // user's own under PAYSBAS, where A takes its place. An example week is F and a number with
  // numerator 0, or the bare number with numerator 1, from 1 to 52: F0 and 53 fall back to
  // OCA_Utilisateur. q1 is found in lower case but f12 is not, and 012 fails on its leading zero.
  const struct {
    const char* Code;
    uint32_t Numerateur;
    TypePaysDistribution Pays;
    O Origine;
  } cas[] = {
      {"", 5, FRANCE, O::OCA_Vide},
      {"q1", 18, FRANCE, O::OCA_Pre_Q1},
      {"q1", 18, PAYSBAS, O::OCA_Utilisateur},
      {"A", 18, PAYSBAS, O::OCA_Pre_Q1},
      {"a", 18, FRANCE, O::OCA_Utilisateur},
      {"b", 18, PAYSBAS, O::OCA_Pre_Q2},
      {"S", 35, ITALIE, O::OCA_Pre_H},
      {"S", 35, FRANCE, O::OCA_Utilisateur},
      {"h", 35, FRANCE, O::OCA_Pre_H},
      {"qd2", 0, ITALIE, O::OCA_PreSiSem_S2},
      {"W1", 0, ANGLETERRE, O::OCA_PreSiSem_S1},
      {"S1", 0, ANGLETERRE, O::OCA_Utilisateur},
      {"S2", 0, SUISSE, O::OCA_PreSiSem_S2},
      {"t13", 0, MAROC, O::OCA_PreSiTrim_T13},
      {"F12", 0, FRANCE, O::OCA_Expl_Hebdo},
      {"12", 1, FRANCE, O::OCA_Expl_Hebdo},
      {"F12", 1, FRANCE, O::OCA_Utilisateur},
      {"12", 0, FRANCE, O::OCA_Utilisateur},
      {"F1", 0, PAYSBAS, O::OCA_Expl_Hebdo},
      {"52", 1, FRANCE, O::OCA_Expl_Hebdo},
      {"F53", 0, FRANCE, O::OCA_Utilisateur},
      {"53", 1, FRANCE, O::OCA_Utilisateur},
      {"F0", 0, FRANCE, O::OCA_Utilisateur},
      {"f12", 0, FRANCE, O::OCA_Utilisateur},
      {"012", 1, FRANCE, O::OCA_Utilisateur},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(std::string(c.Code) + " / " + std::to_string(c.Numerateur) + " / " + CodePaysDistribution(c.Pays));
    EXPECT_EQ(OrigineAlternanceAvantDravon(c.Code, c.Numerateur, c.Pays), c.Origine);
  }
}

// Both older layouts: the code, the numerator, the frequency choice, the weeks (7 bytes before 15, the
// domain's 8 after) and the origin, with the country in force.
TEST(StockageCalendrier, OlderAlternationsReadWithTheirOrigin) {
  // DefinirPaysDistribution returns the country it replaces. The readers use the one in force, so
  // it must be set before Lire runs: under FRANCE, code A with numerator 18 would come out as
  // OCA_Utilisateur.
  const TypePaysDistribution avant = DefinirPaysDistribution(PAYSBAS);
  TStockageTables vieux(Tables, PNV_ZYV, Version("ZYV", 14, 0, 0, 0));
  const std::string donnee1500 =
      Entete(3, 2) +
      TRecord(20).A(0, Entier(1)).A(4, Ansi("A")).A(8, Entier(18)).A(12, H("02")).A(13, Semaines7).Octets +
      TRecord(20).A(0, Entier(3)).A(4, Ansi("F12")).A(8, Entier(0)).A(12, H("01")).Octets;
  ASSERT_EQ(Lire(vieux.NetXi("ALTERNANCE"), donnee1500, FormatterTBX()), "");
  TStockageTables quinze(Tables, PNV_ZYV, Version("ZYV", 15, 0, 0, 0));
  const std::string donnee1600 =
      Entete(2, 1) +
      TRecord(25).A(0, Entier(2)).A(4, Large(u"Q1")).A(12, Entier(18)).A(16, H("04")).A(17, Semaines7 + H("05")).Octets;
  ASSERT_EQ(Lire(quinze.NetXi("ALTERNANCE"), donnee1600, FormatterTBX()), "");
  // The origins were settled during the reads, so the country can be put back before the articles
  // are checked, and no failing check below leaves it changed for other tests.
  DefinirPaysDistribution(avant);

  const auto a = ArticlesParIdent(*vieux.BaseXi->FAlternance);
  ASSERT_EQ(a.size(), 2u);
  EXPECT_EQ(static_cast<std::string>(a.at(1).Code), "A");
  EXPECT_EQ(a.at(1).OrigineCreation, O::OCA_Pre_Q1);
  EXPECT_EQ(a.at(1).Numerateur, 18u);
  EXPECT_EQ(a.at(1).ChoixFrequence.Octets[0], 0x02);
  EXPECT_EQ(a.at(1).DomaineAlternance.Valeur(), Domaine(0).Valeur());
  EXPECT_EQ(a.at(3).OrigineCreation, O::OCA_Expl_Hebdo);
  EXPECT_EQ(a.at(3).DomaineAlternance.Valeur(), 0u);
  const auto b = ArticlesParIdent(*quinze.BaseXi->FAlternance);
  ASSERT_EQ(b.size(), 1u);
  EXPECT_EQ(b.at(2).OrigineCreation, O::OCA_Utilisateur);  // "Q1" is not a standard code there
  EXPECT_EQ(b.at(2).ChoixFrequence.Octets[0], 0x04);
  EXPECT_EQ(b.at(2).DomaineAlternance.Valeur(), Domaine(5).Valeur());

  // Written again with the current layout: the origin now stands in the record.
  vieux.NetBase->SetVersion(VersionEcritureEssai(), false);
  // NetXi is called again after SetVersion because the storage class depends on the version. 04
  // and 0E are the origins worked out while reading; they come from the articles, not from a
  // second look at the country, which has been restored by now.
  EXPECT_EQ(Hex(EcrireDonnee(*vieux.NetXi("ALTERNANCE"), FormatterZYV())),
            Hex(Entete(3, 2) +
                Marque(TRecord(26)
                           .A(0, Entier(1))
                           .A(4, H("04"))
                           .A(5, Large(u"A"))
                           .A(13, Entier(18))
                           .A(17, H("02"))
                           .A(18, Semaines7)
                           .Octets) +
                Marque(TRecord(26).A(0, Entier(3)).A(4, H("0E")).A(5, Large(u"F12")).A(17, H("01")).Octets)));
}

TEST(StockageCalendrier, BadRecordsAreRefused) {
  // A stored origin beyond the enumeration: the record is reported, the next one read; a code longer
  // than its field; a datum cut inside a record.
  std::string origine = TRecord(26).A(0, Entier(1)).A(4, H("0F")).A(5, Large(u"X")).Octets;
  // The length 0400 is 4, lowest byte first, one more than the three characters of
  // TypeChaineCourte3.
  std::string code = TRecord(26).A(0, Entier(1)).A(5, H("0400")).Octets;
  const std::string bon = TRecord(26).A(0, Entier(2)).A(5, Large(u"Y")).Octets;
  for (const std::string& mauvais : {origine, code}) {
    TStockageTables f(Tables);
    // An error text must come back and article 2 must still be there: one bad record does not cost
    // the next one. What remains of ident 1 is not checked.
    EXPECT_NE(Lire(f.NetXi("ALTERNANCE"), Entete(2, 2) + Marque(mauvais) + Marque(bon)), "");
    const auto a = ArticlesParIdent(*f.BaseXi->FAlternance);
    ASSERT_TRUE(a.contains(2));
    EXPECT_EQ(static_cast<std::string>(a.at(2).Code), "Y");
  }
  TStockageTables f(Tables);
  ASSERT_EQ(Lire(f.NetXi("CALENDRIER"), Entete(1, 1) + Marque(TRecord(61).A(0, Entier(1)).Octets)), "");
  // substr applies to the marked record alone: the header is whole and announces one record, but
  // only 20 of its 30 bytes follow. LireDonnee throws where Lire above returns the message, and
  // the calendar read before must survive that.
  EXPECT_THROW(LireDonnee(*f.NetXi("ALTERNANCE"), Entete(2, 1) + Marque(bon).substr(0, 20), FormatterZYV()),
               EExceptionLectureFichier);
  EXPECT_EQ(f.BaseXi->FCalendrier->NombreArticles(), 1u);
}

// The standard alternations: with 35 weeks the fortnightly ones get the numerator 18; each missing one
// is created and recorded, a present one only recorded; a search-free read creates nothing twice.
TEST(StockageCalendrier, StandardAlternationsCreatedOrFound) {
  TStockageTables f(Tables);
  TServicesVocabulaireEssai services;
  services.Enregistrer(f.NetBase, f.BaseXi);
  TParametresAnnee* annee = f.BaseXi->FParametresAnnee;
  ASSERT_NE(annee, nullptr);
  // This must precede the read, since the missing alternations are created during it: the 18
  // expected below is 35 halved and rounded up.
  annee->SetNombreSemaines(35);
  // A weekly alternation of origin H already there (ident 7).
  const std::string h = TRecord(26).A(0, Entier(7)).A(4, H("02")).A(5, Large(u"H")).A(13, Entier(35)).Octets;
  ASSERT_EQ(Lire(f.NetXi("ALTERNANCE"), Entete(7, 1) + Marque(h)), "");
  const std::string toutes = std::to_string(TypeDomaine::DomainePlein().Valeur());
  // The numbers after the code are numerator, frequency choice, weeks and origin. The origins run
  // 1, 3, 4, 5: 2 is H, already in the table, so it causes no call. Q has choice 6, the union of 2
  // for Q1 and 4 for Q2. The two spaces in the first call enclose the empty code.
  EXPECT_EQ(services.Appels,
            (std::vector<std::string>{"Alternance.Creer  0 1 0 1", "Alternance.Creer Q 18 6 " + toutes + " 3",
                                      "Alternance.Creer Q1 18 2 " + toutes + " 4",
                                      "Alternance.Creer Q2 18 4 " + toutes + " 5"}));
  TXiAlternance& alternances = *f.BaseXi->FAlternance;
  // These getters return an article's number, which Get takes, and not its ident. 0 means none, as
  // for T1, which this read does not create.
  EXPECT_EQ(alternances.Get(alternances.NumeroAlternanceH()).Ident, 7u);
  EXPECT_EQ(alternances.Get(alternances.NumeroAlternanceQ1()).Numerateur, 18u);
  EXPECT_NE(alternances.NumeroArticleVide(), 0u);
  EXPECT_NE(alternances.NumeroAlternanceQ2(), 0u);
  EXPECT_EQ(alternances.NumeroAlternanceT1(), 0u);

  // The service failing: nothing created, nothing recorded for the missing ones, the read goes on.
  TStockageTables g(Tables);
  TServicesVocabulaireEssai echec;
  echec.Enregistrer(g.NetBase, g.BaseXi);
  echec.Echec = true;
  ASSERT_EQ(Lire(g.NetXi("ALTERNANCE"), Entete(7, 1) + Marque(h)), "");
  // There are four calls although each one fails: a failure does not stop the next alternation
  // from being tried. H was found rather than created, so its number is still recorded.
  EXPECT_EQ(echec.Appels.size(), 4u);
  EXPECT_EQ(g.BaseXi->FAlternance->NombreArticles(), 1u);
  EXPECT_EQ(g.BaseXi->FAlternance->NumeroAlternanceQ(), 0u);
  EXPECT_NE(g.BaseXi->FAlternance->NumeroAlternanceH(), 0u);
}

// The seeds of fuzz/storage_tables_communes_fuzz.cpp for the calendars and alternations (first bytes 18
// to 22), written into the folder named by NV_CORPUS_STOCKAGE_TABLES_COMMUNES.
TEST(StockageCalendrier, DISABLED_WriteFuzzSeeds) {
  const char* dossier = std::getenv("NV_CORPUS_STOCKAGE_TABLES_COMMUNES");
  ASSERT_NE(dossier, nullptr);
  // H reads hexadecimal, so the first bytes 12 to 16 are the 18 to 22 named above. They follow on
  // from 17, the last one used by the civility seeds.
  const std::vector<std::pair<const char*, std::string>> graines = {
      {"calendrier_courant.bin",
       H("12") + Entete(1, 1) + Marque(TRecord(61).A(0, Entier(1)).A(4, Large(u"Année")).A(56, H("03")).Octets)},
      {"calendrier_zyv_avant_1500.bin", H("13") + Entete(1, 1) +
                                            TRecord(36)
                                                .A(0, Entier(1))
                                                .A(4, Ansi("Ann\xE9"
                                                           "e"))
                                                .A(30, H("02"))
                                                .Octets},
      {"alternance_courante.bin",
       H("14") + Entete(1, 1) +
           Marque(TRecord(26).A(0, Entier(1)).A(4, H("04")).A(5, Large(u"Q1")).A(18, Semaines7).Octets)},
      {"alternance_zyv_avant_1500.bin",
       H("15") + Entete(1, 1) + TRecord(20).A(0, Entier(1)).A(4, Ansi("F12")).A(13, Semaines7).Octets},
      {"alternance_zyv_avant_1600.bin",
       H("16") + Entete(1, 1) + TRecord(25).A(0, Entier(1)).A(4, Large(u"H")).A(12, Entier(35)).Octets},
  };
  for (const auto& [nom, octets] : graines) std::ofstream(std::string(dossier) + "/" + nom, std::ios::binary) << octets;
}

}  // namespace NV_FICHIER
}  // namespace nv::test
