// Storage of the countries, the calendar periods, the reasons for leaving and the folder objects: the
// current layouts byte for byte (fixtures built by hand from their tables) and back, cut at any byte;
// the class chosen by product and version; the origins the older layouts give back from a label (with
// the distribution country for the periods); the whole-year period; the predefined and example folder
// objects.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "core/pays_distribution.h"
#include "core/support/octets.h"
#include "core/support/versions.h"
#include "model/shared/table_drv_calendrier.h"
#include "model/shared/table_drv_dossiers.h"
#include "model/shared/table_drv_pays.h"
#include "model/shared/table_drv_regimes_examens.h"
#include "storage/shared/net_table_drv_pays.h"
#include "storage/shared/support/base_tables_communes_essai.h"
#include "storage/shared/support/conformite_stockage.h"
#include "storage/shared/support/records_stockes.h"
#include "storage/shared/support/services_niveaux_pays_salles_essai.h"

namespace nv::test {
namespace NV_FICHIER {

// Passed to each TStockageTables in these tests, so a base holds all four tables even when a test
// reads one of them. The names given to NetXi and the pointers BaseXi->FPays, FPeriodeCalendrier,
// FMotifDeSortie and FObjetDossier rely on these four entries being present.
const std::vector<TNetBaseTables::TInstanciation> Tables = {
    &TInstanciateurPays::Instancier, &TInstanciateurPeriodeCalendrier::Instancier,
    &TInstanciateurMotifDeSortie::Instancier, &TInstanciateurObjetDossier::Instancier};

using OPC = TypeOrigineCreationPeriodeCalendrier;
using OOD = TypeOrigineCreationObjetDossier;
using GCD = TypeGenreCategorieDossier;

// Handed to Lire for the older layouts whatever the product of the base: the ZYV bases of versions
// 14 and 15 are read through it as well as the TBX ones.
TFabriqueFormatter FormatterTBX() { return Formatter<TNetFormatterEssaiTBX>(); }

// The count-and-character constructor gives exactly one byte in both cases. Built from a C string,
// the false value would end at its own zero byte and give an empty string, shifting what follows
// it in the record.
std::string Booleen(bool AValeur) { return std::string(1, AValeur ? '\x01' : '\x00'); }

// The field-by-field folder object: ident, origin and category as four-byte ordinals, the counted
// label, the mandatory flag, the colour.
std::string NetObjet(uint32_t AIdent, uint32_t AOrigine, uint32_t AGenre, const std::string& ALibelle,
                     bool AObligatoire, int32_t ACouleur) {
  // The fixed fields take 4 + 4 + 4 + 1 + 4 = 17 bytes and the label adds its count and its
  // characters, so the flag and the colour have no fixed offset. That is why these records are
  // concatenated in storage order while the other tables place their fields by offset with
  // TRecord.
  return Entier(AIdent) + Entier(AOrigine) + Entier(AGenre) + Compte(ALibelle) + Booleen(AObligatoire) +
         Entier(ACouleur);
}

// Weeks 1, 2 and 40 as stored on 7 bytes.
const std::string Semaines7 = H("06 00 00 00 00 01 00");
// Week n is bit n of the mask, bit 0 staying unused. Stored low byte first, weeks 1 and 2 give 02
// + 04 = 06 in byte 0, and week 40 is bit 0 of byte 5 (40 = 5 x 8), hence the 01 in Semaines7.
// ADernier goes to FEmpty, which the layouts with an eight-byte domain store right after those
// seven bytes: Domaine(7) is written as Semaines7 followed by 07.
TypeDomaine Domaine(uint8_t ADernier) {
  TypeDomaine d = TypeDomaine::DepuisValeur((1ull << 1) | (1ull << 2) | (1ull << 40));
  d.FEmpty = ADernier;
  return d;
}

// The articles are created through the tables, written and compared with fixtures that owe nothing
// to the writing code, then checked again by VerifierStockage. An error made symmetrically in
// writing and reading would survive a plain round trip; the byte comparison catches it.
TEST(StockagePays, CurrentLayoutsWrittenByteForByteThenReadBackAndCutAnywhere) {
  TStockageTables f(Tables);
  TBaseXiDrv& b = *f.BaseXi;
  TypePays p;
  // InitialiserArticle comes before the assignments because it sets the whole record to its
  // defaults; called later it would wipe the values under test. The ident is left alone: CreerCS
  // numbers the article, and the fixture expects 1.
  b.FPays->InitialiserArticle(p);
  p.Code = TypeChaineCourte3("FRA");
  p.Nom = TypeChaineCourte30("France");
  p.Nationalite = TypeChaineCourte30("Française");
  b.FPays->CreerCS(p);
  TypePeriodeCalendrier pc;
  b.FPeriodeCalendrier->InitialiserArticle(pc);
  pc.OrigineCreation = OPC::OCPC_Expl_Trimestriel;
  pc.Libelle = TypeChaineCourte25("Trimestre 1");
  // The 7 lands in the eighth byte of the domain, at offset 64 of the 128-byte record, just before
  // the abbreviation at 65.
  pc.DomainePeriode = Domaine(7);
  pc.Abreviation = TypeChaineCourte2("T1");
  pc.LibelleRacine = TypeChaineCourte25("Trimestre");
  pc.Couleur = 0x0066CC;
  pc.EstCloturee = true;
  b.FPeriodeCalendrier->CreerCS(pc);
  TypeMotifDeSortie m;
  b.FMotifDeSortie->InitialiserArticle(m);
  m.LibelleLong = TypeChaineCourte40("Déménagement de la famille");
  m.LibelleCourt = TypeChaineCourte10("Déménag.");
  m.CodeSconet = TypeChaineCourte2("12");
  b.FMotifDeSortie->CreerCS(m);
  TypeObjetDossier o;
  b.FObjetDossier->InitialiserArticle(o);
  o.OrigineCreation = OOD::OCOD_Expl_Comportement_Insulte;
  o.GenreCategorieDossier = GCD::CD_Comportement;
  o.Libelle = "Insulte";
  o.DossierObligatoire = true;
  o.Couleur = 0x00FF0000;
  b.FObjetDossier->CreerCS(o);
  // The same variable is used for a second article without touching its ident, and the fixture
  // expects 2. This one takes the edge values: user origin stored as 0, category CD_Aucun stored
  // as 5 although it means none, an empty label, and a negative colour that fills its four bytes
  // with FF.
  o.OrigineCreation = OOD::OCOD_Utilisateur;
  o.GenreCategorieDossier = GCD::CD_Aucun;
  o.Libelle = "";
  o.DossierObligatoire = false;
  o.Couleur = -1;
  b.FObjetDossier->CreerCS(o);

  // In these fixtures the first argument of Entete is the highest ident and the second the number
  // of records. A text field takes one UTF-16 unit more than its length, two bytes each: for a
  // country, 4 units bring the code from 4 to 12, 31 units the name from 12 to 74, and 31 more the
  // nationality to 136. The period and the reason follow the same rule, for instance 26 units from
  // 5 to 57.
  const struct {
    const char* Donnee;
    std::string Attendu;
  } cas[] = {
      {"PAYS", Entete(1, 1) + Marque(TRecord(136)
                                         .A(0, Entier(1))
                                         .A(4, Large(u"FRA"))
                                         .A(12, Large(u"France"))
                                         .A(74, Large(u"Française"))
                                         .Octets)},
      {"PERIODECALENDRIER", Entete(1, 1) + Marque(TRecord(128)
                                                      .A(0, Entier(1))
                                                      .A(4, H("02"))
                                                      .A(5, Large(u"Trimestre 1"))
                                                      .A(57, Semaines7 + H("07"))
                                                      .A(65, Large(u"T1"))
                                                      .A(71, Large(u"Trimestre"))
                                                      .A(123, Entier(0x0066CC))
                                                      .A(127, H("01"))
                                                      .Octets)},
      {"MOTIFDESORTIE", Entete(1, 1) + Marque(TRecord(114)
                                                  .A(0, Entier(1))
                                                  .A(4, Large(u"Déménagement de la famille"))
                                                  .A(86, Large(u"Déménag."))
                                                  .A(108, Large(u"12"))
                                                  .Octets)},
      {"OBJETDOSSIER", Entete(2, 2) + Marque(NetObjet(1, 16, 0, "Insulte", true, 0x00FF0000)) +
                           Marque(NetObjet(2, 0, 5, "", false, -1))},
  };
  for (const auto& k : cas) {
    SCOPED_TRACE(k.Donnee);
    TNetXi* netXi = f.NetXi(k.Donnee);
    ASSERT_NE(netXi, nullptr);
    // Both sides go through Hex so that a failure prints readable bytes instead of raw binary
    // text.
    EXPECT_EQ(Hex(EcrireDonnee(*netXi, FormatterZYV())), Hex(k.Attendu));
  }
  // The tables still hold the articles created above, so the folder objects are checked with two
  // records of different lengths, one of them with an empty label.
  VerifierStockage(*b.FPays, *f.NetXi("PAYS"), FormatterZYV());
  VerifierStockage(*b.FPeriodeCalendrier, *f.NetXi("PERIODECALENDRIER"), FormatterZYV());
  VerifierStockage(*b.FMotifDeSortie, *f.NetXi("MOTIFDESORTIE"), FormatterZYV());
  VerifierStockage(*b.FObjetDossier, *f.NetXi("OBJETDOSSIER"), FormatterZYV());
}

TEST(StockagePays, TheLayoutFollowsTheProductAndVersion) {
  const struct {
    const char* Donnee;
    TypeProduitNorvane Produit;
    TypeVersion Version;
    const char* Classe;
    int32_t Taille;
  } cas[] = {
      {"PAYS", PNV_TAMBRIX, Version("TBX", 10, 9, 9, 9), "TNetPaysTBXAvant11_0_0", 72},
      {"PAYS", PNV_TAMBRIX, Version("TBX", 11, 0, 0, 0), "TNetPays", 136},
      {"PAYS", PNV_ZYV, Version("ZYV", 14, 0, 98, 0), "TNetPaysZYVAvant1500", 72},
      {"PAYS", PNV_ZYV, Version("ZYV", 14, 0, 99, 0), "TNetPays", 136},
      {"PERIODECALENDRIER", PNV_ZYV, Version("ZYV", 14, 0, 98, 9), "TNetPeriodeCalendrierZYVAvant1500", 76},
      {"PERIODECALENDRIER", PNV_ZYV, Version("ZYV", 14, 0, 99, 0), "TNetPeriodeCalendrierZYVAvant1600", 127},
      {"PERIODECALENDRIER", PNV_ZYV, Version("ZYV", 15, 9, 99, 9), "TNetPeriodeCalendrierZYVAvant1600", 127},
      {"PERIODECALENDRIER", PNV_ZYV, Version("ZYV", 16, 0, 0, 0), "TNetPeriodeCalendrier", 128},
      {"PERIODECALENDRIER", PNV_TAMBRIX, Version("TBX", 10, 0, 0, 0), "TNetPeriodeCalendrier", 128},
      {"MOTIFDESORTIE", PNV_TAMBRIX, Version("TBX", 10, 9, 9, 9), "TNetMotifDeSortieTBXAvant11_0_0", 60},
      {"MOTIFDESORTIE", PNV_ZYV, Version("ZYV", 14, 0, 98, 0), "TNetMotifSortieZYVAvant1500", 60},
      {"MOTIFDESORTIE", PNV_ZYV, Version("ZYV", 14, 0, 99, 0), "TNetMotifDeSortie", 114},
      {"OBJETDOSSIER", PNV_TAMBRIX, Version("TBX", 10, 9, 9, 9), "TNetObjetDossierTBXAvant11_0_0", 52},
      {"OBJETDOSSIER", PNV_TAMBRIX, Version("TBX", 11, 9, 9, 9), "TNetObjetDossierTBXAvant12_0_0", 92},
      {"OBJETDOSSIER", PNV_TAMBRIX, Version("TBX", 12, 0, 0, 0), "TNetObjetDossier", 21},
      {"OBJETDOSSIER", PNV_ZYV, Version("ZYV", 10, 0, 0, 0), "TNetObjetDossier", 21},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(std::string(c.Donnee) + " " + c.Classe);
    // The product and version are given at construction and decide the storage class, so each row
    // needs its own base.
    TStockageTables f(Tables, c.Produit, c.Version);
    TNetXi* netXi = f.NetXi(c.Donnee);
    ASSERT_NE(netXi, nullptr);
    EXPECT_EQ(netXi->ClassName(), c.Classe);
    // For the current folder object the size is 21 although its records vary in length with the
    // label; for the layouts with fixed offsets it is the whole record.
    EXPECT_EQ(netXi->TailleNetArticle(), c.Taille);
  }
  TStockageTables f(Tables);
  EXPECT_EQ(f.NetXi("MOTIFDESORTIE")->VersionCreation().NoVersion, 10u);
}

// The marks product's 11 layout and this product's 1500 one are the same bytes and read the same
// country; only the marks class leaves a deletion unconverted.
TEST(StockagePays, OlderCountryLayoutsAreByteIdentical) {
  // One byte per character here, again with one place more than the length: 4 bytes for the code
  // (4 to 8), 31 for the name (8 to 39), 31 for the nationality (39 to 70), then two bytes to
  // round the record up to 72. Those two are filled with non-zero values so that a reader using
  // them would show.
  const std::string record = TRecord(72)
                                 .A(0, Entier(3))
                                 .A(4, Ansi("BEL"))
                                 .A(8, Ansi("Belgique"))
                                 .A(39, Ansi("Belge"))
                                 .A(70, H("AA BB"))  // padding, never read
                                 .Octets;
  const struct {
    TypeProduitNorvane Produit;
    TypeVersion Version;
    uint32_t IdentApresSuppression;
  } cas[] = {{PNV_TAMBRIX, Version("TBX", 10, 0, 0, 0), 9}, {PNV_ZYV, Version("ZYV", 14, 0, 0, 0), 3}};
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Version.NoVersion);
    TStockageTables f(Tables, c.Produit, c.Version);
    ASSERT_EQ(Lire(f.NetXi("PAYS"), Entete(3, 1) + record, FormatterTBX()), "");
    const auto a = ArticlesParIdent(*f.BaseXi->FPays);
    ASSERT_EQ(a.size(), 1u);
    EXPECT_EQ(static_cast<std::string>(a.at(3).Code), "BEL");
    EXPECT_EQ(static_cast<std::string>(a.at(3).Nom), "Belgique");
    EXPECT_EQ(static_cast<std::string>(a.at(3).Nationalite), "Belge");

