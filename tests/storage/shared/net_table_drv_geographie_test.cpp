// Storage of the departments, towns and zones: the current layouts byte for byte (fixtures built by hand
// from their tables) and back, cut at any byte; the class chosen at the version boundaries; the codes of
// older departments; older towns finding or creating their department from a code; older zones getting
// their origin from their label; the six predefined zones; and the converter of town labels and
// department codes.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "core/support/octets.h"
#include "core/support/versions.h"
#include "model/shared/table_drv_departement.h"
#include "model/shared/table_drv_ville.h"
#include "model/shared/table_drv_zone.h"
#include "storage/shared/net_table_drv_disciplines.h"
#include "storage/shared/net_table_drv_etablissements.h"
#include "storage/shared/net_table_drv_geographie.h"
#include "storage/shared/net_table_drv_responsable.h"
#include "storage/shared/net_table_drv_situations.h"
#include "storage/shared/support/base_tables_communes_essai.h"
#include "storage/shared/support/conformite_stockage.h"
#include "storage/shared/support/records_stockes.h"
#include "storage/shared/support/services_geographie_essai.h"

namespace nv::test {
namespace NV_FICHIER {

// Checks the storage of three linked tables, and the code that turns place names into towns and
// departments. TGeographie joins a base to a double that records the calls for creating articles,
// so a test can tell what was found from what was created. Fixtures are built by hand for a chosen
// product and version, loaded with Lire, then looked up by stored Ident or by code. Towns refer to
// departments by article number in the model and by Ident in the stream, so a department has to
// exist, or be created during the read, before a town can point to it.
const std::vector<TNetBaseTables::TInstanciation> Tables = {
    &TInstanciateurDepartement::Instancier, &TInstanciateurVille::Instancier, &TInstanciateurZone::Instancier};

using OZ = TypeOrigineCreationZone;

// Given to Lire when a test mixes layouts of both products or reads zones of PNV_TAMBRIX; the
// older towns are read without naming a formatter.
TFabriqueFormatter FormatterTBX() { return Formatter<TNetFormatterEssaiTBX>(); }

// A base of the three tables with the recording double of their services.
struct TGeographie {
  // The double is registered on the base here, before any test can read or convert, so no creation
  // goes unrecorded.
  explicit TGeographie(TypeProduitNorvane AProduit = PNV_ZYV, const TypeVersion& AVersion = VersionEcritureEssai())
      : Base(Tables, AProduit, AVersion) {
    Services.Enregistrer(Base.BaseXi);
  }
  // Creates the department straight in the model, which leaves Services.Appels untouched: a test
  // can prepare existing articles and still compare the exact list of calls. The result is the
  // article number, usable as a town's NumeroDepartement.
  uint32_t Departement(const std::string& ACode, const std::string& ALibelle = "") {
    TypeDepartement d;
    Base.BaseXi->FDepartement->InitialiserArticle(d);
    d.Code = TypeChaineCourte3(ACode);
    d.Libelle = TypeChaineCourte30(ALibelle);
    return Base.BaseXi->FDepartement->CreerCS(d);
  }
  // Like Departement, it bypasses the recorded services. ADepartement is an article number, with 0
  // for a town that has no department.
  uint32_t Ville(const std::string& ALibelle, uint32_t ADepartement) {
    TypeVille v;
    Base.BaseXi->FVille->InitialiserArticle(v);
    v.Libelle = ALibelle;
    v.NumeroDepartement = ADepartement;
    return Base.BaseXi->FVille->CreerCS(v);
  }
  // Takes an article number, not a stored Ident; a caller holding an Ident converts it with
  // IdentEnNumero first.
  std::string Code(uint32_t ANumeroDepartement) {
    return static_cast<std::string>(Base.BaseXi->FDepartement->Get(ANumeroDepartement).Code);
  }
  // The order of these two members matters: Base is built before Services and destroyed after it,
  // so the base that the double is registered on outlives the double.
  TStockageTables Base;
  TServicesGeographieEssai Services;
};

// Departments come first because the first town needs the number of the Rhône article. In the
// stream that link appears as the department's Ident, 1, between the town's label and its INSEE
// code.
TEST(StockageGeographie, CurrentLayoutsWrittenByteForByteThenReadBackAndCutAnywhere) {
  TGeographie f;
  const uint32_t rhone = f.Departement("069", "Rhône");
  f.Departement("02A", "Corse-du-Sud");
  TypeVille v;
  f.Base.BaseXi->FVille->InitialiserArticle(v);
  v.Libelle = "Lyon";
  v.NumeroDepartement = rhone;
  v.CodeCommuneInsee = "69123";
  f.Base.BaseXi->FVille->CreerCS(v);
  // The same variable serves for the second town, so the department and the INSEE code must be
  // reset by hand; otherwise Évian would be stored with Lyon's values.
  v.Libelle = "Évian";
  v.NumeroDepartement = 0;
  v.CodeCommuneInsee = "";
  f.Base.BaseXi->FVille->CreerCS(v);
  // Creating the six predefined zones first gives them Idents 1 to 6, and the user's zone added
  // afterwards receives 7. The expected stream depends on that order.
  f.Base.NetXi("ZONE")->GererArticlesInitiaux(false);
  TypeZone z;
  f.Base.BaseXi->FZone->InitialiserArticle(z);
  z.Libelle = TypeChaineCourte20("Zone à part");
  f.Base.BaseXi->FZone->CreerCS(z);

  // A current zone is 4 bytes of Ident, one origin byte and 21 two-byte characters for a label of
  // at most 20: 4 + 1 + 42 = 47.
  const auto zone = [](uint32_t AIdent, OZ AOrigine, const std::u16string& ALibelle) {
    return Marque(TRecord(47)
                      .A(0, Entier(static_cast<int32_t>(AIdent)))
                      .A(4, std::string(1, static_cast<char>(AOrigine)))
                      .A(5, Large(ALibelle))
                      .Octets);
  };
  // A department has fixed slots: Ident at 0, a code of three characters plus one in the 8 bytes
  // from 4, and a label in the 62 bytes from 12, 74 in all. A town is written field by field, so
  // its length follows its strings and an empty INSEE code still takes its place in the record.
  const struct {
    const char* Donnee;
    std::string Attendu;
  } cas[] = {
      {"DEPARTEMENT", Entete(2, 2) +
                          Marque(TRecord(74).A(0, Entier(1)).A(4, Large(u"069")).A(12, Large(u"Rhône")).Octets) +
                          Marque(TRecord(74).A(0, Entier(2)).A(4, Large(u"02A")).A(12, Large(u"Corse-du-Sud")).Octets)},
      {"VILLE", Entete(2, 2) + Marque(Entier(1) + Compte("Lyon") + Entier(1) + Compte("69123")) +
                    Marque(Entier(2) + Compte("Évian") + Entier(0) + Compte(""))},
      {"ZONE",
       Entete(7, 7) + zone(1, OZ::OCZ_Pre_PRAcademie, u"PR Académie") + zone(2, OZ::OCZ_Pre_Etranger, u"Étranger") +
           zone(3, OZ::OCZ_Pre_PUSecteur, u"PU Secteur") + zone(4, OZ::OCZ_Pre_PUHorsSecteur, u"PU Hors Secteur") +
           zone(5, OZ::OCZ_Pre_PUAcademie, u"PU Académie") + zone(6, OZ::OCZ_Pre_PUHorsAcademie, u"PU Hors Académie") +
           zone(7, OZ::OCZ_Utilisateur, u"Zone à part")},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Donnee);
    EXPECT_EQ(Hex(EcrireDonnee(*f.Base.NetXi(c.Donnee), FormatterZYV())), Hex(c.Attendu));
  }
  // The town table is checked while its department is still in the base, so the reference from
  // Lyon has an article to resolve to.
  VerifierStockage(*f.Base.BaseXi->FDepartement, *f.Base.NetXi("DEPARTEMENT"), FormatterZYV());
  VerifierStockage(*f.Base.BaseXi->FVille, *f.Base.NetXi("VILLE"), FormatterZYV());
  VerifierStockage(*f.Base.BaseXi->FZone, *f.Base.NetXi("ZONE"), FormatterZYV());
}

TEST(StockageGeographie, TheLayoutFollowsTheProductAndVersion) {
  const struct {
    const char* Donnee;
    TypeProduitNorvane Produit;
    TypeVersion Version;
    const char* Classe;
    int32_t Taille;
  } cas[] = {
      {"DEPARTEMENT", PNV_TAMBRIX, Version("TBX", 10, 9, 9, 9), "TNetDepartementTBXAvant11_0_0", 40},
      {"DEPARTEMENT", PNV_TAMBRIX, Version("TBX", 11, 0, 0, 0), "TNetDepartementTBXAvantDravon", 72},
      {"DEPARTEMENT", PNV_TAMBRIX, Version("TBX", 12, 0, 0, 5), "TNetDepartement", 74},
      {"DEPARTEMENT", PNV_ZYV, Version("ZYV", 14, 0, 0, 0), "TNetDepartement", 74},
      {"VILLE", PNV_ZYV, Version("ZYV", 13, 9, 9, 9), "TNetVilleZYVAvant1400", 36},
      {"VILLE", PNV_ZYV, Version("ZYV", 14, 0, 0, 0), "TNetVilleZYVAvant1500", 48},
      {"VILLE", PNV_ZYV, Version("ZYV", 14, 0, 98, 9), "TNetVilleZYVAvant1500", 48},
      {"VILLE", PNV_ZYV, Version("ZYV", 14, 0, 99, 0), "TNetVilleZYVAvantDravon", 86},
      {"VILLE", PNV_ZYV, Version("ZYV", 15, 99, 0, 0), "TNetVilleZYVAvantDravon", 86},
      {"VILLE", PNV_ZYV, Version("ZYV", 16, 0, 0, 0), "TNetVille", 16},
      {"VILLE", PNV_TAMBRIX, Version("TBX", 10, 0, 0, 0), "TNetVille", 16},
      {"ZONE", PNV_TAMBRIX, Version("TBX", 10, 9, 0, 0), "TNetZoneTBXAvant11_0_0", 28},
      {"ZONE", PNV_TAMBRIX, Version("TBX", 11, 0, 0, 0), "TNetZoneTBXAvant12_0_0", 46},
      {"ZONE", PNV_TAMBRIX, Version("TBX", 12, 0, 0, 0), "TNetZone", 47},
      {"ZONE", PNV_ZYV, Version("ZYV", 14, 0, 0, 0), "TNetZone", 47},
  };
  // Every row builds its own base, since the product and version given there decide the class and
  // the size under test.
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Classe);
    TStockageTables f(Tables, c.Produit, c.Version);
    EXPECT_EQ(f.NetXi(c.Donnee)->ClassName(), c.Classe);
    EXPECT_EQ(f.NetXi(c.Donnee)->TailleNetArticle(), c.Taille);
  }
  // The towns date from the marks product's 12 in its files only.
  TStockageTables tbx(Tables, PNV_TAMBRIX, Version("TBX", 11, 0, 0, 0));
  // The base is opened as version 11, yet the table answers 12: the creation version depends on
  // the product and not on the version being read.
  EXPECT_EQ(tbx.NetXi("VILLE")->VersionCreation().NoVersion, 12u);
  TStockageTables zyv(Tables);
  EXPECT_NE(zyv.NetXi("VILLE")->VersionCreation().NoVersion, 12u);
}

