// Bulk repairs and reshaping of the courses of a base, asked by the conversion of older bases, the imports,
// the merge of bases and the data forms:
//   - deletion: a course, a course of normal status, a course whose stored parentage disagrees with the
//     parent-child relation table, the substitute courses that lost every resource;
//   - father courses: a father made a simple course; the children a teacher holds in a father laid out
//     so that they no longer overlap inside it; fathers' printing modes reset; a father whose children
//     start at the same place made simple;
//   - alternations: recomputed from the courses' potential weeks;
//   - places: placed courses put back on their own place;
//   - splitting: courses cut where their resources change, from the latest cut week down;
//   - relations and idents: the relations of a course sharing a group name, the course idents made
//     1..n again.
//
// Every change goes through the service proxies of the base (`IServiceCours`, `IServiceCoursDirect`,
// `IServiceSubstitut`, `IServiceRessourceCoursDirect`, `IServiceCours_DirectBasNiveau`), so it is
// journalled and notified, except the renumbering of idents and the automatic-alternation flags, which
// are written into the course table directly. A missing service gives the answer of a refused operation.
// Every routine puts the course table's current article back on every way out; the compaction locks of
// `ResoudreChevauchementsProfsDansCoursPeres` and `FractionnerCoursAuxChangementsDeRessources` and the
// substitution lock of the latter are released on every way out, an exception included (the release
// merges none of the pieces a split left: a caller that wants them merged back asks for it).
//
// No state. Threads: the thread that works on the base.
#pragma once

#include <cstdint>
#include <span>

#include "core/listes.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/types_cours.h"

namespace nv {

// --- Deletion ---

// The course service deletes the current course (locked courses allowed); false when it refuses or
// raises.
bool SupprimerCoursCourant(TBaseXiZYV& ABase);
// The same for a course number; false for a missing course.
bool SupprimerCours(TBaseXiZYV& ABase, uint32_t ANumero);
// Deletes the current course only when it is a normal lesson.
void SupprimerCoursCourantSiNormal(TBaseXiZYV& ABase);
// The father of the current course according to the parent-child relation table (the course itself when
// no relation names it as a child), and the parentage that follows (child when that father is another
// course, father when the table lists children of it, else simple).
uint32_t NumeroCoursPereCalculeDuCoursCourant(TBaseXiZYV& ABase);
TypeParenteCours ParenteCalculeeDuCoursCourant(TBaseXiZYV& ABase);
// The same computed from a course number (0 and CoursSimple for a missing course).
uint32_t NumeroCoursPereCalculeDuCoursNumero(TBaseXiZYV& ABase, uint32_t ANumero);
TypeParenteCours ParenteCalculeeDuCoursNumero(TBaseXiZYV& ABase, uint32_t ANumero);
// Every course whose stored parentage or father differs from the computed ones takes the computed ones,
// written into the course table directly (a correction of the loaded base, nothing journalled); a father
// without child becomes simple. The number of courses changed.
uint32_t RecalculerParentesCours(TBaseXiZYV& ABase);
// Deletes the current course unless its stored parentage and father are the computed ones and it is its
// own father or has no child in the relation table. Always false (a walk goes on).
bool SupprimerCoursCourantSiParenteIncoherente(TBaseXiZYV& ABase);
// Deletes every replacement, cancelled or supervision course holding no resource at all. False.
bool SupprimerCoursSubstitutsSansRessource(TBaseXiZYV& ABase);
// A data form's walk routine: the current substitute course (not a normal lesson) loses all its weeks
// when AMode is not 1; a normal lesson, or any course with AMode 1, is deleted. Always false (go on).
bool RetirerOuSupprimerCoursCourant(TBaseXiZYV& ABase, uint32_t AMode);

// --- Father courses ---

// The course service makes the father a simple course (its children not deleted); false for a course
// that is not a father or a refusal.
bool ConvertirCoursPereEnSimple(TBaseXiZYV& ABase, uint32_t ANumero);
// For each father of the list and each of its teachers (over its potential weeks), the children holding
// that teacher, in child order, each take the first run of places of their own range still free inside
// the father for their fortnight (weeks A and B apart, both for AB); a child with no free place is
// deleted when normal. A child of fortnight Q, which holds no place of weeks A or B of its own, is left
// as it is; places beyond the father's duration count as taken.
void ResoudreChevauchementsProfsDansCoursPeres(TBaseXiZYV& ABase, const TCardinalDynArray& ACours);
// Each father, in creation order: printed as one block by groups when it is divided simply and its children
// are not only halving parts; its teachers' sessions printed as its resources ask by default. False (the
// walk went to its end).
bool ReinitialiserImpressionsCoursPeres(TBaseXiZYV& ABase);
// The current course: the relations given lose their group name; then, when two of its children start at
// the same place of the father (weeks A and B apart, both for AB; children of fortnight Q and places past
// the father's duration left out) and the service does not make it simple, a placed father is taken off
// its place, a father of week A or B becomes of fortnight Q, and making it simple is tried once more.
// Always true.
bool SimplifierCoursPereSiFilsSuperposes(TBaseXiZYV& ABase, const EnsembleCardinal& ARelations);

// --- Alternations ---

// Every course notes whether its alternation is the one its potential weeks give (normal lessons only),
// written into the course table directly; then which courses stand in the current period is recomputed.
// True.
bool RecalculerAlternancesAutomatiques(TBaseXiZYV& ABase);
// The normal lessons of calendar ACalendrier whose potential weeks meet ADomaine (and whose alternation is
// automatic, with ASeulementAutomatiques) take, through the course service, the alternation their
// potential weeks give. False (the walk went to its end).
bool RecalculerAlternancesCoursDuCalendrier(TBaseXiZYV& ABase, const TypeDomaine& ADomaine, uint32_t ACalendrier,
                                            bool ASeulementAutomatiques);

// --- Places ---

// A placed normal course that is not a child taken off its place on its potential weeks and put back on
// its former place with its former lock. True when it could not be put back (it stays off); false when it
// was put back or was not such a course.
bool ReposerCoursSurSaPlace(TBaseXiZYV& ABase, uint32_t ANumero);
// The existing courses of the list that could not be put back, in the list's order.
TCardinalDynArray ReposerCoursSurLeurPlace(TBaseXiZYV& ABase, const TCardinalDynArray& ACours);

// --- Splitting ---

// Each course cut at the weeks where one of its teachers, groups, classes, class parts (and rooms with
// AAvecSalles) starts or stops holding it, the highest cut week first, over the calendar periods from
// that week on; the courses whose split was refused, ascending.
TCardinalDynArray FractionnerCoursAuxChangementsDeRessources(TBaseXiZYV& ABase, const TCardinalDynArray& ACours,
                                                             bool AAvecSalles);

// --- Relations and idents ---

// The current course's relations two of which share a non-empty group name; whether there are any.
bool RelationsDeMemeNomDeGroupe(TBaseXiZYV& ABase, EnsembleCardinal& ARelations);
// The same among the relations given (a course's relations, as its checks have read them).
bool RelationsDeMemeNomDeGroupe(TBaseXiZYV& ABase, std::span<const uint32_t> ARelationsDuCours,
                                EnsembleCardinal& ARelations);
// The courses' idents become 1..n in their former ident order and the table's ident counter n + 1; no
// two courses share an ident at any step.
void RenumeroterIdentsCours(TBaseXiZYV& ABase);

}  // namespace nv
