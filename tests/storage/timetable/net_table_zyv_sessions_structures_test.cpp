// The council and meeting sessions, the sub-families and the forecast structures: records built by hand
// from each layout, read and written back byte for byte in the current one, the older layouts' texts cut
// to today's capacities, and the references each requires.
#include "storage/timetable/net_table_zyv_sessions_structures.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/support/octets.h"
#include "model/shared/support/cles_references.h"
#include "model/shared/table_drv_calendrier.h"
#include "model/shared/table_drv_discipline.h"
#include "model/shared/table_drv_matiere.h"
#include "model/shared/table_drv_niveau.h"
#include "model/timetable/support/cles_references_zyv.h"
#include "model/timetable/table_zyv_conseils.h"
#include "model/timetable/table_zyv_famille.h"
#include "model/timetable/table_zyv_ponderation.h"
#include "model/timetable/table_zyv_rencontres.h"
#include "model/timetable/table_zyv_structure_prv.h"
#include "model/timetable/types_cours.h"
#include "storage/shared/support/conformite_stockage.h"
#include "storage/timetable/support/base_stockage_zyv_essai.h"

namespace nv::test {
namespace NV_FICHIER {

// Entier is given an int32_t here; the cast keeps the same four bytes, so unsigned references and
// counts can be written with it.
std::string Cardinal(uint32_t AValeur) { return Entier(static_cast<int32_t>(AValeur)); }
std::string Octet(uint8_t AValeur) { return std::string(1, static_cast<char>(AValeur)); }

// Creates one article for each reference the four tables can hold, so that a record built from
// these Idents is complete. F is declared before Fabrique, which needs *F.BaseXi.
struct TPetitesTablesEssai {
  explicit TPetitesTablesEssai(const TypeVersion& AVersion = VersionEcritureZYV())
      : F({&TInstanciateurSessionConseil::Instancier, &TInstanciateurSessionRencontre::Instancier,
           &TInstanciateurSousFamille::Instancier, &TInstanciateurStructurePRV::Instancier},
          AVersion),
        Fabrique(*F.BaseXi, JeuZYV()) {
    PeriodeNotation = Ident("TXiPeriodeNotation");
    PeriodeCalendrier = Ident("TXiPeriodeCalendrier");
    Famille = Ident("TXiFamille");
    Niveau = Ident("TXiNiveau");
    Matiere = Ident("TXiMatiere");
    // A second subject, distinct from the first, so that a swap of subject and sub-subject would
    // show.
    SousMatiere = Ident("TXiMatiere");
    Discipline = Ident("TXiDiscipline");
    Ponderation = Ident("TXiPonderation");
  }
  // Each call creates a new article and returns its Ident, the form a record stores. A creation
  // that fails gives number 0 and is reported with the class name, without stopping the test.
  uint32_t Ident(std::string_view AClasse) {
    const uint32_t numero = Fabrique.Creer(AClasse, true);
    EXPECT_NE(numero, 0u) << AClasse;
    return Fabrique.Table(AClasse).NumeroEnIdent(numero);
  }
  uint32_t Numero(std::string_view AClasse, uint32_t AIdent) { return Fabrique.Table(AClasse).IdentEnNumero(AIdent); }
  // The Ident of the discipline table's legacy empty article (an empty name).
  uint32_t DisciplineVide() {
    // Starts from a valid discipline, then empties its name and imposes Ident 9001. The last
    // expectation makes sure the table recognises this article as its old empty one; otherwise the
    // tests that use it would prove nothing.
    TEnregistrementEssai e = Fabrique.Nouveau("TXiDiscipline", true);
    auto* d = static_cast<TypeDiscipline*>(e.Contenu());
    d->Nom = TypeChaineCourte8();
    d->Ident = 9001;
    const uint32_t numero = F.BaseXi->FDiscipline->CreerArticle_Untyped(d);
    EXPECT_NE(numero, 0u);
    EXPECT_EQ(numero, F.BaseXi->FDiscipline->NumeroAncienArticleVideZYV());
    return 9001;
  }
  std::string Lire(const std::string& ANom, const std::vector<std::string>& ARecords) {
    TNetXi* netXi = F.NetXi(ANom);
    // The counter 30 is above the Idents used in the records (4, 6, 8 and 9).
    return test::Lire(netXi, Donnee(30, ARecords, netXi->InfosArticle().GestionCanaryArticle));
  }

