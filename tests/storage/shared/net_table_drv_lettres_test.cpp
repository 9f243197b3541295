// Storage of the letters: the current layouts byte for byte (fixtures built by hand from their tables)
// and back, cut at any byte; the class chosen at each version boundary; the older letters and templates
// of both products converted (genres, categories, origins, targets, the documents made external files,
// a file name that would leave its folder refused); the predefined templates found, refreshed or created
// from the letter-templates folder; the integer of the visibility options.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "core/empreintes.h"
#include "core/support/dossier_temporaire.h"
#include "core/support/octets.h"
#include "core/support/versions.h"
#include "kernel/support/identifiants_doubles.h"
#include "model/shared/messages_cp.h"
#include "model/shared/support/cles_references.h"
#include "model/shared/support/configuration_fichiers_essai.h"
#include "model/shared/table_cp_fichier_externe.h"
#include "model/shared/table_cp_lettres.h"
#include "model/shared/table_drv_professeur.h"
#include "model/shared/table_drv_responsable.h"
#include "storage/shared/net_table_cp_fichier_externe.h"
#include "storage/shared/net_table_drv_lettres.h"
#include "storage/shared/support/base_tables_communes_essai.h"
#include "storage/shared/support/conformite_stockage.h"
#include "storage/shared/support/records_stockes.h"
#include "storage/shared/support/services_messages_essai.h"