// Department codes: the marks product's two characters gain a leading "0"; every code read is
// normalised (trimmed, upper case, digits padded to three).
TEST(StockageGeographie, DepartmentCodesAreNormalisedOnReading) {
  // Rows of the same code differ by product. For the marks product a "0" goes in front before
  // padding: "5" becomes "05" then "005", "2A" becomes "02A", and an empty code becomes "0" then
  // "000". In the current layout nothing is put in front, so "2a" gives "2A" and an empty code
  // stays empty; " 7" is trimmed, then padded to "007" because it is all digits.
  const struct {
    const char* Cas;
    TypeProduitNorvane Produit;
    TypeVersion Version;
    std::string Record;
    const char* Code;
    const char* Libelle;
  } cas[] = {
      {"marks 11, 5", PNV_TAMBRIX, Version("TBX", 11, 5, 0, 0),
       Marque(TRecord(72).A(0, Entier(1)).A(4, Large(u"5")).A(10, Large(u"Ardèche")).Octets), "005", "Ardèche"},
      {"marks 11, 2A", PNV_TAMBRIX, Version("TBX", 11, 5, 0, 0),
       Marque(TRecord(72).A(0, Entier(1)).A(4, Large(u"2A")).Octets), "02A", ""},
      {"marks 11, empty", PNV_TAMBRIX, Version("TBX", 11, 5, 0, 0),
       Marque(TRecord(72).A(0, Entier(1)).A(10, Large(u"Sans code")).Octets), "000", "Sans code"},
      {"marks 10, 69", PNV_TAMBRIX, Version("TBX", 10, 5, 0, 0),
       TRecord(40).A(0, Entier(1)).A(4, Ansi("69")).A(7, Ansi("Rh\xF4ne")).Octets, "069", "Rhône"},
      {"marks 10, label cut to 30", PNV_TAMBRIX, Version("TBX", 10, 5, 0, 0),
       TRecord(40).A(0, Entier(1)).A(4, Ansi("1")).A(7, Ansi(std::string(32, 'x'))).Octets, "001",
       "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxx"},
      {"current, blank 7", PNV_ZYV, VersionEcritureEssai(),
       Marque(TRecord(74).A(0, Entier(1)).A(4, Large(u" 7")).Octets), "007", ""},
      {"current, 2a", PNV_ZYV, VersionEcritureEssai(), Marque(TRecord(74).A(0, Entier(1)).A(4, Large(u"2a")).Octets),
       "2A", ""},
      {"current, empty", PNV_ZYV, VersionEcritureEssai(), Marque(TRecord(74).A(0, Entier(1)).Octets), "", ""},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Cas);
    TStockageTables f(Tables, c.Produit, c.Version);
    // The read must succeed without any error text, even for the blank code and for the 32-letter
    // label that is cut to 30.
    ASSERT_EQ(Lire(f.NetXi("DEPARTEMENT"), Entete(1, 1) + c.Record, FormatterTBX()), "");
    ASSERT_EQ(f.BaseXi->FDepartement->NombreArticles(), 1u);
    // The count asserted just above guarantees that a first article exists; at(0) would throw on
    // an empty list.
    const TypeDepartement d = f.BaseXi->FDepartement->Get(f.BaseXi->FDepartement->NumerosArticles().at(0));
    EXPECT_EQ(static_cast<std::string>(d.Code), c.Code);
    EXPECT_EQ(static_cast<std::string>(d.Libelle), c.Libelle);
  }
}

