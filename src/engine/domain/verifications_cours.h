// Read-only checks and counts about the courses of a base, asked by verifiers, services, imports and
// exports before they act:
//   - placement: whether a course fits a place with no blocking course (`CoursPlacableSansGenant`, an
//     overlap analysis over the normal courses), whether a course is placed over every week of a domain;
//   - structure: whether a father's children all share its duration and fortnight, whether a substitute
//     course has lost every resource, whether one group covers every class and class part of a course;
//   - counts of the course table: the normal courses that are not children, the courses of a status, the
//     other courses of the current course's identifier, the extracted courses, the simple and father
//     courses of a status, state and extraction;
//   - resources: whether a father holds a resource none of its children holds, whether a course holds
//     both a class and a class part following a calendar.
//
// Every routine takes the base it reads. The forms named ...Courant... read the course table's current
// article, which the caller has positioned on an existing course. Routines that position a table put
// its current article back on every way out (`TSauvegardeCourants`). A missing course gives false or 0.
// Week domains are compared on weeks 1 to 52.
//
// No state. Threads: the thread that works on the base.
#pragma once

#include <cstdint>

#include "core/domaine.h"
#include "model/shared/genres_semaines.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/types_cours.h"

namespace nv {

// --- Placement and structure ---

// A normal course put at the place for the duration, fortnight and weeks given would meet no locked or
// closed course, no collective or simple blocking course, no illicit residue and would stay inside the
// grid. False without analysis for a missing course or a course that is not a normal lesson.
bool CoursPlacableSansGenant(TBaseXiZYV& ABase, uint32_t ANumeroCours, uint32_t APlace, uint32_t ADuree,
                             const TypeDomaine& ADomaine, TypeGenrePeriode APeriode);
bool CoursCourantPlacableSansGenant(TBaseXiZYV& ABase, uint32_t APlace, uint32_t ADuree, const TypeDomaine& ADomaine,
                                    TypeGenrePeriode APeriode);

// Every child of the father has the father's duration and, as its period (`TCours::GetPeriode`), the
// father's period. False for a course that is not a father (a father without child answers true).
bool FilsDeMemeDureeEtPeriodeQueLePere(TBaseXiZYV& ABase, uint32_t ANumeroPere);

// A normal, placed (or imposed) course that is not a father, whose placed weeks hold every week of the
// domain.
bool CoursPlaceSurDomaine(TBaseXiZYV& ABase, uint32_t ANumero, const TypeDomaine& ADomaine);
bool CoursCourantPlaceSurDomaine(TBaseXiZYV& ABase, const TypeDomaine& ADomaine);

// A replacement, cancelled or supervision course that holds no resource relation at all (relations of
// empty weeks included, whatever their weeks).
bool CoursSubstitutSansRessource(TBaseXiZYV& ABase, uint32_t ANumero, const TypeDomaine& ADomaine);

// The current course holds exactly one group on the domain, and every class and class part it holds on
// the domain is a component of that group.
bool ClassesEtPartiesCouvertesParLeGroupe(TBaseXiZYV& ABase, const TypeDomaine& ADomaine);

// The father holds, over all weeks, a teacher, class, class part or other resource (a room only with
// AAvecSalles; groups never) that none of its children holds: a child's class part also accounts for
// its class. False for a missing course or one that is not a father.
bool PereAvecRessourceHorsFils(TBaseXiZYV& ABase, uint32_t ANumeroPere, bool AAvecSalles);

// The real spread of a course: a father holding a resource none of its children holds (rooms counted
// with AAvecSalles or AVerifierCloture). Without such a resource and with AVerifierCloture, whether every
// potential week of the course is closed in its calendar.
bool ControleRepartitionReelle(TBaseXiZYV& ABase, const TypeCours& ACours, bool AVerifierCloture, bool AAvecSalles);

// Over all weeks, one of the course's classes follows the calendar and one of its class parts belongs
// to a class that follows it. False for a missing course.
bool CoursAvecClasseEtPartieDuCalendrier(TBaseXiZYV& ABase, uint32_t ANumero, uint32_t ACalendrier);

// --- Counts ---

// The normal courses that are simple or fathers.
uint32_t NombreCoursNormauxNonFils(TBaseXiZYV& ABase);
// The courses of the status, children included.
uint32_t NombreCoursDuStatut(TBaseXiZYV& ABase, TypeStatutCours AStatut);
// The normal courses of the current calendar period (`DansDomaine`) that are extracted; children only
// with AAvecFils.
uint32_t NombreCoursExtraits(TBaseXiZYV& ABase, bool AAvecFils);
// The father and simple courses of the status and state whose `DansDomaine` and `EstExtrait` are those
// given.
uint32_t NombreCoursSimplesOuPeres(TBaseXiZYV& ABase, TypeStatutCours AStatut, TypeEtatCours AEtat, bool ADansDomaine,
                                   bool AEstExtrait);
// The other courses that carry the current course's `IdentifiantCours`; 0 without a current course.
uint32_t NombreCoursDeMemeIdentifiant(TBaseXiZYV& ABase);

}  // namespace nv
