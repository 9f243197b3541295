// The groups added to courses before an exchange that describes a course by its group of pupils: every
// eligible course receives the group of its classes and class parts (found or made, modele_gep.h), through
// the course service for a course of normal teaching and through the substitute service for the others,
// the substitute service's update of its making-room cancellations locked meanwhile.
//
// A course is eligible when it is not a parent, its status is normal teaching, replacement, cancelled or
// supervision (the last three with OptionAjoutGroupeTousStatuts), the weeks are not empty, it has a class
// or a class part on them, (with OptionAjoutGroupeEtablissementCourant) a class of the current
// establishment, and, when co-teaching is looked at and it has several teachers on the weeks: without
// every status, the co-teaching test of the export diagnostics (asked without the structures when the
// course is of co-teaching by its own flag) accepts it; with every status, it is of co-teaching by its own
// flag or not of normal teaching.
//
// A substitute that cannot make room for the group (`EErreurPoseSubstitutFairePlace`) leaves one trace line
// and the next course is treated; any other exception of the substitute service ends the routine, after
// the unlock and with the current course put back; the course service's refusals and exceptions are
// passed over.
//
// State: the trace, process-wide, standard error unless set. Threads: the thread that works on the base.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "core/domaine.h"
#include "core/listes.h"

namespace nv {

enum : uint8_t { OptionAjoutGroupeTousStatuts = 1, OptionAjoutGroupeEtablissementCourant = 2 };

// The courses of the list (every course in creation order without one) on the weeks.
void AjouterGroupesCoursSurDomaine(const TCardinalDynArray* ACours, uint8_t AOptions, const TypeDomaine& ADomaine,
                                   bool AAvecCoEnseignement);
// Every course over the year: options 2, plus 1 with every status, with AEtablissementCourantSeul; else 1
// with every status, else 0. The engine's port answers `AjouterGroupesAuxCours` with it.
void AjouterGroupesAuxCoursDeLaBase(bool AAvecCoEnseignement, bool ATousStatuts, bool AEtablissementCourantSeul);
// The courses of the array from position 0 to position ADernier included, over the year.
void AjouterGroupesAuxCoursListe(const TCardinalDynArray& ACours, int32_t ADernier, bool AAvecCoEnseignement,
                                 bool ATousStatuts);
// The child courses the exports send on their own (`ListeCoursFilsExportes`), every status.
void AjouterGroupesAuxCoursExportes(bool AAvecCoEnseignement);

// Where the trace line of a refused substitute goes; the previous one back (nil: standard error).
using TTraceAjoutGroupes = std::function<void(const std::string&)>;
TTraceAjoutGroupes SetTraceAjoutGroupes(TTraceAjoutGroupes ATrace);

}  // namespace nv
