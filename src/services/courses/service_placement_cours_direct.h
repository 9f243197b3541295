// The course placement service (`TServicePlacementCoursDirect`, `IServicePlacementCoursDirect`, on the
// course writer, services/courses/acces_cours_direct.h): puts courses on the week grid and takes them off,
// changes their potential weeks and switches or refreshes the constraint violations. The placement itself,
// the search for blocking courses and the violation keeping are the engine's (engine/placement); this
// service checks the arguments and the refusal rules, brackets the engine's calls with transactions and
// keeps the course records consistent afterwards.
// - `Placer`: a child refused (`EArgumentInvalide`); weeks outside the course's potential weeks answer
//   {`rasDomaineCoursVide`} and the no-place value on a course off the grid {`rasHorsGrille`} (a placement
//   never answers a success while it places nothing); the no-place value on a placed course, a real place
//   in the fortnight Q refused; a duration
//   below the course's and its minimal one answers {`rasGenantsFreres`}, weeks without any of the
//   fortnight's answer {`rasDomaineCoursVide`}, nothing placed; otherwise the engine places it in a
//   transaction, then a father with volatile children of too many arrangements loses the flag, a course
//   whose period changed under an automatic alternation gets its alternation again, a father printed as a
//   whole loses that print unless its children share its duration and period.
// - `PoserFils`: a child inside its father (no overflow, weeks within the father's, no week answering
//   {`rasDomaineCoursVide`}), in the caller's
//   transaction, its lock kept and its volatile brothers not rearranged.
// - `Deposer`: per course, the absent one, a child without the option, every week closed, an imposed one
//   and an unsplittable one with a closed week counted; the others taken off by the engine, a father of
//   A or B weeks whose split is refused taken off its whole potential weeks when asked.
// - `ModifierDomaine`: weeks added and removed in common refused before anything; per course (compaction
//   locked throughout): no weeks left deletes it; a calendar it cannot take, a child without week of its
//   fortnight, an overlap at its place on the new weeks counted and the course left alone; otherwise, in a
//   transaction of its own, taken off, given its new weeks (its children and relations too), its
//   alternation set again, placed back at its place on the new weeks and locked again when it was.
// - `ActiverViolations`, `MettreAJourViolations`: through the base's violation manager, refused when there
//   is none, when it is not active (for an update) or when it cannot act here (commit mode not local).
// Refusals of one course in a list are counted (`TypeRefusMultiple`) and the next goes on; argument
// errors, state errors and refused steps raise `EArgumentInvalide`, `EOperationNonApplicable`,
// `EEtapeRefusee` with fixed messages, after the rollback of the transaction concerned.
//
// Registration: `IServicePlacementCoursDirect`, mask 2, its course numbers (and a calendar) travelling as
// idents. Rights: subject `DQ_Cours_Place`, every method but `ModifierDomaine` a modification (`Actions`).
//
// Ownership: counted (kept alive by its proxy); the bases are borrowed. No state between calls. Threads:
// the main thread, one call at a time.
#pragma once

#include <cstdint>

#include "model/shared/genres_semaines.h"
#include "model/timetable/place_et_duree.h"
#include "model/timetable/service_zyv_cours.h"
#include "model/timetable/table_zyv_cours.h"
#include "net/services/droits_services.h"
#include "services/courses/acces_cours_direct.h"
#include "services/shared/service_table.h"

