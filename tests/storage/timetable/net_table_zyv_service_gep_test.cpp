// Storage of the national services: the layout each version reads, an 81-byte service built by hand
// read and written back byte for byte, the group's table chosen by `TypeGroupe` (written back 1 or 0),
// the old establishments translated before 16 and not after, the older layouts' texts and discipline.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kernel/convertisseurs.h"
#include "model/shared/support/cles_references.h"
#include "model/shared/table_drv_discipline.h"
#include "model/shared/table_drv_discipline_gep.h"
#include "model/shared/table_drv_division_gep.h"
#include "model/shared/table_drv_etablissement_base.h"
#include "model/shared/table_drv_groupe_gep.h"
#include "model/shared/table_drv_matiere_gep.h"
#include "model/shared/table_drv_nomenclatures_gep.h"
#include "model/shared/table_drv_professeur_gep.h"
#include "model/timetable/support/cles_references_zyv.h"
#include "model/timetable/table_zyv_service_gep.h"
#include "model/timetable/types_cours.h"
#include "storage/timetable/net_table_zyv_etablissements_anciens.h"
#include "storage/timetable/net_table_zyv_service_gep.h"
#include "storage/timetable/support/base_stockage_zyv_essai.h"

namespace nv::test {
namespace NV_FICHIER {

// Checks how national services are loaded and saved in their 68-byte and 81-byte layouts. The
// fixture makes the teacher, subject, election mode, establishment, group and division that a
// service refers to, keeps their Idents for building records, and converts them to article numbers
// for the comparisons. Two conversions depend on the data: the byte at 4 chooses the table of the
// group, and before version 16 the establishment goes through a translator that must be filled
// before the load. The tests cover both, along with the round trip of the current layout.
std::string Octet(uint8_t AValeur) { return std::string(1, static_cast<char>(AValeur)); }

// The constructor's order matters: creating the national subject also makes a base establishment,
// which the group, division and teacher made by hand then share.
struct TServicesGEPEssai {
  explicit TServicesGEPEssai(const TypeVersion& AVersion = VersionEcritureZYV())
      : F({&TInstanciateurServiceGEP::Instancier}, AVersion), Fabrique(*F.BaseXi, JeuZYV()) {
    Modalite = NouvelIdent("TXiModaliteGEP");
    Matiere = NouvelIdent("TXiMatiereGEP");
    // The base establishment the national subject made (one per rank: the others share it, made by hand).
    TXiClientServeur_& etablissements = Fabrique.Table("TXiEtablissementBase");
    // `front` needs at least one article in the table, so the subject must have been created
    // before this line.
    const uint32_t etablissement = etablissements.NumerosArticles().front();
    // Both forms are needed: the number links articles in memory, as in the three made below, and
    // the Ident is what a record stores.
    Etablissement = etablissements.NumeroEnIdent(etablissement);
    Groupe = ALaMain(F.BaseXi->FGroupeGEP, 901, [&](TypeGroupeGEP& g) { g.NumeroEtablissementBase = etablissement; });
    Division =
        ALaMain(F.BaseXi->FDivisionGEP, 902, [&](TypeDivisionGEP& d) { d.NumeroEtablissementBase = etablissement; });
    Professeur = ALaMain(F.BaseXi->FProfesseurGEP, 903,
                         [&](TypeProfesseurGEP& p) { p.NumeroEtablissementBase = etablissement; });
  }
  // An article of that Ident made in the table without the client-server checks.
  template <class T, class R>
  uint32_t ALaMain(TXiClientServeur<T>* ATable, uint32_t AIdent, R AReglage) {
    // The article starts with zeroed or default fields, then the caller's function sets what the
    // test needs before the article enters the table. A refused creation shows up as a null
    // pointer and is recorded as a failure, without stopping the test.
    T article{};
    article.Ident = AIdent;
    AReglage(article);
    EXPECT_NE(ATable->CreerArticle(article), nullptr);
    return AIdent;
  }
  uint32_t NouvelIdent(std::string_view AClasse) {
    // The factory returns an article number, 0 meaning failure, and the table turns it into the
    // Ident that records use. `Numero` does the reverse.
    const uint32_t numero = Fabrique.Creer(AClasse, true);
    EXPECT_NE(numero, 0u) << AClasse;
    return Fabrique.Table(AClasse).NumeroEnIdent(numero);
  }
  uint32_t Numero(std::string_view AClasse, uint32_t AIdent) { return Fabrique.Table(AClasse).IdentEnNumero(AIdent); }
  std::string Lire(uint32_t ACompteur, const std::vector<std::string>& ARecords) {
    TNetXi* netXi = F.NetXi("SERVICEGEP");
    // The canary setting is taken from the table itself, so the block is framed the way this
    // version expects. The `test::` prefix is required, because the member of the same name hides
    // the free function.
    return test::Lire(netXi, Donnee(ACompteur, ARecords, netXi->InfosArticle().GestionCanaryArticle));
  }
  TypeServiceGEP Service(uint32_t AIdent) {
    // `Get` works on article numbers, so the Ident is converted first.
    return F.BaseXi->FServiceGEP->Get(F.BaseXi->FServiceGEP->IdentEnNumero(AIdent));
  }

