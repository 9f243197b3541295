// How the quantity of a violation (`TypeQuantiteViolation`, one block of 21 bytes read several ways,
// table_zyv_violation.h) is read for each diagnostic, and how what a course contributes is added to or
// removed from a stored quantity. The reading of a diagnostic (`LectureQuantiteViolation`):
// - `lqDemiJours` (guaranteed time ranges, worked half-days): per day 0 to 6 the morning, midday and
//   afternoon counts; the 21 counts are added or removed one by one;
// - `lqLimitesAuPlus` (guaranteed shortened days): per day the earliest and the latest counts; the 14
//   counts one by one, the 7 bytes after them left alone;
// - `lqServicesOqp` (no meal service left): the set of the meal services occupied (bit i: service i);
//   added by union, removed by difference;
// - `lqPlaces` (the other relaxable rules: maxima, subjects, weights, sites, peaks, order, imposed
//   sequences): one count in the first byte;
// - `lqAucune` (wishes, unavailabilities, occupations, out of grid, substitutions, and any byte outside
//   the enumeration): nothing is added nor removed.
//
// Counts are signed bytes that wrap: adding then removing the same contribution gives the record back
// byte for byte, whatever it held. A set keeps no count of who occupies a service: removing a service
// that another contribution occupies as well takes it out of the set.
//
// Plain values and functions; any thread.
#pragma once

#include <cstdint>

#include "model/timetable/diagnostic.h"
#include "model/timetable/table_zyv_violation.h"

namespace nv {

NV_ENUM(TypeLectureQuantiteViolation, uint8_t, lqAucune, lqPlaces, lqDemiJours, lqLimitesAuPlus, lqServicesOqp)

// The reading of the quantity of a violation of the diagnostic.
constexpr TypeLectureQuantiteViolation LectureQuantiteViolation(TypeDiagnostic ADiagnostic) {
  using D = TypeDiagnostic;
  using L = TypeLectureQuantiteViolation;
  switch (ADiagnostic) {
    case D::DiagPlageHoraireGarantie:
    case D::DiagDemiJourneeTravaillee: return L::lqDemiJours;
    case D::DiagJoursEcourtesGarantis: return L::lqLimitesAuPlus;
    case D::DiagDemiPensionPasDeService: return L::lqServicesOqp;
    case D::DiagMaximumHoraireRessourceJourneeAB:
    case D::DiagMaximumHoraireRessourceMatinAB:
    case D::DiagMaximumHoraireRessourceSoirAB:
    case D::DiagMaximumHoraireRessourceMatinOuSoirAB:
    case D::DiagMaximumHoraireRessourceJourneeQ:
    case D::DiagMaximumHoraireRessourceMatinQ:
    case D::DiagMaximumHoraireRessourceSoirQ:
    case D::DiagMaximumHoraireRessourceMatinOuSoirQ:
    case D::DiagSuccessionMatiere:
    case D::DiagMatieresIncompatiblesJournee:
    case D::DiagMatieresIncompatiblesMatin:
    case D::DiagMatieresIncompatiblesSoir:
    case D::DiagMatieresIncompatiblesMatinOuSoir:
    case D::DiagMatieresIncompatiblesDeuxJours:
    case D::DiagMaximumHoraireMatiereJourneeAB:
    case D::DiagMaximumHoraireMatiereMatinAB:
    case D::DiagMaximumHoraireMatiereSoirAB:
    case D::DiagMaximumHoraireMatiereMatinOuSoirAB:
    case D::DiagMaximumHoraireMatiereJourneeQ:
    case D::DiagMaximumHoraireMatiereMatinQ:
    case D::DiagMaximumHoraireMatiereSoirQ:
    case D::DiagMaximumHoraireMatiereMatinOuSoirQ:
    case D::DiagPoidsPedagogiquesJournee:
    case D::DiagPoidsPedagogiquesMatin:
    case D::DiagPoidsPedagogiquesSoir:
    case D::DiagPoidsPedagogiquesMatinOuSoir:
    case D::DiagSitesIncompatiblesHeureTransition:
    case D::DiagSitesIncompatiblesDureeTrajet:
    case D::DiagPicOccupation:
    case D::DiagOrdreHebdo:
    case D::DiagEnchainementImposeJournee:
    case D::DiagEnchainementImposeDemiJournee: return L::lqPlaces;
    default: return L::lqAucune;
  }
}

// AQuantite += AContribution, read as the diagnostic reads it.
void AjouterQuantiteViolation(TypeDiagnostic ADiagnostic, TypeQuantiteViolation& AQuantite,
                              const TypeQuantiteViolation& AContribution);
// AQuantite -= AContribution, read as the diagnostic reads it.
void RetirerQuantiteViolation(TypeDiagnostic ADiagnostic, TypeQuantiteViolation& AQuantite,
                              const TypeQuantiteViolation& AContribution);

}  // namespace nv
