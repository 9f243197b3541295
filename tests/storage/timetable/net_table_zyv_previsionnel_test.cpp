// Storage of the forecast alignments and courses and of the old forecast: the layout each version
// reads (the old tables and their in-memory tables only below 14.0.99.0), forecast courses built by hand
// from the stored order read and written back byte for byte (with compositions and with none), a count
// of compositions the datum cannot hold refused before anything is read for it, the twelve slots of the
// older courses, the old services and relations, and the structure links read against the old services.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/exceptions_serialisables.h"
#include "model/shared/support/cles_references.h"
#include "model/shared/table_drv_discipline.h"
#include "model/shared/table_drv_division_gep.h"
#include "model/shared/table_drv_matiere.h"
#include "model/shared/table_drv_niveau.h"
#include "model/shared/table_drv_professeur.h"
#include "model/timetable/support/cles_references_zyv.h"
#include "model/timetable/table_zyv_alignement_previsionnel.h"
#include "model/timetable/table_zyv_cours_previsionnel.h"
#include "model/timetable/table_zyv_mef.h"
#include "model/timetable/table_zyv_ponderation.h"
#include "model/timetable/table_zyv_service_previsionnel.h"
#include "model/timetable/table_zyv_structure_prv.h"
#include "model/timetable/types_cours.h"
#include "storage/shared/support/conformite_stockage.h"
#include "storage/timetable/net_table_zyv_previsionnel.h"
#include "storage/timetable/net_table_zyv_relation_matiere_mef.h"
#include "storage/timetable/net_table_zyv_relations_services_previsionnels.h"
#include "storage/timetable/net_table_zyv_service_previsionnel.h"
#include "storage/timetable/support/base_stockage_zyv_essai.h"

namespace nv::test {
namespace NV_FICHIER {

std::string Octet(uint8_t AValeur) { return std::string(1, static_cast<char>(AValeur)); }

const std::vector<TNetBaseTables::TInstanciation> Tables = {
    &TInstanciateurAlignementPrevisionnel::Instancier,
    &TInstanciateurAlignementMatierePrevisionnel::Instancier,
    &TInstanciateurServicePrevisionnel::Instancier,
    &TInstanciateurRelationMatiereMEF::Instancier,
    &TInstanciateurServiceClassePrev::Instancier,
    &TInstanciateurRelationServiceClassePrevMatiereMef::Instancier,
    &TInstanciateurRelationServicesClassePrev::Instancier,
    &TInstanciateurRelationAlignementMatiere::Instancier,
    &TInstanciateurCoursPrevisionnel::Instancier,
    &TInstanciateurRelationStructureServiceClassePrev::Instancier,
};

struct TPrevisionnelEssai {
  explicit TPrevisionnelEssai(const TypeVersion& AVersion = VersionEcritureZYV())
      : F(Tables, AVersion), Fabrique(*F.BaseXi, JeuZYV()) {}
  uint32_t Ident(std::string_view AClasse, uint32_t ANumero) { return Fabrique.Table(AClasse).NumeroEnIdent(ANumero); }
  uint32_t NouvelIdent(std::string_view AClasse) {
    const uint32_t numero = Fabrique.Creer(AClasse, true);
    EXPECT_NE(numero, 0u) << AClasse;
    return Ident(AClasse, numero);
  }
  std::string Lire(const std::string& ANom, uint32_t ACompteur, const std::vector<std::string>& ARecords) {
    TNetXi* netXi = F.NetXi(ANom);
    return test::Lire(netXi, Donnee(ACompteur, ARecords, netXi->InfosArticle().GestionCanaryArticle));
  }
  template <class T>
  T Article(TXiClientServeur<T>* ATable, uint32_t AIdent) {
    const uint32_t numero = ATable->IdentEnNumero(AIdent);
    EXPECT_NE(numero, 0u) << "no article of ident " << AIdent;
    return numero ? ATable->Get(numero) : T{};
  }
  template <class T>
  T* Table() {
    return static_cast<T*>(F.BaseXi->TableDeClasse(T::ClasseStatique()));
  }

