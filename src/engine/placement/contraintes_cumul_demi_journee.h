// The half-day cumulative constraints: how many places (or how much pedagogical weight) a resource may
// carry in a morning, an afternoon and a whole day. All are indirect, of stage 3.
//
// `TContrainteCumulDemiJournee` is the shared mechanism. While the cousins of the evaluated resource are
// applied (`CumulerCousin`), it sums per week and per place of the day what each cousin puts in the
// morning, the afternoon, the joker zone between them, the whole day, and the parts of morning and
// afternoon cousins that reach into the half-board window; in its `Finaliser` (`AppliquerCumuls`) it
// lowers, for every start place of the course, four counters (morning, afternoon, morning-or-afternoon,
// day: `TableMatin` .. `TableJournee`) set by `InitialiserSeuils` to the remaining capacity + 1 of the
// course started there, so that an exhausted counter forbids the place (or, under relaxed values, makes
// it suspect: `DiagMaximumHoraireRessourceJourneeAB`, `DiagPoidsPedagogiquesJournee`, the subject maxima
// of the children). The day's zones are the context's `InfosDJ` (prepared by
// `TContrainteInitialisationInfosDJ` of stage 0 and rewritten by `TContrainteDeDemiPension` of stage 3):
// `DJAvant` for the cousins, and, per start place, `DJApres` and `DJEmpietees` for the course; without the
// per-start entries, the course's counts are computed from the grid's half-board window. A plain day
// counter is lowered over every week of a day at once, its falls forbidden week set by week set.
// A joker place weighs twice less one in the morning-or-afternoon check (one gives 1, two give 3).
// Under relaxed values every counter keeps its threshold at 1, so that the course alone over a limit
// (the morning's, the afternoon's, either's or the day's) is a violation of its own (suspect within the
// relaxation's margin), as the plain counter forbids it, instead of neither: a half-day counter the
// course alone leaves short of capacity falls at its decrement with the course's own excess, and a day
// start so left starts full, its shortfall added to the day's sum.
//
// Two variants of the mechanism: week by week (diagnostics ending in Q: a threshold rounded up by half a
// sequence unless the strict option is on) and over the pair of twin weeks (`CumulerSemainesJumelles`,
// diagnostics ending in AB: thresholds doubled, a cousin counted in its week and its twin's when it is
// there on both, a weekly (`SemaineAB`) course or cousin counted twice, the two weeks' counters merged;
// an excess is then reported divided by 4). A cousin is named in the way only by the sums it adds to.
//
// Kinds (the filters say what is counted; the default counts places):
// - `TContrainteMaxHeureRessource`: the maximum places of a teacher or a class per morning, afternoon
//   and day (`ContraintesRessource`), taken as places;
// - `TContraintePoidsPedagogiques`: the pedagogical weight (course weight × places) a class or class
//   part carries per half-day and day, against the calculator's limits × places per sequence;
// - the subject maxima and incompatibilities of a class (contraintes_matieres_maxima.h), whose mother is a
//   subject couple (contraintes_matieres.h): `FMatiere1`, `FMatiere2` are the couple's subjects.
//
// Ownership: the set owns the constraints; the six cumuls are taken from the engine's pools by
// `Initialiser` and given back by `Finaliser` (also when it raises); the four counter tables are the
// framework's (contraintes.h). The per-week weights of the course evaluated are kept from one evaluation
// to the next (emptied, not freed), so that a warm evaluation allocates nothing for them.
// Threads: the main thread; one evaluation at a time, like the set.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "core/domaine.h"
#include "core/listes.h"
#include "engine/placement/contraintes_cours.h"
#include "engine/placement/types_moteur.h"
#include "model/timetable/diagnostic.h"

namespace nv {

class TCumulParPlace;
class TContrainteCoupleMatieres;
class TReservesValeurs;
class TTableauDomaine;
class TValeursIntermediaires;
class TValeursPlaces;
struct TypeDemiPension;

class TContrainteCumulDemiJournee : public TContrainteIndirecteCours {
  NV_CLASSE(TContrainteCumulDemiJournee, TContrainteIndirecteCours)
 public:
  // The counter tables, by number.
  static constexpr int32_t TableMatin = 0;
  static constexpr int32_t TableSoir = 1;
  static constexpr int32_t TableMatinOuSoir = 2;
  static constexpr int32_t TableJournee = 3;
  static constexpr int32_t NombreTables = 4;

