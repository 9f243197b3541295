// Storage of the logins, the staff rights profiles and the staff administration tables: the current
// layouts byte for byte (fixtures built by hand from their tables) and back, cut at any byte; the class
// chosen at the version boundaries; the older labels and the origins given back from them, by
// distribution country; the older national teachers' establishments; the staff members' references;
// the predefined articles found, tagged or created.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "core/pays_distribution.h"
#include "core/support/octets.h"
#include "core/support/versions.h"
#include "kernel/convertisseurs.h"
#include "kernel/support/identifiants_doubles.h"
#include "model/shared/support/cles_references.h"
#include "model/shared/table_drv_authentifiant.h"
#include "model/shared/table_drv_autorisation_personnel.h"
#include "model/shared/table_drv_civilite.h"
#include "model/shared/table_drv_etablissement_base.h"
#include "model/shared/table_drv_grades_statuts.h"
#include "model/shared/table_drv_modalites_professeur.h"
#include "model/shared/table_drv_personnel.h"
#include "model/shared/table_drv_professeur_gep.h"
#include "storage/shared/net_table_drv_personnel.h"
#include "storage/shared/net_table_drv_structures_gep.h"
#include "storage/shared/support/base_tables_communes_essai.h"
#include "storage/shared/support/conformite_stockage.h"
#include "storage/shared/support/records_stockes.h"
#include "storage/shared/support/services_personnel_essai.h"

