// The profession-situation link routines over the real shared-table services: a pair found in the table
// without any service, a creation that the service accepts or refuses, no base at the current rank.
#include "exchange/national/relation_profession_situation.h"

#include <gtest/gtest.h>

#include "kernel/liste_net_bases.h"
#include "model/shared/base_xi_drv.h"
#include "services/shared/support/services_partages_essai.h"

namespace nv::test {
namespace NV_FICHIER {

struct TLiensEssai {
  TServicesPartagesEssai S;
  uint32_t Profession = 0, Autre = 0, Situation = 0;

  TLiensEssai() {
    S.B->SetListeProxies(S.Liste.get());
    S.Service<IServiceProfession>()->Creer("AGRICULTEUR", "10", Profession);
    S.Service<IServiceProfession>()->Creer("ARTISAN", "21", Autre);
    S.Service<IServiceSituation>()->Creer("OCCUPE", "OCC", Situation);
  }
};

TEST(RelationProfessionSituation, UneCreationAccepteePuisTrouveeSansService) {
  TLiensEssai e;
  ASSERT_NE(e.Profession, 0u);
  ASSERT_NE(e.Situation, 0u);
  EXPECT_FALSE(ChercherRelationProfessionSituation(e.Profession, e.Situation));
  EXPECT_TRUE(AppelServiceRelationProfessionSituation_Creer(e.Profession, e.Situation));
  // No service reachable any more: the search alone answers.
  e.S.B->SetListeProxies(nullptr);
  EXPECT_TRUE(ChercherRelationProfessionSituation(e.Profession, e.Situation));
  EXPECT_FALSE(ChercherRelationProfessionSituation(e.Autre, e.Situation));
  EXPECT_FALSE(AppelServiceRelationProfessionSituation_Creer(e.Autre, e.Situation));
}

TEST(RelationProfessionSituation, UneCreationRefuseeDonneFaux) {
  TLiensEssai e;
  // An unknown profession, then the same pair twice: the second is refused though the pair exists.
  EXPECT_FALSE(AppelServiceRelationProfessionSituation_Creer(e.Profession + e.Autre + 100, e.Situation));
  EXPECT_TRUE(AppelServiceRelationProfessionSituation_Creer(e.Profession, e.Situation));
  EXPECT_FALSE(AppelServiceRelationProfessionSituation_Creer(e.Profession, e.Situation));
  EXPECT_TRUE(ChercherRelationProfessionSituation(e.Profession, e.Situation));
}

TEST(RelationProfessionSituation, SansBaseAuRangCourantLaCreationDonneFaux) {
  const uint32_t precedent = RangBaseCourante();
  uint32_t rang = 40;
  while (NetBaseDeRangAssignee(rang)) ++rang;
  SetRangBaseCourante(rang);
  EXPECT_FALSE(AppelServiceRelationProfessionSituation_Creer(1, 1));
  SetRangBaseCourante(precedent);
}

}  // namespace NV_FICHIER
}  // namespace nv::test
