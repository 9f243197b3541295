// The forecast conversion of old bases on a product base made current, with doubles of the services it
// calls that note each call, make it on the in-memory tables, or refuse it (raise) when the test asks.
#include "net/services/conversion_previsionnel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/domain/outil_duree.h"
#include "engine/domain/previsionnel.h"
#include "engine/domain/support/base_zyv_courante.h"
#include "engine/domain/support/services_previsionnel_essai.h"
#include "kernel/proxies_services.h"
#include "kernel/support/proxies_fixtures.h"
#include "model/params/support/services_non_attendus_modele.h"
#include "model/shared/table_drv_discipline.h"
#include "model/shared/table_drv_division_gep.h"
#include "model/shared/table_drv_matiere.h"
#include "model/shared/table_drv_niveau.h"
#include "model/shared/table_drv_professeur.h"
#include "model/timetable/table_zyv_alignement_previsionnel.h"
#include "model/timetable/table_zyv_cours_previsionnel.h"
#include "model/timetable/table_zyv_mef.h"
#include "model/timetable/table_zyv_professeur_previsionnel.h"
#include "model/timetable/table_zyv_relation_classe_prev_mef.h"
#include "model/timetable/table_zyv_relations_professeur.h"
#include "model/timetable/table_zyv_service_previsionnel.h"
#include "model/timetable/table_zyv_structure_prv.h"
#include "model/timetable/types_cours.h"
#include "net/services/support/doubles_conversion_previsionnel_essai.h"
#include "net/services/support/doubles_relations_essai.h"

namespace nv {
namespace NV_FICHIER {

using test::N;
using test::TDoubleAide;
using test::TJournalAppels;
using test::TNonAttendu;

using test::TAlignementPrevEssai;
using test::TClassePrevEssai;
using test::TCoursPrevEssai;
using test::TLienServiceMEFEssai;
using test::TLienServicesEssai;
using test::TLienStructureServiceEssai;
using test::TProfPrevEssai;
using test::TRelationMatiereMEFEssai;
using test::TServicePrevEssai;
using test::TStructureClasseEssai;
using test::TStructuresPRVEssai;

// The steps of the conversion, reachable one by one.
class TConversionOuverte : public TConversionPrevisionnelAvantV15 {
 public:
  using TConversionPrevisionnelAvantV15::AffecterClassesAuxServices;
  using TConversionPrevisionnelAvantV15::ArrondirDureesServices;
  using TConversionPrevisionnelAvantV15::CompleterDisciplinesServicesPeres;
  using TConversionPrevisionnelAvantV15::CompleterRelationsProfNiveau;
  using TConversionPrevisionnelAvantV15::ConvertirServicesClassePrev;
  using TConversionPrevisionnelAvantV15::CreerServicesManquantsDesMEF;
  using TConversionPrevisionnelAvantV15::RattacherRelationsAuxServicesAncetres;
  using TConversionPrevisionnelAvantV15::ReparerCoursPrevisionnels;
  using TConversionPrevisionnelAvantV15::ReparerNiveauxCoursPrevisionnels;
  using TConversionPrevisionnelAvantV15::ReparerServicesPrevisionnels;
  using TConversionPrevisionnelAvantV15::ReparerServicesSansClassePrev;
  using TConversionPrevisionnelAvantV15::ReparerStructuresClassePrev;
  using TConversionPrevisionnelAvantV15::SupprimerServiceEtCoursPrev;
  using TConversionPrevisionnelAvantV15::SupprimerServicesSansRelationValide;
  using TConversionPrevisionnelAvantV15::TConversionPrevisionnelAvantV15;
};

// The steps in order as noted by a conversion whose steps are replaced: one step can raise.
class TConversionEtapesEssai : public TConversionPrevisionnelAvantV15 {
 public:
  TConversionEtapesEssai(TBaseXiZYV& ABase, std::string AEtapeEnEchec)
      : TConversionPrevisionnelAvantV15(ABase, {}), EtapeEnEchec(std::move(AEtapeEnEchec)) {}
  std::vector<std::string> Etapes;
  std::string EtapeEnEchec;

 protected:
  bool Noter(const std::string& AEtape) {
    Etapes.push_back(AEtape);
    if (AEtape == EtapeEnEchec) throw Exception("échec de " + AEtape);
    return true;
  }
  bool ReparerRelationsMatiereMEF() override { return Noter("RelationsMatiereMEF"); }
  bool ConvertirServicesClassePrev() override { return Noter("ConvertirServicesClassePrev"); }
  bool ReparerServicesSansClassePrev() override { return Noter("ServicesSansClassePrev"); }
  bool ReparerStructuresPRV() override { return Noter("StructuresPRV"); }
  bool ReparerRelationsStructureMatiereMEF() override { return Noter("RelationsStructureMatiereMEF"); }
  bool CompleterRelationsProfNiveau() override { return Noter("ProfNiveau"); }
  bool CompleterRelationsProfMatiere() override { return Noter("ProfMatiere"); }
};

class ConversionPrevisionnel : public ::testing::Test, public test::TBaseAvecProxiesEssai {
 protected:
  void SetUp() override {
    Proxy<IServiceRelationMatiereMEF>(&RelationsMEF);
    Proxy<IServiceRelationRelationsMatiereMEF>(&RelationsMEF);
    Proxy<IServiceRelationProfNiveau>(&ProfNiveau);
    Proxy<IServiceRelationProfMatiere>(&ProfMatiere);
    Proxy<IServiceStructurePRV>(&Structures);
    Proxy<IServiceRelationDisciplineStructurePRV>(&Structures);
    ServicesPrev.Enregistrer(Base.operator->());
    Place = Base.Grille()->DureePlace();
    Matiere = Base.Article(*Base->FMatiere, [](TypeMatiere& m) { m.Code = "MA"; });
    Niveau = Base.Article(*Base->FNiveau, [](TypeNiveau& n) { n.Libelle = "6E"; });
    MEF = Base.Article(*Base->FMEF, [&](TypeMEF& m) { m.NumeroNiveau = Niveau; });
  }
  TypeDuree Places(double ANombre) const { return TOutilDuree::NombrePlacesEnDuree(Place, ANombre); }
  uint32_t RelationMEF(uint32_t AMere = 0) {
    const uint32_t n = Base.Article(*Base->FRelationMatiereMEF, [&](TypeRelationMatiereMEF& r) {
      r.NumeroMatiere = Matiere;
      r.NumeroMEF = MEF;
    });
    TypeRelationMatiereMEF r = Base->FRelationMatiereMEF->Get(n);
    r.NumeroRelationMere = AMere == 0 ? n : AMere;
    Base->FRelationMatiereMEF->ModifierArticle(n, r);
    return n;
  }
  uint32_t Lien(uint32_t AMere, uint32_t AFille) {
    return Base.Article(*Base->FRelationRelationsMatiereMEF, [&](TypeRelationRelationsMatiereMEF& l) {
      l.NumeroRelationMere = AMere;
      l.NumeroRelationFille = AFille;
    });
  }
  uint32_t StructurePRV(uint32_t ANiveau, uint32_t AClasses, uint32_t AGroupes) {
    return Base.Article(*Base->FStructurePRV, [&](TypeStructurePRV& s) {
      s.NumeroNiveau = ANiveau;
      s.NumeroMatiere = Matiere;
      s.NombreClasses = AClasses;
      s.NombreGroupes = AGroupes;
      s.DureeMEF = Places(++FCompteur);  // the key of a structure is unique
    });
  }
  uint32_t LienDiscipline(uint32_t AStructure, TypeGenreStructure AGenre, uint32_t AIndice) {
    return Base.Article(*Base->FRelationDisciplineStructurePRV, [&](TypeRelationDisciplineStructurePRV& r) {
      r.NumeroStructure = AStructure;
      r.GenreStructure = AGenre;
      r.IndiceStructure = AIndice;
    });
  }
  void LienStructure(uint32_t AStructure, uint32_t ARelation) {
    Base.Article(*Base->FRelationStructureMatiereMEF, [&](TypeRelationStructureMatiereMEF& r) {
      r.NumeroStructure = AStructure;
      r.NumeroRelationMatiereMEF = ARelation;
    });
  }
  uint32_t Mere(uint32_t ARelation) { return Base->FRelationMatiereMEF->Get(ARelation).NumeroRelationMere; }
  uint32_t Prof() {
    return Base.Article(*Base->FProfesseur, [&](TypeProfesseur& p) { p.Nom = "P" + N(++FCompteur); });
  }
  uint32_t ClassePrev(uint32_t ANiveau) {
    return Base.Article(*Base->FClassePrev, [&](TypeClassePrev& c) {
      c.Nom = "CP" + N(++FCompteur);
      c.NumeroNiveau = ANiveau;
    });
  }

 public:
  TJournalAppels Journal;
  TRelationMatiereMEFEssai RelationsMEF{Journal, *Base.B};
  test::TRelationProfNiveauEssai ProfNiveau{Journal, *Base.B};
  test::TRelationProfMatiereEssai ProfMatiere{Journal, *Base.B};
  TStructuresPRVEssai Structures{Journal, *Base.B};
  test::TServicesPrevisionnelEssai ServicesPrev;
  test::TRelationsMEFEssai RelationsNationales;
  TypeDuree Place;
  uint32_t Matiere = 0, Niveau = 0, MEF = 0;

