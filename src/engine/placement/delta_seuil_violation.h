// The delta of a violated quantity against a threshold (`TypeDeltaSeuilViolation`): whether the
// threshold is respected, then signed 8-bit counts read one of four ways chosen by the violation's
// diagnostic (places beyond the threshold; worked half-days beyond the maxima; guaranteed free days and
// half-days still missing; guaranteed shortened days still missing, early and late). Every count wraps
// in 8 bits: the deltas feed stored violations, whose bytes clients read.
//
// A constraint keeps the delta of its pending violation in its violable (contraintes_cours.h); the
// relaxations (assouplissements.h) compute it and compare it with a stored one; forced violations keep
// one per week (gestion_violations_requetes.h).
// Threads: plain values, no state.
#pragma once

#include <cstdint>

namespace nv {

// Worked half-days, guaranteed free days, guaranteed shortened days beyond their thresholds.
struct TypeDeltaDemiJoursTravailles {
  int8_t FDeltaMatinsTravailles, FDeltaSoirsTravailles, FDeltaDemiJoursTravailles, FDeltaJoursPleinsTravailles;
};
struct TypeDeltaPlagesGaranties {
  int8_t FNbJoursHorsGarantie, FNbDemiJoursHorsGarantie;
};
struct TypeDeltaJoursEcourtes {
  int8_t FNbJoursHorsGarantieAuPlusTot, FNbJoursHorsGarantieAuPlusTard;
};
// One reading chosen by the diagnostic (`FOctets` zeroes them all).
struct TypeDeltaSeuilViolation {
  bool FRespecte = false;
  union {
    int8_t FOctets[4] = {};
    int8_t FPlacesSupp;
    TypeDeltaDemiJoursTravailles FDJT;
    TypeDeltaPlagesGaranties FPLG;
    TypeDeltaJoursEcourtes FJEG;
  };
};

}  // namespace nv
