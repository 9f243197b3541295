// Storage of the forecast classes, the history classes and the constraints: the current layouts byte
// for byte (fixtures built by hand from their tables) and back, cut at any byte; the forecast classes'
// older layouts and their level reference; the class chosen at the version boundaries.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "core/support/octets.h"
#include "core/support/versions.h"
#include "model/shared/table_drv_contraintes.h"
#include "model/shared/table_drv_historiques_eleves.h"
#include "model/shared/table_drv_niveau.h"
#include "storage/shared/net_table_drv_classe_prev.h"
#include "storage/shared/support/base_tables_communes_essai.h"
#include "storage/shared/support/conformite_stockage.h"
#include "storage/shared/support/records_stockes.h"
#include "storage/shared/support/services_vocabulaire_essai.h"

namespace nv::test {
namespace NV_FICHIER {

// Checks the storage of four tables through in-memory stores: records are created or read from
// hand-built bytes, then the bytes, the table contents or the error text are compared. Each test
// builds its own store from this list, so no state passes between tests. Helper functions fill the
// tables and build the constraint bytes. Where a forecast class refers to a level, the table holds
// the level's number and the stored record holds its Ident, and the tests move between the two.
const std::vector<TNetBaseTables::TInstanciation> Tables = {
    &TInstanciateurClassePrev::Instancier, &TInstanciateurClasseHistorique::Instancier,
    &TInstanciateurContraintesClasse::Instancier, &TInstanciateurContraintesProfesseur::Instancier};

TFabriqueFormatter FormatterTBX() { return Formatter<TNetFormatterEssaiTBX>(); }

// Returns the table number given by CreerCS, not the Ident; callers that need the stored value go
// through Get(...).Ident.
uint32_t Niveau(TStockageTables& F, const std::string& ALibelle) {
  TypeNiveau n;
  F.BaseXi->FNiveau->InitialiserArticle(n);
  n.Libelle = ALibelle;
  return F.BaseXi->FNiveau->CreerCS(n);
}
// ANiveau is a table number as returned by Niveau, or 0 for no level.
uint32_t ClassePrev(TStockageTables& F, const std::string& ANom, uint32_t ANiveau) {
  TypeClassePrev c;
  F.BaseXi->FClassePrev->InitialiserArticle(c);
  c.Nom = ANom;
  c.NumeroNiveau = ANiveau;
  return F.BaseXi->FClassePrev->CreerCS(c);
}

// A constraint record whose Cardinals are 10, 11, ... in stored order.
template <class TTable>
typename TTable::TypeArticle Contraintes(TTable& ATable, uint32_t ANombreCardinaux) {
  typename TTable::TypeArticle c;
  ATable.InitialiserArticle(c);
  c.TravailEnDemiJournee = true;
  std::vector<uint32_t*> champs = {&c.MaxHeuresParJour, &c.MaxHeuresMatin, &c.MaxHeuresApresMidi,
                                   &c.MaxMatinsTravailles, &c.MaxApresMidisTravailles};
  // The two guaranteed-free fields exist in only one of the two record types, so they are detected
  // at compile time. They sit between the first five fields and the last four, giving 5 + 4 = 9
  // cardinals without them and 5 + 2 + 4 = 11 with them.
  if constexpr (requires { c.JoursLibresGarantis; }) {
    champs.push_back(&c.JoursLibresGarantis);
    champs.push_back(&c.DemiJoursLibresGarantis);
  }
  for (uint32_t* p : {&c.JoursEcourtesAuPlusTotGarantis, &c.NombreHeuresEcourteesAuPlusTot,
                      &c.JoursEcourtesAuPlusTardGarantis, &c.NombreHeuresEcourteesAuPlusTard})
    champs.push_back(p);
  // Ties the field list to the count that the caller also gives to NetContraintes; a field missing
  // here would shift every later value.
  EXPECT_EQ(champs.size(), ANombreCardinaux);
  // Distinct values make two swapped fields show up as different bytes.
  for (size_t i = 0; i < champs.size(); ++i) *champs[i] = static_cast<uint32_t>(10 + i);
  // Reset before the first byte is set, so that nothing InitialiserArticle may have put there
  // remains in the days.
  c.JoursConcernesDemiPension = TypeJoursSemaine{};
  c.JoursConcernesDemiPension.Octets[0] = 0x15;
  return c;
}
// ATaille must equal 4 (ident) + 1 (flag) + 4 per cardinal + 1 (days): 4 + 1 + 36 + 1 = 42 for 9
// cardinals, 4 + 1 + 44 + 1 = 50 for 11. The cardinals start at offset 5, straight after the flag,
// without alignment padding.
std::string NetContraintes(uint32_t ATaille, uint32_t ANombreCardinaux) {
  TRecord r(ATaille);
  r.A(0, Entier(1)).A(4, H("01"));
  for (uint32_t i = 0; i < ANombreCardinaux; ++i) r.A(5 + 4 * i, Entier(10 + i));
  r.A(ATaille - 1, H("15"));
  return r.Octets;
}

TEST(StockageClassePrev, CurrentLayoutsWrittenByteForByteThenReadBackAndCutAnywhere) {
  TStockageTables f(Tables);
  const uint32_t niveau = Niveau(f, "Seconde");
  ClassePrev(f, "2nde A", niveau);
  // An empty name and no level give the shortest record: ident, empty name and a zero level
  // reference.
  ClassePrev(f, "", 0);
  TypeClasseHistorique h;
  f.BaseXi->FClasseHistorique->InitialiserArticle(h);
  h.Nom = "3ème B";
  f.BaseXi->FClasseHistorique->CreerCS(h);
  f.BaseXi->FContraintesClasse->CreerCS(Contraintes(*f.BaseXi->FContraintesClasse, 9));
  f.BaseXi->FContraintesProfesseur->CreerCS(Contraintes(*f.BaseXi->FContraintesProfesseur, 11));
  // The expected bytes need the level's Ident, because that is what the record stores in place of
  // the table number.
  const uint32_t identNiveau = f.BaseXi->FNiveau->Get(niveau).Ident;

  const struct {
    const char* Donnee;
    std::string Attendu;
  } cas[] = {
      {"CLASSEPREV", Entete(2, 2) + Marque(Entier(1) + Compte("2nde A") + Entier(identNiveau)) +
                         Marque(Entier(2) + Compte("") + Entier(0))},
      {"CLASSEHISTORIQUE", Entete(1, 1) + Marque(Entier(1) + Compte("3ème B"))},
      {"CONTRAINTESCLASSE", Entete(1, 1) + Marque(NetContraintes(42, 9))},
      {"CONTRAINTESPROFESSEUR", Entete(1, 1) + Marque(NetContraintes(50, 11))},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Donnee);
    EXPECT_EQ(Hex(EcrireDonnee(*f.NetXi(c.Donnee), FormatterZYV())), Hex(c.Attendu));
  }
  // A round trip alone would accept a writer and a reader that are wrong in the same way; the byte
  // comparison above rules that out.
  VerifierStockage(*f.BaseXi->FClassePrev, *f.NetXi("CLASSEPREV"), FormatterZYV());
  VerifierStockage(*f.BaseXi->FClasseHistorique, *f.NetXi("CLASSEHISTORIQUE"), FormatterZYV());
  VerifierStockage(*f.BaseXi->FContraintesClasse, *f.NetXi("CONTRAINTESCLASSE"), FormatterZYV());
  VerifierStockage(*f.BaseXi->FContraintesProfesseur, *f.NetXi("CONTRAINTESPROFESSEUR"), FormatterZYV());
}

TEST(StockageClassePrev, TheLayoutFollowsTheVersion) {
  const struct {
    TypeProduitNorvane Produit;
    TypeVersion Version;
    const char* Classe;
    int32_t Taille;
  } cas[] = {
      {PNV_ZYV, Version("ZYV", 14, 0, 98, 9), "TNetClassePrevZYVAvant1500", 28},
      {PNV_ZYV, Version("ZYV", 14, 0, 99, 0), "TNetClassePrevZYVAvant1600", 42},
      {PNV_ZYV, Version("ZYV", 15, 9, 0, 0), "TNetClassePrevZYVAvant1600", 42},
      {PNV_ZYV, Version("ZYV", 16, 0, 0, 0), "TNetClassePrev", 12},
      {PNV_TAMBRIX, Version("TBX", 10, 0, 0, 0), "TNetClassePrev", 12},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Classe);
    TStockageTables f(Tables, c.Produit, c.Version);
    EXPECT_EQ(f.NetXi("CLASSEPREV")->ClassName(), c.Classe);
    EXPECT_EQ(f.NetXi("CLASSEPREV")->TailleNetArticle(), c.Taille);
    EXPECT_EQ(f.NetXi("CONTRAINTESCLASSE")->ClassName(), "TNetContraintesClasse");
    EXPECT_EQ(f.NetXi("CONTRAINTESPROFESSEUR")->TailleNetArticle(), 50);
  }
}

