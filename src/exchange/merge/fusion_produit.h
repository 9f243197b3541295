// The product's run over two of its bases (`TFusionBasesZYV`): every member registered (the shared
// school tables, the product's own tables, the courses and sessions through their declarations), the
// base-level hooks of each pass and what follows a merge or a conversion.
//
// Before each pass: in the conformity pass of a merge, the source's absences and changed courses noted
// (`cfAmenagements`), then the two bases compared (the same first weekday, then the same grid: places per
// sequence, sequences per day and sequence duration; otherwise the user is told and the run stops;
// another school year or other whole holiday weeks make the dates incompatible); in the merge pass the
// options chosen (a refusal cancels the merge) and the report made; in the conversion pass the report made
// and the source's parameter blocks brought over. A refusal ends the run with "Erreur à remplir", nothing
// written.
//
// After a merge or conversion pass (`TraiterApresFusion`), on the destination: the contact details, logins
// and constraints no article references deleted, the half-board filling recomputed, the merged courses
// placed (`PlacerCoursFusionnes`: a course at its converted place when nothing blocks it there, locked
// when it was imposed; without place taken off its weeks, in failure unless it was to be placed; a
// substitute put on its weeks or, when it cannot be, removed from them), the class-subject relations
// brought up to date, the cancellations due to absences created and the holiday weeks recomputed.
//
// The windows are the caller's: the choice of options (nil: the record's choices stand, as a command line
// filled them) and the making of the report (nil: none) are given to the run. The run writes into the
// destination and never rolls back: the command runs it on a copy of the served base.
//
// Ownership: as the framework's (fusion_bases.h). Threads: the main thread.
#pragma once

#include <functional>

#include "exchange/merge/fusion_bases_zyv.h"

namespace nv {

inline constexpr const char* MsgErreurAvantFusionner = "TNetBaseZyV.FaireAvantFusionnerAvec : Erreur à remplir";
inline constexpr const char* MsgSubstitutHorsGrille = "Fusion impossible : le cours de substitution est hors grille";
// The step of the placement of the merged courses, as the run's steps are told.
inline constexpr const char* EtapePlacementFusion = "placement des cours";
// The step after a merge or a conversion pass, without the placement (told apart, between its two parts).
inline constexpr const char* EtapeApresFusion = "traitement apres fusion";

class TFusionBasesZYV : public TCustomFusionBasesZYV {
  NV_CLASSE(TFusionBasesZYV, TCustomFusionBasesZYV)
 public:
  using TCustomFusionBasesZYV::TCustomFusionBasesZYV;

  // The options window of a merge: fills the record's choices, false when the user cancels.
  using TChoixOptions = std::function<bool(TFusionBasesZYV& AFusion, TypeParametreZYVFusion& AOptions)>;
  void SetChoixOptions(TChoixOptions AChoix) { FChoixOptions = std::move(AChoix); }
  // The report of the run, made before a merge or conversion pass.
  using TCreationRapport = std::function<void(TFusionBasesZYV& AFusion)>;
  void SetCreationRapport(TCreationRapport ACreation) { FCreationRapport = std::move(ACreation); }

  // --- the steps, each on its own for the command and the tests ---
  // cfAmenagements when the source holds a replacement, cancelled course or duty, or an absence.
  bool DetecterAmenagementsFusion();
  // False when the first weekday or the grid differ (the user told); the dates' contexts set.
  bool TesterConformiteBasesFusion();
  void TraiterApresFusion();
  void SupprimerArticlesNonReferences();
  // The merged courses placed through the destination's course and substitution services (nothing
  // without them).
  void PlacerCoursFusionnes();

 protected:
  void FaireAvantFusionner(IPtr<IErreur>& AErreur) override;
  void FaireApresFusionner(IPtr<IErreur>& AErreur) override;
  void DeclarerFusionTables() override;

 private:
  void AfficherFusionImpossible(const char* ACle) const;
  // The record's four low contexts replaced by cfAvecDatesIncompatibles.
  void RendreDatesIncompatibles();
  void PlacerCoursNormal(uint32_t ANumeroSrc, uint32_t ANumeroDest);
  void PlacerSubstitut(uint32_t ANumeroSrc, uint32_t ANumeroDest);

  TChoixOptions FChoixOptions;
  TCreationRapport FCreationRapport;
};

}  // namespace nv