namespace nv::test {
namespace NV_FICHIER {

// Every base in these tests is built from this one list. The establishments are not in it,
// although the national teachers point to them: the tests reach that table through
// FEtablissementBase. A table added to the storage under test needs its instantiator here before
// NetXi can be asked for it by name.
const std::vector<TNetBaseTables::TInstanciation> Tables = {
    &TInstanciateurAuthentifiant::Instancier,   &TInstanciateurAutorisationPersonnel::Instancier,
    &TInstanciateurStatut::Instancier,          &TInstanciateurModaliteAffectation::Instancier,
    &TInstanciateurModaliteService::Instancier, &TInstanciateurNatureSupport::Instancier,
    &TInstanciateurProfesseurGEP::Instancier,   &TInstanciateurPersonnel::Instancier};

using OST = TypeOrigineCreationStatutProfesseur;
using OMA = TypeOrigineCreationModaliteAffectation;
using OMS = TypeOrigineCreationModaliteService;
using ONS = TypeOrigineCreationNatureSupport;

// The formatter used to read the older layouts. Their records follow one another bare, without the
// Marque wrapper that the current layouts carry, so a fixture for one formatter cannot be read
// with the other.
TFabriqueFormatter FormatterTBX() { return Formatter<TNetFormatterEssaiTBX>(); }

// Sets the distribution country for a scope.
struct TPaysDistribution {
  // DefinirPaysDistribution returns the country it replaces, and that value is kept for the
  // destructor. The object must be a named local: a temporary would put the old country back at
  // the end of its own statement.
  explicit TPaysDistribution(TypePaysDistribution APays) : Precedent(DefinirPaysDistribution(APays)) {}
  // Runs also when an ASSERT leaves the test early, so a failing case cannot leave its country set
  // for the tests that follow. Nested scopes unwind in reverse order and end on the first country.
  ~TPaysDistribution() { DefinirPaysDistribution(Precedent); }
  TypePaysDistribution Precedent;
};

// A run of consecutive byte values, so that a field read one byte off or too short shows at once.
// Only the low byte of the sum is kept: Octets(0xE4, 28) goes from E4 to FF exactly, and a 29th
// byte would wrap to 00.
std::string Octets(uint8_t ADepart, size_t ANombre) {
  std::string octets;
  for (size_t i = 0; i < ANombre; ++i) octets += static_cast<char>(ADepart + i);
  return octets;
}

// The fields fill the 112 bytes without a gap: login 6 to 73, password 74 to 101, two one-byte
// values, then the date in the last 8. The password starts 100 above the seed, so seed 0x10 gives
// a login from 0x10 and a password from 0x74, and the two fields cannot be taken for each other.
std::string NetAuthentifiant(uint32_t AIdent, uint8_t AGraine) {
  return TRecord(112)
      .A(0, Entier(AIdent))
      .A(4, H("02 04"))
      .A(6, Octets(AGraine, 68))
      .A(74, Octets(static_cast<uint8_t>(AGraine + 100), 28))
      .A(102, H("01 02"))
      .A(104, Double(46000.75))
      .Octets;
}

// Rubric of MCP_Tambrix: open, absence entry, letters; of MCP_Net: closed, menus.
std::string NetProfilPersonnel(uint32_t AIdent, const std::u16string& ALibelle) {
  // The label has 62 bytes, that is 31 two-byte units for a capacity of 30 characters. The two
  // rubrics of 12 one-byte rights follow at 66 and 78, and the last right of the second one, the
  // menus, is byte 89, the end of the record.
  return TRecord(90)
      .A(0, Entier(AIdent))
      .A(4, Large(ALibelle))
      .A(66, H("01 01 00 00 00 00 00 01 00 00 00 00"))
      .A(78, H("00 00 00 00 00 00 00 00 00 00 00 01"))
      .Octets;
}

// The origin byte at 4 pushes the label to 5, and the kind ends the record at 107. The layout
// before it has the same 108 bytes but its label at 4 and its kind at 106, so the size cannot tell
// the two apart: the version has to.
std::string NetStatut(uint32_t AIdent, OST AOrigine, const std::u16string& ALibelle, TypeStatutProfesseur AStatut) {
  return TRecord(108)
      .A(0, Entier(AIdent))
      .A(4, std::string(1, static_cast<char>(AOrigine)))
      .A(5, Large(ALibelle))
      .A(107, std::string(1, static_cast<char>(AStatut)))
      .Octets;
}

// One layout serves the assignment modalities, the service modalities and the support natures;
// only the enumeration of the origin differs. The label has 52 bytes, 26 two-byte units for 25
// characters, which "Bloc de moins de 6 heures" fills completely.
template <class O>
std::string NetListe(uint32_t AIdent, O AOrigine, const std::u16string& ALibelle) {
  return TRecord(57)
      .A(0, Entier(AIdent))
      .A(4, std::string(1, static_cast<char>(AOrigine)))
      .A(5, Large(ALibelle))
      .Octets;
}

// The last digit of the number comes from the Ident, so two records never look alike by accident:
// Ident 6 gives "0123456786" and Ident 7 "0123456787". AEtablissement is the stored Ident of the
// establishment, not its article number in the base, and it must exist when the record is read.
std::string NetProfesseurGEP(uint32_t AIdent, uint32_t ADiscipline, uint32_t AEtablissement) {
  return TRecord(250)
      .A(0, Entier(AIdent))
      .A(4, Large(u"012345678" + std::u16string(1, static_cast<char16_t>(u'0' + AIdent % 10))))
      .A(26, Entier(ADiscipline))
      .A(30, Large(u"Lefèvre"))
      .A(92, Large(u"Anne-Sophie"))
      .A(126, Large(u"LEF"))
      .A(138, Entier(2))
      .A(142, H("01"))
      .A(143, Entier(AEtablissement))
      .A(147, H("01"))
      .A(148, Large(u"Professeur documentaliste"))
      .Octets;
}

// Unlike the other builders, this one adds the Marque wrapper itself, so callers must not wrap its
// result again. The names are counted strings rather than fixed fields, which makes the record's
// length depend on them and rules out fixed offsets. The references left at 0, the civility among
// them, stand for none.
std::string NetPersonnel(uint32_t AIdent, uint32_t ALogin, uint32_t AProfil, const std::string& ANom = "Durand") {
  return Marque(Entier(AIdent) + Entier(0) + Entier(0) + Compte(ANom) + Compte("Léa") + Entier(0) + Entier(ALogin) +
                Entier(0) + Entier(0) + Entier(AProfil) + H("01") + H("00"));
}

// Every current layout, read from bytes built by hand, written back to the same bytes; then written and
// read back, and cut at any byte. The login and password bytes go through untouched.
TEST(StockagePersonnel, CurrentLayoutsReadAndWrittenByteForByteThenCutAnywhere) {
  // Declared before the base and kept to the end of the test, which is the one that reads login
  // records and writes them back.
  TChiffrementTestInstalle chiffrement;
  TStockageTables f(Tables);
  // The establishment has to exist before the national teachers are read, because their reference
  // to it is mandatory. Creer gives the article number in the base, while the file stores the
  // Ident, hence the two variables: one for the fixture, one for the check after reading.
  const uint32_t etablissement = TFabriqueArticles(*f.BaseXi).Creer("TXiEtablissementBase");
  const uint32_t identEtablissement = f.BaseXi->FEtablissementBase->Get(etablissement).Ident;
  // The order of the rows matters: PERSONNEL comes last because its record refers to login 9 and
  // profile 5, which the first two rows bring in. The header's first number is the highest Ident
  // of the records and the second is their count, so Idents 4 and 9 give Entete(9, 2).
  const struct {
    const char* Donnee;
    std::string Octets;
  } cas[] = {
      {"AUTHENTIFIANT", Entete(9, 2) + Marque(NetAuthentifiant(4, 0x10)) + Marque(NetAuthentifiant(9, 0x80))},
      {"AUTORISATIONPERSONNEL",
       Entete(5, 2) + Marque(NetProfilPersonnel(2, u"Profil 1")) + Marque(NetProfilPersonnel(5, u"Vie scolaire"))},
      {"STATUT",
       Entete(3, 3) + Marque(NetStatut(1, OST::OCST_Pre_Definitif, u"Définitif", TypeStatutProfesseur::STP_Definitif)) +
           Marque(NetStatut(2, OST::OCST_Pre_Provisoire, u"Stagiaire", TypeStatutProfesseur::STP_Provisoire)) +
           Marque(NetStatut(3, OST::OCST_Utilisateur, u"Contractuel", TypeStatutProfesseur::STP_Aucun))},
      {"MODALITEAFFECTATION", Entete(2, 2) + Marque(NetListe(1, OMA::OCMA_Pre_PosteDefinitif, u"Poste fixe")) +
                                  Marque(NetListe(2, OMA::OCMA_Pre_Remplacement, u"REMPLACEME"))},
      {"MODALITESERVICE", Entete(3, 3) + Marque(NetListe(1, OMS::OCMS_Pre_TempsPlein, u"TMPS PLEIN")) +
                              Marque(NetListe(2, OMS::OCMS_Pre_TempsPartage, u"TMPS PART")) +
                              Marque(NetListe(3, OMS::OCMS_Pre_MiTemps, u"MI-TMPS"))},
      {"NATURESUPPORT", Entete(4, 4) + Marque(NetListe(1, ONS::OCNS_Pre_BMP, u"BMP")) +
                            Marque(NetListe(2, ONS::OCNS_Pre_CH, u"CH")) +
                            Marque(NetListe(3, ONS::OCNS_Pre_PEPS, u"PEPS")) +
                            Marque(NetListe(4, ONS::OCNS_Pre_SNB, u"Bloc de moins de 6 heures"))},
      {"PROFESSEURGEP", Entete(7, 2) + Marque(NetProfesseurGEP(6, 0, identEtablissement)) +
                            Marque(NetProfesseurGEP(7, 0, identEtablissement))},
      {"PERSONNEL", Entete(3, 1) + NetPersonnel(3, 9, 5)},
  };
  // All the rows share one base, so each table stays filled for the references of later rows and
  // for the checks below.
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Donnee);
    ASSERT_EQ(Lire(f.NetXi(c.Donnee), c.Octets), "");
    // Compared as hexadecimal text so that a failure shows which bytes differ. The header is
    // compared too, so the highest Ident and the count must also survive the round trip.
    EXPECT_EQ(Hex(EcrireDonnee(*f.NetXi(c.Donnee), FormatterZYV())), Hex(c.Octets));
  }
  // The articles are looked up by the Ident of the file, since the numbers they get in the base
  // are not known in advance. An Ident that was not read makes at() throw, which fails the test.
  const auto logins = ArticlesParIdent(*f.BaseXi->FAuthentifiant);
  EXPECT_EQ(logins.at(4).GenreAuthentifiant, TypeGenreAuthentifiant::GAut_CAS);
  EXPECT_EQ(logins.at(4).GenreConnexion, TypeGenreConnexion::GConnex_Academie);
  // The 68 stored bytes must be found as they are, from 0x10 up to 0x53.
  EXPECT_EQ(std::string(logins.at(4).Login.FValeurCryptee.begin(), logins.at(4).Login.FValeurCryptee.end()),
            Octets(0x10, 68));
  // Seed 0x80 plus 100 is 0xE4, where this login's password bytes start.
  EXPECT_EQ(std::string(logins.at(9).MotDePasse.FValeurCryptee.begin(), logins.at(9).MotDePasse.FValeurCryptee.end()),
            Octets(0xE4, 28));
  EXPECT_TRUE(logins.at(4).MasquerMDP);
  EXPECT_EQ(logins.at(4).GenreModifMDP, TypeModificationMotDePasse::TMMDP_Utilisateur);
  // 46000.75 has an exact binary form, so plain equality is enough here.
  EXPECT_EQ(logins.at(4).DateModifMDP, 46000.75);
  const auto profils = ArticlesParIdent(*f.BaseXi->FAutorisationPersonnel);
  using M = TypeModeConnectionPersonnel;
  // The rights expected to be False count as much as the True ones: a rubric read one byte off
  // would move a set byte onto one of its neighbours.
  const TypeRubriqueAutorisation& tambrix = profils.at(5).Autorisations[M::MCP_Tambrix];
  EXPECT_TRUE(tambrix.SaisieAutorisee);
  EXPECT_TRUE(tambrix.AutAbsence.AutoriserSaisie_Absence);
  EXPECT_FALSE(tambrix.AutAbsence.ModifierMotifs_Absence);
  EXPECT_TRUE(tambrix.AutAbsence.AutoriserEnvoi_Courrier);
  const TypeRubriqueAutorisation& net = profils.at(5).Autorisations[M::MCP_Net];
  EXPECT_FALSE(net.SaisieAutorisee);
  EXPECT_TRUE(net.AutVieEtablissement.ConsulterMenus);
  EXPECT_FALSE(net.AutVieEtablissement.ConsulterAgenda);
  const auto personnels = ArticlesParIdent(*f.BaseXi->FPersonnel);
  const TypePersonnel& p = personnels.at(3);
  EXPECT_EQ(p.Nom, "Durand");
  EXPECT_EQ(p.Prenom, "Léa");
  // The file holds Idents 9 and 5, but the article holds numbers in the base, so the check goes
  // back through each table to compare Idents.
  EXPECT_EQ(f.BaseXi->FAuthentifiant->Get(p.NumeroAuthentifiant).Ident, 9u);
  EXPECT_EQ(f.BaseXi->FAutorisationPersonnel->Get(p.NumeroAutorisation).Ident, 5u);
  // Stored as 0 and read as 0 without an error, because the civility is optional, unlike the
  // login.
  EXPECT_EQ(p.NumeroCivilite, 0u);
  EXPECT_TRUE(p.AutoriseSanction);
  EXPECT_FALSE(p.PresidentConseil);
  EXPECT_FALSE(p.EstExtrait);
  const auto gep = ArticlesParIdent(*f.BaseXi->FProfesseurGEP);
  EXPECT_EQ(static_cast<std::string>(gep.at(6).Prenom), "Anne-Sophie");
  // Compared with the article number and not with the stored Ident: the reference was resolved on
  // reading.
  EXPECT_EQ(gep.at(6).NumeroEtablissementBase, etablissement);
  EXPECT_EQ(gep.at(6).TypeRessourceProf, TypeRessourceProfesseur::RP_Local);

