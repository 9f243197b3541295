// Corrections of the version table run after a product base of an older format is read (the rows of
// `CorrigerSelonVersion`, corrections_apres_chargement.h) that are neither verifiers nor the corrections
// of the version 13 courses:
// - `CorrigerCoursPrevisionnelsAlignes`: a service of an alignment that has a forecast course of its own
//   besides the alignment's common course loses its own (`IServiceCoursPrevisionnel.Supprimer`); then the
//   empty alternation (the standard annual alternation recorded first) gets an empty domain, written
//   directly;
// - `CorrigerNiveauxDesGroupes`: the groups whose level is the first level of the translated label
//   "WinRessoLibelleNiveau1": a group made by the distribution takes the one level all its components
//   (classes, class parts through their class) share when it is not 0; a group without any component
//   takes the predefined level its name gives (`TXiNiveau::GetNiveauPourNom`) when it differs; through
//   `IServiceGroupe.ModifierNiveau`. Without that translated text (no language module) nothing changes;
// - `CorrigerEtalementCoursSurSemaine`: the calculator's spreading of courses over the week set to the
//   default a new base has when it differs (`IServiceParametresCalculateur.ModifierEtalerCoursSurSemaine_Optim`);
// - `DonnerMotsDePasseAleatoiresResponsables`: every parent gets a random password in one call
//   (`IServiceResponsable.ModifierMotDePasseAleatoireTableau`, going on after an error).
// The services are those of the base's own proxy list: each change is checked and journalled as a
// client's; a missing service raises "Service absent : <name>"; a service's exception reaches the caller.
// No state. Threads: the thread that works on the base.
#pragma once

#include <cstdint>

#include "core/listes.h"

namespace nv {

class TBaseXiZYV;

inline constexpr const char* CleLibelleNiveauAReprendre = "WinRessoLibelleNiveau1";

// The forecast courses deleted.
TCardinalDynArray CorrigerCoursPrevisionnelsAlignes(TBaseXiZYV& ABase);
// The groups whose level changed.
TCardinalDynArray CorrigerNiveauxDesGroupes(TBaseXiZYV& ABase);
// Whether the option was set.
bool CorrigerEtalementCoursSurSemaine(TBaseXiZYV& ABase);
void DonnerMotsDePasseAleatoiresResponsables(TBaseXiZYV& ABase);

}  // namespace nv
