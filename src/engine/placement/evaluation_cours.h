// The placement evaluation of a course: where it would best go, how urgent it is to place it, and on how
// many places it could go.
//
// `EvaluerCours` evaluates the course with the base's normal course-constraint set into the engine's
// per-place values (`ValeursPlacesCourantes`), then scans every place of the week for each frequency the
// course can take (a weekly course every week; any other course week A, then week B), each on its
// evaluation weeks: a place possible without relaxation counts and competes clean, a place possible only
// with a relaxation competes as suspect, an impossible place is skipped. The two best places are kept: a
// clean place always beats a suspect one, then the higher mean value, then the place nearer the meal
// window (with grouping around the meal) or earlier in its day. A placed course stays where it is when
// its place is as good as the best. The urgency is the loss from the best to the second clean place (or,
// without one, a penalty growing with the duration and the resources), times the aesthetic weight, plus
// ten times the possible places times those left after reserving the days the subject incompatibilities
// need, less 800 for a fortnightly course when fortnight gaps are penalised.
//
// Before it evaluates, `EvaluerCours` sets what the resource evaluation reads for this course: the
// bounds of a resource's value (the Integer range shared among the course's resource occurrences) and
// the meal window of each day; the best-place steps of the constraint set reach the resource evaluation
// through `FabriqueEvaluationRessourceCours`, the maker every course-constraint set starts with. A
// father whose children are volatile is evaluated through `TEvaluationFilsVolatils` (all arrangements of
// its children); without one, through `EvaluerCoursAFilsVolatiles` (engine/placement/cousinage.h).
//
// `NombrePlacesPossiblesCours` counts on a private copy of the values swapped in for the time of the
// evaluation, so that a form asking for counts leaves the current evaluation as it was; the counts are
// cached per course until the course changes (`OublierNombrePlacesPossibles`) or the forms refresh
// (`ViderCacheNombrePlacesPossibles`).
//
// `TypeResultatEvaluationCours` is a record clients read: 28 bytes at fixed offsets, spares zero;
// `OctetsResultatEvaluationCours` gives its bytes, integers low byte first.
//
// State: kept with the base (`EtatEvaluationCours`, among the base's transactional singletons, made
// after the engine state so that it goes first): the bounds, the days to reserve, the meal windows, the
// private values, the cache, the volatile-children evaluation and the resource evaluation of the
// best-place steps, and the storage a warm evaluation works in without allocating (the walk weighing the
// course's resources, the best-place steps' view of the resource evaluation). The bounds, the meal windows and the days
// to reserve are valid only during one evaluation (the days are reset to 0 on every way out). The resource evaluation
// is taken up again by each evaluation that asks for one (its parameters read again, its bounds and meal windows this
// evaluation's), made again only when the grid, the places or the weeks differ from its own; an
// evaluation that asks while another holds it (one inside another) gets one of its own.
// Failure: a missing course raises the course table's EExceptionArticleInexistant; exceptions of the
// evaluation propagate, the current values always put back. Without the normal set, or without values
// for `EvaluerCours`, nothing can be evaluated: the result is zero and nothing is cached.
// Threads: the main thread; not re-entrant (the swap of the current values).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/domaine.h"
#include "core/objet.h"
#include "engine/placement/contraintes_cours.h"
#include "engine/placement/evaluation_ressource.h"
#include "engine/placement/types_moteur.h"
#include "engine/placement/valeurs_places.h"
#include "kernel/objets_transactionnels.h"
#include "model/shared/genres_semaines.h"
#include "model/timetable/diagnostic.h"
#include "model/timetable/table_zyv_contrainte_matiere_classe.h"

namespace nv {

class TBaseXiZYV;

// --- the result ----------------------------------------------------------------------------------------

struct TypeResultatEvaluationCours {
  // The best place of the week, or places per week when there is none.
  uint32_t Place = 0;
  // The frequency of the best place: SemaineA, SemaineB or SemaineAB.
  TypeGenrePeriode Periode = TypeGenrePeriode::SemaineA;
  // The evaluation weeks when a place was found, else the application weeks.
  TypeDomaine Domaine;
  uint8_t Reserve1[3] = {};
  // The (place, frequency) pairs possible without any relaxation.
  uint32_t NombrePlaces = 0;
  int32_t Urgence = 0;
  // The course is placed (Pose) and its best place is not its place.
  bool Deplace = false;
  uint8_t Reserve2[3] = {};
};
inline constexpr size_t TailleResultatEvaluationCours = 28;
static_assert(sizeof(TypeDomaine) == 8 && alignof(TypeDomaine) == 1);
static_assert(sizeof(TypeResultatEvaluationCours) == TailleResultatEvaluationCours);
static_assert(
    offsetof(TypeResultatEvaluationCours, Place) == 0 && offsetof(TypeResultatEvaluationCours, Periode) == 4 &&
    offsetof(TypeResultatEvaluationCours, Domaine) == 5 && offsetof(TypeResultatEvaluationCours, Reserve1) == 13 &&
    offsetof(TypeResultatEvaluationCours, NombrePlaces) == 16 && offsetof(TypeResultatEvaluationCours, Urgence) == 20 &&
    offsetof(TypeResultatEvaluationCours, Deplace) == 24 && offsetof(TypeResultatEvaluationCours, Reserve2) == 25);

// The record's 28 bytes, integers low byte first, the week set's eight bytes as they stand, spares zero.
std::array<uint8_t, TailleResultatEvaluationCours> OctetsResultatEvaluationCours(
    const TypeResultatEvaluationCours& AResultat);

// --- the state kept with the base ----------------------------------------------------------------------

// Evaluates a father whose children are volatile (every arrangement of its children, the best kept per
// place) into the values.
class TEvaluationFilsVolatils {
 public:
  virtual ~TEvaluationFilsVolatils() = default;
  virtual void Evaluer(TBaseXiZYV& ABase, uint32_t ANumeroCours, const TypeDomaine& ADomaine,
                       TypeModeEvaluationCours AMode, TValeursPlaces& AValeursPlaces,
                       const TypeDiagnostics& ADiagnosticsInactifs, bool AAvecDiagnostic) = 0;
};

class TEtatEvaluationCours : public TObjetTransactionnel {
  NV_CLASSE(TEtatEvaluationCours, TObjetTransactionnel)
 public:
  TEtatEvaluationCours() = default;