namespace nv::test {
namespace NV_FICHIER {

// Checks stored templates and sent letters against hand-built bytes, in the current layouts and in
// the older ones of two products. Templates refer to external files, and letters to both files and
// templates, so data are read in that order or the referenced articles are created first. Most
// tests build one record, read it with Lire into a fresh TStockageTables of the chosen product and
// version, then look at the article found by its Ident, the error text and the calls noted by the
// file service. The last group drives the manager of predefined templates on temporary folders
// instead.
const std::vector<TNetBaseTables::TInstanciation> Tables = {&TInstanciateurFichierExterneDRV::Instancier,
                                                            &TInstanciateurLettreType::Instancier,
                                                            &TInstanciateurLettreEnvoyee::Instancier};

TFabriqueFormatter FormatterTBX() { return Formatter<TNetFormatterEssaiTBX>(); }
// A zero value still gives one byte, which the records need: they are plain concatenations, and a
// lost byte would shift the fields after it.
std::string Octet(uint8_t AValeur) { return std::string(1, static_cast<char>(AValeur)); }

// The current records, field by field in stored order.
std::string NetModele(uint32_t AIdent, int32_t AOrigine, const std::string& ALibelle, int32_t ACategorie,
                      uint32_t ASuivante, uint32_t ADelai, uint32_t AFichier, double ADate, int32_t AGenreD,
                      int32_t AGenreC, bool APropose, uint8_t AProduits, int32_t AOptions, bool APresent) {
  // The label is a counted string, so the fields after it have no fixed offset and the
  // concatenation order is the layout. AProduits is a set on one byte: ZYV alone is 4, ZYV with
  // TAMBRIX is 4 + 8 = 12.
  return Entier(AIdent) + Entier(AOrigine) + Compte(ALibelle) + Entier(ACategorie) + Entier(ASuivante) +
         Entier(ADelai) + Entier(AFichier) + Double(ADate) + Entier(AGenreD) + Entier(AGenreC) + Octet(APropose) +
         Octet(AProduits) + Entier(AOptions) + Octet(APresent);
}
std::string NetLettre(uint32_t AIdent, int32_t AGenreD, const std::string& ANomD, uint32_t AIdentD, int32_t AGenreC,
                      const std::string& ANomC, const std::string& AClasseC, uint32_t AIdentC, int32_t ACategorie,
                      double ADate, uint32_t AFichier, const std::string& ALibelle, uint32_t AModele,
                      uint32_t AProduit) {
  // Four counted strings make the length vary. The addressee and the target are each a genre, a
  // name and an Ident, the target also having a class name. The product at the end is a plain
  // number, not a set: TAMBRIX is 3 here but bit 3, the value 8, in a template's set.
  return Entier(AIdent) + Entier(AGenreD) + Compte(ANomD) + Entier(AIdentD) + Entier(AGenreC) + Compte(ANomC) +
         Compte(AClasseC) + Entier(AIdentC) + Entier(ACategorie) + Double(ADate) + Entier(AFichier) + Compte(ALibelle) +
         Entier(AModele) + Entier(AProduit);
}

// Returns the article number, which is what other articles hold in memory; the stored records hold
// Idents instead. In a new base the first file made has Ident 1 and the second Ident 2, as the
// expected records of the current-layout test rely on.
uint32_t FichierExterne(TBaseXiDrv& ABase, const std::string& AChemin, uint32_t AGenre) {
  TypeFichierExterne f;
  ABase.FFichierExterne->InitialiserArticle(f);
  f.Genre = AGenre;
  f.CheminRelatif = AChemin;
  return ABase.FFichierExterne->CreerCS(f);
}

// Fields not set here keep the values of InitialiserArticle, so a test that depends on the origin,
// the category or the target must set them itself.
uint32_t Modele(TBaseXiDrv& ABase, const std::string& ALibelle, int32_t AGenre, uint32_t AFichier) {
  TypeLettreType m;
  ABase.FLettreType->InitialiserArticle(m);
  m.Libelle = ALibelle;
  m._GenreDestinataire = AGenre;
  m.NumeroFichierExterne = AFichier;
  return ABase.FLettreType->CreerCS(m);
}

TEST(StockageLettres, CurrentLayoutsWrittenFieldByFieldThenReadBack) {
  // Declared first so that it is destroyed last, after the bases whose guardians were made while
  // it was installed.
  TChiffrementTestInstalle chiffrement;
  TStockageTables f(Tables);
  TFabriqueArticles fabrique(*f.BaseXi);
  const uint32_t responsable = fabrique.Creer("TXiResponsable");
  // A number and an Ident are different values: the article below takes the number, the expected
  // record takes this Ident.
  const uint32_t identResponsable = f.BaseXi->FResponsable->NumeroEnIdent(responsable);
  const uint32_t fichier = FichierExterne(*f.BaseXi, "Modele é.COU", GFEX_LettreType);
  const uint32_t envoi = FichierExterne(*f.BaseXi, "Envoi.COU", GFEX_LettreEnvoyee);
  TypeLettreType m;
  f.BaseXi->FLettreType->InitialiserArticle(m);
  m._OrigineCreation = 21;
  m.Libelle = "Convocations é";
  m._Categorie = 17;
  m.DelaiLettreTypeSuivante = 15;
  m.NumeroFichierExterne = fichier;
  m.DateCreation = 45000.5;
  m._GenreDestinataire = 1;
  m._GenreCible = 2;
  m.ProposeeParDefaut = true;
  m.ProduitsUtilisateurs = TypeProduitsMessage{PNV_ZYV, PNV_TAMBRIX};
  m._OptionsVisibilite = 45;
  m.FichierPresent = true;
  const uint32_t modele = f.BaseXi->FLettreType->CreerCS(m);
  TypeLettreEnvoyee l;
  f.BaseXi->FLettreEnvoyee->InitialiserArticle(l);
  l._GenreDestinataire = 1;
  l.NomDestinataire = "Martin Léa";
  l.NumeroDestinataire = responsable;
  l._GenreCible = 5;  // a training-period master: no table, Ident 0 without error
  l.NomCible = "Stage";
  l.NomClasseCible = "3A";
  l.NumeroCible = 77;
  l._Categorie = 17;
  l.DateEnvoi = 45001.25;
  l.NumeroFichierExterne = envoi;
  l.LibelleLettreType = "Convocations é";
  // The template must exist before this line, because the letter refers to it by the number that
  // CreerCS returned.
  l.NumeroLettreType = modele;
  l.ProduitEnvoyeur = PNV_TAMBRIX;
  f.BaseXi->FLettreEnvoyee->CreerCS(l);

  // Next template 0, delay 15, file Ident 1, then genres 1 and 2; 12 is the set of both products
  // and 45 the visibility.
  const std::string modeles =
      Entete(1, 1) + Marque(NetModele(1, 21, "Convocations é", 17, 0, 15, 1, 45000.5, 1, 2, true, 12, 45, true));
  // The target's number 77 is written as 0, since genre 5 has no table to give an Ident. File 2 is
  // "Envoi.COU", template 1 the one just created, and 3 the sending product.
  const std::string lettres = Entete(1, 1) + Marque(NetLettre(1, 1, "Martin Léa", identResponsable, 5, "Stage", "3A", 0,
                                                              17, 45001.25, 2, "Convocations é", 1, 3));
  EXPECT_EQ(Hex(EcrireDonnee(*f.NetXi("LETTRETYPE"), FormatterZYV())), Hex(modeles));
  EXPECT_EQ(Hex(EcrireDonnee(*f.NetXi("LETTREENVOYEE"), FormatterZYV())), Hex(lettres));

  // Read into another base holding the same people and files: the same records, written the same.
  TStockageTables g(Tables);
  // The guardian and the files are created in the same order as in the first base, so that the
  // Idents in the two records designate the same things here.
  TFabriqueArticles fabriqueG(*g.BaseXi);
  fabriqueG.Creer("TXiResponsable");
  FichierExterne(*g.BaseXi, "Modele é.COU", GFEX_LettreType);
  FichierExterne(*g.BaseXi, "Envoi.COU", GFEX_LettreEnvoyee);
  g.NetBase->ActiverEtatBase(ebEnChargementDepuisStream);
  // Templates go first: the letter names template 1, which has to be in the base when its
  // reference is looked up.
  ASSERT_EQ(Lire(g.NetXi("LETTRETYPE"), modeles), "");
  ASSERT_EQ(Lire(g.NetXi("LETTREENVOYEE"), lettres), "");
  const TypeLettreType lu = ArticlesParIdent(*g.BaseXi->FLettreType).at(1);
  EXPECT_EQ(lu.ProduitsUtilisateurs, (TypeProduitsMessage{PNV_ZYV, PNV_TAMBRIX}));
  EXPECT_TRUE(lu.EstExtrait);
  EXPECT_TRUE(lu.FichierPresent);
  const TypeLettreEnvoyee lue = ArticlesParIdent(*g.BaseXi->FLettreEnvoyee).at(1);
  // The 77 is lost for good: the record held 0, and the read of this genre reported nothing.
  EXPECT_EQ(lue.NumeroCible, 0u);
  EXPECT_EQ(lue.ProduitEnvoyeur, PNV_TAMBRIX);
  // Writing from the second base gives the same bytes, so what was read lost nothing that the
  // layouts store.
  EXPECT_EQ(EcrireDonnee(*g.NetXi("LETTRETYPE"), FormatterZYV()), modeles);
  EXPECT_EQ(EcrireDonnee(*g.NetXi("LETTREENVOYEE"), FormatterZYV()), lettres);
  VerifierStockage(*g.BaseXi->FLettreEnvoyee, *g.NetXi("LETTREENVOYEE"), FormatterZYV());
}

// An addressee of a genre whose table the base lacks (pupils in a shared base alone), or of Ident 0,
// Ident, is read as 0 with the unresolved-reference error; the article is kept.
TEST(StockageLettres, ReferencesByGenreAreMandatory) {
  TStockageTables f(Tables);
  FichierExterne(*f.BaseXi, "Envoi.COU", GFEX_LettreEnvoyee);
  // The first letter has genre 2 (a pupil) with Ident 5, the second genre 0 (a teacher) with Ident
  // 0. Both use the file created above, so that their file reference is resolved.
  const std::string lettres = Entete(2, 2) + Marque(NetLettre(1, 2, "Eleve", 5, 6, "", "", 0, 10, 1, 1, "", 0, 2)) +
                              Marque(NetLettre(2, 0, "Prof", 0, 0, "", "", 0, 10, 1, 1, "", 0, 2));
  const std::string erreur = Lire(f.NetXi("LETTREENVOYEE"), lettres);
  // "nil" stands where the class name would be, because no table answers for that genre; the
  // teacher's error names its class since that table does exist.
  EXPECT_NE(erreur.find("Article inexistant nil - IDENT = 5"), std::string::npos) << erreur;
  EXPECT_NE(erreur.find("Article inexistant TXiProfesseur - IDENT = 0"), std::string::npos) << erreur;
  EXPECT_EQ(f.BaseXi->FLettreEnvoyee->NombreArticles(), 2u);
}

TEST(StockageLettres, TheLayoutFollowsTheProductAndVersion) {
  // The ZYV layouts change before the number in the class name: "Avant15_0_0" ends at 14.0.99 and
  // "Avant16_0_0" at 15.0.99, which is why the rows go in pairs around 98 and 99. Letters have one
  // boundary more than templates in each product: 14.0.2 for ZYV and 10.0.0 for TBX. DRV takes the
  // current classes even at version 9.
  const struct {
    TypeProduitNorvane Produit;
    TypeVersion Version;
    const char* Modele;
    const char* Lettre;
    int32_t TailleLettre;
  } cas[] = {
      {PNV_ZYV, Version("ZYV", 14, 0, 1, 9), "TNetLettreTypeZYVAvant15_0_0", "TNetLettreEnvoyeeZYVAvant14_0_2", 96},
      {PNV_ZYV, Version("ZYV", 14, 0, 2, 0), "TNetLettreTypeZYVAvant15_0_0", "TNetLettreEnvoyeeZYVAvant15_0_0", 336},
      {PNV_ZYV, Version("ZYV", 14, 0, 98, 0), "TNetLettreTypeZYVAvant15_0_0", "TNetLettreEnvoyeeZYVAvant15_0_0", 336},
      {PNV_ZYV, Version("ZYV", 14, 0, 99, 0), "TNetLettreTypeZYVAvant16_0_0", "TNetLettreEnvoyeeZYVAvant16_0_0", 636},
      {PNV_ZYV, Version("ZYV", 15, 0, 98, 0), "TNetLettreTypeZYVAvant16_0_0", "TNetLettreEnvoyeeZYVAvant16_0_0", 636},
      {PNV_ZYV, Version("ZYV", 15, 0, 99, 0), "TNetLettreTypeDrv", "TNetLettreEnvoyeeDrv", 57},
      {PNV_TAMBRIX, Version("TBX", 9, 9, 9, 0), "TNetLettreTypeTBXAvant11_0_0", "TNetLettreEnvoyeeTBXAvant10_0_0", 89},
      {PNV_TAMBRIX, Version("TBX", 10, 5, 0, 0), "TNetLettreTypeTBXAvant11_0_0", "TNetLettreEnvoyeeTBXAvant11_0_0", 90},
      {PNV_TAMBRIX, Version("TBX", 11, 0, 0, 0), "TNetLettreTypeDrv", "TNetLettreEnvoyeeDrv", 57},
      {PNV_DRAVON, Version("DRV", 9, 0, 0, 0), "TNetLettreTypeDrv", "TNetLettreEnvoyeeDrv", 57},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Lettre);
    TStockageTables f(Tables, c.Produit, c.Version);
    // Checked before use, since the lines below dereference both pointers.
    ASSERT_NE(f.NetXi("LETTRETYPE"), nullptr);
    ASSERT_NE(f.NetXi("LETTREENVOYEE"), nullptr);
    EXPECT_EQ(f.NetXi("LETTRETYPE")->ClassName(), c.Modele);
    EXPECT_EQ(f.NetXi("LETTREENVOYEE")->ClassName(), c.Lettre);
    EXPECT_EQ(f.NetXi("LETTREENVOYEE")->TailleNetArticle(), c.TailleLettre);
  }
}

// This product's older sent letters (block records built from the layout tables).
std::string Lettre14(uint32_t AIdent, uint8_t AGenre, uint8_t ACategorie, uint32_t AIdentD, double ADate,
                     const std::string& AFichier, uint32_t AModele) {
  // An aligned record: the Ident at 8 follows two unused bytes and the date waits until 16. The
  // file name at 75 has 13 bytes before the template's Ident at 88, and four unused bytes complete
  // 96. Bytes 24 to 74 are left unset by this builder.
  return TRecord(96)
      .A(0, Entier(AIdent))
      .A(4, Octet(AGenre))
      .A(5, Octet(ACategorie))
      .A(8, Entier(AIdentD))
      .A(16, Double(ADate))
      .A(75, Ansi(AFichier))
      .A(88, Entier(AModele))
      .Octets;
}
std::string Lettre15(uint32_t AIdent, uint8_t AGenre, uint8_t ACategorie, uint32_t AIdentD, double ADate,
                     const std::string& AFichier, uint32_t AModele) {
  // The same as Lettre14 up to the file name, which has 257 bytes, 75 to 331; this moves the
  // template's Ident to 332.
  return TRecord(336)
      .A(0, Entier(AIdent))
      .A(4, Octet(AGenre))
      .A(5, Octet(ACategorie))
      .A(8, Entier(AIdentD))
      .A(16, Double(ADate))
      .A(75, Ansi(AFichier))
      .A(332, Entier(AModele))
      .Octets;
}
std::string Lettre16(uint32_t AIdent, uint8_t AGenre, uint8_t ACategorie, uint32_t AIdentD, double ADate,
                     const std::u16string& AFichier, uint32_t AModele) {
  // Without padding the Ident moves to 6 and the date to 10, so code that patches a record must
  // know which layout it has. The name has 512 bytes from 120, or 256 UTF-16 units.
  return TRecord(636)
      .A(0, Entier(AIdent))
      .A(4, Octet(AGenre))
      .A(5, Octet(ACategorie))
      .A(6, Entier(AIdentD))
      .A(10, Double(ADate))
      .A(120, Large(AFichier))
      .A(632, Entier(AModele))
      .Octets;
}

// The categories of this product's older letters, by layout, and the target they give a guardian.
TEST(StockageLettres, OlderLettersOfThisProduct) {
  TChiffrementTestInstalle chiffrement;
  // The category byte has no meaning without its layout: 20 comes from 5 in the first layout and
  // from 6 in the last one. Category 20 makes the guardian the target too (genre 1); the other
  // categories here give a pupil target (genre 2) without a number.
  const struct {
    TypeVersion Version;
    std::string Record;
    int32_t Categorie;
    int32_t GenreCible;
  } cas[] = {
      {Version("ZYV", 14, 0, 1, 9), Lettre14(1, 1, 5, 0, 40000, "A.DOC", 0), 20, 1},
      {Version("ZYV", 14, 0, 1, 9), Lettre14(1, 1, 1, 0, 40000, "A.DOC", 0), 17, 2},
      {Version("ZYV", 14, 0, 1, 9), Lettre14(1, 1, 9, 0, 40000, "A.DOC", 0), 16, 2},
      {Version("ZYV", 14, 0, 2, 0), Lettre15(1, 1, 3, 0, 40000, "A.DOC", 0), 18, 2},
      {Version("ZYV", 15, 0, 98, 0), Lettre16(1, 1, 6, 0, 40000, u"A.DOC", 0), 20, 1},
      {Version("ZYV", 15, 0, 98, 0), Lettre16(1, 1, 0, 0, 40000, u"A.DOC", 0), 15, 2},
      {Version("ZYV", 15, 0, 98, 0), Lettre16(1, 1, 7, 0, 40000, u"A.DOC", 0), 1, 2},
      {Version("ZYV", 15, 0, 98, 0), Lettre16(1, 1, 8, 0, 40000, u"A.DOC", 0), 10, 2},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Categorie);
    TStockageTables f(Tables, PNV_ZYV, c.Version);
    TFabriqueArticles fabrique(*f.BaseXi);
    // The guardian has to be created before the read, and the Ident is known only then, which is
    // why the table's records carry 0 in that place.
    const uint32_t responsable = fabrique.Creer("TXiResponsable");
    std::string record = c.Record;
    // The guardian's Ident where the layout keeps the addressee's.
    record.replace(c.Record.size() == 636 ? 6 : 8, 4, Entier(f.BaseXi->FResponsable->NumeroEnIdent(responsable)));
    Lire(f.NetXi("LETTREENVOYEE"), Entete(1, 1) + record);
    ASSERT_EQ(f.BaseXi->FLettreEnvoyee->NombreArticles(), 1u);
    const TypeLettreEnvoyee l = ArticlesParIdent(*f.BaseXi->FLettreEnvoyee).at(1);
    EXPECT_EQ(l._Categorie, c.Categorie);
    EXPECT_EQ(l._GenreDestinataire, 1);
    EXPECT_EQ(l.NumeroDestinataire, responsable);
    EXPECT_EQ(l._GenreCible, c.GenreCible);
    // When the guardian is the target, number and name are copied from the addressee; a pupil
    // target is left with number 0 and no name, as the older record does not say which pupil.
    EXPECT_EQ(l.NumeroCible, c.GenreCible == 1 ? responsable : 0u);
    EXPECT_EQ(l.NomCible, c.GenreCible == 1 ? l.NomDestinataire : "");
    EXPECT_EQ(l.ProduitEnvoyeur, PNV_ZYV);
    EXPECT_DOUBLE_EQ(l.DateEnvoi, 40000);
    // One request to the file service, for the name as stored, with 3 for a sent letter; the
    // template tests see 2 in the same place.
    EXPECT_EQ(f.Service->Appels, (std::vector<std::string>{"Creer A.DOC 3"}));
    EXPECT_NE(l.NumeroFichierExterne, 0u);
  }
}

