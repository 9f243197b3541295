// The adaptation hooks of the users base (`IInterventionsBaseUtilisateurs`, app/net_base_utilisateurs.h): called on the
// records read from files of older versions (a group's rights, a profile) and once the whole base is read.
// `TInterventionsBaseUtilisateurs` does nothing; `TInterventionsBaseUtilisateursZYV`, the server's,
// gives the groups of version 1 files the default rights of their kind, converts the rights of files
// before 3.0.0.1 and renames the profile "Bidon" of version 1 files "MonoProfil".
//
// Threads: the main thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "app/net_base_utilisateurs.h"
#include "core/objet_interfacable.h"
#include "core/type_version.h"
#include "users/tables_utilisateurs.h"

namespace nv {

class TInterventionsBaseUtilisateurs : public TObjetInterfacable, public virtual IInterventionsBaseUtilisateurs {
  NV_CLASSE(TInterventionsBaseUtilisateurs, TObjetInterfacable)
 public:
  explicit TInterventionsBaseUtilisateurs(TBaseXiUtilisateurs* ABase) : TObjetInterfacable(true), FBaseXiUTI(ABase) {}

  void AdapterDroitsGroupe(const TypeVersion&, TypeGroupeUtilisateurs&, TypeDroitsGroupe&) override {}
  void AdapterProfilServeur(const TypeVersion&, TypeProfilServeur&) override {}
  void AdapterBase(const TypeVersion&) override {}

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override;

  TBaseXiUtilisateurs* FBaseXiUTI;  // not owned
};

class TInterventionsBaseUtilisateursZYV : public TInterventionsBaseUtilisateurs {
  NV_CLASSE(TInterventionsBaseUtilisateursZYV, TInterventionsBaseUtilisateurs)
 public:
  using TInterventionsBaseUtilisateurs::TInterventionsBaseUtilisateurs;

  // Version 1: the defaults of the group's kind; otherwise the stored bytes (a shorter array padded
  // with zeros) kept within the kind, converted when earlier than 3.0.0.1. Stored back as 72 bytes.
  void AdapterDroitsGroupe(const TypeVersion& AVersionLue, TypeGroupeUtilisateurs& AGroupe,
                           TypeDroitsGroupe& ADroits) override;
  // Version 1: a profile named "Bidon" (case ignored) becomes "MonoProfil".
  void AdapterProfilServeur(const TypeVersion& AVersionLue, TypeProfilServeur& AProfil) override;
};

// The order of versions: the four numbers compared in turn (the application name does not count).
bool VersionAnterieure(const TypeVersion& A, const TypeVersion& B);

}  // namespace nv
