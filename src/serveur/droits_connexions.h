// The rights of each logged-in connection of the server (`TDroitsConnexionsServeur`): the computation
// the server program gives its connected user of requests (`TUtilisateurConnecteRequete::
// SetCalculDroits`). Each connection has its own logged-in user's rights (`TInfoUtilisateurLogueZyV`)
// computed for the user it runs for, the status it obtained and no consultation access mode of its own
// (every consultation feature): the initial rights from the users base registered under
// `IGestionBaseUtilisateurs` (the user's group for the single server profile; the user of the
// super-user kind gets the administrators' defaults and the supervisor's elements), the effective ones
// by status, the users base's single-user mode and the component's exclusive mode; the connection's
// rights object receives them.
//
// The rights of a connection are computed again, at its next question, when its user or its status
// changed, when a user, a group or an assignment of the users base changed (their change lists), and
// when the component's exclusive mode changed; otherwise the rights object keeps its answers. A user
// the users base does not hold (or no users base) has no right: its login reads as failed. The
// connection carries the published database: its meetings feature depends on that base
// (`FRencontresPossibles`, false while nothing answers it; the server program answers it from the
// published base with `RencontresPossibles`).
//
// Ownership: borrows the component, which outlives it. Threads: the main thread.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>

#include "net/transport/ordres_base_utilisateurs.h"
#include "serveur/composant_serveur.h"
#include "users/droits_utilisateur_logue.h"

class TObject;

namespace nv {

class TBaseXi;
class TBaseXiUtilisateurs;

// The kind of the user's group for the server profile of that ident in a users base (nil: none); false
// when the profile or the assignment is missing.
bool GroupeUtilisateurPourProfil(TBaseXiUtilisateurs* ABase, uint32_t ANumeroUtilisateur, uint32_t AIdentProfil,
                                 TypeGenreAutorisation& AGenre);
// What the initial rights of the user of that number are read from, in a users base (nil: none).
TSourceDroitsInitiaux SourceDroitsUtilisateur(TBaseXiUtilisateurs* ABase, uint32_t ANumeroUtilisateur);
// Whether a base lets its consultation users have the parents' meetings: a timetable base whose
// configuration manages the pupils one by one and which holds pupils, responsibles and normal courses
// (simple or fathers); false for any other base, or none.
bool RencontresPossibles(TBaseXi* ABase);

class TDroitsConnexionsServeur {
 public:
  explicit TDroitsConnexionsServeur(TNvServeur& AServeur);
  ~TDroitsConnexionsServeur();
  TDroitsConnexionsServeur(const TDroitsConnexionsServeur&) = delete;
  TDroitsConnexionsServeur& operator=(const TDroitsConnexionsServeur&) = delete;

  // Fills the rights object of the connection of the request context.
  void Calculer(const TypeContexteRequete& AContexte, IDroitDeZYV& ADroits);
  // The number of computations of initial rights since creation.
  uint32_t NombreCalculsInitiaux() const { return FCalculsInitiaux; }

  // Whether the published database manages pupils and holds pupils, responsibles and courses.
  std::function<bool()> FRencontresPossibles;

 private:
  void ChangementBaseUtilisateurs(TypeGenreModif ACommande, uint32_t AIdent, TObject* ATable);
  // Forgets the connections the component no longer holds.
  void OublierConnexionsFermees();

  struct TConnexion {
    uint64_t Generation = 0;
    uint32_t NumeroUtilisateur = 0;
    uint8_t Statut = NonAutorise;
    std::unique_ptr<TInfoUtilisateurLogueZyV> Utilisateur;
  };
  TNvServeur& FServeur;
  std::map<int32_t, TConnexion> FConnexions;
  // Grows at each change of the users base.
  uint64_t FGeneration = 0;
  uint32_t FCalculsInitiaux = 0;
};

}  // namespace nv
