// Storage of the civilities, the file actors, the guidance opinions and the half-board controls: the
// current layouts byte for byte (fixtures built by hand from their tables) and back, cut at any byte;
// the class chosen by product and version; the origins the older layouts give back from a name; the
// half-board controls in their 70-byte packed and 80-byte aligned forms.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "core/pays_distribution.h"
#include "core/support/octets.h"
#include "core/support/versions.h"
#include "model/shared/table_drv_civilite.h"
#include "model/shared/table_drv_contraintes.h"
#include "model/shared/table_drv_dossiers.h"
#include "model/shared/table_drv_orientation.h"
#include "storage/shared/net_table_drv_civilite.h"
#include "storage/shared/support/base_tables_communes_essai.h"
#include "storage/shared/support/conformite_stockage.h"
#include "storage/shared/support/records_stockes.h"
#include "storage/shared/support/services_vocabulaire_essai.h"

namespace nv::test {
namespace NV_FICHIER {

const std::vector<TNetBaseTables::TInstanciation> Tables = {
    &TInstanciateurCivilite::Instancier, &TInstanciateurActeurDossier::Instancier,
    &TInstanciateurAvisOrientation::Instancier, &TInstanciateurControleDemiPension::Instancier};

using OC = TypeOrigineCreationCivilite;
using OA = TypeOrigineCreationActeurDossier;

TFabriqueFormatter FormatterTBX() { return Formatter<TNetFormatterEssaiTBX>(); }

// The field-by-field records: ident, the origin's ordinal as a Cardinal, the counted UTF-8 name.
std::string NetAvecOrigine(uint32_t AIdent, uint32_t AOrigine, const std::string& ANom) {
  // The origin takes four bytes here, so ordinal 4 is 04 00 00 00, unlike the single byte it has
  // in the alternations. Compte makes the record's length vary with the name.
  return Entier(AIdent) + Entier(AOrigine) + Compte(ANom);
}

// A half-board control whose counts are Base, Base + 1, ... in stored order (midday then evening).
struct TControle {
  uint32_t Ident;
  double Date;
  double Heure;
  bool Midi;
  bool Soir;
  // One number yields twelve different counts, so a counter read from the wrong place, or midday
  // swapped with evening, shows up as a wrong value.
  uint32_t Base;
};
// In the packed form the fields touch: 4 + 8 + 8 + 2 + 12 * 4 = 70. In the aligned form the
// doubles start at multiples of 8, so the date moves from 4 to 8; the flags at 24 and 25 are
// followed by two unused bytes up to 28; the counts end at 76 and the record is filled up to 80. A
// reader has to skip the unused bytes.
std::string NetControle(const TControle& C, bool AAncien) {
  const size_t dates = AAncien ? 8 : 4;
  const size_t verrous = AAncien ? 24 : 20;
  const size_t comptes = AAncien ? 28 : 22;
  TRecord r(AAncien ? 80 : 70);
  r.A(0, Entier(C.Ident)).A(dates, Double(C.Date)).A(dates + 8, Double(C.Heure));
  // Braces make a string of exactly these two characters, zero bytes included; parentheses would
  // mean a repeat count and a character.
  r.A(verrous, std::string{static_cast<char>(C.Midi), static_cast<char>(C.Soir)});
  // There are six counters, each with midday then evening. With Base 100 in the packed form, i = 3
  // puts 103 at 22 + 12 = 34, which is the evening value of NombreAbsentsPrevus in Controle.
  for (uint32_t i = 0; i < 12; ++i) r.A(comptes + 4 * i, Entier(C.Base + i));
  return r.Octets;
}
TypeControleDemiPension Controle(const TControle& C) {
  TypeControleDemiPension a{};
  a.Ident = C.Ident;
  a.Date = C.Date;
  a.Heure = C.Heure;
  a.Verrouille[TypeGenreRepasEleve::RepasMidi] = C.Midi;
  a.Verrouille[TypeGenreRepasEleve::RepasSoir] = C.Soir;
  // This is the stored order, and the numbering below relies on it: swapping two pointers would
  // make the expected article disagree with the bytes of NetControle. Base 100 gives 100 and 101
  // to NombreInscrits, and 110 and 111 to NombreRepasServisSup.
  TypeTableauCardinalGenreRepasEleve* comptes[] = {&a.NombreInscrits,       &a.NombreAbsentsPrevus,
                                                   &a.NombreRepasAPreparer, &a.NombreRepasAPreparerSup,
                                                   &a.NombreRepasServis,    &a.NombreRepasServisSup};
  uint32_t v = C.Base;
  for (auto* c : comptes) {
    (*c)[TypeGenreRepasEleve::RepasMidi] = v++;
    (*c)[TypeGenreRepasEleve::RepasSoir] = v++;
  }
  return a;
}

TEST(StockageCivilite, CurrentLayoutsWrittenByteForByteThenReadBackAndCutAnywhere) {
  TStockageTables f(Tables);
  TypeCivilite c;
  f.BaseXi->FCivilite->InitialiserArticle(c);
  c.OrigineCreation = OC::OCC_Pre_MonsieurMadame;
  c.Nom = "M. et Mme";
  f.BaseXi->FCivilite->CreerCS(c);
  c.OrigineCreation = OC::OCC_Utilisateur;
  c.Nom = "Maître";
  f.BaseXi->FCivilite->CreerCS(c);
  TypeActeurDossier a;
  f.BaseXi->FActeurDossier->InitialiserArticle(a);
  a.OrigineCreation = OA::OCAD_Expl_UnAutreEleve;
  a.Nom = "Un autre élève";
  f.BaseXi->FActeurDossier->CreerCS(a);
  TypeAvisOrientation o;
  f.BaseXi->FAvisOrientation->InitialiserArticle(o);
  o.Libelle = "Très favorable";
  f.BaseXi->FAvisOrientation->CreerCS(o);
  o.Libelle = "";
  f.BaseXi->FAvisOrientation->CreerCS(o);
  const TControle controle{1, 46000.0, 0.5, true, false, 100};
  f.BaseXi->FControleDemiPension->CreerCS(Controle(controle));

  // The expected origins are ordinals: 4 for OCC_Pre_MonsieurMadame, 3 for OCAD_Expl_UnAutreEleve,
  // 0 for the user's own. The datum names are the keys NetXi looks up and must be spelled exactly
  // so, CONSTROLEDEMIPENSION included.
  const struct {
    const char* Donnee;
    std::string Attendu;
  } cas[] = {
      {"CIVILITE", Entete(2, 2) + Marque(NetAvecOrigine(1, 4, "M. et Mme")) + Marque(NetAvecOrigine(2, 0, "Maître"))},
      {"ACTEURDOSSIER", Entete(1, 1) + Marque(NetAvecOrigine(1, 3, "Un autre élève"))},
      {"AVISORIENTATION", Entete(2, 2) + Marque(Entier(1) + Compte("Très favorable")) + Marque(Entier(2) + Compte(""))},
      {"CONSTROLEDEMIPENSION", Entete(1, 1) + Marque(NetControle(controle, false))},
  };
  for (const auto& k : cas) {
    SCOPED_TRACE(k.Donnee);
    TNetXi* netXi = f.NetXi(k.Donnee);
    ASSERT_NE(netXi, nullptr);
    EXPECT_EQ(Hex(EcrireDonnee(*netXi, FormatterZYV())), Hex(k.Attendu));
  }
  VerifierStockage(*f.BaseXi->FCivilite, *f.NetXi("CIVILITE"), FormatterZYV());
  VerifierStockage(*f.BaseXi->FActeurDossier, *f.NetXi("ACTEURDOSSIER"), FormatterZYV());
  VerifierStockage(*f.BaseXi->FAvisOrientation, *f.NetXi("AVISORIENTATION"), FormatterZYV());
  VerifierStockage(*f.BaseXi->FControleDemiPension, *f.NetXi("CONSTROLEDEMIPENSION"), FormatterZYV());
}

TEST(StockageCivilite, TheLayoutFollowsTheProductAndVersion) {
  const struct {
    const char* Donnee;
    TypeProduitNorvane Produit;
    TypeVersion Version;
    const char* Classe;
    int32_t Taille;
  } cas[] = {
      {"CIVILITE", PNV_TAMBRIX, Version("TBX", 10, 99, 99, 99), "TNetCiviliteTBXAvant11_0_0", 28},
      {"CIVILITE", PNV_TAMBRIX, Version("TBX", 11, 0, 0, 0), "TNetCiviliteTBXAvant12_0_0", 46},
      {"CIVILITE", PNV_TAMBRIX, Version("TBX", 12, 0, 0, 0), "TNetCivilite", 9},
      {"CIVILITE", PNV_ZYV, Version("ZYV", 14, 9, 9, 9), "TNetCiviliteZYVAvant1500", 12},
      {"CIVILITE", PNV_ZYV, Version("ZYV", 15, 0, 0, 0), "TNetCiviliteZYVAvant1600", 16},
      {"CIVILITE", PNV_ZYV, Version("ZYV", 15, 99, 0, 0), "TNetCiviliteZYVAvant1600", 16},
      {"CIVILITE", PNV_ZYV, Version("ZYV", 16, 0, 0, 0), "TNetCivilite", 9},
      {"CIVILITE", PNV_DRAVON, Version("DRV", 1, 0, 0, 0), "TNetCivilite", 9},
      {"ACTEURDOSSIER", PNV_TAMBRIX, Version("TBX", 10, 0, 0, 0), "TNetActeurDossierTBXAvant11_0_0", 48},
      {"ACTEURDOSSIER", PNV_TAMBRIX, Version("TBX", 11, 5, 0, 0), "TNetActeurDossierTBXAvant12_0_0", 86},
      {"ACTEURDOSSIER", PNV_TAMBRIX, Version("TBX", 12, 0, 0, 0), "TNetActeurDossier", 9},
      {"ACTEURDOSSIER", PNV_ZYV, Version("ZYV", 14, 0, 0, 0), "TNetActeurDossier", 9},
      {"AVISORIENTATION", PNV_TAMBRIX, Version("TBX", 9, 0, 0, 0), "TNetAvisOrientation", 8},
      {"CONSTROLEDEMIPENSION", PNV_TAMBRIX, Version("TBX", 10, 99, 0, 0), "TNetControleDemiPensionTBXAvant11_0_0", 80},
      {"CONSTROLEDEMIPENSION", PNV_TAMBRIX, Version("TBX", 11, 0, 0, 0), "TNetControleDemiPension", 70},
      {"CONSTROLEDEMIPENSION", PNV_ZYV, Version("ZYV", 14, 0, 0, 0), "TNetControleDemiPension", 70},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(std::string(c.Donnee) + " " + c.Classe);
    TStockageTables f(Tables, c.Produit, c.Version);
    TNetXi* netXi = f.NetXi(c.Donnee);
    ASSERT_NE(netXi, nullptr);
    EXPECT_EQ(netXi->ClassName(), c.Classe);
    // For records with a counted name this is not the stored length: a civility is stored as two
    // four-byte numbers and then its name, yet the size given is 9 and does not grow with the
    // name.
    EXPECT_EQ(netXi->TailleNetArticle(), c.Taille);
  }
  TStockageTables f(Tables);
  const TypeVersion creation = f.NetXi("CONSTROLEDEMIPENSION")->VersionCreation();
  EXPECT_EQ(
      (std::vector<uint32_t>{creation.NoVersion, creation.NoSousVersion, creation.NoRelease, creation.NoSousRelease}),
      (std::vector<uint32_t>{10, 0, 0, 0}));
}

// Older civilities: the name and the origin it stands for, by product (and by country for the
// reference names). The marks product's files carry article markers from 11.0.0 on.
TEST(StockageCivilite, OlderCivilitiesGetTheirOriginFromTheName) {
  // The search for the origin ignores case and outer blanks, but Nom keeps them: " mlle " stays as
  // stored. The same M,Mme is the couple's civility for ZYV and the user's own for TBX, and Mr is
  // predefined under ANGLETERRE but not under FRANCE, so a case needs both product and country.
  const struct {
    TypeProduitNorvane Produit;
    TypeVersion Version;
    TypePaysDistribution Pays;
    std::string Record;
    const char* Nom;
    OC Origine;
  } cas[] = {
      {PNV_TAMBRIX, Version("TBX", 10, 0, 0, 0), FRANCE, TRecord(28).A(0, Entier(1)).A(4, Ansi(" mlle ")).Octets,
       " mlle ", OC::OCC_Pre_Mademoiselle},
      {PNV_TAMBRIX, Version("TBX", 10, 0, 0, 0), FRANCE, TRecord(28).A(0, Entier(1)).A(4, Ansi("M. et Mme")).Octets,
       "M. et Mme", OC::OCC_Pre_MonsieurMadame},
      {PNV_TAMBRIX, Version("TBX", 11, 0, 0, 0), FRANCE, Marque(TRecord(46).A(0, Entier(1)).A(4, Large(u"Mme")).Octets),
       "Mme", OC::OCC_Pre_Madame},
      {PNV_TAMBRIX, Version("TBX", 11, 0, 0, 0), FRANCE,
       Marque(TRecord(46).A(0, Entier(1)).A(4, Large(u"M,Mme")).Octets), "M,Mme", OC::OCC_Utilisateur},
      {PNV_ZYV, Version("ZYV", 14, 0, 0, 0), FRANCE, TRecord(12).A(0, Entier(1)).A(4, Ansi("M,Mme")).Octets,
       "M. et Mme", OC::OCC_Pre_MonsieurMadame},  // renamed by the initial articles of a base before 16
      {PNV_ZYV, Version("ZYV", 14, 0, 0, 0), FRANCE, TRecord(12).A(0, Entier(1)).A(4, Ansi("Dr")).Octets, "Dr",
       OC::OCC_Utilisateur},
      {PNV_ZYV, Version("ZYV", 15, 0, 0, 0), FRANCE, TRecord(16).A(0, Entier(1)).A(4, Large(u"M.")).Octets, "M.",
       OC::OCC_Pre_Monsieur},
      {PNV_ZYV, Version("ZYV", 15, 0, 0, 0), ANGLETERRE, TRecord(16).A(0, Entier(1)).A(4, Large(u"Mr")).Octets, "Mr",
       OC::OCC_Pre_Monsieur},
      {PNV_ZYV, Version("ZYV", 15, 0, 0, 0), FRANCE, TRecord(16).A(0, Entier(1)).A(4, Large(u"Mr")).Octets, "Mr",
       OC::OCC_Utilisateur},
  };
  const TypePaysDistribution avant = PaysDistributionCourant();
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Nom);
    // The country is set before the read, which works out the origin with the one in force, and it
    // is put back after the loop because the setting outlives the fixture.
    DefinirPaysDistribution(c.Pays);
    TStockageTables f(Tables, c.Produit, c.Version);
    ASSERT_EQ(Lire(f.NetXi("CIVILITE"), Entete(1, 1) + c.Record, FormatterTBX()), "");
    const auto civilites = ArticlesParIdent(*f.BaseXi->FCivilite);
    // No vocabulary services are registered in this test, so the read adds none of the missing
    // predefined civilities and the table holds just the one record given.
    ASSERT_EQ(civilites.size(), 1u);
    EXPECT_EQ(civilites.at(1).Nom, c.Nom);
    EXPECT_EQ(civilites.at(1).OrigineCreation, c.Origine);
  }
  DefinirPaysDistribution(avant);
}

