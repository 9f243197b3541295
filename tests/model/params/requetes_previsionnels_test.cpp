// The forecast queries: annualised durations (fortnightly halves, split doubles, a zero count adds
// nothing, the service's weighting), the default headcount of a service (zero as soon as one subject-MEF
// relation is taken by part of its MEF), the level of an alignment, a forecast teacher without alignment
// or children, the forecast course of a service with or without a subject alignment, the structure
// matching a subject-MEF relation.
#include "model/params/requetes_previsionnels.h"

#include <gtest/gtest.h>

#include "model/params/support/base_zyv_essai.h"
#include "model/shared/table_drv_discipline.h"
#include "model/shared/table_drv_matiere.h"
#include "model/shared/table_drv_niveau.h"
#include "model/timetable/table_zyv_alignement_previsionnel.h"
#include "model/timetable/table_zyv_cours_previsionnel.h"
#include "model/timetable/table_zyv_mef.h"
#include "model/timetable/table_zyv_ponderation.h"
#include "model/timetable/table_zyv_professeur_previsionnel.h"
#include "model/timetable/table_zyv_relation_classe_prev_mef.h"
#include "model/timetable/table_zyv_service_previsionnel.h"

namespace nv::test {
namespace NV_FICHIER {

// TypeDuree counts in days, so hours are divided by 24 here and the tests multiply EnJours() by 24
// to read them back: 1.5 h is stored as 0.0625 day.
TypeDuree Heures(double AHeures) { return TypeDuree::Create(AHeures / 24); }

// The builders below create one record and return its number, which later calls use as a link; 0
// stands for no link. Levels are bare numbers with no level record behind them.
class RequetesPrevisionnels : public ::testing::Test {
 protected:
  TRequetesPrevisionnels& Requetes() { return *base->FRequetesPrevisionnels; }

  uint32_t ClassePrev(uint32_t ANiveau) {
    return base.Creer(base->FClassePrev, [&](TypeClassePrev& c) {
      c.Nom = "K" + std::to_string(base.FIdent);
      c.NumeroNiveau = ANiveau;
    });
  }
  uint32_t Matiere() {
    return base.Creer(base->FMatiere, [&](TypeMatiere& m) {
      m.Code = "M" + std::to_string(base.FIdent);
      m.Libelle = "Matiere " + std::to_string(base.FIdent);
    });
  }
  // The service gets a fresh subject, created before the service itself so that the two creations
  // do not nest. DefaultDiscipline relies on this: giving one service's subject a discipline must
  // not touch another service.
  uint32_t Service(uint32_t AClasse, uint32_t AAlignementMatiere = 0, uint32_t AEffectif = 0) {
    const uint32_t matiere = Matiere();
    return base.Creer(base->FServicePrevisionnel, [&](TypeServicePrevisionnel& s) {
      s.NumeroClassePrev = AClasse;
      s.NumeroMatiere = matiere;
      s.NumeroAlignementMatiere = AAlignementMatiere;
      s.Effectif = AEffectif;
    });
  }
  // The subject made here belongs to the subject alignment and differs from the subjects of the
  // services attached to it, so a test can tell which of the two a query read.
  uint32_t AlignementMatiere(uint32_t AAlignement) {
    const uint32_t matiere = Matiere();
    return base.Creer(base->FAlignementMatierePrevisionnel, [&](TypeAlignementMatierePrevisionnel& a) {
      a.NumeroMatiere = matiere;
      a.NumeroAlignementPrev = AAlignement;
    });
  }
  uint32_t Alignement() {
    const uint32_t matiere = Matiere();
    return base.Creer(base->FAlignementPrevisionnel, [&](TypeAlignementPrevisionnel& a) { a.NumeroMatiere = matiere; });
  }

