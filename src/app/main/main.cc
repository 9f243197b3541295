// The server program, with its network side.
#include "app/programme_serveur.h"
#include "net/serveur/reseau_programme.h"

int main(int argc, char** argv) {
  nv::EnregistrerReseauServeurProgramme();
  return nv::ProgrammeServeur(argc, argv);
}