TEST(StockageCivilite, OlderActorsGetTheirOriginFromTheTrimmedNameCaseAside) {
  // Blanks are dropped at both ends only, and the whole name must match: a doubled inner space or
  // an added s makes the actor the user's own, as does an empty name.
  const struct {
    const char* Nom;
    OA Origine;
  } noms[] = {
      {"  un PROFESSEUR ", OA::OCAD_Expl_UnProfesseur},
      {"Un professeur", OA::OCAD_Expl_UnProfesseur},
      {"l'élève", OA::OCAD_Expl_LEleve},
      {"Un autre élève", OA::OCAD_Expl_UnAutreEleve},
      {"Un professeurs", OA::OCAD_Utilisateur},
      {"Un  professeur", OA::OCAD_Utilisateur},
      {"", OA::OCAD_Utilisateur},
  };
  for (const auto& n : noms) {
    SCOPED_TRACE(n.Nom);
    EXPECT_EQ(OrigineActeurDossierDeNom(n.Nom), n.Origine);
  }
  // Both older layouts: the 48-byte one (an ANSI slot) and the 86-byte one (a wide string).
  TStockageTables vieux(Tables, PNV_TAMBRIX, Version("TBX", 10, 0, 0, 0));
  ASSERT_EQ(Lire(vieux.NetXi("ACTEURDOSSIER"),
                 Entete(2, 1) + TRecord(48).A(0, Entier(2)).A(4, Ansi(" UN PROFESSEUR")).Octets, FormatterTBX()),
            "");
  TStockageTables large(Tables, PNV_TAMBRIX, Version("TBX", 11, 0, 0, 0));
  ASSERT_EQ(
      Lire(large.NetXi("ACTEURDOSSIER"),
           Entete(2, 1) + Marque(TRecord(86).A(0, Entier(2)).A(4, Large(u"Un autre élève")).Octets), FormatterTBX()),
      "");
  const auto a = ArticlesParIdent(*vieux.BaseXi->FActeurDossier);
  const auto b = ArticlesParIdent(*large.BaseXi->FActeurDossier);
  ASSERT_EQ(a.size(), 1u);
  ASSERT_EQ(b.size(), 1u);
  // The leading blank and the capitals survive: trimming serves the search for the origin and is
  // not written back to the name.
  EXPECT_EQ(a.at(2).Nom, " UN PROFESSEUR");
  EXPECT_EQ(a.at(2).OrigineCreation, OA::OCAD_Expl_UnProfesseur);
  EXPECT_EQ(b.at(2).Nom, "Un autre élève");
  EXPECT_EQ(b.at(2).OrigineCreation, OA::OCAD_Expl_UnAutreEleve);
}

