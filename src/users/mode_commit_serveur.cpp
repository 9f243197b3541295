// The server's commit mode.
#include "users/mode_commit_serveur.h"

#include "kernel/interlocuteurs.h"
#include "users/parametres_connexion_serveur.h"

namespace nv {

namespace {

// The exclusive mode the registered component tells: through its stored parameters (the windows'
// component), else through its network side (the component itself, as the headless server registers
// it); false when it tells neither.
bool ModeExclusifDuComposant() {
  IPtr<IServeur> serveur = GetExtensionServeur();
  if (!serveur) return false;
  if (IPtr<IServeurParametresStockes> composant = Supports<IServeurParametresStockes>(serveur.get()))
    return composant->GetModeExclusif();
  if (IPtr<ICommuniquantReseau> reseau = Supports<ICommuniquantReseau>(serveur.get())) return reseau->GetModeExclusif();
  return false;
}

}  // namespace

TypeModeCommit TModeCommitApplicationServeurZYV::GetModeCommit() {
  if (FDemarrageTermine && ModeExclusifDuComposant()) return cCommitInterdit;
  return TModeCommitApplication::GetModeCommit();
}

}  // namespace nv