// This product's older towns: the department found by its code, else created with the code as received
// as label; an empty code gives none; the oldest layout has no department.
TEST(StockageGeographie, OlderTownsFindOrCreateTheirDepartment) {
  // Builds the 48-byte town: Ident at 0, label in the 31 bytes from 4, code in the 4 bytes from
  // 35, INSEE code from 39. The one-byte slots leave room for a final zero, so a label has at most
  // 30 characters.
  const auto avant1500 = [](uint32_t AIdent, const std::string& ALibelle, const std::string& ACode,
                            const std::string& AInsee) {
    return TRecord(48)
        .A(0, Entier(static_cast<int32_t>(AIdent)))
        .A(4, Ansi(ALibelle))
        .A(35, Ansi(ACode))
        .A(39, Ansi(AInsee))
        .Octets;
  };
  // Version 14.0.50 lies before the change at 14.0.99 and selects the 48-byte layout. The
  // department "069" is created before the read so that one of the towns can find it.
  TGeographie f(PNV_ZYV, Version("ZYV", 14, 0, 50, 0));
  const uint32_t existant = f.Departement("069", "Rhône");
  // The four codes cover the possible outcomes: "1" is normalised to "001" and created, "69" finds
  // the existing "069", " 1" finds the "001" just created for the first town, and the empty code
  // leads to no department.
  ASSERT_EQ(Lire(f.Base.NetXi("VILLE"), Entete(4, 4) + avant1500(1, "Privas", "1", "07186") +
                                            avant1500(2, "Lyon", "69", "69123") + avant1500(3, "Oyonnax", " 1", "") +
                                            avant1500(4, "Nulle part", "", "")),
            "");
  // A single call for two towns: the department made for Privas is already there when Oyonnax is
  // read. The call shows the normalised code, then the label, which is the code as received.
  EXPECT_EQ(f.Services.Appels, std::vector<std::string>{"Departement.Creer 001 1"});
  TXiVille& villes = *f.Base.BaseXi->FVille;
  // Towns are fetched by the Ident of the fixture, converted to an article number, because the two
  // numberings need not agree.
  const auto ville = [&](uint32_t AIdent) { return villes.Get(villes.IdentEnNumero(AIdent)); };
  const uint32_t ain = f.Base.BaseXi->FDepartement->NumeroArticleDeCode(TypeChaineCourte3("001"));
  ASSERT_NE(ain, 0u);
  EXPECT_EQ(static_cast<std::string>(f.Base.BaseXi->FDepartement->Get(ain).Libelle), "1");
  EXPECT_EQ(ville(1).NumeroDepartement, ain);
  EXPECT_EQ(ville(1).CodeCommuneInsee, "07186");
  EXPECT_EQ(ville(2).NumeroDepartement, existant);
  EXPECT_EQ(ville(3).NumeroDepartement, ain);
  EXPECT_EQ(ville(4).NumeroDepartement, 0u);
  EXPECT_EQ(ville(4).Libelle, "Nulle part");

  // In the 86-byte layout the label starts at 4, the code at 66 and the INSEE code at 74, all in
  // two-byte characters. The department is absent from this new base, so "91" creates "091" with
  // the label "91".
  TGeographie quinze(PNV_ZYV, Version("ZYV", 15, 0, 0, 0));
  ASSERT_EQ(
      Lire(quinze.Base.NetXi("VILLE"),
           Entete(1, 1) +
               TRecord(86).A(0, Entier(5)).A(4, Large(u"Évry")).A(66, Large(u"91")).A(74, Large(u"91228")).Octets),
      "");
  EXPECT_EQ(quinze.Services.Appels, std::vector<std::string>{"Departement.Creer 091 91"});
  const TypeVille evry = quinze.Base.BaseXi->FVille->Get(quinze.Base.BaseXi->FVille->IdentEnNumero(5));
  EXPECT_EQ(evry.Libelle, "Évry");
  EXPECT_EQ(evry.CodeCommuneInsee, "91228");
  EXPECT_EQ(quinze.Code(evry.NumeroDepartement), "091");

  // The 36-byte record holds an Ident and a label and nothing else, so the town has department 0
  // and the department service is not called.
  TGeographie treize(PNV_ZYV, Version("ZYV", 13, 0, 0, 0));
  ASSERT_EQ(Lire(treize.Base.NetXi("VILLE"), Entete(1, 1) + TRecord(36).A(0, Entier(6)).A(4, Ansi("Sedan")).Octets),
            "");
  const TypeVille sedan = treize.Base.BaseXi->FVille->Get(treize.Base.BaseXi->FVille->IdentEnNumero(6));
  EXPECT_EQ(sedan.Libelle, "Sedan");
  EXPECT_EQ(sedan.NumeroDepartement, 0u);
  EXPECT_TRUE(treize.Services.Appels.empty());
}

