// The server program, with its base and its network side.
#include "app/programme_serveur.h"
#include "net/serveur/base_programme.h"
#include "net/serveur/reseau_programme.h"
#include "services/shared/installation_services_utilisateurs.h"
#include "users/objets_serveur_programme.h"

int main(int argc, char** argv) {
  nv::EnregistrerBaseServeurProgramme();
  nv::EnregistrerReseauServeurProgramme();
  nv::EnregistrerObjetsServeurUtilisateurs();
  nv::InstallerServicesBaseUtilisateurs();
  return nv::ProgrammeServeur(argc, argv);
}
