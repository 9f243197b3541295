// The current positions kept around the message pump: the result-code stack, and the hooks that save the
// current base's current articles before a pass and put them back after it, never a restore without the
// save of its own pass.
#include "app/positions_courantes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/application_commune.h"
#include "app/instanciateur_base_application.h"
#include "kernel/instanciateur_base.h"
#include "kernel/interlocuteurs.h"
#include "kernel/liste_net_bases.h"
#include "kernel/support/net_donnees_fixtures.h"
#include "kernel/xi_courant.h"

namespace nv::test {
namespace NV_FICHIER {

std::vector<std::string> GJournal;

// A table that writes down the saves and restores of its current article.
class TNetXiEspion : public TNetXiTest {
  NV_CLASSE(TNetXiEspion, TNetXiTest)
 public:
  using TNetXiTest::TNetXiTest;
  void SauverArticleCourant() override { GJournal.push_back("sauve"); }
  void RestaurerArticleCourant() override { GJournal.push_back("restaure"); }
};

// A base of one such table at whatever rank is asked.
class TInstanciateurEspion : public TCustomInstanciateurBase {
  NV_CLASSE(TInstanciateurEspion, TCustomInstanciateurBase)
 public:
  void InstancierBaseEtNetBase(uint32_t, TBaseXi*& ABaseXi, TNetBase*& ANetBase) override {
    ABaseXi = nullptr;
    auto* base = Creer<TNetBaseTest>();
    base->Ajouter(Creer<TNetXiEspion>(base, "ESPION"));
    ANetBase = base;
  }
  TInterlocuteur* GetInterlocuteur() override { return &FInterlocuteur; }
  TInterlocuteur FInterlocuteur{TypeClasseComportementCS{}};
};

class PositionsCourantes : public ::testing::Test {
 protected:
  void SetUp() override {
    GJournal.clear();
    SetRangBaseCourante(0);
    ListeNetBasesGlobale()->SetInstanciateurBase(FInstanciateur.get());
    InstallerCrochetsTraitementMessages();
  }
  void TearDown() override {
    SetCrochetsTraiterMessages(nullptr, nullptr);
    if (NetBaseDeRangAssignee(0)) LibererNetBaseDeRang(0);
    ListeNetBasesGlobale()->SetInstanciateurBase(nullptr);
  }
  IPtr<TInstanciateurEspion> FInstanciateur{Creer<TInstanciateurEspion>()};
};

TEST_F(PositionsCourantes, LaPileRendLeCodeDeChaqueAppelant) {
  SetResultatXiCourant(1);
  EmpilerResultatXiCourant();
  SetResultatXiCourant(0);
  EmpilerResultatXiCourant();
  SetResultatXiCourant(-3);
  DepilerResultatXiCourant();
  EXPECT_EQ(ResultatXiCourant(), 0);
  DepilerResultatXiCourant();
  EXPECT_EQ(ResultatXiCourant(), 1);
  SetResultatXiCourant(4);
  DepilerResultatXiCourant();
  EXPECT_EQ(ResultatXiCourant(), 4);
}

TEST_F(PositionsCourantes, SansBasePuisAvecUneBase) {
  TraiterMessagesEnSauvantCourants();
  EXPECT_TRUE(GJournal.empty());
  EXPECT_FALSE(NetBaseDeRangAssignee(0));
  NetBaseDeRang(0);
  TraiterMessagesEnSauvantCourants();
  EXPECT_EQ(GJournal, (std::vector<std::string>{"sauve", "restaure"}));
}

// A base that opens while the messages of a pass are processed is not restored at the end of that pass;
// the next pass saves and restores it.
TEST_F(PositionsCourantes, UneBaseOuverteDuranteUnPassageNEstPasRestaureeACeluiCi) {
  AvantTraitementMessages();
  NetBaseDeRang(0);
  ApresTraitementMessages();
  EXPECT_TRUE(GJournal.empty());
  TraiterMessagesEnSauvantCourants();
  EXPECT_EQ(GJournal, (std::vector<std::string>{"sauve", "restaure"}));
  GJournal.clear();
  SauverArticlesCourantsBase();
  RestaurerArticlesCourantsBase();
  EXPECT_EQ(GJournal, (std::vector<std::string>{"sauve", "restaure"}));
}

}  // namespace NV_FICHIER
}  // namespace nv::test
