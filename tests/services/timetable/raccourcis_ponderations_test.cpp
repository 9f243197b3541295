// The exchanges' shortcuts over the real weighting and contract services of a timetable base made
// current: each creation makes its record the table's current one, the changes of the flag reach the
// records they name, an empty array calls nothing, and without services every shortcut answers false
// instead of raising.
#include <gtest/gtest.h>

#include <cstdint>

#include "engine/domain/support/base_zyv_courante.h"
#include "model/shared/table_drv_contrat.h"
#include "model/timetable/table_zyv_ponderation.h"
#include "net/services/appels_services_declares.h"
#include "net/services/proxies_services_locaux.h"

namespace nv::test {
namespace NV_FICHIER {

class RaccourcisPonderations : public ::testing::Test {
 protected:
  void SetUp() override {
    Liste.reset(Creer<TProxiesServicesLocauxZYV>(static_cast<TBaseXi*>(B.operator->()), nullptr));
    B->SetListeProxies(Liste.get());
  }
  void TearDown() override { B->SetListeProxies(nullptr); }
  TXiPonderation& Ponderations() { return *B->FPonderation; }
  // The current weighting as "numerator/denominator flag".
  std::string Courante() {
    const TypePonderation p = Ponderations().Get(Ponderations().NumArticleCourant());
    return std::to_string(static_cast<int>(p.Numerateur)) + "/" + std::to_string(static_cast<int>(p.Denominateur)) +
           (p.DepuisSTSWEB ? " STS" : "");
  }
  bool DepuisSTSWEB(uint32_t APonderation) { return Ponderations().Get(APonderation).DepuisSTSWEB; }

  TBaseZyvCourante B;
  UniqueObjet<TProxiesServicesLocauxZYV> Liste;
};

TEST_F(RaccourcisPonderations, EachCreationMakesItsWeightingCurrent) {
  ASSERT_TRUE(CreerPonderationViaService(5, 4, true));
  EXPECT_EQ(Courante(), "5/4 STS");
  TypePonderation modele{};
  modele.Numerateur = 3;
  modele.Denominateur = 2;
  ASSERT_TRUE(raccourcis::CreerSurModeleViaServicePonderation(modele));
  EXPECT_EQ(Courante(), "3/2");
  ASSERT_TRUE(CreerPonderationViaService(7, 2, false));
  EXPECT_EQ(Courante(), "7/2");
  // The same fraction again is refused by the table's unique index: nothing made current.
  const uint32_t avant = Ponderations().NumArticleCourant();
  modele = TypePonderation{};  // the model came back as the stored record
  modele.Numerateur = 3;
  modele.Denominateur = 2;
  EXPECT_FALSE(raccourcis::CreerSurModeleViaServicePonderation(modele));
  EXPECT_EQ(Ponderations().NumArticleCourant(), avant);
}

TEST_F(RaccourcisPonderations, TheFlagChangesReachTheWeightingsNamed) {
  ASSERT_TRUE(CreerPonderationViaService(5, 4, false));
  const uint32_t a = Ponderations().NumArticleCourant();
  ASSERT_TRUE(CreerPonderationViaService(3, 2, false));
  const uint32_t b = Ponderations().NumArticleCourant();
  ASSERT_TRUE(CreerPonderationViaService(7, 2, false));
  const uint32_t c = Ponderations().NumArticleCourant();

  EXPECT_TRUE(ModifierDepuisSTSWEBPonderation(a, true));
  EXPECT_TRUE(DepuisSTSWEB(a));
  EXPECT_FALSE(DepuisSTSWEB(b));
  ModifierDepuisSTSWEBPonderationCourante(true);  // c is current
  EXPECT_TRUE(DepuisSTSWEB(c));
  EXPECT_TRUE(ModifierDepuisSTSWEBPonderations({a, b}, false));
  EXPECT_FALSE(DepuisSTSWEB(a));
  EXPECT_FALSE(DepuisSTSWEB(b));
  EXPECT_TRUE(DepuisSTSWEB(c));
  EXPECT_TRUE(ModifierDepuisSTSWEBPonderations({}, true));
  EXPECT_FALSE(DepuisSTSWEB(a));
}

TEST_F(RaccourcisPonderations, WithoutServicesNothingRaisesAndOnlyTheEmptyArraySucceeds) {
  ASSERT_TRUE(CreerPonderationViaService(5, 4, false));
  const uint32_t a = Ponderations().NumArticleCourant();
  B->SetListeProxies(nullptr);
  TypePonderation modele{};
  modele.Numerateur = 3;
  modele.Denominateur = 2;
  TypeContrat contrat{};
  contrat.Code = "Z";
  EXPECT_FALSE(raccourcis::CreerSurModeleViaServicePonderation(modele));
  EXPECT_FALSE(CreerPonderationViaService(3, 2, true));
  EXPECT_FALSE(ModifierDepuisSTSWEBPonderation(a, true));
  EXPECT_FALSE(ModifierDepuisSTSWEBPonderations({a}, true));
  EXPECT_TRUE(ModifierDepuisSTSWEBPonderations({}, true));  // no service asked for
  EXPECT_FALSE(CreerSurModeleViaServiceContrat(contrat));
  EXPECT_FALSE(DepuisSTSWEB(a));
}

TEST_F(RaccourcisPonderations, ACreatedContractIsMadeCurrent) {
  TypeContrat contrat{};
  contrat.Code = "W";
  ASSERT_TRUE(CreerSurModeleViaServiceContrat(contrat));
  TXiContrat& contrats = *B->FContrat;
  EXPECT_EQ(contrats.Get(contrats.NumArticleCourant()).Code, TypeChaineCourte1("W"));
  contrat = TypeContrat{};  // the model came back as the stored record
  contrat.Code = "V";
  ASSERT_TRUE(CreerSurModeleViaServiceContrat(contrat));
  EXPECT_EQ(contrats.Get(contrats.NumArticleCourant()).Code, TypeChaineCourte1("V"));
}

}  // namespace NV_FICHIER
}  // namespace nv::test
