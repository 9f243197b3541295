// The doubles answering no method (kernel/support/services_non_attendus.h) of the users base's services: users, their
// groups, the server profiles, the assignments and the import of a users base.
//
// Header only; no state.
#pragma once

#include "kernel/support/services_non_attendus.h"
#include "users/interfaces_services_utilisateurs.h"

namespace nv::test {

NV_NON_ATTENDU(IServiceAffectationUtilisateur)
NV_NON_ATTENDU(IServiceGroupeUtilisateurs)
NV_NON_ATTENDU(IServiceImportBaseUtilisateurs)
NV_NON_ATTENDU(IServiceProfilServeur)
NV_NON_ATTENDU(IServiceUtilisateur)

}  // namespace nv::test