    // The stored record carries ident 3 and the article starts with 9, so the ident afterwards
    // tells whether a conversion took place under command S: 9 means untouched, 3 converted. The
    // call returns nullptr in both cases, so its result cannot tell them apart.
    TypePays article{};
    article.Ident = 9;
    TByteDynArray stocke(record.begin(), record.end());
    EXPECT_EQ(f.NetXi("PAYS")->DeserialiserArticle_(TOctetsNetArticle(stocke), &article, TypeNetCommande::S), nullptr);
    EXPECT_EQ(article.Ident, c.IdentApresSuppression);
  }
}

TEST(StockagePays, OriginOfAnOlderPeriodFromItsRootLabelAndCountry) {
  // Case is ignored, accented letters included, but spaces count: the whole-year label needs its
  // two leading spaces. The words depend on the country: "Semestre 1" is a half-year in France and
  // a user period in Italy, where "Quadrimestre 1" takes that role. A weekly label is a plain
  // number from 1 to 52, or the letter f in either case; "03", " 3", "0" and "53" all fall back to
  // the user origin.
  const struct {
    const char* Libelle;
    TypePaysDistribution Pays;
    OPC Origine;
  } cas[] = {
      {"  Année Complète", FRANCE, OPC::OCPC_Pre_AnneeComplete},
      {"  ANNÉE COMPLÈTE", FRANCE, OPC::OCPC_Pre_AnneeComplete},
      {"Année Complète", FRANCE, OPC::OCPC_Utilisateur},
      {"Trimestre 2", FRANCE, OPC::OCPC_Expl_Trimestriel},
      {"semestre 1", FRANCE, OPC::OCPC_Expl_Semestriel},
      {"Semestre 1", ITALIE, OPC::OCPC_Utilisateur},
      {"Quadrimestre 1", ITALIE, OPC::OCPC_Expl_Semestriel},
      {"Quadrimestre 1", FRANCE, OPC::OCPC_Utilisateur},
      {"Trimester 3", PAYSBAS, OPC::OCPC_Expl_Trimestriel},
      {"Semestre 2", PAYSBAS, OPC::OCPC_Expl_Semestriel},
      {"Term 1", ANGLETERRE, OPC::OCPC_Expl_Trimestriel},
      {"Trimestre 1", ANGLETERRE, OPC::OCPC_Utilisateur},
      {"Semester 2", ANGLETERRE, OPC::OCPC_Expl_Semestriel},
      {"Trimestre 3", SUISSE, OPC::OCPC_Expl_Trimestriel},
      {"3", FRANCE, OPC::OCPC_Expl_Hebdo},
      {"52", ITALIE, OPC::OCPC_Expl_Hebdo},
      {"f", FRANCE, OPC::OCPC_Expl_Hebdo},
      {"F", ANGLETERRE, OPC::OCPC_Expl_Hebdo},
      {"53", FRANCE, OPC::OCPC_Utilisateur},
      {" 3", FRANCE, OPC::OCPC_Utilisateur},
      {"03", FRANCE, OPC::OCPC_Utilisateur},
      {"0", FRANCE, OPC::OCPC_Utilisateur},
      {"", FRANCE, OPC::OCPC_Utilisateur},
  };
  for (const auto& c : cas) {
    // The brackets make leading spaces and the empty label visible in the failure message.
    SCOPED_TRACE(std::string("[") + c.Libelle + "] " + CodePaysDistribution(c.Pays));
    EXPECT_EQ(OrigineCreationPeriodeCalendrierDeLibelle(c.Libelle, c.Pays), c.Origine);
  }
}

