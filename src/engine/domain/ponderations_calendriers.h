// What a course's attributes mean for one resource (plain routines over the current base,
// `BaseZyvCourante`): the weighting and the alternation that apply to a course-resource relation, the
// weighted and the average weekly duration a relation gives its resource, the parent-child links of
// courses, the periods of calendars, and whether a course or a resource fits a calendar.
//
// Positions: the routines named Acceder... leave their table on what they found (and where it stood when
// they find nothing); every other routine puts back the current article of each table it moves, also
// when an exception passes. Missing articles give the neutral values (empty text, empty domain, 0, false,
// the zero duration); with no timetable base current, so do all routines. A weighting whose denominator
// is 0 has rate 0.
//
// The weeks the display has chosen are those kept with the base (`DomainePeriodeChoisie`, the whole year
// until the display chooses a period).
//
// No state. Threads: the thread that works on the current base.
#pragma once

#include <cstdint>
#include <string>

#include "core/domaine.h"
#include "core/duree.h"
#include "core/listes.h"
#include "model/shared/genres_ressource.h"
#include "model/timetable/types_cours.h"

namespace nv {

// --- Weightings ---
// Positions the weightings table on the weighting of exactly these values.
bool AccederPonderationParValeurs(double ANumerateur, double ADenominateur);
// The current weighting's numerator over denominator; 0 when the denominator is 0 or none is current.
double TauxPonderationCourante();
TypeDuree MultiplierDuree(TypeDuree ADuree, double AFacteur);
// The duration times the rate of the current course's weighting (ADuCours) or of the current relation's
// own or course's weighting; the zero duration when none could be positioned.
void DureePondereeRelationCourante(bool ADuCours, TypeDuree ADuree, TypeDuree& ADureeResultat);
// False for a missing weighting; true for the neutral one when accepted, for one imported from the
// national service, or for one whose rate an imported weighting has. ANumerateurNul: the numerator of the
// weighting is 0 (true when it is missing).
bool PonderationConnueDeSTSWEB(uint32_t ANumero, bool AAccepterNeutre, bool& ANumerateurNul);
// An imported weighting has exactly this rate (no tolerance).
bool ExistePonderationDeTaux(double ATaux);
// "3/2"; the numerator alone over 1 ("2"); numbers in the general format with the French comma.
std::string StrTauxPonderation(double ANumerateur, double ADenominateur);
std::string StrTauxPonderationCourante();

// --- Alternations ---
bool AccederAlternanceParCode(const std::string& ACode);
// The alternations table on the current course's alternation, or on the alternation of the first of its
// teacher relations meeting the filter whose class precisions hold that class or part (of genre Classe
// or PartieDivision). The courses table is put back. False when nothing could be positioned.
bool AccederAlternanceDeClasseOuPartie(TypeGenreRessource AGenre, uint32_t ANumero, const TypeDomaine& AFiltre);
uint32_t NombreAlternances();
std::string StrCodeAlternanceCourante();
std::string StrCodeAlternanceNumero(uint32_t ANumero);

// --- Parent-child links ---
// The courses table on the parent of that child; false when it has no parent row or the parent is
// missing. The link table is put back.
bool AccederPereDeCours(uint32_t ANumeroFils);
bool AccederPereDuCoursCourant();
// The parent, or the course itself when it has none.
uint32_t NumeroCoursPere(uint32_t ANumeroFils);
uint32_t NumeroCoursPereDuCoursCourant();
// A child when its parent differs from itself, a parent when it has a child, else simple.
TypeParenteCours ParenteDeCours(uint32_t ANumero);
TypeParenteCours ParenteDuCoursCourant();

// --- Calendars and periods ---
std::string StrNomCalendrierCourant();
std::string StrNomCalendrierNumero(uint32_t ANumero);
// The periods table on the first period of the calendar (the whole year aside) holding the week, or
// starting on it.
bool AccederPeriodeCalendrierDeLaSemaine(uint32_t ANumeroCalendrier, uint32_t ASemaine);
bool AccederPeriodeCalendrierCommencantLaSemaine(uint32_t ANumeroCalendrier, uint32_t ASemaine);
// The periods of the calendar, in display order (by weeks, then label), up to the given one included when
// it belongs; the count when the given period is reached, 0 when it is never reached.
uint32_t RangPeriodeDansCalendrier(uint32_t ANumeroCalendrier, uint32_t ANumeroPeriode);
void DomainePeriodeCalendrier(uint32_t ANumero, TypeDomaine& ADomaine);
// The periods (of the calendar when it is not 0) lying wholly within the first or wholly within the
// second fortnight's weeks of the year block, ascending; true when at least one.
bool ListePeriodesDuCalendrier(uint32_t ANumeroCalendrier, TCardinalDynArray& ANumeros);
void DomaineDuCalendrier(uint32_t ANumeroCalendrier, TypeDomaine& ADomaine);
uint32_t NombrePeriodesCalendrier();
// The translated name of the whole year for the whole-year period, else the period's label.
std::string StrLibellePeriodeCalendrier(uint32_t ANumero);

// --- Course durations and calendar fit ---
// The average weekly duration that the current course-resource relation (of genre AGenre, the courses
// table on its course) gives its resource over the period's weeks, AFiltre filtering further.
void DureeMoyenneRelationCourante(TypeGenreRessource AGenre, TypeDuree ADuree, const TypeDomaine& ADomaine,
                                  TypeDuree& ADureeResultat, const TypeDomaine& AFiltre);
// A normal course lies outside the calendar's periods when its potential weeks are not exactly the weeks
// of the periods they touch, or when one of its relations' weeks are not (calendar 0: the whole year).
bool CoursCourantHorsPeriodesDuCalendrier(uint32_t ANumeroCalendrier);
// The same, a child replaced by its parent, a parent outside when one of its children is.
bool CoursOuFilsHorsPeriodesDuCalendrier(uint32_t ANumeroCalendrier);
// The negation for that course; false for a missing course or a child whose parent is missing.
bool CoursAligneSurPeriodesDuCalendrier(uint32_t ANumeroCours, uint32_t ANumeroCalendrier);
// Whether resource (AGenre, ANumero) may join course ANumeroCours (replacing ANumeroRemplace of the same
// genre when not 0) as far as calendars go: always for a base of at most one calendar and for teachers
// and rooms; else every group, class and part of the course must share the resource's calendar (the one
// replaced is exempt when its weeks lie within its calendar's processing weeks), and, with
// AVerifierDomaine on a course of part of the year, the display's period must fit the calendar's periods
// outside their closed weeks. False for a missing course.
bool CalendrierCompatibleAvecCours(TypeGenreRessource AGenre, uint32_t ANumero, uint32_t ANumeroCours,
                                   bool AVerifierDomaine, const TypeDomaine& ADomaine, uint32_t ANumeroRemplace);

}  // namespace nv