// A field-by-field town cut short stops the read with EExceptionLectureFichier; the departments read
// before it stay as they were read.
TEST(StockageGeographie, ACutTownStopsTheReadAndLeavesTheDepartmentsRead) {
  // The same base is used for every cut, so the checks after each failing read also show that
  // failures do not add up: there is still one department, with its code unchanged.
  TGeographie f;
  ASSERT_EQ(Lire(f.Base.NetXi("DEPARTEMENT"),
                 Entete(1, 1) + Marque(TRecord(74).A(0, Entier(1)).A(4, Large(u"069")).A(12, Large(u"Rhône")).Octets)),
            "");
  const std::string ville = Entete(1, 1) + Marque(Entier(1) + Compte("Lyon") + Entier(1) + Compte("69123"));
  // The cuts run from the start of the stream to a single missing byte at its end, where nearly
  // the whole town has already been read.
  for (size_t coupure : {size_t{9}, size_t{14}, ville.size() - 1}) {
    SCOPED_TRACE(coupure);
    // LireDonnee is called here instead of Lire because the exception itself is expected, and Lire
    // hands errors back as text.
    EXPECT_THROW(LireDonnee(*f.Base.NetXi("VILLE"), ville.substr(0, coupure), FormatterZYV()),
                 EExceptionLectureFichier);
    ASSERT_EQ(f.Base.BaseXi->FDepartement->NombreArticles(), 1u);
    EXPECT_EQ(f.Code(f.Base.BaseXi->FDepartement->IdentEnNumero(1)), "069");
  }
}

// A department the service cannot create is not swallowed: the read reports it and the town is not
// created.
TEST(StockageGeographie, AFailingDepartmentCreationReachesTheRead) {
  // Version 15.0 selects the layout whose towns carry a department code. The base has no
  // department, so "91" must go through the service, which is set to fail.
  TGeographie f(PNV_ZYV, Version("ZYV", 15, 0, 0, 0));
  f.Services.Echec = true;
  const std::string texte =
      Lire(f.Base.NetXi("VILLE"),
           Entete(1, 1) + TRecord(86).A(0, Entier(1)).A(4, Large(u"Évry")).A(66, Large(u"91")).Octets);
  // Lire returns the message of the failure, so the service's own text has to be found inside it.
  // Predefined zones behave differently: their failures do not reach the caller.
  EXPECT_NE(texte.find("service en échec"), std::string::npos) << texte;
  EXPECT_EQ(f.Base.BaseXi->FVille->NombreArticles(), 0u);
}

