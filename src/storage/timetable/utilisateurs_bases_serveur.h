// What the server's bases ask of the users base of each base rank: its creation and release with the
// net base of the rank, the local login of the supervisor after a base is read, and the connection
// status of the user logged into it.
//
// The local login is made inside the process: it is a call of this interface, never an order that a
// client could send. The users subsystem registers its implementation in the extension registry under
// this GUID; while none is registered (a program without users bases, most tests) the bases see
// `GetUtilisateursBasesServeur()` answer nil: no users base is created, the local login succeeds as
// the supervisor and the status is a modification connection.
//
// Ownership: counted; the registry holds the registered object. Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "app/gestion_utilisateur_connecte.h"
#include "core/objet_interfacable.h"

namespace nv {

struct IUtilisateursBasesServeur : virtual IInterface {
  static constexpr TGUID IID = Guid("{0C5B7D2E-94A1-4E63-B8F0-3A6D1E7C2954}");
  // The users base of the rank is created (registered in the set of users bases) or freed.
  virtual void CreerBaseUtilisateurs(uint32_t ARangBase) = 0;
  virtual void LibererBaseUtilisateurs(uint32_t ARangBase) = 0;
  // Logs the supervisor in locally with a modification connection: AutoriseModif when done,
  // NonAutorise (and AMessage) when the users base has no such user or refuses.
  virtual TypeStatutConnection LoginLocalBase(uint32_t ARangBase, std::string& AMessage) = 0;
  // The connection status of the user logged into the users base of the rank.
  virtual TypeStatutConnection StatutConnexion(uint32_t ARangBase) = 0;
};

// The registered implementation; nil when none.
IPtr<IUtilisateursBasesServeur> GetUtilisateursBasesServeur();

}  // namespace nv
