// The three display engines of a graphical program, created and registered in the extension registry, and
// removed in the reverse order: the main engine under IMoteurAffichage, the parameters engine under
// IMoteurAffichageParametre, the preferences engine under IMoteurAffichageParametresPref. Each engine
// starts with an empty initial address. The main engine and the two parameter engines are made apart, as
// the graphical application makes them at two moments of its initialisation, or the three in one call.
//
// The trees are the caller's making and the engines own them from the call on; a parameter engine given
// no workgroups gets empty parameter workgroups, and both get a parameter composition. A registration
// refused (a GUID already registered) raises EListError: the engines registered by the call before it
// are removed again, and the engines, with every tree given, are freed.
//
// `MoteursAffichageApplication` is what the graphical application is given to make and register them
// (`InstallerMoteursAffichage`, app/moteurs_affichage_application.h): this library's classes as
// its makers (`FabriqueAffichage<T>`, which a subclass of the application answers with its own classes)
// and the creations above, which take the application's objects, and the remembered display address of
// moteur_affichage.h; an object of another class than the engine needs raises EInvalidCast, every object
// given freed.
//
// Main thread only, at the application's start and end.
#pragma once

#include <type_traits>

#include "app/moteurs_affichage_application.h"
#include "ui/display/moteurs_affichage_parametres.h"

namespace nv {

struct TArbresMoteursAffichage {
  // The main engine's workgroups and composition (required).
  TNvGroupesDeTravail* GroupesDeTravail = nullptr;
  TNvCompositionAffichage* CompositionAffichage = nullptr;
  // The parameter engines' workgroups; nil: empty parameter workgroups.
  TGroupesParametres* GroupesParametres = nullptr;
  TNvGroupesDeTravail* GroupesPreferences = nullptr;
};

// The main engine over its workgroups and composition (both required).
void CreerEtEnregistrerMoteurAffichage(TNvGroupesDeTravail* AGroupesDeTravail,
                                       TNvCompositionAffichage* ACompositionAffichage);
// The parameters and preferences engines over their workgroups (nil: empty parameter workgroups).
void CreerEtEnregistrerMoteursAffichageParametres(TGroupesParametres* AGroupesParametres,
                                                  TNvGroupesDeTravail* AGroupesPreferences);
// The three engines.
void CreerEtEnregistrerMoteursAffichage(const TArbresMoteursAffichage& AArbres);
// The three engines removed, preferences first; those not registered are skipped.
void SupprimerMoteursAffichage();

// The maker of an object of class T, with its owner when T's constructor takes one.
template <class T>
TFabriqueAffichage FabriqueAffichage() {
  return [](TObject* AOwner) -> TObject* {
    if constexpr (std::is_constructible_v<T, TObject*>)
      return Creer<T>(AOwner);
    else
      return Creer<T>();
  };
}

// The makers TNvCompositionAffichage, TNvGroupesDeTravail, TGroupesParametres and TNvGroupesDeTravail,
// the creations and removal of the engines, and the remembered display address
// (DefinirAdresseAffichageMemorisee).
TMoteursAffichageApplication MoteursAffichageApplication();

}  // namespace nv