  // GoogleTest builds a new fixture for each test, so no record passes from one test to the next.
  // The tests use 999 as the number of a missing record, so a test must not create enough records
  // to reach it.
  TBaseZyvEssai base;
};

TEST_F(RequetesPrevisionnels, AnnualisedDurations) {
  struct Cas {
    const char* Nom;
    std::vector<TypeCompositionCoursPrev> Compositions;
    double Heures;
  };
  // A composition reads: count, duration, fortnightly, split. Fortnightly halves and split
  // doubles, so the first case is 2 x 1 h / 2 = 1 h plus 1 x 1.5 h x 2 = 3 h, 4 h in all. In the
  // third the two cancel out: 3 x 1 h stays 3 h.
  const Cas cas[] = {
      {"fortnightly and split", {{2, Heures(1), true, false}, {1, Heures(1.5), false, true}}, 4},
      {"zero count adds nothing", {{0, Heures(3), false, false}, {1, Heures(2), false, false}}, 2},
      {"fortnightly and split together", {{3, Heures(1), true, true}}, 3},
      {"empty", {}, 0},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    TypeCoursPrevisionnel cours{};
    for (const auto& composition : c.Compositions) cours.ListeCompositions.Add(composition);
    // The overload taking a record works on a course that was never stored. The tolerance absorbs
    // the rounding of the conversion from hours to days and back.
    EXPECT_NEAR(Requetes().DureeAnnualise(cours, false).EnJours() * 24, c.Heures, 1e-9);
  }
  // Weighted by the weighting of the course's service; a course that does not exist gives zero.
  const uint32_t ponderation = base.Creer(base->FPonderation, [](TypePonderation& p) {
    p.Numerateur = 3;
    p.Denominateur = 2;
  });
  const uint32_t service = Service(ClassePrev(1));
  // This is a copy, so the weighting reaches the table only through ModifierArticle below.
  TypeServicePrevisionnel s = base->FServicePrevisionnel->GetArticle(service)->FContenu;
  s.NumeroPonderation = ponderation;
  base->FServicePrevisionnel->ModifierArticle(service, s);
  // Same compositions as the first case above, hence 4 h unweighted; the 3/2 weighting of the
  // service brings it to 6 h.
  const uint32_t cours = base.Creer(base->FCoursPrevisionnel, [&](TypeCoursPrevisionnel& c) {
    c.NumeroServicePrev = service;
    c.ListeCompositions.Add({2, Heures(1), true, false});
    c.ListeCompositions.Add({1, Heures(1.5), false, true});
  });
  EXPECT_NEAR(Requetes().DureeAnnualise(cours, false).EnJours() * 24, 4, 1e-9);
  EXPECT_NEAR(Requetes().DureeAnnualise(cours, true).EnJours() * 24, 6, 1e-9);
  EXPECT_EQ(Requetes().DureeAnnualise(999, true).EnJours(), 0);
  EXPECT_EQ(Requetes().NumeroCoursPrevisionnelDeServicePrev(service), cours);
}

// The default headcount adds up what the class sends to each MEF linked to the service, provided
// each linked relation takes its whole MEF. A service is at full headcount when its own headcount
// equals that default.
TEST_F(RequetesPrevisionnels, DefaultHeadcountOfAService) {
  auto mef = [&](uint32_t AEffectif) {
    return base.Creer(base->FMEF, [&](TypeMEF& m) {
      m.Code = "F" + std::to_string(base.FIdent);
      m.EffectifMEF = AEffectif;
    });
  };
  const uint32_t mef1 = mef(30), mef2 = mef(20);
  const uint32_t classe = ClassePrev(1);
  // The class's share of a MEF, as opposed to the MEF's total: 12 of 30 and 8 of 20.
  auto effectifDansMEF = [&](uint32_t AMEF, uint32_t AEffectif) {
    base.Creer(base->FRelationClassePrevMef, [&](TypeRelationClassePrevMef& r) {
      r.NumeroClassePrev = classe;
      r.NumeroMef = AMEF;
      r.Effectif = AEffectif;
    });
  };
  effectifDansMEF(mef1, 12);
  effectifDansMEF(mef2, 8);
  const uint32_t matiere = Matiere();
  // A relation takes its whole MEF when its headcount equals EffectifMEF. Its subject is not the
  // one of the services below: lier alone ties the two together.
  auto relation = [&](uint32_t AMEF, uint32_t AEffectif) {
    return base.Creer(base->FRelationMatiereMEF, [&](TypeRelationMatiereMEF& r) {
      r.NumeroMatiere = matiere;
      r.NumeroMEF = AMEF;
      r.Effectif = AEffectif;
    });
  };
  auto lier = [&](uint32_t AService, uint32_t ARelation) {
    base.Creer(base->FRelationServicePrevisionnelMatiereMEF, [&](TypeRelationServicePrevisionnelMatiereMEF& l) {
      l.NumeroServicePrev = AService;
      l.NumeroRelationMatiereMEF = ARelation;
    });
  };
  const uint32_t complet = Service(classe, 0, 20), partiel = Service(classe, 0, 20), sansRelation = Service(classe);
  // partie2 takes 15 of the 20 pupils of mef2, which makes it the partial one.
  const uint32_t toute1 = relation(mef1, 30), toute2 = relation(mef2, 20), partie2 = relation(mef2, 15);
  lier(complet, toute1);
  lier(complet, toute2);
  lier(partiel, toute1);
  lier(partiel, partie2);

  // 12 + 8 = 20, the class's shares, not the 30 + 20 of the relations.
  EXPECT_EQ(Requetes().ValeurEffectifParDefautDeService(complet), 20u);
  EXPECT_TRUE(Requetes().LeServiceEstEnEffectifComplet(complet));
  // One partial relation cancels the whole sum: the result is 0, not the 12 of the complete
  // relation, and so differs from the service's own 20.
  EXPECT_EQ(Requetes().ValeurEffectifParDefautDeService(partiel), 0u);
  EXPECT_FALSE(Requetes().LeServiceEstEnEffectifComplet(partiel));
  EXPECT_EQ(Requetes().ValeurEffectifParDefautDeService(sansRelation), 0u);
  EXPECT_TRUE(Requetes().LeServiceEstEnEffectifComplet(sansRelation));  // its headcount is 0 too
  EXPECT_EQ(Requetes().ValeurEffectifParDefautDeService(999), 0u);
  // A missing service also has a default of 0, yet it is not at full headcount, unlike the
  // existing service without relation.
  EXPECT_FALSE(Requetes().LeServiceEstEnEffectifComplet(999));
  EXPECT_EQ(Requetes().EnsembleServicesDEffectifCompletDeClassePrevNumero(classe).ToArray(),
            (TCardinalDynArray{complet, sansRelation}));
}

// The level is found by going from the alignment to its subject alignments, their services and the
// classes of these. It is returned when all the classes found share it.
TEST_F(RequetesPrevisionnels, LevelOfAnAlignment) {
  const uint32_t troisiemeA = ClassePrev(3), troisiemeB = ClassePrev(3), quatrieme = ClassePrev(4);
  const uint32_t homogene = Alignement(), mixte = Alignement(), vide = Alignement(), sansClasse = Alignement();
  const uint32_t h = AlignementMatiere(homogene), m = AlignementMatiere(mixte), s = AlignementMatiere(sansClasse);
  Service(troisiemeA, h);
  Service(troisiemeB, h);
  Service(999, h);  // a missing class is skipped
  Service(troisiemeA, m);
  Service(quatrieme, m);
  Service(999, s);
  EXPECT_EQ(Requetes().NiveauDeLAlignementPrevNumero(homogene), 3u);
  EXPECT_EQ(Requetes().NiveauDeLAlignementPrevNumero(mixte), 0u);
  EXPECT_EQ(Requetes().NiveauDeLAlignementPrevNumero(vide), 0u);
  // With a service but no existing class the result is 0xFFFFFFFF, not the 0 given for mixed
  // levels or for an alignment without subject alignment. A caller that tests for 0 alone would
  // take it for a level.
  EXPECT_EQ(Requetes().NiveauDeLAlignementPrevNumero(sansClasse), 0xFFFFFFFFu);
  // The list of classes keeps the missing 999; the skipping belongs to the level query.
  EXPECT_EQ(Requetes().NumerosClassesPrevDAlignementMatiere(h), (TCardinalDynArray{troisiemeA, troisiemeB, 999}));
}

TEST_F(RequetesPrevisionnels, ForecastTeachersClassesLevelsAndSubjects) {
  const uint32_t classe3 = ClassePrev(3), classe4 = ClassePrev(4);
  const uint32_t alignement = Alignement();
  const uint32_t a1 = AlignementMatiere(alignement), a2 = AlignementMatiere(alignement);
  // The level 4 class goes to the first subject alignment and the level 3 class to the second, so
  // the order of the links is the reverse of the sorted order expected below.
  Service(classe4, a1);
  Service(classe3, a2);
  const uint32_t prof = base.Professeur();
  auto professeurPrev = [&](uint32_t AAlignementMatiere, uint32_t ASouhaite = 0) {
    return base.Creer(base->FProfesseurPrevisionnel, [&](TypeProfesseurPrevisionnel& p) {
      p.NumeroAlignementMatiere = AAlignementMatiere;
      p.NumeroProfSouhaite = ASouhaite;
    });
  };
  const uint32_t seul = professeurPrev(0);
  EXPECT_TRUE(Requetes().NumerosClassesPrevDeProfesseurPrevisionnel(seul).empty());
  EXPECT_TRUE(Requetes().NumerosNiveauxDeProfesseurPrevisionnel(seul).empty());
  // Without alignment or children the classes and levels are empty, but the subjects hold a single
  // 0.
  EXPECT_EQ(Requetes().NumerosMatieresDeProfesseurPrevisionnel(seul), (TCardinalDynArray{0}));

  // A father with two children (and a link back to itself, followed once).
  const uint32_t pere = professeurPrev(0), fils1 = professeurPrev(a1, prof), fils2 = professeurPrev(a2);
  // The bindings are named again in the capture because C++17 does not let a lambda capture
  // structured bindings directly.
  for (auto [p, f] : {std::pair{pere, fils1}, std::pair{pere, fils2}, std::pair{fils2, pere}})
    base.Creer(base->FRelationProfesseurPrevisionnel, [&, &p = p, &f = f](TypeRelationProfesseurPrevisionnel& r) {
      r.NumeroPere = p;
      r.NumeroFils = f;
    });
  const uint32_t plusPetite = std::min(classe3, classe4), plusGrande = std::max(classe3, classe4);
  EXPECT_EQ(Requetes().NumerosClassesPrevDeProfesseurPrevisionnel(pere), (TCardinalDynArray{plusPetite, plusGrande}));
  EXPECT_EQ(Requetes().NumerosNiveauxDeProfesseurPrevisionnel(pere), (TCardinalDynArray{3, 4}));
  const uint32_t m1 = base->FAlignementMatierePrevisionnel->GetArticle(a1)->FContenu.NumeroMatiere;
  const uint32_t m2 = base->FAlignementMatierePrevisionnel->GetArticle(a2)->FContenu.NumeroMatiere;
  // The father's subjects are those of its children's subject alignments; having no alignment
  // itself, it adds no 0 here.
  EXPECT_EQ(Requetes().NumerosMatieresDeProfesseurPrevisionnel(pere),
            (TCardinalDynArray{std::min(m1, m2), std::max(m1, m2)}));

  // The wish is carried by fils1, whose alignment a1 leads to the level 4 class. Level 3 is
  // reached only through its sibling fils2, which wishes for nobody.
  EXPECT_TRUE(Requetes().IlExisteUnProfSouhaiteDuNiveau(prof, 4));
  EXPECT_FALSE(Requetes().IlExisteUnProfSouhaiteDuNiveau(prof, 3));
  EXPECT_FALSE(Requetes().IlExisteUnProfSouhaiteDuNiveau(base.Professeur(), 4));

  const uint32_t cours =
      base.Creer(base->FCoursPrevisionnel, [&](TypeCoursPrevisionnel& c) { c.NumeroAlignementPrev = alignement; });
  // The teachers come from the subject alignments a1 and a2 of the course's alignment; the father,
  // attached to neither, is not listed.
  EXPECT_EQ(Requetes().NumerosProfesseursPrevisionnelDeCoursPrevisionnelNumero(cours),
            (TCardinalDynArray{fils1, fils2}));
  // A service of a subject alignment has the course of no service and that alignment.
  const uint32_t service = base->FServicePrevisionnel->NumerosArticlesDAlignementMatiereNumero(a1).front();
  EXPECT_EQ(Requetes().NumeroCoursPrevisionnelDeServicePrev(service), cours);
  EXPECT_EQ(Requetes().NumeroCoursPrevisionnelDeServicePrev(999), 0u);
}

TEST_F(RequetesPrevisionnels, DefaultDiscipline) {
  auto discipline = [&]() {
    return base.Creer(base->FDiscipline, [&](TypeDiscipline& d) { d.Nom = "D" + std::to_string(base.FIdent); });
  };
  const uint32_t d1 = discipline(), d2 = discipline();
  // Sets the discipline on the service's own subject, which no other service shares.
  auto matiereDe = [&](uint32_t AService, uint32_t ADiscipline) {
    const uint32_t matiere = base->FServicePrevisionnel->GetArticle(AService)->FContenu.NumeroMatiere;
    TypeMatiere m = base->FMatiere->GetArticle(matiere)->FContenu;
    m.NumeroDiscipline = ADiscipline;
    base->FMatiere->ModifierArticle(matiere, m);
  };
  const uint32_t classe = ClassePrev(1), alignement = Alignement();
  const uint32_t commun = AlignementMatiere(alignement), differents = AlignementMatiere(alignement);
  matiereDe(Service(classe, commun), d1);
  matiereDe(Service(classe, commun), d1);
  matiereDe(Service(classe, differents), d1);
  matiereDe(Service(classe, differents), d2);
  // d1 can come only from the services' subjects, since the subject of the alignment itself is
  // given no discipline here. Services that disagree, d1 against d2, give 0, as does a missing
  // alignment.
  EXPECT_EQ(Requetes().GetNumeroDisciplineParDefaut(0, commun), d1);
  EXPECT_EQ(Requetes().GetNumeroDisciplineParDefaut(0, differents), 0u);
  EXPECT_EQ(Requetes().GetNumeroDisciplineParDefaut(0, 999), 0u);
}

}  // namespace NV_FICHIER
}  // namespace nv::test
