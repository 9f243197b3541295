// The display engine's routines as the layers below it reach them.
#include "app/navigation_affichage.h"

#include <utility>

namespace nv {
namespace {

TNavigationAffichage& Navigation() {
  static TNavigationAffichage navigation;
  return navigation;
}

}  // namespace

TNavigationAffichage InstallerNavigationAffichage(TNavigationAffichage ANavigation) {
  return std::exchange(Navigation(), std::move(ANavigation));
}

std::string IDAffichageCourant() {
  const TNavigationAffichage& navigation = Navigation();
  return navigation.IDAffichageCourant ? navigation.IDAffichageCourant() : std::string();
}

std::string IDAffichageCourantDeOnglet(const std::string& AIDGroupe, const std::string& AIDOnglet) {
  const TNavigationAffichage& navigation = Navigation();
  return navigation.IDAffichageCourantDeOnglet ? navigation.IDAffichageCourantDeOnglet(AIDGroupe, AIDOnglet)
                                               : std::string();
}

bool PermuterSurAffichageParID(const std::string& AIDGroupe, const std::string& AIDOnglet,
                               const std::string& AIDAffichage, bool AForce) {
  const TNavigationAffichage& navigation = Navigation();
  return navigation.PermuterSurAffichageParID &&
         navigation.PermuterSurAffichageParID(AIDGroupe, AIDOnglet, AIDAffichage, AForce);
}

void RechargerAffichageCourant() {
  const TNavigationAffichage& navigation = Navigation();
  if (navigation.RechargerAffichageCourant) navigation.RechargerAffichageCourant();
}

}  // namespace nv