// The 80-byte aligned layout of the older marks-product bases holds the same fields as the 70-byte
// packed one; read in the one, written in the other.
TEST(StockageCivilite, HalfBoardControlsIn80ByteAlignedAnd70BytePackedForms) {
  // The flags of this control differ, so swapping midday and evening would show. The next one
  // covers the upper range: its counts run from FFFFFFF0 to FFFFFFFB, which would be negative if
  // taken as signed.
  const TControle a{3, 45000.25, 0.75, false, true, 7};
  const TControle b{4, 45001.0, 0.0, true, true, 0xFFFFFFF0};
  TStockageTables f(Tables, PNV_TAMBRIX, Version("TBX", 10, 5, 0, 0));
  const std::string vieux = Entete(4, 2) + NetControle(a, true) + NetControle(b, true);
  // This checks the fixture before it is used: 8 bytes of header and two bare records make 168.
  // The current form below has 4 bytes of marker for each record, hence 8 + 2 * 74 = 156.
  ASSERT_EQ(vieux.size(), 8u + 2 * 80);
  ASSERT_EQ(Lire(f.NetXi("CONSTROLEDEMIPENSION"), vieux, FormatterTBX()), "");
  const auto controles = ArticlesParIdent(*f.BaseXi->FControleDemiPension);
  ASSERT_EQ(controles.size(), 2u);
  EXPECT_TRUE(MemesEnregistrements(controles.at(3), Controle(a)));
  EXPECT_TRUE(MemesEnregistrements(controles.at(4), Controle(b)));
  // The version is changed before NetXi is asked again, so that it gives the packed class. The
  // articles stay in the base, and what was read from 80 bytes is now written in 70.
  f.NetBase->SetVersion(VersionEcritureEssai(), false);
  const std::string courant = Entete(4, 2) + Marque(NetControle(a, false)) + Marque(NetControle(b, false));
  ASSERT_EQ(courant.size(), 8u + 2 * (4 + 70));
  EXPECT_EQ(Hex(EcrireDonnee(*f.NetXi("CONSTROLEDEMIPENSION"), FormatterZYV())), Hex(courant));
}

