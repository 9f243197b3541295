// The product's net tables built once in memory for the layout of their records.
#include "storage/timetable/dispositions_net_tables_zyv.h"

#include "app/information_application.h"
#include "core/garde_echec.h"
#include "model/timetable/base_xi_zyv.h"
#include "storage/timetable/net_base_serveur.h"

namespace nv {

void NoterDispositionsNetTablesZYV() {
  TBaseXiZYV* baseXi = nullptr;
  TWinNetBaseServeur* netBase = CreerNetBaseServeur(0, baseXi);
  {
    auto liberation = EnCasDEchec([&] {
      Liberer(netBase);
      Liberer(baseXi);
    });
    // A base gets its net data with its first version: the one this product writes, as a new base's.
    netBase->SetVersion(VersionProduitZYV(), false);
  }
  Liberer(netBase);
  Liberer(baseXi);
}

}  // namespace nv
