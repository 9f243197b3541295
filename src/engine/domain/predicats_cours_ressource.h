// Course–resource predicates: whether resources attend the whole of a course, whether a course holds a
// resource linked to a group, whether a course is incomplete on a domain; and the small per-relation
// tests and actions handed as routines to the walks (parcours_articles.h, parcours_ressources.h), each
// reading the tables where the walk put them (the current course, the current course–resource relation,
// the visited resource). A routine answers true to stop its walk.
//
// Weeks: "meets" is sharing a valid week (1 to 52), "covers" holding every valid week of the other
// domain. A missing course or resource gives false. Two routines change a relation through the course
// services (`RemettrePonderationNeutreRelationCourante`, `ViderDomaineRelationCoursRessourceCouranteRappel`):
// a failure of the service is swallowed, a walk is not stopped by it.
//
// Positions: every table moved is put back, also when an exception passes, except the relation table
// where a routine says it is left on the row found. The routines take the base explicitly.
//
// No state. Threads: the thread that works on the base.
#pragma once

#include <cstdint>

#include "core/domaine.h"
#include "core/listes.h"
#include "engine/domain/relation_cours_ressource.h"
#include "model/shared/genres_ressource.h"

namespace nv {

class TBaseXiZYV;
struct TypeRessourceParcourue;

// --- Direct questions ---

// A teacher or room of the current course on the domain stands for more than one occurrence; false for
// the other genres.
bool CoursCourantAUneRessourceMultiOccurrences(TBaseXiZYV& ABase, TypeGenreRessource AGenre,
                                               const TypeDomaine& ADomaine);
// A row of (resource, course) meets the domain and, within it, holds exactly the course's potential
// weeks. The relation table is put back with ASauverRelation; otherwise it is left where the search
// stopped (on the row found when true).
bool RessourceSuitToutLeCours(TBaseXiZYV& ABase, TypeGenreRessource AGenre, uint32_t ANumero, uint32_t ANumeroCours,
                              bool ASauverRelation, const TypeDomaine& ADomaine);
// The same for the resource or one linked to it: without AChoixEtendu a class's parts and a part's
// class; with it every genre but a room brings its mother and (unless a room, or ASansComposantes for
// a genre other than a class) its components. With AAussiCoursFils a father course is answered by its
// children.
bool RessourceLieeSuitToutLeCours(TBaseXiZYV& ABase, TypeGenreRessource AGenre, uint32_t ANumero, uint32_t ANumeroCours,
                                  bool ASauverRelation, bool AAussiCoursFils, bool ASansComposantes, bool AChoixEtendu,
                                  const TypeDomaine& ADomaine);
// The course holds, on the domain, a resource linked to a class or part component of the group (a
// class's parts, a part's class; the component itself is not asked), the rows given ignored. Unless
// ASansPositionner the relation table is left on the row found.
bool CoursContientRessourceLieeAuGroupe(TBaseXiZYV& ABase, uint32_t AGroupe, uint32_t ANumeroCours,
                                        const TypeDomaine& ADomaine, bool ASansPositionner,
                                        const TCardinalDynArray& ARelationsAIgnorer);
// The course has on the domain a group (another than AGroupe with AAutreGroupe) of which a component,
// or the class of a part component or a part of a class component, is a component of AGroupe.
bool CoursAUnGroupeLieAuGroupe(TBaseXiZYV& ABase, uint32_t AGroupe, uint32_t ANumeroCours, const TypeDomaine& ADomaine,
                               bool AAutreGroupe);
// A normal course (judged through its father when a child; a father through its children first, then
// itself) whose potential weeks meet the domain without covering it, or cover it while one of its rows
// meeting the domain (rooms aside with ASansSalles) does not.
bool CoursIncompletSurDomaine(TBaseXiZYV& ABase, uint32_t ANumeroCours, const TypeDomaine& ADomaine, bool ASansSalles);

// --- Routines of the walks ---

// The current row gets the neutral weighting through the course services; never stops.
bool RemettrePonderationNeutreRelationCourante(TBaseXiZYV& ABase);
// The current row's weeks emptied through the course services; never stops.
bool ViderDomaineRelationCoursRessourceCouranteRappel(TBaseXiZYV& ABase);
// A teacher row whose alternation (not the empty one) or weighting (not 0 nor the neutral one) is not
// its course's.
bool AlternanceRelationCouranteDiffereDuCours(TBaseXiZYV& ABase);
bool PonderationRelationCouranteDiffereDuCours(TBaseXiZYV& ABase);
// The row names an alternation, a weighting or a subject of its own.
bool RelationCouranteEstPrecisee(TBaseXiZYV& ABase);
// The row's weeks are not exactly those of the calendar's periods they touch (of the full year for 0).
bool RelationCouranteHorsPeriodesDuCalendrier(TBaseXiZYV& ABase, uint32_t ANumeroCalendrier);
// The row's weeks meet the domain without covering it (never for a room row with ASansSalles).
bool RelationCouranteCouvrePartiellementDomaine(TBaseXiZYV& ABase, const TypeDomaine& ADomaine, bool ASansSalles);
// The visited resource takes no part in the current course.
bool RessourceAbsenteDuCoursCourant(TBaseXiZYV& ABase, const TypeRessourceParcourue& ARessource);
// Adds the current course (not a father) when its real place and duration overlap those given and its
// weeks, the current row's and the domain share a week; never stops.
bool AjouterCoursChevauchant(TBaseXiZYV& ABase, uint32_t APlace, uint32_t ADuree, const TypeDomaine& ADomaine,
                             TCardinalDynArray& ACours);
// The current (normal) course cannot take the class part: it holds it already, a sibling overlapping it
// holds it, or, placed, it overlaps a course of the part or of the part's class.
bool CoursCourantIncompatibleAvecPartie(TBaseXiZYV& ABase, uint32_t ANumeroPartie);
// A visited class or part that attends the whole current course on the domain goes into its genre's
// array (once); never stops.
bool AjouterClasseOuPartieSuivantToutLeCours(TBaseXiZYV& ABase, const TypeRessourceParcourue& ARessource,
                                             TypeNumerosParGenre& ARessources, const TypeDomaine& ADomaine);

}  // namespace nv
