// The main window's merge of the two establishments on a base of two made current with the product's local
// proxies: the choice asked with both labels, the main one checked first; Cancel changes nothing; keeping
// the secondary one confirmed makes it the main one, deletes the other and asks for the subjects' display;
// a base of one establishment asks nothing.
#include "ui/server/commande_transfert_etablissement.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/navigation_affichage.h"
#include "engine/domain/support/base_zyv_courante.h"
#include "model/params/service_drv_etablissement.h"
#include "model/shared/table_drv_etablissement_base.h"
#include "model/timetable/base_xi_zyv.h"
#include "net/services/appels_services.h"
#include "net/services/proxies_services_locaux.h"
#include "services/shared/service_table.h"
#include "ui/controls/support/application_qt.h"

namespace nv::test {
namespace NV_FICHIER {

using R = TypeRangEtablissement;

class CommandeTransfertEtablissement : public ::testing::Test {
 protected:
  void SetUp() override {
    AssurerApplicationQt();
    // Liste owns the proxies and the base is handed only the raw pointer. The service is then
    // obtained from that same list.
    Liste.reset(Creer<TProxiesServicesLocauxZYV>(static_cast<TBaseXi*>(B.operator->()), nullptr));
    B->SetListeProxies(Liste.get());
    Etablissements = ServiceDeListe<IServiceEtablissementBase>(Liste.get());
    // 0 means that the base has no main establishment yet; only then is one created, and Creer
    // writes its number into Principal.
    Principal = B->FEtablissementBase->NumeroArticleDeRangEtablissement(R::Et_Principal);
    if (Principal == 0)
      ASSERT_TRUE(SansErreur(Etablissements->Creer(R::Et_Principal, "Lycée Nord", "0350001A", Principal)));
    TNavigationAffichage navigation;
    // Stands in for the window's navigation: each request is noted as "group.tab" and reported as
    // done.
    navigation.PermuterSurAffichageParID = [this](const std::string& AGroupe, const std::string& AOnglet,
                                                  const std::string&, bool) {
      Affichages.push_back(AGroupe + "." + AOnglet);
      return true;
    };
    Avant = InstallerNavigationAffichage(navigation);
    // APremier carries the proposed choice in and the answer out, so it must be noted in
    // PremierCoche before the scripted answer overwrites it.
    Questions.Choisir = [this](const std::string&, const std::string& ALibelle1, const std::string& ALibelle2,
                               bool& APremier) {
      Libelles = {ALibelle1, ALibelle2};
      PremierCoche = APremier;
      APremier = GarderPremier;
      return Valider;
    };
    Questions.Confirmer = [this](const std::string&) {
      ++Confirmations;
      return true;
    };
  }
  // The installed navigation captures this fixture and the base points at Liste, so both are
  // undone here, before the members are destroyed.
  void TearDown() override {
    InstallerNavigationAffichage(Avant);
    B->SetListeProxies(nullptr);
  }

  // Members are destroyed in reverse order: the service reference goes first, then the proxies,
  // then the base they were built on.
  TBaseZyvCourante B;
  UniqueObjet<TProxiesServicesLocauxZYV> Liste;
  IPtr<IServiceEtablissementBase> Etablissements;
  TNavigationAffichage Avant;
  TQuestionsTransfert Questions;
  uint32_t Principal = 0, Secondaire = 0;
  std::vector<std::string> Libelles, Affichages;
  // PremierCoche records what the command proposed; GarderPremier and Valider are the answers a
  // test sets before calling it.
  bool PremierCoche = false, GarderPremier = true, Valider = true;
  int Confirmations = 0;
};

// The fixture alone provides just the main establishment, so the command returns false before
// reaching Choisir.
TEST_F(CommandeTransfertEtablissement, UnSeulEtablissementRienNEstDemande) {
  EXPECT_FALSE(TransfererEtablissementFenetre(Questions));
  EXPECT_TRUE(Libelles.empty());
  EXPECT_TRUE(Affichages.empty());
}

TEST_F(CommandeTransfertEtablissement, AnnulerPuisGarderLeSecondaire) {
  ASSERT_TRUE(SansErreur(Etablissements->Creer(R::Et_Secondaire, "Lycée Sud", "0350002B", Secondaire)));
  // Refusing the choice must end the command before the confirmation, hence the count still at 0
  // and both records still present.
  Valider = false;
  EXPECT_FALSE(TransfererEtablissementFenetre(Questions));
  ASSERT_EQ(Libelles.size(), 2u);
  EXPECT_NE(Libelles[0].find("Lycée Nord - 0350001A"), std::string::npos) << Libelles[0];
  EXPECT_NE(Libelles[1].find("Lycée Sud - 0350002B"), std::string::npos) << Libelles[1];
  EXPECT_TRUE(PremierCoche) << "the main one is checked first";
  EXPECT_EQ(Confirmations, 0);
  EXPECT_TRUE(B->FEtablissementBase->Existe(Principal));
  EXPECT_TRUE(B->FEtablissementBase->Existe(Secondaire));

  Valider = true;
  // The first label is the main establishment, so answering false keeps the second one, "Lycée
  // Sud".
  GarderPremier = false;
  EXPECT_TRUE(TransfererEtablissementFenetre(Questions));
  EXPECT_EQ(Confirmations, 1);
  // Record numbers don't move: Principal still names the deleted record, while Secondaire keeps
  // its number and takes the main rank.
  EXPECT_FALSE(B->FEtablissementBase->Existe(Principal));
  EXPECT_EQ(B->FEtablissementBase->Get(Secondaire).Rang, R::Et_Principal);
  // Comparing the whole list also proves that the cancelled call asked for no display: one entry,
  // from group "ZYVANNUEL" and tab "MAT".
  EXPECT_EQ(Affichages, std::vector<std::string>{"ZYVANNUEL.MAT"});
}

}  // namespace NV_FICHIER
}  // namespace nv::test
