// The compaction of a base locked for the life of a guard (`TCompactageVerrouille`): locked when the guard
// is made, released when it ends, on every way out.
//
// Two entries reach the same lock counter of the base: the course interface (`IServiceCours`:
// `VerrouillerTousCompactages`, `DeverrouillerTousCompactages`, the lock counted for that interface's
// connection too) and the direct course service (`IServiceCoursDirect.VerrouillerCompactage` +1 and -1, no
// connection's record), which the direct services use for their own work. The release offers nothing to
// compaction: whatever the operation wants merged it asks for itself. A release that fails while an
// exception is already on its way is swallowed (it must not hide the operation's own failure); on a normal
// way out it goes on to the caller.
//
// Ownership: the service is borrowed and must outlive the guard; the guard is neither copied nor moved.
// Threads: the base's.
#pragma once

#include "model/timetable/service_zyv_cours.h"

namespace nv {

class TCompactageVerrouille {
 public:
  explicit TCompactageVerrouille(IServiceCours& ACours);
  explicit TCompactageVerrouille(IServiceCoursDirect& ADirect);
  ~TCompactageVerrouille() noexcept(false);
  TCompactageVerrouille(const TCompactageVerrouille&) = delete;
  TCompactageVerrouille& operator=(const TCompactageVerrouille&) = delete;

 private:
  void Liberer();

  IServiceCours* FCours = nullptr;
  IServiceCoursDirect* FDirect = nullptr;
  // The exceptions on their way when the lock was taken.
  int FExceptions = 0;
};

}  // namespace nv
