// Storage of the national rooms, the sites, the rooms, the room groups and the journeys: the current
// layouts byte for byte (fixtures built by hand from their tables, the rooms field by field) and back,
// cut at any byte; the class chosen by version; the older rooms (with the responsible's e-mail of the
// 15 format kept) and sites (the main site found again by flag or by the country's word); the
// references that must resolve; the empty room and the main site.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "core/pays_distribution.h"
#include "core/support/octets.h"
#include "core/support/versions.h"
#include "model/shared/table_drv_relation_salles.h"
#include "model/shared/table_drv_salle.h"
#include "model/shared/table_drv_salle_gep.h"
#include "model/shared/table_drv_site.h"
#include "model/shared/table_drv_trajet_site.h"
#include "storage/shared/net_table_drv_salles.h"
#include "storage/shared/support/base_tables_communes_essai.h"
#include "storage/shared/support/conformite_stockage.h"
#include "storage/shared/support/records_stockes.h"
#include "storage/shared/support/services_niveaux_pays_salles_essai.h"

namespace nv::test {
namespace NV_FICHIER {

// These instantiators are handed to each TStockageTables built below. Referenced tables come
// before the ones that refer to them: national rooms and sites, then rooms, then the room links
// and the journeys. The tests load their data in that same direction.
const std::vector<TNetBaseTables::TInstanciation> Tables = {
    &TInstanciateurSalleGEP::Instancier, &TInstanciateurSite::Instancier, &TInstanciateurSalle::Instancier,
    &TInstanciateurRelationSalles::Instancier, &TInstanciateurTrajetSite::Instancier};

using OS = TypeOrigineCreationSite;

// Goes with the older layouts. Wherever this formatter is passed to Lire, the records follow the
// header bare, while records of the current layouts are wrapped in Marque and read without naming
// a formatter.
TFabriqueFormatter FormatterTBX() { return Formatter<TNetFormatterEssaiTBX>(); }

// The field-by-field room, in its stored order.
struct TSalleNet {
  // The fixtures fill this struct by position, so the order of the fields is at once the order of
  // the values in the braces and the order of the bytes. Moving a field means changing NetSalle
  // and the fixtures together.
  uint32_t Ident;
  std::string Nom;
  uint32_t Occurences;
  uint32_t Capacite;
  uint32_t IdentSite;
  uint32_t IdentSalleGEP;
  std::string Infos;
  std::string Email;
};
// Nothing here has a fixed offset after the name: integers go through Entier, texts through
// Compte, so the length of a room varies with its three texts. That is why the room is
// concatenated, whereas the other tables place their fields in a TRecord of known size.
std::string NetSalle(const TSalleNet& S) {
  return Entier(S.Ident) + Compte(S.Nom) + Entier(S.Occurences) + Entier(S.Capacite) + Entier(S.IdentSite) +
         Entier(S.IdentSalleGEP) + Compte(S.Infos) + Compte(S.Email);
}
// Packed record: Ident at 0, origin in the single byte 4, name at 5, colour at 67, and 67 + 4
// gives the 71 bytes. The name slot is 62 bytes, that is 31 two-byte units, for a text of at most
// 30 characters. The older 71-byte layouts have other offsets, so they can't be built with this
// function.
std::string NetSite(uint32_t AIdent, OS AOrigine, const std::u16string& ANom, int32_t ACouleur) {
  return TRecord(71)
      .A(0, Entier(AIdent))
      .A(4, std::string(1, static_cast<char>(AOrigine)))
      .A(5, Large(ANom))
      .A(67, Entier(ACouleur))
      .Octets;
}

// Articles are created in memory through CreerCS, and the number it returns serves as the
// reference in the next table. The bytes written for each table are then compared with a fixture,
// and VerifierStockage runs on the same data. Creation must go from the referenced tables to the
// referring ones.
TEST(StockageSalles, CurrentLayoutsWrittenByteForByteThenReadBackAndCutAnywhere) {
  TStockageTables f(Tables);
  TBaseXiDrv& b = *f.BaseXi;
  TypeSalleGEP g;
  b.FSalleGEP->InitialiserArticle(g);
  g.Nom = TypeChaineCourte15("B012");
  g.Traite = true;
  const uint32_t gep = b.FSalleGEP->CreerCS(g);
  TypeSite s;
  b.FSite->InitialiserArticle(s);
  s.OrigineCreation = OS::OCS_Pre_Principal;
  s.Nom = TypeChaineCourte30("Principal");
  s.Couleur = 12632256;
  const uint32_t principal = b.FSite->CreerCS(s);
  s.OrigineCreation = OS::OCS_Utilisateur;
  s.Nom = TypeChaineCourte30("Annexe é");
  // A negative colour, so that the signed four bytes are exercised as well as a plain positive
  // value.
  s.Couleur = -2;
  const uint32_t annexe = b.FSite->CreerCS(s);
  TypeSalle r;
  b.FSalle->InitialiserArticle(r);
  r.Nom = "Labo";
  r.NombreDOccurences = 2;
  r.Capacite = 30;
  // In memory the room holds the number of its site; on disk it holds the site's Ident. The annex
  // is the second site created, so the fixture expects 2 in that place, and 1 for the national
  // room.
  r.NumeroSite = annexe;
  r.NumeroSalleGEP = gep;
  r.Infos = "Paillasses";
  r.EmailResponsable = "labo@exemple.fr";
  const uint32_t labo = b.FSalle->CreerCS(r);
  r.Nom = "Salle 1";
  r.NombreDOccurences = 1;
  r.Capacite = 0;
  r.NumeroSite = principal;
  // The same variable is reused and still holds the first room's values. The national room, the
  // notes and the e-mail have to be cleared by hand, or they would be written again in the second
  // record, where 0 and two empty texts are expected.
  r.NumeroSalleGEP = 0;
  r.Infos = "";
  r.EmailResponsable = "";
  const uint32_t salle1 = b.FSalle->CreerCS(r);
  TypeRelationSalles l;
  b.FRelationSalles->InitialiserArticle(l);
  // A group is itself an article of the room table: here the room "Labo", with two occurrences, is
  // the group and "Salle 1" its member. The record therefore holds two Idents of the same table, 1
  // at offset 4 and 2 at offset 8, then the priority 3.
  l.NumeroGroupe = labo;
  l.NumeroSalle = salle1;
  l.PrioriteSalle = 3;
  b.FRelationSalles->CreerCS(l);
  TypeTrajetSite t;
  b.FTrajetSite->InitialiserArticle(t);
  t.NumeroSiteA = principal;
  t.NumeroSiteB = annexe;
  // 0.25 / 24 has no exact binary form. The fixture repeats the same expression, so that the eight
  // stored bytes agree to the last bit; a rounded decimal there would not match.
  t.DureeTrajet.FValeur = 0.25 / 24;
  b.FTrajetSite->CreerCS(t);

  // Each expected text is the whole content of a table: a header, then its records. Entete
  // receives the highest Ident and the number of records, which are equal here because the Idents
  // run from 1 without gaps; further down, Entete(9, 1) goes with a single site of Ident 9.
  const struct {
    const char* Donnee;
    std::string Attendu;
  } cas[] = {
      {"SALLEGEP", Entete(1, 1) + Marque(TRecord(37).A(0, Entier(1)).A(4, Large(u"B012")).A(36, H("01")).Octets)},
      {"SITE", Entete(2, 2) + Marque(NetSite(1, OS::OCS_Pre_Principal, u"Principal", 12632256)) +
                   Marque(NetSite(2, OS::OCS_Utilisateur, u"Annexe é", -2))},
      {"SALLE", Entete(2, 2) + Marque(NetSalle({1, "Labo", 2, 30, 2, 1, "Paillasses", "labo@exemple.fr"})) +
                    Marque(NetSalle({2, "Salle 1", 1, 0, 1, 0, "", ""}))},
      {"RELATIONSALLES",
       Entete(1, 1) + Marque(TRecord(16).A(0, Entier(1)).A(4, Entier(1)).A(8, Entier(2)).A(12, Entier(3)).Octets)},
      {"TRAJETSITE",
       Entete(1, 1) +
           Marque(TRecord(20).A(0, Entier(1)).A(4, Entier(1)).A(8, Entier(2)).A(12, Double(0.25 / 24)).Octets)},
  };
  for (const auto& k : cas) {
    SCOPED_TRACE(k.Donnee);
    TNetXi* netXi = f.NetXi(k.Donnee);
    ASSERT_NE(netXi, nullptr);
    // Both sides are turned into hexadecimal, since the raw bytes hold zeros and control
    // characters that would make a failure message unreadable.
    EXPECT_EQ(Hex(EcrireDonnee(*netXi, FormatterZYV())), Hex(k.Attendu));
  }
  // The tables that refer to others first: each check empties and refills only its own table.
  VerifierStockage(*b.FRelationSalles, *f.NetXi("RELATIONSALLES"), FormatterZYV());
  VerifierStockage(*b.FTrajetSite, *f.NetXi("TRAJETSITE"), FormatterZYV());
  // The sites and the national rooms are still in place at this point, so the rooms can find them
  // again when they are read back. Checking either of those two tables earlier would empty it
  // under the rooms that refer to it.
  VerifierStockage(*b.FSalle, *f.NetXi("SALLE"), FormatterZYV());
  VerifierStockage(*b.FSite, *f.NetXi("SITE"), FormatterZYV());
  VerifierStockage(*b.FSalleGEP, *f.NetXi("SALLEGEP"), FormatterZYV());
}

TEST(StockageSalles, TheLayoutFollowsTheVersion) {
  const struct {
    const char* Donnee;
    TypeProduitNorvane Produit;
    TypeVersion Version;
    const char* Classe;
    // For a room of the current layout this is not the length of a written record, whose texts
    // vary: 32 is its eight fields counted at four bytes each.
    int32_t Taille;
  } cas[] = {
      {"SALLEGEP", PNV_ZYV, Version("ZYV", 14, 0, 98, 9), "TNetSalleGEPZYVAvant1500", 24},
      {"SALLEGEP", PNV_ZYV, Version("ZYV", 14, 0, 99, 0), "TNetSalleGEP", 37},
      {"SITE", PNV_ZYV, Version("ZYV", 14, 0, 98, 9), "TNetSiteZYVAvant1500", 40},
      {"SITE", PNV_ZYV, Version("ZYV", 14, 0, 99, 0), "TNetSiteZYVAvant1600", 71},
      {"SITE", PNV_ZYV, Version("ZYV", 15, 9, 99, 9), "TNetSiteZYVAvant1600", 71},
      {"SITE", PNV_ZYV, Version("ZYV", 16, 0, 0, 0), "TNetSite", 71},
      {"SITE", PNV_TAMBRIX, Version("TBX", 10, 0, 0, 0), "TNetSite", 71},
      {"SALLE", PNV_ZYV, Version("ZYV", 14, 0, 98, 9), "TNetSalleZYVAvant1500", 80},
      {"SALLE", PNV_ZYV, Version("ZYV", 15, 0, 0, 0), "TNetSalleZYVAvant1600", 256},
      {"SALLE", PNV_ZYV, Version("ZYV", 16, 0, 0, 0), "TNetSalle", 32},
      {"SALLE", PNV_TAMBRIX, Version("TBX", 10, 0, 0, 0), "TNetSalle", 32},
      {"RELATIONSALLES", PNV_ZYV, Version("ZYV", 14, 0, 98, 9), "TNetRelationSallesZYVAvant1500", 16},
      {"RELATIONSALLES", PNV_ZYV, Version("ZYV", 14, 0, 99, 0), "TNetRelationSalles", 16},
      {"TRAJETSITE", PNV_ZYV, Version("ZYV", 14, 0, 98, 9), "TNetTrajetSiteZYVAvant1500", 24},
      {"TRAJETSITE", PNV_ZYV, Version("ZYV", 14, 0, 99, 0), "TNetTrajetSite", 20},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(std::string(c.Donnee) + " " + c.Classe);
    // The product and the version are given when the store is built, so each row needs a store of
    // its own.
    TStockageTables f(Tables, c.Produit, c.Version);
    TNetXi* netXi = f.NetXi(c.Donnee);
    ASSERT_NE(netXi, nullptr);
    // The size alone can't tell the layouts apart: three site rows of 71 bytes involve two
    // classes, and both link classes have 16 bytes. The class name settles it.
    EXPECT_EQ(netXi->ClassName(), c.Classe);
    EXPECT_EQ(netXi->TailleNetArticle(), c.Taille);
  }
}

// A 15-format room keeps everything, its responsible's e-mail included; a 14-format room has none to
// keep. Both resolve their site and national room by ident.
TEST(StockageSalles, OlderRoomsKeepTheirFieldsAndTheResponsibleEmail) {
  TStockageTables quinze(Tables, PNV_ZYV, Version("ZYV", 15, 0, 0, 0));
  // The national room and the site have to be read before the rooms, which look them up by Ident.
  // Their Idents, 4 and 9, differ from each other and from those of the rooms, so a swapped
  // reference would show.
  ASSERT_EQ(Lire(quinze.NetXi("SALLEGEP"), Entete(4, 1) + TRecord(37).A(0, Entier(4)).A(4, Large(u"B012")).Octets,
                 FormatterTBX()),
            "");
  ASSERT_EQ(Lire(quinze.NetXi("SITE"), Entete(9, 1) + TRecord(71).A(0, Entier(9)).A(4, Large(u"Annexe")).Octets,
                 FormatterTBX()),
            "");
  // Fixed 256-byte record of the 15 format: name at 4, occurrences at 36, capacity at 40, site at
  // 44, national room at 48, notes at 52, e-mail at 134. The slots of the texts are 32, 82 and 122
  // bytes, at two bytes a character. The second room sets just its Ident, name and site, to show
  // what unset fields read as.
  ASSERT_EQ(Lire(quinze.NetXi("SALLE"),
                 Entete(3, 2) +
                     TRecord(256)
                         .A(0, Entier(3))
                         .A(4, Large(u"Labo é"))
                         .A(36, Entier(2))
                         .A(40, Entier(24))
                         .A(44, Entier(9))
                         .A(48, Entier(4))
                         .A(52, Large(u"Paillasses"))
                         .A(134, Large(u"responsable.labo@exemple.fr"))
                         .Octets +
                     TRecord(256).A(0, Entier(2)).A(4, Large(u"Vide")).A(44, Entier(9)).Octets,
                 FormatterTBX()),
            "");
  const auto a = ArticlesParIdent(*quinze.BaseXi->FSalle);
  ASSERT_EQ(a.size(), 2u);
  // A reference into the map, valid as long as the map itself lives, which is to the end of the
  // test.
  const TypeSalle& labo = a.at(3);
  EXPECT_EQ(labo.Nom, "Labo é");
  EXPECT_EQ(labo.NombreDOccurences, 2u);
  EXPECT_EQ(labo.Capacite, 24u);
  // NumeroSite is the number of the article in this base, not the stored Ident. It has to go
  // through Get before it can be compared with the 9 of the fixture.
  EXPECT_EQ(quinze.BaseXi->FSite->Get(labo.NumeroSite).Ident, 9u);
  EXPECT_EQ(quinze.BaseXi->FSalleGEP->Get(labo.NumeroSalleGEP).Ident, 4u);
  EXPECT_EQ(labo.Infos, "Paillasses");
  EXPECT_EQ(labo.EmailResponsable, "responsable.labo@exemple.fr");
  EXPECT_EQ(a.at(2).NumeroSalleGEP, 0u);
  EXPECT_EQ(a.at(2).EmailResponsable, "");

  TStockageTables quatorze(Tables, PNV_ZYV, Version("ZYV", 14, 0, 0, 0));
  ASSERT_EQ(Lire(quatorze.NetXi("SALLEGEP"),
                 Entete(4, 1) + TRecord(24).A(0, Entier(4)).A(4, Ansi("B012")).A(20, H("01")).Octets, FormatterTBX()),
            "");
  ASSERT_EQ(Lire(quatorze.NetXi("SITE"), Entete(9, 1) + TRecord(40).A(0, Entier(9)).A(4, Ansi("Annexe")).Octets,
                 FormatterTBX()),
            "");
  // In the 14 format texts take one byte a character, so the slots shrink and the record is 80
  // bytes: name at 4, occurrences at 20, capacity at 24, site at 28, national room at 32, notes at
  // 36. The byte E9 is an accented e, and must come out as the same text as in the 15 format.
  ASSERT_EQ(Lire(quatorze.NetXi("SALLE"),
                 Entete(3, 1) + TRecord(80)
                                    .A(0, Entier(3))
                                    .A(4, Ansi("Labo \xE9"))
                                    .A(20, Entier(1))
                                    .A(24, Entier(24))
                                    .A(28, Entier(9))
                                    .A(32, Entier(4))
                                    .A(36, Ansi("Paillasses"))
                                    .Octets,
                 FormatterTBX()),
            "");
  const auto b = ArticlesParIdent(*quatorze.BaseXi->FSalle);
  ASSERT_EQ(b.size(), 1u);
  EXPECT_EQ(b.at(3).Nom, "Labo é");
  EXPECT_EQ(b.at(3).Capacite, 24u);
  EXPECT_EQ(quatorze.BaseXi->FSite->Get(b.at(3).NumeroSite).Ident, 9u);
  EXPECT_EQ(quatorze.BaseXi->FSalleGEP->Get(b.at(3).NumeroSalleGEP).Ident, 4u);
  // The flag comes from the byte at offset 20 of the 24-byte national room read above.
  EXPECT_TRUE(quatorze.BaseXi->FSalleGEP->Get(b.at(3).NumeroSalleGEP).Traite);
  EXPECT_EQ(b.at(3).Infos, "Paillasses");
  EXPECT_EQ(b.at(3).EmailResponsable, "");
}

// Older sites don't store the origin as such, so it is worked out on reading. The word for each
// country is checked first, then the 14 format, which goes by the name, then the 15 format, which
// goes by a flag.
TEST(StockageSalles, MainSiteOfAnOlderBase) {
  EXPECT_STREQ(NomSitePrincipalAncien(FRANCE), "Principal");
  EXPECT_STREQ(NomSitePrincipalAncien(ITALIE), "Principale");
  // The Netherlands share the German word. Its final full stop is part of it: in the rows below,
  // "Hauptgeb" without the stop is an ordinary user site.
  EXPECT_STREQ(NomSitePrincipalAncien(PAYSBAS), "Hauptgeb.");
  EXPECT_STREQ(NomSitePrincipalAncien(ALLEMAGNE), "Hauptgeb.");
  EXPECT_STREQ(NomSitePrincipalAncien(ANGLETERRE), "Homeroom");
  EXPECT_STREQ(NomSitePrincipalAncien(MAROC), "Principal");

  // The 14 format: the trimmed name compared, case aside, with the country's word.
  const struct {
    const char* Nom;
    TypePaysDistribution Pays;
    OS Origine;
  } quatorze[] = {
      {" principal ", FRANCE, OS::OCS_Pre_Principal},  {"Principal", ALLEMAGNE, OS::OCS_Utilisateur},
      {"Hauptgeb.", ALLEMAGNE, OS::OCS_Pre_Principal}, {"HAUPTGEB.", PAYSBAS, OS::OCS_Pre_Principal},
      {"Hauptgeb", ALLEMAGNE, OS::OCS_Utilisateur},    {"principale", ITALIE, OS::OCS_Pre_Principal},
      {"Homeroom", ANGLETERRE, OS::OCS_Pre_Principal}, {"Principal annexe", FRANCE, OS::OCS_Utilisateur},
  };
  for (const auto& c : quatorze) {
    SCOPED_TRACE(std::string(c.Nom) + " " + CodePaysDistribution(c.Pays));
    // The distribution country is a global setting, and the call returns the one it replaces. It
    // is set before the store is built and stays in force while the sites are read, since the word
    // to compare with depends on it.
    const TypePaysDistribution avant = DefinirPaysDistribution(c.Pays);
    TStockageTables f(Tables, PNV_ZYV, Version("ZYV", 14, 0, 0, 0));
    const std::string erreur =
        Lire(f.NetXi("SITE"), Entete(1, 1) + TRecord(40).A(0, Entier(1)).A(4, Ansi(c.Nom)).A(36, Entier(5)).Octets,
             FormatterTBX());
    // Restored before the first ASSERT, because a failing ASSERT leaves the test at once and the
    // following tests would run with this row's country. That is also why the error is kept in a
    // string and examined afterwards.
    DefinirPaysDistribution(avant);
    ASSERT_EQ(erreur, "");
    const auto a = ArticlesParIdent(*f.BaseXi->FSite);
    ASSERT_EQ(a.size(), 1u);
    // The trimming and the change of case serve the comparison alone. The name is kept as stored:
    // " principal " becomes the main site and still has its two spaces.
    EXPECT_EQ(static_cast<std::string>(a.at(1).Nom), c.Nom);
    EXPECT_EQ(a.at(1).Couleur, 5);
    EXPECT_EQ(a.at(1).OrigineCreation, c.Origine);
    // Found by its origin, it is the base's main site.
    EXPECT_EQ(f.BaseXi->FSite->NumeroSitePrincipal() != 0, c.Origine == OS::OCS_Pre_Principal);
  }

  // The 15 format: the default-site flag alone decides.
  TStockageTables f(Tables, PNV_ZYV, Version("ZYV", 15, 0, 0, 0));
  // The names are chosen to mislead: the site called "Principal" has the flag 00 at offset 70 and
  // must read as a user site, while "Bâtiment A" has 01 and becomes the main one. The colour lies
  // just before the flag, at 66.
  ASSERT_EQ(
      Lire(f.NetXi("SITE"),
           Entete(2, 2) + TRecord(71).A(0, Entier(1)).A(4, Large(u"Principal")).A(66, Entier(7)).A(70, H("00")).Octets +
               TRecord(71).A(0, Entier(2)).A(4, Large(u"Bâtiment A")).A(70, H("01")).Octets,
           FormatterTBX()),
      "");
  const auto a = ArticlesParIdent(*f.BaseXi->FSite);
  ASSERT_EQ(a.size(), 2u);
  EXPECT_EQ(a.at(1).OrigineCreation, OS::OCS_Utilisateur);
  EXPECT_EQ(a.at(1).Couleur, 7);
  EXPECT_EQ(a.at(2).OrigineCreation, OS::OCS_Pre_Principal);
  EXPECT_EQ(f.BaseXi->FSite->Get(f.BaseXi->FSite->NumeroSitePrincipal()).Ident, 2u);
}

// Both references of a journey or a room-group link are mandatory: an Ident 0 or unknown is reported
// (each time); the room's national room is optional, its site is not.
TEST(StockageSalles, JourneysAndRoomGroupsNeedBothReferences) {
  TStockageTables f(Tables);
  ASSERT_EQ(Lire(f.NetXi("SITE"), Entete(2, 2) + Marque(NetSite(1, OS::OCS_Utilisateur, u"A", 0)) +
                                      Marque(NetSite(2, OS::OCS_Utilisateur, u"B", 0))),
            "");
  // Room 1 is there to act as a group and room 2 as its member. Neither has a national room, and
  // reading them must still give no error.
  ASSERT_EQ(Lire(f.NetXi("SALLE"), Entete(2, 2) + Marque(NetSalle({1, "G", 2, 0, 1, 0, "", ""})) +
                                       Marque(NetSalle({2, "S", 1, 0, 2, 0, "", ""}))),
            "");
  // The duration, from offset 12, is left unset, because these records are about the two
  // references. The same goes for the priority in the links below.
  const auto trajet = [](uint32_t AIdent, uint32_t AA, uint32_t AB) {
    return Marque(TRecord(20).A(0, Entier(AIdent)).A(4, Entier(AA)).A(8, Entier(AB)).Octets);
  };
  const auto lien = [](uint32_t AIdent, uint32_t AGroupe, uint32_t ASalle) {
    return Marque(TRecord(16).A(0, Entier(AIdent)).A(4, Entier(AGroupe)).A(8, Entier(ASalle)).Octets);
  };
  // The first journey is good, the second lacks site A, the third lacks site B and the fourth
  // names an unknown site 7. The errors come back as one text, so each Ident is searched for
  // within it.
  const std::string erreurTrajets =
      Lire(f.NetXi("TRAJETSITE"), Entete(4, 4) + trajet(1, 1, 2) + trajet(2, 0, 2) + trajet(3, 1, 0) + trajet(4, 1, 7));
  EXPECT_NE(erreurTrajets.find("IDENT = 0"), std::string::npos) << erreurTrajets;
  EXPECT_NE(erreurTrajets.find("IDENT = 7"), std::string::npos) << erreurTrajets;
  const auto trajets = ArticlesParIdent(*f.BaseXi->FTrajetSite);
  // A bad record doesn't stop the good one from being read. The test checks that it is present
  // before calling at(), which would throw.
  ASSERT_TRUE(trajets.contains(1));
  EXPECT_EQ(f.BaseXi->FSite->Get(trajets.at(1).NumeroSiteB).Ident, 2u);
  const std::string erreurLiens =
      Lire(f.NetXi("RELATIONSALLES"), Entete(3, 3) + lien(1, 1, 2) + lien(2, 0, 2) + lien(3, 1, 0));
  EXPECT_NE(erreurLiens.find("IDENT = 0"), std::string::npos) << erreurLiens;
  const auto liens = ArticlesParIdent(*f.BaseXi->FRelationSalles);
  ASSERT_TRUE(liens.contains(1));
  EXPECT_EQ(f.BaseXi->FSalle->Get(liens.at(1).NumeroSalle).Ident, 2u);

  TStockageTables g(Tables);
  ASSERT_EQ(Lire(g.NetXi("SITE"), Entete(1, 1) + Marque(NetSite(1, OS::OCS_Utilisateur, u"A", 0))), "");
  // The two rooms differ in their site: 0 for the first, which is reported, and 1 for the second.
  // Both have 0 as national room, and the second shows that this is accepted and stays 0.
  const std::string erreurSalle =
      Lire(g.NetXi("SALLE"), Entete(2, 2) + Marque(NetSalle({1, "Sans site", 1, 0, 0, 0, "", ""})) +
                                 Marque(NetSalle({2, "Sans GEP", 1, 0, 1, 0, "", ""})));
  EXPECT_NE(erreurSalle.find("IDENT = 0"), std::string::npos) << erreurSalle;
  const auto salles = ArticlesParIdent(*g.BaseXi->FSalle);
  ASSERT_TRUE(salles.contains(2));
  EXPECT_EQ(salles.at(2).NumeroSalleGEP, 0u);
}

// The empty room and the main site: created when missing, found otherwise, nothing created when only
// searching; a failing service leaves them at 0.
TEST(StockageSalles, EmptyRoomAndMainSiteFoundOrCreated) {
  TStockageTables f(Tables);
  TServicesNiveauxPaysSallesEssai services;
  services.Cible = "Salle";
  services.Enregistrer(f.NetBase, f.BaseXi);
  // With true, the call just searches. The base is empty, so both numbers stay at 0 and no service
  // is called.
  f.NetXi("SITE")->GererArticlesInitiaux(true);
  f.NetXi("SALLE")->GererArticlesInitiaux(true);
  EXPECT_TRUE(services.Appels.empty());
  EXPECT_EQ(f.BaseXi->FSite->NumeroSitePrincipal(), 0u);
  EXPECT_EQ(f.BaseXi->FSalle->NumeroArticleVide(), 0u);

  // The sites come first: the empty room is attached to the main site, as checked below, so that
  // site must already exist.
  f.NetXi("SITE")->GererArticlesInitiaux(false);
  f.NetXi("SALLE")->GererArticlesInitiaux(false);
  // The log gives the order of the calls and their arguments. The last entry ends with a space
  // because the name passed to the room's creation is empty. 12632256 is 0xC0C0C0 in decimal, the
  // colour read back below.
  EXPECT_EQ(services.Appels, (std::vector<std::string>{"Site.CreerSurModele Principal 1 12632256", "Salle.Creer "}));
  const uint32_t principal = f.BaseXi->FSite->NumeroSitePrincipal();
  ASSERT_NE(principal, 0u);
  EXPECT_EQ(f.BaseXi->FSite->Get(principal).Couleur, 0xC0C0C0);
  const uint32_t vide = f.BaseXi->FSalle->NumeroArticleVide();
  ASSERT_NE(vide, 0u);
  EXPECT_EQ(f.BaseXi->FSalle->Get(vide).Nom, "");
  EXPECT_EQ(f.BaseXi->FSalle->Get(vide).NumeroSite, principal);

  // Emptied so that the second pass is judged on its own calls: it must find both articles again,
  // under the same numbers, and ask for no creation.
  services.Appels.clear();
  f.NetXi("SITE")->GererArticlesInitiaux(false);
  f.NetXi("SALLE")->GererArticlesInitiaux(false);
  EXPECT_TRUE(services.Appels.empty());
  EXPECT_EQ(f.BaseXi->FSite->NumeroSitePrincipal(), principal);
  EXPECT_EQ(f.BaseXi->FSalle->NumeroArticleVide(), vide);

  TStockageTables g(Tables);
  TServicesNiveauxPaysSallesEssai echec;
  echec.Cible = "Salle";
  echec.Enregistrer(g.NetBase, g.BaseXi);
  echec.Echec = true;
  g.NetXi("SITE")->GererArticlesInitiaux(false);
  g.NetXi("SALLE")->GererArticlesInitiaux(false);
  // As many calls as in the successful run: the failure of the site doesn't prevent the attempt on
  // the room.
  EXPECT_EQ(echec.Appels.size(), 2u);
  EXPECT_EQ(g.BaseXi->FSite->NumeroSitePrincipal(), 0u);
  EXPECT_EQ(g.BaseXi->FSalle->NumeroArticleVide(), 0u);
}

// The seeds of fuzz/storage_tables_communes_fuzz.cpp for these tables (first bytes 88 to 99), written
// into the folder named by NV_CORPUS_STOCKAGE_TABLES_COMMUNES.
TEST(StockageSalles, DISABLED_WriteFuzzSeeds) {
  // The DISABLED_ prefix keeps Google Test from running this unless disabled tests are asked for.
  // getenv returns null when the variable is not set, and the ASSERT stops there before the
  // pointer is made into a path.
  const char* dossier = std::getenv("NV_CORPUS_STOCKAGE_TABLES_COMMUNES");
  ASSERT_NE(dossier, nullptr);
  // The first byte of each seed is its selector, from 0x58 (88) to 0x63 (99), one for each layout.
  // It must stay in step with the numbering in the fuzz target, otherwise a seed would be read
  // with another layout. What follows it is ordinary table content: header, then one record.
  const std::vector<std::pair<const char*, std::string>> graines = {
      {"salle_gep_courante.bin",
       H("58") + Entete(1, 1) + Marque(TRecord(37).A(0, Entier(1)).A(4, Large(u"B012")).Octets)},
      {"salle_gep_zyv_avant_1500.bin", H("59") + Entete(1, 1) + TRecord(24).A(0, Entier(1)).A(4, Ansi("B012")).Octets},
      {"site_courant.bin", H("5A") + Entete(1, 1) + Marque(NetSite(1, OS::OCS_Pre_Principal, u"Principal", 0))},
      {"site_zyv_avant_1500.bin", H("5B") + Entete(1, 1) + TRecord(40).A(0, Entier(1)).A(4, Ansi("Principal")).Octets},
      {"site_zyv_avant_1600.bin",
       H("5C") + Entete(1, 1) + TRecord(71).A(0, Entier(1)).A(4, Large(u"A")).A(70, H("01")).Octets},
      {"salle_courante.bin", H("5D") + Entete(1, 1) + Marque(NetSalle({1, "Labo", 1, 0, 0, 0, "Infos", "a@b.fr"}))},
      {"salle_zyv_avant_1500.bin", H("5E") + Entete(1, 1) + TRecord(80).A(0, Entier(1)).A(4, Ansi("Labo")).Octets},
      {"salle_zyv_avant_1600.bin",
       H("5F") + Entete(1, 1) + TRecord(256).A(0, Entier(1)).A(4, Large(u"Labo")).A(134, Large(u"a@b.fr")).Octets},
      {"relation_salles_courante.bin",
       H("60") + Entete(1, 1) + Marque(TRecord(16).A(0, Entier(1)).A(4, Entier(1)).A(8, Entier(2)).Octets)},
      {"relation_salles_zyv_avant_1500.bin",
       H("61") + Entete(1, 1) + TRecord(16).A(0, Entier(1)).A(4, Entier(1)).A(8, Entier(2)).Octets},
      {"trajet_site_courant.bin",
       H("62") + Entete(1, 1) + Marque(TRecord(20).A(0, Entier(1)).A(4, Entier(1)).A(12, Double(0.01)).Octets)},
      {"trajet_site_zyv_avant_1500.bin",
       H("63") + Entete(1, 1) + TRecord(24).A(0, Entier(1)).A(8, Entier(1)).A(16, Double(0.01)).Octets},
  };
  // Binary mode, so that a byte 0A is not expanded on Windows. The folder must already exist, as
  // ofstream doesn't create one. Each stream is a temporary, closed at the end of its statement.
  for (const auto& [nom, octets] : graines) std::ofstream(std::string(dossier) + "/" + nom, std::ios::binary) << octets;
}

}  // namespace NV_FICHIER
}  // namespace nv::test
