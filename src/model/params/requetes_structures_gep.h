// The national-structure queries of the timetable base (`TRequetesStructuresGEP`): the headcount of a
// part of a national division.
//
// A part's headcount: 0 unless the division exists and is a part; its stored headcount when not 0;
// otherwise, given a national group, the group's national pupils who have not left the establishment
// (as of the pupils table's today) and whose division is the one the part belongs to; otherwise 0.
//
// No state; the tables are read, not owned. Ownership: the base's list of queries. Threads: the base's.
#pragma once

#include <cstdint>

#include "kernel/base_xi.h"
#include "model/shared/table_drv_division_gep.h"
#include "model/timetable/table_zyv_eleve_gep.h"
#include "model/timetable/table_zyv_structure_gep.h"

namespace nv {

class TRequetesStructuresGEP : public TRequetesXi {
  NV_CLASSE(TRequetesStructuresGEP, TRequetesXi)
 public:
  TRequetesStructuresGEP(TXiDivisionGEP* AXiDivisionGEP, TXiEleveGEP* AXiEleveGEP,
                         TXiRelationGroupeEleveGEP* AXiRelationGroupeEleveGEP,
                         TXiRelationGroupeDivisionGEP* AXiRelationGroupeDivisionGEP);

  uint32_t EffectifDePartieGEPNumero(uint32_t ANumeroPartieGEP, uint32_t ANumeroGroupeGEP) const;

 private:
  TXiDivisionGEP* FXiDivisionGEP;
  TXiEleveGEP* FXiEleveGEP;
  TXiRelationGroupeEleveGEP* FXiRelationGroupeEleveGEP;
  TXiRelationGroupeDivisionGEP* FXiRelationGroupeDivisionGEP;
};

}  // namespace nv
