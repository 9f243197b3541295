// The creation of the timetable tables from the rows of NV_BASE_ZYV.
#include "model/timetable/base_xi_zyv.h"

namespace nv {

void TBaseXiZYV::InstancierTables() {
  TBaseXiDrv::InstancierTables();
  NV_BASE_ZYV(NV_BDRV_CREER)
}

void TBaseXiZYV::InstancierInfoParGenre() {
  TBaseXiDrv::InstancierInfoParGenre();
  TAssocParGenreValeurEtTable& genres = InfoParGenre();
  genres.Declarer(TypeGenreGroupeServiceGEP::EstUnGroupeGEP, FGroupeGEP);
  genres.Declarer(TypeGenreRelationRessourceGEP::tgr_GroupeComposante, FGroupeGEP);
}

}  // namespace nv
