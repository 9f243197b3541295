// What the tests of a build from a window share (an STS-Web or a GEP build): the server's network side running
// in the process on 127.0.0.1 (the program's base in a temporary folder on a new base's grid, a users base in
// memory, the change of the served base registered as the program's base side does), the displays noted (a
// display's base told apart by the test's mark of a built base), and the grid form answered by a script once
// its modal loop runs (that count of sequences and OK, or Cancel).
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>

#include <functional>
#include <string>
#include <vector>

#include "app/navigation_affichage.h"
#include "app/programme_serveur.h"
#include "core/extensions.h"
#include "core/support/application_essai.h"
#include "core/support/dossier_temporaire.h"
#include "core/support/versions.h"
#include "core/textes_traduits.h"
#include "exchange/gep/modele_parametres_grille.h"
#include "kernel/liste_net_bases.h"
#include "kernel/net_base.h"
#include "model/params/parametres_grille.h"
#include "model/timetable/base_xi_zyv.h"
#include "serveur/base_programme.h"
#include "serveur/support/programme_servi_essai.h"
#include "serveur/support/serveur_essai.h"
#include "ui/controls/support/application_qt.h"
#include "ui/server/fiche_parametres_grille.h"

namespace nv::test {

// The grid form shown next answered: that count of sequences and OK, or Cancel.
inline void RepondreFicheGrille(TModeleParametresGrille& AModele, bool AAnnuler, uint32_t ASequences) {
  QTimer::singleShot(0, [&AModele, AAnnuler, ASequences] {
    // varies: the active modal window is the grid form once its loop runs.
    auto* forme = dynamic_cast<TFicheParametresGrille*>(QApplication::activeModalWidget());
    if (!forme) return;
    if (AAnnuler) {
      forme->reject();
      return;
    }
    AModele.ChoisirSequences(ASequences);
    forme->Afficher();
    forme->OKBtn->OnClick(forme->OKBtn);
  });
}

class ConstructionServeurEssai : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { AssurerApplicationQt(); }
  // Whether a base holds what the build brings (the displays' mark " sur la base construite").
  virtual bool EstConstruite(TNetBase* ABase) const = 0;

  void SetUp() override {
    FTextes = InstallerHookTexteTraduit([](const std::string& ACle) { return ACle; });
    ASSERT_TRUE(FDossier.Valide());
    Programme.PreparerUtilisateurs();
    ASSERT_TRUE(Programme.OuvrirBase(Dossier()));
    auto* base = static_cast<TBaseXiZYV*>(Programme.Base->NetBase()->BaseXi());
    TypeParametresGrilleNouvelleBase grille;
    TParametresGrille::InitialiserParametresGrilleNouvelleBase(grille);
    base->FParametresGrille->InitialiserParametresGrille(grille);
    Programme.DemarrerReseau();
    EnregistrerChangement();
    TNavigationAffichage navigation;
    navigation.PermuterSurAffichageParID = [this](const std::string& AGroupe, const std::string& AOnglet,
                                                  const std::string&, bool AForce) {
      TNetBase* servie = Programme.Base->NetBase();
      Affichages.push_back(AGroupe + "." + AOnglet + (AForce ? " force" : "") +
                           (servie && EstConstruite(servie) ? " sur la base construite" : ""));
      return true;
    };
    navigation.RechargerAffichageCourant = [this] {
      Affichages.push_back(RangBaseCourante() == 0 ? "recharger la base servie" : "recharger une autre base");
    };
    FNavigation = InstallerNavigationAffichage(navigation);
  }
  void TearDown() override {
    InstallerNavigationAffichage(FNavigation);
    TSingletonDictionnaireExtensions::SupprimerExtension(IChangementBaseServeur::IID);
    Programme.Arreter();
    InstallerHookTexteTraduit(FTextes);
  }
  // As the program's base side registers itself.
  void EnregistrerChangement() {
    TSingletonDictionnaireExtensions::AjouterExtension(IChangementBaseServeur::IID,
                                                       static_cast<IChangementBaseServeur*>(Programme.Base.get()));
  }
  std::string Dossier() const { return FDossier.Chemin() + "/"; }
  std::string CopieCachee() const { return Dossier() + ".Base.zyv.conversion~"; }
  static bool Tourner(const std::function<bool()>& ACondition) {
    for (int i = 0; i < 250 && !ACondition(); ++i) TournerBoucleQt(20);
    return ACondition();
  }

  ApplicationEnregistree FApplication{Version("ZYV", 16, 0, 3, 1)};
  DossierTemporaire FDossier;
  TChiffrementInstalle FChiffrement;
  TProgrammeServiEssai Programme;
  std::vector<std::string> Affichages;

 private:
  THookTexteTraduit FTextes = nullptr;
  TNavigationAffichage FNavigation;
};

}  // namespace nv::test