  // The tables still hold the articles read in the loop, so these checks work on real content,
  // with the references of the last two tables already resolved.
  VerifierStockage(*f.BaseXi->FAuthentifiant, *f.NetXi("AUTHENTIFIANT"), FormatterZYV());
  VerifierStockage(*f.BaseXi->FAutorisationPersonnel, *f.NetXi("AUTORISATIONPERSONNEL"), FormatterZYV());
  VerifierStockage(*f.BaseXi->FStatut, *f.NetXi("STATUT"), FormatterZYV());
  VerifierStockage(*f.BaseXi->FModaliteAffectation, *f.NetXi("MODALITEAFFECTATION"), FormatterZYV());
  VerifierStockage(*f.BaseXi->FModaliteService, *f.NetXi("MODALITESERVICE"), FormatterZYV());
  VerifierStockage(*f.BaseXi->FNatureSupport, *f.NetXi("NATURESUPPORT"), FormatterZYV());
  VerifierStockage(*f.BaseXi->FProfesseurGEP, *f.NetXi("PROFESSEURGEP"), FormatterZYV());
  VerifierStockage(*f.BaseXi->FPersonnel, *f.NetXi("PERSONNEL"), FormatterZYV());
}

// Any non-zero byte of the staff rights reads as True and is written back as 1.
TEST(StockagePersonnel, StaffRightsReadAnyNonZeroByteAsTrue) {
  // No services are registered here, so no predefined profile joins the single record, and the
  // written bytes can be compared with that record alone.
  TStockageTables f(Tables);
  ASSERT_EQ(
      Lire(f.NetXi("AUTORISATIONPERSONNEL"),
           Entete(1, 1) + Marque(TRecord(90).A(0, Entier(1)).A(4, Large(u"P")).A(66, H("FF")).A(89, H("02")).Octets)),
      "");
  // Bytes 66 and 89 are the first and the last of the 24 rights, so both ends of the array are
  // covered, each with a value other than 1.
  const TypeAutorisationPersonnel p = ArticlesParIdent(*f.BaseXi->FAutorisationPersonnel).at(1);
  EXPECT_TRUE(p.Autorisations[TypeModeConnectionPersonnel::MCP_Tambrix].SaisieAutorisee);
  EXPECT_TRUE(p.Autorisations[TypeModeConnectionPersonnel::MCP_Net].AutVieEtablissement.ConsulterMenus);
  // The first 8 bytes, the header with its highest Ident and count, are skipped. Writing turns FF
  // and 02 into 01, so the byte-for-byte round trip holds only for rights already stored as 0 or
  // 1.
  EXPECT_EQ(Hex(EcrireDonnee(*f.NetXi("AUTORISATIONPERSONNEL"), FormatterZYV()).substr(8)),
            Hex(Marque(TRecord(90).A(0, Entier(1)).A(4, Large(u"P")).A(66, H("01")).A(89, H("01")).Octets)));
}

