// Storage of the grid sequences and grids, the former teachers, the forecast class structures, the
// internship subjects, the subject groups, the competence sub-items and the web page statistics: the
// current layouts byte for byte (fixtures built by hand from their tables) and back, cut at any byte; the
// class chosen at the version boundaries; the older layouts; nothing converted for a deletion; the
// sub-items' numbers kept as stored.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "core/support/octets.h"
#include "core/support/versions.h"
#include "model/shared/table_drv_competences.h"
#include "model/shared/table_drv_discipline.h"
#include "model/shared/table_drv_division_gep.h"
#include "model/shared/table_drv_internet.h"
#include "model/shared/table_drv_options.h"
#include "model/shared/table_drv_orientation.h"
#include "model/shared/table_drv_paliers.h"
#include "model/shared/table_drv_professeur_historique.h"
#include "model/shared/table_drv_sequence.h"
#include "storage/shared/net_table_drv_sequence.h"
#include "storage/shared/support/base_tables_communes_essai.h"
#include "storage/shared/support/conformite_stockage.h"
#include "storage/shared/support/records_stockes.h"

namespace nv::test {
namespace NV_FICHIER {

// The disciplines, competences and stages that these records refer to are not in this list. The
// tests create them directly in the base, with the helpers below or through CreerCS, before
// anything is read or written.
const std::vector<TNetBaseTables::TInstanciation> Tables = {&TInstanciateurSequence::Instancier,
                                                            &TInstanciateurSequenceGrille::Instancier,
                                                            &TInstanciateurProfesseurHistorique::Instancier,
                                                            &TInstanciateurStructureClassePrev::Instancier,
                                                            &TInstanciateurSujetDeStage::Instancier,
                                                            &TInstanciateurSurMatiere::Instancier,
                                                            &TInstanciateurSousItem::Instancier,
                                                            &TInstanciateurStatsPageInternet::Instancier};

// Used with the older layouts, whose records follow the header without being wrapped in Marque.
TFabriqueFormatter FormatterTBX() { return Formatter<TNetFormatterEssaiTBX>(); }

// The eight bytes of the double as they lie in memory, in the machine's own byte order. Copying
// them with memcpy avoids reading a double through a pointer of another type.
std::string Reel(double AValeur) {
  std::string octets(8, '\0');
  std::memcpy(octets.data(), &AValeur, 8);
  return octets;
}
// The cast keeps the same 32 bits; it serves for Idents taken from articles of the base, which are
// unsigned.
std::string Ident(uint32_t AIdent) { return Entier(static_cast<int32_t>(AIdent)); }

// A competence of that identifier, in a pillar element of a pillar (which it needs).
uint32_t NouvelleCompetence(TBaseXiDrv& ABase, const char* AIdentifiant, const char* ALibelle) {
  // The chain is built from the top: the pillar is created to give its number to the element, and
  // the element to give its own to the competence. What is returned is the competence's number in
  // the base; a fixture needs its Ident, obtained through Get.
  TypePilierDeCompetence pi;
  ABase.FPilierDeCompetence->InitialiserArticle(pi);
  // The code derives from the identifier, "C1" giving "PC1", and the order is the current count
  // plus one. Two competences with different identifiers therefore get distinct pillars, the first
  // with order 1 and the next with order 2.
  pi.Code = std::string("P") + AIdentifiant;
  pi.Ordre = static_cast<int32_t>(ABase.FPilierDeCompetence->NombreArticles() + 1);
  TypeElementPilierDeCompetence el;
  ABase.FElementPilierDeCompetence->InitialiserArticle(el);
  el.NumeroPilierDeCompetence = ABase.FPilierDeCompetence->CreerCS(pi);
  TypeCompetence c;
  ABase.FCompetence->InitialiserArticle(c);
  c.NumeroElementPilierDeCompetence = ABase.FElementPilierDeCompetence->CreerCS(el);
  c.Libelle = ALibelle;
  c.IDCompetence = AIdentifiant;
  return ABase.FCompetence->CreerCS(c);
}

// Returns the number in the base, not the Ident. With an empty name it makes the empty discipline
// that the test on older structures needs.
uint32_t NouvelleDiscipline(TBaseXiDrv& ABase, const char* ANom) {
  TypeDiscipline d;
  ABase.FDiscipline->InitialiserArticle(d);
  d.Nom = TypeChaineCourte8(ANom);
  return ABase.FDiscipline->CreerCS(d);
}

// One article is created in each of the eight tables, after the discipline, competence and stage
// they refer to. The bytes written are compared with hand-made fixtures, then VerifierStockage
// runs on the same articles.
TEST(StockageSequences, CurrentLayoutsWrittenByteForByteThenReadBackAndCutAnywhere) {
  TStockageTables f(Tables);
  TBaseXiDrv& b = *f.BaseXi;
  TypeSequence s;
  b.FSequence->InitialiserArticle(s);
  s.CodeSequence = TypeChaineCourte2("M1");
  s.PlaceDebut = 3;
  s.DureeSequence = 2;
  b.FSequence->CreerCS(s);
  TypeSequenceGrille g;
  b.FSequenceGrille->InitialiserArticle(g);
  g.Nom = TypeChaineCourte3("G1");
  // One flag for the screen and one for printing, given different values so that an exchange of
  // the two would show. The fixture expects 01 then 00, the screen first.
  g.AffichageSequence[TypeDestinationLibelle::PourEcran] = true;
  g.AffichageSequence[TypeDestinationLibelle::PourImpression] = false;
  b.FSequenceGrille->CreerCS(g);
  TypeProfesseurHistorique p;
  b.FProfesseurHistorique->InitialiserArticle(p);
  p.Nom = "Durand";
  p.Prenom = "Hélène";
  b.FProfesseurHistorique->CreerCS(p);
  const uint32_t discipline = NouvelleDiscipline(b, "L0422");
  TypeStructureClassePrev st;
  b.FStructureClassePrev->InitialiserArticle(st);
  st.NumeroDiscipline = discipline;
  // A negative headcount checks that the field is stored signed. The reduced duration set next is
  // expected as the byte 02.
  st.Effectif = -3;
  st.GenreDuree = TypeGenreDureePrev::gdpReduite;
  st.NombreStructures = 4;
  b.FStructureClassePrev->CreerCS(st);
  TypeSujetDeStage sj;
  b.FSujetDeStage->InitialiserArticle(sj);
  sj.Libelle = TypeChaineCourte255("Découverte d'un métier");
  b.FSujetDeStage->CreerCS(sj);
  TypeSurMatiere sm;
  b.FSurMatiere->InitialiserArticle(sm);
  sm.Libelle = TypeChaineCourte12("Sciences");
  b.FSurMatiere->CreerCS(sm);
  const uint32_t competence = NouvelleCompetence(b, "C1", "Lire");
  TypePalier pa;
  b.FPalier->InitialiserArticle(pa);
  pa.Libelle = "Palier 2";
  pa.Code = "P2";
  const uint32_t palier = b.FPalier->CreerCS(pa);
  TypeSousItem si;
  b.FSousItem->InitialiserArticle(si);
  si.NumeroCompetence = competence;
  si.NumeroPalier = palier;
  si.Libelle = "Lire à voix haute";
  si.Code = "L1";
  // No teacher 41 and no staff member 7 exist in this base. These two numbers are written as they
  // are, unlike the competence and the stage, which are turned into their Idents.
  si.NumeroProfesseur = 41;
  si.NumeroPersonnel = 7;
  si.EstReferenceParBO = true;
  b.FSousItem->CreerCS(si);
  TypeStatsPageInternet sp;
  b.FStatsPageInternet->InitialiserArticle(sp);
  // Raw values cast to the enumerations, 2 for the tab and 1 for the space, which the fixture
  // finds again as the two bytes at offset 4. They differ so that their order is checked.
  sp.Onglet = static_cast<TypeGenreOngletInternet>(2);
  sp.Espace = static_cast<TypeGenreEspace>(1);
  sp.Date = 45000;
  sp.NombreDAcces = 12;
  sp.NombreDeVisualisation = 30;
  sp.TempsSurPage = 0.25;
  b.FStatsPageInternet->CreerCS(sp);

  // Expected records without their header, which is the same for all. The fixed ones are packed
  // without padding: in the 17-byte structure the duration kind takes the byte 12 and the number
  // of structures starts at 13; in the 30-byte statistics the date starts at 6. The former teacher
  // and the sub-item contain counted texts, so they are concatenated. The teacher's record ends
  // with an integer not set above, expected as 0.
  const struct {
    const char* Donnee;
    std::string Record;
  } cas[] = {
      {"SEQUENCE", Marque(TRecord(18).A(0, Entier(1)).A(4, Large(u"M1")).A(10, Entier(3)).A(14, Entier(2)).Octets)},
      {"SEQUENCEGRILLE", Marque(TRecord(14).A(0, Entier(1)).A(4, Large(u"G1")).A(12, H("01 00")).Octets)},
      {"PROFESSEURHISTORIQUE", Marque(Entier(1) + Compte("Durand") + Compte("Hélène") + Entier(0))},
      {"STRUCTURECLASSEPREV", Marque(TRecord(17)
                                         .A(0, Entier(1))
                                         .A(4, Ident(b.FDiscipline->Get(discipline).Ident))
                                         .A(8, Entier(-3))
                                         .A(12, H("02"))
                                         .A(13, Entier(4))
                                         .Octets)},
      {"SUJETDESTAGE", Marque(TRecord(516).A(0, Entier(1)).A(4, Large(u"Découverte d'un métier")).Octets)},
      {"SURMATIERE", Marque(TRecord(30).A(0, Entier(1)).A(4, Large(u"Sciences")).Octets)},
      {"SOUSITEM",
       Marque(Entier(1) + Ident(b.FCompetence->Get(competence).Ident) + Ident(b.FPalier->Get(palier).Ident) +
              Compte("Lire à voix haute") + Compte("L1") + Entier(41) + Entier(7) + H("01"))},
      {"STATSPAGEINTERNET", Marque(TRecord(30)
                                       .A(0, Entier(1))
                                       .A(4, H("02 01"))
                                       .A(6, Reel(45000))
                                       .A(14, Entier(12))
                                       .A(18, Entier(30))
                                       .A(22, Reel(0.25))
                                       .Octets)},
  };
  for (const auto& k : cas) {
    SCOPED_TRACE(k.Donnee);
    // One header serves for all the tables because each holds a single article with Ident 1, hence
    // a highest Ident of 1 and a count of 1.
    EXPECT_EQ(Hex(EcrireDonnee(*f.NetXi(k.Donnee), FormatterZYV())), Hex(Entete(1, 1) + k.Record));
  }
  // The references filled in above point to disciplines, competences and stages, none of which is
  // emptied by these checks, so here the order of the calls is free.
  VerifierStockage(*b.FSequence, *f.NetXi("SEQUENCE"), FormatterZYV());
  VerifierStockage(*b.FSequenceGrille, *f.NetXi("SEQUENCEGRILLE"), FormatterZYV());
  VerifierStockage(*b.FProfesseurHistorique, *f.NetXi("PROFESSEURHISTORIQUE"), FormatterZYV());
  VerifierStockage(*b.FStructureClassePrev, *f.NetXi("STRUCTURECLASSEPREV"), FormatterZYV());
  VerifierStockage(*b.FSujetDeStage, *f.NetXi("SUJETDESTAGE"), FormatterZYV());
  VerifierStockage(*b.FSurMatiere, *f.NetXi("SURMATIERE"), FormatterZYV());
  VerifierStockage(*b.FSousItem, *f.NetXi("SOUSITEM"), FormatterZYV());
  VerifierStockage(*b.FStatsPageInternet, *f.NetXi("STATSPAGEINTERNET"), FormatterZYV());
}

// For the sequences, the grids, the internship subjects, the subject groups and the statistics,
// the older class depends on the product: version 10 gives it for TBX, while a ZYV base of version
// 10 already has the current sequence. The class structures change with the ZYV versions, at
// 14.0.99 and at 16.0. The last two rows show tables that keep their current class at these old
// versions.
TEST(StockageSequences, TheLayoutFollowsTheProductAndVersion) {
  const struct {
    const char* Donnee;
    TypeProduitNorvane Produit;
    TypeVersion Version;
    const char* Classe;
    // Several differences in size come from text: a subject group goes from 20 to 30 bytes, its
    // name slot from 16 bytes to 13 two-byte units. Others come from padding, as in the
    // statistics, 32 bytes before and 30 now. For the former teachers and the sub-items the
    // counted texts enter as four bytes each, so 16 and 29 are not the lengths of written records.
    int32_t Taille;
  } cas[] = {
      {"SEQUENCE", PNV_TAMBRIX, Version("TBX", 10, 9, 0, 0), "TNetSequenceTBXAvant11_0_0", 16},
      {"SEQUENCE", PNV_TAMBRIX, Version("TBX", 11, 0, 0, 0), "TNetSequence", 18},
      {"SEQUENCE", PNV_ZYV, Version("ZYV", 10, 0, 0, 0), "TNetSequence", 18},
      {"SEQUENCEGRILLE", PNV_TAMBRIX, Version("TBX", 10, 5, 0, 0), "TNetSequenceGrilleTBXAvant11_0_0", 12},
      {"SUJETDESTAGE", PNV_TAMBRIX, Version("TBX", 10, 5, 0, 0), "TNetSujetDeStageTBXAvant11_0_0", 260},
      {"SURMATIERE", PNV_TAMBRIX, Version("TBX", 10, 5, 0, 0), "TNetSurMatiereTBXAvant11_0_0", 20},
      {"SURMATIERE", PNV_TAMBRIX, Version("TBX", 11, 0, 0, 0), "TNetSurMatiere", 30},
      {"STATSPAGEINTERNET", PNV_TAMBRIX, Version("TBX", 10, 5, 0, 0), "TNetStatsPageInternetTBXAvant11_0_0", 32},
      {"STRUCTURECLASSEPREV", PNV_ZYV, Version("ZYV", 14, 0, 98, 0), "TNetStructureClassePrevZYVAvant1500", 20},
      {"STRUCTURECLASSEPREV", PNV_ZYV, Version("ZYV", 14, 0, 99, 0), "TNetStructureClassePrevZYVAvant1600", 17},
      {"STRUCTURECLASSEPREV", PNV_ZYV, Version("ZYV", 16, 0, 0, 0), "TNetStructureClassePrev", 17},
      {"PROFESSEURHISTORIQUE", PNV_TAMBRIX, Version("TBX", 9, 0, 0, 0), "TNetProfesseurHistorique", 16},
      {"SOUSITEM", PNV_ZYV, Version("ZYV", 14, 0, 0, 0), "TNetSousItem", 29},
  };
  for (const auto& k : cas) {
    SCOPED_TRACE(k.Classe);
    TStockageTables f(Tables, k.Produit, k.Version);
    // Two of the structure classes have 17 bytes, so the name is needed to tell them apart.
    EXPECT_EQ(f.NetXi(k.Donnee)->ClassName(), k.Classe);
    EXPECT_EQ(f.NetXi(k.Donnee)->TailleNetArticle(), k.Taille);
  }
  TStockageTables f(Tables, PNV_ZYV, Version("ZYV", 14, 0, 0, 0));
  // The base is opened at version 14, yet the table reports 10: this version belongs to the table,
  // not to the base being read.
  EXPECT_EQ(f.NetXi("SUJETDESTAGE")->VersionCreation().NoVersion, 10u);
}

// The marks product's older layouts: the grid's place as its Ident, texts cut to the current capacities.
TEST(StockageSequences, OlderMarksLayouts) {
  TStockageTables f(Tables, PNV_TAMBRIX, Version("TBX", 10, 5, 0, 0));
  TBaseXiDrv& b = *f.BaseXi;
  // The name slot is four bytes here, so three characters fit, but the field in memory holds two:
  // "M12" must read as "M1". The place and the duration follow at 8 and 12.
  ASSERT_EQ(Lire(f.NetXi("SEQUENCE"),
                 Entete(4, 1) + TRecord(16).A(0, Entier(4)).A(4, Ansi("M12")).A(8, Entier(5)).A(12, Entier(1)).Octets,
                 FormatterTBX()),
            "");
  // The two flags sit at 7 and 8, right after a three-byte name slot. They are 00 and 01, the
  // reverse of the test on the current layout, so a value fixed in the code would be caught.
  ASSERT_EQ(Lire(f.NetXi("SEQUENCEGRILLE"),
                 Entete(9, 1) + TRecord(12).A(0, Entier(9)).A(4, Ansi("AB")).A(7, H("00 01")).Octets, FormatterTBX()),
            "");
  // Fifteen letters are stored, and the subject group holds twelve: the end is cut and no error is
  // reported.
  ASSERT_EQ(Lire(f.NetXi("SURMATIERE"), Entete(2, 1) + TRecord(20).A(0, Entier(2)).A(4, Ansi("ABCDEFGHIJKLMNO")).Octets,
                 FormatterTBX()),
            "");
  ASSERT_EQ(Lire(f.NetXi("SUJETDESTAGE"), Entete(3, 1) + TRecord(260).A(0, Entier(3)).A(4, Ansi("Vente")).Octets,
                 FormatterTBX()),
            "");
  // In this layout the date is aligned on eight bytes, so two bytes of padding follow the tab and
  // the space. The fields lie at 8, 16, 20 and 24, against 6, 14, 18 and 22 in the current record.
  ASSERT_EQ(Lire(f.NetXi("STATSPAGEINTERNET"),
                 Entete(5, 1) + TRecord(32)
                                    .A(0, Entier(5))
                                    .A(4, H("01 01"))
                                    .A(8, Reel(44000))
                                    .A(16, Entier(6))
                                    .A(20, Entier(8))
                                    .A(24, Reel(0.5))
                                    .Octets,
                 FormatterTBX()),
            "");
  // Copied by value on purpose: ArticlesParIdent returns a temporary map, destroyed at the end of
  // the statement, and a reference obtained from at() would be left dangling. The same holds for
  // the grid and the statistics below.
  const TypeSequence s = ArticlesParIdent(*b.FSequence).at(4);
  EXPECT_EQ(static_cast<std::string>(s.CodeSequence), "M1");
  EXPECT_EQ(s.PlaceDebut, 5u);
  EXPECT_EQ(s.DureeSequence, 1u);
  const TypeSequenceGrille g = ArticlesParIdent(*b.FSequenceGrille).at(9);
  EXPECT_EQ(static_cast<std::string>(g.Nom), "AB");
  EXPECT_FALSE(g.AffichageSequence[TypeDestinationLibelle::PourEcran]);
  EXPECT_TRUE(g.AffichageSequence[TypeDestinationLibelle::PourImpression]);
  EXPECT_EQ(static_cast<std::string>(ArticlesParIdent(*b.FSurMatiere).at(2).Libelle), "ABCDEFGHIJKL");
  EXPECT_EQ(static_cast<std::string>(ArticlesParIdent(*b.FSujetDeStage).at(3).Libelle), "Vente");
  const TypeStatsPageInternet sp = ArticlesParIdent(*b.FStatsPageInternet).at(5);
  EXPECT_EQ(sp.Date, 44000);
  EXPECT_EQ(sp.NombreDAcces, 6u);
  EXPECT_EQ(sp.NombreDeVisualisation, 8u);
  EXPECT_EQ(sp.TempsSurPage, 0.5);
}

// An older structure of the empty discipline older bases kept reads without discipline; any other keeps
// its discipline.
TEST(StockageSequences, OlderStructuresDropTheOldEmptyDiscipline) {
  TStockageTables f(Tables, PNV_ZYV, Version("ZYV", 15, 0, 0, 0));
  TBaseXiDrv& b = *f.BaseXi;
  const uint32_t vide = NouvelleDiscipline(b, "");
  const uint32_t autre = NouvelleDiscipline(b, "L0100");
  // Precondition of the test: the base must recognise the unnamed discipline as the old empty one,
  // since that is the one the reading is expected to drop.
  ASSERT_EQ(b.FDiscipline->NumeroAncienArticleVideZYV(), vide);
  // Takes the number of the discipline in the base and writes its Ident, as the stored record
  // needs. The other fields are the same for both structures, so the results can differ by the
  // discipline alone.
  const auto structure = [&](uint32_t AIdent, uint32_t ADiscipline) {
    return TRecord(17)
        .A(0, Ident(AIdent))
        .A(4, Ident(b.FDiscipline->Get(ADiscipline).Ident))
        .A(8, Entier(25))
        .A(12, H("01"))
        .A(13, Entier(2))
        .Octets;
  };
  ASSERT_EQ(
      Lire(f.NetXi("STRUCTURECLASSEPREV"), Entete(2, 2) + structure(1, vide) + structure(2, autre), FormatterTBX()),
      "");
  const auto structures = ArticlesParIdent(*b.FStructureClassePrev);
  // The stored Ident was valid and did resolve to an article, yet the reference reads as 0,
  // because that article is the old empty discipline. The second structure has the same layout and
  // keeps its own.
  EXPECT_EQ(structures.at(1).NumeroDiscipline, 0u);
  EXPECT_EQ(structures.at(2).NumeroDiscipline, autre);
  EXPECT_EQ(structures.at(2).Effectif, 25);
  // The stored byte 01 is the split duration; 02 is the reduced one.
  EXPECT_EQ(structures.at(2).GenreDuree, TypeGenreDureePrev::gdpDedoublee);
  EXPECT_EQ(structures.at(2).NombreStructures, 2u);

  // The same rule with the 14 format, whose record is 20 bytes: three bytes of padding follow the
  // duration kind, so the number of structures is at 16 instead of 13.
  TStockageTables q(Tables, PNV_ZYV, Version("ZYV", 14, 0, 0, 0));
  // Each store has its own base, so the empty discipline has to be created again here; the number
  // obtained above means nothing in this one.
  const uint32_t videQ = NouvelleDiscipline(*q.BaseXi, "");
  ASSERT_EQ(Lire(q.NetXi("STRUCTURECLASSEPREV"),
                 Entete(3, 1) + TRecord(20)
                                    .A(0, Entier(3))
                                    .A(4, Ident(q.BaseXi->FDiscipline->Get(videQ).Ident))
                                    .A(8, Entier(30))
                                    .A(12, H("02"))
                                    .A(16, Entier(5))
                                    .Octets,
                 FormatterTBX()),
            "");
  const TypeStructureClassePrev s = ArticlesParIdent(*q.BaseXi->FStructureClassePrev).at(3);
  EXPECT_EQ(s.NumeroDiscipline, 0u);
  EXPECT_EQ(s.GenreDuree, TypeGenreDureePrev::gdpReduite);
  EXPECT_EQ(s.NombreStructures, 5u);
}

// A deletion command converts nothing for the sequences, the grids and the page statistics; a creation
// converts the record.
TEST(StockageSequences, ADeletionConvertsNothing) {
  // The conversion methods are called directly on one record, without header or Marque, in order
  // to choose the command: S for a deletion, C for a creation.
  TStockageTables f(Tables);
  const struct {
    const char* Donnee;
    std::string Net;
  } cas[] = {
      {"SEQUENCE", TRecord(18).A(0, Entier(1)).A(4, Large(u"M1")).A(10, Entier(3)).Octets},
      {"SEQUENCEGRILLE", TRecord(14).A(0, Entier(1)).A(4, Large(u"G1")).A(12, H("01 01")).Octets},
      {"STATSPAGEINTERNET", TRecord(30).A(0, Entier(1)).A(14, Entier(12)).Octets},
  };
  for (const auto& k : cas) {
    SCOPED_TRACE(k.Donnee);
    TNetXi* netXi = f.NetXi(k.Donnee);
    // A view on the bytes of the fixture, not a copy. It stays valid because the array of cases
    // outlives the loop.
    const TOctetsNetArticle net(reinterpret_cast<const uint8_t*>(k.Net.data()), k.Net.size());
    // Raw memory stands in for the article, which works precisely because a deletion must not
    // touch it. The pattern A5 makes a write visible, and the copy taken next is the reference for
    // the comparison. The alignment is the one an article holding doubles would need.
    alignas(8) uint8_t article[1024];
    std::memset(article, 0xA5, sizeof(article));
    alignas(8) uint8_t avant[1024];
    std::memcpy(avant, article, sizeof(article));
    // A null return means that there is no error. The comparison that follows proves the rest: not
    // one byte of the buffer has changed, although the record received holds real values.
    EXPECT_EQ(netXi->DeserialiserArticle_(net, article, TypeNetCommande::S), nullptr);
    EXPECT_EQ(std::memcmp(article, avant, sizeof(article)), 0);
    // The output buffer has exactly the size of a record. The article passed is still the bare
    // pattern, not a real one, and the call must nevertheless return without error.
    TByteDynArray ecrit(static_cast<size_t>(netXi->TailleNetArticle()), 0x5A);
    EXPECT_EQ(netXi->SerialiserArticle_(article, ecrit, TypeNetCommande::S, 1), nullptr);
  }
  // A creation does fill the article, so a real, initialised one is needed instead of raw memory.
  // The same bytes as in the first case must now give "M1" and the place 3.
  TypeSequence s;
  f.BaseXi->FSequence->InitialiserArticle(s);
  // Kept in a named variable because the view passed below points into it; it has to live until
  // the call is over.
  const std::string net = cas[0].Net;
  EXPECT_EQ(f.NetXi("SEQUENCE")
                ->DeserialiserArticle_(TOctetsNetArticle(reinterpret_cast<const uint8_t*>(net.data()), net.size()), &s,
                                       TypeNetCommande::C),
            nullptr);
  EXPECT_EQ(static_cast<std::string>(s.CodeSequence), "M1");
  EXPECT_EQ(s.PlaceDebut, 3u);
}

// A sub-item keeps its teacher and staff numbers as stored (no article bears them here); its competence
// and stage are mandatory.
TEST(StockageSequences, SubItemsKeepTheirStoredNumbers) {
  TStockageTables f(Tables);
  TBaseXiDrv& b = *f.BaseXi;
  const uint32_t competence = NouvelleCompetence(b, "C2", "Écrire");
  TypePalier pa;
  b.FPalier->InitialiserArticle(pa);
  pa.Libelle = "Palier 1";
  pa.Code = "P1";
  const uint32_t palier = b.FPalier->CreerCS(pa);
  // The first sub-item has a valid competence and stage, with the numbers 900 and 901 that
  // correspond to nothing in this base. The second has competence 0 and an unknown stage 77, so
  // one record must produce two errors.
  const std::string erreur =
      Lire(f.NetXi("SOUSITEM"),
           Entete(2, 2) +
               Marque(Entier(1) + Ident(b.FCompetence->Get(competence).Ident) + Ident(b.FPalier->Get(palier).Ident) +
                      Compte("Copier") + Compte("E1") + Entier(900) + Entier(901) + H("00")) +
               Marque(Entier(2) + Entier(0) + Entier(77) + Compte("") + Compte("") + Entier(0) + Entier(0) + H("01")));
  // The message names the table searched as well as the Ident, which tells the two errors apart.
  // The competence being unresolved doesn't stop the stage from being looked up.
  EXPECT_NE(erreur.find("TXiCompetence - IDENT = 0"), std::string::npos) << erreur;
  EXPECT_NE(erreur.find("TXiPalier - IDENT = 77"), std::string::npos) << erreur;
  const auto items = ArticlesParIdent(*b.FSousItem);
  EXPECT_EQ(items.at(1).NumeroProfesseur, 900u);
  EXPECT_EQ(items.at(1).NumeroPersonnel, 901u);
  EXPECT_EQ(items.at(1).NumeroCompetence, competence);
  // The faulty sub-item is still read and present in the table; its unresolved stage is 0, not the
  // stored 77.
  EXPECT_EQ(items.at(2).NumeroPalier, 0u);
}

// The seeds of fuzz/storage_tables_communes_fuzz.cpp for these tables (first bytes 120 to 134), written into
// the folder named by NV_CORPUS_STOCKAGE_TABLES_COMMUNES.
TEST(StockageSequences, DISABLED_WriteFuzzSeeds) {
  // Run on request only, since Google Test skips a DISABLED_ test by default. Without the
  // variable, getenv returns null and the ASSERT ends the test before any file is written.
  const char* dossier = std::getenv("NV_CORPUS_STOCKAGE_TABLES_COMMUNES");
  ASSERT_NE(dossier, nullptr);
  // The selector bytes run from 0x78 (120) to 0x86 (134) without a gap, one for each class, and
  // must match the numbering in the fuzz target. The current layouts are wrapped in Marque and the
  // older ones are bare. The sub-item has 0 for both references, so this seed leads into the
  // handling of unresolved ones.
  const std::vector<std::pair<const char*, std::string>> graines = {
      {"sequence_courante.bin", H("78") + Entete(1, 1) + Marque(TRecord(18).A(0, Entier(1)).A(4, Large(u"M1")).Octets)},
      {"sequence_tbx_avant_11_0_0.bin", H("79") + Entete(1, 1) + TRecord(16).A(0, Entier(1)).A(4, Ansi("M1")).Octets},
      {"sequence_grille_courante.bin",
       H("7A") + Entete(1, 1) + Marque(TRecord(14).A(0, Entier(1)).A(4, Large(u"G")).Octets)},
      {"sequence_grille_tbx_avant_11_0_0.bin",
       H("7B") + Entete(1, 1) + TRecord(12).A(0, Entier(1)).A(4, Ansi("G")).Octets},
      {"professeur_historique_courant.bin",
       H("7C") + Entete(1, 1) + Marque(Entier(1) + Compte("Durand") + Compte("Anne") + Entier(0))},
      {"structure_classe_prev_courante.bin", H("7D") + Entete(1, 1) + Marque(TRecord(17).A(0, Entier(1)).Octets)},
      {"structure_classe_prev_zyv_avant_1500.bin", H("7E") + Entete(1, 1) + TRecord(20).A(0, Entier(1)).Octets},
      {"structure_classe_prev_zyv_avant_1600.bin", H("7F") + Entete(1, 1) + TRecord(17).A(0, Entier(1)).Octets},
      {"sujet_de_stage_courant.bin",
       H("80") + Entete(1, 1) + Marque(TRecord(516).A(0, Entier(1)).A(4, Large(u"Vente")).Octets)},
      {"sujet_de_stage_tbx_avant_11_0_0.bin",
       H("81") + Entete(1, 1) + TRecord(260).A(0, Entier(1)).A(4, Ansi("Vente")).Octets},
      {"sur_matiere_courante.bin",
       H("82") + Entete(1, 1) + Marque(TRecord(30).A(0, Entier(1)).A(4, Large(u"Sciences")).Octets)},
      {"sur_matiere_tbx_avant_11_0_0.bin",
       H("83") + Entete(1, 1) + TRecord(20).A(0, Entier(1)).A(4, Ansi("Sciences")).Octets},
      {"sous_item_courant.bin",
       H("84") + Entete(1, 1) +
           Marque(Entier(1) + Entier(0) + Entier(0) + Compte("Lire") + Compte("L") + Entier(3) + Entier(4) + H("01"))},
      {"stats_page_internet_courante.bin", H("85") + Entete(1, 1) + Marque(TRecord(30).A(0, Entier(1)).Octets)},
      {"stats_page_internet_tbx_avant_11_0_0.bin", H("86") + Entete(1, 1) + TRecord(32).A(0, Entier(1)).Octets},
  };
  // Written in binary mode so that no byte is translated, into a folder that must already exist.
  // Existing files of the same name are overwritten.
  for (const auto& [nom, octets] : graines) std::ofstream(std::string(dossier) + "/" + nom, std::ios::binary) << octets;
}

}  // namespace NV_FICHIER
}  // namespace nv::test
