// The extraction flags of the resource tables (the articles the user currently works on, which lists and
// exports filter on): setting and reading the flag of teachers, groups, classes, pupils, subjects,
// responsible persons, rooms and meetings, with the rules of each table.
//
//   table                flag          rule
//   teachers             EstExtrait    only real teachers (not the empty or the undesignated one) change
//   groups, classes,     EstExtrait /  the table's empty article never changes
//   subjects             EstExtraite
//   pupils, responsibles EstExtrait    no empty article
//   rooms                EstExtraite   the empty room never changes; a room inside a room group is never
//                                      extracted by itself: its extraction is read on its outermost group
//   meetings             EstExtraite   one that the teacher or the pupil refuses, or that both leave
//                                      optional, cannot be extracted (it can always be taken out)
//   courses              EstExtrait    normal courses only, a parent and its children together (below)
//
// Every change goes through the table's current article and `ModifierArticleCourant`, so its hooks,
// transactions and modification commands see it like any other edit; a setter answers the table's answer
// (a hook or a transaction may refuse), and a refused change leaves the current article's record as it
// was. Setters by number and readers put the table's current article back.
//
// The routines take the base to work on (the callers give `BaseZyvCourante()`); with none, setters answer
// false and the whole-table operations do nothing. A missing article answers false.
// No state. Threads: the thread that works on the base.
#pragma once

#include <cstdint>

#include "core/listes.h"
#include "core/tableau_indices.h"
#include "model/shared/genres_ressource.h"
#include "model/timetable/base_xi_zyv.h"

namespace nv {

// Setters of the current article.
bool ModifierEstExtraitClasseCourante(TBaseXiZYV* ABase, bool AValeur);
bool ModifierEstExtraitGroupeCourant(TBaseXiZYV* ABase, bool AValeur);
bool ModifierEstExtraitMatiereCourante(TBaseXiZYV* ABase, bool AValeur);
bool ModifierEstExtraitProfesseurCourant(TBaseXiZYV* ABase, bool AValeur);
bool ModifierEstExtraitSalleCourante(TBaseXiZYV* ABase, bool AValeur);
bool ModifierEstExtraitEleveCourant(TBaseXiZYV* ABase, bool AValeur);
bool ModifierEstExtraitResponsableCourant(TBaseXiZYV* ABase, bool AValeur);
bool ModifierEstExtraiteRencontreCourante(TBaseXiZYV* ABase, bool AValeur);

// Setters by number: false for a missing article.
bool ModifierEstExtraitClasse(TBaseXiZYV* ABase, uint32_t ANumero, bool AValeur);
bool ModifierEstExtraitEleve(TBaseXiZYV* ABase, uint32_t ANumero, bool AValeur);
bool ModifierEstExtraitGroupe(TBaseXiZYV* ABase, uint32_t ANumero, bool AValeur);
bool ModifierEstExtraitMatiere(TBaseXiZYV* ABase, uint32_t ANumero, bool AValeur);
bool ModifierEstExtraitProfesseur(TBaseXiZYV* ABase, uint32_t ANumero, bool AValeur);
bool ModifierEstExtraitSalle(TBaseXiZYV* ABase, uint32_t ANumero, bool AValeur);
// The extracted flag of a normal course, kept consistent across a parent and its children, written in
// the course table directly (no notification): a child passes a change to its parent (not forced); a
// parent gives the value to its children, except that extracting a parent not shown deployed leaves them
// unless forced; then a parent or simple course takes the value. False for a missing or non-normal course.
bool ModifierEstExtraitCours(TBaseXiZYV* ABase, uint32_t ANumero, bool AValeur, bool AForcer);
// Each listed course that exists, is a normal course and no child becomes extracted, its children with
// it (forced); the other listed numbers are left.
void ExtraireCours(TBaseXiZYV* ABase, const TCardinalDynArray& ANumeros);
// Every normal course that is no child and whose flag differs takes the value, its children with it
// (forced), in creation order.
void DefinirExtractionTousCours(TBaseXiZYV* ABase, bool AValeur);
// Teachers, groups, classes and rooms; false for another genre.
bool ModifierEstExtraitRessource(TBaseXiZYV* ABase, TypeGenreRessource AGenre, uint32_t ANumero, bool AValeur);

// Whole tables.
void ModifierEstExtraitTousProfesseurs(TBaseXiZYV* ABase, bool AValeur);
void ModifierEstExtraitTousGroupes(TBaseXiZYV* ABase, bool AValeur);
void ModifierEstExtraitTousEleves(TBaseXiZYV* ABase, bool AValeur);
// A room inside a room group gets false, any other room the value.
void ModifierEstExtraitToutesSalles(TBaseXiZYV* ABase, bool AValeur);
// With AVider every article first gets false; then each listed one gets true.
void ExtraireClasses(TBaseXiZYV* ABase, const TCardinalDynArray& ANumeros, bool AVider);
void ExtraireGroupes(TBaseXiZYV* ABase, const TCardinalDynArray& ANumeros, bool AVider);
void ExtraireMatieres(TBaseXiZYV* ABase, const TCardinalDynArray& ANumeros, bool AVider);
void ExtraireProfesseurs(TBaseXiZYV* ABase, const TCardinalDynArray& ANumeros, bool AVider);
// Every extracted teacher not listed gets false.
void RestreindreExtractionProfesseurs(TBaseXiZYV* ABase, const TCardinalDynArray& ANumeros);
// A room in a room group gets false and each enclosing group, from the direct one to the outermost, the
// value; another room gets the value.
void ExtraireSalles(TBaseXiZYV* ABase, const TCardinalDynArray& ANumeros, bool AValeur);
void ExtraireSallesDeTableau(TBaseXiZYV* ABase, const TypeTableauIndices& ANumeros, bool AValeur);

// Readers.
// The flag of the room's outermost group, or of the room in no group.
bool SalleEstExtraite(TBaseXiZYV* ABase, uint32_t ANumeroSalle);
// The room's own flag; else, for a room in a group when AParGroupe, or AAvecDeploiement and its direct
// group shows deployed, or the room has two occurrences or more, its outermost group's flag.
bool SalleEstExtraiteAvecGroupe(TBaseXiZYV* ABase, uint32_t ANumeroSalle, bool AAvecDeploiement, bool AParGroupe);
// The current teacher's, group's or class's flag; the current room's with its group (deployment
// considered); false for another genre.
bool RessourceCouranteEstExtraite(TBaseXiZYV* ABase, TypeGenreRessource AGenre);
// That teacher's, group's or class's flag; a room's by SalleEstExtraite; false for another genre.
bool RessourceEstExtraite(TBaseXiZYV* ABase, TypeGenreRessource AGenre, uint32_t ANumero);

}  // namespace nv