// The first table checks the storage class and record size chosen for a product and version, the
// second the creation version that a table declares. The rows sit on both sides of each boundary,
// so moving one fails the row next to it.
TEST(StockagePersonnel, TheLayoutAndCreationVersionFollowTheProductAndVersion) {
  // The classes named Avant1500 stop at 14.0.98: from 14.0.99 the wider layout is already used, as
  // the pairs of ZYV rows show. The second change falls between 15.9 and 16.0. Tambrix 10 and QV 9
  // take the current class although their numbers are below 16, so a version means nothing without
  // its product.
  const struct {
    const char* Donnee;
    TypeProduitNorvane Produit;
    TypeVersion Version;
    const char* Classe;
    int32_t Taille;
  } cas[] = {
      {"STATUT", PNV_ZYV, Version("ZYV", 14, 0, 98, 0), "TNetStatutZYVAvant1500", 60},
      {"STATUT", PNV_ZYV, Version("ZYV", 14, 0, 99, 0), "TNetStatutZYVAvant1600", 108},
      {"STATUT", PNV_ZYV, Version("ZYV", 15, 9, 0, 0), "TNetStatutZYVAvant1600", 108},
      {"STATUT", PNV_ZYV, Version("ZYV", 16, 0, 0, 0), "TNetStatut", 108},
      {"STATUT", PNV_TAMBRIX, Version("TBX", 10, 0, 0, 0), "TNetStatut", 108},
      {"MODALITEAFFECTATION", PNV_ZYV, Version("ZYV", 14, 0, 98, 0), "TNetModaliteAffectationZYVAvant1500", 32},
      {"MODALITEAFFECTATION", PNV_ZYV, Version("ZYV", 14, 0, 99, 0), "TNetModaliteAffectationZYVAvant1600", 56},
      {"MODALITESERVICE", PNV_ZYV, Version("ZYV", 15, 9, 0, 0), "TNetModaliteServiceZYVAvant1600", 56},
      {"MODALITESERVICE", PNV_ZYV, Version("ZYV", 16, 0, 0, 0), "TNetModaliteService", 57},
      {"NATURESUPPORT", PNV_ZYV, Version("ZYV", 14, 0, 98, 0), "TNetNatureSupportZYVAvant1500", 32},
      {"NATURESUPPORT", PNV_QV, Version("QV", 9, 0, 0, 0), "TNetNatureSupport", 57},
      {"PROFESSEURGEP", PNV_ZYV, Version("ZYV", 14, 0, 98, 0), "TNetProfesseurGEPZYVAvant1500", 140},
      {"PROFESSEURGEP", PNV_ZYV, Version("ZYV", 14, 0, 99, 0), "TNetProfesseurGEPZYVAvant1600", 250},
      {"PROFESSEURGEP", PNV_ZYV, Version("ZYV", 16, 0, 0, 0), "TNetProfesseurGEP", 250},
      {"PERSONNEL", PNV_ZYV, Version("ZYV", 14, 0, 0, 0), "TNetPersonnel", 39},
      {"AUTHENTIFIANT", PNV_TAMBRIX, Version("TBX", 11, 0, 0, 0), "TNetAuthentifiant", 112},
      {"AUTORISATIONPERSONNEL", PNV_ZYV, Version("ZYV", 14, 0, 0, 0), "TNetAutorisationPersonnel", 90},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Classe);
    // A fresh base for each row, because the product and the version are given at construction.
    TStockageTables f(Tables, c.Produit, c.Version);
    // The name is checked as well as the size because STATUT and PROFESSEURGEP keep the same size,
    // 108 and 250 bytes, on both sides of 16.0. The list tables do grow there, from 56 to 57
    // bytes, by the origin byte.
    EXPECT_EQ(f.NetXi(c.Donnee)->ClassName(), c.Classe);
    EXPECT_EQ(f.NetXi(c.Donnee)->TailleNetArticle(), c.Taille);
  }
  // Creation holds the expected main version number, with 0 meaning that the table declares none
  // for that product. The logins declare version 12 for Tambrix and nothing for ZYV, whereas the
  // rights profiles declare 11 for both.
  const struct {
    TypeProduitNorvane Produit;
    TypeVersion Version;
    const char* Donnee;
    uint32_t Creation;
  } creations[] = {
      {PNV_TAMBRIX, Version("TBX", 11, 0, 0, 0), "AUTHENTIFIANT", 12},
      {PNV_ZYV, Version("ZYV", 15, 0, 0, 0), "AUTHENTIFIANT", 0},
      {PNV_ZYV, Version("ZYV", 15, 0, 0, 0), "AUTORISATIONPERSONNEL", 11},
      {PNV_TAMBRIX, Version("TBX", 10, 0, 0, 0), "AUTORISATIONPERSONNEL", 11},
  };
  for (const auto& c : creations) {
    // The product is part of the trace because each table name appears twice in these rows.
    SCOPED_TRACE(std::string(c.Donnee) + " " + std::to_string(c.Produit));
    TStockageTables f(Tables, c.Produit, c.Version);
    const TypeVersion creation = f.NetXi(c.Donnee)->VersionCreation();
    // An undeclared creation version is compared with that of STATUT, so the test does not depend
    // on the default value itself.
    if (c.Creation == 0) {
      // Not declared: as a table that declares none.
      const TypeVersion statut = f.NetXi("STATUT")->VersionCreation();
      EXPECT_EQ(creation.NoVersion, statut.NoVersion);
      EXPECT_EQ(creation.NoRelease, statut.NoRelease);
      continue;
    }
    EXPECT_EQ(creation.NoVersion, c.Creation);
    EXPECT_EQ(creation.NoSousVersion + creation.NoRelease + creation.NoSousRelease, 0u);
  }
}

// Each label goes through the origin functions of all the tables, so a row also proves that a
// label of one table is not taken for another's. The match ignores case, even on accented letters
// ("DÉFINITIF"), but the accent itself counts ("Definitif" is a user's label) and a trailing space
// is not trimmed. A label without a match gives the user's origin.
TEST(StockagePersonnel, OriginOfAnOlderLabelCaseAsideByCountry) {
  // At most one of the four expected origins in a row is a predefined one. The countries do not
  // change every label: "TMPS PART" is known in Italy, while "TMPS PLEIN" is not and "tempo pieno"
  // replaces it.
  const struct {
    const char* Libelle;
    TypePaysDistribution Pays;
    OST Statut;
    OMA Affectation;
    OMS Service;
    ONS Nature;
  } cas[] = {
      {"provisoire", FRANCE, OST::OCST_Pre_Provisoire, OMA::OCMA_Utilisateur, OMS::OCMS_Utilisateur,
       ONS::OCNS_Utilisateur},
      {"PrOvIsOiRe", FRANCE, OST::OCST_Pre_Provisoire, OMA::OCMA_Utilisateur, OMS::OCMS_Utilisateur,
       ONS::OCNS_Utilisateur},
      {"Provisoire ", FRANCE, OST::OCST_Utilisateur, OMA::OCMA_Utilisateur, OMS::OCMS_Utilisateur,
       ONS::OCNS_Utilisateur},
      {"DÉFINITIF", FRANCE, OST::OCST_Pre_Definitif, OMA::OCMA_Utilisateur, OMS::OCMS_Utilisateur,
       ONS::OCNS_Utilisateur},
      {"Definitif", FRANCE, OST::OCST_Utilisateur, OMA::OCMA_Utilisateur, OMS::OCMS_Utilisateur, ONS::OCNS_Utilisateur},
      {"Provisoire", ITALIE, OST::OCST_Utilisateur, OMA::OCMA_Utilisateur, OMS::OCMS_Utilisateur,
       ONS::OCNS_Utilisateur},
      {"provvisorio", ITALIE, OST::OCST_Pre_Provisoire, OMA::OCMA_Utilisateur, OMS::OCMS_Utilisateur,
       ONS::OCNS_Utilisateur},
      {"Titolare", ITALIE, OST::OCST_Pre_Definitif, OMA::OCMA_Utilisateur, OMS::OCMS_Utilisateur,
       ONS::OCNS_Utilisateur},
      {"temporary", ANGLETERRE, OST::OCST_Pre_Provisoire, OMA::OCMA_Utilisateur, OMS::OCMS_Utilisateur,
       ONS::OCNS_Utilisateur},
      {"Definitive", ANGLETERRE, OST::OCST_Pre_Definitif, OMA::OCMA_Utilisateur, OMS::OCMS_Utilisateur,
       ONS::OCNS_Utilisateur},
      {"Définitif", BELGIQUE, OST::OCST_Pre_Definitif, OMA::OCMA_Utilisateur, OMS::OCMS_Utilisateur,
       ONS::OCNS_Utilisateur},
      {"poste def", FRANCE, OST::OCST_Utilisateur, OMA::OCMA_Pre_PosteDefinitif, OMS::OCMS_Utilisateur,
       ONS::OCNS_Utilisateur},
      {"POSTE DEF", ITALIE, OST::OCST_Utilisateur, OMA::OCMA_Utilisateur, OMS::OCMS_Utilisateur, ONS::OCNS_Utilisateur},
      {"POST. DEF.", ITALIE, OST::OCST_Utilisateur, OMA::OCMA_Pre_PosteDefinitif, OMS::OCMS_Utilisateur,
       ONS::OCNS_Utilisateur},
      {"POST. DEF.", FRANCE, OST::OCST_Utilisateur, OMA::OCMA_Utilisateur, OMS::OCMS_Utilisateur,
       ONS::OCNS_Utilisateur},
      {"Remplaceme", ITALIE, OST::OCST_Utilisateur, OMA::OCMA_Pre_Remplacement, OMS::OCMS_Utilisateur,
       ONS::OCNS_Utilisateur},
      {"mi-tmps", FRANCE, OST::OCST_Utilisateur, OMA::OCMA_Utilisateur, OMS::OCMS_Pre_MiTemps, ONS::OCNS_Utilisateur},
      {"TMPS PART", ITALIE, OST::OCST_Utilisateur, OMA::OCMA_Utilisateur, OMS::OCMS_Pre_TempsPartage,
       ONS::OCNS_Utilisateur},
      {"TMPS PLEIN", ITALIE, OST::OCST_Utilisateur, OMA::OCMA_Utilisateur, OMS::OCMS_Utilisateur,
       ONS::OCNS_Utilisateur},
      {"tempo pieno", ITALIE, OST::OCST_Utilisateur, OMA::OCMA_Utilisateur, OMS::OCMS_Pre_TempsPlein,
       ONS::OCNS_Utilisateur},
      {"Tmps Plein", FRANCE, OST::OCST_Utilisateur, OMA::OCMA_Utilisateur, OMS::OCMS_Pre_TempsPlein,
       ONS::OCNS_Utilisateur},
      {"peps", ITALIE, OST::OCST_Utilisateur, OMA::OCMA_Utilisateur, OMS::OCMS_Utilisateur, ONS::OCNS_Pre_PEPS},
      {"ch", FRANCE, OST::OCST_Utilisateur, OMA::OCMA_Utilisateur, OMS::OCMS_Utilisateur, ONS::OCNS_Pre_CH},
      {"SNB ", FRANCE, OST::OCST_Utilisateur, OMA::OCMA_Utilisateur, OMS::OCMS_Utilisateur, ONS::OCNS_Utilisateur},
      {"", FRANCE, OST::OCST_Utilisateur, OMA::OCMA_Utilisateur, OMS::OCMS_Utilisateur, ONS::OCNS_Utilisateur},
  };
  for (const auto& c : cas) {
    // The country is in the trace because the same label appears under several countries with
    // different results, such as "POST. DEF." in Italy and in France.
    SCOPED_TRACE(std::string(c.Libelle) + " " + CodePaysDistribution(c.Pays));
    EXPECT_EQ(OrigineCreationStatutDeLibelle(c.Libelle, c.Pays), c.Statut);
    EXPECT_EQ(OrigineCreationModaliteAffectationDeLibelle(c.Libelle, c.Pays), c.Affectation);
    EXPECT_EQ(OrigineCreationModaliteServiceDeLibelle(c.Libelle, c.Pays), c.Service);
    // The function for the support natures takes no country, so its column is compared on the
    // French rows.
    if (c.Pays == FRANCE) {
      EXPECT_EQ(OrigineCreationNatureSupportDeLibelle(c.Libelle), c.Nature);
    }
  }
}

