// The compaction of a base locked for the life of a guard; see compactage_verrouille.h.
#include "model/timetable/compactage_verrouille.h"

#include <exception>

namespace nv {

TCompactageVerrouille::TCompactageVerrouille(IServiceCours& ACours)
    : FCours(&ACours), FExceptions(std::uncaught_exceptions()) {
  FCours->VerrouillerTousCompactages();
}

TCompactageVerrouille::TCompactageVerrouille(IServiceCoursDirect& ADirect)
    : FDirect(&ADirect), FExceptions(std::uncaught_exceptions()) {
  FDirect->VerrouillerCompactage(1, {}, 0);
}

TCompactageVerrouille::~TCompactageVerrouille() noexcept(false) {
  if (std::uncaught_exceptions() <= FExceptions) {
    Liberer();
    return;
  }
  try {
    Liberer();
  } catch (...) {
    // The operation's own failure is the one that goes on.
  }
}

void TCompactageVerrouille::Liberer() {
  if (FCours)
    FCours->DeverrouillerTousCompactages();
  else
    FDirect->VerrouillerCompactage(-1, {}, 0);
}

}  // namespace nv
