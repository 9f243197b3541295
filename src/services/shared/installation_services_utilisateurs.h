// The installation of the users database's services for the program: with it, every new local proxies
// list of a users base gets the five services (services_base_utilisateurs.h), so that a new users file
// gets its built-in records through them. Kept apart so that the program's main unit need not see the
// users tables. Threads: the main thread, at start-up.
#pragma once

#include <functional>

namespace nv {

class TListeProxiesServicesInvocables;

// AAutres (may be empty) adds the program's own services to each list after the five (the server's
// proxy management).
void InstallerServicesBaseUtilisateurs(std::function<void(TListeProxiesServicesInvocables*)> AAutres = nullptr);

}  // namespace nv
