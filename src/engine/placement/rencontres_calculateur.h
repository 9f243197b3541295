// The meeting solver (`TCalculateurRencontres`): the evaluation of one meeting over its session on the
// meeting grid (best place, second best, non-urgency), the room made for a meeting by taking less
// important meetings off, the posing of a meeting with every follow-up, and the placement of a whole
// session most urgent first (`LancerCalcul`, a public operation nothing in the server calls), with the
// routines the meeting services and the guardian imports call on the current meeting.
//
// Writes: a meeting's place, state, best place and non-urgency go through the meeting service of the base
// (`IServiceRencontre`), so that they are stored and published like any edit; without that service they
// are not written. The extraction flag goes straight into the meeting table.
//
// Linked meetings of a meeting M: the meetings of M's teacher in M's session, then, per responsable of M
// in the relations' order, that responsable's meetings in the session; M itself skipped (a meeting shared
// by teacher and responsable is visited twice).
//
// Non-urgency of a meeting (the lower, the more urgent), saturating: with a second best place, the second
// value less the best one, else the number of M's responsables plus `CoefNonUrgenceDernierePlace` times its
// duration; then times `CoefNonUrgencePartieValeurs`, plus `CoefNonUrgenceNombrePlaces` times the square
// of the number of possible places, plus the increment of M's priority (k x 1,000,000 - 5,000,000 for PR1
// + k).
//
// Re-evaluation list: while a calculation runs, `FCousinesAReevaluer` holds the sentinel 0 and the meetings
// to re-evaluate, ascending; outside one it is not in use (nothing is added to it).
//
// Ownership: the calculator owns its meeting set, its per-place values and its diagnostics. One calculator
// is kept with the base of rank 0 (slot `CalculateurRencontresCourant` of `EtatMoteur`), built with the
// other engine objects, or on first use by the process-wide routines below, and freed with them.
// Threads: the main thread; during a calculation the message pump runs between meetings, the current
// articles saved and restored around it; evaluations are not re-entrant.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/objet.h"
#include "core/tableau_indices.h"
#include "engine/placement/rencontres_contraintes.h"
#include "model/timetable/types_cours.h"

namespace nv {

class TCalculateurRencontres;
class TDiagnostics;
class TReservesValeurs;
class TValeursPlaces;

// Told before and after a meeting's state or place is written. Flags: 2 when the meeting stays placed or
// stays unplaced, 3 when it changes between the two; plus 4 when its place changes.
class IAbonnePoseCours {
 public:
  virtual ~IAbonnePoseCours() = default;
  virtual void AvantPoseCours(TCalculateurRencontres& ACalculateur, uint32_t ANumeroRencontre, uint32_t AFlags) = 0;
  virtual void ApresPoseCours(TCalculateurRencontres& ACalculateur, uint32_t ANumeroRencontre, uint32_t AFlags) = 0;
};

// A long computation the caller may stop.
class IInterruptible {
 public:
  virtual ~IInterruptible() = default;
  // True asks the computation to stop.
  virtual bool ArretDemande() = 0;
};

// What a calculation tells its caller. Progress codes: 1 a meeting was handled, 2 one was re-evaluated,
// 3 one was examined in the final optimisation, 5 the calculation ends.
class IProgressionCalcul : public IInterruptible {
 public:
  virtual void Progression(uint32_t ACode, TCalculateurRencontres& ACalculateur) = 0;
  // Step-by-step mode only: a meeting posed, with the non-urgency it had when it was taken.
  virtual void Pas(uint32_t ANumeroRencontre, int32_t ANonUrgence) = 0;
};

struct TypeOptionsCalculRencontres {
  uint32_t MinDelaiReevaluation = 10;
  uint32_t MaxDelaiReevaluation = 50;
  uint32_t MinDelaiReplacement = 50;
  bool ArretSur1erEchec = false;
  uint32_t MaxOptimisationFinale = 10;
  int32_t CoefNonUrgenceDernierePlace = -10;
  int32_t CoefNonUrgencePartieValeurs = 10;
  int32_t CoefNonUrgenceNombrePlaces = 1;
  // k x 1,000,000 - 5,000,000 for the priority of ordinal k.
  std::array<int32_t, 8> IncrementNonUrgenceParPriorite = {-5000000, -4000000, -3000000, -2000000,
                                                           -1000000, 0,        1000000,  2000000};
};

class TCalculateurRencontres : public TObject {
  NV_CLASSE(TCalculateurRencontres, TObject)
 public:
  // Takes the set; the values and diagnostics are made on its grid.
  TCalculateurRencontres(TJeuDeContraintesRencontres* AContraintes, TReservesValeurs& AReserves);
  ~TCalculateurRencontres() override;

  TypeOptionsCalculRencontres FOptions;

  // Places the session's meetings. AProgression nil: never stopped, nothing told.
  void LancerCalcul(uint32_t ANumeroSession, IProgressionCalcul* AProgression, bool APasAPas);

