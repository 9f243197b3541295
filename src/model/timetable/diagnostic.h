// The placement diagnostics (`TypeDiagnostic`, and their set `TypeDiagnostics`): the 65 reasons why the engine refuses
// or penalises a place, `DiagAucun` (no reason) first; the mode of a request to evaluate a course's places
// (`TypeModeEvaluationCours`, which selects the evaluation options), named by the substitute interface too. They live
// with the tables because the tables store them (a violation's identity, a relaxed diagnostic) and the tables lie below
// the engine, which uses this same enumeration. One byte, ordinals 0 to 64 in the order below; a plain type, any
// thread.
#pragma once

#include <cstddef>
#include <cstdint>

#include "core/type_info.h"

namespace nv {

NV_ENUM(TypeDiagnostic, uint8_t, DiagAucun, DiagVoeuCours, DiagVoeuRessource, DiagRepartitionQuinzaine,
        DiagMaximumHoraireRessourceJourneeAB, DiagMaximumHoraireRessourceMatinAB, DiagMaximumHoraireRessourceSoirAB,
        DiagMaximumHoraireRessourceMatinOuSoirAB, DiagMaximumHoraireRessourceJourneeQ,
        DiagMaximumHoraireRessourceMatinQ, DiagMaximumHoraireRessourceSoirQ, DiagMaximumHoraireRessourceMatinOuSoirQ,
        DiagPlageHoraireGarantie, DiagDemiJourneeTravaillee, DiagSuccessionMatiere, DiagMatieresIncompatiblesJournee,
        DiagMatieresIncompatiblesMatin, DiagMatieresIncompatiblesSoir, DiagMatieresIncompatiblesMatinOuSoir,
        DiagMatieresIncompatiblesDeuxJours, DiagRecreation, DiagMaximumHoraireMatiereJourneeAB,
        DiagMaximumHoraireMatiereMatinAB, DiagMaximumHoraireMatiereSoirAB, DiagMaximumHoraireMatiereMatinOuSoirAB,
        DiagMaximumHoraireMatiereJourneeQ, DiagMaximumHoraireMatiereMatinQ, DiagMaximumHoraireMatiereSoirQ,
        DiagMaximumHoraireMatiereMatinOuSoirQ, DiagIndisponibiliteSoupleClasse, DiagIndisponibiliteSoupleProf,
        DiagIndisponibiliteSoupleSalle, DiagIndisponibiliteSoupleCours, DiagPoidsPedagogiquesJournee,
        DiagPoidsPedagogiquesMatin, DiagPoidsPedagogiquesSoir, DiagPoidsPedagogiquesMatinOuSoir,
        DiagSitesIncompatiblesHeureTransition, DiagSitesIncompatiblesDureeTrajet, DiagSitesIncompatiblesNbTransitions,
        DiagDemiPensionPasDeService, DiagDemiPensionMaximaDepasses, DiagIndisponibiliteCours, DiagChoixSemaineCours,
        DiagIndisponibiliteDureRessource, DiagPicOccupation, DiagOccupeCoursPrioritaire, DiagOccupe, DiagOrdreHebdo,
        DiagOccupeVerrouilleDure, DiagProblemeSurSalle, DiagPeriodeCloturee, DiagIndisponibiliteEtablissement,
        DiagHorsGrille, DiagJoursEcourtesGarantis, DiagAbsenceRessource, DiagRemplacementHorsTrou,
        DiagRemplacementHorsJourneePresence, DiagRemplacementHorsDemiJourneePresence, DiagRemplacementHorsPriorite1,
        DiagRemplacementHorsPriorite2, DiagJourFerie, DiagPresenceConseil, DiagEnchainementImposeJournee,
        DiagEnchainementImposeDemiJournee)
inline constexpr size_t NombreDiagnostics = 65;
static_assert(static_cast<size_t>(TypeDiagnostic::DiagEnchainementImposeDemiJournee) + 1 == NombreDiagnostics);

// A set of diagnostics: 9 bytes, bit n%8 of byte n/8 for the diagnostic of ordinal n.
using TypeDiagnostics = TEnsemble<TypeDiagnostic, NombreDiagnostics>;

// The mode of a request to evaluate a course's places.
NV_ENUM(TypeModeEvaluationCours, uint8_t, meEvaluerCoursMeilleurePlace, meEvaluerCoursPlacesPossibles,
        meEvaluerCoursSolutionEchec, meEvaluerCoursRessourcePossible, meEvaluerCoursPermutations,
        meEvaluerCoursPlaceUnique)
static_assert(sizeof(TypeDiagnostics) == 9);

}  // namespace nv
