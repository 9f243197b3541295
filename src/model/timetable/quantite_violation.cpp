// The quantity of a violation added to and removed from, as its diagnostic reads it.
#include "model/timetable/quantite_violation.h"

#include <cstddef>

namespace nv {

namespace {

// The counts of the reading: how many leading bytes it adds one by one.
constexpr size_t NombreComptes(TypeLectureQuantiteViolation ALecture) {
  switch (ALecture) {
    case TypeLectureQuantiteViolation::lqPlaces: return 1;
    case TypeLectureQuantiteViolation::lqDemiJours: return 3 * NombreJoursViolation;
    case TypeLectureQuantiteViolation::lqLimitesAuPlus: return 2 * NombreJoursViolation;
    default: return 0;
  }
}
static_assert(3 * NombreJoursViolation == sizeof(TypeQuantiteViolation::Octets));

// Each count of the reading plus ASigne times the contribution's, modulo 256.
void Cumuler(TypeLectureQuantiteViolation ALecture, TypeQuantiteViolation& AQuantite,
             const TypeQuantiteViolation& AContribution, int ASigne) {
  const size_t n = NombreComptes(ALecture);
  for (size_t i = 0; i < n; ++i)
    AQuantite.Octets[i] = static_cast<uint8_t>(AQuantite.Octets[i] + ASigne * AContribution.Octets[i]);
}

}  // namespace

void AjouterQuantiteViolation(TypeDiagnostic ADiagnostic, TypeQuantiteViolation& AQuantite,
                              const TypeQuantiteViolation& AContribution) {
  const TypeLectureQuantiteViolation lecture = LectureQuantiteViolation(ADiagnostic);
  if (lecture == TypeLectureQuantiteViolation::lqServicesOqp)
    AQuantite.SetServicesOqp(AQuantite.ServicesOqp() + AContribution.ServicesOqp());
  else
    Cumuler(lecture, AQuantite, AContribution, 1);
}

void RetirerQuantiteViolation(TypeDiagnostic ADiagnostic, TypeQuantiteViolation& AQuantite,
                              const TypeQuantiteViolation& AContribution) {
  const TypeLectureQuantiteViolation lecture = LectureQuantiteViolation(ADiagnostic);
  if (lecture == TypeLectureQuantiteViolation::lqServicesOqp)
    AQuantite.SetServicesOqp(AQuantite.ServicesOqp() - AContribution.ServicesOqp());
  else
    Cumuler(lecture, AQuantite, AContribution, -1);
}

}  // namespace nv
