// The list displays: without registered displays the 19 slots are empty, there is no current list
// display and the calls do nothing; registered displays receive the calls with their slots, in order;
// a slot outside the 19 reaches nothing; refreshing a slot's list asks its refresh with True.
#include "app/affichages_listes.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/extensions.h"
#include "core/objet_interfacable.h"

namespace nv::test {
namespace {

using Trace = std::vector<std::string>;

class TListeEspion : public TObjetInterfacable, public virtual IListeAffichee {
  NV_CLASSE(TListeEspion, TObjetInterfacable)
 public:
  TListeEspion(Trace& ATrace, uint32_t AAffichage) : TObjetInterfacable(true), T(ATrace), FAffichage(AAffichage) {}
  void Actualiser(bool AComplet) override {
    T.push_back("liste " + std::to_string(FAffichage) + (AComplet ? " actualisee" : " actualisee en partie"));
  }
  Trace& T;

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<IListeAffichee>(this, iid, obj) || TObjetInterfacable::ObtenirInterface(iid, obj);
  }

 private:
  uint32_t FAffichage;
};

class TAffichagesEspion : public TObjetInterfacable, public virtual IAffichagesListes {
  NV_CLASSE(TAffichagesEspion, TObjetInterfacable)
 public:
  explicit TAffichagesEspion(Trace& ATrace) : TObjetInterfacable(true), T(ATrace) {
    Listes[7] = IPtr<IListeAffichee>(Creer<TListeEspion>(T, 7));
  }
  IPtr<IListeAffichee> TableAffichagesListes(uint32_t AAffichage) override {
    T.push_back("table " + std::to_string(AAffichage));
    return Listes[AAffichage];
  }
  int32_t GenreListeAffichageCourant() override { return 2; }
  void ViderSelectionAffichageListe(uint32_t AAffichage) override {
    T.push_back("vider " + std::to_string(AAffichage));
  }
  void ViderSelectionsAffichagesListes() override { T.push_back("vider toutes"); }
  void ActualiserListesAffichageCourant() override { T.push_back("actualiser courant"); }
  Trace& T;
  IPtr<IListeAffichee> Listes[NombreAffichagesListes];

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<IAffichagesListes>(this, iid, obj) || TObjetInterfacable::ObtenirInterface(iid, obj);
  }
};

TEST(AffichagesListes, WithoutDisplaysEverySlotIsEmptyAndTheCallsDoNothing) {
  ASSERT_FALSE(GetAffichagesListes());
  for (uint32_t slot = 0; slot <= NombreAffichagesListes; ++slot) EXPECT_FALSE(TableAffichagesListes(slot)) << slot;
  EXPECT_EQ(GenreListeAffichageCourant(), AucunGenreListeAffichage);
  ViderSelectionAffichageListe(4);
  ViderSelectionsAffichagesListes();
  ActualiserListesAffichageCourant();
  ActualiserAffichageListe(7);
}

TEST(AffichagesListes, RegisteredDisplaysReceiveTheCallsInOrder) {
  Trace trace;
  IPtr<TAffichagesEspion> affichages(Creer<TAffichagesEspion>(trace));
  struct Enregistrement {
    explicit Enregistrement(IInterface* AObjet) {
      TSingletonDictionnaireExtensions::AjouterExtension(IAffichagesListes::IID, AObjet);
    }
    ~Enregistrement() { TSingletonDictionnaireExtensions::SupprimerExtension(IAffichagesListes::IID); }
  };
  std::optional<Enregistrement> enregistrement(std::in_place, static_cast<IAffichagesListes*>(affichages.get()));
  EXPECT_EQ(GenreListeAffichageCourant(), 2);
  ViderSelectionAffichageListe(7);
  ActualiserAffichageListe(7);
  ActualiserAffichageListe(3);
  ViderSelectionsAffichagesListes();
  ActualiserListesAffichageCourant();
  ViderSelectionAffichageListe(NombreAffichagesListes);
  EXPECT_FALSE(TableAffichagesListes(NombreAffichagesListes));
  EXPECT_EQ(trace, (Trace{"vider 7", "table 7", "liste 7 actualisee", "table 3", "vider toutes", "actualiser courant"}))
      << "a slot outside the 19 reaches nothing";
  enregistrement.reset();
  EXPECT_FALSE(GetAffichagesListes());
}

}  // namespace
}  // namespace nv::test