// The older layouts: the label (ANSI, at most its capacity kept), the kind, and the origin given back
// from the label in the current distribution country; written again in the current layout.
TEST(StockagePersonnel, OlderLayoutsGiveTheOriginBackFromTheLabel) {
  {
    // Set before the records are read, because the origin is worked out from the label during
    // reading. The inner block ends its effect before the French labels of the second half.
    TPaysDistribution italie(ITALIE);
    TStockageTables f(Tables, PNV_ZYV, Version("ZYV", 14, 0, 0, 0));
    // In this 60-byte layout the label takes 51 bytes from offset 4, a length byte and 50
    // characters, and the kind follows at 55. The second record announces 0x3C, that is 60
    // characters, more than the field holds: 50 are kept and the kind after them is still read
    // properly.
    ASSERT_EQ(
        Lire(f.NetXi("STATUT"),
             Entete(2, 2) + TRecord(60).A(0, Entier(1)).A(4, Ansi("provvisorio")).A(55, H("01 01")).Octets +
                 TRecord(60).A(0, Entier(2)).A(4, std::string(1, '\x3C') + std::string(50, 'x')).A(55, H("02")).Octets,
             FormatterTBX()),
        "");
    // The first label is the French one, which Italy does not know, so the same text that is
    // predefined in France becomes a user's modality here; the second is the Italian form.
    ASSERT_EQ(Lire(f.NetXi("MODALITEAFFECTATION"),
                   Entete(2, 2) + TRecord(32).A(0, Entier(1)).A(4, Ansi("POSTE DEF")).Octets +
                       TRecord(32).A(0, Entier(2)).A(4, Ansi("POST. DEF.")).Octets,
                   FormatterTBX()),
              "");
    const auto statuts = ArticlesParIdent(*f.BaseXi->FStatut);
    EXPECT_EQ(statuts.at(1).OrigineCreation, OST::OCST_Pre_Provisoire);
    EXPECT_EQ(statuts.at(1).Statut, TypeStatutProfesseur::STP_Provisoire);
    EXPECT_EQ(static_cast<std::string>(statuts.at(2).Libelle), std::string(50, 'x'));
    // The kind comes from its own byte, 02, and not from the label; the origin is what the label
    // decides.
    EXPECT_EQ(statuts.at(2).Statut, TypeStatutProfesseur::STP_Aucun);
    EXPECT_EQ(statuts.at(2).OrigineCreation, OST::OCST_Utilisateur);
    const auto modalites = ArticlesParIdent(*f.BaseXi->FModaliteAffectation);
    EXPECT_EQ(modalites.at(1).OrigineCreation, OMA::OCMA_Utilisateur);
    EXPECT_EQ(modalites.at(2).OrigineCreation, OMA::OCMA_Pre_PosteDefinitif);
  }
  // Version 15 uses the middle layouts: two-byte characters as in the current ones, but no origin
  // byte yet, so the label starts at 4 right after the Ident. This part runs in the country that
  // was current before the block above.
  TStockageTables f(Tables, PNV_ZYV, Version("ZYV", 15, 0, 0, 0));
  // The 102-byte label ends at 105, so the kind is the 00 at offset 106, the definitive one. The
  // byte after it has no effect on the expected result.
  ASSERT_EQ(Lire(f.NetXi("STATUT"),
                 Entete(4, 1) + TRecord(108).A(0, Entier(4)).A(4, Large(u"Définitif")).A(106, H("00 01")).Octets,
                 FormatterTBX()),
            "");
  ASSERT_EQ(Lire(f.NetXi("MODALITESERVICE"), Entete(2, 1) + TRecord(56).A(0, Entier(2)).A(4, Large(u"Mi-Tmps")).Octets,
                 FormatterTBX()),
            "");
  ASSERT_EQ(Lire(f.NetXi("NATURESUPPORT"), Entete(3, 1) + TRecord(56).A(0, Entier(3)).A(4, Large(u"Snb")).Octets,
                 FormatterTBX()),
            "");
  // Must come after the reads: from here on NetXi gives the classes of the writing version, which
  // no longer match the older fixtures.
  f.NetBase->SetVersion(VersionEcritureEssai(), false);
  // The older record comes out with an origin byte it did not have: the status worked out on
  // reading is now stored, and later readings need no label comparison. The same goes for the two
  // tables below, whose labels keep their own letter case, "Mi-Tmps" and "Snb".
  EXPECT_EQ(Hex(EcrireDonnee(*f.NetXi("STATUT"), FormatterZYV())),
            Hex(Entete(4, 1) +
                Marque(NetStatut(4, OST::OCST_Pre_Definitif, u"Définitif", TypeStatutProfesseur::STP_Definitif))));
  EXPECT_EQ(Hex(EcrireDonnee(*f.NetXi("MODALITESERVICE"), FormatterZYV())),
            Hex(Entete(2, 1) + Marque(NetListe(2, OMS::OCMS_Pre_MiTemps, u"Mi-Tmps"))));
  EXPECT_EQ(Hex(EcrireDonnee(*f.NetXi("NATURESUPPORT"), FormatterZYV())),
            Hex(Entete(3, 1) + Marque(NetListe(3, ONS::OCNS_Pre_SNB, u"Snb"))));
}

