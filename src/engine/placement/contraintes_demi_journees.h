// The course constraints on the days and half-days the evaluated resource already works, all indirect
// and of stage 3.
//
// `TContrainteRepartitionDemiJournees` gathers from the cousins (the courses of the resource already
// placed), per day 0..6, the weeks on which its morning, its afternoon, the day and its meal window are
// occupied, and the weeks of every cousin applied. The morning is the slots before the grid's
// `FDebutDemiPension`, the afternoon the slots from `FFinDemiPension`; a cousin occupies the meal window
// when it ends strictly after `FDebutDemiPension` and starts before `FFinDemiPension` (one whose last
// slot is `FDebutDemiPension` does not). Three readers inherit that gathering and decide in their
// `Finaliser`:
// - `TContraintePlagesHorairesGaranties` (teachers): the guaranteed free days and half-days
//   (`DiagPlageHoraireGarantie`); a day's start place is refused when working there leaves fewer free
//   days or half-days in the week than guaranteed;
// - `TContrainteMaxDemiJourneesTravaillees` (teachers, classes, class parts): the maxima of mornings and
//   afternoons worked, and work by half-days (`DiagDemiJourneeTravaillee`); a maximum of 8 is none;
// - `TContrainteRemplacementOuDejaPresent` (teachers): a substitute already present that day
//   (`DiagRemplacementHorsJourneePresence`) or half-day (`DiagRemplacementHorsDemiJourneePresence`).
// `TContrainteJoursEcourtesGarantis` (teachers, classes, class parts) keeps its own occupation: per day
// the weeks on which a cousin starts before the early limit, or ends after the late limit, of the
// guaranteed shortened days (`DiagJoursEcourtesGarantis`); it judges only weeks on which some cousin
// already breaks a limit.
//
// Thresholds and relaxations: before each forbid the threshold constraints write, in their violable's
// delta, how far the place goes beyond the guarantee or maximum (`FPLG`, `FDJT`, `FJEG`; the delta is not
// respected), which is what the matching relaxations read; under relaxed values they also note, over the
// days concerned, the violation the resource already carries (`ViolationDelocalisee`). A place at which
// a noted cousin blocks the course is not judged when the evaluation gives no diagnostics, or evaluates
// permutations (the day tables of blocking places).
//
// Weeks: the readers judge the weeks alike together (the weeks whose occupation, day by day, is the
// same), and forbid a place on all of them at once; under a violable the relaxed values keep, each week
// is forbidden on its own, so that the relaxation weighs it with that week's stored violations.
//
// Resource limits come from the constraints query (`ContraintesRessource`, a class part taking its
// class's), read again for each resource. Values read from the base that cannot hold (half-day bounds
// past the day, more shortened hours than the day has) are brought within the day.
//
// Ownership: each constraint owns its violable and its per-evaluation state (occupation, week classes,
// day tables of blocking places), kept from one resource to the next and emptied by each `Initialiser`,
// so that a warm evaluation allocates nothing here. The set owns the constraints. The readers of one set
// share the gathering: the first to walk a resource's cousins offers it through the context
// (`RecueilPartage`), and a reader after it on the same cousins, resource, weeks and evaluation copies
// it instead of walking them again. The readers and `TContrainteJoursEcourtesGarantis` walk the cousins
// by number, moving no table: their gathering reads neither the violable nor the values, so the set's
// preparation of both for each cousin is left out.
// Threads: the main thread; one evaluation at a time, like the set.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "core/domaine.h"
#include "engine/placement/contraintes_cours.h"
#include "model/params/requetes_contraintes.h"
#include "model/timetable/diagnostic.h"