  // Four counter tables asked of the framework. When the mother is a subject couple, its two subjects
  // are taken (0 and 0 otherwise).
  TContrainteCumulDemiJournee(TBaseXiZYV* ABase, const TypeDiagnostics& ADiagnostics,
                              TypeDiagnostic ADiagnosticPourViolation, bool ACumulerSemainesJumelles,
                              TContrainte* AContrainteMere);
  ~TContrainteCumulDemiJournee() override;

  // The counters; the pools of the cumuls and the context's grid, on which InitialiserSeuils takes them.
  void Initialiser(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;
  // The six cumuls given back (also when the inherited Finaliser raises), then the inherited Finaliser.
  void Finaliser(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;

  // The zone counts of the evaluated course at one start place turned into what is compared, for week
  // ASemaine; asked for every day and start, in no set order, on at least one week of each group of weeks
  // with the same counts that FiltreCoursAEvaluerPareil says alike (the others take its result).
  // Default: a copy.
  virtual void FiltrerEmpieteesCoursAEvaluer(int32_t ASemaine, const TypeDJEmpietees& AEmpietees,
                                             TypeDJEmpietees& AResult);
  // Whether FiltrerEmpieteesCoursAEvaluer turns any counts into the same result on the two weeks (of the
  // evaluation under way). Default: true.
  virtual bool FiltreCoursAEvaluerPareil(int32_t ASemaine, int32_t AAutre) const;
  // Whether FiltrerEmpieteesCoursAEvaluer turns any counts into the same result on every week of the
  // evaluation under way: then a plain day counter alone takes the course's classes of weeks its subject
  // couple's mother shares (TContraintesMatieres::ClassesSemainesCoursAEvaluer) instead of walking the
  // course's weeks itself. Default: false.
  virtual bool FiltreCoursAEvaluerUniforme() const;
  // The zone counts of the current cousin on day AJour turned into what is summed, for the weeks of
  // ASemaines, all with the same limits of that day: AResult goes to each week of ASemaines it returns,
  // nothing to the others. May add soft values to AValeursPlaces on those weeks, as it would for each of
  // them alone. Asked once for each group of such weeks of a cousin; with the day's threshold alone
  // active, once for all the weeks of the domain, whatever their limits (which it must not read then).
  // Default: a copy, every week.
  virtual TypeDomaine FiltrerEmpieteesCousin(const TypeDomaine& ASemaines, uint32_t AJour, TypeDJEmpietees& AResult,
                                             TValeursPlaces& AValeursPlaces, const TypeDJEmpietees& AEmpietees);

  bool CumulerSemainesJumelles() const { return FCumulerSemainesJumelles; }
  bool SeuilMatinActif() const { return FSeuilMatinActif; }
  bool SeuilSoirActif() const { return FSeuilSoirActif; }
  bool SeuilJourneeActif() const { return FSeuilJourneeActif; }
  uint32_t Matiere1() const { return FMatiere1; }
  uint32_t Matiere2() const { return FMatiere2; }
  // The mother as a subject couple; nil when it is none or not a couple.
  TContrainteCoupleMatieres* Couple() const { return FCouple; }
  // The cumuls, nil outside Initialiser .. Finaliser and those of thresholds not active (InitialiserSeuils
  // takes the others).
  const TCumulParPlace* CumulMatin() const { return FCumulMatin; }
  const TCumulParPlace* CumulSoir() const { return FCumulSoir; }
  const TCumulParPlace* CumulJoker() const { return FCumulJoker; }
  const TCumulParPlace* CumulJournee() const { return FCumulJournee; }
  const TCumulParPlace* CumulJokerMatin() const { return FCumulJokerMatin; }
  const TCumulParPlace* CumulJokerSoir() const { return FCumulJokerSoir; }

 protected:
  // The thresholds (in places, or in weight) of the morning, the afternoon and the day, 0 for none; a
  // week-by-week variant with AArrondir adds half a sequence to each active one. Every counter that will
  // be used is set over ADomaine to the capacity + 1 left to the course at each start place; the day
  // tables of blocking places emptied; twin weeks merged when counting over them. Plain counters get only
  // the starts of the evaluated days of the used tables, which is all their decrements read (the day
  // alone, the same at every start: one row kept, FCapacitesJournee); relaxed ones every place of every
  // table, which their relaxation reads.
  void InitialiserSeuils(uint32_t ASeuilMatin, uint32_t ASeuilSoir, bool AArrondir, const TypeDomaine& ADomaine,
                         uint32_t ASeuilJournee);
  // InitialiserSeuils on plain counters (the thresholds worked out, ATables the used ones): only what the
  // decrements read, the starts of the evaluated days, each row written once; the day alone kept as the
  // one row of every start instead.
  void InitialiserLignesSeuils(TValeursIntermediaires* const (&ATables)[NombreTables], const TypeDomaine& ADomaine,
                               int64_t ASeuilMatin, int64_t ASeuilSoir, int64_t ASeuilJournee);
  // The current cousin (course table on it) summed on its day over ADomaine; AGenants: the weeks, per
  // slot of the day, on which it blocks the course (nil: none), left out of the sums.
  void CumulerCousin(const TypeDomaine& ADomaine, TValeursPlaces& AValeursPlaces, const TTableauDomaine* AGenants);
  // The counters lowered by the cumuls, day by day and week by week, under the four causes.
  void AppliquerCumuls(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine, TypeGenreDiagnostic AGenre,
                       TypeDiagnostic ACauseMatin, TypeDiagnostic ACauseSoir, TypeDiagnostic ACauseMatinOuSoir,
                       TypeDiagnostic ACauseJournee);
  // The context's blocking places of the current cousin, none with the over-diagnostics option on.
  const TTableauDomaine* GenantsDuCousin() const;
  // The evaluated course is a father seen child by child.
  bool EstPereHeterogene() const;

  uint32_t FMatiere1 = 0;
  uint32_t FMatiere2 = 0;
  bool FSeuilMatinActif = false;
  bool FSeuilSoirActif = false;
  bool FSeuilJourneeActif = false;
  bool FCumulerSemainesJumelles;
  TCumulParPlace* FCumulMatin = nullptr;
  TCumulParPlace* FCumulSoir = nullptr;
  TCumulParPlace* FCumulJoker = nullptr;
  TCumulParPlace* FCumulJournee = nullptr;
  TCumulParPlace* FCumulJokerMatin = nullptr;
  TCumulParPlace* FCumulJokerSoir = nullptr;
  // The mother as a subject couple (nil: none), fixed at creation.
  TContrainteCoupleMatieres* FCouple = nullptr;
  // Read by Initialiser: the grid of the cumuls, its places per day, its days (at most seven), its
  // half-board window.
  TypeInfoGrilleCalcul FGrilleCumuls;
  uint32_t FPlacesParJour = 0;
  uint32_t FJours = 0;
  const TypeDemiPension* FDemiPension = nullptr;

 private:
  // The cumuls back to the pools they came from.
  void LibererCumuls();
  // The cumuls of the active thresholds taken from the pools, those not held yet.
  void PrendreCumulsDesSeuils();
  // What InitialiserSeuils reads of the evaluated course, one week of it, and the writes of relaxed
  // counters (defined with them).
  struct TypeSeuilsCours;
  struct TypeSemaineCours;
  struct TypeEcrituresSeuilsAssouplis;
  using TypeLigneSemaines = std::array<int32_t, TypeDomaine::SemaineMax>;
  // The pairs of twin weeks of ADomaine noted in ACours, each week in one pair (a week without twin with itself).
  void LirePairesJumelles(TypeSeuilsCours& ACours, const TypeDomaine& ADomaine) const;
  // The course's zone counts at start ADepart of day AJour of a week, filtered (doubled over twin weeks).
  TypeDJEmpietees ComptesCoursAuDepart(const TypeSeuilsCours& ACours, uint32_t AJour, const TypeSemaineCours& ASemaine,
                                       uint32_t ADepart);
  // The day alone's capacity on week ASemaine for a course of AEtendue places from first to last, ATenues held.
  int32_t CapaciteJourneeSeule(const TypeSeuilsCours& ACours, int32_t ASemaine, uint32_t AEtendue, uint32_t ATenues);
  // InitialiserSeuils on relaxed counters: every start of every evaluated day written week by week.
  void InitialiserSeuilsAssouplis(TypeSeuilsCours& ACours, TValeursIntermediaires* const (&ATables)[NombreTables],
                                  const TypeDomaine& ADomaine);
  // The relaxed counters of each pair of twin weeks merged into one capacity.
  void FusionnerJumellesAssouplies(const TypeSeuilsCours& ACours,
                                   TValeursIntermediaires* const (&ATables)[NombreTables],
                                   TypeEcrituresSeuilsAssouplis& AEcritures);
  // The relaxed day counter's starts left without capacity by the course alone set full, the shortfall
  // added to the day's sum.
  void ReporterCoursSeulAuDela(const TypeSeuilsCours& ACours, TValeursIntermediaires& AJournee,
                               const TypeDomaine& ADomaine);
  // Whether two weeks of the course give every start of day AJour the same counts, the filter alike on them.
  bool SemainesPareilles(const TypeSeuilsCours& ACours, uint32_t AJour, const TypeSemaineCours& A,
                         const TypeSemaineCours& B) const;
  // The course's weeks grouped by SemainesPareilles on day AJour: each week's group, each group's first
  // week (entries of the course's weeks); their number.
  uint32_t GrouperSemainesDuJour(const TypeSeuilsCours& ACours, uint32_t AJour,
                                 std::span<uint32_t, TypeDomaine::SemaineMax> AGroupeDe,
                                 std::span<uint32_t, TypeDomaine::SemaineMax> APremieres) const;
  // The plain counters' rows of every start of the evaluated days with half-day thresholds.
  void AffecterLignesDemiJournees(const TypeSeuilsCours& ACours, TValeursIntermediaires* const (&ATables)[NombreTables],
                                  const TypeLigneSemaines& ABase);
  // Whether the row gives a start no capacity on a week of the domain (ADansDomaine not 0 there) noted
  // for the table.
  void NoterSousLeSeuil(int32_t ATable, const TypeLigneSemaines& ADansDomaine, const TypeLigneSemaines& ALigne);
  // The plain day counter's one row, the day its only threshold, kept as FCapacitesJournee.
  void AffecterLigneJourneeSeule(TypeSeuilsCours& ACours, const TypeLigneSemaines& ABase, const TypeDomaine& ADomaine);
  // The counts that the twin weeks double (the half-board jokers too when asked).
  static void DoublerSemainesJumelles(TypeDJEmpietees& R, bool AAvecJokersDemiPension) {
    R.NbPlacesMatin *= 2;
    R.NbPlacesSoir *= 2;
    R.NbPlacesJoker *= 2;
    R.NbPlacesJournee *= 2;
    if (AAvecJokersDemiPension) {
      R.NbPlacesJokerMatin *= 2;
      R.NbPlacesJokerSoir *= 2;
    }
  }
  // The weeks of the year's twin-week table: the other week of w's pair, w itself without one.
  int32_t SemaineJumelle(int32_t ASemaine) const;
  // What CumulerCousin sums of one cousin before the cumuls take it (defined with it).
  struct TypeSommesCousin;
  // Whether every cell of a cousin's sums over ADomaine gets one value at most: no week meets its twin there.
  bool UneValeurParSemaine(const TypeDomaine& ADomaine) const;
  // A cousin's filtered counts AFiltrees summed on the weeks of ASemaines one by one, each with its twin
  // when ADomaine holds it (a weekly cousin counted twice), on day AJour.
  void CumulerSemainesAvecJumelles(TypeSommesCousin& ASommes, const TypeDomaine& ASemaines, const TypeDomaine& ADomaine,
                                   const TypeDJEmpietees& AFiltrees, bool ACousinHebdo, uint32_t AJour,
                                   const TTableauDomaine* AGenants);
  // The sums of a cousin given to the cumuls on day AJour, with AGenant as the course in the way, the
  // weeks of AGenants left out.
  void ReporterSommesCousin(TypeSommesCousin& ASommes, uint32_t AJour, const TTableauDomaine* AGenants,
                            uint32_t AGenant);
  // What the decrements of a Finaliser share: the values, the causes, the counters of the active
  // thresholds (nil otherwise), the course's duration and starts a day, whether the starts where the
  // cousin is in the way are skipped.
  struct TypeApplicationCumuls {
    TValeursPlaces* Valeurs = nullptr;
    TypeGenreDiagnostic Genre{};
    TypeDiagnostic CauseMatin{}, CauseSoir{}, CauseMatinOuSoir{}, CauseJournee{};
    TValeursIntermediaires *Matin = nullptr, *Soir = nullptr, *MatinOuSoir = nullptr, *Journee = nullptr;
    uint32_t Duree = 0, Departs = 0;
    bool SauterGenants = false;
  };
  // PlacesOuCousinGenantParJour of the day (nil when it has none).
  const TTableauDomaine* GenantsDuJour(uint32_t AJour) const;
  // The counters of day AJour lowered on week ASemaine: the half-days, then the day.
  void AppliquerCumulsSemaine(const TypeApplicationCumuls& A, uint32_t AJour, int32_t ASemaine);
  // The half-days of a day with per-start entries on the week, start by start.
  void AppliquerCumulsDemiJourneesParDepart(const TypeApplicationCumuls& A, uint32_t AJour, int32_t ASemaine);
  // The plain counters of day AJour lowered over the weeks at once, the weeks grouped by the day's limits;
  // the half-days of a week with per-start entries start by start.
  void AppliquerCumulsJour(const TypeApplicationCumuls& A, uint32_t AJour, const TypeDomaine& ASemaines);
  // One start place's counter lowered, no blue range; AGenantsDe: the cumul naming the courses in the
  // way (nil: none).
  bool DecrementerDepart(TValeursIntermediaires& ATable, int32_t ASemaine, uint32_t APlace, int32_t AValeur,
                         TypeDiagnostic ACause, TypeGenreDiagnostic AGenre, const TCumulParPlace* AGenantsDe);

  TReservesValeurs* FReserves = nullptr;
  // Per week 1..52, its twin (read by Initialiser).
  std::array<uint32_t, TypeDomaine::SemaineMax + 1> FJumelles{};
  // The weeks whose twin is another week (bit w: week w).
  uint64_t FSemainesAJumelle = 0;
  // Of the evaluation under way: the days some cumul got a value on (bit per day), and, per plain
  // counter table, whether a start was given no capacity (the course alone over the threshold). A day
  // with neither has nothing its decrements would lower or forbid.
  uint32_t FJoursCumules = 0;
  std::array<bool, NombreTables> FSousLeSeuil{};
  // Of the evaluation under way, when the day is the only threshold and its counters are plain: the
  // counter every start of the evaluated days holds (element w - 1 for week w), kept once instead of a row
  // a start, which the day's decrements read (FCapacitesJournee stands while FJourneeParCapacites).
  std::array<int32_t, TypeDomaine::SemaineMax> FCapacitesJournee{};
  bool FJourneeParCapacites = false;
  // Blocking places may have been noted in the day tables since they were last emptied (by Initialiser,
  // or by InitialiserSeuils, which need not empty them again otherwise).
  bool FGenantsNotes = true;
  // The courses in the way of the decrement under way (kept storage).
  TCardinalDynArray FGenants;
};

class TContrainteMaxHeureRessource : public TContrainteCumulDemiJournee {
  NV_CLASSE(TContrainteMaxHeureRessource, TContrainteCumulDemiJournee)
 public:
  TContrainteMaxHeureRessource(TBaseXiZYV* ABase, const TypeDiagnostics& ADiagnostics,
                               TypeDiagnostic ADiagnosticPourViolation, bool ACumulerSemainesJumelles,
                               TContrainte* AContrainteMere = nullptr);

  // A teacher or a class with a maximum per morning, afternoon or day.
  bool Applicable(const TypeDomaine& ADomaine) override;
  void Initialiser(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;
  // A cousin the resource takes part in.
  void Appliquer(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;
  void Finaliser(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;
};

class TContraintePoidsPedagogiques : public TContrainteCumulDemiJournee {
  NV_CLASSE(TContraintePoidsPedagogiques, TContrainteCumulDemiJournee)
 public:
  TContraintePoidsPedagogiques(TBaseXiZYV* ABase, const TypeDiagnostics& ADiagnostics,
                               TypeDiagnostic ADiagnosticPourViolation, bool ACumulerSemainesJumelles = false,
                               TContrainte* AContrainteMere = nullptr);

  // A class or a class part, with one of the calculator's weight limits set.
  bool Applicable(const TypeDomaine& ADomaine) override;
  void Initialiser(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;
  void Appliquer(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;
  void Finaliser(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;

  // The course's weights: per week, the zone counts of its places summed by weight.
  void FiltrerEmpieteesCoursAEvaluer(int32_t ASemaine, const TypeDJEmpietees& AEmpietees,
                                     TypeDJEmpietees& AResult) override;
  // The same first and last places and weights on both weeks.
  bool FiltreCoursAEvaluerPareil(int32_t ASemaine, int32_t AAutre) const override;
  // The cousin's counts times its weight for the resource.
  TypeDomaine FiltrerEmpieteesCousin(const TypeDomaine& ASemaines, uint32_t AJour, TypeDJEmpietees& AResult,
                                     TValeursPlaces& AValeursPlaces, const TypeDJEmpietees& AEmpietees) override;

  // The weight of the evaluated course at each relative place of week ASemaine (empty outside an
  // evaluation or a week of the domain).
  std::span<const int32_t> MasquePoidsCoursAEvaluer(int32_t ASemaine) const;

 private:
  // Whether weights are stored (the evaluation does not look for a replacement).
  bool StockerPoids() const;

  // The weight of the cousin being applied.
  uint32_t FPoidsCousin = 0;
  std::array<std::vector<int32_t>, TypeDomaine::SemaineMax + 1> FMasquePoidsCoursAEvaluer{};
};

}  // namespace nv