// A letter's template: the template's label, or a default record's when the Ident designates none; an
// old addressee genre outside 0-2 becomes a teacher.
TEST(StockageLettres, OlderLettersTakeTheirTemplatesLabel) {
  TStockageTables f(Tables, PNV_ZYV, Version("ZYV", 15, 0, 0, 0));
  const uint32_t modele = Modele(*f.BaseXi, "Relance", 0, FichierExterne(*f.BaseXi, "R.COU", GFEX_LettreType));
  // The record needs the Ident, while the article read back is compared with the number.
  const uint32_t ident = f.BaseXi->FLettreType->NumeroEnIdent(modele);
  TypeLettreType defaut;
  // The expected label is taken from a newly initialised template, so the test follows the default
  // label whatever it is.
  f.BaseXi->FLettreType->InitialiserArticle(defaut);
  Lire(f.NetXi("LETTREENVOYEE"),
       Entete(2, 2) + Lettre16(1, 0, 3, 0, 1, u"A.DOC", ident) + Lettre16(2, 4, 3, 0, 1, u"B.DOC", 999));
  const auto lues = ArticlesParIdent(*f.BaseXi->FLettreEnvoyee);
  EXPECT_EQ(lues.at(1).NumeroLettreType, modele);
  EXPECT_EQ(lues.at(1).LibelleLettreType, "Relance");
  EXPECT_EQ(lues.at(2).NumeroLettreType, 0u);
  EXPECT_EQ(lues.at(2).LibelleLettreType, defaut.Libelle);
  EXPECT_EQ(lues.at(2)._GenreDestinataire, 0);
  // Byte 3 gives 10 in this layout, whereas the 14.0.2 layout turns the same 3 into 18.
  EXPECT_EQ(lues.at(2)._Categorie, 10);
}

