// What the users subsystem registers while the server program runs (`TObjetsServeurUtilisateurs`, the
// program's `IObjetsServeurProgramme`): over the application parameters' store, the storage of the
// server's connection parameters (`IStockageParametresConnexionServeur`) and the server's commit mode
// (`IModeCommitApplication`, in place of any registered before), told when the start-up is over;
// the users base (its ".profils" file opened or created through the users-base manager) with the
// supervisor logged in on the application's user base; the operator, the user connected outside any
// client's request (`IGestionUtilisateurConnecte`, when none is registered), logged in as that
// supervisor, so that the operator's windows act as him; all removed at the stop.
//
// Ownership: counted; the registry holds the registered objects. Threads: the main thread.
#pragma once

#include <string>

#include "app/gestion_base_utilisateurs.h"
#include "app/gestion_utilisateur_connecte.h"
#include "app/programme_serveur.h"
#include "core/objet_interfacable.h"
#include "users/mode_commit_serveur.h"

namespace nv {

class TObjetsServeurUtilisateurs : public TObjetInterfacable, public virtual IObjetsServeurProgramme {
  NV_CLASSE(TObjetsServeurUtilisateurs, TObjetInterfacable)
 public:
  TObjetsServeurUtilisateurs() : TObjetInterfacable(true) {}
  void Enregistrer(IPersistanceParametresApplicatif* APersistance) override;
  void SignalerDemarrageTermine() override;
  void Retirer() override;
  // Through a users-base manager of TInstanciateurBaseUTIZYVServeur (modeSrv), registered as the
  // IGestionBaseUtilisateurs extension while the file is open; then the application's user base is
  // made and the supervisor (the user of the super-user kind) logged in silently on it. A file without
  // supervisor shows "WinConst/PasDeConnection" (translated), closes the file and raises
  // "Pas de connexion".
  void OuvrirBaseUtilisateurs(const std::string& ANomFichier) override;
  // The supervisor's password through the user service (the file rewritten); refused when the base has
  // no supervisor or its password is not empty, and when it is longer than its stored form holds
  // (EMotDePasseTropLong: never cut).
  void DefinirPremierMotDePasseSuperviseur(const std::string& AMotDePasse) override;

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override;

 private:
  void ConnecterSuperviseur();
  // Frees the user bases and closes the users file.
  void FermerBaseUtilisateurs();

  IPtr<TModeCommitApplicationServeurZYV> FModeCommit;
  IPtr<IGestionBaseUtilisateurs> FGestionBaseUtilisateurs;
  // The operator's connected user this object registered; nil when one was registered before.
  IPtr<IGestionUtilisateurConnecte> FOperateur;
};

// Installs the real enciphering of credentials and the users tables, then registers a
// TObjetsServeurUtilisateurs as the program's users objects (main() calls it).
void EnregistrerObjetsServeurUtilisateurs();

}  // namespace nv
