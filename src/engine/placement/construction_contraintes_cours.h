// The builders of the course constraints.
//
// `ConstruireContraintesMatieres` makes the children of a subject couple (contraintes_matieres.h) from
// the kinds of record the couple has, each kind left out when every diagnostic it can report is
// switched off in the evaluation's context (a couple whose records are all `Rien` gets none). The
// children are made with the couple as mother, and stand in the couple's array in the order they are
// applied:
//   maximum hours over twin weeks (`TContrainteMaxHeuresMatiere`, diagnostics ending in AB), maximum
//   hours week by week (the same, ending in Q) — both for `MaxHDemiJournee` or `MaxHJournee`, both
//   reporting under `DiagMaximumHoraireMatiereJourneeAB`;
//   two days (`TContrainteDeuxJoursMatiere`, reporting under `DiagMatieresIncompatiblesJournee`);
//   imposed succession (`TContrainteSuccessionImposee`);
//   weekly order (`TContrainteOrdreHebdo`);
//   forbidden succession (`TContrainteSuccessionMatieres`);
//   incompatibility (`TContrainteIncompatibiliteMatiere`, for `MemeDemiJournee` or `MemeJournee`).
// Every child is indirect, of stage 3 through its couple; it is applied by the couple only.
//
// Ownership: the couple owns the children made (it frees them in its Finaliser); children already in
// the couple's array are freed first. Threads: the main thread, within an evaluation.
#pragma once

namespace nv {

class TContrainteCoupleMatieres;

// The couple's children, from its records and the context's inactive diagnostics (none switched off
// when the couple is in no course set).
void ConstruireContraintesMatieres(TContrainteCoupleMatieres& ACouple);

}  // namespace nv
