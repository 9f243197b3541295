// The display engine's routines for the layers below it, installed at static initialisation.
#include "ui/display/navigation_affichage_moteur.h"

#include "ui/display/moteur_affichage.h"
#include "ui/display/objets_affichage.h"

namespace nv {
namespace {

// Walks engine, workgroup, tab and current child; a missing link at any step makes the following
// pointers nil and the answer empty.
std::string IDAffichageCourantDeOngletMoteur(const std::string& AIDGroupe, const std::string& AIDOnglet) {
  IPtr<IMoteurAffichage> moteur = GetMoteurAffichage();
  const TNvGroupesDeTravail* groupes = moteur ? moteur->GetGroupesDeTravail() : nullptr;
  const TObjetAffichage* groupe = groupes ? groupes->Trouver(AIDGroupe) : nullptr;
  const TObjetAffichage* onglet =
      groupe && groupe->FCollectionAffichageFils ? groupe->FCollectionAffichageFils->Trouver(AIDOnglet) : nullptr;
  // The tab itself need not be current: for a tab in the background this is the display last made
  // current in it.
  const TObjetAffichage* courant =
      onglet && onglet->FCollectionAffichageFils ? onglet->FCollectionAffichageFils->Courant() : nullptr;
  return courant ? courant->FID : std::string();
}

bool PermuterSurAffichageParIDMoteur(const std::string& AIDGroupe, const std::string& AIDOnglet,
                                     const std::string& AIDAffichage, bool AForce) {
  IPtr<IMoteurAffichage> moteur = GetMoteurAffichage();
  // The engine is tested first, so its absence gives false without a call.
  return moteur && moteur->PermuterSurAffichageParID(AIDGroupe, AIDOnglet, AIDAffichage, AForce);
}

// The constant exists for its initialiser, which runs the installation before anything asks for it
// by name; the value is not read.
[[maybe_unused]] const bool GNavigationInstallee = [] {
  InstallerNavigationAffichage(NavigationAffichageMoteur());
  return true;
}();

}  // namespace

// Only takes addresses of functions, so it can run during static initialisation without needing
// the engine to exist.
TNavigationAffichage NavigationAffichageMoteur() {
  TNavigationAffichage navigation;
  navigation.IDAffichageCourant = &TUtilitaireMoteurAffichage::ValeurAffichageCourant;
  navigation.IDAffichageCourantDeOnglet = &IDAffichageCourantDeOngletMoteur;
  navigation.PermuterSurAffichageParID = &PermuterSurAffichageParIDMoteur;
  navigation.RechargerAffichageCourant = &TUtilitaireMoteurAffichage::RechargerAffichageCourant;
  return navigation;
}

}  // namespace nv