// Both older period layouts: every field, the domain of the 1500 layout from its 7 bytes, and the origin
// from the root label (not the label) in the distribution country in force.
TEST(StockagePays, OlderPeriodsReadWithTheirOrigin) {
  // The country in force is global state and the origin is worked out during the read, so it must
  // be set before both reads. The call returns the previous country, which is put back after them
  // so that later tests do not inherit Italy.
  const TypePaysDistribution avant = DefinirPaysDistribution(ITALIE);
  TStockageTables vieux(Tables, PNV_ZYV, Version("ZYV", 14, 0, 0, 0));
  // The 76-byte layout has no origin and only seven bytes of weeks. The root label ends at 40 + 26
  // = 66, so two filler bytes precede the colour at 68; the closed flag at 72 is followed by three
  // more.
  const auto record1500 = [](uint32_t AIdent, const std::string& ALibelle, const std::string& ARacine) {
    return TRecord(76)
        .A(0, Entier(AIdent))
        .A(4, Ansi(ALibelle))
        .A(30, Semaines7)
        .A(37, Ansi("Q1"))
        .A(40, Ansi(ARacine))
        .A(68, Entier(0x123456))
        .A(72, H("01"))
        .Octets;
  };
  // Records 1 and 2 swap the label and the root label. In Italy only "Quadrimestre" means a
  // half-year, so record 2 gets that origin and record 1 the user one, which proves that the root
  // decides. The accented literal is cut after \xE9 because the next letter, e, is a hexadecimal
  // digit and would be swallowed by the escape.
  const std::string donnee1500 = Entete(4, 3) + record1500(1, "Quadrimestre 1", "Semestre 1") +
                                 record1500(2, "Semestre 1", "Quadrimestre 1") +
                                 record1500(4, "Semaine",
                                            "  Ann\xE9"
                                            "e Compl\xE8"
                                            "te");
  ASSERT_EQ(Lire(vieux.NetXi("PERIODECALENDRIER"), donnee1500, FormatterTBX()), "");
  TStockageTables quinze(Tables, PNV_ZYV, Version("ZYV", 15, 0, 0, 0));
  // This layout is the current one without its origin byte: 127 bytes, and each field after the
  // ident sits one byte earlier (label at 4 instead of 5, colour at 122 instead of 123). The
  // closed flag at 126 is not set here and is expected to read as false. The root "3", not the
  // label "Semaine 3", gives the weekly origin.
  const std::string donnee1600 = Entete(2, 1) + TRecord(127)
                                                    .A(0, Entier(2))
                                                    .A(4, Large(u"Semaine 3"))
                                                    .A(56, Semaines7 + H("05"))
                                                    .A(64, Large(u"S3"))
                                                    .A(70, Large(u"3"))
                                                    .A(122, Entier(7))
                                                    .Octets;
  ASSERT_EQ(Lire(quinze.NetXi("PERIODECALENDRIER"), donnee1600, FormatterTBX()), "");
  // Restored before the checks: the Italian origins below still hold, because they were fixed in
  // the articles at reading time.
  DefinirPaysDistribution(avant);

  const auto a = ArticlesParIdent(*vieux.BaseXi->FPeriodeCalendrier);
  ASSERT_EQ(a.size(), 3u);
  EXPECT_EQ(a.at(1).OrigineCreation, OPC::OCPC_Utilisateur);
  EXPECT_EQ(static_cast<std::string>(a.at(1).Libelle), "Quadrimestre 1");
  EXPECT_EQ(a.at(2).OrigineCreation, OPC::OCPC_Expl_Semestriel);
  EXPECT_EQ(static_cast<std::string>(a.at(2).LibelleRacine), "Quadrimestre 1");
  // The weeks are compared through Valeur and the last byte separately: seven stored bytes provide
  // no value for FEmpty, which must then be 0.
  EXPECT_EQ(a.at(2).DomainePeriode.Valeur(), Domaine(0).Valeur());
  EXPECT_EQ(a.at(2).DomainePeriode.FEmpty, 0);
  EXPECT_EQ(static_cast<std::string>(a.at(2).Abreviation), "Q1");
  EXPECT_EQ(a.at(2).Couleur, 0x123456);
  EXPECT_TRUE(a.at(2).EstCloturee);
  EXPECT_EQ(a.at(4).OrigineCreation, OPC::OCPC_Pre_AnneeComplete);
  // That period is the whole-year one: found by its origin, none created (no service registered).
  EXPECT_EQ(vieux.BaseXi->FPeriodeCalendrier->Get(vieux.BaseXi->FPeriodeCalendrier->NumeroAnneeComplete()).Ident, 4u);

  const auto b = ArticlesParIdent(*quinze.BaseXi->FPeriodeCalendrier);
  ASSERT_EQ(b.size(), 1u);
  EXPECT_EQ(b.at(2).OrigineCreation, OPC::OCPC_Expl_Hebdo);
  EXPECT_EQ(b.at(2).DomainePeriode.FEmpty, 5);
  EXPECT_EQ(static_cast<std::string>(b.at(2).Abreviation), "S3");
  EXPECT_FALSE(b.at(2).EstCloturee);
}

