// The availability rules of a course evaluation: the rows of the availability table (wishes, soft and
// hard unavailabilities, replacement priorities, each over a range of week places on some weeks) turned
// into forbidden places and place values. A hard unavailability is impossible; a soft one is impossible
// while its reason is active and otherwise a cost of -10; a wish is a bonus of the calculator's wish
// weight. Two direct course constraints:
//
// - `TContrainteIndisponibilitesEtVoeuxCours` (stage 1, on the course, `DiagnoPourCours`): the weeks of a
//   fortnight the course's week choice leaves out (`S1` the first, `S2` the second) on every evaluated
//   place, `DiagChoixSemaineCours`; on the other weeks the rows of the course's father (the course
//   itself unless it is a child): hard ones on the places of evaluated days, `DiagIndisponibiliteCours`;
//   soft ones there at -10, also forbidden while `DiagIndisponibiliteSoupleCours` is active (nothing for
//   a single place with it inactive); wishes on every place of the row, evaluated day or not, at the
//   `VoeuCours` weight (none for a single place). Then each other placed course of the father's course
//   identifier (none for the identifier 0, which no course is given) adds half the `Regroupement`
//   weight at its place.
// - `TContrainteIndisponibilitesEtVoeuxRessource` (stage 2, on the resource evaluated,
//   `DiagnoPourRessource`, with the course's duration and mask): nothing at all while
//   `DiagIndisponibiliteDureRessource` is inactive. Otherwise the rows of the resource whose rows apply
//   (a class part: its class's; a room in a room group: its outermost group's; a group: none): wishes
//   at the `VoeuRessource` weight on every place; soft rows at -10 on every place while the soft reason
//   of the genre is inactive (nothing for a single place), forbidden on the places of evaluated days
//   while it is active; hard rows forbidden there with `DiagIndisponibiliteDureRessource`; and the
//   establishment's free half-days of each evaluated day, `DiagIndisponibiliteEtablissement` (the
//   whole day when both are free). Made for the substitutes' set (`ASaufPrioriteRemplacement`), it keeps
//   per place the weeks on which the resource declared a replacement priority (`GD_Priorite1`,
//   `GD_Priorite2`), and those weeks are lifted from what its soft (active) and hard rows forbid at that
//   place.
//
//   With a best-place evaluation (`oeAvecMeilleurePlace`) for a teacher, a class or a class part, the
//   resource's wishes, soft and hard unavailabilities are also handed to the set's resource evaluation
//   (`TJeuDeContraintesCours::EvaluationRessource`), which reads none of its own: the set initialises it
//   empty for each measured resource, before stage 2, and weighs it after stage 3.
//
// Rows are read where they stand (no current article moved); their places are cut to the week, and a row
// whose range is empty or off the grid does nothing. State: per constraint, working storage kept from one
// evaluation to the next (the rows' numbers, the priority weeks by place), emptied, never freed before
// the constraint. Threads: the evaluation's (the main thread); not re-entrant.
#pragma once

#include <cstdint>
#include <vector>

#include "core/domaine.h"
#include "engine/placement/contraintes_cours.h"
#include "model/timetable/diagnostic.h"

namespace nv {

class TContrainteIndisponibilitesEtVoeuxCours : public TContrainteCours {
  NV_CLASSE(TContrainteIndisponibilitesEtVoeuxCours, TContrainteCours)
 public:
  using TContrainteCours::TContrainteCours;
  void Appliquer(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;

 private:
  std::vector<uint32_t> FLignes;  // the rows of the course, then the courses of its identifier
};

class TContrainteIndisponibilitesEtVoeuxRessource : public TContrainteCours {
  NV_CLASSE(TContrainteIndisponibilitesEtVoeuxRessource, TContrainteCours)
 public:
  // ASaufPrioriteRemplacement: the substitutes' set's, which lifts unavailabilities under priorities.
  TContrainteIndisponibilitesEtVoeuxRessource(TBaseXiZYV* ABase, const TypeDiagnostics& ADiagnostics,
                                              bool ASaufPrioriteRemplacement, TypeDiagnostic ADiagnosticPourViolation,
                                              TContrainte* AContrainteMere);

  void Appliquer(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;
  bool SaufPrioriteRemplacement() const { return FSaufPrioriteRemplacement; }

 private:
  // FPlacesPrioritaires from the resource's priority rows among FLignes.
  void NoterPlacesPrioritaires(TBaseXiZYV& ABase, const TypeInfoGrilleCalcul& AGrille, const TypeDomaine& ADomaine);
  // The resource's rows FLignes applied: wishes and soft unavailabilities as costs or forbids, hard ones
  // forbidden, each handed to the best-place evaluation AEvaluation when there is one.
  void AppliquerLignes(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine, TBaseXiZYV& ABase,
                       const TContexteContraintesCours& AContexte, TypeDiagnostic ACauseSouple,
                       TEvaluationMeilleurePlace* AEvaluation);

  bool FSaufPrioriteRemplacement;
  // By place of the week, the weeks of the evaluation on which the resource has a replacement priority
  // (only with ASaufPrioriteRemplacement).
  std::vector<TypeDomaine> FPlacesPrioritaires;
  std::vector<uint32_t> FLignes;  // the rows of the resource
};

}  // namespace nv
