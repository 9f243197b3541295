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
#include "model/shared/base_xi_drv.h"
#include "net/services/services_invocables.h"

namespace nv {

class TBaseXiZYV;

// The progress of a long operation, as a client would show it; the server has none.
struct IProgression : virtual IInterface {
  static constexpr TGUID IID = Guid("{7A1E5C30-94B2-4F6D-A8E3-1D0C5B7F2E94}");
  virtual void Avancer(int32_t APosition, int32_t ANombre) = 0;
  virtual void Terminer() = 0;
};

class TServiceDravon : public TServicesBaseTransactionnel {
  NV_CLASSE(TServiceDravon, TServicesBaseTransactionnel)
 public:
  // EInvalidCast when ABaseXiDRV is not a shared base.
  TServiceDravon(TListeProxiesServicesInvocables* AListeProxies, TNetBase* ANetBase, TBaseXi* ABaseXiDRV);

  TNetBase* NetBase() const { return FNetBase; }
  TBaseXiDrv* BaseXiDRV() const { return FBaseXiDRV; }
  // The base with the product's type; EInvalidCast for a base of another class.
  TBaseXiZYV* BaseXiZYV() const;

  // Nil on the server; the other two do nothing without an indicator.
  IPtr<IProgression> ObtenirProgression() { return nullptr; }
  void AvancerProgression(const IPtr<IProgression>& AProgression, int32_t APosition, int32_t ANombre) {
    if (AProgression) AProgression->Avancer(APosition, ANombre);
  }
  void TerminerProgression(const IPtr<IProgression>& AProgression) {
    if (AProgression) AProgression->Terminer();
  }

 protected:
  TBaseXiDrv* FBaseXiDRV;  // not owned
  TNetBase* FNetBase;      // not owned
};

}  // namespace nv