TEST(StockageCivilite, BadRecordsStopTheReadAndLeaveTheTablesReadBefore) {
  TStockageTables f(Tables);
  // A good table read first serves as the witness: after two failed reads of another table it must
  // still hold the same article with the same name and origin.
  ASSERT_EQ(Lire(f.NetXi("CIVILITE"), Entete(1, 1) + Marque(NetAvecOrigine(1, 1, "M."))), "");
  // An origin the enumeration does not have, then a record cut inside its name.
  const std::string mauvaiseOrigine = Entete(1, 1) + Marque(NetAvecOrigine(1, 9, "X"));
  const std::string coupe = Entete(1, 1) + Marque(NetAvecOrigine(1, 0, "Un professeur"));
  EXPECT_THROW(LireDonnee(*f.NetXi("ACTEURDOSSIER"), mauvaiseOrigine, FormatterZYV()), EExceptionLectureFichier);
  EXPECT_THROW(LireDonnee(*f.NetXi("ACTEURDOSSIER"), coupe.substr(0, coupe.size() - 4), FormatterZYV()),
               EExceptionLectureFichier);
  // Neither failed read may leave a half-filled actor behind, so the count is 0 and not 1 or 2.
  EXPECT_EQ(f.BaseXi->FActeurDossier->NombreArticles(), 0u);
  const auto civilites = ArticlesParIdent(*f.BaseXi->FCivilite);
  ASSERT_EQ(civilites.size(), 1u);
  EXPECT_EQ(civilites.at(1).Nom, "M.");
  EXPECT_EQ(civilites.at(1).OrigineCreation, OC::OCC_Pre_Monsieur);
}

