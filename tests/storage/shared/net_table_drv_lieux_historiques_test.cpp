// Storage of the family links, the file places and the pupils of former years: the current layouts byte
// for byte (112-byte links, places and pupils field by field) and back; the class chosen by product and
// version; the older links (a two-character code keeps its first); the origins the older places get
// back from kind and name; the nine example places and the company placement renamed after an older
// file; records cut anywhere.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "core/support/octets.h"
#include "core/support/versions.h"
#include "model/shared/table_drv_dossiers.h"
#include "model/shared/table_drv_grades_statuts.h"
#include "model/shared/table_drv_historiques_eleves.h"
#include "storage/shared/net_table_drv_lieux_historiques.h"
#include "storage/shared/support/base_tables_communes_essai.h"
#include "storage/shared/support/conformite_stockage.h"
#include "storage/shared/support/records_stockes.h"
#include "storage/shared/support/services_dossiers_eleves_essai.h"

namespace nv::test {
namespace NV_FICHIER {

const std::vector<TNetBaseTables::TInstanciation> Tables = {&TInstanciateurLienParente::Instancier,
                                                            &TInstanciateurLieuDossier::Instancier,
                                                            &TInstanciateurEleveHistorique::Instancier};

using O = TypeOrigineCreationLieuDossier;
using G = TypeGenreLieuDossier;

TFabriqueFormatter FormatterTBX() { return Formatter<TNetFormatterEssaiTBX>(); }

std::string Octet(uint8_t AValeur) { return std::string(1, static_cast<char>(AValeur)); }

std::string NetLien(uint32_t AIdent, const std::u16string& ALong, const std::u16string& ACourt,
                    const std::u16string& ACode) {
  return TRecord(112).A(0, Entier(AIdent)).A(4, Large(ALong)).A(86, Large(ACourt)).A(108, Large(ACode)).Octets;
}
std::string NetLienAncien(uint32_t AIdent, const std::string& ALong, const std::string& ACourt,
                          const std::string& ACode) {
  return TRecord(60).A(0, Entier(AIdent)).A(4, Ansi(ALong)).A(45, Ansi(ACourt)).A(56, Ansi(ACode)).Octets;
}
std::string NetLieu(uint32_t AIdent, uint32_t AOrigine, uint32_t AGenre, const std::string& ANom) {
  return Entier(AIdent) + Entier(AOrigine) + Entier(AGenre) + Compte(ANom);
}
std::string NetLieu12(uint32_t AIdent, uint8_t AGenre, const std::u16string& ANom) {
  return Marque(TRecord(87).A(0, Entier(AIdent)).A(4, Octet(AGenre)).A(5, Large(ANom)).Octets);
}
std::string NetLieu11(uint32_t AIdent, uint8_t AGenre, const std::string& ANom) {
  return TRecord(48).A(0, Entier(AIdent)).A(4, Octet(AGenre)).A(5, Ansi(ANom)).Octets;
}
std::string NetLieu10(uint32_t AIdent, const std::string& ANom) {
  return TRecord(48).A(0, Entier(AIdent)).A(4, Ansi(ANom)).Octets;
}
std::string NetEleve(uint32_t AIdent, const std::string& ANom, const std::string& APrenom, double ANaissance) {
  return Entier(AIdent) + Compte(ANom) + Compte(APrenom) + Double(ANaissance);
}

TEST(StockageLieuxHistoriques, CurrentLayoutsWrittenThenReadBack) {
  TStockageTables f(Tables);
  TypeLienParente lien;
  f.BaseXi->FLienParente->InitialiserArticle(lien);
  lien.LibelleLong = TypeChaineCourte40("Grand-mère");
  lien.LibelleCourt = TypeChaineCourte10("GM");
  lien.CodeSconet = TypeChaineCourte1("G");
  f.BaseXi->FLienParente->CreerCS(lien);
  TypeLieuDossier lieu;
  f.BaseXi->FLieuDossier->InitialiserArticle(lieu);
  lieu.OrigineCreation = O::OCLD_Expl_Stage_Lycee;
  lieu.GenreLieu = G::LD_Stage;
  lieu.Nom = "Au lycée";
  f.BaseXi->FLieuDossier->CreerCS(lieu);
  TypeEleveHistorique eleve;
  f.BaseXi->FEleveHistorique->InitialiserArticle(eleve);
  eleve.Nom = "Dupré";
  eleve.Prenom = "Léa";
  eleve.DateDeNaissance = 38000.5;
  f.BaseXi->FEleveHistorique->CreerCS(eleve);
  const std::string liens = Entete(1, 1) + Marque(NetLien(1, u"Grand-mère", u"GM", u"G"));
  const std::string lieux = Entete(1, 1) + Marque(NetLieu(1, 8, 0, "Au lycée"));
  const std::string eleves = Entete(1, 1) + Marque(NetEleve(1, "Dupré", "Léa", 38000.5));
  EXPECT_EQ(Hex(EcrireDonnee(*f.NetXi("LIENPARENTE"), FormatterZYV())), Hex(liens));
  EXPECT_EQ(Hex(EcrireDonnee(*f.NetXi("LIEUDOSSIER"), FormatterZYV())), Hex(lieux));
  EXPECT_EQ(Hex(EcrireDonnee(*f.NetXi("ELEVEHISTORIQUE"), FormatterZYV())), Hex(eleves));
  VerifierStockage(*f.BaseXi->FLienParente, *f.NetXi("LIENPARENTE"), FormatterZYV());
  VerifierStockage(*f.BaseXi->FLieuDossier, *f.NetXi("LIEUDOSSIER"), FormatterZYV());
  VerifierStockage(*f.BaseXi->FEleveHistorique, *f.NetXi("ELEVEHISTORIQUE"), FormatterZYV());

  TStockageTables g(Tables);
  for (const auto& [nom, octets] :
       {std::pair{"LIENPARENTE", liens}, std::pair{"LIEUDOSSIER", lieux}, std::pair{"ELEVEHISTORIQUE", eleves}}) {
    ASSERT_EQ(Lire(g.NetXi(nom), octets), "") << nom;
    EXPECT_EQ(EcrireDonnee(*g.NetXi(nom), FormatterZYV()), octets) << nom;
  }
  // The place's 4-byte origin and kind: the low byte, within the enumerations.
  TStockageTables h(Tables);
  EXPECT_NE(Lire(h.NetXi("LIEUDOSSIER"),
                 Entete(2, 2) + Marque(NetLieu(1, 0x309, 0x101, "X")) + Marque(NetLieu(2, 0, 2, "Y"))),
            "");
  const auto lus = ArticlesParIdent(*h.BaseXi->FLieuDossier);
  EXPECT_EQ(lus.at(1).OrigineCreation, O::OCLD_Expl_Stage_Entreprise);
  EXPECT_EQ(lus.at(1).GenreLieu, G::LD_VieScolaire);
  ASSERT_TRUE(lus.contains(2));
}

TEST(StockageLieuxHistoriques, TheLayoutFollowsTheProductAndVersion) {
  const struct {
    const char* Nom;
    TypeProduitNorvane Produit;
    TypeVersion Version;
    const char* Classe;
    int32_t Taille;
  } cas[] = {
      {"LIENPARENTE", PNV_ZYV, Version("ZYV", 14, 0, 98, 9), "TNetLienParenteZYVAvant1500", 60},
      {"LIENPARENTE", PNV_ZYV, Version("ZYV", 14, 0, 99, 0), "TNetLienParente", 112},
      {"LIENPARENTE", PNV_TAMBRIX, Version("TBX", 10, 99, 0, 0), "TNetLienParenteTBXAvant11_0_0", 60},
      {"LIENPARENTE", PNV_TAMBRIX, Version("TBX", 11, 0, 0, 0), "TNetLienParente", 112},
      {"LIEUDOSSIER", PNV_TAMBRIX, Version("TBX", 9, 9, 9, 9), "TNetLieuDossierTBXAvant10_0_0", 48},
      {"LIEUDOSSIER", PNV_TAMBRIX, Version("TBX", 10, 0, 0, 0), "TNetLieuDossierTBXAvant11_0_0", 48},
      {"LIEUDOSSIER", PNV_TAMBRIX, Version("TBX", 11, 0, 0, 0), "TNetLieuDossierTBXAvant12_0_0", 87},
      {"LIEUDOSSIER", PNV_TAMBRIX, Version("TBX", 12, 0, 0, 0), "TNetLieuDossier", 16},
      {"LIEUDOSSIER", PNV_ZYV, Version("ZYV", 9, 0, 0, 0), "TNetLieuDossier", 16},
      {"ELEVEHISTORIQUE", PNV_TAMBRIX, Version("TBX", 9, 0, 0, 0), "TNetEleveHistorique", 20},
  };
  for (const auto& c : cas) {
    TStockageTables f(Tables, c.Produit, c.Version);
    TNetXi* netXi = f.NetXi(c.Nom);
    ASSERT_NE(netXi, nullptr);
    EXPECT_EQ(netXi->ClassName(), c.Classe) << c.Version.NoVersion << "." << c.Version.NoSousVersion;
    EXPECT_EQ(netXi->TailleNetArticle(), c.Taille) << c.Classe;
  }
}

TEST(StockageLieuxHistoriques, OlderFamilyLinksKeepTheFirstCharacterOfTheirCode) {
  for (const auto& [produit, version] :
       {std::pair{PNV_ZYV, Version("ZYV", 14, 0, 0, 0)}, std::pair{PNV_TAMBRIX, Version("TBX", 10, 0, 0, 0)}}) {
    TStockageTables f(Tables, produit, version);
    ASSERT_EQ(Lire(f.NetXi("LIENPARENTE"), Entete(1, 1) + NetLienAncien(1, "Fr\xE8re", "FR", "FX"), FormatterTBX()),
              "");
    const TypeLienParente lu = ArticlesParIdent(*f.BaseXi->FLienParente).at(1);
    EXPECT_EQ(static_cast<std::string>(lu.LibelleLong), "Frère");
    EXPECT_EQ(static_cast<std::string>(lu.LibelleCourt), "FR");
    EXPECT_EQ(static_cast<std::string>(lu.CodeSconet), "F");
  }
}

// The origin of an older place: the words of its own kind, trimmed, case aside; the oldest layout is a
// school-life place.
TEST(StockageLieuxHistoriques, OlderPlacesGetTheirOriginFromKindAndName) {
  const struct {
    G Genre;
    std::string Nom;
    O Origine;
  } cas[] = {
      {G::LD_Stage, "L'entreprise", O::OCLD_Expl_Stage_Entreprise},
      {G::LD_Stage, " en entreprise ", O::OCLD_Expl_Stage_Entreprise},
      {G::LD_Stage, "AU COLLÈGE", O::OCLD_Expl_Stage_College},
      {G::LD_Stage, "Gymnase", O::OCLD_Utilisateur},
      {G::LD_VieScolaire, "gymnase", O::OCLD_Expl_VieScolaire_Gymnase},
      {G::LD_VieScolaire, "Au lycée", O::OCLD_Utilisateur},
      {G::LD_VieScolaire, "l'établissement", O::OCLD_Expl_VieScolaire_Etablissement},
      {static_cast<G>(2), "Maison", O::OCLD_Utilisateur},
  };
  for (const auto& c : cas) EXPECT_EQ(OrigineCreationLieuDossierDeNom(c.Genre, c.Nom), c.Origine) << c.Nom;

  const struct {
    TypeVersion Version;
    std::string Donnee;
    std::vector<std::pair<O, G>> Attendus;
  } fichiers[] = {
      {Version("TBX", 9, 0, 0, 0),
       Entete(2, 2) + NetLieu10(1, "Gymnase") +
           NetLieu10(2,
                     "Au lyc\xE9"
                     "e"),
       {{O::OCLD_Expl_VieScolaire_Gymnase, G::LD_VieScolaire}, {O::OCLD_Utilisateur, G::LD_VieScolaire}}},
      {Version("TBX", 10, 0, 0, 0),
       Entete(2, 2) + NetLieu11(1, 0, "L'entreprise") + NetLieu11(2, 1, "Maison"),
       {{O::OCLD_Expl_Stage_Entreprise, G::LD_Stage}, {O::OCLD_Expl_VieScolaire_Maison, G::LD_VieScolaire}}},
      {Version("TBX", 11, 0, 0, 0),
       Entete(2, 2) + NetLieu12(1, 0, u"Au lycée") + NetLieu12(2, 0, u"Cour"),
       {{O::OCLD_Expl_Stage_Lycee, G::LD_Stage}, {O::OCLD_Utilisateur, G::LD_Stage}}},
  };
  for (const auto& c : fichiers) {
    SCOPED_TRACE(c.Version.NoVersion);
    TStockageTables f(Tables, PNV_TAMBRIX, c.Version);
    ASSERT_EQ(Lire(f.NetXi("LIEUDOSSIER"), c.Donnee, FormatterTBX()), "");
    const auto lus = ArticlesParIdent(*f.BaseXi->FLieuDossier);
    for (uint32_t i = 0; i < c.Attendus.size(); ++i) {
      EXPECT_EQ(lus.at(i + 1).OrigineCreation, c.Attendus[i].first) << i;
      EXPECT_EQ(lus.at(i + 1).GenreLieu, c.Attendus[i].second) << i;
    }
  }
}

// The examples: nine in a table that held none; none in one that held a place, except the company
// placement renamed to the current text after a file older than 11.0.0.
TEST(StockageLieuxHistoriques, ExamplePlacesAndTheCompanyPlacementRenamed) {
  {
    TStockageTables f(Tables);
    TServicesDossiersElevesEssai services;
    services.Enregistrer(f.NetBase, f.BaseXi);
    ASSERT_EQ(Lire(f.NetXi("LIEUDOSSIER"), Entete(0, 0)), "");
    EXPECT_EQ(services.Appels,
              (std::vector<std::string>{"Lieu.CreerSurModele L'établissement 1 1",
                                        "Lieu.CreerSurModele Cours de récréation 2 1",
                                        "Lieu.CreerSurModele Salle de classe 3 1", "Lieu.CreerSurModele Gymnase 4 1",
                                        "Lieu.CreerSurModele Salle de retenue 5 1", "Lieu.CreerSurModele Maison 6 1",
                                        "Lieu.CreerSurModele Au collège 7 0", "Lieu.CreerSurModele Au lycée 8 0",
                                        "Lieu.CreerSurModele En entreprise 9 0"}));
  }
  const struct {
    const char* Cas;
    TypeProduitNorvane Produit;
    TypeVersion Version;
    std::string Donnee;
    std::vector<std::string> Appels;
  } cas[] = {
      {"10.0",
       PNV_TAMBRIX,
       Version("TBX", 10, 0, 0, 0),
       Entete(1, 1) + NetLieu11(1, 0, "L'entreprise"),
       {"Lieu.ModifierNom 1 En entreprise"}},
      {"10.0 sans",
       PNV_TAMBRIX,
       Version("TBX", 10, 0, 0, 0),
       Entete(1, 1) + NetLieu11(1, 1, "Cour"),
       {"Lieu.CreerSurModele En entreprise 9 0"}},
      {"11.0", PNV_TAMBRIX, Version("TBX", 11, 0, 0, 0), Entete(1, 1) + NetLieu12(1, 0, u"L'entreprise"), {}},
      {"courant", PNV_ZYV, VersionEcritureEssai(), Entete(1, 1) + Marque(NetLieu(1, 0, 1, "Cour")), {}},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Cas);
    TStockageTables f(Tables, c.Produit, c.Version);
    TServicesDossiersElevesEssai services;
    services.Enregistrer(f.NetBase, f.BaseXi);
    ASSERT_EQ(Lire(f.NetXi("LIEUDOSSIER"), c.Donnee, FormatterTBX()), "");
    EXPECT_EQ(services.Appels, c.Appels);
  }
  // A place of the same kind and name is rewritten with the origin rather than created twice.
  TStockageTables f(Tables);
  TServicesDossiersElevesEssai services;
  services.Enregistrer(f.NetBase, f.BaseXi);
  TGestionnaireArticlesInitiauxLieuDossier gestionnaire(f.BaseXi, false);
  TypeLieuDossier lieu;
  f.BaseXi->FLieuDossier->InitialiserArticle(lieu);
  lieu.GenreLieu = G::LD_VieScolaire;
  lieu.Nom = "Gymnase";
  const uint32_t gymnase = f.BaseXi->FLieuDossier->CreerCS(lieu);
  EXPECT_EQ(gestionnaire.TrouverOuCreerLieu(O::OCLD_Expl_VieScolaire_Gymnase, G::LD_VieScolaire, false, "Gymnase"),
            gymnase);
  EXPECT_EQ(services.Appels,
            (std::vector<std::string>{"Lieu.ModifierSurModele " + std::to_string(gymnase) + " Gymnase 4"}));
  EXPECT_EQ(f.BaseXi->FLieuDossier->Get(gymnase).OrigineCreation, O::OCLD_Expl_VieScolaire_Gymnase);
}

TEST(StockageLieuxHistoriques, RecordsCutAnywhereStopTheRead) {
  const struct {
    const char* Nom;
    TypeProduitNorvane Produit;
    TypeVersion Version;
    std::string Donnee;
  } cas[] = {
      {"LIENPARENTE", PNV_ZYV, VersionEcritureEssai(), Entete(1, 1) + Marque(NetLien(1, u"A", u"B", u"C"))},
      {"LIENPARENTE", PNV_ZYV, Version("ZYV", 14, 0, 0, 0), Entete(1, 1) + NetLienAncien(1, "A", "B", "C")},
      {"LIEUDOSSIER", PNV_ZYV, VersionEcritureEssai(), Entete(1, 1) + Marque(NetLieu(1, 0, 1, "Cour"))},
      {"LIEUDOSSIER", PNV_TAMBRIX, Version("TBX", 11, 0, 0, 0), Entete(1, 1) + NetLieu12(1, 0, u"X")},
      {"LIEUDOSSIER", PNV_TAMBRIX, Version("TBX", 10, 0, 0, 0), Entete(1, 1) + NetLieu11(1, 0, "X")},
      {"LIEUDOSSIER", PNV_TAMBRIX, Version("TBX", 9, 0, 0, 0), Entete(1, 1) + NetLieu10(1, "X")},
      {"ELEVEHISTORIQUE", PNV_ZYV, VersionEcritureEssai(), Entete(1, 1) + Marque(NetEleve(1, "N", "P", 1.0))},
  };
  for (const auto& c : cas)
    for (size_t taille = 8; taille < c.Donnee.size(); ++taille) {
      TStockageTables f(Tables, c.Produit, c.Version);
      EXPECT_THROW(LireDonnee(*f.NetXi(c.Nom), c.Donnee.substr(0, taille), FormatterTBX()), EExceptionLectureFichier)
          << c.Nom << " " << taille;
    }
}

// The seeds of fuzz/storage_tables_communes_fuzz.cpp for the links, places and former pupils.
TEST(StockageLieuxHistoriques, DISABLED_WriteFuzzSeeds) {
  const char* dossier = std::getenv("NV_CORPUS_STOCKAGE_TABLES_COMMUNES");
  ASSERT_NE(dossier, nullptr);
  const std::vector<std::pair<const char*, std::string>> graines = {
      {"lien_parente_courant.bin", H("CF") + Entete(1, 1) + Marque(NetLien(1, u"Père", u"P", u"P"))},
      {"lien_parente_zyv_avant_1500.bin", H("D0") + Entete(1, 1) + NetLienAncien(1, "P\xE8re", "P", "PX")},
      {"lien_parente_tbx_avant_11.bin", H("D1") + Entete(1, 1) + NetLienAncien(1, "P\xE8re", "P", "PX")},
      {"eleve_historique_courant.bin", H("D2") + Entete(1, 1) + Marque(NetEleve(1, "N", "P", 1.0))},
      {"lieu_dossier_courant.bin", H("D3") + Entete(1, 1) + Marque(NetLieu(1, 9, 0, "En entreprise"))},
      {"lieu_dossier_tbx_avant_12.bin", H("D4") + Entete(1, 1) + NetLieu12(1, 0, u"L'entreprise")},
      {"lieu_dossier_tbx_avant_11.bin", H("D5") + Entete(1, 1) + NetLieu11(1, 0, "L'entreprise")},
      {"lieu_dossier_tbx_avant_10.bin", H("D6") + Entete(1, 1) + NetLieu10(1, "Gymnase")},
  };
  for (const auto& [nom, octets] : graines) std::ofstream(std::string(dossier) + "/" + nom, std::ios::binary) << octets;
}

}  // namespace NV_FICHIER
}  // namespace nv::test
