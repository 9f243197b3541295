// Users bases for the tests of the layers above the users subsystem, through headers that name no
// table of it: a users-base manager without file (its tables and net tables made), its registration
// as the process's, and a user created or deleted and announced as the users' services do.
#pragma once

#include <cstdint>

#include "app/gestion_base_utilisateurs.h"

namespace nv::test {

// The tables installed, the modification orders declared, the bases and net tables made.
IPtr<IGestionBaseUtilisateurs> GestionnaireUtilisateursEssai(TypeModeBaseUtilisateur AMode);
// AGestion becomes the registered users-base manager (nil: none).
void EnregistrerGestionnaireUtilisateurs(IGestionBaseUtilisateurs* AGestion);
// The user created in the manager's users table and announced on the users' list; its number.
uint32_t CreerUtilisateurAnnonce(IGestionBaseUtilisateurs& AGestion, const TypeUtilisateur& AUtilisateur);
// The user of that ident deleted from the manager's users table and the deletion announced; false when
// there is none.
bool SupprimerUtilisateurAnnonce(IGestionBaseUtilisateurs& AGestion, uint32_t AIdent);

}  // namespace nv::test
