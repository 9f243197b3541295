// Four rules that shape where a class's course goes beyond plain feasibility: recesses, the balance of
// the weeks, the grouping of a class's parts and the balance of the fortnights.
//
// `TContrainteRecreation` (direct, stage 2; the builder gives it [`DiagRecreation`], reports under
// `DiagAucun`): for a class or class part, a course of two places or more marked `AvecInterClasse` may
// not straddle an active recess of the grid (the recess lies just before its place of the day): every
// start whose course holds both places around it is forbidden with `DiagRecreation`, through a counter
// set to 1 and lowered once per recess crossed. A heterogeneous father is judged through its children,
// each at its offset in the father; a course evaluated on its own (a child included) at its own places.
//
// `TContrainteRepartitionSemaine` (direct, stage 2; [`DiagAucun`], under `DiagAucun`; best-place
// evaluations only): per class or class part of the course (of each child for a father), the placed
// load of each week (the evaluated course's own placed share taken out) against its heaviest week; the
// weeks lighter in sum get a bonus on every place: the difference to the least favoured week, capped at
// one day of places, times 2, divided by the places of a sequence. The load is read from the base's
// occupation record, which belongs to the current base: a course of another base gets no bonus. Being
// of stage 2, it runs once per resource of the course, each run adding its bonus.
//
// `TContrainteRegroupementCoursDePartie` (direct, stage 2; [`DiagAucun`], under `DiagAucun`; best-place
// evaluations of a class part, not at a single place): the places of the placed courses of the other
// parts of the part's class that share no pupil with it (not linked) get half the grouping weight of the
// calculator, on the weeks of the course and of its relation to that part.
//
// `TContrainteRepartitionQuinzaineMemeMatiere` (indirect, stage 3; [`DiagRepartitionQuinzaine`], under
// `DiagAucun`; when the calculator asks for it, outside permutations, for a fortnightly course of a class
// or class part): the placed fortnightly cousins count their duration, once per subject they share with
// the evaluated course, on their weeks; the heavier fortnight (first or second week of the fortnight,
// by its heaviest week) is then forbidden with `DiagRepartitionQuinzaine`, except that a course of week
// A is never pushed off A, nor one of week B off B. The substitute set never reports that reason.
//
// Ownership: the constraints borrow the values and the counter they use for one `Appliquer` (or between
// `Initialiser` and `Finaliser`) and keep their working lists from one evaluation to the next, emptied,
// not freed. Threads: the main thread, one evaluation at a time (the set's rule).
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "core/domaine.h"
#include "core/listes.h"
#include "engine/placement/contraintes_cours.h"
#include "engine/placement/valeurs_fixes.h"
#include "model/timetable/diagnostic.h"

namespace nv {

struct TypeCours;
struct TypeRessourceParcourue;

class TContrainteRecreation : public TContrainteCours {
  NV_CLASSE(TContrainteRecreation, TContrainteCours)
 public:
  TContrainteRecreation(TBaseXiZYV* ABase, const TypeDiagnostics& ADiagnostics, TypeDiagnostic ADiagnosticPourViolation,
                        TContrainte* AContrainteMere);

  // Inherited test; the course has `AvecInterClasse`; a class or class part; a recess active.
  bool Applicable(const TypeDomaine& ADomaine) override;
  void Appliquer(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;
  // The starts at which the course (a child at AOffset in the father evaluated) holds the two places
  // around an active recess, on every evaluated day. Only within Appliquer.
  void DecrementerRecreationsCours(const TypeCours& ACours, uint32_t AOffset);

 private:
  TValeursIntermediaires* FValeursIntermediaires = nullptr;  // the values', during Appliquer only
  TypeDomaine FDomaine;
  TCardinalDynArray FFils;
};

class TContrainteRepartitionSemaine : public TContrainteCours {
  NV_CLASSE(TContrainteRepartitionSemaine, TContrainteCours)
 public:
  TContrainteRepartitionSemaine(TBaseXiZYV* ABase, const TypeDiagnostics& ADiagnostics,
                                TypeDiagnostic ADiagnosticPourViolation, TContrainte* AContrainteMere);

  // Inherited test and a best-place evaluation.
  bool Applicable(const TypeDomaine& ADomaine) override;
  void Appliquer(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;
  // The resource walk's visit (the course walked in FCoursParcouru): a class's or part's weekly load
  // against its heaviest week, added up per week.
  bool CumulerChargeSemaineRessource(TypeRessourceParcourue& ARessource);

 private:
  // Element w - 1: for week w, what the classes walked lack of their heaviest week.
  std::array<int64_t, TypeDomaine::SemaineMax> FSommeDeltaDureesPlacees{};
  TypeDomaine FDomaine;
  const TypeCours* FCoursParcouru = nullptr;  // during the walk only
  TCardinalDynArray FFils;
};

class TContrainteRegroupementCoursDePartie : public TContrainteCours {
  NV_CLASSE(TContrainteRegroupementCoursDePartie, TContrainteCours)
 public:
  TContrainteRegroupementCoursDePartie(TBaseXiZYV* ABase, const TypeDiagnostics& ADiagnostics,
                                       TypeDiagnostic ADiagnosticPourViolation, TContrainte* AContrainteMere);

  // Inherited test, not at a single place, a class part, a best-place evaluation.
  bool Applicable(const TypeDomaine& ADomaine) override;
  void Appliquer(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;
  // The course walk's visit (the course and its relation to the part current): its places get the bonus.
  bool BonifierCoursPartieNonLiee();

 private:
  uint32_t FNumeroPartieCourante = 0;
  std::vector<uint32_t> FListePartiesNonLiees;
  TypeDomaine FDomaine;
  TValeursPlaces* FValeursPlaces = nullptr;  // during Appliquer only
};

class TContrainteRepartitionQuinzaineMemeMatiere : public TContrainteIndirecteCours {
  NV_CLASSE(TContrainteRepartitionQuinzaineMemeMatiere, TContrainteIndirecteCours)
 public:
  TContrainteRepartitionQuinzaineMemeMatiere(TBaseXiZYV* ABase, const TypeDiagnostics& ADiagnostics,
                                             TypeDiagnostic ADiagnosticPourViolation, TContrainte* AContrainteMere);

  // Inherited test; asked by the calculator; no permutations; a fortnightly course; a class or part.
  bool Applicable(const TypeDomaine& ADomaine) override;
  void Initialiser(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;
  // One cousin (the current course), on its weeks.
  void Appliquer(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;
  bool RecueilSeulement() const override { return true; }  // gathers only
  // The heavier fortnight forbidden, by the course's week kind.
  void Finaliser(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;

 private:
  // Per week, the places of the same-subject fortnightly cousins.
  TFixedArrayOfTypeValeur FNbCoursQMemeSemaine;
  // Outside a course set, a cousin's subjects asked of the resource queries (storage kept to be reused).
  ListeCardinal FMatieres;
  std::vector<uint32_t> FMatieresDemandees;
};

}  // namespace nv
