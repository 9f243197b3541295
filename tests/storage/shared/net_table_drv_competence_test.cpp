// Storage of the competences ("COMPETENCE"): the current layout byte for byte (a fixture built by hand
// from its table) and back, cut at any byte; the mandatory pillar element; the 28-byte layout of the
// marks product's bases older than 11.0.0, whose label comes from the legacy texts and gives the
// identifier and the optional flag through the fixed table of 79 labels.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "core/encodage.h"
#include "core/support/octets.h"
#include "core/support/versions.h"
#include "model/shared/table_drv_competences.h"
#include "storage/shared/net_table_drv_anciennes_tbx.h"
#include "storage/shared/net_table_drv_competence.h"
#include "storage/shared/support/base_tables_communes_essai.h"
#include "storage/shared/support/conformite_stockage.h"
#include "storage/shared/support/records_stockes.h"

namespace nv::test {
namespace NV_FICHIER {

const std::vector<TNetBaseTables::TInstanciation> Tables = {&TInstanciateurTexteTbxAvant1200::Instancier,
                                                            &TInstanciateurCompetence::Instancier};

TFabriqueFormatter FormatterTBX() { return Formatter<TNetFormatterEssaiTBX>(); }

// A pillar and one element of it; the element's ident (1).
uint32_t Element(TStockageTables& F) {
  TypePilierDeCompetence p;
  F.BaseXi->FPilierDeCompetence->InitialiserArticle(p);
  p.Code = "P1";
  p.Libelle = "Pilier";
  const uint32_t pilier = F.BaseXi->FPilierDeCompetence->CreerCS(p);
  TypeElementPilierDeCompetence e;
  F.BaseXi->FElementPilierDeCompetence->InitialiserArticle(e);
  e.NumeroPilierDeCompetence = pilier;
  e.CodeReference = "E1";
  e.Libelle = "Élément";
  return F.BaseXi->FElementPilierDeCompetence->CreerCS(e);
}

// A legacy text piece (ANSI, Windows-1252) and a legacy competence.
std::string Piece(uint32_t AIdent, const std::string& AAnsi) {
  return TRecord(264).A(0, Entier(AIdent)).A(4, Ansi(AAnsi)).Octets;
}
std::string NetCompetenceTBX(uint32_t AIdent, int32_t AOrdre, uint32_t AIdentLibelle) {
  return TRecord(28)
      .A(0, Entier(AIdent))
      .A(4, Entier(1))
      .A(8, Entier(AOrdre))
      .A(12, Ansi("C"))
      .A(24, Entier(AIdentLibelle))
      .Octets;
}

TEST(StockageCompetence, CurrentLayoutWrittenFieldByFieldThenReadBackAndCutAnywhere) {
  TStockageTables f(Tables);
  const uint32_t element = Element(f);
  TypeCompetence c;
  f.BaseXi->FCompetence->InitialiserArticle(c);
  c.NumeroElementPilierDeCompetence = element;
  c.Ordre = -3;
  c.CodeReference = "C.2";
  c.Libelle = "Je sais utiliser un modèle de document";
  c.IDCompetence = "72";
  c.Optionnel = true;
  f.BaseXi->FCompetence->CreerCS(c);
  EXPECT_EQ(Hex(EcrireDonnee(*f.NetXi("COMPETENCE"), FormatterZYV())),
            Hex(Entete(1, 1) + Marque(Entier(1) + Entier(1) + Entier(-3) + Compte("C.2") +
                                      Compte("Je sais utiliser un modèle de document") + Compte("72") + H("01"))));
  VerifierStockage(*f.BaseXi->FCompetence, *f.NetXi("COMPETENCE"), FormatterZYV());
  EXPECT_EQ(f.NetXi("COMPETENCE")->VersionCreation().NoVersion, 10u);
}

TEST(StockageCompetence, ThePillarElementIsMandatory) {
  TStockageTables f(Tables);
  Element(f);
  const std::string erreur =
      Lire(f.NetXi("COMPETENCE"),
           Entete(1, 1) + Marque(Entier(1) + Entier(0) + Entier(1) + Compte("") + Compte("X") + Compte("1") + H("00")));
  EXPECT_NE(erreur.find("Article inexistant TXiElementPilierDeCompetence - IDENT = 0"), std::string::npos) << erreur;
}

TEST(StockageCompetence, TheLayoutFollowsTheProductAndVersion) {
  const struct {
    TypeProduitNorvane Produit;
    TypeVersion Version;
    const char* Classe;
    int32_t Taille;
  } cas[] = {
      {PNV_TAMBRIX, Version("TBX", 10, 99, 99, 99), "TNetCompetenceTBXAvant11_0_0", 28},
      {PNV_TAMBRIX, Version("TBX", 11, 0, 0, 0), "TNetCompetence", 25},
      {PNV_ZYV, Version("ZYV", 10, 0, 0, 0), "TNetCompetence", 25},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Classe);
    TStockageTables f(Tables, c.Produit, c.Version);
    EXPECT_EQ(f.NetXi("COMPETENCE")->ClassName(), c.Classe);
    EXPECT_EQ(f.NetXi("COMPETENCE")->TailleNetArticle(), c.Taille);
  }
}

// The Windows-1252 bytes 0x92 and 0x85 of the older texts are ’ and …: the labels that hold them are
// found.
TEST(StockageCompetence, OldLabelsDecodedFromWindows1252AreFound) {
  EXPECT_EQ(AnsiVersCodePoint(0x92), U'\u2019');
  EXPECT_EQ(AnsiVersCodePoint(0x85), U'\u2026');
  EXPECT_EQ(AnsiVersUtf8("d\x92un \x85"), "d’un …");
  TStockageTables f(Tables, PNV_TAMBRIX, Version("TBX", 10, 0, 0, 0));
  Element(f);
  ASSERT_EQ(Lire(f.NetXi("TEXTE"),
                 Entete(2, 2) + Piece(1, "Comprendre les points essentiels d\x92un message oral (conversation)") +
                     Piece(2,
                           "Je sais param\xE9trer l\x92impression (pr\xE9visualisation, quantit\xE9, partie de "
                           "documents\x85)"),
                 FormatterTBX()),
            "");
  ASSERT_EQ(
      Lire(f.NetXi("COMPETENCE"), Entete(2, 2) + NetCompetenceTBX(1, 1, 1) + NetCompetenceTBX(2, 2, 2), FormatterTBX()),
      "");
  const auto competences = ArticlesParIdent(*f.BaseXi->FCompetence);
  ASSERT_EQ(competences.size(), 2u);
  EXPECT_EQ(competences.at(1).IDCompetence, "L6");
  EXPECT_EQ(competences.at(1).Libelle, "Comprendre les points essentiels d’un message oral (conversation)");
  EXPECT_EQ(competences.at(2).IDCompetence, "27");
  EXPECT_FALSE(competences.at(2).Optionnel);
  EXPECT_EQ(competences.at(1).CodeReference, "C");
}

// Rows 57, 72, 77 and 81 are optional, the others not; a label differing by case or blanks is not found.
TEST(StockageCompetence, TheLabelTable) {
  const struct {
    const char* Libelle;
    const char* Id;  // nullptr: not found
    bool Optionnel;
  } cas[] = {
      {"Établir un contact social", "L1", false},
      {"Écrire une description", "L19", false},
      {"Je sais utiliser une plate-forme de travail de groupe", "57", true},
      {"Je sais utiliser un modèle de document", "72", true},
      {"Je sais utiliser des outils de veille documentaire", "77", true},
      {"Je sais paramétrer un logiciel de messagerie pour récupérer mon courrier électronique.", "81", true},
      {"Je sais organiser mes espaces de stockage", "25", false},
      {"établir un contact social", nullptr, false},
      {"Établir un contact social ", nullptr, false},
      {"Établir un  contact social", nullptr, false},
      {"Comprendre les points essentiels d'un message oral (conversation)", nullptr, false},
      {"", nullptr, false},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Libelle);
    const auto r = CorrespondanceLibelleCompetence(c.Libelle);
    ASSERT_EQ(r.has_value(), c.Id != nullptr);
    if (!r) continue;
    EXPECT_STREQ(r->IDCompetence, c.Id);
    EXPECT_EQ(r->Optionnel, c.Optionnel);
  }
}

