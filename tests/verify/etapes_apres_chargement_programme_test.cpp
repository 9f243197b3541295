// Every row of the version table and every step of the treatments after a load, as the server program
// registers them (the forecast's conversion, then the verifiers' single checks in front of it, then the
// placement repairs in front of those), run by the server's steps on a base: each step is run by the
// server's own corrections or by one registered step; the steps that reach the end of the chain (no
// routine registered for them) are listed, and must be among those known to be left to be built.
#include <gtest/gtest.h>

#include <iostream>
#include <set>
#include <string>
#include <vector>

#include "core/extensions.h"
#include "engine/domain/support/base_zyv_courante.h"
#include "serveur/conversion_previsionnel_serveur.h"
#include "serveur/depositionnement_apres_chargement.h"
#include "storage/timetable/corrections_apres_chargement.h"
#include "verify/verifications_apres_chargement.h"

namespace nv {
namespace {

using E = TypeEtapeApresChargement;

// The end of the chain: what no registered step ran.
struct TFinDeChaine : TObjetInterfacable, virtual IEtapesApresChargementExternes {
  TFinDeChaine() : TObjetInterfacable(true) {}
  void Executer(TypeEtapeApresChargement AEtape, TBaseXiZYV&, bool) override { Atteintes.push_back(AEtape); }
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<IEtapesApresChargementExternes>(this, iid, obj) ||
           TObjetInterfacable::ObtenirInterface(iid, obj);
  }
  std::vector<TypeEtapeApresChargement> Atteintes;
};

// The steps no routine of the server runs yet: the verifiers and services other work builds (16's name
// and group checks, 17's second forecast check, 18, 28), the application's refreshes a server has
// no display for, and the steps whose data the server does not hold; and the substitutes' rows 11, 23
// and 27, which the server's steps run through the substitute service of the base's list alone (this
// base has none: they are handed on).
const std::set<TypeEtapeApresChargement> NonConstruites = {
    E::NomsSourcesEchanges,
    E::LieuxEtElevesConseilAvant14,
    E::RelationsAbsenceProfAvant15,
    E::AnciensArticlesVidesAvant16,
    E::L11_DomainesAnnulationSubstituts,
    E::L23_AnnulationsPourFairePlace,
    E::L27_FairePlaceSubstituts,
    E::RafraichirCours,
    E::ReinitialiserOutilSubstitution,
    E::ReinitialiserApplication,
    E::PaysLettresTypes,
    E::CorrigerCoursAvant13_0_3,
    E::RafraichirAffichage,
};

TEST(EtapesApresChargementProgramme, ChaqueEtapeAtteintUneRoutineOuEstConnueCommeAConstruire) {
  IPtr<IInterface> avant = TSingletonDictionnaireExtensions::GetExtension(IEtapesApresChargementExternes::IID);
  if (avant) TSingletonDictionnaireExtensions::SupprimerExtension(IEtapesApresChargementExternes::IID);
  auto* fin = Creer<TFinDeChaine>();
  IPtr<IEtapesApresChargementExternes> finRef(fin);
  TSingletonDictionnaireExtensions::AjouterExtension(IEtapesApresChargementExternes::IID,
                                                     static_cast<IEtapesApresChargementExternes*>(fin));
  // In the program's order (main.cc and the program's base).
  EnregistrerConversionPrevisionnelApresChargement();
  EnregistrerVerificationsApresChargement();
  EnregistrerDepositionnementApresChargement();

  std::vector<std::string> sansRoutine, enEchec;
  {
    test::TBaseZyvCourante base;
    TEtapesApresChargementServeur etapes(*base.operator->());
    for (size_t i = 0; i <= static_cast<size_t>(E::MessageSessionModifiee); ++i) {
      const auto etape = static_cast<TypeEtapeApresChargement>(i);
      const size_t atteintes = fin->Atteintes.size();
      try {
        etapes.Executer(etape);
      } catch (const std::exception& e) {
        enEchec.push_back(NomEtape(etape) + " : " + e.what());
      }
      EXPECT_LE(fin->Atteintes.size(), atteintes + 1) << NomEtape(etape) << " reaches the end of the chain once";
      if (fin->Atteintes.size() > atteintes) {
        sansRoutine.push_back(NomEtape(etape));
        EXPECT_TRUE(NonConstruites.contains(etape)) << NomEtape(etape) << " reaches no routine";
      } else {
        EXPECT_FALSE(NonConstruites.contains(etape) && etape != E::ReinitialiserApplication)
            << NomEtape(etape) << " has its routine now: take it off the list";
      }
    }
  }
  EXPECT_TRUE(enEchec.empty()) << enEchec.front();
  std::string liste;
  for (const std::string& nom : sansRoutine) liste += (liste.empty() ? "" : ", ") + nom;
  std::cout << "Steps without a routine: " << liste << "\n";
  RecordProperty("EtapesSansRoutine", liste);

  TSingletonDictionnaireExtensions::SupprimerExtension(IEtapesApresChargementExternes::IID);
  if (avant) TSingletonDictionnaireExtensions::AjouterExtension(IEtapesApresChargementExternes::IID, avant.get());
}

}  // namespace
}  // namespace nv
