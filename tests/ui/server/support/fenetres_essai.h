// What the window tests share: the Qt application on the offscreen platform (application_qt.h), and
// operator dialogs that record the messages shown (registered for the life of the object, the previous
// ones put back).
#pragma once

#include <string>
#include <vector>

#include "core/objet_interfacable.h"
#include "kernel/verrouillage_base.h"
#include "ui/controls/support/application_qt.h"

namespace nv::test {

class TDialoguesEspion : public TObjetInterfacable, public virtual IDialoguesOperateur {
  NV_CLASSE(TDialoguesEspion, TObjetInterfacable)
 public:
  TDialoguesEspion() : TObjetInterfacable(true) {}
  bool ProposerRecuperation(const std::string&, TDateTime, const std::string&, TDateTime) override { return false; }
  void AfficherInformation(const std::string& AMessage) override { Messages.push_back(AMessage); }
  std::vector<std::string> Messages;

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<IDialoguesOperateur>(this, iid, obj) || TObjetInterfacable::ObtenirInterface(iid, obj);
  }
};

class TDialoguesEspionEnregistres {
 public:
  TDialoguesEspionEnregistres() : FEspion(Creer<TDialoguesEspion>()), FReference(FEspion) {
    FPrecedents = DefinirDialoguesOperateur(FEspion);
  }
  ~TDialoguesEspionEnregistres() { DefinirDialoguesOperateur(FPrecedents.get()); }
  TDialoguesEspionEnregistres(const TDialoguesEspionEnregistres&) = delete;
  TDialoguesEspionEnregistres& operator=(const TDialoguesEspionEnregistres&) = delete;
  TDialoguesEspion* operator->() const { return FEspion; }

 private:
  TDialoguesEspion* FEspion;
  IPtr<IDialoguesOperateur> FReference;
  IPtr<IDialoguesOperateur> FPrecedents;
};

}  // namespace nv::test
