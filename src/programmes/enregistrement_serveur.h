// The layers of the server program, registered before it runs: the same for the headless program
// (main.cc) and the windowed one (serveur_fenetre.cc), which adds its windows.
#pragma once

namespace nv {

// The product's options, the base, the hooks that keep the current articles around the message pump, the load's steps
// of the verifiers and the placement repairs, the network side, the users objects, the shift of week domains of the
// school year, the display engines, the users base's local services.
void EnregistrerCouchesServeur();

}  // namespace nv