// A file name read from an older record that would leave its folder is refused for its record: no
// external file asked for, the error reported, the letter kept.
TEST(StockageLettres, FileNamesLeavingTheirFolderAreRefused) {
  // Four ways out of the folder: a parent step, an absolute path, a drive letter, and a path that
  // goes down once and up twice, so that it ends one level above its start.
  for (const std::string nom : {"../x", "/etc/passwd", "C:\\x.doc", "a/../../x"}) {
    SCOPED_TRACE(nom);
    TStockageTables f(Tables, PNV_ZYV, Version("ZYV", 14, 0, 2, 0));
    const std::string erreur = Lire(f.NetXi("LETTREENVOYEE"), Entete(1, 1) + Lettre15(1, 2, 1, 0, 1, nom, 0));
    ASSERT_EQ(f.BaseXi->FLettreEnvoyee->NombreArticles(), 1u);
    EXPECT_EQ(ArticlesParIdent(*f.BaseXi->FLettreEnvoyee).at(1).NumeroFichierExterne, 0u);
    // The refusal comes before the service is asked, so no external file is requested under that
    // name.
    EXPECT_TRUE(f.Service->Appels.empty());
    EXPECT_NE(erreur.find("Nom de fichier de courrier refusé : " + nom), std::string::npos) << erreur;
  }
}

// A failing external-file service leaves the document's file 0; the read goes on (the teachers of Ident
// 0 are the only errors).
TEST(StockageLettres, AFailingFileServiceLeavesNoFile) {
  TStockageTables f(Tables, PNV_ZYV, Version("ZYV", 14, 0, 2, 0));
  f.Service->Echec = true;
  // Two letters are needed: the second shows that a failure on the first does not stop the read.
  const std::string erreur = Lire(f.NetXi("LETTREENVOYEE"), Entete(2, 2) + Lettre15(1, 0, 1, 0, 1, "A.DOC", 0) +
                                                                Lettre15(2, 0, 1, 0, 1, "B.DOC", 0));
  // The failure itself leaves no message about a file in the text; the 0 in the article is its
  // trace.
  EXPECT_EQ(erreur.find("fichier"), std::string::npos) << erreur;
  // The calls are noted even when they fail, so both names appear here.
  EXPECT_EQ(f.Service->Appels, (std::vector<std::string>{"Creer A.DOC 3", "Creer B.DOC 3"}));
  const auto lues = ArticlesParIdent(*f.BaseXi->FLettreEnvoyee);
  ASSERT_EQ(lues.size(), 2u);
  EXPECT_EQ(lues.at(2).NumeroFichierExterne, 0u);
}

// The marks product's letters: the target from the old genre; only a guardian is looked up, any other
// genre is reported; the stored name is the addressee's only for a pupil's letter.
std::string LettreTBX(size_t ATaille, uint32_t AIdent, uint8_t AGenre, uint32_t APersonne, uint32_t AModele,
                      const std::string& ANom, uint8_t AGenreLettre) {
  // Nothing is aligned: the person's Ident is at 9, the date at 13, the template at 21. Bytes 0 to
  // 3 are not filled, since the letter's Ident starts at 4. The name has 51 bytes from 25 and the
  // file name 13 from 76, which ends at 88; only the 90-byte layout has a byte left for the
  // letter's genre, so AGenreLettre has no effect at 89.
  TRecord r(ATaille);
  r.A(4, Entier(AIdent)).A(8, Octet(AGenre)).A(9, Entier(APersonne)).A(13, Double(2.5)).A(21, Entier(AModele));
  r.A(25, Ansi(ANom)).A(76, Ansi("L.DOC"));
  if (ATaille == 90) r.A(89, Octet(AGenreLettre));
  return r.Octets;
}