// The predefined civilities: the couple's civility of this product's bases before 16.0.0.0 gets the
// current name whatever it had; the others keep theirs; a missing one is created, one found by name is
// given its origin.
TEST(StockageCivilite, PredefinedCivilitiesFoundNamedOrCreated) {
  // In the 15.0 data the origins come from the names, so only M. is missing. In the 16.0 data they
  // are stored: record 1 keeps origin 4 under a name of its own, while mlle has origin 0 and is
  // found by its name. The call for it says 2 2: its place in the table, not its ident 3, and the
  // origin OCC_Pre_Mademoiselle. Mme is then created with origin 3.
  const struct {
    const char* Cas;
    TypeVersion Version;
    std::string Donnee;
    std::vector<std::string> Appels;
    const char* NomCouple;
  } cas[] = {
      {"15.0",
       Version("ZYV", 15, 0, 0, 0),
       Entete(3, 3) + TRecord(16).A(0, Entier(1)).A(4, Large(u"M,Mme")).Octets +
           TRecord(16).A(0, Entier(2)).A(4, Large(u"Mme")).Octets +
           TRecord(16).A(0, Entier(3)).A(4, Large(u"mlle")).Octets,
       {},
       "M. et Mme"},
      {"16.0",
       Version("ZYV", 16, 0, 0, 0),
       Entete(3, 2) + Marque(NetAvecOrigine(1, 4, "Monsieur et Madame")) + Marque(NetAvecOrigine(3, 0, "mlle")),
       {"Civilite.ModifierOrigineCreation 2 2", "Civilite.CreerSurModele Mme 3"},
       "Monsieur et Madame"},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Cas);
    TStockageTables f(Tables, PNV_ZYV, c.Version);
    TServicesVocabulaireEssai services;
    services.Enregistrer(f.NetBase, f.BaseXi);
    ASSERT_EQ(Lire(f.NetXi("CIVILITE"), c.Donnee, FormatterTBX()), "");
    std::vector<std::string> appels = c.Appels;
    // Both cases lack M., whose origin 1 comes first, so its creation heads both lists. The
    // renaming of the couple's civility in 15.0 is not in the list: it makes no service call.
    appels.insert(appels.begin(), "Civilite.CreerSurModele M. 1");
    EXPECT_EQ(services.Appels, appels);
    TXiCivilite& civilites = *f.BaseXi->FCivilite;
    for (OC o : {OC::OCC_Pre_Monsieur, OC::OCC_Pre_Mademoiselle, OC::OCC_Pre_Madame, OC::OCC_Pre_MonsieurMadame}) {
      // A result of 0 means that no article has this origin. Predefined civilities must not be
      // modifiable, and that has to hold alike for one that was found, renamed or created.
      const uint32_t numero = civilites.NumeroArticleDOrigineCreationSaufUtilisateur(o);
      ASSERT_NE(numero, 0u) << static_cast<int>(o);
      EXPECT_FALSE(civilites.EstModifiable(numero)) << static_cast<int>(o);
    }
    EXPECT_EQ(civilites.Get(civilites.NumeroArticleDOrigineCreationSaufUtilisateur(OC::OCC_Pre_MonsieurMadame)).Nom,
              c.NomCouple);
    EXPECT_EQ(civilites.Get(civilites.NumeroArticleDOrigineCreationSaufUtilisateur(OC::OCC_Pre_Mademoiselle)).Nom,
              "mlle");
  }
}