 private:
  uint32_t FCompteur = 0;
};

// The forecast-classes table holds its empty article alone: the path without forecast classes; one real
// class: the path that rebuilds the services. A step that raises ends the conversion with false, the
// later steps not run, its message kept.
TEST_F(ConversionPrevisionnel, OrdreDesEtapesEtChoixDuChemin) {
  if (Base->FClassePrev->NombreArticles() == 0) Base.Article(*Base->FClassePrev, [](TypeClassePrev&) {});
  ASSERT_EQ(Base->FClassePrev->NombreArticles(), 1u);
  const std::vector<std::string> suite{"StructuresPRV", "RelationsStructureMatiereMEF", "ProfNiveau", "ProfMatiere"};
  {
    TConversionEtapesEssai conversion(*Base.B, "");
    EXPECT_TRUE(conversion.Executer());
    std::vector<std::string> attendu{"RelationsMatiereMEF", "ServicesSansClassePrev"};
    attendu.insert(attendu.end(), suite.begin(), suite.end());
    EXPECT_EQ(conversion.Etapes, attendu);
    EXPECT_EQ(conversion.Erreur(), "");
  }
  {
    TConversionEtapesEssai conversion(*Base.B, "ServicesSansClassePrev");
    EXPECT_FALSE(conversion.Executer());
    EXPECT_EQ(conversion.Etapes, (std::vector<std::string>{"RelationsMatiereMEF", "ServicesSansClassePrev"}));
    EXPECT_EQ(conversion.Erreur(), "échec de ServicesSansClassePrev");
  }
  ClassePrev(Niveau);
  {
    TConversionEtapesEssai conversion(*Base.B, "");
    EXPECT_TRUE(conversion.Executer());
    std::vector<std::string> attendu{"RelationsMatiereMEF", "ConvertirServicesClassePrev"};
    attendu.insert(attendu.end(), suite.begin(), suite.end());
    EXPECT_EQ(conversion.Etapes, attendu);
  }
  {
    TConversionEtapesEssai conversion(*Base.B, "ConvertirServicesClassePrev");
    EXPECT_FALSE(conversion.Executer());
    EXPECT_EQ(conversion.Etapes.size(), 2u);
  }
}

// The walk skips an article deleted by the action of an earlier one.
TEST_F(ConversionPrevisionnel, ParcoursSauteLesArticlesDisparus) {
  const uint32_t a = RelationMEF(), b = RelationMEF(), c = RelationMEF();
  std::vector<uint32_t> vus;
  TConversionPrevisionnelAvantV15::Parcourir(*Base->FRelationMatiereMEF, [&](uint32_t n) {
    vus.push_back(n);
    if (n == a) Base->FRelationMatiereMEF->DetruireArticle(b);
  });
  EXPECT_EQ(vus, (std::vector<uint32_t>{a, c}));
}

// Durations rounded to the place step (down, and up below one step); mothers made coherent: a recorded
// daughter without link becomes its own mother, a relation with daughters recorded as a daughter becomes
// its own mother and loses its link as a daughter, the others are left. Current articles put back.
TEST_F(ConversionPrevisionnel, ReparerRelationsMatiereMEF) {
  const uint32_t a = RelationMEF();  // mother of b
  const uint32_t b = RelationMEF(a);
  const uint32_t lienAB = Lien(a, b);
  const uint32_t c = RelationMEF(a);  // says a is its mother, no link
  const uint32_t d = RelationMEF(a);  // mother of e and recorded as a's daughter
  const uint32_t e = RelationMEF(d);
  Lien(d, e);
  const uint32_t lienAD = Lien(a, d);
  const uint32_t f = RelationMEF(a);  // no link either
  {
    TypeRelationMatiereMEF r = Base->FRelationMatiereMEF->Get(a);
    r.DureeMinimum = Places(1.5);
    r.DureeMaximum = Places(0.4);
    r.DureeDedoublee = Places(2);
    r.DureeClasseEtablissement = Places(3.9);
    r.DureeDedoubleeEtablissement = TypeDuree{};
    r.DureeReduiteEtablissement = Places(1);
    Base->FRelationMatiereMEF->ModifierArticle(a, r);
  }
  Base->FRelationMatiereMEF->AccederParNumero(e);
  Base->FRelationRelationsMatiereMEF->AccederParNumero(lienAB);

  struct TConversionRelations : TConversionPrevisionnelAvantV15 {
    using TConversionPrevisionnelAvantV15::ReparerRelationsMatiereMEF;
    using TConversionPrevisionnelAvantV15::TConversionPrevisionnelAvantV15;
  } conversion(*Base.B, {});
  EXPECT_TRUE(conversion.ReparerRelationsMatiereMEF());
  const std::vector<std::string> attendu{
      "ModifierRelationMere " + N(c) + " " + N(c), "ModifierRelationMere " + N(d) + " " + N(d),
      "SupprimerLienRelations " + N(lienAD), "ModifierRelationMere " + N(f) + " " + N(f)};
  EXPECT_EQ(Journal.Appels, attendu);
  EXPECT_EQ(Mere(a), a);
  EXPECT_EQ(Mere(b), a);
  EXPECT_EQ(Mere(c), c);
  EXPECT_EQ(Mere(d), d);
  EXPECT_EQ(Mere(e), d);
  EXPECT_FALSE(Base->FRelationRelationsMatiereMEF->Existe(lienAD));
  EXPECT_TRUE(Base->FRelationRelationsMatiereMEF->Existe(lienAB));
  const TypeRelationMatiereMEF r = Base->FRelationMatiereMEF->Get(a);
  EXPECT_EQ(r.DureeMinimum, Places(1));
  EXPECT_EQ(r.DureeMaximum, Places(1));
  EXPECT_EQ(r.DureeDedoublee, Places(2));
  EXPECT_EQ(r.DureeClasseEtablissement, Places(3));
  EXPECT_EQ(r.DureeDedoubleeEtablissement, TypeDuree{});
  EXPECT_EQ(r.DureeReduiteEtablissement, Places(1));
  EXPECT_EQ(Base->FRelationMatiereMEF->NumArticleCourant(), e);
  EXPECT_EQ(Base->FRelationRelationsMatiereMEF->NumArticleCourant(), lienAB);
}

// Refused service calls are failed calls: the walk goes on with the next relation and the step ends.
TEST_F(ConversionPrevisionnel, ReparerRelationsMatiereMEFRefus) {
  const uint32_t a = RelationMEF();
  const uint32_t d = RelationMEF(a);
  const uint32_t e = RelationMEF(d);
  Lien(d, e);
  const uint32_t lienAD = Lien(a, d);
  const uint32_t f = RelationMEF(a);
  Journal.Refus = {"ModifierRelationMere", "SupprimerLienRelations"};
  TConversionPrevisionnelAvantV15 conversion(*Base.B, {});
  EXPECT_TRUE(conversion.Executer()) << conversion.Erreur();
  const std::vector<std::string> attendu{"ModifierRelationMere " + N(d) + " " + N(d),
                                         "SupprimerLienRelations " + N(lienAD),
                                         "ModifierRelationMere " + N(f) + " " + N(f)};
  EXPECT_EQ(std::vector<std::string>(Journal.Appels.begin(), Journal.Appels.begin() + 3), attendu);
  EXPECT_EQ(Mere(d), a);
  EXPECT_EQ(Mere(f), a);
}

// Without any forecast service the dependent forecast tables are emptied.
TEST_F(ConversionPrevisionnel, SansServicePrevisionnelLesTablesDependantesSontVidees) {
  const uint32_t alignement = Base.Article(*Base->FAlignementPrevisionnel, [](TypeAlignementPrevisionnel&) {});
  Base.Article(*Base->FAlignementMatierePrevisionnel, [&](TypeAlignementMatierePrevisionnel& a) {
    a.NumeroMatiere = Matiere;
    a.NumeroAlignementPrev = alignement;
  });
  Base.Article(*Base->FCoursPrevisionnel, [&](TypeCoursPrevisionnel& c) { c.NumeroAlignementPrev = alignement; });
  ASSERT_EQ(Base->FServicePrevisionnel->NombreArticles(), 0u);
  TConversionPrevisionnelAvantV15 conversion(*Base.B, {});
  EXPECT_TRUE(conversion.Executer()) << conversion.Erreur();
  EXPECT_EQ(Base->FCoursPrevisionnel->NombreArticles(), 0u);
  EXPECT_EQ(Base->FAlignementPrevisionnel->NombreArticles(), 0u);
  EXPECT_EQ(Base->FAlignementMatierePrevisionnel->NombreArticles(), 0u);
  EXPECT_EQ(Base->FRelationServicePrevisionnelMatiereMEF->NombreArticles(), 0u);
}

// Teacher-level links of the wished teachers of forecast teachers, one per level of the services of
// their subject alignment: a manual link keeps its order, an automatic one gets order 1, a missing one is
// created with order 1; a teacher that does not exist gives nothing. With links already there, no default
// links.
TEST_F(ConversionPrevisionnel, CompleterRelationsProfNiveau) {
  const uint32_t prof = Prof();
  const uint32_t n2 = Base.Article(*Base->FNiveau, [](TypeNiveau& n) { n.Libelle = "5E"; });
  const uint32_t n3 = Base.Article(*Base->FNiveau, [](TypeNiveau& n) { n.Libelle = "4E"; });
  const uint32_t alignement = Base.Article(*Base->FAlignementMatierePrevisionnel,
                                           [&](TypeAlignementMatierePrevisionnel& a) { a.NumeroMatiere = Matiere; });
  for (uint32_t niveau : {n3, Niveau, n2, n3}) {
    const uint32_t classe = ClassePrev(niveau);
    Base.Article(*Base->FServicePrevisionnel, [&](TypeServicePrevisionnel& s) {
      s.NumeroClassePrev = classe;
      s.NumeroMatiere = Matiere;
      s.NumeroAlignementMatiere = alignement;
    });
  }
  const uint32_t manuel = Base.Article(*Base->FRelationProfNiveau, [&](TypeRelationProfNiveau& r) {
    r.NumeroProf = prof;
    r.NumeroNiveau = Niveau;
    r.Ordre = 3;
    r.CreationManuelle = true;
  });
  const uint32_t automatique = Base.Article(*Base->FRelationProfNiveau, [&](TypeRelationProfNiveau& r) {
    r.NumeroProf = prof;
    r.NumeroNiveau = n2;
    r.Ordre = 2;
  });
  for (uint32_t souhaite : {prof, 999u})
    Base.Article(*Base->FProfesseurPrevisionnel, [&](TypeProfesseurPrevisionnel& p) {
      p.NumeroAlignementMatiere = alignement;
      p.NumeroProfSouhaite = souhaite;
    });
  // (the step alone: with forecast classes the conversion rebuilds the services first)
  TConversionOuverte conversion(*Base.B, {});
  ASSERT_TRUE(conversion.CompleterRelationsProfNiveau());
  std::vector<std::string> niveaux;
  for (const std::string& appel : Journal.Appels)
    if (appel.rfind("ProfNiveau.", 0) == 0) niveaux.push_back(appel);
  EXPECT_EQ(niveaux, (std::vector<std::string>{"ProfNiveau.ModifierOrdre " + N(automatique) + " 1",
                                               "ProfNiveau.Creer " + N(prof) + " " + N(n3) + " 1 0"}));
  EXPECT_EQ(Base->FRelationProfNiveau->Get(manuel).Ordre, 3u);
  EXPECT_EQ(Base->FRelationProfNiveau->Get(automatique).Ordre, 1u);
}

// An empty teacher-level table: the default links of each real teacher (not the empty one).
TEST_F(ConversionPrevisionnel, RelationsProfNiveauParDefaut) {
  const uint32_t p1 = Prof(), p2 = Prof();
  TConversionPrevisionnelAvantV15 conversion(*Base.B, {});
  ASSERT_TRUE(conversion.Executer()) << conversion.Erreur();
  std::vector<std::string> defauts;
  for (const std::string& appel : Journal.Appels)
    if (appel.rfind("ProfNiveau.CreerDefaut", 0) == 0) defauts.push_back(appel);
  std::vector<std::string> attendu;
  for (uint32_t p : Base->FProfesseur->NumerosArticles())
    if (Base->FProfesseur->EstUnProfReel(p)) attendu.push_back("ProfNiveau.CreerDefaut " + N(p));
  EXPECT_EQ(defauts, attendu);
  EXPECT_NE(std::find(attendu.begin(), attendu.end(), "ProfNiveau.CreerDefaut " + N(p1)), attendu.end());
  EXPECT_NE(std::find(attendu.begin(), attendu.end(), "ProfNiveau.CreerDefaut " + N(p2)), attendu.end());
}

// Teacher-subject links: the preferred subject of a teacher, main and manual, unless it is the empty
// subject or already linked; the subject of a forecast teacher for its wished teacher, automatic.
TEST_F(ConversionPrevisionnel, CompleterRelationsProfMatiere) {
  const uint32_t m2 = Base.Article(*Base->FMatiere, [](TypeMatiere& m) { m.Code = "M2"; });
  const uint32_t m3 = Base.Article(*Base->FMatiere, [](TypeMatiere& m) { m.Code = "M3"; });
  const uint32_t vide = Base->FMatiere->NumeroArticleVide();
  const uint32_t sansPreference = Prof(), preference = Prof(), dejaLie = Prof(), souhaite = Prof();
  for (auto [prof, matiere] : {std::pair{sansPreference, vide}, std::pair{preference, Matiere}, std::pair{dejaLie, m2},
                               std::pair{souhaite, 0u}}) {
    TypeProfesseur p = Base->FProfesseur->Get(prof);
    p.NumeroMatierePref = matiere;
    Base->FProfesseur->ModifierArticle(prof, p);
  }
  ProfMatiere.CreerLien(dejaLie, m2, false, false);
  const uint32_t alignement = Base.Article(*Base->FAlignementMatierePrevisionnel,
                                           [&](TypeAlignementMatierePrevisionnel& a) { a.NumeroMatiere = m3; });
  Base.Article(*Base->FProfesseurPrevisionnel, [&](TypeProfesseurPrevisionnel& p) {
    p.NumeroAlignementMatiere = alignement;
    p.NumeroProfSouhaite = souhaite;
  });
  // A service keeps the subject alignments (a base without any has them emptied).
  Base.Article(*Base->FServicePrevisionnel, [&](TypeServicePrevisionnel& s) {
    s.NumeroMatiere = m3;
    s.NumeroAlignementMatiere = alignement;
  });
  TConversionPrevisionnelAvantV15 conversion(*Base.B, {});
  ASSERT_TRUE(conversion.Executer()) << conversion.Erreur();
  std::vector<std::string> matieres;
  for (const std::string& appel : Journal.Appels)
    if (appel.rfind("ProfMatiere.", 0) == 0) matieres.push_back(appel);
  EXPECT_EQ(matieres,
            (std::vector<std::string>{"ProfMatiere.CreerSurModele " + N(preference) + " " + N(Matiere) + " 1 1",
                                      "ProfMatiere.Creer " + N(souhaite) + " " + N(m3) + " 0"}));
}

// Structure links of the subject-MEF relations: detached in one call from a relation that must not have
// any, asked for all three duration kinds for one that must and has none; current relation put back.
TEST_F(ConversionPrevisionnel, ReparerRelationsStructureMatiereMEF) {
  const uint32_t sansDroit = RelationMEF(), sansLien = RelationMEF(), enRegle = RelationMEF(), libre = RelationMEF();
  const uint32_t s1 = StructurePRV(Niveau, 1, 0), s2 = StructurePRV(Niveau, 1, 0);
  LienStructure(s1, sansDroit);
  LienStructure(s2, sansDroit);
  LienStructure(s1, enRegle);
  const TCardinalDynArray liens =
      Base->FRelationStructureMatiereMEF->NumerosArticlesDeRelationMatiereMEFNumero(sansDroit);
  ASSERT_EQ(liens.size(), 2u);
  RelationsNationales.RelationsAvecStructure = {sansLien, enRegle};
  Base->FRelationMatiereMEF->AccederParNumero(libre);
  TConversionPrevisionnelAvantV15 conversion(*Base.B, {});
  ASSERT_TRUE(conversion.Executer()) << conversion.Erreur();
  EXPECT_EQ(ServicesPrev.Appels, (std::vector<std::string>{"RelationStructureMatiereMEF.DetacherStructureTableau " +
                                                           N(liens[0]) + " " + N(liens[1]) + " / 1"}));
  EXPECT_EQ(Journal.AppelsDe("CreerSiNecessaireStructurePRV"),
            (std::vector<std::string>{"CreerSiNecessaireStructurePRV " + N(sansLien) + " 7"}));
  EXPECT_EQ(Base->FRelationMatiereMEF->NumArticleCourant(), libre);
}

// With no layer registered to tell which relations must carry a structure link (as on the server), the
// base's own tables tell: an active relation of a MEF with a level and a school duration is asked its
// structures, one without duration loses its link, a deactivated one is left alone; a structure of the
// level of its subject's MEF is kept.
TEST_F(ConversionPrevisionnel, LiensDeStructureSelonLesTablesSansCoucheEnregistree) {
  TSingletonDictionnaireExtensions::SupprimerExtension(IRelationsMEFPrevisionnel::IID);
  ASSERT_EQ(GetRelationsMEFPrevisionnel(), nullptr);
  const uint32_t avecDuree = RelationMEF(), sansDuree = RelationMEF(), desactivee = RelationMEF();
  for (uint32_t r : {avecDuree, desactivee}) {
    TypeRelationMatiereMEF a = Base->FRelationMatiereMEF->Get(r);
    a.DureeClasseEtablissement = Places(2);
    a.Desactivee = r == desactivee;
    Base->FRelationMatiereMEF->ModifierArticle(r, a);
  }
  const uint32_t structure = StructurePRV(Niveau, 0, 0);
  LienStructure(structure, sansDuree);
  const TCardinalDynArray liens =
      Base->FRelationStructureMatiereMEF->NumerosArticlesDeRelationMatiereMEFNumero(sansDuree);
  TConversionPrevisionnelAvantV15 conversion(*Base.B, {});
  ASSERT_TRUE(conversion.Executer()) << conversion.Erreur();
  EXPECT_EQ(Journal.AppelsDe("CreerSiNecessaireStructurePRV"),
            (std::vector<std::string>{"CreerSiNecessaireStructurePRV " + N(avecDuree) + " 7"}));
  EXPECT_EQ(ServicesPrev.Appels, (std::vector<std::string>{"RelationStructureMatiereMEF.DetacherStructureTableau " +
                                                           N(liens.at(0)) + " / 1"}));
  EXPECT_EQ(Journal.AppelsDe("StructurePRV."), std::vector<std::string>{});
}

// The plain repairs of a base without forecast classes: durations rounded; a father without discipline
// takes the one its relations agree on (0, 7, 7 gives 7; 7, 0 gives nothing); the links of sons move to
// their ancestor, or go when it already has the relation; a course takes the level of its service's class.
TEST_F(ConversionPrevisionnel, ReparationsSimplesSansClassePrev) {
  const uint32_t d7 = Base.Article(*Base->FDiscipline, [](TypeDiscipline& d) { d.Nom = "D7"; });
  auto relation = [&](uint32_t ADiscipline) {
    const uint32_t r = RelationMEF();
    TypeRelationMatiereMEF article = Base->FRelationMatiereMEF->Get(r);
    article.NumeroDiscipline = ADiscipline;
    Base->FRelationMatiereMEF->ModifierArticle(r, article);
    return r;
  };
  const uint32_t r0 = relation(0), r7 = relation(d7), r7b = relation(d7), r7c = relation(d7), r0b = relation(0);
  const uint32_t rFils = relation(0);
  auto service = [&](bool APere, uint32_t APereNumero, TypeDuree ADuree) {
    const uint32_t s = Base.Article(*Base->FServicePrevisionnel, [&](TypeServicePrevisionnel& a) {
      a.EstPere = APere;
      a.NumeroMatiere = Matiere;
      a.DureeClasse = ADuree;
      a.DureeDedoublee = Places(0.5);
    });
    TypeServicePrevisionnel a = Base->FServicePrevisionnel->Get(s);
    a.NumeroServicePere = APereNumero == 0 ? s : APereNumero;
    Base->FServicePrevisionnel->ModifierArticle(s, a);
    return s;
  };
  auto lien = [&](uint32_t AService, uint32_t ARelation) {
    return Base.Article(*Base->FRelationServicePrevisionnelMatiereMEF,
                        [&](TypeRelationServicePrevisionnelMatiereMEF& l) {
                          l.NumeroServicePrev = AService;
                          l.NumeroRelationMatiereMEF = ARelation;
                        });
  };
  const uint32_t accord = service(true, 0, Places(1.5));
  const uint32_t desaccord = service(true, 0, Places(2));
  const uint32_t fils = service(false, accord, Places(1));
  const uint32_t petitFils = service(false, fils, Places(1));
  lien(accord, r0);
  lien(accord, r7);
  lien(accord, r7b);
  lien(desaccord, r7c);
  lien(desaccord, r0b);
  const uint32_t lienDeplace = lien(fils, rFils);
  const uint32_t lienEnDouble = lien(petitFils, r7);
  const uint32_t cours = Base.Article(*Base->FCoursPrevisionnel, [&](TypeCoursPrevisionnel& c) {
    c.NumeroServicePrev = fils;
    c.NumeroNiveau = Niveau;
  });
  if (Base->FClassePrev->NombreArticles() == 0) Base.Article(*Base->FClassePrev, [](TypeClassePrev&) {});
  // (the plain repairs alone: the path then gives the services their classes, and these have none)
  TConversionOuverte conversion(*Base.B, {});
  conversion.ArrondirDureesServices();
  conversion.CompleterDisciplinesServicesPeres();
  conversion.RattacherRelationsAuxServicesAncetres();
  conversion.ReparerNiveauxCoursPrevisionnels();
  EXPECT_EQ(Base->FServicePrevisionnel->Get(accord).NumeroDiscipline, d7);
  EXPECT_EQ(Base->FServicePrevisionnel->Get(desaccord).NumeroDiscipline, 0u);
  EXPECT_EQ(Base->FServicePrevisionnel->Get(fils).NumeroDiscipline, 0u);
  EXPECT_EQ(Base->FServicePrevisionnel->Get(accord).DureeClasse, Places(1));
  EXPECT_EQ(Base->FServicePrevisionnel->Get(accord).DureeDedoublee, Places(1));
  EXPECT_EQ(Base->FServicePrevisionnel->Get(desaccord).DureeClasse, Places(2));
  EXPECT_EQ(Base->FRelationServicePrevisionnelMatiereMEF->Get(lienDeplace).NumeroServicePrev, accord);
  EXPECT_FALSE(Base->FRelationServicePrevisionnelMatiereMEF->Existe(lienEnDouble));
  EXPECT_EQ(Base->FRelationServicePrevisionnelMatiereMEF->NumerosRelationsMatiereMEFDeServicePrevNumero(accord),
            (TCardinalDynArray{r0, r7, r7b, rFils}));
  EXPECT_EQ(Base->FCoursPrevisionnel->Get(cours).NumeroNiveau, 0u);
}

// A structure's discipline links of one genre, by rank, and all of them.
TEST_F(ConversionPrevisionnel, RelationsDisciplineDeStructureParGenre) {
  using G = TypeGenreStructure;
  const uint32_t s = StructurePRV(Niveau, 2, 1), autre = StructurePRV(Niveau, 1, 0);
  const uint32_t c2 = LienDiscipline(s, G::GS_Classe, 2), g1 = LienDiscipline(s, G::GS_Groupe, 1);
  const uint32_t c1 = LienDiscipline(s, G::GS_Classe, 1);
  LienDiscipline(autre, G::GS_Classe, 1);
  TCardinalDynArray liens{99};
  EXPECT_EQ(TRelationDisciplineStructurePRV::RemplirTableauRelationsDisciplineStructurePRVDeStructurePRVNumeroEtGenre(
                *Base.B, s, G::GS_Classe, liens),
            2u);
  EXPECT_EQ(liens, (TCardinalDynArray{c1, c2}));
  TRelationDisciplineStructurePRV::RemplirTableauRelationsDisciplineStructurePRVDeStructurePRVNumeroEtGenre(
      *Base.B, s, G::GS_Groupe, liens);
  EXPECT_EQ(liens, (TCardinalDynArray{g1}));
  EXPECT_EQ(TRelationDisciplineStructurePRV::RemplirTableauRelationsDisciplineStructurePRVDeStructurePRVNumeroEtGenre(
                *Base.B, 77, G::GS_Groupe, liens),
            0u);
  EXPECT_TRUE(liens.empty());
  // Whatever their genre, the other structure's left out.
  const EnsembleCardinal tous =
      TRelationDisciplineStructurePRV::EnsembleRelationsDisciplineStructurePRVDeStructurePRVNumero(*Base.B, s);
  EXPECT_EQ(tous.Count(), 3);
  EXPECT_TRUE(tous.Contains(c1) && tous.Contains(c2) && tous.Contains(g1));
  EXPECT_EQ(
      TRelationDisciplineStructurePRV::EnsembleRelationsDisciplineStructurePRVDeStructurePRVNumero(*Base.B, 77).Count(),
      0);
}

// Level structures: one whose level takes no MEF of its subject is deleted, one without subject-MEF
// relation (none to tie it to) too; the discipline links follow the declared counts: 3 classes with 5
// links lose the last two, 4 with 2 get ranks 3 and 4 with the discipline of the first subject-MEF
// relation, the groups likewise; a refused creation is a failed call.
TEST_F(ConversionPrevisionnel, ReparerStructuresPRV) {
  using G = TypeGenreStructure;
  const uint32_t discipline = Base.Article(*Base->FDiscipline, [](TypeDiscipline& d) { d.Nom = "D7"; });
  const uint32_t autreNiveau = Base.Article(*Base->FNiveau, [](TypeNiveau& n) { n.Libelle = "TLE"; });
  const uint32_t r1 = RelationMEF(), r2 = RelationMEF();
  for (uint32_t r : {r1, r2}) {
    TypeRelationMatiereMEF relation = Base->FRelationMatiereMEF->Get(r);
    relation.NumeroDiscipline = r == r1 ? discipline : 0;
    Base->FRelationMatiereMEF->ModifierArticle(r, relation);
  }
  RelationsNationales.MEFsDeMatiere[Matiere] = {MEF};
  const uint32_t horsNiveau = StructurePRV(autreNiveau, 1, 0);
  LienStructure(horsNiveau, r1);
  const uint32_t sansRelation = StructurePRV(Niveau, 1, 0);
  const uint32_t troisPourCinq = StructurePRV(Niveau, 3, 0);
  LienStructure(troisPourCinq, r1);
  std::vector<uint32_t> cinq;
  for (uint32_t i = 1; i <= 5; ++i) cinq.push_back(LienDiscipline(troisPourCinq, G::GS_Classe, i));
  const uint32_t quatrePourDeux = StructurePRV(Niveau, 4, 1);
  ASSERT_NE(quatrePourDeux, 0u);
  ASSERT_NE(troisPourCinq, 0u);
  LienStructure(quatrePourDeux, r2);
  LienStructure(quatrePourDeux, r1);
  LienDiscipline(quatrePourDeux, G::GS_Classe, 2);
  LienDiscipline(quatrePourDeux, G::GS_Classe, 1);
  TConversionPrevisionnelAvantV15 conversion(*Base.B, {});
  ASSERT_TRUE(conversion.Executer()) << conversion.Erreur();
  EXPECT_EQ(Journal.AppelsDe("StructurePRV."), (std::vector<std::string>{"StructurePRV.Supprimer " + N(horsNiveau),
                                                                         "StructurePRV.Supprimer " + N(sansRelation)}));
  const std::string d = N(discipline);
  const std::string q = N(quatrePourDeux);
  EXPECT_EQ(Journal.AppelsDe("DisciplineStructurePRV."),
            (std::vector<std::string>{"DisciplineStructurePRV.Creer " + q + " 3 " + d + " 0",
                                      "DisciplineStructurePRV.Creer " + q + " 4 " + d + " 0",
                                      "DisciplineStructurePRV.Creer " + q + " 1 " + d + " 1"}));
  // (the numbers of deleted links may be taken again by the links created)
  TCardinalDynArray restants;
  TRelationDisciplineStructurePRV::RemplirTableauRelationsDisciplineStructurePRVDeStructurePRVNumeroEtGenre(
      *Base.B, troisPourCinq, G::GS_Classe, restants);
  EXPECT_EQ(restants, (TCardinalDynArray{cinq[0], cinq[1], cinq[2]}));
  TRelationDisciplineStructurePRV::RemplirTableauRelationsDisciplineStructurePRVDeStructurePRVNumeroEtGenre(
      *Base.B, quatrePourDeux, G::GS_Classe, restants);
  EXPECT_EQ(restants.size(), 4u);
  Journal.Appels.clear();
  Journal.Refus = {"DisciplineStructurePRV.Creer"};
  TypeStructurePRV s = Base->FStructurePRV->Get(troisPourCinq);
  s.NombreGroupes = 2;
  Base->FStructurePRV->ModifierArticle(troisPourCinq, s);
  EXPECT_TRUE(conversion.Executer()) << conversion.Erreur();
  EXPECT_EQ(Journal.AppelsDe("DisciplineStructurePRV."),
            (std::vector<std::string>{"DisciplineStructurePRV.Creer " + N(troisPourCinq) + " 1 " + d + " 1",
                                      "DisciplineStructurePRV.Creer " + N(troisPourCinq) + " 2 " + d + " 1"}));
}

// The path with forecast classes, with the old tables of the read and doubles of every service it calls.
class ConversionClassesPrev : public ConversionPrevisionnel {
 protected:
  void SetUp() override {
    ConversionPrevisionnel::SetUp();
    Proxy<IServiceServicePrevisionnel>(&Services);
    Proxy<IServiceRelationServicesPrevisionnels>(&LiensServices);
    Proxy<IServiceRelationServicePrevisionnelMatiereMEF>(&LiensMEF);
    Proxy<IServiceRelationStructureServiceClassePrev>(&LiensStructures);
    Proxy<IServiceStructureClassePrev>(&StructuresClasse);
    Anciens.reset(Creer<TXiServiceClassePrev>());
    AnciensLiens.reset(Creer<TXiRelationServicesClassePrev>());
    AnciensMEF.reset(Creer<TXiRelationServiceClassePrevMatiereMef>());
    for (TXiClientServeur_* t : std::vector<TXiClientServeur_*>{Anciens.get(), AnciensLiens.get(), AnciensMEF.get()})
      t->InitialiserReferencement();
    Classe = ClassePrev(Niveau);
    Base.Article(*Base->FRelationClassePrevMef, [&](TypeRelationClassePrevMef& r) {
      r.NumeroClassePrev = Classe;
      r.NumeroMef = MEF;
      r.Effectif = 25;
    });
  }
  TAnciennesTablesPrevisionnel Anciennes() {
    TAnciennesTablesPrevisionnel a;
    a.ServicesClassePrev = Anciens.get();
    a.RelationsServicesClassePrev = AnciensLiens.get();
    a.RelationsServiceClassePrevMatiereMef = AnciensMEF.get();
    return a;
  }
  // An old class service of the class, known by its size.
  uint32_t Ancien(uint32_t AEffectif, TypeDuree ADuree) {
    TypeServiceClassePrev a{};
    a.Ident = ++FIdent;
    a.EstPere = true;
    a.NumeroClassePrev = Classe;
    a.NumeroMatiere = Matiere;
    a.Effectif = AEffectif;
    a.DureeClasse = ADuree;
    return Anciens->CreerArticle(a);
  }
  void AncienLien(uint32_t APere, uint32_t AFils) {
    TypeRelationServicesClassePrev l{};
    l.Ident = ++FIdent;
    l.NumeroServicePere = APere;
    l.NumeroServiceFils = AFils;
    AnciensLiens->CreerArticle(l);
  }
  void AncienLienMEF(uint32_t AService, uint32_t ARelation) {
    TypeRelationServiceClassePrevMatiereMef l{};
    l.Ident = ++FIdent;
    l.NumeroServiceClassePrev = AService;
    l.NumeroRelationMatiereMef = ARelation;
    AnciensMEF->CreerArticle(l);
  }
  // A current forecast service of the class; a father names itself, a son its father.
  uint32_t Service(uint32_t AEffectif, TypeDuree ADuree, uint32_t APere = 0) {
    const uint32_t s = Base.Article(*Base->FServicePrevisionnel, [&](TypeServicePrevisionnel& a) {
      a.EstPere = APere == 0;
      a.NumeroClassePrev = Classe;
      a.NumeroMatiere = Matiere;
      a.Effectif = AEffectif;
      a.DureeClasse = ADuree;
    });
    TypeServicePrevisionnel a = Base->FServicePrevisionnel->Get(s);
    a.NumeroServicePere = APere == 0 ? s : APere;
    Base->FServicePrevisionnel->ModifierArticle(s, a);
    if (APere != 0)
      Base.Article(*Base->FRelationServicesPrevisionnels, [&](TypeRelationServicesPrevisionnels& l) {
        l.NumeroServicePere = APere;
        l.NumeroServiceFils = s;
      });
    return s;
  }
  uint32_t LienMEF(uint32_t AService, uint32_t ARelation) {
    return Base.Article(*Base->FRelationServicePrevisionnelMatiereMEF,
                        [&](TypeRelationServicePrevisionnelMatiereMEF& l) {
                          l.NumeroServicePrev = AService;
                          l.NumeroRelationMatiereMEF = ARelation;
                        });
  }
  uint32_t StructureClasse(TypeGenreDureePrev AGenre, uint32_t ANombre, uint32_t ADiscipline = 0) {
    return Base.Article(*Base->FStructureClassePrev, [&](TypeStructureClassePrev& s) {
      s.GenreDuree = AGenre;
      s.NombreStructures = ANombre;
      s.NumeroDiscipline = ADiscipline;
      s.Effectif = 20;
    });
  }
  void LienStructure(uint32_t AStructure, uint32_t AService) {
    Base.Article(*Base->FRelationStructureServiceClassePrev, [&](TypeRelationStructureServiceClassePrev& l) {
      l.NumeroStructure = AStructure;
      l.NumeroService = AService;
    });
  }
  // The current father service of that size (0 when none).
  uint32_t PereDEffectif(uint32_t AEffectif) {
    for (uint32_t s : Base->FServicePrevisionnel->NumerosArticles()) {
      const TypeServicePrevisionnel a = Base->FServicePrevisionnel->Get(s);
      if (a.EstPere && a.Effectif == AEffectif) return s;
    }
    return 0;
  }
  uint32_t RelationDesactivee() {
    const uint32_t r = RelationMEF();
    TypeRelationMatiereMEF a = Base->FRelationMatiereMEF->Get(r);
    a.Desactivee = true;
    Base->FRelationMatiereMEF->ModifierArticle(r, a);
    return r;
  }

