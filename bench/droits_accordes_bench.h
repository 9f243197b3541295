// The rights of the service benchmarks: a call's rights extension that grants every action to "SPR"
// inside a request, so that what is measured is the service, not the rights' look-ups; and its holder,
// which registers it as the process's rights extension while it lives.
#pragma once

#include <cstdint>
#include <string>

#include "core/extensions.h"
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
  bool EnConsultationTemporaire() override { return false; }
  void JournaliserRefus(const std::string&) override {}

 protected:
  bool ObtenirInterface(const nv::TGUID& iid, nv::IInterface** obj) override {
    return nv::TrouverInterface<nv::IDroitsAppelService>(this, iid, obj) ||
           TObjetInterfacable::ObtenirInterface(iid, obj);
  }
};

// Every right granted while it lives: the extension registered at its construction, removed at its end.
class TDroitsAccordesInstalles {
 public:
  TDroitsAccordesInstalles() {
    nv::TSingletonDictionnaireExtensions::AjouterExtension(nv::IDroitsAppelService::IID,
                                                           static_cast<nv::IDroitsAppelService*>(&FDroits));
  }
  ~TDroitsAccordesInstalles() {
    nv::TSingletonDictionnaireExtensions::SupprimerExtension(nv::IDroitsAppelService::IID);
  }
  TDroitsAccordesInstalles(const TDroitsAccordesInstalles&) = delete;
  TDroitsAccordesInstalles& operator=(const TDroitsAccordesInstalles&) = delete;

 private:
  TDroitsAccordes FDroits;
};

}  // namespace nv_bench
