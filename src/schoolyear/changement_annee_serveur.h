// The change of school year of the server program's command line (`--changer-annee <first date> <last
// date>` and its switches, app/programme_serveur.h): the options start from the menu command's defaults
// (`InitialiserParametresChangementAnneeScolaire` with the establishment's zone), the two dates given
// replace theirs, and each switch turns one option from its default; the change is then validated on
// the current base as the window validates it. The dates are read as d/m/yyyy or yyyy-mm-dd; one that is
// not a date, or a last date before the first, refuses the change before anything is touched.
//
// With the periods deleted (--supprimer-periodes), each calendar's reference weeks are those of its first
// period, or every week when it has none, as the window's choice starts.
//
// `EnregistrerChangementAnneeServeur` registers it in the extension registry; ANotifier (nil: none)
// tells the display engine of the new year.
//
// Threads: the main thread.
#pragma once

#include <functional>

namespace nv {

void EnregistrerChangementAnneeServeur(std::function<void()> ANotifier);

}  // namespace nv