// The marks product's zones: the origin from the label, case aside; anything else a user zone.
TEST(StockageGeographie, OlderZonesGetTheirOriginFromTheirLabel) {
  // Layouts and labels vary together. At 11.5 the zone takes 46 bytes wrapped by Marque, and at
  // 10.5 it takes 28 bare bytes in ANSI, which must be converted before the label can match: E9
  // becomes the "é" of "Académie". Ignoring case covers accented capitals such as "ÉTRANGER", but
  // a doubled blank makes a different label. The last label has 22 characters and loses two.
  const struct {
    const char* Cas;
    TypeVersion Version;
    std::string Record;
    const char* Libelle;
    OZ Origine;
  } cas[] = {
      {"marks 11, lower case", Version("TBX", 11, 5, 0, 0),
       Marque(TRecord(46).A(0, Entier(1)).A(4, Large(u"pu secteur")).Octets), "pu secteur", OZ::OCZ_Pre_PUSecteur},
      {"marks 11, two blanks", Version("TBX", 11, 5, 0, 0),
       Marque(TRecord(46).A(0, Entier(1)).A(4, Large(u"PU  Secteur")).Octets), "PU  Secteur", OZ::OCZ_Utilisateur},
      {"marks 11, abroad", Version("TBX", 11, 5, 0, 0),
       Marque(TRecord(46).A(0, Entier(1)).A(4, Large(u"ÉTRANGER")).Octets), "ÉTRANGER", OZ::OCZ_Pre_Etranger},
      {"marks 10, ANSI", Version("TBX", 10, 5, 0, 0),
       TRecord(28).A(0, Entier(1)).A(4, Ansi("PU Hors Acad\xE9mie")).Octets, "PU Hors Académie",
       OZ::OCZ_Pre_PUHorsAcademie},
      {"marks 10, cut to 20", Version("TBX", 10, 5, 0, 0),
       TRecord(28).A(0, Entier(1)).A(4, Ansi("Une zone au nom trop l")).Octets, "Une zone au nom trop",
       OZ::OCZ_Utilisateur},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Cas);
    TGeographie f(PNV_TAMBRIX, c.Version);
    ASSERT_EQ(Lire(f.Base.NetXi("ZONE"), Entete(1, 1) + c.Record, FormatterTBX()), "");
    // Looking the zone up by its Ident 1, and not by its position, keeps the check valid if the
    // table holds other zones.
    const TypeZone z = f.Base.BaseXi->FZone->Get(f.Base.BaseXi->FZone->IdentEnNumero(1));
    EXPECT_EQ(static_cast<std::string>(z.Libelle), c.Libelle);
    EXPECT_EQ(z.OrigineCreation, c.Origine);
  }
}

// The six zones, in their order in a new base; found by origin afterwards; a user zone of a predefined
// label adopted, also when only searching, without a second one being created.
TEST(StockageGeographie, PredefinedZones) {
  // A new base has no zone at all, so the first pass asks for all six, and the recorded calls fix
  // their order as well as their labels.
  TGeographie f;
  f.Base.NetXi("ZONE")->GererArticlesInitiaux(false);
  EXPECT_EQ(f.Services.Appels, (std::vector<std::string>{"Zone.Creer PR Académie", "Zone.Creer Étranger",
                                                         "Zone.Creer PU Secteur", "Zone.Creer PU Hors Secteur",
                                                         "Zone.Creer PU Académie", "Zone.Creer PU Hors Académie"}));
  TXiZone& zones = *f.Base.BaseXi->FZone;
  // The six predefined origins are the values 1 to 6, so the loop runs over the numbers and casts
  // them. The failure message converts to int because a uint8_t would be printed as a character.
  for (uint8_t origine = 1; origine <= 6; ++origine)
    EXPECT_NE(zones.NumeroArticleDOrigineCreationSaufUtilisateur(static_cast<OZ>(origine)), 0u) << int{origine};
  // The record is cleared so that what follows concerns the second pass alone: it must find the
  // six by origin and call nothing.
  f.Services.Appels.clear();
  f.Base.NetXi("ZONE")->GererArticlesInitiaux(false);
  EXPECT_TRUE(f.Services.Appels.empty());

  // A user's "PU Secteur" is created before the pass in both modes. It must be given the
  // predefined origin while keeping its article number, even in the mode that creates nothing.
  for (const bool chercherSeulement : {true, false}) {
    SCOPED_TRACE(chercherSeulement);
    TGeographie g;
    TypeZone z;
    g.Base.BaseXi->FZone->InitialiserArticle(z);
    z.Libelle = TypeChaineCourte20("PU Secteur");
    const uint32_t utilisateur = g.Base.BaseXi->FZone->CreerCS(z);
    g.Base.NetXi("ZONE")->GererArticlesInitiaux(chercherSeulement);
    EXPECT_EQ(g.Base.BaseXi->FZone->Get(utilisateur).OrigineCreation, OZ::OCZ_Pre_PUSecteur);
    EXPECT_EQ(g.Base.BaseXi->FZone->NumeroArticleDOrigineCreationSaufUtilisateur(OZ::OCZ_Pre_PUSecteur), utilisateur);
    // Searching leaves the single adopted zone; creating adds the five others, 1 + 5 = 6. A count
    // of 7 would mean that the adopted zone had been made a second time.
    EXPECT_EQ(g.Base.BaseXi->FZone->NombreArticles(), chercherSeulement ? 1u : 6u);
    for (const std::string& appel : g.Services.Appels) EXPECT_NE(appel, "Zone.Creer PU Secteur");
  }

  // Six recorded attempts and an empty table: a failure on one zone does not stop the next from
  // being tried, and no exception leaves GererArticlesInitiaux.
  TGeographie echec;
  echec.Services.Echec = true;
  echec.Base.NetXi("ZONE")->GererArticlesInitiaux(false);
  EXPECT_EQ(echec.Services.Appels.size(), 6u);
  EXPECT_EQ(echec.Base.BaseXi->FZone->NombreArticles(), 0u);
}

