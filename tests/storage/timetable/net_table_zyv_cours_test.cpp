// The courses' storage: the layout each version reads, the current block byte for byte, the older
// records' conversions, and the father and identifier work after loading and after commands.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/shared/table_drv_alternance.h"
#include "model/shared/table_drv_matiere.h"
#include "model/timetable/support/cles_references_zyv.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_modalite.h"
#include "model/timetable/table_zyv_ponderation.h"
#include "model/timetable/types_cours.h"
#include "storage/timetable/net_table_zyv_cours.h"
#include "storage/timetable/net_table_zyv_relations_cours.h"
#include "storage/timetable/support/base_stockage_zyv_essai.h"

namespace nv::test {
namespace NV_FICHIER {

std::string Octet(uint8_t AValeur) { return std::string(1, static_cast<char>(AValeur)); }

// The base with its reserved articles; Idents of the subject, weighting, alternation and modality.
struct TCoursEssai {
  explicit TCoursEssai(const TypeVersion& AVersion = VersionEcritureZYV())
      : F({&TInstanciateurCours::Instancier, &TInstanciateurRelationCours::Instancier}, AVersion),
        Reserves(EnregistrerArticlesReserves(*F.BaseXi)) {}
  uint32_t Matiere() const { return F.BaseXi->FMatiere->NumeroEnIdent(Reserves.MatiereVide); }
  uint32_t Ponderation() const { return F.BaseXi->FPonderation->NumeroEnIdent(Reserves.PonderationNeutre); }
  uint32_t Alternance() const { return F.BaseXi->FAlternance->NumeroEnIdent(Reserves.AlternanceVide); }
  uint32_t Modalite() const { return F.BaseXi->FModalite->NumeroEnIdent(Reserves.ModaliteCG); }
  TypeCours CoursDIdent(uint32_t AIdent) const {
    for (uint32_t n : F.BaseXi->FCours->NumerosArticles())
      if (F.BaseXi->FCours->Get(n).Ident == AIdent) return F.BaseXi->FCours->Get(n);
    ADD_FAILURE() << "no course of ident " << AIdent;
    return {};
  }
  uint32_t NumeroDIdent(uint32_t AIdent) const {
    for (uint32_t n : F.BaseXi->FCours->NumerosArticles())
      if (F.BaseXi->FCours->Get(n).Ident == AIdent) return n;
    return 0;
  }
  std::string Lire(const std::string& ANom, uint32_t ACompteur, const std::vector<std::string>& ARecords) {
    TNetXi* netXi = F.NetXi(ANom);
    return test::Lire(netXi, Donnee(ACompteur, ARecords, netXi->InfosArticle().GestionCanaryArticle));
  }