TEST(StockagePays, OlderReasonsForLeavingKeepTheirCode) {
  // One byte per character with one place more than each length: 4 + 41 = 45 for the short label,
  // 45 + 11 = 56 for the code, which ends at 59, and one byte of filling up to 60. The same bytes
  // serve both products, whose classes differ but whose layout does not.
  const std::string record =
      TRecord(60).A(0, Entier(1)).A(4, Ansi("D\xE9m\xE9nagement")).A(45, Ansi("D\xE9m.")).A(56, Ansi("12")).Octets;
  for (const auto& [produit, version] :
       {std::pair{PNV_TAMBRIX, Version("TBX", 10, 0, 0, 0)}, std::pair{PNV_ZYV, Version("ZYV", 14, 0, 0, 0)}}) {
    TStockageTables f(Tables, produit, version);
    ASSERT_EQ(Lire(f.NetXi("MOTIFDESORTIE"), Entete(1, 1) + record, FormatterTBX()), "");
    const auto a = ArticlesParIdent(*f.BaseXi->FMotifDeSortie);
    ASSERT_EQ(a.size(), 1u);
    EXPECT_EQ(static_cast<std::string>(a.at(1).LibelleLong), "Déménagement");
    EXPECT_EQ(static_cast<std::string>(a.at(1).LibelleCourt), "Dém.");
    EXPECT_EQ(static_cast<std::string>(a.at(1).CodeSconet), "12");
  }
}

