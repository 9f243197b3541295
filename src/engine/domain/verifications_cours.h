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
//     both a class and a class part following a calendar;
//   - co-teaching: what keeps a course from being taught by several teachers together
//     (`ObstaclesCoEnseignement`);
//   - export: the anomalies that keep a course from the export towards the marks product
//     (`AnomaliesExportCoursCourant`), over the calendar periods of the course (periodes_cours.h);
//   - the identifier index of a base of a rank finding a course (`CoursDIdentifiantIndexe`).
//
// Every routine takes the base it reads (`CoursDIdentifiantIndexe` the rank of that base). The forms named
// ...Courant... read the course table's current article, which the caller has positioned on an existing course.
// Routines that position a table put its current article back on every way out (`TSauvegardeCourants`). A missing
// course gives false or 0. Week domains are compared on weeks 1 to 52.
//
// No state. Threads: the thread that works on the base.
#pragma once

#include <cstdint>

#include "core/domaine.h"
#include "core/type_info.h"
#include "model/shared/genres_semaines.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/types_cours.h"

namespace nv {

// What keeps a course from being a co-teaching course, one flag each.
NV_ENUM(TypeObstacleCoEnseignement, uint8_t, oceMoinsDeDeuxProfs, oceCoursPere, oceCoursFils, oceRepartition,
        ocePrecisions, oceProfPrecise, oceNonNormal)
using TypeObstaclesCoEnseignement = TEnsemble<TypeObstacleCoEnseignement, 7>;

// The anomalies of a course for the export towards the marks product. The exporter leaves out a course
// with aecMultiProfs, aecPrecisionPere, aecPrecisionCours, aecNonPlace, aecSansClasse or aecSansProf,
// and exports only the marks of one with none of those but aecNonPlaceNotation.
NV_ENUM(TypeAnomalieExportCours, uint8_t, aecMultiProfs, aecMultiProfsPartiel, aecPrecisionPere, aecPrecisionCours,
        aecNonPlaceNotation, aecNonPlace, aecSansClasse, aecClasseAbsente, aecSansProf, aecProfAbsent, aecCalendrier,
        aecGroupesIncomplets, aecCoursPere, aecCoEnseignement)
using TypeAnomaliesExportCours = TEnsemble<TypeAnomalieExportCours, 14>;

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

// Over the current course's calendar periods (periodes_cours.h), one period whose weeks fail
// ClassesEtPartiesCouvertesParLeGroupe. False for a course without period.
bool ExistePeriodeSansGroupeCouvrant(TBaseXiZYV& ABase);

// The current course is a replacement course holding two teacher rows or more on one of its periods.
bool SubstitutAvecPlusieursProfs(TBaseXiZYV& ABase);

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

// Over all weeks, one of the current course's classes, or the class of one of its class parts, does not
// follow the calendar (0: no calendar). False for a course without class nor part.
bool CalendrierCoursCourantIncoherent(TBaseXiZYV& ABase, uint32_t ACalendrier);

// One relation of the course meeting the domain carries a precision of its own: a subject other than
// the reserved empty one, an alternation other than the empty one, or a weighting.
bool CoursAvecPrecisionsSurDomaine(TBaseXiZYV& ABase, uint32_t ANumeroCours, const TypeDomaine& ADomaine);

// A father holding at least two teachers in which a group, class, class part or (with AToutesRessources)
// room is badly precised: in none of its children, or for a room, held by its children fewer times than
// by the father. False for a course that is not a father.
bool RessourceMalPreciseDansCoursCourant(TBaseXiZYV& ABase, bool AToutesRessources);

// --- Co-teaching ---

// The obstacles over the domain: not a normal lesson, fewer than two teacher rows, a father or a child,
// a distribution mode, a precision on a relation, a precision on a teacher relation. A missing course is
// no normal lesson.
TypeObstaclesCoEnseignement ObstaclesCoEnseignement(TBaseXiZYV& ABase, uint32_t ANumero, const TypeDomaine& ADomaine);
bool CoursPeutEtreCoEnseignement(TBaseXiZYV& ABase, uint32_t ANumero, const TypeDomaine& ADomaine);
bool CoursCourantPeutEtreCoEnseignement(TBaseXiZYV& ABase, const TypeDomaine& ADomaine);

// --- Export ---

// The export anomalies of the current course (an existing one); empty for a course that is not a normal
// lesson.
TypeAnomaliesExportCours AnomaliesExportCoursCourant(TBaseXiZYV& ABase);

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

// In the base of rank ARangBase, the search of the identifier index for course ANumero lands on a
// course of that identifier. False without such a base or course.
bool CoursDIdentifiantIndexe(uint32_t ANumero, uint32_t ARangBase);

}  // namespace nv
