// Two foundations of the violation machinery.
//
// `TPersistable`: the base of the engine objects whose changes are committed to the base (the violation
// manager, the relaxations). `GetModeCommit` says whether such a change may be made here and how: a
// non-persistent object always works locally; a persistent one follows the application's commit mode
// (the `IModeCommitApplication` of the extension registry) and may commit nothing when no mode is
// registered. Persistence is cleared when the object starts being freed (`BeforeDestruction`), so that
// what a subclass does while it is torn down is never committed.
//
// `TViolationPotentielle`: one potential violation of a relaxable rule while a course is evaluated: its
// identity (resource, days, range, diagnostic, subject constraint), its weeks, its complicity range (the
// places where courses take part in it) and its meal-time range. `ContributionCoursCourant` gives what
// the current course (the current record of the current base's course table) adds to it: the weeks on
// which this violation's resource, or a resource linked to it (a class's parts, a class part's class),
// takes part in the course, restricted to the violation's weeks and to the course's weeks, and the
// number of places the course shares with the complicity range (a course also meeting the meal-time
// range of a morning-or-afternoon violation counts for both half-days: 2 × places − 1). Subclasses refine
// it for particular rules.
//
// The class of each diagnostic. Which class stands for a diagnostic is a column of the engine's table of
// diagnostics (`ProprietesDiagnostics`, types_moteur.h: `TypeClasseViolation`), fixed at compile time;
// the plain `TViolationPotentielle` stands for every diagnostic whose row names no class of its own. The
// classes themselves live above this unit, so their virtual constructors (`TViolationPotentielleClass`,
// one maker per class, `FabriqueViolation<T>`) are declared for their kind at start-up, by the unit of the
// violation classes: `InitialiserClassesViolation` forgets every declaration, `DeclarerClasseViolation`
// gives the class of the kind of each diagnostic of a set (a later declaration replaces an earlier one;
// declaring it for one diagnostic declares it for the whole kind, which the table groups). The plain
// kind takes no declaration: a diagnostic of it is refused and keeps the plain class. A kind that no
// declaration reached gives the plain class too. `InstancierViolation` makes the object of a
// pre-violation through the virtual constructor of its diagnostic's class.
//
// State: the registry is the one process-wide variable here, a hook slot per violation kind
// (`GClassesViolation`, 12 makers), written by the main thread during start-up only and read afterwards
// without a lock. Everything else is per object. Violation objects are owned by whoever instantiated them
// (the per-place lists of the relaxed values); they read the current base.
//
// Threads: the main thread.
#pragma once

#include <cstdint>

#include "app/application_commune.h"
#include "core/domaine.h"
#include "core/objet.h"
#include "engine/placement/types_moteur.h"
#include "model/shared/genres_semaines.h"
#include "model/timetable/diagnostic.h"
#include "model/timetable/service_zyv_assouplissement.h"
#include "model/timetable/table_zyv_violation.h"

namespace nv {

class TBaseXiZYV;

// --- persistable objects --------------------------------------------------------------------------------

class TPersistable : public TObject {
  NV_CLASSE(TPersistable, TObject)
 public:
  explicit TPersistable(bool AEstPersistant) : FEstPersistant(AEstPersistant) {}
  ~TPersistable() override { FEstPersistant = false; }

  bool EstPersistant() const { return FEstPersistant; }
  // cCommitLocal when the object is not persistent; otherwise the registered commit mode's answer, or
  // cCommitInterdit when the application registers none.
  TypeModeCommit GetModeCommit() const;

  void BeforeDestruction() override;

