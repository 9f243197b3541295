// The making-room cancellations' update locked for the life of a guard; see maj_annulations_verrouillee.h.
#include "model/timetable/maj_annulations_verrouillee.h"

#include <exception>

namespace nv {

TVerrouMajAnnulations::TVerrouMajAnnulations(IServiceSubstitut& AService)
    : FService(AService), FExceptions(std::uncaught_exceptions()) {
  FService.VerrouillerMajAnnulationsPourFairePlace();
}

TVerrouMajAnnulations::~TVerrouMajAnnulations() noexcept(false) {
  if (std::uncaught_exceptions() <= FExceptions) {
    FService.DeverrouillerMajAnnulationsPourFairePlace();
    return;
  }
  try {
    FService.DeverrouillerMajAnnulationsPourFairePlace();
  } catch (...) {
    // The operation's own failure is the one that goes on.
  }
}

}  // namespace nv
