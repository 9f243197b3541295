// The cousinage of the children of a father course and the evaluation of a father whose children are
// volatile (`CoursFilsVolatiles`) under every arrangement of them.
//
// A father is placed as a block; its children sit at places relative to the father's and, under a
// fortnightly father, in week A or week B. Two children of one father are cousins when they share a
// resource other than a group, directly or through a linked resource (a class and its parts, a part and
// its related parts, a room group and its rooms): cousins must not overlap within the block.
//
// `TCousinage` holds the cousin relation among the children of one father: pairs stored both ways and
// ordered, so that a membership test is one search; `DureeMaximumCliquesDeCours` is the largest summed
// duration of the other members of a clique of mutual cousins containing a child.
//
// `NombreDispositionsFils` estimates how many arrangements a father's children admit, stopping as soon as
// the product passes `SeuilDispositionsFils` (120); `CombinaisonsFilsExcessives` tells callers to leave
// such a father alone. `ParcourirDispositionsFils` writes every arrangement free of cousin overlaps into
// the children's records in turn (relative place and fortnight of each child), the father current, and
// hands it to the routine, which answers true to stop. Every child written is put back as it was when
// the walk ends, on every way out, exceptions too; on a base with a transactional base the walk also
// runs inside a simulation transaction that is rolled back, and only there is the father taken off its
// place first (`ADeposer`): without a simulation nothing could undo that.
//
// `EvaluerCoursAFilsVolatiles` evaluates the father with its children where they are, then under at most
// 121 other arrangements (the current one is never evaluated again), keeping place by place and fortnight
// kind the better values and the arrangement that gave them (`MeilleureDispositionFils`);
// `PoserFilsSelonDisposition` places the children as an arrangement says, all or none.
//
// State: the best arrangements of the last evaluation are kept with the base (`EtatCousinage`, one of
// the base's transactional singletons; it takes no backup, so the simulation's rollback leaves what the
// evaluation recorded inside it), with the walks' writes of the children's places and fortnights; a
// `TCousinage` lives for one computation. During the simulation the network base answers with its
// local services, which take the father off.
// Failure: a missing course or a non-father gives the neutral answer (1 arrangement, nothing walked, an
// empty placement); exceptions of the routine, the constraints or the services propagate after the
// children, the current course, the diagnostics stores and the simulation are put back.
// Threads: the main thread; moves the course table's current article and restores it; not re-entrant.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "core/domaine.h"
#include "core/listes.h"
#include "core/objet.h"
#include "engine/placement/contraintes_cours.h"
#include "engine/placement/types_moteur.h"
#include "kernel/objets_transactionnels.h"
#include "model/shared/genres_semaines.h"
#include "model/timetable/diagnostic.h"
#include "model/timetable/service_zyv_cours.h"

namespace nv {

class TBaseXiZYV;
class TModificationChamps;  // kernel/modification_champs.h
class TValeursPlaces;

// Past this many arrangements a father's children are not enumerated.
inline constexpr uint32_t SeuilDispositionsFils = 120;

// A child at its place relative to its father, in its fortnight.
struct TypeInfoFils {
  uint32_t Numero = 0;
  uint32_t PlaceRelative = 0;
  TypeGenrePeriode Periode = TypeGenrePeriode::SemaineAB;
  bool operator==(const TypeInfoFils&) const = default;
};
// One entry per child, in the order of the father's list of children.
using TypeDispositionPere = std::vector<TypeInfoFils>;

// The best arrangement by place of the week: the first array for every fortnight kind but week B, the
// second for week B.
struct TypeMeilleuresDispositionsFilsVolatiles {
  std::array<std::vector<TypeDispositionPere>, 2> DispositionsParPlaceEtSemaine;
  uint32_t NumeroPere = 0;
  uint32_t NombreFils = 0;
};

class TEtatCousinage : public TObjetTransactionnel {
  NV_CLASSE(TEtatCousinage, TObjetTransactionnel)
 public:
  TEtatCousinage();
  ~TEtatCousinage() override;
  TypeMeilleuresDispositionsFilsVolatiles MeilleuresDispositions;
  // The walks' writes of a child's place and fortnight on the base's course table, made on first use
  // and again when the table or its hooks changed.
  std::unique_ptr<const TModificationChamps> ModificationDisposition;
};
// The state of the base, made on first use.
TEtatCousinage& EtatCousinage(TBaseXiZYV& ABase);

// The cousin relation among the children of one father (the base borrowed).
class TCousinage {
 public:
  explicit TCousinage(TBaseXiZYV& ABase) : FBase(ABase) {}

