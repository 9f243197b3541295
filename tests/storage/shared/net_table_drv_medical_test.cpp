// Storage of the medical items and files: the current layouts byte for byte (fixtures built by hand
// from their tables) and back; the class chosen by product and version; the origins the older items
// get back from their label and kind; the comments the older files take from the legacy texts; the 4-byte
// origin read from its low byte; the predefined items found, marked or created; bad input.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "core/support/octets.h"
#include "core/support/versions.h"
#include "model/shared/table_drv_medical.h"
#include "storage/shared/net_table_drv_anciennes_tbx.h"
#include "storage/shared/net_table_drv_medical.h"
#include "storage/shared/support/base_tables_communes_essai.h"
#include "storage/shared/support/conformite_stockage.h"
#include "storage/shared/support/records_stockes.h"
#include "storage/shared/support/services_dossiers_eleves_essai.h"

namespace nv::test {
namespace NV_FICHIER {

// Builds streams of INFOMEDICALE and DOSSIERMEDICAL by hand and passes them through the storage
// classes in both directions, comparing bytes on the way out and articles on the way in. The Net
// builders each give one record as a byte string; a test puts Entete in front, hands the whole to
// Lire and looks the articles up by ident. Each TStockageTables is built from this list, and its
// product and version decide which class stands behind a table name. TEXTE is in the list because
// the older files hold idents of texts instead of the texts. Where missing predefined items are to
// be created, a services object is registered in the base before the read.
const std::vector<TNetBaseTables::TInstanciation> Tables = {&TInstanciateurTexteTbxAvant1200::Instancier,
                                                            &TInstanciateurDossierMedical::Instancier,
                                                            &TInstanciateurInfoMedicale::Instancier};

using O = TypeOrigineCreationInfoMedicale;
using G = TypeGenreInfoMedicale;

// The formatter factory for PNV_TAMBRIX streams. The older layouts are read with it, and so are
// the current rows of the cut test, while the writing checks use FormatterZYV.
TFabriqueFormatter FormatterTBX() { return Formatter<TNetFormatterEssaiTBX>(); }

// The constructor taking a count and a character keeps a zero byte, so Octet(false) is the single
// byte 00 and not an empty string. A bool argument converts to 0 or 1, which lets the flags use
// the same helper as the small numbers.
std::string Octet(uint8_t AValeur) { return std::string(1, static_cast<char>(AValeur)); }

// The field-by-field records, in stored order.
std::string NetInfo(uint32_t AIdent, uint32_t AOrigine, const std::string& ALibelle, uint32_t ATypeInfo,
                    bool AAlimentaire) {
  // Only the ident and the origin have fixed places: the label is counted, so a longer one pushes
  // the kind and the flag along. Origin and kind take four bytes each and the flag one.
  return Entier(AIdent) + Entier(AOrigine) + Compte(ALibelle) + Entier(ATypeInfo) + Octet(AAlimentaire);
}
std::string NetDossier(uint32_t AIdent, const std::string& AMedecin, const std::string& ATelephone, bool AHospit,
                       const std::string& ACommentaire, const std::string& AParent) {
  // Both comments travel inside the record as counted text, where NetDossier12 and NetDossier11
  // hold only the idents of two TEXTE records. The order of the parts is the stored order and must
  // follow the storage class.
  return Entier(AIdent) + Compte(AMedecin) + Compte(ATelephone) + Octet(AHospit) + Compte(ACommentaire) +
         Compte(AParent);
}
// The older blocks (the marks product's 11 format marks each article).
std::string NetInfo12(uint32_t AIdent, const std::u16string& ALibelle, uint8_t ATypeInfo, bool AAlimentaire) {
  // Fixed offsets this time: the ident in bytes 0 to 3, the wide label in the 102 bytes from 4 to
  // 105, then one byte each for kind and flag, which ends the record at 108. There is no origin
  // field, so the reader has to derive it from label and kind.
  return Marque(TRecord(108)
                    .A(0, Entier(AIdent))
                    .A(4, Large(ALibelle))
                    .A(106, Octet(ATypeInfo))
                    .A(107, Octet(AAlimentaire))
                    .Octets);
}
// The label takes Windows-1252 bytes, so a caller writes é as \xE9 and not as UTF-8. Its slot is
// the 51 bytes from 4 to 54; the flag sits at 56 and bytes 57 to 59 are left unset to reach the 60
// bytes of the record. No marker goes around it, unlike NetInfo12.
std::string NetInfo11(uint32_t AIdent, const std::string& ALibelle, uint8_t ATypeInfo, bool AAlimentaire) {
  return TRecord(60)
      .A(0, Entier(AIdent))
      .A(4, Ansi(ALibelle))
      .A(55, Octet(ATypeInfo))
      .A(56, Octet(AAlimentaire))
      .Octets;
}
std::string NetDossier12(uint32_t AIdent, const std::u16string& AMedecin, const std::u16string& ATel, bool AHospit,
                         uint32_t ACommentaire, uint32_t AParent) {
  // ACommentaire and AParent are idents of TEXTE records, 0 standing for no text. The fields
  // follow each other without a gap: 149 plus 4 is 153, and 153 plus 4 is the 157 bytes of the
  // record.
  return Marque(TRecord(157)
                    .A(0, Entier(AIdent))
                    .A(4, Large(AMedecin))
                    .A(106, Large(ATel))
                    .A(148, Octet(AHospit))
                    .A(149, Entier(ACommentaire))
                    .A(153, Entier(AParent))
                    .Octets);
}
std::string NetDossier11(uint32_t AIdent, const std::string& AMedecin, const std::string& ATel, bool AHospit,
                         uint32_t ACommentaire, uint32_t AParent) {
  // The flag at 76 is followed by three unset bytes, so the two text idents start at 80 and 84,
  // both multiples of 4, and the record ends at 88. Writing the idents straight after the flag, as
  // in the 157-byte layout, would put them where the reader does not look.
  return TRecord(88)
      .A(0, Entier(AIdent))
      .A(4, Ansi(AMedecin))
      .A(55, Ansi(ATel))
      .A(76, Octet(AHospit))
      .A(80, Entier(ACommentaire))
      .A(84, Entier(AParent))
      .Octets;
}
// A legacy text piece (ANSI) ending its text.
std::string Piece(uint32_t AIdent, const std::string& AAnsi) {
  // Only the ident and the text are set in the 264 bytes; the rest of the record stays as TRecord
  // makes it.
  return TRecord(264).A(0, Entier(AIdent)).A(4, Ansi(AAnsi)).Octets;
}
// From the marks product's 11 format: the ident and the text counted in Windows-1252 bytes, marked.
std::string Texte11(uint32_t AIdent, const std::string& AAnsi) { return Marque(Entier(AIdent) + Compte(AAnsi)); }

// Adds an item straight through the table, without a stream and without the services, and returns
// the article number that Get and EstPreExistant take. The ident is given by the table: the first
// item created in an empty base gets 1, the second 2.
uint32_t Info(TStockageTables& F, O AOrigine, const std::string& ALibelle, G ATypeInfo, bool AAlimentaire) {
  TypeInfoMedicale i;
  // Comes before the assignments so that the fields not listed here hold the table's defaults;
  // called after them, it could wipe what they set.
  F.BaseXi->FInfoMedicale->InitialiserArticle(i);
  i.OrigineCreation = AOrigine;
  i.Libelle = ALibelle;
  i.TypeInfo = ATypeInfo;
  i.Alimentaire = AAlimentaire;
  return F.BaseXi->FInfoMedicale->CreerCS(i);
}

// Works in two halves: a base filled by hand is written and compared with the fixtures, then the
// same fixtures are read into a second base and written again. Building the bytes by hand keeps an
// error made alike in writer and reader from cancelling out.
TEST(StockageMedical, CurrentLayoutsWrittenFieldByFieldThenReadBack) {
  TStockageTables f(Tables);
  Info(f, O::OCIFM_Pre_Vaccin_DTPolio, "DTPolio", G::IFM_Vaccination, false);
  Info(f, O::OCIFM_Utilisateur, "Kiwi é", G::IFM_Allergie, true);
  TypeDossierMedical d;
  f.BaseXi->FDossierMedical->InitialiserArticle(d);
  d.NomMedecin = "Dr Lefèvre";
  d.TelephoneMedecin = "01 02 03 04 05";
  d.HospitatlisationAutorise = true;
  d.Commentaire = "";
  d.CommentaireParent = "Asthme";
  f.BaseXi->FDossierMedical->CreerCS(d);
  // The header is two 4-byte numbers; in the fixtures here the first is the highest ident and the
  // second the number of records. The origin 5 is OCIFM_Pre_Vaccin_DTPolio and 0 the user's, the
  // kind 0 is a vaccination and 1 an allergy.
  const std::string infos =
      Entete(2, 2) + Marque(NetInfo(1, 5, "DTPolio", 0, false)) + Marque(NetInfo(2, 0, "Kiwi é", 1, true));
  const std::string dossiers = Entete(1, 1) + Marque(NetDossier(1, "Dr Lefèvre", "01 02 03 04 05", true, "", "Asthme"));
  // Compared as hexadecimal so that a difference shows up as readable bytes in the failure
  // message.
  EXPECT_EQ(Hex(EcrireDonnee(*f.NetXi("INFOMEDICALE"), FormatterZYV())), Hex(infos));
  EXPECT_EQ(Hex(EcrireDonnee(*f.NetXi("DOSSIERMEDICAL"), FormatterZYV())), Hex(dossiers));
  VerifierStockage(*f.BaseXi->FInfoMedicale, *f.NetXi("INFOMEDICALE"), FormatterZYV());
  VerifierStockage(*f.BaseXi->FDossierMedical, *f.NetXi("DOSSIERMEDICAL"), FormatterZYV());

  // A second, empty base, so that what is found in it can only come from the read. Its services
  // are registered first because the read of the items also creates the predefined ones that are
  // missing.
  TStockageTables g(Tables);
  TServicesDossiersElevesEssai services;
  services.Enregistrer(g.NetBase, g.BaseXi);
  ASSERT_EQ(Lire(g.NetXi("DOSSIERMEDICAL"), dossiers), "");
  // DTPolio arrives with its predefined origin and Kiwi matches no predefined item, so 22 of the
  // 23 are created and the table ends with 24. Its header then differs from the fixture's, which
  // is why the last comparison skips 8 bytes and stops at the fixture's length.
  ASSERT_EQ(Lire(g.NetXi("INFOMEDICALE"), infos), "");
  const auto lus = ArticlesParIdent(*g.BaseXi->FInfoMedicale);
  EXPECT_EQ(lus.at(1).OrigineCreation, O::OCIFM_Pre_Vaccin_DTPolio);
  EXPECT_EQ(lus.at(2).Libelle, "Kiwi é");
  EXPECT_TRUE(lus.at(2).Alimentaire);
  EXPECT_EQ(EcrireDonnee(*g.NetXi("DOSSIERMEDICAL"), FormatterZYV()), dossiers);
  // The 22 items missing were created after the read: the two read come first, unchanged.
  EXPECT_EQ(EcrireDonnee(*g.NetXi("INFOMEDICALE"), FormatterZYV()).substr(8, infos.size() - 8), infos.substr(8));
}

// The origin and the kind travel as 4-byte numbers: only the low byte counts; a low byte beyond the
// enumeration is an error of the record, which is still loaded (origin of a user item).
TEST(StockageMedical, OriginAndKindReadFromTheirLowByte) {
  TStockageTables f(Tables);
  // In the first record 0x105 has the low byte 5, the DTPolio origin, and 0x202 the low byte 2, a
  // restriction. In the second, origin 30 lies past the last predefined origin, 23, so Lire
  // returns an error text, and the article must still be there afterwards. The header says highest
  // ident 3 and two records, since ident 2 is not used.
  EXPECT_NE(Lire(f.NetXi("INFOMEDICALE"), Entete(3, 2) + Marque(NetInfo(1, 0x105, "Un", 0x202, false)) +
                                              Marque(NetInfo(3, 30, "Deux", 0, false))),
            "");
  const auto lus = ArticlesParIdent(*f.BaseXi->FInfoMedicale);
  EXPECT_EQ(lus.at(1).OrigineCreation, O::OCIFM_Pre_Vaccin_DTPolio);
  EXPECT_EQ(lus.at(1).TypeInfo, G::IFM_Restriction);
  // Asserted before the lookup, because at() throws on a missing key and would hide which
  // expectation failed.
  ASSERT_TRUE(lus.contains(3));
  EXPECT_EQ(lus.at(3).OrigineCreation, O::OCIFM_Utilisateur);
}

TEST(StockageMedical, TheLayoutFollowsTheProductAndVersion) {
  const struct {
    TypeProduitNorvane Produit;
    TypeVersion Version;
    const char* Info;
    const char* Dossier;
  } cas[] = {
      {PNV_TAMBRIX, Version("TBX", 10, 99, 9, 9), "TNetInfoMedicaleTBXAvant11_0_0", "TNetDossierMedicalTBXAvant11_0_0"},
      {PNV_TAMBRIX, Version("TBX", 11, 0, 0, 0), "TNetInfoMedicaleTBXAvant12_0_0", "TNetDossierMedicalTBXAvant12_0_0"},
      {PNV_TAMBRIX, Version("TBX", 11, 99, 0, 0), "TNetInfoMedicaleTBXAvant12_0_0", "TNetDossierMedicalTBXAvant12_0_0"},
      {PNV_TAMBRIX, Version("TBX", 12, 0, 0, 0), "TNetInfoMedicale", "TNetDossierMedical"},
      {PNV_ZYV, Version("ZYV", 10, 0, 0, 0), "TNetInfoMedicale", "TNetDossierMedical"},
      {PNV_DRAVON, Version("DRV", 9, 0, 0, 0), "TNetInfoMedicale", "TNetDossierMedical"},
  };
  for (const auto& c : cas) {
    TStockageTables f(Tables, c.Produit, c.Version);
    for (const auto& [nom, classe] : {std::pair{"INFOMEDICALE", c.Info}, std::pair{"DOSSIERMEDICAL", c.Dossier}}) {
      TNetXi* netXi = f.NetXi(nom);
      ASSERT_NE(netXi, nullptr);
      EXPECT_EQ(netXi->ClassName(), classe) << c.Version.NoVersion << "." << c.Version.NoSousVersion;
      const TypeVersion creation = netXi->VersionCreation();
      EXPECT_EQ((std::vector<uint32_t>{creation.NoVersion, creation.NoSousVersion, creation.NoRelease,
                                       creation.NoSousRelease}),
                (std::vector<uint32_t>{10, 0, 0, 0}));
    }
    // The expected size is picked from the end of the class name: 60 and 108 are the lengths built
    // by NetInfo11 and NetInfo12. The 17 of the current class is a fixed figure, not the length of
    // each stored record, since that grows with the label.
    EXPECT_EQ(f.NetXi("INFOMEDICALE")->TailleNetArticle(), std::string(c.Info).ends_with("11_0_0")   ? 60
                                                           : std::string(c.Info).ends_with("12_0_0") ? 108
                                                                                                     : 17);
  }
}

// The origin of an older item: the words of its own kind only, trimmed, case aside.
TEST(StockageMedical, OlderItemsGetTheirOriginFromLabelAndKind) {
  // The same label gives different answers by kind: gluten is a word of the allergies, so as a
  // restriction it stays a user item, and BCG is found only among the vaccinations. An empty
  // label, or a kind of 3, outside the three named ones, also falls back to the user origin and
  // raises no error.
  const struct {
    std::string Libelle;
    G TypeInfo;
    O Origine;
  } cas[] = {
      {"  gluten ", G::IFM_Allergie, O::OCIFM_Pre_Allergene_Gluten},
      {"  gluten ", G::IFM_Restriction, O::OCIFM_Utilisateur},
      {"BCG", G::IFM_Allergie, O::OCIFM_Utilisateur},
      {"bcg", G::IFM_Vaccination, O::OCIFM_Pre_Vaccin_BCG},
      {"hépatite b", G::IFM_Vaccination, O::OCIFM_Pre_Vaccin_HepatiteB},
      {"HALÂL", G::IFM_Restriction, O::OCIFM_Pre_Restriction_Halal},
      {"Végétarien", G::IFM_Restriction, O::OCIFM_Pre_Restriction_Vegetarien},
      {"Fruits à coques", G::IFM_Allergie, O::OCIFM_Pre_Allergene_FruitsCoques},
      {"", G::IFM_Allergie, O::OCIFM_Utilisateur},
      {"Gluten", static_cast<G>(3), O::OCIFM_Utilisateur},
  };
  for (const auto& c : cas)
    EXPECT_EQ(OrigineCreationInfoMedicaleDeLibelle(c.Libelle, c.TypeInfo), c.Origine)
        << c.Libelle << " " << static_cast<int>(c.TypeInfo);

  // Through both older layouts: the marks product's 11 format (wide) and before 11.0.0 (Windows-1252).
  for (const bool avant11 : {false, true}) {
    SCOPED_TRACE(avant11);
    TStockageTables f(Tables, PNV_TAMBRIX, avant11 ? Version("TBX", 10, 5, 0, 0) : Version("TBX", 11, 2, 0, 0));
    // The same three items in both layouts, so one set of expectations serves for both. Item 2
    // repeats the word of item 1 under kind 2, a restriction, to show that the reader passes the
    // kind on to the search.
    const std::string donnee = avant11 ? Entete(3, 3) + NetInfo11(1, " gluten ", 1, true) +
                                             NetInfo11(2, "gluten", 2, false) + NetInfo11(3, "H\xE9patite B", 0, false)
                                       : Entete(3, 3) + NetInfo12(1, u" gluten ", 1, true) +
                                             NetInfo12(2, u"gluten", 2, false) + NetInfo12(3, u"Hépatite B", 0, false);
    ASSERT_EQ(Lire(f.NetXi("INFOMEDICALE"), donnee, FormatterTBX()), "");
    const auto lus = ArticlesParIdent(*f.BaseXi->FInfoMedicale);
    EXPECT_EQ(lus.at(1).OrigineCreation, O::OCIFM_Pre_Allergene_Gluten);
    // The spaces are ignored only while searching for the origin; the label itself is kept as
    // stored.
    EXPECT_EQ(lus.at(1).Libelle, " gluten ");
    EXPECT_TRUE(lus.at(1).Alimentaire);
    EXPECT_EQ(lus.at(2).OrigineCreation, O::OCIFM_Utilisateur);
    EXPECT_EQ(lus.at(2).TypeInfo, G::IFM_Restriction);
    EXPECT_EQ(lus.at(3).OrigineCreation, O::OCIFM_Pre_Vaccin_HepatiteB);
    EXPECT_EQ(lus.at(3).Libelle, "Hépatite B");
  }
}

// The older files' comments come from the legacy texts; a missing text or ident 0 is an empty comment.
TEST(StockageMedical, OlderFilesTakeTheirCommentsFromTheLegacyTexts) {
  for (const bool avant11 : {false, true}) {
    SCOPED_TRACE(avant11);
    TStockageTables f(Tables, PNV_TAMBRIX, avant11 ? Version("TBX", 10, 0, 0, 0) : Version("TBX", 11, 0, 0, 0));
    // From 11.0.0 on, the marks product marks its articles.
    const auto m = [&](uint32_t AIdent, const std::string& AAnsi) {
      // The texts follow the same split as the files: a 264-byte piece before version 11, a marked
      // ident and counted text from 11 on.
      return avant11 ? Piece(AIdent, AAnsi) : Texte11(AIdent, AAnsi);
    };
    // Read before the files, whose records carry only the idents 1 and 2, so that the texts are
    // there to be looked up.
    ASSERT_EQ(Lire(f.NetXi("TEXTE"), Entete(2, 2) + m(1, "Allergie s\xE9v\xE8re") + m(2, "Appeler"), FormatterTBX()),
              "");
    // File 1 points at the two texts loaded above. File 2 covers both ways of having none: ident
    // 0, and ident 9, which no loaded text has. Neither counts as an error, since the read must
    // still return an empty message.
    const std::string donnee = avant11 ? Entete(2, 2) + NetDossier11(1, "Dr Fran\xE7ois", "0102", true, 1, 2) +
                                             NetDossier11(2, "", "", false, 0, 9)
                                       : Entete(2, 2) + NetDossier12(1, u"Dr François", u"0102", true, 1, 2) +
                                             NetDossier12(2, u"", u"", false, 0, 9);
    ASSERT_EQ(Lire(f.NetXi("DOSSIERMEDICAL"), donnee, FormatterTBX()), "");
    const auto lus = ArticlesParIdent(*f.BaseXi->FDossierMedical);
    ASSERT_EQ(lus.size(), 2u);
    EXPECT_EQ(lus.at(1).NomMedecin, "Dr François");
    EXPECT_EQ(lus.at(1).TelephoneMedecin, "0102");
    EXPECT_TRUE(lus.at(1).HospitatlisationAutorise);
    EXPECT_EQ(lus.at(1).Commentaire, "Allergie sévère");
    EXPECT_EQ(lus.at(1).CommentaireParent, "Appeler");
    EXPECT_EQ(lus.at(2).Commentaire, "");
    EXPECT_EQ(lus.at(2).CommentaireParent, "");
  }
}

// The predefined items: a new base gets all 23; a user item of the same kind and label is given the
// origin (its food flag kept) instead of a second item; a search-only pass looks up origins only.
TEST(StockageMedical, PredefinedItemsFoundMarkedOrCreated) {
  {
    // An empty table: each predefined item has to be created, and the end of the read starts the
    // pass without a separate call.
    TStockageTables f(Tables);
    TServicesDossiersElevesEssai services;
    services.Enregistrer(f.NetBase, f.BaseXi);
    ASSERT_EQ(Lire(f.NetXi("INFOMEDICALE"), Entete(0, 0)), "");
    // Asserted because front() and back() may not be called on an empty vector. Each recorded call
    // ends with the origin number, so the first and last show the pass running from origin 1 to
    // origin 23.
    ASSERT_EQ(services.Appels.size(), 23u);
    EXPECT_EQ(services.Appels.front(), "InfoMedicale.CreerSurModele Tétanos 1");
    EXPECT_EQ(services.Appels.back(), "InfoMedicale.CreerSurModele Végétarien 23");
    TXiInfoMedicale& infos = *f.BaseXi->FInfoMedicale;
    for (const TInfoMedicalePredefinie& p : InfosMedicalesPredefinies) {
      // Zero is the answer for an origin no article has, so it must be ruled out before the number
      // goes to Get.
      const uint32_t numero = infos.NumeroArticleDOrigineCreationSaufUtilisateur(p.Origine);
      ASSERT_NE(numero, 0u) << p.Mot;
      EXPECT_EQ(infos.Get(numero).TypeInfo, p.TypeInfo);
      EXPECT_EQ(infos.Get(numero).Alimentaire, p.Alimentaire) << p.Mot;
      EXPECT_TRUE(infos.EstPreExistant(numero));
    }
  }
  {
    TStockageTables f(Tables);
    TServicesDossiersElevesEssai services;
    services.Enregistrer(f.NetBase, f.BaseXi);
    // Two user items share the label Oeuf, one an allergy and one a restriction. Only the first
    // has the kind of the predefined item, so only it may be marked; the second keeps its user
    // origin.
    ASSERT_EQ(Lire(f.NetXi("INFOMEDICALE"),
                   Entete(2, 2) + Marque(NetInfo(1, 0, "Oeuf", 1, false)) + Marque(NetInfo(2, 0, "Oeuf", 2, true))),
              "");
    // Still 23 calls, but one of them marks instead of creating: 22 creations and one change of
    // origin. The calls follow the order of the origins, so index 6 is origin 7, given to item 1.
    // Two items read plus 22 created make the 24 counted below.
    EXPECT_EQ(services.Appels.size(), 23u);
    EXPECT_EQ(services.Appels.at(6), "InfoMedicale.ModifierOrigineCreation 1 7");
    const auto lus = ArticlesParIdent(*f.BaseXi->FInfoMedicale);
    EXPECT_EQ(lus.at(1).OrigineCreation, O::OCIFM_Pre_Allergene_Oeuf);
    EXPECT_FALSE(lus.at(1).Alimentaire);
    EXPECT_EQ(lus.at(2).OrigineCreation, O::OCIFM_Utilisateur);
    EXPECT_EQ(f.BaseXi->FInfoMedicale->NombreArticles(), 24u);
  }
  {
    TStockageTables f(Tables);
    TServicesDossiersElevesEssai services;
    services.Enregistrer(f.NetBase, f.BaseXi);
    // The label and kind would match a predefined item, yet the pass may not mark it; the item
    // below already carries its origin and must be recognised by that alone.
    const uint32_t oeuf = Info(f, O::OCIFM_Utilisateur, "Oeuf", G::IFM_Allergie, false);
    const uint32_t lait = Info(f, O::OCIFM_Pre_Allergene_Lait, "Lait", G::IFM_Allergie, true);
    TGestionnaireArticlesInitiauxInfoMedicale gestionnaire(f.BaseXi);
    // True asks for the search only, so no service may be called, neither to create nor to mark.
    gestionnaire.GererArticlesPreExistants(true);
    EXPECT_TRUE(services.Appels.empty());
    EXPECT_EQ(f.BaseXi->FInfoMedicale->Get(oeuf).OrigineCreation, O::OCIFM_Utilisateur);
    EXPECT_FALSE(f.BaseXi->FInfoMedicale->EstPreExistant(oeuf));
    EXPECT_TRUE(f.BaseXi->FInfoMedicale->EstPreExistant(lait));
  }
  {
    // A failing service: nothing created, the read goes on.
    TStockageTables f(Tables);
    TServicesDossiersElevesEssai services;
    services.Enregistrer(f.NetBase, f.BaseXi);
    // Set before the read, because the pass runs as part of it. The 23 calls recorded below show
    // that one refusal does not stop the pass from trying the next item.
    services.Echec = true;
    EXPECT_EQ(Lire(f.NetXi("INFOMEDICALE"), Entete(0, 0)), "");
    EXPECT_EQ(services.Appels.size(), 23u);
    EXPECT_EQ(f.BaseXi->FInfoMedicale->NombreArticles(), 0u);
  }
}

// Tries each cut from the end of the header to one byte short of the whole, for the three layouts
// of both tables. The header always announces one record, so a stream that stops earlier must
// raise the exception and not pass for a shorter table.
TEST(StockageMedical, RecordsCutAnywhereStopTheRead) {
  const struct {
    const char* Nom;
    TypeVersion Version;
    std::string Donnee;
  } cas[] = {
      {"INFOMEDICALE", Version("TBX", 11, 0, 0, 0), Entete(1, 1) + NetInfo12(1, u"Soja", 1, true)},
      {"INFOMEDICALE", Version("TBX", 10, 0, 0, 0), Entete(1, 1) + NetInfo11(1, "Soja", 1, true)},
      {"DOSSIERMEDICAL", Version("TBX", 11, 0, 0, 0), Entete(1, 1) + NetDossier12(1, u"Dr", u"01", true, 0, 0)},
      {"DOSSIERMEDICAL", Version("TBX", 10, 0, 0, 0), Entete(1, 1) + NetDossier11(1, "Dr", "01", true, 0, 0)},
      {"INFOMEDICALE", VersionEcritureEssai(), Entete(1, 1) + Marque(NetInfo(1, 0, "Soja", 1, true))},
      {"DOSSIERMEDICAL", VersionEcritureEssai(), Entete(1, 1) + Marque(NetDossier(1, "Dr", "01", true, "a", "b"))},
  };
  for (const auto& c : cas)
    for (size_t taille = 8; taille < c.Donnee.size(); ++taille) {
      // The rows name no product: major version 16 selects PNV_ZYV and any other PNV_TAMBRIX, so a
      // new row has to fit that rule. The base is rebuilt for each cut, which keeps the leftovers
      // of one failed read out of the next.
      TStockageTables f(Tables, c.Version.NoVersion == 16 ? PNV_ZYV : PNV_TAMBRIX, c.Version);
      // LireDonnee is called directly, and not Lire, because the exception itself is what is
      // checked.
      EXPECT_THROW(LireDonnee(*f.NetXi(c.Nom), c.Donnee.substr(0, taille), FormatterTBX()), EExceptionLectureFichier)
          << c.Nom << " " << taille;
    }
}

// The seeds of fuzz/storage_tables_communes_fuzz.cpp for the medical tables (first bytes 0x87 to 0x8C).
TEST(StockageMedical, DISABLED_WriteFuzzSeeds) {
  const char* dossier = std::getenv("NV_CORPUS_STOCKAGE_TABLES_COMMUNES");
  // Stops here when the variable is not set; the std::string built from the pointer further down
  // needs a non-null one.
  ASSERT_NE(dossier, nullptr);
  // Each seed is one leading byte, growing by one from seed to seed, followed by a whole stream
  // with its header. GoogleTest leaves out tests whose name starts with DISABLED_ unless asked, so
  // an ordinary run writes no files.
  const std::vector<std::pair<const char*, std::string>> graines = {
      {"info_medicale_courante.bin",
       H("BF") + Entete(2, 2) + Marque(NetInfo(1, 11, "Gluten", 1, true)) + Marque(NetInfo(2, 0, "Kiwi", 1, true))},
      {"info_medicale_tbx_avant_12.bin", H("C0") + Entete(1, 1) + NetInfo12(1, u"Gluten", 1, true)},
      {"info_medicale_tbx_avant_11.bin", H("C1") + Entete(1, 1) + NetInfo11(1, "Gluten", 1, true)},
      {"dossier_medical_courant.bin", H("C2") + Entete(1, 1) + Marque(NetDossier(1, "Dr", "01", true, "a", "b"))},
      {"dossier_medical_tbx_avant_12.bin", H("C3") + Entete(1, 1) + NetDossier12(1, u"Dr", u"01", true, 1, 2)},
      {"dossier_medical_tbx_avant_11.bin", H("C4") + Entete(1, 1) + NetDossier11(1, "Dr", "01", true, 1, 2)},
  };
  // Binary mode keeps a byte 0A from being turned into a line ending on Windows, and writing a
  // std::string puts out its zero bytes too.
  for (const auto& [nom, octets] : graines) std::ofstream(std::string(dossier) + "/" + nom, std::ios::binary) << octets;
}

}  // namespace NV_FICHIER
}  // namespace nv::test
