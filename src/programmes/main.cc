// The server program, headless, with its base and its network side.
#include "app/programme_serveur.h"
#include "enregistrement_serveur.h"

int main(int argc, char** argv) {
  nv::EnregistrerCouchesServeur();
  return nv::ProgrammeServeur(argc, argv);
}