TEST(StockageLettres, LettersOfTheMarksProduct) {
  TChiffrementTestInstalle chiffrement;
  // The two genres work separately. The old addressee genre gives the target: 2 the guardian, 0 a
  // pupil, 5 the genre 6, and the unknown 9 falls to 0. The letter's genre gives the category and
  // the addressee: with a pupil, 10 gives addressee 1 and category 10, while 4 gives addressee 2
  // and category 4. The 89-byte rows have no letter genre and take category 20 for a guardian, 10
  // for a pupil.
  const struct {
    size_t Taille;
    uint8_t Genre;
    uint8_t GenreLettre;
    int32_t GenreCible;
    int32_t GenreDestinataire;
    int32_t Categorie;
    bool Erreur;
    std::string NomDestinataire;
  } cas[] = {
      {89, 2, 0, 1, 1, 20, false, ""},
      {89, 0, 0, 2, 1, 10, true, "Durand Paul"},
      {90, 0, 10, 2, 1, 10, true, "Durand Paul"},
      {90, 0, 4, 2, 2, 4, true, "Durand Paul"},
      {90, 2, 13, 1, 1, 21, false, ""},
      {90, 5, 22, 6, 6, 14, true, ""},
      {90, 9, 30, 0, 0, 10, true, ""},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(std::to_string(c.Taille) + " " + std::to_string(c.Genre) + " " + std::to_string(c.GenreLettre));
    // The size fixes the version: 89 bytes are read as 9.5 and 90 bytes as 10.5, on either side of
    // the 10.0.0 boundary.
    TStockageTables f(Tables, PNV_TAMBRIX, Version("TBX", c.Taille == 89 ? 9 : 10, 5, 0, 0));
    TFabriqueArticles fabrique(*f.BaseXi);
    const uint32_t responsable = fabrique.Creer("TXiResponsable");
    const uint32_t ident = f.BaseXi->FResponsable->NumeroEnIdent(responsable);
    const std::string erreur =
        Lire(f.NetXi("LETTREENVOYEE"),
             Entete(1, 1) + LettreTBX(c.Taille, 1, c.Genre, ident, 0, "Durand Paul", c.GenreLettre), FormatterTBX());
    ASSERT_EQ(f.BaseXi->FLettreEnvoyee->NombreArticles(), 1u);
    const TypeLettreEnvoyee l = ArticlesParIdent(*f.BaseXi->FLettreEnvoyee).at(1);
    EXPECT_EQ(l._GenreCible, c.GenreCible);
    EXPECT_EQ(l.NumeroCible, c.GenreCible == 1 ? responsable : 0u);
    EXPECT_EQ(l._GenreDestinataire, c.GenreDestinataire);
    EXPECT_EQ(l._Categorie, c.Categorie);
    EXPECT_EQ(l.NomDestinataire, c.NomDestinataire);
    // The guardian found becomes the target only: the addressee's number is 0 in all rows.
    EXPECT_EQ(l.NumeroDestinataire, 0u);
    EXPECT_EQ(l.ProduitEnvoyeur, PNV_TAMBRIX);
    EXPECT_EQ(erreur.find("Genre destinataire inexistant !") != std::string::npos, c.Erreur) << erreur;
  }
}

// This product's older templates: the origin from the label and old genre, the category by version,
// a guardian's target, the visibility; the external files' configuration made again first.
std::string Modele15(uint32_t AIdent, const std::string& ALibelle, uint8_t ACategorie, uint8_t AGenre) {
  // The label has 41 bytes, 4 to 44, then category and genre are single bytes. The file name fills
  // 47 to 303, so the date falls on 304, a multiple of 8, and the record is completed to 320.
  return TRecord(320)
      .A(0, Entier(AIdent))
      .A(4, Ansi(ALibelle))
      .A(45, Octet(ACategorie))
      .A(46, Octet(AGenre))
      .A(47, Ansi("M.DOC"))
      .A(304, Double(3.5))
      .A(314, Octet(1))
      .Octets;
}
std::string Modele16(uint32_t AIdent, const std::u16string& ALibelle, uint8_t ACategorie, uint8_t AGenre) {
  // The same fields with two-byte characters: 82 bytes for the label, 512 for the file name from
  // 88 to 599. The flag at 610 is the last byte, with no filler after it.
  return TRecord(611)
      .A(0, Entier(AIdent))
      .A(4, Large(ALibelle))
      .A(86, Octet(ACategorie))
      .A(87, Octet(AGenre))
      .A(88, Large(u"M.DOC"))
      .A(600, Double(3.5))
      .A(610, Octet(1))
      .Octets;
}

TEST(StockageLettres, OlderTemplatesOfThisProduct) {
  // The origin needs both the exact label and the genre: "Convocations aux conseils" gives 21, 25
  // or 31 for genres 1, 0 and 2, and 0 for the unknown genre 3 or for a capital in "Conseils".
  // Category byte 1 is 17 before 15 but 16 in the next layout. Visibility is 36 when the addressee
  // becomes a teacher and 45 otherwise; category 20 makes the guardian its own target.
  const struct {
    bool Avant15;
    std::string Record;
    int32_t Origine;
    int32_t Categorie;
    int32_t GenreDestinataire;
    int32_t GenreCible;
    int32_t Options;
  } cas[] = {
      {true, Modele15(1, "Convocations aux conseils", 1, 1), 21, 17, 1, 2, 45},
      {true, Modele15(1, "Convocations aux conseils", 1, 0), 25, 17, 0, 0, 36},
      {true, Modele15(1, "Convocations aux conseils", 1, 2), 31, 17, 2, 2, 45},
      {true, Modele15(1, "Convocations aux conseils", 1, 3), 0, 17, 0, 0, 36},
      {true, Modele15(1, "Convocations aux Conseils", 1, 0), 0, 17, 0, 0, 36},
      {true, Modele15(1, "Lettre sans élève", 5, 1), 0, 20, 1, 1, 45},
      {false, Modele16(1, u"Certificat de scolarité", 3, 2), 32, 10, 2, 2, 45},
      {false, Modele16(1, u"Lettre de remplacement", 1, 0), 24, 16, 0, 0, 36},
      {false, Modele16(1, u"Récapitulatif des absences", 7, 0), 26, 1, 0, 0, 36},
      {false, Modele16(1, u"Lettre de demande de remplacement", 0, 0), 23, 15, 0, 0, 36},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(std::to_string(c.Origine) + " " + std::to_string(c.Categorie));
    TStockageTables f(Tables, PNV_ZYV, Version("ZYV", c.Avant15 ? 14 : 15, 0, 2, 0));
    DossierTemporaire dossier;
    // The returned object counts how often the configuration is made, so it must be installed
    // before the read.
    TInstanciateurFichiersEssai* configuration =
        InstallerConfigurationEssai(*f.BaseXi->FFichierExterne, dossier.Chemin());
    Lire(f.NetXi("LETTRETYPE"), Entete(1, 1) + c.Record);
    // The read makes the configuration again once, for one record.
    EXPECT_EQ(configuration->FNombre, 1);
    const TypeLettreType m = ArticlesParIdent(*f.BaseXi->FLettreType).at(1);
    EXPECT_EQ(m._OrigineCreation, c.Origine);
    EXPECT_EQ(m._Categorie, c.Categorie);
    EXPECT_EQ(m._GenreDestinataire, c.GenreDestinataire);
    EXPECT_EQ(m._GenreCible, c.GenreCible);
    EXPECT_EQ(m._OptionsVisibilite, c.Options);
    EXPECT_EQ(m.ProduitsUtilisateurs, TypeProduitsMessage{PNV_ZYV});
    EXPECT_TRUE(m.ProposeeParDefaut);
    EXPECT_DOUBLE_EQ(m.DateCreation, 3.5);
    EXPECT_FALSE(m.FichierPresent);
    EXPECT_TRUE(m.EstExtrait);
    // 2 asks for a template's file, where the sent letters ask with 3.
    EXPECT_EQ(f.Service->Appels, (std::vector<std::string>{"Creer M.DOC 2"}));
  }
}

