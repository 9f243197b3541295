// The base of the shared initial-articles managers.
#include "model/timetable/gestionnaire_articles_initiaux_dravon.h"

#include "core/conversion_dynamique.h"
#include "model/timetable/base_xi_zyv.h"

namespace nv {

namespace {

// A failed conversion becomes an exception here, inside the constructor's initialiser, so no
// manager ever exists with a null FBaseXiDrv.
TBaseXiDrv* BaseDrv(TBaseXi* ABaseXi) {
  auto* base = ConversionDynamique<TBaseXiDrv>(ABaseXi);
  if (!base) throw EInvalidCast(MsgTranstypageIncorrect);
  return base;
}

}  // namespace

TGestionnaireArticlesInitiauxDravon::TGestionnaireArticlesInitiauxDravon(TBaseXi* ABaseXi)
    : FBaseXiDrv(BaseDrv(ABaseXi)) {}

// The conversion is redone at each call and its result is not kept;
// TGestionnaireArticlesInitiauxZYV calls this once, while being constructed, and stores the
// pointer.
TBaseXiZYV* TGestionnaireArticlesInitiauxDravon::GetBaseXiZYV() const {
  auto* base = ConversionDynamique<TBaseXiZYV>(static_cast<TBaseXi*>(FBaseXiDrv));
  if (!base) throw EInvalidCast(MsgTranstypageIncorrect);
  return base;
}

}  // namespace nv
