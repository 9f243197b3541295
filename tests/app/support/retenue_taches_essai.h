// A hold of the server's automatic tasks that counts its holds and releases, registered as the program's
// (`IRetenueTachesAutoServeur`) for the fixture's lifetime by TRetenueTachesInstallee.
#pragma once

#include "app/programme_serveur.h"
#include "core/extensions.h"
#include "core/objet_interfacable.h"

namespace nv::test {

class TRetenueTachesEssai : public TObjetInterfacable, public virtual IRetenueTachesAutoServeur {
  NV_CLASSE(TRetenueTachesEssai, TObjetInterfacable)
 public:
  TRetenueTachesEssai() : TObjetInterfacable(true) {}
  void Retenir() override { ++Retenues; }
  void Relacher() override { ++Relachees; }
  int Retenues = 0, Relachees = 0;

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<IRetenueTachesAutoServeur>(this, iid, obj) ||
           TObjetInterfacable::ObtenirInterface(iid, obj);
  }
};

// The counting hold registered while the object lives.
class TRetenueTachesInstallee {
 public:
  TRetenueTachesInstallee() {
    TSingletonDictionnaireExtensions::AjouterExtension(IRetenueTachesAutoServeur::IID,
                                                       static_cast<IRetenueTachesAutoServeur*>(FRetenue.get()));
  }
  ~TRetenueTachesInstallee() { TSingletonDictionnaireExtensions::SupprimerExtension(IRetenueTachesAutoServeur::IID); }
  TRetenueTachesInstallee(const TRetenueTachesInstallee&) = delete;
  TRetenueTachesInstallee& operator=(const TRetenueTachesInstallee&) = delete;
  TRetenueTachesEssai& operator*() const { return *FRetenue; }
  TRetenueTachesEssai* operator->() const { return FRetenue.get(); }

 private:
  IPtr<TRetenueTachesEssai> FRetenue{Creer<TRetenueTachesEssai>()};
};

}  // namespace nv::test
