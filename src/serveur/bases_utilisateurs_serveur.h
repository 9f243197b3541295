// The users bases of the server's database ranks (`TUtilisateursBasesServeurZYV`, the server program's
// `IUtilisateursBasesServeur`): a database opened at a rank gets the product's user base at that slot,
// on which the supervisor (the user of the super-user kind of the users file) logs in locally once the
// base is read; closing the base frees its user base, which announces again the login left in force.
// The local login is the process's own: no connection reaches it.
//
// Ownership: counted; the registry holds the registered object. Threads: the main thread.
#pragma once

#include <cstdint>
#include <string>

#include "core/objet_interfacable.h"
#include "storage/timetable/utilisateurs_bases_serveur.h"

namespace nv {

class TUtilisateursBasesServeurZYV : public TObjetInterfacable, public virtual IUtilisateursBasesServeur {
  NV_CLASSE(TUtilisateursBasesServeurZYV, TObjetInterfacable)
 public:
  TUtilisateursBasesServeurZYV() : TObjetInterfacable(true) {}
  // Ranks 0..3 only; any other is ignored.
  void CreerBaseUtilisateurs(uint32_t ARangBase) override;
  void LibererBaseUtilisateurs(uint32_t ARangBase) override;
  // NonAutorise (with the reason) when the rank has no user base or the users file no supervisor.
  TypeStatutConnection LoginLocalBase(uint32_t ARangBase, std::string& AMessage) override;
  TypeStatutConnection StatutConnexion(uint32_t ARangBase) override;

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override;
};

// Registers a TUtilisateursBasesServeurZYV in the extension registry (in place of any other).
void EnregistrerUtilisateursBasesServeur();

}  // namespace nv
