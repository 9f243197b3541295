// The forecast services made from the subject-MEF relations of a forecast class, on a product base with the
// product's local proxy lists: a father of a relation (its own father, linked to the relation, its sons,
// the default head count, its class structures); a class of two MEFs whose relations of a subject have the
// same characteristics gets one father for both, linked to both, and a second call with the same
// relations makes nothing (no father that nothing would use); the forced deactivation of the fathers made;
// a father without discipline taking the one of the same subject in another class of its MEF; a MEF's
// relations given to a class through its class-MEF link.
#include <gtest/gtest.h>

#include <vector>

#include "model/timetable/table_zyv_mef.h"
#include "model/timetable/table_zyv_relation_classe_prev_mef.h"
#include "model/timetable/table_zyv_service_previsionnel.h"
#include "model/timetable/table_zyv_structure_prv.h"
#include "services/timetable/service_service_previsionnel.h"
#include "services/timetable/support/previsionnel_services_essai.h"

namespace nv::test {
namespace NV_FICHIER {

class CreationPrevisionnel : public PrevisionnelServicesEssai {
 protected:
  void SetUp() override {
    PrevisionnelServicesEssai::SetUp();
    M1 = MEF("6G", Sixieme, 20);
    M2 = MEF("6B", Sixieme, 10);
    CM1 = ClassePrevMEF(Classe, M1, 14);
    CM2 = ClassePrevMEF(Classe, M2, 6);
  }
  // A relation of the MEF for the test's subject of 3 h whole class and 1 h split at the school, its head
  // count the MEF's.
  uint32_t Relation(uint32_t AMEF, uint32_t AEffectif) {
    return RelationMEF(AMEF, [&](TypeRelationMatiereMEF& r) {
      r.Effectif = AEffectif;
      r.NumeroDiscipline = Lettres;
      r.DureeClasseEtablissement = DH(3);
      r.DureeDedoubleeEtablissement = DH(1);
    });
  }
  std::vector<uint32_t> Peres() {
    std::vector<uint32_t> peres;
    for (uint32_t n : B->FServicePrevisionnel->NumerosArticlesDeClassePrevNumeroSelonAncetre(Classe, true))
      peres.push_back(n);
    return peres;
  }
  std::vector<uint32_t> RelationsDe(uint32_t AService) {
    return B->FRelationServicePrevisionnelMatiereMEF->NumerosRelationsMatiereMEFDeServicePrevNumero(AService);
  }
  uint32_t M1 = 0, M2 = 0, CM1 = 0, CM2 = 0;
};

TEST_F(CreationPrevisionnel, AFatherOfARelationIsItsOwnFatherWithItsSonsHeadCountAndStructures) {
  const uint32_t relation = Relation(M1, 20);
  uint32_t pere = 0;
  Services()->CreerServicesPrevisionnelSelonRelationMatiereMEFPourClassePrev(relation, Classe, false, pere);
  const TypeServicePrevisionnel service = Lu(pere);
  EXPECT_TRUE(service.EstPere);
  EXPECT_EQ(service.NumeroServicePere, pere);
  EXPECT_EQ(service.NumeroDiscipline, Lettres);
  EXPECT_EQ(service.DureeClasse, DH(3));
  EXPECT_EQ(service.DureeDedoublee, DH(1));
  EXPECT_EQ(service.Effectif, 14u) << "the class's pupils in the MEF";
  EXPECT_EQ(RelationsDe(pere), std::vector<uint32_t>{relation});
  EXPECT_EQ(service.NombreDeFils, 2u);
  for (uint32_t f : Fils(pere)) EXPECT_EQ(Lu(f).Effectif, 14u);
  EXPECT_EQ(B->FRelationStructureServiceClassePrev->NumerosStructuresDeServiceNumero(pere).size(), 2u);
  // Deactivated as asked: no son, no structure.
  uint32_t desactive = 0;
  Services()->CreerServicesPrevisionnelSelonRelationMatiereMEFPourClassePrev(relation, Classe, true, desactive);
  EXPECT_TRUE(Lu(desactive).Desactive);
  EXPECT_TRUE(Fils(desactive).empty());
  EXPECT_TRUE(B->FRelationStructureServiceClassePrev->NumerosStructuresDeServiceNumero(desactive).empty());
}

TEST_F(CreationPrevisionnel, TwoMEFsOfEqualCharacteristicsGiveOneFatherAndASecondCallNothing) {
  const uint32_t r1 = Relation(M1, 20);
  const uint32_t r2 = Relation(M2, 10);
  Services()->CreerServicesPrevisionnelSelonRelationClassePrevMEF(CM1, r1);
  ASSERT_EQ(Peres().size(), 1u);
  const uint32_t pere = Peres()[0];
  EXPECT_EQ(Lu(pere).Effectif, 14u);
  Services()->CreerServicesPrevisionnelSelonRelationClassePrevMEF(CM2, r2);
  ASSERT_EQ(Peres(), std::vector<uint32_t>{pere}) << "the father found again for the second MEF";
  EXPECT_EQ(RelationsDe(pere), (std::vector<uint32_t>{r1, r2}));
  EXPECT_EQ(Lu(pere).Effectif, 20u) << "both MEFs' pupils";
  // Again with the same relations: no father that nothing would use, no link.
  const TInstantanePrevisionnel avant(*B.operator->());
  Services()->CreerServicesPrevisionnelSelonRelationClassePrevMEF(CM2, r2);
  Services()->CreerServicesPrevisionnelSelonRelationClassePrevMEF(CM1, r1);
  Services()->CreerDeMEFPourClassePrev(M1, Classe);
  TInstantanePrevisionnel(*B.operator->()).VerifierEgal(avant);
}

TEST_F(CreationPrevisionnel, AFatherWhoseSonWasChangedByHandIsNotReusedForAnotherMEF) {
  const uint32_t r1 = Relation(M1, 20);
  const uint32_t r2 = Relation(M2, 10);
  Services()->CreerServicesPrevisionnelSelonRelationClassePrevMEF(CM1, r1);
  const uint32_t premier = Peres()[0];
  Services()->ModifierCreationManuelle(Fils(premier)[0], true);
  Services()->CreerServicesPrevisionnelSelonRelationClassePrevMEF(CM2, r2);
  ASSERT_EQ(Peres().size(), 2u);
  EXPECT_EQ(RelationsDe(premier), std::vector<uint32_t>{r1});
  EXPECT_EQ(RelationsDe(Peres()[1]), std::vector<uint32_t>{r2});
}

TEST_F(CreationPrevisionnel, TheForcedDeactivationHoldsUntilItIsSetAgain) {
  const uint32_t r1 = Relation(M1, 20);
  const TInstantanePrevisionnel avant(*B.operator->());
  Services()->ForcerDesactivationServicesCrees(true);
  TInstantanePrevisionnel(*B.operator->()).VerifierEgal(avant);
  Services()->CreerServicesPrevisionnelSelonRelationClassePrevMEF(CM1, r1);
  ASSERT_EQ(Peres().size(), 1u);
  EXPECT_TRUE(Lu(Peres()[0]).Desactive);
  EXPECT_TRUE(Fils(Peres()[0]).empty());
  Services()->ForcerDesactivationServicesCrees(false);
  // Without it, a relation with no school duration gives a deactivated father.
  const uint32_t maths = Matiere("MA");
  const uint32_t vide = RelationMEF(M2, [&](TypeRelationMatiereMEF& r) {
    r.Effectif = 10;
    r.NumeroMatiere = maths;
  });
  TypeRelationMatiereMEF relation = B->FRelationMatiereMEF->Get(vide);
  Services()->CreerServicesPrevisionnelSelonRelationClassePrevMEF(CM2, vide);
  ASSERT_EQ(Peres().size(), 2u);
  EXPECT_TRUE(Lu(Peres()[1]).Desactive);
  // A deactivated relation, or one with daughters, makes nothing.
  relation.Desactivee = true;
  B->FRelationMatiereMEF->ModifierArticle(vide, relation);
  const TInstantanePrevisionnel apres(*B.operator->());
  Services()->CreerServicesPrevisionnelSelonRelationClassePrevMEF(CM1, vide);
  TInstantanePrevisionnel(*B.operator->()).VerifierEgal(apres);
}

TEST_F(CreationPrevisionnel, AFatherWithoutDisciplineTakesTheOneOfAnotherClassOfItsMEF) {
  const uint32_t autreClasse = ClassePrev("6C", Sixieme);
  const uint32_t sciences = Discipline("SCI");
  Racine([&](TypeServicePrevisionnel& s) {
    s.NumeroClassePrev = autreClasse;
    s.NumeroDiscipline = sciences;
  });
  ClassePrevMEF(autreClasse, M1, 5);
  const uint32_t relation = RelationMEF(M1, [](TypeRelationMatiereMEF& r) {
    r.Effectif = 20;
    r.DureeClasseEtablissement = DH(2);
  });
  Services()->CreerServicesPrevisionnelSelonRelationClassePrevMEF(CM1, relation);
  ASSERT_EQ(Peres().size(), 1u);
  EXPECT_EQ(Lu(Peres()[0]).NumeroDiscipline, sciences);
}

TEST_F(CreationPrevisionnel, AMEFsRelationsReachAClassThroughItsClassMEFLinkOnly) {
  Relation(M1, 20);
  const uint32_t maths = Matiere("MA");
  RelationMEF(M1, [&](TypeRelationMatiereMEF& r) {
    r.Effectif = 20;
    r.NumeroMatiere = maths;
    r.DureeClasseEtablissement = DH(4);
  });
  const uint32_t sansLien = ClassePrev("6D", Sixieme);
  Services()->CreerDeMEFPourClassePrev(M1, sansLien);
  EXPECT_TRUE(B->FServicePrevisionnel->NumerosArticlesDeClassePrevNumeroSelonAncetre(sansLien, true).empty());
  Services()->CreerDeMEFPourClassePrev(M1, Classe);
  EXPECT_EQ(Peres().size(), 2u) << "one father per subject";
}

TEST_F(CreationPrevisionnel, ACreationFromTheMEFRefusedAnywhereLeavesNothing) {
  const uint32_t r1 = Relation(M1, 20);
  const uint32_t ecritures =
      VerifierRefusPartoutSansTrace([&] { Services()->CreerServicesPrevisionnelSelonRelationClassePrevMEF(CM1, r1); });
  EXPECT_GT(ecritures, 10u);
  EXPECT_EQ(Peres().size(), 1u);
}

}  // namespace NV_FICHIER
}  // namespace nv::test
