// The server program's --transferer-etablissement --conserver <RNE>: the transfer of the other
// establishment into the one of that national code, on the base at the current rank and through its list
// of local proxies, the choice and the confirmation answered by the command line. Registered once at
// start-up as the program's `ITransfertEtablissementServeurProgramme` (app/programme_serveur.h).
// Threads: the main thread.
#pragma once

namespace nv {

void EnregistrerTransfertEtablissementServeurProgramme();

}  // namespace nv
