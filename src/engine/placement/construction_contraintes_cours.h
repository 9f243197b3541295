// The builders of the course constraints.
//
// `ConstruireJeuDeContraintesCours` makes one of the engine's two course sets: the normal one, used by
// every ordinary evaluation, or the substitutes' one, used by the substitute-course services. Both are
// made from one constant table of 27 entries (stage, class, diagnostics, violation diagnostic, the one
// argument some classes take), in the table's order; the two sets differ only by the diagnostics each
// eliminates (`DiagnosticsAEliminerCourant`, `DiagnosticsAEliminerSubstituts`) and by the argument that
// follows the set's kind: a constraint whose diagnostics all are eliminated leaves the set through its
// admission rule (freed at once, `GetContrainte` answers nil for it), never by missing from the table.
//   stage 0: half-day information, meal information;
//   stage 1: closed periods, course availabilities and wishes, public holidays;
//   stage 2: resource availabilities and wishes, recesses, class-part grouping, week balance, absences,
//            class councils, replacement priorities;
//   stage 3: non-simultaneity of a resource, of a room group, fortnight balance of a subject, meal
//            service, guaranteed free time, guaranteed shortened days, worked half-days, sites,
//            resource maximum hours week by week then over twin weeks, subject couples, teaching
//            weights, substitution in a gap, substitution where already present;
//   stage 4: a second non-simultaneity of a room group, distinct from stage 3's.
// The normal set thus holds no holiday, absence, council nor substitution constraint; the substitutes'
// set no class-part grouping, week balance nor fortnight balance. The engine state's makers
// (`FabriquerJeuDeContraintesCoursCourant`, `...Substituts`) build them after the parameters of the base
// of rank 0 are read; the state owns them.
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

#include <cstddef>

#include "model/timetable/diagnostic.h"

namespace nv {

class TBaseXiZYV;
class TContrainteCoupleMatieres;
class TJeuDeContraintesCours;
class TObject;
struct TypeInfoGrilleCalcul;

// The diagnostics from ADebut to AFin, both included.
constexpr TypeDiagnostics IntervalleDiagnostics(TypeDiagnostic ADebut, TypeDiagnostic AFin) {
  TypeDiagnostics d;
  for (size_t i = static_cast<size_t>(ADebut); i <= static_cast<size_t>(AFin); ++i)
    d.Inclure(static_cast<TypeDiagnostic>(i));
  return d;
}
constexpr TypeDiagnostics UnionDiagnostics(TypeDiagnostics A, const TypeDiagnostics& B) {
  for (size_t i = 0; i < sizeof(A.Octets); ++i) A.Octets[i] |= B.Octets[i];
  return A;
}

// The half-day set: the resource and subject maxima, the subject incompatibilities, the teaching
// weights and the meal service.
inline constexpr TypeDiagnostics DiagnosticsDemiJournee = UnionDiagnostics(
    UnionDiagnostics(IntervalleDiagnostics(TypeDiagnostic::DiagMaximumHoraireRessourceJourneeAB,
                                           TypeDiagnostic::DiagMaximumHoraireRessourceMatinOuSoirQ),
                     IntervalleDiagnostics(TypeDiagnostic::DiagMatieresIncompatiblesJournee,
                                           TypeDiagnostic::DiagMatieresIncompatiblesDeuxJours)),
    UnionDiagnostics(
        UnionDiagnostics(IntervalleDiagnostics(TypeDiagnostic::DiagMaximumHoraireMatiereJourneeAB,
                                               TypeDiagnostic::DiagMaximumHoraireMatiereMatinOuSoirQ),
                         IntervalleDiagnostics(TypeDiagnostic::DiagPoidsPedagogiquesJournee,
                                               TypeDiagnostic::DiagPoidsPedagogiquesMatinOuSoir)),
        TypeDiagnostics{TypeDiagnostic::DiagDemiPensionPasDeService, TypeDiagnostic::DiagDemiPensionMaximaDepasses}));
// The subject set: successions, incompatibilities, subject maxima, weekly order, imposed successions.
inline constexpr TypeDiagnostics DiagnosticsMatieres = UnionDiagnostics(
    UnionDiagnostics(IntervalleDiagnostics(TypeDiagnostic::DiagMatieresIncompatiblesJournee,
                                           TypeDiagnostic::DiagMatieresIncompatiblesDeuxJours),
                     IntervalleDiagnostics(TypeDiagnostic::DiagMaximumHoraireMatiereJourneeAB,
                                           TypeDiagnostic::DiagMaximumHoraireMatiereMatinOuSoirQ)),
    TypeDiagnostics{TypeDiagnostic::DiagSuccessionMatiere, TypeDiagnostic::DiagOrdreHebdo,
                    TypeDiagnostic::DiagEnchainementImposeJournee, TypeDiagnostic::DiagEnchainementImposeDemiJournee});
// The occupation set.
inline constexpr TypeDiagnostics DiagnosticsOccupation{TypeDiagnostic::DiagOccupe,
                                                       TypeDiagnostic::DiagOccupeVerrouilleDure};
// What each set eliminates: the normal set the calendar and substitution diagnostics (absences to
// councils), the substitutes' set the fortnight balance (and the constraints without any reason).
inline constexpr TypeDiagnostics DiagnosticsAEliminerCourant =
    IntervalleDiagnostics(TypeDiagnostic::DiagAbsenceRessource, TypeDiagnostic::DiagPresenceConseil);
inline constexpr TypeDiagnostics DiagnosticsAEliminerSubstituts{TypeDiagnostic::DiagAucun,
                                                                TypeDiagnostic::DiagRepartitionQuinzaine};

// Frees the set AJeu holds (if any), then makes a new one on the grid figures and stores it there;
// AJeu is nil while the set is made, so a failure leaves it empty.
void ConstruireJeuDeContraintesCours(TJeuDeContraintesCours*& AJeu, TBaseXiZYV& ABase,
                                     const TypeInfoGrilleCalcul& AInfoBase, bool APourSubstituts);
// The engine state's makers of its two course-set slots.
TObject* FabriquerJeuDeContraintesCoursCourant(TBaseXiZYV& ABase, const TypeInfoGrilleCalcul& AInfoBase);
TObject* FabriquerJeuDeContraintesCoursSubstituts(TBaseXiZYV& ABase, const TypeInfoGrilleCalcul& AInfoBase);

// The couple's children, from its records and the context's inactive diagnostics (none switched off
// when the couple is in no course set).
void ConstruireContraintesMatieres(TContrainteCoupleMatieres& ACouple);

}  // namespace nv