TEST(StockagePays, OriginOfAnOlderFolderObjectFromItsCategoryAndLabel) {
  // Spaces around the label and letter case are ignored, unlike the leading spaces of a period,
  // but accents count: "dégradation" is recognised and "Degradation" is not. The category must
  // match as well, so "Insulte" under health is a user object. Two different labels, "Courrier
  // envoyé" and "ENVOI COURRIER", lead to the same predefined origin.
  const struct {
    GCD Genre;
    const char* Libelle;
    OOD Origine;
  } cas[] = {
      {GCD::CD_Comportement, "  Insulte ", OOD::OCOD_Expl_Comportement_Insulte},
      {GCD::CD_Sante, "Insulte", OOD::OCOD_Utilisateur},
      {GCD::CD_Comportement, "dégradation", OOD::OCOD_Expl_Comportement_Degradation},
      {GCD::CD_Comportement, "Degradation", OOD::OCOD_Utilisateur},
      {GCD::CD_Sante, "Accident", OOD::OCOD_Expl_Sante_Accident},
      {GCD::CD_Social, "Accident", OOD::OCOD_Utilisateur},
      {GCD::CD_Social, "Divorce/Séparation", OOD::OCOD_Expl_Social_Divorce},
      {GCD::CD_Stage, "Courrier envoyé", OOD::OCOD_Pre_Stage_EnvoieCourrier},
      {GCD::CD_Stage, "ENVOI COURRIER", OOD::OCOD_Pre_Stage_EnvoieCourrier},
      {GCD::CD_Stage, "Autres", OOD::OCOD_Expl_Stage_Autres},
      {GCD::CD_Divers, "Autres", OOD::OCOD_Utilisateur},
      {GCD::CD_Aucun, "", OOD::OCOD_Utilisateur},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Libelle);
    EXPECT_EQ(OrigineCreationObjetDossierDeLibelle(c.Genre, c.Libelle), c.Origine);
  }
}

