// Every row of the version table and every step of the treatments after a load, as the server program
// registers them (the forecast's conversion, then the verifiers' single checks in front of it, then the
// placement repairs in front of those), run by the server's steps on the server program's own base (its
// real local services, the substitute service among them): each step is run by the server's own
// corrections or by one registered step; the steps that reach the end of the chain (no routine
// registered for them) are listed, and must be among those known to be left to be built.
#include <gtest/gtest.h>

#include <iostream>
#include <set>
#include <string>
#include <vector>

#include "core/conversion_dynamique.h"
#include "core/extensions.h"
#include "core/support/application_essai.h"
#include "core/support/dossier_temporaire.h"
#include "kernel/net_base.h"
#include "kernel/support/identifiants_doubles.h"
#include "model/timetable/base_xi_zyv.h"
#include "serveur/base_programme.h"
#include "serveur/conversion_previsionnel_serveur.h"
#include "serveur/depositionnement_apres_chargement.h"
#include "storage/timetable/corrections_apres_chargement.h"
#include "verify/verifications_apres_chargement.h"

namespace nv {
namespace NV_FICHIER {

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

// The steps no routine of the server runs yet (none: each is run by the server's own steps or by one
// registered step).
const std::set<TypeEtapeApresChargement> NonConstruites = {};

// The end of the chain put in place of what is registered (given back after), and a new base of the
// server program in the version the server writes, past every boundary.
class EtapesApresChargementProgramme : public ::testing::Test {
 protected:
  void SetUp() override {
    FAvant = TSingletonDictionnaireExtensions::GetExtension(IEtapesApresChargementExternes::IID);
    if (FAvant) TSingletonDictionnaireExtensions::SupprimerExtension(IEtapesApresChargementExternes::IID);
    Fin = Creer<TFinDeChaine>();
    FFinRef = IPtr<IEtapesApresChargementExternes>(Fin);
    TSingletonDictionnaireExtensions::AjouterExtension(IEtapesApresChargementExternes::IID,
                                                       static_cast<IEtapesApresChargementExternes*>(Fin));
    ASSERT_TRUE(FDossier.Valide());
    Programme = Creer<TBaseServeurProgramme>();
    ASSERT_TRUE(Programme->Ouvrir(FDossier.Chemin() + "/"));
    Base = ConversionDynamique<TBaseXiZYV>(Programme->NetBase()->BaseXi());
    ASSERT_NE(Base, nullptr);
  }
  void TearDown() override {
    if (Programme) Programme->Fermer();
    TSingletonDictionnaireExtensions::SupprimerExtension(IEtapesApresChargementExternes::IID);
    if (FAvant) TSingletonDictionnaireExtensions::AjouterExtension(IEtapesApresChargementExternes::IID, FAvant.get());
  }

  test::ApplicationEnregistree FApplication{test::Version("ZYV", 16, 0, 3, 11)};
  // A new base's parameters hold enciphered passwords.
  test::TChiffrementTestInstalle FChiffrement;
  test::DossierTemporaire FDossier;
  IPtr<IInterface> FAvant;
  IPtr<IEtapesApresChargementExternes> FFinRef;
  TFinDeChaine* Fin = nullptr;
  IPtr<TBaseServeurProgramme> Programme;
  TBaseXiZYV* Base = nullptr;
};

TEST_F(EtapesApresChargementProgramme, ChaqueEtapeAtteintUneRoutineOuEstConnueCommeAConstruire) {
  // In the program's order (main.cc and the program's base).
  EnregistrerConversionPrevisionnelApresChargement();
  EnregistrerVerificationsApresChargement();
  EnregistrerDepositionnementApresChargement();

  std::vector<std::string> sansRoutine, enEchec;
  TEtapesApresChargementServeur etapes(*Base);
  for (size_t i = 0; i <= static_cast<size_t>(E::MessageSessionModifiee); ++i) {
    const auto etape = static_cast<TypeEtapeApresChargement>(i);
    const size_t atteintes = Fin->Atteintes.size();
    try {
      etapes.Executer(etape);
    } catch (const std::exception& e) {
      enEchec.push_back(NomEtape(etape) + " : " + e.what());
    }
    EXPECT_LE(Fin->Atteintes.size(), atteintes + 1) << NomEtape(etape) << " reaches the end of the chain once";
    if (Fin->Atteintes.size() > atteintes) {
      sansRoutine.push_back(NomEtape(etape));
      EXPECT_TRUE(NonConstruites.contains(etape)) << NomEtape(etape) << " reaches no routine";
    } else {
      EXPECT_FALSE(NonConstruites.contains(etape)) << NomEtape(etape) << " has its routine now: take it off the list";
    }
  }
  EXPECT_TRUE(enEchec.empty()) << enEchec.front();
  std::string liste;
  for (const std::string& nom : sansRoutine) liste += (liste.empty() ? "" : ", ") + nom;
  std::cout << "Steps without a routine: " << liste << "\n";
  RecordProperty("EtapesSansRoutine", liste);
}

// The steps a server has nothing to act on (the operator's windows, the letter templates' country it does
// not store, the course lists' print columns saved by the windows) are answered by the server's steps
// themselves: none reaches the end of the chain, and the base's file journals no change for them.
TEST_F(EtapesApresChargementProgramme, LesEtapesSansObjetSurUnServeurNeChangentRienEtNAtteignentPasLaFinDeChaine) {
  TEtapesApresChargementServeur etapes(*Base);
  const std::string fichier = Programme->NomFichier();
  const std::string avant = test::LireFichier(fichier);
  for (E etape : {E::NomsSourcesEchanges, E::ReinitialiserOutilSubstitution, E::PaysLettresTypes,
                  E::CorrigerCoursAvant13_0_3, E::RafraichirAffichage}) {
    SCOPED_TRACE(NomEtape(etape));
    etapes.Executer(etape);
    EXPECT_TRUE(Fin->Atteintes.empty());
    EXPECT_EQ(test::LireFichier(fichier), avant) << "no change journalled";
  }
}

}  // namespace NV_FICHIER
}  // namespace nv
