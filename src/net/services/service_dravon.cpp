#include "net/services/service_dravon.h"

#include "core/conversion_dynamique.h"
#include "core/erreur.h"
#include "model/timetable/base_xi_zyv.h"

namespace nv {

TServiceDravon::TServiceDravon(TListeProxiesServicesInvocables* AListeProxies, TNetBase* ANetBase, TBaseXi* ABaseXiDRV)
    : TServicesBaseTransactionnel(AListeProxies, ABaseXiDRV),
      FBaseXiDRV(ConversionDynamique<TBaseXiDrv>(ABaseXiDRV)),
      FNetBase(ANetBase) {
  if (!FBaseXiDRV) throw EInvalidCast(MsgTranstypageIncorrect);
}

TBaseXiZYV* TServiceDravon::BaseXiZYV() const {
  TBaseXiZYV* base = ConversionDynamique<TBaseXiZYV>(static_cast<TBaseXi*>(FBaseXiDRV));
  if (!base) throw EInvalidCast(MsgTranstypageIncorrect);
  return base;
}

}  // namespace nv
