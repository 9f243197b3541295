// Storage of the teachers' rights profiles: the current layout field by field (a fixture built by hand
// from its table) and back, cut at any byte, an origin out of range; the class chosen at each version
// boundary; this product's older layouts and the upgrade of their functional rights; the marks
// product's four block layouts converted field by field; the predefined profiles.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "core/support/octets.h"
#include "core/support/versions.h"
#include "model/params/droits_fonctionnels.h"
#include "model/shared/autorisations_professeur.h"
#include "model/shared/table_drv_autorisation_personnel.h"
#include "model/shared/table_drv_autorisation_professeur.h"
#include "storage/shared/net_table_drv_autorisation_professeur.h"
#include "storage/shared/net_table_drv_personnel.h"
#include "storage/shared/support/base_tables_communes_essai.h"
#include "storage/shared/support/conformite_stockage.h"
#include "storage/shared/support/records_stockes.h"
#include "storage/shared/support/services_personnel_essai.h"

namespace nv::test {
namespace NV_FICHIER {

// The staff table is listed beside the teachers' one because the range-error test fills it first,
// to check that a failed read leaves it alone.
const std::vector<TNetBaseTables::TInstanciation> Tables = {&TInstanciateurAutorisationPersonnel::Instancier,
                                                            &TInstanciateurAutorisationProfesseur::Instancier};

using O = TypeOrigineCreationAutorisationProfesseur;
// The three rights that the upgrade of older files looks at, 80, 81 and 167, are all members of
// this set.
constexpr auto T = TypeEnsembleDroits::Transversaux;

TFabriqueFormatter FormatterTBX() { return Formatter<TNetFormatterEssaiTBX>(); }

// A teacher-mode record of the current layout: the leading rights, the counts, the homework size, and
// the last rights of each group set.
std::string NetMode(int32_t ATaille) {
  // Integers stand at 18, 22 and 27, none a multiple of four: the fields are packed with no
  // padding, so one byte too many or too few shifts all that follow. The last three rights end
  // exactly at byte 96. Only the size at 48 varies, which lets a test tell the two modes of a
  // profile apart.
  return TRecord(96)
      .A(0, H("01 00 01"))
      .A(16, H("01"))
      .A(18, Entier(3))
      .A(22, Entier(2))
      .A(26, H("01"))
      .A(27, Entier(7))
      .A(37, H("01"))
      .A(45, H("01 00 01"))
      .A(48, Entier(ATaille))
      .A(58, H("01"))
      .A(70, H("01"))
      .A(81, H("01"))
      .A(93, H("01 01 01"))
      .Octets;
}

// Starts from the default rights of the GA_Modif genre, takes out 80, 81 and 167, then puts back
// only those asked for. The three are thus known whatever the defaults contain: {80, 167} gives a
// set with both of them and without 81.
std::string DroitsZyv(std::initializer_list<uint8_t> ATransversaux) {
  TypeDroitsFonctionnelsZYV droits;
  DroitsParDefautDuGenreAutorisation(droits, TypeGenreAutorisation::GA_Modif);
  ExclureDroits(droits, T, 80, 81);
  ExclureDroit(droits, T, 167);
  for (uint8_t d : ATransversaux) InclureDroit(droits, T, d);
  return std::string(droits.Octets.begin(), droits.Octets.end());
}

// The two modes carry 5000 and -1 as document size, so swapping them is noticed. The functional
// rights come after their own byte count, which is 0 for an empty string. Without the last
// argument's five bytes, a flag and a four-byte delay, the record has the layout from before
// 16.0.2.
std::string NetProfil(uint32_t AIdent, O AOrigine, const std::string& ALibelle, const std::string& AZyv,
                      bool AAvecDeconnexion = true) {
  std::string octets = Entier(AIdent) + Entier(static_cast<int32_t>(AOrigine)) + Compte(ALibelle) +
                       H("01 01 00 00 01 01 00 01 00 00 00 01 00 00 01") + NetMode(5000) + NetMode(-1) +
                       Entier(static_cast<int32_t>(AZyv.size())) + AZyv;
  if (AAvecDeconnexion) octets += H("00") + Entier(600);
  return octets;
}

TEST(StockageAutorisationProfesseur, CurrentLayoutFieldByFieldThenReadBackAndCutAnywhere) {
  TStockageTables f(Tables);
  // The third profile has rights of five bytes, not the full size of the set. They must come back
  // as they are: the current version neither completes nor upgrades them.
  const std::string octets = Entete(7, 3) + Marque(NetProfil(1, O::OCAPr_Pre_Profil1, "Profil 1", "")) +
                             Marque(NetProfil(2, O::OCAPr_Pre_Profil2, "Profil 2", DroitsZyv({80, 167}))) +
                             Marque(NetProfil(7, O::OCAPr_Utilisateur, "Vie scolaire élargie", std::string(5, '\x7F')));
  ASSERT_EQ(Lire(f.NetXi("AUTORISATIONPROFESSEUR"), octets), "");
  // Writing back must give the same bytes as the hand-built datum, so a field read and written at
  // the same wrong offset cannot hide. Hexadecimal text makes a difference readable in the failure
  // message.
  EXPECT_EQ(Hex(EcrireDonnee(*f.NetXi("AUTORISATIONPROFESSEUR"), FormatterZYV())), Hex(octets));
  const auto profils = ArticlesParIdent(*f.BaseXi->FAutorisationProfesseur);
  const TypeAutorisationProfesseur& p = profils.at(7);
  EXPECT_EQ(p.Libelle, "Vie scolaire élargie");
  EXPECT_TRUE(profils.at(1).AutZyv.empty());
  EXPECT_EQ(p.AutZyv, TypeOctetsDroitsZyv(5, 0x7F));
  EXPECT_FALSE(p.DeconnexionAuto);
  // The stored flag is 0 and the delay 600, both unlike the values of a new profile, which are
  // true and 1800. Defaults left in place would therefore be seen.
  EXPECT_EQ(p.DelaiDeconnexion, 600u);
  EXPECT_TRUE(p.AutVestrel.AccesAssistantSaisie);
  EXPECT_TRUE(p.AutVestrel.SaisirB2i);
  EXPECT_TRUE(p.AutVestrel.AutProfPrincipal.ImpressionBulletin);
  EXPECT_FALSE(p.AutVestrel.AutProfPrincipal.ModifAppAutresProfs);
  EXPECT_TRUE(p.AutVestrel.AutProfPrincipal.AccesModeConseilDeClasse);
  EXPECT_FALSE(p.AutVestrel.AutProfPrincipal.ModifierMaquetteReleve);
  const TypeAutorisationModeEnseignant& m = p.AutModeEnseignant;
  EXPECT_TRUE(m.SaisieNotes);
  EXPECT_TRUE(m.AccesServiceAutreProfs);
  EXPECT_TRUE(m.AutAbsence.AccederToutesAbsences);
  // The numbers 3, 2 and 7 all differ, so two neighbouring fields taken for each other would fail
  // here.
  EXPECT_EQ(m.AutAbsence.NbSemainesAvant, 3u);
  EXPECT_EQ(m.AutAbsence.NbSemainesApres, 2u);
  EXPECT_TRUE(m.AutAbsence.AutoriserSaisie);
  EXPECT_EQ(m.AutAbsence.SaisieNbJoursAvant, 7u);
  EXPECT_TRUE(m.AutAbsence.SaisieAbsenceDemiPension);
  EXPECT_TRUE(m.AutCahierDeTexte.JoindreDocument);
  EXPECT_EQ(m.AutCahierDeTexte.TailleMaxDocJoint, 5000);
  // The web access is the second of the two modes in the record, the one written with -1. The
  // value must stay negative, so the field is read as signed.
  EXPECT_EQ(p.AutInternet.AutCahierDeTexte.TailleMaxDocJoint, -1);
  EXPECT_TRUE(m.AutProfPrincipal.AccesModeConseilDeClasse);
  EXPECT_TRUE(m.AccesFicheResponsables);
  EXPECT_TRUE(m.AutCompetence.SaisirSousItems);
  EXPECT_FALSE(m.AutCompetence.SaisirGrille);
  EXPECT_TRUE(m.AutStage.PublipostageConvention);
  EXPECT_TRUE(m.AccesExportICAL);
  EXPECT_TRUE(m.ModifierFicheProf);
  EXPECT_FALSE(m.AutStage.SaisieSuivi);
  VerifierStockage(*f.BaseXi->FAutorisationProfesseur, *f.NetXi("AUTORISATIONPROFESSEUR"), FormatterZYV());
}

// More profiles than a series holds, each with its label, rights and functional rights of its own, read
// back in series as they were written.
TEST(StockageAutorisationProfesseur, ManyProfilesReadInSeriesAsWritten) {
  TStockageTables f(Tables);
  TXiAutorisationProfesseur& profils = *f.BaseXi->FAutorisationProfesseur;
  // Idents are handed out in the order of creation, while the other fields follow i with different
  // periods (2, 9, 17), so an article given the fields of its neighbour is noticed.
  for (int i = 0; i < 1300; ++i) {
    TypeAutorisationProfesseur p;
    profils.InitialiserArticle(p);
    // 7919 shares no factor with 1300, so the labels run through 0 to 1299 once each, without
    // duplicates, and out of order: i = 1 gives 119.
    p.Libelle = "Profil " + std::to_string(i * 7919 % 1300);
    p.AutVestrel.SaisieNotes = i % 2 == 0;
    p.AutModeEnseignant.AutAbsence.NbSemainesAvant = static_cast<uint32_t>(i % 9);
    // Lengths go from 0 to 16, so empty rights occur too, and the fill byte wraps after 255: i =
    // 300 gives 11 bytes of value 44. Parentheses are needed, as braces would build a list of two
    // bytes.
    p.AutZyv = TypeOctetsDroitsZyv(static_cast<size_t>(i % 17), static_cast<uint8_t>(i));
    p.DelaiDeconnexion = static_cast<uint32_t>(60 + i);
    // Number 0 means that nothing was created; going on would compare fewer profiles than
    // intended.
    ASSERT_NE(profils.CreerCS(p), 0u) << i;
  }
  VerifierLectureEnSerie(profils, *f.NetXi("AUTORISATIONPROFESSEUR"), FormatterZYV());
}

// An origin out of range ends the read with the range error; the table read before keeps its articles.
TEST(StockageAutorisationProfesseur, AnOriginOutOfRangeStopsTheRead) {
  TStockageTables f(Tables);
  ASSERT_EQ(Lire(f.NetXi("AUTORISATIONPERSONNEL"),
                 Entete(1, 1) + Marque(TRecord(90).A(0, Entier(1)).A(4, Large(u"Profil 1")).Octets)),
            "");
  // The exception is caught by hand because its text is checked as well as its type. The first
  // profile is valid, so the read has already begun on good data when the second one, with origin
  // 3, stops it.
  try {
    LireDonnee(*f.NetXi("AUTORISATIONPROFESSEUR"),
               Entete(2, 2) + Marque(NetProfil(1, O::OCAPr_Pre_Profil1, "Profil 1", "")) +
                   Marque(NetProfil(2, static_cast<O>(3), "Profil 3", "")),
               FormatterZYV());
    // Reached only if no exception was thrown; without it the test would pass when the bad origin
    // is accepted.
    ADD_FAILURE() << "an origin out of range is read";
  } catch (const EExceptionLectureFichier& e) {
    EXPECT_NE(TexteException(e).find("Erreur de lecture du flux"), std::string::npos) << TexteException(e);
  }
  EXPECT_EQ(f.BaseXi->FAutorisationPersonnel->NombreArticles(), 1u);
}

TEST(StockageAutorisationProfesseur, TheLayoutFollowsTheProductAndVersion) {
  const struct {
    TypeProduitNorvane Produit;
    TypeVersion Version;
    const char* Classe;
    int32_t Taille;
  } cas[] = {
      {PNV_TAMBRIX, Version("TBX", 9, 9, 9, 9), "TNetAutorisationProfesseurTBXAvant10_0_0", 160},
      {PNV_TAMBRIX, Version("TBX", 10, 0, 0, 9), "TNetAutorisationProfesseurTBXAvant10_0_1", 196},
      {PNV_TAMBRIX, Version("TBX", 10, 0, 1, 0), "TNetAutorisationProfesseurTBXAvant11_0_0", 212},
      {PNV_TAMBRIX, Version("TBX", 10, 9, 0, 0), "TNetAutorisationProfesseurTBXAvant11_0_0", 212},
      {PNV_TAMBRIX, Version("TBX", 11, 0, 0, 0), "TNetAutorisationProfesseurTBXAvant12_0_0", 253},
      {PNV_TAMBRIX, Version("TBX", 12, 0, 0, 0), "TNetAutorisationProfesseurZYVAvant1602", 220},
      {PNV_TAMBRIX, Version("TBX", 12, 9, 0, 0), "TNetAutorisationProfesseurZYVAvant1602", 220},
      {PNV_TAMBRIX, Version("TBX", 13, 0, 0, 0), "TNetAutorisationProfesseur", 225},
      {PNV_ZYV, Version("ZYV", 15, 0, 0, 0), "TNetAutorisationProfesseurZYVAvant1602", 220},
      {PNV_ZYV, Version("ZYV", 16, 0, 1, 9), "TNetAutorisationProfesseurZYVAvant1602", 220},
      {PNV_ZYV, Version("ZYV", 16, 0, 2, 0), "TNetAutorisationProfesseurZYVAvant16_0_2_4", 225},
      {PNV_ZYV, Version("ZYV", 16, 0, 2, 3), "TNetAutorisationProfesseurZYVAvant16_0_2_4", 225},
      {PNV_ZYV, Version("ZYV", 16, 0, 2, 4), "TNetAutorisationProfesseur", 225},
      {PNV_DRAVON, Version("DRV", 1, 0, 0, 0), "TNetAutorisationProfesseur", 225},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Classe);
    TStockageTables f(Tables, c.Produit, c.Version);
    EXPECT_EQ(f.NetXi("AUTORISATIONPROFESSEUR")->ClassName(), c.Classe);
    EXPECT_EQ(f.NetXi("AUTORISATIONPROFESSEUR")->TailleNetArticle(), c.Taille);
  }
}

TypeDroitsFonctionnelsZYV Droits(const TypeOctetsDroitsZyv& AOctets) {
  TypeDroitsFonctionnelsZYV droits;
  EXPECT_EQ(AOctets.size(), droits.Octets.size());
  // The size is checked without stopping the test, so the copy is limited to the shorter of the
  // two. A wrong size is reported and nothing is read or written out of bounds.
  std::copy_n(AOctets.begin(), std::min(AOctets.size(), droits.Octets.size()), droits.Octets.begin());
  return droits;
}

// Older files of this product (and the marks product's 12.x): the functional rights upgraded (without
// 80, 81 and 167 go; 81 becomes 167); before 16.0.2 the disconnection settings of a new profile, from
// 16.0.2 on those stored.
TEST(StockageAutorisationProfesseur, OlderLayoutsOfThisProductUpgradeTheRights) {
  const struct {
    TypeProduitNorvane Produit;
    TypeVersion Version;
    bool AvecDeconnexion;
  } cas[] = {
      {PNV_TAMBRIX, Version("TBX", 12, 5, 0, 0), false},
      {PNV_ZYV, Version("ZYV", 16, 0, 1, 0), false},
      {PNV_ZYV, Version("ZYV", 16, 0, 2, 3), true},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(std::to_string(c.Version.NoVersion) + "." + std::to_string(c.Version.NoRelease));
    TStockageTables f(Tables, c.Produit, c.Version);
    // The marks product's 12.x shares the record layout with this product but is still read
    // through its own formatter.
    const TFabriqueFormatter formatter = c.Produit == PNV_ZYV ? FormatterZYV() : FormatterTBX();
    const auto marque = [](const std::string& R) { return Marque(R); };
    // Profile 1 has 80 and 81: 80 stays and 81 turns into 167. Profile 2 has 81 and 167 without
    // 80, so both go. Profile 3 has 80 and 167 and keeps them. Profile 4 has no rights stored at
    // all.
    ASSERT_EQ(Lire(f.NetXi("AUTORISATIONPROFESSEUR"),
                   Entete(4, 4) +
                       marque(NetProfil(1, O::OCAPr_Pre_Profil1, "Profil 1", DroitsZyv({80, 81}), c.AvecDeconnexion)) +
                       marque(NetProfil(2, O::OCAPr_Pre_Profil2, "Profil 2", DroitsZyv({81, 167}), c.AvecDeconnexion)) +
                       marque(NetProfil(3, O::OCAPr_Utilisateur, "A", DroitsZyv({80, 167}), c.AvecDeconnexion)) +
                       marque(NetProfil(4, O::OCAPr_Utilisateur, "B", "", c.AvecDeconnexion)),
                   formatter),
              "");
    const auto profils = ArticlesParIdent(*f.BaseXi->FAutorisationProfesseur);
    const struct {
      uint32_t Ident;
      bool D80, D81, D167;
    } attendus[] = {{1, true, false, true}, {2, false, false, false}, {3, true, false, true}};
    for (const auto& a : attendus) {
      const TypeDroitsFonctionnelsZYV droits = Droits(profils.at(a.Ident).AutZyv);
      EXPECT_EQ(ContientDroit(droits, T, 80), a.D80) << a.Ident;
      EXPECT_EQ(ContientDroit(droits, T, 81), a.D81) << a.Ident;
      EXPECT_EQ(ContientDroit(droits, T, 167), a.D167) << a.Ident;
    }
    // Empty rights are not a set to upgrade: they must stay empty and not become a full-sized set
    // of zeros.
    EXPECT_TRUE(profils.at(4).AutZyv.empty());
    // When the settings are stored, the flag is 0 and the delay 600. When the layout lacks them,
    // the profile gets true and 1800. The expected flag is thus the opposite of the column.
    EXPECT_EQ(profils.at(1).DeconnexionAuto, !c.AvecDeconnexion);
    EXPECT_EQ(profils.at(1).DelaiDeconnexion, c.AvecDeconnexion ? 600u : 1800u);
    EXPECT_EQ(profils.at(1).AutModeEnseignant.AutAbsence.SaisieNbJoursAvant, 7u);
  }
}

// A marks-product record: its Ident, label, three rights records at their offsets.
std::string NetTBX(size_t ATaille, uint32_t AIdent, const std::string& ALibelleAnsi, size_t AVestrel,
                   const std::string& AVestrelOctets, size_t AMode, const std::string& AModeOctets, size_t AInternet,
                   const std::string& AInternetOctets) {
  // The caller passes the label already encoded, in Windows-1252 for the layouts before 11.0.0 and
  // in UTF-16 for the one after, and gives the offsets, which must fit the size. For 160 bytes:
  // the client rights at 35 end at 48, a mode of 56 ends at 104 and the second at 160.
  return TRecord(ATaille)
      .A(0, Entier(AIdent))
      .A(4, ALibelleAnsi)
      .A(AVestrel, AVestrelOctets)
      .A(AMode, AModeOctets)
      .A(AInternet, AInternetOctets)
      .Octets;
}

// Before 10.0.0: the 13-byte client rights, the 56-byte modes.
TEST(StockageAutorisationProfesseur, MarksLayoutBefore10_0_0) {
  TStockageTables f(Tables, PNV_TAMBRIX, Version("TBX", 9, 5, 0, 0));
  // Teacher mode: marks, the pupils' file, the assistant; the day's absences; homework book; every head
  // teacher's byte, the seventh included; the news.
  const std::string mode = TRecord(56)
                               .A(0, H("01 00 00 00 00 01"))
                               .A(10, H("01"))
                               .A(16, H("01 00 00 00") + Entier(4) + Entier(5) + H("01 01"))
                               .A(32, H("01"))
                               .A(39, H("01 01"))
                               .A(41, H("01 01 01 01 01 01 01"))
                               .A(48, H("01"))
                               .A(50, H("01 00 01"))
                               .Octets;
  // Thirteen bytes here, fifteen in the next layouts, where the modes begin at 52 instead of 48.
  // Using the longer form would run into the first mode.
  const std::string vestrel = H("01 01 00 00 00 00 01 00 00 00 00 00 01");
  ASSERT_EQ(Lire(f.NetXi("AUTORISATIONPROFESSEUR"),
                 Entete(3, 1) + NetTBX(160, 3, Ansi("profil 1"), 35, vestrel, 48, mode, 104, mode), FormatterTBX()),
            "");
  // The profile is copied, as the map returned by the call is gone at the end of the statement.
  const TypeAutorisationProfesseur p = ArticlesParIdent(*f.BaseXi->FAutorisationProfesseur).at(3);
  EXPECT_EQ(p.Libelle, "profil 1");
  // This layout stores no origin. It is derived from the label, in lower case here, and the origin
  // in turn gives the functional rights, which the record does not hold either.
  EXPECT_EQ(p.OrigineCreation, O::OCAPr_Pre_Profil1);
  TypeOctetsDroitsZyv defaut;
  DroitsFonctionnelsParDefaut(O::OCAPr_Pre_Profil1, defaut);
  EXPECT_EQ(p.AutZyv, defaut);
  EXPECT_TRUE(p.DeconnexionAuto);
  EXPECT_EQ(p.DelaiDeconnexion, 1800u);
  EXPECT_TRUE(p.AutVestrel.SaisieNotes);
  EXPECT_TRUE(p.AutVestrel.AutProfPrincipal.SaisieAppGenerale);
  // Stays false although all seven bytes from 41 to 47 are set in both modes: none of them may be
  // taken for this right.
  EXPECT_FALSE(p.AutVestrel.AutProfPrincipal.AccesModeConseilDeClasse);
  EXPECT_FALSE(p.AutVestrel.SaisirNiveauA2);
  EXPECT_FALSE(p.AutVestrel.SaisirB2i);
  // A fresh profile serves as reference for the fields the old layout has no bytes for, so the
  // test follows the defaults if they change.
  TypeAutorisationProfesseur neuf;
  f.BaseXi->FAutorisationProfesseur->InitialiserArticle(neuf);
  // Both accesses were built from the same bytes, so a difference between them can come only from
  // the conversion.
  for (bool internet : {false, true}) {
    SCOPED_TRACE(internet ? "internet" : "teacher mode");
    const TypeAutorisationModeEnseignant& m = internet ? p.AutInternet : p.AutModeEnseignant;
    EXPECT_TRUE(m.SaisieNotes);
    EXPECT_TRUE(m.AccesDossierEleve);
    EXPECT_FALSE(m.AccesStage);
    EXPECT_TRUE(m.AccesMenu);
    EXPECT_FALSE(m.AccesAssistantSaisie);
    EXPECT_TRUE(m.AutAbsence.AccederToutesAbsences);
    EXPECT_EQ(m.AutAbsence.NbSemainesAvant, 4u);
    EXPECT_EQ(m.AutAbsence.NbSemainesApres, 5u);
    EXPECT_TRUE(m.AutAbsence.AutoriserSaisie);
    EXPECT_EQ(m.AutAbsence.SaisieNbJoursAvant, 1u);
    EXPECT_TRUE(m.AutAbsence.AccederStatistiqueParClasse);
    EXPECT_FALSE(m.AutAbsence.SaisieSimplifiee);
    EXPECT_TRUE(m.AutPunition.AccesPunitions);
    EXPECT_TRUE(m.AutCahierDeTexte.ToutConsulter);
    EXPECT_TRUE(m.AutCahierDeTexte.JoindreDocument);
    // No byte of the record holds this number; the conversion supplies it. The next layout stores
    // a size of its own, 800 in its test.
    EXPECT_EQ(m.AutCahierDeTexte.TailleMaxDocJoint, 5000);
    EXPECT_TRUE(m.AutProfPrincipal.ModifierMaquetteReleve);
    EXPECT_FALSE(m.AutProfPrincipal.AccesModeConseilDeClasse);
    EXPECT_TRUE(m.ImportVestrel);
    EXPECT_FALSE(m.AutNet.AccesLoginEleve);
    EXPECT_TRUE(m.AutNet.AccesActualites);
    EXPECT_TRUE(m.AutNet.SaisirFournituresScolaires);
    EXPECT_TRUE(m.AccesNotesEtDevoirs);
    EXPECT_TRUE(m.ModifierFicheService);
    EXPECT_FALSE(m.ModifCoefGeneral);
    // The same bytes give this right to the teacher mode and withhold it from the web access.
    EXPECT_EQ(m.AccesFicheResponsables, !internet);
    EXPECT_EQ(m.AutCompetence, TypeAutorisationCompetence{});
    EXPECT_FALSE(m.AccesExportICAL);
    const TypeAutorisationModeEnseignant& d = internet ? neuf.AutInternet : neuf.AutModeEnseignant;
    EXPECT_EQ(m.AutStage, d.AutStage);
    EXPECT_EQ(m.ModifierFicheProf, d.ModifierFicheProf);
  }
}

// From 10.0.0 to 10.0.1: the A2 level opens the competences, the certificate is not carried over, no
// internship right; the web access keeps its own guardians' file right.
TEST(StockageAutorisationProfesseur, MarksLayoutBefore10_0_1) {
  TStockageTables f(Tables, PNV_TAMBRIX, Version("TBX", 10, 0, 0, 0));
  const auto mode = [] {
    // The document size stands at 44, after the four bytes placed at 40. A mode has 72 bytes, so
    // the record is 52 + 72 + 72 = 196.
    return TRecord(72)
        .A(5, H("01"))
        .A(6, H("01 01 01"))
        .A(40, H("01 00 01 00") + Entier(800))
        .A(54, H("01"))
        .A(57, H("01"))
        .A(61, H("00 00 01 01 01 01 01 00"))
        .Octets;
  };
  const std::string vestrel = H("00 00 00 00 00 00 01 01 00 00 00 00 00 00 01");
  ASSERT_EQ(Lire(f.NetXi("AUTORISATIONPROFESSEUR"),
                 Entete(3, 1) + NetTBX(196, 3, Ansi("PROFIL 2"), 35, vestrel, 52, mode(), 124, mode()), FormatterTBX()),
            "");
  const TypeAutorisationProfesseur p = ArticlesParIdent(*f.BaseXi->FAutorisationProfesseur).at(3);
  // The label is in capitals here and in lower case in the test before; the match ignores case.
  EXPECT_EQ(p.OrigineCreation, O::OCAPr_Pre_Profil2);
  EXPECT_TRUE(p.AutVestrel.SaisirNiveauA2);
  EXPECT_TRUE(p.AutVestrel.SaisirB2i);
  EXPECT_TRUE(p.AutVestrel.AutProfPrincipal.AccesModeConseilDeClasse);
  for (bool internet : {false, true}) {
    SCOPED_TRACE(internet ? "internet" : "teacher mode");
    const TypeAutorisationModeEnseignant& m = internet ? p.AutInternet : p.AutModeEnseignant;
    EXPECT_TRUE(m.AccesStage);
    EXPECT_TRUE(m.AccesDossierVieScolaire);
    EXPECT_TRUE(m.AutCahierDeTexte.JoindreDocument);
    EXPECT_EQ(m.AutCahierDeTexte.TailleMaxDocJoint, 800);
    EXPECT_TRUE(m.AutProfPrincipal.AccesModeConseilDeClasse);
    EXPECT_TRUE(m.AutNet.AccesLoginEleve);
    EXPECT_FALSE(m.AccesNotesEtDevoirs);
    EXPECT_TRUE(m.ModifCoefGeneral);
    EXPECT_TRUE(m.AccesTrombinoProf);
    EXPECT_TRUE(m.AutCompetence.SaisirCompetences);
    // The level opens the competences, but the certificate, set in the client rights, leads to no
    // right on the fourth pillar in this layout.
    EXPECT_TRUE(m.AutCompetence.SaisirNiveauA2);
    EXPECT_FALSE(m.AutCompetence.SaisirPilier4);
    EXPECT_TRUE(m.AccesEmploiDuTemps);
    EXPECT_EQ(m.AccesFicheResponsables, !internet);
    // Compared with an empty set of rights and not with those of a new profile, as was done for
    // the layout before: here the conversion clears them.
    EXPECT_EQ(m.AutStage, TypeAutorisationStage{});
    EXPECT_FALSE(m.AccesExportICAL);
  }
}

// From 10.0.1 to 11.0.0: the internships copied by name, the competences from the A2 level only.
TEST(StockageAutorisationProfesseur, MarksLayoutBefore11_0_0) {
  TStockageTables f(Tables, PNV_TAMBRIX, Version("TBX", 10, 5, 0, 0));
  const std::string mode = TRecord(80).A(65, H("01 00 01 01")).A(69, H("01 00 00 00 00 00 00 01")).Octets;
  // The client rights are built from a length and a character, since a literal of zero bytes would
  // end at its first one.
  ASSERT_EQ(Lire(f.NetXi("AUTORISATIONPROFESSEUR"),
                 Entete(3, 1) + NetTBX(212, 3, Ansi("Profil"), 35, std::string(15, '\0'), 52, mode, 132, mode),
                 FormatterTBX()),
            "");
  const TypeAutorisationProfesseur p = ArticlesParIdent(*f.BaseXi->FAutorisationProfesseur).at(3);
  // "Profil" alone matches neither predefined label, so the profile belongs to the user. A match
  // on the beginning of the label would fail here.
  EXPECT_EQ(p.OrigineCreation, O::OCAPr_Utilisateur);
  const TypeAutorisationModeEnseignant& m = p.AutModeEnseignant;
  EXPECT_FALSE(m.AutCompetence.SaisirCompetences);
  EXPECT_FALSE(m.AutCompetence.SaisirPilier4);
  EXPECT_TRUE(m.AccesEmploiDuTemps);
  EXPECT_TRUE(m.AccesFicheResponsables);
  EXPECT_TRUE(m.AutStage.ConsulterStage);
  EXPECT_TRUE(m.AutStage.SaisieMaitreDeStage);
  // One right is expected false between others that are true, so setting the whole group at once
  // would not pass.
  EXPECT_FALSE(m.AutStage.AccesSession);
}

// From 11.0.0 to 12.0.0: "Profil 2" in any case is the second predefined profile with its functional
// rights; the simplified absence entry is not read; the certificate gives the fourth pillar; the
// calendar export is read.
TEST(StockageAutorisationProfesseur, MarksLayoutBefore12_0_0) {
  TStockageTables f(Tables, PNV_TAMBRIX, Version("TBX", 11, 5, 0, 0));
  // The three numbers stand at 18, 22 and 27, as in the current layout, and the document size at
  // 45. The calendar export is the last byte, 85, so a mode read one byte short would lose it and
  // shift the second mode.
  const std::string mode = TRecord(86)
                               .A(16, H("01 00") + Entier(1) + Entier(2) + H("01") + Entier(3) + H("01 01 01 01"))
                               .A(42, H("00 00 01") + Entier(1234))
                               .A(66, H("01"))
                               .A(69, H("01 00 00 00 00 00 00 00"))
                               .A(85, H("01"))
                               .Octets;
  // This layout puts a marker before each record, which the three older ones do not. The label has
  // 62 bytes, 4 to 65, before the client rights at 66.
  const auto record = [&](uint32_t AIdent, const std::u16string& ALibelle) {
    return Marque(NetTBX(253, AIdent, Large(ALibelle), 66, std::string(15, '\x01'), 81, mode, 167, mode));
  };
  // The two labels test the limits of the match: mixed case is accepted, while a trailing blank
  // makes the second profile an ordinary one of the user.
  ASSERT_EQ(Lire(f.NetXi("AUTORISATIONPROFESSEUR"), Entete(4, 2) + record(3, u"pRoFiL 2") + record(4, u"Profil 2 "),
                 FormatterTBX()),
            "");
  const auto profils = ArticlesParIdent(*f.BaseXi->FAutorisationProfesseur);
  const TypeAutorisationProfesseur& p = profils.at(3);
  EXPECT_EQ(p.OrigineCreation, O::OCAPr_Pre_Profil2);
  TypeOctetsDroitsZyv defaut;
  DroitsFonctionnelsParDefaut(O::OCAPr_Pre_Profil2, defaut);
  EXPECT_EQ(p.AutZyv, defaut);
  EXPECT_EQ(profils.at(4).OrigineCreation, O::OCAPr_Utilisateur);
  EXPECT_TRUE(p.AutVestrel.AutProfPrincipal.AccesModeConseilDeClasse);
  // The web access is checked because it comes last in the record, at 167: it is right only if
  // everything before it has the expected size.
  const TypeAutorisationModeEnseignant& m = p.AutInternet;
  EXPECT_EQ(m.AutAbsence.NbSemainesApres, 2u);
  EXPECT_EQ(m.AutAbsence.SaisieNbJoursAvant, 3u);
  EXPECT_TRUE(m.AutAbsence.SaisieAbsenceOuverte);
  EXPECT_FALSE(m.AutAbsence.SaisieSimplifiee);
  EXPECT_TRUE(m.AutCahierDeTexte.JoindreDocument);
  EXPECT_EQ(m.AutCahierDeTexte.TailleMaxDocJoint, 1234);
  EXPECT_TRUE(m.AutCompetence.SaisirCompetences);
  EXPECT_TRUE(m.AutCompetence.SaisirPilier4);
  EXPECT_TRUE(m.AccesExportICAL);
}

// The predefined profiles: created when missing, in order, with their rights; a user's "Profil 1" is
// made the predefined one through the service (a search-only pass included), its rights untouched;
// profiles of both origins are left alone; a failing service is ignored.
TEST(StockageAutorisationProfesseur, PredefinedProfiles) {
  {
    TStockageTables f(Tables);
    TServicesPersonnelEssai services;
    // The services must be in place before the read, since it is the end of reading that asks them
    // to create the missing profiles, even for a datum with no record.
    services.Enregistrer(f.BaseXi);
    ASSERT_EQ(Lire(f.NetXi("AUTORISATIONPROFESSEUR"), Entete(0, 0)), "");
    // The log fixes the order as well as the number of calls: profile 1 with origin 1, then
    // profile 2 with origin 2.
    EXPECT_EQ(services.Appels, (std::vector<std::string>{"AutorisationProfesseur.CreerSurModele Profil 1 1",
                                                         "AutorisationProfesseur.CreerSurModele Profil 2 2"}));
    TXiAutorisationProfesseur& profils = *f.BaseXi->FAutorisationProfesseur;
    const TypeAutorisationProfesseur p1 = profils.Get(profils.NumeroProfil1());
    EXPECT_TRUE(p1.AutModeEnseignant.MasquerAppreciation);
    EXPECT_EQ(p1.AutModeEnseignant.AutCahierDeTexte.TailleMaxDocJoint, 5000);
    EXPECT_FALSE(p1.AutModeEnseignant.AutCahierDeTexte.JoindreDocument);
    EXPECT_FALSE(p1.AutModeEnseignant.AccesPhotoEleve);
    EXPECT_TRUE(p1.AutInternet.MasquerAppreciation);
    EXPECT_FALSE(p1.AutInternet.AutCahierDeTexte.JoindreDocument);
    EXPECT_TRUE(p1.DeconnexionAuto);
    // The look-up goes by origin, not by label, so a user's profile that happens to bear the name
    // is not returned.
    const TypeAutorisationProfesseur p2 =
        profils.Get(profils.NumeroArticleDOrigineCreationSaufUtilisateur(O::OCAPr_Pre_Profil2));
    EXPECT_TRUE(p2.AutVestrel.AutProfPrincipal.SaisieOrientation);
    EXPECT_TRUE(p2.AutModeEnseignant.AutAbsence.AccederStatistiqueParClasse);
    EXPECT_TRUE(p2.AutModeEnseignant.AutNet.AccesActualites);
    EXPECT_EQ(p2.AutModeEnseignant.AutCahierDeTexte.TailleMaxDocJoint, 0);
    EXPECT_FALSE(p2.AutInternet.MasquerAppreciation);
    TypeOctetsDroitsZyv defaut;
    DroitsFonctionnelsParDefaut(O::OCAPr_Pre_Profil2, defaut);
    EXPECT_EQ(p2.AutZyv, defaut);
  }
  {
    TStockageTables f(Tables);
    TServicesPersonnelEssai services;
    services.Enregistrer(f.BaseXi);
    TXiAutorisationProfesseur& profils = *f.BaseXi->FAutorisationProfesseur;
    TypeAutorisationProfesseur u;
    // The defaults are set first and the label and right afterwards; the other way round they
    // would be overwritten.
    profils.InitialiserArticle(u);
    u.Libelle = "Profil 1";
    u.AutModeEnseignant.AccesMenu = true;
    const uint32_t numero = profils.CreerCS(u);
    IPtr<TGestionnaireArticlesInitiauxAutorisationProfesseur> gestionnaire(
        Creer<TGestionnaireArticlesInitiauxAutorisationProfesseur>(f.BaseXi));
    // With true the pass only looks at what exists. It turns the user's profile into the
    // predefined one but does not create the missing second profile, hence the single article
    // counted below.
    gestionnaire->GererArticlesPreExistants(true);
    EXPECT_EQ(services.Appels,
              std::vector<std::string>{"AutorisationProfesseur.ModifierSurModele " + std::to_string(numero) + " 1"});
    EXPECT_EQ(profils.NumeroProfil1(), numero);
    // This right was set by the user before the change; finding it still set shows that only the
    // origin was touched and not the rights replaced by those of the model.
    EXPECT_TRUE(profils.Get(numero).AutModeEnseignant.AccesMenu);
    EXPECT_EQ(profils.NombreArticles(), 1u);
    // The log is emptied before each pass, so that each comparison sees the calls of that pass
    // alone.
    services.Appels.clear();
    gestionnaire->GererArticlesPreExistants(false);
    EXPECT_EQ(services.Appels, std::vector<std::string>{"AutorisationProfesseur.CreerSurModele Profil 2 2"});
    services.Appels.clear();
    // A second full pass finds both origins present and calls nothing, so the operation can be
    // repeated at each load without adding duplicates.
    gestionnaire->GererArticlesPreExistants(false);
    EXPECT_TRUE(services.Appels.empty());
  }
  TStockageTables f(Tables);
  TServicesPersonnelEssai services;
  services.Enregistrer(f.BaseXi);
  services.Echec = true;
  ASSERT_EQ(Lire(f.NetXi("AUTORISATIONPROFESSEUR"), Entete(0, 0)), "");
  // The second creation is attempted although the first failed, and the read still returns no
  // error: the file stays usable without its predefined profiles.
  EXPECT_EQ(services.Appels.size(), 2u);
  EXPECT_EQ(f.BaseXi->FAutorisationProfesseur->NombreArticles(), 0u);
}

// The seeds of fuzz/storage_tables_communes_fuzz.cpp for the teachers' profiles (first bytes 239 to 245,
// one per layout the target reads).
TEST(StockageAutorisationProfesseur, DISABLED_WriteFuzzSeeds) {
  const char* dossier = std::getenv("NV_CORPUS_STOCKAGE_TABLES_COMMUNES");
  ASSERT_NE(dossier, nullptr);
  // Only a few fields are set in each mode, enough to give a well-formed record of the right size
  // to start from.
  const std::string mode56 = TRecord(56).A(0, H("01 00 00 00 00 01")).A(16, H("01 00 00 00") + Entier(4)).Octets;
  const std::string mode72 = TRecord(72).A(5, H("01")).A(40, H("01 00 01 00") + Entier(800)).Octets;
  const std::string mode80 = TRecord(80).A(65, H("01 00 01 01")).Octets;
  const std::string mode86 = TRecord(86).A(16, H("01 00") + Entier(1) + Entier(2)).A(85, H("01")).Octets;
  // The first bytes EF to F5 are 239 to 245 and must stay matched with their layouts: a seed with
  // the wrong one would be read with another record size. F1 leaves out the disconnection
  // settings, and F5 is the only marks layout here with a marker.
  const std::vector<std::pair<const char*, std::string>> graines = {
      {"autorisation_professeur_courante.bin",
       H("EF") + Entete(7, 2) + Marque(NetProfil(1, O::OCAPr_Pre_Profil1, "Profil 1", "")) +
           Marque(NetProfil(7, O::OCAPr_Utilisateur, "Vie scolaire", DroitsZyv({80, 167})))},
      {"autorisation_professeur_zyv_avant_16_0_2_4.bin",
       H("F0") + Entete(2, 1) + Marque(NetProfil(2, O::OCAPr_Pre_Profil2, "Profil 2", DroitsZyv({81})))},
      {"autorisation_professeur_zyv_avant_1602.bin",
       H("F1") + Entete(2, 1) + Marque(NetProfil(2, O::OCAPr_Pre_Profil2, "Profil 2", DroitsZyv({81}), false))},
      {"autorisation_professeur_tbx_avant_10_0_0.bin",
       H("F2") + Entete(3, 1) + NetTBX(160, 3, Ansi("profil 1"), 35, H("01 01"), 48, mode56, 104, mode56)},
      {"autorisation_professeur_tbx_avant_10_0_1.bin",
       H("F3") + Entete(3, 1) + NetTBX(196, 3, Ansi("PROFIL 2"), 35, H("00 01"), 52, mode72, 124, mode72)},
      {"autorisation_professeur_tbx_avant_11_0_0.bin",
       H("F4") + Entete(3, 1) + NetTBX(212, 3, Ansi("Profil"), 35, std::string(15, '\0'), 52, mode80, 132, mode80)},
      {"autorisation_professeur_tbx_avant_12_0_0.bin",
       H("F5") + Entete(3, 1) +
           Marque(NetTBX(253, 3, Large(u"Profil 2"), 66, std::string(15, '\x01'), 81, mode86, 167, mode86))},
  };
  // Binary mode matters: in text mode some platforms would expand each 0x0A byte and shift the
  // fields behind it.
  for (const auto& [nom, octets] : graines) std::ofstream(std::string(dossier) + "/" + nom, std::ios::binary) << octets;
}

}  // namespace NV_FICHIER
}  // namespace nv::test
