// The pupils' responsibles links on a product base with the product's local proxy list and its own
// services: a responsible set in one slot while the other holds it refused with an error result of the
// links' table and nothing written, 0 accepted in either slot; a responsible taken out of a link (the
// link deleted with its only responsible, one slot emptied of two, nothing for another responsible, a
// dead one refused); a new link with both slots empty; the national pupils' links, local to the server:
// a link's deletion leaving its national pupils without link, and its proxy refusing every remote call.
#include "services/timetable/services_responsables_eleve.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/domain/support/base_zyv_courante.h"
#include "model/shared/table_drv_regimes_examens.h"
#include "model/shared/table_drv_responsable.h"
#include "model/timetable/table_zyv_eleve.h"
#include "model/timetable/table_zyv_eleve_gep.h"
#include "net/services/proxies_services_locaux.h"

namespace nv::test {
namespace NV_FICHIER {

using O = TypeOptionOperationTableau;

class ResponsablesEleves : public ::testing::Test {
 protected:
  void SetUp() override {
    Liste.reset(Creer<TProxiesServicesLocauxZYV>(static_cast<TBaseXi*>(B.operator->()), nullptr));
    B->FRegimeSortie->SetNumeroArticleVide(B.Article(*B->FRegimeSortie, [](TypeRegimeSortie&) {}));
    Eleve = B.Article(*B->FEleve, [](TypeEleve& e) { e.Nom = "ELEVE"; });
    int rang = 0;
    for (uint32_t& r : R)
      r = B.Article(*B->FResponsable, [&](TypeResponsable& p) { p.Nom = "R" + std::to_string(++rang); });
  }
  IPtr<IServiceResponsablesEleve> S() { return ServiceDeListe<IServiceResponsablesEleve>(Liste.get()); }
  uint32_t Lien(uint32_t AResponsable1, uint32_t AResponsable2) {
    return B.Article(*B->FResponsablesEleve, [&](TypeResponsablesEleve& l) {
      l.NumeroEleve = Eleve;
      l.NumeroResponsable1 = AResponsable1;
      l.NumeroResponsable2 = AResponsable2;
    });
  }
  std::string Slots(uint32_t ALien) {
    if (!B->FResponsablesEleve->Existe(ALien)) return "deleted";
    const TypeResponsablesEleve l = B->FResponsablesEleve->Get(ALien);
    return std::to_string(l.NumeroResponsable1) + "/" + std::to_string(l.NumeroResponsable2);
  }

  TBaseZyvCourante B;
  UniqueObjet<TProxiesServicesLocauxZYV> Liste;
  uint32_t Eleve = 0;
  uint32_t R[3] = {};
};

TEST_F(ResponsablesEleves, OnePersonIsNeverBothResponsibles) {
  uint32_t lien = 0;
  S()->Creer(Eleve, lien);
  EXPECT_EQ(Slots(lien), "0/0");
  EXPECT_TRUE(B->FResponsablesEleve->Get(lien).DestinataireInfosEleve1);
  S()->ModifierResponsable1(lien, R[0]);
  S()->ModifierLienParente1(lien, 0);
  for (bool second : {true, false}) {
    SCOPED_TRACE(second ? "second slot" : "first slot");
    try {
      second ? S()->ModifierResponsable2(lien, R[0]) : S()->ModifierResponsable1(lien, R[0]);
      if (!second) continue;  // the slot already holding it takes it again
      ADD_FAILURE() << "the same responsible in both slots";
    } catch (const EResultat& e) {
      EXPECT_EQ(e.GetResultat()->GetMessage(), "");
      auto* refus = dynamic_cast<TResultatBaseOperationTable*>(e.GetResultat().get());
      ASSERT_NE(refus, nullptr);
      EXPECT_EQ(refus->TableXi(), static_cast<TObject*>(B->FResponsablesEleve));
    }
    EXPECT_EQ(Slots(lien), std::to_string(R[0]) + "/0");
  }
  // 0 empties a slot, even an empty one; a dead responsible is refused.
  S()->ModifierResponsable2(lien, 0);
  S()->ModifierResponsable1(lien, 0);
  EXPECT_EQ(Slots(lien), "0/0");
  EXPECT_THROW(S()->ModifierResponsable1(lien, 9999), EExceptionArticleInexistant);
  EXPECT_THROW(S()->ModifierResponsable1(9999, R[1]), EExceptionArticleInexistant);
}

TEST_F(ResponsablesEleves, AResponsibleTakenOutOfALink) {
  struct Cas {
    const char* nom;
    uint32_t r1, r2, retire;
    std::string apres;
  };
  const Cas cas[] = {
      {"its only responsible, first", R[0], 0, R[0], "deleted"},
      {"its only responsible, second", 0, R[1], R[1], "deleted"},
      {"the first of two", R[0], R[1], R[0], "0/" + std::to_string(R[1])},
      {"the second of two", R[0], R[1], R[1], std::to_string(R[0]) + "/0"},
      {"a responsible of neither slot", R[0], R[1], R[2], std::to_string(R[0]) + "/" + std::to_string(R[1])},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    for (uint32_t l : B->FResponsablesEleve->NumerosArticles()) B->FResponsablesEleve->DetruireCS(l);
    const uint32_t lien = Lien(c.r1, c.r2);
    S()->AffecterResponsableParDefautA(lien, c.retire);
    EXPECT_EQ(Slots(lien), c.apres);
  }
  for (uint32_t l : B->FResponsablesEleve->NumerosArticles()) B->FResponsablesEleve->DetruireCS(l);
  const uint32_t lien = Lien(R[0], 0);
  ASSERT_NE(lien, 0u);
  EXPECT_THROW(S()->AffecterResponsableParDefautA(lien, 0), EExceptionArticleInexistant);
  IPtr<IResultat> resultat = S()->AffecterResponsableParDefautATableau({lien, 9999}, R[0], O::OOT_ContinuerSiErreur);
  EXPECT_EQ(NumerosEchecsDeResultat(resultat), TCardinalDynArray{9999});
  EXPECT_EQ(Slots(lien), "deleted");
}

TEST_F(ResponsablesEleves, ANationalLinksDeletionUnlinksItsNationalPupilsAndItIsLocalOnly) {
  IPtr<IServiceResponsablesEleveGEP> s = ServiceDeListe<IServiceResponsablesEleveGEP>(Liste.get());
  uint32_t lien = 0;
  s->Creer(123, lien);
  EXPECT_EQ(B->FResponsablesEleveGEP->Get(lien).NumeroEREGEP, 123u);
  const uint32_t national = B.Article(*B->FEleveGEP, [&](TypeEleveGEP& g) { g.NumeroResponsablesEleveGEP = lien; });
  s->Supprimer(lien);
  EXPECT_FALSE(B->FResponsablesEleveGEP->Existe(lien));
  EXPECT_EQ(B->FEleveGEP->Get(national).NumeroResponsablesEleveGEP, 0u);
  EXPECT_THROW(s->Supprimer(lien), EExceptionArticleInexistant);
  // Its proxy is a local one: a remote call is refused.
  IPtr<IProxyServiceInvocable> proxy = Liste->GetProxy(IServiceResponsablesEleveGEP::IID);
  EXPECT_NE(ConversionDynamique<TProxyServiceLocal>(ConversionDynamique<TObject>(proxy.get())), nullptr);
}

}  // namespace NV_FICHIER
}  // namespace nv::test