  TStockageZYV F;
  TFabriqueArticles Fabrique;
  uint32_t PeriodeNotation = 0, PeriodeCalendrier = 0, Famille = 0, Niveau = 0, Matiere = 0, SousMatiere = 0,
           Discipline = 0, Ponderation = 0;
};

std::string SessionConseil94(const TPetitesTablesEssai& e, const std::u16string& ALibelle) {
  // The text field runs from 4 to 45, 42 bytes: 20 characters of two bytes and 2 bytes more. The
  // six numbers at 62 end at 85, just before the period, and the last of them, 6, is the default
  // duration.
  return TRecord(94)
      .A(0, Cardinal(4))
      .A(4, Large(ALibelle))
      .A(46, Double(46000.5))
      .A(54, Double(46007.25))
      .A(62, Cardinal(3) + Cardinal(2) + Cardinal(8) + Cardinal(5) + Cardinal(40) + Cardinal(6))
      .A(86, Cardinal(e.PeriodeNotation))
      .A(90, Cardinal(12))
      .Octets;
}

std::string SessionRencontre89(const TPetitesTablesEssai& e, bool ADoubler) {
  // The calendar period is the third of the six numbers at 64, so it sits at 72. The flag at 88 is
  // the last byte and has no place in the older 64-byte layout.
  return TRecord(89)
      .A(0, Cardinal(6))
      .A(4, Large(u"Réunion parents"))
      .A(56, Double(46010.0))
      .A(64, Cardinal(16) + Cardinal(8) + Cardinal(e.PeriodeCalendrier) + Cardinal(2) + Cardinal(1) + Cardinal(0))
      .A(88, Octet(ADoubler ? 1 : 0))
      .Octets;
}

// The references are parameters, unlike in the two other builders, so that a test can set one of
// them to 0. They are Idents, not table numbers.
std::string StructurePRV46(uint32_t AIdent, uint32_t ANiveau, uint32_t AMatiere, uint32_t ASousMatiere,
                           uint32_t ADiscipline, uint32_t APonderation) {
  return TRecord(46)
      .A(0, Cardinal(AIdent) + Cardinal(ANiveau) + Cardinal(AMatiere) + Cardinal(ASousMatiere) + Cardinal(ADiscipline) +
                Cardinal(APonderation))
      .A(24, Double(1.5))
      .A(32, Cardinal(27) + Cardinal(2) + Cardinal(3))
      .A(44, Octet(1) + Octet(3))
      .Octets;
}

TEST(StockagePetitesTablesZYV, CurrentRecordsAreReadAndWrittenBackByteForByte) {
  TPetitesTablesEssai e;
  struct Cas {
    const char* Nom;
    std::string Record;
  };
  const std::vector<Cas> cas{
      {"SESSIONCONSEIL", SessionConseil94(e, u"Conseils trimestre 1")},
      {"SESSIONRENCONTRE", SessionRencontre89(e, true)},
      {"SOUSFAMILLE",
       TRecord(70).A(0, Cardinal(8)).A(4, Large(u"Langues anciennes")).A(66, Cardinal(e.Famille)).Octets},
      {"STRUCTUREPRV", StructurePRV46(9, e.Niveau, e.Matiere, e.SousMatiere, e.Discipline, e.Ponderation)},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    // The records are compared as hexadecimal text further on, so that a difference can be read in
    // the failure message.
    const std::string octets = Donnee(30, {c.Record}, true);
    ASSERT_EQ(test::Lire(e.F.NetXi(c.Nom), octets), "");
    EXPECT_EQ(Hex(EcrireDonnee(*e.F.NetXi(c.Nom), FormatterZYV())), Hex(octets));
  }
  // Each table holds a single record, which is why article 1 is read. The references must now be
  // table numbers, hence the passage through Numero.
  const TypeSessionConseil s = e.F.BaseXi->FSessionConseil->Get(1);
  EXPECT_EQ(s.NumeroPeriodeNotation, e.Numero("TXiPeriodeNotation", e.PeriodeNotation));
  EXPECT_EQ(s.DureeParDefaut, 6u);
  EXPECT_EQ(s.NbMaxConseils, 12u);
  EXPECT_TRUE(e.F.BaseXi->FSessionRencontre->Get(1).DoublerDureeRencontreParDefaut);
  const TypeStructurePRV p = e.F.BaseXi->FStructurePRV->Get(1);
  EXPECT_EQ(p.NumeroSousMatiere, e.Numero("TXiMatiere", e.SousMatiere));
  EXPECT_EQ(p.NumeroDiscipline, e.Numero("TXiDiscipline", e.Discipline));
  EXPECT_EQ(p.Modalite, TypeModaliteDElection::Facultative);
}

TEST(StockagePetitesTablesZYV, OlderLayoutsCutTheirTextsAndAreWrittenInTheCurrentOne) {
  TPetitesTablesEssai e(VersionZYV(14, 0, 98, 3));
  const std::string libelle27 = "Conseils du 1er trimestre 2";  // 27 characters
  // The text field is 28 bytes here, from 4 to 31, enough for 27 one-byte characters. Of the nine
  // numbers at 48, the eighth, 77, has no counterpart in the current record. The AA bytes at the
  // end would show up in the rewritten record if they were taken for data.
  const std::string conseil = TRecord(88)
                                  .A(0, Cardinal(4))
                                  .A(4, Ansi(libelle27))
                                  .A(32, Double(46000.5))
                                  .A(40, Double(46007.25))
                                  .A(48, Cardinal(3) + Cardinal(2) + Cardinal(8) + Cardinal(5) + Cardinal(40) +
                                             Cardinal(6) + Cardinal(e.PeriodeNotation) + Cardinal(77) + Cardinal(12))
                                  .A(84, H("AA AA AA AA"))
                                  .Octets;
  const std::string rencontre =
      TRecord(64)
          .A(0, Cardinal(6))
          .A(4, Ansi("R\xE9union parents"))
          .A(32, Double(46010.0))
          .A(40, Cardinal(16) + Cardinal(8) + Cardinal(e.PeriodeCalendrier) + Cardinal(2) + Cardinal(1) + Cardinal(0))
          .Octets;
  const std::string nom31 = "Langues et cultures de l'Antiqu";  // 31 characters
  // The name takes 32 bytes, for 31 characters. The current field, from 4 to 65, holds 30 wide
  // ones, so the last character is lost.
  const std::string sousFamille = TRecord(40).A(0, Cardinal(8)).A(4, Ansi(nom31)).A(36, Cardinal(e.Famille)).Octets;
  ASSERT_EQ(e.Lire("SESSIONCONSEIL", {conseil}), "");
  ASSERT_EQ(e.Lire("SESSIONRENCONTRE", {rencontre}), "");
  ASSERT_EQ(e.Lire("SOUSFAMILLE", {sousFamille}), "");
  // This layout is the current 46 bytes followed by two more, filled with AA, which the read must
  // pass over.
  ASSERT_EQ(e.Lire("STRUCTUREPRV",
                   {StructurePRV46(9, e.Niveau, e.Matiere, e.SousMatiere, e.Discipline, e.Ponderation) + H("AA AA")}),
            "");
  EXPECT_EQ(e.F.BaseXi->FSessionConseil->Get(1).Libelle.VersChaine(), libelle27.substr(0, 20));
  EXPECT_EQ(e.F.BaseXi->FSousFamille->Get(1).Nom.VersChaine(), nom31.substr(0, 30));
  EXPECT_FALSE(e.F.BaseXi->FSessionRencontre->Get(1).DoublerDureeRencontreParDefaut);

  // The expectations above look at the articles in memory. The same base then moves to the written
  // version, so that the next lines write in the current layout what was read in the older one.
  e.F.PasserALaVersionEcrite();
  // The 27 characters were cut to 20, which leaves "Conseils du 1er trim".
  EXPECT_EQ(Hex(EcrireDonnee(*e.F.NetXi("SESSIONCONSEIL"), FormatterZYV())),
            Hex(Donnee(30, {SessionConseil94(e, u"Conseils du 1er trim")}, true)));
  EXPECT_EQ(Hex(EcrireDonnee(*e.F.NetXi("SESSIONRENCONTRE"), FormatterZYV())),
            Hex(Donnee(30, {SessionRencontre89(e, false)}, true)));
}

TEST(StockagePetitesTablesZYV, ForecastStructuresReferencesAndTheLegacyEmptyDiscipline) {
  struct Cas {
    const char* Description;
    TypeVersion Version;
    bool Gardee;  // the legacy empty discipline is kept
  };
  // The first two versions turn the old empty discipline into 0, and 16.0.0 keeps the reference.
  // The read succeeds in all three, so the stored number is what tells them apart.
  for (const Cas& c : {Cas{"14.0.98", VersionZYV(14, 0, 98, 0), false}, Cas{"15.0.3", VersionZYV(15, 0, 3, 0), false},
                       Cas{"16.0.0", VersionZYV(16, 0, 0, 0), true}}) {
    SCOPED_TRACE(c.Description);
    TPetitesTablesEssai e(c.Version);
    const uint32_t vide = e.DisciplineVide();
    std::string record = StructurePRV46(9, 0, e.Matiere, e.SousMatiere, vide, e.Ponderation);
    if (VersionInferieureA(c.Version, 14, 0, 99, 0, 4)) record += H("00 00");
    ASSERT_EQ(e.Lire("STRUCTUREPRV", {record}), "") << "no level is no error";
    EXPECT_EQ(e.F.BaseXi->FStructurePRV->Get(1).NumeroDiscipline != 0, c.Gardee);
    EXPECT_EQ(e.F.BaseXi->FStructurePRV->Get(1).NumeroNiveau, 0u);
  }
  TPetitesTablesEssai e;
  // Each refusal below is tried on a new base, so that no article of an earlier read is present.
  // The level may be 0, as the loop above shows, but the sub-subject may not.
  EXPECT_NE(e.Lire("STRUCTUREPRV", {StructurePRV46(9, e.Niveau, e.Matiere, 0, 0, e.Ponderation)}), "")
      << "no sub-subject";
  TPetitesTablesEssai f;
  EXPECT_NE(f.Lire("STRUCTUREPRV", {StructurePRV46(9, f.Niveau, f.Matiere, f.SousMatiere, 0, 0)}), "")
      << "no weighting";
  TPetitesTablesEssai g;
  // The family at offset 66 is left unset while the rest of the record has its full 70 bytes, so
  // the size is not the cause of the error.
  EXPECT_NE(g.Lire("SOUSFAMILLE", {TRecord(70).A(0, Cardinal(8)).Octets}), "") << "no family";
}

}  // namespace NV_FICHIER
}  // namespace nv::test