TEST(StockagePays, OlderFolderObjectsReadWithTheirOrigin) {
  TStockageTables onze(Tables, PNV_TAMBRIX, Version("TBX", 10, 0, 0, 0));
  // The category takes one byte at 4, then the label 41 bytes from 5 to 46, the flag one byte, and
  // a filler byte aligns the colour at 48. The two records carry the same word under categories 0
  // and 1, so that only the first receives the example's origin.
  ASSERT_EQ(Lire(onze.NetXi("OBJETDOSSIER"),
                 Entete(2, 2) +
                     TRecord(52)
                         .A(0, Entier(1))
                         .A(4, H("00"))
                         .A(5, Ansi(" Insulte "))
                         .A(46, H("01"))
                         .A(48, Entier(255))
                         .Octets +
                     TRecord(52).A(0, Entier(2)).A(4, H("01")).A(5, Ansi("Insulte")).Octets,
                 FormatterTBX()),
            "");
  const auto a = ArticlesParIdent(*onze.BaseXi->FObjetDossier);
  ASSERT_EQ(a.size(), 2u);
  EXPECT_EQ(a.at(1).OrigineCreation, OOD::OCOD_Expl_Comportement_Insulte);
  // The spaces are ignored for the comparison only; the label itself is kept as it was stored.
  EXPECT_EQ(a.at(1).Libelle, " Insulte ");
  EXPECT_TRUE(a.at(1).DossierObligatoire);
  EXPECT_EQ(a.at(1).Couleur, 255);
  EXPECT_EQ(a.at(2).OrigineCreation, OOD::OCOD_Utilisateur);
  EXPECT_EQ(a.at(2).GenreCategorieDossier, GCD::CD_Sante);

  TStockageTables douze(Tables, PNV_TAMBRIX, Version("TBX", 11, 0, 0, 0));
  // This layout keeps the one-byte category but stores the label in 41 two-byte units, from 5 to
  // 87, which leaves the colour at 88 with no filler. Its records carry markers, unlike those of
  // the 52-byte layout above.
  ASSERT_EQ(Lire(douze.NetXi("OBJETDOSSIER"),
                 Entete(5, 1) + Marque(TRecord(92)
                                           .A(0, Entier(5))
                                           .A(4, H("04"))
                                           .A(5, Large(u"Visite entreprise"))
                                           .A(87, H("00"))
                                           .A(88, Entier(0x808000))
                                           .Octets),
                 FormatterTBX()),
            "");
  const auto d = ArticlesParIdent(*douze.BaseXi->FObjetDossier);
  ASSERT_EQ(d.size(), 1u);
  EXPECT_EQ(d.at(5).OrigineCreation, OOD::OCOD_Expl_Stage_VisiteEntreprise);
  EXPECT_EQ(d.at(5).Couleur, 0x808000);
}

// The current folder objects store four-byte ordinals: the low byte is the value; one the enumeration
// lacks is reported and never reaches the record (which keeps the default), the next record being read.
TEST(StockagePays, FolderObjectOrdinalsOutOfRangeAreRefused) {
  // The highest accepted values are 19 for the origin and 5 for the category; 20 and 6 are the
  // first refused. 0x0105 and 0x0204 are accepted as 5 and 4, since only the low byte is looked
  // at. Each refused row has one faulty field and one valid field, so both checks are exercised on
  // their own.
  const struct {
    uint32_t Origine;
    uint32_t Genre;
    bool Accepte;
  } cas[] = {{19, 5, true}, {0x0105, 0x0204, true}, {20, 0, false}, {0, 6, false}, {0xFF, 0, false}};
  for (const auto& c : cas) {
    SCOPED_TRACE(std::to_string(c.Origine) + " " + std::to_string(c.Genre));
    TStockageTables f(Tables);
    const std::string erreur =
        Lire(f.NetXi("OBJETDOSSIER"), Entete(2, 2) + Marque(NetObjet(1, c.Origine, c.Genre, "A", false, 0)) +
                                          Marque(NetObjet(2, 0, 1, "B", false, 0)));
    const auto a = ArticlesParIdent(*f.BaseXi->FObjetDossier);
    // Record 2 is valid and comes after the doubtful one: finding it shows that the refusal did
    // not stop the read. Record 1 must be there too, since a refused ordinal does not discard the
    // article.
    ASSERT_TRUE(a.contains(2));
    ASSERT_TRUE(a.contains(1));
    if (c.Accepte) {
      EXPECT_EQ(erreur, "");
      EXPECT_EQ(static_cast<uint32_t>(a.at(1).OrigineCreation), c.Origine & 0xFF);
      EXPECT_EQ(static_cast<uint32_t>(a.at(1).GenreCategorieDossier), c.Genre & 0xFF);
    } else {
      EXPECT_NE(erreur.find("Erreur de lecture du flux"), std::string::npos) << erreur;
      EXPECT_EQ(a.at(1).OrigineCreation, OOD::OCOD_Utilisateur);
      EXPECT_EQ(a.at(1).GenreCategorieDossier, GCD::CD_Comportement);
    }
  }
  // A record cut inside its label ends the read with the file exception; the tables read before stay.
  TStockageTables f(Tables);
  ASSERT_EQ(Lire(f.NetXi("PAYS"), Entete(1, 1) + Marque(TRecord(136).A(0, Entier(1)).A(12, Large(u"Chili")).Octets)),
            "");
  const std::string objet = Marque(NetObjet(1, 0, 1, "Accident grave", false, 0));
  // LireDonnee is called directly so that the exception reaches the test. A truncated stream gives
  // no place from which to resume, so it ends the read, whereas an unknown ordinal is merely
  // reported and the read goes on.
  EXPECT_THROW(LireDonnee(*f.NetXi("OBJETDOSSIER"), Entete(1, 1) + objet.substr(0, 20), FormatterZYV()),
               EExceptionLectureFichier);
  EXPECT_EQ(f.BaseXi->FPays->NombreArticles(), 1u);
}