namespace nv {

inline constexpr const char* MsgPlacerFils = "Utilisation de .Placer au lieu de .PlacerFils pour un fils";
inline constexpr const char* MsgPlacerPourDeposer = "Utilisation de .Placer au lieu de .Deposer pour déposer un cours";
inline constexpr const char* MsgPlacementSemaineQ = "Placement d'un cours en SemaineQ";
inline constexpr const char* MsgAlternancesApresPlacement = "Problème de màj des alternances après placement cours";
inline constexpr const char* MsgPoserFilsNonFils = "PoserFils appelé sur cours non fils";
inline constexpr const char* MsgFilsDepassePere = "Pose d'un fils dépassant de son père";
inline constexpr const char* MsgFilsHorsDomainePere = "Pose d'un fils sur domaine hors de celui de son père";
inline constexpr const char* MsgDomainesNonDisjoints =
    "Modification domaine cours: domaines enlevé et ajouté non disjoints";
inline constexpr const char* MsgViolationsSansGestion = "Violations non activables si G_Violations non définie";
inline constexpr const char* MsgViolationsHorsServeur = "Violations non activables hors serveur ou mode exclusif";
inline constexpr const char* MsgMajViolationsInactives = "Tentative de mettre à jour violations non activées";
inline constexpr const char* MsgMajViolationsPlusieursImposes =
    "Màj violations pour plus d'un cours impose chacun mis à jour à sa place";
inline constexpr const char* MsgMajViolationsHorsServeur = "Màj violations impossible hors serveur ou mode exclusif";
// The old true place of `MettreAJourViolations` that stands for none.
inline constexpr uint32_t AucuneAnciennePlaceVraie = 0xFFFFFFFF;

class TServicePlacementCoursDirect : public TServiceTable<TServicePlacementCoursDirect, IServicePlacementCoursDirect,
                                                          TypeCours, TServiceAccesCoursDirect> {
  NV_CLASSE(TServicePlacementCoursDirect, TServiceAccesCoursDirect)
 public:
  using TServiceTable::TServiceTable;
  static constexpr const char* Classe = "TServicePlacementCoursDirect";
  static constexpr uint32_t Visibilite = VisibiliteProduit;
  static constexpr bool ArticlesParDefaut = false;
  static const TActionDeclaree Actions[5];
  static TXiClientServeur<TypeCours>* TableDe(TBaseXiZYV& ABase) { return ABase.FCours; }

  TypeObstaclesSuperposition Placer(uint32_t ACours, uint32_t APlace, TypeGenrePeriode AQuinzaine, uint32_t ADuree,
                                    const TypeDomaineHebdomadaire& ADomaine,
                                    TypeOptionsPlacementCours AOptionsPlacement,
                                    TCardinalDynArray& ACousinsGenants) override;
  TypeObstaclesSuperposition PoserFils(uint32_t ACoursFils, uint32_t APlaceRelative, TypeGenrePeriode AQuinzaine,
                                       uint32_t ADuree, const TypeDomaineHebdomadaire& ADomaine,
                                       TypeOptionsPlacementCours AOptions, TCardinalDynArray& ACousinsGenants) override;
  TypeRefusMultiple Deposer(const TCardinalDynArray& AListeCours, const TypeDomaineHebdomadaire& ADomaine,
                            TypeOptionsDeposeCours AOptionsDepose) override;
  TypeRefusMultiple ModifierDomaine(const TCardinalDynArray& AListeCours,
                                    const TypeDomaineHebdomadaire& ADomainePotentielAjoute,
                                    const TypeDomaineHebdomadaire& ADomainePotentielEnleve, uint32_t ACalendrier,
                                    bool APourFractionnementSansDepose) override;
  void ActiverViolations(TypeOptionViolation AAction) override;
  void MettreAJourViolations(const TCardinalDynArray& ACours, const TypeDomaineHebdomadaire& ADomaineModifie,
                             uint32_t AAnciennePlaceVraie) override;

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TServiceTable::ObtenirInterface(iid, obj);
  }

 private:
  // The year's weeks of a fortnight (A: QZ1, B: QZ2, any other: H).
  TypeDomaine DomaineFrequence(TypeGenrePeriode APeriode) const;
  // A father printed as a whole (`TISC_Regroupement`) loses that print unless every child has its
  // duration and period.
  void VerifierImpressionRegroupee(uint32_t APere);
  // Whether the course and its resources can take the calendar: always for a course that is not normal
  // teaching; otherwise each group, class and class part of it (and of its children) is of that calendar
  // or of none.
  bool CoursPeutPrendreCalendrier(uint32_t ACours, uint32_t ACalendrier) const;
  // The change of potential weeks of one course, in a transaction of its own; a refusal counted.
  void ModifierDomaineCours(uint32_t ACours, const TypeDomaine& AAjoute, const TypeDomaine& AEnleve,
                            uint32_t ACalendrier, bool APourFractionnementSansDepose,
                            class TAnalyseurSuperposition& AAnalyseur, TypeRefusMultiple& ARefus);
};

}  // namespace nv