// A level that no longer exists is read as no level with its error; level 0 is no level, without error;
// in each layout.
TEST(StockageClassePrev, LevelReferenceOfEveryLayout) {
  const struct {
    TypeVersion Version;
    std::string (*Record)(uint32_t, const char*, uint32_t);
  } cas[] = {
      {Version("ZYV", 14, 0, 0, 0),
       [](uint32_t I, const char* N, uint32_t L) {
         // Ident at 0, ANSI name in the 20 bytes from 4 to 23, level Ident at 24.
         return TRecord(28).A(0, Entier(I)).A(4, Ansi(N)).A(24, Entier(L)).Octets;
       }},
      {Version("ZYV", 15, 9, 0, 0),
       [](uint32_t I, const char* N, uint32_t L) {
         // The name has 34 bytes here, from 4 to 37, which moves the level Ident to 38. Each char
         // is widened on its own to a UTF-16 unit, which is right only for ASCII names such as
         // those used below.
         return TRecord(42)
             .A(0, Entier(I))
             .A(4, Large(std::u16string(N, N + std::char_traits<char>::length(N))))
             .A(38, Entier(L))
             .Octets;
       }},
      {VersionEcritureEssai(),
       [](uint32_t I, const char* N, uint32_t L) { return Marque(Entier(I) + Compte(N) + Entier(L)); }},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Version.NoSousVersion);
    TStockageTables f(Tables, PNV_ZYV, c.Version);
    const uint32_t niveau = Niveau(f, "Seconde");
    const uint32_t ident = f.BaseXi->FNiveau->Get(niveau).Ident;
    // One read covers the three outcomes: an existing level, level 0, and Ident 77, which no level
    // has since the store holds just one.
    const std::string erreur =
        Lire(f.NetXi("CLASSEPREV"),
             Entete(3, 3) + c.Record(1, "2A", ident) + c.Record(2, "2B", 0) + c.Record(3, "2C", 77), FormatterTBX());
    EXPECT_NE(erreur.find("Article inexistant TXiNiveau - IDENT = 77"), std::string::npos) << erreur;
    EXPECT_EQ(erreur.find("IDENT = 0"), std::string::npos) << erreur;
    const auto classes = ArticlesParIdent(*f.BaseXi->FClassePrev);
    ASSERT_EQ(classes.size(), 3u);
    // The record carried the Ident; the table must hold the number.
    EXPECT_EQ(classes.at(1).NumeroNiveau, niveau);
    EXPECT_EQ(classes.at(2).NumeroNiveau, 0u);
    EXPECT_EQ(classes.at(3).NumeroNiveau, 0u);
    // The class itself is kept under its name; only its level reference is dropped.
    EXPECT_EQ(classes.at(3).Nom, "2C");
  }
}

