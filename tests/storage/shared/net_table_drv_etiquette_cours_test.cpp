// Storage of the course labels: the current layout byte for byte (five genre labels) and back; the
// class chosen by product and version and the creation version of the marks product's files; the old
// labels rebuilt (former standard labels by their translated text, standard reasons case aside, user
// labels), the former absence label collected for the base being read and deleted after it; the sixteen
// standard labels found, reset or created; records cut anywhere.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "core/support/octets.h"
#include "core/support/versions.h"
#include "core/textes_traduits.h"
#include "model/shared/genres_ressource.h"
#include "model/shared/table_drv_etiquette_cours.h"
#include "storage/shared/net_table_drv_etiquette_cours.h"
#include "storage/shared/support/base_tables_communes_essai.h"
#include "storage/shared/support/conformite_stockage.h"
#include "storage/shared/support/records_stockes.h"
#include "storage/shared/support/services_dossiers_eleves_essai.h"

namespace nv::test {
namespace NV_FICHIER {

const std::vector<TNetBaseTables::TInstanciation> Tables = {&TInstanciateurEtiquetteCours::Instancier};

using O = TypeOrigineCreationEtiquetteCours;
using G = TypeGenreRessource;

TFabriqueFormatter FormatterTBX() { return Formatter<TNetFormatterEssaiTBX>(); }

std::string Traduction(const std::string& ACle) {
  if (ACle == "WinEtiquetteCours_RS_EtiquetteCoursAnnule") return "Séance annulée";
  if (ACle == "WinEtiquetteCours_RS_EtiquetteCoursAbsence") return "Absence";
  if (ACle == "WinEtiquetteCours_RS_EtiquetteCoursPermanence") return "Perm.";
  // Two keys of one text: the later row (the modified course's) wins.
  if (ACle == "WinEtiquetteCours_RS_EtiquetteCoursDeplace") return "Changé";
  if (ACle == "WinEtiquetteCours_RS_EtiquetteCoursModifie") return "Changé";
  return "";
}

class StockageEtiquetteCours : public ::testing::Test {
 protected:
  StockageEtiquetteCours() : FPrecedente(InstallerHookTexteTraduit(Traduction)) {}
  ~StockageEtiquetteCours() override { InstallerHookTexteTraduit(FPrecedente); }