namespace nv {

// The four occupations of a day the gathering keeps, in this order.
enum class TypeOccupationJour : uint8_t { Matin, ApresMidi, Journee, DemiPension };

// The limits Applicable read, noted for the Initialiser that follows it on the same resource and course
// (which then does not read them again).
struct TypeLimitesLues {
  bool Lues = false;
  TypeGenreRessource Genre = TypeGenreRessource::Professeur;
  uint32_t Numero = 0;
  uint32_t Cours = 0;
};

// Weeks judged together: the weeks of a domain on which every set of a list holds or lacks them alike.
// `Cle` has bit i set when the weeks are in set i.
struct TypeClasseSemaines {
  uint32_t Cle = 0;
  TypeDomaine Semaines;
};
// Splits ADomaine by the sets (at most 32): each class the weeks that the same sets hold. The classes
// are emptied first; their storage is kept.
void ClasserSemaines(const TypeDomaine& ADomaine, const TypeDomaine* AEnsembles, uint32_t ANombre,
                     std::vector<TypeClasseSemaines>& AClasses);

class TContrainteRepartitionDemiJournees : public TContrainteIndirecteCours {
  NV_CLASSE(TContrainteRepartitionDemiJournees, TContrainteIndirecteCours)
 public:
  static constexpr uint32_t NombreJoursOccupation = 7;
  static constexpr uint32_t OccupationsParJour = 4;

  TContrainteRepartitionDemiJournees(TBaseXiZYV* ABase, const TypeDiagnostics& ADiagnostics,
                                     TypeDiagnostic ADiagnosticPourViolation, TContrainte* AContrainteMere);

