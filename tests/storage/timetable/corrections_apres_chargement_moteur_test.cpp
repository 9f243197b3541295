// The engine's part of the server's after-load steps: the application's reinitialisation of the main
// base tells the violation manager of the base's engine state once a load, never for a silent load, and
// the relaxation set follows whether management is on.
#include <gtest/gtest.h>

#include "engine/placement/assouplissements.h"
#include "engine/placement/classes_assouplissements.h"
#include "engine/placement/etat_moteur.h"
#include "engine/placement/gestion_violations.h"
#include "model/params/parametres_calculateur.h"
#include "model/params/support/base_zyv_essai.h"
#include "storage/timetable/corrections_apres_chargement.h"
#include "storage/timetable/support/base_stockage_zyv_essai.h"

namespace nv::test {
namespace {

class GestionCompteuse : public TGestionViolations {
  NV_CLASSE(GestionCompteuse, TGestionViolations)
 public:
  using TGestionViolations::TGestionViolations;
  void ApresChargementBase() override {
    ++Appels;
    TGestionViolations::ApresChargementBase();
  }
  int Appels = 0;
};

TEST(EtapesApresChargementMoteur, TheReinitialisationTellsTheViolationManagerOnceALoadUnlessSilent) {
  TBaseZyvEssai B;
  TEtatMoteur& etat = EtatMoteur(*B);
  // The state owns what its slots hold and frees it with the base.
  auto* gestion = Creer<GestionCompteuse>(*B, nullptr);
  etat.EchangerObjet(TypeObjetMoteur::GestionViolationsCourante, gestion);
  TJeuDAssouplissements* jeu = ConstruireJeuDAssouplissements(*B);
  etat.EchangerObjet(TypeObjetMoteur::JeuDAssouplissementsCourant, jeu);
  B->FParametresCalculateur->SetViolationsActives(false);

  struct Cas {
    bool Silencieux;
    int Appels;
  };
  int attendus = 0;
  for (const Cas& c : {Cas{false, 1}, Cas{true, 0}, Cas{false, 1}}) {
    SCOPED_TRACE(c.Silencieux);
    jeu->SetJeuActif(true);
    TEtapesApresChargementServeur etapes(*B);
    etapes.SetSilencieux(c.Silencieux);
    TCorrectionsApresChargement corrections(etapes, TContexteApresChargement{});
    corrections.TraiterApresLectureBase(VersionEcritureZYV(), c.Silencieux);
    attendus += c.Appels;
    EXPECT_EQ(gestion->Appels, attendus);
    EXPECT_FALSE(jeu->JeuActif()) << "the set follows management, off";
  }
  TContexteApresChargement autreRang;
  autreRang.RangBase = 1;
  TEtapesApresChargementServeur etapes(*B);
  TCorrectionsApresChargement corrections(etapes, autreRang);
  corrections.TraiterApresLectureBase(VersionEcritureZYV(), false);
  EXPECT_EQ(gestion->Appels, attendus) << "a base of another rank: no reinitialisation";
}

}  // namespace
}  // namespace nv::test
