// The STS-Web export of the program's headless form (--exporter-stsweb): the main establishment of the
// base at the current rank exported without the assistant, the messages the run shows kept in order.
//
// Registration: once, at start-up, by the program (programmes/enregistrement_serveur.cc). Threads: main.
#pragma once

namespace nv {

void EnregistrerExportSTSWebServeurProgramme();

}  // namespace nv