// The example actors: created in a table that was empty before, never in one that held an article.
TEST(StockageCivilite, ExampleActorsOnlyInAnEmptyTable) {
  {
    TStockageTables f(Tables);
    TServicesVocabulaireEssai services;
    services.Enregistrer(f.NetBase, f.BaseXi);
    // A header announcing no records is still a complete read, and the creation takes place within
    // it. The three actors get idents 1 to 3 in the order of their origins.
    ASSERT_EQ(Lire(f.NetXi("ACTEURDOSSIER"), Entete(0, 0)), "");
    EXPECT_EQ(services.Appels, (std::vector<std::string>{"Acteur.Creer L'élève 1", "Acteur.Creer Un professeur 2",
                                                         "Acteur.Creer Un autre élève 3"}));
    const auto acteurs = ArticlesParIdent(*f.BaseXi->FActeurDossier);
    ASSERT_EQ(acteurs.size(), 3u);
    EXPECT_EQ(acteurs.at(2).Nom, "Un professeur");
    EXPECT_EQ(acteurs.at(2).OrigineCreation, OA::OCAD_Expl_UnProfesseur);
  }
  {
    TStockageTables f(Tables);
    TServicesVocabulaireEssai services;
    services.Enregistrer(f.NetBase, f.BaseXi);
    // One article is enough to prevent the creation, even one of the user's own whose name
    // resembles none of the three examples.
    ASSERT_EQ(Lire(f.NetXi("ACTEURDOSSIER"), Entete(4, 1) + Marque(NetAvecOrigine(4, 0, "Infirmière"))), "");
    EXPECT_TRUE(services.Appels.empty());
    EXPECT_EQ(f.BaseXi->FActeurDossier->NombreArticles(), 1u);
  }
}