// The older national teachers: the 14 format's strings cut to their capacity, the establishment
// translated by the converter before it is resolved; an untranslated one is the mandatory reference's
// error with Ident 0.
TEST(StockagePersonnel, OlderNationalTeachersTranslateTheirEstablishment) {
  TStockageTables f(Tables, PNV_ZYV, Version("ZYV", 14, 0, 0, 0));
  const uint32_t etablissement = TFabriqueArticles(*f.BaseXi).Creer("TXiEtablissementBase");
  const uint32_t ident = f.BaseXi->FEtablissementBase->Get(etablissement).Ident;
  // The converters are dereferenced just below, so the test stops here if the base has none.
  ASSERT_NE(f.NetBase->Convertisseurs(), nullptr);
  // The translator is declared first, then given its single pair: 40 in the file stands for the
  // establishment just created. Both steps must precede the reading, which asks for the
  // translation as it goes through the records.
  f.NetBase->Convertisseurs()->AjouterTranslateurCardinal(NomConvertisseurSuppressionEtablissementZYV);
  f.NetBase->Convertisseurs()->AjouterTranslation(NomConvertisseurSuppressionEtablissementZYV, 40, ident);
  // The 140-byte layout with one-byte characters. The number has 11 digits for a capacity of 10
  // and the abbreviation 6 letters for 5, so both must come back shortened without disturbing the
  // fields after them.
  const auto record = [](uint32_t AIdent, uint32_t AEtablissement) {
    return TRecord(140)
        .A(0, Entier(AIdent))
        .A(4, Ansi("01234567890"))
        .A(20, Ansi("Lefèvre"))
        .A(51, Ansi("Anne"))
        .A(68, Ansi("LEFEVR"))
        .A(76, Entier(1))
        .A(80, H("01"))
        .A(84, Entier(AEtablissement))
        .A(88, H("01"))
        .A(89, Ansi("Documentaliste"))
        .Octets;
  };
  // Record 1 has a translation for its establishment, record 2 has none for 41. An Ident without
  // translation becomes 0 before it is resolved, which is why the message says 0 and not 41.
  const std::string erreur =
      Lire(f.NetXi("PROFESSEURGEP"), Entete(2, 2) + record(1, 40) + record(2, 41), FormatterTBX());
  EXPECT_NE(erreur.find("Article inexistant TXiEtablissementBase - IDENT = 0"), std::string::npos) << erreur;
  const auto profs = ArticlesParIdent(*f.BaseXi->FProfesseurGEP);
  // Both records must be there, the faulty one included: an unresolved reference is reported but
  // does not drop the article. The test stops here otherwise, before at() is used.
  ASSERT_EQ(profs.size(), 2u);
  EXPECT_EQ(profs.at(1).NumeroEtablissementBase, etablissement);
  EXPECT_EQ(profs.at(2).NumeroEtablissementBase, 0u);
  // The eleventh digit is gone, as is the sixth letter of "LEFEVR" below: each string is cut to
  // its own capacity.
  EXPECT_EQ(static_cast<std::string>(profs.at(1).NumeroIndividu), "0123456789");
  EXPECT_EQ(static_cast<std::string>(profs.at(1).Abreviation), "LEFEV");
  EXPECT_EQ(static_cast<std::string>(profs.at(1).Fonction), "Documentaliste");
  EXPECT_EQ(profs.at(1).Sexe, 1u);
  EXPECT_TRUE(profs.at(1).Traite);
  EXPECT_EQ(profs.at(1).TypeRessourceProf, TypeRessourceProfesseur::RP_Local);
}

// A staff member's login is mandatory: Ident 0 or unknown is an error and reads as 0; an unknown rights
// profile is an error too; the members are read all the same.
TEST(StockagePersonnel, StaffMembersLoginIsMandatory) {
  // The logins and the profiles stay empty, so any non-zero reference to them is unknown.
  TStockageTables f(Tables);
  const std::string erreur =
      Lire(f.NetXi("PERSONNEL"), Entete(2, 2) + NetPersonnel(1, 0, 0) + NetPersonnel(2, 77, 8, "Martin"));
  // The three messages are looked for in one text: reading goes on after an error and gathers them
  // all, those of the second record included.
  EXPECT_NE(erreur.find("Article inexistant TXiAuthentifiant - IDENT = 0"), std::string::npos) << erreur;
  EXPECT_NE(erreur.find("Article inexistant TXiAuthentifiant - IDENT = 77"), std::string::npos) << erreur;
  EXPECT_NE(erreur.find("Article inexistant TXiAutorisationPersonnel - IDENT = 8"), std::string::npos) << erreur;
  // Both records also have no civility. That one is optional, so its 0 must not be reported, in
  // contrast to the 0 of the first login.
  EXPECT_EQ(erreur.find("TXiCivilite"), std::string::npos) << erreur;
  const auto personnels = ArticlesParIdent(*f.BaseXi->FPersonnel);
  ASSERT_EQ(personnels.size(), 2u);
  // An unknown Ident is not kept in the article: 77 and 8 become 0 just like a missing one, so the
  // article never points to something absent from the base.
  EXPECT_EQ(personnels.at(1).NumeroAuthentifiant, 0u);
  EXPECT_EQ(personnels.at(2).NumeroAuthentifiant, 0u);
  EXPECT_EQ(personnels.at(2).NumeroAutorisation, 0u);
}