 private:
  THookTexteTraduit FPrecedente;
};

std::string NetEtiquette(uint32_t AIdent, uint32_t AOrigine, const std::string& ARaison, const std::string& ACode,
                         const std::vector<std::string>& ALibelles) {
  std::string octets = Entier(AIdent) + Entier(AOrigine) + Compte(ARaison) + Compte(ACode);
  for (const std::string& l : ALibelles) octets += Compte(l);
  return octets;
}
// This product's 14 format and the marks product's before 11 (ANSI), and the 92-byte wide layout.
std::string NetAncienne(uint32_t AIdent, const std::string& ACode, const std::string& ALibelle) {
  return TRecord(48).A(0, Entier(AIdent)).A(4, Ansi(ACode)).A(7, Ansi(ALibelle)).Octets;
}
std::string NetAvantDravon(uint32_t AIdent, const std::u16string& ACode, const std::u16string& ALibelle) {
  return TRecord(92).A(0, Entier(AIdent)).A(4, Large(ACode)).A(10, Large(ALibelle)).Octets;
}

std::vector<std::string> Libelles(const TypeEtiquetteCours& E) {
  return {E.Libelles[G::Professeur], E.Libelles[G::Groupe], E.Libelles[G::Classe], E.Libelles[G::PartieDivision],
          E.Libelles[G::Salle]};
}

TEST_F(StockageEtiquetteCours, CurrentLayoutWrittenFieldByFieldThenReadBack) {
  TStockageTables f(Tables);
  TypeEtiquetteCours e;
  f.BaseXi->FEtiquetteCours->InitialiserArticle(e);
  e.OrigineCreation = O::OCEC_Pre_Deplace;
  e.Raison = "Déplacement de séance";
  e.Code = "DP";
  e.Libelles[G::Professeur] = "P";
  e.Libelles[G::Groupe] = "G";
  e.Libelles[G::Classe] = "C";
  e.Libelles[G::PartieDivision] = "";
  e.Libelles[G::Salle] = "Salle é";
  f.BaseXi->FEtiquetteCours->CreerCS(e);
  const std::string attendu =
      Entete(1, 1) + Marque(NetEtiquette(1, 7, "Déplacement de séance", "DP", {"P", "G", "C", "", "Salle é"}));
  const std::string octets = EcrireDonnee(*f.NetXi("ETIQUETTECOURS"), FormatterZYV());
  EXPECT_EQ(Hex(octets), Hex(attendu));
  VerifierStockage(*f.BaseXi->FEtiquetteCours, *f.NetXi("ETIQUETTECOURS"), FormatterZYV());

  TStockageTables g(Tables);
  ASSERT_EQ(Lire(g.NetXi("ETIQUETTECOURS"), octets), "");
  const TypeEtiquetteCours lue = ArticlesParIdent(*g.BaseXi->FEtiquetteCours).at(1);
  EXPECT_EQ(lue.OrigineCreation, O::OCEC_Pre_Deplace);
  EXPECT_EQ(lue.Code, "DP");
  EXPECT_EQ(Libelles(lue), (std::vector<std::string>{"P", "G", "C", "", "Salle é"}));
  // No service: the standard labels missing could not be created, the one read is written alone.
  EXPECT_EQ(EcrireDonnee(*g.NetXi("ETIQUETTECOURS"), FormatterZYV()), octets);
}

// More labels than a series holds, each with reason, code and labels of its own, read back in series as
// they were written.
TEST_F(StockageEtiquetteCours, ManyLabelsReadInSeriesAsWritten) {
  TStockageTables f(Tables);
  for (int i = 0; i < 1300; ++i) {
    TypeEtiquetteCours e;
    f.BaseXi->FEtiquetteCours->InitialiserArticle(e);
    e.Raison = "Raison " + std::to_string(i * 7919 % 1300) + (i % 2 ? " é" : "");
    e.Code = std::to_string(i % 100);
    e.Libelles[G::Professeur] = std::string(static_cast<size_t>(i % 31), static_cast<char>('a' + i % 26));
    e.Libelles[G::Salle] = "S" + std::to_string(i);
    ASSERT_NE(f.BaseXi->FEtiquetteCours->CreerCS(e), 0u) << i;
  }
  VerifierLectureEnSerie(*f.BaseXi->FEtiquetteCours, *f.NetXi("ETIQUETTECOURS"), FormatterZYV());
}

TEST_F(StockageEtiquetteCours, TheLayoutFollowsTheProductAndVersion) {
  const struct {
    TypeProduitNorvane Produit;
    TypeVersion Version;
    const char* Classe;
    int32_t Taille;
    uint32_t Creation;
  } cas[] = {
      {PNV_TAMBRIX, Version("TBX", 10, 99, 9, 9), "TNetEtiquetteCoursTBXAvant11_0_0", 48, 10},
      {PNV_TAMBRIX, Version("TBX", 11, 0, 0, 0), "TNetEtiquetteCoursAvantDravon", 92, 10},
      {PNV_TAMBRIX, Version("TBX", 11, 99, 9, 9), "TNetEtiquetteCoursAvantDravon", 92, 10},
      {PNV_TAMBRIX, Version("TBX", 12, 0, 0, 0), "TNetEtiquetteCours", 33, 10},
      {PNV_ZYV, Version("ZYV", 14, 0, 98, 9), "TNetEtiquetteCoursZYVAvant1500", 48, 0},
      {PNV_ZYV, Version("ZYV", 14, 0, 99, 0), "TNetEtiquetteCoursAvantDravon", 92, 0},
      {PNV_ZYV, Version("ZYV", 15, 99, 0, 0), "TNetEtiquetteCoursAvantDravon", 92, 0},
      {PNV_ZYV, Version("ZYV", 16, 0, 0, 0), "TNetEtiquetteCours", 33, 0},
      {PNV_DRAVON, Version("DRV", 9, 0, 0, 0), "TNetEtiquetteCours", 33, 0},
  };
  for (const auto& c : cas) {
    TStockageTables f(Tables, c.Produit, c.Version);
    TNetXi* netXi = f.NetXi("ETIQUETTECOURS");
    ASSERT_NE(netXi, nullptr);
    EXPECT_EQ(netXi->ClassName(), c.Classe) << c.Version.NoVersion << "." << c.Version.NoSousVersion;
    EXPECT_EQ(netXi->TailleNetArticle(), c.Taille);
    // The marks product's files declare the datum from 10.0.0.0; the others keep the default.
    if (c.Creation != 0) {
      EXPECT_EQ(netXi->VersionCreation().NoVersion, c.Creation) << c.Classe;
    }
  }
}

// The old labels: a former standard label by its exact translated text, a standard reason case aside,
// any other text a user label with the old code.
TEST_F(StockageEtiquetteCours, OldLabelsRebuiltAsStandardOrUserLabels) {
  const struct {
    std::string Code;
    std::string Texte;
    O Origine;
    std::string Raison;
    std::string CodeLu;
    std::vector<std::string> Libelles;
  } cas[] = {
      {"XX",
       "S\xE9"
       "ance annul\xE9"
       "e",
       O::OCEC_Pre_Annule,
       "Annulation de séance",
       "CA",
       {"Cours annulé", "Séance annulée", "Cours annulé", "Séance annulée", "Cours annulé"}},
      {"ZZ",
       "s\xE9"
       "ance annul\xE9"
       "e",
       O::OCEC_Utilisateur,
       "séance annulée",
       "ZZ",
       {"séance annulée", "séance annulée", "séance annulée", "séance annulée", "séance annulée"}},
      {"q",
       "REMPLACEMENT",
       O::OCEC_Pre_Remplacement,
       "Remplacement",
       "RP",
       {"Remplacement", "REMPLACEMENT", "Remplacement", "REMPLACEMENT", "Remplacement"}},
      {"r",
       "d\xC9PLACEMENT DE S\xC9"
       "ANCE",
       O::OCEC_Pre_Deplace,
       "Déplacement de séance",
       "DP",
       {"Cours déplacé", "dÉPLACEMENT DE SÉANCE", "Cours déplacé", "dÉPLACEMENT DE SÉANCE", "Cours déplacé"}},
      {"AB", "Absence", O::OCEC_Utilisateur, "Absence", "", {"Absence", "Absence", "Absence", "Absence", "Absence"}},
      {"P",
       "Perm.",
       O::OCEC_Pre_Permanence,
       "Permanence",
       "PM",
       {"Permanence", "Perm.", "Permanence", "Perm.", "Permanence"}},
      {"C",
       "Chang\xE9",
       O::OCEC_Pre_Modifie,
       "Modification de séance",
       "MD",
       {"Cours modifié", "Changé", "Cours modifié", "Changé", "Cours modifié"}},
      {"", "", O::OCEC_Utilisateur, "", "", {"", "", "", "", ""}},
  };
  uint32_t ident = 0;
  std::string donnee;
  for (const auto& c : cas) donnee += NetAncienne(++ident, c.Code, c.Texte);
  TStockageTables f(Tables, PNV_ZYV, Version("ZYV", 14, 0, 0, 0));
  ASSERT_EQ(Lire(f.NetXi("ETIQUETTECOURS"), Entete(ident, ident) + donnee, FormatterTBX()), "");
  const auto lues = ArticlesParIdent(*f.BaseXi->FEtiquetteCours);
  ident = 0;
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Raison);
    const TypeEtiquetteCours& e = lues.at(++ident);
    EXPECT_EQ(e.OrigineCreation, c.Origine);
    EXPECT_EQ(e.Raison, c.Raison);
    EXPECT_EQ(e.Code, c.CodeLu);
    EXPECT_EQ(Libelles(e), c.Libelles);
  }
}

