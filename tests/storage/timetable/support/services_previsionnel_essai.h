// A recording double of the forecast services' service, as the converter of the old classes' names
// calls it: each call is noted ("ServicePrevisionnel.ModifierSurModele 3 classe 1": the service's number
// and the forecast class given; any other method raises), then the record replaces the service in the in-memory table,
// unless Echec names that service, when the call raises. `Enregistrer` puts it on the proxy list of a base.
//
// Ownership: the test owns the double; the base is borrowed. Header only; one thread.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/objet_interfacable.h"
#include "kernel/proxies_services.h"
#include "kernel/support/proxies_fixtures.h"
#include "model/params/support/services_non_attendus_modele.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/service_zyv_previsionnel.h"
#include "model/timetable/table_zyv_service_previsionnel.h"

namespace nv::test {

class TServiceServicePrevisionnelEssai : public TObjetInterfacable,
                                         public virtual TNonAttendu<IServiceServicePrevisionnel> {
  NV_CLASSE(TServiceServicePrevisionnelEssai, TObjetInterfacable)
 public:
  TServiceServicePrevisionnelEssai() : TObjetInterfacable(false) {}

  void Enregistrer(TBaseXiZYV* ABaseXi) {
    BaseXi = ABaseXi;
    ABaseXi->ListeProxies()->SetProxy(
        IServiceServicePrevisionnel::IID,
        NouveauProxy(IServiceServicePrevisionnel::IID, static_cast<IServiceServicePrevisionnel*>(this)));
  }

  void ModifierSurModele(uint32_t ANumeroServicePrevisionnel, TypeServicePrevisionnel& AServicePrevisionnel) override {
    Appels.push_back("ServicePrevisionnel.ModifierSurModele " + std::to_string(ANumeroServicePrevisionnel) +
                     " classe " + std::to_string(AServicePrevisionnel.NumeroClassePrev));
    if (ANumeroServicePrevisionnel == Echec) throw std::runtime_error("refusé");
    BaseXi->FServicePrevisionnel->ModifierArticle(ANumeroServicePrevisionnel, AServicePrevisionnel);
  }

  TBaseXiZYV* BaseXi = nullptr;
  std::vector<std::string> Appels;
  uint32_t Echec = 0;

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<IServiceServicePrevisionnel>(this, iid, obj) ||
           TObjetInterfacable::ObtenirInterface(iid, obj);
  }
};

}  // namespace nv::test