// "Profil 1": created when missing, found by its label otherwise; registered as predefined and as the
// table's profile 1; a search-only pass records 0 when there is none.
TEST(StockagePersonnel, PredefinedStaffProfile) {
  {
    TStockageTables f(Tables);
    TServicesPersonnelEssai services;
    // The services must be registered before the reading, since the reading itself triggers the
    // search for the predefined profile and, when it is missing, its creation.
    services.Enregistrer(f.BaseXi);
    ASSERT_EQ(Lire(f.NetXi("AUTORISATIONPERSONNEL"), Entete(4, 1) + Marque(NetProfilPersonnel(4, u"Vie scolaire"))),
              "");
    EXPECT_EQ(services.Appels, std::vector<std::string>{"AutorisationPersonnel.Creer Profil 1"});
    TXiAutorisationPersonnel& profils = *f.BaseXi->FAutorisationPersonnel;
    // Found again by its label, because the profile was created by the service and not read, so
    // the fixture gives no Ident for it.
    const uint32_t profil1 = profils.NumeroArticleDeLibelle(TypeChaineCourte30("Profil 1"));
    ASSERT_NE(profil1, 0u);
    EXPECT_EQ(profils.NumeroProfil1(), profil1);
    // Being registered as predefined is what locks the profile against changes.
    EXPECT_FALSE(profils.EstModifiable(profil1));
  }
  {
    TStockageTables f(Tables);
    TServicesPersonnelEssai services;
    services.Enregistrer(f.BaseXi);
    ASSERT_EQ(Lire(f.NetXi("AUTORISATIONPERSONNEL"), Entete(4, 1) + Marque(NetProfilPersonnel(4, u"Profil 1"))), "");
    EXPECT_TRUE(services.Appels.empty());
    // The profile read from the file, Ident 4, is itself taken as profile 1, so the label alone is
    // enough for it to be recognised.
    EXPECT_EQ(f.BaseXi->FAutorisationPersonnel->Get(f.BaseXi->FAutorisationPersonnel->NumeroProfil1()).Ident, 4u);
  }
  TStockageTables f(Tables);
  TServicesPersonnelEssai services;
  services.Enregistrer(f.BaseXi);
  // Here the manager is run directly on an empty table, without any reading, so that its
  // search-only argument can be chosen.
  IPtr<TGestionnaireArticlesInitiauxAutorisationPersonnel> gestionnaire(
      Creer<TGestionnaireArticlesInitiauxAutorisationPersonnel>(f.BaseXi));
  gestionnaire->GererArticlesPreExistants(true);
  EXPECT_TRUE(services.Appels.empty());
  EXPECT_EQ(f.BaseXi->FAutorisationPersonnel->NumeroProfil1(), 0u);
  // With Echec set, the service notes the call but creates nothing: the count of one shows that
  // creation was attempted, and the empty table that the failure was accepted without leaving half
  // an article.
  services.Echec = true;
  gestionnaire->GererArticlesPreExistants(false);
  EXPECT_EQ(services.Appels.size(), 1u);
  EXPECT_EQ(f.BaseXi->FAutorisationPersonnel->NombreArticles(), 0u);
}

// The predefined statuses, modalities and natures of an empty base, created in the order of the
// managers with their translated labels; a second run finds them all.
TEST(StockagePersonnel, PredefinedArticlesCreatedThenFoundOnASecondRun) {
  TStockageTables f(Tables);
  TServicesPersonnelEssai services;
  services.Enregistrer(f.BaseXi);
  // Even an empty table, a header with no records, triggers the creation of its predefined
  // articles. The order of this list decides the order of the calls expected below.
  for (const char* donnee : {"STATUT", "MODALITEAFFECTATION", "MODALITESERVICE", "NATURESUPPORT"})
    ASSERT_EQ(Lire(f.NetXi(donnee), Entete(0, 0)), "") << donnee;
  // Within each table the order is that of its manager, not of the fixtures above: MI-TMPS comes
  // before TMPS PLEIN. A manager that creates its articles in another order fails here even if
  // they are all present.
  const std::vector<std::string> attendus = {"Statut.Creer Définitif 0 2",
                                             "Statut.Creer Provisoire 1 1",
                                             "ModaliteAffectation.Creer POSTE DEF",
                                             "ModaliteAffectation.Creer REMPLACEME",
                                             "ModaliteService.Creer MI-TMPS",
                                             "ModaliteService.Creer TMPS PLEIN",
                                             "ModaliteService.Creer TMPS PART",
                                             "NatureSupport.Creer CH",
                                             "NatureSupport.Creer PEPS",
                                             "NatureSupport.Creer BMP",
                                             "NatureSupport.Creer SNB"};
  EXPECT_EQ(services.Appels, attendus);
  EXPECT_NE(f.BaseXi->FStatut->NumeroArticleStatutDefinitif(), 0u);
  // Looked up by origin and not by label, which still works if the article has been renamed.
  const uint32_t miTemps =
      f.BaseXi->FModaliteService->NumeroArticleDOrigineCreationSaufUtilisateur(OMS::OCMS_Pre_MiTemps);
  ASSERT_NE(miTemps, 0u);
  EXPECT_EQ(static_cast<std::string>(f.BaseXi->FModaliteService->Get(miTemps).Libelle), "MI-TMPS");
  const uint32_t snb = f.BaseXi->FNatureSupport->NumeroArticleDOrigineCreationSaufUtilisateur(ONS::OCNS_Pre_SNB);
  ASSERT_NE(snb, 0u);
  EXPECT_FALSE(f.BaseXi->FNatureSupport->EstModifiable(snb));

  // The calls of the first run are forgotten, so an empty list afterwards means that the second
  // run created nothing.
  services.Appels.clear();
  IPtr<TGestionnaireArticlesInitiauxStatut> statuts(Creer<TGestionnaireArticlesInitiauxStatut>(f.BaseXi));
  IPtr<TGestionnaireArticlesInitiauxNatureSupport> natures(Creer<TGestionnaireArticlesInitiauxNatureSupport>(f.BaseXi));
  // Passed false, so the managers are free to create: only finding the articles keeps them from
  // doing it. Two tables are run again, and their counts of 2 and 4 below confirm that no
  // duplicate was added.
  statuts->GererArticlesPreExistants(false);
  natures->GererArticlesPreExistants(false);
  EXPECT_TRUE(services.Appels.empty());
  EXPECT_EQ(f.BaseXi->FStatut->NombreArticles(), 2u);
  EXPECT_EQ(f.BaseXi->FNatureSupport->NombreArticles(), 4u);
}