TEST(StockageClassePrev, FieldByFieldRecordsCutAtAnyByteStopTheReadAndKeepTheTablesReadBefore) {
  const std::string classes =
      Entete(2, 2) + Marque(Entier(1) + Compte("2A") + Entier(0)) + Marque(Entier(2) + Compte("Terminale") + Entier(0));
  // Cuts start after the 8-byte header, so the header is always whole, and stop one byte short of
  // the full data, so every read must fail.
  for (size_t coupure = 8; coupure < classes.size(); ++coupure) {
    SCOPED_TRACE(coupure);
    TStockageTables f(Tables);
    ASSERT_EQ(Lire(f.NetXi("CLASSEHISTORIQUE"), Entete(1, 1) + Marque(Entier(1) + Compte("Avant"))), "");
    EXPECT_THROW(LireDonnee(*f.NetXi("CLASSEPREV"), classes.substr(0, coupure), FormatterZYV()),
                 EExceptionLectureFichier);
    // The first record takes 4 bytes of marking and 14 of content (ident 4, name 6, level 4), so
    // it ends at 8 + 4 + 14 = 26. A cut at 25 leaves no class; from 26 on, the first one stays
    // although the read throws.
    EXPECT_EQ(f.BaseXi->FClassePrev->NombreArticles(), coupure >= 8 + 4 + 14 ? 1u : 0u);
    ASSERT_EQ(f.BaseXi->FClasseHistorique->NombreArticles(), 1u);
    EXPECT_EQ(ArticlesParIdent(*f.BaseXi->FClasseHistorique).at(1).Nom, "Avant");
  }
}

