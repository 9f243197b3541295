// Fuzz target of the users file of the older format: the bytes are a whole file (four table blocks),
// read into a fresh users base with the server's hooks, under the real enciphering of credentials.
//
// A refused file raises the reader's exceptions (its messages, or the short file's read error); any
// other exception escaping, a crash, an out-of-bounds access or a leak is a finding. Run with
// -malloc_limit_mb to catch allocations that the input cannot justify.
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/binary_formatter.h"
#include "core/flux.h"
#include "users/base_utilisateurs_ancienne.h"
#include "users/chiffrement_identifiants.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool installe = [] {
    nv::InstallerChiffrementReel();
    nv::InstallerTablesUtilisateurs();
    return true;
  }();
  (void)installe;
  nv::TBaseXiUtilisateurs* base = nv::Creer<nv::TBaseXiUtilisateurs>(0, nv::modeSrv);
  nv::TypeVersion version;
  version.NomApplication = "ZYV";
  version.NoVersion = 3;
  version.NoSousRelease = 1;
  {
    nv::TStringStream flux(std::string(reinterpret_cast<const char*>(data), size));
    nv::IPtr<nv::IBinaryFormatter> formateur(nv::Creer<nv::TBinaryFormatter>(nullptr, false, &flux, false));
    nv::IPtr<nv::IInterventionsBaseUtilisateurs> interventions(nv::Creer<nv::TInterventionsBaseUtilisateursZYV>(base));
    nv::TLecteurAncienneBaseUtilisateurs lecteur(*base, interventions.get(), version);
    try {
      lecteur.Lire(*formateur);
    } catch (const nv::EExceptionAncienneBaseUtilisateurs&) {
    } catch (const nv::EReadError&) {
    }
  }
  delete base;
  return 0;
}
