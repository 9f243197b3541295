// What the display framework gives the product's graphical application (application_client_serveur_graphique.h):
// the makers of the objects of its display trees, which the application's class-returning operations
// answer, and the creation, registration and removal of its display engines over what they made; the
// display address that base loading remembers goes to it too. The framework stands above this layer: the
// application knows its compositions and workgroups only as the objects these makers answer.
//
// Both server programs install the framework's (ui/display/enregistrement_moteurs_affichage.h); without
// them no engine is registered and no address is remembered. Main thread only.
#pragma once

#include <functional>
#include <string>

#include "core/objet.h"

namespace nv {

// Makes an object of the display framework with its owner (the application; nil for a composition).
using TFabriqueAffichage = std::function<TObject*(TObject* AOwner)>;

// Every member may be empty: then no engine is registered.
struct TMoteursAffichageApplication {
  TFabriqueAffichage CompositionAffichage;
  TFabriqueAffichage GroupesDeTravail;
  TFabriqueAffichage GroupesParametres;
  TFabriqueAffichage GroupesParametresPref;
  // The display engine over the workgroups and the composition, registered under IMoteurAffichage.
  // Both are the engine's from the call on, also when it raises.
  std::function<void(TObject* AGroupesDeTravail, TObject* ACompositionAffichage)> EnregistrerMoteurAffichage;
  // The parameters and preferences engines over their workgroups, registered; the same ownership.
  std::function<void(TObject* AGroupesParametres, TObject* AGroupesParametresPref)> CreerMoteursAffichageParametres;
  // The three engines removed, preferences first, then parameters, then the display engine.
  std::function<void()> SupprimerMoteursAffichage;
  // Remembers the display address that the current display's value answers before any display is shown.
  std::function<void(const std::string& AAdresse)> DefinirAdresseAffichageMemorisee;
};
// Answers the former ones.
TMoteursAffichageApplication InstallerMoteursAffichage(TMoteursAffichageApplication AMoteurs);
// The display address base loading remembers, given to the installed engines; nothing without.
void MemoriserAdresseAffichage(const std::string& AAdresse);
// The ones installed.
const TMoteursAffichageApplication& MoteursAffichageInstalles();

}  // namespace nv