// After an older file: every standard origin has its label, the converted ones keeping their Ident; the
// former absence label is collected for that base only and deleted once the base was read.
TEST_F(StockageEtiquetteCours, AfterAnOlderFileEveryOriginExistsAndTheFormerAbsenceLabelGoes) {
  TStockageTables f(Tables, PNV_ZYV, Version("ZYV", 15, 0, 0, 0));
  TServicesDossiersElevesEssai services;
  services.Enregistrer(f.NetBase, f.BaseXi);
  TStockageTables autre(Tables, PNV_TAMBRIX, Version("TBX", 11, 0, 0, 0));
  const std::string records[] = {NetAvantDravon(4, u"AN", u"Séance annulée"), NetAvantDravon(7, u"AB", u"Absence"),
                                 NetAvantDravon(9, u"X", u"Sortie")};
  // The marks product's 11 format marks its articles; this product's 15 format does not.
  ASSERT_EQ(Lire(autre.NetXi("ETIQUETTECOURS"),
                 Entete(9, 3) + Marque(records[0]) + Marque(records[1]) + Marque(records[2]), FormatterTBX()),
            "");
  ASSERT_EQ(Lire(f.NetXi("ETIQUETTECOURS"), Entete(9, 3) + records[0] + records[1] + records[2], FormatterTBX()), "");
  TXiEtiquetteCours& etiquettes = *f.BaseXi->FEtiquetteCours;
  const uint32_t absence = etiquettes.NumeroArticleDeRaison("Absence");
  ASSERT_NE(absence, 0u);
  EXPECT_EQ(EtiquettesPreExistantesASupprimer(f.BaseXi), (std::set<uint32_t>{absence}));
  EXPECT_EQ(services.Appels.size(), 15u);
  for (size_t o = 1; o <= 16; ++o) {
    const uint32_t numero = etiquettes.NumeroArticleDOrigineCreationSaufUtilisateur(static_cast<O>(o));
    ASSERT_NE(numero, 0u) << o;
    EXPECT_TRUE(etiquettes.EstUneEtiquetteStd(numero)) << o;
  }
  EXPECT_EQ(etiquettes.Get(etiquettes.NumeroArticleDOrigineCreationSaufUtilisateur(O::OCEC_Pre_Annule)).Ident, 4u);

  TNetEtiquetteCours::SupprimerAnciennesEtiquettesPreExistantesAvantDravon(f.BaseXi);
  EXPECT_EQ(services.Appels.back(), "Etiquette.Supprimer " + std::to_string(absence));
  EXPECT_EQ(etiquettes.NumeroArticleDeRaison("Absence"), 0u);
  EXPECT_NE(etiquettes.NumeroArticleDeRaison("Sortie"), 0u);
  EXPECT_TRUE(EtiquettesPreExistantesASupprimer(f.BaseXi).empty());
  // The other base keeps its own collection; a new instantiation of that table forgets it.
  EXPECT_EQ(EtiquettesPreExistantesASupprimer(autre.BaseXi).size(), 1u);
  autre.NetBase->SetVersion(VersionEcritureEssai(), false);
  EXPECT_TRUE(EtiquettesPreExistantesASupprimer(autre.BaseXi).empty());
}