  // The occupation and the cousins' weeks emptied, the grid's half-day bounds read.
  void Initialiser(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;
  // The current course is the cousin: its day, half-days and meal window on its weeks.
  void Appliquer(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;
  bool LitMatieresAEvaluer() const override { return false; }  // nor do its heirs
  // The gathering over the cousins, taken from the reader before this one when it gathered the same
  // cousins of the same resource on the same weeks in this evaluation (then offered in turn).
  void AppliquerSurCousins(const TypeTableauIndices& ACousins, TValeursPlaces& AValeursPlaces,
                           const TypeDomaine& ADomaine) override;

  const TypeDomaine& DomaineOuCousins() const { return FDomaineOuCousins; }
  const TypeDomaine& Occupation(uint32_t AJour, TypeOccupationJour AOccupation) const {
    return FOccupation[AJour * OccupationsParJour + static_cast<uint32_t>(AOccupation)];
  }

 protected:
  // Appliquer's gathering, the cousin and the window's blocking places given.
  void Recueillir(const TypeCours& ACousin, const TypeDomaine& ADomaine, const TTableauDomaine* AGenants);
  // Bit of a class key for a day's occupation.
  static constexpr uint32_t Bit(uint32_t AJour, TypeOccupationJour AOccupation) {
    return 1u << (AJour * OccupationsParJour + static_cast<uint32_t>(AOccupation));
  }
  // The classes of ADomaine by the occupation of every day.
  void ClasserParOccupation(const TypeDomaine& ADomaine);

  // Read by Initialiser: the grid's morning end and afternoon start, within the day.
  uint32_t FDebutDemiPension = 0;
  uint32_t FFinDemiPension = 0;
  TypeDomaine FDomaineOuCousins;
  // Per day, the four occupations in the order of TypeOccupationJour.
  std::array<TypeDomaine, NombreJoursOccupation * OccupationsParJour> FOccupation{};
  std::vector<TypeClasseSemaines> FClasses;
};

class TContraintePlagesHorairesGaranties : public TContrainteRepartitionDemiJournees {
  NV_CLASSE(TContraintePlagesHorairesGaranties, TContrainteRepartitionDemiJournees)
 public:
  using TContrainteRepartitionDemiJournees::TContrainteRepartitionDemiJournees;

  // A teacher guaranteed some free days or half-days.
  bool Applicable(const TypeDomaine& ADomaine) override;
  void Initialiser(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;
  void Finaliser(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;

 private:
  TypeContraintesRessource FLimites;
  TypeLimitesLues FLimitesLues;
};

class TContrainteMaxDemiJourneesTravaillees : public TContrainteRepartitionDemiJournees {
  NV_CLASSE(TContrainteMaxDemiJourneesTravaillees, TContrainteRepartitionDemiJournees)
 public:
  using TContrainteRepartitionDemiJournees::TContrainteRepartitionDemiJournees;

  // A teacher, class or class part working by half-days, or with a maximum of mornings or afternoons.
  bool Applicable(const TypeDomaine& ADomaine) override;
  void Initialiser(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;
  void Finaliser(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;

 private:
  TypeContraintesRessource FLimites;
  TypeLimitesLues FLimitesLues;
};

class TContrainteRemplacementOuDejaPresent : public TContrainteRepartitionDemiJournees {
  NV_CLASSE(TContrainteRemplacementOuDejaPresent, TContrainteRepartitionDemiJournees)
 public:
  using TContrainteRepartitionDemiJournees::TContrainteRepartitionDemiJournees;

  // A teacher.
  bool Applicable(const TypeDomaine& ADomaine) override;
  // On the weeks the teacher has no course that day, the whole day; without one that morning, the
  // morning and meal window; without one that afternoon, the meal window and afternoon.
  void Finaliser(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;
};

class TContrainteJoursEcourtesGarantis : public TContrainteIndirecteCours {
  NV_CLASSE(TContrainteJoursEcourtesGarantis, TContrainteIndirecteCours)
 public:
  TContrainteJoursEcourtesGarantis(TBaseXiZYV* ABase, const TypeDiagnostics& ADiagnostics,
                                   TypeDiagnostic ADiagnosticPourViolation, TContrainte* AContrainteMere);

  // A teacher, class or class part guaranteed early or late shortened days (days and hours both set).
  bool Applicable(const TypeDomaine& ADomaine) override;
  // The limits of the resource, the occupation emptied.
  void Initialiser(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;
  // A cousin breaking a limit: its day and weeks noted.
  void Appliquer(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;
  bool LitMatieresAEvaluer() const override { return false; }
  // The set's walk of the cousins, read by number (no table moved).
  void AppliquerSurCousins(const TypeTableauIndices& ACousins, TValeursPlaces& AValeursPlaces,
                           const TypeDomaine& ADomaine) override;
  void Finaliser(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;

  // Guaranteed days less days per week, early and late (below 0: days may still break the limit).
  int64_t InitNbreDeJoursHorsLimiteAuPlusTot() const { return FInitNbreDeJoursHorsLimiteAuPlusTot; }
  int64_t InitNbreDeJoursHorsLimiteAuPlusTard() const { return FInitNbreDeJoursHorsLimiteAuPlusTard; }
  // The first slot a course may use on an early-shortened day; the slot after the last one it may use on
  // a late-shortened day.
  uint32_t PlaceDansJourLimiteAuPlusTot() const { return FPlaceDansJourLimiteAuPlusTot; }
  uint32_t PlaceDansJourLimiteAuPlusTard() const { return FPlaceDansJourLimiteAuPlusTard; }
  const TypeDomaine& DomaineOuCousins() const { return FDomaineOuCousins; }

 private:
  static constexpr uint32_t NombreJours = 7;
  // Per day: a cousin starts before the early limit; a cousin ends after the late limit.
  static constexpr uint32_t Tot = 0, Tard = 1;
  void Recueillir(const TypeCours& ACousin, const TypeDomaine& ADomaine, const TTableauDomaine* AGenants);

  TypeContraintesRessource FLimites;
  TypeLimitesLues FLimitesLues;
  int64_t FInitNbreDeJoursHorsLimiteAuPlusTot = 0;
  uint32_t FPlaceDansJourLimiteAuPlusTot = 0;
  int64_t FInitNbreDeJoursHorsLimiteAuPlusTard = 0;
  uint32_t FPlaceDansJourLimiteAuPlusTard = 0;
  TypeDomaine FDomaineOuCousins;
  std::array<TypeDomaine, NombreJours * 2> FOccupation{};
  std::vector<TypeClasseSemaines> FClasses;
};

}  // namespace nv