// The empty forecast class: created with an empty name when missing, found when there.
TEST(StockageClassePrev, EmptyForecastClassCreatedOrFound) {
  // In the first row the highest ident is 1, so the created class gets 2. In the second, the empty
  // class is already there with ident 5 and no creation call is expected.
  const struct {
    std::string Donnee;
    std::vector<std::string> Appels;
    uint32_t IdentVide;
  } cas[] = {
      {Entete(1, 1) + Marque(Entier(1) + Compte("2A") + Entier(0)), {"ClassePrev.Creer "}, 2},
      {Entete(5, 2) + Marque(Entier(1) + Compte("2A") + Entier(0)) + Marque(Entier(5) + Compte("") + Entier(0)), {}, 5},
  };
  for (const auto& c : cas) {
    TStockageTables f(Tables);
    TServicesVocabulaireEssai services;
    // The services are registered and aimed at the table before the read, since the calls to
    // record happen during it.
    services.Enregistrer(f.NetBase, f.BaseXi);
    services.Cible = "ClassePrev";
    ASSERT_EQ(Lire(f.NetXi("CLASSEPREV"), c.Donnee), "");
    EXPECT_EQ(services.Appels, c.Appels);
    const uint32_t vide = f.BaseXi->FClassePrev->NumeroArticleVide();
    ASSERT_NE(vide, 0u);
    EXPECT_EQ(f.BaseXi->FClassePrev->Get(vide).Ident, c.IdentVide);
    EXPECT_EQ(f.BaseXi->FClassePrev->Get(vide).Nom, "");
  }
}

// The seeds of fuzz/storage_tables_communes_fuzz.cpp for these four tables (first bytes 33 to 38),
// written into the folder named by NV_CORPUS_STOCKAGE_TABLES_COMMUNES.
TEST(StockageClassePrev, DISABLED_WriteFuzzSeeds) {
  // The DISABLED_ prefix keeps GoogleTest from running this unless disabled tests are asked for.
  const char* dossier = std::getenv("NV_CORPUS_STOCKAGE_TABLES_COMMUNES");
  ASSERT_NE(dossier, nullptr);
  // The leading byte is in hexadecimal: 21 to 26 are 33 to 38.
  const std::vector<std::pair<const char*, std::string>> graines = {
      {"classe_prev_courante.bin", H("21") + Entete(2, 1) + Marque(Entier(2) + Compte("2A") + Entier(0))},
      {"classe_prev_zyv_avant_1500.bin",
       H("22") + Entete(1, 1) + TRecord(28).A(0, Entier(1)).A(4, Ansi("2A")).A(24, Entier(5)).Octets},
      {"classe_prev_zyv_avant_1600.bin",
       H("23") + Entete(1, 1) + TRecord(42).A(0, Entier(1)).A(4, Large(u"2B")).Octets},
      {"classe_historique_courante.bin", H("24") + Entete(1, 1) + Marque(Entier(1) + Compte("3B"))},
      {"contraintes_classe_courantes.bin", H("25") + Entete(1, 1) + Marque(NetContraintes(42, 9))},
      {"contraintes_professeur_courantes.bin", H("26") + Entete(1, 1) + Marque(NetContraintes(50, 11))},
  };
  // Binary mode prevents newline translation from altering the bytes. The folder must already
  // exist, as ofstream does not create it.
  for (const auto& [nom, octets] : graines) std::ofstream(std::string(dossier) + "/" + nom, std::ios::binary) << octets;
}

}  // namespace NV_FICHIER
}  // namespace nv::test
