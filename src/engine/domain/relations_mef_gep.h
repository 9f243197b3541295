// What the national exports decide of the subject-MEF relations and of the links from teachers to the
// national files' teachers, seen from the model:
// - whether a subject-MEF relation must carry a structure link (it exists, is not deactivated, its three
//   establishment durations add up to more than nothing, its MEF exists with a level, and it has no
//   daughter) or forecast services (it exists, is not deactivated and has no daughter);
// - the walk of the links of one national teacher, in the links' order by national teacher.
//
// The predicates answer false for a missing relation or table. The walk makes each link current before
// the routine runs, takes the next link from its own list (so the routine may move the table), stops at
// the first true answer (returned) and puts the table back on the article it stood on, also when the
// routine throws. The seam `IRelationsMEFPrevisionnel` answers from these predicates once a layer
// registers it. No state. Threads: the thread that works on the base.
#pragma once

#include <cstdint>

#include "engine/domain/previsionnel.h"

namespace nv {

class TBaseXiZYV;

struct TRelationMatiereMEF {
  static bool DoitAvoirUneRelationStructureMatiereMEF(TBaseXiZYV& ABase, uint32_t ARelation);
  static bool DoitAvoirUneRelationServicePrevisionnelMatiereMEF(TBaseXiZYV& ABase, uint32_t ARelation);
};

bool ParcoursRelationsProfesseurProfesseurGEPDeProfesseurGEP(TBaseXiZYV& ABase, uint32_t ANumeroProfesseurGEP,
                                                             const TRoutineParcoursPrevisionnel& ARoutine,
                                                             void* ADonnees = nullptr);

}  // namespace nv