 public:
  TServicePrevEssai Services{Journal, *Base.B};
  TLienServicesEssai LiensServices{Journal, *Base.B};
  TLienServiceMEFEssai LiensMEF{Journal, *Base.B};
  TLienStructureServiceEssai LiensStructures{Journal, *Base.B};
  TStructureClasseEssai StructuresClasse{Journal, *Base.B};
  UniqueObjet<TXiServiceClassePrev> Anciens;
  UniqueObjet<TXiRelationServicesClassePrev> AnciensLiens;
  UniqueObjet<TXiRelationServiceClassePrevMatiereMef> AnciensMEF;
  uint32_t Classe = 0;

 private:
  uint32_t FIdent = 700000;
};

// One father per old class service, its record mapped field by field (durations by name and rounded to
// the place step; the old modality and reduced size dropped); the old links between services carried to
// the new ones (a father with two sons a grouping counting 2; a link to a son whose creation was refused
// dropped, its father's count unchanged); fathers that must have a son get one; the old subject-MEF links
// carried for the ancestors only; a service whose only link is to a deactivated relation deleted; the
// class-structure links re-keyed (one naming a service not converted dropped); the class's uncovered
// leaf relations given deactivated services (not the covered one, the mother, the deactivated one).
TEST_F(ConversionClassesPrev, ServicesRecreesDesServicesDeClasse) {
  const uint32_t d7 = Base.Article(*Base->FDiscipline, [](TypeDiscipline& d) { d.Nom = "D7"; });
  const uint32_t r1 = RelationMEF(), r2 = RelationMEF(), r3 = RelationDesactivee();
  const uint32_t mere = RelationMEF(), fille = RelationMEF(mere);
  Lien(mere, fille);
  // Whatever the current tables held goes.
  const uint32_t ancienCourant = Service(77, Places(1));
  const uint32_t o1 = Ancien(30, Places(1.5));
  {
    TypeServiceClassePrev a = Anciens->Get(o1);
    a.NumeroDiscipline = d7;
    a.NumeroModalite = 9;
    a.EffectifReduit = 12;
    a.DureeReduite = Places(2);
    a.DureeDedoublee = Places(0.5);
    a.ModaliteDElection = TypeModaliteDElection::Facultative;
    Anciens->ModifierArticle(o1, a);
  }
  const uint32_t o2 = Ancien(31, Places(1)), o3 = Ancien(32, Places(1));
  const uint32_t o4 = Ancien(99, Places(1)), o5 = Ancien(33, Places(1));
  const uint32_t o6 = Ancien(34, TypeDuree{});
  AncienLien(o1, o2);
  AncienLien(o1, o3);
  AncienLien(o5, o4);
  AncienLienMEF(o1, r1);
  AncienLienMEF(o2, r2);  // o2 is a son: no link of its own
  AncienLienMEF(o4, r2);
  AncienLienMEF(o5, r1);
  AncienLienMEF(o6, r3);
  const uint32_t st1 = StructureClasse(TypeGenreDureePrev::gdpClasse, 3);
  const uint32_t st2 = StructureClasse(TypeGenreDureePrev::gdpClasse, 3);
  LienStructure(st1, o5);
  LienStructure(st2, o4);
  Services.EffectifsRefuses = {99};

  TConversionOuverte conversion(*Base.B, Anciennes());
  ASSERT_TRUE(conversion.ConvertirServicesClassePrev());
  EXPECT_EQ(PereDEffectif(77), 0u);
  const uint32_t n1 = PereDEffectif(30), n2 = PereDEffectif(31), n3 = PereDEffectif(32), n5 = PereDEffectif(33);
  ASSERT_NE(n1 * n2 * n3 * n5, 0u);
  (void)ancienCourant;
  const TypeServicePrevisionnel s1 = Base->FServicePrevisionnel->Get(n1);
  EXPECT_TRUE(s1.EstPere);
  EXPECT_TRUE(s1.EstRegroupement);
  EXPECT_EQ(s1.NombreDeFils, 2u);
  EXPECT_EQ(s1.NumeroServicePere, n1);
  EXPECT_EQ(s1.NumeroDiscipline, d7);
  EXPECT_EQ(s1.NumeroClassePrev, Classe);
  EXPECT_EQ(s1.NumeroMatiere, Matiere);
  EXPECT_EQ(s1.DureeClasse, Places(1));
  EXPECT_EQ(s1.DureeDedoublee, Places(1));
  EXPECT_EQ(s1.DureeReduite, Places(2));
  EXPECT_EQ(s1.ModaliteDElection, TypeModaliteDElection::Facultative);
  EXPECT_FALSE(s1.CreationManuelle);
  EXPECT_EQ(s1.NumeroAlignementMatiere, 0u);
  EXPECT_EQ(Base->FServicePrevisionnel->Get(n2).NumeroServicePere, n1);
  const TypeServicePrevisionnel s5 = Base->FServicePrevisionnel->Get(n5);
  EXPECT_FALSE(s5.EstRegroupement);
  EXPECT_EQ(s5.NombreDeFils, 1u);    // its own son only
  EXPECT_EQ(PereDEffectif(34), 0u);  // its only relation is deactivated
  const std::string c = N(Classe);
  EXPECT_EQ(Journal.Appels, (std::vector<std::string>{"ServicePrev.CreerSurModele 30",
                                                      "ServicePrev.CreerSurModele 31",
                                                      "ServicePrev.CreerSurModele 32",
                                                      "ServicePrev.CreerSurModele 99",
                                                      "ServicePrev.CreerSurModele 33",
                                                      "ServicePrev.CreerSurModele 34",
                                                      "LienServices.Creer 30 31",
                                                      "ServicePrev.ModifierSurModele 30 fils 1",
                                                      "LienServices.Creer 30 32",
                                                      "ServicePrev.ModifierSurModele 30 fils 2",
                                                      "ServicePrev.CreerFils 31 0",
                                                      "ServicePrev.CreerFils 32 0",
                                                      "ServicePrev.CreerFils 33 0",
                                                      "LienServiceMEF.Creer 30 " + N(r1),
                                                      "LienServiceMEF.Creer 33 " + N(r1),
                                                      "LienServiceMEF.Creer 34 " + N(r3),
                                                      "ServicePrev.Supprimer 34",
                                                      "LienStructureService.Creer " + N(st1) + " " + N(n5),
                                                      "StructureClasse.CreerDeServicePrev 31 7",
                                                      "StructureClasse.CreerDeServicePrev 32 7",
                                                      "ServicePrev.CreerSelonRelation " + N(r2) + " " + c + " 1",
                                                      "ServicePrev.CreerSelonRelation " + N(fille) + " " + c + " 1"}));
  EXPECT_EQ(Base->FStructureClassePrev->Get(st1).NombreStructures, TXiStructureClassePrev::NombreStructuresParDefaut);
  EXPECT_FALSE(Base->FStructureClassePrev->Existe(st2));
  EXPECT_EQ(Base->FRelationStructureServiceClassePrev->NombreArticles(), 1u);
  EXPECT_EQ(Base->FRelationServicePrevisionnelMatiereMEF->NumerosRelationsMatiereMEFDeServicePrevNumero(n1),
            (TCardinalDynArray{r1}));
  EXPECT_TRUE(Base->FRelationServicePrevisionnelMatiereMEF->NumerosArticlesDeServicePrevNumero(n2).empty());
}

// A refused father-son link leaves the father as it was (no grouping, no son counted); a class-structure
// link is carried to the new service even when that service took the number of another old service whose
// link comes later (the first old service's creation refused, the next ones take its number).
TEST_F(ConversionClassesPrev, LienRefuseEtNumerosRepris) {
  const uint32_t r1 = RelationMEF();
  const uint32_t refuse = Ancien(99, Places(1));
  const uint32_t o1 = Ancien(30, Places(1)), o2 = Ancien(31, Places(1));
  AncienLien(o1, o2);
  AncienLienMEF(o1, r1);
  AncienLienMEF(o2, r1);
  const uint32_t st = StructureClasse(TypeGenreDureePrev::gdpClasse, 3);
  LienStructure(st, o2);
  LienStructure(st, o1);
  LienStructure(st, refuse);
  Services.EffectifsRefuses = {99};
  Journal.Refus = {"LienServices.Creer"};
  TConversionOuverte conversion(*Base.B, Anciennes());
  ASSERT_TRUE(conversion.ConvertirServicesClassePrev());
  const TypeServicePrevisionnel s1 = Base->FServicePrevisionnel->Get(PereDEffectif(30));
  EXPECT_FALSE(s1.EstRegroupement);
  EXPECT_EQ(s1.NombreDeFils, 1u);  // the son the father must have, not the refused link
  EXPECT_TRUE(Journal.AppelsDe("ServicePrev.ModifierSurModele").empty());
  const uint32_t n1 = PereDEffectif(30), n2 = PereDEffectif(31);
  EXPECT_EQ(n1, refuse);
  EXPECT_EQ(n2, o1);
  // A shared structure is split: one for each new service.
  EXPECT_EQ(Base->FRelationStructureServiceClassePrev->NumerosStructuresDeServiceNumero(n1).size(), 1u);
  EXPECT_EQ(Base->FRelationStructureServiceClassePrev->NumerosStructuresDeServiceNumero(n2).size(), 1u);
  EXPECT_EQ(Base->FRelationStructureServiceClassePrev->NombreArticles(), 2u);
}

// Class structures: one without service deleted; one of one service counted by its kind (2 when split,
// 4294967195 otherwise); one shared by several services split into one per service with no size, the
// first keeping the count (4294967195 read as 0), the others 0, every one 2 when split.
TEST_F(ConversionClassesPrev, StructuresClasseParService) {
  using G = TypeGenreDureePrev;
  constexpr uint32_t Defaut = TXiStructureClassePrev::NombreStructuresParDefaut;
  struct Cas {
    const char* Nom;
    G Genre;
    uint32_t Nombre;
    uint32_t Services;
    std::vector<uint32_t> Attendus;
    int32_t Effectif;
  };
  const std::vector<Cas> cas{
      {"partagée par trois", G::gdpClasse, 5, 3, {5, 0, 0}, -1},
      {"partagée dédoublée", G::gdpDedoublee, 5, 3, {2, 2, 2}, -1},
      {"partagée sans nombre", G::gdpReduite, Defaut, 2, {0, 0}, -1},
      {"seule réduite", G::gdpReduite, 5, 1, {Defaut}, 20},
      {"seule dédoublée", G::gdpDedoublee, 3, 1, {2}, 20},
      {"seule déjà juste", G::gdpClasse, Defaut, 1, {Defaut}, 20},
      {"sans service", G::gdpClasse, 5, 0, {}, 0},
  };
  const uint32_t d7 = Base.Article(*Base->FDiscipline, [](TypeDiscipline& d) { d.Nom = "D7"; });
  std::vector<std::vector<uint32_t>> services(cas.size());
  std::vector<uint32_t> structures;
  uint32_t effectif = 100;
  for (size_t i = 0; i < cas.size(); ++i) {
    structures.push_back(StructureClasse(cas[i].Genre, cas[i].Nombre, d7));
    for (uint32_t j = 0; j < cas[i].Services; ++j) {
      services[i].push_back(Service(++effectif, TypeDuree{}));  // no duration: no structure wanted
      LienStructure(structures[i], services[i].back());
    }
  }
  TConversionOuverte conversion(*Base.B, {});
  ASSERT_TRUE(conversion.ReparerStructuresClassePrev());
  for (size_t i = 0; i < cas.size(); ++i) {
    SCOPED_TRACE(cas[i].Nom);
    if (cas[i].Services == 0) {
      EXPECT_FALSE(Base->FStructureClassePrev->Existe(structures[i]));
      continue;
    }
    for (size_t j = 0; j < services[i].size(); ++j) {
      const TCardinalDynArray siennes =
          Base->FRelationStructureServiceClassePrev->NumerosStructuresDeServiceNumero(services[i][j]);
      ASSERT_EQ(siennes.size(), 1u);
      const TypeStructureClassePrev s = Base->FStructureClassePrev->Get(siennes[0]);
      EXPECT_EQ(s.NombreStructures, cas[i].Attendus[j]);
      EXPECT_EQ(s.Effectif, cas[i].Effectif);
      EXPECT_EQ(s.GenreDuree, cas[i].Genre);
      EXPECT_EQ(s.NumeroDiscipline, d7);
    }
  }
  // A shared structure is replaced (its number may be taken again): one structure per service in all.
  EXPECT_EQ(Base->FStructureClassePrev->NombreArticles(), 11u);
  EXPECT_EQ(Base->FRelationStructureServiceClassePrev->NombreArticles(), 11u);
  EXPECT_EQ(Journal.AppelsDe("StructureClasse.CreerSurModele").size(), 8u);
  EXPECT_TRUE(Journal.AppelsDe("StructureClasse.ModifierDiscipline").empty());
  EXPECT_TRUE(Journal.AppelsDe("StructureClasse.CreerDeServicePrev").empty());
}

// The structures of a service take one discipline: the first non-zero one, given to all when a later one
// differs (a zero included); a zero before it is no conflict. A service that must have structures and has
// none gets them for every kind; a grouping does not.
TEST_F(ConversionClassesPrev, DisciplinesDesStructuresDUnService) {
  const uint32_t d5 = Base.Article(*Base->FDiscipline, [](TypeDiscipline& d) { d.Nom = "D5"; });
  const uint32_t d7 = Base.Article(*Base->FDiscipline, [](TypeDiscipline& d) { d.Nom = "D7"; });
  struct Cas {
    const char* Nom;
    std::vector<uint32_t> Disciplines;
    std::vector<uint32_t> Attendues;
  };
  const std::vector<Cas> cas{
      {"0, 7, 7", {0, d7, d7}, {0, d7, d7}},
      {"7, 0", {d7, 0}, {d7, d7}},
      {"0, 7, 5", {0, d7, d5}, {d7, d7, d7}},
      {"7 seule", {d7}, {d7}},
  };
  std::vector<std::vector<uint32_t>> structures(cas.size());
  uint32_t effectif = 100;
  for (size_t i = 0; i < cas.size(); ++i) {
    const uint32_t service = Service(++effectif, TypeDuree{});
    for (uint32_t d : cas[i].Disciplines) {
      structures[i].push_back(
          StructureClasse(TypeGenreDureePrev::gdpClasse, TXiStructureClassePrev::NombreStructuresParDefaut, d));
      LienStructure(structures[i].back(), service);
    }
  }
  const uint32_t sansStructure = Service(50, Places(1));
  const uint32_t groupement = Service(51, Places(1));
  TypeServicePrevisionnel g = Base->FServicePrevisionnel->Get(groupement);
  g.EstRegroupement = true;
  Base->FServicePrevisionnel->ModifierArticle(groupement, g);
  TConversionOuverte conversion(*Base.B, {});
  ASSERT_TRUE(conversion.ReparerStructuresClassePrev());
  for (size_t i = 0; i < cas.size(); ++i) {
    SCOPED_TRACE(cas[i].Nom);
    std::vector<uint32_t> obtenues;
    for (uint32_t s : structures[i]) obtenues.push_back(Base->FStructureClassePrev->Get(s).NumeroDiscipline);
    EXPECT_EQ(obtenues, cas[i].Attendues);
  }
  EXPECT_EQ(Journal.AppelsDe("StructureClasse.ModifierDiscipline").size(), 5u);
  EXPECT_EQ(Journal.AppelsDe("StructureClasse.CreerDeServicePrev"),
            (std::vector<std::string>{"StructureClasse.CreerDeServicePrev 50 7"}));
  (void)sansStructure;
}

// Links of a class's services to relations of a MEF the class does not take, and links to deactivated
// relations, go; a service that must have links and has none left is deleted with its forecast course,
// it and its sons given back; a son needs no link. Deleting a service: its course first when it has
// one; a missing service is not deleted.
TEST_F(ConversionClassesPrev, ServicesSansRelationValide) {
  const uint32_t autreMEF = Base.Article(*Base->FMEF, [&](TypeMEF& m) { m.NumeroNiveau = Niveau; });
  const uint32_t valide = RelationMEF(), desactivee = RelationDesactivee();
  const uint32_t horsClasse = Base.Article(*Base->FRelationMatiereMEF, [&](TypeRelationMatiereMEF& r) {
    r.NumeroMatiere = Matiere;
    r.NumeroMEF = autreMEF;
  });
  const uint32_t garde = Service(40, Places(1));
  const uint32_t lienValide = LienMEF(garde, valide), lienHors = LienMEF(garde, horsClasse);
  const uint32_t perdu = Service(41, Places(1));
  const uint32_t filsPerdu = Service(42, Places(1), perdu);
  LienMEF(perdu, desactivee);
  const uint32_t cours =
      Base.Article(*Base->FCoursPrevisionnel, [&](TypeCoursPrevisionnel& c) { c.NumeroServicePrev = perdu; });
  TConversionOuverte conversion(*Base.B, {});
  EXPECT_EQ(conversion.SupprimerServicesSansRelationValide(), (std::set<uint32_t>{perdu, filsPerdu}));
  EXPECT_TRUE(Base->FRelationServicePrevisionnelMatiereMEF->Existe(lienValide));
  EXPECT_FALSE(Base->FRelationServicePrevisionnelMatiereMEF->Existe(lienHors));
  EXPECT_TRUE(Base->FServicePrevisionnel->Existe(garde));
  EXPECT_FALSE(Base->FServicePrevisionnel->Existe(perdu));
  EXPECT_EQ(ServicesPrev.Appels, (std::vector<std::string>{"CoursPrevisionnel.Supprimer " + N(cours)}));
  EXPECT_EQ(Journal.Appels, (std::vector<std::string>{"ServicePrev.Supprimer 41"}));

  Journal.Appels.clear();
  ServicesPrev.Appels.clear();
  EXPECT_TRUE(conversion.SupprimerServiceEtCoursPrev(garde));
  EXPECT_TRUE(ServicesPrev.Appels.empty());
  EXPECT_FALSE(conversion.SupprimerServiceEtCoursPrev(garde));
  EXPECT_EQ(Journal.Appels, (std::vector<std::string>{"ServicePrev.Supprimer 40"}));
  const uint32_t refuse = Service(43, Places(1));
  Journal.Refus = {"ServicePrev.Supprimer"};
  EXPECT_FALSE(conversion.SupprimerServiceEtCoursPrev(refuse));
}

// The path without forecast classes, with doubles of the course, alignment, teacher and class services.
class ConversionSansClassePrev : public ConversionClassesPrev {
 protected:
  void SetUp() override {
    ConversionClassesPrev::SetUp();
    Proxy<IServiceCoursPrevisionnel>(&CoursPrev);
    Proxy<IServiceAlignementPrevisionnel>(&Alignements);
    Proxy<IServiceProfesseurPrevisionnel>(&Postes);
    Proxy<IServiceClassePrev>(&Classes);
  }
  uint32_t Alignement() {
    return Base.Article(*Base->FAlignementPrevisionnel,
                        [&](TypeAlignementPrevisionnel& a) { a.NumeroMatiere = Matiere; });
  }
  uint32_t AlignementMatiere(uint32_t AAlignement) {
    return Base.Article(*Base->FAlignementMatierePrevisionnel, [&](TypeAlignementMatierePrevisionnel& a) {
      a.NumeroMatiere = Matiere;
      a.NumeroAlignementPrev = AAlignement;
    });
  }
  void Modifier(uint32_t AService, const std::function<void(TypeServicePrevisionnel&)>& AModifier) {
    TypeServicePrevisionnel service = Base->FServicePrevisionnel->Get(AService);
    AModifier(service);
    Base->FServicePrevisionnel->ModifierArticle(AService, service);
  }
  uint32_t Cours(uint32_t AService, uint32_t AAlignement, std::vector<std::pair<uint32_t, TypeDuree>> ACompositions) {
    return Base.Article(*Base->FCoursPrevisionnel, [&](TypeCoursPrevisionnel& c) {
      c.NumeroServicePrev = AService;
      c.NumeroAlignementPrev = AAlignement;
      for (const auto& [nombre, duree] : ACompositions) {
        TypeCompositionCoursPrev composition;
        composition.NombreCours = nombre;
        composition.DureeCours = duree;
        c.ListeCompositions.Add(composition);
      }
    });
  }
  uint32_t AutreClasse() {
    const uint32_t c = ClassePrev(Niveau);
    Base.Article(*Base->FRelationClassePrevMef, [&](TypeRelationClassePrevMef& r) {
      r.NumeroClassePrev = c;
      r.NumeroMef = MEF;
    });
    return c;
  }

