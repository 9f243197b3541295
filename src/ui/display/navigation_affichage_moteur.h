// The display engine's routines that the layers below it reach (app/navigation_affichage.h), over the
// registered engine (`GetMoteurAffichage`): the current display's identifier (the remembered address
// before any display is shown), the current display of a tab of its workgroups, the switch by
// identifiers and the reload of `TUtilitaireMoteurAffichage`. Without a registered engine they answer an
// empty identifier and a refused switch, and reload nothing.
//
// This library installs them at its static initialisation; the programs link it whole. No state of its
// own. Main thread only.
#pragma once

#include "app/navigation_affichage.h"

namespace nv {

TNavigationAffichage NavigationAffichageMoteur();

}  // namespace nv