// A template or a letter whose older document could not be made an external file (the service failing,
// or a name refused) keeps file 0, and an older guardian's letter its pupil target 0: the base is still
// saved, those Idents written 0; reading that back reports them and keeps the article.
TEST(StockageLettres, WithoutItsDocumentStillSaved) {
  TChiffrementTestInstalle chiffrement;
  for (const bool modele : {true, false}) {
    SCOPED_TRACE(modele ? "LETTRETYPE" : "LETTREENVOYEE");
    const char* donnee = modele ? "LETTRETYPE" : "LETTREENVOYEE";
    TStockageTables f(Tables, PNV_ZYV, Version("ZYV", 14, 0, 2, 0));
    // Set before the read, so that the older document is never turned into an external file and
    // the article keeps file 0.
    f.Service->Echec = true;
    TFabriqueArticles fabrique(*f.BaseXi);
    const uint32_t responsable = fabrique.Creer("TXiResponsable");
    const uint32_t identResponsable = f.BaseXi->FResponsable->NumeroEnIdent(responsable);
    // The teacher's template needs no person; the letter is addressed to the guardian just
    // created, so its addressee is resolved and the file and the pupil target are what remain at
    // 0.
    const std::string record = modele ? Modele15(1, "Convocations aux conseils", 1, 0)
                                      : Lettre15(1, 1, 1, identResponsable, 40000, "A.DOC", 0);
    // The first read reports nothing: neither the failed file nor the missing target gives an
    // error at this stage.
    ASSERT_EQ(Lire(f.NetXi(donnee), Entete(1, 1) + record), "");
    // The records were read as 14.0.2; the version has to change before the write, whose result is
    // compared with the current layouts.
    f.NetBase->SetVersion(VersionEcritureEssai(), false);
    std::string ecrit;
    ASSERT_NO_THROW(ecrit = EcrireDonnee(*f.NetXi(donnee), FormatterZYV()));
    if (!modele) {
      const TypeLettreEnvoyee l = ArticlesParIdent(*f.BaseXi->FLettreEnvoyee).at(1);
      // The name and the label are taken from the article read, because they come from the created
      // guardian and the default template. Genre 1 with category 17 gives target genre 2 and Ident
      // 0; the file and the template are 0 as well.
      const std::string attendu = NetLettre(1, 1, l.NomDestinataire, identResponsable, 2, "", "", 0, 17, 40000, 0,
                                            l.LibelleLettreType, 0, PNV_ZYV);
      EXPECT_EQ(Hex(ecrit), Hex(Entete(1, 1) + Marque(attendu)));
    } else {
      // Origin 25 and category 17 come from the label and a teacher's genre; after them the zeros
      // are the next template, the delay and the file. 4 is the ZYV product alone, 36 the
      // teacher's visibility, and the last flag says that the document is absent.
      EXPECT_EQ(Hex(ecrit), Hex(Entete(1, 1) + Marque(NetModele(1, 25, "Convocations aux conseils", 17, 0, 0, 0, 3.5, 0,
                                                                0, true, 4, 36, false))));
    }

    TStockageTables g(Tables);
    TFabriqueArticles fabriqueG(*g.BaseXi);
    // The guardian is made here too, so that the letter's addressee can be found and does not add
    // its own error.
    fabriqueG.Creer("TXiResponsable");
    const std::string erreur = Lire(g.NetXi(donnee), ecrit);
    EXPECT_NE(erreur.find("Erreur de convertion"), std::string::npos) << erreur;
    if (modele) {
      ASSERT_EQ(g.BaseXi->FLettreType->NombreArticles(), 1u);
      EXPECT_EQ(ArticlesParIdent(*g.BaseXi->FLettreType).at(1).NumeroFichierExterne, 0u);
    } else {
      ASSERT_EQ(g.BaseXi->FLettreEnvoyee->NombreArticles(), 1u);
      EXPECT_EQ(ArticlesParIdent(*g.BaseXi->FLettreEnvoyee).at(1).NumeroFichierExterne, 0u);
    }
  }
}

std::string ModeleTBX(const std::string& ALibelle, uint8_t AGenreLettre) {
  // An unaligned record: the genre byte at 25 follows 21 bytes of label and puts the next
  // template's Ident at 26 and the delay at 30. The file name starts at 34 and the date at 290.
  return TRecord(300)
      .A(0, Entier(1))
      .A(4, Ansi(ALibelle))
      .A(25, Octet(AGenreLettre))
      .A(26, Entier(4))
      .A(30, Entier(8))
      .A(34, Ansi("T.DOC"))
      .A(290, Double(2))
      .Octets;
}

