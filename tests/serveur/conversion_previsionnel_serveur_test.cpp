// The forecast conversion among the after-load corrections: its registration keeps the steps registered
// before it, hands them every other step, and runs the conversion on the step of the old bases.
#include "serveur/conversion_previsionnel_serveur.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/extensions.h"
#include "engine/domain/support/base_zyv_courante.h"

namespace nv {
namespace NV_FICHIER {

using E = TypeEtapeApresChargement;

// Stands for the steps registered earlier. Each call adds one entry to both vectors, so the same
// index in Etapes and Silencieux describes the same call.
class TEtapesNotees : public TObjetInterfacable, public virtual IEtapesApresChargementExternes {
  NV_CLASSE(TEtapesNotees, TObjetInterfacable)
 public:
  TEtapesNotees() : TObjetInterfacable(false) {}
  void Executer(TypeEtapeApresChargement AEtape, TBaseXiZYV&, bool ASilencieux) override {
    Etapes.push_back(AEtape);
    Silencieux.push_back(ASilencieux);
  }
  std::vector<TypeEtapeApresChargement> Etapes;
  std::vector<bool> Silencieux;

 protected:
  // Answers for the steps interface first and leaves any other iid to the base class.
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<IEtapesApresChargementExternes>(this, iid, obj) ||
           TObjetInterfacable::ObtenirInterface(iid, obj);
  }
};

// Looks the registry up afresh on each call, so the result depends on what is registered at that
// moment.
IPtr<IEtapesApresChargementExternes> Enregistrees() {
  return Supports<IEtapesApresChargementExternes>(
      TSingletonDictionnaireExtensions::GetExtension(IEtapesApresChargementExternes::IID).get());
}

TEST(ConversionPrevisionnelServeur, EnregistrementDevantLesEtapesPrecedentes) {
  // The registry outlives a single test: an entry left in it would be taken for the preceding
  // steps.
  TSingletonDictionnaireExtensions::SupprimerExtension(IEtapesApresChargementExternes::IID);
  TEtapesNotees precedentes;
  TSingletonDictionnaireExtensions::AjouterExtension(IEtapesApresChargementExternes::IID,
                                                     static_cast<IEtapesApresChargementExternes*>(&precedentes));
  // Must follow AjouterExtension, since the steps to keep are those already registered at this
  // point.
  EnregistrerConversionPrevisionnelApresChargement();
  IPtr<IEtapesApresChargementExternes> etapes = Enregistrees();
  ASSERT_TRUE(etapes);
  // A different pointer shows that the new registration now stands in front of the recorder.
  EXPECT_NE(etapes.get(), static_cast<IEtapesApresChargementExternes*>(&precedentes));
  {
    test::TBaseZyvCourante base;
    etapes->Executer(E::L18_AlignementInexistantPourFils, *base.operator->(), true);
    // A base without persistent product base at its rank: nothing to convert, nothing handed on.
    etapes->Executer(E::L17_ConversionPrevisionnelAvant15, *base.operator->(), false);
    etapes->Executer(E::SallesSuspectes, *base.operator->(), false);
  }
  // Three steps went in and two come out: L17 is absent, and the other two keep their order and
  // their own silent flag.
  EXPECT_EQ(precedentes.Etapes, (std::vector<E>{E::L18_AlignementInexistantPourFils, E::SallesSuspectes}));
  EXPECT_EQ(precedentes.Silencieux, (std::vector<bool>{true, false}));
  // The reference goes before the registry entry, and both go while precedentes, a local declared
  // earlier, is still alive.
  etapes = nullptr;
  TSingletonDictionnaireExtensions::SupprimerExtension(IEtapesApresChargementExternes::IID);
}

// Alone in the registry, the other steps go nowhere.
TEST(ConversionPrevisionnelServeur, EnregistrementSeul) {
  TSingletonDictionnaireExtensions::SupprimerExtension(IEtapesApresChargementExternes::IID);
  EnregistrerConversionPrevisionnelApresChargement();
  IPtr<IEtapesApresChargementExternes> etapes = Enregistrees();
  ASSERT_TRUE(etapes);
  {
    test::TBaseZyvCourante base;
    // Nothing is expected of this call except that it returns with no preceding steps to hand on
    // to.
    etapes->Executer(E::L18_AlignementInexistantPourFils, *base.operator->(), true);
    // Having nothing to convert counts as success, not as failure.
    EXPECT_TRUE(TEtapesConversionPrevisionnel::Convertir(*base.operator->()));
  }
  etapes = nullptr;
  TSingletonDictionnaireExtensions::SupprimerExtension(IEtapesApresChargementExternes::IID);
}

}  // namespace NV_FICHIER
}  // namespace nv