// A user's status labelled as the definitive one is tagged with the origin, also in a search-only pass,
// and no second status is created; a renamed predefined status is found by its origin and keeps its
// name; a search-only pass creates nothing; a failing service leaves the article absent.
TEST(StockagePersonnel, PredefinedArticlesFoundByOriginElseByLabel) {
  {
    TStockageTables f(Tables);
    TServicesPersonnelEssai services;
    services.Enregistrer(f.BaseXi);
    TXiStatut& statuts = *f.BaseXi->FStatut;
    TypeStatut s;
    // The first status keeps the initial origin and kind, which makes it a user's article that
    // merely bears the label of the predefined one.
    statuts.InitialiserArticle(s);
    s.Libelle = TypeChaineCourte50("Définitif");
    const uint32_t utilisateur = statuts.CreerCS(s);
    // The same variable serves for the second status, so every field that must differ is set
    // again: the label, the origin and the kind.
    s.Libelle = TypeChaineCourte50("Stagiaire");
    s.OrigineCreation = OST::OCST_Pre_Provisoire;
    s.Statut = TypeStatutProfesseur::STP_Provisoire;
    const uint32_t renomme = statuts.CreerCS(s);
    IPtr<TGestionnaireArticlesInitiauxStatut> gestionnaire(Creer<TGestionnaireArticlesInitiauxStatut>(f.BaseXi));
    // Search-only forbids creation but not tagging: the user's "Définitif" receives the predefined
    // origin while the number of articles stays at 2.
    gestionnaire->GererArticlesPreExistants(true);
    EXPECT_TRUE(services.Appels.empty());
    EXPECT_EQ(statuts.NombreArticles(), 2u);
    EXPECT_EQ(statuts.Get(utilisateur).OrigineCreation, OST::OCST_Pre_Definitif);
    EXPECT_EQ(static_cast<std::string>(statuts.Get(renomme).Libelle), "Stagiaire");
    // The label asked for is "Provisoire" and the article is called "Stagiaire": the origin is
    // tried first and wins, so the renamed article's number is returned rather than 0.
    EXPECT_EQ(gestionnaire->TrouverOuCreerStatut(true, "Provisoire", OST::OCST_Pre_Provisoire,
                                                 TypeStatutProfesseur::STP_Provisoire),
              renomme);
  }
  {
    TStockageTables f(Tables);
    TServicesPersonnelEssai services;
    services.Enregistrer(f.BaseXi);
    IPtr<TGestionnaireArticlesInitiauxModaliteAffectation> gestionnaire(
        Creer<TGestionnaireArticlesInitiauxModaliteAffectation>(f.BaseXi));
    gestionnaire->GererArticlesPreExistants(true);
    EXPECT_TRUE(services.Appels.empty());
    // A search-only call with no match by origin or label returns 0, the number that means no
    // article.
    EXPECT_EQ(gestionnaire->TrouverOuCreerModaliteAffectation(true, "POSTE DEF", OMA::OCMA_Pre_PosteDefinitif), 0u);
    // A label longer than the capacity is cut before it is looked for and created.
    const uint32_t cree = gestionnaire->TrouverOuCreerModaliteAffectation(
        false, "Affectation à titre définitif sur poste", OMA::OCMA_Pre_PosteDefinitif);
    ASSERT_NE(cree, 0u);
    EXPECT_EQ(services.Appels, std::vector<std::string>{"ModaliteAffectation.Creer Affectation à titre défin"});
    EXPECT_EQ(f.BaseXi->FModaliteAffectation->Get(cree).OrigineCreation, OMA::OCMA_Pre_PosteDefinitif);
  }
  TStockageTables f(Tables);
  TServicesPersonnelEssai services;
  services.Enregistrer(f.BaseXi);
  services.Echec = true;
  // Reading still ends without an error when the service fails.
  ASSERT_EQ(Lire(f.NetXi("MODALITESERVICE"), Entete(0, 0)), "");
  // All three modalities are attempted: the failure of one does not stop the manager from asking
  // for the next.
  EXPECT_EQ(services.Appels.size(), 3u);
  EXPECT_EQ(f.BaseXi->FModaliteService->NombreArticles(), 0u);
}

// The seeds of fuzz/storage_tables_communes_fuzz.cpp for the logins, the staff profiles and the staff
// administration tables (first bytes 227 to 238, one per layout the target reads).
TEST(StockagePersonnel, DISABLED_WriteFuzzSeeds) {
  // The DISABLED_ prefix keeps this out of normal runs; it has to be asked for with
  // --gtest_also_run_disabled_tests. The variable names an existing folder, and the check below
  // comes before the pointer is turned into a string, which a null would not allow.
  const char* dossier = std::getenv("NV_CORPUS_STOCKAGE_TABLES_COMMUNES");
  ASSERT_NE(dossier, nullptr);
  // The byte put in front of each seed, E3 to EE, picks the layout, so it must stay in step with
  // the fuzz target. The three list tables share their layouts, so each list layout is seeded
  // once, through one of them. The references are left at 0, so the seeds do not depend on
  // articles of a base.
  const std::vector<std::pair<const char*, std::string>> graines = {
      {"authentifiant_courant.bin",
       H("E3") + Entete(9, 2) + Marque(NetAuthentifiant(4, 0x10)) + Marque(NetAuthentifiant(9, 0x80))},
      {"autorisation_personnel_courante.bin", H("E4") + Entete(5, 1) + Marque(NetProfilPersonnel(5, u"Vie scolaire"))},
      {"statut_courant.bin",
       H("E5") + Entete(3, 2) +
           Marque(NetStatut(1, OST::OCST_Pre_Definitif, u"Définitif", TypeStatutProfesseur::STP_Definitif)) +
           Marque(NetStatut(3, OST::OCST_Utilisateur, u"Contractuel", TypeStatutProfesseur::STP_Aucun))},
      {"statut_zyv_avant_1500.bin",
       H("E6") + Entete(1, 1) + TRecord(60).A(0, Entier(1)).A(4, Ansi("provisoire")).A(55, H("01 01")).Octets},
      {"statut_zyv_avant_1600.bin",
       H("E7") + Entete(4, 1) + TRecord(108).A(0, Entier(4)).A(4, Large(u"Définitif")).A(106, H("00 01")).Octets},
      {"modalite_affectation_zyv_avant_1500.bin",
       H("E8") + Entete(1, 1) + TRecord(32).A(0, Entier(1)).A(4, Ansi("POSTE DEF")).Octets},
      {"modalite_service_zyv_avant_1600.bin",
       H("E9") + Entete(2, 1) + TRecord(56).A(0, Entier(2)).A(4, Large(u"Mi-Tmps")).Octets},
      {"nature_support_courante.bin", H("EA") + Entete(1, 1) + Marque(NetListe(1, ONS::OCNS_Pre_BMP, u"BMP"))},
      {"professeur_gep_courant.bin", H("EB") + Entete(6, 1) + Marque(NetProfesseurGEP(6, 0, 0))},
      {"professeur_gep_zyv_avant_1500.bin", H("EC") + Entete(1, 1) +
                                                TRecord(140)
                                                    .A(0, Entier(1))
                                                    .A(4, Ansi("01234567890"))
                                                    .A(20, Ansi("Lefèvre"))
                                                    .A(51, Ansi("Anne"))
                                                    .A(76, Entier(1))
                                                    .A(89, Ansi("Documentaliste"))
                                                    .Octets},
      {"professeur_gep_zyv_avant_1600.bin", H("ED") + Entete(6, 1) + NetProfesseurGEP(6, 0, 0)},
      {"personnel_courant.bin", H("EE") + Entete(3, 1) + NetPersonnel(3, 0, 0)},
  };
  // Binary mode keeps the bytes from being altered as line ends on some platforms, and writing a
  // std::string goes by its size, so zero bytes are written too. An existing seed of the same name
  // is replaced.
  for (const auto& [nom, octets] : graines) std::ofstream(std::string(dossier) + "/" + nom, std::ios::binary) << octets;
}

}  // namespace NV_FICHIER
}  // namespace nv::test
