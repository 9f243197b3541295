// The forecast classes' MEFs with their headcounts, and the services' subject-MEF relations: the
// conformity of a service to a relation, and the choice of the service of a class that takes a new
// relation.
#include <gtest/gtest.h>

#include <vector>

#include "model/shared/table_drv_discipline.h"
#include "model/shared/table_drv_matiere.h"
#include "model/shared/table_drv_niveau.h"
#include "model/timetable/support/previsionnel_essai.h"
#include "model/timetable/table_zyv_mef.h"
#include "model/timetable/table_zyv_relation_classe_prev_mef.h"
#include "model/timetable/table_zyv_service_previsionnel.h"
#include "model/timetable/types_cours.h"

namespace nv::test {
namespace NV_FICHIER {

class MEFPrevisionnel : public PrevisionnelEssai {
 protected:
  TXiRelationServicePrevisionnelMatiereMEF& Liens() { return *B->FRelationServicePrevisionnelMatiereMEF; }
  uint32_t Lier(uint32_t AService, uint32_t ARelation) {
    TypeRelationServicePrevisionnelMatiereMEF lien{};
    lien.NumeroServicePrev = AService;
    lien.NumeroRelationMatiereMEF = ARelation;
    return Liens().CreerCS(lien);
  }
  // A relation of 3 h for the whole class and 1 h split, and a top service that matches it.
  static void Durees3Et1(TypeRelationMatiereMEF& r) {
    r.DureeClasseEtablissement = Heures(3);
    r.DureeDedoubleeEtablissement = Heures(1);
  }
  static void Service3Et1(TypeServicePrevisionnel& s) {
    s.DureeClasse = Heures(3);
    s.DureeDedoublee = Heures(1);
  }
};

TEST_F(MEFPrevisionnel, TheHeadcountOfAClassOverItsMEFs) {
  const uint32_t m1 = FFabrique.Creer("TXiMEF"), m2 = FFabrique.Creer("TXiMEF"), m3 = FFabrique.Creer("TXiMEF");
  TXiRelationClassePrevMef& liens = *B->FRelationClassePrevMef;
  for (auto [mef, effectif] : {std::pair{m2, 8u}, std::pair{m1, 12u}}) {
    TypeRelationClassePrevMef lien{};
    lien.NumeroClassePrev = FClasse;
    lien.NumeroMef = mef;
    lien.Effectif = effectif;
    ASSERT_NE(liens.CreerCS(lien), 0u);
  }
  EXPECT_EQ(liens.EffectifDeLaClassePrevNumero(FClasse), 20u);
  EXPECT_EQ(liens.EffectifDeLaClassePrevNumeroDansLeMefNumero(FClasse, m1), 12u);
  EXPECT_EQ(liens.EffectifDeLaClassePrevNumeroDansLeMefNumero(FClasse, m3), 0u);
  EXPECT_EQ(liens.EffectifDeLaClassePrevNumero(FFabrique.Creer("TXiClassePrev")), 0u);
  EXPECT_EQ(liens.NumerosMEFDeClassePrevNumero(FClasse), (TCardinalDynArray{m1, m2}));
  EXPECT_EQ(liens.NumerosClassesPrevDeMEFNumero(m2), (TCardinalDynArray{FClasse}));
  EXPECT_NE(liens.NumeroArticleParClassePrevEtMEF(FClasse, m2), 0u);
  EXPECT_EQ(liens.NumeroArticleParClassePrevEtMEF(FClasse, m3), 0u);
  // A class follows a MEF once; the MEF cannot go while followed.
  TypeRelationClassePrevMef doublon{};
  doublon.NumeroClassePrev = FClasse;
  doublon.NumeroMef = m1;
  EXPECT_EQ(liens.CreerCS(doublon), 0u);
  EXPECT_THROW(B->FMEF->DetruireCS(m1), EExceptionReferencementArticleSurSuppression);
}

// A service of 3 h / 1 h / 0 against relations whose establishment durations vary.
TEST_F(MEFPrevisionnel, DurationsConformToTheMEF) {
  const uint32_t mef = FFabrique.Creer("TXiMEF");
  const uint32_t service = Ancetre(Service3Et1);
  const struct {
    const char* cas;
    TypeDuree classe, dedoublee, reduite;
    bool conformes;
  } cas[] = {{"equal", Heures(3), Heures(1), {}, true},
             {"a reduced half hour", Heures(3), Heures(1), Minutes(30), false},
             {"genres swapped", Heures(1), Heures(3), {}, false},
             {"within the tolerance", TypeDuree{Heures(3).FValeur + 0.5e-12}, Heures(1), {}, true}};
  for (const auto& c : cas) {
    SCOPED_TRACE(c.cas);
    const uint32_t relation = RelationMatiereMEF(mef, [&](auto& r) {
      r.DureeClasseEtablissement = c.classe;
      r.DureeDedoubleeEtablissement = c.dedoublee;
      r.DureeReduiteEtablissement = c.reduite;
      r.ModaliteDElection = TypeModaliteDElection::Obligatoire;
    });
    EXPECT_EQ(Liens().DureesServiceConformesAuMEF(relation, service), c.conformes);
    EXPECT_FALSE(Liens().DureesServiceConformesAuMEF(relation, 999));
    EXPECT_FALSE(Liens().DureesServiceConformesAuMEF(999, service));
  }
}

// Father F under grouping G matches relation R but for its election modality: conform (modality
// ignored, no top required) but not compatible (modality compared, a top required). A top T matching R
// in everything is both.
TEST_F(MEFPrevisionnel, ConformityIgnoresTheModalityCompatibilityComparesItAndWantsATop) {
  const uint32_t mef = FFabrique.Creer("TXiMEF");
  const uint32_t r = RelationMatiereMEF(mef, [](auto& r) {
    Durees3Et1(r);
    r.ModaliteDElection = TypeModaliteDElection::Facultative;
  });
  const uint32_t g = Ancetre([](auto& s) { s.EstRegroupement = true; });
  const uint32_t f = Enfant(g, [](auto& s) {
    s.EstPere = true;
    Service3Et1(s);
  });
  const uint32_t t = Ancetre([](auto& s) {
    Service3Et1(s);
    s.ModaliteDElection = TypeModaliteDElection::Facultative;
  });
  const uint32_t enfant = Enfant(t, [](auto& s) { Service3Et1(s); });
  const uint32_t autreMatiere = Ancetre([&](auto& s) {
    Service3Et1(s);
    s.ModaliteDElection = TypeModaliteDElection::Facultative;
    s.NumeroMatiere = FFabrique.Creer("TXiMatiere");
  });
  const uint32_t autreDiscipline = Ancetre([&](auto& s) {
    Service3Et1(s);
    s.ModaliteDElection = TypeModaliteDElection::Facultative;
    s.NumeroDiscipline = FFabrique.Creer("TXiDiscipline");
  });
  const struct {
    const char* cas;
    uint32_t service;
    bool conforme, compatible;
  } cas[] = {{"a father under a grouping", f, true, false},
             {"a matching top", t, true, true},
             {"the grouping", g, false, false},
             {"a child", enfant, false, false},
             {"another subject", autreMatiere, false, false},
             {"another discipline", autreDiscipline, false, false},
             {"a missing service", 999, false, false}};
  for (const auto& c : cas) {
    SCOPED_TRACE(c.cas);
    EXPECT_EQ(Liens().LeServiceEstConformeALaRelationMatiereMefNumero(c.service, r), c.conforme);
    EXPECT_EQ(Liens().ServicePrevCompatibleAvecRelationMatiereMEF(c.service, r), c.compatible);
  }
  EXPECT_TRUE(Liens().LaRelationDoitExisterPourLeServicePrevNumero(t));
  EXPECT_FALSE(Liens().LaRelationDoitExisterPourLeServicePrevNumero(enfant));
  EXPECT_FALSE(Liens().LaRelationDoitExisterPourLeServicePrevNumero(f));

  // The services linked to R that are conform to it.
  for (uint32_t service : {t, g, f}) ASSERT_NE(Lier(service, r), 0u);
  EXPECT_EQ(Liens().NumerosServicesPrevCompatiblesAvecRelationMatiereMEFNumero(r), (TCardinalDynArray{f, t}));
  EXPECT_EQ(Lier(t, r), 0u);
}

// Compatible tops S1 < S2 of the class; S1 linked to relation A of MEF M. For a new relation R of M:
// S2 (its MEFs lack M); once S2 is linked to R, S2 (already linked); with S2 linked to another relation
// of M instead, 0 (both cover M).
TEST_F(MEFPrevisionnel, TheChoiceOfTheServiceThatTakesANewRelation) {
  const uint32_t m = FFabrique.Creer("TXiMEF");
  const uint32_t a = RelationMatiereMEF(m, Durees3Et1);
  const uint32_t b = RelationMatiereMEF(m, Durees3Et1);
  const uint32_t r = RelationMatiereMEF(m, Durees3Et1);
  const uint32_t s1 = Ancetre(Service3Et1);
  const uint32_t s2 = Ancetre(Service3Et1);
  Ancetre([](auto& s) { s.DureeClasse = Heures(2); });  // not compatible
  ASSERT_NE(Lier(s1, a), 0u);
  auto choix = [&] {
    return Liens().NumeroServicePrevPereOuDeMEFDifferentDeClassePrevCompatibleAvecRelationMatiereMEF(FClasse, r);
  };
  EXPECT_EQ(choix(), s2);
  const uint32_t lienR = Lier(s2, r);
  EXPECT_EQ(choix(), s2);
  B->FRelationServicePrevisionnelMatiereMEF->DetruireCS(lienR);
  ASSERT_NE(Lier(s2, b), 0u);
  EXPECT_EQ(choix(), 0u);
  // A service linked to two relations of one MEF gives it twice.
  ASSERT_NE(Lier(s1, b), 0u);
  EXPECT_EQ(Liens().NumerosMEFDeServicePrevNumero(s1), (TCardinalDynArray{m, m}));
  EXPECT_EQ(Liens().NumerosRelationsMatiereMEFDeServicePrevNumero(s1), (TCardinalDynArray{a, b}));
  EXPECT_EQ(Liens().NumerosServicePrevsDeRelationMatiereMEFNumero(b), (TCardinalDynArray{s1, s2}));
  // Another class, or a relation no service matches: 0.
  EXPECT_EQ(Liens().NumeroServicePrevPereOuDeMEFDifferentDeClassePrevCompatibleAvecRelationMatiereMEF(
                FFabrique.Creer("TXiClassePrev"), r),
            0u);
  const uint32_t autre = RelationMatiereMEF(m, [](auto& x) { x.DureeClasseEtablissement = Heures(5); });
  EXPECT_EQ(Liens().NumeroServicePrevPereOuDeMEFDifferentDeClassePrevCompatibleAvecRelationMatiereMEF(FClasse, autre),
            0u);
}

}  // namespace NV_FICHIER
}  // namespace nv::test
