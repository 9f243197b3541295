// The server's commit mode (`TModeCommitApplicationServeurZYV`, registered under the commit-mode
// interface of app/application_commune.h): whether the persistent objects of the process may commit
// their modifications locally. Once the server's start-up is over, modifications are forbidden
// (cCommitInterdit) while the server component (`GetExtensionServeur`) runs in exclusive mode, told by
// its stored parameters (`IServeurParametresStockes`, the windows' component) or else by its network
// side (`ICommuniquantReseau`, the component the headless server registers); in every other case
// (start-up not over, no component, a component that tells neither, no exclusive mode) they are local
// (cCommitLocal).
//
// The end of the start-up is told by the program (`SignalerDemarrageTermine`): a windowed server
// tells it once its main window exists, the headless server once its start-up has run.
//
// Ownership: counted. Threads: the main thread.
#pragma once

#include "app/application_commune.h"

namespace nv {

class TModeCommitApplicationServeurZYV : public TModeCommitApplication {
  NV_CLASSE(TModeCommitApplicationServeurZYV, TModeCommitApplication)
 public:
  TypeModeCommit GetModeCommit() override;

  void SignalerDemarrageTermine() { FDemarrageTermine = true; }
  bool DemarrageTermine() const { return FDemarrageTermine; }

 private:
  bool FDemarrageTermine = false;
};

}  // namespace nv
