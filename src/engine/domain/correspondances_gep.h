// The correspondences between the timetable's entities and the national (GEP) data loaded into the base:
// `EtablirCorrespondances` runs the steps in order over the current establishment, keeping the links
// that still match, looking up a counterpart by its keys when a link is missing or stale, and writing
// links and the national rows' processed marks through the base's services (each call guarded: a
// refused or failed call skips that entity, the step goes on with the next one). Written directly: only
// the rows of the teacher-service table (services_evs.h, derived, the base's own) and the extracted mark
// of a subject the run has just had made.
//
// The year's number of weeks, changed to the GEP constants' at the start of a run, is put back on every
// way out of the run, an exception included (`TRestaurationNombreSemaines`).
//
// Steps: the week count; in the mode with services the course splitting and group additions; the
// alternations, disciplines, rooms, MEF, teachers, subjects, divisions and groups; in the mode with
// services the teacher-service table made from the courses and matched with the GEP services (exact key,
// then the course passes of the classes and groups, rows of one GEP service merged, exact then loose key
// again or a generated number counting on from `NumeroServiceGEPAGenerer`), then the groups by name;
// last, under import mode 2, the group precisions of every course checked with correction. The
// modalities are matched by their own service, after the MEF; the election modalities of the courses
// after the groups.
//
// A group with a GEP group name is matched against each establishment base that takes part in number
// order; a base whose GEP group of that name matches the group's composition links it, and a later base
// cannot undo that (a later base without that group, or with a non-matching one, changes nothing once a
// match was made).
//
// The establishments other than the current one count only when the running import selected them
// (`EtablissementParticipeAImport`). A run that is not immediate goes through the wait window
// (app/fenetres_attente.h), then clears the selection of every list display and refreshes the current
// one's lists.
//
// The GEP exchanges are reached through `EchangesGEPMoteur()` (a neutral object when none is
// registered). No state of its own. Threads: the thread that works on the base; the teacher-service steps
// work on the current base (`BaseZyvCourante`), which the caller's base is.
#pragma once

#include <cstdint>

#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/types_cours.h"

namespace nv {

// Puts the year's number of weeks it found back through the year service when it goes out of scope,
// whatever the way out, when the number has changed meanwhile (a failing service call is swallowed).
class TRestaurationNombreSemaines {
 public:
  explicit TRestaurationNombreSemaines(TBaseXiZYV& ABase);
  ~TRestaurationNombreSemaines();
  TRestaurationNombreSemaines(const TRestaurationNombreSemaines&) = delete;
  TRestaurationNombreSemaines& operator=(const TRestaurationNombreSemaines&) = delete;
  uint32_t NombreSemainesSauve() const { return FNombreSemaines; }

