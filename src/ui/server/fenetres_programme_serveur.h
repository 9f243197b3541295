// The windows the windowed server program gives its application (app/programme_serveur.h), as one
// `TFenetresServeurProgramme` it installs (`FenetresServeurProgramme`).
//
// Once the start-up is over: while the supervisor has no password, the password window asks its first
// definition (the operator may close it: the start goes on, and the supervisor stays without a password
// until the command for changing the password gives one); then the main window (form_serveur_principal.h)
// over the component the network side runs, its security settings and the open base, shown. The base's
// two commands run on the base of the current rank: "Verification base active" switches the base's
// verification on or off, "Corriger base" switches it on and runs it with correction and its messages.
// The window's Quit asks the application to stop. At the stop the main window is freed.
//
// Raises when the network side is not the program's or does not listen (no component to show). Main
// thread only.
#pragma once

#include "app/programme_serveur.h"

namespace nv {

TFenetresServeurProgramme FenetresServeurProgramme();

// The base's two commands of the main window, on the base of the current rank; nothing without one.
void BasculerVerificationBaseCourante();
void CorrigerBaseCourante();

}  // namespace nv