// The whole-year period: created on every week when missing, found by its origin otherwise, never
// created when only searching; its number recorded.
TEST(StockagePays, WholeYearPeriodCreatedOnlyWhenMissing) {
  TStockageTables f(Tables);
  TServicesNiveauxPaysSallesEssai services;
  services.Enregistrer(f.NetBase, f.BaseXi);
  // With true the call only searches: no service is called and the recorded number stays 0, the
  // value for no period found. The services must be registered beforehand, since creation goes
  // through them.
  f.NetXi("PERIODECALENDRIER")->GererArticlesInitiaux(true);
  EXPECT_TRUE(services.Appels.empty());
  EXPECT_EQ(f.BaseXi->FPeriodeCalendrier->NumeroAnneeComplete(), 0u);
  f.NetXi("PERIODECALENDRIER")->GererArticlesInitiaux(false);
  EXPECT_EQ(services.Appels, (std::vector<std::string>{"PeriodeCalendrier.Creer 1 [  Année Complète] " +
                                                       std::to_string(TypeDomaine::DomainePlein().Valeur()) + " 0"}));
  const uint32_t annee = f.BaseXi->FPeriodeCalendrier->NumeroAnneeComplete();
  ASSERT_NE(annee, 0u);
  EXPECT_EQ(f.BaseXi->FPeriodeCalendrier->Get(annee).OrigineCreation, OPC::OCPC_Pre_AnneeComplete);
  // The second run finds the period by its origin: the number of service calls stays at 1 and the
  // recorded number does not change, so the call can be repeated without creating duplicates.
  f.NetXi("PERIODECALENDRIER")->GererArticlesInitiaux(false);
  EXPECT_EQ(services.Appels.size(), 1u);
  EXPECT_EQ(f.BaseXi->FPeriodeCalendrier->NumeroAnneeComplete(), annee);

  TStockageTables g(Tables);
  TServicesNiveauxPaysSallesEssai echec;
  echec.Enregistrer(g.NetBase, g.BaseXi);
  // The creation is attempted once and fails; the recorded number must then remain 0 rather than
  // designate a period that does not exist.
  echec.Echec = true;
  g.NetXi("PERIODECALENDRIER")->GererArticlesInitiaux(false);
  EXPECT_EQ(echec.Appels.size(), 1u);
  EXPECT_EQ(g.BaseXi->FPeriodeCalendrier->NumeroAnneeComplete(), 0u);
}

// An empty table receives the predefined object and the eighteen examples, in order; a table that held
// articles only the predefined object.
TEST(StockagePays, FolderObjectExamplesOnlyInAnEmptyTable) {
  TStockageTables f(Tables);
  TServicesNiveauxPaysSallesEssai services;
  services.Enregistrer(f.NetBase, f.BaseXi);
  f.NetXi("OBJETDOSSIER")->GererArticlesInitiaux(false);
  // 19 = the predefined object first, then the eighteen examples. After the label come the
  // category, the origin, the mandatory flag and the colour in decimal: "Insulte 0 16 1 16711680"
  // is category 0, origin 16, mandatory, 0xFF0000. The list does not follow the origin values: 6
  // comes second and 5 last.
  ASSERT_EQ(services.Appels.size(), 19u);
  EXPECT_EQ(services.Appels[0], "ObjetDossier.Creer Envoi courrier 4 1 0 8421376");
  EXPECT_EQ(services.Appels[1], "ObjetDossier.Creer Accident d'un parent 2 6 0 16777215");
  EXPECT_EQ(services.Appels[10], "ObjetDossier.Creer Violence physique 0 15 1 255");
  EXPECT_EQ(services.Appels[11], "ObjetDossier.Creer Insulte 0 16 1 16711680");
  EXPECT_EQ(services.Appels[18], "ObjetDossier.Creer Autres 4 5 0 8421376");
  TXiObjetDossier& objets = *f.BaseXi->FObjetDossier;
  EXPECT_EQ(objets.NombreArticles(), 19u);
  EXPECT_EQ(objets.Get(objets.NumeroEnvoiCourrierStage()).OrigineCreation, OOD::OCOD_Pre_Stage_EnvoieCourrier);

  TStockageTables g(Tables);
  TServicesNiveauxPaysSallesEssai seul;
  seul.Enregistrer(g.NetBase, g.BaseXi);
  // Lire itself runs the handling of the initial articles once the records are in, hence a service
  // call without any explicit GererArticlesInitiaux. The table ends with the record read plus the
  // mail-sending object, 2 in all.
  ASSERT_EQ(Lire(g.NetXi("OBJETDOSSIER"), Entete(1, 1) + Marque(NetObjet(1, 0, 3, "Divers", false, 0))), "");
  EXPECT_EQ(seul.Appels, (std::vector<std::string>{"ObjetDossier.Creer Envoi courrier 4 1 0 8421376"}));
  EXPECT_EQ(g.BaseXi->FObjetDossier->NombreArticles(), 2u);
}