 protected:
  bool FEstPersistant;
};

// --- potential violations -------------------------------------------------------------------------------

// What a constraint prepares before a violation object is made of it.
struct TypePreViolation {
  TypeIdentiteViolation FIdentite;
  TypeDomaine FDomaine;  // the weeks concerned
  // The meal-time range; its first place is the grid's `PlacesParSemaine` when there is none.
  uint32_t FDebutDP = 0;
  uint32_t FDureeDP = 0;
  // The places where courses take part in the violation.
  uint32_t FDebutComplicite = 0;
  uint32_t FDureeComplicite = 0;
  // The master and slave courses of a violation between two courses.
  uint32_t FCoursMaitre = 0;
  uint32_t FCoursEsclave = 0;
  // Weekly order: the accomplices are courses of the first subject.
  bool FComplicesSontMat1 = false;
};

// How the current course is considered: tested at a place (`PereEstDepose`: `PlaceTestee` and
// `FrequenceTestee` are the ones tested), or read where it stands (`PlaceTestee` is then set to its real
// place).
struct TypeInfosPoseViolation {
  bool PereEstDepose = false;
  uint32_t PlaceTestee = 0;
  TypeGenrePeriode FrequenceTestee = TypeGenrePeriode::SemaineAB;
};

class TViolationPotentielle;
// The virtual constructor of a violation class.
using TViolationPotentielleClass = TViolationPotentielle* (*)(const TypePreViolation& APreViolation);

class TViolationPotentielle : public TObject {
  NV_CLASSE(TViolationPotentielle, TObject)
 public:
  // Copies the identity, the weeks, the meal-time range and the complicity range.
  explicit TViolationPotentielle(const TypePreViolation& APreViolation);

  const TypeIdentiteViolation& Identite() const { return FIdentite; }
  const TypeDomaine& Domaine() const { return FDomaine; }
  void SetDomaine(const TypeDomaine& ADomaine) { FDomaine = ADomaine; }
  uint32_t DebutDP() const { return FDebutDP; }
  uint32_t DureeDP() const { return FDureeDP; }
  uint32_t DebutComplicite() const { return FDebutComplicite; }
  uint32_t DureeComplicite() const { return FDureeComplicite; }

  // What the current course of the current base contributes (see the top of this file); all zero, with
  // empty weeks, when it contributes nothing. Unless `AInfosPose.PereEstDepose`, sets
  // `AInfosPose.PlaceTestee` to the course's real place. `ANumeroMaitre`: the master course when the
  // current course is the slave of a two-course violation, else 0.
  virtual TypeContributionViolation ContributionCoursCourant(TypeInfosPoseViolation& AInfosPose, bool AEstCoursEvalue,
                                                             uint32_t& ANumeroMaitre);
  // The same identity, compared whole (byte by byte, as the violations table compares them); false for nil.
  virtual bool EstFusionnableAvec(const TViolationPotentielle* AViolation) const;

  // The identity has this violation's diagnostic, and its resource, or a resource linked to it, is this
  // violation's resource (in the current base).
  bool ConcerneLaMemeRessourceQue(const TypeIdentiteViolation& AIdentite) const;

  // --- the class of each diagnostic (start-up, main thread) ---
  // Forgets every declaration: every diagnostic then gives the plain class.
  static void InitialiserClassesViolation();
  // The class for the kind of each diagnostic of the set (nil: the plain class again). False when the set
  // names a diagnostic whose row gives it the plain class: that one is left alone.
  static bool DeclarerClasseViolation(const TypeDiagnostics& ADiagnostics, TViolationPotentielleClass AClasse);
  // The class declared for the diagnostic's kind; nil when the plain class stands for it.
  static TViolationPotentielleClass ClasseViolationDeclaree(TypeDiagnostic ADiagnostic);
  // A new object of the class of the pre-violation's diagnostic, owned by the caller.
  static TViolationPotentielle* InstancierViolation(const TypePreViolation& APreViolation);

 protected:
  TypeIdentiteViolation FIdentite;
  TypeDomaine FDomaine;
  uint32_t FDebutDP;
  uint32_t FDureeDP;
  uint32_t FDebutComplicite;
  uint32_t FDureeComplicite;
};

// The virtual constructor of a class T of violation, to be declared: `FabriqueViolation<TViolationSite>`.
template <class T>
TViolationPotentielle* FabriqueViolation(const TypePreViolation& APreViolation) {
  return Creer<T>(APreViolation);
}

// The violation class of a diagnostic, from the diagnostics table; the plain one for a value outside
// the enumeration (a byte read from a file).
constexpr TypeClasseViolation ClasseViolationDuDiagnostic(TypeDiagnostic ADiagnostic) {
  const size_t rang = static_cast<size_t>(ADiagnostic);
  return rang < NombreDiagnostics ? ProprietesDiagnostics[rang].Violation : TypeClasseViolation::Potentielle;
}

// The violation service of the base's proxy list; nil when the base has none.
IPtr<IServiceViolation> GetServiceViolation(TBaseXiZYV& ABase);

}  // namespace nv
