// The update of the cancellations made to make room for substitutes, locked for the life of a guard
// (`TVerrouMajAnnulations`): locked through the substitute interface (`IServiceSubstitut`:
// `VerrouillerMajAnnulationsPourFairePlace`) when the guard is made, unlocked when it ends, on every way out.
// The last unlock of nested guards brings the making-room cancellations up to date over the union of
// their weeks. An unlock that fails while an exception is already on its way is swallowed (it must not hide
// the operation's own failure); on a normal way out it goes on to the caller.
//
// Ownership: the service is borrowed and must outlive the guard; the guard is neither copied nor moved.
// Threads: the base's.
#pragma once

#include "model/timetable/service_zyv_cours.h"

namespace nv {

class TVerrouMajAnnulations {
 public:
  explicit TVerrouMajAnnulations(IServiceSubstitut& AService);
  ~TVerrouMajAnnulations() noexcept(false);
  TVerrouMajAnnulations(const TVerrouMajAnnulations&) = delete;
  TVerrouMajAnnulations& operator=(const TVerrouMajAnnulations&) = delete;

 private:
  IServiceSubstitut& FService;
  // The exceptions on their way when the lock was taken.
  int FExceptions;
};

}  // namespace nv