  // Evaluates the current meeting: writes its best place and non-urgency when they changed; true when it is
  // in failure or to place and has a best place, or placed elsewhere than its best place. With
  // ASiDansCousinsAReevaluer during a calculation, a meeting not waiting for re-evaluation is not evaluated
  // (false).
  bool EvaluerRencontreCourante(TypeModeEvaluationRencontre AModeEvaluation, bool AAvecDiagnostic,
                                bool ASiDansCousinsAReevaluer, const TypeDiagnostics& ADiagnosticsInactifs);
  // The linked meetings overlapping the current meeting put at APlace go into AListe; false (the walk
  // stopped) at an imposed one unless forced.
  bool ChercherCousinesGenantes(bool AForcer, uint32_t APlace, std::vector<uint32_t>& AListe);
  // Takes the overlapping meetings off when allowed (each to place, noted as displaced by the current one
  // unless forced, extracted when asked); the answer of the search.
  bool FairePlaceRencontreCourante(bool AForcer, uint32_t APlace, bool AExtraireLesDeposees,
                                   IAbonnePoseCours* ANotifier);
  // Gives the current meeting a state and place (1440: off the grid); false when refused.
  bool PoserRencontreCourante(TypeEtatCours AEtat, uint32_t APlace, bool AModeManuel, IAbonnePoseCours* ANotifier);

  const TypeInfoGrilleCalcul& PtrInfoBase() const;
  uint32_t NombreCousinesAReevaluer() const;
  TJeuDeContraintesRencontres& Contraintes() const { return *FContraintes; }
  TValeursPlaces& ValeursPlaces() const { return *FValeursPlaces; }
  TDiagnostics& Diagnostics() const { return *FDiagnostics; }
  // The best place found by the last evaluation (1440 when none) and its value.
  uint32_t DerniereMeilleurePlace() const { return FDerniereMeilleurePlace; }

 private:
  // Visits the linked meetings of the current meeting, the meeting table on each; true from the visit
  // stops the walk (answered true). The table is put back.
  template <class F>
  bool ParcourirRencontresLiees(F&& AVisite);
  bool EnCalcul() const { return FEnCalcul; }
  void AjouterAReevaluer(uint32_t ANumero);
  void AjouterSessionAReevaluer(uint32_t ANumeroSession);
  // Evaluates the list's meetings while some is left and no stop is asked.
  void Reevaluer(IProgressionCalcul* AProgression);
  bool PoserNumero(uint32_t ANumero, TypeEtatCours AEtat, uint32_t APlace, bool AModeManuel);
  bool EvaluerNumero(uint32_t ANumero, TypeModeEvaluationRencontre AMode);
  // Step 1: the session's extracted meetings to place counted, those in failure put back to place.
  uint32_t RemettreRencontresAPlacer(uint32_t ANumeroSession);
  // The meetings placed between two re-evaluations: the minimum plus the urgent ones, within the options.
  uint32_t DelaiReevaluation(uint32_t ANumeroSession) const;
  // The session's first extracted meeting to place that is not optional (0: none left).
  uint32_t RencontreAPlacerSuivante(uint32_t ANumeroSession) const;
  // One meeting placed at its best place, room made when it has none; else put in failure. The state given.
  TypeEtatCours PlacerRencontre(uint32_t ANumero);
  // Step 5: the session's meetings evaluated again in session order and moved to a better place, pass after
  // pass while one moves.
  void OptimiserFinale(uint32_t ANumeroSession, IProgressionCalcul* AProgression);
  // Steps 1 to 5 of the calculation; LancerCalcul ends it whatever way it ends.
  void Calculer(uint32_t ANumeroSession, IProgressionCalcul* AProgression, bool APasAPas);

  TBaseXiZYV* FBaseXiZYV;
  TJeuDeContraintesRencontres* FContraintes;
  std::unique_ptr<TValeursPlaces> FValeursPlaces;
  std::unique_ptr<TDiagnostics> FDiagnostics;
  TypeTableauIndices FCousinesAReevaluer{};
  bool FEnCalcul = false;
  uint32_t FDerniereMeilleurePlace = MinutesParJour;
};

// The calculator of the base of rank 0's slot (nil when none was made).
TCalculateurRencontres* CalculateurRencontresCourant(TBaseXiZYV& ABase);
// The maker of the slot: a calculator on a new meeting set.
TObject* FabriquerCalculateurRencontres(TBaseXiZYV& ABase, const TypeInfoGrilleCalcul& AInfoGrille);
// Frees the base's calculator and puts a new one on a new meeting set in its place.
TCalculateurRencontres& CreerCalculateurRencontres(TBaseXiZYV& ABase);

// The routines on the current meeting of the base, the calculator made when missing.
bool PoserRencontreAvecCalculateur(TBaseXiZYV& ABase, TypeEtatCours AEtat, uint32_t APlace, IAbonnePoseCours* ANotifier,
                                   bool AModeManuel);
// The meeting table on the number (put back afterwards); false when there is no such meeting.
bool PoserRencontreNumero(TBaseXiZYV& ABase, uint32_t ANumeroRencontre, TypeEtatCours AEtat, uint32_t APlace,
                          IAbonnePoseCours* ANotifier, bool AModeManuel);
bool EvaluerRencontreAvecCalculateur(TBaseXiZYV& ABase, TypeModeEvaluationRencontre AMode, bool AAvecDiagnostic,
                                     const TypeDiagnostics& ADiagnosticsInactifs, bool ASiDansCousinsAReevaluer);
bool EvaluerRencontreCouranteMeilleurePlace(TBaseXiZYV& ABase, bool AAvecDiagnostic);
// Whether the responsable is busy or unavailable at the place of the current meeting, when it is placed.
bool RessourceBloqueeSurRencontreCourante(TBaseXiZYV& ABase, uint32_t ANumeroResponsable);

}  // namespace nv
