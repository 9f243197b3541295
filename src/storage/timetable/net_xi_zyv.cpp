// The storage base of the timetable tables: the product base, checked.
#include "storage/timetable/net_xi_zyv.h"

#include "core/conversion_dynamique.h"
#include "model/shared/table_drv_discipline.h"
#include "model/timetable/base_xi_zyv.h"

namespace nv {

namespace {

// Guards the class of the in-memory base while the storage base is being constructed, and gives
// the tables' codecs two helpers that work from the conversion context.
TBaseXi* BaseZYVVerifiee(TBaseXi* ABaseXi) {
  if (ABaseXi && !ConversionDynamique<TBaseXiZYV>(ABaseXi)) throw EInvalidCast(MsgTranstypageIncorrect);
  return ABaseXi;
}

}  // namespace

// The check runs inside the base-class initialiser because the cast below would silently turn a
// base of another class into nil.
TNetXiZYV::TNetXiZYV(TNetBase* ANetBase, TBaseXi* ABaseXi, TXiClientServeur_* AXi, const std::string& ANomTable)
    : TNetXiDrv(ANetBase, BaseZYVVerifiee(ABaseXi), AXi, ANomTable),
      FBaseXiZYV(ConversionDynamique<TBaseXiZYV>(ABaseXi)) {}

bool stockage::BaseEnChargement(const TContexteCodec& AContexte) {
  TNetBase* base = AContexte.Table.NetBase();
  // Without a base the answer is false.
  return base && base->EstDansEtat(ebEnChargement);
}

void stockage::DisciplineSaufAncienneVide(TContexteCodec& AContexte, uint32_t AIdent, bool AObligatoire,
                                          uint32_t& ANumeroDiscipline) {
  auto* disciplines = ConversionDynamique<TXiDiscipline>(TableDe<TXiDiscipline>(AContexte));
  const uint32_t numero =
      ConvertirIdentEnNumero(disciplines, AIdent, AObligatoire, AContexte.Xi(), AContexte.Erreur, false, 0);
  // Zero skips the comparison and is stored. If the old empty number is 7, 7 leaves the field
  // alone, while 5 or 0 overwrites it.
  if (numero != 0 && disciplines && numero == disciplines->NumeroAncienArticleVideZYV()) return;
  ANumeroDiscipline = numero;
}

}  // namespace nv
