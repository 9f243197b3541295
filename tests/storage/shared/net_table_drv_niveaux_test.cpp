// Storage of the families, levels, languages, options, orientations, stages and pillars: the current
// layouts byte for byte (fixtures built by hand from their tables, the field-by-field ones field by
// field) and back, cut at any byte; the class chosen by product and version; the origins the older
// layouts give back from a label; the deletion commands that convert nothing; the predefined families
// and levels.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "core/support/octets.h"
#include "core/support/versions.h"
#include "model/shared/support/conformite_tables.h"
#include "model/shared/table_drv_competences.h"
#include "model/shared/table_drv_meta_matiere.h"
#include "model/shared/table_drv_niveau.h"
#include "model/shared/table_drv_options.h"
#include "model/shared/table_drv_orientation.h"
#include "model/shared/table_drv_paliers.h"
#include "storage/shared/net_table_drv_niveaux.h"
#include "storage/shared/support/base_tables_communes_essai.h"
#include "storage/shared/support/conformite_stockage.h"
#include "storage/shared/support/records_stockes.h"
#include "storage/shared/support/services_niveaux_pays_salles_essai.h"

namespace nv::test {
namespace NV_FICHIER {

// Checks how seven tables travel between articles and bytes, with TStockageTables choosing the
// storage class from a product and a version. The bytes come from Entete, Marque and either a
// TRecord with fixed offsets or a string of counted fields, and are compared with what
// EcrireDonnee gives or passed to Lire. Families and levels have a further step after a read, in
// which their managers look for the predefined articles and create the missing ones through the
// registered services. Tests that want only the reader's own result pass
// ebEnChargementDepuisStream; tests of the managers register TServicesNiveauxPaysSallesEssai
// first. No base is shared between tests.
const std::vector<TNetBaseTables::TInstanciation> Tables = {&TInstanciateurMetaMatiere::Instancier,
                                                            &TInstanciateurNiveau::Instancier,
                                                            &TInstanciateurLV1::Instancier,
                                                            &TInstanciateurOption::Instancier,
                                                            &TInstanciateurOrientation::Instancier,
                                                            &TInstanciateurPalier::Instancier,
                                                            &TInstanciateurPilierDeCompetence::Instancier};

using OMM = TypeOrigineCreationMetaMatiere;
using ON = TypeOrigineCreationNiveau;

// The formatter factory given to Lire for the older layouts, those of PNV_ZYV included. The
// writing checks use FormatterZYV instead.
TFabriqueFormatter FormatterTBX() { return Formatter<TNetFormatterEssaiTBX>(); }

// Always one byte: the constructor taking a count and a character keeps the zero byte of false,
// where a C string would come out empty.
std::string Booleen(bool AValeur) { return std::string(1, AValeur ? '\x01' : '\x00'); }

// The field-by-field records, in their stored order.
std::string NetNiveau(uint32_t AIdent, const std::string& ALibelle, ON AOrigine, const std::string& ATexte,
                      bool APublier) {
  // The origin stands after the label here, while NetPilier has it straight after the ident. The
  // cast to int32_t fixes its width at four bytes whatever the size of the enumeration, and the
  // two counted texts make the length of the record vary.
  return Entier(AIdent) + Compte(ALibelle) + Entier(static_cast<int32_t>(AOrigine)) + Compte(ATexte) +
         Booleen(APublier);
}
std::string NetPalier(uint32_t AIdent, const std::string& ALibelle, const std::string& ACode, int32_t AOrdre,
                      const std::string& AEquivalence) {
  // The order is a signed number, so a negative one has to survive the round trip; the fixture
  // below uses -7.
  return Entier(AIdent) + Compte(ALibelle) + Compte(ACode) + Entier(AOrdre) + Compte(AEquivalence);
}
std::string NetPilier(uint32_t AIdent, TypeOrigineCreationPilier AOrigine, const std::string& ACode,
                      const std::string& ALibelle, const std::string& ALibelleCourt, int32_t AOrdre) {
  // Three counted texts stand between two numbers, so an empty text still needs its count: leaving
  // it out would shift the order that closes the record.
  return Entier(AIdent) + Entier(static_cast<int32_t>(AOrigine)) + Compte(ACode) + Compte(ALibelle) +
         Compte(ALibelleCourt) + Entier(AOrdre);
}

// Fills each of the seven tables by hand, compares the written bytes with the fixtures, then hands
// each table to VerifierStockage. The values are picked to reveal a wrong offset, width or
// encoding: accented texts, a negative order, an empty slot between two filled ones.
TEST(StockageNiveaux, CurrentLayoutsWrittenByteForByteThenReadBackAndCutAnywhere) {
  TStockageTables f(Tables);
  TBaseXiDrv& b = *f.BaseXi;
  TypeMetaMatiere mm;
  b.FMetaMatiere->InitialiserArticle(mm);
  // Predefined family number 4, stored as the single byte 04 at offset 4 of the fixture. In the
  // layouts written field by field an origin takes four bytes instead.
  mm.OrigineCreation = OMM::OCMM_Pre_SVT;
  mm.Libelle = TypeChaineCourte30("SVT");
  mm.LibelleLong = TypeChaineCourte50("Sciences é");
  mm.CouleurMeta = 0x00C0FFEE;
  b.FMetaMatiere->CreerCS(mm);
  TypeNiveau n;
  b.FNiveau->InitialiserArticle(n);
  n.OrigineCreation = ON::OCN_Pre_2ND;
  n.Libelle = "2NDE";
  n.TexteInformatif = "Seconde générale";
  n.PublierTexteInformatif = true;
  b.FNiveau->CreerCS(n);
  // The same variable serves for the second level, so the four fields are set again; one left out
  // would carry over from the first. CreerCS gives the new article an ident of its own, as the
  // fixture expects 1 and 2.
  n.OrigineCreation = ON::OCN_Utilisateur;
  n.Libelle = "BTS";
  n.TexteInformatif = "";
  n.PublierTexteInformatif = false;
  b.FNiveau->CreerCS(n);
  TypeLV1 l;
  b.FLV1->InitialiserArticle(l);
  l.Libelle = TypeChaineCourte12("Anglais");
  b.FLV1->CreerCS(l);
  TypeOption o;
  b.FOption->InitialiserArticle(o);
  o.Option1 = TypeChaineCourte12("Latin");
  // The second option is left empty on purpose. The slots start at 4, 30 and 56, so the fixture
  // shows the third one staying at its own place and not moving up to 30.
  o.Option3 = TypeChaineCourte12("Grec ancien");
  b.FOption->CreerCS(o);
  TypeOrientation r;
  b.FOrientation->InitialiserArticle(r);
  r.Libelle = TypeChaineCourte12("Générale");
  r.Cycle = TypeCycle::CycleLong;
  b.FOrientation->CreerCS(r);
  TypePalier p;
  b.FPalier->InitialiserArticle(p);
  p.Libelle = "Palier Collège";
  p.Code = "P3";
  // Negative to show that the order is stored and read with its sign.
  p.Ordre = -7;
  p.EquivalenceCadreEuropeen = "A2";
  b.FPalier->CreerCS(p);
  TypePilierDeCompetence c;
  b.FPilierDeCompetence->InitialiserArticle(c);
  c.OrigineCreation = TypeOrigineCreationPilier::OCPIL_MATH;
  c.Code = "MATH";
  c.Libelle = "Mathématiques";
  c.LibelleCourt = "";
  c.Ordre = 3;
  b.FPilierDeCompetence->CreerCS(c);

  // Header, marker, then the record at its exact offsets. For a family, 4 bytes of ident, 1 of
  // origin, 62 and 102 for the two labels and 4 for the colour add up to the 173 of the record. A
  // slot that a fixture does not fill must be written the way TRecord leaves it.
  const struct {
    const char* Donnee;
    std::string Attendu;
  } cas[] = {
      {"METAMATIERE", Entete(1, 1) + Marque(TRecord(173)
                                                .A(0, Entier(1))
                                                .A(4, H("04"))
                                                .A(5, Large(u"SVT"))
                                                .A(67, Large(u"Sciences é"))
                                                .A(169, Entier(0x00C0FFEE))
                                                .Octets)},
      {"NIVEAU", Entete(2, 2) + Marque(NetNiveau(1, "2NDE", ON::OCN_Pre_2ND, "Seconde générale", true)) +
                     Marque(NetNiveau(2, "BTS", ON::OCN_Utilisateur, "", false))},
      {"LV1", Entete(1, 1) + Marque(TRecord(30).A(0, Entier(1)).A(4, Large(u"Anglais")).Octets)},
      {"OPTION",
       Entete(1, 1) + Marque(TRecord(82).A(0, Entier(1)).A(4, Large(u"Latin")).A(56, Large(u"Grec ancien")).Octets)},
      {"ORIENTATION",
       Entete(1, 1) + Marque(TRecord(31).A(0, Entier(1)).A(4, Large(u"Générale")).A(30, H("02")).Octets)},
      {"PALIER", Entete(1, 1) + Marque(NetPalier(1, "Palier Collège", "P3", -7, "A2"))},
      {"PILIERDECOMPETENCE",
       Entete(1, 1) + Marque(NetPilier(1, TypeOrigineCreationPilier::OCPIL_MATH, "MATH", "Mathématiques", "", 3))},
  };
  for (const auto& k : cas) {
    SCOPED_TRACE(k.Donnee);
    TNetXi* netXi = f.NetXi(k.Donnee);
    ASSERT_NE(netXi, nullptr);
    // Hexadecimal on both sides, so that a failure shows which byte differs.
    EXPECT_EQ(Hex(EcrireDonnee(*netXi, FormatterZYV())), Hex(k.Attendu));
  }
  // So far the test has only written. Reading back is left to this helper, called once for each
  // table, so a table added above needs its own line here as well as its fixture.
  VerifierStockage(*b.FMetaMatiere, *f.NetXi("METAMATIERE"), FormatterZYV());
  VerifierStockage(*b.FNiveau, *f.NetXi("NIVEAU"), FormatterZYV());
  VerifierStockage(*b.FLV1, *f.NetXi("LV1"), FormatterZYV());
  VerifierStockage(*b.FOption, *f.NetXi("OPTION"), FormatterZYV());
  VerifierStockage(*b.FOrientation, *f.NetXi("ORIENTATION"), FormatterZYV());
  VerifierStockage(*b.FPalier, *f.NetXi("PALIER"), FormatterZYV());
  VerifierStockage(*b.FPilierDeCompetence, *f.NetXi("PILIERDECOMPETENCE"), FormatterZYV());
}

// Builds a base for each product and version and asks which class it holds for a table, without
// reading anything. Class and size are both needed: the families before 12 and the current ones
// both have 173 bytes, but the older record has a deletable flag at 168 where the current one has
// an origin at 4.
TEST(StockageNiveaux, TheLayoutFollowsTheProductAndVersion) {
  const struct {
    const char* Donnee;
    TypeProduitNorvane Produit;
    TypeVersion Version;
    const char* Classe;
    int32_t Taille;
  } cas[] = {
      // A marks file of 11.0.0 (records behind markers from then on): the families and levels in their 12
      // layouts, the others current.
      {"METAMATIERE", PNV_TAMBRIX, Version("TBX", 11, 0, 0, 0), "TNetMetaMatiereTBXAvant12_0_0", 173},
      {"NIVEAU", PNV_TAMBRIX, Version("TBX", 11, 0, 0, 0), "TNetNiveauTBXAvant12_0_0", 540},
      {"LV1", PNV_TAMBRIX, Version("TBX", 11, 0, 0, 0), "TNetLV1", 30},
      {"OPTION", PNV_TAMBRIX, Version("TBX", 11, 0, 0, 0), "TNetOption", 82},
      {"ORIENTATION", PNV_TAMBRIX, Version("TBX", 11, 0, 0, 0), "TNetOrientation", 31},
      {"PILIERDECOMPETENCE", PNV_TAMBRIX, Version("TBX", 11, 0, 0, 0), "TNetPilierDeCompetence", 21},
      {"PALIER", PNV_TAMBRIX, Version("TBX", 11, 0, 0, 0), "TNetPalier", 20},
      // Older than 11: every marks layout.
      {"METAMATIERE", PNV_TAMBRIX, Version("TBX", 10, 9, 9, 9), "TNetMetaMatiereTBXAvant11_0_0", 92},
      {"NIVEAU", PNV_TAMBRIX, Version("TBX", 10, 9, 9, 9), "TNetNiveauTBXAvant11_0_0", 276},
      {"LV1", PNV_TAMBRIX, Version("TBX", 10, 9, 9, 9), "TNetLV1TBXAvant11_0_0", 20},
      {"OPTION", PNV_TAMBRIX, Version("TBX", 10, 9, 9, 9), "TNetOptionTBXAvant11_0_0", 44},
      {"ORIENTATION", PNV_TAMBRIX, Version("TBX", 10, 9, 9, 9), "TNetOrientationTBXAvant11_0_0", 20},
      {"PILIERDECOMPETENCE", PNV_TAMBRIX, Version("TBX", 10, 9, 9, 9), "TNetPilierDeCompetenceTBXAvant11_0_0", 272},
      {"PALIER", PNV_TAMBRIX, Version("TBX", 10, 9, 9, 9), "TNetPalier", 20},
      {"METAMATIERE", PNV_TAMBRIX, Version("TBX", 12, 0, 0, 0), "TNetMetaMatiere", 173},
      {"NIVEAU", PNV_TAMBRIX, Version("TBX", 12, 0, 0, 0), "TNetNiveau", 14},
      // This product's levels compare three numbers: 14.0.99.5 is still before 15.
      {"NIVEAU", PNV_ZYV, Version("ZYV", 14, 0, 99, 5), "TNetNiveauZYVAvant1500", 16},
      {"NIVEAU", PNV_ZYV, Version("ZYV", 15, 0, 0, 0), "TNetNiveauZYVAvant1600", 26},
      {"NIVEAU", PNV_ZYV, Version("ZYV", 15, 9, 99, 9), "TNetNiveauZYVAvant1600", 26},
      {"NIVEAU", PNV_ZYV, Version("ZYV", 16, 0, 0, 0), "TNetNiveau", 14},
      {"METAMATIERE", PNV_ZYV, Version("ZYV", 10, 0, 0, 0), "TNetMetaMatiere", 173},
      {"LV1", PNV_ZYV, Version("ZYV", 10, 0, 0, 0), "TNetLV1", 30},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(std::string(c.Donnee) + " " + c.Classe);
    TStockageTables f(Tables, c.Produit, c.Version);
    TNetXi* netXi = f.NetXi(c.Donnee);
    ASSERT_NE(netXi, nullptr);
    EXPECT_EQ(netXi->ClassName(), c.Classe);
    // For a class with fixed offsets this is the length of the record, such as 276 or 540. For the
    // current levels, stages and pillars it is a fixed figure too, although their stored records
    // grow with their texts.
    EXPECT_EQ(netXi->TailleNetArticle(), c.Taille);
  }
  TStockageTables f(Tables);
  EXPECT_EQ(f.NetXi("PILIERDECOMPETENCE")->VersionCreation().NoVersion, 10u);
}

// Calls the two search functions directly, without a base. Both ignore case but count accents and
// spaces, and both answer with the user origin when nothing matches.
TEST(StockageNiveaux, OriginOfAnOlderFamilyOrLevelFromItsLabel) {
  // The flag comes first: SVT that may not be deleted is a user family in spite of its label. A
  // leading space is enough to miss the match, so a caller must not expect the label to be
  // trimmed.
  const struct {
    const char* Libelle;
    bool Supprimable;
    OMM Origine;
  } familles[] = {
      {"SVT", true, OMM::OCMM_Pre_SVT},
      {"SVT", false, OMM::OCMM_Utilisateur},
      {"svt", true, OMM::OCMM_Pre_SVT},
      {"FRANCAIS", true, OMM::OCMM_Pre_Francais},
      {"Français", true, OMM::OCMM_Utilisateur},  // accents count
      {"HISTOIRE DES ARTS", true, OMM::OCMM_Pre_HistoireDesArts},
      {" SVT", true, OMM::OCMM_Utilisateur},
      {"", true, OMM::OCMM_Utilisateur},
  };
  for (const auto& c : familles) {
    SCOPED_TRACE(std::string(c.Libelle) + (c.Supprimable ? " supprimable" : ""));
    EXPECT_EQ(OrigineCreationMetaMatiereDeLibelle(c.Libelle, c.Supprimable), c.Origine);
  }
  // No flag here, the label alone decides. The word known for the fifth level is 2ND, so 2nd is
  // found and 2NDE is not; 3ème fails because of its accent.
  const struct {
    const char* Libelle;
    ON Origine;
  } niveaux[] = {
      {"6EME", ON::OCN_Pre_6EME},    {"5eme", ON::OCN_Pre_5EME},           {"4EME", ON::OCN_Pre_4EME},
      {"3ème", ON::OCN_Utilisateur}, {"2NDE", ON::OCN_Utilisateur},        {"2nd", ON::OCN_Pre_2ND},
      {"1ERE", ON::OCN_Pre_1ERE},    {"Terminale", ON::OCN_Pre_TERMINALE}, {"", ON::OCN_Utilisateur},
  };
  for (const auto& c : niveaux) {
    SCOPED_TRACE(c.Libelle);
    EXPECT_EQ(OrigineCreationNiveauDeLibelle(c.Libelle), c.Origine);
  }
}

// The marks product's family layouts: both give the origin from the label and the deletable flag.
TEST(StockageNiveaux, OlderFamiliesReadWithTheirOrigin) {
  // Read as a client's: the families' manager only searches, so the origins are the readers' own.
  TStockageTables onze(Tables, PNV_TAMBRIX, Version("TBX", 10, 5, 0, 0), {ebEnChargementDepuisStream});
  // Offsets of the 92-byte family: short label at 4 in 31 bytes, long label at 35 in 51, flag at
  // 86, one unset byte, colour at 88. The order of the calls matters for a label of 31 characters,
  // which runs one byte into offset 35: the long label has to be written after it.
  const auto record11 = [](uint32_t AIdent, const std::string& ALibelle, bool ASupprimable) {
    return TRecord(92)
        .A(0, Entier(AIdent))
        .A(4, Ansi(ALibelle))
        .A(35, Ansi("Long " + ALibelle))
        .A(86, Booleen(ASupprimable))
        .A(88, Entier(0x112233))
        .Octets;
  };
  // Three cases in one stream: a known label that may be deleted, a known label that may not, and
  // a label one character too long for its slot. The last must not make the read fail.
  ASSERT_EQ(Lire(onze.NetXi("METAMATIERE"),
                 Entete(3, 3) + record11(1, "SVT", true) + record11(2, "EPS", false) +
                     record11(3, "Sciences physiques et chimiques", true),
                 FormatterTBX()),
            "");
  const auto a = ArticlesParIdent(*onze.BaseXi->FMetaMatiere);
  ASSERT_EQ(a.size(), 3u);
  EXPECT_EQ(a.at(1).OrigineCreation, OMM::OCMM_Pre_SVT);
  EXPECT_EQ(static_cast<std::string>(a.at(1).LibelleLong), "Long SVT");
  EXPECT_EQ(a.at(1).CouleurMeta, 0x112233);
  // EPS is the label of a predefined family, but its flag is false, so the reader leaves it with
  // the user origin.
  EXPECT_EQ(a.at(2).OrigineCreation, OMM::OCMM_Utilisateur);
  // 31 characters in the 30-character slot: the stored length runs past it, the slot is kept.
  EXPECT_EQ(static_cast<std::string>(a.at(3).Libelle), "Sciences physiques et chimique");
  EXPECT_EQ(a.at(3).OrigineCreation, OMM::OCMM_Utilisateur);

  TStockageTables douze(Tables, PNV_TAMBRIX, Version("TBX", 11, 0, 0, 0), {ebEnChargementDepuisStream});
  // The wide version of the same fields: labels at 4 and 66, flag at 168, colour at 169, 173 bytes
  // in all. Ident 7 is not the rank of the record, which shows that the stored ident is kept, and
  // -1 shows that the colour is signed.
  const std::string record12 = TRecord(173)
                                   .A(0, Entier(7))
                                   .A(4, Large(u"Histoire des arts"))
                                   .A(66, Large(u"Option"))
                                   .A(168, Booleen(true))
                                   .A(169, Entier(-1))
                                   .Octets;
  // The header announces 7 as the highest ident and a single record. From 11.0.0 on the records of
  // this product stand behind a marker, which the 92-byte ones above do not have.
  ASSERT_EQ(Lire(douze.NetXi("METAMATIERE"), Entete(7, 1) + Marque(record12), FormatterTBX()), "");
  const auto d = ArticlesParIdent(*douze.BaseXi->FMetaMatiere);
  ASSERT_EQ(d.size(), 1u);
  EXPECT_EQ(d.at(7).OrigineCreation, OMM::OCMM_Pre_HistoireDesArts);
  EXPECT_EQ(static_cast<std::string>(d.at(7).LibelleLong), "Option");
  EXPECT_EQ(d.at(7).CouleurMeta, -1);
}

// The four older level layouts: the origin from the label, the information text of the marks layouts,
// none in this product's (read as a client's, so that the levels' manager only searches).
TEST(StockageNiveaux, OlderLevelsReadWithTheirOrigin) {
  // One row for each older class. The marks records hold a text and a flag for publishing it, at
  // 16 and 272 in the 276-byte layout and at 27 and 539 in the 540-byte one. The records of 16 and
  // 26 bytes end after the label, so text and flag must come out empty and false. Of the four,
  // only the 540-byte record stands behind a marker.
  const struct {
    TypeProduitNorvane Produit;
    TypeVersion Version;
    std::string Record;
    const char* Libelle;
    ON Origine;
    const char* Texte;
    bool Publier;
  } cas[] = {
      {PNV_TAMBRIX, Version("TBX", 10, 0, 0, 0),
       TRecord(276)
           .A(0, Entier(1))
           .A(4, Ansi("2nd"))
           .A(15, Booleen(true))
           .A(16, Ansi("Seconde g\xE9n\xE9rale"))
           .A(272, Booleen(true))
           .Octets,
       "2nd", ON::OCN_Pre_2ND, "Seconde générale", true},
      {PNV_TAMBRIX, Version("TBX", 11, 5, 0, 0),
       Marque(TRecord(540).A(0, Entier(1)).A(4, Large(u"2NDE")).A(27, Large(u"Texte")).A(539, Booleen(false)).Octets),
       "2NDE", ON::OCN_Utilisateur, "Texte", false},
      {PNV_ZYV, Version("ZYV", 14, 0, 99, 5), TRecord(16).A(0, Entier(1)).A(4, Ansi("TERMINALE")).Octets, "TERMINALE",
       ON::OCN_Pre_TERMINALE, "", false},
      {PNV_ZYV, Version("ZYV", 15, 0, 0, 0), TRecord(26).A(0, Entier(1)).A(4, Large(u"6eme")).Octets, "6eme",
       ON::OCN_Pre_6EME, "", false},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Libelle);
    TStockageTables f(Tables, c.Produit, c.Version, {ebEnChargementDepuisStream});
    ASSERT_EQ(Lire(f.NetXi("NIVEAU"), Entete(1, 1) + c.Record, FormatterTBX()), "");
    const auto a = ArticlesParIdent(*f.BaseXi->FNiveau);
    ASSERT_EQ(a.size(), 1u);
    // The label is kept as stored, case included: 6eme gets the predefined origin but is not
    // rewritten as 6EME.
    EXPECT_EQ(a.at(1).Libelle, c.Libelle);
    EXPECT_EQ(a.at(1).OrigineCreation, c.Origine);
    EXPECT_EQ(a.at(1).TexteInformatif, c.Texte);
    EXPECT_EQ(a.at(1).PublierTexteInformatif, c.Publier);
  }
}

// The marks product's languages, options, orientations and pillars before 11.
TEST(StockageNiveaux, OlderMarksLayoutsOfTheSmallTables) {
  // One base serves the three reads, since each goes to a table of its own and leaves one article
  // there.
  TStockageTables f(Tables, PNV_TAMBRIX, Version("TBX", 10, 0, 0, 0));
  ASSERT_EQ(
      Lire(f.NetXi("LV1"), Entete(1, 1) + TRecord(20).A(0, Entier(1)).A(4, Ansi("Allemand")).Octets, FormatterTBX()),
      "");
  // The three slots of 13 bytes start at 4, 17 and 30. Each gets a different word, so two slots
  // swapped by the reader would show.
  ASSERT_EQ(Lire(f.NetXi("OPTION"),
                 Entete(1, 1) +
                     TRecord(44).A(0, Entier(1)).A(4, Ansi("Latin")).A(17, Ansi("Grec")).A(30, Ansi("Chinois")).Octets,
                 FormatterTBX()),
            "");
  // The cycle is the byte at 17, after the 13 bytes of the label: 01 is the short cycle. The
  // current layout stores it at 30 instead.
  ASSERT_EQ(Lire(f.NetXi("ORIENTATION"),
                 Entete(1, 1) + TRecord(20).A(0, Entier(1)).A(4, Ansi("Pro")).A(17, H("01")).Octets, FormatterTBX()),
            "");
  // Get takes an article number, not the stored ident, so the number is first taken from the
  // table; index 0 is enough because one article was read.
  EXPECT_EQ(static_cast<std::string>(f.BaseXi->FLV1->Get(f.BaseXi->FLV1->NumerosArticles()[0]).Libelle), "Allemand");
  const TypeOption o = f.BaseXi->FOption->Get(f.BaseXi->FOption->NumerosArticles()[0]);
  EXPECT_EQ(static_cast<std::string>(o.Option1), "Latin");
  EXPECT_EQ(static_cast<std::string>(o.Option2), "Grec");
  EXPECT_EQ(static_cast<std::string>(o.Option3), "Chinois");
  const TypeOrientation r = f.BaseXi->FOrientation->Get(f.BaseXi->FOrientation->NumerosArticles()[0]);
  EXPECT_EQ(static_cast<std::string>(r.Libelle), "Pro");
  EXPECT_EQ(r.Cycle, TypeCycle::CycleCourt);

  // A cycle beyond the enumeration is the record's error.
  TStockageTables g(Tables, PNV_TAMBRIX, Version("TBX", 10, 0, 0, 0));
  // The values used elsewhere for the cycle are 01 and 02, so 03 names none. Lire is expected to
  // return an error text; what becomes of the article is not checked.
  EXPECT_NE(
      Lire(g.NetXi("ORIENTATION"), Entete(1, 1) + TRecord(20).A(0, Entier(1)).A(17, H("03")).Octets, FormatterTBX()),
      "");
}

// The 272-byte pillar has no order, no origin and no short label. The reader finds the order from
// the code and rewrites some codes in their current spelling; the other two fields keep the
// table's defaults.
TEST(StockageNiveaux, OlderPillarsTakeTheirOrderFromTheirCode) {
  TStockageTables f(Tables, PNV_TAMBRIX, Version("TBX", 10, 0, 0, 0));
  const auto record = [](uint32_t AIdent, const std::string& ACode) {
    return TRecord(272).A(0, Entier(AIdent)).A(4, Ansi(ACode)).A(15, Ansi("Libell\xE9 " + ACode)).Octets;
  };
  // Four ways a code can go: found without accents and in small letters, found with spaces around
  // it and an accented capital, found but left in its own spelling, and not found. The second
  // literal is cut in two because a hexadecimal escape takes in every hexadecimal digit that
  // follows: in one piece, the E after \xC9 would become part of the escape.
  ASSERT_EQ(Lire(f.NetXi("PILIERDECOMPETENCE"),
                 Entete(4, 4) + record(1, "b2icollege") +
                     record(2,
                            " B2ILYC\xC9"
                            "E ") +
                     record(3, "lve-a2") + record(4, "AUTRE"),
                 FormatterTBX()),
            "");
  const auto a = ArticlesParIdent(*f.BaseXi->FPilierDeCompetence);
  ASSERT_EQ(a.size(), 4u);
  // The defaults are taken from the table and not written as numbers, so the expectations follow
  // if the table changes them.
  TypePilierDeCompetence defaut;
  f.BaseXi->FPilierDeCompetence->InitialiserArticle(defaut);
  // For example, b2icollege becomes B2I Collège with order -2, while lve-a2 gets order 2 and keeps
  // its small letters. AUTRE is unknown, so its code stays and its order is the default.
  const struct {
    uint32_t Ident;
    const char* Code;
    int32_t Ordre;
  } attendus[] = {{1, "B2I Collège", -2}, {2, "B2I Lycée", -1}, {3, "lve-a2", 2}, {4, "AUTRE", defaut.Ordre}};
  for (const auto& c : attendus) {
    SCOPED_TRACE(c.Code);
    EXPECT_EQ(a.at(c.Ident).Code, c.Code);
    EXPECT_EQ(a.at(c.Ident).Ordre, c.Ordre);
    EXPECT_EQ(a.at(c.Ident).OrigineCreation, defaut.OrigineCreation);
    EXPECT_EQ(a.at(c.Ident).LibelleCourt, defaut.LibelleCourt);
  }
  // Only the code is rewritten: the label still contains the old spelling.
  EXPECT_EQ(a.at(1).Libelle, "Libellé b2icollege");
}

// The ident of a record of ident 9 after the storage object converted, for a deletion, a stored record
// of ident 5 (the rest zeros: empty strings in every layout).
template <class T>
uint32_t IdentApresSuppression(TNetXi& ANetXi) {
  // Starts from an article whose ident cannot be taken for the stored one: 9 still there
  // afterwards means that nothing was converted, 5 means that the record was.
  T article{};
  article.Ident = 9;
  TByteDynArray stocke(static_cast<size_t>(ANetXi.TailleNetArticle()), 0);
  // Idents are stored with their low byte first, so this one byte makes the whole ident 5 while
  // the other three stay zero.
  stocke[0] = 5;
  // A null result is the answer without an error. It is expected in both cases, so the ident is
  // what tells a skipped conversion from one that was made.
  EXPECT_EQ(ANetXi.DeserialiserArticle_(TOctetsNetArticle(stocke), &article, TypeNetCommande::S), nullptr);
  return article.Ident;
}

// A deletion converts nothing for the levels, languages, options and orientations (current and marks
// layouts); the other classes convert whatever the command.
TEST(StockageNiveaux, ADeletionCommandConvertsNothingWhereTheTableSaysSo) {
  // The helper is instantiated for the article type of each table and kept as a function pointer,
  // so one loop can serve all of them. A row must pair a table with its own article type, since
  // the helper hands the address of that article to the storage object. The levels show that the
  // rule belongs to the class and not to the table: 9 for the current and marks layouts, 5 for
  // PNV_ZYV 15.
  const struct {
    const char* Donnee;
    TypeProduitNorvane Produit;
    TypeVersion Version;
    uint32_t (*Ident)(TNetXi&);
    uint32_t Attendu;
  } cas[] = {
      {"NIVEAU", PNV_ZYV, VersionEcritureEssai(), &IdentApresSuppression<TypeNiveau>, 9},
      {"NIVEAU", PNV_TAMBRIX, Version("TBX", 10, 0, 0, 0), &IdentApresSuppression<TypeNiveau>, 9},
      {"NIVEAU", PNV_TAMBRIX, Version("TBX", 11, 0, 0, 0), &IdentApresSuppression<TypeNiveau>, 9},
      {"NIVEAU", PNV_ZYV, Version("ZYV", 15, 0, 0, 0), &IdentApresSuppression<TypeNiveau>, 5},
      {"LV1", PNV_ZYV, VersionEcritureEssai(), &IdentApresSuppression<TypeLV1>, 9},
      {"LV1", PNV_TAMBRIX, Version("TBX", 10, 0, 0, 0), &IdentApresSuppression<TypeLV1>, 9},
      {"OPTION", PNV_ZYV, VersionEcritureEssai(), &IdentApresSuppression<TypeOption>, 9},
      {"OPTION", PNV_TAMBRIX, Version("TBX", 10, 0, 0, 0), &IdentApresSuppression<TypeOption>, 9},
      {"ORIENTATION", PNV_ZYV, VersionEcritureEssai(), &IdentApresSuppression<TypeOrientation>, 9},
      {"ORIENTATION", PNV_TAMBRIX, Version("TBX", 10, 0, 0, 0), &IdentApresSuppression<TypeOrientation>, 9},
      {"PALIER", PNV_ZYV, VersionEcritureEssai(), &IdentApresSuppression<TypePalier>, 5},
      {"METAMATIERE", PNV_ZYV, VersionEcritureEssai(), &IdentApresSuppression<TypeMetaMatiere>, 5},
      {"PILIERDECOMPETENCE", PNV_TAMBRIX, Version("TBX", 10, 0, 0, 0), &IdentApresSuppression<TypePilierDeCompetence>,
       5},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(std::string(c.Donnee) + " " + std::to_string(c.Version.NoVersion));
    TStockageTables f(Tables, c.Produit, c.Version);
    TNetXi* netXi = f.NetXi(c.Donnee);
    ASSERT_NE(netXi, nullptr);
    EXPECT_EQ(c.Ident(*netXi), c.Attendu);
  }
}

// The thirty families: a family of a predefined label is given its origin, a renamed predefined family
// keeps its name, the missing ones are created with their origin; a second run creates nothing; a
// search-only run creates nothing; a failing service leaves them missing.
TEST(StockageNiveaux, PredefinedFamiliesFoundOrCreated) {
  // The services are registered before the read, as the missing families are created while it
  // runs.
  TStockageTables f(Tables);
  TServicesNiveauxPaysSallesEssai services;
  services.Enregistrer(f.NetBase, f.BaseXi);
  // A family in the current layout with only ident, origin and short label set. The origin is a
  // single byte at 4, which pushes the label to 5.
  const auto record = [](uint32_t AIdent, OMM AOrigine, const std::u16string& ALibelle) {
    return Marque(TRecord(173)
                      .A(0, Entier(AIdent))
                      .A(4, std::string(1, static_cast<char>(AOrigine)))
                      .A(5, Large(ALibelle))
                      .Octets);
  };
  // Family 1 has a predefined label but the user origin; family 2 has the predefined origin but
  // another label. One has to be found by its label, the other by its origin.
  ASSERT_EQ(Lire(f.NetXi("METAMATIERE"),
                 Entete(2, 2) + record(1, OMM::OCMM_Utilisateur, u"SVT") + record(2, OMM::OCMM_Pre_EPS, u"Sport")),
            "");
  TXiMetaMatiere& familles = *f.BaseXi->FMetaMatiere;
  // Two of the thirty are found, which leaves 28 to create. Since 28 creations plus the two
  // families read make the 30 articles, these calls are all creations: unlike the medical items,
  // SVT gets its origin without a call to the services.
  EXPECT_EQ(services.Appels.size(), 28u);
  EXPECT_EQ(services.Appels.front(), "MetaMatiere.Creer FRANCAIS / FRANCAIS");
  EXPECT_EQ(services.Appels.back(), "MetaMatiere.Creer HISTOIRE DES ARTS / OPTION FACULTATIVE");
  EXPECT_EQ(familles.NombreArticles(), 30u);
  for (uint32_t origine = 1; origine <= 30; ++origine) {
    SCOPED_TRACE(origine);
    EXPECT_NE(familles.NumeroArticleDOrigineCreationSaufUtilisateur(static_cast<OMM>(origine)), 0u);
  }
  const uint32_t svt = familles.NumeroArticleDOrigineCreationSaufUtilisateur(OMM::OCMM_Pre_SVT);
  // Ident 1 shows that the family read from the stream was marked and that no second SVT was added
  // beside it.
  EXPECT_EQ(familles.Get(svt).Ident, 1u);
  const uint32_t eps = familles.NumeroArticleDOrigineCreationSaufUtilisateur(OMM::OCMM_Pre_EPS);
  // Found by its origin, so the user's name stays and is not set back to the predefined one.
  EXPECT_EQ(static_cast<std::string>(familles.Get(eps).Libelle), "Sport");
  const uint32_t dp = familles.NumeroArticleDOrigineCreationSaufUtilisateur(OMM::OCMM_Pre_SectTechnAgricTert);
  // A long predefined label of 49 characters, close to the 50 its slot can hold, must arrive
  // whole.
  EXPECT_EQ(static_cast<std::string>(familles.Get(dp).LibelleLong),
            "SECTEURS TECHNIQUES, AGRICOLES, ACTIV. TERTIAIRES");

  // Emptied so that only the calls of the second pass are counted. False lets that pass create, so
  // the absence of calls means that it found all thirty, not that it was forbidden to add them.
  services.Appels.clear();
  f.NetXi("METAMATIERE")->GererArticlesInitiaux(false);
  EXPECT_TRUE(services.Appels.empty());
  EXPECT_EQ(familles.NombreArticles(), 30u);

  // Nothing is read into this base: the two passes are started by hand on an empty table. The
  // first, with true, may only search and must leave the services alone.
  TStockageTables g(Tables);
  TServicesNiveauxPaysSallesEssai echec;
  echec.Enregistrer(g.NetBase, g.BaseXi);
  g.NetXi("METAMATIERE")->GererArticlesInitiaux(true);
  EXPECT_TRUE(echec.Appels.empty());
  // Set only after the search pass, since that one calls no service. The 30 calls that follow show
  // that each family is tried although the ones before it failed.
  echec.Echec = true;
  g.NetXi("METAMATIERE")->GererArticlesInitiaux(false);
  EXPECT_EQ(echec.Appels.size(), 30u);
  EXPECT_EQ(g.BaseXi->FMetaMatiere->NombreArticles(), 0u);
}

// The seven levels: "2NDE" of a user is the predefined one, the others created; all registered.
TEST(StockageNiveaux, PredefinedLevelsFoundOrCreatedAndRegistered) {
  TStockageTables f(Tables);
  TServicesNiveauxPaysSallesEssai services;
  services.Enregistrer(f.NetBase, f.BaseXi);
  // The reader takes the stored user origin as it stands; the manager, running after it,
  // recognises 2NDE as the predefined level. That is a different rule from
  // OrigineCreationNiveauDeLibelle, which serves the older layouts and does not know this label.
  ASSERT_EQ(Lire(f.NetXi("NIVEAU"), Entete(4, 1) + Marque(NetNiveau(4, "2NDE", ON::OCN_Utilisateur, "", false))), "");
  // Six creations for seven levels, in the order of the origins. Nothing is created between 3EME
  // and 1ERE, where the level already read takes its place.
  EXPECT_EQ(services.Appels,
            (std::vector<std::string>{"Niveau.Creer 6EME", "Niveau.Creer 5EME", "Niveau.Creer 4EME",
                                      "Niveau.Creer 3EME", "Niveau.Creer 1ERE", "Niveau.Creer TERMINALE"}));
  TXiNiveau& niveaux = *f.BaseXi->FNiveau;
  for (uint32_t origine = 1; origine <= 7; ++origine) {
    SCOPED_TRACE(origine);
    // Looks the level up by its predefined origin, 1 to 7. Zero means that none is registered,
    // hence the assertion before the number goes to Get.
    const uint32_t numero = niveaux.GetNiveauPredefiniDeRang(static_cast<ON>(origine));
    ASSERT_NE(numero, 0u);
    EXPECT_EQ(niveaux.Get(numero).OrigineCreation, static_cast<ON>(origine));
  }
  // Ident 4 comes from the stream, so the user's level itself was registered; the loop above has
  // already checked that its origin changed to the predefined one.
  EXPECT_EQ(niveaux.Get(niveaux.GetNiveauPredefiniDeRang(ON::OCN_Pre_2ND)).Ident, 4u);
}

// The seeds of fuzz/storage_tables_communes_fuzz.cpp for these tables (first bytes 59 to 76), written
// into the folder named by NV_CORPUS_STOCKAGE_TABLES_COMMUNES.
TEST(StockageNiveaux, DISABLED_WriteFuzzSeeds) {
  const char* dossier = std::getenv("NV_CORPUS_STOCKAGE_TABLES_COMMUNES");
  // Ends the run before the pointer is turned into a std::string, which must not be built from
  // null.
  ASSERT_NE(dossier, nullptr);
  // One seed for each class of these tables, current and older. The leading byte grows by one from
  // seed to seed and a header with one record follows, so a new seed has to keep both the order
  // and the marker its layout needs.
  const std::vector<std::pair<const char*, std::string>> graines = {
      {"metamatiere_courante.bin",
       H("3B") + Entete(1, 1) + Marque(TRecord(173).A(0, Entier(1)).A(4, H("04")).A(5, Large(u"SVT")).Octets)},
      {"metamatiere_tbx_avant_11.bin",
       H("3C") + Entete(1, 1) + TRecord(92).A(0, Entier(1)).A(4, Ansi("SVT")).A(86, H("01")).Octets},
      {"metamatiere_tbx_avant_12.bin",
       H("3D") + Entete(1, 1) + Marque(TRecord(173).A(0, Entier(1)).A(4, Large(u"SVT")).A(168, H("01")).Octets)},
      {"niveau_courant.bin", H("3E") + Entete(1, 1) + Marque(NetNiveau(1, "2NDE", ON::OCN_Pre_2ND, "Texte", true))},
      {"niveau_tbx_avant_11.bin",
       H("3F") + Entete(1, 1) + TRecord(276).A(0, Entier(1)).A(4, Ansi("2nd")).A(16, Ansi("Texte")).Octets},
      {"niveau_tbx_avant_12.bin",
       H("40") + Entete(1, 1) + Marque(TRecord(540).A(0, Entier(1)).A(4, Large(u"2nd")).A(27, Large(u"Texte")).Octets)},
      {"niveau_zyv_avant_1500.bin", H("41") + Entete(1, 1) + TRecord(16).A(0, Entier(1)).A(4, Ansi("6EME")).Octets},
      {"niveau_zyv_avant_1600.bin", H("42") + Entete(1, 1) + TRecord(26).A(0, Entier(1)).A(4, Large(u"6EME")).Octets},
      {"lv1_courante.bin", H("43") + Entete(1, 1) + Marque(TRecord(30).A(0, Entier(1)).A(4, Large(u"Anglais")).Octets)},
      {"lv1_tbx_avant_11.bin", H("44") + Entete(1, 1) + TRecord(20).A(0, Entier(1)).A(4, Ansi("Anglais")).Octets},
      {"option_courante.bin",
       H("45") + Entete(1, 1) + Marque(TRecord(82).A(0, Entier(1)).A(4, Large(u"Latin")).Octets)},
      {"option_tbx_avant_11.bin", H("46") + Entete(1, 1) + TRecord(44).A(0, Entier(1)).A(17, Ansi("Grec")).Octets},
      {"orientation_courante.bin",
       H("47") + Entete(1, 1) + Marque(TRecord(31).A(0, Entier(1)).A(4, Large(u"Pro")).A(30, H("01")).Octets)},
      {"orientation_tbx_avant_11.bin",
       H("48") + Entete(1, 1) + TRecord(20).A(0, Entier(1)).A(4, Ansi("Pro")).A(17, H("02")).Octets},
      {"palier_courant.bin", H("49") + Entete(1, 1) + Marque(NetPalier(1, "Palier Collège", "P3", 3, "A2"))},
      {"pilier_courant.bin",
       H("4A") + Entete(1, 1) + Marque(NetPilier(1, TypeOrigineCreationPilier::OCPIL_MATH, "MATH", "Maths", "", 3))},
      {"pilier_tbx_avant_11.bin",
       H("4B") + Entete(1, 1) + TRecord(272).A(0, Entier(1)).A(4, Ansi("b2icollege")).A(15, Ansi("B2I")).Octets},
  };
  // The stream is a temporary, closed at the end of each turn, so the file is complete before the
  // next one is opened. Binary mode keeps the bytes unchanged on Windows.
  for (const auto& [nom, octets] : graines) std::ofstream(std::string(dossier) + "/" + nom, std::ios::binary) << octets;
}

}  // namespace NV_FICHIER
}  // namespace nv::test