  // `Fabrique` is built on the base held by `F`, and members are constructed in the order of
  // declaration, so `F` must stay first. It is also destroyed last, after the factory that uses
  // it.
  TStockageZYV F;
  TFabriqueArticles Fabrique;
  uint32_t Professeur = 0, Modalite = 0, Matiere = 0, Etablissement = 0, Groupe = 0, Division = 0;
};

// A service of the 81-byte layouts.
std::string Service81(TServicesGEPEssai& E, uint32_t AIdent, bool AGroupe, uint32_t AEtablissement,
                      uint32_t ADiscipline = 0, uint32_t AProfesseur = 0) {
  // The flag at 4 and the reference at 51 go together: 1 with the group's Ident, 0 with the
  // division's. The first text ends in one character made from the Ident, so Ident 1 gives M1, and
  // only 0 to 9 give a digit. Teacher and discipline default to 0, meaning none.
  return TRecord(81)
      .A(0, Entier(AIdent))
      .A(4, Octet(AGroupe ? 1 : 0))
      .A(5, Large(u"M" + std::u16string(1, static_cast<char16_t>(u'0' + AIdent))))
      .A(17, Large(u"AG12345678"))
      .A(39, Entier(E.Modalite))
      .A(43, Entier(E.Matiere))
      .A(47, Entier(AProfesseur))
      .A(51, Entier(AGroupe ? E.Groupe : E.Division))
      .A(55, Entier(ADiscipline))
      .A(59, Entier(36))
      .A(63, Entier(18))
      .A(67, Entier(20))
      .A(71, Entier(40))
      .A(75, Octet(5))
      .A(76, Octet(1))
      .A(77, Entier(AEtablissement))
      .Octets;
}

TEST(StockageServiceGEP, ChaqueVersionLitSaDisposition) {
  struct Cas {
    TypeVersion version;
    const char* classe;
    int32_t taille;
  };
  const Cas cas[] = {
      {VersionZYV(14, 0, 98, 0), "TNetServiceGEPZYVAvant1500", 68},
      {VersionZYV(14, 0, 99, 0), "TNetServiceGEPZYVAvant1600", 81},
      {VersionZYV(15, 0, 99, 9), "TNetServiceGEPZYVAvant1600", 81},
      {VersionZYV(16, 0, 0, 0), "TNetServiceGEP", 81},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.classe);
    // The layout depends on the version alone, so both products must give the same class.
    for (TypeProduitNorvane produit : {PNV_ZYV, PNV_TAMBRIX}) {
      TStockageZYV f({&TInstanciateurServiceGEP::Instancier}, c.version, produit);
      ASSERT_NE(f.NetXi("SERVICEGEP"), nullptr);
      EXPECT_EQ(f.NetXi("SERVICEGEP")->ClassName(), c.classe);
      EXPECT_EQ(f.NetXi("SERVICEGEP")->TailleNetArticle(), c.taille);
    }
  }
}

TEST(StockageServiceGEP, LeGroupeOuLaDivisionSelonTypeGroupeEtLeRecordRecritOctetPourOctet) {
  TServicesGEPEssai e;
  const uint32_t prof = e.Professeur;
  const uint32_t discipline = e.NouvelIdent("TXiDisciplineGEP");
  // One service of each sort: the first has a group, discipline and teacher, the second a division
  // and neither of the other two.
  const std::string octets =
      Donnee(2, {Service81(e, 1, true, e.Etablissement, discipline, prof), Service81(e, 2, false, e.Etablissement)});
  ASSERT_EQ(test::Lire(e.F.NetXi("SERVICEGEP"), octets), "");
  const TypeServiceGEP groupe = e.Service(1);
  EXPECT_EQ(groupe.GenreGroupe, TypeGenreGroupeServiceGEP::EstUnGroupeGEP);
  // The Ident at 51 is looked up in the groups' table for this service and in the divisions' table
  // for the other, so each number is compared with its own table.
  EXPECT_EQ(groupe.NumeroGroupe, e.Numero("TXiGroupeGEP", e.Groupe));
  EXPECT_EQ(static_cast<std::string>(groupe.Matricule), "M1");
  EXPECT_EQ(static_cast<std::string>(groupe.NumeroAgent), "AG12345678");
  EXPECT_EQ(groupe.DureePonderee, 40u);
  EXPECT_EQ(groupe.ModaliteDElection, TypeModaliteDElection::Extra);
  EXPECT_TRUE(groupe.Traite);
  EXPECT_NE(groupe.NumeroDiscipline, 0u);
  EXPECT_NE(groupe.NumeroProfesseur, 0u);
  const TypeServiceGEP division = e.Service(2);
  EXPECT_EQ(division.GenreGroupe, TypeGenreGroupeServiceGEP::EstUneDivisionGEP);
  EXPECT_EQ(division.NumeroGroupe, e.Numero("TXiDivisionGEP", e.Division));
  EXPECT_EQ(division.NumeroProfesseur, 0u);  // without teacher or discipline: no error
  EXPECT_EQ(division.NumeroEtablissement, e.Numero("TXiEtablissementBase", e.Etablissement));
  // The whole table is written and compared, so this must come before service 4 is loaded, which
  // would add a record. The byte at 4 has to come back as 1 for the first service and 0 for the
  // second.
  EXPECT_EQ(EcrireDonnee(*e.F.NetXi("SERVICEGEP"), FormatterZYV()), octets);
  // A genre byte that is neither reads as a division and is reported.
  std::string genre = Service81(e, 4, false, e.Etablissement);
  genre.replace(4, 1, Octet(7));
  genre.replace(75, 1, Octet(1));  // not the same service as the second
  // The load reports the value 7 but still stores the service, so the fallback to a division can
  // be checked on the article.
  EXPECT_NE(e.Lire(4, {genre}), "");
  EXPECT_EQ(e.Service(4).GenreGroupe, TypeGenreGroupeServiceGEP::EstUneDivisionGEP);
}

TEST(StockageServiceGEP, LEtablissementEstTraduitAvant16EtPasApres) {
  for (const TypeVersion& version : {VersionZYV(15, 0, 3, 0), VersionEcritureZYV()}) {
    TServicesGEPEssai e(version);
    const bool ancien = version.NoVersion < 16;
    if (ancien) {
      // The translator is added, then its entry from 9 to the establishment's Ident, both before
      // the load that uses them. For the current version neither is set up, and the load must
      // succeed without them.
      ASSERT_NE(e.F.NetBase->Convertisseurs(), nullptr);
      e.F.NetBase->Convertisseurs()->AjouterTranslateurCardinal(NomTranslateurEtablissementZYV);
      e.F.NetBase->Convertisseurs()->AjouterTranslation(NomTranslateurEtablissementZYV, 9, e.Etablissement);
    }
    // Old establishment 9 translated into the base establishment; a current file's Ident read as it is.
    const std::string erreur = e.Lire(1, {Service81(e, 1, true, ancien ? 9 : e.Etablissement)});
    EXPECT_EQ(erreur, "");
    EXPECT_EQ(e.Service(1).NumeroEtablissement, e.Numero("TXiEtablissementBase", e.Etablissement));
    if (ancien) {  // an old establishment without translation: 0, reported as mandatory
      // 10 has no entry in the translator, so it becomes 0 and the message names Ident 0, not 10.
      // The service is still stored.
      EXPECT_NE(e.Lire(2, {Service81(e, 2, true, 10)}).find("TXiEtablissementBase - IDENT = 0"), std::string::npos);
      EXPECT_EQ(e.Service(2).NumeroEtablissement, 0u);
    }
  }
}

TEST(StockageServiceGEP, LaDispositionDAvant15LitSesTextesEtSaDiscipline) {
  TServicesGEPEssai e(VersionZYV(14, 0, 98, 0));
  // This version is before 16 too, so the old establishment 9 in the record needs its translation.
  e.F.NetBase->Convertisseurs()->AjouterTranslateurCardinal(NomTranslateurEtablissementZYV);
  e.F.NetBase->Convertisseurs()->AjouterTranslation(NomTranslateurEtablissementZYV, 9, e.Etablissement);
  // The national discipline whose number is that of the old empty discipline reads as none.
  TypeDiscipline vide;
  e.F.BaseXi->FDiscipline->InitialiserArticle(vide);
  // The number of this discipline is the value to reach with a national discipline, which lives in
  // another table with its own numbering.
  const uint32_t ancienneVide = e.F.BaseXi->FDiscipline->CreerCS(vide);
  uint32_t discipline = 0;
  // Creates national disciplines until one has that number. The first test avoids looking up Ident
  // 0 before any exists, and the assertion ends the loop if the numbers ever go past the target,
  // where it would otherwise never stop.
  while (discipline == 0 || e.Numero("TXiDisciplineGEP", discipline) != ancienneVide) {
    discipline = e.NouvelIdent("TXiDisciplineGEP");
    ASSERT_LE(e.Numero("TXiDisciplineGEP", discipline), ancienneVide);
  }
  // Aligned layout of 68 bytes. The first text has a length byte at 5 and a slot of five
  // characters at 6 to 10; the length 9 would run into the next text, which starts at 11. The
  // teacher is left at 0, and the establishment at 64 is the old number 9.
  const std::string record = TRecord(68)
                                 .A(0, Entier(1))
                                 .A(4, Octet(1))
                                 .A(5, std::string(1, '\x09') + "ABCDE")  // length beyond 5: the slot
                                 .A(11, Ansi("AG\xE9"))
                                 .A(24, Entier(e.Modalite))
                                 .A(28, Entier(e.Matiere))
                                 .A(36, Entier(e.Groupe))
                                 .A(40, Entier(discipline))
                                 .A(44, Entier(1))
                                 .A(56, Entier(4))
                                 .A(60, Octet(3))
                                 .A(61, Octet(1))
                                 .A(64, Entier(9))
                                 .Octets;
  ASSERT_EQ(e.Lire(1, {record}), "");
  const TypeServiceGEP s = e.Service(1);
  EXPECT_EQ(static_cast<std::string>(s.Matricule), "ABCDE");
  // The single byte E9 of the old text becomes the two bytes C3 A9, its UTF-8 form.
  EXPECT_EQ(static_cast<std::string>(s.NumeroAgent), "AG\xC3\xA9");
  // The record names a discipline that exists, so 0 comes from the match with the old empty
  // discipline's number and not from a failed lookup; the load reported nothing.
  EXPECT_EQ(s.NumeroDiscipline, 0u);
  EXPECT_EQ(s.NumeroGroupe, e.Numero("TXiGroupeGEP", e.Groupe));
  // 1 comes from offset 44 and 4 from offset 56. The two durations between them are left at 0, so
  // a shifted read would not give these values.
  EXPECT_EQ(s.DureeEnseignee, 1u);
  EXPECT_EQ(s.DureePonderee, 4u);
  EXPECT_EQ(s.ModaliteDElection, TypeModaliteDElection::Facultative);
  EXPECT_EQ(s.NumeroEtablissement, e.Numero("TXiEtablissementBase", e.Etablissement));
}

}  // namespace NV_FICHIER
}  // namespace nv::test
