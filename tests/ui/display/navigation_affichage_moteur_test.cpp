// The display engine's routines for the layers below it, over a registered engine on recording
// controls: the current display's identifier, a tab's current display, the switch by identifiers and the
// reload; the neutral answers without an engine; the routines installed by the library itself.
#include "ui/display/navigation_affichage_moteur.h"

#include <gtest/gtest.h>

#include "ui/display/moteur_affichage.h"
#include "ui/display/support/affichage_essai.h"

namespace nv {
namespace NV_FICHIER {

class NavigationMoteur : public ::testing::Test {
 protected:
  NavigationMoteur()
      : FGroupes(Creer<TGroupesEssai>()), FMoteur(Creer<TMoteurAffichage>(FGroupes, Creer<TCompositionEssai>(), "")) {
    FMoteur->SetControles(&FOnglets, &FControleGroupes);
  }

  void Afficher(const std::string& AAdresse) {
    TAffichage* affichage = FGroupes->Affichage(AAdresse);
    TObjetAffichage::Activer(affichage, true, false);
    FMoteur->ChangerAffichage(affichage, &FZone);
  }

  TGroupesEssai* FGroupes;
  IPtr<TMoteurAffichage> FMoteur;
  TControleGroupesEssai FControleGroupes;
  TControleOngletsEssai FOnglets;
  TZoneClientAffichage FZone;
};

TEST_F(NavigationMoteur, LesRoutinesPassentParLeMoteurEnregistre) {
  const TNavigationAffichage navigation = NavigationAffichageMoteur();
  EXPECT_EQ(navigation.IDAffichageCourantDeOnglet("G", "T"), "") << "no engine";
  EXPECT_FALSE(navigation.PermuterSurAffichageParID("G", "T", "D", false));
  navigation.RechargerAffichageCourant();

  TMoteurEnregistre enregistrement(FMoteur.get());
  EXPECT_EQ(navigation.IDAffichageCourant(), "");
  EXPECT_EQ(navigation.IDAffichageCourantDeOnglet("G", "T"), "") << "no display of the tab is current";
  Afficher("G.T.E");
  EXPECT_EQ(navigation.IDAffichageCourant(), "G.T.E");
  EXPECT_EQ(navigation.IDAffichageCourantDeOnglet("G", "T"), "E");
  EXPECT_EQ(navigation.IDAffichageCourantDeOnglet("G", "X"), "") << "no such tab";
  EXPECT_EQ(navigation.IDAffichageCourantDeOnglet("X", "T"), "") << "no such workgroup";

  FControleGroupes.Reponses = {{"G.U", FGroupes->Onglet("G.U")}};
  EXPECT_TRUE(navigation.PermuterSurAffichageParID("G", "U", "", true));
  navigation.RechargerAffichageCourant();
  EXPECT_EQ(FControleGroupes.Appels, (std::vector<TAppelPermutation>{{"G.U", true}, {"G.T.E", true}}));
}

TEST_F(NavigationMoteur, LaBibliothequeLesInstalle) {
  TMoteurEnregistre enregistrement(FMoteur.get());
  Afficher("G.U.F");
  EXPECT_EQ(IDAffichageCourant(), "G.U.F");
  EXPECT_EQ(IDAffichageCourantDeOnglet("G", "U"), "F");
}

}  // namespace NV_FICHIER
}  // namespace nv