  // Where the resource evaluation clamps a resource's value for the course being evaluated.
  int32_t BorneMinEvaluationRessource = -MaxInt;
  int32_t BorneMaxEvaluationRessource = MaxInt;
  // Set before an evaluation, lowered by the subject incompatibility constraints during it.
  int32_t JoursAReserverIncompatibilites = 0;
  // The meal window of each day of the grid (the grid's single window), once an evaluation has set it.
  std::array<TypeDebutFinDemiPension, NombreJoursHebdo> DebutsFinsDemiPensionParJour{};
  bool DemiPensionFixee = false;

  // The storage of the walk weighing a course's resources, kept from one evaluation to the next (emptied,
  // never freed): by course number the mark of the class walk that last counted it, by subject number
  // the mark of the evaluation that last looked its constraint up and what it found, a resource's
  // relations, a father's children.
  struct TTravailRessources {
    std::vector<uint32_t> MarquesCours;
    std::vector<uint32_t> MarquesMatieres;
    std::vector<std::pair<bool, TypeIncompatibiliteMatiereClasse>> ContraintesMatieres;
    uint32_t MarqueCours = 0;
    uint32_t MarqueMatieres = 0;
    std::vector<uint32_t> Relations;
    std::vector<uint32_t> Fils;
  };
  TTravailRessources TravailRessources;

  // The values counted on by NombrePlacesPossiblesCours (nil until the first count).
  UniqueObjet<TValeursPlaces> ValeursPlacesSecondaires;
  std::unordered_map<uint32_t, uint32_t> CacheNombrePlacesPossibles;
  // Nil: a father with volatile children is evaluated by `EvaluerCoursAFilsVolatiles`.
  std::unique_ptr<TEvaluationFilsVolatils> EvaluationFilsVolatils;
  // The resource evaluation of the best-place steps (nil until the first), the grid it was made on, and
  // whether an evaluation holds it.
  UniqueObjet<TEvaluationRessource> EvaluationRessource;
  TypeGrilleOccupation GrilleEvaluationRessource;
  bool EvaluationRessourceTenue = false;
  // The storage the best-place steps' view of that evaluation is made in (it lives for one evaluation;
  // one made while this storage is taken goes to the heap), and whether it is taken.
  alignas(std::max_align_t) std::array<std::byte, 128> BlocVueEvaluationRessource{};
  bool BlocVueEvaluationRessourcePris = false;
};

// The state of the base, made on first use (after the base's engine state).
TEtatEvaluationCours& EtatEvaluationCours(TBaseXiZYV& ABase);

// --- the evaluation ------------------------------------------------------------------------------------

// The evaluation of the course on the weeks of ADomaine (cut to its processing weeks) by the mode. A
// council, a course that is not normal teaching or of duration 0 gives zeros. Modes other than the best
// place and the failure solution fill only NombrePlaces.
void EvaluerCours(TBaseXiZYV& ABase, uint32_t ANumeroCours, TypeModeEvaluationCours AMode, bool AAvecDiagnostic,
                  const TypeDiagnostics& ADiagnosticsInactifs, const TypeDomaine& ADomaine, bool ASansFilsVolatils,
                  TypeResultatEvaluationCours& AResultat);
// The best place for automatic placement: no reasons, no diagnostic switched off.
void EvaluerCoursMeilleurePlace(TBaseXiZYV& ABase, uint32_t ANumeroCours, const TypeDomaine& ADomaine,
                                TypeResultatEvaluationCours& AResultat);

// The places possible without relaxation over the course's processing weeks of the year, counted on the
// private values (the current ones put back whatever the way out); 0 for a course that is not normal
// teaching or without processing weeks.
uint32_t NombrePlacesPossiblesCours(TBaseXiZYV& ABase, uint32_t ANumeroCours);
// The same, computed on first request and kept until forgotten.
uint32_t NombrePlacesPossiblesCoursEnCache(TBaseXiZYV& ABase, uint32_t ANumeroCours);
void OublierNombrePlacesPossibles(TBaseXiZYV& ABase, uint32_t ANumeroCours);
void ViderCacheNombrePlacesPossibles(TBaseXiZYV& ABase);

// The maker of the resource evaluation for the best-place steps of a course-constraint set: the base's
// `TEvaluationRessource` taken up for the request (places per week, weeks), with the bounds and meal
// windows the course evaluation set.
TFabriqueEvaluationMeilleurePlace FabriqueEvaluationRessourceCours();

}  // namespace nv