  TStockageZYV F;
  TArticlesReserves Reserves;
};

// A current course record (93 bytes) with the reserved references.
std::string CoursCourant(const TCoursEssai& E, uint32_t AIdent, TypeParenteCours AParente, uint32_t AIdentifiant,
                         uint8_t AStatut = 0) {
  return TRecord(93)
      .A(0, Entier(AIdent))
      .A(4, Octet(AStatut))
      .A(5, Octet(0x03))
      .A(6, H("00 0F 00 00 00 00 00 00"))
      .A(14, H("00 F0 FF 00 00 00 01 00"))
      .A(22, Entier(17))
      .A(26, Entier(2))
      .A(34, Octet(2))
      .A(35, Octet(1))
      .A(37, Octet(3))
      .A(38, Octet(4))
      .A(39, Octet(static_cast<uint8_t>(AParente)))
      .A(40, Entier(static_cast<int32_t>(AIdentifiant)))
      .A(44, Octet(2))
      .A(45, Octet(1))
      .A(46, Mot(0x8001))
      .A(48, Double(45000.5))
      .A(56, Octet(1))
      .A(57, Entier(E.Matiere()))
      .A(65, Entier(E.Ponderation()))
      .A(69, Entier(E.Alternance()))
      .A(73, Entier(E.Modalite()))
      .A(81, Octet(1))
      .A(86, Octet(1))
      .A(87, Octet(1))
      .A(88, Octet(1))
      .A(90, Octet(0x05))
      .A(91, Octet(3))
      .A(92, Octet(1))
      .Octets;
}

// A 104-byte record of the older layouts: the given state byte, status, subject, bytes 99 and 100.
std::string Cours104(const TCoursEssai& E, uint32_t AIdent, uint8_t AEtat, uint8_t AStatut, uint32_t AIdentMatiere,
                     uint8_t AOctet99 = 0, uint8_t AOctet100 = 0) {
  return TRecord(104)
      .A(0, Entier(AIdent))
      .A(4, Octet(AStatut))
      .A(6, H("00 0F 00 00 00 00 80"))
      .A(13, H("02 00 00 00 00 00 01"))
      .A(20, Entier(9))
      .A(24, Entier(3))
      .A(34, Octet(AEtat))
      .A(40, Entier(static_cast<int32_t>(AIdent * 10)))
      .A(60, Entier(AIdentMatiere))
      .A(64, Entier(777))  // the discipline, not read
      .A(72, Entier(E.Ponderation()))
      .A(76, Entier(E.Alternance()))
      .A(80, Entier(E.Modalite()))
      .A(99, Octet(AOctet99))
      .A(100, Octet(AOctet100))
      .Octets;
}

TEST(StockageCours, ChaqueVersionLitSaDisposition) {
  struct Cas {
    TypeVersion version;
    const char* classe;
    int32_t taille;
    bool marques;
  };
  const Cas cas[] = {
      {VersionZYV(13, 0, 2, 9), "TNetCoursZYVAvant1303", 104, false},
      {VersionZYV(13, 0, 3, 0), "TNetCoursZYVAvant1304", 104, false},
      {VersionZYV(13, 0, 3, 8), "TNetCoursZYVAvant1304", 104, false},
      {VersionZYV(13, 0, 4, 0), "TNetCoursZYVAvant1500", 104, false},
      {VersionZYV(14, 0, 98, 7), "TNetCoursZYVAvant1500", 104, false},
      {VersionZYV(14, 0, 99, 0), "TNetCoursZYVAvant1600", 92, false},
      {VersionZYV(15, 0, 3, 0), "TNetCoursZYVAvant1600", 92, false},
      {VersionZYV(16, 0, 0, 0), "TNetCours", 93, true},
      {VersionZYV(16, 0, 3, 11), "TNetCours", 93, true},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.classe);
    TStockageZYV f({&TInstanciateurCours::Instancier}, c.version);
    TNetXi* netXi = f.NetXi("COURS");
    ASSERT_NE(netXi, nullptr);
    EXPECT_EQ(netXi->ClassName(), c.classe);
    EXPECT_EQ(netXi->TailleNetArticle(), c.taille);
    EXPECT_EQ(netXi->InfosArticle().GestionCanaryArticle, c.marques);
    EXPECT_EQ(netXi->XiObj(), f.BaseXi->FCours);
    // Every layout completes its courses after loading: a load never skips that work.
    EXPECT_TRUE(netXi->AvecApresChargement());
    // Another product's file of the same version reads the same layout.
    TStockageZYV autre({&TInstanciateurCours::Instancier}, c.version, PNV_TAMBRIX);
    EXPECT_EQ(autre.NetXi("COURS")->ClassName(), c.classe);
  }
}

TEST(StockageCours, LeRecordCourantEstRecritOctetPourOctet) {
  TCoursEssai e;
  const std::string octets = Donnee(
      9, {CoursCourant(e, 4, TypeParenteCours::CoursSimple, 7), CoursCourant(e, 9, TypeParenteCours::CoursPere, 3, 1)});
  ASSERT_EQ(test::Lire(e.F.NetXi("COURS"), octets), "");
  const TypeCours c = e.CoursDIdent(4);
  EXPECT_EQ(c.Etat, TypeEtatCours::Pose);
  EXPECT_EQ(c.Place, 17u);
  EXPECT_EQ(c.DerniereModif, 45000.5);
  EXPECT_EQ(c.InfosCours.Bits, 0x8001);
  EXPECT_TRUE(c.ImpressionMonoBloc.Contient(TypeImpMonoBloc::TISC_Regroupement));
  EXPECT_TRUE(c.ImpressionMonoBloc.Contient(TypeImpMonoBloc::TISC_Parties));
  EXPECT_TRUE(c.VerrouJaune);
  EXPECT_EQ(c.NumeroMatiere, e.Reserves.MatiereVide);
  EXPECT_EQ(EcrireDonnee(*e.F.NetXi("COURS"), FormatterZYV()), octets);
}

TEST(StockageCours, LesEtatsAnciensDeviennentLesEtatsCourants) {
  const std::pair<uint8_t, TypeEtatCours> cas[] = {
      {0, TypeEtatCours::EnEchec}, {1, TypeEtatCours::Impose}, {2, TypeEtatCours::Pose},
      {3, TypeEtatCours::Pose},    {4, TypeEtatCours::APoser}, {9, TypeEtatCours::EnEchec},  // the initial state
  };
  TCoursEssai e(VersionZYV(14, 0, 98, 0));
  std::vector<std::string> records;
  for (const auto& [octet, etat] : cas) records.push_back(Cours104(e, 1 + octet, octet, 0, e.Matiere()));
  ASSERT_EQ(e.Lire("COURS", 20, records), "");
  for (const auto& [octet, etat] : cas) EXPECT_EQ(e.CoursDIdent(1 + octet).Etat, etat) << int{octet};
}

TEST(StockageCours, LaMatiereNEstObligatoireQuePourUnCoursNormalDansLesDispositionsDe104Octets) {
  struct Cas {
    TypeVersion version;
    uint8_t statut;
    bool erreur;
  };
  const Cas cas[] = {
      {VersionZYV(13, 0, 2, 0), 1, false},  {VersionZYV(13, 0, 2, 0), 0, true},  {VersionZYV(13, 0, 3, 1), 3, false},
      {VersionZYV(14, 0, 98, 0), 4, false}, {VersionZYV(14, 0, 98, 0), 0, true},
  };
  for (const Cas& c : cas) {
    TCoursEssai e(c.version);
    const std::string erreur = e.Lire("COURS", 1, {Cours104(e, 1, 3, c.statut, 0)});
    EXPECT_EQ(erreur.find("Matiere") != std::string::npos, c.erreur) << int{c.statut} << ": " << erreur;
    EXPECT_EQ(e.CoursDIdent(1).NumeroMatiere, 0u);
  }
  // The current and 92-byte layouts always report a subject Ident of 0.
  for (const TypeVersion& version : {VersionZYV(15, 0, 0, 0), VersionEcritureZYV()}) {
    TCoursEssai e(version);
    std::string record =
        CoursCourant(e, 1, TypeParenteCours::CoursSimple, 1, 1).substr(0, e.F.NetXi("COURS")->TailleNetArticle());
    record.replace(57, 4, Entier(0));
    EXPECT_NE(e.Lire("COURS", 1, {record}).find("Matiere"), std::string::npos);
  }
}

TEST(StockageCours, LOctet99EtLesSemainesDesDispositionsDe104Octets) {
  struct Cas {
    TypeVersion version;
    uint8_t octet99;
    TypeImpsMonoBloc monoBloc;
    TypeImpSeancesProfs seances;
  };
  const Cas cas[] = {
      {VersionZYV(13, 0, 2, 0), 5, {}, TypeImpSeancesProfs::TISP_Aucun},
      {VersionZYV(13, 0, 3, 0), 1, {TypeImpMonoBloc::TISC_Regroupement}, TypeImpSeancesProfs::TISP_Groupes},
      {VersionZYV(13, 0, 3, 0), 0, {}, TypeImpSeancesProfs::TISP_Groupes},
      {VersionZYV(14, 0, 0, 0),
       6,
       {TypeImpMonoBloc::TISC_Groupes, TypeImpMonoBloc::TISC_Parties},
       TypeImpSeancesProfs::TISP_Groupes},
  };
  for (const Cas& c : cas) {
    TCoursEssai e(c.version);
    ASSERT_EQ(e.Lire("COURS", 1, {Cours104(e, 1, 3, 0, e.Matiere(), c.octet99, 3)}), "");
    const TypeCours cours = e.CoursDIdent(1);
    EXPECT_EQ(cours.ImpressionMonoBloc, c.monoBloc) << int{c.octet99};
    EXPECT_EQ(cours.ImpressionSeancesProfs, c.seances);
    EXPECT_EQ(cours.StatutExportationSTSWEB, TypeStatutExportationSTSWEB::SESTS_ManuelAutoriserExportAPriori);
    // The 7 bytes of each week set, the eighth 0; the place after them at its aligned offset.
    EXPECT_EQ(cours.DomaineCours.Valeur(), 0x0080000000000F00ull);
    EXPECT_EQ(cours.DomainePotentiel.Valeur(), 0x0001000000000002ull);
    EXPECT_EQ(cours.Place, 9u);
    EXPECT_EQ(cours.Duree, 3u);
  }
}

// A simple course, a father and its child with a relation, read as a base reads them (courses first).
TEST(StockageCours, ApresChargementLesCoursOntLeurPereEtLeCompteurSuitLesIdentifiants) {
  for (const TypeVersion& version : {VersionZYV(14, 0, 98, 0), VersionEcritureZYV()}) {
    TCoursEssai e(version);
    const bool ancien = e.F.NetXi("COURS")->TailleNetArticle() == 104;
    auto cours = [&](uint32_t AIdent, TypeParenteCours AParente, uint32_t AIdentifiant) {
      if (!ancien) return CoursCourant(e, AIdent, AParente, AIdentifiant);
      std::string r = Cours104(e, AIdent, 3, 0, e.Matiere());
      r.replace(39, 1, Octet(static_cast<uint8_t>(AParente)));
      r.replace(40, 4, Entier(static_cast<int32_t>(AIdentifiant)));
      return r;
    };
    ASSERT_EQ(e.Lire("COURS", 3,
                     {cours(1, TypeParenteCours::CoursSimple, 7), cours(2, TypeParenteCours::CoursPere, 42),
                      cours(3, TypeParenteCours::CoursFils, 5)}),
              "");
    EXPECT_EQ(e.CoursDIdent(3).NumeroCoursPere, 0u);  // no relation known yet
    ASSERT_EQ(e.Lire("RELATIONCOURS", 1, {TRecord(12).A(0, Entier(1)).A(4, Entier(2)).A(8, Entier(3)).Octets}), "");
    EXPECT_EQ(e.CoursDIdent(1).NumeroCoursPere, e.NumeroDIdent(1));
    EXPECT_EQ(e.CoursDIdent(2).NumeroCoursPere, e.NumeroDIdent(2));
    EXPECT_EQ(e.CoursDIdent(3).NumeroCoursPere, e.NumeroDIdent(2));
    EXPECT_GE(e.F.BaseXi->FCours->FCompteurIdentifiant, 42u);
    // The father's index finds the child under its father and no child under the others.
    TXiCours& table = *e.F.BaseXi->FCours;
    EXPECT_EQ(table.ListeFils(e.NumeroDIdent(2)), TCardinalDynArray{e.NumeroDIdent(3)});
    EXPECT_EQ(table.NombreFils(e.NumeroDIdent(1)), 0u);
  }
}

TEST(StockageCours, UneCreationDonneSonPereAuCoursEtUneSuppressionRien) {
  TCoursEssai e;
  TXiCours& table = *e.F.BaseXi->FCours;
  TypeCours cours;
  table.InitialiserArticle(cours);
  cours.Ident = 50;
  cours.IdentifiantCours = 900;
  const uint32_t numero = table.CreerArticle(cours);
  ASSERT_NE(numero, 0u);
  TNetXi* netXi = e.F.NetXi("COURS");
  netXi->FaireApresNetModificationArticle(TypeNetCommande::S, numero);
  EXPECT_EQ(table.Get(numero).NumeroCoursPere, 0u);
  EXPECT_LT(table.FCompteurIdentifiant, 900u);
  netXi->FaireApresNetModificationArticle(TypeNetCommande::C, numero);
  EXPECT_EQ(table.Get(numero).NumeroCoursPere, numero);
  EXPECT_EQ(table.FCompteurIdentifiant, 900u);
}

}  // namespace NV_FICHIER
}  // namespace nv::test
