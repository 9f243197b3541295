// The storage base of the timetable tables: the product base, checked.
#include "storage/timetable/net_xi_zyv.h"

#include "core/conversion_dynamique.h"
#include "model/timetable/base_xi_zyv.h"

namespace nv {

namespace {

TBaseXi* BaseZYVVerifiee(TBaseXi* ABaseXi) {
  if (ABaseXi && !ConversionDynamique<TBaseXiZYV>(ABaseXi)) throw EInvalidCast(MsgTranstypageIncorrect);
  return ABaseXi;
}

}  // namespace

TNetXiZYV::TNetXiZYV(TNetBase* ANetBase, TBaseXi* ABaseXi, TXiClientServeur_* AXi, const std::string& ANomTable)
    : TNetXiDrv(ANetBase, BaseZYVVerifiee(ABaseXi), AXi, ANomTable),
      FBaseXiZYV(ConversionDynamique<TBaseXiZYV>(ABaseXi)) {}

}  // namespace nv
