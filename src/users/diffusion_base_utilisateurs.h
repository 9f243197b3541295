// The server's broadcast of the changes of its users base (`TDiffusionModificationsBaseUtilisateurs`).
// While it lives it listens to the four users-base notification lists and, when the registered users
// base is the server's (modeSrv) and the link of the interlocutor is active, sends one modification
// order (ordres_modification_base_utilisateurs.h) per change without waiting: users, groups and
// assignments to the logged-in clients, server profiles to every connected client. A creation or
// modification carries the record as the table holds it then; a deletion carries the ident alone.
//
// This header names no table, so that the server component's side can hold one.
//
// Threads: the main thread only.
#pragma once

#include <cstdint>

#include "net/transport/ordres_base_utilisateurs.h"

namespace nv {

class TDiffusionModificationsBaseUtilisateurs {
 public:
  TDiffusionModificationsBaseUtilisateurs();
  ~TDiffusionModificationsBaseUtilisateurs();
  TDiffusionModificationsBaseUtilisateurs(const TDiffusionModificationsBaseUtilisateurs&) = delete;
  TDiffusionModificationsBaseUtilisateurs& operator=(const TDiffusionModificationsBaseUtilisateurs&) = delete;

  void ChangementUtilisateur(TypeGenreModif ACommande, uint32_t AIdent, TObject* ATable);
  void ChangementGroupeUtilisateurs(TypeGenreModif ACommande, uint32_t AIdent, TObject* ATable);
  void ChangementAffectationUtilisateur(TypeGenreModif ACommande, uint32_t AIdent, TObject* ATable);
  void ChangementProfilServeur(TypeGenreModif ACommande, uint32_t AIdent, TObject* ATable);
};

}  // namespace nv