// The six opinions: each missing label is created, in order, whatever the table held.
TEST(StockageCivilite, TheSixOpinionsWheneverOneIsMissing) {
  TStockageTables f(Tables);
  TServicesVocabulaireEssai services;
  services.Enregistrer(f.NetBase, f.BaseXi);
  ASSERT_EQ(Lire(f.NetXi("AVISORIENTATION"), Entete(9, 3) + Marque(Entier(1) + Compte("Favorable")) +
                                                 Marque(Entier(2) + Compte("Réservé")) +
                                                 Marque(Entier(9) + Compte("Sans avis"))),
            "");
  // Opinions are stored without an origin, so the label alone decides. Favorable and Réservé are
  // found and Sans avis is none of the six, hence four creations and 3 + 4 = 7 articles.
  EXPECT_EQ(services.Appels, (std::vector<std::string>{
                                 "AvisOrientation.Creer Très favorable", "AvisOrientation.Creer Doit faire ses preuves",
                                 "AvisOrientation.Creer Très réservé", "AvisOrientation.Creer Défavorable"}));
  EXPECT_EQ(f.BaseXi->FAvisOrientation->NombreArticles(), 7u);
  TStockageTables g(Tables);
  TServicesVocabulaireEssai autres;
  autres.Enregistrer(g.NetBase, g.BaseXi);
  // The completed table, written and read into another base, has all six labels, so nothing is
  // created again; otherwise each reading would add more opinions.
  ASSERT_EQ(Lire(g.NetXi("AVISORIENTATION"), EcrireDonnee(*f.NetXi("AVISORIENTATION"), FormatterZYV())), "");
  EXPECT_TRUE(autres.Appels.empty());
}

