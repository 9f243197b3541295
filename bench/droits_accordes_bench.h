// The rights of the shared-table service benchmarks: a call's rights extension that grants every action
// to "SPR" inside a request, so that what is measured is the service, not the rights' look-ups.
#pragma once

#include <cstdint>
#include <string>

#include "core/objet_interfacable.h"
#include "net/services/droits_services.h"

namespace nv_bench {

class TDroitsAccordes : public nv::TObjetInterfacable, public virtual nv::IDroitsAppelService {
  NV_CLASSE(TDroitsAccordes, nv::TObjetInterfacable)
 public:
  TDroitsAccordes() : TObjetInterfacable(false) {}
  bool DansRequete() override { return true; }
  std::string NomUtilisateur() override { return "SPR"; }
  bool AutoriseAction(nv::TypeDroitDe, nv::TypeDroitQuoi) override { return true; }
  bool AutoriseActionPourProfesseur(nv::TypeDroitDe, nv::TypeDroitQuoi, uint32_t) override { return true; }
  void JournaliserRefus(const std::string&) override {}

 protected:
  bool ObtenirInterface(const nv::TGUID& iid, nv::IInterface** obj) override {
    return nv::TrouverInterface<nv::IDroitsAppelService>(this, iid, obj) ||
           TObjetInterfacable::ObtenirInterface(iid, obj);
  }
};

}  // namespace nv_bench
