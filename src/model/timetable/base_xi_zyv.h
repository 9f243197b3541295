// The timetable product's base (`TBaseXiZYV`): the shared school base with the timetable tables added
// after the shared ones. Here in its least form: the tables that exist so far.
//
// Its tables are the rows of `NV_BASE_ZYV`, as the shared base's are those of `NV_BASE_DRV`: class, the
// field of the base that keeps it, and the base objects its constructor takes, in the constructor's
// order; every object a constructor takes was created by an earlier row (of either list). The shared
// rows are created first.
//
// Ownership and threads: as `TBaseXiDrv`.
#pragma once

#include <cstdint>

#include "model/shared/base_xi_drv.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_libelle_cours.h"
#include "model/timetable/table_zyv_modalite.h"
#include "model/timetable/table_zyv_participants_conseil.h"
#include "model/timetable/table_zyv_ponderation.h"
#include "model/timetable/table_zyv_relation_cours.h"

namespace nv {

// The timetable tables in creation order: E(class, field, constructor arguments...).
#define NV_BASE_ZYV(E)                                                                                               \
  E(TXiLibelleCours, FLibelleCours)                                                                                  \
  E(TXiModalite, FModalite, FModaliteGEP)                                                                            \
  E(TXiPonderation, FPonderation)                                                                                    \
  E(TXiPresidentConseil, FPresidentConseil, FCivilite, FCoordonnees)                                                 \
  E(TXiAutreParticipantConseil, FAutreParticipantConseil, FCivilite, FCoordonnees)                                   \
  E(TXiCours, FCours, FAlternance, FCalendrier, FLibelleCours, FMatiere, FModalite, FPonderation, FPresidentConseil, \
    FSite)                                                                                                           \
  E(TXiRelationCours, FRelationCours, FCours)                                                                        \
  E(TXiRelationCoursSubstitut, FRelationCoursSubstitut, FCours)

class TBaseXiZYV : public TBaseXiDrv {
  NV_CLASSE(TBaseXiZYV, TBaseXiDrv)
 public:
  explicit TBaseXiZYV(uint32_t ARangBase) : TBaseXiDrv(ARangBase) {}

  NV_BASE_ZYV(NV_BDRV_CHAMP)

 protected:
  // The shared rows, then the rows of NV_BASE_ZYV, in order.
  void InstancierTables() override;
};

}  // namespace nv
