// The load's steps that run single checks: the rows of a step in order with correction, the other steps
// handed to the steps registered before, and the registration in front of them.
#include "verify/verifications_apres_chargement.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/extensions.h"
#include "engine/domain/support/base_zyv_courante.h"

namespace nv {
namespace NV_FICHIER {

// Runs the steps of a load against small recording functions and compares the trace they leave in
// this shared list. A row's function adds its letter, the previous steps add the step's name, so
// the order of the entries shows who was called and when. A test clears the list just before the
// steps it executes. The second test also swaps the registered extension, which the whole program
// shares, and puts back the one it found.
std::vector<std::string> GAppels;  // what the rows and the previous steps were called with, this test

// Records the options it was handed, so the test can compare them with
// OptionsVerificationApresChargement.
bool VerifierA(TBaseXiZYV&, TOptionsVerification* AOptions) {
  GAppels.push_back("A " + std::to_string(AOptions->OptionsVerification().Bits()));
  return true;
}
bool VerifierB(TBaseXiZYV&, TOptionsVerification*) {
  GAppels.push_back("B");
  return false;
}

// Plays the steps registered before and notes whether the silent flag reached it.
struct TEtapesPrecedentes : TObjetInterfacable, virtual IEtapesApresChargementExternes {
  TEtapesPrecedentes() : TObjetInterfacable(true) {}
  void Executer(TypeEtapeApresChargement AEtape, TBaseXiZYV&, bool ASilencieux) override {
    GAppels.push_back("precedente " + NomEtape(AEtape) + (ASilencieux ? " silencieuse" : ""));
  }
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<IEtapesApresChargementExternes>(this, iid, obj) ||
           TObjetInterfacable::ObtenirInterface(iid, obj);
  }
};

TEST(VerificationsApresChargement, LignesDeLEtapeSinonEtapesPrecedentes) {
  using E = TypeEtapeApresChargement;
  test::TBaseZyvCourante base;
  GAppels.clear();
  IPtr<IEtapesApresChargementExternes> precedentes(Creer<TEtapesPrecedentes>());
  // The two rows of L16 are separated by a row of L13: B must appear once, after A, which shows
  // that the rows are picked by step and keep their order.
  IPtr<IEtapesApresChargementExternes> etapes(Creer<TEtapesVerificationsApresChargement>(
      std::vector<TLigneVerificationApresChargement>{{E::L16_VerifierNomsAvecTrim, &VerifierA},
                                                     {E::L13_VerifierCours, &VerifierB},
                                                     {E::L16_VerifierNomsAvecTrim, &VerifierB}},
      precedentes));
  etapes->Executer(E::L16_VerifierNomsAvecTrim, *base.operator->(), false);
  // No row has this step, so it goes to the previous steps along with its silent flag.
  etapes->Executer(E::L17_ConversionPrevisionnelAvant15, *base.operator->(), true);
  const std::string options = std::to_string(OptionsVerificationApresChargement.Bits());
  EXPECT_EQ(GAppels,
            (std::vector<std::string>{
                "A " + options, "B", "precedente " + NomEtape(E::L17_ConversionPrevisionnelAvant15) + " silencieuse"}));
}

TEST(VerificationsApresChargement, EnregistreesDevantLesPrecedentes) {
  IPtr<IInterface> avant = TSingletonDictionnaireExtensions::GetExtension(IEtapesApresChargementExternes::IID);
  if (avant) TSingletonDictionnaireExtensions::SupprimerExtension(IEtapesApresChargementExternes::IID);
  // Has to come before the registration below, which places its own steps in front of those it
  // finds registered.
  TSingletonDictionnaireExtensions::AjouterExtension(
      IEtapesApresChargementExternes::IID, static_cast<IEtapesApresChargementExternes*>(Creer<TEtapesPrecedentes>()));
  EnregistrerVerificationsApresChargement();
  IPtr<IEtapesApresChargementExternes> etapes = Supports<IEtapesApresChargementExternes>(
      TSingletonDictionnaireExtensions::GetExtension(IEtapesApresChargementExternes::IID).get());
  ASSERT_TRUE(etapes);
  test::TBaseZyvCourante base;
  GAppels.clear();
  // A step without a row goes to the steps registered before.
  for (const TLigneVerificationApresChargement& ligne : LignesVerificationsApresChargement())
    EXPECT_NE(ligne.Etape, TypeEtapeApresChargement::L13_VerifierCours);
  etapes->Executer(TypeEtapeApresChargement::L13_VerifierCours, *base.operator->(), false);
  EXPECT_EQ(GAppels, std::vector<std::string>{"precedente " + NomEtape(TypeEtapeApresChargement::L13_VerifierCours)});
  // Removed before the former extension is added again under the same identifier.
  TSingletonDictionnaireExtensions::SupprimerExtension(IEtapesApresChargementExternes::IID);
  if (avant) TSingletonDictionnaireExtensions::AjouterExtension(IEtapesApresChargementExternes::IID, avant.get());
}

}  // namespace NV_FICHIER
}  // namespace nv
