// The storage base of the timetable tables: the product base, checked.
#include "storage/timetable/net_xi_zyv.h"

#include "core/conversion_dynamique.h"
#include "model/shared/table_drv_discipline.h"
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

void LireDisciplineAvant1600(stockage::TContexteCodec& AContexte, uint32_t AIdent, uint32_t& ANumero) {
  auto* disciplines = ConversionDynamique<TXiDiscipline>(stockage::TableDe<TXiDiscipline>(AContexte));
  const uint32_t numero =
      ConvertirIdentEnNumero(disciplines, AIdent, false, AContexte.Xi(), AContexte.Erreur, false, 0);
  if (numero != 0 && disciplines && numero == disciplines->NumeroAncienArticleVideZYV()) return;
  ANumero = numero;
}

}  // namespace nv
