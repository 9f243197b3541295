// The sorts of the resource lists and the subjects' sort values.
//
// Each list (teachers, groups, classes, rooms, subjects) has a to-be-sorted flag, set by whoever
// invalidates it and cleared by its sort. `TrierListeRessources` (genre, suspend, with wait window,
// refresh): stores the suspension flag; runs the list's sort preparation (the display framework's rows,
// `IPreparationTrisListes`, registered in the extension registry; none: nothing to prepare) behind the
// wait window of "WinTriEnCours" when asked, computing nothing while the suspension flag is set; clears
// the list's flag; has the list's slot re-apply its selection (codes, so it survives the new order); and,
// when asked and the lists' mode is the list's genre, refreshes the lists of the current display.
//
// Subjects: the active criterion and one remembered per display context (0 and 1).
// `TrierListeMatieres` (context, with wait window, refresh): context 0 or 1 takes that context's
// criterion (another keeps the active one) and sets the subjects' flag; `TrierMatieres` then gives every
// subject, in the order of the index by label and code, its `ValeurTriMatiere` for the active criterion
// (1 colour; 2 rank by code; 3 rank by label and code; 4 rank of its discipline by name, the largest
// integer without one; 5 pupils per group; any other value, and 6, the sub-family's rank in the colour
// set's family, which the display side keeps, leave the values as they are) and clears the flag;
// nothing is computed when the flag was clear. The subjects' slot re-applies its selection, and with
// refresh the subjects' list is refreshed.
//
// Courses of a selection over the course-period table (one entry per calendar rank 1 and 2: active, a
// first and a second week set; weeks compared on the year's valid weeks): a course's calendar rank is the
// rank of its calendar, 0 without one or from rank 3. `PresencePeriodeCours`: among the courses of that
// rank, 0 when none has potential weeks meeting the week set, 1 when some but not all, 2 when all (0
// when none has the rank). `CoursTousDansLeursPeriodes`: false when a course of rank 1 or 2 has an active
// entry with an empty second week set and a first one without a week in common with its potential weeks.
// Both also run over the course editions' selection (`...SelectionCours`, through the iteration below).
//
// `ParcourirSelectionCours` (all, callback, keep current): the course editions' selection is saved; the
// courses visited are the saved ones or, when all is asked, every extracted course in the course table's
// creation order, each made the table's current article for the callback; those it answers yes to become
// the selection (with keep current, also the current edition's courses). Without course editions nothing
// is visited (false). `SitesImpossiblesSelectionCours`: from every site, by number, the sites that the
// current constraint set declares impossible for a selected course on the displayed period's weeks; the
// others stay possible.
//
// Course sort values read from other tables' orders (valeurs_tri_cours.h answers the others), for the
// current base's course: ColCoursCalendrier the calendar's rank by model and label; ColCoursEtat the
// state shown (`EtatUI`); ColCoursMatiere the subject's rank by label and code; ColCoursMod the
// modality's rank by code, the largest integer for rank 0 or 1; ColCoursPond the weighting's rank by
// value, the largest integer for 0; ColLibelleCours the label's rank in creation order, the largest
// integer without one; ColCoursProf, ColCoursSalle the smallest rank of the course's teachers (by name
// and first name) or rooms (by name) over the whole year; ColCoursClasse that of its groups by name, else
// of its classes (class rank by name x (number of class parts + 1) + number of groups), else of its
// parts (their class's value plus the part's rank by partition and name); the largest integer when it
// has none. No value for another column or a missing course.
//
// `EffacerOuDeposerCours` (the pupil tools' callback): for a normal course that is no child, a course
// in failure is cleared of it (`ModifierEchec` with `PasEnEchec`) and a placed course taken off its weeks
// (`Deposer`, no option), both through the course service, and the placed course leaves the course
// editions and the grids (the caller's routine, none: no grid to tell); in both cases the editions are
// told the course changed on the displayed period's weeks, and the course's first or second sort value is recomputed
// when that sort column is the state column ("ColCoursEtat"); the answer is yes. Any other course: no, nothing changes.
//
// State: the flags and criteria, process-wide (README). Threads: the main thread, as the displays.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "core/domaine.h"
#include "core/interface.h"
#include "core/listes.h"
#include "model/shared/genres_ressource.h"