// An older competence whose label the table does not hold, or whose text is missing, is dropped and
// reported with "ID INVALID " and the label; the others are read.
TEST(StockageCompetence, UnknownOrMissingLabelsAreReportedAndDropped) {
  TStockageTables f(Tables, PNV_TAMBRIX, Version("TBX", 10, 0, 0, 0));
  Element(f);
  ASSERT_EQ(Lire(f.NetXi("TEXTE"), Entete(2, 2) + Piece(1, "Copier") + Piece(2, "\xC9tablir un  contact social"),
                 FormatterTBX()),
            "");
  const std::string erreur = Lire(
      f.NetXi("COMPETENCE"),
      Entete(3, 3) + NetCompetenceTBX(1, 1, 1) + NetCompetenceTBX(2, 2, 2) + NetCompetenceTBX(3, 3, 9), FormatterTBX());
  EXPECT_NE(erreur.find("ID INVALID Établir un  contact social"), std::string::npos) << erreur;
  EXPECT_NE(erreur.find("ID INVALID "), std::string::npos) << erreur;
  const auto competences = ArticlesParIdent(*f.BaseXi->FCompetence);
  ASSERT_EQ(competences.size(), 1u);
  EXPECT_EQ(competences.at(1).IDCompetence, "L13");
}

// The seeds of fuzz/storage_tables_communes_fuzz.cpp for the competences (first bytes 57 and 58), written
// into the folder named by NV_CORPUS_STOCKAGE_TABLES_COMMUNES.
TEST(StockageCompetence, DISABLED_WriteFuzzSeeds) {
  const char* dossier = std::getenv("NV_CORPUS_STOCKAGE_TABLES_COMMUNES");
  ASSERT_NE(dossier, nullptr);
  const std::vector<std::pair<const char*, std::string>> graines = {
      {"competence_courante.bin",
       H("39") + Entete(1, 1) +
           Marque(Entier(1) + Entier(0) + Entier(1) + Compte("C") + Compte("Copier") + Compte("L13") + H("00"))},
      {"competence_tbx_avant_11_0_0.bin", H("3A") + Entete(1, 1) + NetCompetenceTBX(1, 1, 0)},
  };
  for (const auto& [nom, octets] : graines) std::ofstream(std::string(dossier) + "/" + nom, std::ios::binary) << octets;
}

}  // namespace NV_FICHIER
}  // namespace nv::test
