// The display engine as the layers below the display framework reach it: the current display's full
// identifier, the current display of a tab, a switch of the main window by the three identifiers of a
// display, and the reload of the current display. The domain model's switch to the annual courses, its
// reload of the group displays after a change of the size columns and the list cells that depend on the
// display shown go through it.
//
// The display framework installs its routines (ui/display/navigation_affichage_moteur.h) at its static
// initialisation; a routine left empty (nothing installed, or a test's partial record) answers its
// neutral value: an empty identifier, a refused switch, no reload.
//
// State: the installed record, process-wide (README). Threads: the main thread, as the displays.
#pragma once

#include <functional>
#include <string>

namespace nv {

struct TNavigationAffichage {
  // The current display's dotted identifier ("workgroup.tab.display"); empty without one.
  std::function<std::string()> IDAffichageCourant;
  // The identifier of the current display of the tab (its own identifier, not dotted); empty when the
  // workgroup or the tab does not exist or the tab has no current display.
  std::function<std::string(const std::string& AIDGroupe, const std::string& AIDOnglet)> IDAffichageCourantDeOnglet;
  // The main window switched to the display; false when refused.
  std::function<bool(const std::string& AIDGroupe, const std::string& AIDOnglet, const std::string& AIDAffichage,
                     bool AForce)>
      PermuterSurAffichageParID;
  // The current display switched to again, forced, which rebuilds it.
  std::function<void()> RechargerAffichageCourant;
};

// Answers the former record.
TNavigationAffichage InstallerNavigationAffichage(TNavigationAffichage ANavigation);

// The installed routines, with their neutral answers.
std::string IDAffichageCourant();
std::string IDAffichageCourantDeOnglet(const std::string& AIDGroupe, const std::string& AIDOnglet);
bool PermuterSurAffichageParID(const std::string& AIDGroupe, const std::string& AIDOnglet,
                               const std::string& AIDAffichage, bool AForce);
void RechargerAffichageCourant();

}  // namespace nv