// The converter of town labels and department codes.
TEST(ConvertisseurVilleDepartement, PlacesAreCutIntoTownAndDepartment) {
  // The result tells whether a town was found, not whether the text was well formed: "(69)" gives
  // the department but returns false, while "Lyon (69" returns true and drops the unclosed part.
  // Blanks are trimmed outside and inside the parentheses. A closing parenthesis placed before the
  // opening one does not delimit a code, so "Lyon )69(" keeps ")69" in the town.
  const struct {
    const char* Lieu;
    const char* Ville;
    const char* Departement;
    bool Resultat;
  } cas[] = {
      {"Lyon (69)", "Lyon", "69", true},
      {"  Saint-Denis   ( 93 ) ", "Saint-Denis", "93", true},
      {"Lyon", "Lyon", "", true},
      {"Lyon (69", "Lyon", "", true},
      {"(69)", "", "69", false},
      {"", "", "", false},
      {"   ", "", "", false},
      {"Lyon )69(", "Lyon )69", "", true},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Lieu);
    // Both outputs start with a value that no row expects, so one that DecouperLieu left unwritten
    // would make the row fail, including where an empty string is expected.
    std::string ville = "x";
    std::string departement = "y";
    EXPECT_EQ(TConvertisseurVilleDepartement::DecouperLieu(c.Lieu, ville, departement), c.Resultat);
    EXPECT_EQ(ville, c.Ville);
    EXPECT_EQ(departement, c.Departement);
  }
}

// The steps below share one base and build on each other: the department and town created by the
// first conversion are found again by the later ones. The calls are cleared between steps so that
// each list covers its own step.
TEST(ConvertisseurVilleDepartement, TownsAndDepartmentsFoundOrCreated) {
  TGeographie f;
  TXiVille& villes = *f.Base.BaseXi->FVille;
  TConvertisseurVilleDepartement convertisseur(f.Base.BaseXi);
  // The starting 9 matches no article of this empty base, so the checks on the codes and
  // departments below depend on the converter writing both outputs.
  uint32_t departement = 9;
  uint32_t ville = 9;

  // A place: the department "069" created with an empty label, the town in it.
  convertisseur.ConvertirDepuisLieu("Lyon (69)", departement, ville);
  // The trailing blank in the first call is the separator before an empty label. The 1 after
  // "Lyon" is the number of the department just created, so the department has to be made before
  // the town.
  EXPECT_EQ(f.Services.Appels, (std::vector<std::string>{"Departement.Creer 069 ", "Ville.Creer Lyon 1"}));
  EXPECT_EQ(f.Code(departement), "069");
  EXPECT_EQ(villes.Get(ville).NumeroDepartement, departement);
  // Found the second time.
  f.Services.Appels.clear();
  uint32_t departement2 = 0;
  uint32_t ville2 = 0;
  // The same pair arrives in another form: " 69" is normalised to "069" before the search, so it
  // leads to the existing department and no service is called.
  convertisseur.ConvertirDepuisLibelles(" 69", "Lyon", departement2, ville2);
  EXPECT_TRUE(f.Services.Appels.empty());
  EXPECT_EQ(departement2, departement);
  EXPECT_EQ(ville2, ville);

  // A town without department receives the one given; a town of another department is not moved: a
  // second town of that label is made.
  const uint32_t sansDepartement = f.Ville("Bron", 0);
  // "Vienne" is tied to a third-party department, "086", and both are made directly in the model
  // so that they do not appear among the calls.
  const uint32_t ailleurs = f.Ville("Vienne", f.Departement("086"));
  f.Services.Appels.clear();
  convertisseur.ConvertirDepuisLibelles("69", "Bron", departement2, ville2);
  EXPECT_EQ(ville2, sansDepartement);
  EXPECT_EQ(villes.Get(sansDepartement).NumeroDepartement, departement);
  // The label alone is not enough to identify a town: the existing "Vienne" belongs to "086", so
  // it does not match "069" and must keep its own department.
  convertisseur.ConvertirDepuisLibelles("069", "Vienne", departement2, ville2);
  EXPECT_NE(ville2, ailleurs);
  EXPECT_EQ(villes.Get(ville2).NumeroDepartement, departement);
  // "Bron" leads to a change of department and "Vienne" to a creation, each receiving the number
  // of department "069". No department is created in this step.
  EXPECT_EQ(f.Services.Appels,
            (std::vector<std::string>{
                "Ville.ModifierDepartement " + std::to_string(sansDepartement) + " " + std::to_string(departement),
                "Ville.Creer Vienne " + std::to_string(departement)}));

  // A code only: the department and no town; a label only: the town without department.
  f.Services.Appels.clear();
  // An empty town label still leaves the department to be handled: "2a" is created as "2A", and
  // the town output is set to 0.
  convertisseur.ConvertirDepuisLibelles("2a", "", departement2, ville2);
  EXPECT_EQ(f.Code(departement2), "2A");
  EXPECT_EQ(ville2, 0u);
  convertisseur.ConvertirDepuisLieu("Annecy", departement2, ville2);
  EXPECT_EQ(departement2, 0u);
  EXPECT_EQ(villes.Get(ville2).NumeroDepartement, 0u);
  // As a place, a code alone gives nothing, unlike the same kind of input passed as separate
  // labels above. DecouperLieu returns false for it, and the list below shows that no department
  // "074" was asked for.
  convertisseur.ConvertirDepuisLieu("(74)", departement2, ville2);
  EXPECT_EQ(departement2, 0u);
  EXPECT_EQ(ville2, 0u);
  EXPECT_EQ(f.Services.Appels, (std::vector<std::string>{"Departement.Creer 2A ", "Ville.Creer Annecy 0"}));

  // The services' failures are swallowed: nothing is given.
  f.Services.Echec = true;
  // The outputs still hold the zeros of the previous conversion, so the count of calls is what
  // shows that this one was really attempted.
  convertisseur.ConvertirDepuisLieu("Nantes (44)", departement2, ville2);
  EXPECT_EQ(departement2, 0u);
  EXPECT_EQ(ville2, 0u);
  // The list was not cleared after the last comparison: two calls from that step plus two failed
  // attempts make four, so the first failure does not stop the conversion from trying again.
  EXPECT_EQ(f.Services.Appels.size(), 4u);
}