 public:
  TCoursPrevEssai CoursPrev{Journal, *Base.B};
  TAlignementPrevEssai Alignements{Journal, *Base.B};
  TProfPrevEssai Postes{Journal, *Base.B};
  TClassePrevEssai Classes{Journal, *Base.B};
};

// Forecast courses: one without service and alignment, one of no duration, one of an alignment that no
// service uses (though it has a service) go; a whole number of places is kept, a length that is not is
// rounded to the place step (a composition of no course left as it is); the teachers of a course get its
// weighted yearly duration; a course without alignment whose service must have one gets it.
TEST_F(ConversionSansClassePrev, CoursPrevisionnels) {
  const uint32_t pere = Service(9, Places(2));
  const uint32_t fils = Service(10, Places(1), pere);
  const uint32_t aligne = Service(11, Places(1), pere);
  const uint32_t al = Alignement(), alVide = Alignement();
  const uint32_t am = AlignementMatiere(al);
  Modifier(aligne, [&](TypeServicePrevisionnel& s) { s.NumeroAlignementMatiere = am; });
  const uint32_t poste = Base.Article(*Base->FProfesseurPrevisionnel,
                                      [&](TypeProfesseurPrevisionnel& p) { p.NumeroAlignementMatiere = am; });
  const uint32_t rien = Cours(0, 0, {{1, Places(1)}});
  const uint32_t nul = Cours(pere, 0, {});
  const uint32_t vide = Cours(fils, alVide, {{1, Places(1)}});
  const uint32_t entier = Cours(0, al, {{2, Places(1)}});
  const uint32_t fraction = Cours(fils, 0, {{1, Places(1.5)}, {0, Places(2.5)}});
  TConversionOuverte conversion(*Base.B, {});
  conversion.ReparerCoursPrevisionnels();
  for (uint32_t c : {rien, nul, vide}) EXPECT_FALSE(Base->FCoursPrevisionnel->Existe(c)) << c;
  const TypeCoursPrevisionnel e = Base->FCoursPrevisionnel->Get(entier);
  ASSERT_EQ(e.ListeCompositions.Count(), 1);
  EXPECT_EQ(e.ListeCompositions.GetItem(0).DureeCours, Places(1));
  const TypeCoursPrevisionnel f = Base->FCoursPrevisionnel->Get(fraction);
  ASSERT_EQ(f.ListeCompositions.Count(), 2);
  std::vector<std::pair<uint32_t, TypeDuree>> compositions;
  for (const TypeCompositionCoursPrev& c : f.ListeCompositions) compositions.emplace_back(c.NombreCours, c.DureeCours);
  std::sort(compositions.begin(), compositions.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  EXPECT_EQ(compositions[0].second, Places(2.5));
  EXPECT_EQ(compositions[1].second, Places(1));
  const std::string minutes = N(static_cast<uint32_t>(std::lround(Places(2).EnJours() * 1440)));
  EXPECT_EQ(Journal.Appels,
            (std::vector<std::string>{"ProfPrev.InitialiserDureeTableau " + N(poste) + " / " + minutes + "min / 1",
                                      "ServicePrev.CreerAlignement 10"}));
}

// The old services take the class recorded for their name (their structures created when they must have
// them) or go (no class, a class that does not exist); a service the classes created on the same relation
// and class as an old one goes, not one of another class; uncovered relations of the classes' MEFs get
// services; the fathers the classes created are deactivated up to the first father already deactivated.
TEST_F(ConversionSansClassePrev, ClassesDonneesAuxServices) {
  const uint32_t r1 = RelationMEF(), r2 = RelationMEF();
  const uint32_t autre = AutreClasse();
  const uint32_t s1 = Service(60, Places(1)), s2 = Service(61, Places(1)), s3 = Service(62, Places(1));
  for (uint32_t s : {s1, s2, s3}) {
    Modifier(s, [](TypeServicePrevisionnel& a) { a.NumeroClassePrev = 0; });
    LienMEF(s, r1);
  }
  std::map<uint32_t, uint32_t> classes{{Base->FServicePrevisionnel->Get(s1).Ident, Classe},
                                       {Base->FServicePrevisionnel->Get(s3).Ident, 999}};
  const std::set<uint32_t> anciens{s1, s2, s3};
  // Made by the classes: a duplicate of s1, a father on another relation, a deactivated father and a father
  // of the other class.
  const uint32_t n1 = Service(63, TypeDuree{}), n3 = Service(64, TypeDuree{}), nDes = Service(65, TypeDuree{});
  const uint32_t n2 = Service(66, TypeDuree{});
  LienMEF(n1, r1);
  LienMEF(n3, r2);
  LienMEF(nDes, r1);
  LienMEF(n2, r1);
  Modifier(nDes, [&](TypeServicePrevisionnel& a) {
    a.NumeroClassePrev = autre;
    a.Desactive = true;
  });
  Modifier(n2, [&](TypeServicePrevisionnel& a) { a.NumeroClassePrev = autre; });
  TAnciennesTablesPrevisionnel anciennes;
  anciennes.NumeroClassePrevDeService = [&](uint32_t AIdent) { return classes.count(AIdent) ? classes[AIdent] : 0; };
  TConversionOuverte conversion(*Base.B, anciennes);
  conversion.AffecterClassesAuxServices(anciens);
  EXPECT_EQ(Journal.Appels, (std::vector<std::string>{
                                "ServicePrev.ModifierSurModele 60 fils 0", "StructureClasse.CreerDeServicePrev 60 7",
                                "ServicePrev.Supprimer 61", "ServicePrev.Supprimer 62", "ServicePrev.Supprimer 63",
                                "ServicePrev.CreerSelonRelation " + N(r2) + " " + N(autre) + " 1",
                                "ServicePrev.ModifierDesactive 64 1"}));
  EXPECT_EQ(Base->FServicePrevisionnel->Get(s1).NumeroClassePrev, Classe);
  EXPECT_FALSE(Base->FServicePrevisionnel->Get(n2).Desactive);
}

// Every service: its default size (a father's size corrected and its count of sons both kept), a father's
// count of sons, its son when it has none, its course and alignment gone; a son that must have an
// alignment gets one; a deactivated son loses its alignment and gets its course.
TEST_F(ConversionSansClassePrev, ServicesRepares) {
  const uint32_t r1 = RelationMEF();
  const uint32_t al = Alignement(), al2 = Alignement();
  const uint32_t am = AlignementMatiere(al), am2 = AlignementMatiere(al2);
  const uint32_t pere = Service(70, Places(2));
  LienMEF(pere, r1);
  const uint32_t actif = Service(25, Places(1), pere), desactive = Service(25, Places(1), pere);
  Modifier(pere, [&](TypeServicePrevisionnel& s) {
    s.NombreDeFils = 5;
    s.NumeroAlignementMatiere = am;
  });
  Modifier(desactive, [&](TypeServicePrevisionnel& s) {
    s.Desactive = true;
    s.NumeroAlignementMatiere = am2;
  });
  const uint32_t seul = Service(0, Places(1));
  const uint32_t coursPere = Cours(0, al, {{1, Places(1)}});  // a father's course is found through its alignment
  TConversionOuverte conversion(*Base.B, {});
  conversion.ReparerServicesPrevisionnels();
  EXPECT_EQ(Journal.Appels,
            (std::vector<std::string>{"ServicePrev.ModifierEffectif 70 25", "CoursPrev.Supprimer " + N(coursPere),
                                      "AlignementPrev.Supprimer " + N(al), "ServicePrev.CreerAlignement 25",
                                      "AlignementPrev.Supprimer " + N(al2), "CoursPrev.CreerPourService 25 0",
                                      "ServicePrev.CreerFils 0 0"}));
  const TypeServicePrevisionnel p = Base->FServicePrevisionnel->Get(pere);
  EXPECT_EQ(p.Effectif, 25u);
  EXPECT_EQ(p.NombreDeFils, 2u);
  EXPECT_EQ(p.NumeroAlignementMatiere, 0u);
  EXPECT_EQ(Base->FServicePrevisionnel->Get(desactive).NumeroAlignementMatiere, 0u);
  EXPECT_EQ(Base->FServicePrevisionnel->Get(seul).NombreDeFils, 1u);
  (void)actif;
}

// The whole path: forecast teachers from the old teacher-alignment links (the new one locked on the old
// teacher), the services that the classes imply created deactivated, alignments no service uses deleted
// in one call, a subject alignment without teacher given one; the path answers whether the classes were
// made.
TEST_F(ConversionSansClassePrev, CheminComplet) {
  const uint32_t r1 = RelationMEF();
  const uint32_t prof = Prof();
  const uint32_t al = Alignement(), alVide = Alignement(), al3 = Alignement();
  const uint32_t am = AlignementMatiere(al), am3 = AlignementMatiere(al3);
  const uint32_t pere = Service(25, Places(2));
  LienMEF(pere, r1);
  const uint32_t fils = Service(25, Places(1), pere);
  Modifier(fils, [&](TypeServicePrevisionnel& s) { s.NumeroAlignementMatiere = am; });
  Modifier(pere, [&](TypeServicePrevisionnel& s) { s.NombreDeFils = 1; });
  const uint32_t cours = Cours(0, al, {{1, Places(1)}});
  UniqueObjet<TXiRelationAlignementMatiere> anciensProfs(Creer<TXiRelationAlignementMatiere>());
  anciensProfs->InitialiserReferencement();
  for (uint32_t a : {am, am3}) {
    TypeRelationAlignementMatiere r{};
    r.Ident = 900 + a;
    r.NumeroProfesseur = prof;
    r.NumeroAlignementMatiere = a;  // am3: no service uses it
    anciensProfs->CreerArticle(r);
  }
  TAnciennesTablesPrevisionnel anciennes;
  anciennes.RelationsAlignementMatiere = anciensProfs.get();
  const std::set<uint32_t> idents{Base->FServicePrevisionnel->Get(pere).Ident,
                                  Base->FServicePrevisionnel->Get(fils).Ident};
  anciennes.NumeroClassePrevDeService = [&](uint32_t AIdent) { return idents.count(AIdent) ? Classe : 0; };
  for (bool refus : {false, true}) {
    SCOPED_TRACE(refus);
    Journal.Appels.clear();
    Journal.Refus.clear();
    if (refus) Journal.Refus = {"ClassePrev.CreerAPartirDesClasses"};
    TConversionOuverte conversion(*Base.B, anciennes);
    EXPECT_EQ(conversion.ReparerServicesSansClassePrev(), !refus);
    const std::vector<std::string> attendu{"ServicePrev.ForcerDesactivation 1", "ClassePrev.CreerAPartirDesClasses",
                                           "ServicePrev.ForcerDesactivation 0"};
    std::vector<std::string> classes;
    for (const std::string& appel : Journal.Appels)
      if (appel.rfind("ServicePrev.Forcer", 0) == 0 || appel.rfind("ClassePrev.", 0) == 0) classes.push_back(appel);
    EXPECT_EQ(classes, attendu);
    if (refus) continue;
    const std::vector<std::string> postes = Journal.AppelsDe("ProfPrev.");
    ASSERT_EQ(postes.size(), 3u);
    EXPECT_EQ(postes[0], "ProfPrev.Creer " + N(am) + " " + N(cours) + " " + N(prof));
    EXPECT_EQ(postes[1].rfind("ProfPrev.ModifierChangementEtat ", 0), 0u);
    EXPECT_NE(postes[1].find(" 1 2 0 " + N(prof)), std::string::npos);
    EXPECT_EQ(postes[2], "ProfPrev.Creer " + N(am3) + " 0 0");
    EXPECT_EQ(Journal.AppelsDe("AlignementPrev."),
              (std::vector<std::string>{"AlignementPrev.SupprimerTableau " + N(alVide) + " " + N(al3) + " / 1"}));
  }
}

}  // namespace NV_FICHIER
}  // namespace nv
