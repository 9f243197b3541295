// The links of a forecast service to the subject-in-MEF records it covers: the links of a service, the
// MEFs reached from its root ancestor, and a walk over its links with a routine. Every function works on
// the base of the current rank and leaves the current articles of the tables it walks as they were.
//
// Threads: the main thread.
#pragma once

#include <cstdint>
#include <functional>

#include "core/listes.h"

namespace nv {

class TRelationServicePrevisionnelMatiereMEF {
 public:
  // The numbers of the link records of the forecast service.
  static EnsembleCardinal EnsembleRelationsServicePrevisionnelMatiereMEFDeServicePrevNumero(uint32_t ANumero);
  // The MEFs of the subject-in-MEF records of the links of the service's root ancestor (a record that no
  // longer exists adds none).
  static EnsembleCardinal EnsembleMEFsDeServicePrevNumeroParAncetre(uint32_t ANumero);
};

// True stops the walk.
using TRoutineRelationServicePrevisionnel = std::function<bool(void* ADonnees)>;
// Each link of the service in key order, the link, its subject-in-MEF record and that record's MEF made
// current, then the routine called; the next link is taken before the call, so that the routine may move
// the tables. The three tables' current articles are put back; the last answer of the routine is the
// walk's (false without link).
bool ParcourirRelationsDuServicePrevisionnel(uint32_t ANumeroServicePrev,
                                             const TRoutineRelationServicePrevisionnel& ATraitement,
                                             void* ADonnees = nullptr);
// The same for the current forecast service.
bool ParcourirRelationsDuServicePrevisionnelCourant(const TRoutineRelationServicePrevisionnel& ATraitement,
                                                    void* ADonnees = nullptr);

}  // namespace nv
