// Storage of the school exams and of the competence items: the 413-byte exam blocks byte for byte and
// back; the items field by field; the class chosen by product and version; the origins the older exams
// get back from their abbreviation and long label; the older items' labels from the legacy texts; the
// twenty predefined exams found, marked or created; records cut anywhere.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "core/support/octets.h"
#include "core/support/versions.h"
#include "model/shared/table_drv_competences.h"
#include "model/shared/table_drv_regimes_examens.h"
#include "storage/shared/net_table_drv_anciennes_tbx.h"
#include "storage/shared/net_table_drv_examen_scolaire.h"
#include "storage/shared/support/base_tables_communes_essai.h"
#include "storage/shared/support/conformite_stockage.h"
#include "storage/shared/support/records_stockes.h"
#include "storage/shared/support/services_dossiers_eleves_essai.h"

namespace nv::test {
namespace NV_FICHIER {

// Each TStockageTables in these tests is built from this list. The legacy texts table is in it
// because the older items hold only the ident of their label, which is looked up there. The
// pillars are not read from a file in these tests: Pilier creates the one they need through
// BaseXi.
const std::vector<TNetBaseTables::TInstanciation> Tables = {&TInstanciateurTexteTbxAvant1200::Instancier,
                                                            &TInstanciateurElementPilierDeCompetence::Instancier,
                                                            &TInstanciateurExamenScolaire::Instancier};

using O = TypeOrigineCreationExamenScolaire;

// Given to the reads of the TBX files; the reads of current files leave the argument out.
TFabriqueFormatter FormatterTBX() { return Formatter<TNetFormatterEssaiTBX>(); }

// The count and character constructor keeps a zero byte, which a C string would drop. Origin 0 in
// the cut records needs this.
std::string Octet(uint8_t AValeur) { return std::string(1, static_cast<char>(AValeur)); }

// The ident takes 4 bytes and the origin one, so the texts start at the odd offset 5. Each text
// has two bytes per character and room for one character more than its limit: 21 x 2 = 42 bytes
// brings the short label to 47, 51 x 2 = 102 the long one to 149, 81 x 2 = 162 the option to 311,
// and 102 more end the block at 413. The caller adds the mark.
std::string NetExamen(uint32_t AIdent, uint8_t AOrigine, const std::u16string& AAbreviation,
                      const std::u16string& ACourt, const std::u16string& ALong, const std::u16string& AOption) {
  return TRecord(413)
      .A(0, Entier(AIdent))
      .A(4, Octet(AOrigine))
      .A(5, Large(AAbreviation))
      .A(47, Large(ACourt))
      .A(149, Large(ALong))
      .A(311, Large(AOption))
      .Octets;
}
// The marks product's 11 format marks each article.
std::string NetExamen12(uint32_t AIdent, const std::u16string& AAbreviation, const std::u16string& ALong) {
  // The 413-byte block without its origin byte, so each text starts one byte earlier and the size
  // is 412. The short label and the option are fixed texts that the origin test reads back. The
  // result is already marked: wrapping it in Marque again would shift the whole record.
  return Marque(TRecord(412)
                    .A(0, Entier(AIdent))
                    .A(4, Large(AAbreviation))
                    .A(46, Large(u"court"))
                    .A(148, Large(ALong))
                    .A(310, Large(u"option"))
                    .Octets);
}
std::string NetExamen11(uint32_t AIdent, const std::string& AAbreviation, const std::string& ALong) {
  // The same fields at one byte per character: 4 + 21 = 25, 25 + 51 = 76, 76 + 81 = 157 and 157 +
  // 51 = 208. There is no origin here either, and this format has no mark.
  return TRecord(208)
      .A(0, Entier(AIdent))
      .A(4, Ansi(AAbreviation))
      .A(25, Ansi("court"))
      .A(76, Ansi(ALong))
      .A(157, Ansi("option"))
      .Octets;
}
std::string NetElement(uint32_t AIdent, uint32_t APilier, int32_t AOrdre, const std::string& ACode,
                       const std::string& ALibelle) {
  // The two texts are counted instead of padded, so the record has no fixed size. The caller adds
  // the mark.
  return Entier(AIdent) + Entier(APilier) + Entier(AOrdre) + Compte(ACode) + Compte(ALibelle);
}
std::string NetElement12(uint32_t AIdent, uint32_t APilier, int32_t AOrdre, const std::u16string& ACode,
                         uint32_t ALibelle) {
  // The last field is the ident of a legacy text, not the label itself. The code has the 22 bytes
  // from 12 to 33, which is 11 two-byte characters. The result is already marked.
  return Marque(TRecord(38)
                    .A(0, Entier(AIdent))
                    .A(4, Entier(APilier))
                    .A(8, Entier(AOrdre))
                    .A(12, Large(ACode))
                    .A(34, Entier(ALibelle))
                    .Octets);
}
std::string NetElement11(uint32_t AIdent, uint32_t APilier, int32_t AOrdre, const std::string& ACode,
                         uint32_t ALibelle) {
  // The code has the 12 bytes from 12 to 23 at one byte per character, and the text ident follows
  // at 24. This format is not marked.
  return TRecord(28)
      .A(0, Entier(AIdent))
      .A(4, Entier(APilier))
      .A(8, Entier(AOrdre))
      .A(12, Ansi(ACode))
      .A(24, Entier(ALibelle))
      .Octets;
}
std::string Piece(uint32_t AIdent, const std::string& AAnsi) {
  // A legacy text as the 10 format holds it: a block of 264 bytes whatever the length of the text,
  // with the ident first and the text from byte 4.
  return TRecord(264).A(0, Entier(AIdent)).A(4, Ansi(AAnsi)).Octets;
}
// From the marks product's 11 format: the ident and the text counted in Windows-1252 bytes, marked.
std::string Texte11(uint32_t AIdent, const std::string& AAnsi) { return Marque(Entier(AIdent) + Compte(AAnsi)); }
// A pillar of ident 1.
void Pilier(TStockageTables& F) {
  // The ident is 1 only because this is the first pillar created in a new base. The item records
  // name pillar 1, so this has to run before they are read; otherwise the read reports the missing
  // pillar.
  TypePilierDeCompetence p;
  F.BaseXi->FPilierDeCompetence->InitialiserArticle(p);
  p.Code = "P1";
  p.Libelle = "Pilier";
  F.BaseXi->FPilierDeCompetence->CreerCS(p);
}

TEST(StockageExamenScolaire, ExamsIn413ByteBlocksAndItemsFieldByFieldThenReadBack) {
  TStockageTables f(Tables);
  Pilier(f);
  TypeExamenScolaire e;
  f.BaseXi->FExamenScolaire->InitialiserArticle(e);
  // This origin is the byte 6 of the expected block below.
  e.OrigineCreation = O::OCES_Pre_BrevetSP_LV1;
  e.Abreviation = TypeChaineCourte20("SP");
  e.LibelleCourt = TypeChaineCourte50("professionnelle sans option");
  // Eighty characters fill the long label to its limit, so a text cut too early or running into
  // the option field at 311 would show in the bytes.
  e.LibelleLong = TypeChaineCourte80(std::string(80, 'L'));
  e.LibelleOption = TypeChaineCourte50("Candidat é");
  f.BaseXi->FExamenScolaire->CreerCS(e);
  TypeElementPilierDeCompetence el;
  f.BaseXi->FElementPilierDeCompetence->InitialiserArticle(el);
  el.NumeroPilierDeCompetence = f.BaseXi->FPilierDeCompetence->NumeroArticleDeCode("P1");
  // A negative order checks that the sign survives the write and the read.
  el.Ordre = -3;
  el.CodeReference = "C.1";
  el.Libelle = "Écouter";
  f.BaseXi->FElementPilierDeCompetence->CreerCS(el);
  const std::string examens = Entete(1, 1) + Marque(NetExamen(1, 6, u"SP", u"professionnelle sans option",
                                                              std::u16string(80, u'L'), u"Candidat é"));
  const std::string elements = Entete(1, 1) + Marque(NetElement(1, 1, -3, "C.1", "Écouter"));
  // Header 8, mark 4, block 413: 425 bytes in all. Checking the size first makes a wrong expected
  // block fail here and not as a long hexadecimal difference.
  ASSERT_EQ(examens.size(), 8u + 4 + 413);
  EXPECT_EQ(Hex(EcrireDonnee(*f.NetXi("EXAMENSCOLAIRE"), FormatterZYV())), Hex(examens));
  EXPECT_EQ(Hex(EcrireDonnee(*f.NetXi("ELEMENTPILIERDECOMPETENCE"), FormatterZYV())), Hex(elements));
  VerifierStockage(*f.BaseXi->FExamenScolaire, *f.NetXi("EXAMENSCOLAIRE"), FormatterZYV());
  VerifierStockage(*f.BaseXi->FElementPilierDeCompetence, *f.NetXi("ELEMENTPILIERDECOMPETENCE"), FormatterZYV());

  TStockageTables g(Tables);
  Pilier(g);
  ASSERT_EQ(Lire(g.NetXi("ELEMENTPILIERDECOMPETENCE"), elements), "");
  ASSERT_EQ(Lire(g.NetXi("EXAMENSCOLAIRE"), examens), "");
  // Writing again must give the bytes that were read. It also shows that the exam stays alone: no
  // service is registered on this base, and none of the other predefined exams was added after the
  // read.
  EXPECT_EQ(EcrireDonnee(*g.NetXi("ELEMENTPILIERDECOMPETENCE"), FormatterZYV()), elements);
  EXPECT_EQ(EcrireDonnee(*g.NetXi("EXAMENSCOLAIRE"), FormatterZYV()), examens);
  // An item whose pillar is missing is loaded without it and reported.
  TStockageTables h(Tables);
  // This base has no pillar because Pilier was not called. The message must not be empty, yet the
  // item must still be there.
  EXPECT_NE(Lire(h.NetXi("ELEMENTPILIERDECOMPETENCE"), elements), "");
  ASSERT_EQ(h.BaseXi->FElementPilierDeCompetence->NombreArticles(), 1u);
}

TEST(StockageExamenScolaire, TheLayoutFollowsTheProductAndVersion) {
  // The TBX versions stand on both sides of each change of layout: 10.99 is still the 208-byte
  // block, 11.0 the 412-byte one and 12.0 the current one. ZYV has the current layout from version
  // 10 already, so the version alone does not decide.
  const struct {
    TypeProduitNorvane Produit;
    TypeVersion Version;
    const char* Examen;
    int32_t TailleExamen;
    const char* Element;
  } cas[] = {
      {PNV_TAMBRIX, Version("TBX", 10, 99, 0, 0), "TNetExamenScolaireTBXAvant11_0_0", 208,
       "TNetElementPilierDeCompetenceTBXAvant11_0_0"},
      {PNV_TAMBRIX, Version("TBX", 11, 0, 0, 0), "TNetExamenScolaireTBXAvant12_0_0", 412,
       "TNetElementPilierDeCompetenceTBXAvant12_0_0"},
      {PNV_TAMBRIX, Version("TBX", 12, 0, 0, 0), "TNetExamenScolaire", 413, "TNetElementPilierDeCompetence"},
      {PNV_ZYV, Version("ZYV", 10, 0, 0, 0), "TNetExamenScolaire", 413, "TNetElementPilierDeCompetence"},
  };
  for (const auto& c : cas) {
    TStockageTables f(Tables, c.Produit, c.Version);
    EXPECT_EQ(f.NetXi("EXAMENSCOLAIRE")->ClassName(), c.Examen);
    EXPECT_EQ(f.NetXi("EXAMENSCOLAIRE")->TailleNetArticle(), c.TailleExamen);
    EXPECT_EQ(f.NetXi("ELEMENTPILIERDECOMPETENCE")->ClassName(), c.Element);
    // The items' creation version is 10 in each case, whatever the product and the class chosen.
    EXPECT_EQ(f.NetXi("ELEMENTPILIERDECOMPETENCE")->VersionCreation().NoVersion, 10u);
  }
}

// The origin of an older exam: both texts trimmed, case aside; the long label as kept (80 characters).
TEST(StockageExamenScolaire, OlderExamsGetTheirOriginFromAbbreviationAndLongLabel) {
  // Both texts must agree. SC-LV2 alone leaves Greek and Latin open, and SP with the Greek label
  // of SC-LV2 is a user exam. The last label has exactly 80 characters but 82 bytes in UTF-8,
  // because of its two accented letters, so a limit counted in bytes would lose its end and the
  // match.
  const struct {
    std::string Abreviation;
    std::string LibelleLong;
    O Origine;
  } cas[] = {
      {"sp", "professionnelle LV1 sans option", O::OCES_Pre_BrevetSP_LV1},
      {" SP ", "PROFESSIONNELLE SCIENCES PHYSIQUES SANS OPTION", O::OCES_Pre_BrevetSP_SCP},
      {"SC-LV2", "collège, option LV2, option facultative Grec", O::OCES_Pre_BrevetSCLV2_GREC},
      {"SC-LV2", "collège, option LV2, option facultative Latin", O::OCES_Pre_BrevetSCLV2_LATIN},
      {"SC-LV2", "collège, option LV2, autre chose", O::OCES_Utilisateur},
      {"SP", "collège, option LV2, option facultative Grec", O::OCES_Utilisateur},
      {"sc dp6", "Collège, option découverte professionnelle, option facultative Histoire des Arts",
       O::OCES_Pre_BrevetSCDPRO_HISTOIRE_DES_ARTS},
  };
  for (const auto& c : cas)
    EXPECT_EQ(OrigineCreationExamenScolaireDe(c.Abreviation, c.LibelleLong), c.Origine) << c.LibelleLong;

  // Version 11.5 selects the 412-byte layout. Having no origin byte, its records get their origin
  // during the read, from the two texts: the first matches a predefined exam, the second has a
  // known abbreviation but an unknown label.
  TStockageTables f(Tables, PNV_TAMBRIX, Version("TBX", 11, 5, 0, 0));
  ASSERT_EQ(Lire(f.NetXi("EXAMENSCOLAIRE"),
                 Entete(2, 2) + NetExamen12(1, u"sp", u"professionnelle LV1 sans option") +
                     NetExamen12(2, u"SC-LV2", u"collège, option LV2, inconnue"),
                 FormatterTBX()),
            "");
  auto lus = ArticlesParIdent(*f.BaseXi->FExamenScolaire);
  EXPECT_EQ(lus.at(1).OrigineCreation, O::OCES_Pre_BrevetSP_LV1);
  EXPECT_EQ(static_cast<std::string>(lus.at(1).LibelleCourt), "court");
  EXPECT_EQ(static_cast<std::string>(lus.at(1).LibelleOption), "option");
  EXPECT_EQ(lus.at(2).OrigineCreation, O::OCES_Utilisateur);

  TStockageTables g(Tables, PNV_TAMBRIX, Version("TBX", 10, 0, 0, 0));
  // The literal is split after \xE9 because a hexadecimal escape takes every hexadecimal digit
  // that follows, and the c of "couverte" is one. The same holds for \xC9 before "couter" further
  // down.
  ASSERT_EQ(Lire(g.NetXi("EXAMENSCOLAIRE"),
                 Entete(1, 1) + NetExamen11(1, "SC DP6",
                                            "coll\xE8ge, option d\xE9"
                                            "couverte professionnelle, option "
                                            "facultative LV2"),
                 FormatterTBX()),
            "");
  lus = ArticlesParIdent(*g.BaseXi->FExamenScolaire);
  EXPECT_EQ(lus.at(1).OrigineCreation, O::OCES_Pre_BrevetSCDPRO_LV2);
}

TEST(StockageExamenScolaire, OlderItemsTakeTheirLabelFromTheLegacyTexts) {
  for (const bool avant11 : {false, true}) {
    SCOPED_TRACE(avant11);
    TStockageTables f(Tables, PNV_TAMBRIX, avant11 ? Version("TBX", 10, 0, 0, 0) : Version("TBX", 11, 0, 0, 0));
    Pilier(f);
    // The texts must be read before the items, which look their label up by ident 5 while they are
    // loaded.
    ASSERT_EQ(Lire(f.NetXi("TEXTE"),
                   Entete(1, 1) + (avant11 ? Piece(5,
                                                   "\xC9"
                                                   "couter")
                                           : Texte11(5,
                                                     "\xC9"
                                                     "couter")),
                   FormatterTBX()),
              "");
    // The second item has no label to find: its text ident is 0 in the 10 format and 8, which the
    // texts do not contain, in the 11 format. Both must give an empty label without the read
    // reporting anything.
    const std::string donnee = avant11
                                   ? Entete(2, 2) + NetElement11(1, 1, 2, "C.2", 5) + NetElement11(2, 1, 3, "", 0)
                                   : Entete(2, 2) + NetElement12(1, 1, 2, u"C.2", 5) + NetElement12(2, 1, 3, u"", 8);
    ASSERT_EQ(Lire(f.NetXi("ELEMENTPILIERDECOMPETENCE"), donnee, FormatterTBX()), "");
    const auto lus = ArticlesParIdent(*f.BaseXi->FElementPilierDeCompetence);
    EXPECT_EQ(lus.at(1).Libelle, "Écouter");
    EXPECT_EQ(lus.at(1).CodeReference, "C.2");
    EXPECT_EQ(lus.at(1).Ordre, 2);
    EXPECT_NE(lus.at(1).NumeroPilierDeCompetence, 0u);
    EXPECT_EQ(lus.at(2).Libelle, "");
  }
}

// The predefined exams: a new base gets the twenty; a user exam with the texts of a missing one gets its
// origin instead of a second exam; a search-only pass finds by texts but changes nothing.
TEST(StockageExamenScolaire, PredefinedExamsFoundMarkedOrCreated) {
  {
    TStockageTables f(Tables);
    TServicesDossiersElevesEssai services;
    services.Enregistrer(f.NetBase, f.BaseXi);
    // Even an empty file leads to the creation of the predefined exams, since they are completed
    // after the read through the registered services.
    ASSERT_EQ(Lire(f.NetXi("EXAMENSCOLAIRE"), Entete(0, 0)), "");
    ASSERT_EQ(services.Appels.size(), 20u);
    EXPECT_EQ(services.Appels.at(0), "Examen.Creer SC-LV2 1");
    EXPECT_EQ(services.Appels.at(1), "Examen.Creer SC-LV2 2");
    TXiExamenScolaire& examens = *f.BaseXi->FExamenScolaire;
    // Each exam is found by its origin, not by its place. Comparing the stored label with the
    // whole text of the table also catches a predefined label too long for the field, which would
    // come back cut.
    for (const TExamenScolairePredefini& p : ExamensScolairesPredefinis) {
      const uint32_t numero = examens.NumeroArticleDOrigineCreationSaufUtilisateur(p.Origine);
      ASSERT_NE(numero, 0u) << p.LibelleLong;
      EXPECT_EQ(static_cast<std::string>(examens.Get(numero).LibelleLong), p.LibelleLong);
      EXPECT_TRUE(examens.EstPreExistant(numero));
    }
  }
  for (const bool chercher : {false, true}) {
    SCOPED_TRACE(chercher);
    TStockageTables f(Tables);
    TServicesDossiersElevesEssai services;
    services.Enregistrer(f.NetBase, f.BaseXi);
    TypeExamenScolaire e;
    f.BaseXi->FExamenScolaire->InitialiserArticle(e);
    e.Abreviation = TypeChaineCourte20("SC-LV2");
    e.LibelleLong = TypeChaineCourte80("collège, option LV2, option facultative Grec");
    // Created with the two texts of a predefined exam but no origin, as a user would have entered
    // it.
    const uint32_t grec = f.BaseXi->FExamenScolaire->CreerCS(e);
    TGestionnaireArticlesInitiauxExamenScolaire gestionnaire(f.BaseXi);
    gestionnaire.GererArticlesPreExistants(chercher);
    // With the changes allowed, the base goes from 1 exam to 20, so 19 are created and the
    // remaining call gives the user exam its origin. A search makes no call at all.
    EXPECT_EQ(services.Appels.size(), chercher ? 0u : 20u);
    EXPECT_EQ(f.BaseXi->FExamenScolaire->Get(grec).OrigineCreation,
              chercher ? O::OCES_Utilisateur : O::OCES_Pre_BrevetSCLV2_GREC);
    // True in both passes: the search also recognises the exam by its texts, although its stored
    // origin stays that of a user exam.
    EXPECT_TRUE(f.BaseXi->FExamenScolaire->EstPreExistant(grec));
    EXPECT_EQ(f.BaseXi->FExamenScolaire->NombreArticles(), chercher ? 1u : 20u);
  }
}

TEST(StockageExamenScolaire, RecordsCutAnywhereStopTheRead) {
  // NetExamen12 and NetElement12 mark their own result, NetExamen and NetElement are marked here,
  // and the 11 builders make records without a mark.
  const struct {
    const char* Nom;
    TypeProduitNorvane Produit;
    TypeVersion Version;
    std::string Donnee;
  } cas[] = {
      {"EXAMENSCOLAIRE", PNV_ZYV, VersionEcritureEssai(), Entete(1, 1) + Marque(NetExamen(1, 0, u"A", u"", u"", u""))},
      {"EXAMENSCOLAIRE", PNV_TAMBRIX, Version("TBX", 11, 0, 0, 0), Entete(1, 1) + NetExamen12(1, u"A", u"B")},
      {"EXAMENSCOLAIRE", PNV_TAMBRIX, Version("TBX", 10, 0, 0, 0), Entete(1, 1) + NetExamen11(1, "A", "B")},
      {"ELEMENTPILIERDECOMPETENCE", PNV_ZYV, VersionEcritureEssai(),
       Entete(1, 1) + Marque(NetElement(1, 1, 1, "C", "L"))},
      {"ELEMENTPILIERDECOMPETENCE", PNV_TAMBRIX, Version("TBX", 11, 0, 0, 0),
       Entete(1, 1) + NetElement12(1, 1, 1, u"C", 0)},
      {"ELEMENTPILIERDECOMPETENCE", PNV_TAMBRIX, Version("TBX", 10, 0, 0, 0),
       Entete(1, 1) + NetElement11(1, 1, 1, "C", 0)},
  };
  // The cuts start at 8, just after the header, so the file always announces a record it does not
  // hold in full. They stop one byte short of the complete data: the first case has 425 bytes and
  // is tried with 8 to 424.
  for (const auto& c : cas)
    for (size_t taille = 8; taille < c.Donnee.size(); taille += 1) {
      // A new base for each length, so that nothing left by an interrupted read reaches the next
      // one.
      TStockageTables f(Tables, c.Produit, c.Version);
      EXPECT_THROW(LireDonnee(*f.NetXi(c.Nom), c.Donnee.substr(0, taille), FormatterTBX()), EExceptionLectureFichier)
          << c.Nom << " " << taille;
    }
}

// The seeds of fuzz/storage_tables_communes_fuzz.cpp for the exams and items.
TEST(StockageExamenScolaire, DISABLED_WriteFuzzSeeds) {
  // Runs only when disabled tests are asked for, and needs the variable to name the target folder.
  const char* dossier = std::getenv("NV_CORPUS_STOCKAGE_TABLES_COMMUNES");
  ASSERT_NE(dossier, nullptr);
  // Each seed starts with a byte of its own, then holds a header and one record in one of the six
  // layouts.
  const std::vector<std::pair<const char*, std::string>> graines = {
      {"examen_scolaire_courant.bin", H("C9") + Entete(1, 1) + Marque(NetExamen(1, 6, u"SP", u"", u"L", u""))},
      {"examen_scolaire_tbx_avant_12.bin", H("CA") + Entete(1, 1) + NetExamen12(1, u"SP", u"L")},
      {"examen_scolaire_tbx_avant_11.bin", H("CB") + Entete(1, 1) + NetExamen11(1, "SP", "L")},
      {"element_pilier_courant.bin", H("CC") + Entete(1, 1) + Marque(NetElement(1, 1, 1, "C", "L"))},
      {"element_pilier_tbx_avant_12.bin", H("CD") + Entete(1, 1) + NetElement12(1, 1, 1, u"C", 2)},
      {"element_pilier_tbx_avant_11.bin", H("CE") + Entete(1, 1) + NetElement11(1, 1, 1, "C", 2)},
  };
  // Binary mode keeps the bytes as they are on platforms that translate line ends. The folder must
  // exist already, because a file stream does not create it.
  for (const auto& [nom, octets] : graines) std::ofstream(std::string(dossier) + "/" + nom, std::ios::binary) << octets;
}

}  // namespace NV_FICHIER
}  // namespace nv::test