TEST(StockageLettres, TemplatesOfTheMarksProduct) {
  // The category, addressee, target and visibility go with the letter's genre, while the origin
  // depends on a known label: "Retenue" gives 7, and labels such as "Stage" or "Divers" give 0.
  // The unknown genre 30 falls back to category 10 with 0 for the rest.
  const struct {
    std::string Libelle;
    uint8_t GenreLettre;
    int32_t Origine;
    int32_t Categorie;
    int32_t GenreDestinataire;
    int32_t GenreCible;
    int32_t Options;
  } cas[] = {
      {"Retenue", 4, 7, 4, 1, 2, 45},        {"Site internet", 12, 19, 20, 1, 1, 25},
      {"Mot de passe", 11, 22, 10, 0, 0, 4}, {"Stage", 13, 0, 20, 5, 2, 34},
      {"Convention", 10, 0, 10, 1, 2, 0},    {"Visite", 21, 0, 13, 5, 2, 34},
      {"Divers", 14, 0, 0, 5, 2, 70},        {"IPR", 18, 0, 10, 6, 6, 53},
      {"Perso", 17, 0, 10, 4, 4, 0},         {"Autre", 30, 0, 10, 0, 0, 0},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Libelle);
    TStockageTables f(Tables, PNV_TAMBRIX, Version("TBX", 10, 9, 9, 0));
    Lire(f.NetXi("LETTRETYPE"), Entete(1, 1) + ModeleTBX(c.Libelle, c.GenreLettre), FormatterTBX());
    const TypeLettreType m = ArticlesParIdent(*f.BaseXi->FLettreType).at(1);
    EXPECT_EQ(m._OrigineCreation, c.Origine);
    EXPECT_EQ(m._Categorie, c.Categorie);
    EXPECT_EQ(m._GenreDestinataire, c.GenreDestinataire);
    EXPECT_EQ(m._GenreCible, c.GenreCible);
    EXPECT_EQ(m._OptionsVisibilite, c.Options);
    // The next template is kept as its stored Ident: the base holds no template 4, and the value
    // survives all the same.
    EXPECT_EQ(m.IdentLettreTypeSuivante, 4u);
    EXPECT_EQ(m.DelaiLettreTypeSuivante, 8u);
    EXPECT_EQ(m.ProduitsUtilisateurs, TypeProduitsMessage{PNV_TAMBRIX});
    EXPECT_FALSE(m.ProposeeParDefaut);
    EXPECT_EQ(f.Service->Appels, (std::vector<std::string>{"Creer T.DOC 2"}));
  }
}

// The predefined templates come from the letter-templates folder: those whose document is there are
// created, the others have no template; every row's number is registered, 0 included.
class StockageLettresPredefinies : public ::testing::Test {
 protected:
  // GoogleTest builds the members before calling SetUp, so both folders exist by now. The services
  // and the configuration are put on the base here because the manager reaches them through it.
  void SetUp() override {
    DefinirDossierModelesCourrier(Dossier.Chemin());
    Services.Enregistrer(F.BaseXi);
    ConfigurationFichiers = InstallerConfigurationEssai(*F.BaseXi->FFichierExterne, Base.Chemin());
  }
  // The models folder is set outside the fixture and would last beyond the test; it is replaced
  // while Dossier still exists, since TearDown runs before the members are destroyed.
  void TearDown() override { DefinirDossierModelesCourrier(""); }
  // Each call uses a new manager, so whatever one call leaves to the next is in the base, the
  // services or the folders. With true it only searches; with false it also creates or refreshes.
  void Gerer(bool AChercherSeulement) {
    IPtr<TGestionnaireArticlesInitiauxLettreType> gestionnaire(
        Creer<TGestionnaireArticlesInitiauxLettreType>(F.BaseXi));
    gestionnaire->GererArticlesPreExistants(AChercherSeulement);
  }

  TStockageTables F{Tables};
  // The source folder, from which the predefined documents are taken.
  DossierTemporaire Dossier;
  // The folder of the base's own copies, which the manager compares with their records.
  DossierTemporaire Base;
  TServicesMessagesEssai Services;
  TInstanciateurFichiersEssai* ConfigurationFichiers = nullptr;
};

TEST_F(StockageLettresPredefinies, DocumentsOfTheFolderMakeTheTemplates) {
  Dossier.Ecrire("PROF_MDP.COU", "mot de passe");
  Dossier.Ecrire("RESP_CONSEIL.COU", "conseil");
  Gerer(true);
  EXPECT_TRUE(Services.Appels.empty());
  // Several rows find no template and each registers 0, but the count stays 1 because equal
  // numbers are held once.
  EXPECT_EQ(F.BaseXi->FLettreType->FArticlesPreExistants.Count(), 1);  // only 0

  Gerer(false);
  // Two documents, two creations, each with its origin, label and category: 22 for "Mot de passe",
  // 21 for "Convocations aux conseils", the origins the older-template tests also get from these
  // labels.
  EXPECT_EQ(Services.Appels,
            (std::vector<std::string>{
                "LettreType.Creer PROF_MDP.COU 22 Mot de passe 22 0 0 4 4 0 defaut",
                "LettreType.Creer RESP_CONSEIL.COU 21 Convocations aux conseils 17 1 1 4 45 0 defaut"}));
  EXPECT_EQ(F.BaseXi->FLettreType->NombreArticles(), 2u);
  for (uint32_t numero : F.BaseXi->FLettreType->NumerosArticles())
    EXPECT_TRUE(F.BaseXi->FLettreType->EstPreExistant(numero));
  // Searching again finds both and creates nothing.
  Services.Appels.clear();
  // The documents are still in the folder; nothing is created because the two templates are found
  // in the base.
  Gerer(true);
  EXPECT_TRUE(Services.Appels.empty());
}

// A template found keeps its document while the base's copy matches its record; otherwise the
// document is replaced from the folder.
TEST_F(StockageLettresPredefinies, ADifferingDocumentIsReplaced) {
  // The three contents have 15 bytes each, so a difference between them can be seen from the
  // checksum but not from the size.
  Dossier.Ecrire("PROF_REMP.COU", "remplacement v2");
  const std::string contenu = "remplacement v1";
  // The file lies under "Modeles/" while the record's path is the bare name: that path is relative
  // to the folder of its genre.
  Base.Ecrire("Modeles/PROF_REMP.COU", contenu);
  TypeFichierExterne fichier;
  F.BaseXi->FFichierExterne->InitialiserArticle(fichier);
  fichier.Genre = GFEX_LettreType;
  fichier.CheminRelatif = "PROF_REMP.COU";
  fichier.Taille = static_cast<int64_t>(contenu.size());
  // Size and checksum describe v1, the content just written in the base, so record and copy agree
  // at the start.
  fichier.Checksum = TCryptageInternet::HashageMd5Buffer(contenu);
  const uint32_t numeroFichier = F.BaseXi->FFichierExterne->CreerCS(fichier);
  const uint32_t modele = Modele(*F.BaseXi, "Lettre de remplacement", 0, numeroFichier);

  // The folder already holds v2, yet nothing is replaced: the base's copy is compared with its own
  // record, not with the folder.
  Gerer(false);
  EXPECT_TRUE(Services.Appels.empty());
  EXPECT_TRUE(F.BaseXi->FLettreType->EstPreExistant(modele));

  // Only the copy changes, not its record. The size still agrees, so the checksum is what reveals
  // the difference.
  Base.Ecrire("Modeles/PROF_REMP.COU", "remplacement v0");
  Gerer(false);
  // One call, on the existing template, with the 15 bytes of the folder's document; no second
  // template is created.
  EXPECT_EQ(Services.Appels, (std::vector<std::string>{"LettreType.ModifierEnregistrementStreamFichier " +
                                                       std::to_string(modele) + " 15"}));
}