// The seeds of fuzz/storage_tables_communes_fuzz.cpp for the geography, establishment, discipline,
// national structure, family and guardian tables (first bytes 135 to 183, in the order of its cases),
// written into the folder named by NV_CORPUS_STOCKAGE_TABLES_COMMUNES.
TEST(StockageGeographie, DISABLED_WriteFuzzSeeds) {
  // GoogleTest skips this test by default because of its DISABLED_ prefix. The assertion ends it
  // before a null pointer is used to build the paths, and the folder has to exist beforehand.
  const char* dossier = std::getenv("NV_CORPUS_STOCKAGE_TABLES_COMMUNES");
  ASSERT_NE(dossier, nullptr);
  // Covers the common shape of a seed: Ident 1 at offset 0 and one text at offset 4, the remaining
  // bytes being left as TRecord fills them. Records that need other offsets are written out in
  // full.
  const auto bloc = [](size_t ATaille, const std::string& ANom) {
    return TRecord(ATaille).A(0, Entier(1)).A(4, ANom).Octets;
  };
  const std::string un = Entete(1, 1);
  // The position in this list is part of the data, since it gives the first byte of the seed.
  // Inserting or moving an entry shifts the byte of those after it, which would then no longer
  // match the cases of the fuzzer. Current layouts are wrapped by Marque, as are those of the
  // marks product before 12; the older ones of this product, and of the marks product before 10 or
  // 11, are stored bare.
  const std::vector<std::pair<const char*, std::string>> graines = {
      {"departement_courant.bin", Marque(bloc(74, Large(u"069")))},
      {"departement_tbx_avant_12.bin", Marque(bloc(72, Large(u"5")))},
      {"departement_tbx_avant_11.bin", bloc(40, Ansi("2A"))},
      {"ville_courante.bin", Marque(Entier(1) + Compte("Lyon") + Entier(0) + Compte("69123"))},
      {"ville_zyv_avant_1400.bin", bloc(36, Ansi("Lyon"))},
      {"ville_zyv_avant_1500.bin", TRecord(48).A(0, Entier(1)).A(4, Ansi("Lyon")).A(35, Ansi("69")).Octets},
      {"ville_zyv_avant_1600.bin", TRecord(86).A(0, Entier(1)).A(4, Large(u"Lyon")).A(66, Large(u"69")).Octets},
      {"zone_courante.bin", Marque(TRecord(47).A(0, Entier(1)).A(5, Large(u"PU Secteur")).Octets)},
      {"zone_tbx_avant_11.bin", bloc(28, Ansi("PU Secteur"))},
      {"zone_tbx_avant_12.bin", Marque(bloc(46, Large(u"PU Secteur")))},
      {"coordonnees_courantes.bin",
       Marque(Entier(1) + Compte("1 rue A") + Compte("") + Compte("") + Compte("") + Compte("69001") + Entier(0) +
              Entier(0) + Entier(0) + H("00") + Compte("") + Compte("+33") + Compte("06") + H("00") + Compte("") +
              Compte("a@b.fr") + H("01") + H("01") + Compte(""))},
      {"genre_etablissement_courant.bin", Marque(TRecord(57).A(0, Entier(1)).A(5, Large(u"LYCEE")).Octets)},
      {"genre_etablissement_zyv_avant_1600.bin", bloc(56, Large(u"LYCEE"))},
      {"genre_etablissement_zyv_avant_1500.bin", bloc(32, Ansi("LYCEE"))},
      {"etablissement_courant.bin",
       Marque(Entier(1) + Compte("Lycée") + Compte("") + Compte("") + Entier(0) + Entier(0) + H("01") +
              Compte("0690001A") + Compte("Lyon") + Entier(0) + Entier(0))},
      {"etablissement_base_courant.bin", Marque(Entier(1) + Entier(0) + H("00") + Double(0) + Compte("") + Entier(0) +
                                                Entier(0) + Compte("") + Compte("") + Entier(1) + Compte(""))},
      {"etablissement_base_avant_1602.bin", Marque(Entier(1) + Entier(0) + H("00") + Double(0) + Compte("") +
                                                   Entier(0) + Entier(0) + Compte("") + Compte("") + Entier(1))},
      {"discipline_gep_courante.bin", Marque(bloc(38, Large(u"L0422")))},
      {"discipline_gep_zyv_avant_1600.bin", bloc(39, Large(u"L0422"))},
      {"discipline_gep_zyv_avant_1500.bin", bloc(24, Ansi("L0422"))},
      {"discipline_courante.bin", Marque(bloc(58, Large(u"LETTRES")))},
      {"discipline_zyv_avant_1500.bin", bloc(56, Ansi("LETTRES"))},
      {"discipline_tbx_avant_12.bin", Marque(bloc(54, Large(u"SVT")))},
      {"discipline_tbx_avant_11.bin", bloc(32, Ansi("SVT"))},
      {"division_gep_courante.bin", Marque(TRecord(66).A(0, Entier(1)).A(4, Large(u"2A")).A(58, Entier(1)).Octets)},
      {"division_gep_zyv_avant_1600.bin", TRecord(66).A(0, Entier(1)).A(4, Large(u"2A")).A(58, Entier(7)).Octets},
      {"division_gep_zyv_avant_1500.bin", TRecord(52).A(0, Entier(1)).A(4, Ansi("2A")).A(44, Entier(7)).Octets},
      {"groupe_gep_courant.bin", Marque(TRecord(61).A(0, Entier(1)).A(4, Large(u"LATIN")).A(53, Entier(1)).Octets)},
      {"groupe_gep_zyv_avant_1600.bin", TRecord(61).A(0, Entier(1)).A(4, Large(u"LATIN")).A(53, Entier(7)).Octets},
      {"groupe_gep_zyv_avant_1500.bin", TRecord(44).A(0, Entier(1)).A(4, Ansi("LATIN")).A(36, Entier(7)).Octets},
      {"situation_courante.bin", Marque(Entier(1) + Compte("Mariés") + Compte("MAR") + Compte("2"))},
      {"situation_zyv_avant_1500.bin", bloc(60, Ansi("Mari\xE9s"))},
      {"situation_zyv_avant_1600.bin", bloc(114, Large(u"Mariés"))},
      {"situation_tbx_avant_10.bin", bloc(52, Ansi("MAR"))},
      {"situation_tbx_avant_11.bin", bloc(60, Ansi("Mari\xE9s"))},
      {"situation_tbx_avant_12.bin", Marque(bloc(112, Large(u"Mariés")))},
      {"profession_courante.bin", Marque(bloc(114, Large(u"Employé")))},
      {"profession_zyv_avant_1500.bin", bloc(60, Ansi("Employ\xE9"))},
      {"profession_zyv_avant_1600.bin", bloc(114, Large(u"Employé"))},
      {"profession_tbx_avant_11.bin", bloc(60, Ansi("Employ\xE9"))},
      {"relation_profession_situation_courante.bin", Marque(Entier(1) + Entier(1) + Entier(1))},
      {"relation_profession_situation_zyv_avant_1500.bin", Entier(1) + Entier(1) + Entier(1)},
      {"relation_profession_situation_tbx_avant_11.bin", Entier(1) + Entier(1) + Entier(1)},
      {"responsable_courant.bin", Marque(Entier(1) + Compte("Martin") + Compte("Anne") + Entier(0) + Entier(0) +
                                         Entier(0) + Entier(0) + Entier(0) + H("00") + H("00") + Entier(0) + Entier(0) +
                                         Entier(0) + Entier(1) + Entier(2) + Entier(0) + Entier(0))},
      {"responsable_zyv_avant_1400.bin", TRecord(348).A(0, Entier(1)).A(4, Ansi("Martin")).A(51, Ansi("1 rue")).Octets},
      {"responsable_zyv_avant_1402.bin", TRecord(360).A(0, Entier(1)).A(4, Ansi("Martin")).A(51, Ansi("1 rue")).Octets},
      {"responsable_zyv_avant_1500.bin", TRecord(364).A(0, Entier(1)).A(4, Ansi("Martin")).A(51, Ansi("1 rue")).Octets},
      {"responsable_zyv_avant_1600.bin",
       TRecord(667).A(0, Entier(1)).A(4, Large(u"Martin")).A(98, Large(u"1 rue")).Octets},
      {"responsable_tbx_avant_12.bin",
       Marque(TRecord(1021).A(0, Entier(1)).A(4, Large(u"Martin")).A(394, Large(u"Lyon")).Octets)},
  };
  // Guards the numbering: 49 entries starting at 135 end at 135 + 48 = 183. An entry added or
  // forgotten stops the test before any seed is written.
  ASSERT_EQ(graines.size(), 49u);
  // Each seed is the selecting byte, the shared header for one record, then the record. Entry 0 is
  // written with 135, which is 87 in hexadecimal; the cast to char keeps that bit pattern even
  // where char is signed. Binary mode keeps bytes equal to a line feed from being translated.
  for (size_t i = 0; i < graines.size(); ++i)
    std::ofstream(std::string(dossier) + "/" + graines[i].first, std::ios::binary)
        << std::string(1, static_cast<char>(135 + i)) << un << graines[i].second;
}

}  // namespace NV_FICHIER
}  // namespace nv::test