namespace nv {

class TBaseXiZYV;

struct IPreparationTrisListes : virtual IInterface {
  static constexpr TGUID IID = Guid("{5B0E8D3C-7A41-4C9E-9F12-3D6B2A8E4F71}");
  // The rows of the list of that genre get their sort values for the list's sort column.
  virtual void PreparerTri(TypeGenreRessource AGenre) = 0;
  // The slot's display re-applies the slot's selection.
  virtual void RestaurerSelection(uint32_t ASlot) = 0;
};

bool SuspensionTris();
bool ListeATrier(TypeGenreRessource AGenre);
// AGenre: Professeur, Groupe, Classe, Salle; the subjects' flag is `MatieresATrier`.
void MarquerListeATrier(TypeGenreRessource AGenre);
void TrierListeRessources(TypeGenreRessource AGenre, bool ASuspendre, bool AAvecPatienter, bool AActualiser);

uint8_t CritereTriMatieres();
void DefinirCritereTriMatieres(uint8_t ACritere);
void DefinirCritereTriMatieresDeContexte(uint32_t AContexte, uint8_t ACritere);
bool MatieresATrier();
// No value for a criterion that leaves the subject's value, or a missing subject.
std::optional<int32_t> ValeurTriMatiere(TBaseXiZYV& ABase, uint32_t ANumeroMatiere, uint8_t ACritere);
void TrierMatieres(TBaseXiZYV& ABase);
void TrierListeMatieres(TBaseXiZYV& ABase, uint32_t AContexte, bool AAvecPatienter, bool AActualiser);

struct TypePeriodeCoursSelection {
  bool Actif = false;
  TypeDomaine Premier;
  TypeDomaine Second;
};
using TypeTablePeriodesCours = std::array<TypePeriodeCoursSelection, 2>;  // ranks 1 and 2

uint32_t RangCalendrierCours(TBaseXiZYV& ABase, uint32_t ANumeroCours);
uint8_t PresencePeriodeCours(TBaseXiZYV& ABase, const TCardinalDynArray& ACours, uint32_t ARang,
                             const TypeDomaine& ASemaines);
bool CoursTousDansLeursPeriodes(TBaseXiZYV& ABase, const TCardinalDynArray& ACours,
                                const TypeTablePeriodesCours& ATable);

using TypeRetenirCours = std::function<bool(uint32_t ANumeroCours)>;
bool ParcourirSelectionCours(TBaseXiZYV& ABase, bool ATous, const TypeRetenirCours& ARetenir, bool AGarderCourante);
uint8_t PresencePeriodeSelectionCours(TBaseXiZYV& ABase, uint32_t ARang, const TypeDomaine& ASemaines);
bool SelectionCoursDansLeursPeriodes(TBaseXiZYV& ABase, const TypeTablePeriodesCours& ATable);
// The impossible sites, ascending; APossibles (when given): the other sites, ascending.
TCardinalDynArray SitesImpossiblesSelectionCours(TBaseXiZYV& ABase, bool APourSelectionSalle,
                                                 TCardinalDynArray* APossibles = nullptr);

std::optional<int32_t> ValeurTriCoursParRangs(TBaseXiZYV& ABase, uint32_t ANumeroCours, const std::string& AColonne);

bool EffacerOuDeposerCours(TBaseXiZYV& ABase, uint32_t ANumeroCours, const std::string& AColonneTri1,
                           const std::string& AColonneTri2, const std::function<void(uint32_t)>& ARetirerDesGrilles);

}  // namespace nv
