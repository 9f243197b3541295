// Splitting a course in two along a week domain: the split course keeps the weeks of the domain, a copy
// made by the course service takes the other weeks of its potential weeks within the school year, the
// week arrangements (cancellations, substitutions) of the removed weeks go to the copy, and a part left
// with no placed week on its side is taken off the timetable. A child course stands for its father.
//
// Every change goes through the service proxies of the base (`IServiceCours`, `IServiceCoursDirect`,
// `IServicePlacementCoursDirect`, `IServiceSubstitut`), so each step is journalled and notified like a
// client's; the violation manager of the base (when it has one) follows the copy and the removed weeks.
// The compaction of courses is locked around the whole split and unlocked on every way out.
//
// A refusal stops the sequence at the step that met it; the steps already done stay (each is a service
// operation of its own). A base without one of those services refuses with `CODE_REFUS_ANORMAL` before
// anything is changed.
//
// No state. Threads: the thread that works on the base.
#pragma once

#include <cstdint>

#include "core/domaine.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/service_zyv_cours.h"
#include "model/timetable/table_zyv_cours.h"

namespace nv {

// A normal course with potential weeks in the domain and some potential week outside it that is not a
// whole week of public holidays.
bool CoursFractionnableSurDomaine(TBaseXiZYV& ABase, const TypeCours& ACours, const TypeDomaine& ADomaine);

// Splits course ACours (a child: its father) so that it keeps ADomaine; ACopie the course created (0 when
// none). A missing course or father refuses with `CODE_REFUS_COURS_INEXISTANT`; a course that cannot be
// split over the domain is left as it is, without refusal.
void FractionnerCoursSurDomaine(TBaseXiZYV& ABase, uint32_t ACours, const TypeDomaine& ADomaine, uint32_t& ACopie,
                                TypeRefus& ARefus);

// The copy of the course on ADomaineCopie (taken off its place on every week when ADeposerCopie);
// `CODE_REFUS_FRACTIONNEMENT` when the duplication gives no course.
void CreerCopieFractionnee(TBaseXiZYV& ABase, uint32_t ACours, const TypeDomaine& ADomaineOrigine,
                           const TypeDomaine& ADomaineCopie, TypeRefus& ARefus, uint32_t& ACopie, bool ADeposerCopie);

// The weeks removed from the split course's potential weeks, then the course taken off its place on its
// remaining weeks when ADeposerOriginal.
void RetirerSemainesDuCoursFractionne(TBaseXiZYV& ABase, uint32_t ACours, const TypeDomaine& ADomaineRetire,
                                      bool ADeposerOriginal, TypeRefus& ARefus);

// The course service asked to split the course table's current course over the domain; its refusal as it
// stands (the course created is not kept). `CODE_REFUS_ANORMAL` without a course service.
TypeRefus FractionnerCoursCourant(TBaseXiZYV& ABase, const TypeDomaine& ADomaine);

}  // namespace nv