  TStockageZYV F;
  TFabriqueArticles Fabrique;
};

// A forecast course as the current layout stores it: the count, the header, then each composition.
struct TComposition {
  uint32_t nombre;
  double duree;
  bool quinzaine;
  bool dedoublement;
};
std::string CoursCourant(uint32_t AIdent, uint32_t ANiveau, uint32_t AService, uint32_t AAlignement,
                         const std::vector<TComposition>& ACompositions) {
  std::string octets = Entier(static_cast<int32_t>(ACompositions.size())) + Entier(AIdent) + Entier(ANiveau) +
                       Entier(AService) + Entier(AAlignement);
  for (const TComposition& c : ACompositions)
    octets += Entier(c.nombre) + Double(c.duree) + Octet(c.quinzaine) + Octet(c.dedoublement);
  return octets;
}

TEST(StockagePrevisionnel, ChaqueVersionLitSaDispositionEtLesAnciennesTablesSeulementAvant15) {
  struct Cas {
    const char* nom;
    TypeVersion version;
    const char* classe;  // nullptr: not registered
  };
  const Cas cas[] = {
      {"ALIGNEMENTPREVISIONNEL", VersionZYV(14, 0, 98, 9), "TNetAlignementPrevisionnelZYVAvant1500"},
      {"ALIGNEMENTPREVISIONNEL", VersionZYV(14, 0, 99, 0), "TNetAlignementPrevisionnel"},
      {"ALIGNEMENTMATIEREPREVISIONNEL", VersionZYV(14, 0, 98, 9), "TNetAlignementMatierePrevisionnelZYVAvant1500"},
      {"ALIGNEMENTMATIEREPREVISIONNEL", VersionZYV(14, 0, 99, 0), "TNetAlignementMatierePrevisionnel"},
      {"COURSPREVISIONNEL", VersionZYV(13, 0, 0, 0), "TNetCoursPrevisionnelZYVAvant1500"},
      {"COURSPREVISIONNEL", VersionZYV(14, 0, 99, 0), "TNetCoursPrevisionnelZYVAvant1600"},
      {"COURSPREVISIONNEL", VersionZYV(15, 0, 98, 2), "TNetCoursPrevisionnelZYVAvant1600"},
      {"COURSPREVISIONNEL", VersionZYV(15, 0, 99, 0), "TNetCoursPrevisionnel"},
      {"SERVICECLASSEPREV", VersionZYV(14, 0, 98, 9), "TNetServiceClassePrevZYVAvant1500"},
      {"SERVICECLASSEPREV", VersionZYV(14, 0, 99, 0), nullptr},
      {"RELATIONSERVICECLASSEPREVMATIEREMEF", VersionZYV(13, 0, 0, 0),
       "TNetRelationServiceClassePrevMatiereMEFZYVAvant1500"},
      {"RELATIONSERVICECLASSEPREVMATIEREMEF", VersionZYV(14, 0, 99, 0), nullptr},
      {"RELATIONSERVICESCLASSEPREV", VersionZYV(14, 0, 98, 0), "TNetRelationServicesClassePrevZYVAvant1500"},
      {"RELATIONSERVICESCLASSEPREV", VersionEcritureZYV(), nullptr},
      {"RELATIONALIGNEMENTMATIERE", VersionZYV(14, 0, 98, 0), "TNetRelationAlignementMatiereZYVAvant1500"},
      {"RELATIONALIGNEMENTMATIERE", VersionZYV(15, 0, 0, 0), nullptr},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::string(c.nom) + " " + (c.classe ? c.classe : "none"));
    TPrevisionnelEssai e(c.version);
    TNetXi* netXi = e.F.NetXi(c.nom);
    if (!c.classe) {
      EXPECT_EQ(netXi, nullptr);
      continue;
    }
    ASSERT_NE(netXi, nullptr);
    EXPECT_EQ(netXi->ClassName(), c.classe);
  }
  // The old tables' in-memory tables exist only with a file that holds them.
  TPrevisionnelEssai ancien(VersionZYV(14, 0, 98, 0));
  EXPECT_NE(ancien.Table<TXiServiceClassePrev>(), nullptr);
  EXPECT_NE(ancien.Table<TXiRelationServiceClassePrevMatiereMef>(), nullptr);
  EXPECT_NE(ancien.Table<TXiRelationServicesClassePrev>(), nullptr);
  EXPECT_NE(ancien.Table<TXiRelationAlignementMatiere>(), nullptr);
  EXPECT_EQ(ancien.F.NetXi("SERVICECLASSEPREV")->XiObj(), ancien.Table<TXiServiceClassePrev>());
  TPrevisionnelEssai courant(VersionZYV(14, 0, 99, 0));
  EXPECT_EQ(courant.Table<TXiServiceClassePrev>(), nullptr);
  EXPECT_EQ(courant.Table<TXiRelationAlignementMatiere>(), nullptr);
}

TEST(StockagePrevisionnel, LesAlignementsEtLesCoursSontRecritsOctetPourOctet) {
  TPrevisionnelEssai e;
  const uint32_t matiere = e.NouvelIdent("TXiMatiere");
  const uint32_t niveau = e.NouvelIdent("TXiNiveau");
  const std::string alignements =
      Donnee(3, {TRecord(12).A(0, Entier(3)).A(4, Entier(matiere)).A(8, Entier(0x1FFFFFFF)).Octets});
  ASSERT_EQ(test::Lire(e.F.NetXi("ALIGNEMENTPREVISIONNEL"), alignements), "");
  const std::string alignementsMatiere =
      Donnee(2, {TRecord(12).A(0, Entier(2)).A(4, Entier(matiere)).A(8, Entier(3)).Octets});
  ASSERT_EQ(test::Lire(e.F.NetXi("ALIGNEMENTMATIEREPREVISIONNEL"), alignementsMatiere), "");
  EXPECT_EQ(e.Article(e.F.BaseXi->FAlignementPrevisionnel, 3).Couleur, 0x1FFFFFFF);
  EXPECT_NE(e.Article(e.F.BaseXi->FAlignementMatierePrevisionnel, 2).NumeroAlignementPrev, 0u);

  // A course with two compositions, one of an alignment with none: the empty one is its count 0 and the
  // four Cardinals.
  const std::string cours0 = CoursCourant(5, niveau, 0, 0, {{2, 1.5, false, true}, {1, 0.75, true, false}});
  const std::string cours1 = CoursCourant(6, 0, 0, 3, {});
  EXPECT_EQ(cours1.size(), 20u);
  const std::string cours = Donnee(6, {cours0, cours1});
  ASSERT_EQ(test::Lire(e.F.NetXi("COURSPREVISIONNEL"), cours), "");
  const TypeCoursPrevisionnel c = e.Article(e.F.BaseXi->FCoursPrevisionnel, 5);
  ASSERT_EQ(c.ListeCompositions.Count(), 2);
  EXPECT_EQ(c.ListeCompositions.GetItem(0).NombreCours, 2u);
  EXPECT_EQ(c.ListeCompositions.GetItem(0).DureeCours.FValeur, 1.5);
  EXPECT_TRUE(c.ListeCompositions.GetItem(0).Dedoublement);
  EXPECT_TRUE(c.ListeCompositions.GetItem(1).Quinzaine);
  EXPECT_NE(c.NumeroNiveau, 0u);
  EXPECT_EQ(e.Article(e.F.BaseXi->FCoursPrevisionnel, 6).ListeCompositions.Count(), 0);
  EXPECT_EQ(EcrireDonnee(*e.F.NetXi("ALIGNEMENTPREVISIONNEL"), FormatterZYV()), alignements);
  EXPECT_EQ(EcrireDonnee(*e.F.NetXi("ALIGNEMENTMATIEREPREVISIONNEL"), FormatterZYV()), alignementsMatiere);
  EXPECT_EQ(EcrireDonnee(*e.F.NetXi("COURSPREVISIONNEL"), FormatterZYV()), cours);
  // Read back as a client reads it, and cut at any byte: refused.
  VerifierStockage(*e.F.BaseXi->FCoursPrevisionnel, *e.F.NetXi("COURSPREVISIONNEL"), FormatterZYV());
}

// Plus de cours qu'une série n'en tient, chacun de ses compositions, relus en série tels qu'écrits.
TEST(StockagePrevisionnel, DesCoursPlusNombreuxQuUneSerieSontRelusEnSerieTelsQuEcrits) {
  TPrevisionnelEssai e;
  TXiCoursPrevisionnel& cours = *e.F.BaseXi->FCoursPrevisionnel;
  for (int i = 0; i < 700; ++i) {
    TypeCoursPrevisionnel c = e.Fabrique.Article(cours);
    for (int k = 0; k < i % 4; ++k) {
      TypeCompositionCoursPrev composition;
      composition.NombreCours = static_cast<uint32_t>(i + k);
      composition.DureeCours.FValeur = 0.25 * (k + 1);
      composition.Quinzaine = k % 2 == 1;
      composition.Dedoublement = i % 3 == 0;
      c.ListeCompositions.Add(composition);
    }
    ASSERT_NE(cours.CreerCS(c), 0u) << i;
  }
  VerifierLectureEnSerie(cours, *e.F.NetXi("COURSPREVISIONNEL"), FormatterZYV());
}

// A command carries a forecast course as its net record: the compositions held by the storage object
// travel with it and are given back when the record is released.
TEST(StockagePrevisionnel, UnCoursEnCommandeGardeSesCompositionsEtLesRendAuRelachement) {
  TPrevisionnelEssai e;
  // varies: the net base names its net tables, each of its own class
  auto* netXi = dynamic_cast<TNetCoursPrevisionnel*>(e.F.NetXi("COURSPREVISIONNEL"));
  ASSERT_NE(netXi, nullptr);
  TypeCoursPrevisionnel cours;
  e.F.BaseXi->FCoursPrevisionnel->InitialiserArticle(cours);
  cours.Ident = 9;
  for (uint32_t n : {2u, 1u}) {
    TypeCompositionCoursPrev c;
    c.NombreCours = n;
    c.DureeCours.FValeur = n * 0.5;
    c.Quinzaine = n == 1;
    cours.ListeCompositions.Add(c);
  }
  TByteDynArray net;
  EXPECT_FALSE(netXi->SerialiserArticle_(&cours, net, TypeNetCommande::M, 0));
  EXPECT_FALSE(netXi->SerialiserArticle_(&cours, net, TypeNetCommande::M, 0));  // the first handle given back
  TStringStream flux;
  {
    IPtr<IFormatter> formatter = FormatterZYV()(flux);
    netXi->EcrireNetArticle_(formatter.get(), net);
  }
  EXPECT_EQ(flux.DataString(), CoursCourant(9, 0, 0, 0, {{2, 1.0, false, false}, {1, 0.5, true, false}}));
  netXi->ClearNetArticle(net, false, 0);

  TStringStream lecture(flux.DataString());
  TByteDynArray tampon;
  IPtr<IFormatter> formatter = FormatterZYV()(lecture);
  const TOctetsNetArticle octets = netXi->LireNetArticle_(formatter.get(), tampon);
  TypeCoursPrevisionnel lu;
  e.F.BaseXi->FCoursPrevisionnel->InitialiserArticle(lu);
  EXPECT_FALSE(netXi->DeserialiserArticle_(octets, &lu, TypeNetCommande::M));
  ASSERT_EQ(lu.ListeCompositions.Count(), 2);
  EXPECT_EQ(lu.ListeCompositions.GetItem(1).DureeCours.FValeur, 0.5);
  EXPECT_TRUE(lu.ListeCompositions.GetItem(1).Quinzaine);
  netXi->ClearNetArticle(tampon, false, 0);
  EXPECT_EQ(netXi->Reserve().NombreVivantes(), 0u);
}

TEST(StockagePrevisionnel, UnNombreDeCompositionsAuDelaDesOctetsRestantsEstRefuseAvantToutAlloue) {
  for (int32_t nombre : {2, 1000, 0x7FFFFFFF}) {
    TPrevisionnelEssai e;
    const uint32_t matiere = e.NouvelIdent("TXiMatiere");
    ASSERT_EQ(e.Lire("ALIGNEMENTPREVISIONNEL", 1, {TRecord(12).A(0, Entier(1)).A(4, Entier(matiere)).Octets}), "");
    // One composition where the count announces more.
    std::string record = CoursCourant(1, 0, 0, 1, {{1, 1.0, false, false}});
    record.replace(0, 4, Entier(nombre));
    TNetXi* netXi = e.F.NetXi("COURSPREVISIONNEL");
    try {
      LireDonnee(*netXi, Donnee(1, {record}), FormatterZYV());
      ADD_FAILURE() << "not refused: " << nombre;
    } catch (const EExceptionLectureFichier& ex) {
      EXPECT_NE(TexteException(ex).find("COURSPREVISIONNEL"), std::string::npos) << TexteException(ex);
    }
    EXPECT_EQ(e.F.BaseXi->FCoursPrevisionnel->NombreArticles(), 0u);
    EXPECT_EQ(e.F.BaseXi->FAlignementPrevisionnel->NombreArticles(), 1u);  // the table read before is intact
  }
  // A negative count reads no composition.
  TPrevisionnelEssai e;
  std::string record = CoursCourant(1, 0, 0, 0, {});
  record.replace(0, 4, Entier(-3));
  ASSERT_EQ(e.Lire("COURSPREVISIONNEL", 1, {record}), "");
  EXPECT_EQ(e.Article(e.F.BaseXi->FCoursPrevisionnel, 1).ListeCompositions.Count(), 0);
}

TEST(StockagePrevisionnel, LesCoursAnciensDonnentUneCompositionParEmplacementAvecCoursDansLOrdre) {
  for (const TypeVersion& version : {VersionZYV(14, 0, 98, 0), VersionZYV(15, 0, 0, 0)}) {
    TPrevisionnelEssai e(version);
    TRecord r(256);
    r.A(0, Entier(7));
    // Slot 0: 3 courses of 1 h 30, fortnightly, split; slot 5: 1 course of 2 h, week mode 2, kind 2;
    // slot 9: a duration without courses.
    r.A(16, Double(1.5)).A(112, Entier(3)).A(160, Entier(3)).A(208, Entier(1));
    r.A(16 + 40, Double(2)).A(112 + 20, Entier(1)).A(160 + 20, Entier(2)).A(208 + 20, Entier(2));
    r.A(16 + 72, Double(9)).A(160 + 36, Entier(3));
    ASSERT_EQ(e.Lire("COURSPREVISIONNEL", 7, {r.Octets}), "");
    const TypeCoursPrevisionnel c = e.Article(e.F.BaseXi->FCoursPrevisionnel, 7);
    ASSERT_EQ(c.ListeCompositions.Count(), 2);
    const TypeCompositionCoursPrev& a = c.ListeCompositions.GetItem(0);
    const TypeCompositionCoursPrev& b = c.ListeCompositions.GetItem(1);
    EXPECT_EQ(a.NombreCours, 3u);
    EXPECT_EQ(a.DureeCours.FValeur, 1.5);
    EXPECT_TRUE(a.Quinzaine);
    EXPECT_TRUE(a.Dedoublement);
    EXPECT_EQ(b.NombreCours, 1u);
    EXPECT_EQ(b.DureeCours.FValeur, 2.0);
    EXPECT_FALSE(b.Quinzaine);
    EXPECT_FALSE(b.Dedoublement);
  }
}

TEST(StockagePrevisionnel, LesAnciensServicesEtLeursRelationsSontLusDansLeursTables) {
  TPrevisionnelEssai e(VersionZYV(14, 0, 98, 0));
  TypeDiscipline vide;
  e.F.BaseXi->FDiscipline->InitialiserArticle(vide);
  const uint32_t ancienneVide = e.F.BaseXi->FDiscipline->CreerCS(vide);
  const uint32_t discipline = e.NouvelIdent("TXiDiscipline");
  const uint32_t classe = e.NouvelIdent("TXiClassePrev");
  const uint32_t matiere = e.NouvelIdent("TXiMatiere");
  const uint32_t ponderation = e.NouvelIdent("TXiPonderation");
  auto service = [&](uint32_t AIdent, uint32_t AIdentDiscipline) {
    return TRecord(72)
        .A(0, Entier(AIdent))
        .A(4, Octet(1))
        .A(8, Entier(classe))
        .A(12, Entier(matiere))
        .A(16, Entier(AIdentDiscipline))
        .A(24, Entier(ponderation))
        .A(28, Octet(1))
        .A(32, Entier(30))
        .A(40, Double(2))
        .A(48, Double(1))
        .A(56, Double(0.5))
        .A(64, Entier(12))
        .A(68, Octet(2))
        .Octets;
  };
  ASSERT_EQ(
      e.Lire("SERVICECLASSEPREV", 2, {service(1, e.Ident("TXiDiscipline", ancienneVide)), service(2, discipline)}), "");
  auto* services = e.Table<TXiServiceClassePrev>();
  const TypeServiceClassePrev s1 = e.Article(services, 1);
  EXPECT_EQ(s1.NumeroDiscipline, 0u);  // the old empty discipline: the initial one
  EXPECT_TRUE(s1.EstPere);
  EXPECT_TRUE(s1.Desactive);
  EXPECT_EQ(s1.Effectif, 30u);
  EXPECT_EQ(s1.DureeReduite.FValeur, 1.0);
  EXPECT_EQ(s1.DureeDedoublee.FValeur, 0.5);
  EXPECT_EQ(s1.EffectifReduit, 12u);
  EXPECT_EQ(s1.ModaliteDElection, TypeModaliteDElection::Obligatoire);
  EXPECT_NE(s1.NumeroClassePrev, 0u);
  EXPECT_EQ(e.Article(services, 2).NumeroDiscipline, e.F.BaseXi->FDiscipline->IdentEnNumero(discipline));
  // A mandatory discipline of Ident 0 is reported, class before subject before discipline.
  const std::string erreur = e.Lire("SERVICECLASSEPREV", 3, {TRecord(72).A(0, Entier(3)).Octets});
  EXPECT_LT(erreur.find("TXiClassePrev"), erreur.find("TXiMatiere")) << erreur;
  EXPECT_LT(erreur.find("TXiMatiere"), erreur.find("TXiDiscipline")) << erreur;

  const uint32_t prof = e.NouvelIdent("TXiProfesseur");
  ASSERT_EQ(
      e.Lire("RELATIONSERVICESCLASSEPREV", 1, {TRecord(12).A(0, Entier(1)).A(4, Entier(1)).A(8, Entier(2)).Octets}),
      "");
  const TypeRelationServicesClassePrev lien = e.Article(e.Table<TXiRelationServicesClassePrev>(), 1);
  EXPECT_EQ(lien.NumeroServicePere, services->IdentEnNumero(1));
  EXPECT_EQ(lien.NumeroServiceFils, services->IdentEnNumero(2));
  ASSERT_EQ(e.Lire("ALIGNEMENTPREVISIONNEL", 1, {TRecord(12).A(0, Entier(1)).A(4, Entier(matiere)).Octets}), "");
  ASSERT_EQ(e.Lire("ALIGNEMENTMATIEREPREVISIONNEL", 1,
                   {TRecord(12).A(0, Entier(1)).A(4, Entier(matiere)).A(8, Entier(1)).Octets}),
            "");
  ASSERT_EQ(
      e.Lire("RELATIONALIGNEMENTMATIERE", 1, {TRecord(12).A(0, Entier(1)).A(4, Entier(prof)).A(8, Entier(1)).Octets}),
      "");
  EXPECT_NE(e.Article(e.Table<TXiRelationAlignementMatiere>(), 1).NumeroAlignementMatiere, 0u);
  EXPECT_NE(e.Lire("RELATIONSERVICECLASSEPREVMATIEREMEF", 1,
                   {TRecord(12).A(0, Entier(1)).A(4, Entier(2)).A(8, Entier(99)).Octets})
                .find("TXiRelationMatiereMEF - IDENT = 99"),
            std::string::npos);
}

TEST(StockagePrevisionnel, LesLiensDeStructureSontLusContreLesAnciensServicesAvant15) {
  for (const TypeVersion& version : {VersionZYV(14, 0, 98, 0), VersionZYV(14, 0, 99, 0)}) {
    TPrevisionnelEssai e(version);
    const bool ancien = version.NoRelease == 98;
    const uint32_t structure = e.NouvelIdent("TXiStructureClassePrev");
    uint32_t numeroService = 0;
    uint32_t identService = 0;
    if (ancien) {
      ASSERT_EQ(e.Lire("SERVICECLASSEPREV", 40,
                       {TRecord(72)
                            .A(0, Entier(40))
                            .A(8, Entier(e.NouvelIdent("TXiClassePrev")))
                            .A(12, Entier(e.NouvelIdent("TXiMatiere")))
                            .A(16, Entier(e.NouvelIdent("TXiDiscipline")))
                            .A(24, Entier(e.NouvelIdent("TXiPonderation")))
                            .Octets}),
                "");
      identService = 40;
      numeroService = e.Table<TXiServiceClassePrev>()->IdentEnNumero(40);
    } else {
      numeroService = e.Fabrique.Creer("TXiServicePrevisionnel", true);
      identService = e.Ident("TXiServicePrevisionnel", numeroService);
    }
    ASSERT_NE(numeroService, 0u);
    ASSERT_EQ(e.Lire("RELATIONSTRUCTURESERVICECLASSEPREV", 1,
                     {TRecord(12).A(0, Entier(1)).A(4, Entier(structure)).A(8, Entier(identService)).Octets}),
              "");
    EXPECT_EQ(e.Article(e.F.BaseXi->FRelationStructureServiceClassePrev, 1).NumeroService, numeroService);
  }
}

}  // namespace NV_FICHIER
}  // namespace nv::test
