// The base of every service over the shared tables (`TServiceDravon`): the proxy list it registers on,
// the in-memory base it works on (kept both as the transactional base and as the shared base) and the
// network base. The product's service base `TServiceZYV` (services_parametres_zyv.h) derives from it;
// the table services of the upper layers derive from either.
//
// The shared-table services also reach the product's tables that refer to shared records:
// `BaseXiZYV()` is the same base seen with the product's type (EInvalidCast for a base of another
// class). The progress helpers serve long array operations; on the server there is never a progress
// indicator, so they do nothing.
//
// Ownership: counted (self-destroying, kept alive by its proxies in the list); the bases are borrowed.
// Threads: the main thread.
#pragma once

#include <cstdint>

#include "kernel/net_base.h"
#include "kernel/progression.h"
#include "model/shared/base_xi_drv.h"
#include "net/services/services_invocables.h"

namespace nv {

class TBaseXiZYV;

class TServiceDravon : public TServicesBaseTransactionnel {
  NV_CLASSE(TServiceDravon, TServicesBaseTransactionnel)
 public:
  // EInvalidCast when ABaseXiDRV is not a shared base.
  TServiceDravon(TListeProxiesServicesInvocables* AListeProxies, TNetBase* ANetBase, TBaseXi* ABaseXiDRV);

  TNetBase* NetBase() const { return FNetBase; }
  TBaseXiDrv* BaseXiDRV() const { return FBaseXiDRV; }
  // The base with the product's type; EInvalidCast for a base of another class.
  TBaseXiZYV* BaseXiZYV() const;

  // The kernel's progress indicator (kernel/progression.h): nil on the server; the other two do nothing
  // without an indicator.
  IPtr<IProgression> ObtenirProgression() { return nullptr; }
  void AvancerProgression(const IPtr<IProgression>& AProgression, int32_t APosition, int32_t ANombre) {
    if (!AProgression) return;
    AProgression->SetValeurMax(static_cast<uint32_t>(ANombre));
    AProgression->SetValeur(static_cast<uint32_t>(APosition));
  }
  void TerminerProgression(const IPtr<IProgression>& AProgression) {
    if (AProgression) AProgression->Masquer();
  }

 protected:
  TBaseXiDrv* FBaseXiDRV;  // not owned
  TNetBase* FNetBase;      // not owned
};

}  // namespace nv