// The seeds of fuzz/storage_tables_communes_fuzz.cpp for these four tables (first bytes 7 to 17), written
// into the folder named by NV_CORPUS_STOCKAGE_TABLES_COMMUNES (run with --gtest_also_run_disabled_tests).
TEST(StockageCivilite, DISABLED_WriteFuzzSeeds) {
  const char* dossier = std::getenv("NV_CORPUS_STOCKAGE_TABLES_COMMUNES");
  ASSERT_NE(dossier, nullptr);
  // The first byte is hexadecimal, so 07 to 11 are the 7 to 17 named above. Each header agrees
  // with the one or two records that follow it, which gives the fuzzer well-formed data to start
  // from.
  const std::vector<std::pair<const char*, std::string>> graines = {
      {"civilite_courante.bin",
       H("07") + Entete(2, 2) + Marque(NetAvecOrigine(1, 1, "M.")) + Marque(NetAvecOrigine(2, 0, "Maître"))},
      {"civilite_tbx_avant_11_0_0.bin", H("08") + Entete(1, 1) + TRecord(28).A(0, Entier(1)).A(4, Ansi("Mme")).Octets},
      {"civilite_tbx_avant_12_0_0.bin",
       H("09") + Entete(1, 1) + Marque(TRecord(46).A(0, Entier(1)).A(4, Large(u"M. et Mme")).Octets)},
      {"civilite_zyv_avant_1500.bin", H("0A") + Entete(1, 1) + TRecord(12).A(0, Entier(1)).A(4, Ansi("M,Mme")).Octets},
      {"civilite_zyv_avant_1600.bin", H("0B") + Entete(1, 1) + TRecord(16).A(0, Entier(1)).A(4, Large(u"Mlle")).Octets},
      {"acteur_courant.bin", H("0C") + Entete(1, 1) + Marque(NetAvecOrigine(1, 2, "Un professeur"))},
      {"acteur_tbx_avant_11_0_0.bin",
       H("0D") + Entete(1, 1) + TRecord(48).A(0, Entier(1)).A(4, Ansi("L'\xE9l\xE8ve")).Octets},
      {"acteur_tbx_avant_12_0_0.bin",
       H("0E") + Entete(1, 1) + Marque(TRecord(86).A(0, Entier(1)).A(4, Large(u"Un autre élève")).Octets)},
      {"avis_courant.bin", H("0F") + Entete(1, 1) + Marque(Entier(1) + Compte("Favorable"))},
      {"controle_courant.bin", H("10") + Entete(1, 1) + Marque(NetControle({1, 46000.0, 0.5, true, false, 3}, false))},
      {"controle_tbx_avant_11_0_0.bin", H("11") + Entete(1, 1) + NetControle({1, 46000.0, 0.5, false, true, 3}, true)},
  };
  // Binary mode matters: one seed starts with the byte 0A, which text mode would turn into two
  // bytes on Windows. The folder must already exist, as ofstream does not create it.
  for (const auto& [nom, octets] : graines) std::ofstream(std::string(dossier) + "/" + nom, std::ios::binary) << octets;
}

}  // namespace NV_FICHIER
}  // namespace nv::test