  // The relation among the father's children: each child against every child listed before it.
  void InitialiserCousinageFilsDuPereNumero(uint32_t ANumeroPere);
  bool CousinageEntreFils(uint32_t ANumero1, uint32_t ANumero2) const;
  // The cousins of the child in increasing order; only those numbered above it when asked.
  TCardinalDynArray ListeCousinsDuFils(uint32_t ANumero, bool ASeulementLesPlusGrands) const;
  // The largest summed duration of the other members of a clique of mutual cousins containing the
  // course; a weekly member counts twice when asked.
  uint32_t DureeMaximumCliquesDeCours(uint32_t ANumeroCours, bool ADoublerSiEnSemaineAB) const;
  // The pair stored both ways; false when it was already there.
  bool AjouterCousinage(uint32_t ANumero1, uint32_t ANumero2);

 private:
  void ExplorerCliques(uint32_t ACours, std::vector<uint32_t>& AClique, uint64_t ASomme, bool ADoubler,
                       uint64_t& AMaximum) const;
  uint32_t DureeComptee(uint32_t ACours, bool ADoubler) const;

  TBaseXiZYV& FBase;
  std::set<std::pair<uint32_t, uint32_t>> FPaires;
};

// The two children share a resource other than a group (directly or through a linked one); with
// AOccurrenceUnique, resources occurring more than once in the first child do not count.
bool FilsCousins(TBaseXiZYV& ABase, uint32_t ANumeroFils1, uint32_t ANumeroFils2, bool AOccurrenceUnique);

// The estimate of the arrangements of the father's children (1 for a course that is not a father),
// stopped as soon as it passes the threshold.
uint32_t NombreDispositionsFils(TBaseXiZYV& ABase, uint32_t ANumeroPere);
bool CombinaisonsFilsExcessives(TBaseXiZYV& ABase, uint32_t ANumeroPere);
bool CombinaisonsFilsExcessivesCoursCourant(TBaseXiZYV& ABase);

// The children where they are now.
void DispositionsFilsActuelles(TBaseXiZYV& ABase, uint32_t ANumeroPere, TypeDispositionPere& ADisposition);

// Answers true to stop the walk.
using TRoutineDisposition = std::function<bool(const TypeDispositionPere&)>;
// Every arrangement of the father's children free of cousin overlaps, written into the children in
// turn; whether the routine stopped the walk. False without enumerating for a missing course or a
// non-father.
bool ParcourirDispositionsFils(TBaseXiZYV& ABase, uint32_t ANumeroPere, const TRoutineDisposition& ARoutine,
                               bool ADeposer, const TypeDomaine& ADomaine);

// The evaluation of a father with volatile children into the values, the best arrangements kept.
void EvaluerCoursAFilsVolatiles(TBaseXiZYV& ABase, uint32_t ANumeroCours, const TypeDomaine& ADomaine,
                                TypeModeEvaluationCours AMode, TValeursPlaces& AValeursPlaces,
                                const TypeDiagnostics& ADiagnosticsInactifs, bool AAvecDiagnostic);

void InitialiserMeilleuresDispositions(TBaseXiZYV& ABase, uint32_t ANumeroPere);
// Week B reads and writes the second array, any other fortnight the first; an empty arrangement for a
// place out of the grid.
void MeilleureDispositionFils(TBaseXiZYV& ABase, uint32_t APlace, TypeGenrePeriode APeriode,
                              TypeDispositionPere& ADisposition);
void EnregistrerMeilleureDisposition(TBaseXiZYV& ABase, uint32_t APlace, TypeGenrePeriode APeriode,
                                     const TypeDispositionPere& ADisposition);

// The children placed as the arrangement says, in its order, the first refusal stopping; inside a
// transaction of the base (when it has a transactional base) rolled back on a refusal. The last
// placement's result; empty for a course that is not a father.
TypeResultatPlacement PoserFilsSelonDisposition(TBaseXiZYV& ABase, uint32_t ANumeroPere,
                                                const TypeDispositionPere& ADisposition);

}  // namespace nv
