// The storage base of the timetable tables: `TNetXiZYV` keeps the product's in-memory base beside the
// shared one (every product table reaches the shared tables and its own through it), and
// `TNetXiZYVType<Type<X>, layout>` is the generic storage class over it, the product tables' family of
// declared layouts (`E(Famille, ZYV)`, storage/shared/declaration_stockage.h).
//
// What the product adds to the shared tables' storage is small: the base must be a product base (a base
// of tables of another class is refused with EInvalidCast before anything is built; no base leaves the
// product base nil); a product table chooses its layout from the file's version only (its declaration
// tests every product, `TousProduits`); article markers come from `TNetXiCommunProduits`, so this
// product's files carry them from 16.0.0 on and not before.
//
// Ownership: the bases are borrowed. Threads: the base's.
#pragma once

#include <cstdint>
#include <string>

#include "model/shared/net_xi_drv.h"
#include "storage/shared/net_xi_drv_type.h"

namespace nv {

class TBaseXiZYV;

class TNetXiZYV : public TNetXiDrv {
  NV_CLASSE(TNetXiZYV, TNetXiDrv)
 public:
  TNetXiZYV(TNetBase* ANetBase, TBaseXi* ABaseXi, TXiClientServeur_* AXi, const std::string& ANomTable);

  TBaseXiZYV* BaseXiZYV() const { return FBaseXiZYV; }

 protected:
  TBaseXiZYV* FBaseXiZYV;  // not owned; nil without base
};

template <class T, class D>
class TNetXiZYVType : public TNetXiTypeSur<TNetXiZYV, T, D> {
  NV_CLASSE(TNetXiZYVType, TNetXiZYV)
 public:
  using TNetXiTypeSur<TNetXiZYV, T, D>::TNetXiTypeSur;
};

namespace stockage {
// Whether the base of the conversion is loading a file (a creation then comes from the file, not from a
// command while the base is open).
bool BaseEnChargement(const TContexteCodec& AContexte);
// The discipline of a stored Ident (mandatory or not) into ANumeroDiscipline, unless it is the old empty
// discipline (the one without name) that older bases of this product kept: the field is then left as it
// was (the initial discipline of a new record).
void DisciplineSaufAncienneVide(TContexteCodec& AContexte, uint32_t AIdent, bool AObligatoire,
                                uint32_t& ANumeroDiscipline);

struct TFamilleZYV {
  template <class T, class D>
  using Type = TNetXiZYVType<T, D>;
};
}  // namespace stockage

}  // namespace nv