// The standard labels of a current base: a new base gets all sixteen (no groups' or class parts'
// label); one found by its origin gets the standard reason back; one found by its reason is left; a
// search-only pass changes nothing.
TEST_F(StockageEtiquetteCours, StandardLabelsFoundResetOrCreated) {
  {
    TStockageTables f(Tables);
    TServicesDossiersElevesEssai services;
    services.Enregistrer(f.NetBase, f.BaseXi);
    ASSERT_EQ(Lire(f.NetXi("ETIQUETTECOURS"), Entete(0, 0)), "");
    ASSERT_EQ(services.Appels.size(), 16u);
    EXPECT_EQ(services.Appels.front(), "Etiquette.CreerSurModele motif administratif 1");
    EXPECT_EQ(services.Appels.back(), "Etiquette.CreerSurModele Réservation de salle 16");
    TXiEtiquetteCours& etiquettes = *f.BaseXi->FEtiquetteCours;
    const TypeEtiquetteCours ca =
        etiquettes.Get(etiquettes.NumeroArticleDOrigineCreationSaufUtilisateur(O::OCEC_Pre_Annule));
    EXPECT_EQ(ca.Code, "CA");
    EXPECT_EQ(Libelles(ca), (std::vector<std::string>{"Cours annulé", "", "Cours annulé", "", "Cours annulé"}));
    const TypeEtiquetteCours abs =
        etiquettes.Get(etiquettes.NumeroArticleDOrigineCreationSaufUtilisateur(O::OCEC_Pre_AbsenceClasse));
    EXPECT_EQ(Libelles(abs), (std::vector<std::string>{"Classe absente", "", "Absente", "", "Classe absente"}));
  }
  {
    TStockageTables f(Tables);
    TServicesDossiersElevesEssai services;
    services.Enregistrer(f.NetBase, f.BaseXi);
    ASSERT_EQ(Lire(f.NetXi("ETIQUETTECOURS"),
                   Entete(2, 2) + Marque(NetEtiquette(1, 11, "Perm", "PM", {"a", "b", "c", "d", "e"})) +
                       Marque(NetEtiquette(2, 0, "Remplacement", "R", {"", "", "", "", ""}))),
              "");
    ASSERT_EQ(services.Appels.size(), 15u);
    EXPECT_EQ(services.Appels.at(10), "Etiquette.ModifierRaison 1 Permanence");
    TXiEtiquetteCours& etiquettes = *f.BaseXi->FEtiquetteCours;
    const auto lues = ArticlesParIdent(etiquettes);
    EXPECT_EQ(lues.at(1).Raison, "Permanence");
    EXPECT_EQ(lues.at(2).OrigineCreation, O::OCEC_Utilisateur);
    EXPECT_TRUE(etiquettes.EstUneEtiquetteStd(etiquettes.NumeroArticleDeRaison("Remplacement")));
  }
  {
    TStockageTables f(Tables);
    TServicesDossiersElevesEssai services;
    services.Enregistrer(f.NetBase, f.BaseXi);
    TypeEtiquetteCours e;
    f.BaseXi->FEtiquetteCours->InitialiserArticle(e);
    e.OrigineCreation = O::OCEC_Pre_Permanence;
    e.Raison = "Perm";
    const uint32_t perm = f.BaseXi->FEtiquetteCours->CreerCS(e);
    TGestionnaireArticlesInitiauxEtiquetteCours gestionnaire(f.BaseXi);
    gestionnaire.GererArticlesPreExistants(true);
    EXPECT_TRUE(services.Appels.empty());
    EXPECT_EQ(f.BaseXi->FEtiquetteCours->Get(perm).Raison, "Perm");
    EXPECT_TRUE(f.BaseXi->FEtiquetteCours->EstUneEtiquetteStd(perm));
  }
}

