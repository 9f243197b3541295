// The refreshes after the calendar periods changed, seen through a follower of the periods and the
// display's reload: a follower moves the display to the whole year and is told the period current
// before; without a follower the period shown stays; a period shown that no longer exists falls back to
// the whole year. After a merge, the destination's derived data recomputed and the display reloaded once,
// the current base given back.
#include "exchange/merge/rafraichissement_fusion.h"

#include <gtest/gtest.h>

#include <vector>

#include "app/navigation_affichage.h"
#include "engine/domain/domaines_evaluation.h"
#include "engine/domain/support/base_zyv_courante.h"
#include "kernel/liste_net_bases.h"
#include "model/shared/table_drv_calendrier.h"

namespace nv {
namespace NV_FICHIER {

using test::TBaseZyvCourante;
using test::TEcoleEssai;

class TAbonneEssai : public TObjetInterfacable, public virtual IAbonnePeriodesCalendrier {
  NV_CLASSE(TAbonneEssai, TObjetInterfacable)
 public:
  TAbonneEssai() : TObjetInterfacable(true) {}
  void PeriodesCalendrierChangees(uint32_t APrecedente) override { Recues.push_back(APrecedente); }
  std::vector<uint32_t> Recues;

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<IAbonnePeriodesCalendrier>(this, iid, obj) ||
           TObjetInterfacable::ObtenirInterface(iid, obj);
  }
};

int GRechargements = 0;

// The display's reload counted for the fixture's life.
class RafraichissementPeriodes : public ::testing::Test {
 protected:
  void SetUp() override {
    GRechargements = 0;
    TNavigationAffichage navigation;
    navigation.RechargerAffichageCourant = [] { ++GRechargements; };
    FPrecedente = InstallerNavigationAffichage(navigation);
    AnneeComplete = Base.Article(*Base->FPeriodeCalendrier, [](TypePeriodeCalendrier& p) {
      p.Libelle = "Année";
      p.DomainePeriode = TypeDomaine::DomainePlein();
    });
    Base->FPeriodeCalendrier->_Affecter_NumeroAnneeComplete(AnneeComplete);
  }
  void TearDown() override { InstallerNavigationAffichage(FPrecedente); }

  void MontrerPeriode(uint32_t ANumero, const TypeDomaine& ADomaine) {
    DefinirPeriodeCourante(*Base.operator->(), ANumero);
    DefinirPeriodeChoisie(*Base.operator->(), ADomaine, {ADomaine, ADomaine, ADomaine});
  }

  TBaseZyvCourante Base;
  TEcoleEssai Ecole{Base};
  uint32_t AnneeComplete = 0;

 private:
  TNavigationAffichage FPrecedente;
};

TEST_F(RafraichissementPeriodes, UnAbonneRamenantALAnneeEntiere) {
  const uint32_t t1 = Ecole.Periodes1[0];
  MontrerPeriode(t1, test::SemainesEssai(1, 14));
  IPtr<TAbonneEssai> abonne(Creer<TAbonneEssai>());
  MettreAJourSurChangementPeriodes(*Base.operator->(), true, {IPtr<IAbonnePeriodesCalendrier>(abonne.get())});
  EXPECT_EQ(abonne->Recues, std::vector<uint32_t>{t1});
  EXPECT_EQ(DomainesEvaluation(*Base.operator->()).NumeroPeriodeCourante, AnneeComplete);
  EXPECT_TRUE(DomainePeriodeChoisie(Base.operator->()) == TypeDomaine::DomainePlein());
  EXPECT_EQ(GRechargements, 1);
}

TEST_F(RafraichissementPeriodes, SansAbonneLaPeriodeMontreeReste) {
  const uint32_t t2 = Ecole.Periodes1[1];
  MontrerPeriode(t2, test::SemainesEssai(15, 28));
  MettreAJourSurChangementPeriodes(*Base.operator->(), true, {});
  EXPECT_EQ(DomainesEvaluation(*Base.operator->()).NumeroPeriodeCourante, t2);
  EXPECT_TRUE(DomainePeriodeChoisie(Base.operator->()) == test::SemainesEssai(15, 28));
  EXPECT_EQ(GRechargements, 1);
  // Without the displays, nothing is reloaded.
  MettreAJourSurChangementPeriodes(*Base.operator->(), false, {});
  EXPECT_EQ(GRechargements, 1);
}

TEST_F(RafraichissementPeriodes, PeriodeDisparueRetombeSurLAnnee) {
  MontrerPeriode(9999, test::SemainesEssai(3, 5));
  MettreAJourSurChangementPeriodes(*Base.operator->(), true, {});
  EXPECT_EQ(DomainesEvaluation(*Base.operator->()).NumeroPeriodeCourante, AnneeComplete);
  EXPECT_TRUE(DomainePeriodeChoisie(Base.operator->()) == TypeDomaine::DomainePlein());
}

TEST_F(RafraichissementPeriodes, ApresFusionLaDestinationEtLAffichage) {
  TBaseZyvCourante autre;
  const uint32_t courant = RangBaseCourante();
  RafraichirApresFusion(*Base.operator->());
  EXPECT_EQ(RangBaseCourante(), courant);
  EXPECT_EQ(GRechargements, 1);
}

}  // namespace NV_FICHIER
}  // namespace nv
