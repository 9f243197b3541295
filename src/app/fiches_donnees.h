// What the application layers use of the data forms: the global data form's part in a language
// change (the store of the application parameters file, `IPersistanceParametresApplicatif`, is
// declared with the application-state controller). The forms subsystem supplies the real ones.
//
// `TFicheGlobale` registers itself with the language change when created and unregisters when
// destroyed; it agrees to a change and applies it by default (a form overrides both for its texts).
// It is not reference counted: whoever creates it frees it.
//
// Threads: main thread.
#pragma once

#include <cstdint>

#include "app/changement_langue.h"
#include "core/objet_interfacable.h"

namespace nv {

class TFicheGlobale : public TObjetInterfacable, public virtual INotifiableChangementDeLangue {
  NV_CLASSE(TFicheGlobale, TObjetInterfacable)
 public:
  TFicheGlobale() : TObjetInterfacable(false) {}
  ~TFicheGlobale() override { TChangementDeLangue::DesenregistrerNotifiable(this); }
  void AfterConstruction() override {
    TObjetInterfacable::AfterConstruction();
    TChangementDeLangue::EnregistrerNotifiable(this);
  }

  bool ChangementDeLanguePossible(uint32_t) override { return true; }
  void EffectuerChangementDeLangue(uint32_t) override {}

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<INotifiableChangementDeLangue>(this, iid, obj) ||
           TObjetInterfacable::ObtenirInterface(iid, obj);
  }
};

}  // namespace nv