// The mail-sending object renamed by a user gets its label and category back only in a base older than
// 11.0.0; a user object with an example's category and label is reused and keeps its user origin.
TEST(StockagePays, MailSendingObjectRenamedBackOnlyBeforeEleven) {
  // Files of this product before 16: no article markers.
  const std::string donnee =
      Entete(2, 2) + NetObjet(1, 1, 3, "Mon courrier", false, 7) + NetObjet(2, 0, 0, "Insulte", false, 9);
  const struct {
    TypeVersion Version;
    const char* Libelle;
    GCD Genre;
  } cas[] = {{Version("ZYV", 10, 9, 9, 9), "Envoi courrier", GCD::CD_Stage},
             {Version("ZYV", 11, 0, 0, 0), "Mon courrier", GCD::CD_Divers}};
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Libelle);
    TStockageTables f(Tables, PNV_ZYV, c.Version);
    TServicesNiveauxPaysSallesEssai services;
    services.Enregistrer(f.NetBase, f.BaseXi);
    ASSERT_EQ(Lire(f.NetXi("OBJETDOSSIER"), donnee), "");
    TXiObjetDossier& objets = *f.BaseXi->FObjetDossier;
    const TypeObjetDossier envoi = objets.Get(objets.NumeroEnvoiCourrierStage());
    EXPECT_EQ(envoi.Ident, 1u);
    EXPECT_EQ(envoi.Libelle, c.Libelle);
    EXPECT_EQ(envoi.GenreCategorieDossier, c.Genre);
    // The colour chosen by the user survives in both cases, even when the label and the category
    // are restored.
    EXPECT_EQ(envoi.Couleur, 7);
    EXPECT_TRUE(services.Appels.empty() == (c.Genre == GCD::CD_Divers));
  }

  TStockageTables f(Tables);
  TServicesNiveauxPaysSallesEssai services;
  services.Enregistrer(f.NetBase, f.BaseXi);
  ASSERT_EQ(Lire(f.NetXi("OBJETDOSSIER"), Entete(2, 1) + Marque(NetObjet(2, 0, 0, "Insulte", false, 9))), "");
  // The read has already created the mail-sending object through the services. Clearing the list
  // leaves just the calls made by the search below.
  services.Appels.clear();
  TGestionnaireArticlesInitiauxObjetDossier gestionnaire(f.BaseXi, false);
  // No object has the requested origin, but the user's one matches by category and label, so its
  // number is returned after a modification instead of a creation. The total therefore stays at 2:
  // this object and the mail-sending one.
  const uint32_t numero = gestionnaire.TrouverOuCreerObjetDossier(
      false, OOD::OCOD_Expl_Comportement_Insulte, GCD::CD_Comportement, "Insulte", true, 0x00FF0000, false);
  const TypeObjetDossier insulte = f.BaseXi->FObjetDossier->Get(numero);
  EXPECT_EQ(insulte.Ident, 2u);
  EXPECT_EQ(insulte.OrigineCreation, OOD::OCOD_Utilisateur);
  EXPECT_EQ(services.Appels,
            (std::vector<std::string>{"ObjetDossier.Modifier " + std::to_string(numero) + " Insulte 0 0"}));
  EXPECT_EQ(f.BaseXi->FObjetDossier->NombreArticles(), 2u);
}

// The seeds of fuzz/storage_tables_communes_fuzz.cpp for these tables (first bytes 76 to 87), written
// into the folder named by NV_CORPUS_STOCKAGE_TABLES_COMMUNES.
TEST(StockagePays, DISABLED_WriteFuzzSeeds) {
  const char* dossier = std::getenv("NV_CORPUS_STOCKAGE_TABLES_COMMUNES");
  ASSERT_NE(dossier, nullptr);
  // Shared by two seeds, since both older country layouts have the same bytes; only the first byte
  // of the seed tells them apart.
  const std::string pays72 = TRecord(72).A(0, Entier(1)).A(4, Ansi("BEL")).A(8, Ansi("Belgique")).Octets;
  // The first byte selects the table and its class, from 4C (76) to 57 (87), one value per seed. A
  // layout added or moved on the fuzz side has to be followed here, or a seed would be read with
  // the wrong class. The rest is an ordinary header and one record, with markers just for the
  // layouts that have them.
  const std::vector<std::pair<const char*, std::string>> graines = {
      {"pays_courant.bin", H("4C") + Entete(1, 1) + Marque(TRecord(136).A(0, Entier(1)).A(12, Large(u"Chili")).Octets)},
      {"pays_tbx_avant_11.bin", H("4D") + Entete(1, 1) + pays72},
      {"pays_zyv_avant_1500.bin", H("4E") + Entete(1, 1) + pays72},
      {"periode_courante.bin",
       H("4F") + Entete(1, 1) + Marque(TRecord(128).A(0, Entier(1)).A(4, H("01")).A(71, Large(u"3")).Octets)},
      {"periode_zyv_avant_1500.bin",
       H("50") + Entete(1, 1) + TRecord(76).A(0, Entier(1)).A(30, Semaines7).A(40, Ansi("3")).Octets},
      {"periode_zyv_avant_1600.bin",
       H("51") + Entete(1, 1) + TRecord(127).A(0, Entier(1)).A(56, Semaines7).A(70, Large(u"F")).Octets},
      {"motif_courant.bin", H("52") + Entete(1, 1) + Marque(TRecord(114).A(0, Entier(1)).A(108, Large(u"12")).Octets)},
      {"motif_tbx_avant_11.bin", H("53") + Entete(1, 1) + TRecord(60).A(0, Entier(1)).A(56, Ansi("12")).Octets},
      {"motif_zyv_avant_1500.bin", H("54") + Entete(1, 1) + TRecord(60).A(0, Entier(1)).A(4, Ansi("Parti")).Octets},
      {"objet_dossier_courant.bin", H("55") + Entete(1, 1) + Marque(NetObjet(1, 16, 0, "Insulte", true, 255))},
      {"objet_dossier_tbx_avant_11.bin",
       H("56") + Entete(1, 1) + TRecord(52).A(0, Entier(1)).A(5, Ansi("Insulte")).Octets},
      {"objet_dossier_tbx_avant_12.bin",
       H("57") + Entete(1, 1) + Marque(TRecord(92).A(0, Entier(1)).A(4, H("04")).A(5, Large(u"Autres")).Octets)},
  };
  // Binary mode keeps bytes equal to a line feed from being translated on Windows, and writing a
  // std::string outputs its whole length, zero bytes included. A seed of the same name is
  // overwritten; the folder itself must already exist, since ofstream does not create it.
  for (const auto& [nom, octets] : graines) std::ofstream(std::string(dossier) + "/" + nom, std::ios::binary) << octets;
}

}  // namespace NV_FICHIER
}  // namespace nv::test
