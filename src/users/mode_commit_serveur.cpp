// The server's commit mode.
#include "users/mode_commit_serveur.h"

#include "users/parametres_connexion_serveur.h"

namespace nv {

TypeModeCommit TModeCommitApplicationServeurZYV::GetModeCommit() {
  if (!FDemarrageTermine) return TModeCommitApplication::GetModeCommit();
  IPtr<IServeur> serveur = GetExtensionServeur();
  IPtr<IServeurParametresStockes> composant = serveur ? Supports<IServeurParametresStockes>(serveur.get()) : nullptr;
  if (composant && composant->GetModeExclusif()) return cCommitInterdit;
  return TModeCommitApplication::GetModeCommit();
}

}  // namespace nv