TEST_F(StockageEtiquetteCours, RecordsCutAnywhereStopTheRead) {
  const struct {
    TypeProduitNorvane Produit;
    TypeVersion Version;
    std::string Donnee;
  } cas[] = {
      {PNV_ZYV, Version("ZYV", 14, 0, 0, 0), Entete(1, 1) + NetAncienne(1, "AB", "Texte")},
      {PNV_TAMBRIX, Version("TBX", 11, 0, 0, 0), Entete(1, 1) + Marque(NetAvantDravon(1, u"AB", u"Texte"))},
      {PNV_ZYV, Version("ZYV", 15, 0, 0, 0), Entete(1, 1) + NetAvantDravon(1, u"AB", u"Texte")},
      {PNV_ZYV, VersionEcritureEssai(), Entete(1, 1) + Marque(NetEtiquette(1, 6, "R", "C", {"a", "b", "c", "d", "e"}))},
  };
  for (const auto& c : cas)
    for (size_t taille = 8; taille < c.Donnee.size(); ++taille) {
      TStockageTables f(Tables, c.Produit, c.Version);
      EXPECT_THROW(LireDonnee(*f.NetXi("ETIQUETTECOURS"), c.Donnee.substr(0, taille), FormatterTBX()),
                   EExceptionLectureFichier)
          << taille;
    }
}

// The seeds of fuzz/storage_tables_communes_fuzz.cpp for the course labels.
TEST_F(StockageEtiquetteCours, DISABLED_WriteFuzzSeeds) {
  const char* dossier = std::getenv("NV_CORPUS_STOCKAGE_TABLES_COMMUNES");
  ASSERT_NE(dossier, nullptr);
  const std::vector<std::pair<const char*, std::string>> graines = {
      {"etiquette_cours_courante.bin",
       H("C5") + Entete(1, 1) + Marque(NetEtiquette(1, 6, "R", "C", {"a", "b", "c", "d", "e"}))},
      {"etiquette_cours_avant_dravon.bin", H("C6") + Entete(1, 1) + NetAvantDravon(1, u"AB", u"Absence")},
      {"etiquette_cours_zyv_avant_1500.bin", H("C7") + Entete(1, 1) + NetAncienne(1, "CA", "Annul\xE9")},
      {"etiquette_cours_tbx_avant_11.bin", H("C8") + Entete(1, 1) + NetAncienne(1, "CA", "Annul\xE9")},
  };
  for (const auto& [nom, octets] : graines) std::ofstream(std::string(dossier) + "/" + nom, std::ios::binary) << octets;
}

}  // namespace NV_FICHIER
}  // namespace nv::test
