// The three display engines of a graphical program, created and registered in the extension registry in
// one call, and removed in the reverse order: the main engine under IMoteurAffichage, the parameters
// engine under IMoteurAffichageParametre, the preferences engine under IMoteurAffichageParametresPref.
// Each engine starts with an empty initial address.
//
// The trees are the caller's making and the engines own them from the call on; a parameter engine given
// no workgroups gets empty parameter workgroups, and both get a parameter composition. A registration
// refused (a GUID already registered) raises EListError: the engines registered by the call before it
// are removed again, and the engines, with every tree given, are freed.
//
// Main thread only, at the application's start and end.
#pragma once

#include "ui/display/moteurs_affichage_parametres.h"

namespace nv {

struct TArbresMoteursAffichage {
  // The main engine's workgroups and composition (required).
  TNvGroupesDeTravail* GroupesDeTravail = nullptr;
  TNvCompositionAffichage* CompositionAffichage = nullptr;
  // The parameter engines' workgroups; nil: empty ones.
  TGroupesParametres* GroupesParametres = nullptr;
  TGroupesParametres* GroupesPreferences = nullptr;
};

void CreerEtEnregistrerMoteursAffichage(const TArbresMoteursAffichage& AArbres);
// The three engines removed, preferences first; those not registered are skipped.
void SupprimerMoteursAffichage();

}  // namespace nv