 private:
  TBaseXiZYV& FBase;
  uint32_t FNombreSemaines;
};

// The run; AAvecServices: the mode with services; not AImmediatement: inside the wait window
// "Correspondance en cours ...", the list displays cleared and refreshed afterwards.
void EtablirCorrespondances(TBaseXiZYV& ABase, bool AAvecServices, bool AImmediatement);
void ExecuterCorrespondances(TBaseXiZYV& ABase, bool AAvecServices);

// Each discipline keeps its GEP discipline when that exists under the same name (case ignored);
// otherwise it takes the GEP discipline of its name, or 0.
void CorrespondancesDisciplines(TBaseXiZYV& ABase);
// Each alternation (the empty one aside) takes the numerator of the GEP alternation of its code, unless
// that is the weekly code ("ZyvDeGepAlternanceH" translated) with more weeks than the year; then each GEP
// alternation whose origin (the weekly and fortnightly codes, "EVSDeGepAlternanceH", "...Q", "...Q1",
// "...Q2" translated; a user alternation otherwise) and code no alternation has is made, with its
// numerator and frequencies and an empty domain.
void CorrespondancesAlternances(TBaseXiZYV& ABase);
// Each subject's GEP subject in the establishment: its link there; else the establishment's GEP subject
// of the registration number (import version GEP8NGM) or code its other link carries; else of its own
// code. Its link in the establishment is made anew and the GEP subject processed. Each GEP subject of the
// establishment left gets a subject of its code and label (its long label when the label is empty; made
// extracted, with its same-day constraint), or, when that cannot be made, the subject of that code and
// label that has no GEP subject in the establishment.
void CorrespondancesMatieres(TBaseXiZYV& ABase);
// The same rule between a room's name and its GEP room's; a room that keeps or gets a GEP room marks it
// processed.
void CorrespondancesSalles(TBaseXiZYV& ABase);
// A MEF keeps its GEP MEF when both codes still match (case ignored), else takes the GEP MEF of its two
// codes, or 0.
void CorrespondancesMEF(TBaseXiZYV& ABase);
// The modality service reconciles the modalities with the national ones (a failure of it is ignored).
void CorrespondancesModalites(TBaseXiZYV& ABase);
// The election modality of the current course (of the course table) the national data give: its own,
// unless the subject-MEF GEP relations of its GEP subject (in each class's establishment) and of the MEFs
// of its classes' GEP divisions (a class part counting for its class; classes without a division left
// out) offer a set of modalities that lacks it; then the smallest of that set. The set is the intersection
// over those classes, or their union when the intersection is empty. No relation at all: its own.
TypeModaliteDElection ModaliteElectionGEPDuCoursCourant(TBaseXiZYV& ABase);
// Each normal course that is not a father and whose subject has a GEP subject in the establishment
// gets that election modality through the course service (subject 0 passed); a refusal skips the course.
void CorrespondancesModalitesElectionCours(TBaseXiZYV& ABase);
// Left as they are under the import modes 0x10, 0x20, 0x80. Each teacher in name order: its GEP teacher
// in the establishment; else the one of the individual number its link without GEP teacher carries; else
// the one of its name and first name whose individual number nobody has (the civility then follows the
// GEP teacher's sex). Its link in the establishment is made anew, its discipline follows the GEP
// teacher's (a discipline made when none is linked), the GEP teacher is processed, and a link without
// GEP teacher left is deleted. Then the GEP teachers left go to a teacher of their name without a link
// in the establishment; the links to GEP teachers that no longer exist are deleted.
void CorrespondancesProfesseurs(TBaseXiZYV& ABase);
// The divisions of the establishments taking part made unprocessed; each class then takes the division
// its GEP division name gives (not a part, in its establishment), or, without a name, the division of its
// own name when no class declares that name; each class part the part division of its GEP division name,
// or 0. The divisions still unprocessed go to the class of their trimmed name that has none. Answers the
// class divisions left unmatched.
uint32_t CorrespondancesDivisions(TBaseXiZYV& ABase);
// The current group (of the group table) with a GEP group name, matched as the top of this file says:
// linked with its components' division links written again, or, when a base's GEP group of that name
// does not match, its components' links without a division name set to 0 and its own link to 0.
void CorrespondanceGroupeCourant(TBaseXiZYV& ABase);
void CorrespondancesGroupes(TBaseXiZYV& ABase);

// The teacher-service steps (the table of the base; nothing without it).
// The establishment's GEP services unprocessed, every row without GEP service nor generated number.
void ReinitialiserServicesGEP(TBaseXiZYV& ABase);
// Each GEP service of the establishment, in creation order, to the row of its exact key (the teacher
// linked to its GEP teacher, its group as the row holds it when a timetable group or class stands for
// it); a row found gets it, the service is processed.
void ApparierServicesEVSExacts(TBaseXiZYV& ABase);
// The courses of each class (group) that are normal, not fathers, with a class of the establishment, one
// teacher over the whole domain and no teacher or room of several occurrences: their row, still without
// GEP service, takes the first unprocessed GEP service of the course's GEP teacher that matches the
// course's GEP subject, GEP modality, election modality and the class's division (the group's GEP group,
// or a GEP group of its composition, which the group is then linked to); every course of the row gets a
// relation to it. Nothing is linked when no subject of the GEP subject's code and label is linked to it.
void ApparierCoursDesClasses(TBaseXiZYV& ABase);
void ApparierCoursDesGroupes(TBaseXiZYV& ABase);
// The rows of one GEP service merged into the first: the four durations added, the others deleted.
void FusionnerServicesEVS(TBaseXiZYV& ABase);
// In a multi-establishment base the generation counter is first reset and raised by the matricules.
// The establishment's GEP services unprocessed; each row with a subject to the GEP service of its exact
// key, or none; each row left to the first unprocessed GEP service of the establishment of its subject,
// modality, group and election modality, or to a generated number (the counter plus one, counting on).
void ApparierServicesEVS(TBaseXiZYV& ABase, bool AMultiEtablissement);
// Each group without GEP group to the establishment's GEP group of its name that no other group has,
// when their compositions match; otherwise its components' links without a division name set to 0.
void CorrespondanceGroupeParNom(TBaseXiZYV& ABase);

}  // namespace nv