// Without the folder nothing is read or created, and the load goes on.
TEST_F(StockageLettresPredefinies, AMissingFolderCreatesNothing) {
  // Overrides the folder set by SetUp with a path inside it that was never created.
  DefinirDossierModelesCourrier(Dossier / "absent");
  Gerer(false);
  EXPECT_TRUE(Services.Appels.empty());
  EXPECT_EQ(F.BaseXi->FLettreType->NombreArticles(), 0u);
}

TEST(StockageLettres, VisibilityOptionsAsAnInteger) {
  using enum TypeOptionVisibiliteMessage;
  // The integer is not a bit mask: 91, for six options, has neither the bit 4 of OVM_Client nor
  // the bit 32 present in the 36 of OVM_VS. Adding OVM_Eleves to OVM_VS raises 36 by 9, to 45.
  const struct {
    TypeOptionsVisibiliteMessage Options;
    int32_t Entier;
  } cas[] = {{{}, 0},
             {{OVM_Client}, 4},
             {{OVM_VS}, 36},
             {{OVM_Eleves, OVM_VS}, 45},
             {{OVM_Administrateur, OVM_Client, OVM_Eleves, OVM_HTTP, OVM_Stages, OVM_VS}, 91}};
  for (const auto& c : cas) EXPECT_EQ(EntierDeOptionsVisibilite(c.Options), c.Entier);
}

// The stored data cut at any byte after its header ends the read; bad bytes never crash.
TEST(StockageLettres, OlderRecordsCutAtAnyByte) {
  // One row per older layout tried, each with a single record; their total sizes all differ (104,
  // 644, 98, 619 and 308 bytes), so the size in the trace is enough to tell which row failed.
  const struct {
    TypeProduitNorvane Produit;
    TypeVersion Version;
    const char* Table;
    std::string Donnee;
  } cas[] = {
      {PNV_ZYV, Version("ZYV", 14, 0, 1, 0), "LETTREENVOYEE", Entete(1, 1) + Lettre14(1, 0, 1, 0, 1, "A", 0)},
      {PNV_ZYV, Version("ZYV", 15, 0, 1, 0), "LETTREENVOYEE", Entete(1, 1) + Lettre16(1, 0, 1, 0, 1, u"A", 0)},
      {PNV_TAMBRIX, Version("TBX", 10, 1, 0, 0), "LETTREENVOYEE", Entete(1, 1) + LettreTBX(90, 1, 2, 0, 0, "N", 1)},
      {PNV_ZYV, Version("ZYV", 15, 0, 1, 0), "LETTRETYPE", Entete(1, 1) + Modele16(1, u"L", 1, 0)},
      {PNV_TAMBRIX, Version("TBX", 10, 1, 0, 0), "LETTRETYPE", Entete(1, 1) + ModeleTBX("L", 1)},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Donnee.size());
    // The first cut leaves the 8-byte header, which announces a record that is not there; the last
    // one lacks a single byte. For the 104-byte letter that makes 96 cuts.
    for (size_t coupure = 8; coupure < c.Donnee.size(); ++coupure) {
      // Built again for each cut, so that an error or an article from the previous read cannot
      // influence this one.
      TStockageTables f(Tables, c.Produit, c.Version);
      // Lire returns the error as text instead of throwing, so the cut is detected by a text that
      // is not empty. The formatter must go with the product that stored the data.
      EXPECT_NE(Lire(f.NetXi(c.Table), c.Donnee.substr(0, coupure),
                     c.Produit == PNV_TAMBRIX ? FormatterTBX() : FormatterZYV()),
                "");
    }
  }
}

// The seeds of fuzz/storage_tables_communes_fuzz.cpp for the letters (first bytes 246 to 255: templates
// current, before 15, before 16, marks product; sent letters current, before 14.0.2, before 15, before
// 16, marks product before 10 and 11), written into the folder of NV_CORPUS_STOCKAGE_TABLES_COMMUNES.
TEST(StockageLettres, DISABLED_WriteFuzzSeeds) {
  const char* dossier = std::getenv("NV_CORPUS_STOCKAGE_TABLES_COMMUNES");
  ASSERT_NE(dossier, nullptr);
  // The position is the case number, from 246 for the first seed to 255 for the tenth: inserting
  // or moving a row renumbers those after it.
  const std::pair<const char*, std::string> graines[] = {
      {"lettre_type_courante",
       Entete(1, 1) + Marque(NetModele(1, 22, "Mot de passe", 22, 0, 0, 1, 2, 0, 0, true, 4, 4, true))},
      {"lettre_type_zyv_avant_15", Entete(1, 1) + Modele15(1, "Convocations aux conseils", 1, 1)},
      {"lettre_type_zyv_avant_16", Entete(1, 1) + Modele16(1, u"Certificat de scolarité", 3, 2)},
      {"lettre_type_tbx_avant_11", Entete(1, 1) + ModeleTBX("Retenue", 4)},
      {"lettre_envoyee_courante",
       Entete(1, 1) + Marque(NetLettre(1, 5, "Stage", 0, 5, "", "", 0, 10, 2, 1, "Relance", 0, 2))},
      {"lettre_envoyee_zyv_avant_14_0_2", Entete(1, 1) + Lettre14(1, 1, 5, 1, 40000, "A.DOC", 1)},
      {"lettre_envoyee_zyv_avant_15", Entete(1, 1) + Lettre15(1, 1, 3, 1, 40000, "A.DOC", 1)},
      {"lettre_envoyee_zyv_avant_16", Entete(1, 1) + Lettre16(1, 1, 6, 1, 40000, u"A.DOC", 1)},
      {"lettre_envoyee_tbx_avant_10", Entete(1, 1) + LettreTBX(89, 1, 2, 1, 0, "Durand", 0)},
      {"lettre_envoyee_tbx_avant_11", Entete(1, 1) + LettreTBX(90, 1, 0, 1, 0, "Durand", 10)},
  };
  // Cases 246 to 254 are their first byte; the 256th case (255) is 255 then its rank 0 from there.
  int premier = 246;
  for (const auto& [nom, donnee] : graines) {
    // The ninth seed still has the single byte 254; the tenth has two, 255 then 0, before its
    // data.
    const std::string cas = premier < 255 ? Octet(static_cast<uint8_t>(premier)) : Octet(255) + Octet(0);
    // An int, so the step after the last seed reaches 256 instead of wrapping to 0 as a byte
    // would.
    ++premier;
    std::ofstream(std::string(dossier) + "/" + nom + ".bin", std::ios::binary) << cas + donnee;
  }
}

}  // namespace NV_FICHIER
}  // namespace nv::test
